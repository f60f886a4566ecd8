// Fibre codes 7, 8 and 15 on strain histories worked by hand: crossings of
// zero stress onto the line towards the remembered peak, yielding, pinching,
// and small unloadings from a reloading line that must come back to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "structure/tests/hysteresis/hysteresis_fibre_fixture.h"

using fibre_test::Fibre;
using fibre_test::Step;

namespace {

Fibre code7()
{
    // E1 100, E2 10, Eu 200, fy 1; Ec1 100, Ec2 10, Ecu 200, fyc 2
    return Fibre(7, {{1, 100.0}, {2, 10.0}, {3, 200.0}, {4, 1.0}, {6, 100.0}, {7, 10.0}, {8, 200.0}, {9, 2.0}});
}
Fibre code8()
{
    // tension Et 100 / 10 / 1, Etu 200, breaks 1 and 2; compression the same
    return Fibre(8, {{1, 100.0}, {2, 10.0}, {3, 1.0}, {22, 200.0}, {4, 1.0}, {5, 2.0},
                     {6, 100.0}, {7, 10.0}, {8, 1.0}, {23, 200.0}, {9, 1.0}, {10, 2.0}});
}
Fibre code15() { return Fibre(15, {{1, 100.0}, {2, 0.0}, {4, 1.0}}); }

// The stress at strain e on the straight line through (e1, s1) and (e2, s2).
double on_line(double e, double e1, double s1, double e2, double s2)
{
    return s1 + (s2 - s1) * (e - e1) / (e2 - e1);
}

TEST(FibrePeak, Code7FirstCompressionThenCrossingTowardsTheTensionPeak)
{
    Fibre f = code7();
    // Zero-stress strain of the crossing in step 4: the Ecu line from
    // (-0.025, -1.1) reaches 0 at -0.025 + 1.1 / 200.
    const double e0 = -0.025 + 1.1 / 200.0;                            // -0.0195
    const double e4 = -0.03 + 0.005 + 0.02;                            // strain after step 4
    const double e6 = e4 + 0.01 - 0.001;                               // after the small unloading
    const double Et5 = 1.0 / (0.01 - e0);                              // line to (et, Pt) = (0.01, 1)
    fibre_test::run_history(f, {
        {-0.01, -1.0, 100.0, 0},             // first increment negative: Ec1
        {-0.02, -2.1, 10.0, 2},              // -3 <= -2: -2 + (-1 / 100) x 10
        {0.005, -1.1, 200.0, 6},             // reversal onto Ecu at once: -2.1 + 200 x 0.005
        {0.02, on_line(e4, e0, 0.0, 0.01, 1.0), Et5, 5},
        {0.01, on_line(e4 + 0.01, e0, 0.0, 0.01, 1.0), Et5, 5},
        // small unloading from the reloading line with Eu
        {-0.001, on_line(e4 + 0.01, e0, 0.0, 0.01, 1.0) - 200.0 * 0.001, 200.0, 7},
        // reloading past the point where it was left: back on the line
        {0.002, on_line(e6 + 0.002, e0, 0.0, 0.01, 1.0), Et5, 5},
    });
}

TEST(FibrePeak, Code7UnloadingFromTensionAimsAtTheVirginCompressionPeak)
{
    Fibre f = code7();
    // Zero-stress strain: 0.018 - 0.7 / 200 = 0.0145; target (-fyc / Ec1, -fyc)
    const double e0 = 0.018 - 0.7 / 200.0;
    fibre_test::run_history(f, {
        {0.02, 1.1, 10.0, 3},                 // 2 >= 1: 1 + (1 / 100) x 10
        {-0.002, 0.7, 200.0, 7},              // reversal onto Eu at once: 1.1 - 200 x 0.002
        {-0.01, on_line(0.008, e0, 0.0, -0.02, -2.0), 2.0 / (0.02 + e0), 4},
    });
}

TEST(FibrePeak, Code8TensionAimsAtItsSecondBreakOnceCompressionPassedIts)
{
    Fibre f = code8();
    const double e3 = -0.115 + 0.001;                    // after the reversal step
    const double e0 = e3 + 0.02 - 2.195 / 200.0;         // zero-stress strain of the crossing
    const double et2 = 1.0 / 10.0 + 1.0 / 100.0;         // second tension break strain 0.11
    const double Et7 = 2.0 / (et2 - e0);
    const double e5 = e3 + 0.02 - 0.0004;
    fibre_test::run_history(f, {
        {-0.015, -1.05, 10.0, 2},             // -1.5 <= -1: -1 + (-0.5 / 100) x 10
        {-0.1, -2.005, 1.0, 4},               // -2.05 <= -2: -2 + (-0.05 / 10) x 1
        {0.001, -1.805, 200.0, 8},            // reversal onto Ecu at once: -2.005 + 200 x 0.001
        // -1.805 + 200 x 0.02 = 2.195 crosses zero at e0
        {0.02, on_line(e3 + 0.02, e0, 0.0, et2, 2.0), Et7, 7},
        // a small unloading with Etu that stays in tension (0.102 - 0.08)
        {-0.0004, on_line(e3 + 0.02, e0, 0.0, et2, 2.0) - 200.0 * 0.0004, 200.0, 9},
        {0.003, on_line(e5 + 0.003, e0, 0.0, et2, 2.0), Et7, 7},
    });
}

TEST(FibrePeak, Code15PinchesAtHalfTheYieldStress)
{
    Fibre f = code15();
    // After tension yielding at strain 0.02 (stress 1, flat), unloading with
    // E1 reaches -P = -0.5 at 0.02 - 1.5 / 100 = 0.005; the pinched line then
    // runs to the compression peak (-fy / E1, -fy) = (-0.01, -1).
    const auto pinched = [](double e) { return on_line(e, 0.005, -0.5, -0.01, -1.0); };
    const double slope = 0.5 / 0.015;
    fibre_test::run_history(f, {
        {0.02, 1.0, 0.0, 2},
        {-0.005, 0.5, 100.0, 4},              // the reversal unloads on E1 at once: 1 - 100 x 0.005
        // 0.5 - 1.2 passes -P within the step: on the pinched line at 0.003
        {-0.012, pinched(0.003), slope, 5},
        {-0.005, pinched(-0.002), slope, 5},
        {0.001, pinched(-0.002) + 100.0 * 0.001, 100.0, 3},
        // reloading rejoins the pinched line with its saved tangent
        {-0.002, pinched(-0.003), slope, 5},
        {-0.05, -1.0, 0.0, 1},                // -1 reached: flat compression yield
    });
}

TEST(FibrePeak, CyclesStayWithinTheSkeletonAndDissipate)
{
    const auto skeleton = [](double E1, double E2, double fy) {
        return [=](double e) { return e <= fy / E1 ? E1 * e : fy + E2 * (e - fy / E1); };
    };
    {
        Fibre f = code7();   // the larger (compression) side bounds both
        const auto s = skeleton(100.0, 10.0, 2.0);
        fibre_test::check_cycles(f, {0.005, 0.03, 0.06, 0.1}, 80, 100.0,
                                 [&](double e, const Fibre&) { return s(e); }, 1e-6);
    }
    {
        Fibre f = code8();
        const double e1 = 0.01, e2 = 0.11;
        fibre_test::check_cycles(f, {0.005, 0.05, 0.2, 0.3}, 100, 100.0,
                                 [&](double e, const Fibre&) {
                                     return e <= e1 ? 100.0 * e : e <= e2 ? 1.0 + 10.0 * (e - e1) : 2.0 + (e - e2);
                                 },
                                 1e-6);
    }
    {
        Fibre f(15, {{1, 100.0}, {2, 2.0}, {4, 1.0}});
        const auto s = skeleton(100.0, 2.0, 1.0);
        fibre_test::check_cycles(f, {0.005, 0.03, 0.06, 0.1}, 80, 100.0,
                                 [&](double e, const Fibre&) { return s(e); }, 1e-6);
    }
}

}  // namespace
