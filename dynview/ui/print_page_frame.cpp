// dynview/ui/print_page_frame.cpp, namespace dynview
#include "dynview/ui/print_page_frame.h"

#include <algorithm>
#include <ctime>

namespace dynview {

namespace {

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

void DrawLogo(appkit::Canvas& c, int x, int y, int side, bool in_colour)
{
    // DrawPageFurniture passes the band less 0.6 of a line height, which can reach zero or below
    // in a thin band; then nothing is drawn and the pen stays as it was.
    if (side <= 0) return;
    // Fractions of the square become pixels cut towards zero, y growing downwards: with side 64,
    // (0.25, 0.85) lands 16 right and 54 down.
    const auto at = [&](double fx, double fy) { return ui::Point{x + static_cast<int>(fx * side), y + static_cast<int>(fy * side)}; };
    const auto stroke = [&](ui::Point a, ui::Point b2) { c.line(a.x, a.y, b2.x, b2.y); };
    // The integer division gives 0 for a side under 16, so the stroke is held at one pixel or
    // more.
    const int width = std::max(1, side / 16);
    // The ground, and the portal at rest on it.
    c.pen(ui::BLACK, width);
    stroke(at(0.1, 0.85), at(0.9, 0.85));
    stroke(at(0.25, 0.85), at(0.25, 0.3));
    stroke(at(0.25, 0.3), at(0.75, 0.3));
    stroke(at(0.75, 0.3), at(0.75, 0.85));
    // The portal swayed to the right, as a response picture shows it.
    c.pen(in_colour ? ui::RED : ui::BLACK, width);
    // The feet stay at 0.25 and 0.75, while the beam moves right by 0.15 and up by 0.1.
    stroke(at(0.25, 0.85), at(0.4, 0.2));
    stroke(at(0.4, 0.2), at(0.9, 0.2));
    stroke(at(0.9, 0.2), at(0.75, 0.85));
    // The pen is canvas state: without this, the caller's next lines would take the logo's width
    // and colour.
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

PrintPageLayout DrawPageFurniture(appkit::Canvas& c, int L0, int T0, int R0, int B0, const PageTexts& texts,
                                  bool in_colour)
{
    const PageGeometry g = page_geometry(L0, T0, R0, B0);
    const int b = g.band, h = g.half_band;
    const int L = g.left, T = g.top, R = g.right, B = g.bottom, W = R - L;
    const int u = g.layout.lineHeight;
    c.pen(ui::BLACK, 1);
    c.line(L0, (T0 + B0) / 2, L0 + g.w40, (T0 + B0) / 2);   // fold mark
    // Landscape shrinks only the letters; the offsets below still use the full line height u.
    const ui::Font font = mincho(g.landscape ? static_cast<int>(0.6 * u) : u);
    outline_rect(c, L, T, R, B);
    outline_rect(c, L, T, R, T + b);
    // Starts at L + b, so the row divider does not cross the logo square.
    c.line(L + b, T + h, R, T + h);
    // Drawn after the black outlines, so that red covers the edges the square shares with them.
    if (in_colour) c.pen(ui::RED, 1);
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
    // Two bands high; page_body takes off the same two, so the two must change together.
    outline_rect(c, L, B - 2 * b, R, B);
    // The comment's margin: W = 1200 gives 20 at the sides and 4 above and below.
    const int m = W / 60;
    if (!texts.comment.empty())
        c.text_box(L + m, B - 2 * b + static_cast<int>(0.2 * m), R - m, B - static_cast<int>(0.2 * m), texts.comment,
                   font, ui::BLACK);
    // An inset of 0.3 u on each side centres the mark: b = 60 and u = 20 leave a side of 48.
    DrawLogo(c, static_cast<int>(L + 0.3 * u), static_cast<int>(T + 0.3 * u), b - static_cast<int>(0.6 * u),
             in_colour);
    PrintPageLayout layout = g.layout;
    layout.printInColour = in_colour ? 1 : 0;
    return layout;
}

ui::Rect page_body(int L0, int T0, int R0, int B0)
{
    const PageGeometry g = page_geometry(L0, T0, R0, B0);
    return {g.left, g.top + g.band, g.right, g.bottom - 2 * g.band};
}

void take_print_settings(PrintPageLayout& layout, const PrintSettings& settings)
{
    // Only exactly 1 switches colour on; any other value is stored as 0.
    layout.colourPrinting = settings.colour_printing == 1 ? 1 : 0;
    layout.membersLineWidth = settings.members_line_width;
    layout.otherLineWidth = settings.other_line_width;
    layout.printBackgroundColour = settings.background;
}

}  // namespace dynview
