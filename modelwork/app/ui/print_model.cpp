#include "modelwork/app/ui/print_model.h"

#include <ctime>

#include "appkit/ui/dc_canvas.h"
#include "modelwork/drawing/print_page.h"

namespace mw {

void ModelWindowPrint::print_page(ui::DC& dc, ui::PrintInfo& info)
{
    appkit::DcCanvas canvas(dc);
    print_model_page(canvas, scene_, info.draw_rect, print_date_today());
}

std::string print_date_today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return {};
    char text[32] = "";
    if (std::strftime(text, sizeof text, "%Y/%m/%d", &local) == 0) return {};
    return text;
}

}  // namespace mw
