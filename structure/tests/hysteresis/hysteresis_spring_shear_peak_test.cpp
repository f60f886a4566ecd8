// Peak-oriented and Takeda rules of the shear spring element.
#include "structure/hysteresis/shear_peak.h"

#include <cmath>

#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"

using namespace springs;
using namespace springs::shear_peak;

namespace {

enum { DB = 1, FB, D0, F0, DMAX, FMAX, DMIN, FMIN, KN, KP };

}  // namespace

TEST(ShearPeak, ProtocolsAgainstHandWorkedBranches)
{
    const double to_min = (18.0 + 10.0) / (0.5 + 0.1);   // (0.5, 18) to (-0.1, -10)
    const double to_max = (18.0 + 14.0) / (0.5 + 0.3);   // (-0.3, -14) to (0.5, 18)
    expect_form_cases([] { return spring(dyn::SHEAR_RULE_PEAK_Y); },
                      {
                          {"second slope", {0.5}, skeleton(0.5), 2, K2},
                          {"third slope", {1.5}, skeleton(1.5), 3, K3},
                          // The reversing step turns onto the line to the negative
                          // peak (-0.1, -10) at once.
                          {"line to the opposite peak", {0.5, 0.3}, 18.0 - to_min * 0.2, -4, to_min},
                          // Past (-0.1, -10) the negative second slope: -11 at -0.15,
                          // on it to -0.3.
                          {"rejoins the skeleton", {0.5, -0.3}, -skeleton(0.3), -2, K2},
                          // From (-0.3, -14) on the line to the positive peak (0.5,
                          // 18) at once.
                          {"line back to the peak", {0.5, -0.3, 0.0}, -14.0 + to_max * 0.3, 4, to_max},
                          {"past the peak", {0.5, -0.3, 0.7}, skeleton(0.7), 2, K2},
                      });
}

TEST(ShearPeak, FirstCallInitialisesAndRecordsPeaks)
{
    FormSpring s = spring(dyn::SHEAR_RULE_PEAK_Z);
    s.axis = 3;
    Driven d = s.driven();
    double x = 0.0;
    run(d, x, {0.05}, 0.05);
    EXPECT_EQ(s.s.state(2), 1);
    EXPECT_EQ(s.s.force(2), 5.0);   // the end-force routine's K1 x 0.05
    EXPECT_EQ(s.s.tangent(1), 0.0);
    EXPECT_EQ(s.s.params.ANP, 0.1);
    EXPECT_NEAR(s.s.params.AQPV, 1.1, 1e-15);
    EXPECT_EQ(s.el.place(8), 0.0);   // the shared element record keeps its input
    run(d, x, {-0.4}, 0.05);
    EXPECT_NEAR(s.s.memory(DMIN, 2), -0.4, 1e-12);
    EXPECT_NEAR(s.s.memory(FMIN, 2), -skeleton(0.4), 1e-9);
}

TEST(ShearPeak, ZeroLengthSecondSlopeIsPassedInOneStep)
{
    FormSpring s = spring(dyn::SHEAR_RULE_PEAK_Y, 0.0, Q1);
    Driven d = s.driven();
    double x = 0.0;
    run(d, x, {0.15}, 0.05);
    EXPECT_EQ(s.s.state(1), 3);
    EXPECT_NEAR(s.s.force(1), 10.0 + 5.0 * 0.05, 1e-12);
}

TEST(ShearTakeda, ProtocolsAgainstHandWorkedBranches)
{
    // Unloading from the second slope, on its line from the reversal at
    // once: the slope to the opposite cracking point, (0.5, 18) to (-0.1,
    // -10), is flatter than K1.
    const double k2u = 28.0 / 0.6;
    const double zero = 0.5 - 18.0 / k2u;              // its zero-force point
    const double e = (Q1 + Q2) / (0.1 + 1.1);           // Takeda E, α = 0
    expect_form_cases([] { return spring(dyn::SHEAR_RULE_TAKEDA_Y); },
                      {
                          {"unloading from the second slope", {0.5, 0.3}, 18.0 - k2u * 0.2, -4, k2u},
                          // Past zero force at `zero`: the line to the negative peak
                          // (-0.1, -10); at 0.05.
                          {"reloading to the peak", {0.5, 0.05}, -10.0 / (0.1 + zero) * (zero - 0.05), -5,
                           10.0 / (0.1 + zero)},
                          {"negative second slope", {0.5, -0.3}, -skeleton(0.3), -2, K2},
                          // From the third slope at (1.5, 32) on E at once; the
                          // negative side has not cracked, so the line aims at the
                          // force -Q1.
                          {"unloading from the third slope", {1.5, 1.3}, 32.0 - e * 0.2, -1011, e},
                          // Through -Q1 on that line, the line to (-Dy, -Q2), then
                          // the negative third slope.
                          {"to the negative third slope", {1.5, -1.5}, -skeleton(1.5), -3, K3},
                      });
}

TEST(ShearTakeda, UnloadingStiffnessGrowsWithThePeak)
{
    // α = 0.5: Kt = E |1.5 / 1.1|^0.5 after a peak at 1.5.
    FormSpring s = spring(dyn::SHEAR_RULE_TAKEDA_Y, 0.5);
    Driven d = s.driven();
    double x = 0.0;
    run(d, x, {1.5, 1.45}, 0.05);
    const double e = 40.0 / 1.2;
    EXPECT_NEAR(s.s.tangent(1), e * std::sqrt(1.5 / 1.1), 1e-9);
    EXPECT_NEAR(s.s.memory(KP, 1), e * std::sqrt(1.5 / 1.1), 1e-9);
    EXPECT_EQ(s.s.memory(KN, 1), K1);
}
