/*
 * Prints a model window on one page, drawing the model afresh or, when a solid picture was handed
 * over, stretching that picture into the page's frame.
 */
#include "modelwork/app/ui/print_model.h"

#include <ctime>

#include "appkit/ui/dc_canvas.h"
#include "modelwork/drawing/print_page.h"

namespace mw {

void ModelWindowPrint::print_page(ui::DC& dc, ui::PrintInfo& info)
{
    appkit::DcCanvas canvas(dc);
    if (!solid_) {
        print_model_page(canvas, scene_, info.draw_rect, print_date_today());
        return;
    }
    print_solid_page(canvas, info.draw_rect, scene_.display.CaseTitle, print_date_today(), scene_.width, scene_.height,
                     [&](const dyn::disp::DrawRect& f) {
                         ui::Bitmap& picture = *solid_;
                         // Without a picture or a frame of some size there is nothing to stretch,
                         // and only this part is left out.
                         if (picture.width() <= 0 || picture.height() <= 0 || f.right <= f.left || f.bottom <= f.top)
                             return;
                         ui::DC source(picture);
                         dc.stretch_blt(f.left, f.top, f.right - f.left, f.bottom - f.top, source, 0, 0,
                                        picture.width(), picture.height());
                     });
}

std::string print_date_today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return {};
    char text[32] = "";
    // A result of 0 leaves the buffer's contents undefined, so they are not returned.
    if (std::strftime(text, sizeof text, "%Y/%m/%d", &local) == 0) return {};
    return text;
}

}  // namespace mw
