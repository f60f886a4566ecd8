// reportgen/app/ui/report_pages.h, namespace rg::app
// The report pages as one print job: a page drawer makes the sheets of its
// page, each a drawing on the page frame, and ReportJob, a ui::Printable,
// gives them to the print, the print preview and the PDF file as pages
// 1..n of a single job (the layer begins and ends the job once). A job can
// keep the texts every sheet wrote, for a test to read.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/print.h"
#include "reportgen/app/ui/page_frame.h"

namespace rg::app {

struct ReportCase;

using SheetDrawer = std::function<void(ReportPainter&)>;

class ReportJob : public ui::Printable {
public:
    ReportJob() = default;
    explicit ReportJob(std::vector<SheetDrawer> sheets) : sheets_(std::move(sheets)) {}
    int sheets() const { return static_cast<int>(sheets_.size()); }
    // Keeps the texts of each sheet drawn into `texts` (one entry a page
    // drawn, in order); nullptr stops it.
    void record(std::vector<std::vector<PageText>>* texts) { texts_ = texts; }

    bool prepare_printing(ui::PrintInfo& info) override;
    void print_page(ui::DC& dc, ui::PrintInfo& info) override;

private:
    std::vector<SheetDrawer> sheets_;
    std::vector<std::vector<PageText>>* texts_ = nullptr;
};

// The report page kinds (ReportPage) the program prints.
enum ReportPageKind : int { PAGE_NONE = 0, PAGE_EIGEN_TABLE = 1 };

// DrawEigenTable  Page 1: the natural periods and participation factors
// of the first `shown` modes (at most the case's modes), 30 modes a sheet.
std::vector<SheetDrawer> DrawEigenTable(const ReportCase& c, int shown);

}  // namespace rg::app
