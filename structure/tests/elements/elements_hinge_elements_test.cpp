// The plastic-hinge members (types 16, 17) and the hinge buckling member
// (type 19) through their element routines: elastic matrices against the
// closed-form beam and spring values, a hinge under monotonic bending that
// reaches its full-plastic moment and then stays on its yield surface, a
// step without increments, and the type-19 strut that buckles at the Euler
// load of the pin-ended member.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <numbers>
#include <vector>

#include "structure/elements/hinge_elements.h"
#include "structure/casefiles/output_codes.h"
#include "structure/members/hinge_members.h"
#include "structure/members/hinge_yield.h"
#include "structure/model/fibre_sections.h"
#include "structure/tests/members/hinge_path_fixture.h"
#include "structure/tests/members/members_fixture.h"
#include "platform/testkit/testkit.h"

namespace {

using members_fixture::at;
using members_fixture::m12;
using members_fixture::Mat12;

// The records of one hinge member: `hinges` hinges, each three hinge
// records (N, My, Mz) and three state records, and the member's state record
// with one hinge slot per hinge.
struct HingeMember {
    int type;
    std::vector<double> fibres, states, record;
    std::vector<int32_t> entries;
    dyn::ModelTypeTable types;
    dyn::MemberData member = members_fixture::rigid_member(4.0);
    dyn::ElementData element = members_fixture::example_section();
    dyn::MemberModelWords words;

    HingeMember(int t, std::array<double, 3> K, std::array<double, 3> P, int32_t code = 12, double floor = 1e-4)
        : type(t)
    {
        const int hinges = t == 16 ? 2 : t == 17 ? 3 : 1;
        const int words_of_record = t == 16 ? 94 : t == 17 ? 117 : 73;
        fibres.assign(static_cast<std::size_t>(3 * hinges * 24), 0.0);
        states.assign(static_cast<std::size_t>(3 * hinges * 14), 0.0);
        record.assign(static_cast<std::size_t>(words_of_record), 0.0);
        dyn::INIT_MODEL_TYPE_TABLE(types);
        member.element_type = t;
        Vec1<double> f(fibres);
        for (int h = 0; h < hinges; ++h) {
            const int first = 3 * h + 1;
            dyn::set_word_int(dyn::fibre_slot(f, first, 0), code);
            for (int c = 0; c < 3; ++c) {
                dyn::fibre_slot(f, first + c, 1) = K[static_cast<std::size_t>(c)];
                dyn::fibre_slot(f, first + c, 2) = floor * K[static_cast<std::size_t>(c)];
                dyn::fibre_slot(f, first + c, 4) = P[static_cast<std::size_t>(c)];
            }
            entries.push_back(first);
            entries.push_back(3);
            dyn::set_word_pair(record[static_cast<std::size_t>(11 * h)], first, 3);
        }
    }
    dyn::HingeMemberRecords records()
    {
        dyn::HingeMemberRecords r;
        r.entries = Vec1<const int32_t>(entries);
        r.fibres = Vec1<double>(fibres);
        r.record = Vec1<double>(record);
        r.states = Vec1<double>(states);
        return r;
    }
    void init(Mat12& K, int& status)
    {
        if (type == 16) dyn::INIT_ELEMENT_T16(types, member, words, element, m12(K), records(), status);
        else if (type == 17) dyn::INIT_ELEMENT_T17(types, member, words, element, m12(K), records(), status);
        else dyn::INIT_ELEMENT_T19(types, member, words, element, m12(K), records(), status);
    }
    void stiffness(int IANAL, Mat12& K, int& status)
    {
        if (type == 16) dyn::ELEMENT_STIFFNESS_T16(IANAL, types, member, words, element, m12(K), status, records());
        else if (type == 17) dyn::ELEMENT_STIFFNESS_T17(IANAL, types, member, words, element, m12(K), status, records());
        else dyn::ELEMENT_STIFFNESS_T19(IANAL, types, member, words, element, m12(K), status, records());
    }
    // One converged step with end increments du (member axes); dF out.
    void update(int IANAL, std::array<double, 12> du, const std::array<double, 12>& ut, std::array<double, 12>& dF,
                int& status)
    {
        Vec1<double> u(du.data(), 12), F(dF.data(), 12);
        const Vec1<const double> t(ut.data(), 12);
        if (type == 16) dyn::UPDATE_STATE_T16(IANAL, 1, types, member, words, element, records(), u, t, F, status);
        else if (type == 17) dyn::UPDATE_STATE_T17(IANAL, 1, types, member, words, element, records(), u, t, F, status);
        else dyn::UPDATE_STATE_T19(IANAL, 1, types, member, words, element, records(), u, t, F, status);
    }
    double hinge_force(int block, int component)
    {
        const int s = dyn::word_int(record[static_cast<std::size_t>(11 * (block - 1))]);
        return dyn::state_word(Vec1<double>(states), s + component, 4);
    }
    int32_t hinge_state(int block)
    {
        const int s = dyn::word_int(record[static_cast<std::size_t>(11 * (block - 1))]);
        return dyn::plastic_state(Vec1<double>(states), s);
    }
};

// With hinges far stiffer than the beam, the chain of hinges and elastic
// segments is the Euler-Bernoulli beam of its length: closed-form terms.
TEST(HingeElements, StiffHingesGiveTheElasticBeam)
{
    for (int type : {16, 17}) {
        SCOPED_TRACE(type);
        HingeMember h(type, {1e12, 1e12, 1e12}, {1e9, 1e9, 1e9});
        Mat12 K{};
        int status = -1;
        h.init(K, status);
        ASSERT_EQ(status, 0);
        const double L = 4.0, E = 2.0e4, G = 8.0e3, A = 7.0, J = 11.0, Iy = 13.0, Iz = 17.0;
        struct Term { int r, c; double v; };
        const Term terms[] = {
            {1, 1, E * A / L},           {1, 7, -E * A / L},          {2, 2, 12 * E * Iz / (L * L * L)},
            {2, 6, 6 * E * Iz / (L * L)}, {6, 6, 4 * E * Iz / L},      {6, 12, 2 * E * Iz / L},
            {3, 3, 12 * E * Iy / (L * L * L)}, {3, 5, -6 * E * Iy / (L * L)}, {5, 5, 4 * E * Iy / L},
            {4, 4, G * J / L},           {4, 10, -G * J / L},         {8, 12, -6 * E * Iz / (L * L)},
        };
        for (const Term& t : terms) {
            SCOPED_TRACE(testing::Message() << "K(" << t.r << "," << t.c << ")");
            EXPECT_REAL_NEAR(at(K, t.r, t.c), t.v, 1e-5);
            EXPECT_EQ(at(K, t.r, t.c), at(K, t.c, t.r));
        }
        // The iteration matrix of the unloaded member is the set-up matrix.
        Mat12 Kt{};
        h.stiffness(9, Kt, status);
        ASSERT_EQ(status, 0);
        for (std::size_t i = 0; i < 144; ++i) EXPECT_NEAR(Kt[i], K[i], 1e-9 * std::abs(K[0]));
    }
}

// Axial: the two hinge springs in series with the beam.
TEST(HingeElements, AxialHingeSpringsInSeriesWithTheBeam)
{
    const double kN = 3.0e4, L = 4.0, EA = 2.0e4 * 7.0;
    HingeMember h(16, {kN, 1e12, 1e12}, {1e9, 1e9, 1e9});
    Mat12 K{};
    int status = -1;
    h.init(K, status);
    ASSERT_EQ(status, 0);
    const double k = 1.0 / (L / EA + 2.0 / kN);
    EXPECT_NEAR(at(K, 1, 1), k, 1e-9 * k);
    EXPECT_NEAR(at(K, 7, 1), -k, 1e-9 * k);
}

// A fixed-ended member turned at its j end about z: the j-end moment grows
// as 4EI/L times the rotation until the j hinge reaches its full-plastic
// moment, then only along the hinge's lower-limit stiffness while the hinge
// turns plastically.
TEST(HingeElements, MonotonicBendingReachesThePlasticMoment)
{
    const double Mp = 1000.0;
    HingeMember h(16, {1e8, 1e8, 1e8}, {1e6, 1e6, Mp});
    Mat12 K{};
    int status = -1;
    h.init(K, status);
    ASSERT_EQ(status, 0);
    const double EI4L = 4.0 * 2.0e4 * 17.0 / 4.0;
    const double step = 1e-5;
    std::array<double, 12> F{}, ut{};
    double first_yield = 0.0;
    for (int i = 1; i <= 800; ++i) {
        std::array<double, 12> du{}, dF{};
        du[11] = step;
        h.update(9, du, ut, dF, status);
        ASSERT_EQ(status, 0);
        for (int k = 0; k < 12; ++k) F[static_cast<std::size_t>(k)] += dF[static_cast<std::size_t>(k)];
        if (first_yield == 0.0 && h.hinge_state(2) != 0) first_yield = i * step;
    }
    // Elastic until M = Mp: the rotation 4EI/L θ = Mp (the stiff hinge adds
    // a fraction of a percent).
    EXPECT_NEAR(first_yield, Mp / EI4L, 0.01 * Mp / EI4L);
    EXPECT_EQ(h.hinge_state(2), dyn::PLASTIC_OCCURRENCE);
    EXPECT_EQ(h.hinge_state(1), dyn::PLASTIC_ELASTIC);
    // Beyond Mp the hinge keeps only its lower-limit stiffness kf (word 2,
    // 1e-4 of its elastic stiffness) in series with the beam's 4EI/L: the
    // moment rises from Mp along that line, and nothing more.
    const double kf = 1e-4 * 1e8, theta = 800 * step, theta_y = Mp / EI4L;
    const double M = Mp + (theta - theta_y) / (1.0 / kf + 1.0 / EI4L);
    EXPECT_NEAR(std::abs(F[11]), M, 0.005 * Mp);
    EXPECT_NEAR(std::abs(h.hinge_force(2, 2)), M, 0.005 * Mp);
    EXPECT_NEAR(h.words.section_state(2), dyn::PLASTIC_OCCURRENCE, 0);
    // The hinge's own rotation took what the beam did not.
    EXPECT_GT(std::abs(dyn::hinge_slot(Vec1<double>(h.record), 2)(11)), 0.5 * (800 * step - Mp / EI4L));
}

// Axial force and bending together: once plastic, the hinge's forces follow
// n² + mz² = 1 (yield function 12) within the tolerance of the steps.
TEST(HingeElements, PlasticHingeFollowsTheYieldSurface)
{
    const double Np = 2000.0, Mp = 1000.0;
    for (int type : {16, 17}) {
        SCOPED_TRACE(type);
        HingeMember h(type, {1e8, 1e8, 1e8}, {Np, 1e6, Mp});
        Mat12 K{};
        int status = -1;
        h.init(K, status);
        ASSERT_EQ(status, 0);
        std::array<double, 12> ut{};
        int plastic_steps = 0;
        double worst = 0.0;
        for (int i = 1; i <= 1500; ++i) {
            std::array<double, 12> du{}, dF{};
            du[6] = 2e-6;     // elongation
            du[11] = 1e-5;    // j-end rotation about z
            h.update(9, du, ut, dF, status);
            ASSERT_EQ(status, 0);
            if (h.hinge_state(2) == 0) continue;
            ++plastic_steps;
            const double n = h.hinge_force(2, 0) / Np, m = h.hinge_force(2, 2) / Mp;
            worst = std::max(worst, std::abs(n * n + m * m - 1.0));
        }
        EXPECT_GT(plastic_steps, 500);
        EXPECT_LT(worst, 0.03);
    }
}

// A hinge of axial force and moment driven along a path whose direction
// turns at every leg: the hinge's forces move round its curved surface
// within each step. At the end of every step each plastic hinge lies on
// its surface, and the forces are those of the same path taken in steps 50
// times finer (the rate of the rule integrated closely). Each yield
// function, its surface written out here.
TEST(HingeElements, PlasticHingeOfTwoComponentsStaysOnItsSurface)
{
    const double Np = 2000.0, Mp = 1000.0;
    // Legs: the j end's elongation and turn about z per coarse step, and
    // the steps. The member gives about 17.5 of n a centimetre and 340 of m
    // a radian at the j end (the i end takes half the moment and stays
    // elastic). Yielding under both at n near 0.5; turning on with the
    // elongation given back, to n near 0.25; pulled without turning, to n
    // near 0.8 (the forces travel round the surface, clear of its poles,
    // where a component's tangent is held to its least value); unloaded.
    using hingepath::Leg;
    const Leg legs[] = {{0.004, 4e-4, 8}, {-0.002, 3e-4, 4}, {0.006, 0.0, 5}, {-0.01, -1e-3, 3}};
    for (const hingepath::Function& fn : hingepath::FUNCTIONS)   // |n| <= 0.95 on this path
    for (int type : {16, 17}) {
        SCOPED_TRACE(testing::Message() << "function " << fn.code << ", type " << type);
        // The forces of both end hinges at the end of every coarse step; the
        // largest miss of a plastic hinge off its surface.
        auto run = [&](int fine, double& miss, int& plastic_ends) {
            HingeMember h(type, {1e8, 1e8, 1e8}, {Np, 1e6, Mp}, fn.code, 1e-6);
            Mat12 K{};
            int status = -1;
            h.init(K, status);
            EXPECT_EQ(status, 0);
            std::vector<std::array<double, 4>> ends;
            std::array<double, 12> ut{};
            miss = 0.0;
            plastic_ends = 0;
            for (const Leg& leg : legs)
                for (int i = 0; i < leg.steps; ++i) {
                    for (int f = 0; f < fine; ++f) {
                        std::array<double, 12> du{}, dF{};
                        du[6] = leg.elongation / fine;
                        du[11] = leg.turn / fine;
                        h.update(9, du, ut, dF, status);
                        EXPECT_EQ(status, 0);
                    }
                    for (int block : {1, 2}) {
                        if (h.hinge_state(block) == 0) continue;
                        ++plastic_ends;
                        const double n = h.hinge_force(block, 0) / Np, m = h.hinge_force(block, 2) / Mp;
                        miss = std::max(miss, std::abs(fn.surface(n, m)));
                    }
                    ends.push_back({h.hinge_force(1, 0) / Np, h.hinge_force(1, 2) / Mp, h.hinge_force(2, 0) / Np,
                                    h.hinge_force(2, 2) / Mp});
                }
            return ends;
        };
        // The j hinge flows over the second leg and the third.
        const hingepath::Apart r = hingepath::coarse_against_fine(run, 9);
        std::cout << "function " << fn.code << ", type " << type << ": coarse miss " << r.coarse_miss
                  << ", fine miss " << r.fine_miss << ", plastic ends " << r.plastic_ends << ", coarse against fine "
                  << r.apart << "\n";
        EXPECT_LT(r.apart, 1e-3);
    }
}

// A step without increments changes nothing.
TEST(HingeElements, ZeroIncrementChangesNothing)
{
    for (int type : {16, 17, 19}) {
        SCOPED_TRACE(type);
        HingeMember h(type, {1e5, 1e5, 1e5}, {1e3, 1e3, 1e3});
        Mat12 K{};
        int status = -1;
        h.init(K, status);
        ASSERT_EQ(status, 0);
        const std::vector<double> states = h.states, record = h.record;
        const dyn::MemberModelWords words = h.words;
        std::array<double, 12> du{}, dF{}, ut{};
        ut.fill(0.3);
        h.update(10, du, ut, dF, status);
        ASSERT_EQ(status, 0);
        for (double f : dF) EXPECT_EQ(f, 0.0);
        EXPECT_EQ(h.states, states);
        EXPECT_EQ(h.record, record);
        for (int k = 1; k <= 7; ++k) {
            EXPECT_EQ(h.words.seg_axial_force(k), words.seg_axial_force(k));
            EXPECT_EQ(h.words.chord_dy(k), words.chord_dy(k));
            EXPECT_EQ(h.words.chord_dz(k), words.chord_dz(k));
        }
    }
}

// Type 19 elastic: two quarter-length segments in series with the hinge's
// axial spring kN make the half member; the whole member is half as stiff.
TEST(HingeElements, Type19ElasticAxialSpring)
{
    const double L = 4.0, EA = 2.0e4 * 7.0;
    for (double kN : {3.0e4, 1.0e12}) {
        SCOPED_TRACE(kN);
        HingeMember h(19, {kN, 1e5, 1e5}, {1e9, 1e9, 1e9});
        Mat12 K{};
        int status = -1;
        h.init(K, status);
        ASSERT_EQ(status, 0);
        const double k = 1.0 / (0.5 * L / EA + 1.0 / kN) / 2.0;
        Mat12 Kt{};
        h.stiffness(9, Kt, status);
        ASSERT_EQ(status, 0);
        for (const Mat12* M : {&K, &Kt}) members_fixture::expect_axial_spring_only(*M, k, 1e-9 * k);
        // A pure elongation e pulls the spring: dF(1) = -k e, dF(7) = k e.
        std::array<double, 12> du{}, dF{}, ut{};
        du[6] = 1e-4;
        h.update(9, du, ut, dF, status);
        ASSERT_EQ(status, 0);
        EXPECT_NEAR(dF[0], -k * 1e-4, 1e-9 * k * 1e-4);
        EXPECT_NEAR(dF[6], k * 1e-4, 1e-9 * k * 1e-4);
        EXPECT_DOUBLE_EQ(h.words.elongation, 1e-4);
    }
}

// A slender type-19 strut pushed in compression with geometric terms: its
// axial force approaches the Euler load π²EI/L² of the pin-ended member and
// does not pass it; pulled back, it returns along the elastic line.
TEST(HingeElements, Type19StrutBucklesAtTheEulerLoad)
{
    HingeMember h(19, {1e12, 1e12, 1e12}, {1e9, 1e9, 1e9});
    h.member.length = 400.0;
    h.element.A = 10.0;
    h.element.RIY = 100.0;
    h.element.RIZ = 100.0;
    h.element.RIX = 0.0;
    Mat12 K{};
    int status = -1;
    h.init(K, status);
    ASSERT_EQ(status, 0);
    const double Pcr = std::numbers::pi * std::numbers::pi * 2.0e4 * 100.0 / (400.0 * 400.0);
    std::array<double, 12> u{}, F{};
    double largest = 0.0;
    auto push = [&](double step, int steps) {
        for (int i = 0; i < steps; ++i) {
            std::array<double, 12> du{}, dF{};
            du[6] = step;
            h.update(8, du, u, dF, status);
            ASSERT_EQ(status, 0);
            u[6] += step;
            for (int k = 0; k < 12; ++k) F[static_cast<std::size_t>(k)] += dF[static_cast<std::size_t>(k)];
            largest = std::max(largest, -F[6]);
        }
    };
    push(-1e-3, 400);   // 0.4 of shortening: 1.6 times the Euler shortening
    EXPECT_LT(largest, 1.005 * Pcr);
    EXPECT_GT(-F[6], 0.95 * Pcr);
    // The stiffness of the buckled strut is a small part of EA/L.
    Mat12 Kt{};
    h.stiffness(8, Kt, status);
    ASSERT_EQ(status, 0);
    EXPECT_LT(at(Kt, 1, 1), 0.2 * 2.0e4 * 10.0 / 400.0);
}

TEST(HingeElements, ChainBeyondTheTablesIsRefused)
{
    HingeMember h(19, {1e5, 1e5, 1e5}, {1e3, 1e3, 1e3});
    h.types.segment_count(19) = 6;
    Mat12 K{};
    int status = -1;
    h.init(K, status);
    EXPECT_EQ(status, dyn::CODE_MEMBER_CHAIN);
    for (double v : K) EXPECT_EQ(v, 0.0);
}

}  // namespace

namespace {

// The peak compression of a pin-ended strut with a hinge of strengths Np,
// Mp at mid-length and a mid-length offset a0: the largest N with
// (N/Np)² + |N a / Mp| = 1 (yield function 11 inside its caps), a =
// a0 / (1 - N/Pcr) the offset grown by the axial force (bisection on the
// interaction).
double column_curve(double Np, double Mp, double a0, double Pcr)
{
    double lo = 0.0, hi = std::min(Np, Pcr);
    for (int i = 0; i < 200; ++i) {
        const double N = 0.5 * (lo + hi);
        const double a = a0 / (1.0 - N / Pcr);
        ((N / Np) * (N / Np) + std::abs(N * a / Mp) < 1.0 ? lo : hi) = N;
    }
    return lo;
}

// A type-19 brace with a yielding hinge (IANAL 10) shortened step by step:
// its offset grows with the axial force, and the hinge first yields at the
// load of the column curve.
TEST(HingeElements, Type19BraceYieldsAtTheColumnCurveLoad)
{
    const double Np = 150.0, Mp = 15.0, L = 400.0, I = 221.0, E = 2.0e4;
    // A hinge far stiffer than the strut while elastic (axial 1e6 against
    // EA/L 500, rotation 1e7 against 3EI/(L/2) 6.6e4).
    HingeMember h(19, {1e6, 1e7, 1e7}, {Np, Mp, Mp}, 11, 1e-9);
    h.member.length = L;
    h.element.A = 10.0;
    h.element.RIY = I;
    h.element.RIZ = I;
    h.element.RIX = 0.0;
    Mat12 K{};
    int status = -1;
    h.init(K, status);
    ASSERT_EQ(status, 0);
    // lambda = L / sqrt(I / A) = 85: offset 0.001 L 0.1 at the hinge.
    const double a0 = 0.001 * L * 0.1;
    EXPECT_NEAR(h.words.chord_dy(1) + h.words.chord_dz(1), a0, 1e-6 * a0);
    const double Pcr = std::numbers::pi * std::numbers::pi * E * I / (L * L);
    std::array<double, 12> u{}, F{};
    double first_yield = 0.0;
    for (int i = 0; i < 2000 && first_yield == 0.0; ++i) {
        std::array<double, 12> du{}, dF{};
        du[6] = -2e-4;
        h.update(10, du, u, dF, status);
        ASSERT_EQ(status, 0);
        u[6] += du[6];
        for (int k = 0; k < 12; ++k) F[static_cast<std::size_t>(k)] += dF[static_cast<std::size_t>(k)];
        if (h.hinge_state(1) != 0) first_yield = -F[6];
    }
    const double peak = column_curve(Np, Mp, a0, Pcr);
    EXPECT_NEAR(first_yield, peak, 0.03 * peak);
    // The hinge's moment is the axial force on the mid-length deflection.
    EXPECT_NEAR(std::abs(h.hinge_force(1, 2)) + std::abs(h.hinge_force(1, 1)),
                first_yield * (h.words.chord_dy(1) + h.words.chord_dy(2) + h.words.chord_dz(1) + h.words.chord_dz(2)),
                0.05 * Mp);
}

}  // namespace

namespace {

using members_fixture::ends;
using members_fixture::WorkAlongPath;

// The type-19 brace of the column-curve test (λ = 85, offset 0.04 at
// mid-length) with a hinge of the given strengths.
HingeMember brace19(double Np, double Mp)
{
    HingeMember h(19, {1e6, 1e7, 1e7}, {Np, Mp, Mp}, 11, 1e-9);
    h.member.length = 400.0;
    h.element.A = 10.0;
    h.element.RIY = 221.0;
    h.element.RIZ = 221.0;
    h.element.RIX = 0.0;
    return h;
}

// With geometric terms and a hinge that stays elastic, the brace is an
// elastic body: every closed path of its ends, through buckling and back,
// across its axis and along it, takes back all the work it put in; and its
// compression stays at the Euler load π²EI/L² of the pin-ended member. A
// yielding hinge on the same path keeps work (dissipation).
TEST(HingeElements, Type19ClosedPathsGiveBackTheirWork)
{
    const double Pcr = std::numbers::pi * std::numbers::pi * 2.0e4 * 221.0 / (400.0 * 400.0);
    struct Leg { double e, v, w; int steps; };
    struct Case {
        const char* what;
        int IANAL;
        double Np, Mp;
        std::vector<Leg> legs;
        bool dissipates;
    };
    const Case cases[] = {
        // Shortened to 4 times the Euler shortening (EA/L 500, Pcr 273),
        // pulled into tension, back to the start.
        {"buckles and straightens", 8, 1e9, 1e9, {{-2.0, 0, 0, 400}, {0.2, 0, 0, 300}, {0, 0, 0, 100}}, false},
        // Pulled, moved across (the chord term of the elongation) both
        // ways, released, moved back: a loop in the plane of e and v.
        {"loop across the axis", 8, 1e9, 1e9,
         {{0.2, 0, 0, 100}, {0.2, 30, 0, 200}, {0, 30, 10, 200}, {0, 0, 10, 200}, {0, 0, 0, 100}}, false},
        // Buckled while moved across, straightened on another road.
        {"buckled loop", 8, 1e9, 1e9,
         {{-1.5, 0, 0, 200}, {-1.5, 30, 0, 200}, {0.2, 30, 0, 200}, {0.2, 0, 0, 200}, {0, 0, 0, 100}}, false},
        // The same first path with a hinge of Np = 150, Mp = 15 under
        // IANAL 10: it yields in bending as the strut buckles.
        {"yielding hinge", 10, 150.0, 15.0, {{-2.0, 0, 0, 400}, {0.2, 0, 0, 300}, {0, 0, 0, 100}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HingeMember h = brace19(c.Np, c.Mp);
        Mat12 K{};
        int status = -1;
        h.init(K, status);
        ASSERT_EQ(status, 0);
        WorkAlongPath p;
        for (const Leg& l : c.legs)
            p.go(ends(l.e, l.v, l.w), l.steps, [&](std::array<double, 12> du, const std::array<double, 12>& u,
                                                   std::array<double, 12>& dF) {
                h.update(c.IANAL, du, u, dF, status);
                ASSERT_EQ(status, 0);
            });
        ASSERT_GT(p.largest, 0.0);
        EXPECT_LT(p.largest_compression, 1.005 * Pcr);
        if (c.dissipates) {
            EXPECT_GT(p.work, 0.05 * p.largest);
        } else {
            EXPECT_NEAR(p.work, 0.0, 2e-3 * p.largest);
        }
    }
}

}  // namespace
