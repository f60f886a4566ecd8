// The two buckling-brace rules on elongation histories worked step by step
// from the rules' curves (written out here), with the caller's part done
// as the state update does it: the trial force N + k delta before the rule,
// the returned delta added to the elongation after it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "structure/hysteresis/brace_rules.h"

namespace {

// Codes 1 and 2 with round parameters: Ny 100, dy 0.1 (k0 1000), kappa2
// 0.01, nb -0.5, envelope m 2, l 3, s 0.5 ((m s + l) s^2 = 1), r = |nb / s|
// = 1; c1 0.25, c2 0.2, c3 5, c4 0.5; first values as the set-up leaves
// them: (u_t, u_b) = (u_t0, u_e) = (n_t, n_c) = (1, nb), u_r 1.
struct Brace {
    dyn::BraceBucklingRecord b;
    int32_t state = 0;
    double kappa = 1.0;
    const double k0 = 1000.0;
    Brace()
    {
        b.Ny = 100.0; b.dy = 0.1; b.kappa_e = 1.0; b.kappa2 = 0.01; b.ny = 1.0; b.nb = -0.5;
        b.m = 2.0; b.l = 3.0; b.s = 0.5; b.r = 1.0;
        b.c1 = 0.25; b.c2 = 0.2; b.c3 = 5.0; b.c4 = 0.5;
        b.u_t = b.u_t0 = b.n_t = b.u_r = 1.0;
        b.u_b = b.u_e = b.n_c = -0.5;
    }
    double step(double delta)
    {
        b.N += kappa * k0 * delta;
        dyn::BRACE_BUCKLING_RULE(state, kappa, b, delta);
        b.D += delta;
        return delta;
    }
};

double env_slope(double u_b, double u) { return -0.5 * 1.0 * 2.0 * std::pow(2.0 * (u_b - u + 0.5) + 3.0, -1.5); }
double ten(double u_t, double u) { return std::pow(1.0 + 0.25 * (u_t - u), -1.5); }
double ten_slope(double u_t, double u) { return 1.5 * 0.25 * std::pow(1.0 + 0.25 * (u_t - u), -2.5); }

TEST(BraceBucklingRule, LoopWithYieldBucklingAndReload)
{
    Brace br;
    auto& b = br.b;
    // From set-up, tension below Ny changes nothing; past it, yield.
    br.step(0.03);
    EXPECT_EQ(br.state, 0);
    EXPECT_NEAR(b.N, 30.0, 1e-12);
    br.step(0.1);
    EXPECT_EQ(br.state, 5);
    EXPECT_NEAR(b.N, 100.0 * (1.0 + 0.01 * (1.3 - 1.0)), 1e-12);
    EXPECT_EQ(br.kappa, 0.01);
    br.step(0.2);
    EXPECT_NEAR(b.N, 102.3, 1e-12);
    // Reversal from yield at u = 3.3: the force falls by 0.01 x 1000 x 0.05
    // and stands for d = -0.5 x 0.01 on the elastic line; the envelope starts
    // again from u = 3.295 with nb = -s.
    EXPECT_NEAR(br.step(-0.05), 0.1 * -0.005, 1e-15);
    EXPECT_EQ(br.state, 0);
    EXPECT_EQ(br.kappa, 1.0);
    EXPECT_NEAR(b.N, 101.8, 1e-12);
    EXPECT_NEAR(b.u_t, 3.295, 1e-12);
    EXPECT_NEAR(b.u_b, 3.295 - 1.5, 1e-12);
    EXPECT_EQ(b.nb, -0.5);
    EXPECT_NEAR(b.D / b.dy, b.u_t, 1e-12);   // the member is where the curves think it is
    // Elastic compression to n = 0.018, then buckling past nb: slope of the
    // envelope at u = 1.695, force kept.
    br.step(-0.1);
    br.step(-0.06);
    EXPECT_EQ(br.state, 2);
    EXPECT_NEAR(b.N, -58.2, 1e-9);
    EXPECT_NEAR(br.kappa, env_slope(1.795, 1.695), 1e-12);
    br.step(-0.1);
    const double n_p = (-58.2 + env_slope(1.795, 1.695) * 1000.0 * -0.1) / 100.0;
    EXPECT_NEAR(b.N, 100.0 * n_p, 1e-9);
    const double kappa_env = env_slope(1.795, 0.695);
    EXPECT_NEAR(br.kappa, kappa_env, 1e-12);
    // Unloading from the envelope at u_p = 0.695: the line to the tension
    // curve, whose target moved to u_t = ln(1 + 0.2 (1.795 - 0.695)) + 3.295.
    const double u_t = std::log(1.0 + 0.2 * 1.1) + 3.295;
    const double u_r = u_t - 0.5 * 1.1;
    const double line = (ten(u_t, u_r) - n_p) / (u_r - 0.695);
    const double out = br.step(0.01);
    EXPECT_EQ(br.state, 3);
    EXPECT_NEAR(b.u_t, u_t, 1e-12);
    EXPECT_NEAR(br.kappa, line, 1e-12);
    // the line is steeper than the envelope: the step keeps the force change
    // |kappa_env| x 0.1 (unloading, towards tension) and shortens delta
    EXPECT_NEAR(b.N, 100.0 * (n_p + 0.1 * std::abs(kappa_env)), 1e-9);
    EXPECT_NEAR(out, 0.1 * 0.1 * std::abs(kappa_env) / line, 1e-15);
    EXPECT_GT(out, 0.0);
    // Up the line, then onto the tension curve past n_t, then yield at u_t.
    br.step(0.1);
    EXPECT_EQ(br.state, 3);
    br.step(0.15);
    EXPECT_EQ(br.state, 4);
    EXPECT_NEAR(br.kappa, ten_slope(u_t, b.D / 0.1), 1e-12);
    const double n4 = b.N / 100.0, k4 = br.kappa;
    br.step(0.05);
    EXPECT_EQ(br.state, 5);
    EXPECT_NEAR(b.N, 100.0 * (1.0 + 0.01 * (n4 + k4 * 0.5 - 1.0) / k4), 1e-9);
}

TEST(BraceBucklingRule, LoopsDissipateAndStayWithinYield)
{
    Brace br;
    double imposed = 0.0, work = 0.0;
    for (const double a : {0.05, 0.2, 0.4, 0.6}) {
        SCOPED_TRACE(a);
        const double work0 = work, elastic0 = br.b.N * br.b.N / (2.0 * br.k0);
        for (const double target : {a, -a, 0.0}) {
            const double g = (target - imposed) / 100;
            for (int i = 0; i < 100; ++i) {
                const double before = br.b.N;
                const double applied = br.step(g);
                imposed += g;
                work += 0.5 * (before + br.b.N) * applied;
                ASSERT_TRUE(std::isfinite(br.b.N));
                ASSERT_LE(br.b.N, 100.0 * (1.0 + 0.01 * 20.0));   // yield line within the cycles
                ASSERT_GE(br.b.N, -100.0 * 0.6);                  // never past the buckling force much
            }
        }
        EXPECT_GE(work - work0 - (br.b.N * br.b.N / (2.0 * br.k0) - elastic0), -1e-6);
    }
}

TEST(BraceBucklingRule, ZeroIncrementChangesNothing)
{
    Brace br;
    br.step(0.2);
    const auto before = br.b;
    const double kappa = br.kappa;
    double delta = 0.0;
    dyn::BRACE_BUCKLING_RULE(br.state, br.kappa, br.b, delta);
    EXPECT_EQ(br.b.N, before.N);
    EXPECT_EQ(br.kappa, kappa);
    EXPECT_EQ(br.state, 5);
}

// Code 6: k0 1000, k2 10, Ny 100, a slender brace Ncr -50 (M 0), dy 0.1,
// slenderness 150, f 0.5; set-up H = Ny, L = Ncr, u_c = u_g = 0.
struct Brace2 {
    double k = 1000.0, D = 0.0, N = 0.0, u_c = 0.0, dy = 0.1, u_g = 0.0, H = 100.0, L = -50.0, M = 0.0;
    int32_t state = 0;
    void step(double delta)
    {
        N += k * delta;
        dyn::BRACE_BUCKLING_RULE_2(k, state, 1000.0, 10.0, -50.0, 100.0, delta, D, N, u_c, dy, 150.0, 0.5, u_g,
                                   H, L, M);
    }
};

TEST(BraceBucklingRule2, SlenderBraceBucklesOntoThePlateauThenTheBranch)
{
    Brace2 b;
    b.step(-0.04);
    EXPECT_EQ(b.state, 0);
    b.step(-0.02);   // -60 <= -50: onto the plateau, 0.01 past the buckling point
    EXPECT_EQ(b.state, 1);
    EXPECT_NEAR(b.k, 0.1, 1e-15);
    EXPECT_NEAR(b.N, -50.0 + 0.1 * -0.01, 1e-12);
    EXPECT_NEAR(b.H, -0.05, 1e-15);
    EXPECT_NEAR(b.L, -0.06 - 0.05 * (0.035 * 150.0 - 4.0), 1e-15);   // plateau end -0.1225
    b.step(-0.05);
    EXPECT_EQ(b.state, 1);
    EXPECT_NEAR(b.u_c, -0.05, 1e-15);
    const double N_p = b.N;
    b.step(-0.05);   // passes the plateau end
    EXPECT_EQ(b.state, 2);
    EXPECT_NEAR(b.D, -0.1225, 1e-15);
    EXPECT_NEAR(b.N, N_p + 0.1 * (-0.16 + 0.1225), 1e-12);
    EXPECT_NEAR(b.u_g, -0.1, 1e-15);
    EXPECT_NEAR(b.k, -25.0 * std::exp(-std::abs(0.1 - 0.1225 + 0.1)), 1e-12);
    b.step(-0.1);
    EXPECT_NEAR(b.k, -25.0 * std::exp(-std::abs(0.1 - 0.2225 - -0.1)), 1e-12);   // u_g = -0.1
    // Unloading: the secant towards the branch's zero-force point.
    const double N2 = b.N;   // the force before the unloading step
    b.step(0.01);
    EXPECT_EQ(b.state, 3);
    EXPECT_NEAR(b.k, N2 / (-0.2125 - -0.19), 1e-9);
    EXPECT_NEAR(b.L, N2, 1e-12);
    EXPECT_EQ(b.H, -100000.0);
    // Up the line to the tension branch, along it, and yield at H = Ny.
    b.step(0.01);
    EXPECT_EQ(b.state, 3);
    b.step(0.04);
    EXPECT_EQ(b.state, 4);
    EXPECT_NEAR(b.D, -0.1625, 1e-15);
    EXPECT_NEAR(b.k, 50.0 * std::exp(-0.1625 - 0.1 - -0.1), 1e-9);   // f Ny exp(u - dy - u_g)
    b.step(0.1);
    EXPECT_EQ(b.state, 4);
    b.step(0.5);
    EXPECT_EQ(b.state, 5);
    EXPECT_EQ(b.N, 100.0);   // reaching H yields with N = H exactly
    EXPECT_EQ(b.k, 10.0);
    // Reversal from yield: elastic with the yield level reached; M = 10 from
    // here on, so the next buckling skips the plateau.
    b.step(-0.01);
    EXPECT_EQ(b.state, 0);
    EXPECT_EQ(b.M, 10.0);
    EXPECT_NEAR(b.N, 100.0 - 1000.0 * 0.01, 1e-9);
    EXPECT_NEAR(b.u_c, b.D - 0.1, 1e-12);
    b.step(-0.2);
    EXPECT_EQ(b.state, 2);
    EXPECT_NEAR(b.k, -25.0, 1e-9);   // at the zero-force point of the branch: f Ncr
}

TEST(BraceBucklingRule2, StockyBraceBucklesStraightOntoTheBranch)
{
    Brace2 b;
    b.M = 10.0;
    b.step(-0.06);
    EXPECT_EQ(b.state, 2);
    EXPECT_NEAR(b.N, -60.0, 1e-12);   // force kept, the branch's slope from here on
    EXPECT_NEAR(b.k, -25.0 * std::exp(-std::abs(0.1 - 0.06)), 1e-12);
}

}  // namespace

namespace {

// A step that ends a branch keeps its trial force (a line back onto the
// compression branch, the exit from the plateau onto Ncr): the loops are
// checked to within that one step, k |g| in force and |Ncr g| in energy.
TEST(BraceBucklingRule2, LoopsStayFiniteAndDissipate)
{
    for (const double M : {0.0, 10.0}) {
        SCOPED_TRACE(M);
        Brace2 b;
        b.M = M;
        double imposed = 0.0, work = 0.0;
        for (const double a : {0.05, 0.2, 0.5, 1.0}) {
            SCOPED_TRACE(a);
            const double work0 = work, elastic0 = b.N * b.N / 2000.0;
            for (const double target : {a, -a, 0.0}) {
                const double g = (target - imposed) / 100;
                for (int i = 0; i < 100; ++i) {
                    const double before = b.N;
                    b.step(g);
                    imposed += g;
                    work += 0.5 * (before + b.N) * g;
                    ASSERT_TRUE(std::isfinite(b.N) && std::isfinite(b.k));
                    ASSERT_GE(b.N, -50.0 - 2500.0 * std::abs(g));   // the strength, one steep step past
                }
            }
            EXPECT_GE(work - work0 - (b.N * b.N / 2000.0 - elastic0), -50.0 * std::abs(a) / 100 - 1e-9);
        }
    }
}

}  // namespace
