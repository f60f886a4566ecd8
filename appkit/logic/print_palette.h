// appkit/logic/print_palette.h, namespace appkit
// A drawing on paper: dark on white, whatever the screen's colours. The
// print palette turns every fill (the drawings fill only their background)
// white, every text black on white, and every pen too light to read on
// white into a darker one of the same hue; dark pens stay as they are. A
// drawing made for the screen is printed by drawing it once more through
// PrintCanvas, so that the screen keeps its own colours.
#pragma once

#include "appkit/logic/canvas.h"

namespace appkit {

// The lightest a printed line may be: a luminance of 110 of 255.
inline constexpr int PRINT_LINE_LUMINANCE = 110;

// The pen colour on paper: c itself when its luminance (0.299 r + 0.587 g
// + 0.114 b) is at most PRINT_LINE_LUMINANCE, else c scaled down to that
// luminance (white becomes a grey of 110, yellow an olive).
ui::Colour print_colour(ui::Colour c);

// A canvas that draws onto another in the print palette.
class PrintCanvas : public Canvas {
public:
    explicit PrintCanvas(Canvas& paper) : paper_(paper) {}
    void fill(int left, int top, int right, int bottom, ui::Colour colour) override;
    void pen(ui::Colour colour, int width) override;
    void dashed_pen(ui::Colour colour, int width, ui::PenStyle style) override
    {
        paper_.dashed_pen(print_colour(colour), width, style);
    }
    void line(double x1, double y1, double x2, double y2) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void invert_rect(int left, int top, int right, int bottom) override;
    void text(int x, int y, std::string_view text, const ui::Font& font, ui::Colour colour,
              ui::Colour background, bool opaque) override;
    // A filled shape is content, not background: it keeps its colour.
    void fill_polygon(std::span<const ui::Point> points, ui::Colour colour) override
    {
        paper_.fill_polygon(points, colour);
    }
    void text_box(int left, int top, int right, int bottom, std::string_view text, const ui::Font& font,
                  ui::Colour colour) override;
    void clip(int left, int top, int right, int bottom) override { paper_.clip(left, top, right, bottom); }
    void clip_none() override { paper_.clip_none(); }

private:
    Canvas& paper_;
};

}  // namespace appkit
