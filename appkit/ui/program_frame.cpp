// appkit/ui/program_frame.cpp, namespace appkit
#include "appkit/ui/program_frame.h"

#include <utility>

namespace appkit {

// Collects the resource tables, title and panes into one MDI frame description; the strings come
// by value and are moved in, which saves a second copy.
ui::FrameSpec mdi_frame_spec(std::string title, const FrameTables& tables, std::vector<std::string> status_panes)
{
    ui::FrameSpec spec;
    spec.mdi = true;
    spec.title = std::move(title);
    spec.menu = tables.menu;
    spec.child_menu = tables.child_menu;
    spec.prompts = tables.prompts;
    spec.toolbar = tables.toolbar;
    spec.icons = tables.icons;
    spec.status_panes = std::move(status_panes);
    return spec;
}

}  // namespace appkit
