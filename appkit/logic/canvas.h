// appkit/logic/canvas.h, namespace appkit
// What the graph and overlay drawings need of a drawing surface, in the
// device context's terms (pixels, y down, a line leaves out its last pixel).
// The drawings decide everything against this interface; the window layer
// gives them a canvas over its device context (appkit/ui/dc_canvas.h), and the
// tests a recording one, so that layout and colours are checked without a
// window.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/ui/dc.h"

namespace appkit {

class Canvas {
public:
    virtual ~Canvas() = default;
    // Fills [left, right) x [top, bottom).
    virtual void fill(int left, int top, int right, int bottom, ui::Colour colour) = 0;
    // The pen of the lines, circles and inverted rectangles that follow.
    virtual void pen(ui::Colour colour, int width) = 0;
    // A pen of dashes: a printed series that colour and width alone do not
    // tell apart from the others. A canvas that cannot dash draws it solid.
    virtual void dashed_pen(ui::Colour colour, int width, ui::PenStyle style)
    {
        (void)style;
        pen(colour, width);
    }
    // A line between two points computed in floating point: positions are
    // taken to whole pixels as the device context takes them (truncated),
    // after the line is cut to what shows; an end that is not finite draws
    // nothing.
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    // Outline of the ellipse in the box, not filled.
    virtual void ellipse(int left, int top, int right, int bottom) = 0;
    // Outline of the rectangle mixed by NOT (pen XOR screen): drawn twice,
    // the pixels are as before.
    virtual void invert_rect(int left, int top, int right, int bottom) = 0;
    // Text (CP932) with its top-left at (x, y); on `background` when
    // opaque, else on what is there.
    virtual void text(int x, int y, std::string_view text, const ui::Font& font, ui::Colour colour,
                      ui::Colour background, bool opaque) = 0;
    // Fills the polygon through `points`, closed back to the first, with
    // `colour` and strokes no outline. A canvas that cannot fill draws the
    // outline in its current pen, so that the shape still shows.
    virtual void fill_polygon(std::span<const ui::Point> points, ui::Colour colour);
    // Text (CP932) broken into lines at its word breaks so that it stands
    // inside [left, right) x [top, bottom), and never past it: what does not
    // fit is cut at the box. A canvas that cannot break lines writes the
    // text at the box's top left.
    virtual void text_box(int left, int top, int right, int bottom, std::string_view text, const ui::Font& font,
                          ui::Colour colour);
    // Everything drawn after clip shows only inside [left, right) x
    // [top, bottom), until clip_none. A clip replaces the one before. A
    // canvas that cannot clip draws everything.
    virtual void clip(int left, int top, int right, int bottom) { (void)left, (void)top, (void)right, (void)bottom; }
    virtual void clip_none() {}
};

inline void Canvas::fill_polygon(std::span<const ui::Point> points, ui::Colour)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ui::Point& a = points[i];
        const ui::Point& b = points[(i + 1) % points.size()];
        line(a.x, a.y, b.x, b.y);
    }
}

inline void Canvas::text_box(int left, int top, int, int, std::string_view text, const ui::Font& font,
                             ui::Colour colour)
{
    this->text(left, top, text, font, colour, ui::rgb(255, 255, 255), false);
}

}  // namespace appkit
