// dynview/ui/structure_commands.cpp, namespace dynview
#include "dynview/ui/window_parts.h"

#include "dynview/shell/commands.h"
#include "dynview/ui/dynview_view.h"

namespace dynview {

namespace {

using ui::MenuKind;

const ui::MenuLine LINES[] = {
    {MenuKind::item, ID_STRUCTURE_WINDOW, "Structure Window", "Structure Window"},
    {MenuKind::item, ID_OPTION_WINDOW, "Option Window", "Option Window"},
    {MenuKind::item, ID_CHANGE_WINDOW_COLOUR, "Change of Window Color", "Change of Window Color"},
};

}  // namespace

std::span<const ui::MenuLine> structure_menu_lines() { return LINES; }

void wire_structure_commands(Program& p, CDynviewView& v)
{
    (void)p;
    auto& c = v.commands();
    c.on(ID_STRUCTURE_WINDOW, [&v] { v.structure().open(); });
    c.on(ID_OPTION_WINDOW, [&v] { v.structure().open_option(); });
    c.on(ID_CHANGE_WINDOW_COLOUR, [&v] { v.structure().change_colour(); });
}

void add_structure_screenshots(Program& p, CMainFrame& frame)
{
    (void)p;
    (void)frame;
}

}  // namespace dynview
