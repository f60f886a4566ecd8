// statview/ui/info_commands.cpp, namespace statview
#include "statview/ui/window_parts.h"

namespace statview {

std::span<const ui::MenuLine> info_menu_lines() { return {}; }

void wire_info_commands(Program&, CDynviewView&) {}

void add_info_screenshots(Program&, CMainFrame&) {}

}  // namespace statview
