// appkit/ui/print_picture.cpp, namespace appkit
#include "appkit/ui/print_picture.h"

#include <algorithm>
#include <cmath>

#include "appkit/logic/print_palette.h"
#include "appkit/logic/wave_graph.h"
#include "appkit/ui/dc_canvas.h"

namespace appkit {

// Fits a drawing onto a printed page and makes the bitmap that is printed. picture_on_page turns
// the plot scale into a centred rectangle, and print_picture copies the whole bitmap into it.
// PicturePrint calls its stored function when the page is printed and hands the result to
// print_picture. A side of no length gives an empty rectangle, for which nothing is drawn. With a
// scale of 2, a 500 x 400 picture covers 800 x 640.
ui::Rect picture_on_page(const ui::Rect& area, int width, int height)
{
    if (width <= 0 || height <= 0 || area.width() <= 0 || area.height() <= 0) return {area.left, area.top, area.left, area.top};
    PrintFrame frame;
    const float scale = CDynviewwave::SetPlotArea(area.width(), area.height(), width, height, area.left, area.top, frame);
    const int w = int(std::lround(0.8 * double(width) * double(scale)));
    const int h = int(std::lround(0.8 * double(height) * double(scale)));
    const int left = area.left + (area.width() - w) / 2, top = area.top + (area.height() - h) / 2;
    return {left, top, left + w, top + h};
}

void print_picture(ui::DC& page, const ui::Rect& area, ui::Bitmap& picture)
{
    if (picture.width() <= 0 || picture.height() <= 0) return;
    const ui::Rect r = picture_on_page(area, picture.width(), picture.height());
    if (r.width() <= 0 || r.height() <= 0) return;
    ui::DC source(picture);
    page.stretch_blt(r.left, r.top, r.width(), r.height(), source, 0, 0, picture.width(), picture.height());
}

ui::Bitmap picture_of(int width, int height, const std::function<void(Canvas&)>& draw)
{
    // A window with no client area still gets a bitmap of one pixel, so draw has something to
    // paint on.
    ui::Bitmap picture(std::max(1, width), std::max(1, height));
    {
        // The inner block ends the canvas and then the device context before the bitmap is handed
        // back.
        ui::DC dc(picture);
        DcCanvas canvas(dc);
        draw(canvas);
    }
    return picture;
}

ui::Bitmap printed_picture_of(int width, int height, const std::function<void(Canvas&)>& draw)
{
    return picture_of(width, height, [&draw](Canvas& c) {
        PrintCanvas paper(c);
        draw(paper);
    });
}

bool PicturePrint::prepare_printing(ui::PrintInfo& info)
{
    info.min_page = info.max_page = 1;
    // An empty function refuses the job here; print_page calls picture_ without testing it again.
    return static_cast<bool>(picture_);
}

void PicturePrint::print_page(ui::DC& dc, ui::PrintInfo& info)
{
    ui::Bitmap picture = picture_();
    print_picture(dc, info.draw_rect, picture);
}

}  // namespace appkit
