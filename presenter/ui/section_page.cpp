// presenter/ui/section_page.cpp, namespace dynview
#include "presenter/ui/section_page.h"

#include <algorithm>
#include <vector>

#include "appkit/ui/dc_canvas.h"
#include "platform/ui/asker.h"
#include "presenter/section/section_picture.h"

namespace dynview {

// Links a section picture to the shared fibre memory and derives its print style. Marks and picks
// both go through the content's member number and the picture's window coordinates, so the picture
// must have been drawn first.
void mark_fibre_memory(ui::DC& dc, const SectionContent& content)
{
    appkit::DcCanvas c(dc);
    const std::vector<WindowPoint> points = content.fibre_window_points();
    mark_memorized_fibres(c, fibre_memory(), content.member, points);
}

void memorise_picked_fibre(const SectionContent& content, bool add, int x, int y)
{
    const int f = content.PickFibre(x, y);
    // Member and fibre share one number: member 2, fibre 15 gives 20015.
    const int rc = MemorizeFibre(fibre_memory(), add ? 1 : 2, content.member * 10000 + f);
    if (add && rc == 2) ui::message_box(FULL_MEMORY_TEXT);
    if (!add && rc == 1) ui::message_box(NOT_IN_MEMORY_TEXT);
}

SectionPrintStyle section_print_style(const PrintSettings& settings, int unit, const ui::Font& font, bool colour_key)
{
    SectionPrintStyle style;
    style.font = font;
    // Widths and unit are raised to at least 1, so a setting of 0 still yields a line.
    style.line_unit = std::max(1, unit);
    style.graph_line_width = std::max(1, settings.other_line_width);
    style.member_line_width = std::max(1, settings.members_line_width);
    style.colour_printing = settings.colour_printing == 1 ? 1 : 0;
    style.colour_active = style.colour_printing == 1 && colour_key ? 1 : 0;
    return style;
}

}  // namespace dynview
