// statview/ui/pick_commands.cpp, namespace statview
#include "statview/ui/window_parts.h"

namespace statview {

std::span<const ui::MenuLine> pick_menu_lines() { return {}; }

void wire_pick_commands(Program&, CDynviewView&) {}

void add_pick_screenshots(Program&, CMainFrame&) {}

}  // namespace statview
