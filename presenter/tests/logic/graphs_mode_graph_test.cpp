// The mode window's period graph through a recording canvas: the mode-number
// labels by the number of modes and the period and damping scales.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "presenter/graphs/mode_graph.h"
#include "presenter/graphs/step_marker.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

dynview::PeriodTable table(int n, float longest)
{
    dynview::PeriodTable t;
    for (int i = 1; i <= n; ++i) {
        t.period.push_back(longest / static_cast<float>(i));
        t.frequency.push_back(static_cast<float>(i) / longest);
        t.damping.push_back(0.02f);
    }
    t.max_period = longest;
    t.max_frequency = static_cast<float>(n) / longest;
    t.max_damping = 0.02f;
    return t;
}

std::vector<std::string> mode_labels(const RecordingCanvas& c, int y0)
{
    std::vector<std::string> out;
    for (const Drawn& d : c.of(Drawn::label))
        if (d.y1 == y0 + 2) out.push_back(d.text);
    return out;
}

TEST(ModeGraph, ModeNumberLabelsByTheNumberOfModes)
{
    struct Case { int n; std::vector<std::string> labels; };
    const Case cases[] = {
        {7, {" 1", " 2", " 3", " 4", " 5", " 6", " 7"}},
        {30, {" 5", "10", "15", "20", "25", "30"}},
        {120, {" 10", " 20", " 30", " 40", " 50", " 60", " 70", " 80", " 90", "100", "110", "120"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.n);
        RecordingCanvas c;
        dynview::ModeGraphGeometry g;
        ASSERT_EQ(dynview::DrawPeriodGraph(c, 640, 440, table(k.n, 1.5f), g), 1);
        EXPECT_EQ(g.origin_y, 420);
        EXPECT_EQ(mode_labels(c, g.origin_y), k.labels);
    }
}

TEST(ModeGraph, PeriodAxisOneTickPastItsTopAndDampingOnTheRight)
{
    RecordingCanvas c;
    dynview::ModeGraphGeometry g;
    ASSERT_EQ(dynview::DrawPeriodGraph(c, 640, 440, table(3, 0.25f), g), 1);
    // 0.25 s: axis 0.3 with steps of 0.05, seven ticks on screen.
    EXPECT_FLOAT_EQ(g.scale_y, 400.0f / 0.3f);
    std::vector<std::string> left, right;
    for (const Drawn& d : c.of(Drawn::label)) {
        if (d.x1 == g.origin_x - 25) left.push_back(d.text);
        if (d.x1 == g.origin_x + g.extent_x - 20) right.push_back(d.text);
    }
    EXPECT_EQ(left, (std::vector<std::string>{"0.05", "0.10", "0.15", "0.20", "0.25", "0.30", "0.35"}));
    // k * 0.05 / 0.3 * 20 per cent; 20 would stand beside the legend's
    // first row at the plot's top and 23 above the plot: both left out.
    EXPECT_EQ(right, (std::vector<std::string>{"  3", "  7", " 10", " 13", " 17"}));
    // The period curve starts at mode 1, the longest period, at the axis top
    // less a sixth (0.25 of 0.3).
    const auto yellow = c.lines_in(ui::rgb(255, 255, 0));
    ASSERT_EQ(yellow.size(), 1u + 2u);
    EXPECT_EQ(yellow[1].x1, 30 + 600 / 3);
    EXPECT_NEAR(yellow[1].y1, 420 - 400.0 * 0.25 / 0.3, 1.0);
}

// A graph's ticks are bounded by its pixels: a longest period of 1e6 s (a
// damaged file's) or a hundred thousand modes still give no more grid
// lines than the plot has rows and columns of four pixels, every kept tick
// at its value.
TEST(ModeGraph, TicksAreBoundedByThePlotsPixels)
{
    struct Case { int n; float longest; };
    for (const Case k : {Case{3, 1.0e6f}, Case{100000, 1.5f}, Case{4, 1.0e30f}}) {
        SCOPED_TRACE(k.n);
        RecordingCanvas c;
        dynview::ModeGraphGeometry g;
        ASSERT_EQ(dynview::DrawPeriodGraph(c, 640, 440, table(k.n, k.longest), g), 1);
        int across = 0, up = 0;
        for (const Drawn& d : c.of(Drawn::line)) {
            across += d.y1 == d.y2 && d.x1 == g.origin_x && d.x2 == g.origin_x + g.extent_x;
            up += d.x1 == d.x2 && d.y1 == g.origin_y && d.y2 == g.origin_y - g.extent_y;
        }
        EXPECT_LE(across, g.extent_y / dynview::TICK_SPACING + 1);
        EXPECT_LE(up, g.extent_x / dynview::TICK_SPACING + 1);
        EXPECT_GE(across, 2);
    }
}

TEST(ModeGraph, TickStrideThinsByOneTwoFive)
{
    struct Case { long long count; int pixels; long long stride; };
    const Case cases[] = {
        {10, 400, 1},    {100, 400, 1},     {101, 400, 2},   {250, 400, 5},
        {1000, 400, 10}, {1000000, 400, 10000}, {0, 400, 1}, {50, 0, 1},
    };
    for (const Case& k : cases) EXPECT_EQ(dynview::tick_stride(k.count, k.pixels), k.stride) << k.count;
}

TEST(ModeGraph, NoModesOrNoRoomDrawNothing)
{
    RecordingCanvas c;
    dynview::ModeGraphGeometry g;
    EXPECT_EQ(dynview::DrawPeriodGraph(c, 640, 440, dynview::PeriodTable{}, g), 0);
    EXPECT_EQ(dynview::DrawPeriodGraph(c, 40, 440, table(3, 1.0f), g), 0);
    EXPECT_TRUE(c.items.empty());
}

}  // namespace
