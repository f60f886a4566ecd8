// dynview/ui/resources.h, namespace dynview
// Menus 128 (no window open), 129 (a window open) and the window popup 133,
// toolbar 128 with its pictures, and the status-bar prompts of Dynview.
#pragma once

#include <span>

#include "platform/ui/commands.h"
#include "presenter/ui/view_glue.h"   // the status bar's panes
#include "platform/ui/frame.h"

namespace dynview {

std::span<const ui::MenuLine> menu_128();
std::span<const ui::MenuLine> menu_129();
std::span<const ui::MenuLine> menu_133();
std::span<const int> toolbar_128();
std::span<const ui::CommandIcon> toolbar_icons();
std::span<const ui::CommandText> prompts();
// The main frame of these tables: MDI; after the prompt pane, the pane of
// the mouse position and the indicators of the two mouse buttons.
ui::FrameSpec frame_spec();

}  // namespace dynview
