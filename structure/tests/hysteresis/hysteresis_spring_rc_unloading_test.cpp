// Elastic-unloading RC spring rule 36 and rule 37.
#include "structure/hysteresis/rc_unloading.h"

#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"

using namespace springs;
using namespace springs::rc_unloading;

TEST(RcUnloading, Rule36WorkedExamples)
{
    {
        // From state 1 at Q = 8, a step of 0.05 passes Qt_1: 10 + 3/100 x 10.
        Unloading s;
        s.step(0.01);
        ASSERT_EQ(s.state, 1);
        s.Q = 8.0;
        s.delta = 0.08;
        s.step(0.05);
        EXPECT_EQ(s.state, 3);
        EXPECT_NEAR(s.Q, 10.3, 1e-12);
        // A reversal at (0.2, 11): the secant through the origin, 55, moves
        // the force in the same step.
        s.Q = 11.0;
        s.delta = 0.2;
        s.step(-0.01);
        EXPECT_EQ(s.state, 5);
        EXPECT_EQ(s.k, 55.0);
        EXPECT_EQ(s.h[3], 11.0);
        EXPECT_NEAR(s.Q, 11.0 - 0.55, 1e-12);
    }
    {
        // First call with a zero increment: state 0, then at once state 1.
        Unloading s;
        s.step(0.0);
        EXPECT_EQ(s.state, 1);
        EXPECT_EQ(s.Q, 0.0);
        EXPECT_EQ(s.k, 100.0);
    }
    {
        // Compression yielding off: never states 2 or 4; back in compression
        // on Kc_1 after a tension excursion.
        Unloading s;
        s.Qc_1 = -1.0;
        Driven d = s.driven();
        double x = 0.0;
        const std::vector<Point> p = run(d, x, {0.5, -0.5}, 0.05);
        EXPECT_EQ(s.state, 0);
        EXPECT_EQ(s.k, 150.0);
        EXPECT_NEAR(s.Q, -150.0 * 0.5, 1e-9);
    }
    {
        // Unloading from yield at zero deformation has no secant: Kt_1.
        Unloading s;
        s.step(0.01);
        s.state = 3;
        s.Q = 11.0;
        s.delta = 0.0;
        s.step(-0.01);
        EXPECT_EQ(s.k, 100.0);
    }
}

TEST(RcUnloading, Rule37WorkedExamples)
{
    {
        // Unloading from the tension branch (k = K2 = 20) with -0.1: the
        // force moves by -2 and the increment becomes -2 / K1.
        Rule37 s;
        Driven d = s.driven();
        double x = 0.0;
        run(d, x, {0.5}, 0.05);
        ASSERT_EQ(s.state, 1);
        const double F = s.Q;
        EXPECT_NEAR(s.step(-0.1), -0.02, 1e-15);
        EXPECT_NEAR(s.Q, F - 2.0, 1e-12);
        EXPECT_EQ(s.state, 2);
        EXPECT_EQ(s.k, 100.0);
    }
    {
        // A first compressive step: compression line Kc; the negative peak
        // follows the force beyond Fb.
        Rule37 s;
        Driven d = s.driven();
        double x = 0.0;
        run(d, x, {-0.2}, 0.05);
        EXPECT_EQ(s.state, 10);
        EXPECT_NEAR(s.Q, -30.0, 1e-12);
        EXPECT_NEAR(s.h[2], 30.0, 1e-12);
        EXPECT_NEAR(s.s8, 0.2, 1e-12);
        EXPECT_EQ(s.Ka, 40.0);
    }
    {
        // Past zero force on the crossing line K4 down to zero deformation:
        // the spring stops there at the line's force, and heads for the
        // negative peak (-Fb/Kc, -Fb).
        Rule37 s;
        s.state = 3;
        s.k = 30.0;
        s.Q = -1.0;
        s.delta = 0.02;
        s.h[2] = 10.0;
        s.s8 = 10.0 / 150.0;
        EXPECT_NEAR(s.step(-0.05), -0.02, 1e-15);
        EXPECT_EQ(s.state, 11);
        EXPECT_NEAR(s.Q, -1.0 - 30.0 * 0.02, 1e-12);
        EXPECT_NEAR(s.h[3], -1.6, 1e-12);
        EXPECT_NEAR(s.k, (10.0 - 1.6) / (10.0 / 150.0), 1e-9);
    }
}

TEST(RcUnloading, SmallCyclesStayOnTheInitialStiffnessOfTheirSide)
{
    Unloading s;
    Driven d = s.driven();
    double x = 0.0;
    // Tension and compression have stiffnesses of their own: a small
    // cycle on the tension side stays on Kt_1, one in compression on Kc_1.
    for (const Point& q : run(d, x, {0.05, 0.01, 0.05, 0.0}, 0.01)) EXPECT_NEAR(q.F, 100.0 * q.x, 1e-9);
    for (const Point& q : run(d, x, {-0.05, -0.01, -0.05}, 0.01)) EXPECT_NEAR(q.F, 150.0 * q.x, 1e-9);
}
