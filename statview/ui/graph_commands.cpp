// statview/ui/graph_commands.cpp, namespace statview
#include "statview/ui/window_parts.h"

namespace statview {

std::span<const ui::MenuLine> graph_menu_lines() { return {}; }

void wire_graph_commands(Program&, CDynviewView&) {}

void add_graph_screenshots(Program&, CMainFrame&) {}

}  // namespace statview
