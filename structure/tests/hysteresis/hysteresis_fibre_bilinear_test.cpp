// Fibre codes 1, 2, 5 and 6 on strain histories worked by hand: every row
// is the elastic trial, the overshoot carried onto the new slope through
// the strain it stands for, or the reversal onto the elastic line, done in
// the comment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "structure/tests/hysteresis/hysteresis_fibre_fixture.h"

using fibre_test::Fibre;
using fibre_test::Step;

namespace {

// Monotonic skeleton of a bilinear material (fy at fy / E1, then E2), as
// the envelope bound of fibre_test::check_cycles.
auto bilinear_skeleton(double E1, double E2, double fy)
{
    return [=](double e, const Fibre&) { return e <= fy / E1 ? E1 * e : fy + E2 * (e - fy / E1); };
}
auto trilinear_skeleton(double E1, double E2, double E3, double f1, double f2)
{
    const double e1 = f1 / E1, e2 = e1 + (f2 - f1) / E2;
    return [=](double e, const Fibre&) {
        return e <= e1 ? E1 * e : e <= e2 ? f1 + E2 * (e - e1) : f2 + E3 * (e - e2);
    };
}
// A band widened by W (history word w) moves the reversed yield point by W
// and starts the reversed branch up to two yield strains e_y closer to the
// far side than the skeleton: the stress may pass the skeleton by at most
// W + 2 E_h e_y, E_h the hardening slope.
template <class Skeleton>
auto widened(Skeleton skeleton, int w, double E_h, double e_y)
{
    return [=](double e, const Fibre& f) { return skeleton(e, f) + f.history(w) + 2.0 * E_h * e_y; };
}

TEST(FibreBilinear, StrainHistoriesMatchHandWorkedValues)
{
    struct Case {
        const char* name;
        int code;
        std::vector<Step> steps;
    };
    // Code 1 and 5: E1 200, E2 2, fy 0.3 (code 5 below with E1 100, E2 10,
    // fy 1); codes 2 and 6: E1 100, E2 10, E3 1, f1 1, f2 2.
    const Case cases[] = {
        {"code 1", 1,
         {
             // 0.4 >= 0.3: 0.3 + (0.1 / 200) x 2
             {0.002, 0.301, 2.0, 1},
             // reversal: on the elastic line at once, 0.301 + 200 x -0.001
             {-0.001, 0.101, 200.0, 0},
             // band [0.301 - 0.6, 0.301]: 0.101 - 0.8 = -0.699 <= -0.299:
             // -0.299 + (-0.4 / 200) x 2
             {-0.004, -0.303, 2.0, 2},
             // a zero increment keeps yielding
             {0.0, -0.303, 2.0, 2},
             // reversal from compression: -0.303 + 200 x 0.001; band
             // [-0.303, 0.297]
             {0.001, -0.103, 200.0, 0},
             {0.0015, 0.197, 200.0, 0},
             // 0.197 + 0.4 >= 0.297: 0.297 + (0.3 / 200) x 2
             {0.002, 0.300, 2.0, 1},
             // a reversal across the whole band in one step: 0.3 - 0.8 =
             // -0.5 passes 0.3 - 0.6 = -0.3: -0.3 + (-0.2 / 200) x 2
             {-0.004, -0.302, 2.0, 2},
         }},
        {"code 2", 2,
         {
             {0.005, 0.5, 100.0, 1},
             // 1.5 >= 1: 1 + (0.5 / 100) x 10
             {0.01, 1.05, 10.0, 2},
             // 2.05 >= 2: 2 + (0.05 / 10) x 1
             {0.1, 2.005, 1.0, 4},
             // reversal: 2.005 - 100 x 0.01; outer band [2.005 - 2 - 2,
             // 2.005 - 2] = [-1.995, 0.005]
             {-0.01, 1.005, 100.0, 6},
             // 1.005 - 3 = -1.995 <= 0.005: 0.005 + (-2 / 100) x 10
             {-0.03, -0.195, 10.0, 3},
             // -0.195 - 2 = -2.195 <= -1.995: -1.995 + (-0.2 / 10) x 1
             {-0.2, -2.015, 1.0, 5},
             // reversal: -2.015 + 100 x 0.01; band [-2.015, -0.015], outer
             // upper 1.985
             {0.01, -1.015, 100.0, 7},
             // -1.015 + 2 = 0.985 >= -0.015: second branch from -0.015:
             // -0.015 + (1 / 100) x 10
             {0.02, 0.085, 10.0, 2},
         }},
        {"code 5", 5,
         {
             // 2 >= 1: 1 + (1 / 100) x 10
             {0.02, 1.1, 10.0, 1},
             {0.01, 1.2, 10.0, 1},
             // reversal at strain 0.03 > 0.01: W = 0.02 x 10 = 0.2, band
             // [1.2 - 2 - 0.2, 1.2] = [-1.0, 1.2]; 1.2 + 100 x -0.005
             {-0.005, 0.7, 100.0, 0},
             // 0.7 - 3 = -2.3 <= -1.0: -1 + (-1.3 / 100) x 10
             {-0.03, -1.13, 10.0, 2},
             // reversal at strain 0.025 - 0.03 = -0.005, not below -0.01:
             // W stays 0.2; band [-1.13, -1.13 + 2.2]; -1.13 + 100 x 0.001
             {0.001, -1.03, 100.0, 0},
             // -1.03 + 3 = 1.97 >= 1.07: 1.07 + (0.9 / 100) x 10
             {0.03, 1.16, 10.0, 1},
         }},
        {"code 6", 6,
         {
             {0.015, 1.05, 10.0, 2},
             // 2.05 >= 2: 2 + 0.05 / 10
             {0.1, 2.005, 1.0, 4},
             {0.085, 2.09, 1.0, 4},
             // reversal at strain 0.2 beyond e2 = 0.11: W = 0.09 x 1; band
             // h3 = 2.09 - 2 - 0.09 = 0, h4 = -2; 2.09 + 100 x -0.01
             {-0.01, 1.09, 100.0, 6},
             // 1.09 - 3 = -1.91 <= 0: 0 + (-1.91 / 100) x 10
             {-0.03, -0.191, 10.0, 3},
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fibre f = c.code == 1   ? Fibre(1, {{1, 200.0}, {2, 2.0}, {4, 0.3}})
                  : c.code == 5 ? Fibre(5, {{1, 100.0}, {2, 10.0}, {4, 1.0}})
                                : Fibre(c.code, {{1, 100.0}, {2, 10.0}, {3, 1.0}, {4, 1.0}, {5, 2.0}});
        fibre_test::run_history(f, c.steps);
    }
}

TEST(FibreBilinear, CodesWithoutRuleOfTheirOwnAreBilinear)
{
    for (const int code : {0, -3, 11, 12, 13, 14, 21, 99}) {
        SCOPED_TRACE(code);
        Fibre f(code, {{1, 200.0}, {2, 2.0}, {4, 0.3}});
        fibre_test::run_history(f, {{0.002, 0.301, 2.0, 1}});
    }
}

TEST(FibreBilinear, TrilinearWithEqualBreaksGoesOnToTheThirdBranch)
{
    // f2 = f1: V = 0, the second branch has no length; with a flat second
    // branch the step that reaches the second break lands on it.
    Fibre f(2, {{1, 100.0}, {2, 0.0}, {3, 1.0}, {4, 1.0}, {5, 1.0}});
    fibre_test::run_history(f, {
                                   {0.015, 1.0, 0.0, 2},
                                   {0.01, 1.0, 1.0, 4},
                                   {0.01, 1.01, 1.0, 4},
                               });
    EXPECT_EQ(f.history(6), 0.0);   // V
    Fibre g6(6, {{1, 100.0}, {2, 0.0}, {3, 1.0}, {4, 1.0}, {5, 1.0}});
    g6.go_to(0.05, 5);
    g6.go_to(-0.05, 10);
    EXPECT_TRUE(std::isfinite(g6.stress()));
    EXPECT_TRUE(std::isfinite(g6.state[9]) && std::isfinite(g6.state[8]));
}

TEST(FibreBilinear, Code5KeepsTheWideningWhenTheEnvelopeDoesNotGrow)
{
    Fibre f(5, {{1, 100.0}, {2, 10.0}, {4, 1.0}});
    f.go_to(0.03, 3);
    f.go_to(-0.03, 6);
    EXPECT_NEAR(f.history(3), (0.03 - 0.01) * 10.0, 1e-9);   // reversal at 0.03, yield strain 0.01
    f.go_to(0.0, 3);                                         // reversal from compression yielding
    const double W = f.history(3);
    EXPECT_GT(W, 0.2);
    for (int i = 0; i < 3; ++i) {                            // smaller cycles: no new extreme
        f.go_to(0.02, 4);
        f.go_to(-0.02, 4);
    }
    EXPECT_EQ(f.history(3), W);
}

TEST(FibreBilinear, CyclesStayWithinTheSkeletonAndDissipate)
{
    const auto amplitudes = {0.001, 0.01, 0.03, 0.05};
    {
        Fibre f(1, {{1, 200.0}, {2, 2.0}, {4, 0.3}});
        fibre_test::check_cycles(f, amplitudes, 50, 200.0, bilinear_skeleton(200.0, 2.0, 0.3), 1e-6);
    }
    {
        Fibre f(5, {{1, 200.0}, {2, 2.0}, {4, 0.3}});
        fibre_test::check_cycles(f, amplitudes, 50, 200.0,
                                 widened(bilinear_skeleton(200.0, 2.0, 0.3), 3, 2.0, 0.3 / 200.0), 1e-6);
    }
    {
        Fibre f(2, {{1, 100.0}, {2, 10.0}, {3, 1.0}, {4, 1.0}, {5, 2.0}});
        fibre_test::check_cycles(f, {0.005, 0.05, 0.2, 0.3}, 100, 100.0,
                                 trilinear_skeleton(100.0, 10.0, 1.0, 1.0, 2.0), 1e-6);
    }
    {
        Fibre f(6, {{1, 100.0}, {2, 10.0}, {3, 1.0}, {4, 1.0}, {5, 2.0}});
        fibre_test::check_cycles(f, {0.005, 0.05, 0.2, 0.3}, 100, 100.0,
                                 widened(trilinear_skeleton(100.0, 10.0, 1.0, 1.0, 2.0), 7, 1.0, 0.11), 1e-6);
    }
}

TEST(FibreBilinear, SmallCycleStaysOnTheInitialModulus)
{
    Fibre f(1, {{1, 200.0}, {2, 2.0}, {4, 0.3}});
    f.go_to(0.001, 4);
    f.go_to(-0.001, 8);
    f.go_to(0.0, 4);
    EXPECT_EQ(f.rule_state, 0);
    EXPECT_NEAR(f.stress(), 200.0 * f.strain(), 1e-12);
    EXPECT_NEAR(f.work, 0.0, 1e-12);
}

}  // namespace
