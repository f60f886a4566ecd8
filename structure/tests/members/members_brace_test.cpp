// Brace set-up, the cubic stepping solver and the slope-deflection
// curvatures: documented values, the branches at their borders, stocky
// braces without a root, and blocks kept per member.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "structure/members/brace.h"

namespace {

// A brace section with A = I, so that the slenderness equals the clear length.
dyn::ElementData brace_section(double E = 205000.0, double E2 = 2050.0, double F = 235.0)
{
    dyn::ElementData e;
    e.E = E;
    // G and RIY are borrowed here: the set-up reads G as the second modulus (second_stiffness =
    // 2050 x 10 / Lc) and RIY as the yield stress (tension_yield = 235 x 10 = 2350).
    e.G = E2;
    e.A = 10.0;
    e.RIX = 10.0;
    e.RIY = F;
    e.NM_TYPE = 6;
    return e;
}

TEST(SolveCubicStep, DocumentedRoots)
{
    struct Case { double a, b, x, tol; };
    // The solver works on a x³ + b x² = 1, so (2, 3) has the root 0.5: 0.25 + 0.75. A tol of 0
    // asks for the exact double the stepping ends on, here about 7e-9 above the root; a change of
    // step or stopping rule shows up there first.
    const Case cases[] = {
        {0.0, 1.0, 1.0000000149011612, 0.0},
        {2.0, 3.0, 0.5000000074505806, 0.0},
        {1.0, 1.0, 0.7548775, 5e-7},
    };
    for (const Case& c : cases) {
        double x = -1.0;
        dyn::SOLVE_CUBIC_STEP(x, c.a, c.b);
        if (c.tol == 0.0) EXPECT_EQ(x, c.x) << c.a << " " << c.b;
        else EXPECT_NEAR(x, c.x, c.tol);
        EXPECT_LT(std::fabs((c.a * x + c.b) * x * x - 1.0), 1e-6);
    }
}

TEST(SolveCubicStep, NoPositiveRootEndsAtTheMaximum)
{
    struct Case { double a, b, x; };
    // With a < 0 the cubic peaks at x = -2b / (3a) with the value 4b³ / (27a²). For (-1/3, 0.6)
    // that is 0.288 at 1.2, and for (-0.5, 0.5) about 0.07 at 2/3; neither reaches 1, so the peak
    // is the expected answer.
    const Case cases[] = {
        {-1.0 / 3.0, 0.6, 1.2},   // a very stocky brace: the cubic peaks below 1 at x = 1.2
        {-0.5, 0.5, 2.0 / 3.0},
    };
    for (const Case& c : cases) {
        double x = -1.0;
        dyn::SOLVE_CUBIC_STEP(x, c.a, c.b);
        EXPECT_NEAR(x, c.x, 1e-15);
    }
    // At the border (4 b³ = 27 a²) the double root x = 1.
    double x = -1.0;
    // Near the double root the cubic is 1 - 3 dx², so a residual of 1e-6 fixes x to no better than
    // about 6e-4. Hence the wide tolerance of 1e-3.
    dyn::SOLVE_CUBIC_STEP(x, -2.0, 3.0);
    EXPECT_NEAR(x, 1.0, 1e-3);
    // Not a number: the stepping still ends.
    dyn::SOLVE_CUBIC_STEP(x, std::numeric_limits<double>::quiet_NaN(), 1.0);
    // No value of x is asserted for the NaN input: the call returning is the whole test, and a
    // loop without an end would hang the run.
    SUCCEED();
}

TEST(BraceBucklingInit, SlendernessFactorAndCompressionLimit)
{
    // This π is short by about 6e-7 and the 0.6 in the limit is a single-precision value.
    // EXPECT_DOUBLE_EQ accepts 4 units in the last place, so both must stay as written; full
    // double constants would miss the expectations.
    const double pi_s = 3.141592025756836;
    const double limit = pi_s * std::sqrt(205000.0 / (0.6000000238418579 * 235.0));   // about 96.6
    struct Case { double Lc, beta, Nc; double parameter; };
    const double Ny = 235.0 * 10.0;
    // The lengths lie below, on and just above the limit, π x 38.13 = 119.8. At 60 the factor is
    // (0.015833 - 0.0000972 x 60) x 60 = 0.6 and the compression limit is the full yield force. On
    // the limit the factor still follows the quadratic (about 0.5015) while the force is already
    // Euler's, 0.6 F A = 1410.
    const Case cases[] = {
        {60.0, 0.6000000005587935, -Ny, 10.0},
        {limit, (0.015833333134651184 - 9.722221875563264e-05 * limit) * limit,
         -(pi_s / limit) * (pi_s / limit) * 205000.0 * 10.0, 0.0},   // λ = Λ: the Euler branch
        {120.0, 0.5, -(pi_s / 120.0) * (pi_s / 120.0) * 205000.0 * 10.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Lc);
        dyn::MemberModelWords w;
        // A non-zero state before the call, so that the reset to 0 is seen.
        w.brace.rule_state = 9;
        const dyn::ElementData e = brace_section();
        const double k0 = e.E * e.A / c.Lc;
        dyn::BRACE_BUCKLING_INIT(w, e, k0, c.Lc);
        const dyn::BraceBlock& b = w.brace;
        EXPECT_EQ(b.rule_state, 0);
        EXPECT_DOUBLE_EQ(b.slenderness, c.Lc);
        EXPECT_DOUBLE_EQ(b.slenderness_factor, c.beta);
        EXPECT_DOUBLE_EQ(b.compression_limit, c.Nc);
        EXPECT_EQ(b.compression_parameter, c.parameter);
        EXPECT_DOUBLE_EQ(b.tension_yield, Ny);
        EXPECT_DOUBLE_EQ(b.second_stiffness, 2050.0 * 10.0 / c.Lc);
        // The value kept in stiffness_ratio here is the yield elongation Ny / k0, a length: 2350 /
        // 34167 = 0.069 at Lc = 60. BRACE_BUCKLING_INIT_2 stores E2 / E in the same field, so a
        // reader of the block must know which routine filled it.
        EXPECT_DOUBLE_EQ(b.stiffness_ratio, Ny / k0);
        EXPECT_EQ(b.initial_stiffness, k0);
    }
}

TEST(BraceBucklingInit, MembersSharingAnElementKeepTheirOwnLimits)
{
    const dyn::ElementData e = brace_section();
    dyn::ElementData copy = e;
    // Both lengths are above 119.8, so both limits are Euler loads, which go with 1 / Lc²: (150 /
    // 300)² = 0.25.
    dyn::MemberModelWords shorter, longer;
    dyn::BRACE_BUCKLING_INIT(shorter, e, 1.0, 150.0);
    dyn::BRACE_BUCKLING_INIT(longer, e, 1.0, 300.0);
    // The Euler load of each member's own length, and the element record untouched.
    EXPECT_NEAR(longer.brace.compression_limit / shorter.brace.compression_limit, 0.25, 1e-15);
    EXPECT_EQ(std::memcmp(&copy, &e, sizeof e), 0);
}

TEST(BraceBucklingInit2, ParametersOfCodesOneAndTwo)
{
    // These constants differ from the ones BRACE_BUCKLING_INIT is tested with; the two routines
    // round π differently, so the values can't be shared between the tests.
    const double pi_s = 3.141592502593994, pi2 = 9.869603452354795;
    for (int variant : {1, 2}) {
        // One length on each side of the limit of about 119.8, so both formulas for nc are
        // reached.
        for (double Lc : {40.0, 150.0}) {
            SCOPED_TRACE(testing::Message() << variant << " " << Lc);
            const dyn::ElementData e = brace_section();
            dyn::MemberModelWords w;
            dyn::BRACE_BUCKLING_INIT_2(variant, w, e, e.E * e.A / Lc, Lc);
            const dyn::BraceBlock& b = w.brace;
            // h is the Euler stress divided by the yield stress: about 5.38 at Lc = 40 and 0.383
            // at Lc = 150.
            const double h = pi2 * 205000.0 / (Lc * Lc * 235.0);
            EXPECT_DOUBLE_EQ(pi_s * pi_s, pi2);
            EXPECT_DOUBLE_EQ(b.slenderness_factor, h);
            // In this set-up compression_limit holds the yield elongation F Lc / E, 0.046 at Lc =
            // 40, and not a force as in BRACE_BUCKLING_INIT.
            EXPECT_DOUBLE_EQ(b.compression_limit, 235.0 * Lc / 205000.0);
            EXPECT_DOUBLE_EQ(b.stiffness_ratio, 0.01);   // E2 / E
            EXPECT_EQ(b.state_a, 1.0);
            EXPECT_EQ(b.state_d, 1.0);
            // p(7) is the root SOLVE_CUBIC_STEP would give for the coefficients p(1) and p(2).
            // Both are positive at these two lengths, so a positive root exists and the residual
            // can be tested.
            const double x = b.p(7);
            EXPECT_LT(std::fabs((b.p(1) * x + b.p(2)) * x * x - 1.0), 1e-6);
            EXPECT_DOUBLE_EQ(b.p(1), (10.0 / h - 1.0) / 3.0);
            EXPECT_DOUBLE_EQ(b.p(2), 0.6000000238418579 + 4.0 / h);
            const double limit = pi_s * std::sqrt(205000.0 / (0.6000000238418579 * 235.0));
            double nc = -h;
            // Below the limit the strength is a fraction of yield: at Lc = 40, r² = 0.1115 and nc
            // = -0.955 / 1.050 = -0.910. From the limit on it is the Euler ratio -h.
            if (Lc < limit) {
                const double r = Lc / limit;
                nc = -(1.0 - 0.4000000059604645 * r * r) / (1.0 + 4.0 * r * r / 9.0);
            }
            // Code 2 replaces either value by the negative cubic root, which makes p(9) = |nc / x|
            // exactly 1.
            if (variant == 2) nc = -x;
            EXPECT_DOUBLE_EQ(b.compression_parameter, nc);
            EXPECT_EQ(b.p(8), Lc < limit ? 10.0 : 0.0);
            EXPECT_DOUBLE_EQ(b.p(9), std::fabs(nc / x));
            if (variant == 2) {
                EXPECT_EQ(b.p(9), 1.0);
            }
            // Five pairs lie one after the other, 1 in the odd word and nc in the even one.
            for (int k = 1; k <= 5; ++k) {
                EXPECT_EQ(b.pairs(2 * k - 1), 1.0);
                EXPECT_EQ(b.pairs(2 * k), nc);
            }
        }
    }
    // No second modulus: the ratio is the single-precision 1e-5.
    dyn::MemberModelWords w;
    dyn::BRACE_BUCKLING_INIT_2(1, w, brace_section(205000.0, 0.0), 1.0, 100.0);
    EXPECT_EQ(w.brace.stiffness_ratio, 9.999999747378752e-06);
}

TEST(BraceBucklingInit2, StockyBraceWithoutARootIsSetUp)
{
    // Slenderness 10 (below about 16 for this steel): h about 86.
    dyn::MemberModelWords w;
    const dyn::ElementData e = brace_section();
    dyn::BRACE_BUCKLING_INIT_2(1, w, e, e.E * e.A / 10.0, 10.0);
    const dyn::BraceBlock& b = w.brace;
    // 33.72 is the h at which 4 p(2)³ = 27 p(1)². Above it the cubic peaks below 1 and p(7) is the
    // place of the peak: here p(1) = -0.295 and p(2) = 0.646 give 1.46, so the division in p(9)
    // stays finite.
    EXPECT_GT(b.slenderness_factor, 33.72);
    EXPECT_DOUBLE_EQ(b.p(7), -2.0 * b.p(2) / (3.0 * b.p(1)));
    EXPECT_TRUE(std::isfinite(b.p(9)));
}

TEST(SlopeDeflectionMoments, CurvaturesOfCubics)
{
    const double L = 3.0, t = 0.02;
    struct Case { std::array<double, 12> d; double o1, o2, o3, o4; };
    // Words 0 to 5 are the displacements and rotations of end i, 6 to 11 those of end j. End i
    // stays at the origin, so the words not set here are zero.
    std::array<double, 12> ry{}, rz{}, parabola_v{}, parabola_w{};
    ry[4] = ry[10] = t, ry[8] = -t * L;              // rigid rotation about y
    rz[5] = rz[11] = t, rz[7] = t * L;               // rigid rotation about z
    parabola_v[7] = L * L, parabola_v[11] = 2 * L;   // v = x²: v'' = 2, θz = v'
    parabola_w[8] = L * L, parabola_w[10] = -2 * L;  // w = x²: w'' = 2, θy = -w'
    // The parabolas have one curvature along the whole length, so o1 = o3 and o2 = o4. The results
    // for w follow w'' and not the rate of θy, which is -2. By hand for v at end i: 6 x 9 / 3² - 2
    // x 6 / 3 = 2.
    const Case cases[] = {
        {ry, 0, 0, 0, 0}, {rz, 0, 0, 0, 0}, {parabola_v, 0, 2, 0, 2}, {parabola_w, 2, 0, 2, 0},
    };
    for (const Case& c : cases) {
        // Starting at 9 shows that all four outputs are written, the zeros included.
        double o1 = 9, o2 = 9, o3 = 9, o4 = 9;
        dyn::SLOPE_DEFLECTION_MOMENTS(o1, o2, o3, o4, L, Vec1<const double>(c.d.data(), 12));
        EXPECT_NEAR(o1, c.o1, 1e-14);
        EXPECT_NEAR(o2, c.o2, 1e-14);
        EXPECT_NEAR(o3, c.o3, 1e-14);
        EXPECT_NEAR(o4, c.o4, 1e-14);
    }
}

}  // namespace
