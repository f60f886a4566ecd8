// The multi-spring isolator: spring directions and their sums, the bearing
// matrix of evenly spread springs against its closed form, the yield test
// on the band edge, the modified bilinear rebuild at a reversal beyond the
// amplitude, and the end forces of a zero step.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "structure/elements/isolator_element.h"
#include "structure/elements/rubber_laws.h"
#include "structure/tests/members/members_fixture.h"

namespace {

using dyn::MultiSpringDirections;

TEST(Isolator, FourDirectionsAndTheirSums)
{
    MultiSpringDirections d;
    dyn::MULTI_SPRING_DIRECTIONS(4, d);
    ASSERT_EQ(d.n, 4);
    const double c[] = {1, 0, -1, 0}, s[] = {0, 1, 0, -1};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(d.c(i), c[i - 1], 1e-6);   // 2π in single precision
        EXPECT_NEAR(d.s(i), s[i - 1], 1e-6);
    }
    EXPECT_NEAR(d.sum_abs_cos, 2.0, 1e-6);
    EXPECT_NEAR(d.sum_cos2, 2.0, 1e-12);
    dyn::MULTI_SPRING_DIRECTIONS(0, d);
    EXPECT_EQ(d.n, 0);
    EXPECT_EQ(d.sum_abs_cos + d.sum_cos2, 0.0);
}

TEST(Isolator, EvenlySpreadSpringsActAsOneIsotropicSpring)
{
    for (int n : {3, 4, 8, 16, 32}) {
        SCOPED_TRACE(n);
        MultiSpringDirections d;
        dyn::MULTI_SPRING_DIRECTIONS(n, d);
        const std::vector<double> k(32, 7.0);
        dyn::MemberMatrix K;
        dyn::MULTI_SPRING_STIFFNESS(d, 300.0, Vec1<const double>(k), K);
        EXPECT_NEAR(K(2, 2), n * 7.0 / 2, 1e-5);
        EXPECT_NEAR(K(3, 3), n * 7.0 / 2, 1e-5);
        EXPECT_NEAR(K(2, 3), 0.0, 1e-5);
        EXPECT_NEAR(K(2, 8), -n * 7.0 / 2, 1e-5);
        EXPECT_NEAR(K(3, 8), 0.0, 1e-5);
        EXPECT_EQ(K(1, 1), 300.0);
        EXPECT_EQ(K(7, 1), -300.0);
        for (int r = 1; r <= 12; ++r) {
            EXPECT_EQ(K(r, 5), 0.0);
            EXPECT_EQ(K(11, r), 0.0);
        }
    }
    // Two springs along y and z: two uncoupled shear springs.
    MultiSpringDirections two;
    two.n = 2;
    two.c(1) = 1.0;
    two.s(2) = 1.0;
    const std::vector<double> k{5.0, 5.0};
    dyn::MemberMatrix K;
    dyn::MULTI_SPRING_STIFFNESS(two, 0.0, Vec1<const double>(k), K);
    EXPECT_EQ(K(2, 2), 5.0);
    EXPECT_EQ(K(3, 3), 5.0);
    EXPECT_EQ(K(2, 3), 0.0);
}

TEST(Isolator, AStepOntoTheBandEdgeYields)
{
    MultiSpringDirections d;
    dyn::MULTI_SPRING_DIRECTIONS(4, d);
    dyn::IsolatorState s;
    // GK1 20, GK2 2, QY 10: per spring k1 10, k2 1, Qy 5.
    dyn::MULTI_SPRING_PROPERTIES(s.props, d, 1.0, 1.0, 1.0, 20.0, 2.0, 10.0, s);
    EXPECT_NEAR(s.props.Qy, 5.0, 1e-6);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.state(i), -1);
    const dyn::IsolationRecord none;
    // The first step starts every spring from zero and lands spring 1 (cos
    // exactly 1) on +Qy.
    const double dy = s.props.Qy / s.props.k1;
    dyn::ISOLATOR_SPRING_STATES(1, s, dy, 0.0, 0.0, 0.0, d, none, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(s.state(1), 1);
    EXPECT_EQ(s.spring(1).tangent, s.props.k2);
    EXPECT_NEAR(s.spring(1).force, 5.0, 1e-6);
    EXPECT_EQ(s.state(2), 0);
    EXPECT_EQ(s.spring(2).tangent, s.props.k1);
}

TEST(Isolator, ModifiedBilinearRebuildsBeyondItsAmplitudeOnly)
{
    MultiSpringDirections d;
    dyn::MULTI_SPRING_DIRECTIONS(4, d);
    // Lead plug: Ck = 1 + γ, Cq = 1; Kd 8, Qd 20, GK1 / GK2 = 10, Hr 2.
    const dyn::IsolationRecord t = members_fixture::lead_plug_devices();
    dyn::IsolatorState s;
    dyn::MULTI_SPRING_PROPERTIES(s.props, d, 1.0, 1.0, 1.0, 20.0, 2.0, 10.0, s);
    auto step = [&](double dy, double y) {
        dyn::ISOLATOR_SPRING_STATES(2, s, dy, 0.0, y, 0.0, d, t, 2.0, 50.0, 1, 8.0, 20.0, 10.0);
    };
    step(1.2, 0.0);   // onto the second branch
    ASSERT_EQ(s.state(1), 1);
    step(-0.1, 1.2);  // reversal at x0 = 1.2, beyond the amplitude Qy / k1 = 0.5
    const double k2 = (1 + 1.2 / 2.0) * 8.0 / d.sum_cos2, k1 = 10 * k2;
    EXPECT_NEAR(s.spring(1).k2, k2, 1e-9);
    EXPECT_NEAR(s.spring(1).k1, k1, 1e-9);
    EXPECT_NEAR(s.spring(1).Qy, k1 * (20.0 / d.sum_abs_cos) / (k1 - k2), 1e-6);
    EXPECT_NEAR(s.spring(1).amplitude, 1.2, 1e-12);
    EXPECT_EQ(s.spring(1).tangent, s.spring(1).k1);
    EXPECT_EQ(s.state(1), 0);
    // Down through the new band's lower edge and on along the second
    // branch: the slope there is the rebuilt k2 (6.4 here), not the
    // bearing's initial GK2 / Σcos²θ = 1.
    ASSERT_GT(std::abs(k2 - s.props.k2), 1.0);
    step(-5.0, 1.1);
    ASSERT_EQ(s.state(1), 2);
    EXPECT_NEAR(s.spring(1).tangent, k2, 1e-9);
    const double before = s.spring(1).force;
    step(-0.5, -3.9);
    EXPECT_EQ(s.state(1), 2);
    EXPECT_NEAR(s.spring(1).force - before, -0.5 * k2, 1e-9 * k2);
}

TEST(Isolator, ZeroStepAddsNoWork)
{
    dyn::MemberData m;
    m.state_block(1) = 1.0;
    m.state_block(2) = -2.0;
    m.state_block(3) = 3.0;
    const dyn::MemberData before = m;
    dyn::MemberMatrix Kg;
    for (int k = 1; k <= 12; ++k) Kg(k, k) = 5.0;
    const std::vector<double> zero(12, 0.0), axes{1, 0, 0, 0, 1, 0, 0, 0, 1};
    Array1<dyn::NodeData> nodes(2);
    m.node_i = 1;
    m.node_j = 2;
    double energy = 0.5;
    dyn::ELEMENT_FORCES_T05(m, Kg, Vec1<const double>(zero), Mat1<const double>(axes.data(), 3, 3),
                            Mat1<const double>(axes.data(), 3, 3), nodes, Vec1<const double>(zero), energy);
    EXPECT_EQ(energy, 0.5);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(m.state_block(k), before.state_block(k));
}

}  // namespace
