// Static deflections solved through the assembled skyline matrix against
// hand calculation: a skew cantilever of four beams (bending with shear,
// axial) and a fixed-base portal frame under a lateral load (slope
// deflection); and the pseudo-static load vectors.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "structure/skyline/skyline.h"
#include "structure/tests/setup/setup_model_fixture.h"

namespace {

std::vector<double> solve(const dyn_test::Model& md, const std::vector<double>& load)
{
    std::vector<double> a = md.stiffness();
    const int n = md.P.n_unknown;
    std::vector<double> rpiv(n), work(n), x(n), b = load;
    std::vector<int32_t> first(n);
    int ierr = -1, negative = -1;
    dyn::Decomp_sky(md.P.n_skyline, n, n, md.diag, a, rpiv, first, work, ierr, negative);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(negative, 0);
    dyn::solve_sky(md.P.n_skyline, n, n, md.diag, a, rpiv, first, work, b, x);
    return x;
}

TEST(StaticDeflection, SkewCantileverWithShear)
{
    const double E = 2.05e4, G = 7.9e3, A = 120, RIX = 5e3, RIY = 9e3, RIZ = 4e3, ASY = 70, ASZ = 50;
    const double L = 260.0;
    const double dir[3] = {3.0 / 13, 4.0 / 13, 12.0 / 13};
    dyn_test::Model md;
    const int e = md.element(E, G, A, RIX, RIY, RIZ, ASY, ASZ);
    int prev = md.node(0, 0, 0, {-1, -1, -1, -1, -1, -1});
    for (int k = 1; k <= 4; ++k) {
        const double s = L * k / 4;
        const int nd = md.node(s * dir[0], s * dir[1], s * dir[2]);
        md.member(prev, nd, e, 30.0);
        prev = nd;
    }
    ASSERT_EQ(md.set_up(), 0);
    const int n = md.P.n_unknown;
    ASSERT_EQ(n, 24);
    const double P = 3.5;
    // Loads along local x, y, z (rows of the member axes, global components).
    struct Case { int row; double expected; };
    const Case cases[] = {
        {1, P * L / (E * A)},
        {2, P * L * L * L / (3 * E * RIZ) + P * L / (G * ASY)},
        {3, P * L * L * L / (3 * E * RIY) + P * L / (G * ASZ)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        double f[3];
        for (int k = 1; k <= 3; ++k) f[k - 1] = md.member_axes[(c.row - 1) + 3 * (k - 1)];
        std::vector<double> load(n, 0.0);
        for (int k = 1; k <= 3; ++k) load[md.nodes(prev).dof(k) - 1] = P * f[k - 1];
        const std::vector<double> x = solve(md, load);
        double along = 0.0;
        for (int k = 1; k <= 3; ++k) along += x[md.nodes(prev).dof(k) - 1] * f[k - 1];
        EXPECT_NEAR(along, c.expected, 1e-9 * c.expected);
    }
}

TEST(StaticDeflection, FixedBasePortalUnderLateralLoad)
{
    // Axially stiff members, no shear deformation: slope deflection gives
    // Δ = H h² (2c + 3b) / (4c (3c + 18b)), c = E Ic / h, b = E Ib / L.
    const double E = 2.05e3, h = 350, L = 600, Ic = 2.0e5, Ib = 4.5e5, H = 12.0;
    dyn_test::Model md;
    const int col = md.element(E, 800, 1e7, 1e5, Ic, Ic);
    const int beam = md.element(E, 800, 1e7, 1e5, Ib, Ib);
    const int n1 = md.node(0, 0, 0, {-1, -1, -1, -1, -1, -1});
    const int n2 = md.node(0, 0, h);
    const int n3 = md.node(L, 0, h);
    const int n4 = md.node(L, 0, 0, {-1, -1, -1, -1, -1, -1});
    md.member(n1, n2, col);
    md.member(n2, n3, beam);
    md.member(n4, n3, col);
    ASSERT_EQ(md.set_up(), 0);
    std::vector<double> load(md.P.n_unknown, 0.0);
    load[md.nodes(n2).dof(1) - 1] = H;
    const std::vector<double> x = solve(md, load);
    const double c = E * Ic / h, b = E * Ib / L;
    const double sway = H * h * h * (2 * c + 3 * b) / (4 * c * (3 * c + 18 * b));
    // The tolerance covers the finite axial stiffness and the columns' axes,
    // which the single-precision degree constant tilts by 8.4e-6 rad.
    EXPECT_NEAR(x[md.nodes(n2).dof(1) - 1], sway, 1e-5 * sway);
    EXPECT_NEAR(x[md.nodes(n3).dof(1) - 1], sway, 1e-5 * sway);
    // Both joints turn alike: θ = 3cψ / (2c + 3b), ψ = Δ / h (about -Y).
    const double theta = 3 * c * (sway / h) / (2 * c + 3 * b);
    EXPECT_NEAR(x[md.nodes(n2).dof(5) - 1], theta, 1e-5 * theta);
    EXPECT_NEAR(x[md.nodes(n3).dof(5) - 1], theta, 1e-5 * theta);
}

TEST(PseudoStaticLoad, LocalAxesRigidFloorsAndFixedFreedoms)
{
    dyn_test::Model md;
    const int a = md.node(0, 0, 0);                    // plain node
    const int centre = md.node(0, 0, 3);
    const int slave = md.node(1, -2, 3);               // offsets (0 - (-2), 1 - 0) = (2, 1)
    const int turned = md.node(5, 0, 0, {-1, 0, 0, 0, 0, 0});
    md.nodes(centre).floor_group = -1;
    md.nodes(slave).floor_group = 1;
    md.P.locod = 1;
    md.nodes(turned).local_system = 1;
    md.nodes(turned).local_angle(3) = 90;
    const int e = md.element(2e4, 8e3, 10, 10, 10, 10);
    md.member(a, centre, e);
    md.member(centre, slave, e);
    md.member(a, turned, e);
    ASSERT_EQ(md.set_up(), 0);
    const double off_a = md.nodes(slave).floor_offset(1), off_b = md.nodes(slave).floor_offset(2);
    EXPECT_EQ(off_a, 2.0);
    EXPECT_EQ(off_b, 1.0);

    dyn::LoadPointTable P;
    P.assign(md.P.node);
    P(1, 1, a) = 10; P(1, 6, a) = 5;
    P(1, 1, slave) = 10; P(1, 2, slave) = 3; P(1, 6, slave) = 1;
    P(2, 1, turned) = 10;
    P(3, 3, a) = 99;   // direction 3 is switched off
    dyn::Fixed1<int32_t, 3> sw;
    sw(1) = 1; sw(2) = 1; sw(3) = 0;
    const int n = md.P.n_unknown;
    std::vector<double> pattern(3 * n, -1.0);
    dyn::PSEUDO_STATIC_LOAD(P, md.P, sw, md.nodes, pattern, md.node_axes);
    auto at = [&](int d, int u) { return pattern[(d - 1) + 3 * (u - 1)]; };
    EXPECT_EQ(at(1, md.nodes(a).dof(1)), 10.0);
    EXPECT_EQ(at(1, md.nodes(a).dof(6)), 5.0);
    EXPECT_EQ(at(1, md.nodes(centre).dof(1)), 10.0);
    EXPECT_EQ(at(1, md.nodes(centre).dof(2)), 3.0);
    EXPECT_EQ(at(1, md.nodes(centre).dof(6)), off_a * 10 + off_b * 3 + 1);
    // Global X at a node turned 90 degrees about Z: about -10 along its y;
    // its x is fixed, so the 8.4e-5 along x is dropped.
    EXPECT_NEAR(at(2, md.nodes(turned).dof(2)), -10.0, 1e-8);
    double total3 = 0.0;
    for (int u = 1; u <= n; ++u) total3 += std::abs(at(3, u));
    EXPECT_EQ(total3, 0.0);
}

}  // namespace
