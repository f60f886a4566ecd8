// presenter/ui/resources.h, namespace dynview
// What the two presenters' menus, toolbars and prompts give alike, by the
// numbers both give the same commands (presenter/shell/commands.h) and
// under the same captions: menu 128 whole, the pieces of menu 129 and of
// the window popup 133, the parts of toolbar 128, the pictures and the
// prompts of the shared commands. Each presenter joins these with its own
// lines (appkit/logic/resource_tables.h) in its ui/resources.cpp.
#pragma once

#include <span>

#include "platform/ui/commands.h"

namespace dynview {

// Menu 128, no window open: File with New Window, View, Help.
std::span<const ui::MenuLine> presenter_menu_128();
// "新しいウィンドウ(&N)" and a separator: the head of File.
std::span<const ui::MenuLine> new_window_lines();
// "操作": the clock's submenus and the memories of members and nodes; open.
std::span<const ui::MenuLine> operation_lines();
// "画面" with Properties of Window: the head of the window popup; open.
std::span<const ui::MenuLine> window_popup_head();
// "ｳｨﾝﾄﾞｳ(&W)" with New Window and the arrangements, then Help: the end of
// menu 129.
std::span<const ui::MenuLine> windows_and_help();

// Toolbar 128 from its head up to One forward step.
std::span<const int> toolbar_clock();
// Toolbar 128 from the magnification to the memories of nodes and members.
std::span<const int> toolbar_memories();
// The pictures and the prompts of the commands above.
std::span<const ui::CommandIcon> presenter_icons();
std::span<const ui::CommandText> presenter_prompts();

}  // namespace dynview
