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

// One spring element (kind, rule, its slots and direction set by `slots`)
// behind a stiff elastic hinge (kept: the chain's layout ties the spring's
// far node to the j end but for the elongation) and a segment of 200 (EA
// 1.4e5 over 700), pulled and pushed through the history's coarse steps:
// the member's force at each step's end against the series solved on the
// rule alone in 20000 sub-steps of each, to 1e-4 of the peak; the spring
// carries the member's force. Returns the largest difference, as a share
// of the peak.
template <class Slots_>
double series_run(int32_t kind, int32_t rule, Slots_&& slots, const slipfix::Spring& alone)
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
    // 23 and 24: E 100, 10 (, 2), Q 10 (, 20), as the link decades 5 and 6 read them.
    const Slots s23 = {0, 100, 10, 0, 10};
    const Slots s24 = {0, 100, 10, 2, 10, 20};
    const Row rows[] = {
        {21, s21, wood_alone(21, s21)},
        {26, s26, wood_alone(26, s26)},
        {27, s27, wood_alone(27, s27)},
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
        Slots p;   // slots 2 .. 7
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
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "rule " << row.rule);
        series_run(dyn::INTERNAL_RC_SPRING, row.rule, [&](SectionedMember& a, int w) {
            a.slot(w, 1) = 1.0;   // direction 1: the member's axis
            for (int k = 2; k <= 7; ++k) a.slot(w, k) = row.p[static_cast<std::size_t>(k)];
        }, rc_alone(row.rule, row.p));
    }
}

}  // namespace
