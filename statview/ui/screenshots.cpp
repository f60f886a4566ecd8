// statview/ui/screenshots.cpp, namespace statview
#include "statview/ui/screenshots.h"

#include "statview/ui/main_frame.h"
#include "statview/ui/program.h"
#include "statview/ui/structure_picture.h"
#include "statview/ui/section_window.h"
#include "statview/ui/solid_window.h"
#include "statview/ui/window_parts.h"

namespace statview {

void add_screenshots(Program& p, CMainFrame& frame)
{
    add_structure_screenshots(p, frame);
    add_graph_screenshots(p, frame);
    add_output_screenshots(p, frame);
    add_pick_screenshots(p, frame);
    add_fibre_screenshots(p, frame);
    add_info_screenshots(p, frame);
    add_picture_screenshots(p, frame);
    add_solid_screenshots(p);
    add_section_screenshots(p);
}

}  // namespace statview
