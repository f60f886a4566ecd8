// The pickers against hand-computed Manhattan distances: nearest records
// with ties to the lower number, deleted and off-plane records passed over,
// inclusive rectangles, member kinds and ends, and the new node under a
// press in each plane window.
#include <gtest/gtest.h>

#include "modelwork/editing/pick.h"
#include "structure/model/member_code.h"

namespace {

using namespace mw;

std::int32_t code(int kind)
{
    std::int32_t c = 0;
    dyn::ENCODE_MEMBER_CODE(c, 1, 1, 0, 1, kind);
    return c;
}

std::vector<NodeRecord> nodes_at(std::initializer_list<std::pair<float, float>> points)
{
    std::vector<NodeRecord> v;
    for (auto [x, y] : points) {
        NodeRecord r;
        r.window_x = x, r.window_y = y, r.state = 1;
        v.push_back(r);
    }
    return v;
}

TEST(NearestNode, ManhattanTiesStatesAndDistance)
{
    // Press at (10, 10). Node 1 at (13, 10): 3; node 2 at (11, 12): 3 (tie);
    // node 3 at (10, 11): 1 but deleted; node 4 at (10, 12): 2 but state 0.
    auto nodes = nodes_at({{13, 10}, {11, 12}, {10, 11}, {10, 12}});
    nodes[2].state = -1, nodes[3].state = 0;
    struct Case { int min_state; int expect; } cases[] = {{1, 1}, {0, 4}};
    for (const Case& c : cases) {
        int r = 0;
        NEAREST_NODE(c.min_state, r, nodes, 4, 10, 10);
        EXPECT_EQ(r, c.expect) << "min state " << c.min_state;
    }
    // One node far outside the window is still picked; none gives -1.
    auto far = nodes_at({{-5000, 9000}});
    int r = 0;
    NEAREST_NODE(1, r, far, 1, 10, 10);
    EXPECT_EQ(r, 1);
    NEAREST_NODE(1, r, far, 0, 10, 10);
    EXPECT_EQ(r, -1);
    // A count past the array reads nothing past it.
    NEAREST_NODE(1, r, far, 50, 10, 10);
    EXPECT_EQ(r, 1);
}

TEST(NearestGridNode, AndTheNodeNearestToIt)
{
    std::vector<GridNodeRecord> grid(3);
    grid[0].window[0] = 100, grid[0].window[1] = 100, grid[0].state = 1;
    grid[1].window[0] = 20.7f, grid[1].window[1] = 30.9f, grid[1].state = 1;
    grid[2].window[0] = 20, grid[2].window[1] = 30, grid[2].state = -1;
    // Nodes: 1 at (21, 30) is 1 from (20, 30) (the truncated grid point),
    // 2 at (20, 31) also 1: the lower wins; node 2's state 0 still counts.
    auto nodes = nodes_at({{21, 30}, {20, 31}});
    nodes[0].state = 0;
    int node = 0, g = 0;
    NEAREST_GRID_NODE_AND_NODE(1, node, g, grid, 3, 22, 33, nodes, 2);
    EXPECT_EQ(g, 2);
    EXPECT_EQ(node, 1);
    nodes[0].state = -1;
    NEAREST_GRID_NODE_AND_NODE(1, node, g, grid, 3, 22, 33, nodes, 2);
    EXPECT_EQ(node, 2);
    NEAREST_GRID_NODE_AND_NODE(2, node, g, grid, 3, 22, 33, nodes, 2);
    EXPECT_EQ(g, -1);
    EXPECT_EQ(node, -1);
}

TEST(NearestMember, KindsMidpointsAndEnds)
{
    // Nodes on a row 0, 10, 20, 30 px; members 1 (1-2, X beam), 2 (2-3, Y
    // beam), 3 (3-4, column). Midpoints at 5, 15, 25.
    auto nodes = nodes_at({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    std::vector<MemberRecord> m(3);
    const int kinds[] = {2, 3, 1};
    for (int k = 0; k < 3; ++k) m[k].i_node = k + 1, m[k].j_node = k + 2, m[k].code = code(kinds[k]), m[k].state = 1;
    struct Case { int kind; int x; int expect; } cases[] = {
        {2, 25, 2},    // both beams: member 2 at 15 is nearer to 25 than member 1
        {3, 0, 2},     // only Y beams
        {2, 10, 1},    // tie between 5 and 15: the lower number
        {99, 24, 3},   // every kind
        {4, 10, -1},   // no brace
    };
    for (const Case& c : cases) {
        int r = 0;
        NEAREST_MEMBER(1, r, m, nodes, 3, c.kind, c.x, 0);
        EXPECT_EQ(r, c.expect) << "kind " << c.kind << " at " << c.x;
    }

    struct EndCase { int window; int x; int member; int end; } ends[] = {
        {2, 15, 2, 1},   // plan: beams; press exactly between both ends: end 1
        {2, 18, 2, 2},   // nearer the j end
        {3, 27, 3, 2},   // Y elevation: columns and X beams, not Y beams
        {4, 5, 2, 1},    // X elevation: Y beams and columns; member 2 midpoint 15 (10) vs 3 at 25 (20)
        {1, 5, -1, 1},   // perspective: nothing
        {5, 5, -1, 1},
    };
    for (const EndCase& c : ends) {
        int r = 0, end = 0;
        NEAREST_MEMBER_END(c.window, 1, r, m, nodes, 3, c.x, 0, end);
        EXPECT_EQ(r, c.member) << "window " << c.window << " at " << c.x;
        EXPECT_EQ(end, c.end) << "window " << c.window << " at " << c.x;
    }
}

TEST(RectangleSearch, InclusiveBoundsCountThenFill)
{
    auto nodes = nodes_at({{10, 10}, {20, 20}, {21, 20}, {15, 15}});
    nodes[3].state = -1;
    const PickRect rect{10, 20, 10, 20};
    int count = 0;
    std::vector<int> list;
    NODES_IN_RECT(0, rect, count, 1, list, nodes, 4);
    EXPECT_EQ(count, 2);
    EXPECT_TRUE(list.empty());
    NODES_IN_RECT(1, rect, count, 1, list, nodes, 4);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));

    // Members: 1-2 inside, 2-3 has an end outside.
    std::vector<MemberRecord> m(2);
    m[0].i_node = 1, m[0].j_node = 2, m[1].i_node = 2, m[1].j_node = 3;
    for (auto& r : m) r.code = code(2), r.state = 1;
    MEMBERS_IN_RECT(1, rect, count, 1, list, m, nodes, 2, 2);
    EXPECT_EQ(list, (std::vector<int>{1}));

    // Grid nodes: deleted ones only for the group registration's search.
    std::vector<GridNodeRecord> grid(3);
    for (auto& g : grid) g.window[0] = 12, g.window[1] = 12;
    grid[0].state = 1, grid[1].state = -1, grid[2].state = 0;
    GRID_NODES_IN_RECT(1, rect, count, 1, list, grid, 3);
    EXPECT_EQ(list, (std::vector<int>{1}));
    GRID_NODES_IN_RECT_ANY(1, rect, count, list, grid, 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
}

TEST(NewNodePosition, UnderThePressInEachPlane)
{
    // Window 200 x 100, scale 2 px per cm, origin (50, 10). Press (120, 30):
    // a = (120 - 100)/2 + 50 = 60, b = (50 - 30)/2 + 10 = 20.
    std::vector<GridNodeRecord> grid(2);
    grid[0].window[0] = 0, grid[0].window[1] = 0, grid[0].state = 1;
    grid[1].window[0] = 118, grid[1].window[1] = 30, grid[1].state = 1;
    grid[1].base[0] = 1, grid[1].base[1] = 2, grid[1].base[2] = 3;
    grid[1].offset[0] = 0.5f, grid[1].offset[1] = 0.25f, grid[1].offset[2] = 0.125f;
    ModelCounts counts;
    counts.n_node = 7;
    const WindowFrame frame{2.0f, 50.0f, 10.0f, 200, 100};
    struct Case { int plane; float p[3]; } cases[] = {
        {1, {60, 20, 3.125f}}, {2, {60, 2.25f, 20}}, {3, {1.5f, 60, 20}}};
    for (const Case& c : cases) {
        int count = 0, entry[2] = {}, ref[2] = {};
        float p[3] = {};
        NEW_NODE_POSITION(c.plane, 1, count, grid, 2, 120, 30, counts, entry, ref, p, frame);
        ASSERT_EQ(count, 1);
        EXPECT_EQ(entry[0], 1);
        EXPECT_EQ(entry[1], 8);
        EXPECT_EQ(ref[0], 2);
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(p[k], c.p[k]) << "plane " << c.plane << " axis " << k;
    }
    int count = 5, entry[2] = {}, ref[2] = {};
    float p[3] = {};
    NEW_NODE_POSITION(1, 1, count, grid, 0, 120, 30, counts, entry, ref, p, frame);
    EXPECT_EQ(count, 0);
    NEW_NODE_POSITION(1, 1, count, grid, 2, 120, 30, counts, entry, ref, p, WindowFrame{0.0f, 0, 0, 200, 100});
    EXPECT_EQ(count, 0);
}

}  // namespace
