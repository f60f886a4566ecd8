// dynview/ui/stress_commands.cpp, namespace dynview
#include "dynview/ui/window_parts.h"

#include "dynview/shell/commands.h"
#include "dynview/ui/dynview_view.h"

namespace dynview {

std::span<const ui::MenuLine> stress_menu_lines() { return {}; }

void wire_stress_commands(Program& p, CDynviewView& v)
{
    (void)p;
    (void)v;
}

void add_stress_screenshots(Program& p, CMainFrame& frame)
{
    (void)p;
    (void)frame;
}

}  // namespace dynview
