// appkit/logic/print_page.cpp, namespace appkit
#include "appkit/logic/print_page.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace appkit {

namespace {

// Turns a drawing rectangle into a printed page. page_geometry computes the positions;
// DrawPageFurniture draws the frame, band, logo and comment box from them and returns the layout,
// which write_caption_columns then fills from the top, lowering that top as it goes. page_body
// derives its rectangle from the same geometry, so a picture clipped to it meets the drawn lines.
// The option_ functions draw nothing and only build label and value pairs for the two caption
// columns.
const ui::Colour PAPER = ui::rgb(255, 255, 255);

ui::Font mincho(int height)
{
    ui::Font f;
    f.height = height;
    f.charset = 128;
    f.pitch_family = 0x30;
    f.face = "ＭＳ　明朝";
    return f;
}

}  // namespace

// Keeps mincho's charset and pitch family and replaces only the face. The height is truncated: h =
// 21 gives 16.
ui::Font caption_font(int h)
{
    ui::Font f = mincho(static_cast<int>(0.8 * h));
    f.face = "Times New Roman";
    return f;
}

void DrawLegendBox(Canvas& c, int left, int top, int right, int bottom, int level, ui::Colour pen)
{
    // Scale cells return before the pen is set, so they get no outline and leave the canvas's pen
    // as it was.
    if (level >= 0 && level <= 100) return c.fill(left, top, right, bottom, ui::scale_colour(level));
    if (level != 101 && level != 102) return;
    // For a cell from 100 to 110, w is 10: level 101 spans 150 to 190 and level 102 spans 230 to
    // 270.
    const int w = right - left, l = left + (level == 101 ? 5 : 13) * w, r = l + 4 * w;
    c.fill(l, top, r, bottom, level == 101 ? ui::YELLOW : ui::RED);
    c.pen(pen, 1);
    outline_rect(c, l, top, r, bottom);
}

void outline_rect(Canvas& c, int l, int t, int r, int b)
{
    c.line(l, t, r, t);
    c.line(r, t, r, b);
    c.line(r, b, l, b);
    c.line(l, b, l, t);
}

// Integer division truncates at each step, so later values must be built from the stored ones. A
// rectangle (0, 0, 2000, 2800) gives band 140, frame (150, 70, 1950, 2730), line height 1800 / 58
// = 31 and print area (250, 210, 1850, 2450).
PageGeometry page_geometry(int L0, int T0, int R0, int B0)
{
    PageGeometry g;
    const int W0 = R0 - L0, H0 = B0 - T0;
    g.landscape = B0 < R0;
    g.band = g.landscape ? H0 / 18 : H0 / 20;
    g.half_band = g.band / 2;
    g.w20 = W0 / 20;
    g.w40 = g.w20 / 2;
    g.top = T0 + g.half_band;
    g.bottom = B0 - g.half_band;
    g.right = R0 - g.w40;
    g.left = L0 + g.w40 + g.w20;
    const int W = g.right - g.left;
    g.layout.lineHeight = W / 58;
    g.layout.titlePosition = {g.left + static_cast<int>(0.11 * W),
                              g.top + static_cast<int>(0.5 * g.layout.lineHeight)};
    // The two bands left free at the bottom are the comment box; DrawPageFurniture and page_body
    // use the same 2 * band, so the three must change together.
    g.layout.print_area = {g.left + g.w20, g.top + g.band, g.right - g.w20, g.bottom - 2 * g.band};
    return g;
}

void DrawLogo(Canvas& c, int x, int y, int side, bool in_colour)
{
    // DrawPageFurniture passes the band less 0.6 line heights, which can reach zero or below on a
    // very small page.
    if (side <= 0) return;
    const auto at = [&](double fx, double fy) { return ui::Point{x + static_cast<int>(fx * side), y + static_cast<int>(fy * side)}; };
    const auto stroke = [&](ui::Point a, ui::Point b2) { c.line(a.x, a.y, b2.x, b2.y); };
    // At least one pixel: a side of 100 gives 6, a side of 10 gives 1.
    const int width = std::max(1, side / 16);
    // The ground, and the portal at rest on it.
    c.pen(ui::BLACK, width);
    stroke(at(0.1, 0.85), at(0.9, 0.85));
    stroke(at(0.25, 0.85), at(0.25, 0.3));
    stroke(at(0.25, 0.3), at(0.75, 0.3));
    stroke(at(0.75, 0.3), at(0.75, 0.85));
    // The portal swayed to the right, as a response picture shows it.
    c.pen(in_colour ? ui::RED : ui::BLACK, width);
    stroke(at(0.25, 0.85), at(0.4, 0.2));
    stroke(at(0.4, 0.2), at(0.9, 0.2));
    stroke(at(0.9, 0.2), at(0.75, 0.85));
    // Leaves a thin black pen for whatever is drawn next, not the pen that was set before the
    // call.
    c.pen(ui::BLACK, 1);
}

std::string print_date()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y/%m/%d", &local);
    return text;
}

PrintPageLayout DrawPageFurniture(Canvas& c, int L0, int T0, int R0, int B0, const PageTexts& texts,
                                  bool in_colour)
{
    const PageGeometry g = page_geometry(L0, T0, R0, B0);
    const int b = g.band, h = g.half_band;
    const int L = g.left, T = g.top, R = g.right, B = g.bottom, W = R - L;
    const int u = g.layout.lineHeight;
    c.pen(ui::BLACK, 1);
    c.line(L0, (T0 + B0) / 2, L0 + g.w40, (T0 + B0) / 2);   // fold mark
    // In landscape the line height grows with the width while the band follows the shorter height.
    // At 2800 x 2000 the band is 111 and u is 43; the lower row's text starts 76 below the frame's
    // top, leaving 35 pixels, which a height of 25 fits and 43 would not.
    const ui::Font font = mincho(g.landscape ? static_cast<int>(0.6 * u) : u);
    outline_rect(c, L, T, R, B);
    outline_rect(c, L, T, R, T + b);
    // Starts at the logo square's right edge, so that the square stays undivided.
    c.line(L + b, T + h, R, T + h);
    if (in_colour) c.pen(ui::RED, 1);
    // Drawn after the black outlines because it shares edges with them; the red has to come last
    // to show there.
    outline_rect(c, L, T, L + b, T + b);
    c.pen(ui::BLACK, 1);
    c.text(L + static_cast<int>(0.905 * W), static_cast<int>(T + 0.5 * u), texts.date, font, ui::BLACK, PAPER, false);
    const int lower = T + h + static_cast<int>(0.5 * u);
    c.text(L + static_cast<int>(0.11 * W), lower, texts.case_title, font, ui::BLACK, PAPER, false);
    c.text(L + static_cast<int>(texts.title_at * W), lower, texts.program_title, font, ui::BLACK, PAPER, false);
    c.line(L + static_cast<int>(texts.divider_at * W), T + h, L + static_cast<int>(texts.divider_at * W), T + b);
    c.line(L + static_cast<int>(0.9 * W), T, L + static_cast<int>(0.9 * W), T + b);
    c.line(L + static_cast<int>(0.965 * W), T + static_cast<int>(0.6 * b), L + static_cast<int>(0.945 * W),
           T + static_cast<int>(0.9 * b));
    outline_rect(c, L, B - 2 * b, R, B);
    // The comment's margin is m at the sides and a fifth of it above and below: a frame 1800 wide
    // gives 30 and 6.
    const int m = W / 60;
    if (!texts.comment.empty())
        c.text_box(L + m, B - 2 * b + static_cast<int>(0.2 * m), R - m, B - static_cast<int>(0.2 * m), texts.comment,
                   font, ui::BLACK);
    DrawLogo(c, static_cast<int>(L + 0.3 * u), static_cast<int>(T + 0.3 * u), b - static_cast<int>(0.6 * u),
             in_colour);
    PrintPageLayout layout = g.layout;
    layout.printInColour = in_colour ? 1 : 0;
    return layout;
}

// Wider than the layout's print_area, which lies a further w20 inside each side; top and bottom
// are the same.
ui::Rect page_body(int L0, int T0, int R0, int B0)
{
    const PageGeometry g = page_geometry(L0, T0, R0, B0);
    return {g.left, g.top + g.band, g.right, g.bottom - 2 * g.band};
}

void write_caption_columns(Canvas& c, PrintPageLayout& layout, const std::string& title,
                           const std::vector<CaptionLine>& left, const std::vector<CaptionLine>& right)
{
    const int h = layout.lineHeight, step = static_cast<int>(static_cast<float>(h) * 0.9f);
    // Bound by reference: L, T, R and B are the caller's print_area itself, so the change to T at
    // the end reaches the caller.
    auto& [L, T, R, B] = layout.print_area;
    const int C = L + static_cast<int>((R - L) * 0.5);
    c.text(layout.titlePosition[0], layout.titlePosition[1], title, mincho(h), ui::BLACK, PAPER, false);
    const ui::Font font = caption_font(h);
    auto column = [&](const std::vector<CaptionLine>& lines, int x, int value_x) {
        for (std::size_t k = 0; k < lines.size(); ++k) {
            // The k + 1 puts the first line one step below T. The last line of the longer column
            // therefore stands exactly at the new T, and a second call continues one step under
            // it.
            const int y = T + step * static_cast<int>(k + 1);
            c.text(x, y, lines[k].first, font, ui::BLACK, PAPER, false);
            if (!lines[k].second.empty()) c.text(value_x, y, lines[k].second, font, ui::BLACK, PAPER, false);
        }
    };
    column(left, L, L + 12 * h);
    column(right, C, C + 18 * h);
    T += static_cast<int>(std::max(left.size(), right.size())) * step;
}

std::string file_name_value(const std::string& field)
{
    return ": " + field.substr(0, field.find(' ')) + " ";
}

std::vector<CaptionLine> option_file_lines(const OptionFiles& files)
{
    std::vector<CaptionLine> left;
    if (files.structure_present) left.push_back({"Structure File", file_name_value(files.structure)});
    const char* statics[3] = {"Static load No,1  ", "Static load No,2  ", "Static load No,3  "};
    for (std::size_t k = 0; k < 3; ++k)
        if (files.static_present[k]) left.push_back({statics[k], file_name_value(files.static_loads[k])});
    const char* waves[3] = {"Dynamic load for X direction  ", "Dynamic load for Y direction ",
                            "Dynamic load for Z direction "};
    // Each wave present adds two lines, its file and its acceleration, so a case with everything
    // present lists 1 + 3 + 6 = 10 lines.
    for (std::size_t k = 0; k < 3; ++k) {
        if (!files.wave_present[k]) continue;
        left.push_back({waves[k], file_name_value(files.waves[k])});
        char value[64];
        // The number is right-aligned in ten places: 341.7 reads ":     341.70 " before the unit.
        // Even the largest float, with 39 digits before the point, fits the buffer.
        std::snprintf(value, sizeof value, ": %10.2f ", static_cast<double>(files.accelerations[k]));
        left.push_back({"Maximum acceleration ", value + files.acceleration_units[k] + " "});
    }
    return left;
}

// The values stay empty, so write_caption_columns writes the labels alone.
std::vector<CaptionLine> option_mark_lines(const OptionSettings& o)
{
    std::vector<CaptionLine> right;
    if (o.boundaries != 0) right.push_back({"Boundary positions", ""});
    const char* loads[3] = {"Staic loads ( S1 )", "Staic loads ( S2 )", "Staic loads ( S3 )"};
    // The range test also guards the index into loads; other values add no line.
    if (o.static_load >= 1 && o.static_load <= 3) right.push_back({loads[o.static_load - 1], ""});
    if (o.mass == 1) right.push_back({" Position of first mass", ""});
    if (o.mass == 2) right.push_back({" Position of second mass", ""});
    if (o.member_axes != 0) right.push_back({"Coodinate directions of members", ""});
    return right;
}

}  // namespace appkit
