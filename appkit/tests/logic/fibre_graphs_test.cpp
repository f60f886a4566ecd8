// The section window's fibre graphs on paper: every label of the stress
// history and of the stress-strain curve stands inside the picture, clear
// of the grid and of the other labels, its value at its grid line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "appkit/logic/fibre_graphs.h"
#include "appkit/logic/label_row.h"
#include "appkit/tests/logic/recording_canvas.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

// A picture of 2400 x 1600 device units, a page line of 40 and a font
// three lines high (the section page's proportions); axes 2 wide, the
// curve 5, so that the curve's segments are told from the grid's.
constexpr int L = 300, T = 200, R = 2700, B = 1800, U = 40, AXES = 2, CURVE = 5;

appkit::FibreGraphPrint print_style()
{
    appkit::FibreGraphPrint p;
    p.axis_width = AXES;
    p.curve_width = CURVE;
    p.font.height = 3 * U;
    p.line_unit = U;
    return p;
}

// A fibre swinging to ±235 N/mm² and ±0.0023 over 20 s of stored steps.
appkit::FibreGraphData fibre(std::vector<float>& stress, std::vector<float>& strain)
{
    const int n = 200;
    stress.resize(n);
    strain.resize(n);
    for (int j = 0; j < n; ++j) {
        stress[std::size_t(j)] = 235.0f * std::sin(0.11f * float(j));
        strain[std::size_t(j)] = 0.0023f * std::sin(0.11f * float(j) + 0.3f);
    }
    appkit::FibreGraphData d;
    d.values = stress;
    d.strains = strain;
    d.steps = n;
    d.largest_value = 235.0f;
    d.largest_strain = 0.0023f;
    d.duration = 20.0f;
    d.inverse_dt = 10.0f;   // 0.1 s a stored step
    d.inverse_steps = 1.0f / float(n);
    d.stored_steps = true;
    return d;
}

// Every label inside the picture, touching no grid or axis line and no
// other label.
void expect_labels_clear(const RecordingCanvas& c)
{
    std::vector<appkit::LabelBox> boxes;
    for (const Drawn& d : c.of(Drawn::label)) {
        SCOPED_TRACE(d.text);
        const appkit::LabelBox b = appkit::label_box(d.x1, d.y1, d.text, d.font_height / 2, d.font_height);
        EXPECT_TRUE(b.inside(L, T, R, B)) << b.left << " " << b.top << " " << b.right << " " << b.bottom;
        for (const Drawn& l : c.of(Drawn::line)) {
            if (l.width == CURVE) continue;
            const int x0 = std::min(l.x1, l.x2), x1 = std::max(l.x1, l.x2);
            const int y0 = std::min(l.y1, l.y2), y1 = std::max(l.y1, l.y2);
            const bool crosses = x0 < b.right && x1 > b.left && y0 < b.bottom && y1 > b.top;
            EXPECT_FALSE(crosses) << "line " << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
        }
        for (const appkit::LabelBox& o : boxes)
            EXPECT_FALSE(o.left < b.right && o.right > b.left && o.top < b.bottom && o.bottom > b.top);
        if (b.right > b.left) boxes.push_back(b);
    }
    EXPECT_GE(boxes.size(), 8u);
}

// The labels of a column or row stand at their grid lines: a value label
// centred on the horizontal line of its value, a label below the plot
// centred under the vertical line of its value.
TEST(FibreGraphsOnPaper, HistoryLabelsStandOutsideThePlotAtTheirGridLines)
{
    std::vector<float> stress, strain;
    RecordingCanvas c;
    const appkit::FibreGraphPrint p = print_style();
    const appkit::FibreGraphLayout g = appkit::draw_fibre_history(c, fibre(stress, strain), L, T, R, B, &p);
    ASSERT_TRUE(g.shown);
    expect_labels_clear(c);
    int values = 0, times = 0;
    for (const Drawn& d : c.of(Drawn::label)) {
        char* end = nullptr;
        const double v = std::strtod(d.text.c_str(), &end);
        if (end == d.text.c_str()) continue;
        const appkit::LabelBox b = appkit::label_box(d.x1, d.y1, d.text, d.font_height / 2, d.font_height);
        if (b.right <= g.origin_x) {
            EXPECT_NEAR((b.top + b.bottom) / 2, g.origin_y - v * g.y_scale, 2.0) << d.text;
            ++values;
        } else {
            EXPECT_GT(b.top, g.origin_y + g.half_height);
            EXPECT_NEAR((b.left + b.right) / 2, g.origin_x + v * g.x_scale, 2.0) << d.text;
            ++times;
        }
    }
    EXPECT_GE(values, 5);   // 0 and at least two either side
    EXPECT_GE(times, 3);
}

TEST(FibreGraphsOnPaper, CurveLabelsStandOutsideThePlotAtTheirGridLines)
{
    std::vector<float> stress, strain;
    RecordingCanvas c;
    const appkit::FibreGraphPrint p = print_style();
    const appkit::FibreGraphLayout g =
        appkit::draw_fibre_curve(c, fibre(stress, strain), appkit::CurveCaptions{}, L, T, R, B, &p);
    ASSERT_TRUE(g.shown);
    expect_labels_clear(c);
    int values = 0, strains = 0;
    for (const Drawn& d : c.of(Drawn::label)) {
        char* end = nullptr;
        const double v = std::strtod(d.text.c_str(), &end);
        if (end == d.text.c_str()) continue;
        const appkit::LabelBox b = appkit::label_box(d.x1, d.y1, d.text, d.font_height / 2, d.font_height);
        if (b.right <= g.origin_x - g.half_width) {
            EXPECT_NEAR((b.top + b.bottom) / 2, g.origin_y - v * g.y_scale, 2.0) << d.text;
            ++values;
        } else {
            EXPECT_GT(b.top, g.origin_y + g.half_height);
            EXPECT_NEAR((b.left + b.right) / 2, g.origin_x + v * g.x_scale, 2.0) << d.text;
            ++strains;
        }
    }
    EXPECT_GE(values, 5);
    EXPECT_GE(strains, 3);
    bool sigma = false, epsilon = false;
    for (const Drawn& d : c.of(Drawn::label)) sigma |= d.text == "Sigma_x", epsilon |= d.text == "Epsilon_x";
    EXPECT_TRUE(sigma);
    EXPECT_TRUE(epsilon);
}

}  // namespace
