// A wood or RC spring element of an arbitrary member, in series with an
// elastic segment, pulled and pushed through cyclic coarse steps: the member's force
// at every step's end is the series' on the spring's law, whatever the
// step's size. The reference is the spring's rule called directly in fine
// sub-steps of each coarse step, the series solved for its force at every
// sub-step; where the rule is piecewise linear its error is a sub-step's
// difference of tangents at each break.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "structure/arbitrary/arbitrary_element.h"
#include "structure/arbitrary/arbitrary_member.h"
#include "structure/hysteresis/rc_degrading.h"
#include "structure/tests/arbitrary/arbitrary_fixture.h"
#include "structure/tests/arbitrary/spring_series_fixture.h"
#include "structure/tests/hysteresis/slip_alone_fixture.h"
#include "structure/tests/members/members_fixture.h"

namespace {

using arbitrary_fixture::END_I;
using arbitrary_fixture::END_J;
using arbitrary_fixture::SectionedMember;

using seriesfix::rc_alone;
using seriesfix::Series;
using seriesfix::Slots;
using seriesfix::wood_alone;

// Rule 33 of a spring with an axial coefficient, called directly as
// rc_alone's, that opens the second segment at its real call `opening`
// (the first sub-step of a coarse step; the trials are copies): its
// strengths re-set from the force the series carries then (its own, N
// compression positive: Qy = s9 N (1 - s10 N) + s6, Qc = s7 N + s5), its
// peaks from them before that call's step. Slots 5 to 10 as the element's
// (s7 not 0: Qc starts at s5).
slipfix::Spring rc33_opening_alone(const Slots& p, long opening)
{
    struct State {
        double k, Qc, Qy, Q = 0;
        std::int32_t state = -1;
        std::array<double, 16> h{};
        double s8 = 0, s9 = 0, s10 = 0, s11 = 0;
        long calls = 0;
    };
    return [s = State{p[2], p[5], p[6]}, p, opening](double x, double increment) mutable {
        double dx = increment, delta = x;
        auto& h = s.h;
        const bool opens = s.calls++ == opening;
        if (opens) {
            const double N = -s.Q;
            s.Qy = p[9] * N * (1.0 - p[10] * N) + p[6];
            s.Qc = p[7] * N + p[5];
        }
        dyn::DEGRADING_TRILINEAR_RULE(s.k, s.state, p[2], p[3], p[4], h[1], h[2], h[3], s.Qc, s.Q, s.Qy, h[4], h[5],
                                      h[6], h[7], h[8], s.s9, h[9], s.s8, dx, delta, h[10], s.s11, opens ? 1 : 0,
                                      p[9], s.s10);
        return s.Q;
    };
}

// One spring element (kind, rule, its slots and direction set by `slots`)
// behind a stiff elastic hinge (kept: the chain's layout ties the spring's
// far node to the j end but for the elongation) and a segment of 200 (EA
// 1.4e5 over 700), pulled and pushed through the history's coarse steps:
// the member's force at each step's end against the series solved on the
// rule alone in 20000 sub-steps of each, to 1e-4 of the peak; the spring
// carries the member's force. `before` (step index, member, its force so
// far, tension positive) sets up what a step's run hands the member.
// Returns the largest difference, as a share of the peak.
using BeforeStep = std::function<void(std::size_t, SectionedMember&, double)>;
template <class Slots_>
double series_run(int32_t kind, int32_t rule, Slots_&& slots, const slipfix::Spring& alone,
                  const BeforeStep& before = {})
{
    const double L = 700.0, big = 1e6;
    // Elongations of the member: out and back beyond the first break,
    // partial reversals, then beyond the old peaks both ways, in steps of
    // up to 3.5 first-break deformations (a step crosses several breaks).
    const std::vector<double> ends = slipfix::path(slipfix::kTargets, slipfix::kStep);
    SectionedMember a({dyn::INTERNAL_ANALOGY_HINGE, dyn::INTERNAL_ELASTIC, kind}, {0.0, 1.0, 0.0},
                      {END_I, {1, 2, 3, 4, 1, 1}, {1, 8, 9, 10, 11, 12}, END_J}, L);
    a.element = members_fixture::example_section();
    a.element.new_element_start() = 1;
    a.element.new_element_count() = a.n;
    const int h = a.section(1, 3);
    for (int c = 0; c < 3; ++c) {
        a.slot(h + c, 1) = big;
        a.slot(h + c, 4) = big;
    }
    a.code(h, 12);
    const int w = a.section(3, 1);
    a.code(w, rule);
    slots(a, w);
    a.finish();
    members_fixture::Log log;
    dyn::MemberMatrix K0;
    EXPECT_EQ(a.init(K0), 0);
    const double ke = 1.0 / (1.0 / (a.element.E * a.element.A / L) + 1.0 / big);
    std::vector<double> exact;
    Series fine{alone, ke};
    double from = 0.0;
    for (double to : ends) {
        const int sub = 20000;
        for (int i = 1; i <= sub; ++i) fine.to(i == sub ? to : from + (to - from) * i / sub);
        exact.push_back(fine.N);
        from = to;
    }
    double peak = 0.0;
    for (double f : exact) peak = std::max(peak, std::abs(f));
    EXPECT_GT(peak, 10.0);   // beyond the first break
    double u = 0.0, N = 0.0, worst = 0.0;
    for (std::size_t s = 0; s < ends.size(); ++s) {
        std::array<double, 12> U{};
        U[6] = ends[s] - u;
        u = ends[s];
        if (before) before(s, a, N);
        const std::array<double, 12> F = a.step(9, U);
        N += F[6];
        worst = std::max(worst, std::abs(N - exact[s]) / peak);
        EXPECT_NEAR(N, exact[s], 1e-4 * peak) << "step " << s + 1 << " u " << u;
        EXPECT_NEAR(a.state(w, 4), N, 1e-9 * peak) << "step " << s + 1;
    }
    std::printf("rule %d: largest difference %.3g of the peak %.4g\n", rule, worst, peak);
    return worst;
}

TEST(ArbitrarySpringSeries, WoodSpringsEndCoarseCyclicStepsOnTheSeriesOfTheirLaws)
{
    // K1 100, first break Q1 10 at 0.1.
    struct Row {
        int rule;
        Slots p;
        slipfix::Spring alone;
    };
    // 21: E 100, 10, slip 1, unloading 50 (slot 6), Q1 10.
    const Slots s21 = {0, 100, 10, 1, 10, 0, 50};
    // 26: E 100, 10, slip 1, compression 200 (slot 6), unloading 50 (7), Q1 10.
    const Slots s26 = {0, 100, 10, 1, 10, 0, 200, 50};
    // 27: E 100, 10, 2, slip 1 (6), unloading 50 (7), Q 10, 20, compression 200 (8).
    const Slots s27 = {0, 100, 10, 2, 10, 20, 1, 50, 200};
    // 25 (box): E 100, 10, unloading 50; Q 10, 20; peak-oriented 50 (slot
    // 6), Q3 5 (slot 9), slip ratio 100 (slot 10: slip stiffness 1).
    const Slots s25 = {0, 100, 10, 50, 10, 20, 50, 0, 0, 5, 100};
    // 23 and 24: E 100, 10 (, 2), Q 10 (, 20), as the link decades 5 and 6 read them.
    const Slots s23 = {0, 100, 10, 0, 10};
    const Slots s24 = {0, 100, 10, 2, 10, 20};
    const Row rows[] = {
        {21, s21, wood_alone(21, s21)},
        {26, s26, wood_alone(26, s26)},
        {27, s27, wood_alone(27, s27)},
        {25, s25, wood_alone(25, s25)},
        {23, s23, slipfix::slip_decade_alone(5, s23)},
        {24, s24, slipfix::slip_decade_alone(6, s24)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "rule " << row.rule);
        series_run(dyn::INTERNAL_WOOD_SPRING, row.rule, [&](SectionedMember& a, int w) {
            for (int k = 1; k <= 10; ++k) a.slot(w, k) = row.p[static_cast<std::size_t>(k)];
            a.slot(w, 11) = 1.0;   // direction 1: the member's axis
        }, row.alone);
    }
}

TEST(ArbitrarySpringSeries, RcSpringsEndCoarseCyclicStepsOnTheSeriesOfTheirLaws)
{
    struct Row {
        int rule;
        Slots p;   // slots 2 .. 8
    };
    const Row rows[] = {
        // Origin-oriented (column): K 100, 20, 2; Qc 10, Qy 30 (at 1.1),
        // Qu 33 (at 2.6), so that the last legs reach the plateau.
        {34, {0, 0, 100, 20, 2, 10, 30, 33}},
        // Compression slip: slip 1, contact 100, yield slope 5; clearance
        // 0.5, yield 40 (at -0.895).
        {38, {0, 0, 1, 100, 5, 0.5, 40}},
        // Tension slip: elastic 100, yield slope 5, slip 1; yield 40 in
        // compression, slip from 20 (at 0.2).
        {39, {0, 0, 100, 5, 1, 40, 20}},
        // Degrading trilinear: K 100, 20, 2; Qc 10, Qy 30 (at 1.1), so
        // that the legs yield both ways, unload on the degraded stiffness
        // and aim at the opposite peak.
        {33, {0, 0, 100, 20, 2, 10, 30}},
        // Its asymmetric form: upper Qc 10, Qy 30 (at 1.1), lower Qc 15,
        // Qy 25 (at -0.65).
        {35, {0, 0, 100, 20, 2, 10, 30, 15, 25}},
        // Elastic unloading: tension 100 to 10 (at 0.1), then 10;
        // compression 150 to -5 (at -0.033), then 5; the secants after,
        // so that a step down the tension secant crosses zero force and
        // the compression yield.
        {36, {0, 0, 100, 10, 10, -5, 150, 5}},
        // Rule 37: tension 100 to Fb 10 (at 0.1), then 20; crossing 30;
        // compression 20; first reloading stiffness 40.
        {37, {0, 0, 100, 20, 30, 20, 10, 40}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "rule " << row.rule);
        series_run(dyn::INTERNAL_RC_SPRING, row.rule, [&](SectionedMember& a, int w) {
            a.slot(w, 1) = 1.0;   // direction 1: the member's axis
            for (int k = 2; k <= 8; ++k) a.slot(w, k) = row.p[static_cast<std::size_t>(k)];
        }, rc_alone(row.rule, row.p));
    }
}

// The step that opens the second segment re-sets a degrading trilinear
// spring's strengths and peaks from the member's force once, before the
// step: a reversal from the cracked branch taken in pieces keeps the band
// it opens (its ends the force there and that less the band's width), not
// the re-set's ±Qc, and the legs after follow the re-set strengths.
TEST(ArbitrarySpringSeries, DegradingTrilinearReSetsOnceOnTheStepThatOpensTheSecondSegment)
{
    // K 100, 20, 2; Qc 10 + 0.05 N, Qy 30 + 0.1 N (no tension term): in
    // tension (N < 0) both fall. The re-set opens the third step, the
    // first reversal (from 0.6, cracked, toward -0.45).
    const Slots p = {0, 0, 100, 20, 2, 10, 30, 0.05, 0, 0.1, 0};
    const std::size_t opening_step = 2;
    const long opening_call = static_cast<long>(opening_step) * 20000;
    series_run(dyn::INTERNAL_RC_SPRING, 33, [&](SectionedMember& a, int w) {
        a.slot(w, 1) = 1.0;   // direction 1: the member's axis
        for (int k = 2; k <= 10; ++k) a.slot(w, k) = p[static_cast<std::size_t>(k)];
    }, rc33_opening_alone(p, opening_call), [&](std::size_t step, SectionedMember& a, double N) {
        a.control.segment_flag = step == opening_step ? 1 : 0;
        a.member.state_block(1) = N;   // the i end's force, tension positive
    });
}

}  // namespace
