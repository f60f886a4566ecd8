// presenter/ui/print_page_frame.cpp, namespace dynview
#include "presenter/ui/print_page_frame.h"

namespace dynview {

// Copies the shared print settings onto a page's layout, turning any colour choice but 1 into 0
// and passing both widths on unclamped.
void take_print_settings(PrintPageLayout& layout, const PrintSettings& settings)
{
    layout.colourPrinting = settings.colour_printing == 1 ? 1 : 0;
    layout.membersLineWidth = settings.members_line_width;
    layout.otherLineWidth = settings.other_line_width;
    layout.printBackgroundColour = settings.background;
}

}  // namespace dynview
