// Fibre codes 16 (trilinear with softening to fracture, initial stress) and
// 17 (bilinear with Bauschinger reloading curves) on strain histories worked
// by hand, fracture for good, and the curve's start and its degenerate
// reversal strains.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "structure/hysteresis/fibre_fracture.h"
#include "structure/tests/hysteresis/hysteresis_fibre_fixture.h"

using fibre_test::Fibre;
using fibre_test::Step;

namespace {

constexpr double TINY = static_cast<double>(1e-9f);   // fracture tangent

// Code 16: tension J 100, K 10, E3 -5, H 1, F2 2; compression G 100, F 10,
// Ec3 -5, Y 1, Y2 2; initial stress sigma0.
Fibre code16(double sigma0 = 0.0)
{
    return Fibre(16, {{1, 100.0}, {2, 10.0}, {3, -5.0}, {4, 1.0}, {5, 2.0}, {6, 100.0}, {7, 10.0}, {8, -5.0},
                      {9, 1.0}, {10, 2.0}, {22, sigma0}});
}
Fibre code17(double fy = 0.3) { return Fibre(17, {{1, 200.0}, {2, 2.0}, {4, fy}}); }

TEST(FibreFracture, Code16InitialStressSetsTheStrainFirst)
{
    struct Case { double sigma0, g, strain, stress; int state; };
    const Case cases[] = {
        {0.5, 0.001, 0.5 / 100 + 0.001, 0.6, 0},                      // 0.5 H: strain 0.5 / J first
        {1.5, 0.001, 0.5 / 10 + 0.01 + 0.001, 1.51, 1},               // past H: (1.5 - 1) / K + H / J
        {-0.5, -0.001, -0.005 - 0.001, -0.6, 4},
        {-1.5, -0.001, -0.5 / 10 - 0.01 - 0.001, -1.51, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sigma0);
        Fibre f = code16(c.sigma0);
        f.step(c.g);
        EXPECT_EQ(f.rule_state, c.state);
        EXPECT_NEAR(f.strain(), c.strain, 1e-15);
        EXPECT_NEAR(f.stress(), c.stress, 1e-12);
    }
}

TEST(FibreFracture, Code16TensionSoftensToFractureForGood)
{
    Fibre f = code16();
    fibre_test::run_history(f, {
        {0.015, 1.05, 10.0, 1},            // 1.5 >= H: 1 + (0.5 / 100) x 10
        {0.1, 1.975, -5.0, 2},             // 2.05 >= F2: 2 + (0.05 / 10) x -5
        {0.3, 0.475, -5.0, 2},
        {0.2, TINY * -0.525 / -5.0, TINY, 9},   // 0.475 - 1 = -0.525: fractured
        {0.5, TINY * (0.105 + 0.5), TINY, 9},
    });
    // Any later cycles: compression along the secant towards the compression
    // point is regained, tension never again.
    for (const double target : {-0.5, 2.0, -1.0, 3.0, 0.0}) {
        SCOPED_TRACE(target);
        const double g = (target - f.imposed) / 40;
        for (int i = 0; i < 40; ++i) {
            f.step(g);
            f.imposed += g;
            EXPECT_LT(f.stress(), 1e-6);
        }
    }
    EXPECT_LT(std::min(-0.01, f.history(2)), 0.0);   // the compression point is still there
}

TEST(FibreFracture, Code16UnloadingFromASofteningBranchUnloads)
{
    // Tension: secant to the compression point (-0.01, -1) from (0.415, 0.475).
    Fibre t = code16();
    t.step(0.015);
    t.step(0.1);
    t.step(0.3);
    // The step runs on the secant from the reversal point, its strain kept.
    const double a = (0.475 + 1.0) / (0.415 + 0.01);
    fibre_test::run_history(t, {{-0.01, 0.475 - a * 0.01, a, 3}});
    // Compression: unloading from the softening branch raises the stress,
    // on G from the reversal point.
    Fibre c = code16();
    c.step(-0.015);
    c.step(-0.1);
    fibre_test::run_history(c, {
        {-0.3, -0.475, -5.0, 6},
        {0.002, -0.475 + 100.0 * 0.002, 100.0, 7},
    });
}

TEST(FibreFracture, Code16CompressionFractureReloadsTowardsTensionFromWhereItStands)
{
    Fibre f = code16();
    const double s10 = TINY * 0.525 / -5.0;
    const double Et8 = (1.0 - s10) / (0.01 - -0.615);   // towards the tension point (H / J, H)
    fibre_test::run_history(f, {
        {-0.015, -1.05, 10.0, 5},
        {-0.1, -1.975, -5.0, 6},
        {-0.3, -0.475, -5.0, 6},
        {-0.2, s10, TINY, 10},
        {0.01, s10 + Et8 * 0.01, Et8, 8},  // on the line at once, the strain kept
        {0.1, s10 + Et8 * 0.11, Et8, 8},
    });
    for (int i = 0; i < 10; ++i) {         // compression is not regained
        f.step(-0.1);
        EXPECT_GT(f.stress(), -1e-6);
    }
}

// The curve of code 17 written out: W = P a (x/V) / (1 + a - x/V) with
// S = (E / -6) log10 |er|, a = E / (S - E), V = P / S.
double curve(double P, double x, double er)
{
    const double S = 200.0 / -6.0 * std::log10(std::abs(er));
    const double a = 200.0 / (S - 200.0), V = P / S;
    return P * a * (x / V) / (1.0 + a - x / V);
}

TEST(FibreFracture, Code17CurveRunsFromItsZeroStressPoint)
{
    // After a tension yield at 0.002 the compression curve starts where the
    // unloading line on E crosses zero stress (strain 0.002 - 0.301 / 200)
    // and is W at the strain past that point, whatever the steps; it meets
    // -0.3 at V = -0.3 / S, where the fibre yields on E2 with the strain
    // beyond V.
    Fibre f = code17();
    const double S = 200.0 / -6.0 * std::log10(0.002);
    const double x = 0.101 / 200.0 - 0.001;          // strain past zero stress in the entry step
    fibre_test::run_history(f, {
        {0.002, 0.301, 2.0, 2},
        {-0.001, 0.101, 200.0, 4},                   // elastic unloading, g kept
        {-0.001, curve(-0.3, x, 0.002), S, 5},       // crossing zero: onto the curve
        {-0.001, curve(-0.3, x - 0.001, 0.002), S, 5},
        {-0.001, curve(-0.3, x - 0.002, 0.002), S, 5},
    });
    const double V = -0.3 / S;
    ASSERT_LT(x - 0.003, V);
    ASSERT_GT(x - 0.002, V);
    fibre_test::run_history(f, {{-0.001, -0.3 + 2.0 * (x - 0.003 - V), 2.0, 1}});
}

TEST(FibreFracture, Code17CurveMeetsTheSkeletonAndYields)
{
    Fibre f = code17();
    f.go_to(0.01, 10);
    const double Pt = f.stress();
    f.go_to(-0.02, 150);   // curve down to the compression point, then yielding
    EXPECT_EQ(f.rule_state, 1);
    EXPECT_EQ(f.Et(), 2.0);
    EXPECT_LT(f.stress(), -0.3);
    f.go_to(0.03, 250);    // and back up past the tension point
    EXPECT_EQ(f.rule_state, 2);
    EXPECT_GT(f.stress(), Pt);
}

TEST(FibreFracture, Code17SmallUnloadingFromACurveRejoinsIt)
{
    // On either curve, a small unloading with E and the reloading that
    // follows come back to the curve near the value it had when left (h3 on
    // the tension curve, h4 on the compression curve): the two sides mirror
    // each other.
    for (const double side : {1.0, -1.0}) {
        SCOPED_TRACE(side);
        Fibre f = code17();
        f.go_to(-side * 0.004, 4);          // yield on the other side first
        f.go_to(-side * 0.001, 30);         // back across zero stress (near -+0.0025) onto the curve
        ASSERT_EQ(f.rule_state, side > 0 ? 6 : 5);
        const double on_curve = f.stress();
        f.step(-side * 0.0001);             // small unloading with E
        ASSERT_EQ(f.rule_state, side > 0 ? 4 : 3);
        const double left_at = side > 0 ? f.history(3) : f.history(4);
        for (int i = 0; i < 4; ++i) f.step(side * 0.0001);   // reloading past it
        ASSERT_EQ(f.rule_state, side > 0 ? 6 : 5);
        EXPECT_EQ(std::signbit(f.stress()), side < 0);
        EXPECT_GT(side * f.stress(), side * left_at - 1e-12);
        EXPECT_LT(std::abs(f.stress() - on_curve), 200.0 * 0.0003);   // no jump
    }
}

TEST(FibreFracture, Code17DegenerateReversalStrainsGiveTheStraightLine)
{
    // |er| at 1e-6 (S = E: no curve parameter) and at 2 (S < 0): the branch
    // is the line of slope E from the entry point.
    struct Case { double fy, up, compression; };
    const Case cases[] = {{0.0001, 1e-6, 0.0001}, {0.3, 2.0, 0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.up);
        Fibre f = code17(c.fy);
        f.step(c.up);              // into tension yielding
        ASSERT_EQ(f.rule_state, 2);
        const double top = f.stress();
        f.step(-top / 200.0);      // elastic unloading to zero stress
        f.step(-1e-7);             // onto the compression curve
        ASSERT_EQ(f.rule_state, 5);
        const double entry = f.stress();
        EXPECT_NEAR(entry, -200.0 * 1e-7, 1e-15);
        f.step(-1e-7);
        f.step(-1e-7);
        EXPECT_NEAR(f.stress(), 3.0 * entry, 1e-15);   // the line of slope E from zero stress
        for (int i = 0; i < 40; ++i) {
            f.step(-c.compression / 200.0 / 10.0);
            ASSERT_TRUE(std::isfinite(f.stress()) && std::isfinite(f.Et()));
        }
        EXPECT_EQ(f.rule_state, 1);   // the line meets the compression yield stress
    }
}

TEST(FibreFracture, CyclesStayWithinEnvelopesAndDissipate)
{
    {
        Fibre f = code16();   // softening third branches: never beyond the second breaks
        fibre_test::check_cycles(f, {0.005, 0.05, 0.15, 0.3, 0.6}, 100, 100.0,
                                 [](double, const Fibre&) { return 2.0; }, 1e-6);
    }
    {
        Fibre f = code17();
        // A curve yields on E2 at most 2e short of the largest strain e.
        fibre_test::check_cycles(f, {0.001, 0.005, 0.02, 0.05}, 100, 200.0,
                                 [](double e, const Fibre&) {
                                     return (e <= 0.0015 ? 200.0 * e : 0.3 + 2.0 * (e - 0.0015)) + 2.0 * 2.0 * e;
                                 },
                                 1e-6);
    }
}

}  // namespace
