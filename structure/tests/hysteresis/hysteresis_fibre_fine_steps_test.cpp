// Fibre rules on coarse strain steps against the same rule driven alone in
// many fine sub-steps of each step: a step that reverses, crosses zero
// stress, reaches a peak or a break, and goes on past it must end where the
// fine path ends, with the same state and tangent, and so must the steps
// after it. The fine path meets one branch change per sub-step at most,
// which every rule carries exactly, so it follows the law to rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "structure/tests/hysteresis/hysteresis_fibre_fixture.h"

using fibre_test::Fibre;

namespace {

constexpr int FINE = 4000;   // sub-steps of each coarse step

// Strain increments that take the strain from 0 through each target in
// turn, `legs` equal steps per leg.
std::vector<double> legs_through(std::initializer_list<double> targets, int legs)
{
    std::vector<double> steps;
    double at = 0.0;
    for (const double t : targets) {
        for (int i = 0; i < legs; ++i) steps.push_back((t - at) / legs);
        at = t;
    }
    return steps;
}

struct Path {
    std::string name;
    Fibre fibre;
    std::vector<double> steps;
    double scale;   // stress scale of the tolerance (the yield stress)
    std::vector<int> visits = {};   // states the path must end a step in
};

// Runs the coarse and the fine fibre side by side; after every coarse step
// both stand at the same strain and must agree within 1e-6 of the scale.
void expect_on_fine_law(const Path& p)
{
    SCOPED_TRACE(p.name);
    Fibre coarse = p.fibre, fine = p.fibre;
    std::vector<int> seen;
    int n = 0;
    for (const double g : p.steps) {
        ++n;
        SCOPED_TRACE(testing::Message() << "step " << n << " g=" << g << " to strain " << coarse.strain() + g);
        coarse.step(g);
        for (int i = 0; i < FINE; ++i) fine.step(g / FINE);
        ASSERT_EQ(coarse.status, 0);
        ASSERT_EQ(fine.status, 0);
        ASSERT_NEAR(coarse.strain(), fine.strain(), 1e-9 * std::max(1.0, std::abs(fine.strain())));
        EXPECT_EQ(coarse.rule_state, fine.rule_state);
        ASSERT_NEAR(coarse.stress(), fine.stress(), 1e-6 * p.scale) << "fine " << fine.stress();
        EXPECT_NEAR(coarse.Et(), fine.Et(), 1e-6 * std::max(1.0, std::abs(fine.Et())));
        seen.push_back(coarse.rule_state);
    }
    for (const int v : p.visits) EXPECT_NE(std::find(seen.begin(), seen.end(), v), seen.end()) << "state " << v;
}

Fibre code7()
{
    // E1 2e4, E2 200, Eu 2e4, fy 30; compression Ec1 2e4, Ec2 200, Ecu 3e4, fyc 30
    return Fibre(7, {{1, 2e4}, {2, 200.0}, {3, 2e4}, {4, 30.0}, {6, 2e4}, {7, 200.0}, {8, 3e4}, {9, 30.0}});
}
Fibre code8()
{
    // tension 2e4 / 2e3 / 200, unloading 2e4, breaks 20 and 30; compression
    // 2e4 / 1e3 / 100, unloading 2.5e4, breaks 20 and 30
    return Fibre(8, {{1, 2e4}, {2, 2e3}, {3, 200.0}, {22, 2e4}, {4, 20.0}, {5, 30.0},
                     {6, 2e4}, {7, 1e3}, {8, 100.0}, {23, 2.5e4}, {9, 20.0}, {10, 30.0}});
}
Fibre code15() { return Fibre(15, {{1, 2e4}, {2, 200.0}, {4, 30.0}}); }

TEST(FibreFineSteps, PeakOrientedRulesFollowTheirLawAcrossTheBandInOneStep)
{
    const std::vector<Path> paths = {
        // After a tension yield one step unloads past zero onto the line to
        // the compression peak (below it), then a step goes on past the peak.
        {"7 reversal across zero", code7(), {0.004, -0.0095, -0.002, -0.004, 0.001}, 30.0},
        // One step from tension yielding past zero and past the peak.
        {"7 reversal past the peak", code7(), {0.004, -0.012, -0.001, 0.02, -0.03}, 30.0},
        // From compression yielding past zero and the tension peak, then a
        // small unloading from the reloading line and back past its peak.
        {"7 from compression", code7(), {-0.004, 0.012, -0.0005, 0.004, -0.003, 0.002, 0.006}, 30.0},
        {"7 coarse cycles", code7(), legs_through({0.0061, -0.0063, 0.0107, -0.0121, 0.0043, -0.0022, 0.0157}, 3), 30.0,
         {2, 3, 4, 5}},
        {"7 cycles in 20 steps a leg", code7(), legs_through({0.0061, -0.0063, 0.0107, -0.0121, 0.0043, -0.0022, 0.0157}, 20),
         30.0, {2, 3, 4, 5, 6, 7}},
        {"8 reversal across zero", code8(), {0.0015, -0.0045, -0.0005, -0.002, 0.001}, 30.0},
        // Past the second tension break, back across zero, the compression
        // first and second breaks in one step.
        {"8 past both breaks", code8(), {0.008, -0.03, 0.002, 0.05, -0.001, 0.003, -0.08}, 30.0},
        {"8 from compression", code8(), {-0.0015, 0.006, -0.0002, 0.004, -0.02, 0.03}, 30.0},
        {"8 coarse cycles", code8(), legs_through({0.0041, -0.0043, 0.0123, -0.0151, 0.0062, -0.0031, 0.0207}, 3), 30.0,
         {2, 3, 4, 5, 6, 7}},
        {"8 cycles in 20 steps a leg", code8(), legs_through({0.0041, -0.0043, 0.0123, -0.0151, 0.0062, -0.0031, 0.0207}, 20),
         30.0, {2, 3, 4, 5, 6, 7, 8, 9}},
        {"15 reversal past the pinch", code15(), {0.004, -0.012, -0.001, -0.002}, 30.0},
        // Past the pinch and the compression peak in one step, and back.
        {"15 reversal past the peak", code15(), {0.004, -0.02, 0.03, -0.0005, 0.002, -0.05}, 30.0},
        // A small unloading from the pinched line and a step that rejoins it
        // and goes on past the peak.
        {"15 rejoins past the peak", code15(), {-0.004, 0.006, -0.0004, 0.01, -0.0003, -0.02}, 30.0},
        {"15 coarse cycles", code15(), legs_through({0.0061, -0.0063, 0.0107, -0.0121, 0.0043, -0.0022, 0.0157}, 3), 30.0,
         {1, 2, 5, 6}},
        {"15 cycles in 20 steps a leg", code15(), legs_through({0.0061, -0.0063, 0.0107, -0.0121, 0.0043, -0.0022, 0.0157}, 20),
         30.0, {1, 2, 3, 4, 5, 6}},
    };
    for (const Path& p : paths) expect_on_fine_law(p);
}

// Code 16: tension J 2e4, K 200, E3 20, H 30, F2 60; compression G 2e4,
// F 200, Ec3 `Ec3`, Y 30, Y2 60.
Fibre code16(double E3 = 20.0, double Ec3 = 20.0)
{
    return Fibre(16, {{1, 2e4}, {2, 200.0}, {3, E3}, {4, 30.0}, {5, 60.0}, {6, 2e4}, {7, 200.0}, {8, Ec3},
                      {9, 30.0}, {10, 60.0}});
}

// Steps of `g`, `n` of them, after the steps `first`.
std::vector<double> then_steps(std::vector<double> first, double g, int n)
{
    first.insert(first.end(), static_cast<std::size_t>(n), g);
    return first;
}

TEST(FibreFineSteps, Code16UnloadsFromTensionOnItsSecant)
{
    const std::vector<Path> paths = {
        // From the second branch (31.7 at 0.01) along the secant to the
        // compression point (-0.0015, -30), steps of 0.001 and of 1e-4.
        {"16 second branch, 0.001", code16(), then_steps({0.01}, -0.001, 10), 30.0},
        {"16 second branch, 1e-4", code16(), then_steps({0.01}, -1e-4, 100), 30.0},
        // From the third branch, hardening and softening.
        {"16 third branch", code16(), then_steps({0.01, 0.2}, -0.002, 20), 30.0},
        {"16 softening branch", code16(-20.0), then_steps({0.01, 0.2}, -0.002, 20), 30.0},
    };
    for (const Path& p : paths) expect_on_fine_law(p);
}

TEST(FibreFineSteps, Code16FollowsItsLawOnCoarseCycles)
{
    const std::vector<Path> paths = {
        // One step from the second branch past the compression point, and
        // on; one from compression yielding past zero and the tension point.
        {"16 tension to compression yield", code16(), {0.01, -0.02, -0.05, 0.004, -0.01}, 30.0},
        {"16 compression to tension", code16(), {-0.01, 0.03, 0.08, -0.002, 0.01, -0.2}, 30.0},
        // From elastic compression straight past zero and both tension
        // breaks, and back past zero and both compression breaks.
        {"16 elastic across both breaks", code16(), {-0.001, 0.4, -0.9}, 30.0},
        {"16 coarse cycles", code16(), legs_through({0.006, -0.006, 0.01, -0.012, 0.2, -0.25, 0.3}, 3), 30.0,
         {1, 2, 3, 5, 6, 7, 8}},
        // Softening to fracture on both sides in coarse steps, then cycles.
        {"16 fracture", code16(-20.0, -20.0), legs_through({0.01, 4.0, -0.01, -4.0, 4.6, -5.0}, 3), 30.0,
         {9, 10}},
    };
    for (const Path& p : paths) expect_on_fine_law(p);
}

}  // namespace

namespace {

// Code 17: E 200, E2 2, fy 0.3 (yield strain 0.0015).
Fibre code17() { return Fibre(17, {{1, 200.0}, {2, 2.0}, {4, 0.3}}); }

TEST(FibreFineSteps, Code17FollowsItsCurvesInCoarseSteps)
{
    const std::vector<Path> paths = {
        // After a tension yield, one step back across zero onto the
        // compression curve, on along it and past the compression point.
        {"17 reversal across zero", code17(), {0.004, -0.0035, -0.001, -0.002, -0.004}, 0.3, {5, 1}},
        // One step from tension yielding past zero and the compression point.
        {"17 reversal past the point", code17(), {0.004, -0.009, -0.002, 0.012}, 0.3, {1, 2}},
        // A small unloading from a curve and a step that rejoins it and goes
        // on past its point.
        {"17 rejoins past the point", code17(), {-0.004, 0.0045, -0.0004, 0.001, -0.0003, 0.006}, 0.3,
         {6, 4, 2}},
        // From the tension curve one step back across zero onto the
        // compression curve, and one from it past zero and the tension point.
        {"17 curve to curve", code17(), {-0.004, 0.0042, -0.0035, -0.001, 0.009}, 0.3, {6, 5, 2}},
        {"17 coarse cycles", code17(), legs_through({0.0061, -0.0063, 0.0107, -0.0121, 0.0043, -0.0022, 0.0157}, 3),
         0.3, {1, 2, 5, 6}},
        {"17 cycles in 20 steps a leg", code17(),
         legs_through({0.0061, -0.0063, 0.0107, -0.0121, 0.0043, -0.0022, 0.0157}, 20), 0.3, {1, 2, 3, 4, 5, 6}},
    };
    for (const Path& p : paths) expect_on_fine_law(p);
}

}  // namespace
