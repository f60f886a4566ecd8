// Asymmetric axial slip RC spring rules 38 and 39.
#include "structure/hysteresis/rc_slip.h"

#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"

using namespace springs;
using namespace springs::rc_slip;

TEST(RcSlip, Rule38WorkedExamples)
{
    for (double ny : {40.0, -40.0}) {
        // Either sign of Ny: D0 = -0.5, F0 = -0.5, Fy = -40,
        // Uy = (-40 + 0.5)/100 - 0.5.
        Slip s = comp(ny);
        s.step(0.0);
        EXPECT_EQ(s.h[2], -0.5);
        EXPECT_EQ(s.h[1], -0.5);
        EXPECT_EQ(s.h[3], -40.0);
        EXPECT_NEAR(s.h[4], -0.895, 1e-15);
    }
    {
        // In slip at -0.4, a step of -0.3 closes the clearance: contact at
        // (D0, F0), the increment cut to -0.1.
        Slip s = comp();
        s.step(0.0);
        s.delta = -0.4;
        s.Q = -0.4;
        EXPECT_NEAR(s.step(-0.3), -0.1, 1e-15);
        EXPECT_EQ(s.state, 1);
        EXPECT_EQ(s.Q, -0.5);
        EXPECT_EQ(s.k, 100.0);
    }
    {
        // Unloading from yield at (-1.2, -41.5): the contact point moves to
        // where the K2 line through it meets Q = K1 delta.
        Slip s = comp();
        s.step(0.0);
        s.state = 2;
        s.k = 5.0;
        s.delta = -1.2;
        s.Q = -41.5;
        EXPECT_EQ(s.step(0.1), 0.0);
        const double d0 = (-41.5 + 100.0 * 1.2) / (1.0 - 100.0);
        EXPECT_NEAR(s.h[2], d0, 1e-12);
        EXPECT_NEAR(s.h[1], d0, 1e-12);
        EXPECT_EQ(s.state, 1);
        EXPECT_EQ(s.Q, -41.5);
    }
}

TEST(RcSlip, Rule39WorkedExamples)
{
    // Slip starts at Ds = 20/100: a positive step beyond lands on it.
    Slip s = tension();
    s.step(0.0);
    EXPECT_EQ(s.state, 1);
    s.delta = 0.15;
    s.Q = 15.0;
    EXPECT_NEAR(s.step(0.1), 0.2 - 0.15, 1e-15);
    EXPECT_EQ(s.state, 0);
    EXPECT_EQ(s.Q, 20.0);
    EXPECT_EQ(s.k, 1.0);
    // Slides on K3 both ways while above Ds.
    s.step(0.3);
    EXPECT_EQ(s.state, 0);
    EXPECT_NEAR(s.Q, 20.3, 1e-12);
    s.step(-0.2);
    EXPECT_EQ(s.state, 0);
    EXPECT_NEAR(s.Q, 20.1, 1e-12);
}
