// dynview/ui/print_page_frame.h, namespace dynview
// The furniture of every printed page of a result window: the outer frame,
// the title band with the logo square, the case title, the program's title
// and the date, the comment box at the foot; and the page layout the
// window's print form writes into below it.
#pragma once

#include <string>

#include "appkit/logic/canvas.h"
#include "dynview/frame/print_frame.h"
#include "dynview/ui/output_settings.h"

namespace dynview {

// The program's English title in the band's lower row.
inline constexpr const char* PRINT_PROGRAM_TITLE = "Dynamic Analysis of 3-D Frame Structures";

// What the page furniture writes besides the geometry.
struct PageTexts {
    std::string case_title;
    std::string date;       // "%Y/%m/%d"
    std::string comment;    // the graph comment of the print settings
    // The program's title in the band's lower row, and where it and the
    // divider before it stand, as fractions of the frame's width.
    std::string program_title = PRINT_PROGRAM_TITLE;
    double title_at = 0.535, divider_at = 0.53;
};

// The current local date as the band shows it.
std::string print_date();

// The program's mark in the logo square: a portal frame standing on its
// ground line and the same portal swayed to the right (red in colour), in
// the square of `side` at (x, y).
void DrawLogo(appkit::Canvas& c, int x, int y, int side, bool in_colour);

// Draws the furniture of the drawing rectangle (L0, T0, R0, B0) and returns
// the page's layout (print area, line height, title position); the colour
// flag marks the logo square red. The comment is broken into lines inside
// the comment box and cut at its edges.
PrintPageLayout DrawPageFurniture(appkit::Canvas& c, int L0, int T0, int R0, int B0, const PageTexts& texts,
                                  bool in_colour);

// The body of the page in the drawing rectangle (L0, T0, R0, B0): inside
// the outer frame, between the title band and the comment box. A print
// form clips its picture to it, so that nothing runs over the band or the
// comment, however large the picture.
ui::Rect page_body(int L0, int T0, int R0, int B0);

// The user's print settings ("Comments of Graph") on a page's layout: the
// colour choice, the two print line widths and the print background. The
// page's own colour flag stays as the furniture set it; each print form
// decides from the choice what it draws in colour.
void take_print_settings(PrintPageLayout& layout, const PrintSettings& settings);

}  // namespace dynview
