// statview/ui/fibre_commands.cpp, namespace statview
#include "statview/ui/window_parts.h"

namespace statview {

std::span<const ui::MenuLine> fibre_menu_lines() { return {}; }

void wire_fibre_commands(Program&, CDynviewView&) {}

void add_fibre_screenshots(Program&, CMainFrame&) {}

}  // namespace statview
