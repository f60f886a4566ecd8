// The time-history graph object through a recording canvas: values at a
// time, the time labels by duration, the value and stress ranges, the
// inverted marker, and a wave file too short to read.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "display/display_case.h"
#include "platform/testkit/testkit.h"
#include "presenter/graphs/wave_graph.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

struct WaveCase {
    testkit::TempDir dir;
    dyn::disp::DisplayCase c;
    explicit WaveCase(const std::string& body)
    {
        testkit::write_file(dir.path() / "xwave.dat", body);
        c.folder = dir.folder();
        c.names[57 - 1] = std::string("xwave.dat") + std::string(41, ' ');
        c.input_flags[57 - 1] = 1;
    }
};

TEST(WaveGraph, InputWaveIsLinearBetweenPointsNodeWaveTakesTheEarlier)
{
    WaveCase w("title\n4 0.5\n1 -2 4 2\n");
    dynview::CDynviewwave g;
    ASSERT_EQ(g.PrepareInputWave(w.c, 4, 1, 0, 300.0f), dynview::PREPARED);
    EXPECT_EQ(g.point_count, 4);
    EXPECT_FLOAT_EQ(g.duration, 2.0f);
    // Sample k at k 0.5 s, as the solvers take it, rising from 0 at time 0.
    struct Case { float t, v; };
    const Case cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f},    {0.25f, 0.125f}, {0.5f, 0.25f}, {0.75f, -0.125f},
                          {1.0f, -0.5f}, {1.75f, 0.75f}, {2.0f, 0.5f},     {9.0f, 0.5f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(g.ValueAtTime(c.t), c.v) << "t " << c.t;

    // The same samples as a node's stored steps, step k stored at k 0.5 s:
    // the step at or before the time, the first before it.
    const std::vector<float> history{1, 0, 0, -2, 0, 0, 4, 0, 0, 2, 0, 0};
    dynview::CDynviewwave node;
    ASSERT_EQ(node.PrepareNodeWave(4, 1, 1, 1, 0.5f, 0, history), dynview::PREPARED);
    EXPECT_FLOAT_EQ(node.max_value, 4.0f);
    EXPECT_FLOAT_EQ(node.duration, 2.0f);   // the last step's time
    const Case steps[] = {{0.25f, 0.25f}, {0.5f, 0.25f}, {1.0f, -0.5f}, {1.4f, -0.5f}, {1.5f, 1.0f}, {2.0f, 0.5f}};
    for (const Case& c : steps) EXPECT_FLOAT_EQ(node.ValueAtTime(c.t), c.v) << "t " << c.t;
}

TEST(WaveGraph, ShortWaveFileIsAFailureAndDrawsNothing)
{
    WaveCase w("title\n5 0.5\n1 -2 4 2\n");   // five promised, four given
    dynview::CDynviewwave g;
    EXPECT_EQ(g.PrepareInputWave(w.c, 5, 1, 0, 300.0f), dynview::PREPARE_NOT_READ);
    EXPECT_EQ(g.point_count, 0);
    RecordingCanvas c;
    EXPECT_EQ(g.DrawWave(c, 600, 400), 0);
    EXPECT_TRUE(c.of(Drawn::line).empty());
    EXPECT_EQ(g.marker_on, 0);
}

// Damaged step files hold any float: a node history of 1e30, an infinity
// or a NaN, over a time step of 1e30 s, is drawn with every point within
// the integers (never an undefined conversion, never a loop over 1e30
// seconds of ticks).
TEST(WaveGraph, HistoriesOfAnyFloatAreDrawnWithinTheIntegers)
{
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { const char* what; float value; float interval; };
    for (const Case& c : {Case{"1e30", 1e30f, 0.5f}, Case{"-inf", -inf, 0.5f}, Case{"NaN", nan, 0.5f},
                          Case{"a step of 1e30 s", 2.0f, 1e30f}, Case{"3e38 at a step of 1e-30 s", 3e38f, 1e-30f}}) {
        SCOPED_TRACE(c.what);
        const std::vector<float> history{1, 0, 0, c.value, 0, 0, 4, 0, 0, 2, 0, 0};
        dynview::CDynviewwave g;
        ASSERT_EQ(g.PrepareNodeWave(4, 1, 1, 1, c.interval, 0, history), dynview::PREPARED);
        RecordingCanvas canvas;
        g.DrawWave(canvas, 600, 400);
        ASSERT_LE(canvas.of(Drawn::label).size(), 20000u);
        for (const Drawn& d : canvas.items) {
            for (int v : {d.x1, d.y1, d.x2, d.y2}) {
                EXPECT_LE(v, (1 << 30) + 1000);
                EXPECT_GE(v, -(1 << 30) - 1000);
            }
        }
        (void)g.ValueAtTime(c.interval * 1.5f);
        (void)g.ValueAtTime(nan);
    }
}

// Texts of the time axis: they stand at y0 + 2 right of the value labels.
std::vector<std::string> time_labels(const RecordingCanvas& c, int y0)
{
    std::vector<std::string> out;
    for (const Drawn& d : c.of(Drawn::label))
        if (d.y1 == y0 + 2 && d.x1 > 10) out.push_back(d.text);
    return out;
}

TEST(WaveGraph, TimeLabelStepsByDuration)
{
    struct Case { int n; std::vector<std::string> labels; int short_ticks; };
    // n points of 0.5 s: T = 13, 13.5, 50 and 50.5 s.
    const Case cases[] = {
        {26, {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10", "11", "12", "13"}, 0},
        {27, {" 5", "10"}, 13},
        {100, {" 5", "10", "15", "20", "25", "30", "35", "40", "45", "50"}, 50},
        {101, {"10", "20", "30", "40", "50"}, 50},
        {1, {}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.n);
        std::vector<float> history(3 * k.n, 0.0f);
        history[0] = 1.0f;
        dynview::CDynviewwave g;
        ASSERT_EQ(g.PrepareNodeWave(k.n, 1, 1, 1, 0.5f, 0, history), dynview::PREPARED);
        RecordingCanvas c;
        ASSERT_EQ(g.DrawWave(c, 600, 400), 1);
        const int y0 = g.origin_y;
        EXPECT_EQ(y0, 200);   // H = (400 - 40) / 2 = 180 above y0 = H + 20
        EXPECT_EQ(time_labels(c, y0), k.labels);
        const auto ticks = std::count_if(c.items.begin(), c.items.end(), [&](const Drawn& d) {
            return d.kind == Drawn::line && d.y1 == y0 + 10 && d.y2 == y0 - 10;
        });
        EXPECT_EQ(ticks, k.short_ticks);
    }
}

TEST(WaveGraph, ValueLabelsFromTheAxisTable)
{
    const std::vector<float> history{0, 120, 0, 0, -60, 0};
    dynview::CDynviewwave g;
    ASSERT_EQ(g.PrepareNodeWave(2, 1, 1, 2, 0.5f, 2, history), dynview::PREPARED);
    RecordingCanvas c;
    ASSERT_EQ(g.DrawWave(c, 600, 400), 1);
    std::vector<std::string> left;
    for (const Drawn& d : c.of(Drawn::label))
        if (d.x1 == g.origin_x - 35) left.push_back(d.text);
    // 120 gal: axis 200 with steps of 50, each level above and below, but
    // -200 at the plot's foot, where the step's time caption stands.
    const std::vector<std::string> expected{" 50", "-50", "100", "-100", "150", "-150", "200"};
    EXPECT_EQ(left, expected);
    EXPECT_FLOAT_EQ(g.scale_y, 180.0f / 200.0f * 120.0f);   // a sample of 1 reaches 120 gal
    EXPECT_EQ(g.WaveCaption(), " Maximum Relative Acceleration:[ 120.0]gal ");
    // The curve from stored step 1 at 0.5 s (x0 + W / n) to step 2 at 1 s,
    // the plot's end: -0.5 of the peak.
    const auto curve = c.lines_in(ui::rgb(0, 0, 200));
    ASSERT_EQ(curve.size(), 1u);
    EXPECT_EQ(curve[0].x1, 40 + 550 / 2);
    EXPECT_EQ(curve[0].x2, 40 + 550);
    EXPECT_EQ(curve[0].y2, 200 + static_cast<int>(0.5f * g.scale_y));
}

TEST(WaveGraph, MarkerInvertedAwayAndSwitchedOffAtTheEnd)
{
    const std::vector<float> history{1, 0, 0, 2, 0, 0, 4, 0, 0, 3, 0, 0};
    dynview::CDynviewwave g;
    ASSERT_EQ(g.PrepareNodeWave(4, 1, 1, 1, 0.5f, 0, history), dynview::PREPARED);
    RecordingCanvas c;
    g.StepMarkerTime(c, 600, 400, 0.0f, true);   // nothing painted yet: marker off
    EXPECT_TRUE(c.items.empty());
    g.DrawWave(c, 600, 400);
    c.items.clear();
    g.StepMarkerTime(c, 600, 400, 0.5f, true);   // restart: the whole graph, one marker
    auto marks = c.of(Drawn::invert);
    ASSERT_EQ(marks.size(), 1u);
    const Drawn first = marks[0];
    EXPECT_EQ(first.colour, ui::rgb(255, 0, 0));
    EXPECT_EQ(first.width, 3);
    // At 0.5 s the first stored step, 1 of the peak 4.
    EXPECT_EQ(first.x1 + 2, g.origin_x + static_cast<int>(0.5f * g.scale_x));
    EXPECT_EQ(first.y1 + 2, g.origin_y - static_cast<int>(0.25f * g.scale_y));
    c.items.clear();
    g.StepMarkerTime(c, 600, 400, 1.0f, false);
    marks = c.of(Drawn::invert);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].x1, first.x1);   // the old marker drawn again: gone
    EXPECT_EQ(marks[0].y1, first.y1);
    EXPECT_EQ(c.of(Drawn::label).back().text, "Time:[  1.00]sec.  ");
    g.StepMarkerTime(c, 600, 400, 2.0f, false);   // at the end of the axis
    EXPECT_EQ(g.marker_on, 0);
    c.items.clear();
    g.StepMarkerTime(c, 600, 400, 2.5f, false);
    EXPECT_TRUE(c.items.empty());
}

TEST(WaveGraph, StressRangesAndNondimensionalLabels)
{
    struct Case { float m; int range; };
    const Case cases[] = {{0.0f, 1}, {0.99f, 1}, {1.0f, 2}, {1.99f, 2}, {2.0f, 4}, {7.0f, 4}};
    for (const Case& c : cases) EXPECT_EQ(dynview::CDynviewwave::StressRange(c.m), c.range) << c.m;

    // A member whose plastic function reaches 1.5: range +-2.
    dynview::MemberHistoryData d;
    std::vector<float> f[7];
    for (auto& a : f) a.assign(3 * 5, 0.0f);
    f[3] = {0.5f, 0, 0, 0, 0, 1.5f, 0, 0, 0, 0, 1.0f, 0, 0, 0, 0};
    f[0][0] = 100.0f;
    for (int k = 0; k < 7; ++k) d.f[k] = f[k];
    d.loaded = 3;
    d.member_count = 1;
    d.member = 1;
    d.yield[0] = 200.0f;
    d.nondimensional = true;
    dynview::CDynviewwave g;
    ASSERT_EQ(g.PrepareStressHistory(3, d, 1, 1, 0, 0.5f), dynview::PREPARED);
    EXPECT_EQ(g.graph_kind, 2);
    RecordingCanvas c;
    ASSERT_EQ(g.DrawStressWaves(c, 600, 450), 1);
    const int H = (450 - 50) / 2;
    EXPECT_FLOAT_EQ(g.scale_y, H / 2.0f);
    std::vector<std::string> values;
    for (const Drawn& t : c.of(Drawn::label))
        if (t.x1 == g.origin_x - 30 || t.x1 == g.origin_x - 35) values.push_back(t.text);
    EXPECT_EQ(values, (std::vector<std::string>{"2.0", "1.0", "0.0", "-1.0", "-2.0"}));
    // Non-dimensional: the marker follows the plastic function, stored
    // step 2 at 1 s.
    EXPECT_FLOAT_EQ(g.ValueAtTime(0.6f), 0.5f);
    EXPECT_FLOAT_EQ(g.ValueAtTime(1.1f), 1.5f);
    g.nondimensional = 0;
    EXPECT_FLOAT_EQ(g.ValueAtTime(0.0f), 0.5f);   // Nx / Np of step 0
}

TEST(WaveGraph, EnergyMarkerFollowsTheFirstShownCurve)
{
    testkit::TempDir dir;
    testkit::write_file(dir.path() / "e.dat", "0 1 2 3 4 5 6\n0 10 20 30 40 50 60\n");
    dyn::disp::DisplayCase files;
    files.folder = dir.folder();
    files.names[48] = std::string("e.dat") + std::string(45, ' ');
    files.input_flags[48] = 1;
    dynview::CDynviewwave g;
    ASSERT_EQ(g.PrepareEnergyHistory(files, 2, 0.5f), dynview::PREPARED);
    // Record k is stored step k, at k 0.5 s.
    EXPECT_FLOAT_EQ(g.EnergyValueAtTime(0.6f), 1.0f);
    EXPECT_FLOAT_EQ(g.EnergyValueAtTime(1.1f), 10.0f);
    g.energy_shown[0] = 0;
    g.energy_shown[1] = 0;
    EXPECT_FLOAT_EQ(g.EnergyValueAtTime(1.1f), 30.0f);
    std::fill(std::begin(g.energy_shown), std::end(g.energy_shown), 0);
    EXPECT_FLOAT_EQ(g.EnergyValueAtTime(0.0f), 1.0f);
    g.energy_shown[5] = 1;
    g.UpdateEnergyMax();
    EXPECT_FLOAT_EQ(g.max_value, 60.0f);
    files.input_flags[48] = 0;
    EXPECT_EQ(g.PrepareEnergyHistory(files, 2, 0.5f), dynview::PREPARE_NOT_READ);
}

// A run that stopped after 2 of its 5 planned steps: the graph holds the
// two records, each curve its own values, and lasts two steps, not five
// with zeros after the end.
TEST(WaveGraph, EnergyOfARunThatStoppedEarlyEndsWithItsFile)
{
    testkit::TempDir dir;
    testkit::write_file(dir.path() / "e.dat", "0 1 2 3 4 5 6\n0 10 20 30 40 50 60\n");
    dyn::disp::DisplayCase files;
    files.folder = dir.folder();
    files.names[48] = std::string("e.dat") + std::string(45, ' ');
    files.input_flags[48] = 1;
    dynview::CDynviewwave g;
    ASSERT_EQ(g.PrepareEnergyHistory(files, 5, 0.5f), dynview::PREPARED);
    EXPECT_EQ(g.point_count, 2);
    EXPECT_FLOAT_EQ(g.duration, 1.0f);
    EXPECT_EQ(std::vector<float>(g.curve().begin(), g.curve().end()),
              (std::vector<float>{1, 10, 2, 20, 3, 30, 4, 40, 5, 50, 6, 60}));
    EXPECT_FLOAT_EQ(g.max_value, 60.0f);
    g.energy_shown[0] = 0;
    EXPECT_FLOAT_EQ(g.EnergyValueAtTime(1.0f), 20.0f);   // the second record, at 1 s
}

}  // namespace
