// appkit/logic/dashed_canvas.h, namespace appkit
// A curve drawn in dashes, so that two series of one printed graph read
// apart where colour does not tell them (black-and-white printing, a colour
// page copied in grey). The lines drawn through a DashedCanvas reach the
// canvas beneath as dashes of `dash` and gaps of `gap` (page units) in its
// current pen; the pattern runs on across a line that starts where the last
// one ended, so that a curve of many short steps still shows its gaps.
// Everything else passes through unchanged.
#pragma once

#include "appkit/logic/canvas.h"

namespace appkit {

class DashedCanvas : public Canvas {
public:
    // dash, gap: lengths along the line, at least one unit each.
    DashedCanvas(Canvas& target, double dash, double gap);

    void fill(int left, int top, int right, int bottom, ui::Colour colour) override;
    void pen(ui::Colour colour, int width) override;
    void line(double x1, double y1, double x2, double y2) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void invert_rect(int left, int top, int right, int bottom) override;
    void text(int x, int y, std::string_view text, const ui::Font& font, ui::Colour colour,
              ui::Colour background, bool opaque) override;
    void fill_polygon(std::span<const ui::Point> points, ui::Colour colour) override;
    void text_box(int left, int top, int right, int bottom, std::string_view text, const ui::Font& font,
                  ui::Colour colour) override;
    void clip(int left, int top, int right, int bottom) override;
    void clip_none() override;

private:
    Canvas& t_;
    double dash_, gap_;
    // Where the pattern stands: the length into the current period
    // (dash then gap), and the end of the last line drawn.
    double phase_ = 0.0;
    bool joined_ = false;
    double last_x_ = 0.0, last_y_ = 0.0;
};

}  // namespace appkit
