// statsolve/app/logic/structure_page.h, namespace statsolve::app
// The printed page of a structure window: the kit's page furniture (the
// frame, the title band with the case title, the program's title and the
// date, the comment box), then the window's picture drawn once more for the
// paper (dark on white) into the page's print area. The picture keeps the
// window's proportions with one scale for both directions: it fills the
// print area in the limiting direction and is centred in the other, framed
// by its outline and clipped to it. Its pens grow with the scale, so that a
// line of one pixel on the screen is a line the page shows, not a hairline;
// its texts keep their size relative to the picture.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "appkit/logic/canvas.h"
#include "appkit/logic/print_page.h"

namespace statsolve::app {

// The static program's title in the band's lower row.
inline constexpr const char* STATIC_PRINT_TITLE = "Static Analysis of 3-D Frame Structures";

// The furniture texts of a structure page of the case `case_title`.
appkit::PageTexts structure_page_texts(const std::string& case_title, const std::string& date);

// Where a window picture of width x height lands in the print area
// (left, top, right, bottom): the largest rectangle of its proportions,
// centred. Empty (left == right) for an empty picture or area.
ui::Rect fitted_picture(const std::array<int, 4>& area, int width, int height);

// The pen width on the page of a screen pen `width` pixels wide, at
// `scale` page pixels per screen pixel: three quarters of the scale per
// pixel, never below the screen width.
int page_pen_width(int width, float scale);

// Draws the page into the drawing rectangle `page`; `draw` paints the
// window's picture for a client of width x height. Returns where the
// picture went.
ui::Rect PrintStructurePage(appkit::Canvas& c, const ui::Rect& page, const appkit::PageTexts& texts, int width,
                            int height, const std::function<void(appkit::Canvas&)>& draw);

}  // namespace statsolve::app
