// statview/ui/structure_commands.cpp, namespace statview
#include "statview/ui/window_parts.h"

namespace statview {

std::span<const ui::MenuLine> structure_menu_lines() { return {}; }

void wire_structure_commands(Program&, CDynviewView&) {}

void add_structure_screenshots(Program&, CMainFrame&) {}

}  // namespace statview
