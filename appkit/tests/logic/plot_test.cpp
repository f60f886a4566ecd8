// The plot helper: tick choice against steps worked out by hand, segments
// cut at the frame, the layout of a known client area, the legend and the
// marker, read back from the recording canvas.
#include "appkit/logic/plot.h"

#include <limits>

#include <gtest/gtest.h>

#include "appkit/tests/logic/recording_canvas.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

TEST(Plot, TicksOfOneTwoOrFiveTimesAPowerOfTen)
{
    struct Case {
        double lo, hi;
        int max_ticks;
        double first, step;
        int count, decimals;
    } cases[] = {
        {0.0, 10.0, 5, 0.0, 2.0, 6, 0},          // raw step 2
        {0.0, 1.0, 8, 0.0, 0.2, 6, 1},           // raw 0.125: 0.1 too small
        {-3.7, 12.2, 5, 0.0, 5.0, 3, 0},         // raw 3.18: 0, 5, 10
        {0.013, 0.087, 4, 0.02, 0.02, 4, 2},     // raw 0.0185: 0.02 .. 0.08
        {1000.0, 5000.0, 4, 1000.0, 1000.0, 5, 0},
        {0.0, 5.01, 5, 0.0, 2.0, 3, 0},          // raw 1.002 just over 1
        {-1.0, 1.0, 8, -1.0, 0.5, 5, 1},
        {3.0, 3.0, 5, 3.0, 0.0, 1, 0},           // no width: the one tick
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << " .. " << c.hi << " / " << c.max_ticks);
        const appkit::Ticks t = appkit::choose_ticks(c.lo, c.hi, c.max_ticks);
        EXPECT_NEAR(t.first, c.first, 1e-12);
        EXPECT_NEAR(t.step, c.step, 1e-12);
        EXPECT_EQ(t.count, c.count);
        EXPECT_EQ(t.decimals, c.decimals);
    }
    const appkit::Ticks quarter = appkit::ticks_every(0.0, 1.0, 0.25);
    EXPECT_EQ(quarter.count, 5);
    EXPECT_EQ(quarter.decimals, 2);
    EXPECT_DOUBLE_EQ(quarter.at(4), 1.0);
}

TEST(Plot, TickLabels)
{
    struct Case {
        double step;
        int at_least, decimals;
    } steps[] = {{0.5, 0, 1}, {0.05, 0, 2}, {0.25, 0, 2}, {2.0, 0, 0}, {0.0005, 0, 4}, {0.2, 2, 2}, {250.0, 0, 0}};
    for (const Case& c : steps) EXPECT_EQ(appkit::tick_decimals(c.step, c.at_least), c.decimals) << c.step;
    EXPECT_EQ(appkit::tick_label(-0.0001, 2), "0.00");
    EXPECT_EQ(appkit::tick_label(1.5, 1), "1.5");
    EXPECT_EQ(appkit::tick_label(-2.0, 0), "-2");
    EXPECT_EQ(appkit::tick_label(-0.5, 1), "-0.5");
}

TEST(Plot, SegmentsAreCutAtTheFrame)
{
    struct Case {
        double x1, y1, x2, y2;
        bool inside;
        double cx1, cy1, cx2, cy2;
    } cases[] = {
        {0.2, 0.2, 0.8, 0.6, true, 0.2, 0.2, 0.8, 0.6},     // wholly inside
        {-1.0, 0.5, 1.0, 0.5, true, 0.0, 0.5, 1.0, 0.5},    // through the left edge to the right one
        {-1.0, -1.0, 2.0, 2.0, true, 0.0, 0.0, 1.0, 1.0},   // corner to corner
        {0.5, 0.5, 0.5, 3.0, true, 0.5, 0.5, 0.5, 1.0},     // out through the top
        {1.5, 0.0, 3.0, 1.0, false, 0, 0, 0, 0},            // right of it
        {-1.0, 0.5, 0.5, 2.0, false, 0, 0, 0, 0},           // past the upper left corner
    };
    for (const Case& c : cases) {
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        ASSERT_EQ(appkit::clip_segment(x1, y1, x2, y2, 0.0, 0.0, 1.0, 1.0), c.inside) << c.x1 << "," << c.y1;
        if (!c.inside) continue;
        EXPECT_NEAR(x1, c.cx1, 1e-12);
        EXPECT_NEAR(y1, c.cy1, 1e-12);
        EXPECT_NEAR(x2, c.cx2, 1e-12);
        EXPECT_NEAR(y2, c.cy2, 1e-12);
    }
}

appkit::Plot two_series()
{
    appkit::Plot p;
    p.x_axis = {"Time", "sec.", 0.0, 10.0, 0.0, 5};
    p.y_axis = {"Acc.", "gal", -1.0, 1.0, 0.0, 8};
    p.series.push_back({"X", ui::rgb(0, 0, 220), 1, {0.0, 5.0, 10.0}, {0.0, 2.0, 0.0}});
    p.series.push_back({"UD", ui::rgb(220, 0, 0), 2, {0.0, 10.0}, {-0.5, -0.5}});
    return p;
}

// 200 x 150 pixels: value labels "-1.0" .. "1.0" four characters wide, so
// the frame is [40, 188] x [24, 110]; time ticks 0, 2, .. 10.
TEST(Plot, AxesSeriesAndLegendOfAKnownArea)
{
    const appkit::Plot p = two_series();
    const appkit::PlotFrame f = p.frame(200, 150);
    EXPECT_EQ(f.left, 40);
    EXPECT_EQ(f.top, 24);
    EXPECT_EQ(f.right, 188);
    EXPECT_EQ(f.bottom, 110);
    RecordingCanvas c;
    p.draw(c, 200, 150);

    std::vector<std::string> texts;
    for (const Drawn& d : c.of(Drawn::label)) texts.push_back(d.text);
    const std::vector<std::string> want = {"0",    "2",   "4",   "6",   "8",   "10",          "-1.0",
                                           "-0.5", "0.0", "0.5", "1.0", "Time (sec.)", "Acc. (gal)",
                                           "X",    "UD"};
    EXPECT_EQ(texts, want);

    // The first series rises above the range and is cut at its top
    // (value 1 at 2.5 s and at 7.5 s); nothing of it leaves the frame.
    const auto blue = c.lines_in(ui::rgb(0, 0, 220));
    ASSERT_EQ(blue.size(), 3u);   // two pieces and the legend's swatch
    EXPECT_EQ((std::vector<int>{blue[0].x1, blue[0].y1, blue[0].x2, blue[0].y2}), (std::vector<int>{40, 67, 77, 24}));
    EXPECT_EQ((std::vector<int>{blue[1].x1, blue[1].y1, blue[1].x2, blue[1].y2}),
              (std::vector<int>{151, 24, 188, 67}));
    const auto red = c.lines_in(ui::rgb(220, 0, 0));
    ASSERT_EQ(red.size(), 2u);
    EXPECT_EQ(red[0].y1, 88);   // -0.5: a quarter of the way up (21.5 pixels, rounded)
    EXPECT_EQ(red[0].width, 2);

    // The legend: one row a series in the upper right corner, its swatch
    // in the series' colour and width beside the name.
    const appkit::PlotFrame box = p.legend_box(f);
    EXPECT_EQ(box.right, 182);
    EXPECT_EQ(box.top, 30);
    EXPECT_EQ(box.right - box.left, 8 + 20 + 6 + 2 * 8 + 8);
    EXPECT_EQ(box.bottom - box.top, 4 + 2 * 18 + 2);
    for (const Drawn& swatch : {blue[2], red[1]}) {
        EXPECT_EQ(swatch.x1, box.left + 8);
        EXPECT_EQ(swatch.x2, box.left + 28);
    }
    EXPECT_EQ(red[1].y1 - blue[2].y1, 18);
    const auto labels = c.of(Drawn::label);
    EXPECT_EQ(labels[labels.size() - 2].x1, box.left + 34);

    // Without the legend: no box, no swatches.
    appkit::Plot bare = two_series();
    bare.legend = false;
    RecordingCanvas b;
    bare.draw(b, 200, 150);
    EXPECT_EQ(b.lines_in(ui::rgb(0, 0, 220)).size(), 2u);
    EXPECT_EQ(b.of(Drawn::fill).size(), 1u);
}

TEST(Plot, TheMarkerIsInvertedAndOnlyInsideTheRanges)
{
    const appkit::Plot p = two_series();
    RecordingCanvas c;
    p.draw_marker(c, 200, 150, {5.0, 0.0});
    p.draw_marker(c, 200, 150, {5.0, 0.0});
    p.draw_marker(c, 200, 150, {11.0, 0.0});   // past the time axis
    const auto marks = c.of(Drawn::invert);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ((std::vector<int>{marks[0].x1, marks[0].y1, marks[0].x2, marks[0].y2}),
              (std::vector<int>{112, 65, 116, 69}));
    EXPECT_EQ(marks[0].colour, ui::rgb(255, 0, 0));
    EXPECT_EQ(marks[0].width, 3);
    // A client area too small for a frame draws the background alone.
    RecordingCanvas tiny;
    p.draw(tiny, 30, 30);
    EXPECT_EQ(tiny.items.size(), 1u);
}

// Ticks closer than their labels are wide: each label kept stands at its
// tick, no two kept labels overlap, none leaves the client area, and the
// first tick of each axis keeps its label; every tick keeps its grid line.
TEST(Plot, CrowdedTickLabelsAreLeftOutNotRunTogether)
{
    appkit::Plot p;
    p.legend = false;
    p.x_axis = {"Time", "sec.", 0.0, 1000.0, 0.0, 40};
    p.y_axis = {"Acc.", "gal", -1000.0, 1000.0, 0.0, 60};
    const int w = 200, h = 150;
    const appkit::PlotFrame f = p.frame(w, h);
    const appkit::Ticks xt = appkit::choose_ticks(0.0, 1000.0, 40), yt = appkit::choose_ticks(-1000.0, 1000.0, 60);
    ASSERT_GT(xt.count, 10);
    ASSERT_GT(yt.count, 10);
    RecordingCanvas c;
    p.draw(c, w, h);
    struct Box {
        int l, t, r, b;
    };
    std::vector<Box> across, up;
    for (const Drawn& d : c.of(Drawn::label)) {
        const Box b{d.x1, d.y1, d.x1 + int(d.text.size()) * p.char_width, d.y1 + p.char_height};
        if (d.y1 == f.bottom + 4) across.push_back(b);
        else if (b.r == f.left - 4) up.push_back(b);
    }
    EXPECT_LT(across.size(), std::size_t(xt.count));
    EXPECT_LT(up.size(), std::size_t(yt.count));
    EXPECT_GE(across.size(), 2u);
    EXPECT_GE(up.size(), 2u);
    for (const auto* row : {&across, &up})
        for (std::size_t i = 0; i < row->size(); ++i) {
            const Box& a = (*row)[i];
            EXPECT_TRUE(a.l >= 0 && a.r <= w && a.t >= 0 && a.b <= h) << a.l << "," << a.t;
            for (std::size_t j = i + 1; j < row->size(); ++j) {
                const Box& o = (*row)[j];
                EXPECT_FALSE(a.l < o.r && o.l < a.r && a.t < o.b && o.t < a.b) << i << " and " << j;
            }
        }
    EXPECT_EQ(across.front().l, p.to_x(f, 0.0) - p.char_width / 2);   // "0" centred on its tick
    EXPECT_EQ(up.front().t, p.to_y(f, yt.at(0)) - p.char_height / 2);
    // The grid keeps a line at every tick.
    EXPECT_GE(c.lines_in(p.grid_colour).size(), std::size_t(xt.count + yt.count - 4));
}

// Values that are not finite break a curve and place no marker.
TEST(Plot, ValuesThatAreNotFiniteDrawNothing)
{
    appkit::Plot p = two_series();
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    p.series = {{"X", ui::rgb(0, 0, 220), 1, {0.0, 1.0, 2.0, 3.0, 4.0}, {0.0, nan, 0.5, inf, 0.5}}};
    p.legend = false;
    RecordingCanvas c;
    p.draw(c, 200, 150);
    EXPECT_TRUE(c.lines_in(ui::rgb(0, 0, 220)).empty());
    RecordingCanvas m;
    p.draw_marker(m, 200, 150, {nan, 0.0});
    p.draw_marker(m, 200, 150, {1.0, nan});
    EXPECT_TRUE(m.of(Drawn::invert).empty());
}

}  // namespace
