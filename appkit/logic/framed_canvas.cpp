// appkit/logic/framed_canvas.cpp, namespace appkit
#include "appkit/logic/framed_canvas.h"

#include <algorithm>
#include <cmath>

namespace appkit {

// A frame or client area with no extent leaves the scale at 1, so the divisions run on positive
// sizes only. A client area of 800 x 600 in a frame of 1600 x 900 gives min(2, 1.5) = 1.5: the
// picture takes 1200 x 900 and the rest of the frame stays blank at the right.
FramedCanvas::FramedCanvas(Canvas& target, int left, int top, int right, int bottom, int width, int height)
    : t_(target), left_(left), top_(top)
{
    if (width > 0 && height > 0 && right > left && bottom > top)
        s_ = std::min(float(right - left) / float(width), float(bottom - top) / float(height));
}

// Each edge is rounded on its own from its picture position, so two boxes that share an edge in
// the picture still share it in the frame.
int FramedCanvas::x(int v) const { return left_ + int(std::lround(float(v) * s_)); }
int FramedCanvas::y(int v) const { return top_ + int(std::lround(float(v) * s_)); }

void FramedCanvas::fill(int l, int t, int r, int b, ui::Colour c) { t_.fill(x(l), y(t), x(r), y(b), c); }
void FramedCanvas::pen(ui::Colour c, int w) { t_.pen(c, w); }
void FramedCanvas::line(double x1, double y1, double x2, double y2)
{
    // Whole points of the picture land on whole points of the frame, as the
    // picture's other positions do; a position between them is mapped as
    // it stands.
    const auto at = [this](double v, bool vertical) {
        // The bound of 1e9 keeps int(v) within range, and NaN and infinities go to the unrounded
        // mapping. With left 100 and scale 1.5, 3 becomes 105 (104.5 rounded) while 3.5 becomes
        // 105.25.
        if (std::isfinite(v) && std::fabs(v) < 1e9 && v == std::trunc(v))
            return double(vertical ? y(int(v)) : x(int(v)));
        return vertical ? y(v) : x(v);
    };
    t_.line(at(x1, false), at(y1, true), at(x2, false), at(y2, true));
}
void FramedCanvas::ellipse(int l, int t, int r, int b) { t_.ellipse(x(l), y(t), x(r), y(b)); }
void FramedCanvas::invert_rect(int l, int t, int r, int b) { t_.invert_rect(x(l), y(t), x(r), y(b)); }

ui::Font FramedCanvas::scaled(const ui::Font& font) const
{
    ui::Font f = font;
    // A small scale could round the height to 0, so it is held at 1 or more; the width has no such
    // floor, and a width of 0 stays 0.
    f.height = std::max(1, int(std::lround(float(font.height) * s_)));
    f.width = int(std::lround(float(font.width) * s_));
    return f;
}

void FramedCanvas::text(int px, int py, std::string_view s, const ui::Font& font, ui::Colour colour,
                        ui::Colour background, bool opaque)
{
    t_.text(x(px), y(py), s, scaled(font), colour, background, opaque);
}

void FramedCanvas::text_box(int l, int t, int r, int b, std::string_view s, const ui::Font& font, ui::Colour colour)
{
    t_.text_box(x(l), y(t), x(r), y(b), s, scaled(font), colour);
}

void FramedCanvas::clip(int l, int t, int r, int b) { t_.clip(x(l), y(t), x(r), y(b)); }
void FramedCanvas::clip_none() { t_.clip_none(); }

}  // namespace appkit
