// The static-load window through a recording canvas.
#include <gtest/gtest.h>

#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "presenter/graphs/load_graph.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

dynview::LoadProgramme ramp()
{
    dynview::LoadProgramme p;
    p.first_stage = 2.0f;
    p.times[0][0] = 2.0f;
    p.factors[0][0] = 1.0f;
    p.forms[0][0] = 1;
    return p;
}

TEST(LoadGraph, CurvesRunToTheEndTimeAndHoldTheirFactor)
{
    dynview::CDynviewload g;
    const float dt = 0.5f;
    ASSERT_EQ(g.PrepareLoadCurves(dynview::load_sample_total(2.0f, dt), 2.0f, 3.0f, dt, ramp()), 0);
    EXPECT_EQ(g.sample_count, 6);
    EXPECT_FLOAT_EQ(g.end_time, 5.0f);
    RecordingCanvas c;
    ASSERT_EQ(g.Draw(c, 560, 460), 1);
    // W = 500, H = 200, x0 = 40, y0 = 230; 100 pixels a second; factor axis
    // 1.0 for a maximum of 1.
    EXPECT_FLOAT_EQ(g.scale_x, 100.0f);
    EXPECT_FLOAT_EQ(g.scale_y, 200.0f);
    const auto d1 = c.lines_in(ui::rgb(255, 0, 0));
    ASSERT_EQ(d1.size(), 1u + 5u);   // legend line, then samples 0..4 and the end
    EXPECT_EQ(d1[1].x1, 40);
    EXPECT_EQ(d1[1].y1, 230);
    EXPECT_EQ(d1.back().x2, 540);    // the last sample at Te = 5 s
    EXPECT_EQ(d1.back().y2, 30);     // factor 1
    // Time ticks up to int(Te) + 1 = 6, the last beyond the axis.
    std::vector<std::string> ticks;
    for (const Drawn& t : c.of(Drawn::label))
        if (t.y1 == 232) ticks.push_back(t.text);
    EXPECT_EQ(ticks, (std::vector<std::string>{" 1", " 2", " 3", " 4", " 5", " 6"}));
}

TEST(LoadGraph, TheFootLabelGivesWayToTheTimeCaption)
{
    // At 460 pixels the factor axis runs from y0 = 230 down to 430: the
    // label of -1.0 there would reach into the time caption's row at 440.
    dynview::CDynviewload g;
    const float dt = 0.5f;
    ASSERT_EQ(g.PrepareLoadCurves(dynview::load_sample_total(2.0f, dt), 2.0f, 3.0f, dt, ramp()), 0);
    RecordingCanvas c;
    ASSERT_EQ(g.Draw(c, 560, 460), 1);
    bool minus_one = false, minus_half = false;
    for (const Drawn& t : c.of(Drawn::label)) {
        if (t.text == "-1.0") minus_one = true;
        if (t.text == "-0.5") minus_half = true;
    }
    EXPECT_FALSE(minus_one);
    EXPECT_TRUE(minus_half);
    // Its grid line stays.
    bool foot_grid = false;
    for (const Drawn& l : c.of(Drawn::line))
        if (l.y1 == 430 && l.y2 == 430 && l.x1 == 40) foot_grid = true;
    EXPECT_TRUE(foot_grid);
}

TEST(LoadGraph, EndTimeZeroOrNoStepIsRefused)
{
    dynview::CDynviewload g;
    EXPECT_EQ(g.PrepareLoadCurves(6, 0.0f, 0.0f, 0.5f, ramp()), 2);
    EXPECT_EQ(g.PrepareLoadCurves(6, 1.0f, 0.0f, 0.0f, ramp()), 2);
    EXPECT_EQ(g.PrepareLoadCurves(0, 1.0f, 1.0f, 0.5f, ramp()), 2);
    RecordingCanvas c;
    EXPECT_EQ(g.Draw(c, 560, 460), 0);
    EXPECT_EQ(c.lines_in(ui::rgb(255, 0, 0)).size(), 0u);
    EXPECT_EQ(g.marker_on, 0);
}

TEST(LoadGraph, MarkerMovesAlongD1)
{
    dynview::CDynviewload g;
    ASSERT_EQ(g.PrepareLoadCurves(dynview::load_sample_total(2.0f, 0.5f), 2.0f, 3.0f, 0.5f, ramp()), 0);
    RecordingCanvas c;
    g.Draw(c, 560, 460);
    c.items.clear();
    g.OnStep(c, 560, 460, 1.0f, false);
    auto marks = c.of(Drawn::invert);
    ASSERT_EQ(marks.size(), 1u);                // nothing to erase after a paint
    EXPECT_EQ(marks[0].x1, 40 + 100 - 2);
    EXPECT_EQ(marks[0].y1, 230 - 100 - 2);      // factor 0.5 at 1 s
    c.items.clear();
    g.OnStep(c, 560, 460, 9.0f, false);         // past the end: the last sample
    marks = c.of(Drawn::invert);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].x1, 40 + 100 - 2);
    EXPECT_EQ(marks[1].y1, 230 - 200 - 2);
    EXPECT_EQ(g.marker_on, 0);
}

}  // namespace
