// The paper forms of the wave, energy, static-load and story-shear graphs
// through a recording canvas: the head's lines by what the graph shows,
// the energy legend, the printed factor axis one row higher than the
// screen's at a maximum of 1, and the drift angles printed as angles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "display/display_case.h"
#include "platform/testkit/testkit.h"
#include "presenter/graphs/graph_prints.h"
#include "presenter/graphs/history_curves.h"
#include "presenter/section/axis_range.h"
#include "presenter/tests/logic/graphs_story_fixture.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;
using dynview::PrintLines;

// A page of 4800 x 6800 printer units (u = 62) with a frame in its body.
dynview::PrintPageLayout page()
{
    return dynview::page_geometry(0, 0, 4800, 6800).layout;
}
const appkit::PrintFrame FRAME{600, 3600, 2000, 4000};

std::vector<std::string> texts_at_x(const RecordingCanvas& c, int x)
{
    std::vector<std::string> out;
    for (const Drawn& d : c.of(Drawn::label))
        if (d.x1 == x) out.push_back(d.text);
    return out;
}

TEST(GraphPrints, NodeWaveHeadByQuantity)
{
    struct Case {
        int quantity;
        std::string title, maximum;
    };
    const std::vector<Case> cases{
        {0, "Displacement of Node", "Maximum Displacement"},
        {1, "Velocity of Node", "Maximum Velocity"},
        {2, "Relative Acceleration of Node", "Maximum Relative Acceleration"},
        {3, "Absolute Acceleration of Node", "Maximum Absolute Acceleration"},
    };
    const std::vector<float> history{0, 0, 0, 0, 2.5f, 0, 0, 0, 0, 0, -1, 0};   // 2 steps, 2 nodes
    for (const Case& k : cases) {
        SCOPED_TRACE(k.quantity);
        dynview::CDynviewwave g;
        ASSERT_EQ(g.PrepareNodeWave(2, 2, 2, 2, 0.1f, k.quantity, history), dynview::PREPARED);
        EXPECT_EQ(dynview::WavePrintTitle(g), k.title);
        const PrintLines lines = dynview::WavePrintLines(g);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], (std::pair<std::string, std::string>{"Node number", ":     2"}));
        EXPECT_EQ(lines[1], (std::pair<std::string, std::string>{"Freedom number", ":     2"}));
        EXPECT_EQ(lines[2].first, k.maximum);
    }
    // A mode's history: its number and magnification, no unit title.
    dynview::CDynviewwave mode;
    ASSERT_EQ(mode.PrepareNodeWave(2, 2, 1, 1, 0.1f, 4, history), dynview::PREPARED);
    mode.set_mode_history(std::vector<float>{0.5f, -1.0f}, 3.25f, 7);
    EXPECT_EQ(dynview::WavePrintLines(mode),
              (PrintLines{{"Mode number", ":     7"}, {"Maximum Mode magnification", ":    3.2"}}));
    RecordingCanvas c;
    ASSERT_EQ(dynview::PrintWaveGraph(c, mode, page(), FRAME), 1);
    const int u = page().lineHeight;
    EXPECT_TRUE(texts_at_x(c, FRAME.left + 2 * u - 5 * u).empty());   // no vertical unit title
}

// The printed curve: stored step i + 1 at x0 + (i + 1) p, the time the
// solver stored it (one interval after 0, the last at the plot's right
// end), y0 - value x scale, from the frame's left + 2u and its middle.
TEST(GraphPrints, WaveCurveFillsTheFrame)
{
    const std::vector<float> history{0, 0, 0, 4, 0, 0, -2, 0, 0, 1, 0, 0};   // node 1, X, 4 steps
    dynview::CDynviewwave g;
    ASSERT_EQ(g.PrepareNodeWave(4, 1, 1, 1, 0.5f, 0, history), dynview::PREPARED);
    RecordingCanvas c;
    dynview::PrintPageLayout p = page();
    ASSERT_EQ(dynview::PrintWaveGraph(c, g, p, FRAME), 1);
    const int u = p.lineHeight, W = 3000, H = 1000, x0 = 600 + 2 * u, y0 = 3000;
    // Black curve of the graded pen 2 (width members + 2).
    std::vector<Drawn> curve;
    for (const Drawn& d : c.of(Drawn::line))
        if (d.width == dynview::black_print_pen_width(p, 2)) curve.push_back(d);
    ASSERT_EQ(curve.size(), 3u);
    // The values 4 and -2 cm on the value axis of the 4 cm maximum.
    float M = 0.0f, S = 0.0f;
    dynview::AXIS_RANGE(4.0f, M, S);
    EXPECT_EQ(curve[0].x1, x0 + W / 4);   // step 1 at 0.5 s of 2 s
    EXPECT_EQ(curve[0].x2, x0 + W / 2);
    EXPECT_EQ(curve[2].x2, x0 + W);       // step 4 at 2 s
    EXPECT_EQ(curve[0].y2, int(float(y0) - 4.0f / M * float(H)));
    EXPECT_EQ(curve[1].y2, int(float(y0) + 2.0f / M * float(H)));
    EXPECT_EQ(g.marker_time, -1.0f);
    // In colour the curve is red, one wider than the other graphs' line
    // width, over the thin blue grid.
    p.printInColour = 1;
    RecordingCanvas coloured;
    ASSERT_EQ(dynview::PrintWaveGraph(coloured, g, p, FRAME), 1);
    const std::vector<Drawn> red = coloured.lines_in(ui::rgb(255, 0, 0));
    ASSERT_EQ(red.size(), 3u);
    for (const Drawn& d : red) EXPECT_EQ(d.width, p.otherLineWidth + 1);
    for (const Drawn& d : coloured.lines_in(ui::rgb(0, 0, 220))) EXPECT_EQ(d.width, 1);
}

// A long record on paper: time labels every 10 s stand closer than they
// are wide; each kept label stands at its tick (x - u), no two run
// together, and every tick keeps its grid line.
TEST(GraphPrints, TimeLabelsOfALongRecordNeverRunTogether)
{
    const int steps = 6000;   // 600 s at 0.1 s: 60 labels 50 units apart
    std::vector<float> history(std::size_t(steps) * 3, 0.0f);
    history[3] = 1.0f;
    dynview::CDynviewwave g;
    ASSERT_EQ(g.PrepareNodeWave(steps, 1, 1, 1, 0.1f, 0, history), dynview::PREPARED);
    RecordingCanvas c;
    const dynview::PrintPageLayout p = page();
    ASSERT_EQ(dynview::PrintWaveGraph(c, g, p, FRAME), 1);
    const int u = p.lineHeight, x0 = FRAME.left + 2 * u, y0 = 3000, char_width = u / 2;
    std::vector<Drawn> labels;
    for (const Drawn& d : c.of(Drawn::label))
        if (d.y1 == y0 + u / 2 && d.x1 >= x0 - u) labels.push_back(d);
    ASSERT_GE(labels.size(), 10u);
    EXPECT_LT(labels.size(), 60u);
    EXPECT_EQ(labels.front().text, "10");
    const double scale_x = double(g.scale_x);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int t = std::stoi(labels[i].text);
        EXPECT_EQ(t % 10, 0);
        EXPECT_EQ(labels[i].x1, x0 + int(float(t) * float(scale_x)) - u);
        if (i == 0) continue;
        EXPECT_GE(labels[i].x1 - labels[i - 1].x1, int(labels[i - 1].text.size() + 1) * char_width)
            << labels[i - 1].text << " and " << labels[i].text;
    }
    int grid = 0;
    for (const Drawn& d : c.of(Drawn::line))
        if (d.x1 == d.x2 && d.y1 == y0 + 1000 && d.y2 == y0 - 1000 && d.x1 > x0) ++grid;
    EXPECT_EQ(grid, 60);
}

TEST(GraphPrints, EnergyLegendByShownCurves)
{
    testkit::TempDir dir;
    testkit::write_file(dir.path() / "engy.dat", "0 1 2 3 4 5 6\n1 2 4 6 8 10 12\n2 3 6 9 12 15 18\n");
    dyn::disp::DisplayCase files;
    files.folder = dir.folder();
    files.names[dynview::ENERGY_KIND - 1] = std::string("engy.dat") + std::string(42, ' ');
    files.input_flags[dynview::ENERGY_KIND - 1] = 1;
    dynview::CDynviewwave g;
    ASSERT_EQ(g.PrepareEnergyHistory(files, 3, 0.5f), dynview::PREPARED);

    struct Case {
        std::vector<int> shown;
        std::vector<std::string> lines;
        std::vector<std::string> screen_legend;
    };
    const std::vector<Case> cases{
        {{}, {}, {}},
        {{5}, {"6: エネルギー収支　Ｗ", "  （ Ｗ = Ｌ + Ｐ - D ）"}, {" :6"}},
        {{1, 3}, {"2: 減衰力の為す仕事　Ｄ", "4: 地震力の為す仕事　Ｌ"}, {" :2", " :4"}},
    };
    for (const Case& k : cases) {
        std::fill(g.energy_shown, g.energy_shown + 6, 0);
        for (int i : k.shown) g.energy_shown[i] = 1;
        g.UpdateEnergyMax();
        std::vector<std::string> lines;
        for (const auto& [label, value] : dynview::EnergyPrintLines(g)) lines.push_back(label);
        EXPECT_EQ(lines, k.lines);
        // On the screen the legend numbers stand 50 pixels apart from x0 + 35.
        RecordingCanvas screen;
        dynview::DrawEnergyHistory(screen, g, 600, 400);
        std::vector<std::string> legend;
        for (const Drawn& d : screen.of(Drawn::label))
            if (d.y1 == 32 && (d.x1 - 40 - 35) % 50 == 0) legend.push_back(d.text);
        EXPECT_EQ(legend, k.screen_legend);
    }
    // Curves 1 and 3 on paper: their legend lines start at x0 + 5u and x0 + 10u.
    RecordingCanvas c;
    const dynview::PrintPageLayout p = page();
    ASSERT_EQ(dynview::PrintEnergyGraph(c, g, p, FRAME), 1);
    const int u = p.lineHeight, x0 = FRAME.left + 2 * u;
    std::vector<int> starts;
    for (const Drawn& d : c.of(Drawn::line))
        if (d.y1 == d.y2 && d.x2 - d.x1 == 2 * u) starts.push_back(d.x1 - x0);
    EXPECT_EQ(starts, (std::vector<int>{5 * u, 10 * u}));
    // The largest of the shown curves: curve 1 reaches 6, curve 3 12.
    EXPECT_FLOAT_EQ(g.max_value, 12.0f);
    // The English build's legend: the same curves in English words.
    std::fill(g.energy_shown, g.energy_shown + 6, 0);
    g.energy_shown[1] = g.energy_shown[5] = 1;
    std::vector<std::string> english;
    for (const auto& [label, value] : dynview::EnergyPrintLines(g, true)) english.push_back(label);
    EXPECT_EQ(english, (std::vector<std::string>{"2: Work of the damping forces D", "6: Energy balance W",
                                                 "  ( W = L + P - D )"}));
    // The caption gives the maximum in six significant digits.
    struct Digits { float value; const char* caption; };
    for (const Digits d : {Digits{37399.0273f, " Maximum energy:[37399] "}, Digits{12.0f, " Maximum energy:[12] "},
                           Digits{0.001234567f, " Maximum energy:[0.00123457] "}}) {
        g.max_value = d.value;
        RecordingCanvas screen;
        dynview::DrawEnergyHistory(screen, g, 600, 400);
        ASSERT_FALSE(screen.of(Drawn::label).empty());
        EXPECT_EQ(screen.of(Drawn::label).front().text, d.caption);
    }
}

// D1 rising along a straight line to 1.0 at 2 s: the screen's axis ends at
// 1.0, the printed one at 1.5.
TEST(GraphPrints, PrintedLoadAxisOneRowHigherAtAMaximumOfOne)
{
    dynview::LoadProgramme programme;
    programme.first_stage = 2.0f;
    programme.times[0][1] = 2.0f;
    programme.factors[0][1] = 1.0f;
    programme.forms[0][0] = programme.forms[0][1] = 1;
    dynview::CDynviewload g;
    ASSERT_EQ(g.PrepareLoadCurves(dynview::load_sample_total(2.0f, 0.01f), 2.0f, 3.0f, 0.01f, programme), 0);
    EXPECT_FLOAT_EQ(g.max_factor, 1.0f);
    EXPECT_EQ(dynview::LoadPrintLines(g), (PrintLines{{"Maximum static load S1", ":   1.0"},
                                                      {"Maximum static load S2", ":   0.0"},
                                                      {"Maximum static load S3", ":   0.0"}}));
    RecordingCanvas c;
    const dynview::PrintPageLayout p = page();
    ASSERT_EQ(dynview::PrintLoadGraph(c, g, p, FRAME), 1);
    const int u = p.lineHeight;
    const std::vector<std::string> labels = texts_at_x(c, FRAME.left + 4 * u - 3 * u);
    EXPECT_EQ(labels, (std::vector<std::string>{"0.0", "0.5", "-0.5", "1.0", "-1.0", "1.5", "-1.5"}));
    // The screen stops at 1.0.
    RecordingCanvas screen;
    ASSERT_EQ(g.Draw(screen, 600, 400), 1);
    EXPECT_EQ(texts_at_x(screen, 40 - 27), (std::vector<std::string>{"0.0", "0.5", "1.0"}));
}

// Stories 1 and 2 of the two-storey fixture with their drift angles: the
// head counts each story's members; the printed drift labels are the
// angles themselves, with the decimals their step needs, not the screen's
// thousandths.
TEST(GraphPrints, StoryShearHeadAndDriftAnglesOnPaper)
{
    const storyfix::TwoStoreys m;
    dynview::CDynviewshear g;
    dynview::StorySelection s;
    s.story[0] = 1;
    s.story[1] = 2;
    s.drift_angle = 1;
    s.height[0] = s.height[1] = 250.0f;
    ASSERT_EQ(g.SelectStoryMembers(s, m.codes), 2);
    ASSERT_TRUE(g.PrepareStoryData(2, 1.0f, m.data()));
    EXPECT_EQ(dynview::ShearPrintLines(g),
              (PrintLines{{"Number of Strory :    1    Number of Members :    1", ""},
                          {"Number of Strory :    2    Number of Members :    1", ""}}));
    RecordingCanvas c;
    ASSERT_EQ(dynview::PrintShearGraph(c, g, page(), FRAME), 1);
    std::vector<std::string> right;
    for (const Drawn& d : c.of(Drawn::label))
        if (d.y1 == g.origin_y && d.x1 > g.origin_x) right.push_back(d.text);
    // An axis of 0.01 every 0.002 (largest angle 0.008).
    EXPECT_EQ(right, (std::vector<std::string>{"0.002", "0.004", "0.006", "0.008", "0.010"}));
}

}  // namespace
