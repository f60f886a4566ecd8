// The member-stress window's graphs on a recording canvas: captions,
// relationship loops and device histories placed by hand from the axis
// table's rows, the time marker of a loop, and the paper form.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "appkit/logic/label_row.h"
#include "appkit/tests/logic/recording_canvas.h"
#include "presenter/frame/print_frame.h"
#include "presenter/graphs/stress_graph.h"
#include "presenter/tests/logic/frame_fixture.h"

namespace {

using appkit::test::Drawn;
using appkit::test::RecordingCanvas;
using dynview::test::has_line;
using dynview::test::text_at;

// One member's seven result arrays over `steps` steps, value j of F(k) of
// step i at f[k - 1][5 i + j].
struct History {
    explicit History(int steps)
    {
        for (auto& a : f) a.assign(std::size_t(5 * steps), 0.0f);
        d.loaded = steps;
        d.member_count = 1;
        d.member = 1;
    }
    void set(int k, int j, std::vector<float> values)
    {
        for (std::size_t i = 0; i < values.size(); ++i) f[k - 1][5 * i + std::size_t(j)] = values[i];
    }
    dynview::CDynviewwave prepare(int history_type, float dt)
    {
        for (std::size_t k = 0; k < 7; ++k) d.f[k] = f[k];
        dynview::CDynviewwave w;
        EXPECT_EQ(w.PrepareStressHistory(d.loaded, d, 1, 0, history_type, dt), dynview::PREPARED);
        return w;
    }
    std::vector<float> f[7];
    dynview::MemberHistoryData d;
};

TEST(StressGraph, CaptionsByKindAndForm)
{
    struct Case {
        int kind, nondimensional;
        const char* caption;
    };
    const Case cases[] = {
        {2, 1, " Maximum Plastic function :[ 1.25] "},
        {2, 0, " Maximum Nx :[     3500.00] (My):[       12.50] (Mz):[        0.04]"},
        {3, 1, " Maximum  Nx/Np :[3500.00] My/Myp:[12.50] Mz/Mzp:[ 0.04]"},
        {4, 1, " Maximum Qy/Qyp :[ 0.75] "},
        {5, 0, " Maximum Qz :[        0.75] "},
        {6, 1, " Maximum Nx/Np :[ 0.75]"},
        {7, 0, " Maximum Nx :[        0.75]"},
        {8, 1, " Maximum Nx/Np :[ 0.75] "},
        {9, 1, " Velocity (Damper stress :[   0.8])"},
        {10, 0, " Displacements (Damper stress :[   0.8])"},
    };
    for (const Case& c : cases) {
        dynview::CDynviewwave w;
        w.graph_kind = c.kind;
        w.nondimensional = c.nondimensional;
        w.curve_max[0] = 3500.0f;
        w.curve_max[1] = 12.5f;
        w.curve_max[2] = 0.04f;
        w.curve_max[3] = 1.25f;
        w.max_value = 0.75f;
        EXPECT_EQ(dynview::StressCaption(w), c.caption) << c.kind << "/" << c.nondimensional;
    }
}

// A spring of three steps (F1 values 1 and 3: force and deformation),
// (0, 0), (1.5, 30), (-0.8, -45), in a window of 540 x 460: half extents
// 250 and 200 about (270, 220); the force axis 50 by 10 (4 px a unit), the
// deformation axis 2 by 0.5 (125 px a unit).
TEST(StressGraph, LoopOfASpringOnItsOwnScales)
{
    History h(3);
    h.set(1, 0, {0.0f, 30.0f, -45.0f});
    h.set(1, 2, {0.0f, 1.5f, -0.8f});
    dynview::CDynviewwave w = h.prepare(4, 0.5f);
    ASSERT_EQ(w.graph_kind, 6);
    RecordingCanvas c;
    ASSERT_EQ(dynview::DrawStressHistory(c, w, 540, 460), 1);
    EXPECT_EQ(c.items[0].kind, Drawn::fill);
    EXPECT_EQ(c.items[0].colour, dynview::STRESS_BACKGROUND);
    ASSERT_NE(text_at(c, " Maximum Nx :[       45.00]"), nullptr);
    EXPECT_EQ(w.origin_x, 270);
    EXPECT_EQ(w.origin_y, 220);
    EXPECT_FLOAT_EQ(w.scale_y, 4.0f);
    EXPECT_FLOAT_EQ(w.scale_x, 125.0f);
    EXPECT_TRUE(has_line(c, 270, 220, 457, 100, ui::WHITE, 1));
    EXPECT_TRUE(has_line(c, 457, 100, 170, 400, ui::WHITE, 1));
    // Ticks: "10" above at 220 - 40, "-50" below at the frame's bottom.
    const Drawn* t = text_at(c, " 10");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x1, 235);
    EXPECT_EQ(t->y1, 180);
    t = text_at(c, "-50");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x1, 225);
    EXPECT_EQ(t->y1, 420);
    t = text_at(c, "-0.5");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x1, 207 - 25);
    EXPECT_EQ(t->y1, 220);
    EXPECT_TRUE(has_line(c, 20, 180, 520, 180, ui::BLACK, 1));   // grid at +10
    ASSERT_NE(text_at(c, "Nx"), nullptr);
    ASSERT_NE(text_at(c, "du"), nullptr);

    // The marker of t = 1.0 s stands on point 2 of the loop.
    dynview::StepMarkerStress(c, w, 540, 460, 1.0f);
    const std::vector<Drawn> marks = c.of(Drawn::invert);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].x1, 168);
    EXPECT_EQ(marks[0].y1, 398);
    ASSERT_NE(text_at(c, "Time:[  1.00]sec."), nullptr);
    EXPECT_EQ(w.marker_on, 1);
    // At the end of the time axis (3 points of 0.5 s) the old marker goes,
    // the last point is marked and the marker stops.
    dynview::StepMarkerStress(c, w, 540, 460, 1.5f);
    EXPECT_EQ(c.of(Drawn::invert).size(), 3u);
    EXPECT_EQ(w.marker_on, 0);
    dynview::StepMarkerStress(c, w, 540, 460, 2.0f);
    EXPECT_EQ(c.of(Drawn::invert).size(), 3u);
}

// Kind 3 non-dimensional with My/Myp (1.5) above Nx/Np (0.5): the common
// vertical range is the larger one, 2 by 0.5, so the Mz - My loop stays in
// the frame; all three loops on 100 px a unit up, 125 across.
TEST(StressGraph, InteractionLoopsShareTheLargerRange)
{
    History h(2);
    h.set(1, 0, {50.0f, -20.0f});
    h.set(2, 0, {15.0f, -5.0f});
    h.set(3, 0, {3.0f, -8.0f});
    h.d.yield[0] = 100.0f;
    h.d.yield[1] = 10.0f;
    h.d.yield[2] = 10.0f;
    h.d.nondimensional = true;
    dynview::CDynviewwave w = h.prepare(1, 0.5f);
    ASSERT_EQ(w.graph_kind, 3);
    RecordingCanvas c;
    ASSERT_EQ(dynview::DrawStressHistory(c, w, 540, 460), 1);
    EXPECT_FLOAT_EQ(w.scale_y, 100.0f);
    EXPECT_FLOAT_EQ(w.scale_x, 125.0f);
    // Mz/Mzp (0.3, -0.8) across, My/Myp (1.5, -0.5) up, yellow.
    EXPECT_TRUE(has_line(c, 307, 70, 170, 270, ui::YELLOW, 1));
    EXPECT_TRUE(has_line(c, 40, 57, 60, 57, ui::YELLOW, 1));   // its legend stroke
    ASSERT_NE(text_at(c, ": Mz/Mzp - My/Myp"), nullptr);
    ASSERT_NE(text_at(c, "Nx/Np(My/Myp)"), nullptr);
}

// The force form's loops in a window of the screenshots' size: the labels
// at the axis ends would stand half outside it and are left out; every
// label drawn lies wholly in the window (the label font: 8 x 16 a byte),
// and the inner ones stay at their ticks.
TEST(StressGraph, LabelsThatWouldLeaveTheWindowAreLeftOut)
{
    History h(3);
    h.set(1, 0, {424.0f, -300.0f, 100.0f});
    h.set(2, 0, {1289.0f, -900.0f, 200.0f});
    h.set(3, 0, {40226.0f, -35000.0f, 1000.0f});
    dynview::CDynviewwave w = h.prepare(1, 0.5f);
    ASSERT_EQ(w.graph_kind, 3);
    const int width = 632, height = 452;
    RecordingCanvas c;
    ASSERT_EQ(dynview::DrawStressHistory(c, w, width, height), 1);
    int across = 0;
    for (const Drawn& d : c.of(Drawn::label)) {
        const appkit::LabelBox b = appkit::label_box(d.x1, d.y1, d.text, 8, 16);
        EXPECT_TRUE(b.inside(0, 0, width, height)) << '"' << d.text << "\" at " << d.x1 << "," << d.y1;
        if (d.y1 == w.origin_y) ++across;
    }
    EXPECT_GE(across, 2);   // the inner labels of the horizontal axis stay
    // The horizontal axis's grid keeps a line at every tick, its ends too.
    EXPECT_TRUE(has_line(c, w.origin_x + w.extent_x, w.origin_y - w.extent_y, w.origin_x + w.extent_x,
                         w.origin_y + w.extent_y, ui::BLACK, 1));
}

// Kind 10 of three steps of 0.5 s: displacements 2, -4, 1 and 1, 3, -2 cm
// (common maximum 4), damper force 10, -20, 5 kN, in 540 x 460: plot 490
// wide from x 40, half height 205 about y 225; the scale 4 by AXIS_RANGE,
// so a normalised 1 is 205 px, the force 1.1 times that. Stored step k
// stands at k 0.5 s: x 203, 366 and 530, the plot's end.
TEST(StressGraph, DeviceHistoryOnTheCommonScale)
{
    History h(3);
    h.set(1, 1, {2.0f, -4.0f, 1.0f});
    h.set(2, 1, {1.0f, 3.0f, -2.0f});
    h.set(4, 0, {0.01f, -0.02f, 0.005f});
    dynview::CDynviewwave w = h.prepare(8, 0.5f);
    ASSERT_EQ(w.graph_kind, 10);
    RecordingCanvas c;
    ASSERT_EQ(dynview::DrawStressHistory(c, w, 540, 460), 1);
    ASSERT_NE(text_at(c, " Displacements (Damper stress :[  20.0])"), nullptr);
    EXPECT_EQ(w.origin_y, 225);
    EXPECT_FLOAT_EQ(w.scale_y, 205.0f);
    EXPECT_TRUE(has_line(c, 203, 122, 366, 430, ui::RED, 1));
    EXPECT_TRUE(has_line(c, 366, 430, 530, 173, ui::RED, 1));
    EXPECT_TRUE(has_line(c, 203, 112, 366, 450, ui::BLACK, 1));
    EXPECT_TRUE(has_line(c, 366, 225 + 205, 366, 225 - 205, ui::WHITE, 1));   // second 1, the only one
    const Drawn* t = text_at(c, "  -2.0");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x1, 5);
    EXPECT_EQ(t->y1, 225 + 102);
    ASSERT_NE(text_at(c, ": Damper Disp."), nullptr);
}

TEST(StressGraph, NothingButTheCaptionWithoutPointsOrRoom)
{
    struct Case {
        int history_type, steps, width, height;
    };
    // No points (kinds 2, 6, 9); a loop window of 41 pixels; a device
    // window 51 pixels high.
    const Case cases[] = {{0, 0, 540, 460}, {4, 0, 540, 460}, {7, 0, 540, 460}, {4, 2, 41, 460}, {7, 2, 540, 51}};
    for (const Case& k : cases) {
        History h(k.steps);
        dynview::CDynviewwave w = h.prepare(k.history_type, 0.5f);
        RecordingCanvas c;
        EXPECT_EQ(dynview::DrawStressHistory(c, w, k.width, k.height), 0) << k.history_type;
        EXPECT_EQ(c.of(Drawn::line).size(), 0u) << k.history_type;
        EXPECT_EQ(c.of(Drawn::label).size(), 1u) << k.history_type;
        EXPECT_EQ(w.marker_on, 0);
        dynview::StepMarkerStress(c, w, k.width, k.height, 0.5f);
        EXPECT_TRUE(c.of(Drawn::invert).empty());
    }
}

TEST(StressGraph, AZeroLoopHasFiveTicksOfTheSmallestRow)
{
    History h(2);
    dynview::CDynviewwave w = h.prepare(4, 0.5f);
    RecordingCanvas c;
    ASSERT_EQ(dynview::DrawStressHistory(c, w, 540, 460), 1);
    int zeros = 0, negative = 0;
    bool at_left_end = false;
    for (const Drawn& d : c.of(Drawn::label)) {
        zeros += d.text == "0.00";
        negative += d.text == "-0.00";
        at_left_end = at_left_end || (d.text == "-0.00" && d.x1 == w.origin_x - w.extent_x - 25);
    }
    EXPECT_EQ(zeros, 10);
    // The horizontal axis's last label on the left would stand 5 pixels
    // outside the window (25 left of the axis's end at x = 20): left out.
    EXPECT_EQ(negative, 9);
    EXPECT_FALSE(at_left_end);
}

// The paper form: the title of the kind, the member block beside the load
// conditions (two lines, three for the device histories), the curves in
// the page's pens: black ones graded by the line widths, or coloured.
TEST(StressGraph, PaperFormHeadAndPens)
{
    struct Case {
        int history_type, colour;
        const char* title;
        std::size_t lines;
        ui::Colour loop;
        int width;   // with the line widths 3 (members) and 4 (others)
    };
    const Case cases[] = {
        {4, 0, "Relationship of Nx and displacement", 2, ui::BLACK, 9},
        {4, 1, "Relationship of Nx and displacement", 2, ui::RED, 2},
        {8, 0, "Displacements of Maxwell device", 3, ui::BLACK, 9},
    };
    for (const Case& k : cases) {
        History h(3);
        h.set(1, 0, {0.0f, 30.0f, -45.0f});
        h.set(1, 2, {0.0f, 1.5f, -0.8f});
        h.set(1, 1, {2.0f, -4.0f, 1.0f});
        h.set(4, 0, {0.01f, -0.02f, 0.005f});
        dynview::CDynviewwave w = h.prepare(k.history_type, 0.5f);
        EXPECT_STREQ(dynview::StressPrintTitle(w), k.title);
        const auto lines = dynview::StressPrintLines(w);
        ASSERT_EQ(lines.size(), k.lines) << k.title;
        EXPECT_EQ(lines[0], (std::pair<std::string, std::string>{"Number of Member", ":     1"}));
        if (k.lines == 2) EXPECT_EQ(lines[1].second, ": Left");
        else EXPECT_EQ(lines[2], (std::pair<std::string, std::string>{"Maximum Damper Displacement ", ":       4.00 cm "}));
        dynview::PrintPageLayout page = dynview::page_geometry(0, 0, 4800, 6800).layout;
        page.printInColour = k.colour;
        page.otherLineWidth = 4;
        const appkit::PrintFrame frame{400, 4400, 1500, 4500};
        RecordingCanvas c;
        ASSERT_EQ(dynview::PrintStressGraph(c, w, page, frame), 1);
        // The first curve segment starts at the graph's origin; a device
        // history's at its first stored step, one interval in.
        const int x1 = k.history_type == 8 ? w.origin_x + int(w.point_x(0, float(w.extent_x) / 3.0f)) : w.origin_x;
        bool found = false;
        for (const Drawn& d : c.of(Drawn::line))
            found = found || (d.colour == k.loop && d.width == k.width && d.x1 == x1 &&
                              (k.history_type == 8 || d.y1 == w.origin_y));
        EXPECT_TRUE(found) << k.title << " colour " << k.colour;
        // The forces of the result files are kN, and the loop's force axis
        // says so.
        if (k.history_type == 4) {
            EXPECT_NE(text_at(c, "Stress N(kN)"), nullptr) << k.title;
        }
    }
}

}  // namespace
