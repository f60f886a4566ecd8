// appkit/ui/print_picture.h, namespace appkit
// A result window on paper: the window's picture of its client size (the
// wireframe, the solids or a wave graph), drawn for the paper in the print
// palette (dark on white, appkit/logic/print_palette.h) by
// printed_picture_of, laid on the page with one scale for both directions,
// so that nothing is stretched, filling 80 percent of the page's drawing
// area in the limiting direction and centred on it.
#pragma once

#include <functional>

#include "appkit/logic/canvas.h"
#include "platform/ui/dc.h"
#include "platform/ui/print.h"

namespace appkit {

// Where a picture of width x height pixels lands in `area`: the scale of
// CDynviewwave::SetPlotArea (the whole area, one scale), times 0.8, centred.
ui::Rect picture_on_page(const ui::Rect& area, int width, int height);

// Draws `picture` onto `page` within `area` as picture_on_page places it.
// An empty picture prints nothing.
void print_picture(ui::DC& page, const ui::Rect& area, ui::Bitmap& picture);

// The picture a canvas drawing makes in a memory bitmap of width x height.
ui::Bitmap picture_of(int width, int height, const std::function<void(Canvas&)>& draw);
// The same drawing made for paper: through PrintCanvas, dark on white.
ui::Bitmap printed_picture_of(int width, int height, const std::function<void(Canvas&)>& draw);

// A document of one page: the picture made when the page is printed.
class PicturePrint : public ui::Printable {
public:
    explicit PicturePrint(std::function<ui::Bitmap()> picture) : picture_(std::move(picture)) {}
    bool prepare_printing(ui::PrintInfo& info) override;
    void print_page(ui::DC& dc, ui::PrintInfo& info) override;

private:
    std::function<ui::Bitmap()> picture_;
};

}  // namespace appkit
