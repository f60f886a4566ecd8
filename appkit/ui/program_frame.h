// appkit/ui/program_frame.h, namespace appkit
// The MDI main frame of a window program from its resource tables: menu 128
// while no window is open, menu 129 while one is, the prompts, toolbar 128
// and the pictures of its buttons, with the program's title and the panes
// of its status bar after the prompt pane.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/ui/commands.h"
#include "platform/ui/frame.h"

namespace appkit {

struct FrameTables {
    std::span<const ui::MenuLine> menu;
    std::span<const ui::MenuLine> child_menu;
    std::span<const ui::CommandText> prompts;
    std::span<const int> toolbar;
    std::span<const ui::CommandIcon> icons;
};

ui::FrameSpec mdi_frame_spec(std::string title, const FrameTables& tables, std::vector<std::string> status_panes);

}  // namespace appkit
