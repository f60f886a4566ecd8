// The elements of an arbitrary member's chain on their laws at the end of
// every step, whatever the step's length: a zero-length analogy hinge in
// series with an elastic segment, pulled and pushed through yield and
// reversals in coarse steps, against the closed form of the series (an
// elastic spring in series with an elastic-perfectly-plastic one is an
// elastic-perfectly-plastic spring of their series stiffness); and a hinge
// in series with a wood spring or a fibre element pulled through both
// their yields in coarse steps, against the series' own law solved for
// its force by bisection.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "structure/arbitrary/arbitrary_element.h"
#include "structure/arbitrary/arbitrary_member.h"
#include "structure/hysteresis/fibre_records.h"
#include "structure/members/hinge_yield.h"
#include "structure/tests/arbitrary/arbitrary_fixture.h"
#include "structure/tests/members/hinge_path_fixture.h"
#include "structure/tests/members/members_fixture.h"

namespace {

using arbitrary_fixture::END_I;
using arbitrary_fixture::END_J;
using arbitrary_fixture::SectionedMember;

// The hinge bar of the fixture: a hinge in series with an elastic segment.
struct HingeBar {
    static constexpr double L = 100.0, kN = 2800.0, Np = 50.0;
    SectionedMember a;
    int f = 1;
    explicit HingeBar(int32_t code) : a(arbitrary_fixture::hinge_bar_member(code, L, kN, Np)) {}
    double segment() const { return a.element.E * a.element.A / L; }
    // The series of the elastic hinge and the segment.
    double series() const { return 1.0 / (1.0 / kN + 1.0 / segment()); }
};

// Pulled to +3 uy, pushed to -3 uy and pulled back to +1.5 uy (uy the
// series' yield elongation) in steps of the given length: a step may cross
// yield, reverse from the plastic branch, or cross the whole elastic range
// 2 uy and yield again on the far side within itself.
TEST(ArbitraryChainLaw, HingeInSeriesFollowsTheElasticPlasticSeriesInCoarseSteps)
{
    struct Case { int32_t code; double step; };   // step as a share of uy
    const Case cases[] = {
        {12, 0.7},   // crossings and reversals mid-step
        {12, 2.5},   // a reversing step passes the whole elastic range
        {13, 1.3},   // |n| + my² + mz²: the same surface in pure tension
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " step " << c.step);
        members_fixture::Log log;
        HingeBar b(c.code);
        dyn::MemberMatrix K0;
        ASSERT_EQ(b.a.init(K0), 0);
        EXPECT_NEAR(K0(7, 7), b.series(), 1e-9 * b.series());
        const double ke = b.series(), uy = HingeBar::Np / ke, du = c.step * uy;
        // The targets of the three legs and the closed form: an elastic-
        // perfectly-plastic spring of stiffness ke and yield force Np.
        const double legs[] = {3.0 * uy, -3.0 * uy, 1.5 * uy};
        double u = 0.0, N = 0.0, exact = 0.0;
        int steps = 0, plastic_steps = 0;
        for (const double target : legs) {
            const double sign = target > u ? 1.0 : -1.0;
            while (sign * (target - u) > 1e-12 * uy) {
                const double d = sign * std::min(du, sign * (target - u));
                u += d;
                exact = std::clamp(exact + ke * d, -HingeBar::Np, HingeBar::Np);
                std::array<double, 12> U{};
                U[6] = d;
                const std::array<double, 12> F = b.a.step(9, U);
                N += F[6];
                ++steps;
                EXPECT_NEAR(N, exact, 1e-9 * HingeBar::Np) << "step " << steps << " u " << u / uy << " uy";
                EXPECT_NEAR(F[0], -F[6], 1e-9 * HingeBar::Np);
                // The hinge's own force is the member's.
                EXPECT_NEAR(b.a.state(b.f, 4), N, 1e-9 * HingeBar::Np) << "step " << steps;
                if (dyn::plastic_state(Vec1<double>(b.a.states), b.f) != 0) ++plastic_steps;
                // On the plastic branch the check holds the hinge plastic;
                // inside, elastic.
                if (std::abs(exact) < HingeBar::Np * (1.0 - 1e-6)) {
                    EXPECT_EQ(dyn::plastic_state(Vec1<double>(b.a.states), b.f), 0) << "step " << steps;
                }
            }
        }
        EXPECT_GT(plastic_steps, 0);
        // A yield within a step is logged once, not at every trial of the
        // chain's balance.
        const std::string text = log.text();
        std::size_t yields = 0;
        for (std::size_t at = text.find(" 塑性発生"); at != std::string::npos; at = text.find(" 塑性発生", at + 1))
            ++yields;
        EXPECT_GE(yields, 2u);
        EXPECT_LE(yields, static_cast<std::size_t>(steps));
    }
}

// The i end, a hinge (kN, Np), an internal node, then either an elastic
// segment, a second node tied to the j end but for its elongation and a
// slip-bilinear wood spring (K1, E2 beyond Q1) on the member's axis, or a
// fibre element of four like bilinear fibres whose axial force follows the
// same bilinear line (E1 A / L = K1, E2 A / L = E2, fy A = Q1), to the j
// end. Pulled in steps that take the spring (fibres) and then the hinge
// beyond yield within a step, the member's force is the series' at every
// step, and the hinge and the spring carry it.
TEST(ArbitraryChainLaw, HingeInSeriesWithASpringOrFibreElementFollowsTheSeriesLaw)
{
    const double L = 10.0, kN = 1000.0, Np = 80.0, K1 = 100.0, E2 = 10.0, Q1 = 50.0;
    for (const bool fibre : {false, true}) {
        SCOPED_TRACE(fibre ? "fibre element" : "segment and wood spring");
        SectionedMember a = fibre ? SectionedMember({dyn::INTERNAL_ANALOGY_HINGE, dyn::INTERNAL_FIBRE}, {0.0, 1.0},
                                                    {END_I, {1, 2, 3, 4, 1, 1}, END_J}, L)
                                  : SectionedMember(
                                        {dyn::INTERNAL_ANALOGY_HINGE, dyn::INTERNAL_ELASTIC, dyn::INTERNAL_WOOD_SPRING},
                                        {0.0, 1.0, 0.0}, {END_I, {1, 2, 3, 4, 1, 1}, {1, 8, 9, 10, 11, 12}, END_J}, L);
        a.element = members_fixture::example_section();
        a.element.new_element_start() = 1;
        a.element.new_element_count() = a.n;
        const int h = a.section(1, 3);
        const double k[3] = {kN, 1e6, 1e6}, P[3] = {Np, 1e9, 1e9};
        for (int c = 0; c < 3; ++c) {
            a.slot(h + c, 1) = k[c];
            a.slot(h + c, 4) = P[c];
        }
        a.code(h, 12);
        int w = 0;
        std::vector<double> short_histories;
        if (fibre) {
            // Four fibres of 0.25 at (±0.25, ±0.25); code 1 keeps a short
            // history record, numbered as its state record.
            w = a.section(2, 4);
            for (int q = 0; q < 4; ++q) {
                a.code(w + q, 1);
                a.slot(w + q, 1) = K1 * L;
                a.slot(w + q, 2) = E2 * L;
                a.slot(w + q, 4) = Q1;
                a.slot(w + q, 11) = 8.0e3;
                a.slot(w + q, 12) = 0.25;
                a.slot(w + q, 15) = q < 2 ? -0.25 : 0.25;
                a.slot(w + q, 16) = q % 2 == 0 ? -0.25 : 0.25;
            }
            short_histories.assign(std::size_t((w + 4) * dyn::FIBRE_HISTORY_SHORT_WORDS), 0.0);
        } else {
            w = a.section(3, 1);
            a.code(w, 23);
            a.slot(w, 1) = K1;
            a.slot(w, 2) = E2;
            a.slot(w, 4) = Q1;
            a.slot(w, 11) = 1.0;   // direction 1: the member's axis
        }
        a.finish();
        a.tables.sections.histories.SHORT = Vec1<double>(short_histories);
        members_fixture::Log log;
        dyn::MemberMatrix K0;
        ASSERT_EQ(a.init(K0), 0);
        const double segment = fibre ? 0.0 : a.element.E * a.element.A / L;
        // The series' elongation under a tension N below the hinge's Np,
        // and the force at elongation u (bisection; beyond u(Np) the hinge
        // flows).
        auto elongation = [&](double N) {
            const double spring = N <= Q1 ? N / K1 : Q1 / K1 + (N - Q1) / E2;
            return (fibre ? 0.0 : N / segment) + N / kN + spring;
        };
        auto force_at = [&](double u) {
            if (u >= elongation(Np)) return Np;
            double lo = 0.0, hi = Np;
            for (int it = 0; it < 200; ++it) {
                const double mid = 0.5 * (lo + hi);
                (elongation(mid) < u ? lo : hi) = mid;
            }
            return 0.5 * (lo + hi);
        };
        EXPECT_NEAR(K0(7, 7), 1.0 / elongation(1.0), 1e-9 / elongation(1.0));
        double u = 0.0, N = 0.0;
        for (int s = 1; s <= 6; ++s) {
            std::array<double, 12> U{};
            U[6] = 0.9;   // the spring yields in step 1, the hinge in step 4
            u += U[6];
            const std::array<double, 12> F = a.step(9, U);
            N += F[6];
            EXPECT_NEAR(N, force_at(u), 1e-9 * Np) << "step " << s;
            // The spring (the fibres together) and the hinge carry it.
            const double spring = fibre ? 0.25 * (a.state(w, 4) + a.state(w + 1, 4) + a.state(w + 2, 4) +
                                                  a.state(w + 3, 4))
                                        : a.state(w, 4);
            EXPECT_NEAR(spring, N, 1e-9 * Np) << "step " << s;
            EXPECT_NEAR(a.state(h, 4), N, 1e-9 * Np) << "step " << s;
        }
        EXPECT_NE(dyn::plastic_state(Vec1<double>(a.states), h), 0);
    }
}

}  // namespace

// A hinge of axial force and moment about z (yield function 11, 12 or 13;
// its moment about y far from its share of the surface) at the i end, in
// series with the elastic segment over the member to the j end, the j end
// driven along a path whose direction turns at every leg. Once plastic
// the hinge's forces move round its curved surface within each step: at
// the end of every plastic step they lie on the surface (written out here
// for each function), and they are those of the same path in steps 50
// times finer, which follow the rule's rate closely.
TEST(ArbitraryChainLaw, HingeOfAxialForceAndMomentStaysOnItsSurfaceInCoarseSteps)
{
    // The hinge bar's length, axial spring and Np; a rotational spring about
    // z (no least stiffness, as the axial one) stiff beside the segment's
    // 4EI/L, and an Mp that the path reaches together with Np's share.
    const double L = 100.0, kN = 2800.0, kM = 1.0e5, Np = 50.0, Mp = 40.0;
    // Legs: the j end's elongation and turn about z per coarse step, and the
    // steps. The elastic member gives n 18.7 a unit of elongation (the
    // hinge's kN in series with the segment's EA/L, over Np) and m -150 a
    // radian. Yielding under both near n 0.6, m -0.7; turning on with the
    // elongation given back, to n near 0.5; pulled without turning, to n
    // near 0.9 (the forces travel round the surface, short of its pole
    // n = 1); unloaded through the elastic range (yielding again on the far
    // side under functions 11 and 13).
    using hingepath::Leg;
    const Leg legs[] = {{0.0025, 4e-4, 16}, {-0.0015, 3e-4, 8}, {0.004, 0.0, 6}, {-0.01, -1.5e-3, 6}};
    for (const hingepath::Function& fn : hingepath::FUNCTIONS) {   // |n| <= 0.95 on this path
        SCOPED_TRACE(testing::Message() << "function " << fn.code);
        // The hinge's (n, m) at the end of every coarse step; the largest
        // miss of the plastic hinge off its surface and its plastic ends.
        auto run = [&](int fine, double& miss, int& plastic_ends) {
            SectionedMember a({dyn::INTERNAL_ANALOGY_HINGE, dyn::INTERNAL_ELASTIC}, {0.0, 1.0},
                              {END_I, {1, 2, 3, 4, 1, 1}, END_J}, L);
            a.element = members_fixture::example_section();
            a.element.new_element_start() = 1;
            a.element.new_element_count() = 2;
            const int h = a.section(1, 3);
            const double k[3] = {kN, 1e6, kM}, P[3] = {Np, 1e9, Mp};
            for (int c = 0; c < 3; ++c) {
                a.slot(h + c, 1) = k[c];
                a.slot(h + c, 4) = P[c];
            }
            a.code(h, fn.code);
            a.finish();
            members_fixture::Log log;
            dyn::MemberMatrix K0;
            EXPECT_EQ(a.init(K0), 0);
            std::vector<std::array<double, 2>> ends;
            miss = 0.0;
            plastic_ends = 0;
            double N = 0.0;   // the member's axial force
            for (const Leg& leg : legs)
                for (int i = 0; i < leg.steps; ++i) {
                    for (int f = 0; f < fine; ++f) {
                        std::array<double, 12> U{};
                        U[6] = leg.elongation / fine;
                        U[11] = leg.turn / fine;
                        N += a.step(9, U)[6];
                    }
                    // The chain is balanced: the hinge carries the member's
                    // axial force.
                    EXPECT_NEAR(a.state(h, 4), N, 1e-9 * Np);
                    const double n = a.state(h, 4) / Np, m = a.state(h + 2, 4) / Mp;
                    if (dyn::plastic_state(Vec1<double>(a.states), h) != 0) {
                        ++plastic_ends;
                        miss = std::max(miss, std::abs(fn.surface(n, m)));
                    }
                    ends.push_back({n, m});
                }
            return ends;
        };
        // The hinge flows over the second leg and the third.
        const hingepath::Apart r = hingepath::coarse_against_fine(run, 14);
        std::cout << "function " << fn.code << ": coarse miss " << r.coarse_miss << ", fine miss " << r.fine_miss
                  << ", plastic ends " << r.plastic_ends << ", coarse against fine " << r.apart << "\n";
        EXPECT_LT(r.apart, 1e-3);
    }
}

// A hinge far stiffer than its segment (its bending stiffness, 1e10, the
// plastic-hinge sections' own): its elastic range 2 Np / kN is a sliver of
// a step, and a step that unloads it from its plastic branch puts all but
// that sliver into the segment. Pulled to +3 uy, then unloaded by steps
// from 1e-7 uy up, pushed to -3 uy, reloaded the same way and pulled to
// +1.5 uy (between, steps of 0.93 uy), the member's force is the closed
// form's at every step and its ends balance. The bound adds to 1e-9 Np
// the hinge's stiffness times the rounding of its deformation to double.
TEST(ArbitraryChainLaw, RigidHingeInSeriesUnloadsOnItsElasticSpringInShortSteps)
{
    const double L = 100.0, Np = 50.0;
    for (const double kN : {1e8, 1e10}) {
        SCOPED_TRACE(testing::Message() << "kN " << kN);
        members_fixture::Log log;
        SectionedMember a = arbitrary_fixture::hinge_bar_member(12, L, kN, Np);
        dyn::MemberMatrix K0;
        ASSERT_EQ(a.init(K0), 0);
        const double ke = 1.0 / (1.0 / kN + L / (a.element.E * a.element.A)), uy = Np / ke;
        // The increments, as shares of uy.
        const std::vector<double> path = members_fixture::short_unloading_path();
        double N = 0.0, exact = 0.0;
        int steps = 0;
        for (const double share : path) {
            const double d = share * uy;
            exact = std::clamp(exact + ke * d, -Np, Np);
            std::array<double, 12> U{};
            U[6] = d;
            const std::array<double, 12> F = a.step(9, U);
            N += F[6];
            ++steps;
            const double bound = 1e-9 * Np + 16.0 * kN * std::numeric_limits<double>::epsilon() * std::abs(d);
            EXPECT_NEAR(N, exact, bound) << "step " << steps << " of " << share << " uy";
            EXPECT_NEAR(F[0], -F[6], bound) << "step " << steps;
        }
    }
}
