// dynview/ui/mode_commands.cpp, namespace dynview
#include "dynview/ui/window_parts.h"

#include "dynview/shell/commands.h"
#include "dynview/ui/dynview_view.h"

namespace dynview {

std::span<const ui::MenuLine> mode_menu_lines() { return {}; }

void wire_mode_commands(Program& p, CDynviewView& v)
{
    (void)p;
    (void)v;
}

void add_mode_screenshots(Program& p, CMainFrame& frame)
{
    (void)p;
    (void)frame;
}

bool open_mode_history_window(Program& p, CDynviewView& v)
{
    (void)p;
    (void)v;
    return false;
}

}  // namespace dynview
