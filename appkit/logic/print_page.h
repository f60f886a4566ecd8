// appkit/logic/print_page.h, namespace appkit
// The furniture of every printed page of a window program, drawn on the
// kit's Canvas: the outer frame, the title band with the logo square, the
// case title, the program's title and the date, the comment box at the
// foot; the page layout the window's print form writes into below it; and
// the listing of captions a structure page writes above its picture.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "appkit/logic/canvas.h"
#include "appkit/logic/option_settings.h"

namespace appkit {

// PrintPageLayout: the page being printed. print_area is left, top, right,
// bottom (a Windows rectangle); print forms lower its top as they write
// caption lines.
struct PrintPageLayout {
    std::array<int, 4> print_area{};
    int lineHeight = 0;
    std::array<int, 2> titlePosition{};
    int printInColour = 0;
    int colourPrinting = 0;
    ui::Colour printBackgroundColour = ui::rgb(0, 80, 130);
    int membersLineWidth = 3, otherLineWidth = 3;
};

// The furniture of a page of the drawing rectangle (L0, T0, R0, B0), W0 and
// H0 its sizes: band height b (H0 / 20, H0 / 18 in landscape), the outer
// frame L = L0 + W0/40 + W0/20, R = R0 - W0/40, T = T0 + b/2, B = B0 - b/2,
// the line height u = (R - L) / 58, the title position
// (L + 0.11 (R - L), T + 0.5 u) and the print area between the band and
// the comment box, W0/20 inside the frame's sides.
struct PageGeometry {
    int band = 0, half_band = 0, w20 = 0, w40 = 0;
    int left = 0, top = 0, right = 0, bottom = 0;   // outer frame
    bool landscape = false;                         // small title font for the band texts
    PrintPageLayout layout;
};
PageGeometry page_geometry(int L0, int T0, int R0, int B0);

// The closed outline of (l, t)-(r, b) in the current pen: top, right,
// bottom, left.
void outline_rect(Canvas& c, int l, int t, int r, int b);

// DrawLegendBox  One cell of the colour legend: levels 0..100 the colour
// scale, filled only; 101 a yellow and 102 a red box, w = right - left wide
// cells four w wide from 5 w (101) or 13 w (102) right of left, filled and
// outlined with `pen`; other levels nothing.
void DrawLegendBox(Canvas& c, int left, int top, int right, int bottom, int level, ui::Colour pen);

// The text font of a printed page of line height h: "Times New Roman" of
// height 0.8 h, the font of the captions and legends.
ui::Font caption_font(int h);

// The presenters' English title in the band's lower row; a program that
// prints under its own title names it in PageTexts.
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
void DrawLogo(Canvas& c, int x, int y, int side, bool in_colour);

// Draws the furniture of the drawing rectangle (L0, T0, R0, B0) and returns
// the page's layout (print area, line height, title position); the colour
// flag marks the logo square red. The comment is broken into lines inside
// the comment box and cut at its edges.
PrintPageLayout DrawPageFurniture(Canvas& c, int L0, int T0, int R0, int B0, const PageTexts& texts,
                                  bool in_colour);

// The body of the page in the drawing rectangle (L0, T0, R0, B0): inside
// the outer frame, between the title band and the comment box. A print
// form clips its picture to it, so that nothing runs over the band or the
// comment, however large the picture.
ui::Rect page_body(int L0, int T0, int R0, int B0);

// The listing above a structure picture. Layout, h the line height of the
// page, step = trunc(0.9 h), (L, T, R, B) the print area and
// C = L + trunc((R - L) / 2): the title in "ＭＳ　明朝" of height h at the
// page's title position; left labels at L with their values at L + 12 h,
// right captions at C with their values at C + 18 h, in "Times New Roman"
// of height 0.8 h, the first line of each column at T + step and each
// further line one step lower. The area's top then moves down by the longer
// column's lines times step and stays there for the rest of the page.

// One caption line: a label and its value text (empty when none).
using CaptionLine = std::pair<std::string, std::string>;

// Writes the title and the two columns and lowers the area's top.
void write_caption_columns(Canvas& c, PrintPageLayout& layout, const std::string& title,
                           const std::vector<CaptionLine>& left, const std::vector<CaptionLine>& right);

// ": %s " with a file name field up to its first blank.
std::string file_name_value(const std::string& field);

// The files an option (undeformed structure) page lists: the structure
// file and the static loads and waves the case holds, with the waves'
// maximum accelerations in the unit each program prints them in.
struct OptionFiles {
    std::string structure;                     // 60-byte field, blank when none
    std::array<std::string, 3> static_loads;   // of static loads 1..3
    std::array<std::string, 3> waves;          // X, Y, Z
    std::array<float, 3> accelerations{};      // of the waves
    std::array<std::string, 3> acceleration_units{"gal", "gal", "gal"};
    bool structure_present = false;
    std::array<bool, 3> static_present{}, wave_present{};
};

// The left column of an option page: "Structure File", the static loads,
// each wave with its "Maximum acceleration " (": %10.2f <unit> ").
std::vector<CaptionLine> option_file_lines(const OptionFiles& files);

// The right column of an option page: the marks shown.
std::vector<CaptionLine> option_mark_lines(const OptionSettings& o);

}  // namespace appkit
