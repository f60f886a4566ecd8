// reportgen/app/ui/report_pages.cpp
#include "reportgen/app/ui/report_pages.h"

#include <algorithm>
#include <cstdio>

#include "reportgen/app/logic/report_rules.h"
#include "reportgen/app/ui/report_case.h"

namespace rg::app {

bool ReportJob::prepare_printing(ui::PrintInfo& info)
{
    if (sheets_.empty()) return false;
    info.min_page = 1;
    info.max_page = sheets();
    return true;
}

void ReportJob::print_page(ui::DC& dc, ui::PrintInfo& info)
{
    const int at = info.current_page - info.min_page;
    if (at < 0 || at >= sheets()) {
        info.continue_printing = false;
        return;
    }
    std::vector<PageText>* texts = nullptr;
    if (texts_) texts = &texts_->emplace_back();
    dc.fill_rect(info.draw_rect, ui::Brush{ui::BrushStyle::solid, ui::rgb(255, 255, 255)});
    ReportPainter p(dc, info.draw_rect, info.dpi, texts);
    sheets_[std::size_t(at)](p);
}

namespace {

std::string format(const char* f, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

}  // namespace

std::vector<SheetDrawer> DrawEigenTable(const ReportCase& c, int shown)
{
    // More modes asked for than the case has would print empty sheets.
    const int count = std::clamp(shown, 0, c.n_mode);
    std::vector<SheetDrawer> sheets;
    for (const SheetWindow& w : upward_sheets(count)) {
        sheets.push_back([&c, w](ReportPainter& p) {
            DrawPageTitle(p, c, "固有値解析結果");
            p.select_report_font(2);
            p.set_align(ui::TA_CENTER | ui::TA_TOP);
            p.text(3300, -2040, "次数");
            p.text(4940, -1860, "固有周期");
            p.text(4940, -2220, "(sec)");
            p.text(8220, -1860, "刺激係数");
            p.text(6580, -2220, "βｘ");
            p.text(8220, -2220, "βｙ");
            p.text(9860, -2220, "βｚ");
            p.line(2480, -1800, 10680, -1800);
            p.line(5760, -2160, 10680, -2160);
            for (int x : {2480, 4120, 5760, 10680}) p.line(x, -1800, x, -2160);
            p.line(2480, -2520, 10680, -2520);
            static constexpr int bounds[] = {2480, 4120, 5760, 7400, 9040, 10680};
            for (int x : bounds) p.line(x, -2160, x, -2520);
            for (int m = w.first, k = 0; m <= w.last; ++m, ++k) {
                const int top = 2580 + 360 * k;
                char number[16];
                std::snprintf(number, sizeof number, "%3d次", m + 1);
                p.text(3300, -top, number);
                p.text(4940, -top, format("%8.4f", c.period(m)));
                p.text(6580, -top, format("%8.4f", c.beta(0, m)));
                p.text(8220, -top, format("%8.4f", c.beta(1, m)));
                p.text(9860, -top, format("%8.4f", c.beta(2, m)));
                p.line(2480, -(2880 + 360 * k), 10680, -(2880 + 360 * k));
                for (int x : bounds) p.line(x, -(2520 + 360 * k), x, -(2880 + 360 * k));
            }
            p.set_align(ui::TA_LEFT | ui::TA_TOP);
        });
    }
    return sheets;
}

}  // namespace rg::app
