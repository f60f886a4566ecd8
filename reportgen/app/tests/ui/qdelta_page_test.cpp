// reportgen/app/tests/ui/qdelta_page_test.cpp
// The static Q-δ page drawn through the reporter's print job from curves
// the test sets: the layout a negative shear switches to, the automatic
// and the chosen axis maxima, each curve's label where its last point
// falls (positions worked by hand from the page's box and scales) and the
// title by scope.
#include "reportgen/app/ui/qdelta_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/rendered_pdf.h"
#include "platform/ui/tests/ui_test_app.h"
#include "reportgen/app/logic/qdelta_report.h"
#include "reportgen/app/tests/ui/report_fixture.h"
#include "reportgen/app/ui/report_case.h"

using namespace rg::app;
using namespace rgfix;

namespace {

// A page of one curve per entry of `curves`, each a list of (Q, δ) pairs,
// story numbers 1, 2, ...
QDeltaPage page_of(const std::vector<std::vector<std::pair<float, float>>>& curves)
{
    QDeltaPage t;
    t.curves.steps = curves.empty() ? 0 : int(curves[0].size());
    for (std::size_t r = 0; r < curves.size(); ++r) {
        t.curves.stories.push_back(int32_t(r + 1));
        for (const auto& [Q, d] : curves[r]) {
            t.curves.m_shear.push_back(Q);
            t.curves.m_shear.push_back(d);
            t.curves.q_max_all = std::max(t.curves.q_max_all, std::abs(Q));
            t.curves.d_max_all = std::max(t.curves.d_max_all, std::abs(d));
        }
    }
    t.x_line_names = {"Y1", "Y2"};
    t.y_line_names = {"X1", "X2", "X3"};
    return t;
}

std::vector<PageText> draw(const QDeltaPage& t)
{
    ReportCase c;
    c.case_ctl_path = "/cases/push.ctl";
    std::vector<std::vector<PageText>> pages;
    ReportJob job(DrawQDeltaFigure(c, t));
    job.record(&pages);
    testkit::TempDir dir;
    EXPECT_EQ(ui::print_to_pdf(job, dir.file("page.pdf")), 1);
    return pages.empty() ? std::vector<PageText>{} : pages[0];
}

}  // namespace

TEST(QDeltaPage, OneNegativeShearDrawsFourQuadrants)
{
    // Q from −5 to 10 kN, δ from −0.5 to 1.5 cm: axes 12 kN and 2 cm about
    // the origin (5500, −7500), half boxes of 3500 × 2500.
    const std::vector<PageText> page = draw(page_of({{{-5.0f, -0.5f}, {10.0f, 1.5f}}}));
    const int ys[] = {-5012, -5637, -6262, -6887};
    const double labels[] = {12, 9, 6, 3};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(text_at(page, 5380, ys[k]), formatted("%10.0f", labels[k]));
        EXPECT_EQ(text_at(page, 5380, -10012 + 625 * k), formatted("%10.0f", -labels[k]));
        EXPECT_EQ(text_at(page, 5500 + 875 * (k + 1), -7620), formatted("%6.1f", 0.5 * (k + 1)));
        EXPECT_EQ(text_at(page, 5500 - 875 * (k + 1), -7620), formatted("%6.1f", -0.5 * (k + 1)));
    }
    EXPECT_EQ(text_at(page, 5380, -7512), "0");
    EXPECT_EQ(text_at(page, 5500, -4500), "(kN)");
    EXPECT_EQ(text_at(page, 9120, -7500), "(cm)");
    // The last point: 5500 + 1.5·1750, 10·2500/12 − 7500 truncated.
    EXPECT_EQ(text_at(page, 8125, -5416), "  1 F");
}

TEST(QDeltaPage, AxesOfOneQuadrant)
{
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> curve;
        double max_x, max_y;
        const char* top_y;     // the label of the shear axis's top
        const char* end_x;     // the label of the drift axis's end
        int label_x, label_y;  // the curve's label at its last point
    };
    const Case cases[] = {
        // Everything at the origin: axes 2 kN and 1 cm.
        {"zero", {{0.0f, 0.0f}, {0.0f, 0.0f}}, 0, 0, "         2", "   1.0", 2000, -10000},
        // Drifts to the left alone keep one quadrant; 12 kN gives 22.
        {"negative drift", {{0.0f, 0.0f}, {12.0f, -0.5f}}, 0, 0, "        22", "   1.0", -2000, -7272},
        // The dialog's 3 cm and 50 kN, the curve running past the box.
        {"chosen", {{0.0f, 0.0f}, {40.0f, 7.0f}}, 3, 50, "        50", "   3.0", 20666, -6000},
        // A chosen drift axis of next to nothing: the point far off the
        // page, not past what a coordinate holds.
        {"tiny axis", {{0.0f, 0.0f}, {40.0f, 7.0f}}, 1e-30, 50, "        50", "   0.0", 100000000, -6000},
        // One load step: a point with its label.
        {"one step", {{6.0f, 0.25f}}, 0, 0, "        12", "   1.0", 4000, -7500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDeltaPage t = page_of({c.curve});
        t.axis_max_x = c.max_x;
        t.axis_max_y = c.max_y;
        const std::vector<PageText> page = draw(t);
        EXPECT_EQ(text_at(page, 1880, -5000), c.top_y);
        EXPECT_EQ(text_at(page, 1880, -10000), "0");
        EXPECT_EQ(text_at(page, 10000, -10120), c.end_x);
        EXPECT_EQ(text_at(page, 2000, -4500), "(kN)");
        EXPECT_EQ(text_at(page, c.label_x, c.label_y), "  1 F");
    }
}

TEST(QDeltaPage, TitleByScopeAndARowPerStory)
{
    QDeltaPage t = page_of({{{10.0f, 0.1f}}, {{20.0f, 0.2f}}, {{30.0f, 0.3f}}});
    t.curves.stories = {5, 2, 7};
    t.comment = "push";
    std::vector<PageText> page = draw(t);
    EXPECT_EQ(text_at(page, 1880, -900), "Ｑ－δ図（静的）  全フレーム");
    EXPECT_EQ(text_at(page, 1500, -1780), "方向：");
    EXPECT_EQ(text_at(page, 2220, -1780), "Ｘ方向");
    // Axis 32 kN: 10 kN at 10·5000/32 − 10000 = −8437.5, truncated; the
    // rows in the chosen order 5, 2, 7.
    EXPECT_EQ(text_at(page, 2800, -8437), "  5 F");
    EXPECT_EQ(text_at(page, 3600, -6875), "  2 F");
    EXPECT_EQ(text_at(page, 4400, -5312), "  7 F");
    // One grid line of the Y direction: the second Y frame's name.
    t.per_line = 1;
    t.direction = 1;
    t.line = 2;
    page = draw(t);
    EXPECT_EQ(text_at(page, 1880, -900), "Ｑ－δ図（静的） : X2  フレーム");
    EXPECT_EQ(text_at(page, 2220, -1780), "Ｙ方向");
}

// Five stories of constant shear, printed and rendered by pdftoppm: each
// curve a line of its own pen across the first cell of the box, as wide as
// the grid (20 twips, four pixels at 300 dpi) or wider, and no two with the
// same pattern of ink along their line (solid, dashed, dotted, dash-dot,
// dash-dot-dot); the sixth takes the solid pen again, a twip wider.
TEST(QDeltaPage, EachCurveOfFivePrintsWithItsOwnPen)
{
    if (!ui_test::can_render_pdf()) GTEST_SKIP() << "no pdftoppm";
    std::vector<std::vector<std::pair<float, float>>> curves;
    for (int r = 1; r <= 5; ++r) curves.push_back({{20.0f * r, 0.0f}, {20.0f * r, 1.0f}});
    QDeltaPage t = page_of(curves);
    ReportCase c;
    ReportJob job(DrawQDeltaFigure(c, t));
    testkit::TempDir dir;
    const std::string pdf = dir.file("curves.pdf");
    ASSERT_EQ(ui::print_to_pdf(job, pdf), 1);
    // The page's printable area starts 10.02 pt in from its corner; the
    // first cell of the box spans x 2000 to 4000 twips. Shear 102 kN tops
    // the axis: curve r stands at y = 10000 − 20r·5000/102 twips.
    constexpr int DPI = 300;
    constexpr double margin = 10.02 / 72.0, left = margin + 2100 / 1440.0, width = 1800 / 1440.0;
    std::vector<std::vector<int>> patterns;
    for (int r = 1; r <= 5; ++r) {
        SCOPED_TRACE(r);
        const double y = margin + (10000.0 - 20.0 * r * 5000.0 / 102.0) / 1440.0;
        const QImage band = ui_test::rendered_pdf(pdf, DPI, left, y - 0.04, width, 0.08, dir.path());
        ASSERT_FALSE(band.isNull());
        // The row of the most ink is the line's; its runs of ink along x.
        int best = 0, most = -1, thick = 0;
        for (int row = 0; row < band.height(); ++row) {
            int ink = 0;
            for (int x = 0; x < band.width(); ++x) ink += qGray(band.pixel(x, row)) < 128;
            if (ink > most) {
                most = ink;
                best = row;
            }
            thick += ink > band.width() / 8;
        }
        EXPECT_GE(thick, 3);   // not a hairline
        std::vector<int> runs;
        int run = 0;
        for (int x = 0; x < band.width(); ++x) {
            if (qGray(band.pixel(x, best)) < 128) ++run;
            else if (run > 0) {
                runs.push_back(run);
                run = 0;
            }
        }
        if (run > 0) runs.push_back(run);
        // Dashes against dots (a run longer than three line widths is a
        // dash); the runs cut by the ends of the band are left out. The
        // pattern: one run or many, whether dashes and dots occur, and how
        // many dots a dash.
        int dashes = 0, dots = 0;
        for (std::size_t k = 1; k + 1 < runs.size(); ++k) (runs[k] > 3 * 4 ? dashes : dots) += 1;
        patterns.push_back({runs.size() == 1 ? 0 : 1, dashes > 0, dots > 0,
                            dashes > 0 ? int(std::lround(double(dots) / dashes)) : 0});
    }
    EXPECT_EQ(patterns[0], (std::vector<int>{0, 0, 0, 0}));   // one run across the cell: solid
    EXPECT_EQ(patterns[1], (std::vector<int>{1, 1, 0, 0}));   // dashes
    EXPECT_EQ(patterns[2], (std::vector<int>{1, 0, 1, 0}));   // dots
    EXPECT_EQ(patterns[3], (std::vector<int>{1, 1, 1, 1}));   // a dot a dash
    EXPECT_EQ(patterns[4], (std::vector<int>{1, 1, 1, 2}));   // two dots a dash
    for (std::size_t a = 0; a < patterns.size(); ++a)
        for (std::size_t b = a + 1; b < patterns.size(); ++b)
            EXPECT_NE(patterns[a], patterns[b]) << "curves " << a + 1 << " and " << b + 1;
    EXPECT_EQ(qdelta_curve_pen(5).style, qdelta_curve_pen(0).style);
    EXPECT_EQ(qdelta_curve_pen(5).width, 21);
}
