// appkit/logic/print_palette.cpp, namespace appkit
#include "appkit/logic/print_palette.h"

namespace appkit {
namespace {

// Recolours drawing calls for paper and passes them on to the canvas that PrintCanvas refers to.
// Pens go through print_colour, while fills and texts drop the caller's colours for the two
// constants here. PrintCanvas stores no pen or clip of its own, so those live in the target
// canvas.
constexpr ui::Colour PAPER = ui::rgb(255, 255, 255);
constexpr ui::Colour INK = ui::rgb(0, 0, 0);

}  // namespace

ui::Colour print_colour(ui::Colour c)
{
    const int r = ui::red_of(c), g = ui::green_of(c), b = ui::blue_of(c);
    const int luminance = (299 * r + 587 * g + 114 * b) / 1000;
    // Black leaves here too, so the division below never meets a luminance of 0.
    if (luminance <= PRINT_LINE_LUMINANCE) return c;
    // One factor for all three channels keeps the hue: yellow (255, 255, 0) has luminance 225 and
    // becomes (124, 124, 0).
    const auto down = [luminance](int v) { return v * PRINT_LINE_LUMINANCE / luminance; };
    return ui::rgb(down(r), down(g), down(b));
}

void PrintCanvas::fill(int left, int top, int right, int bottom, ui::Colour)
{
    paper_.fill(left, top, right, bottom, PAPER);
}

void PrintCanvas::pen(ui::Colour colour, int width) { paper_.pen(print_colour(colour), width); }
void PrintCanvas::line(double x1, double y1, double x2, double y2) { paper_.line(x1, y1, x2, y2); }
void PrintCanvas::ellipse(int left, int top, int right, int bottom) { paper_.ellipse(left, top, right, bottom); }
void PrintCanvas::invert_rect(int left, int top, int right, int bottom)
{
    paper_.invert_rect(left, top, right, bottom);
}

void PrintCanvas::text(int x, int y, std::string_view text, const ui::Font& font, ui::Colour, ui::Colour,
                       bool opaque)
{
    paper_.text(x, y, text, font, INK, PAPER, opaque);
}

void PrintCanvas::text_box(int left, int top, int right, int bottom, std::string_view text, const ui::Font& font,
                           ui::Colour)
{
    paper_.text_box(left, top, right, bottom, text, font, INK);
}

}  // namespace appkit
