// presenter/ui/output_settings.h, namespace dynview
// The print settings every window shares: the comment printed with a
// graph, black-and-white or colour printing, the two print line widths,
// the print background colour, and the widths of the pens that follow the
// line widths. "Comments of Graph" edits them; every later print reads them.
#pragma once

#include <array>
#include <string>

#include "platform/ui/dc.h"

namespace dynview {

// The pens whose width follows the print line widths.
struct PrintPenWidths {
    std::array<int, 5> black{};   // the five black line pens
    int colour_scale = 0;         // the thick colour-scale pens, levels 0 to 100
    std::array<int, 17> graph{};  // graph pens 1 to 17
};

// The widths for members' lines `members` and other graph lines `other`:
// black members + 1, + 2 and other + 3, + 4, + 5; the colour scale members;
// graph pen 1 other, 2 to 9 other + 1, 10 to 14 other, 15 other + 2, 16
// and 17 other.
PrintPenWidths PenWidthsFor(int members, int other);

struct PrintSettings {
    std::string comment;        // at most 400 bytes
    int colour_printing = 0;    // 0 black and white, 1 colour
    int members_line_width = 3;
    int other_line_width = 3;
    ui::Colour background = ui::rgb(0, 80, 130);
    PrintPenWidths pens = PenWidthsFor(3, 3);
};

}  // namespace dynview
