// Semi-active isolation: the gain limit, the MR damper's force law solved
// for the current (checked by putting the current back into the law), the
// damper switch, and the rules of the desired force worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "dynsolve/core/activecontrol/semiactive.h"
#include "dynsolve/core/tests/activecontrol/activecontrol_fixture.h"

namespace {

TEST(SemiActive, GainLimitKeepsTheSignOfTheGain)
{
    struct Case { double x, limit, out; };
    const Case cases[] = {
        {150.0, 100.0, 100.0}, {-150.0, 100.0, -100.0}, {100.0, 100.0, 100.0},
        {-100.0, 100.0, -100.0}, {-3.0, 100.0, -3.0}, {0.0, 0.0, 0.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(dyn::NONLINEAR_GAIN_LIMIT(c.x, c.limit), c.out) << c.x;
}

// C0 = 0.087, a0 = 0.85, a1 = 9.95, a2 = 0.8 with base = a0: a desired force
// the damper can reach comes back with the current that gives it; one below
// base, a switch of -1 or a damper without current dependence give the
// zero-current force with the sign of the desired force.
TEST(SemiActive, MrDamperRealisesReachableForces)
{
    struct Case { double f, a1, a2; int32_t sw; double command; bool solved; };
    const double base = 0.85;
    const Case cases[] = {
        {20.0, 9.95, 0.8, 1, 20.0, true},
        {-20.0, 9.95, 0.8, 1, -20.0, true},
        {0.5, 9.95, 0.8, 1, base, false},
        {-0.5, 9.95, 0.8, 1, -base, false},
        {20.0, 9.95, 0.8, -1, base, false},
        {0.0, 9.95, 0.8, 1, base, false},           // f = 0 takes the + sign
        {20.0, 9.95, 0.0, 1, 20.0, true},           // linear law
        {0.5, 9.95, 0.0, 1, base, false},           // linear law below base: I = 0
        {20.0, 0.0, 0.0, 1, base, false},           // force independent of the current
        {-20.0, 0.0, 0.0, 1, -base, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "f " << c.f << " a1 " << c.a1 << " a2 " << c.a2 << " sw " << c.sw);
        double command = 0.0, current = -1.0;
        dyn::MR_DAMPER_FORCE(c.f, base, c.a1, c.a2, c.sw, command, current);
        EXPECT_NEAR(command, c.command, 1e-9);
        if (c.solved) {
            EXPECT_GT(current, 0.0);
            EXPECT_NEAR(c.a2 * current * current + c.a1 * current + base, std::abs(c.f), 1e-9);
        } else {
            EXPECT_EQ(current, 0.0);
        }
    }
}

TEST(SemiActive, SwitchOpensWhenTheForceWouldPushAlongTheMotion)
{
    struct Case { double desired, direction; int32_t end; double v; int32_t sw; };
    const Case cases[] = {
        {10.0, 1.0, 1, 2.0, -1}, {10.0, 1.0, 1, -2.0, 1}, {10.0, 1.0, 2, 2.0, 1},
        {10.0, -1.0, 2, 2.0, -1}, {10.0, 1.0, 1, 0.0, 1}, {0.0, 1.0, 1, 2.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.desired << " " << c.direction << " end " << c.end << " v " << c.v);
        dyn::ActiveControlCounts n;
        dyn::ActiveControlTables t;
        actfix::make_controllers(n, t, 1, 1, 1, 2);
        t.SemiActiveState(1, 1, 1) = c.desired;
        t.ActuatorDirection(1, 1, 1) = c.direction;
        t.SemiActiveNodes(2, 1, 1) = 1;
        t.SemiActiveNodes(3, 1, 1) = c.end;
        t.SemiActiveNodes(4, 1, 1) = 1;
        std::vector<double> vel{c.v};
        dyn::MR_DAMPER_SWITCH(1, 1, t, Vec1<const double>(vel));
        EXPECT_EQ(t.SemiActiveNodes(5, 1, 1), c.sw);
    }
}

// One actuator at unknown 1, L = 1, control mode 1: the SR-beta rule
// G = G0 ((g2 |v| + g1) |v| + 1), limited; the desired force G qv, realised
// through the damper with its sign.
TEST(SemiActive, SrBetaRuleScalesTheGainByTheNodeVelocity)
{
    struct Case { double v, limit, force; };
    const double G0 = -2.0, g1 = 0.5, g2 = 0.25, qv = 3.0;
    const auto G = [&](double v) { return G0 * ((g2 * std::abs(v) + g1) * std::abs(v) + 1.0); };
    const Case cases[] = {
        {2.0, 1e4, G(2.0) * qv},
        {-4.0, 1e4, G(-4.0) * qv},
        {4.0, 5.0, -5.0 * qv},      // limited, sign of the gain kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "v " << c.v << " limit " << c.limit);
        dyn::ActiveControlCounts n;
        dyn::ActiveControlTables t;
        actfix::make_controllers(n, t, 1, 1, 1, 2);
        t.controllers(1).L = 1;
        t.SemiActiveType[0] = 2;
        t.SemiActiveSetting(3, 1) = 1;
        t.SemiActiveParams(2, 1, 1) = 0.05;
        t.SemiActiveParams(2, 2, 1) = g1;
        t.SemiActiveParams(2, 3, 1) = g2;
        t.SemiActiveParams(2, 4, 1) = c.limit;
        t.StateGain(1, 2, 1) = G0;
        t.SemiActiveNodes(2, 1, 1) = 1;
        std::vector<double> q{qv}, y{0.0}, u{99.0}, disp{0.0}, vel{c.v};
        dyn::trans_beta(1, t, Vec1<const double>(q), Vec1<const double>(y), Vec1<const double>(y), Vec1<double>(u),
                        1, Vec1<const double>(disp), Vec1<const double>(vel));
        EXPECT_NEAR(t.SemiActiveState(1, 1, 1), c.force, 1e-12);
        // The next step with a damper: the command has the desired force's sign.
        t.SemiActiveParams(1, 2, 1) = 0.85;
        t.SemiActiveParams(1, 3, 1) = 9.95;
        t.SemiActiveParams(1, 4, 1) = 0.8;
        dyn::trans_beta(1, t, Vec1<const double>(q), Vec1<const double>(y), Vec1<const double>(y), Vec1<double>(u),
                        2, Vec1<const double>(disp), Vec1<const double>(vel));
        EXPECT_EQ(std::signbit(u[0]), std::signbit(c.force));
        EXPECT_DOUBLE_EQ(t.SemiActiveState(10, 1, 1), G0);   // base gain kept from step 1
    }
}

}  // namespace

namespace {

// Negative T: the output feedback is returned unchanged, whatever law |T|
// names; the damper switch is not touched.
TEST(SemiActive, NegativeTypeReturnsTheOutputFeedbackDirectly)
{
    dyn::ActiveControlCounts n;
    dyn::ActiveControlTables t;
    actfix::make_controllers(n, t, 1, 1, 2, 2);
    t.controllers(1).L = 1;
    t.SemiActiveType[0] = -3;
    t.DispGain(1, 1, 1) = 2.0;
    t.VelGain(1, 2, 1) = -0.5;
    t.SemiActiveNodes(5, 1, 1) = 7;
    std::vector<double> q{0.0}, yd{3.0, 0.0}, yv{0.0, 4.0}, u{0.0}, disp{0.0}, vel{1.0};
    dyn::trans_beta(1, t, Vec1<const double>(q), Vec1<const double>(yd), Vec1<const double>(yv), Vec1<double>(u),
                    1, Vec1<const double>(disp), Vec1<const double>(vel));
    EXPECT_DOUBLE_EQ(u[0], 2.0 * 3.0 - 0.5 * 4.0);
    EXPECT_EQ(t.SemiActiveNodes(5, 1, 1), 7);
}

}  // namespace
