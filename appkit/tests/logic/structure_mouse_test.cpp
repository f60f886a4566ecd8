// The mouse in a structure window: the drag mode of each gesture, drags
// that move the L frame's picture where the rotation, turn, scale and pan
// put it (an eye far out on +Y makes the projection a plain parallel one of
// scale p, so the closed forms hold within a pixel), the right-click
// choice, and the pick of a member or node with its message.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "appkit/logic/result_registry.h"
#include "appkit/logic/structure_mouse.h"
#include "appkit/logic/wireframe.h"
#include "appkit/tests/logic/display_models.h"

namespace {

using namespace appkit;
using test::l_frame;

constexpr unsigned SHIFT = MOUSE_SHIFT, CTRL = MOUSE_CONTROL;

TEST(StructureMouse, DragModeOfEachGesture)
{
    struct Case { bool dbl; unsigned keys; int mode; };
    const Case cases[] = {
        {false, 0, -1},           {false, SHIFT, 0}, {false, CTRL, 1}, {false, SHIFT | CTRL, 1},
        {true, 0, -1},            {true, SHIFT, 2},  {true, CTRL, 3},  {true, SHIFT | CTRL, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(drag_mode_for(c.dbl, c.keys), c.mode) << c.dbl << " " << c.keys;

    // Only a structure window starts a drag.
    StructureDrag d;
    EXPECT_FALSE(begin_structure_drag(d, KIND_GRAPH, false, SHIFT, 5, 5));
    EXPECT_FALSE(d.dragging);
    EXPECT_FALSE(begin_structure_drag(d, KIND_NONE, false, 0, 5, 5));
    dyn::disp::ViewParameters v = opening_view({0, 1e6f, 0}, {0, 0, 0}, 1.0f);
    EXPECT_FALSE(drag_structure(d, v, 50, 50, 1.0f, {0, 0, 0}));
    EXPECT_TRUE(begin_structure_drag(d, KIND_STRUCTURE, true, CTRL, 5, 6));
    EXPECT_EQ(d.mode, 3);
    EXPECT_EQ(d.x, 5);
    EXPECT_EQ(d.y, 6);
}

struct Picture {
    dyn::disp::DisplayModel model = l_frame();
    dyn::disp::ViewParameters view = opening_view({0.0f, 1e6f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1.0f);
    DisplaySnapshot step;
    PresentationSettings settings;
    // Projected (x, y) of node k.
    std::pair<float, float> node(int k)
    {
        const StructureScene s{model, view, 400, 300, step, settings, {}, {1, 1, 1}, {}};
        const auto xy = project_undeformed_nodes(s);
        return {xy[2 * std::size_t(k - 1)], xy[2 * std::size_t(k - 1) + 1]};
    }
    void drag(unsigned keys, bool dbl, int x0, int y0, int x1, int y1)
    {
        StructureDrag d;
        ASSERT_TRUE(begin_structure_drag(d, KIND_STRUCTURE, dbl, keys, x0, y0));
        // Two moves: the second starts where the first ended.
        ASSERT_TRUE(drag_structure(d, view, (x0 + x1) / 2, (y0 + y1) / 2, 1.0f, {0, 0, 0}));
        ASSERT_TRUE(drag_structure(d, view, x1, y1, 1.0f, {0, 0, 0}));
    }
};

TEST(StructureMouse, ShiftDragRotatesThePictureByTheDraggedAngle)
{
    Picture p;
    const auto [x0, y0] = p.node(2);   // column top, 300 straight above the centre
    EXPECT_NEAR(x0, 200.0f, 1.0f);
    EXPECT_NEAR(y0, 150.0f - 300.0f, 1.0f);
    // 40 pixels to the left: 0.01 rad per pixel about the line of sight.
    p.drag(SHIFT, false, 300, 100, 260, 100);
    const auto [x, y] = p.node(2);
    const double angle = 0.4;
    EXPECT_NEAR(std::hypot(x - 200.0, y - 150.0), 300.0, 1.0);
    EXPECT_NEAR(std::abs(x - 200.0), 300.0 * std::sin(angle), 1.0);
    EXPECT_NEAR(150.0 - y, 300.0 * std::cos(angle), 1.0);
    // The origin stays at the centre.
    EXPECT_NEAR(p.node(1).first, 200.0f, 1.0f);
    EXPECT_NEAR(p.node(1).second, 150.0f, 1.0f);
}

TEST(StructureMouse, CtrlDragTurnsThePlanAboutTheVertical)
{
    Picture p;
    EXPECT_NEAR(p.node(3).first, 700.0f, 1.0f);   // beam end 500 to the right
    // 50 pixels to the right: 0.02 rad per pixel about the vertical.
    p.drag(CTRL, false, 100, 100, 150, 100);
    EXPECT_NEAR(std::abs(p.node(3).first - 200.0), 500.0 * std::cos(1.0), 1.0);
    EXPECT_NEAR(p.node(3).second, 150.0f, 1.0f);
    EXPECT_NEAR(p.node(2).first, 200.0f, 1.0f);   // the column turns in itself
    EXPECT_NEAR(p.node(2).second, -150.0f, 1.0f);
}

TEST(StructureMouse, PlainDragScalesAndDoubleClickDragsPan)
{
    {
        Picture p;
        // Towards the lower right by 60 + 40: the scale grows by 0.002 per pixel.
        p.drag(0, false, 100, 100, 160, 140);
        EXPECT_NEAR(p.view.scale, 1.2f, 1e-5f);
        EXPECT_NEAR(p.node(3).first - 200.0, 600.0, 1.0);
        EXPECT_NEAR(150.0 - p.node(2).second, 360.0, 1.0);
    }
    {
        Picture p;
        // Shift + double-click drag 5 pixels right, 3 up: the origin moves 10 model units a pixel.
        p.drag(SHIFT, true, 100, 100, 105, 97);
        EXPECT_NEAR(std::abs(p.node(1).first - 200.0), 50.0, 1.0);
        EXPECT_NEAR(std::abs(p.node(1).second - 150.0), 30.0, 1.0);
    }
    {
        Picture p;
        // Ctrl + double-click drag moves along Y: seen from +Y only the height changes.
        p.drag(CTRL, true, 100, 100, 105, 100);
        EXPECT_NEAR(p.node(1).first, 200.0f, 1.0f);
        EXPECT_NEAR(p.node(1).second, 150.0f, 1.0f);
        EXPECT_NEAR(std::abs(p.view.origin[1]), 50.0f, 1e-3f);
    }
}

TEST(StructureMouse, RightClickChoice)
{
    struct Case { int kind, solid; unsigned keys; RightClick want; };
    const Case cases[] = {
        {KIND_STRUCTURE, 0, 0, RightClick::menu},      {KIND_STRUCTURE, 0, SHIFT, RightClick::member},
        {KIND_STRUCTURE, 0, CTRL, RightClick::node},   {KIND_STRUCTURE, 0, SHIFT | CTRL, RightClick::node},
        {KIND_STRUCTURE, 1, SHIFT, RightClick::menu},  {KIND_STRUCTURE, 1, CTRL, RightClick::menu},
        {KIND_GRAPH, 0, SHIFT, RightClick::menu},      {KIND_NONE, 0, CTRL, RightClick::menu},
    };
    for (const Case& c : cases)
        EXPECT_EQ(right_click_choice(c.kind, c.solid, c.keys), c.want) << c.kind << " " << c.solid << " " << c.keys;
}

TEST(StructureMouse, PickNamesTheNearestMemberAndItsNearerNode)
{
    Picture p;
    const StructureScene s{p.model, p.view, 400, 300, p.step, p.settings, {}, {1, 1, 1}, {}};
    // The beam's midpoint is (450, 150), the column's (200, 0).
    struct Case { int x, y, member, node; };
    const Case cases[] = {{600, 160, 2, 3}, {300, 150, 2, 1}, {210, -20, 1, 2}, {190, 120, 1, 1}};
    for (const Case& c : cases) {
        const StructurePick pick = pick_structure(s, c.x, c.y);
        EXPECT_EQ(pick.member, c.member) << c.x << "," << c.y;
        EXPECT_EQ(pick.node, c.node) << c.x << "," << c.y;
    }
    // With only group 1 shown the beam cannot be picked.
    p.settings.group_display = 1;
    p.settings.group_visible = {1, 0};
    const StructureScene g{p.model, p.view, 400, 300, p.step, p.settings, {}, {1, 1, 1}, {}};
    EXPECT_EQ(pick_structure(g, 600, 160).member, 1);

    StructurePick pick;
    pick.member = 12;
    pick.node = 7;
    EXPECT_EQ(pick_message(pick, false), " Number of Member : 12 ");
    EXPECT_EQ(pick_message(pick, true), " Number of Node \x81\x46" "7  ");   // full-width colon in CP932
}

}  // namespace
