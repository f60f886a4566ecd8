// appkit/ui/dc_canvas.cpp, namespace appkit
#include "appkit/ui/dc_canvas.h"

namespace appkit {

// The canvas borrows the context, which must outlive it, and keeps the pen, brush and font found
// there for the destructor to put back. Selecting the null brush returns the previous one, so one
// call both saves it and leaves ellipse() drawing outlines with nothing filled in.
DcCanvas::DcCanvas(ui::DC& dc)
    : dc_(dc), old_pen_(dc.pen()), old_brush_(dc.select(ui::Brush{ui::BrushStyle::null, 0})), old_font_(dc.font())
{
}

// The context goes back to its caller as it came.
DcCanvas::~DcCanvas()
{
    if (clipped_) dc_.clip_none();
    dc_.select(old_pen_);
    dc_.select(old_brush_);
    dc_.select(old_font_);
}

void DcCanvas::fill(int left, int top, int right, int bottom, ui::Colour colour)
{
    dc_.fill_rect({left, top, right, bottom}, {ui::BrushStyle::solid, colour});
}

void DcCanvas::pen(ui::Colour colour, int width)
{
    dc_.select(ui::Pen{ui::PenStyle::solid, width, colour});
}

void DcCanvas::dashed_pen(ui::Colour colour, int width, ui::PenStyle style)
{
    dc_.select(ui::Pen{style, width, colour});
}

void DcCanvas::line(double x1, double y1, double x2, double y2)
{
    dc_.move_to(x1, y1);
    dc_.line_to(x2, y2);
}

void DcCanvas::ellipse(int left, int top, int right, int bottom)
{
    dc_.ellipse(left, top, right, bottom);
}

void DcCanvas::invert_rect(int left, int top, int right, int bottom)
{
    // Under R2_NOTXORPEN a second identical call with the same pen restores the pixels, since
    // not-xor applied twice cancels out. The mode must go back to R2_COPYPEN afterwards, or later
    // lines would combine with the picture instead of covering it.
    dc_.set_rop2(ui::R2_NOTXORPEN);
    const ui::Point corners[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    dc_.polyline(corners);
    dc_.set_rop2(ui::R2_COPYPEN);
}

void DcCanvas::text(int x, int y, std::string_view text, const ui::Font& font, ui::Colour colour,
                    ui::Colour background, bool opaque)
{
    const ui::Font old = dc_.select(font);
    const ui::Colour old_colour = dc_.set_text_colour(colour);
    const ui::Colour old_background = dc_.set_bk_colour(background);
    const int old_mode = dc_.set_bk_mode(opaque ? ui::OPAQUE : ui::TRANSPARENT);
    dc_.text_out(x, y, text);
    dc_.set_bk_mode(old_mode);
    dc_.set_bk_colour(old_background);
    dc_.set_text_colour(old_colour);
    dc_.select(old);
}

void DcCanvas::fill_polygon(std::span<const ui::Point> points, ui::Colour colour)
{
    if (points.size() < 3) return;
    // The null pen keeps an outline in the current pen from being added around the area. Pen and
    // brush are both put back, so line() goes on with the pen chosen before and ellipse() stays
    // hollow.
    const ui::Pen old_pen = dc_.select(ui::Pen{ui::PenStyle::null, 1, colour});
    const ui::Brush old_brush = dc_.select(ui::Brush{ui::BrushStyle::solid, colour});
    dc_.polygon(points);
    dc_.select(old_brush);
    dc_.select(old_pen);
}

void DcCanvas::text_box(int left, int top, int right, int bottom, std::string_view text, const ui::Font& font,
                        ui::Colour colour)
{
    if (right <= left || bottom <= top || text.empty()) return;
    // The box's own clip, within the canvas's clip when there is one.
    ui::Region box = ui::Region::rect({left, top, right, bottom});
    // With a canvas clip of (0, 0, 100, 100), a box of (50, 50, 200, 80) may draw only in (50, 50,
    // 100, 80).
    if (clipped_) box.combine(ui::Region::rect(clip_), ui::RGN_AND);
    dc_.select_clip(box);
    const ui::Font old = dc_.select(font);
    const ui::Colour old_colour = dc_.set_text_colour(colour);
    const int old_mode = dc_.set_bk_mode(ui::TRANSPARENT);
    dc_.draw_text({left, top, right, bottom}, text, ui::DT_LEFT | ui::DT_WORDBREAK);
    dc_.set_bk_mode(old_mode);
    dc_.set_text_colour(old_colour);
    dc_.select(old);
    // Selecting the box's region replaced the canvas's clip, so that is rebuilt from clip_, or
    // clipping is lifted when none was set.
    if (clipped_) dc_.select_clip(ui::Region::rect(clip_));
    else dc_.clip_none();
}

void DcCanvas::clip(int left, int top, int right, int bottom)
{
    clip_ = {left, top, right, bottom};
    clipped_ = true;
    dc_.select_clip(ui::Region::rect(clip_));
}

void DcCanvas::clip_none()
{
    clipped_ = false;
    dc_.clip_none();
}

void paint_through_bitmap(ui::DC& dc, const std::function<void(Canvas&)>& draw)
{
    const ui::Size size = dc.size();
    if (size.cx <= 0 || size.cy <= 0) return;
    ui::Bitmap bitmap(size.cx, size.cy);
    {
        // The canvas is destroyed before its context, which its destructor still uses. Both are
        // gone before the bitmap is opened again as the source of the copy.
        ui::DC memory(bitmap);
        DcCanvas canvas(memory);
        draw(canvas);
    }
    ui::DC memory(bitmap);
    dc.bit_blt(0, 0, size.cx, size.cy, memory, 0, 0, ui::SRCCOPY);
}

}  // namespace appkit
