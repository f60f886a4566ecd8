// appkit/logic/dashed_canvas.cpp, namespace appkit
#include "appkit/logic/dashed_canvas.h"

#include <algorithm>
#include <cmath>

namespace appkit {

// Cuts each line into dashes for the target canvas and forwards the other overridden calls as they
// are. The place in the pattern lives in phase_ and carries from one line call to the next while
// their end points match exactly; a pen change does not reset it. The target is held by reference
// and must outlive this object.
DashedCanvas::DashedCanvas(Canvas& target, double dash, double gap)
    : t_(target), dash_(std::max(1.0, dash)), gap_(std::max(1.0, gap))
{
}

void DashedCanvas::fill(int left, int top, int right, int bottom, ui::Colour colour)
{
    t_.fill(left, top, right, bottom, colour);
}

void DashedCanvas::pen(ui::Colour colour, int width) { t_.pen(colour, width); }

void DashedCanvas::line(double x1, double y1, double x2, double y2)
{
    // An infinite length would keep the loop below from ending. Clearing joined_ makes the next
    // line start a fresh dash.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
        joined_ = false;
        return;
    }
    // A line that does not continue the last one starts a fresh dash.
    if (!joined_ || x1 != last_x_ || y1 != last_y_) phase_ = 0.0;
    joined_ = true;
    last_x_ = x2;
    last_y_ = y2;
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    // Leaves before the divisions by length; the end point is already recorded, so a following
    // line still joins.
    if (length == 0.0) return;
    const double period = dash_ + gap_;
    double at = 0.0;
    while (at < length) {
        const bool in_dash = phase_ < dash_;
        // With dash 6 and gap 4, a line of 15 from phase 0 draws 0 to 6 and 10 to 15 and leaves
        // phase 5; a joined line then draws 1 more before its gap.
        const double left_in_part = in_dash ? dash_ - phase_ : period - phase_;
        const double step = std::min(left_in_part, length - at);
        if (in_dash) {
            const double a = at / length, b = (at + step) / length;
            t_.line(x1 + a * dx, y1 + a * dy, x1 + b * dx, y1 + b * dy);
        }
        at += step;
        phase_ += step;
        // A step stops at the end of its dash or gap, so one subtraction is enough.
        if (phase_ >= period) phase_ -= period;
    }
}

void DashedCanvas::ellipse(int left, int top, int right, int bottom) { t_.ellipse(left, top, right, bottom); }

void DashedCanvas::invert_rect(int left, int top, int right, int bottom)
{
    t_.invert_rect(left, top, right, bottom);
}

void DashedCanvas::text(int x, int y, std::string_view text, const ui::Font& font, ui::Colour colour,
                        ui::Colour background, bool opaque)
{
    t_.text(x, y, text, font, colour, background, opaque);
}

void DashedCanvas::fill_polygon(std::span<const ui::Point> points, ui::Colour colour)
{
    t_.fill_polygon(points, colour);
}

void DashedCanvas::text_box(int left, int top, int right, int bottom, std::string_view text, const ui::Font& font,
                            ui::Colour colour)
{
    t_.text_box(left, top, right, bottom, text, font, colour);
}

void DashedCanvas::clip(int left, int top, int right, int bottom) { t_.clip(left, top, right, bottom); }

void DashedCanvas::clip_none() { t_.clip_none(); }

}  // namespace appkit
