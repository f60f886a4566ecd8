// The node graphs' pictures through a recording canvas: the node
// displacement curve ends at the step the run reached (a stopped run does
// not draw its unreached steps as a fall to zero), its step labels follow
// the range, and the load-displacement legend's lines do not overlap.
#include "statsolve/app/logic/graph_painters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "appkit/logic/label_row.h"
#include "appkit/tests/logic/recording_canvas.h"
#include "display/graph_scale.h"

using namespace statsolve::app;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

namespace {

const ui::Colour BLUE = ui::rgb(0, 0, 220);

}  // namespace

// 80 load steps in chunks of 10 (output interval 10): range 80, labels
// every 10 steps. Three chunks run, node 1 at x = 1, 2, 3 cm: three
// segments from the origin, the last ending at step 30, 40 + 30 * 600 / 80
// pixels across, at 3 cm on the scale of the displacement axis.
TEST(NodeStepPicture, CurveEndsAtTheStepReached)
{
    const GraphSteps steps{80, 10, 10};
    NodeStepGraph g;
    ASSERT_EQ(g.Prepare(steps, 1, 1), 0);
    ASSERT_TRUE(g.Step(0.0f, steps, std::vector<float>{0, 0, 0}));
    for (int k = 1; k <= 3; ++k)
        ASSERT_TRUE(g.Step(10.0f * k, steps, std::vector<float>{float(k), 0, 0}));
    ASSERT_EQ(g.range(), 80);

    RecordingCanvas c;
    paint_node_steps(c, 650, 460, g, 30.0f, 10);   // width 600, half height 210, origin (40, 230)
    const std::vector<Drawn> curve = c.lines_in(BLUE);
    ASSERT_EQ(curve.size(), 3u);
    float top = 0.0f, tick = 0.0f;
    dyn::disp::NICE_SCALE(3.0f, top, tick);
    EXPECT_EQ(curve.front().x1, 40);
    EXPECT_EQ(curve.front().y1, 230);
    EXPECT_EQ(curve.back().x2, 40 + 225);
    EXPECT_EQ(curve.back().y2, 230 - int(3.0f * 210.0f / top));

    std::vector<std::string> labels;
    for (const Drawn& d : c.of(Drawn::label)) labels.push_back(d.text);
    for (const char* l : {"10", "40", "80", "Load No.:[    30]", " Maximum Displacement:[   3.0]cm "})
        EXPECT_NE(std::find(labels.begin(), labels.end(), l), labels.end()) << l;
    EXPECT_EQ(std::find(labels.begin(), labels.end(), "90"), labels.end());
}

// The legend's two lines stand at least a caption font's height (18
// pixels) apart, each stroke beside its own text.
TEST(LoadDisplacementPicture, LegendLinesDoNotOverlap)
{
    const GraphSteps steps{80, 10, 10};
    LoadFactorSeries loads;
    LoadDisplacementGraph g;
    ASSERT_EQ(g.Prepare(steps, 10.0f, 1, 1, loads), 0);
    ASSERT_TRUE(g.Step(0.0f, steps, std::vector<float>{0, 0, 0}, 0, 0, loads));
    ASSERT_TRUE(g.Step(10.0f, steps, std::vector<float>{1, 0, 0}, 2.0f, 0.0f, loads));
    RecordingCanvas c;
    paint_load_displacement(c, 650, 460, g, loads, true);
    int s1 = -1, s2 = -1;
    for (const Drawn& d : c.of(Drawn::label)) {
        if (d.text == ": S1 - Disp.") s1 = d.y1;
        if (d.text == ": S2 - Disp.") s2 = d.y1;
    }
    ASSERT_GE(s1, 0);
    ASSERT_GE(s2, 0);
    EXPECT_GE(s2 - s1, 18);
    const std::vector<Drawn> red = c.lines_in(ui::rgb(255, 0, 0));
    ASSERT_FALSE(red.empty());
    EXPECT_EQ(red.front().y1 - s1, 5);   // the legend stroke, 5 pixels below its text's top
}

// In a window of a tiled frame the heading is whole, in a smaller font
// where the window is too narrow for it at 18 pixels, and no two tick
// labels of an axis run together (the font takes some 9 pixels a
// character).
TEST(LoadDisplacementPicture, ANarrowWindowKeepsItsWholeHeadingAndItsLabelsApart)
{
    const GraphSteps steps{80, 10, 10};
    LoadFactorSeries loads;
    LoadDisplacementGraph g;
    ASSERT_EQ(g.Prepare(steps, 10.0f, 1, 1, loads), 0);
    ASSERT_TRUE(g.Step(0.0f, steps, std::vector<float>{0, 0, 0}, 0, 0, loads));
    // 6.7 cm at a load factor of 5.07, the pushover's last step.
    ASSERT_TRUE(g.Step(10.0f, steps, std::vector<float>{6.7f, 0, 0}, 5.07f, 0.0f, loads));
    for (const int width : {650, 455, 300}) {
        SCOPED_TRACE(width);
        RecordingCanvas c;
        paint_load_displacement(c, width, 300, g, loads, true);
        const std::vector<Drawn> texts = c.of(Drawn::label);
        ASSERT_FALSE(texts.empty());
        const Drawn& heading = texts.front();
        EXPECT_EQ(heading.text, g.caption());
        // Whole in the window, half the font's height a character; the
        // narrowest window takes the smallest font, 10 pixels.
        if (width >= 455) EXPECT_LE(heading.x1 + int(heading.text.size()) * heading.font_height / 2, width);
        else EXPECT_EQ(heading.font_height, 10);
        EXPECT_LE(heading.font_height, 18);
        // The labels of the displacement axis, on its line below the axis.
        std::vector<std::pair<int, int>> below;
        for (const Drawn& d : texts)
            if (d.y1 == 25 + (300 - 50) / 2 + 5) {
                const appkit::LabelBox b = appkit::label_box(d.x1, d.y1, d.text, 9, 18);
                below.emplace_back(b.left, b.right);
            }
        std::sort(below.begin(), below.end());
        ASSERT_GE(below.size(), 2u);
        for (std::size_t k = 1; k < below.size(); ++k)
            EXPECT_LE(below[k - 1].second, below[k].first) << below[k - 1].first << " " << below[k].first;
    }
}
