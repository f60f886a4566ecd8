// casehub/app/logic/shell_tables.h
// The case manager's menus, toolbars and accelerators as data, so that
// the frame is built from them and a test can see that every entry,
// button and key reaches a command of the program.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/commands.h"

namespace casehub::app {

inline constexpr int ID_LUMPED_SEQUENCE = 32844, ID_FRAME_STATIC_SEQUENCE = 32861, ID_FRAME_DYNAMIC_SEQUENCE = 32862;

// The menu of the language, as the command table lays it out (each line
// carries its caption in both fields, so the layer keeps it either way).
std::vector<ui::MenuLine> casehub_menu(bool japanese);
// Tool tips of the buttons whose command has no entry on the menu of the
// toolbar's language.
std::span<const ui::CommandText> tool_tips();

// The toolbar of the language (0: a separator), as the resource orders it.
std::span<const int> toolbar_commands(bool japanese);
// The pictures of the toolbars' buttons (both languages).
std::span<const ui::CommandIcon> toolbar_icons();

// A key of the accelerator table, written as the window layer reads keys
// ("Ctrl+C", "Shift+Ins", "F6").
struct Accelerator {
    const char* keys;
    int id;
};
std::span<const Accelerator> accelerator_table();

// The first title of the main window, before a case is chosen.
inline constexpr const char* INITIAL_TITLE = " VARDO Ver.4.10 ";
// The client area below the menu bar: the toolbar and a thin band of the
// view.
inline constexpr int CLIENT_WIDTH = 650, CLIENT_HEIGHT = 45;

// The about box's memory field (control 1255): the available physical
// memory in whole millions of bytes, "%lld  M byte".
inline constexpr int ABOUT_DIALOG = 100, ABOUT_MEMORY = 1255;
std::string about_memory_text(std::uint64_t available_bytes);

}  // namespace casehub::app
