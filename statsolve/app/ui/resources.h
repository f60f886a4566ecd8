// statsolve/app/ui/resources.h, namespace statsolve::app
// Menus 128 (no window open) and 129 (a window open), the window popup of
// menu 133, toolbar 128 with its pictures and the status-bar prompts of
// Statsolve.
#pragma once

#include <span>

#include "platform/ui/commands.h"
#include "platform/ui/frame.h"
#include "statsolve/app/logic/commands.h"

namespace statsolve::app {

std::span<const ui::MenuLine> menu_128();
std::span<const ui::MenuLine> menu_129();
std::span<const ui::MenuLine> menu_133();
std::span<const int> toolbar_128();
// The pictures of toolbar 128's buttons.
std::span<const ui::CommandIcon> toolbar_icons();
std::span<const ui::CommandText> prompts();
// The main frame of these tables: MDI, the status bar's indicators.
ui::FrameSpec frame_spec();

}  // namespace statsolve::app
