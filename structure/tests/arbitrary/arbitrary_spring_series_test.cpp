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
#include "structure/hysteresis/rc_origin.h"
#include "structure/hysteresis/rc_slip.h"
#include "structure/hysteresis/rc_unloading.h"
#include "structure/hysteresis/slip_box.h"
#include "structure/hysteresis/slip_wood.h"
#include "structure/tests/arbitrary/arbitrary_fixture.h"
#include "structure/tests/hysteresis/slip_alone_fixture.h"
#include "structure/tests/members/members_fixture.h"

namespace {

using arbitrary_fixture::END_I;
using arbitrary_fixture::END_J;
using arbitrary_fixture::SectionedMember;

// The spring slots 1 .. 10 of a row (slot 11, the direction, is set apart).
using Slots = slipfix::Places;

// Rules 21, 25, 26 and 27 called directly from the state the element's set-up
// leaves (state word -1, tangent slot 1), their parameters from the slots
// the element reads; a copy of the function is a copy of the state.
slipfix::Spring wood_alone(int rule, const Slots& p)
{
    struct State {
        double K, F, S8 = 0, S9 = 0, S10 = 0;
        std::int32_t state = -1;
        std::array<double, 16> h{};
    };
    return [s = State{p[1], 0.0}, rule, p](double x, double increment) mutable {
        double dx = increment;   // the deformation stays the imposed one
        auto& h = s.h;
        switch (rule) {
        case 21:
            dyn::SLIP_RULE_S_BILINEAR(s.K, s.state, p[1], p[2], p[3], p[6], s.S10, p[4], dx, s.F, h[1], h[2], h[3],
                                      h[4], x, s.S9, s.S8);
            break;
        case 25:
            dyn::SLIP_RULE_BOX(s.K, s.state, p[1], p[2], p[3], p[6], p[4], p[5], p[9], dx, s.F, h[1], h[2], h[3], h[4],
                               h[5], h[6], h[7], h[8], h[9], h[10], h[11], h[12], h[13], h[14], h[15], x, s.S9, s.S8,
                               p[10]);
            break;
        case 26:
            dyn::SLIP_RULE_COMP_ELASTIC_BI(s.K, s.state, p[1], p[2], p[3], p[6], p[7], p[4], dx, s.F, h[1], h[2],
                                           h[3], h[4], h[5], x, s.S9, s.S8);
            break;
        default:
            dyn::SLIP_RULE_COMP_ELASTIC_TRI(s.K, s.state, p[1], p[2], p[3], p[6], p[7], p[4], p[5], p[8], dx, s.F,
                                            h[1], h[2], h[3], h[4], h[5], x, s.S9, s.S8);
            break;
        }
        return s.F;
    };
}

// The RC rules called directly from the state the element's set-up
// leaves (rule state -1), their parameters (slots 2 to 8) as the element
// passes them to the rule; the deformation stays the imposed one, so that
// the origin line runs through the origin and the point where the
// unloading began, and a rule's peaks and secants are taken where the
// series put the spring. Rule 33's strengths are its slots 5 and 6, as
// the element's set-up copies them for a spring without axial force.
slipfix::Spring rc_alone(int rule, const Slots& p)
{
    struct State {
        double k, Q = 0, h1 = 0, h2 = 0, h3 = 0, h4 = 0;
        std::int32_t state = -1;
        std::array<double, 16> h{};   // the long history's words h1 .. h15
        double s8 = 0, s9 = 0, s10 = 0, s11 = 0;
    };
    return [s = State{p[2]}, rule, p](double x, double increment) mutable {
        double dx = increment, delta = x;
        auto& h = s.h;
        if (rule == 33) {
            dyn::DEGRADING_TRILINEAR_RULE(s.k, s.state, p[2], p[3], p[4], h[1], h[2], h[3], p[5], s.Q, p[6], h[4],
                                          h[5], h[6], h[7], h[8], s.s9, h[9], s.s8, dx, delta, h[10], s.s11, 0, 0.0,
                                          s.s10);
        } else if (rule == 35) {
            dyn::DEGRADING_TRILINEAR_ASYM_RULE(s.k, s.state, p[2], p[3], p[4], h[1], h[2], h[3], p[5], s.Q, p[6],
                                               p[7], p[8], h[4], h[5], h[6], h[7], h[8], s.s9, h[9], s.s8, dx, delta,
                                               h[10], s.s11, s.s10);
        } else if (rule == 36) {
            dyn::ELASTIC_UNLOADING_RULE(s.k, s.state, p[2], p[3], p[4], p[5], p[6], p[7], h[1], h[2], h[3], s.s9, h[4],
                                        s.s8, s.Q, delta, dx, h[5], h[6]);
        } else if (rule == 37) {
            dyn::RC_SPRING_RULE_37(s.k, s.state, p[2], p[3], p[4], p[5], p[6], dx, s.Q, h[1], h[2], h[3], h[5], h[4],
                                   delta, s.s9, s.s8, p[7]);
        } else if (rule == 38) {
            dyn::ASYM_COMP_SLIP_RULE(s.k, s.state, p[2], p[3], p[4], p[5], p[6], dx, s.Q, delta, s.h1, s.h2, s.h3,
                                     s.h4);
        } else if (rule == 39) {
            dyn::ASYM_TENSION_SLIP_RULE(s.k, s.state, p[2], p[3], p[4], p[5], p[6], dx, s.Q, delta, s.h1, s.h2,
                                        s.h3, s.h4);
        } else {
            int switch_word = 0;
            dyn::ORIGIN_ORIENTED_RULE(s.k, s.state, p[2], p[3], p[4], p[5], s.Q, p[6], p[7], s.h1, s.h2, dx, delta,
                                      s.h3, 0, switch_word);
        }
        return s.Q;
    };
}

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

// The series of a segment of stiffness ke and the spring, its elongation
// u imposed: each sub-step's spring increment dx solves
// spring(x + dx) = ke (u - x - dx), found between 0 and the sub-step (the
// rules' tangents are not negative) by the Illinois rule on trials of a
// copy of the spring.
struct Series {
    slipfix::Spring spring;
    double ke, x = 0.0, u = 0.0, N = 0.0;
    void to(double ub)
    {
        const double du = ub - u;
        const auto g = [&](double dx) {
            slipfix::Spring trial = spring;
            return trial(x, dx) - ke * (ub - x - dx);
        };
        double a = du * 1e-12, b = du, ga = g(a), gb = g(b);
        int side = 0;
        for (int it = 0; it < 200 && std::abs(b - a) > 1e-15 * std::abs(du); ++it) {
            const double c = (a * gb - b * ga) / (gb - ga), gc = g(c);
            if (gc == 0.0) a = b = c;
            else if ((gc > 0.0) == (gb > 0.0)) {
                b = c;
                gb = gc;
                if (side == -1) ga *= 0.5;
                side = -1;
            } else {
                a = c;
                ga = gc;
                if (side == 1) gb *= 0.5;
                side = 1;
            }
            if (std::abs(gc) < 1e-13 * ke * std::abs(du)) a = b = c;
        }
        const double dx = 0.5 * (a + b);
        N = spring(x, dx);
        x += dx;
        u = ub;
    }
};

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
