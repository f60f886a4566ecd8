// The wave graph object of Statview against the load step: the step axis's
// ticks, the node wave and the load-displacement curves with each value at
// its own load step (the last one included) and the marker of load step s
// on it, the energy rows of "engy_s", and the printed node wave.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "appkit/logic/label_row.h"
#include "appkit/tests/logic/recording_canvas.h"
#include "data_fixture.h"
#include "statview/graphs/wave_graph.h"

namespace {

using namespace datafix;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;
using statview::CDynviewwave;

constexpr ui::Colour CURVE = ui::rgb(0, 0, 220);

TEST(StepAxis, TicksAndLabels)
{
    struct Row {
        float extent;
        int count, per_tick;
    };
    const Row rows[] = {
        {7, 8, 1},      // one load step a tick, one tick past the last step
        {8, 9, 1},  {10, 11, 1}, {11, 12, 1},   // 11 / 10 = 1 step a tick
        {25, 13, 2},    // 2, 4 ... 26
        {100, 11, 10},  // 10, 20 ... 110
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.extent);
        const statview::StepTicks t = statview::load_step_ticks(r.extent, 1300);
        EXPECT_EQ(t.count, r.count);
        EXPECT_EQ(t.per_tick, r.per_tick);
        EXPECT_EQ(t.spacing, 1300 / r.count);
        EXPECT_FLOAT_EQ(t.scale, float(1300 / r.count) / float(r.per_tick));
    }
    EXPECT_EQ(statview::step_tick_label(999), "999");
    EXPECT_EQ(statview::step_tick_label(1000), "1000");
    EXPECT_EQ(statview::step_tick_label(12000), " 12000");
    // Value labels by their step, two decimals no further than 0.01.
    EXPECT_EQ(statview::value_tick_label(0.2f, 0.1f, "%5.0f"), "0.2");
    EXPECT_EQ(statview::value_tick_label(-0.05f, 0.05f, "%5.0f"), "-0.05");
    EXPECT_EQ(statview::value_tick_label(200.0f, 100.0f, "%5.0f"), "  200");
    EXPECT_EQ(statview::value_tick_label(0.002f, 0.001f, "%5.0f"), "0.002");
}

// Node 2 of two nodes moving 1, 2, 4 cm along Y at load steps 1..3.
std::vector<float> three_steps()
{
    std::vector<float> disp(3 * 2 * 3, 0.0f);
    const float y[3] = {1.0f, 2.0f, 4.0f};
    for (int k = 0; k < 3; ++k) disp[std::size_t(k * 6 + 3 + 1)] = y[k];
    return disp;
}

std::vector<Drawn> curve_lines(const RecordingCanvas& c) { return c.lines_in(CURVE); }

TEST(NodeWave, EachValueAtItsOwnStepTheLastIncluded)
{
    CDynviewwave g;
    ASSERT_EQ(g.PrepareNodeWave(3, 2, 2, 2, 1.0f, 0, three_steps()), statview::GRAPH_PREPARED);
    EXPECT_FLOAT_EQ(g.maxY, 4.0f);
    ASSERT_EQ(g.curves().size(), 3u);
    EXPECT_FLOAT_EQ(g.curves()[0], 0.25f);
    EXPECT_FLOAT_EQ(g.curves()[2], 1.0f);   // the last load step's displacement

    RecordingCanvas c;
    ASSERT_EQ(g.DrawWave(c, 450, 350), 1);
    // 3 steps: 4 ticks over W = 400, 100 units a load step.
    EXPECT_EQ(g.originX, 40);
    EXPECT_FLOAT_EQ(g.scaleX, 100.0f);
    const std::vector<Drawn> lines = curve_lines(c);
    ASSERT_EQ(lines.size(), 3u);
    // From the origin (load step 0) to load step k at x0 + 100 k.
    EXPECT_EQ(lines[0].x1, g.originX);
    EXPECT_EQ(lines[0].y1, g.originY);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(lines[std::size_t(k - 1)].x2, g.originX + 100 * k);
    // The value axis ends at 4 cm (a row of the axis table): 4 cm at H.
    const int H = (350 - 50) / 2;
    EXPECT_EQ(lines[2].y2, g.originY - H);
    EXPECT_EQ(lines[0].y2, int(float(g.originY) - 0.25f * float(H)));

    // The marker of load step 3 stands on the last point, and the caption
    // names the step.
    g.OnStepByKind(c, 450, 350, 3.0f, false);
    const std::vector<Drawn> boxes = c.of(Drawn::invert);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x1 + 2, lines[2].x2);
    EXPECT_EQ(boxes[0].y1 + 2, lines[2].y2);
    EXPECT_EQ(c.of(Drawn::label).back().text, "Load step:[     3] ");
    // Past the axis no marker follows.
    g.OnStepByKind(c, 450, 350, 4.0f, false);
    EXPECT_EQ(g.graphDrawn, 0);

    // Stored every 10 load steps: the ticks and the caption name the
    // solver's load steps 10 .. 40 and 30; the points stay where they are.
    g.loadStepInterval = 10;
    RecordingCanvas d;
    ASSERT_EQ(g.DrawWave(d, 450, 350), 1);
    EXPECT_EQ(curve_lines(d)[2].x2, g.originX + 300);
    std::vector<std::string> ticks;
    for (const Drawn& l : d.of(Drawn::label))
        if (l.y1 == g.originY + 2) ticks.push_back(l.text);
    EXPECT_EQ(ticks, (std::vector<std::string>{" 10", " 20", " 30", " 40"}));
    g.OnStepByKind(d, 450, 350, 3.0f, true);
    EXPECT_EQ(d.of(Drawn::label).back().text, "Load step:[    30] ");
}

TEST(NodeWave, NothingDrawnWithoutRoomOrPoints)
{
    CDynviewwave g;
    ASSERT_EQ(g.PrepareNodeWave(3, 2, 2, 2, 1.0f, 0, three_steps()), statview::GRAPH_PREPARED);
    RecordingCanvas small;
    EXPECT_EQ(g.DrawWave(small, 50, 300), 0);   // W = 0
    EXPECT_TRUE(curve_lines(small).empty());
    g.OnStepByKind(small, 50, 300, 1.0f, false);
    EXPECT_TRUE(small.of(Drawn::invert).empty());

    CDynviewwave still;
    ASSERT_EQ(still.PrepareNodeWave(3, 2, 1, 2, 1.0f, 0, three_steps()), statview::GRAPH_PREPARED);
    EXPECT_FLOAT_EQ(still.maxY, 0.0f);   // node 1 does not move: a flat curve on the zero line
    RecordingCanvas c;
    ASSERT_EQ(still.DrawWave(c, 450, 350), 1);
    for (const Drawn& d : curve_lines(c)) EXPECT_EQ(d.y2, still.originY);
    // No scale to label: the axis of a graph of zeros carries no "0.00"s.
    for (const Drawn& d : c.of(Drawn::label)) EXPECT_NE(d.x1, still.originX - 35) << d.text;
}

TEST(LoadDisplacement, CurvesFromTheOriginMarkerOnS1)
{
    // S1 ratios 0.25, 0.5, 1 of a largest ratio 2; S2 all 0.
    const std::vector<float> ratios = {0.25f, 0.5f, 1.0f, 0.0f, 0.0f, 0.0f};
    CDynviewwave g;
    ASSERT_EQ(g.PrepareLoadDisplacement(3, 1.0f, 2.0f, 2, 2, three_steps(), 2, ratios), statview::GRAPH_PREPARED);
    RecordingCanvas c;
    ASSERT_EQ(g.DrawWave(c, 450, 350), 1);
    const std::vector<Drawn> s1 = c.lines_in(ui::RED);
    ASSERT_GE(s1.size(), 4u);   // the legend stroke, then three segments
    const Drawn& first = s1[1];
    EXPECT_EQ(first.x1, g.originX);
    EXPECT_EQ(first.y1, g.originY);
    const Drawn& last = s1.back();
    // 4 cm at the end of a 4 cm axis to the right, ratio 2 at the top of a
    // 2.0 axis (the stored ratio 1 times 2).
    const int P = (450 - 50) / 2, H = (350 - 50) / 2;
    EXPECT_EQ(last.x2, g.originX + P);
    EXPECT_EQ(last.y2, g.originY - H);

    g.OnStepByKind(c, 450, 350, 3.0f, true);
    const std::vector<Drawn> boxes = c.of(Drawn::invert);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x1 + 2, last.x2);
    EXPECT_EQ(boxes[0].y1 + 2, last.y2);
    EXPECT_EQ(c.of(Drawn::label).back().text, "Load step:[     3] S1:[ 2.000] S2:[ 0.000] ");
}

// A line crosses the box of a label when it enters the box's inside.
bool crosses(const Drawn& l, const appkit::LabelBox& b)
{
    const int x1 = std::min(l.x1, l.x2), x2 = std::max(l.x1, l.x2), y1 = std::min(l.y1, l.y2),
              y2 = std::max(l.y1, l.y2);
    return x1 < b.right && x2 > b.left && y1 < b.bottom && y2 > b.top;
}

// Three steps of S1 and S2 printed in the frame {400, 4400, 1500, 5000}
// of a page of text unit 80, members 3 and other lines 2 wide.
void print_three_steps(int colour, dynview::PrintPageLayout& page, RecordingCanvas& c)
{
    const std::vector<float> ratios = {0.25f, 0.5f, 1.0f, 0.1f, 0.2f, 0.3f};
    CDynviewwave g;
    ASSERT_EQ(g.PrepareLoadDisplacement(3, 1.0f, 2.0f, 2, 2, three_steps(), 2, ratios), statview::GRAPH_PREPARED);
    page.lineHeight = 80;
    page.printInColour = colour;
    page.membersLineWidth = 3;
    page.otherLineWidth = 2;
    const appkit::PrintFrame frame{400, 4400, 1500, 5000};
    ASSERT_EQ(g.PrintByKind(c, page, frame), 1);
}

TEST(LoadDisplacement, PrintedCurvesWiderThanTheGridAndNoGridThroughALabel)
{
    for (int colour : {0, 1}) {
        SCOPED_TRACE(colour);
        dynview::PrintPageLayout page;
        RecordingCanvas c;
        print_three_steps(colour, page, c);
        if (HasFatalFailure()) return;
        const std::vector<Drawn> lines = c.of(Drawn::line);
        ASSERT_FALSE(lines.empty());
        const int grid = lines.front().width;   // the first grid line
        // The vertical axis, drawn upwards, is the last line before the
        // curves and their legend strokes.
        std::size_t first_curve = 0;
        for (std::size_t i = 0; i < c.items.size() && first_curve == 0; ++i) {
            const Drawn& l = c.items[i];
            if (l.kind == Drawn::line && l.x1 == l.x2 && l.y1 > l.y2) first_curve = i + 1;
        }
        ASSERT_GT(first_curve, 0u);
        int curves = 0;
        for (std::size_t i = first_curve; i < c.items.size(); ++i) {
            const Drawn& l = c.items[i];
            if (l.kind != Drawn::line) continue;
            ++curves;
            EXPECT_GT(l.width, grid) << i;
            if (colour) {
                EXPECT_TRUE(l.colour == ui::RED || l.colour == CURVE) << i;
            }
        }
        EXPECT_GE(curves, 8);   // two legend strokes and three segments of each curve
        // No grid or axis line drawn after a label strikes it through, nor
        // anything over the legend; the curves may pass over a tick label.
        const int U = page.lineHeight;
        for (std::size_t i = 0; i < c.items.size(); ++i) {
            const Drawn& t = c.items[i];
            if (t.kind != Drawn::label || t.text == "Load ratio") continue;
            const appkit::LabelBox b = appkit::label_box(t.x1, t.y1, t.text, U / 2, U);
            const bool legend = t.text.find("Disp.") != std::string::npos;
            for (std::size_t j = i + 1; j < c.items.size(); ++j) {
                const Drawn& l = c.items[j];
                if (l.kind != Drawn::line || (j >= first_curve && !legend)) continue;
                EXPECT_FALSE(crosses(l, b)) << t.text << " crossed by " << l.x1 << "," << l.y1 << " - " << l.x2
                                            << "," << l.y2;
            }
        }
        // The legend stands on white: a fill under both texts comes first.
        const std::vector<Drawn> fills = c.of(Drawn::fill);
        ASSERT_FALSE(fills.empty());
        for (const Drawn& t : c.of(Drawn::label)) {
            if (t.text.find("Disp.") == std::string::npos) continue;
            const appkit::LabelBox b = appkit::label_box(t.x1, t.y1, t.text, U / 2, U);
            EXPECT_TRUE(b.inside(fills.back().x1, fills.back().y1, fills.back().x2, fills.back().y2)) << t.text;
        }
    }
}

// On paper S1 and S2 read apart in both print modes: S1 a solid curve, S2
// dashed (a curve of gaps, whatever its colour), each legend stroke drawn
// as its curve is, the S2 stroke in dashes too.
TEST(LoadDisplacement, PrintedS1IsSolidS2DashedWithMatchingLegendStrokes)
{
    for (int colour : {0, 1}) {
        SCOPED_TRACE(colour);
        dynview::PrintPageLayout page;
        RecordingCanvas c;
        print_three_steps(colour, page, c);
        if (HasFatalFailure()) return;
        const int U = page.lineHeight;
        // The frame's centre and half sizes: 0.45 of the frame, centre at 0.5
        // across and 0.46 down.
        const int hx = 1800, hy = 1575, cx = 2400, cy = 3110;
        // S1 in red or the widest black pen (other width + 5), S2 in its
        // blue or the black pen of other width + 3.
        const auto is_s1 = [&](const Drawn& d) { return colour ? d.colour == ui::RED : d.width == 2 + 5; };
        const auto is_s2 = [&](const Drawn& d) { return colour ? d.colour == CURVE : d.width == 2 + 3; };
        std::vector<Drawn> s1, s2;
        for (const Drawn& d : c.of(Drawn::line)) {
            if (is_s1(d)) s1.push_back(d);
            if (is_s2(d)) s2.push_back(d);
        }
        const auto legend = [&](const std::vector<Drawn>& lines, int r) {
            const int ly = cy + hy - int(U * (3.5 - 2 * r));
            std::vector<Drawn> out;
            for (const Drawn& d : lines)
                if (d.y1 == ly && d.y2 == ly && d.x1 >= cx - hx + U && d.x2 <= cx - hx + 2 * U) out.push_back(d);
            return out;
        };
        // S1: three segments from the origin, each starting where the last ended.
        ASSERT_EQ(s1.size(), 3u + 1u);
        EXPECT_EQ(s1[0].x1, cx);
        EXPECT_EQ(s1[0].y1, cy);
        for (std::size_t k = 1; k < 3; ++k) {
            EXPECT_EQ(s1[k].x1, s1[k - 1].x2);
            EXPECT_EQ(s1[k].y1, s1[k - 1].y2);
        }
        ASSERT_EQ(legend(s1, 0).size(), 1u);
        EXPECT_EQ(legend(s1, 0)[0].x2 - legend(s1, 0)[0].x1, U);
        // S2: pieces with gaps between them; its legend stroke too.
        std::size_t gaps = 0;
        for (std::size_t k = 1; k < s2.size(); ++k) gaps += s2[k].x1 != s2[k - 1].x2 || s2[k].y1 != s2[k - 1].y2;
        EXPECT_GE(gaps, 3u);
        const std::vector<Drawn> stroke = legend(s2, 1);
        ASSERT_GE(stroke.size(), 2u);
        int inked = 0;
        for (const Drawn& d : stroke) inked += d.x2 - d.x1;
        EXPECT_LT(inked, U);
        EXPECT_EQ(stroke.front().x1, cx - hx + U);
    }
}

struct EnergyFile : DataCase {
    statview::StatStartup with(const std::string& text)
    {
        write_file(dir / "energy.dat", text);
        c.outputs = {};
        c.extra = {{"engy_s", "energy.dat"}};
        write();
        return load();
    }
};

std::string energy_lines(const std::vector<std::array<double, 3>>& rows)
{
    std::string out;
    int step = 0;
    for (const auto& r : rows) {
        char line[120];
        std::snprintf(line, sizeof line, "%16.8E%16.8E%16.8E%16.8E%16.8E%16.8E\r\n", double(++step), 0.5, 0.0, r[0],
                      r[1], r[2]);
        out += line;
    }
    return out;
}

TEST_F(EnergyFile, RowsAtTheirStepsMarkerOnStepS)
{
    const statview::StatStartup s = with(energy_lines({{1, 2, 0}, {4, 5, 0}, {9, -10, 0}}));
    CDynviewwave g;
    ASSERT_EQ(g.PrepareEnergyHistory(s.c, 4, 1.0f), statview::GRAPH_PREPARED);
    EXPECT_FLOAT_EQ(g.maxY, 10.0f);
    ASSERT_EQ(g.curves().size(), 12u);
    EXPECT_FLOAT_EQ(g.curves()[2], 9.0f);    // strain energy of load step 3
    EXPECT_FLOAT_EQ(g.curves()[3], 0.0f);    // step 4 not in the file
    EXPECT_FLOAT_EQ(g.curves()[4 + 2], -10.0f);

    RecordingCanvas pic;
    ASSERT_EQ(g.DrawEnergyHistory(pic, 550, 460), 1);
    EXPECT_EQ(pic.of(Drawn::label).front().text, " Maximum energy:[           10.00] ");
    const std::vector<Drawn> energy = pic.lines_in(ui::RED);
    ASSERT_EQ(energy.size(), 5u);   // legend stroke and four segments
    EXPECT_EQ(energy[1].x1, g.originX);
    EXPECT_EQ(energy[1].y1, g.originY);
    EXPECT_EQ(energy[3].x2, int(float(g.originX) + 3.0f * g.scaleX));   // load step 3

    g.OnStepByKind(pic, 550, 460, 3.0f, false);
    const std::vector<Drawn> boxes = pic.of(Drawn::invert);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].x1 + 2, energy[3].x2);
    EXPECT_EQ(boxes[0].y1 + 2, energy[3].y2);
    EXPECT_EQ(pic.of(Drawn::label).back().text, "Load step:[    3]  ");
}

TEST_F(EnergyFile, UnreadFileLeavesNoGraph)
{
    statview::StatStartup s = with(energy_lines({{1, 2, 3}}) + "  1.0 2.0 three\r\n");
    CDynviewwave g;
    EXPECT_EQ(g.PrepareEnergyHistory(s.c, 3, 1.0f), statview::GRAPH_NOT_READ);
    EXPECT_EQ(g.pointCount, 0);   // no counts without a curve
    RecordingCanvas pic;
    EXPECT_EQ(g.DrawEnergyHistory(pic, 550, 460), 0);

    // A case without the file.
    pic.items.clear();
    statfix::reset_all();
    dir = scratch();
    c.extra = {};
    write();
    s = load();
    EXPECT_EQ(g.PrepareEnergyHistory(s.c, 3, 1.0f), statview::GRAPH_NOT_READ);
}

}  // namespace
