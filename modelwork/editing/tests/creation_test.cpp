// The creators against hand-built lists: a beam of three divisions, walks
// past deleted and hidden grid nodes, refusals that bind no grid node, a
// device walk with part ratios, diagonal and typed braces with their
// imperfection, and the list capacities.
#include <cmath>

#include <gtest/gtest.h>

#include "grid_fixture.h"
#include "modelwork/editing/creation.h"
#include "modelwork/store/geometry.h"

namespace {

using namespace mw;
using mw::test::grid_model;

struct Entry { int is_new, node, grid, sequence; };

void expect_list(const CreationList& l, std::initializer_list<Entry> want, const char* what)
{
    int k = 1;
    for (const Entry& e : want) {
        EXPECT_EQ(l.entries[k].is_new, e.is_new) << what << " entry " << k;
        EXPECT_EQ(l.entries[k].node, e.node) << what << " entry " << k;
        EXPECT_EQ(l.refs[k].grid_node, e.grid) << what << " entry " << k;
        EXPECT_EQ(l.refs[k].sequence, e.sequence) << what << " entry " << k;
        ++k;
    }
}

TEST(BeamChain, ThreeDivisionsBetweenAdjacentGridNodes)
{
    // Plan of a 4 x 2 x 2 grid, 10 nodes in the model; picks 2 and 3 (X2, X3
    // of Y1, level 1), given in either order.
    for (auto [first, second] : {std::pair{2, 3}, std::pair{3, 2}}) {
        ModelStore s = grid_model(4, 2, 2, 10);
        CreationSettings cs;
        CreationList l(BEAM_LIST_CAPACITY);
        int p1 = first, p2 = second, n_new = 0, n_members = 0, kind = 0, status = 9;
        CREATE_BEAM_CHAIN(p1, p2, s.counts, cs, s.grid_nodes, s.node_array, n_new, n_members, l, 1, kind, status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(p1, 2);
        EXPECT_EQ(n_new, 4);
        EXPECT_EQ(n_members, 3);
        EXPECT_EQ(kind, 2);
        expect_list(l, {{1, 11, 2, 1}, {1, 12, 2, 2}, {1, 13, 2, 3}, {1, 14, 3, 1}}, "beam");
        EXPECT_EQ(s.grid_nodes[1].node, 11);
        EXPECT_EQ(s.grid_nodes[2].node, 14);
        EXPECT_FLOAT_EQ(l.points[2][0], 800);   // 600 + 600/3
        EXPECT_FLOAT_EQ(l.points[3][0], 1000);
    }
}

TEST(BeamChain, WalkPastDeletedAndHiddenGridNodes)
{
    // X1..X4 of Y1 in a plan, X2 deleted, X3 hidden (state 0), 2 divisions.
    ModelStore s = grid_model(4, 2, 2);
    s.grid_nodes[1].state = -1;
    s.grid_nodes[2].state = 0;
    s.grid_nodes[2].node = 7;   // hidden, bound: it ends a span but gets no entry
    CreationSettings cs;
    cs.beam_divisions = 2;
    CreationList l(BEAM_LIST_CAPACITY);
    int p1 = 1, p2 = 4, n_new = 0, n_members = 0, kind = 0, status = 9;
    CREATE_BEAM_CHAIN(p1, p2, s.counts, cs, s.grid_nodes, s.node_array, n_new, n_members, l, 1, kind, status);
    ASSERT_EQ(status, 0);
    // X1, a point midway to X3 (the next not deleted), X4.
    expect_list(l, {{1, 1, 1, 1}, {1, 2, 1, 2}, {1, 3, 4, 1}}, "walk");
    EXPECT_EQ(n_members, 2);
    EXPECT_FLOAT_EQ(l.points[2][0], 600);
}

TEST(BeamChain, RefusalsBindNoGridNode)
{
    struct Case { int p1, p2, plane, follow; const char* what; } cases[] = {
        {1, 1, 1, 1, "the same pick twice"},
        {1, 99, 1, 1, "a pick past the grid"},
        {1, 9, 1, 1, "storeys apart in a plan"},
        // An X-elevation walk (step 4) from X1 Y1 to X2 Y2 never lands on
        // the second pick: refused, not counted with an unwritten entry.
        {1, 6, 3, 1, "a walk that misses the second pick"},
    };
    for (const Case& c : cases) {
        ModelStore s = grid_model(4, 2, 2);
        CreationSettings cs;
        cs.follow_grid_lines = c.follow;
        CreationList l(BEAM_LIST_CAPACITY);
        int p1 = c.p1, p2 = c.p2, n_new = 5, n_members = 5, kind = 0, status = 0;
        CREATE_BEAM_CHAIN(p1, p2, s.counts, cs, s.grid_nodes, s.node_array, n_new, n_members, l, c.plane, kind,
                          status);
        EXPECT_EQ(status, 1) << c.what;
        EXPECT_EQ(n_members, 0) << c.what;
        for (const GridNodeRecord& g : s.grid_nodes) EXPECT_EQ(g.node, 0) << c.what;
    }
}

TEST(BeamChain, ListCapacityIsNeverPassed)
{
    // 60 X lines with 9 divisions need 59 * 9 + 1 = 532 entries > 500.
    ModelStore s = grid_model(60, 1, 1);
    CreationSettings cs;
    cs.beam_divisions = 9;
    CreationList l(BEAM_LIST_CAPACITY);
    int p1 = 1, p2 = 60, n_new = 0, n_members = 0, kind = 0, status = 0;
    CREATE_BEAM_CHAIN(p1, p2, s.counts, cs, s.grid_nodes, s.node_array, n_new, n_members, l, 1, kind, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(l.entries.size(), std::size_t(BEAM_LIST_CAPACITY + 1));
    for (const GridNodeRecord& g : s.grid_nodes) EXPECT_EQ(g.node, 0);
}

TEST(DeviceChain, VerticalWalkWithPartRatios)
{
    // Y elevation of a 2 x 1 grid of 3 levels: X1 at levels 1..3 are grid
    // nodes 1, 3, 5 (S = 2). Two parts of 0.3 and 0.7.
    ModelStore s = grid_model(2, 1, 3);
    CreationSettings cs;
    cs.device_divisions = 2;
    cs.part_ratios[0] = 0.3f, cs.part_ratios[1] = 0.7f;
    CreationList l;
    int i = 5, j = 1, n_new = 0, n_members = 0, status = 9;
    CREATE_DEVICE_CHAIN(i, j, s.counts, cs, s.grid_nodes, n_new, n_members, l, 2, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(n_members, 4);
    EXPECT_EQ(n_new, 5);
    expect_list(l, {{1, 1, 1, 1}, {1, 2, 1, 2}, {1, 3, 3, 1}, {1, 4, 3, 2}, {1, 5, 5, 1}}, "device");
    EXPECT_FLOAT_EQ(l.points[2][2], 0.3f * 350);
    EXPECT_FLOAT_EQ(l.points[4][2], 350 + 0.3f * 350);

    // A deleted middle grid node: one span from level 1 to 3, its point at 30 %.
    ModelStore t = grid_model(2, 1, 3);
    t.grid_nodes[2].state = -1;
    CreationList m;
    i = 1, j = 5;
    CREATE_DEVICE_CHAIN(i, j, t.counts, cs, t.grid_nodes, n_new, n_members, m, 2, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(n_members, 2);
    EXPECT_FLOAT_EQ(m.points[2][2], 0.3f * 700);
}

TEST(DeviceChain, DiagonalDividesEquallyAndPartsAreBounded)
{
    ModelStore s = grid_model(2, 1, 2);
    CreationSettings cs;
    cs.device_divisions = 3;
    cs.part_ratios[0] = 0.5f, cs.part_ratios[1] = 0.25f, cs.part_ratios[2] = 0.25f;
    CreationList l;
    int i = 1, j = 4, n_new = 0, n_members = 0, status = 9;
    CREATE_DEVICE_CHAIN(i, j, s.counts, cs, s.grid_nodes, n_new, n_members, l, 2, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(n_members, 3);
    expect_list(l, {{1, 1, 0, 1}, {1, 2, 0, 2}, {1, 3, 0, 3}, {1, 4, 4, 1}}, "diagonal");
    EXPECT_FLOAT_EQ(l.points[2][0], 200);
    EXPECT_FLOAT_EQ(l.points[3][2], 350.0f * 2 / 3);

    cs.device_divisions = 12;   // beyond the eleven part ratios
    ModelStore t = grid_model(2, 1, 2);
    CreationList m;
    i = 1, j = 4;
    CREATE_DEVICE_CHAIN(i, j, t.counts, cs, t.grid_nodes, n_new, n_members, m, 2, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(t.grid_nodes[0].node, 0);
}

TEST(PartRatios, SumWithinSinglePrecision)
{
    std::array<float, MAX_DEVICE_PARTS> r{};
    r.fill(0.1f);
    EXPECT_FALSE(part_ratios_valid(r, 10));   // 1.0000001192 in floats, above 1.0000001
    EXPECT_FALSE(part_ratios_valid(r, 9));
    EXPECT_FALSE(part_ratios_valid(r, 12));
    r[0] = 0.3f, r[1] = 0.7f;
    EXPECT_TRUE(part_ratios_valid(r, 2));
    struct Case { float a, b, c; bool valid; };
    const Case cases[] = {
        {0.3f, 0.3f, 0.4f, true},
        {0.3f, 0.3f, 0.39999f, false},   // 0.99998999, below 0.99999
        {0.3f, 0.3f, 0.3f, false},
        {0.5f, 0.5f, 0.0f, false},       // a part of no length
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        r.fill(0.0f);
        r[0] = c.a, r[1] = c.b, r[2] = c.c;
        EXPECT_EQ(part_ratios_valid(r, 3), c.valid);
    }
}

// Nodes for the braces: a panel 600 wide, 350 high in the x-z plane, its
// window positions 100 px per 100 cm, y down.
ModelStore brace_panel()
{
    ModelStore s = grid_model(1, 1, 1);
    s.counts.n_node = 5;
    const float p[5][3] = {{0, 0, 0}, {600, 0, 0}, {0, 0, 350}, {600, 0, 350}, {300, 0, 350}};
    for (int k = 0; k < 5; ++k) {
        NodeRecord& n = s.node_array[std::size_t(k)];
        n.x = p[k][0], n.y = p[k][1], n.z = p[k][2], n.state = 1;
        n.window_x = p[k][0], n.window_y = 400 - p[k][2];
    }
    return s;
}

TEST(Braces, DiagonalDividedAtTheJEnd)
{
    ModelStore s = brace_panel();
    CreationSettings cs;
    cs.brace_divisions = 2;
    CreationList l;
    int n_new = 0, n_members = 0, kind = 0, status = 9;
    CREATE_BRACES(1, 4, s.counts, cs, s.node_array, n_new, n_members, l, 2, kind, status, 0, 0.0f);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(kind, 4);
    EXPECT_EQ(n_members, 2);
    EXPECT_EQ(n_new, 1);
    const int want[4][2] = {{0, 1}, {1, 6}, {0, 4}, {0, 6}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(l.entries[k + 1].is_new, want[k][0]) << k;
        EXPECT_EQ(l.entries[k + 1].node, want[k][1]) << k;
    }
    EXPECT_EQ(l.refs[1].grid_node, 0);
    EXPECT_EQ(l.refs[2].grid_node, 1);
    EXPECT_EQ(l.refs[2].sequence, 2);
    EXPECT_FLOAT_EQ(l.points[2][0], 300);
    EXPECT_FLOAT_EQ(l.points[2][2], 175);
}

TEST(Braces, TypedBracesFindTheirCorners)
{
    struct Case { int type; int members[2][2]; } cases[] = {
        {1, {{1, 4}, {3, 2}}},   // X: i-j and the other corners
        {2, {{1, 5}, {5, 2}}},   // V: to the node at the top middle
        {3, {{1, 5}, {5, 2}}},   // inverted V picked top left (3) to bottom right (2)
    };
    for (const Case& c : cases) {
        ModelStore s = brace_panel();
        CreationSettings cs;
        CreationList l;
        int n_new = 0, n_members = 0, kind = 0, status = 9;
        const int i = c.type == 3 ? 3 : 1, j = c.type == 3 ? 2 : 4;
        CREATE_BRACES(i, j, s.counts, cs, s.node_array, n_new, n_members, l, 2, kind, status, c.type, 0.0f);
        ASSERT_EQ(status, 0) << c.type;
        EXPECT_EQ(n_members, 2);
        for (int m = 0; m < 2; ++m) {
            EXPECT_EQ(l.entries[2 * m + 1].node, c.members[m][0]) << c.type << " member " << m;
            EXPECT_EQ(l.entries[2 * m + 2].node, c.members[m][1]) << c.type << " member " << m;
        }
    }
}

TEST(Braces, ImperfectionAsShapeOrAsData)
{
    // A horizontal diagonal of length 500 divided in 2, weak axis, ratio 250:
    // the point moves 2 along the member's local y axis, across the member.
    ModelStore s = grid_model(1, 1, 1);
    s.counts.n_node = 2;
    s.node_array[0] = NodeRecord{}, s.node_array[1] = NodeRecord{};
    s.node_array[1].x = 300, s.node_array[1].y = 400;
    s.node_array[0].state = s.node_array[1].state = 1;
    float third = 0, elevation = 0, plan = 0, r[9];
    NODE_PAIR_ANGLES(third, elevation, plan, s.node_array, 1, 2);
    ROTATION_MATRIX(0.0f, elevation, plan, r);
    for (int as_data : {0, 1}) {
        CreationSettings cs;
        cs.brace_divisions = 2, cs.imperfection_axis = 1, cs.imperfection_ratio = 250, cs.imperfection_as_data = as_data;
        CreationList l;
        int n_new = 0, n_members = 0, kind = 0, status = 9;
        CREATE_BRACES(1, 2, s.counts, cs, s.node_array, n_new, n_members, l, 1, kind, status, 0, 0.0f);
        ASSERT_EQ(status, 0);
        const float shift = as_data == 0 ? 1.0f : 0.0f;
        // Local y of a horizontal member along (0.6, 0.8, 0): (-0.8, 0.6, 0).
        EXPECT_NEAR(r[1], -0.8f, 1e-5);
        EXPECT_NEAR(r[4], 0.6f, 1e-5);
        EXPECT_NEAR(l.points[2][0], 150 - shift * 1.6f, 1e-4);
        EXPECT_NEAR(l.points[2][1], 200 + shift * 1.2f, 1e-4);
        EXPECT_NEAR(l.points[2][2], 0.0f, 1e-4);
        EXPECT_NEAR(l.imperfections[2][0], -(1 - shift) * 1.6f, 1e-4);
        EXPECT_NEAR(l.imperfections[2][1], (1 - shift) * 1.2f, 1e-4);
    }
    // A part count the lists cannot hold is refused.
    CreationSettings cs;
    cs.brace_divisions = 151;
    CreationList l;
    int n_new = 0, n_members = 0, kind = 0, status = 0;
    CREATE_BRACES(1, 2, s.counts, cs, s.node_array, n_new, n_members, l, 1, kind, status, 0, 0.0f);
    EXPECT_EQ(status, 1);
}

}  // namespace
