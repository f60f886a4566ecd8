// modelwork/app/ui/resources.h, namespace mw::app
// Modelwork's menus, toolbars, prompts and accelerators as C++ tables in
// both languages: the main menu, the context menu of the model windows, the
// window toolbar and the member setting toolbar.
#pragma once

#include <span>

#include "platform/ui/commands.h"
#include "platform/ui/frame.h"

namespace mw::app {

std::span<const ui::MenuLine> main_menu();
std::span<const ui::MenuLine> context_menu();
std::span<const int> window_toolbar();
std::span<const int> member_toolbar();
// The window toolbar's buttons and then the member toolbar's, as the frame
// shows them in one bar.
std::span<const int> frame_toolbar();
std::span<const ui::CommandIcon> toolbar_icons();
std::span<const ui::CommandText> prompts();
std::span<const ui::Accelerator> accelerators();

ui::FrameSpec frame_spec();

}  // namespace mw::app
