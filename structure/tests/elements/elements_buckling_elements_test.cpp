// The fibre buckling member (type 18) and the fibre finite-element member
// (type 15) through their element routines: the elastic axial spring of the
// half-member chain, the initial offset by slenderness and plane, the
// Euler load of the slender strut, and the fibre element against the
// closed-form beam with and without its axial force.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "structure/control/control_record.h"
#include "structure/elements/buckling_elements.h"
#include "structure/members/hinge_yield.h"
#include "structure/model/fibre_sections.h"
#include "structure/tests/members/members_fixture.h"
#include "platform/testkit/testkit.h"

namespace {

using members_fixture::at;
using members_fixture::m12;
using members_fixture::Mat12;

// A section of four elastic fibres of area A/4 at (±a, ±a): EA = E A and
// both second moments E A a².
struct FibreMember {
    int type;
    std::vector<double> fibres, states, record;
    std::vector<int32_t> entries;
    dyn::ModelTypeTable types;
    dyn::ControlRecord control;
    dyn::MemberData member = members_fixture::rigid_member(400.0);
    dyn::ElementData element;
    dyn::MemberModelWords words;

    FibreMember(int t, double E, double A, double I) : type(t)
    {
        const int sections = t == 15 ? 2 : 1;
        fibres.assign(static_cast<std::size_t>(4 * sections * 24), 0.0);
        states.assign(static_cast<std::size_t>(4 * sections * 14), 0.0);
        record.assign(t == 15 ? 16 : 74, 0.0);
        dyn::INIT_MODEL_TYPE_TABLE(types);
        member.element_type = t;
        element.E = E;
        element.G = E / 2.6;
        element.A = A;
        element.RIX = 2 * I;
        element.RIY = I;
        element.RIZ = I;
        const double a = std::sqrt(I / A);
        Vec1<double> f(fibres);
        for (int s = 0; s < sections; ++s) {
            for (int k = 0; k < 4; ++k) {
                const int r = 4 * s + k + 1;
                dyn::set_word_int(dyn::fibre_slot(f, r, 0), 1);
                dyn::fibre_slot(f, r, 1) = E;
                dyn::fibre_slot(f, r, 11) = element.G;
                dyn::fibre_slot(f, r, 12) = A / 4;
                dyn::fibre_slot(f, r, 15) = (k % 2 == 0 ? a : -a);
                dyn::fibre_slot(f, r, 16) = (k < 2 ? a : -a);
            }
            entries.push_back(4 * s + 1);
            entries.push_back(4);
        }
        dyn::set_word_pair(record[0], 1, 4);
        if (t == 15) dyn::set_word_pair(record[12], 5, 4);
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
        if (type == 18) dyn::INIT_ELEMENT_T18(control, types, member, words, element, m12(K), records(), status);
        else dyn::INIT_ELEMENT_T15(control, member, words, element, m12(K), records(), status);
    }
    void stiffness(int IANAL, Mat12& K, int& status)
    {
        if (type == 18) dyn::ELEMENT_STIFFNESS_T18(IANAL, types, member, words, element, m12(K), status, records());
        else dyn::ELEMENT_STIFFNESS_T15(control, IANAL, member, words, element, m12(K), records());
    }
};

// Elastic and straight: three springs in series over the single-precision
// fractions 0.24 + 0.24 + 0.02 of the clear length, the whole member half as
// stiff; every other term 0.
TEST(BucklingElements, Type18ElasticAxialSpring)
{
    FibreMember b(18, 2.0e4, 10.0, 100.0);
    b.member.rigid_i = 10.0;
    b.member.rigid_j = 30.0;
    Mat12 K{};
    int status = -1;
    b.init(K, status);
    ASSERT_EQ(status, 0);
    const double Lc = 400.0 - 40.0;
    const double k = 2.0e4 * 10.0 / (0.4999999888241291 * Lc) / 2.0;
    Mat12 Kt{};
    b.stiffness(9, Kt, status);
    ASSERT_EQ(status, 0);
    for (const Mat12* M : {&K, &Kt}) members_fixture::expect_axial_spring_only(*M, k, 1e-12 * k);
}

// The offset 0.001 L f by slenderness λ = L / sqrt(I / A), in the plane the
// plane code names (1: z, 2: y), else in the weaker plane of the section;
// entry 2 gets half of it.
TEST(BucklingElements, Type18OffsetBySlendernessAndPlane)
{
    struct Case { int plane; double Iy, Iz, L; float f; bool in_y; };
    const Case cases[] = {
        {2, 100.0, 100.0, 200.0, 0.1f, true},     // λ = 63.2
        {1, 100.0, 100.0, 268.7, 0.25f, false},   // λ = 85
        {2, 100.0, 100.0, 300.4, 0.2f, true},     // λ = 95
        {1, 100.0, 100.0, 700.0, 0.0001f, false}, // λ = 221: beyond the table
        {0, 100.0, 150.0, 200.0, 0.1f, false},    // the section decides (below)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "plane " << c.plane << " L " << c.L);
        FibreMember b(18, 2.0e4, 10.0, 100.0);
        b.member.length = c.L;
        b.member.plane_axis = c.plane;
        b.element.RIY = c.Iy;
        b.element.RIZ = c.Iz;
        if (c.plane == 0) {
            // Fibres spread wider along y: ΣEAy² > ΣEAz², offset plane 1
            // (chord_dz).
            Vec1<double> f(b.fibres);
            for (int r = 1; r <= 4; ++r) {
                dyn::fibre_slot(f, r, 15) *= 2.0;
                dyn::fibre_slot(f, r, 16) *= 0.5;
            }
        }
        Mat12 K{};
        int status = -1;
        b.init(K, status);
        ASSERT_EQ(status, 0);
        const double delta = static_cast<double>(0.001f) * c.L * static_cast<double>(c.f);
        const bool in_y = c.in_y;
        const Fixed1<double, 10>& on = in_y ? b.words.chord_dy : b.words.chord_dz;
        const Fixed1<double, 10>& off = in_y ? b.words.chord_dz : b.words.chord_dy;
        EXPECT_DOUBLE_EQ(on(1), delta);
        EXPECT_DOUBLE_EQ(on(2), delta / 2);
        EXPECT_EQ(on(3), 0.0);
        EXPECT_EQ(off(1), 0.0);
        EXPECT_EQ(off(2), 0.0);
    }
}

// Elastic fibres under IANAL 8: the shortened strut's axial force rises to
// the Euler load π²EI/L² of the pin-ended member and does not pass it.
TEST(BucklingElements, Type18StrutBucklesAtTheEulerLoad)
{
    FibreMember b(18, 2.0e4, 10.0, 100.0);
    Mat12 K{};
    int status = -1;
    b.init(K, status);
    ASSERT_EQ(status, 0);
    const double Pcr = std::numbers::pi * std::numbers::pi * 2.0e4 * 100.0 / (400.0 * 400.0);
    std::array<double, 12> u{}, F{};
    double largest = 0.0;
    for (int i = 0; i < 400; ++i) {
        std::array<double, 12> du{}, dF{};
        du[6] = -1e-3;
        b.control.IANAL = 8;
        dyn::UPDATE_STATE_T18(b.control, 8, 1, b.types, b.member, b.words, b.element, b.records(),
                              Vec1<double>(du.data(), 12), Vec1<const double>(u.data(), 12),
                              Vec1<double>(dF.data(), 12), status);
        ASSERT_EQ(status, 0);
        u[6] += -1e-3;
        for (int k = 0; k < 12; ++k) F[static_cast<std::size_t>(k)] += dF[static_cast<std::size_t>(k)];
        EXPECT_DOUBLE_EQ(dF[0], -dF[6]);
        largest = std::max(largest, -F[6]);
    }
    EXPECT_LT(largest, 1.01 * Pcr);
    EXPECT_GT(-F[6], 0.95 * Pcr);
    EXPECT_DOUBLE_EQ(b.words.elongation, u[6]);
    Mat12 Kt{};
    b.stiffness(8, Kt, status);
    ASSERT_EQ(status, 0);
    EXPECT_LT(at(Kt, 1, 1), 0.2 * 2.0e4 * 10.0 / 400.0);
}

// One fibre element over the whole length: the closed-form beam of the
// section's sums, and under IANAL 8 the geometric terms of its axial force.
TEST(BucklingElements, Type15IsTheFibreBeam)
{
    const double E = 2.0e4, A = 10.0, I = 100.0, L = 400.0;
    FibreMember b(15, E, A, I);
    Mat12 K{};
    int status = -1;
    b.init(K, status);
    ASSERT_EQ(status, 0);
    const double N = -50.0;
    b.words.seg_axial_force(1) = N;
    Mat12 K7{}, K8{};
    b.stiffness(9, K7, status);
    b.stiffness(8, K8, status);
    struct Term { int r, c; double v, geometric; };
    const Term terms[] = {
        {1, 1, E * A / L, 0.0},
        {2, 2, 12 * E * I / (L * L * L), 6 * N / (5 * L)},
        {6, 6, 4 * E * I / L, 2 * N * L / 15},
        {6, 12, 2 * E * I / L, -N * L / 30},
        {3, 3, 12 * E * I / (L * L * L), 6 * N / (5 * L)},
        {5, 5, 4 * E * I / L, 2 * N * L / 15},
    };
    for (const Term& t : terms) {
        SCOPED_TRACE(testing::Message() << "K(" << t.r << "," << t.c << ")");
        EXPECT_REAL_NEAR(at(K, t.r, t.c), t.v, 1e-9);
        EXPECT_REAL_NEAR(at(K7, t.r, t.c), t.v, 1e-9);
        EXPECT_NEAR(at(K8, t.r, t.c), t.v + t.geometric, 1e-9 * std::abs(t.v));
    }
}

// With geometric terms and elastic fibres the fibre brace is an elastic
// body: closed paths of its ends, through buckling and back and across its
// axis, leave no work, and its compression stays at the Euler load. (Its
// yielding fibres dissipate in the braced portal of the driver tests.)
TEST(BucklingElements, Type18ClosedPathsGiveBackTheirWork)
{
    // λ = 400 / sqrt(10) = 126: EA/L 500, Euler load 123, shortening 0.25.
    const double Pcr = std::numbers::pi * std::numbers::pi * 2.0e4 * 100.0 / (400.0 * 400.0);
    struct Leg { double e, v, w; int steps; };
    struct Case { const char* what; std::vector<Leg> legs; };
    const Case cases[] = {
        {"buckles and straightens", {{-1.0, 0, 0, 400}, {0.1, 0, 0, 200}, {0, 0, 0, 100}}},
        {"loop across the axis",
         {{0.1, 0, 0, 100}, {0.1, 30, 0, 200}, {0, 30, 10, 200}, {0, 0, 10, 200}, {0, 0, 0, 100}}},
        {"buckled loop",
         {{-0.8, 0, 0, 200}, {-0.8, 30, 0, 200}, {0.1, 30, 0, 200}, {0.1, 0, 0, 200}, {0, 0, 0, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FibreMember b(18, 2.0e4, 10.0, 100.0);
        Mat12 K{};
        int status = -1;
        b.init(K, status);
        ASSERT_EQ(status, 0);
        members_fixture::WorkAlongPath p;
        for (const Leg& l : c.legs)
            p.go(members_fixture::ends(l.e, l.v, l.w), l.steps,
                 [&](std::array<double, 12> du, const std::array<double, 12>& u, std::array<double, 12>& dF) {
                     b.control.IANAL = 8;
                     dyn::UPDATE_STATE_T18(b.control, 8, 1, b.types, b.member, b.words, b.element, b.records(),
                                           Vec1<double>(du.data(), 12), Vec1<const double>(u.data(), 12),
                                           Vec1<double>(dF.data(), 12), status);
                     ASSERT_EQ(status, 0);
                 });
        ASSERT_GT(p.largest, 0.0);
        EXPECT_LT(p.largest_compression, 1.01 * Pcr);
        if (c.legs.front().e < 0.0) {
            EXPECT_GT(p.largest_compression, 0.9 * Pcr);
        }
        EXPECT_NEAR(p.work, 0.0, 2e-3 * p.largest);
    }
}

}  // namespace
