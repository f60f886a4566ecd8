// The plane-window kernels against hand values: the grid nodes of a small
// grid, the 85 % fit, oblique offsets per window kind, the marks of members
// and nodes, group stepping, the perspective number flags and the storey and
// frame steps.
#include <cmath>

#include <gtest/gtest.h>

#include "modelwork/drawing/plane.h"
#include "modelwork/drawing/view_steps.h"
#include "modelwork/store/duplicate_search.h"
#include "structure/model/member_code.h"

namespace {

using namespace mw;

std::int32_t code(int kind, int storey, int x_line, int y_line)
{
    std::int32_t c = 0;
    dyn::ENCODE_MEMBER_CODE(c, y_line, x_line, 0, storey, kind);
    return c;
}

TEST(GridNodeCoords, TwoLevelsThreeYAndFourXLines)
{
    ModelStore s;
    s.counts.n_level = 2, s.counts.n_y_line = 3, s.counts.n_x_line = 4;
    s.storey_table.resize(2);
    s.grid_y_lines.resize(3);
    s.grid_x_lines.resize(4);
    for (auto& r : s.storey_table) r.height = 3.5f, r.extra[0] = 7;
    for (auto& r : s.grid_y_lines) r.span = 6.0f;
    for (auto& r : s.grid_x_lines) r.span = 5.0f, r.extra[1] = 9;
    s.grid_nodes.resize(10);   // too small: grown, never written past
    GRID_NODE_COORDS(s.counts, s.grid_nodes, s.grid_x_lines, s.grid_y_lines, s.storey_table, 1);
    ASSERT_EQ(s.counts.grid_node_state, 24);
    ASSERT_GE(s.grid_nodes.size(), 24u);
    EXPECT_EQ(s.counts.n_grid_node_records, int(s.grid_nodes.size()));
    const GridNodeRecord& last = s.grid_nodes[23];
    EXPECT_EQ(last.base[0], 15.0f);
    EXPECT_EQ(last.base[1], 12.0f);
    EXPECT_EQ(last.base[2], 3.5f);
    EXPECT_EQ(last.level, 2);
    EXPECT_EQ(last.y_line, 3);
    EXPECT_EQ(last.x_line, 4);
    EXPECT_EQ(last.state, 1);
    // X lines run fastest: node 2 is the second X line of the first Y line.
    EXPECT_EQ(s.grid_nodes[1].base[0], 5.0f);
    EXPECT_EQ(s.grid_nodes[1].base[1], 0.0f);
    EXPECT_EQ(s.grid_nodes[4].base[1], 6.0f);
    EXPECT_EQ(s.storey_table[0].extra[0], 0);
    EXPECT_EQ(s.grid_x_lines[3].extra[1], 0);

    // Mode 2 keeps offsets and marks; the grid origin moves every node.
    s.grid_nodes[23].offset[0] = 0.5f;
    s.grid_nodes[23].state = -1;
    s.counts.grid_origin[2] = 1.0f;
    GRID_NODE_COORDS(s.counts, s.grid_nodes, s.grid_x_lines, s.grid_y_lines, s.storey_table, 2);
    EXPECT_EQ(s.grid_nodes[23].offset[0], 0.5f);
    EXPECT_EQ(s.grid_nodes[23].state, -1);
    EXPECT_EQ(s.grid_nodes[23].base[2], 4.5f);

    // A count below 1 changes nothing.
    s.counts.n_level = 0;
    s.counts.grid_node_state = 99;
    GRID_NODE_COORDS(s.counts, s.grid_nodes, s.grid_x_lines, s.grid_y_lines, s.storey_table, 0);
    EXPECT_EQ(s.counts.grid_node_state, 99);
}

TEST(PlaneExtents, TheModelFillsEightyFivePercentInItsTighterDirection)
{
    struct Case { int kind; std::vector<std::array<float, 3>> points; float scale, uc, vc; };
    const Case cases[] = {
        // plan of a 10 x 4 rectangle in 200 x 100: 200/10 x 0.85 = 17 beats 100/4 x 0.85
        {1, {{0, 0, 0}, {10, 0, 0}, {10, 4, 9}}, 17.0f, 5.0f, 2.0f},
        // Y elevation (x, z) of one storey: the z extent is 0, the width decides
        {2, {{0, 7, 3}, {20, 7, 3}}, 8.5f, 10.0f, 3.0f},
        // X elevation (y, z): 100/2 x 0.85 beats 200/4 x 0.85
        {3, {{5, -2, 0}, {5, 2, 2}}, 42.5f, 0.0f, 1.0f},
        // every node on one vertical line, in plan: both extents 0, scale 1
        {1, {{3, 4, 0}, {3, 4, 8}}, 1.0f, 3.0f, 4.0f},
    };
    for (const Case& c : cases) {
        std::vector<NodeRecord> nodes(c.points.size());
        for (std::size_t i = 0; i < nodes.size(); ++i)
            nodes[i].x = c.points[i][0], nodes[i].y = c.points[i][1], nodes[i].z = c.points[i][2];
        float scale = 0;
        std::array<float, 2> centre{};
        PLANE_EXTENTS_NODES(c.kind, scale, centre, {200, 100}, int(nodes.size()), nodes);
        EXPECT_FLOAT_EQ(scale, c.scale) << "kind " << c.kind;
        EXPECT_FLOAT_EQ(centre[0], c.uc);
        EXPECT_FLOAT_EQ(centre[1], c.vc);
    }
    // No node: centre (0, 0) and a scale of 0.85 min(w, h) / 2e10.
    float scale = 0;
    std::array<float, 2> centre{9, 9};
    PLANE_EXTENTS_NODES(1, scale, centre, {200, 100}, 0, {});
    EXPECT_EQ(centre[0], 0.0f);
    EXPECT_EQ(centre[1], 0.0f);
    EXPECT_NEAR(scale, 0.85 * 100 / 2e10, 1e-14);

    // The grid form reads the base coordinates only.
    std::vector<GridNodeRecord> grid(2);
    grid[1].base[0] = 10, grid[1].base[1] = 4, grid[1].offset[0] = 100;
    PLANE_EXTENTS_GRID(1, scale, centre, {200, 100}, 2, grid);
    EXPECT_FLOAT_EQ(scale, 17.0f);
}

TEST(PlaneProjectNodes, ObliqueDepthShiftsByWindowKind)
{
    // Node (1, 2, 3), scale 10, centre (0, 0), window centre (100, 50), G = 0.5.
    struct Case { int kind, turn; float g; float x, y; };
    const Case cases[] = {
        {1, 1, 0.0f, 110, 30},                    // plan (x, y)
        {1, 1, 0.5f, 100 + 10 * 2.5f, 50 - 10 * 3.5f},   // (x + Gz, y + Gz)
        {3, 1, 0.5f, 100 + 10 * 2.5f, 50 - 10 * 2.5f},   // (y + Gx, z - Gx)
        {2, 1, 0.5f, 100 + 10 * 2.0f, 50 - 10 * 4.0f},   // (x + Gy, z + Gy)
        {2, 2, 0.5f, 100 + 10 * 1.5f, 50 - 10 * 2.5f},   // (y - Gx, z - Gx)
        {2, 3, 0.5f, 100 - 10 * 2.0f, 50 - 10 * 2.0f},   // (-x - Gy, z - Gy)
        {2, 4, 0.5f, 100 - 10 * 1.5f, 50 - 10 * 3.5f},   // (-y + Gx, z + Gx)
        {2, 3, 0.0f, 110, 20},                    // no offset: no turn
    };
    for (const Case& c : cases) {
        std::vector<NodeRecord> nodes(1);
        nodes[0].x = 1, nodes[0].y = 2, nodes[0].z = 3, nodes[0].state = -1;
        PLANE_PROJECT_NODES(c.kind, 10.0f, {0, 0}, 100, 50, 1, nodes, {}, c.g, c.turn);
        EXPECT_FLOAT_EQ(nodes[0].window_x, c.x) << "kind " << c.kind << " turn " << c.turn;
        EXPECT_FLOAT_EQ(nodes[0].window_y, c.y) << "kind " << c.kind << " turn " << c.turn;

        // A grid node at the same point lands on the same pixel.
        ModelCounts counts;
        counts.grid_node_state = 1;
        std::vector<GridNodeRecord> grid(1);
        grid[0].base[0] = 1, grid[0].base[1] = 2, grid[0].offset[2] = 3;
        PLANE_PROJECT_GRID_NODES(counts, grid, c.kind, 0, 0, 10.0f, {0, 0}, 100, 50, c.g, c.turn);
        EXPECT_FLOAT_EQ(grid[0].window[0], c.x);
        EXPECT_FLOAT_EQ(grid[0].window[1], c.y);
        EXPECT_EQ(grid[0].state, 1);
    }
}

TEST(PlaneProjectGridNodes, OnlyTheShownPlaneIsMarked)
{
    ModelCounts counts;
    counts.grid_node_state = 3;
    std::vector<GridNodeRecord> grid(3);
    grid[0].level = 1, grid[1].level = 2, grid[2].level = 2, grid[2].state = -1;
    grid[2].window[0] = 77;
    PLANE_PROJECT_GRID_NODES(counts, grid, 1, 1, 1, 1.0f, {0, 0}, 10, 10, 0.0f, 1);
    EXPECT_EQ(grid[0].state, 1);
    EXPECT_EQ(grid[1].state, 0);
    EXPECT_EQ(grid[2].state, -1);
    EXPECT_EQ(grid[2].window[0], 0.0f);   // off the plane and never drawn: window cleared
}

TEST(PlanePoints, ObliquePointSignsFollowTheKind)
{
    float x = 0, y = 0;
    PLANE_POINT_OBLIQUE(3, x, y, 1, 1, 2, 10.0f, {0, 0}, 0, 0, 0.5f);
    EXPECT_FLOAT_EQ(x, 20);
    EXPECT_FLOAT_EQ(y, 0);    // X elevation: depth down
    PLANE_POINT_OBLIQUE(1, x, y, 1, 1, 2, 10.0f, {0, 0}, 0, 0, 0.5f);
    EXPECT_FLOAT_EQ(y, -20);  // other kinds: depth up
    PLANE_POINT_TO_WINDOW(x, y, 3, 4, 2.0f, {1, 1}, 50, 60);
    EXPECT_FLOAT_EQ(x, 54);
    EXPECT_FLOAT_EQ(y, 54);
}

TEST(MarkVisibleMembers, PlaneKindSwitchesAndHighlight)
{
    std::vector<MemberRecord> m(6);
    m[0].code = code(1, 2, 1, 1);           // column of storey 2
    m[1].code = code(2, 1, 1, 1);           // X beam of storey 1
    m[2].code = 123;                        // plain code
    m[3].code = code(11, 2, 1, 1);          // connected damper: the isolator switch
    m[4].code = code(1, 2, 3, 1), m[4].group = 7;
    m[5].code = code(1, 2, 1, 1), m[5].state = -1;
    std::array<int, 13> shown{};
    shown.fill(1);
    shown[5] = 0;
    MARK_VISIBLE_MEMBERS(1, 2, 6, m, 1, 7, shown);
    EXPECT_EQ(m[0].state, 1);
    EXPECT_EQ(m[1].state, 0);
    EXPECT_EQ(m[2].state, 0);   // a plain code leaves a storey plan
    EXPECT_EQ(m[3].state, 0);
    EXPECT_EQ(m[4].state, 3);
    EXPECT_EQ(m[5].state, -1);
    MARK_VISIBLE_MEMBERS(0, 0, 6, m, 0, 0, shown);
    EXPECT_EQ(m[2].state, 1);   // but stays in the whole-model plan
    EXPECT_EQ(m[3].state, 1);   // and no switch applies there
    EXPECT_EQ(m[5].state, -1);

    // Linked: the Y elevation of line 1 showing X line 3 as the linked plane.
    MARK_VISIBLE_MEMBERS_LINKED(2, 3, 2, 1, 3, 6, m, 1, 7, shown);
    EXPECT_EQ(m[0].state, 1);
    EXPECT_EQ(m[4].state, 3);   // on X line 3 and of the selected group
    MARK_VISIBLE_MEMBERS_LINKED(2, 3, 2, 1, 3, 6, m, 0, 0, shown);
    EXPECT_EQ(m[4].state, 2);
    EXPECT_EQ(m[5].state, -1);
}

TEST(MarkPlaneNodes, PlaneAndLinkedMarks)
{
    ModelCounts c;
    c.n_node = 3;
    std::vector<NodeRecord> n(3);
    n[0].storey = 1, n[0].y_line = 1;
    n[1].storey = 2, n[1].y_line = 2;
    n[2].storey = 1, n[2].y_line = 2, n[2].state = -1;
    MARK_PLANE_NODES(c, n, 1, 1, 1);
    EXPECT_EQ(n[0].state, 1);
    EXPECT_EQ(n[1].state, 0);
    EXPECT_EQ(n[2].state, -1);
    MARK_PLANE_NODES_LINKED(c, n, 2, 2, 2, 1, 2);
    EXPECT_EQ(n[0].state, 0);
    EXPECT_EQ(n[1].state, 2);
}

TEST(StepDisplayGroup, NextLargerSmallerAndTheEnds)
{
    ModelCounts c;
    c.n_member = 3;
    std::vector<MemberRecord> m(3);
    m[0].group = 4, m[1].group = 9, m[2].group = 2;
    struct Case { int number, mode, number_out, flag_out; };
    const Case cases[] = {{4, 1, 9, 0}, {4, 2, 2, 0}, {9, 1, 9, 1}, {2, 2, 2, 1}, {0, 0, 9, 0}, {5, 7, 5, 7}};
    for (const Case& k : cases) {
        int number = k.number, flag = k.mode;
        STEP_DISPLAY_GROUP(c, m, number, flag);
        EXPECT_EQ(number, k.number_out) << k.number << " mode " << k.mode;
        EXPECT_EQ(flag, k.flag_out) << k.number << " mode " << k.mode;
    }
    int flag = 1, number = 3;
    c.n_member = 0;
    STEP_DISPLAY_GROUP(c, m, number, flag);
    EXPECT_EQ(flag, 1);

    int load_flag = 0;
    const float loads[6] = {0, 0, 0, 0, -0.0f, NAN};
    LOAD_CASE_NONZERO(load_flag, loads);
    EXPECT_EQ(load_flag, 1);
}

// The node check's highlighting: nothing for a bare node; a load case by
// any of its six components, each stage's mass, an equal-displacement
// code; the choices that are searches (11, 12) highlight nothing.
TEST(NodeCheckItem, TheNodesThatCarryTheChosenItem)
{
    NodeRecord n;
    for (int item = 0; item <= 12; ++item) EXPECT_FALSE(node_carries_check_item(n, item)) << item;
    n.load[4][5] = 1.0f;   // dload3 Mz
    n.mass[1] = 5.0f;
    n.fixity[2] = -(10 * 7 + 3);
    n.rigid_group = 2;
    struct Case {
        int item;
        bool on;
    };
    const Case cases[] = {{CHECK_DLOAD3, true},  {CHECK_DLOAD2, false}, {CHECK_MASS2, true},
                          {CHECK_MASS1, false},  {CHECK_EQUAL_DISPLACEMENT, true}, {CHECK_BOUNDARY, false},
                          {CHECK_RIGID_FLOOR, true}, {CHECK_SAME_NODES, false}, {CHECK_SAME_MEMBERS, false}};
    for (const Case& c : cases) EXPECT_EQ(node_carries_check_item(n, c.item), c.on) << c.item;
    n.boundary_flag = 1;
    EXPECT_TRUE(node_carries_check_item(n, CHECK_BOUNDARY));
}

TEST(NumberFlags, RangesFromTheDialogNumbers)
{
    std::vector<MemberRecord> m(2);
    m[0].group = 12, m[1].group = 3;
    struct Case { std::array<int, 8> numbers; std::vector<int> set; };
    const Case cases[] = {
        {{3, -6}, {3, 4, 5, 6}},
        {{-4}, {1, 2, 3, 4}},
        {{0, -5}, {1, 2, 3, 4, 5}},          // the zero restarts the range at 1
        {{10, -30}, {10, 11, 12}},           // clamped to the largest group
        {{2, 0, 0, 0, 0, 0, 9, 9}, {2}},     // the seventh and eighth are not read
    };
    for (const Case& c : cases) {
        std::array<int, NUMBER_FLAG_COUNT + 1> flags{};
        flags[1] = flags[20] = 1;
        rebuild_number_flags(flags, 1, c.numbers, m, 2);
        std::vector<int> set;
        for (int g = 1; g <= 12; ++g)
            if (flags[std::size_t(g)]) set.push_back(g);
        EXPECT_EQ(set, c.set);
        EXPECT_EQ(flags[20], 1);   // past the largest group: untouched
    }
    // No members: nothing changes.
    std::array<int, NUMBER_FLAG_COUNT + 1> flags{};
    flags[1] = 1;
    rebuild_number_flags(flags, 2, {5}, m, 0);
    EXPECT_EQ(flags[1], 1);
}

TEST(PlaneSteps, StoreysAndFramesWrapAtBothEnds)
{
    struct Case { int index, count; PlaneStep step; int out; };
    const Case cases[] = {
        {3, 3, PlaneStep::up, 1}, {1, 3, PlaneStep::down, 3}, {0, 3, PlaneStep::down, 3},
        {2, 3, PlaneStep::up, 3}, {2, 5, PlaneStep::first, 1}, {2, 5, PlaneStep::last, 5},
    };
    for (const Case& c : cases) EXPECT_EQ(step_plane_index(c.index, c.count, c.step), c.out);
    ModelCounts counts;
    counts.n_level = 4, counts.n_y_line = 3, counts.n_x_line = 2;
    EXPECT_EQ(plane_count(counts, 1), 4);
    EXPECT_EQ(plane_count(counts, 2), 3);
    EXPECT_EQ(plane_count(counts, 3), 2);
}

TEST(GridZones, LookupsOfTheZoneTable)
{
    GridZoneTable z;
    z.words[2] = 3;                  // zone 1 is polar
    z.words[72] = 5, z.words[82] = 8;
    z.set_real(152, 2.5f), z.set_real(162, 12.0f);
    z.words[690 + 4] = 1;            // Y line 4 in zone 1
    ZoneAxis a;
    GetSubWindowParams(z, 1, 1, a);
    EXPECT_EQ(a.first, 5);
    EXPECT_EQ(a.last, 8);
    GetSubWindowParams(z, 1, 2, a);
    EXPECT_EQ(a.offset, 2.5f);
    EXPECT_EQ(a.total, 12.0f);
    a.first = 42;
    GetSubWindowParams(z, 1, 4, a);
    EXPECT_EQ(a.first, 42);
    int zone = -1, kind = -1;
    GetDisplayedLine(z, 2, 4, zone, kind);
    EXPECT_EQ(zone, 1);
    EXPECT_EQ(kind, 3);
    GetDisplayedLine(z, 2, 0, zone, kind);
    EXPECT_EQ(zone, 0);
    EXPECT_EQ(kind, 0);
}

}  // namespace
