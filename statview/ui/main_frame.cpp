// statview/ui/main_frame.cpp, namespace statview
#include "statview/ui/main_frame.h"

#include "statview/shell/commands.h"
#include "statview/ui/resources.h"
#include "statview/ui/section_window.h"
#include "statview/ui/statview_view.h"

namespace statview {

CMainFrame::CMainFrame(Program& p) : ui::MainFrame(frame_spec())
{
    p.frame = this;
    p.registry.reset();
    p.clock.reset();
    take_case_magnifications(p);
    p.graph_makers.section = make_requested_section;
    set_view_factory([&p] { return new CDynviewView(p); });
    commands().on(ID_NEW_WINDOW, [&p] { open_new_window(p); });
}

}  // namespace statview
