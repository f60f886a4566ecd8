// Degrading trilinear RC spring rules 33 and 35.
#include "structure/hysteresis/rc_degrading.h"

#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"

using namespace springs;
using namespace springs::rc_degrading;

TEST(RcDegrading, FirstValuesAndTheDegradedUnloading)
{
    // K1 100, K2 20, Qc 10, Qy 30: Dy = 0.1 + 20/20 = 1.1, Ky = 30/1.1, W = 20.
    Degrading s;
    s.step(0.0);
    EXPECT_EQ(s.state, 0);
    EXPECT_NEAR(s.s9, 1.1, 1e-15);
    EXPECT_NEAR(s.s8, -1.1, 1e-15);
    EXPECT_NEAR(s.h[1], 30.0 / 1.1, 1e-12);
    EXPECT_EQ(s.h[6], 20.0);
    EXPECT_EQ(s.h[8], 30.0);
    EXPECT_EQ(s.h[9], -30.0);
    // Yielded at (2, 32): the reversal drops the increment and degrades the
    // unloading stiffness with the secant to the negative peak (-1.1, -30).
    s.state = 3;
    s.Q = 32.0;
    s.delta = 2.0;
    s.k = s.K3;
    EXPECT_EQ(s.step(-0.1), 0.0);
    const double beta = (32.0 + 30.0) / (2.0 + 1.1) / (30.0 / 1.1);
    EXPECT_NEAR(s.h[10], beta, 1e-12);
    EXPECT_NEAR(beta, 0.7333333333333333, 1e-12);
    EXPECT_NEAR(s.k, beta * 100.0, 1e-9);
    EXPECT_EQ(s.h[5], 12.0);
    EXPECT_EQ(s.state, 7);
    EXPECT_EQ(s.Q, 32.0);
    EXPECT_EQ(s.s9, 2.0);
    EXPECT_EQ(s.h[8], 32.0);
}

TEST(RcDegrading, BandEndsLeadToTheSkeletonOrThePeak)
{
    struct Case {
        double yielded_negative;
        std::int32_t state;
    };
    for (const Case& c : {Case{0.0, 2}, Case{1.0, 9}}) {
        // Unloading inside the band from (0.5, 18) (the reversing step stays
        // there): K1 down to the band's end 18 - 20 = -2 at 0.3, then K2
        // (never yielded) or the remembered Ka toward the peak, to 0.2.
        Degrading s;
        Driven d = s.driven();
        double x = 0.0;
        run(d, x, {0.5}, 0.05);
        ASSERT_EQ(s.state, 1);
        s.s10 = c.yielded_negative;
        s.h[3] = 7.0;
        run(d, x, {0.2}, 0.05);
        EXPECT_EQ(s.state, c.state);
        const double k = c.state == 2 ? 20.0 : 7.0;
        EXPECT_EQ(s.k, k);
        EXPECT_NEAR(s.Q, -2.0 - k * 0.1, 1e-9);
    }
}

TEST(RcDegrading, AsymmetricBandAndReset)
{
    {
        Degrading s;
        s.asym = true;
        s.Qc_d = 15.0;
        s.step(0.0);
        EXPECT_EQ(s.h[6], 25.0);
        Driven d = s.driven();
        double x = 0.0;
        run(d, x, {-0.14}, 0.01);
        EXPECT_EQ(s.state, 0);
        run(d, x, {-0.16}, 0.01);
        EXPECT_EQ(s.state, 2);
        EXPECT_NEAR(s.Q, -15.0 - 20.0 * 0.01, 1e-9);
    }
    {
        // Re-set on the step that opens the second segment: the peaks and the
        // band rebuilt from Qc 12 and Qy 36; the band width stays 2 x 10.
        Degrading s;
        s.axial = 0.5;
        s.step(0.0);
        s.Qc = 12.0;
        s.Qy = 36.0;
        s.segment2 = 1;
        s.step(0.0);
        const double dy = 12.0 / 100.0 + 24.0 / 20.0;
        EXPECT_EQ(s.h[8], 36.0);
        EXPECT_EQ(s.h[9], -36.0);
        EXPECT_EQ(s.h[4], 12.0);
        EXPECT_EQ(s.h[5], -12.0);
        EXPECT_NEAR(s.s9, dy, 1e-15);
        EXPECT_NEAR(s.h[1], 36.0 / dy, 1e-12);
        EXPECT_EQ(s.h[6], 20.0);
    }
}
