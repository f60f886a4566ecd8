// dynsolve/app/ui/resources.h, namespace dyn::app
// Menus 128 (no window open) and 129 (a window open), the window popup of
// menu 133, toolbar 128 and the status-bar prompts of Dynsolve.
#pragma once

#include <span>

#include "dynsolve/app/logic/commands.h"
#include "platform/ui/commands.h"

namespace dyn::app {

std::span<const ui::MenuLine> menu_128();
std::span<const ui::MenuLine> menu_129();
std::span<const ui::MenuLine> menu_133();
std::span<const int> toolbar_128();
std::span<const ui::CommandText> prompts();

}  // namespace dyn::app
