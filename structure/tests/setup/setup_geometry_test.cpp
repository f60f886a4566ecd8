// Member and node axes: orthonormal, right-handed, along the member, for
// arbitrary orientations and rotation angles; the single-precision angle
// constants show where the analysis keeps them.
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
        // Row 1 is the member direction, up to the single-precision angles.
        EXPECT_NEAR(t(md.member_axes, m, 1, 1), d.dx / L, 2e-5);
        EXPECT_NEAR(t(md.member_axes, m, 1, 2), d.dy / L, 2e-5);
        EXPECT_NEAR(t(md.member_axes, m, 1, 3), d.dz / L, 2e-5);
        if (d.rot == 0.0) {
            EXPECT_EQ(t(md.member_axes, m, 2, 3), 0.0);   // local y horizontal
        }
        // No local systems: both end matrices are the member's.
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(md.end_axes[18 * (m - 1) + k], md.member_axes[9 * (m - 1) + k]);
            EXPECT_EQ(md.end_axes[18 * (m - 1) + 9 + k], md.member_axes[9 * (m - 1) + k]);
        }
    }
    // The single-precision constants: along +Y the direction keeps 8.394e-6 on X.
    EXPECT_NEAR(t(md.member_axes, 2, 1, 1), 8.394e-6, 1e-9);
    // Along -X: cos(180 DEG) = -0.99999999986.
    EXPECT_NEAR(t(md.member_axes, 3, 1, 1), -0.99999999986, 1e-11);
    // Vertical, rotation 0: local y is +Y and local z is -X.
    EXPECT_NEAR(t(md.member_axes, 5, 2, 2), 1.0, 1e-9);
    EXPECT_NEAR(t(md.member_axes, 5, 3, 1), -1.0, 1e-9);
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
    EXPECT_NEAR(T[0], std::cos(90 * dyn::DEG_SINGLE), 1e-15);   // T(1,1)
    EXPECT_NEAR(T[0 + 3 * 2], -1.0, 1e-9);                                  // T(1,3): local x to -Z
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
    // A 90-degree turn about Z: global X is about -1 along the node's y.
    const double f[3] = {10, 0, 0};
    double w[3];
    dyn::VEC3_BY_TRANSPOSE(Vec1<const double>(f, 3), Vec1<double>(w, 3),
                           Vec1<const double>(md.node_axes.data() + 9, 9));
    EXPECT_NEAR(w[1], -10.0, 1e-8);
    EXPECT_NEAR(w[0], 8.394e-5, 1e-8);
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
