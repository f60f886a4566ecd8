/*
 * Checks the single-layer domes that generate_dome writes into a model store against closed-form
 * geometry and hand-worked counts. Apart from the refused inputs, a test builds a DomeInput with
 * dome or with_lower, runs the generator on a fresh store, asserts success and only then reads the
 * 1-based node and member records. Node numbers appear as literals, so the tests also fix the
 * numbering: the crown first where there is one, then ring by ring out to the edge, then the lower
 * structure from its top level down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "modelwork/generators/dome_generators.h"
#include "modelwork/generators/tests/lattice_checks.h"

namespace {

using genfix::expect_sound_lattice;
using genfix::expect_sixfold;
using genfix::fresh_store;
using genfix::supported_nodes;

// Radians in one degree: angles from atan2 are divided by this before they are compared with
// degrees.
constexpr double DEG = std::numbers::pi / 180;

// The parallel lamella can leave n at 0, since its ring k has 6k nodes whatever n is; the other
// patterns need n as the number of nodes round a ring.
mw::DomeInput dome(int pattern, int ndiv, int n = 0, float H = 200, float D = 1000)
{
    mw::DomeInput in;
    in.pattern = pattern;
    in.ndiv = ndiv;
    in.n = n;
    in.H = H;
    in.D = D;
    in.w[0] = 1;
    in.w[3] = 2;
    return in;
}

// Every dome node (the first `dome_nodes`) lies on the sphere through the
// crown and the base circle; the edge ring (the last `edge` of them) on the
// base circle at `base_z`.
void expect_on_sphere(const mw::ModelStore& s, const mw::DomeInput& in, int dome_nodes, int edge, double base_z)
{
    // Follows from R² = (D/2)² + (R - H)². H 200 and D 1000 give 625 + 100 = 725. The same formula
    // holds above a hemisphere: H 800 gives 156.25 + 400 = 556.25.
    const double R = double(in.D) * in.D / (8.0 * in.H) + in.H / 2.0;
    for (int k = 1; k <= dome_nodes; ++k) {
        const mw::NodeRecord& r = s.node(k);
        // The sphere's centre is R below the crown: at z -525 for the default dome on the ground,
        // but at +243.75 for H 800, where it lies above the base.
        const double dz = r.z - (base_z + in.H - R);
        // This tolerance grows with the radius and is 1.45 at R 725; the edge ring is held to 0.01
        // separately.
        EXPECT_NEAR(std::sqrt(double(r.x) * r.x + double(r.y) * r.y + dz * dz), R, 2e-3 * R) << k;
        // With 19 dome nodes and 12 on the edge, nodes 8 to 19 take this branch.
        if (k > dome_nodes - edge) {
            EXPECT_NEAR(r.z, base_z, 1e-2) << k;
            EXPECT_NEAR(std::hypot(r.x, r.y), in.D / 2.0, 1e-2) << k;
        }
    }
}

TEST(DomeCounts, ExamplesOfEachPattern)
{
    struct Case { int pattern, ndiv, n; int nodes, members; };
    // The number of rings is ndiv / 2 rounded down, so 7 gives three. A parallel lamella with r
    // rings has 1 + 3r(r + 1) nodes, 37 for r = 3; the other patterns have n nodes in each ring
    // and none at the crown. For ndiv 6 and n 8 the lamella has 16 ring members and 32 diagonals,
    // 48 together, and the network adds the 8 of the middle ring to make 56.
    const Case cases[] = {
        {mw::DOME_PARALLEL_LAMELLA, 4, 0, 19, 42}, {mw::DOME_PARALLEL_LAMELLA, 2, 0, 7, 12},
        {mw::DOME_PARALLEL_LAMELLA, 7, 0, 37, 90},
        {mw::DOME_LAMELLA, 4, 8, 16, 32},          {mw::DOME_NETWORK, 4, 8, 16, 32},
        {mw::DOME_LAMELLA, 6, 8, 24, 48},          {mw::DOME_NETWORK, 6, 8, 24, 56},
        {mw::DOME_LAMELLA, 7, 12, 36, 72},         {mw::DOME_NETWORK, 7, 12, 36, 84},
        {mw::DOME_LAMELLA, 6, 7, 18, 36},          // a ring division of 7 is used as 6
        {mw::DOME_LAMELLA, 2, 8, 8, 8},            // one ring: each member once
        {mw::DOME_NETWORK, 2, 8, 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern * 1000 + c.ndiv * 100 + c.n);
        mw::ModelStore s = fresh_store();
        const mw::DomeInput in = dome(c.pattern, c.ndiv, c.n);
        ASSERT_TRUE(mw::generate_dome(s, in).ok);
        EXPECT_EQ(s.counts.n_node, c.nodes);
        EXPECT_EQ(s.counts.n_member, c.members);
        expect_sound_lattice(s);
        // Every counted member record is written.
        for (int m = 1; m <= s.counts.n_member; ++m) EXPECT_NE(s.member(m).i_node, 0) << m;
        // Nodes on the outermost ring: 6 * 3 = 18 for a parallel lamella with ndiv 7, otherwise n
        // rounded down to an even number.
        const int edge = c.pattern == mw::DOME_PARALLEL_LAMELLA ? 6 * (c.ndiv / 2) : 2 * (c.n / 2);
        expect_on_sphere(s, in, c.nodes, edge, 0);
    }
}

TEST(ParallelLamellaDome, TheWorkedExample)
{
    // H 200, D 1000: R = 725, opening 2 atan(500/525) = 87.2 degrees.
    mw::ModelStore s = fresh_store();
    const mw::DomeInput in = dome(mw::DOME_PARALLEL_LAMELLA, 4);
    ASSERT_TRUE(mw::generate_dome(s, in).ok);
    // 525 is R - H, the depth of the centre below the base, so theta is the whole angle that the
    // base diameter spans at the centre. Two rings share theta / 2 equally, which puts ring 1 at
    // theta / 4.
    const double R = 725, theta = 2 * std::atan(500.0 / 525.0);
    EXPECT_NEAR(theta / DEG, 87.2, 0.05);
    EXPECT_NEAR(s.node(1).z, 200, 1e-3);
    // Ring 1 (nodes 2..7) at the polar angle theta/4 = 21.8 degrees.
    EXPECT_NEAR(std::hypot(s.node(2).x, s.node(2).y), R * std::sin(theta / 4), 0.01);
    EXPECT_NEAR(std::atan2(std::hypot(s.node(2).x, s.node(2).y), s.node(2).z - (200 - R)) / DEG, 21.8, 0.05);
    EXPECT_NEAR(s.node(2).x, 0, 1e-3);   // first node of a ring on the +y axis
    int per_group[4] = {};
    int tension = 0;
    for (int m = 1; m <= 42; ++m) {
        ++per_group[s.member(m).group];
        if (s.member(m).element == 2) ++tension;
    }
    // The three groups add up to 42, so no member is left in group 0.
    EXPECT_EQ(per_group[1], 12);
    EXPECT_EQ(per_group[2], 18);
    EXPECT_EQ(per_group[3], 12);
    EXPECT_EQ(tension, 12);
    expect_sixfold(s, 19, 42);
    // Pinned at every edge node; the edge nodes are the grid nodes.
    EXPECT_EQ(supported_nodes(s).size(), 12u);
    EXPECT_EQ(s.counts.n_boundary, 12);
    EXPECT_EQ(s.counts.grid_node_state, 12);
    // Node 8 is the first edge node, after the crown and the six nodes of ring 1. The grid table
    // counts from 0, while nodes and lines count from 1.
    EXPECT_EQ(s.grid_nodes[0].node, 8);
    EXPECT_EQ(s.grid_nodes[11].x_line, 12);
    EXPECT_EQ(s.node(8).x_line, 1);
    EXPECT_EQ(s.node(8).y_line, 1);
    EXPECT_EQ(s.node(1).y_line, 0);
    // One "Rfl" level of the dome height, one Y line at D/2.
    EXPECT_STREQ(s.storey_table[0].level_label, "Rfl");
    EXPECT_FLOAT_EQ(s.storey_table[0].height, 200);
    EXPECT_EQ(s.counts.n_y_line, 1);
    EXPECT_FLOAT_EQ(s.grid_y_lines[0].span, 500);
    // X lines are spaced by angle, 360 / 12 = 30 degrees, whereas the Y span is a length.
    EXPECT_FLOAT_EQ(s.grid_x_lines[0].span, 30);
}

TEST(SingleLayerDomes, HeightsUpToAndBeyondTheHemisphere)
{
    struct Case { int pattern, ndiv, n; float H; };
    // With D 1000, H 500 is exactly a hemisphere. The ring patterns take n 12 because
    // expect_sixfold needs a ring that a turn of 60 degrees maps onto itself.
    const Case cases[] = {
        {mw::DOME_PARALLEL_LAMELLA, 6, 0, 500}, {mw::DOME_LAMELLA, 6, 12, 500},
        // Higher than a hemisphere: the cap asked for, not its complement.
        {mw::DOME_PARALLEL_LAMELLA, 6, 0, 800}, {mw::DOME_NETWORK, 6, 12, 800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.H);
        mw::ModelStore s = fresh_store();
        const mw::DomeInput in = dome(c.pattern, c.ndiv, c.n, c.H);
        ASSERT_TRUE(mw::generate_dome(s, in).ok);
        const int edge = c.pattern == mw::DOME_PARALLEL_LAMELLA ? 18 : 12;
        expect_on_sphere(s, in, s.counts.n_node, edge, 0);
        double top = 0;
        for (int k = 1; k <= s.counts.n_node; ++k) top = std::max(top, double(s.node(k).z));
        // The other patterns have no crown node, so their highest ring stays below H.
        if (c.pattern == mw::DOME_PARALLEL_LAMELLA) {
            EXPECT_NEAR(top, c.H, 1e-2);
        }
        // The complementary cap would be 2R - H = 312.5 high for H 800, far below the 640 asked
        // for here.
        EXPECT_GT(top, 0.8 * c.H);
        expect_sound_lattice(s);
        expect_sixfold(s, s.counts.n_node, s.counts.n_member);
    }
}

TEST(LamellaDomes, RingsTurnedHalfAPitch)
{
    mw::ModelStore s = fresh_store();
    // Three rings of 8 nodes: 1 to 8 round the crown, 9 to 16, and 17 to 24 on the edge. Taking
    // atan2(x, y) measures angles from the +y axis towards +x, so negative ones lie on the -x
    // side.
    ASSERT_TRUE(mw::generate_dome(s, dome(mw::DOME_LAMELLA, 6, 8)).ok);
    // Rings 1 and 3 (the edge) turned by -22.5 degrees, ring 2 not.
    EXPECT_NEAR(std::atan2(s.node(17).x, s.node(17).y) / DEG, -22.5, 1e-3);
    EXPECT_NEAR(std::atan2(s.node(9).x, s.node(9).y) / DEG, 0, 1e-3);
    EXPECT_NEAR(std::atan2(s.node(1).x, s.node(1).y) / DEG, -22.5, 1e-3);
    // Ring members only on the crown and the edge.
    for (int m = 1; m <= 16; ++m) {
        const int i = s.member(m).i_node;
        EXPECT_TRUE(i <= 8 || i > 16) << m;
        EXPECT_EQ(s.member(m).element, 1);
    }
    // The 32 diagonals, 16 in each of the two gaps between rings, are numbered after the ring
    // members.
    for (int m = 17; m <= 48; ++m) EXPECT_EQ(s.member(m).element, 2);

    mw::ModelStore t = fresh_store();
    ASSERT_TRUE(mw::generate_dome(t, dome(mw::DOME_NETWORK, 6, 12)).ok);
    expect_sixfold(t, 36, 84);
}

TEST(SingleLayerDomes, SupportConditionsWithoutALowerStructure)
{
    struct Case { int pattern, condition, support_nodes; int supports; int u; };
    // Condition 2 gives no supports at all without a lower structure. Setting support_nodes to 1
    // keeps every second edge node of the parallel lamella, 6 of 12, but the lamella still has all
    // 8.
    const Case cases[] = {
        {mw::DOME_PARALLEL_LAMELLA, 0, 0, 12, -1}, {mw::DOME_PARALLEL_LAMELLA, 0, 1, 6, -1},
        {mw::DOME_PARALLEL_LAMELLA, 1, 0, 12, -1}, {mw::DOME_PARALLEL_LAMELLA, 2, 0, 0, 0},
        {mw::DOME_LAMELLA, 1, 1, 8, -1},
    };
    for (const Case& c : cases) {
        mw::DomeInput in = dome(c.pattern, 4, 8);
        in.support_condition = c.condition;
        in.support_nodes = c.support_nodes;
        mw::ModelStore s = fresh_store();
        ASSERT_TRUE(mw::generate_dome(s, in).ok);
        const std::vector<int> sup = supported_nodes(s);
        EXPECT_EQ(static_cast<int>(sup.size()), c.supports);
        EXPECT_EQ(s.counts.n_boundary, c.supports);
        // Reading sup[0] below needs at least one support.
        if (sup.empty()) continue;
        EXPECT_EQ(s.node(sup[0]).fixity[0], c.u);
        if (c.condition == 1) {
            // A normal roller: free radially, its local x along the ring.
            for (int k : sup) {
                const mw::NodeRecord& r = s.node(k);
                EXPECT_EQ(r.fixity[1], 0);
                // The local axes turn by minus the node's plan angle, which lays local y along the
                // radius: a node on the +x axis, at 90 degrees, gets -90.
                EXPECT_NEAR(r.local_axis[2], -std::atan2(r.x, r.y) / DEG, 1e-3);
            }
        }
        if (c.support_nodes == 1 && c.pattern == mw::DOME_PARALLEL_LAMELLA) {
            EXPECT_EQ(sup, (std::vector<int>{8, 10, 12, 14, 16, 18}));
        }
    }
}

// Stands a dome on radial spans of 100, 200 and 300, counted from the outside. Position 1 leaves
// one span outside the dome edge, so the edge falls on the second radial line. At most three
// storeys may be asked for, the size of h; zero storeys fills in no height and serves as a refused
// input.
mw::DomeInput with_lower(int pattern, int ndiv, int n, int storeys, int condition)
{
    mw::DomeInput in = dome(pattern, ndiv, n);
    in.lower = 1;
    in.storeys = storeys;
    in.spans = 3;
    in.position = 1;
    const float h[] = {400, 350, 300};
    for (int i = 0; i < storeys; ++i) in.heights[i] = h[i];
    in.span_lengths[0] = 100;
    in.span_lengths[1] = 200;
    in.span_lengths[2] = 300;
    in.support_condition = condition;
    return in;
}

TEST(DomeLowerStructure, RadialLinesAndGridTables)
{
    const mw::DomeInput in = with_lower(mw::DOME_PARALLEL_LAMELLA, 4, 0, 2, 0);
    // The outermost radius is D / 2 plus the span outside the edge, 500 + 100 = 600. Taking off
    // the spans in turn then gives 500, 300 and 0.
    const std::vector<double> y = mw::dome_radial_positions(in);
    ASSERT_EQ(y.size(), 4u);
    EXPECT_NEAR(y[0], 600, 1e-9);
    EXPECT_NEAR(y[1], 500, 1e-9);
    EXPECT_NEAR(y[2], 300, 1e-9);
    EXPECT_NEAR(y[3], 0, 1e-9);
    mw::ModelStore s = fresh_store();
    ASSERT_TRUE(mw::generate_dome(s, in).ok);
    // The first Y line holds a radius; the later ones hold the negative step from the line before.
    EXPECT_FLOAT_EQ(s.grid_y_lines[0].span, 600);
    EXPECT_FLOAT_EQ(s.grid_y_lines[1].span, -100);
    EXPECT_FLOAT_EQ(s.grid_y_lines[3].span, -300);
    EXPECT_STREQ(s.storey_table[1].storey_label, "  2f");
    EXPECT_FLOAT_EQ(s.storey_table[1].height, 350);
    EXPECT_STREQ(s.storey_table[2].level_label, "Rfl");
    EXPECT_EQ(s.storey_table[2].extra[0], 2);
}

TEST(DomeLowerStructure, NodesMembersAndTies)
{
    struct Case { int storeys, condition; int nodes, members, boundary; };
    // Each storey adds 12 nodes and 12 ring beams, and columns join only the levels of the lower
    // structure. Two storeys therefore add 24 + 12 = 36 members, or 48 with the joints. The 24
    // boundary nodes are 12 on the ground and 12 on the dome edge.
    const Case cases[] = {
        {2, 2, 19 + 24, 42 + 48, 24},   // the isolating joint adds one member per support
        {2, 0, 19 + 24, 42 + 36, 24},
        {1, 1, 19 + 12, 42 + 12, 24},   // one storey: ring beams, no columns
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storeys * 10 + c.condition);
        const mw::DomeInput in = with_lower(mw::DOME_PARALLEL_LAMELLA, 4, 0, c.storeys, c.condition);
        mw::ModelStore s = fresh_store();
        ASSERT_TRUE(mw::generate_dome(s, in).ok);
        EXPECT_EQ(s.counts.n_node, c.nodes);
        EXPECT_EQ(s.counts.n_member, c.members);
        EXPECT_EQ(s.counts.n_boundary, c.boundary);
        expect_sound_lattice(s);
        // The dome's base is lifted by the storey heights, 400 + 350 = 750 for two.
        const double top = c.storeys == 2 ? 750 : 400;
        expect_on_sphere(s, in, 19, 12, top);
        EXPECT_NEAR(s.node(1).z, top + 200, 1e-2);
        // Lower-structure nodes on the edge's radial line, under the edge
        // nodes, level by level down to the ground.
        for (int L = c.storeys; L >= 1; --L)
            for (int col = 1; col <= 12; ++col) {
                // With two storeys, nodes 20 to 31 are at z 400 and 32 to 43 at z 0. No lower node
                // stands at 750, where the edge nodes themselves mark the top.
                const mw::NodeRecord& v = s.node(19 + (c.storeys - L) * 12 + col);
                const mw::NodeRecord& e = s.node(7 + col);
                EXPECT_NEAR(v.x, e.x, 1e-2);
                EXPECT_NEAR(v.y, e.y, 1e-2);
                EXPECT_NEAR(v.z, L == 1 ? 0 : 400, 1e-3);
                EXPECT_EQ(v.storey, L);
                EXPECT_EQ(v.x_line, col);
                EXPECT_EQ(v.y_line, 2);
            }
        EXPECT_EQ(s.node(8).x_line, 1);
        EXPECT_EQ(s.node(8).y_line, 2);
        // Ground nodes pinned; the edge node tied to the node below it.
        const int ground = 19 + (c.storeys - 1) * 12 + 1;
        EXPECT_EQ(s.node(ground).fixity[2], -1);
        // A tie is stored as -(10 * node + 1), where node is the one followed: -201 names node 20,
        // the first on the lower structure's highest level.
        EXPECT_EQ(s.node(8).fixity[0], -(10 * 20 + 1));
        if (c.condition == 2) {
            const mw::MemberRecord& joint = s.member(s.counts.n_member);
            EXPECT_EQ(joint.element, 5);
            EXPECT_EQ(joint.kind, 6);
            EXPECT_EQ(joint.j_node, 20 + 11);
            EXPECT_EQ(s.node(8).fixity[1], 0);
        }
        int columns = 0;
        for (int m = 1; m <= s.counts.n_member; ++m)
            if (s.member(m).kind == 1) ++columns;
        EXPECT_EQ(columns, 12 * (c.storeys - 1));
        // Polar grid nodes: every level, radial line and column line.
        EXPECT_EQ(s.counts.grid_node_state, 12 * (c.storeys + 1) * 4);
        // Grid nodes run by level from the ground up, then by radial line, then by column line.
        // This is the edge level, second radial line, first column: (2 * 4 + 1) * 12 = 108 for two
        // storeys.
        const mw::GridNodeRecord& g = s.grid_nodes[std::size_t(((c.storeys) * 4 + 1) * 12)];
        EXPECT_EQ(g.node, 8);
        EXPECT_NEAR(std::hypot(g.base[0], g.base[1]), 500, 1e-2);
    }
}

TEST(DomeLowerStructure, ColumnLinesFollowATurnedEdgeRing)
{
    // Three rings: the edge ring (odd) is turned by half a pitch, and the
    // column lines, grid nodes and rollers turn with it.
    mw::DomeInput in = with_lower(mw::DOME_LAMELLA, 6, 8, 2, 1);
    mw::ModelStore s = fresh_store();
    ASSERT_TRUE(mw::generate_dome(s, in).ok);
    for (int c = 1; c <= 8; ++c) {
        const mw::NodeRecord& e = s.node(16 + c);
        const mw::NodeRecord& top = s.node(24 + c);
        EXPECT_NEAR(std::atan2(e.x, e.y) / DEG, -22.5 + (c - 1) * 45.0 - (c >= 6 ? 360.0 : 0.0), 1e-3);
        EXPECT_NEAR(top.x, e.x, 1e-2);
        EXPECT_NEAR(top.y, e.y, 1e-2);
        EXPECT_NEAR(e.local_axis[2], -std::atan2(e.x, e.y) / DEG, 1e-3);
        EXPECT_EQ(e.fixity[1], 0);
        // The tie sits in the first component while the second stays free, so the roller and the
        // tie share one node. Node 17 follows node 25 and holds -251.
        EXPECT_EQ(e.fixity[0], -(10 * (24 + c) + 1));
    }
    const mw::GridNodeRecord& g = s.grid_nodes[std::size_t((2 * 4 + 1) * 8)];
    EXPECT_EQ(g.node, 17);
    EXPECT_NEAR(g.base[0], s.node(17).x, 1e-2);
}

TEST(SingleLayerDomes, RefusedInputLeavesTheStore)
{
    // In order: no ring, since 1 / 2 is 0; no rise; a ring division that rounds down to 2; no
    // diameter; a lower structure without storeys; and one whose second storey loses its height
    // below.
    mw::DomeInput bad[] = {dome(mw::DOME_PARALLEL_LAMELLA, 1), dome(mw::DOME_PARALLEL_LAMELLA, 4, 0, 0),
                           dome(mw::DOME_LAMELLA, 4, 3), dome(mw::DOME_NETWORK, 4, 8, 200, 0),
                           with_lower(mw::DOME_PARALLEL_LAMELLA, 4, 0, 0, 0),
                           with_lower(mw::DOME_LAMELLA, 4, 8, 2, 0)};
    bad[5].heights[1] = 0;
    for (const mw::DomeInput& in : bad) {
        // A new store for each input, so a node count of 0 speaks for that refusal alone.
        mw::ModelStore s = fresh_store();
        EXPECT_EQ(mw::generate_dome(s, in).message, mw::MSG_BAD_BASIC_DATA);
        EXPECT_EQ(s.counts.n_node, 0);
    }
}

}  // namespace
