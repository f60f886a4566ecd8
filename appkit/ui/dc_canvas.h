// appkit/ui/dc_canvas.h, namespace appkit
// The drawings' canvas over a device context of the window layer.
#pragma once

#include <functional>

#include "appkit/logic/canvas.h"

namespace appkit {

class DcCanvas : public Canvas {
public:
    explicit DcCanvas(ui::DC& dc);
    ~DcCanvas() override;
    void fill(int left, int top, int right, int bottom, ui::Colour colour) override;
    void pen(ui::Colour colour, int width) override;
    void dashed_pen(ui::Colour colour, int width, ui::PenStyle style) override;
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
    ui::DC& dc_;
    ui::Pen old_pen_;
    ui::Brush old_brush_;
    ui::Font old_font_;
    bool clipped_ = false;
    ui::Rect clip_;
};

// Draws `draw` into a memory bitmap of the context's size and copies it to
// the context in one transfer, so that a window never shows half a picture.
void paint_through_bitmap(ui::DC& dc, const std::function<void(Canvas&)>& draw);

}  // namespace appkit
