// Plastic-hinge members: the hinge spring matrices against the hand-worked
// example and the projection property K_ep g = 0, and one hinge driven by
// prescribed end increments to the full-plastic value and along its yield
// surface.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "structure/members/hinge_members.h"
#include "structure/members/hinge_yield.h"
#include "structure/model/fibre_sections.h"
#include "structure/tests/members/members_fixture.h"

namespace {

using members_fixture::at;
using members_fixture::m12;
using members_fixture::Mat12;

TEST(HingeSpringMatrix, ElasticHingeHasNoCouplings)
{
    Mat12 K{};
    const double stiff[3] = {2001, 3001, 4001}, floor[3] = {1, 1, 1}, g[3] = {0.3, 0.2, 0.1};
    dyn::HINGE_SPRING_MATRIX(m12(K), stiff, floor, g, 0);
    EXPECT_EQ(at(K, 1, 1), 2001);
    EXPECT_EQ(at(K, 7, 7), 2001);
    EXPECT_EQ(at(K, 1, 7), -2001);
    EXPECT_EQ(at(K, 5, 5), 3001);
    EXPECT_EQ(at(K, 12, 12), 4001);
    EXPECT_EQ(at(K, 6, 12), -4001);
    int nonzero = 0;
    for (double v : K) nonzero += v != 0.0;
    EXPECT_EQ(nonzero, 12);
}

TEST(HingeSpringMatrix, PlasticExampleAndProjection)
{
    // gradient (2, 3, 5), stiffnesses (70, 110, 130), limits (0.1, 0.2, 0.3):
    // D = 70·4 + 110·9 + 130·25 = 4520.
    Mat12 K{};
    const double stiff[3] = {70, 110, 130}, floor[3] = {0.1, 0.2, 0.3}, g[3] = {2, 3, 5};
    dyn::HINGE_SPRING_MATRIX(m12(K), stiff, floor, g, 2);
    EXPECT_NEAR(at(K, 1, 1), 70.0 - 140.0 * 140.0 / 4520.0, 1e-12);
    EXPECT_NEAR(at(K, 1, 1), 65.66, 5e-3);
    EXPECT_NEAR(at(K, 1, 5), -10.2213, 5e-5);
    EXPECT_NEAR(at(K, 5, 1), at(K, 1, 5), 0.0);
    EXPECT_NEAR(at(K, 1, 11), 10.2213, 5e-5);
    // K_ep g = 0: the plastic flow leaves the forces on the surface; the
    // couplings' extra 1e-5 leaves a remainder of that order.
    const int dof[3] = {1, 5, 6};
    for (int a = 0; a < 3; ++a) {
        double kg = 0.0, scale = 0.0;
        for (int b = 0; b < 3; ++b) {
            kg += at(K, dof[a], dof[b]) * g[b];
            scale += std::abs(at(K, dof[a], dof[b]) * g[b]);
        }
        EXPECT_LT(std::abs(kg), 2e-5 * scale) << a;
    }
    // Gradient (1/Np, 0, 0): the axial term falls to its limit, the rest
    // elastic; zero gradient: elastic.
    struct Case { double g[3]; double k11, k55; };
    const Case cases[] = {{{0.01, 0, 0}, 0.1, 110}, {{0, 0, 0}, 70, 110}};
    for (const Case& c : cases) {
        Mat12 Kc{};
        dyn::HINGE_SPRING_MATRIX(m12(Kc), stiff, floor, c.g, 2);
        EXPECT_DOUBLE_EQ(at(Kc, 1, 1), c.k11);
        EXPECT_DOUBLE_EQ(at(Kc, 5, 5), c.k55);
        EXPECT_EQ(at(Kc, 1, 5), 0.0);
    }
}

// A member of one hinge section per table entry (three records each).
struct HingeMember {
    std::vector<double> mat, st, record;
    std::vector<int32_t> entries;
    dyn::MemberData member = members_fixture::rigid_member(4.0);
    dyn::MemberModelWords words;
    HingeMember(int sections, int words_per_record, int32_t code, std::array<double, 3> K, std::array<double, 3> P)
        : mat(sections * 3 * 24, 0.0), st(sections * 3 * 14, 0.0), record(words_per_record, 1.0)
    {
        Vec1<double> m(mat);
        for (int e = 1; e <= sections; ++e) {
            const int first = 3 * (e - 1) + 1;
            entries.push_back(first);
            entries.push_back(3);
            dyn::set_word_int(dyn::fibre_slot(m, first, 0), code);
            for (int c = 0; c < 3; ++c) {
                dyn::fibre_slot(m, first + c, 1) = K[c] * e;   // the entries tell apart by stiffness
                dyn::fibre_slot(m, first + c, 2) = 1e-3 * K[c];
                dyn::fibre_slot(m, first + c, 4) = P[c];
            }
            dyn::set_word_pair(dyn::hinge_slot(Vec1<double>(record), e)(1), first, 0);
        }
    }
    Vec1<double> R() { return Vec1<double>(record); }
    Vec1<double> S() { return Vec1<double>(st); }
    Vec1<double> M() { return Vec1<double>(mat); }
    Vec1<const int32_t> E() { return Vec1<const int32_t>(entries); }
};

TEST(HingeMembers, SetUpClearsStateAndAccumulatedDeformations)
{
    HingeMember h(3, 117, 11, {100, 200, 300}, {10, 5, 5});
    for (double& v : h.st) v = 3.0;
    Mat12 K{};
    dyn::HINGE_SECTIONS_T17_INIT(2, m12(K), 0, dyn::ElementData{}, h.E(), h.M(), h.R(), h.S());
    EXPECT_EQ(h.record[116], 1.0);                  // only section 1 clears the force vector
    EXPECT_DOUBLE_EQ(at(K, 1, 1), 300.0);           // section 2 is the centre: entry 3
    Vec1<double> slot = dyn::hinge_slot(h.R(), 3);
    for (int w = 2; w <= 4; ++w) EXPECT_EQ(slot(w), 0.0);
    for (int w = 9; w <= 11; ++w) EXPECT_EQ(slot(w), 0.0);
    EXPECT_EQ(dyn::hinge_slot(h.R(), 2)(9), 1.0);   // the j end untouched
    for (int r = 7; r <= 9; ++r) {
        EXPECT_EQ(dyn::state_word(h.S(), r, 4), 0.0);
        EXPECT_EQ(dyn::state_word(h.S(), r, 1), 0.0);
    }
    EXPECT_EQ(dyn::plastic_state(h.S(), 7), 0);
    dyn::HINGE_SECTIONS_T17_INIT(1, m12(K), 0, dyn::ElementData{}, h.E(), h.M(), h.R(), h.S());
    for (int w = 82; w <= 117; ++w) EXPECT_EQ(h.record[w - 1], 0.0);
}

TEST(HingeMembers, TypeSeventeenChainOrder)
{
    HingeMember h(3, 117, 11, {100, 200, 300}, {10, 5, 5});
    std::vector<double> lengths(7, 1.0);
    struct Step { int32_t kind; double k11; };
    const Step steps[] = {{2, 100}, {1, 2.0e4 * 7.0}, {2, 300}, {1, 2.0e4 * 7.0}, {2, 200}};
    int counter = 0;
    dyn::ElementData e = members_fixture::example_section();
    for (int k = 1; k <= 5; ++k) {
        Mat12 K;
        K.fill(4.0);
        dyn::TANGENT_SUBELEMENTS_T17(k, counter, steps[k - 1].kind, m12(K), h.member, Vec1<const double>(lengths), 0,
                                     e, h.E(), h.M(), h.R(), h.S());
        EXPECT_DOUBLE_EQ(at(K, 1, 1), steps[k - 1].k11) << k;
    }
    // The centre hinge's state goes to state word 3.
    std::vector<double> d(12, 0.0);
    dyn::state_word(h.S(), 7, 4) = 20.0;   // N = 2 Np at the centre
    dyn::HINGE_STATE_T17(9, 0, 2, 0, h.member, h.words, h.E(), h.M(), h.R(), h.S(), Vec1<const double>(d));
    EXPECT_EQ(dyn::plastic_state(h.S(), 7), 2);
    dyn::set_plastic_state(h.S(), 7, 2);
    dyn::HINGE_STATE_T17(9, 0, 2, 0, h.member, h.words, h.E(), h.M(), h.R(), h.S(), Vec1<const double>(d));
    EXPECT_EQ(h.words.section_state(3), 2);
    EXPECT_EQ(h.words.section_state(2), 0);
}

// One hinge spring between a fixed node and a node moved by equal steps of
// elongation and rotation about y; forces carried by the after-step pass.
struct Drive {
    HingeMember h{2, 94, 12, {1024, 1024, 1024}, {10, 5, 5}};
    std::array<int32_t, 12> map{-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12};
    int IANAL = 9;
    Drive()
    {
        Mat12 K{};
        dyn::HINGE_SECTIONS_T16_INIT(1, m12(K), 0, dyn::ElementData{}, h.E(), h.M(), h.R(), h.S());
    }
    void step(double du, double dth)
    {
        std::vector<double> d(12, 0.0), X(1, 0.0), Fe(12, 0.0), Fi(1, 0.0);
        d[6] = du;
        d[10] = dth;
        Mat12 K{};
        int counter = 0;
        std::vector<double> lengths(1, 0.0);
        dyn::TANGENT_SUBELEMENTS_T16(1, counter, 2, m12(K), h.member, Vec1<const double>(lengths), 0,
                                     dyn::ElementData{}, h.E(), h.M(), h.R(), h.S());
        dyn::ASSEMBLE_SUBELEMENT_FORCES_HINGE(members_fixture::c12(K), map, Vec1<const double>(d),
                                              Vec1<const double>(X), Vec1<double>(Fe), Vec1<double>(Fi), 2, 0,
                                              h.S(), 1);
        dyn::HINGE_STATE_T16(IANAL, 0, 1, 0, h.member, h.words, h.E(), h.M(), h.R(), h.S(), Vec1<const double>(d));
    }
    double N() { return dyn::state_word(h.S(), 1, 4); }
    double My() { return dyn::state_word(h.S(), 2, 4); }
    double f() { return N() * N() / 100 + My() * My() / 25; }
};

TEST(HingeMembers, PureBendingReachesThePlasticMomentAndStays)
{
    Drive drive;
    const double step = 1.0 / 8192;   // 0.125 of moment per step at KMy = 1024, exactly
    int first_plastic = 0;
    for (int i = 1; i <= 100; ++i) {
        drive.step(0.0, step);
        if (!first_plastic && dyn::plastic_state(drive.h.S(), 1) == 2) first_plastic = i;
    }
    EXPECT_EQ(first_plastic, 40);   // My = 5 = Myp after 40 steps
    // Beyond it the tangent is the limit 1e-3 KMy.
    EXPECT_NEAR(drive.My(), 5.0 + 60 * 1.024 * step, 1e-9);
    EXPECT_NEAR(dyn::hinge_slot(drive.h.R(), 1)(10), 100 * step, 1e-12);
    EXPECT_EQ(drive.h.words.section_state(1), 2);
}

TEST(HingeMembers, CombinedLoadingFollowsTheYieldSurface)
{
    Drive drive;
    for (int i = 1; i <= 300; ++i) drive.step(1e-4, 1e-4);
    EXPECT_EQ(dyn::plastic_state(drive.h.S(), 1), 2);
    // After yield the forces move along the surface: f stays at 1 but for
    // the drift of the tangent steps.
    EXPECT_NEAR(drive.f(), 1.0, 0.02);
    // Unloading: the step against the flow returns the hinge to state 0
    // (its forces moved with the plastic tangent); the next one goes inside.
    drive.step(-1e-3, -1e-3);
    EXPECT_EQ(dyn::plastic_state(drive.h.S(), 1), 0);
    drive.step(-1e-3, -1e-3);
    EXPECT_EQ(dyn::plastic_state(drive.h.S(), 1), 0);
    EXPECT_LT(drive.f(), 1.0);
}

TEST(HingeMembers, LinearAnalysesAccumulateButNeverYield)
{
    Drive drive;
    drive.IANAL = 8;
    for (int i = 1; i <= 80; ++i) drive.step(0.0, 1e-4);
    EXPECT_EQ(dyn::plastic_state(drive.h.S(), 1), 0);
    EXPECT_NEAR(drive.My(), 80 * 1024 * 1e-4, 1e-9);   // beyond Myp = 5, elastic
    drive.h.member.plane_axis = 2;   // drops the rotation about y
    drive.step(0.0, 1e-4);
    EXPECT_NEAR(dyn::hinge_slot(drive.h.R(), 1)(10), 80e-4, 1e-12);
}

}  // namespace
