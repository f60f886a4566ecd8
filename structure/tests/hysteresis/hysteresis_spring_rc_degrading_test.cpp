// Degrading trilinear RC spring rules 33 and 35.
#include "structure/hysteresis/rc_degrading.h"

#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"

using namespace springs;

namespace {

struct Degrading {
    bool asym = false;
    double K1 = 100.0, K2 = 20.0, K3 = 1.0;
    double Qc = 10.0, Qy = 30.0, Qc_d = 10.0, Qy_d = 30.0;   // rule 35: upper Qc, Qy; lower Qc_d, Qy_d
    std::int32_t segment2 = 0;
    double axial = 0.0;
    std::int32_t state = -1;
    double k = 0.0, Q = 0.0, delta = 0.0, h[11] = {}, s8 = 0.0, s9 = 0.0, s10 = 0.0, s11 = 0.0;
    double step(double dx)
    {
        if (asym)
            dyn::DEGRADING_TRILINEAR_ASYM_RULE(k, state, K1, K2, K3, h[1], h[2], h[3], Qc, Q, Qy, Qc_d, Qy_d, h[4],
                                               h[5], h[6], h[7], h[8], s9, h[9], s8, dx, delta, h[10], s11, s10);
        else
            dyn::DEGRADING_TRILINEAR_RULE(k, state, K1, K2, K3, h[1], h[2], h[3], Qc, Q, Qy, h[4], h[5], h[6], h[7],
                                          h[8], s9, h[9], s8, dx, delta, h[10], s11, segment2, axial, s10);
        delta += dx;
        return dx;
    }
    Driven driven() { return {[this](double dx) { return step(dx); }, [this] { return Q; }, [this] { return k; }}; }
};

double skeleton(double d) { return trilinear(d, 100.0, 10.0, 20.0, 30.0, 1.0); }

}  // namespace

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

TEST(RcDegrading, Invariants)
{
    {
        Degrading s;
        Driven d = s.driven();
        double x = 0.0;
        expect_elastic_cycle(d, x, 0.05, 100.0, 0.01);
    }
    for (bool asym : {false, true}) {
        Degrading s;
        s.asym = asym;
        Driven d = s.driven();
        double x = 0.0;
        const std::vector<Point> p = run(d, x, {0.5, -0.3, 1.5, -0.5, 0.8, -2.5, 0.3, 2.0, 0.0}, 0.02);
        expect_passive(p, 32.0 * 2.5);
        expect_inside(p, skeleton);
        expect_cycles_dissipate(d, x, 2.5, 0.02, false);
    }
}
