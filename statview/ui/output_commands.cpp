// statview/ui/output_commands.cpp, namespace statview
#include "statview/ui/window_parts.h"

namespace statview {

std::span<const ui::MenuLine> output_menu_lines() { return {}; }

void wire_output_commands(Program&, CDynviewView&) {}

void add_output_screenshots(Program&, CMainFrame&) {}

}  // namespace statview
