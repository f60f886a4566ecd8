// Fibre code 19 of the fibre internal elements on a strain history worked
// by hand: cuts at the band edges, reversals that apply none of the step,
// the line towards the target point and the band edges found where the
// elastic line meets the opposite yield branch.
#include <gtest/gtest.h>

#include <cmath>

#include "structure/tests/hysteresis/hysteresis_fibre_fixture.h"

using fibre_test::Fibre;
using fibre_test::Step;

namespace {

// E 200, k2+ 2, k2- 4, sigy+ 0.3, sigy- -0.4, target stress 0.1 (strain
// 0.0005 on the elastic line).
Fibre code19(double sigma3 = 0.1)
{
    Fibre f(19, {{1, 200.0}, {2, 2.0}, {3, 4.0}, {4, 0.3}, {7, -0.4}, {6, sigma3}});
    f.caller = dyn::FIBRE_CALLER_ELEMENT;
    return f;
}

TEST(FibreRule19, StrainHistoryMatchesHandWorkedValues)
{
    Fibre f = code19();
    const double k3 = (0.32 - 0.1) / (0.0115 - 0.0005);   // line from the reversal to the target
    fibre_test::run_history(f, {
        {0.001, 0.0, 200.0, 0, 0.0},                   // first call: set up, nothing applied
        {0.001, 0.2, 200.0, 0},
        {0.001, 0.3, 2.0, 1, 0.0005},                  // 0.4 >= 0.3: cut where 0.3 is met
        {0.01, 0.32, 2.0, 1},
        {-0.001, 0.32, k3, 3, 0.0},                    // reversal at strain 0.0115 > 0
        {-0.001, 0.32 - 0.001 * k3, k3, 3},
        {0.002, 0.32, 2.0, 1, 0.002 - 0.001},          // back at the reversal point
    });
    EXPECT_NEAR(f.strain(), 0.0115, 1e-15);            // where yielding was left
    fibre_test::run_history(f, {
        {-0.001, 0.32, k3, 3, 0.0},
        // 0.32 - 0.02 k3 passes the target: the step ends on it, on the
        // elastic line, and the band is the virgin one again
        {-0.02, 0.1, 200.0, 0, -(0.32 - 0.1) / k3},
    });
    EXPECT_NEAR(f.strain(), 0.0005, 1e-15);
    EXPECT_NEAR(f.stress(), 200.0 * f.strain(), 1e-12);
    fibre_test::run_history(f, {
        {-0.003, -0.4, 4.0, 2, -(0.1 + 0.4) / 200.0},  // -0.5 <= -0.4: cut at -0.4
        {-0.01, -0.44, 4.0, 2},
        {0.001, -0.44, 200.0, 0, 0.0},                 // reversal from compression
        {0.002, -0.04, 200.0, 0},
    });
    // The new upper edge lies on the elastic line from (-0.012, -0.44) and
    // on the tension yield branch through (0.0015, 0.3) of slope 2.
    const double e_hi = f.long_h[4], s_hi = f.long_h[5];
    EXPECT_NEAR(s_hi, -0.44 + 200.0 * (e_hi + 0.012), 1e-12);
    EXPECT_NEAR(s_hi, 0.3 + 2.0 * (e_hi - 0.0015), 1e-12);
    fibre_test::run_history(f, {{0.003, s_hi, 2.0, 1, e_hi - -0.010}});
    EXPECT_NEAR(f.strain(), e_hi, 1e-15);
    // Unloading from tension yielding at a negative strain: back to the band
    // whose lower edge lies on the compression branch through (-0.002, -0.4).
    fibre_test::run_history(f, {{-0.001, s_hi, 200.0, 0, 0.0}});
    const double e_lo = f.long_h[6], s_lo = f.long_h[7];
    EXPECT_NEAR(s_lo, s_hi + 200.0 * (e_lo - e_hi), 1e-12);
    EXPECT_NEAR(s_lo, -0.4 + 4.0 * (e_lo + 0.002), 1e-12);
}

TEST(FibreRule19, EdgeCases)
{
    {   // a trial exactly on the band edge yields: 256 x 2^-9 = 0.5
        Fibre f(19, {{1, 256.0}, {2, 2.0}, {3, 4.0}, {4, 0.5}, {7, -0.5}, {6, 0.1}});
        f.caller = dyn::FIBRE_CALLER_ELEMENT;
        f.step(1.0);
        fibre_test::run_history(f, {{0.001953125, 0.5, 2.0, 1}});
    }
    {   // unloading within 0.00001 of the target strain restores the band
        Fibre f = code19(0.2999);
        f.step(0.0);
        fibre_test::run_history(f, {{0.0015, 0.3, 2.0, 1}, {-0.001, 0.3, 200.0, 0, 0.0}});
        EXPECT_EQ(f.long_h[5], 0.3);    // upper edge back at sigy+
        EXPECT_EQ(f.long_h[7], -0.4);
    }
    {   // a flat compression branch: the lower edge found at its stress
        Fibre f(19, {{1, 200.0}, {2, 2.0}, {3, 0.0}, {4, 0.3}, {7, -0.4}, {6, 0.1}});
        f.caller = dyn::FIBRE_CALLER_ELEMENT;
        f.step(0.0);
        fibre_test::run_history(f, {
            {-0.003, -0.4, 0.0, 2, -0.002},
            {-0.008, -0.4, 0.0, 2},
            {0.001, -0.4, 200.0, 0, 0.0},
        });
        const double e_hi = f.long_h[4], s_hi = f.long_h[5];
        fibre_test::run_history(f, {{0.005, s_hi, 2.0, 1, e_hi + 0.01}, {-0.001, s_hi, 200.0, 0, 0.0}});
        EXPECT_EQ(f.long_h[7], -0.4);
        EXPECT_NEAR(f.long_h[6], e_hi + (-0.4 - s_hi) / 200.0, 1e-15);
    }
}

TEST(FibreRule19, CyclesStayWithinTheBranchesAndDissipate)
{
    Fibre f = code19();
    f.step(0.0);
    fibre_test::check_cycles(f, {0.001, 0.005, 0.02, 0.05}, 100, 200.0,
                             [](double e, const Fibre&) { return 0.4 + 4.0 * e; }, 1e-6);
}

}  // namespace
