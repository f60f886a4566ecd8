// shearmodel/app/logic/shell_tables.h, namespace sm::app
// The menu, toolbar, prompts and keys of the builder's frame.
#pragma once

#include <span>

#include "platform/ui/commands.h"

namespace sm::app {

inline constexpr int CMD_STRUCTURE_WINDOW = 32802;
inline constexpr int CMD_LUMPED_MASS = 32859;
inline constexpr int CMD_BUILD_LP_LINK = 32860;
inline constexpr int CMD_STATIC_LOAD = 32864;
inline constexpr int CMD_MAGNIFICATION = 32826;
inline constexpr int CMD_PROPERTIES_OF_WINDOW = 32780;
inline constexpr int CMD_STRESS_OF_SECTIONS = 32848;
inline constexpr int CMD_CHANGE_WINDOW_COLOR = 32844;
inline constexpr int CMD_COMMENTS_OF_GRAPH = 32845;
inline constexpr int CMD_NEW_WINDOW = 32829;

// The menu while a window is open, and the short one while none is.
std::span<const ui::MenuLine> shearmodel_menu();
std::span<const ui::MenuLine> shearmodel_frame_menu();
// Popup 133, the menu of a plain right click on a window.
std::span<const ui::MenuLine> shearmodel_popup();
std::span<const int> shearmodel_toolbar();
std::span<const ui::CommandIcon> shearmodel_icons();
std::span<const ui::CommandText> shearmodel_prompts();
std::span<const ui::Accelerator> shearmodel_keys();

}  // namespace sm::app
