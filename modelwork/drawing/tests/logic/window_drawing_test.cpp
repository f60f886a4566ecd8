// The model windows' drawings read back from a recording canvas: members,
// end-on columns, node and grid-node symbols and grid lines at the pixels
// of the plane mapping x = (u - uc) s + cx, y = cy - (v - vc) s, and the
// perspective frame of an eye far out on +y, where the projection is the
// parallel view x = cx - (X - Xc) f, y = cy - (Z - Zc) f with
// f = 1 / (1/r + 1/D) about the rotation centre.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "appkit/tests/logic/recording_canvas.h"
#include "modelwork/drawing/tests/logic/small_frame.h"
#include "modelwork/drawing/window_drawing.h"

namespace {

using namespace mw;
using appkit::test::Drawn;
using appkit::test::RecordingCanvas;

constexpr ui::Colour MEMBER_BLUE = ui::rgb(0, 0, 200), RED = ui::rgb(255, 0, 0), GRID_GREY = ui::rgb(150, 150, 150),
                     GRID_NODE_GREY = ui::rgb(100, 100, 100), NODE_INK = ui::rgb(0, 0, 50);

bool has_line(const std::vector<Drawn>& lines, int x1, int y1, int x2, int y2)
{
    return std::any_of(lines.begin(), lines.end(), [&](const Drawn& d) {
        return (d.x1 == x1 && d.y1 == y1 && d.x2 == x2 && d.y2 == y2) ||
               (d.x1 == x2 && d.y1 == y2 && d.x2 == x1 && d.y2 == y1);
    });
}

// The four strokes of a diamond of half size s about (x, y).
bool has_diamond(const std::vector<Drawn>& lines, int x, int y, int s)
{
    return has_line(lines, x, y + s, x + s, y) && has_line(lines, x + s, y, x, y - s) &&
           has_line(lines, x, y - s, x - s, y) && has_line(lines, x - s, y, x, y + s);
}

bool has_text(const RecordingCanvas& c, std::string_view text, int x, int y)
{
    for (const Drawn& d : c.of(Drawn::label))
        if (d.text == text && d.x1 == x && d.y1 == y) return true;
    return false;
}

struct PlanWindow : testing::Test {
    ModelStore store = test::small_frame();
    ModelView view;
    DisplaySettings display;
    RecordingCanvas canvas;

    void SetUp() override
    {
        // Storey 2 in plan, 20 pixels a unit about (3, 2.5): node (0, 0) at
        // (140, 200), node (6, 5) at (260, 100) in a 400 x 300 window.
        view.ViewKind = 1, view.PlaneMode = 1, view.PlaneIndex = 2;
        view.DrawScale = 20.0f, view.DrawCentre = {3.0f, 2.5f};
        display.GridDefined = 1;
    }
    std::string paint() { return paint_model_window(canvas, {store, view, display, 400, 300, false}); }
};

TEST_F(PlanWindow, MembersAtThePlaneMappingAndColumnsEndOn)
{
    EXPECT_EQ(paint(), " " + std::string("  骨組平面図"));
    const auto blue = canvas.lines_in(MEMBER_BLUE);
    EXPECT_TRUE(has_line(blue, 140, 200, 260, 200));   // X beam on Y1
    EXPECT_TRUE(has_line(blue, 140, 100, 260, 100));   // X beam on Y2
    EXPECT_TRUE(has_line(blue, 140, 200, 140, 100));   // Y beam on X1
    // The column at (0, 0) seen end-on: a square of half side int(0.5 int(0.4 x 20)) = 4.
    EXPECT_TRUE(has_line(blue, 144, 204, 144, 196));
    EXPECT_TRUE(has_line(blue, 136, 196, 136, 204));
    for (const Drawn& d : blue) EXPECT_EQ(d.width, 2);
    EXPECT_EQ(store.node(1).window_x, 140.0f);
    EXPECT_EQ(store.node(8).window_y, 100.0f);
    // The background of scheme 3 fills the window first.
    ASSERT_FALSE(canvas.items.empty());
    EXPECT_EQ(canvas.items.front().kind, Drawn::fill);
    EXPECT_EQ(canvas.items.front().colour, ui::rgb(230, 230, 180));
    EXPECT_TRUE(has_text(canvas, "[ RFL]", 20, 5));
    EXPECT_TRUE(has_text(canvas, "実節点：", 260, 5));
}

TEST_F(PlanWindow, GridLinesAndGridNodesOfTheShownStorey)
{
    view.GridLineDisplay = 1;
    view.ShowGridNodes = 1;
    paint();
    const auto grey = canvas.lines_in(GRID_GREY);
    ASSERT_EQ(grey.size(), 4u);
    EXPECT_TRUE(has_line(grey, 140, 200, 260, 200));   // Y1
    EXPECT_TRUE(has_line(grey, 140, 100, 260, 100));   // Y2, shifted up int(5 x 20)
    EXPECT_TRUE(has_line(grey, 140, 200, 140, 100));   // X1
    EXPECT_TRUE(has_line(grey, 260, 200, 260, 100));   // X2, shifted right int(6 x 20)
    EXPECT_TRUE(has_text(canvas, "Y2", 110, 95));
    EXPECT_TRUE(has_text(canvas, "X2", 255, 210));
    const auto nodes = canvas.lines_in(GRID_NODE_GREY);
    EXPECT_EQ(nodes.size(), 16u);   // the four grid nodes of level 2, size min(int(50 x 20), 5)
    EXPECT_TRUE(has_diamond(nodes, 260, 100, 5));
    EXPECT_EQ(store.grid_nodes[0].state, 0);
}

TEST_F(PlanWindow, AZoneTablePastTheGridDrawsTheLinesThereAre)
{
    view.GridLineDisplay = 1;
    store.grid_zone_table.words[81] = 999;     // X lines 1..999 of a grid of two
    store.grid_zone_table.words[91] = -5;      // Y lines from -5
    paint();
    EXPECT_EQ(canvas.lines_in(GRID_GREY).size(), 4u);
}

TEST_F(PlanWindow, NodeSymbolsHighlightTheCheckedItem)
{
    view.ShowNodeSymbols = 1;
    view.ShowNodeNumbers = 1;
    store.node(6).boundary_flag = 1;
    display.NodeCheckItem = 1;   // boundary conditions
    paint();
    EXPECT_TRUE(has_diamond(canvas.lines_in(NODE_INK), 140, 200, 5));
    EXPECT_TRUE(has_diamond(canvas.lines_in(RED), 260, 200, 8));
    EXPECT_EQ(canvas.lines_in(NODE_INK).size(), 12u);   // the other three nodes of level 2 only
    EXPECT_TRUE(has_text(canvas, " 5", 140 + 6, 200 + 4));   // (x + int(1.2 s), y + int(0.9 s))
}

TEST_F(PlanWindow, MemberAndElementLabels)
{
    view.ShowMemberNumbers = 1;
    view.ElementLabelMode = 2;
    paint();
    // X beam 5 from (140, 200) to (260, 200): number at the midpoint (-5, -20), "AC" (no element) at (-5, +10).
    EXPECT_TRUE(has_text(canvas, " 5", 195, 180));
    EXPECT_TRUE(has_text(canvas, "AC", 195, 210));
    // Column 1 end-on: number (-20, -20) in black, element name (10, S).
    EXPECT_TRUE(has_text(canvas, " 1", 120, 180));
    EXPECT_TRUE(has_text(canvas, "C1", 150, 208));
}

TEST_F(PlanWindow, DeleteModesAndSelectionShowInRed)
{
    view.EditMode = 2;
    display.NumberingMode = 1, display.SelectedNumber = 5;
    paint();
    bool red_label = false;
    for (const Drawn& d : canvas.of(Drawn::label))
        if (d.text == "[ RFL]:n_group:[   5]") red_label = d.colour == RED;
    EXPECT_TRUE(red_label);
    const auto red = canvas.lines_in(RED);
    EXPECT_TRUE(has_line(red, 140, 200, 260, 200));   // group 5 selected: 3-pixel red
    for (const Drawn& d : red) EXPECT_EQ(d.width, 3);
}

TEST_F(PlanWindow, YElevationHangsBeamsSeenEndOn)
{
    // Y elevation of Y line 1, 20 pixels a unit about (3, 1.75): (x, z) = (0, 3.5) at (140, 115).
    view.ViewKind = 2, view.PlaneMode = 0, view.PlaneIndex = 0;
    view.DrawCentre = {3.0f, 1.75f};
    paint();
    const auto blue = canvas.lines_in(MEMBER_BLUE);
    EXPECT_TRUE(has_line(blue, 140, 185, 140, 115));   // column
    EXPECT_TRUE(has_line(blue, 140, 115, 260, 115));   // X beam
    // Y beam 7 seen end-on at (140, 115): S = int(50 x 20) = 1000 without an
    // element, w = int(0.3 S), hanging below the node.
    EXPECT_TRUE(has_line(blue, 140 + 300, 115 + 1000, 140 + 300, 115));
    EXPECT_TRUE(has_text(canvas, "全部材", 20, 5));
}

TEST_F(PlanWindow, GridLabelsSlideAlongTheirLinesIntoTheWindow)
{
    // Y elevation, 20 pixels a unit, the grid's origin 10 pixels from the
    // left edge: the level labels, 30 pixels left of it, slide right to the
    // edge at their own heights, a pixel clear of it for a glyph's overhang;
    // X-line labels 10 pixels under a bottom line 5 pixels above the
    // window's foot slide up to stand inside (the label font 10 high, its
    // box taken as 13); a level above the window keeps its label above it.
    view.ViewKind = 2, view.PlaneMode = 0, view.PlaneIndex = 0, view.GridLineDisplay = 1;
    struct Case { float vc; int level_1_y, level_r_y, x_label_y; };
    const Case cases[] = {
        {7.25f, 290, 220, 287},   // z = 0 at y = 295
        {-5.0f, 45, -25, 60},     // z = 0 at y = 50, level R at y = -20
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vc);
        canvas.items.clear();
        view.DrawCentre = {9.5f, c.vc};
        paint();
        EXPECT_TRUE(has_text(canvas, " 1FL", 1, c.level_1_y));
        EXPECT_TRUE(has_text(canvas, " RFL", 1, c.level_r_y));
        EXPECT_TRUE(has_text(canvas, "X1", 5, c.x_label_y));
        EXPECT_TRUE(has_text(canvas, "X2", 125, c.x_label_y));
    }
}

TEST_F(PlanWindow, LinkedRedrawMarksTheLinkedPlaneInRed)
{
    // The Y elevation stepped to Y line 1: in the plan its beam and nodes turn red.
    display.LinkedViewKind = 2, display.LinkedPlaneIndex = 1;
    view.ShowNodeSymbols = 1;
    paint_model_window(canvas, {store, view, display, 400, 300, true});
    const auto red = canvas.lines_in(RED);
    EXPECT_TRUE(has_line(red, 140, 200, 260, 200));
    // Lines in the 1-pixel red pen, the two end-on columns on Y1 in the 2-pixel one.
    for (const Drawn& d : red) {
        if (has_line({d}, 140, 200, 260, 200)) {
            EXPECT_EQ(d.width, 1);
        }
    }
    EXPECT_EQ(std::count_if(red.begin(), red.end(), [](const Drawn& d) { return d.width == 2; }), 8);
    EXPECT_TRUE(has_line(red, 144, 204, 144, 196));
    EXPECT_TRUE(has_line(canvas.lines_in(MEMBER_BLUE), 140, 100, 260, 100));   // Y2 stays blue
    EXPECT_TRUE(has_diamond(canvas.lines_in(ui::rgb(250, 0, 0)), 260, 200, 5));
    EXPECT_TRUE(has_diamond(canvas.lines_in(NODE_INK), 260, 100, 5));
    EXPECT_EQ(store.node(6).state, 2);
}

TEST_F(PlanWindow, ElementNumbersPastTheTableNameNothing)
{
    view.ElementLabelMode = 2;
    store.member(5).element = 7;   // one element only
    paint();
    for (const Drawn& d : canvas.of(Drawn::label)) EXPECT_NE(d.y1, 210) << d.text;
}

// A polar zone: rings on the Y lines at radius 10 and 15 (the Y offset 10,
// span 5), radial lines on the X lines at -90 and -84 degrees (span 6).
struct PolarGrid : PlanWindow {
    void SetUp() override
    {
        PlanWindow::SetUp();
        view.GridLineDisplay = 1;
        store.grid_zone_table.words[1] = 3;
        store.grid_zone_table.set_real(151, 10.0f);
    }
    std::vector<Drawn> grey() const { return canvas.lines_in(GRID_GREY); }
};

TEST_F(PolarGrid, PlanRingsAboutTheOriginAndRadialLinesFromPlusY)
{
    paint();
    // The origin at (140, 200); rings of 10 and 15 units at 20 pixels a unit.
    const auto rings = canvas.of(Drawn::ellipse);
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[0].x1, 140 - 200);
    EXPECT_EQ(rings[0].y2, 200 + 200);
    EXPECT_EQ(rings[1].x2, 140 + 300);
    EXPECT_TRUE(has_text(canvas, "Y1", 170, -20));
    // The first radial line along +y from 0.6 x 10 to 15 units.
    bool first = false;
    for (const Drawn& d : grey())
        if (std::abs(d.x1 - 140) <= 1 && d.y1 == 80 && std::abs(d.x2 - 140) <= 1 && d.y2 == -100) first = true;
    EXPECT_TRUE(first);

    // Under the oblique offset the axis cross stands in for the rings.
    canvas.items.clear();
    view.ObliqueFactor = 0.2f;
    paint();
    EXPECT_TRUE(canvas.of(Drawn::ellipse).empty());
}

TEST_F(PolarGrid, RingElevationWithOneRadialLineDrawsLevelsAcrossTheWindow)
{
    view.ViewKind = 2, view.PlaneMode = 2, view.PlaneIndex = 2;
    view.DrawCentre = {3.0f, 1.75f};
    paint();
    // Two radial lines on the ring of radius 15: verticals at x 0 and 15 cos 84 degrees.
    EXPECT_TRUE(has_line(grey(), 140, 185, 140, 115) || has_line(grey(), 139, 185, 139, 115));
    const int x84 = int(140 + 20 * 15 * std::cos(84 * 3.14159265 / 180));
    bool second = false, level = false;
    for (const Drawn& d : grey()) {
        if (std::abs(d.x1 - x84) <= 1 && d.y1 == 185 && d.y2 == 115) second = true;
        if (d.y1 == 185 && d.y2 == 185 && std::abs(d.x1 - 140) <= 1 && std::abs(d.x2 - x84) <= 1) level = true;
    }
    EXPECT_TRUE(second);
    EXPECT_TRUE(level);

    canvas.items.clear();
    store.grid_zone_table.words[81] = 1;   // one radial line
    paint();
    int across = 0;
    for (const Drawn& d : grey())
        if (d.x1 == 10000000 && d.x2 == -10000000) ++across;
    EXPECT_EQ(across, 3);   // levels 1, 2 and the one above the last storey
    EXPECT_EQ(grey().size(), 3u);
}

TEST_F(PolarGrid, RadialElevationShowsLevelsCrossesAndRings)
{
    view.ViewKind = 3, view.PlaneMode = 3, view.PlaneIndex = 1;
    view.DrawCentre = {2.5f, 1.75f};
    paint();
    // The axis, per level (three) the radial line and the two arms of the
    // cross, and a vertical per ring.
    EXPECT_EQ(grey().size(), 1u + 3 * 3 + 2);
    EXPECT_TRUE(has_text(canvas, "X1", int(200 + (0 - 2.5f) * 20) + 30, int(150 - (3.5f - 1.75f) * 20)));
}

struct PerspectiveWindow : testing::Test {
    ModelStore store = test::small_frame();
    ModelView view;
    DisplaySettings display;
    RecordingCanvas canvas;
    double f = 1.0 / (1.0 / 1e6 + 1.0 / 20.0);

    void SetUp() override
    {
        view.ViewKind = 0;
        view.PerspectiveScale = 20.0f;
        view.RotationCentre = {3.0f, 0.0f, 1.75f};
        display.ViewEye = {0.0f, 1e6f, 0.0f};
    }
    int px(double x) const { return int(200 - (x - 3) * f); }
    int py(double z) const { return int(150 - (z - 1.75) * f); }
    std::string paint() { return paint_model_window(canvas, {store, view, display, 400, 300, false}); }
};

TEST_F(PerspectiveWindow, MembersSupportsAndLoadsAtTheProjectedPixels)
{
    view.PerspectiveItems.boundaries = 1;
    view.PerspectiveItems.loads[0] = 1;
    view.PerspectiveItems.masses[0] = 1;
    view.LoadArrowScale = 0.005f;            // L = 10 / 10 x 200 x 0.005 = 1
    display.LoadCaseScale[0] = 10.0f;
    store.node(5).load[0][0] = 10.0f;
    store.node(1).boundary_flag = 1;
    store.node(2).mass[0] = 3.0f;
    EXPECT_EQ(paint(), " " + std::string("  骨組透視図"));
    const auto blue = canvas.lines_in(MEMBER_BLUE);
    EXPECT_TRUE(has_line(blue, px(0), py(0), px(0), py(3.5)));   // column 1
    EXPECT_TRUE(has_line(blue, px(0), py(3.5), px(6), py(3.5))); // X beam 5
    EXPECT_EQ(px(0), 259);   // int(200 + 3 x 19.99...)
    const auto red = canvas.lines_in(RED);
    const int x1 = px(0), y1 = py(0);
    EXPECT_TRUE(has_line(red, x1 - 5, y1 - 5, x1 + 5, y1 - 5));  // the fixed support's square
    // The load arrow ends at node 5 and starts 5 L behind it, along -x.
    bool arrow = false;
    for (const Drawn& d : red)
        if (d.width == 2 && d.x1 == px(0) && d.y1 == py(3.5) && std::abs(d.x2 - px(-5)) <= 1 && d.y2 == py(3.5))
            arrow = true;
    EXPECT_TRUE(arrow);
    const auto circles = canvas.of(Drawn::ellipse);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].x1, px(6) - 5);
}

TEST_F(PerspectiveWindow, NothingButBackgroundAndGridWithoutFigures)
{
    view.ShowFigures = 0;
    view.GridLineDisplay = 1;
    display.GridDefined = 1;
    paint();
    EXPECT_TRUE(canvas.lines_in(MEMBER_BLUE).empty());
    const auto grey = canvas.lines_in(ui::rgb(150, 150, 150));
    // Two Y lines, two X lines, the vertical and two level ticks.
    EXPECT_EQ(grey.size(), 7u);
    EXPECT_EQ(canvas.items.front().colour, ui::rgb(230, 230, 180));
}

// The first X line, the first Y line and the first level start at the
// grid's origin: the Y line's label, written first, stays there, and the
// other two move off it, every grid label clear of the others (boxes of a
// font 10 high: 20/3 pixels a byte, 13 high).
TEST_F(PerspectiveWindow, GridLabelsAtTheOriginStandApart)
{
    view.GridLineDisplay = 1;
    display.GridDefined = 1;
    paint();
    std::vector<Drawn> labels;
    for (const Drawn& d : canvas.of(Drawn::label))
        if (d.colour == ui::rgb(200, 50, 50)) labels.push_back(d);
    ASSERT_EQ(labels.size(), 6u);   // two Y lines, two X lines, two levels
    EXPECT_EQ(labels[0].text, "Y1");
    EXPECT_EQ(labels[0].x1, px(0));
    EXPECT_EQ(labels[0].y1, py(0));
    const auto width = [](const Drawn& d) { return (20 * int(d.text.size()) + 2) / 3; };
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const Drawn &a = labels[i], &b = labels[j];
            const bool apart = a.x1 + width(a) <= b.x1 || b.x1 + width(b) <= a.x1 || a.y1 + 13 <= b.y1 ||
                               b.y1 + 13 <= a.y1;
            EXPECT_TRUE(apart) << a.text << " (" << a.x1 << ", " << a.y1 << ") and " << b.text << " (" << b.x1
                               << ", " << b.y1 << ")";
        }
}

TEST_F(PerspectiveWindow, GroupDisplayShowsOnlyTheFlaggedGroups)
{
    view.PerspectiveItems.display_kind = 1;
    view.NumberFlags[5] = 1;   // the X beam 5-6
    paint();
    const auto blue = canvas.lines_in(MEMBER_BLUE);
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_TRUE(has_line(blue, px(0), py(3.5), px(6), py(3.5)));
}

TEST_F(PerspectiveWindow, ANodeOnTheEyePlaneIsDrawnFarOffNotWrappedAround)
{
    // w = (1 - y) / 1e6 + 1/20 vanishes at y = 50001: the far factor 1e5
    // puts x = 100000 at -1e10 pixels, kept at the canvas's far edge.
    store.node(8) = store.node(7);
    store.node(8).x = 100000.0f, store.node(8).y = 50001.0f;
    paint();
    bool far = false;
    for (const Drawn& d : canvas.lines_in(MEMBER_BLUE))
        if (d.x2 == -1000000000 || d.x1 == -1000000000) far = true;
    EXPECT_TRUE(far);
}

TEST_F(PerspectiveWindow, SupportKindsSensorsAndControlDevices)
{
    view.PerspectiveItems.boundaries = 1;
    view.PerspectiveItems.sensors[1] = 1;
    view.PerspectiveItems.controllers[2] = 1;
    view.PerspectiveItems.joint_solids = 1;
    store.node(1).boundary_flag = 5;    // roller both ways: triangle and three lines
    store.node(2).boundary_flag = -1;   // yellow circle, as code 6
    store.node(3).sensor[1] = 2;        // 1-pixel black
    store.node(4).sensor[1] = 3;        // 2-pixel red
    store.node(4).joint_display = 1;
    MemberRecord& device = store.member(5);
    device.element = 0, device.group = 99, device.stress_output = 3;   // an active brace
    paint();
    const auto red1 = [&] {
        std::vector<Drawn> out;
        for (const Drawn& d : canvas.lines_in(RED))
            if (d.width == 1) out.push_back(d);
        return out;
    }();
    EXPECT_EQ(red1.size(), 3u + 3u);   // triangle and the lines at y + 8, 11, 14
    const int x = px(0), y = py(0);
    EXPECT_TRUE(has_line(red1, x - 5, y + 14, x + 5, y + 14));
    const auto circles = canvas.of(Drawn::ellipse);
    ASSERT_EQ(circles.size(), 4u);      // sensors 3, 4 and the joint of 4, then the support of 2
    EXPECT_EQ(circles[0].width, 1);
    EXPECT_EQ(circles[0].colour, ui::rgb(0, 0, 0));
    EXPECT_EQ(circles[1].colour, RED);
    EXPECT_EQ(circles[2].x2 - circles[2].x1, 12);   // the joint solid: radius 6
    EXPECT_EQ(circles[3].colour, ui::rgb(255, 255, 0));
    // The device drawn again over its member line in the 2-pixel red pen.
    bool device_line = false;
    for (const Drawn& d : canvas.lines_in(RED))
        if (d.width == 2 && has_line({d}, px(0), py(3.5), px(6), py(3.5))) device_line = true;
    EXPECT_TRUE(device_line);
}

}  // namespace
