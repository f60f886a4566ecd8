// The builders' projected picture: the view a window opens with, the drags
// of the left button, the mapping onto paper and the pick of the nearest
// node and member.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "appkit/tests/logic/recording_canvas.h"
#include "builderkit/app/logic/structure_view.h"

namespace {

using namespace sm::app;

// Two frames 500 apart, 600 wide and 700 high: their box is 600 x 500 x
// 700 about (300, 250, 350).
const std::vector<ModelPoint> FRAMES = {{0, 0, 0},     {600, 0, 0},     {0, 0, 700},     {600, 0, 700},
                                        {0, 500, 0},   {600, 500, 0},   {0, 500, 700},   {600, 500, 700}};

double distance(ScreenPoint a, ScreenPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A case that names no view (eye on target): the box's centre at the
// window's centre, every corner inside the window; the Properties of
// Window origin replaces the centre only on the axes it chooses.
TEST(StructureView, ACaseWithoutAViewOpensOnTheModelsBox)
{
    StructureView v = open_structure_view(FRAMES, {0, 0, 0}, {0, 0, 0}, 60.0f, 800, 600);
    const PictureMap map = window_map(v, 800, 600);
    const ScreenPoint c = map.at({300, 250, 350});
    EXPECT_NEAR(c.x, 400.0f, 0.5f);
    EXPECT_NEAR(c.y, 300.0f, 0.5f);
    for (const ScreenPoint& p : map_points(map, FRAMES)) {
        EXPECT_GT(p.x, 0.0f);
        EXPECT_LT(p.x, 800.0f);
        EXPECT_GT(p.y, 0.0f);
        EXPECT_LT(p.y, 600.0f);
    }
    // The upper corners stand above the lower ones.
    EXPECT_LT(map.at({0, 0, 700}).y, map.at({0, 0, 0}).y);
    set_graph_origin(v, {0, 2, 0}, {99, -1000, 99});
    EXPECT_EQ(v.view.origin, (dyn::disp::Point3{300, -1000, 350}));
    set_graph_origin(v, {0, 0, 0}, {99, 99, 99});
    EXPECT_EQ(v.view.origin, (dyn::disp::Point3{300, 250, 350}));
}

// Press at (100, 100), move to (90, 80): previous minus current is dx 10,
// dy 20. Shift turns a0 by 0.01 dx and a1 by -0.01 dy, Ctrl (also with
// Shift) turns a2 by -0.02 (dx + dy), no key scales by -0.002 (dx + dy) of
// the reference scale; a move without a press changes nothing.
TEST(StructureView, TheLeftButtonTurnsZoomsAndScales)
{
    struct Case { unsigned keys; std::array<float, 3> angles; float scale_change; };
    const Case cases[] = {
        {appkit::MOUSE_SHIFT, {0.1f, -0.2f, 0.0f}, 0.0f},
        {appkit::MOUSE_CONTROL, {0.0f, 0.0f, -0.6f}, 0.0f},
        {appkit::MOUSE_CONTROL | appkit::MOUSE_SHIFT, {0.0f, 0.0f, -0.6f}, 0.0f},
        {0u, {0.0f, 0.0f, 0.0f}, -0.06f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.keys);
        StructureView v = open_structure_view(FRAMES, {0, 0, 0}, {0, 0, 0}, 60.0f, 800, 600);
        const float scale = v.view.scale;
        EXPECT_FALSE(drag_view_to(v, 50, 50));
        begin_view_drag(v, k.keys, 100, 100);
        const PictureMap before = window_map(v, 800, 600);
        ASSERT_TRUE(drag_view_to(v, 90, 80));
        for (std::size_t a = 0; a < 3; ++a) EXPECT_NEAR(v.view.angles[a], k.angles[a], 1e-6f);
        EXPECT_NEAR(v.view.scale, scale + k.scale_change * v.reference, 1e-4f * scale);
        // The picture follows: a turn moves the corner, a scale changes the
        // frame's width in proportion (the eye far out).
        const PictureMap after = window_map(v, 800, 600);
        if (k.scale_change != 0.0f) {
            const double w0 = distance(before.at({0, 0, 0}), before.at({600, 0, 0}));
            const double w1 = distance(after.at({0, 0, 0}), after.at({600, 0, 0}));
            EXPECT_NEAR(w1 / w0, v.view.scale / scale, 1e-3);
        } else {
            EXPECT_GT(distance(before.at({0, 0, 700}), after.at({0, 0, 700})), 1.0);
        }
        EXPECT_TRUE(end_view_drag(v));
        EXPECT_FALSE(drag_view_to(v, 10, 10));
        EXPECT_FALSE(end_view_drag(v));
    }
    EXPECT_EQ(cursor_text(12, 345), "x = 12  y = 345");
}

// The window's picture on paper: scaled by s from the frame's top left.
TEST(StructureView, PaperTakesTheWindowsPictureScaled)
{
    const StructureView v = open_structure_view(FRAMES, {0, 0, 0}, {0, 0, 0}, 60.0f, 800, 600);
    const PictureMap window = window_map(v, 800, 600);
    const PictureMap paper = paper_map(window, 4.0f, 100, 200);
    for (const ModelPoint& p : FRAMES) {
        const ScreenPoint w = window.at(p), q = paper.at(p);
        EXPECT_NEAR(q.x, 100.0f + 4.0f * w.x, 1e-2f);
        EXPECT_NEAR(q.y, 200.0f + 4.0f * w.y, 1e-2f);
    }
}

// Points 1 (0, 0), 2 (100, 0), 3 (100, 0) again, 4 (1100, 1000); members
// 1-2, 2-4, 1-3.
TEST(PickNearestNodeMember, NearestByWindowDistanceLowerNumberOnATie)
{
    const std::vector<ScreenPoint> points = {{0, 0}, {100, 0}, {100, 0}, {1100, 1000}};
    const std::vector<std::array<std::int32_t, 2>> members = {{1, 2}, {2, 4}, {1, 3}};
    struct Case { int x, y; const char* shown; float shift; int node, member; };
    const Case cases[] = {
        {90, 5, "1111", 0, 2, 1},      // nodes 2 and 3 tie: 2; members 1 and 3 tie: 1
        {90, 5, "1011", 0, 3, 3},      // node 2 hidden: its members go too
        {1000, 900, "1111", 0, 4, 2},  // node 4 and the mid-point of 2-4
        {-3000, 0, "1111", 0, 1, 1},   // farther than 1000 pixels from all: the first
        {-3000, 0, "0111", 0, 2, 2},   // ... that is shown
        {50, 20, "1111", 20, 1, 1},    // members moved 20 across: still the first
        {70, 0, "1111", 20, 2, 1},
        {0, 0, "0000", 0, 0, 0},       // nothing shown: nothing picked
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.x << " " << k.y << " " << k.shown);
        const std::string shown = k.shown;
        const NodeMemberPick p = PICK_NEAREST_NODE_MEMBER(
            points, members, k.x, k.y, [&shown](int n) { return shown[std::size_t(n - 1)] == '1'; },
            [&k](int) { return k.shift; });
        EXPECT_EQ(p.node, k.node);
        EXPECT_EQ(p.member, k.member);
    }
    EXPECT_EQ(PICK_NEAREST_NODE_MEMBER({}, {}, 0, 0).node, 0);
}

// The picked member red and 2 pixels wide over the others in 1-pixel
// blue, a picked node a red circle of radius 5; members on hidden nodes
// left out.
TEST(HighlightedMember, RedOverTheOthers)
{
    const std::vector<ScreenPoint> points = {{10, 10}, {110, 10}, {110, 210}};
    const std::vector<std::array<std::int32_t, 2>> members = {{1, 2}, {2, 3}};
    appkit::test::RecordingCanvas c;
    DrawHighlightedMember(c, points, members, 2, false);
    const auto lines = c.of(appkit::test::Drawn::line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].colour, ui::rgb(0, 0, 200));
    EXPECT_EQ(lines[0].width, 1);
    EXPECT_EQ(lines[2].colour, ui::rgb(255, 0, 0));
    EXPECT_EQ(lines[2].width, 2);
    EXPECT_EQ(lines[2].x1, 110);
    EXPECT_EQ(lines[2].y2, 210);
    appkit::test::RecordingCanvas node;
    DrawHighlightedMember(node, points, members, 3, true, [](int n) { return n != 1; }, true);
    ASSERT_EQ(node.of(appkit::test::Drawn::line).size(), 1u);
    EXPECT_EQ(node.of(appkit::test::Drawn::line)[0].colour, ui::rgb(255, 255, 255));
    const auto circles = node.of(appkit::test::Drawn::ellipse);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].x1, 105);
    EXPECT_EQ(circles[0].y2, 215);
}

}  // namespace
