// dynview/ui/section_commands.cpp, namespace dynview
#include "dynview/ui/window_parts.h"

#include "dynview/shell/commands.h"
#include "dynview/ui/dynview_view.h"

namespace dynview {

std::span<const ui::MenuLine> section_menu_lines() { return {}; }

void wire_section_commands(Program& p, CDynviewView& v)
{
    (void)p;
    (void)v;
}

void add_section_screenshots(Program& p, CMainFrame& frame)
{
    (void)p;
    (void)frame;
}

}  // namespace dynview
