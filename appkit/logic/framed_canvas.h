// appkit/logic/framed_canvas.h, namespace appkit
// A window's picture put into a frame of another surface (a printed page):
// every position of a drawing made for a client area of width x height is
// mapped into the frame with one scale for both directions (the smaller of
// the two ratios, so nothing is stretched), from the frame's top left;
// text heights scale with it, pen widths stay. A graph drawn for the screen
// is printed by drawing it once more through a FramedCanvas over a
// PrintCanvas.
#pragma once

#include "appkit/logic/canvas.h"

namespace appkit {

class FramedCanvas : public Canvas {
public:
    FramedCanvas(Canvas& target, int left, int top, int right, int bottom, int width, int height);
    float scale() const { return s_; }

    void fill(int left, int top, int right, int bottom, ui::Colour colour) override;
    void pen(ui::Colour colour, int width) override;
    void dashed_pen(ui::Colour colour, int width, ui::PenStyle style) override { t_.dashed_pen(colour, width, style); }
    void line(double x1, double y1, double x2, double y2) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void invert_rect(int left, int top, int right, int bottom) override;
    void text(int x, int y, std::string_view text, const ui::Font& font, ui::Colour colour,
              ui::Colour background, bool opaque) override;
    void text_box(int left, int top, int right, int bottom, std::string_view text, const ui::Font& font,
                  ui::Colour colour) override;
    void clip(int left, int top, int right, int bottom) override;
    void clip_none() override;

private:
    ui::Font scaled(const ui::Font& font) const;
    int x(int v) const;
    int y(int v) const;
    double x(double v) const { return left_ + v * double(s_); }
    double y(double v) const { return top_ + v * double(s_); }
    Canvas& t_;
    int left_, top_;
    float s_ = 1.0f;
};

}  // namespace appkit
