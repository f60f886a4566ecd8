// The node edits: boundary codes of fixity patterns, identification
// fixities, load-case selectors, single-click lists and the grid node's
// real node.
#include <gtest/gtest.h>

#include "modelwork/editing/node_edits.h"

namespace {

using namespace mw;

// Codes 0 to 5 each stand for one exact pattern, and the two other patterns here, such as x and y
// restrained with z free, give -1. The last two rows hold -52 where a plain restraint would hold
// -1 and must get the same code, so the comparison has to go by sign and not by the value -1.
TEST(BoundaryType, CodesOfFixityPatterns)
{
    constexpr int F = -1;
    struct Case { std::int32_t f[6]; int type; } cases[] = {
        {{0, 0, 0, 0, 0, 0}, 0},   {{F, F, F, F, F, F}, 1},   {{F, F, F, 0, 0, 0}, 2},
        {{0, F, F, 0, 0, 0}, 3},   {{F, 0, F, 0, 0, 0}, 4},   {{0, 0, F, 0, 0, 0}, 5},
        {{F, F, 0, 0, 0, 0}, -1},  {{0, 0, F, F, 0, 0}, -1},
        {{-52, F, F, 0, 0, 0}, 2},   // an identification restrains too
        {{F, F, F, F, F, -52}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(BOUNDARY_TYPE(c.f), c.type) << c.f[0] << c.f[1] << c.f[2] << c.f[3];
    EXPECT_STREQ(boundary_type_name(-1), "任意");
    EXPECT_STREQ(boundary_type_name(5), "XYﾛｰﾗｰ");
}

// Each array starts out filled with 7, a value no preset writes. The rows for -1 and 6 therefore
// prove two things: the call returns false, and it leaves all six entries as they were.
TEST(BoundaryPreset, NamedCodesGiveTheirFixitiesAndArbitraryNone)
{
    constexpr int F = -1;
    struct Case { int type; bool named; std::int32_t f[6]; } cases[] = {
        {0, true, {0, 0, 0, 0, 0, 0}},  {1, true, {F, F, F, F, F, F}}, {2, true, {F, F, F, 0, 0, 0}},
        {3, true, {0, F, F, 0, 0, 0}},  {4, true, {F, 0, F, 0, 0, 0}}, {5, true, {0, 0, F, 0, 0, 0}},
        {-1, false, {7, 7, 7, 7, 7, 7}}, {6, false, {7, 7, 7, 7, 7, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::int32_t f[6] = {7, 7, 7, 7, 7, 7};
        EXPECT_EQ(BOUNDARY_PRESET(c.type, f), c.named);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(f[k], c.f[k]) << k;
        if (c.named) {
            // Reading the pattern back must return the code that produced it, so a change to one
            // of the two tables has to be made in the other as well.
            EXPECT_EQ(BOUNDARY_TYPE(f), c.type);
        }
    }
}

// The stored value is the negated referenced node number times ten plus the digit of the degree of
// freedom: node 5 with setting -3 gives -(50 + 3) = -53, and node 12 with -6 gives -126. Nodes 5
// and 12 lie beyond the three records here, so the referenced node need not be in the array.
TEST(NodeIdentification, OnlyTheChosenDegreesOfFreedom)
{
    std::vector<NodeRecord> nodes(3);
    nodes[1].fixity[0] = -1;
    EditSettings s;
    s.identification[2] = -3;   // z displacement only
    SET_NODE_IDENTIFICATION(2, 5, nodes, s);
    EXPECT_EQ(nodes[1].fixity[2], -53);
    // The -1 set beforehand survives because no identification was chosen for that degree of
    // freedom; a write of all six entries would wipe it.
    EXPECT_EQ(nodes[1].fixity[0], -1);
    for (int k : {1, 3, 4, 5}) EXPECT_EQ(nodes[1].fixity[k], 0);
    s.identification[5] = -6;
    SET_NODE_IDENTIFICATION(1, 12, nodes, s);
    EXPECT_EQ(nodes[0].fixity[2], -123);
    EXPECT_EQ(nodes[0].fixity[5], -126);
    SET_NODE_IDENTIFICATION(9, 1, nodes, s);   // no such node: nothing written
}

TEST(NodeLoads, SelectorsAndSingleClickLists)
{
    EditSettings s;
    for (int k = 0; k < 6; ++k) s.static_load[0][k] = 1, s.static_load[1][k] = 2;
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 6; ++k) s.dynamic_load[c][k] = float(10 + c);
    // Selector 0 writes all five loads. Selectors 1 and 2 write the static and the dynamic load of
    // that number, and 3 writes the third dynamic load alone, as there are only two static ones.
    struct Case { int selector; float s1, s2, d1, d2, d3; } cases[] = {
        {0, 1, 2, 10, 11, 12}, {1, 1, 0, 10, 0, 0}, {2, 0, 2, 0, 11, 0}, {3, 0, 0, 0, 0, 12}};
    for (const Case& c : cases) {
        std::vector<NodeRecord> nodes(2);
        s.load_case = c.selector;
        const std::vector<int> list{2, 1};
        // A count of -1 marks a single click: the list holds nodes 2 and 1, but only its first
        // entry, node 2, may receive loads.
        SET_STATIC_LOADS(list, -1, nodes, s);
        SET_DYNAMIC_LOADS(list, -1, nodes, s);
        // In a node's load table the two static loads come first, in rows 0 and 1, followed by the
        // three dynamic ones in rows 2 to 4.
        const float want[5] = {c.s1, c.s2, c.d1, c.d2, c.d3};
        for (int l = 0; l < 5; ++l) {
            EXPECT_EQ(nodes[1].load[l][5], want[l]) << "selector " << c.selector << " load " << l;
            EXPECT_EQ(nodes[0].load[l][5], 0.0f) << "only the first entry of a single click";
        }
    }
}

TEST(SensorNodes, NegativeKindsAndSelection)
{
    std::vector<NodeRecord> nodes(3);
    EditSettings s;
    s.sensor_kind[0] = -1, s.sensor_kind[1] = 2;
    SET_SENSOR_KINDS(3, nodes, s);
    // A negative kind is stored as 0, meaning no sensor, and not passed through.
    EXPECT_EQ(nodes[2].sensor[0], 0);
    EXPECT_EQ(nodes[2].sensor[1], 2);
    std::vector<int> list{1, 3, 2};
    int count = 3;
    // The selection filters the list in place: node 3 is the only one with a sensor kind, so it
    // moves to the front and count drops from 3 to 1. Callers must go by count, since the length
    // of the vector is not checked here.
    SELECT_SENSOR_NODES(list, count, nodes);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(list[0], 3);
    list = {1, 2};
    count = 2;
    SELECT_SENSOR_NODES(list, count, nodes);
    EXPECT_EQ(count, 0);
}

TEST(GridNodeToNode, BoundOrNew)
{
    std::vector<GridNodeRecord> grid(2);
    grid[0].node = 17;
    grid[1].base[0] = 100, grid[1].offset[0] = 5, grid[1].base[2] = 350;
    ModelCounts c;
    c.n_node = 40;
    // The error starts at 9 so that the 0 expected below shows that the call itself wrote it.
    int entry[2] = {}, ref[2] = {}, error = 9;
    float p[3] = {};
    GRID_NODE_TO_NODE(1, c, grid, entry, ref, p, error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(entry[0], 0);
    EXPECT_EQ(entry[1], 17);
    GRID_NODE_TO_NODE(2, c, grid, entry, ref, p, error);
    EXPECT_EQ(entry[0], 1);
    EXPECT_EQ(entry[1], 41);
    // The new number is n_node + 1 = 41 and the grid node is bound to it at once, while n_node
    // itself stays at 40. Until the node is really added, the binding points one past the count.
    EXPECT_EQ(grid[1].node, 41);
    EXPECT_EQ(c.n_node, 40);
    EXPECT_FLOAT_EQ(p[0], 105);
    EXPECT_FLOAT_EQ(p[2], 350);
}

TEST(NodeRotations, FixedWithoutTouchingTheType)
{
    std::vector<NodeRecord> nodes(1);
    nodes[0].boundary_flag = 2;
    FIX_NODE_ROTATIONS(1, nodes);
    EXPECT_EQ(nodes[0].boundary_flag, 2);
    // Fixing the rotations of a free node gives a pattern without a code, hence -1, while the
    // stored flag keeps its 2. The flag therefore cannot be relied on to describe the fixities.
    EXPECT_EQ(BOUNDARY_TYPE(nodes[0].fixity), -1);
}

}  // namespace
