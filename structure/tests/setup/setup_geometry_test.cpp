// Member and node axes: orthonormal, right-handed, along the member, for
// arbitrary orientations and rotation angles; exactly 0 and ±1 for members
// along the global axes and node systems turned by multiples of 90 degrees.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "structure/setup/member_geometry.h"
#include "structure/tests/setup/setup_model_fixture.h"

namespace {

double t(const std::vector<double>& T, int m, int i, int j) { return T[9 * (m - 1) + (i - 1) + 3 * (j - 1)]; }

void expect_rotation(const std::vector<double>& T, int m)
{
    for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= 3; ++b) {
            double dot = 0.0;
            for (int k = 1; k <= 3; ++k) dot += t(T, m, a, k) * t(T, m, b, k);
            EXPECT_NEAR(dot, a == b ? 1.0 : 0.0, 1e-14) << "rows " << a << "," << b;
        }
    // Right-handed: row 3 = row 1 × row 2.
    const double x[3] = {t(T, m, 1, 1), t(T, m, 1, 2), t(T, m, 1, 3)};
    const double y[3] = {t(T, m, 2, 1), t(T, m, 2, 2), t(T, m, 2, 3)};
    EXPECT_NEAR(t(T, m, 3, 1), x[1] * y[2] - x[2] * y[1], 1e-14);
    EXPECT_NEAR(t(T, m, 3, 2), x[2] * y[0] - x[0] * y[2], 1e-14);
    EXPECT_NEAR(t(T, m, 3, 3), x[0] * y[1] - x[1] * y[0], 1e-14);
}

TEST(SetMemberAxes, OrthonormalAlongTheMemberForAnyOrientation)
{
    dyn_test::Model md;
    const int o = md.node(1, 2, 3);
    const int e = md.element(1, 1, 1, 1, 1, 1);
    struct Dir { double dx, dy, dz, rot; };
    const Dir dirs[] = {
        {5, 0, 0, 0}, {0, 4, 0, 30}, {-3, 0, 0, -45}, {0, -2, 0, 90}, {0, 0, 3, 0}, {0, 0, -3, 15},
        {1, 2, 3, 37.5}, {-4, 1, -2, 200}, {2, -7, 0.5, -120}, {-1, -1, 1, 359},
    };
    for (const Dir& d : dirs) md.member(o, md.node(1 + d.dx, 2 + d.dy, 3 + d.dz), e, d.rot);
    ASSERT_EQ(md.set_up(), 0);
    for (int m = 1; m <= md.P.memb; ++m) {
        SCOPED_TRACE(m);
        expect_rotation(md.member_axes, m);
        const Dir& d = dirs[m - 1];
        const double L = std::sqrt(d.dx * d.dx + d.dy * d.dy + d.dz * d.dz);
        EXPECT_NEAR(md.members(m).length, L, 1e-12);
        // Row 1 is the member direction.
        EXPECT_NEAR(t(md.member_axes, m, 1, 1), d.dx / L, 1e-15);
        EXPECT_NEAR(t(md.member_axes, m, 1, 2), d.dy / L, 1e-15);
        EXPECT_NEAR(t(md.member_axes, m, 1, 3), d.dz / L, 1e-15);
        if (d.rot == 0.0) {
            EXPECT_EQ(t(md.member_axes, m, 2, 3), 0.0);   // local y horizontal
        }
        // No local systems: both end matrices are the member's.
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(md.end_axes[18 * (m - 1) + k], md.member_axes[9 * (m - 1) + k]);
            EXPECT_EQ(md.end_axes[18 * (m - 1) + 9 + k], md.member_axes[9 * (m - 1) + k]);
        }
    }
}

// Members along the global axes, rolled by multiples of 90 degrees: their
// matrices hold exactly 0 and ±1, as the formulas of the axes give them
// with cos and sin of multiples of 90 (T = Rx(-roll) Ry(-tilt) Rz(-azimuth),
// azimuth 90 along +Y, 180 along -X, tilt -90 rising): no component of one
// global direction leaks into another's.
TEST(SetMemberAxes, MembersAlongTheGlobalAxesAreExact)
{
    struct Row { double dx, dy, dz, roll; double T[3][3]; };
    const Row rows[] = {
        {5, 0, 0, 0, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {-5, 0, 0, 0, {{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}},
        {0, 4, 0, 0, {{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}},
        {0, -4, 0, 90, {{0, -1, 0}, {0, 0, 1}, {-1, 0, 0}}},
        {0, 0, 3, 0, {{0, 0, 1}, {0, 1, 0}, {-1, 0, 0}}},    // local y +Y, local z -X
        {0, 0, 3, 90, {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}}},
        {0, 0, -3, 180, {{0, 0, -1}, {0, -1, 0}, {-1, 0, 0}}},
        {2, 0, 0, -270, {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.dx << " " << r.dy << " " << r.dz << " roll " << r.roll);
        dyn_test::Model md;
        md.member(md.node(1, 2, 3), md.node(1 + r.dx, 2 + r.dy, 3 + r.dz), md.element(1, 1, 1, 1, 1, 1), r.roll);
        ASSERT_EQ(md.set_up(), 0);
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) EXPECT_EQ(t(md.member_axes, 1, i, j), r.T[i - 1][j - 1]) << i << "," << j;
    }
}

TEST(SetMemberAxes, CoincidentNodesDoNotFail)
{
    dyn_test::Model md;
    const int a = md.node(0, 0, 0), b = md.node(0, 0, 0);
    md.member(a, b, md.element(1, 1, 1, 1, 1, 1));
    md.P.node = 2;
    md.P.memb = 1;
    std::vector<double> T(9);
    dyn::MEMBER_LENGTHS(md.members, md.nodes, md.P);
    dyn::SET_MEMBER_AXES(T, md.P, md.nodes, md.members);
    EXPECT_EQ(md.members(1).length, 0.0);
    EXPECT_EQ(T[0], 0.0);            // T(1,1)
    EXPECT_EQ(T[0 + 3 * 2], -1.0);   // T(1,3): local x to -Z
}

TEST(NodeAxes, OrthonormalAndCombinedWithMemberAxes)
{
    dyn_test::Model md;
    md.P.locod = 2;
    const int a = md.node(0, 0, 0), b = md.node(3, 1, 2), c = md.node(-1, 4, 0);
    md.nodes(b).local_system = 1;
    md.nodes(b).local_angle(1) = 10; md.nodes(b).local_angle(2) = -25; md.nodes(b).local_angle(3) = 70;
    md.nodes(c).local_system = 2;
    md.nodes(c).local_angle(3) = 90;
    const int e = md.element(1, 1, 1, 1, 1, 1);
    md.member(a, b, e, 20);
    md.member(b, c, e, -35);
    ASSERT_EQ(md.set_up(), 0);
    expect_rotation(md.node_axes, 1);
    expect_rotation(md.node_axes, 2);
    // End matrices are T Q: the member direction in node-b components is Qᵀ x.
    for (int m = 1; m <= 2; ++m) {
        for (int end = 0; end < 2; ++end) {
            const int node_no = end == 0 ? md.members(m).node_i : md.members(m).node_j;
            const int k = md.nodes(node_no).local_system;
            for (int r = 1; r <= 3; ++r)
                for (int s = 1; s <= 3; ++s) {
                    double ref = 0.0;
                    if (k == 0) {
                        ref = t(md.member_axes, m, r, s);
                    } else {
                        for (int q = 1; q <= 3; ++q) ref += t(md.member_axes, m, r, q) * t(md.node_axes, k, q, s);
                    }
                    EXPECT_NEAR(md.end_axes[18 * (m - 1) + 9 * end + (r - 1) + 3 * (s - 1)], ref, 1e-15);
                }
        }
    }
    // A 90-degree turn about Z: global X is exactly -1 along the node's y.
    const double f[3] = {10, 0, 0};
    double w[3];
    dyn::VEC3_BY_TRANSPOSE(Vec1<const double>(f, 3), Vec1<double>(w, 3),
                           Vec1<const double>(md.node_axes.data() + 9, 9));
    EXPECT_EQ(w[1], -10.0);
    EXPECT_EQ(w[0], 0.0);
    EXPECT_EQ(w[2], 0.0);
}

TEST(SelectMemberAxis, PlaneNormalPicksTheCloserLocalAxis)
{
    struct Case { int it_analys; double rot; int expected; };
    const Case cases[] = {{1, 0, 1}, {1, 90, 2}, {2, 0, 1}, {0, 90, 0}};
    for (const Case& c : cases) {
        dyn_test::Model md;
        md.member(md.node(0, 0, 0), md.node(5, 0, 0), md.element(1, 1, 1, 1, 1, 1), c.rot);
        md.P.node = 2;
        md.P.memb = 1;
        std::vector<double> T(9), E(18);
        dyn::SET_MEMBER_AXES(T, md.P, md.nodes, md.members);
        dyn::COMBINE_NODE_LOCAL_AXES(E, T, {}, md.P, md.members);
        dyn::SELECT_MEMBER_AXIS(c.it_analys, md.P, md.members, E);
        EXPECT_EQ(md.members(1).plane_axis, c.expected) << c.it_analys << " " << c.rot;
    }
}

}  // namespace
