/*
 * Checks the double-layer dome of generate_dome: two concentric layers of rings a chord apart,
 * joined by webs. Inputs come from dl_dome, or from on_lower when the dome stands on two storeys,
 * and each run starts from a fresh store. Expected positions are recomputed here from the rise and
 * diameter, while node and member numbers are literals, so a change in the generator's numbering
 * fails these tests even if the shape stays right.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "modelwork/generators/dome_generators.h"
#include "modelwork/generators/tests/lattice_checks.h"
#include "modelwork/store/record_setters.h"

namespace {

using genfix::expect_sound_lattice;
using genfix::expect_sixfold;
using genfix::fresh_store;
using genfix::supported_nodes;

constexpr double DEG = std::numbers::pi / 180;

// The two layers get different loads, 3 outside and 2 inside, so the mass checks can tell which
// layer a node was taken to belong to.
mw::DomeInput dl_dome(int n, int joint_layer = 0)
{
    mw::DomeInput in;
    in.pattern = mw::DOME_DOUBLE_LAYER;
    in.ndiv = n;
    in.H = 300;
    in.D = 2000;
    in.chord = 100;
    in.joint_layer = joint_layer;
    in.w[0] = 3;
    in.inner_w[0] = 2;
    return in;
}

// Angle from the +y axis towards +x, brought into 0 to 360: -30 becomes 330. The small margin
// keeps a rounding error just below zero near 0 instead of turning it into almost 360.
double plan_angle(const mw::NodeRecord& r)
{
    double a = std::atan2(r.x, r.y) / DEG;
    return a < -1e-6 ? a + 360 : a;
}

TEST(DoubleLayerDome, CountsSpheresAndSymmetry)
{
    struct Case { int n, layer; int nodes, members; };
    // With M = n / 2 rounded down, the counts fit 1 + 6M(M + 1) nodes and 27M² + 9M members: M = 2
    // gives 37 and 126, which is why n 4 and n 5 agree.
    const Case cases[] = {{4, 0, 37, 126}, {5, 0, 37, 126}, {2, 0, 13, 36}, {8, 0, 121, 468}, {6, 1, 73, 270}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n * 10 + c.layer);
        mw::ModelStore s = fresh_store();
        const mw::DomeInput in = dl_dome(c.n, c.layer);
        ASSERT_TRUE(mw::generate_dome(s, in).ok);
        EXPECT_EQ(s.counts.n_node, c.nodes);
        EXPECT_EQ(s.counts.n_member, c.members);
        for (int m = 1; m <= c.members; ++m) ASSERT_NE(s.member(m).i_node, 0) << m;
        expect_sound_lattice(s);
        expect_sixfold(s, c.nodes, c.members);
        // Both layers on their spheres about one centre; the joint layer's
        // ring on the base circle at z 0, the apex at H.
        const double rise = c.layer == 0 ? 300 : 200;
        // The rise belongs to the layer that reaches the base circle. The apex is on the outer
        // sphere at 300, so the inner layer rises only 300 - 100 = 200; then R = 100 + 2500 = 2600
        // is the inner radius and the outer one is 2700.
        const double R = rise / 2 + 2000.0 * 2000.0 / (8 * rise);
        const double Ro = c.layer == 0 ? R : R + 100, Ri = Ro - 100;
        const double cz = 300 - Ro;
        const int M = c.n / 2;
        for (int a = 1; a <= M; ++a) {
            // After the single apex node, ring a has its 6a inner nodes and then its 6a outer
            // ones: ring 1 is 2 to 7 and 8 to 13, ring 2 is 14 to 25 and 26 to 37.
            const int inner = 2 + 6 * a * (a - 1), outer = inner + 6 * a;
            for (int t = 0; t < 6 * a; ++t) {
                const mw::NodeRecord& i = s.node(inner + t);
                const mw::NodeRecord& o = s.node(outer + t);
                EXPECT_NEAR(std::sqrt(i.x * i.x + i.y * i.y + (i.z - cz) * (i.z - cz)), Ri, 0.05);
                EXPECT_NEAR(std::sqrt(o.x * o.x + o.y * o.y + (o.z - cz) * (o.z - cz)), Ro, 0.05);
                const mw::NodeRecord& edge = c.layer == 0 ? o : i;
                if (a == M) {
                    EXPECT_NEAR(edge.z, 0, 1e-2);
                    EXPECT_NEAR(std::hypot(edge.x, edge.y), 1000, 1e-2);
                }
            }
        }
        EXPECT_NEAR(s.node(1).z, 300, 1e-2);
        EXPECT_EQ(static_cast<int>(supported_nodes(s).size()), 6 * M);
        EXPECT_EQ(s.counts.grid_node_state, 6 * M);
        EXPECT_EQ(s.counts.n_x_line, 6 * M);
    }
}

TEST(DoubleLayerDome, TheWorkedExample)
{
    mw::ModelStore s = fresh_store();
    ASSERT_TRUE(mw::generate_dome(s, dl_dome(4)).ok);
    EXPECT_NEAR(mw::arc_through(2000, 300).radius, 1816.67, 0.01);
    for (int k = 26; k <= 37; ++k) {
        EXPECT_NEAR(plan_angle(s.node(k)), (k - 26) * 30.0, 1e-3);
        EXPECT_EQ(s.node(k).fixity[2], -1);
    }
    for (int k = 2; k <= 7; ++k) EXPECT_NEAR(plan_angle(s.node(k)), 30.0 + (k - 2) * 60.0, 1e-3);
    // The inner second ring is not evenly spaced: 10.29 and 49.71 lie equally far either side of
    // 30, and the next node repeats the first one 60 degrees on.
    EXPECT_NEAR(plan_angle(s.node(14)), 10.29, 0.01);
    EXPECT_NEAR(plan_angle(s.node(15)), 49.71, 0.01);
    EXPECT_NEAR(plan_angle(s.node(16)), 70.29, 0.01);
    // Sector 1's edge webs follow the 72 hoops, ridges, edge lines and
    // diagonals.
    const int webs[7][2] = {{1, 2}, {2, 8}, {14, 8}, {2, 9}, {15, 9}, {14, 26}, {15, 28}};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(s.member(73 + k).i_node, webs[k][0]);
        EXPECT_EQ(s.member(73 + k).j_node, webs[k][1]);
        EXPECT_EQ(s.member(73 + k).group, 7);
    }
    // Each layer has hoops of 6 and 12 bars, so the two layers make 2 * 18 = 36.
    int hoops = 0;
    for (int m = 1; m <= 126; ++m)
        if (s.member(m).element == 2) ++hoops;
    EXPECT_EQ(hoops, 36);
    EXPECT_FLOAT_EQ(s.node(14).mass[0], 2);
    EXPECT_FLOAT_EQ(s.node(26).mass[0], 3);
    EXPECT_STREQ(s.storey_table[0].level_label, "Rfl");
    EXPECT_FLOAT_EQ(s.grid_x_lines[0].span, 30);
    EXPECT_FLOAT_EQ(s.grid_y_lines[0].span, 1000);
    // Without a lower structure the joint options leave the rotations free.
    EXPECT_EQ(s.node(14).fixity[3], 0);
}

// Position 1 puts the edge radius of 1000 on the second radial line, with one span of 500 outside
// it. Two storeys of 300 lift the base to 600 and the apex to 900.
mw::DomeInput on_lower(int condition)
{
    mw::DomeInput in = dl_dome(4);
    in.lower = 1;
    in.storeys = 2;
    in.heights[0] = in.heights[1] = 300;
    in.spans = 2;
    in.span_lengths[0] = in.span_lengths[1] = 500;
    in.position = 1;
    in.support_condition = condition;
    in.w[3] = 4;
    return in;
}

TEST(DoubleLayerDome, OnATwoStoreyLowerStructure)
{
    struct Case { int condition; int members; };
    // The 126 dome members, 24 ring beams and 12 columns make 162; condition 2 adds a joint under
    // each of the 12 edge nodes.
    for (const Case& c : {Case{0, 162}, Case{2, 174}}) {
        SCOPED_TRACE(c.condition);
        mw::ModelStore s = fresh_store();
        ASSERT_TRUE(mw::generate_dome(s, on_lower(c.condition)).ok);
        EXPECT_EQ(s.counts.n_node, 61);
        EXPECT_EQ(s.counts.n_member, c.members);
        expect_sound_lattice(s);
        EXPECT_NEAR(s.node(1).z, 900, 1e-2);
        // Three blocks of 12 run in the same column order, so one k picks the edge node, the node
        // under it and the ground node.
        for (int k = 0; k < 12; ++k) {
            const mw::NodeRecord& e = s.node(26 + k);
            const mw::NodeRecord& top = s.node(38 + k);
            const mw::NodeRecord& ground = s.node(50 + k);
            EXPECT_NEAR(e.z, 600, 1e-2);
            EXPECT_NEAR(top.z, 300, 1e-3);
            EXPECT_NEAR(ground.z, 0, 1e-3);
            EXPECT_NEAR(top.x, e.x, 1e-2);
            EXPECT_NEAR(top.y, e.y, 1e-2);
            EXPECT_EQ(ground.fixity[2], -1);
            // The edge node follows the ring node beneath it.
            EXPECT_EQ(e.fixity[0], -(10 * (38 + k) + 1));
            EXPECT_EQ(e.x_line, k + 1);
            EXPECT_EQ(e.y_line, 2);
            EXPECT_EQ(top.x_line, k + 1);
        }
        // Pin-jointed dome: rotations held on every dome node.
        EXPECT_EQ(s.node(14).fixity[3], -1);
        EXPECT_EQ(s.node(26).boundary_flag, mw::PIN_JOINTED_LATTICE_NODE);
        EXPECT_FLOAT_EQ(s.grid_y_lines[0].span, 1500);
        EXPECT_FLOAT_EQ(s.grid_y_lines[1].span, -500);
        EXPECT_STREQ(s.storey_table[0].storey_label, "  1f");
        // 12 column lines, 3 levels counting the ground and the dome edge, and 3 radial lines.
        EXPECT_EQ(s.counts.grid_node_state, 12 * 3 * 3);
        if (c.condition == 2) {
            const mw::MemberRecord& joint = s.member(174);
            EXPECT_EQ(joint.element, 5);
            EXPECT_EQ(joint.i_node, 37);
            EXPECT_EQ(joint.j_node, 49);
        }
    }
}

TEST(DoubleLayerDome, RefusedInput)
{
    // The first has no ring, as 1 / 2 is 0; the other three are spoiled one value at a time below.
    mw::DomeInput bad[] = {dl_dome(1), dl_dome(4), dl_dome(4, 1), on_lower(0)};
    bad[1].chord = 0;
    bad[2].H = 100;        // the inner layer's rise would be 0
    // Only the outer layer's edge may rest on a lower structure; the same input with joint layer 0
    // is generated.
    bad[3].joint_layer = 1;
    for (const mw::DomeInput& in : bad) {
        mw::ModelStore s = fresh_store();
        EXPECT_FALSE(mw::generate_dome(s, in).ok);
        EXPECT_EQ(s.counts.n_node, 0);
    }
    // The loop asks only for a refusal; this case must also give its own message.
    mw::ModelStore s = fresh_store();
    EXPECT_EQ(mw::generate_dome(s, bad[3]).message, mw::MSG_INNER_EDGE_ON_LOWER);
}

}  // namespace
