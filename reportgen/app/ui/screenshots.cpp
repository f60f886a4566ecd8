// reportgen/app/ui/screenshots.cpp
#include "reportgen/app/ui/screenshots.h"

#include <QLabel>
#include <QPixmap>

#include "platform/ui/screenshot.h"
#include "reportgen/app/ui/reportgen_view.h"

namespace rg::app {

ReportgenPictures::ReportgenPictures(ui::MainFrame& frame, ReportgenView& view)
{
    if (!ui::screenshot::requested()) return;
    ui::screenshot::add("menu", [&frame, &view] { return ui::screenshot::shown(&view.menu(), frame); });
    ui::screenshot::add("dialog-131",
                        [&frame, &view] { return ui::screenshot::shown(&view.menu().eigen_table(), frame); });
    ui::screenshot::add("page-1", [this, &view] {
        // The page as the preview draws it: A4 at 96 dpi.
        ReportJob job = view.make_job(PAGE_EIGEN_TABLE);
        const ui::Bitmap page = ui::print_to_bitmap(job, 794, 1123);
        auto label = std::make_unique<QLabel>();
        label->setPixmap(QPixmap::fromImage(page.image()));
        label->resize(794, 1123);
        pages_.push_back(std::move(label));
        return pages_.back().get();
    });
}

ReportgenPictures::~ReportgenPictures() = default;

}  // namespace rg::app
