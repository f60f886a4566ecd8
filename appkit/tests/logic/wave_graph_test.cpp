// The graph object: layout of the axes, labels and levels in a known client
// area (650 x 440: time axis W = 600 from x0 = 40, H = 200 either side of
// y0 = 220), the curve through every point, the marker's moves, the node
// wave's values, and the two small routines the graph classes share.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appkit/logic/wave_graph.h"
#include "display/display_case.h"
#include "appkit/tests/logic/recording_canvas.h"

namespace {

using appkit::CDynviewwave;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

constexpr int WIDTH = 650, HEIGHT = 440, X0 = 40, Y0 = 220, W = 600, H = 200;

CDynviewwave earthquake(int n, float interval, float maximum, float value = 0.0f)
{
    CDynviewwave g;
    EXPECT_EQ(g.PrepareEarthquakeValues(std::vector<float>(std::size_t(n), value), 1, interval, maximum), 0);
    return g;
}

std::vector<std::string> texts_at_y(const RecordingCanvas& c, int y)
{
    std::vector<std::string> out;
    for (const Drawn& d : c.of(Drawn::label))
        if (d.y1 == y) out.push_back(d.text);
    return out;
}

TEST(WaveGraph, TimeLabelsAndTicksFollowTheDuration)
{
    // Quarter-second points, so that every duration is exact.
    struct Case { int n; std::vector<std::string> labels; int ticks; };
    const Case cases[] = {
        {52, {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10", "11", "12", "13"}, 0},   // 13 s
        {54, {" 5", "10"}, 13},                                                                   // 13.5 s
        {200, {" 5", "10", "15", "20", "25", "30", "35", "40", "45", "50"}, 50},                  // 50 s
        {202, {"10", "20", "30", "40", "50"}, 50},                                                // 50.5 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        CDynviewwave g = earthquake(c.n, 0.25f, 100.0f);
        RecordingCanvas canvas;
        ASSERT_EQ(g.PaintWave(canvas, WIDTH, HEIGHT), 1);
        EXPECT_EQ(g.x0(), X0);
        EXPECT_EQ(g.y0(), Y0);
        EXPECT_EQ(texts_at_y(canvas, Y0 + 2), c.labels);
        int ticks = 0, full = 0;
        for (const Drawn& d : canvas.lines_in(ui::rgb(255, 255, 255))) {
            ticks += d.y1 == Y0 + 10 && d.y2 == Y0 - 10;
            full += d.y1 == Y0 + H && d.y2 == Y0 - H;
        }
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(full, int(c.labels.size()));
        // The last label stands where its time lies on the axis: W pixels for the duration.
        const int last = std::stoi(c.labels.back());
        EXPECT_NEAR(g.pixels_per_second() * float(last) + X0, X0 + W * last / (0.25 * c.n), 1.0);
    }
}

TEST(WaveGraph, LevelLabelsTakeTheirFormatFromTheStep)
{
    // Node waves keep raw values: the maximum alone sets the levels. A step
    // finer than the format's decimals shows its own (the smallest table
    // entry, a graph without values yet), and its labels move the value axis
    // right by their characters beyond five.
    struct Case { float maximum; std::string first_up, first_down, top_up; int levels, x0; };
    const Case cases[] = {
        {0.0f, "0.0005", "-0.0005", "0.0020", 4, X0 + 16},   // 0.002 by 0.0005
        {0.004f, "0.001", "-0.001", "0.005", 5, X0 + 8},      // 0.005 by 0.001
        {0.03f, "0.005", "-0.005", "0.030", 6, X0 + 8},       // 0.03 by 0.005
        {0.05f, "0.01", "-0.01", "0.05", 5, X0},              // 0.05 by 0.01: "%3.2f"
        {0.35f, "0.1", "-0.1", "0.4", 4, X0},                 // 0.4 by exactly 0.1: "%3.1f"
        {45.0f, " 10", "-10", " 50", 5, X0},                  // 50 by 10: "%3.0f"
        {250.0f, "  100", " -100", "  300", 3, X0},           // 300 by 100: "%5.0f"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maximum);
        CDynviewwave g;
        ASSERT_EQ(g.PrepareNodeWave(10, 10, 1, 1, 0.1f, 0), 0);
        std::vector<float> u{c.maximum, 0, 0};
        RecordingCanvas first;
        g.AppendNodeValue(first, WIDTH, HEIGHT, 0.1f, u, {});
        RecordingCanvas canvas;
        g.PaintWave(canvas, WIDTH, HEIGHT);
        EXPECT_EQ(g.x0(), c.x0);
        EXPECT_EQ(g.plot_width(), W - (c.x0 - X0));
        std::vector<Drawn> labels;
        for (const Drawn& d : canvas.of(Drawn::label))
            if (d.x1 == X0 - 35) labels.push_back(d);
        ASSERT_EQ(int(labels.size()), 2 * c.levels);
        EXPECT_EQ(labels[0].text, c.first_up);
        EXPECT_EQ(labels[1].text, c.first_down);
        EXPECT_EQ(labels[labels.size() - 2].text, c.top_up);
        // Every label of the axis reads differently, and none is a zero.
        std::vector<std::string> texts;
        for (const Drawn& d : labels) {
            texts.push_back(d.text);
            EXPECT_NE(std::stod(d.text), 0.0) << d.text;
            // The label column ends 5 pixels right of the value axis at most.
            EXPECT_LE(d.x1 + 8 * int(d.text.size()), g.x0() + 5) << d.text;
        }
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(std::unique(texts.begin(), texts.end()), texts.end());
        // The top level at the top of the plot, the bottom one at its foot.
        EXPECT_NEAR(labels[labels.size() - 2].y1, Y0 - H, 1);
        EXPECT_NEAR(labels.back().y1, Y0 + H, 1);
    }
}

// The time text under the plot leaves the lowest level's label readable:
// their boxes (8-pixel characters; 16 and 18 pixels high) do not meet,
// before a run and with the widest labels alike.
TEST(WaveGraph, TheTimeTextLeavesTheLowestLabelReadable)
{
    for (float maximum : {0.0f, 1.5f, 250.0f}) {
        SCOPED_TRACE(maximum);
        CDynviewwave g;
        ASSERT_EQ(g.PrepareNodeWave(10, 10, 1, 1, 0.1f, 0), 0);
        std::vector<float> u{maximum, 0, 0};
        RecordingCanvas c;
        g.AppendNodeValue(c, WIDTH, HEIGHT, 0.1f, u, {});
        const std::vector<Drawn> texts = c.of(Drawn::label);
        const Drawn& time = texts.back();
        ASSERT_EQ(time.text, "Time:[  0.10]sec.  ");
        const Drawn& lowest = texts[texts.size() - 2];   // the last level's negative label
        ASSERT_EQ(lowest.y1, g.y0() + g.half_height());
        const bool apart_x = time.x1 >= lowest.x1 + 8 * int(lowest.text.size()) ||
                             lowest.x1 >= time.x1 + 8 * int(time.text.size());
        const bool apart_y = time.y1 >= lowest.y1 + 16 || lowest.y1 >= time.y1 + 18;
        EXPECT_TRUE(apart_x || apart_y) << lowest.text << " at " << lowest.x1 << "," << lowest.y1;
        // Below the plot's foot, clear of its bottom level line.
        EXPECT_GT(time.y1, g.y0() + g.half_height());
        EXPECT_LE(time.y1 + 18, HEIGHT);
    }
}

TEST(WaveGraph, TheCurveJoinsEveryPoint)
{
    for (int n : {1, 2, 3, 60}) {
        SCOPED_TRACE(n);
        CDynviewwave g = earthquake(n, 0.5f, 100.0f, 1.0f);
        RecordingCanvas c;
        g.PaintWave(c, WIDTH, HEIGHT);
        const auto curve = c.lines_in(appkit::GRAPH_CURVE);
        ASSERT_EQ(int(curve.size()), n - 1);
        if (n < 2) continue;
        // A wave of peak 1 at the maximum acceleration lies on the level of
        // that acceleration: 100 gal of a 100-gal top is the top of the plot.
        EXPECT_EQ(curve.front().y1, Y0 - H);
        EXPECT_EQ(curve.back().x2, X0 + W * (n - 1) / n);
    }
}

TEST(WaveGraph, AWindowTooSmallOrAGraphWithoutPointsShowsTheCaptionAlone)
{
    struct Case { int width, height, n; };
    const Case cases[] = {{50, 440, 10}, {51, 41, 10}, {650, 440, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " n=" << c.n);
        CDynviewwave g = earthquake(c.n, 0.5f, 100.0f);
        RecordingCanvas canvas;
        EXPECT_EQ(g.PaintWave(canvas, c.width, c.height), 0);
        EXPECT_TRUE(canvas.of(Drawn::line).empty());
        ASSERT_EQ(canvas.of(Drawn::label).size(), 1u);
        EXPECT_EQ(canvas.of(Drawn::label)[0].text, " Maximum Acceleration:[  100]gal ");
    }
    // Just large enough: 51 x 42 has W = H = 1.
    CDynviewwave g = earthquake(10, 0.5f, 100.0f);
    RecordingCanvas canvas;
    EXPECT_EQ(g.PaintWave(canvas, 51, 42), 1);
}

TEST(WaveGraph, ValueAtTimeInterpolatesBetweenNeighbours)
{
    CDynviewwave g;
    g.PrepareEarthquakeValues({0.0f, 0.2f, -0.6f, 1.0f}, 1, 0.5f, 300.0f);
    struct Case { float t, v; };
    const Case cases[] = {
        {-1.0f, 0.0f}, {0.0f, 0.0f}, {0.75f, -0.2f},   // 1.5 intervals: half way from 0.2 to -0.6
        {1.0f, -0.6f}, {1.5f, 1.0f}, {9.0f, 1.0f},     // from the last point on: the last value
    };
    for (const Case& c : cases) EXPECT_NEAR(g.ValueAtTime(c.t), c.v, 1e-6f) << c.t;
    EXPECT_EQ(CDynviewwave().ValueAtTime(1.0f), 0.0f);
}

TEST(WaveGraph, TheMarkerIsErasedWhereItWasDrawnAndStopsAtTheEnd)
{
    CDynviewwave g;
    g.PrepareEarthquakeValues({0.0f, 0.5f, 1.0f, 0.5f}, 1, 1.0f, 100.0f);   // 4 s
    RecordingCanvas paint;
    g.PaintWave(paint, WIDTH, HEIGHT);
    RecordingCanvas c;
    g.MoveTimeMarker(c, WIDTH, HEIGHT, 1.0f);
    g.MoveTimeMarker(c, WIDTH, HEIGHT, 2.0f);
    const auto marks = c.of(Drawn::invert);
    ASSERT_EQ(marks.size(), 3u);   // drawn at 1 s; erased there and drawn at 2 s
    EXPECT_EQ(marks[0].x1, marks[1].x1);
    EXPECT_EQ(marks[0].y1, marks[1].y1);
    // 150 pixels a second; value 1 at 2 s is the top level.
    EXPECT_EQ(marks[2].x1, X0 + 300 - 2);
    EXPECT_EQ(marks[2].y1, Y0 - H - 2);
    EXPECT_EQ(marks[2].colour, ui::rgb(255, 0, 0));
    EXPECT_EQ(marks[2].width, 3);
    EXPECT_EQ(c.of(Drawn::label).back().text, "Time:[  2.00]sec.  ");
    // At the end the marker stops; later updates draw nothing until a painting.
    g.MoveTimeMarker(c, WIDTH, HEIGHT, 4.0f);
    EXPECT_EQ(g.active(), 0);
    const std::size_t before = c.items.size();
    g.MoveTimeMarker(c, WIDTH, HEIGHT, 4.5f);
    EXPECT_EQ(c.items.size(), before);
    // A window that moved is painted anew first: no old marker to erase.
    g.PaintWave(paint, WIDTH, HEIGHT);
    g.MoveTimeMarker(c, WIDTH, HEIGHT, 1.0f);
    g.on_move();
    RecordingCanvas moved;
    g.MoveTimeMarker(moved, WIDTH, HEIGHT, 2.0f);
    EXPECT_EQ(moved.of(Drawn::invert).size(), 1u);
    EXPECT_EQ(moved.items.front().kind, Drawn::fill);
}

TEST(WaveGraph, NodeWaveCollectsOneValuePerRedrawAndRestartsAtTimeZero)
{
    const appkit::RecordTiming timing{2, 0.02f, 101, 10};   // p 2, r 0.02 s, 101 records, 10 steps a chunk
    const auto layout = appkit::node_wave_layout(timing);
    EXPECT_EQ(layout.capacity, 201);   // (101 - 1) 2 + 1
    EXPECT_EQ(layout.points, 21);      // (101 - 1) 2 / 10 + 1
    EXPECT_FLOAT_EQ(layout.interval, 0.1f);

    CDynviewwave g;
    ASSERT_EQ(g.PrepareNodeWave(layout.capacity, 200, 2, 3, layout.interval, 0), 0);
    EXPECT_EQ(g.point_count(), 201);
    std::vector<float> u{0, 0, 0, 0.5f, 0.25f, -1.5f};   // node 2: Z is -1.5
    RecordingCanvas c;
    g.AppendNodeValue(c, WIDTH, HEIGHT, 0.1f, u, timing);
    g.AppendNodeValue(c, WIDTH, HEIGHT, 0.2f, u, timing);
    EXPECT_EQ(g.count(), 2);
    EXPECT_FLOAT_EQ(g.curve()[0], -1.5f);
    EXPECT_FLOAT_EQ(g.curve()[1], -1.5f);
    EXPECT_FLOAT_EQ(g.maximum(), 1.5f);
    EXPECT_EQ(texts_at_y(c, Y0 + H + 1).back(), "Time:[  0.20]sec.  ");
    // A new run: the values go, 0 is stored at index 0, and the axis stays.
    g.AppendNodeValue(c, WIDTH, HEIGHT, 0.0f, u, timing);
    EXPECT_EQ(g.count(), 1);
    EXPECT_FLOAT_EQ(g.curve()[0], 0.0f);
    EXPECT_FLOAT_EQ(g.curve()[1], 0.0f);
    EXPECT_FLOAT_EQ(g.maximum(), 0.0f);
    EXPECT_EQ(g.point_count(), layout.points + 1);
    // A node the buffer does not hold reads 0; more values than the buffer
    // holds are counted but stored nowhere.
    CDynviewwave far;
    ASSERT_EQ(far.PrepareNodeWave(1, 1, 9, 1, 0.1f, 0), 0);
    for (int k = 0; k < 4; ++k) far.AppendNodeValue(c, WIDTH, HEIGHT, 0.1f * float(k + 1), u, timing);
    EXPECT_EQ(far.curve().size(), 2u);
    EXPECT_FLOAT_EQ(far.maximum(), 0.0f);
}

TEST(WaveGraph, BlankPosition)
{
    struct Case { const char* text; int length, position; };
    const Case cases[] = {{"AB C", 4, 2}, {"ABCD", 4, 4}, {" ABC", 4, 0}, {"AB", 0, 0}, {"AB", -3, -3},
                          {"AB", 4, 2}};   // bytes past the text count as its blank padding
    for (const Case& c : cases) EXPECT_EQ(CDynviewwave::BlankPosition(c.text, c.length), c.position) << c.text;
}

TEST(WaveGraph, SetPlotAreaFitsThePictureWithOneScale)
{
    struct Case { int a, b, c, d; float scale; appkit::PrintFrame frame; };
    const int PL = 30, PT = 70;
    const Case cases[] = {
        {1000, 800, 500, 500, 1.6f, {PL + 80, PL + 720, PT + 80, PT + 720}},   // margin from c
        {600, 900, 300, 200, 2.0f, {PL + 40, PL + 540, PT + 40, PT + 360}},    // margin from d
        {600, 900, 0, 200, 1.0f, {PL + 20, PL + 0, PT + 20, PT + 180}},        // c = 0: sx 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        appkit::PrintFrame f;
        EXPECT_FLOAT_EQ(CDynviewwave::SetPlotArea(c.a, c.b, c.c, c.d, PL, PT, f), c.scale);
        EXPECT_EQ(f.left, c.frame.left);
        EXPECT_EQ(f.right, c.frame.right);
        EXPECT_EQ(f.top, c.frame.top);
        EXPECT_EQ(f.bottom, c.frame.bottom);
    }
}

}  // namespace

namespace {

TEST(WaveGraph, AWaveThatCannotBeReadLeavesNoPointsBehind)
{
    // A graph with a curve, prepared again from a case without wave files:
    // the old points go with their buffer, so nothing is drawn from them.
    CDynviewwave g = earthquake(100, 0.01f, 300.0f, 0.5f);
    ASSERT_EQ(g.point_count(), 100);
    const dyn::disp::DisplayCase no_files;
    EXPECT_EQ(g.PrepareEarthquakeWave(no_files, 100, 1, 0, 300.0f), 2);
    EXPECT_EQ(g.point_count(), 0);
    EXPECT_EQ(g.ValueAtTime(0.5f), 0.0f);
    RecordingCanvas canvas;
    EXPECT_EQ(g.PaintWave(canvas, WIDTH, HEIGHT), 0);
    EXPECT_TRUE(canvas.of(Drawn::line).empty());
}

}  // namespace
