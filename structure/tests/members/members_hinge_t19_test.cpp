// The generalised-hinge member: its hinge spring, its initial deflection by
// slenderness, and its hinge driven to the full-plastic axial force and along
// the yield surface by prescribed increments.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "structure/members/hinge_members.h"
#include "structure/members/hinge_t19.h"
#include "structure/members/hinge_yield.h"
#include "structure/model/fibre_sections.h"
#include "structure/tests/members/members_fixture.h"

namespace {

using members_fixture::at;
using members_fixture::m12;
using members_fixture::Mat12;

// One hinge with its own storage: three fibre records of 24 words and three state records of 14,
// one each for N, My and Mz, plus the member record of 73 reals. The accessors hand out views on
// these vectors, so forces and plastic state persist from one step to the next. The member record
// starts at 1.0, not 0.0, which makes any word that set-up clears visible.
struct Member19 {
    std::vector<double> mat = std::vector<double>(3 * 24, 0.0);
    std::vector<double> st = std::vector<double>(3 * 14, 0.0);
    std::vector<double> record = std::vector<double>(73, 1.0);
    std::vector<int32_t> entry{1, 3};
    dyn::MemberData member = members_fixture::rigid_member(4.0);
    dyn::MemberModelWords words;
    Member19(std::array<double, 3> K, std::array<double, 3> P, int32_t code = 11)
    {
        Vec1<double> m(mat);
        // The yield function code goes into the first record only; the stiffness and the
        // full-plastic value are written for each of the three components.
        dyn::set_word_int(dyn::fibre_slot(m, 1, 0), code);
        for (int c = 0; c < 3; ++c) {
            dyn::fibre_slot(m, 1 + c, 1) = K[c];
            dyn::fibre_slot(m, 1 + c, 2) = 1e-3 * K[c];
            dyn::fibre_slot(m, 1 + c, 4) = P[c];
        }
        dyn::set_word_pair(record[0], 1, 0);
    }
    Vec1<double> R() { return Vec1<double>(record); }
    Vec1<double> S() { return Vec1<double>(st); }
    Vec1<double> M() { return Vec1<double>(mat); }
    Vec1<const int32_t> E() { return Vec1<const int32_t>(entry); }
    // c counts from 0 as in K and P, while state records count from 1: force(1) is My, word 4 of
    // record 2.
    double force(int c) { return dyn::state_word(S(), 1 + c, 4); }
};

TEST(HingeT19, SetUpGivesTheElasticSpringAndAxis)
{
    Member19 h({2001, 3001, 4001}, {10, 5, 5});
    // Non-zero states beforehand, otherwise the zero forces checked at the end would prove
    // nothing.
    for (double& v : h.st) v = 2.0;
    int axis = 0;
    Mat12 K{};
    std::vector<double> lengths{1.0, 1.0, 0.0};
    dyn::INIT_SUBELEMENTS_T19(3, axis, 2, m12(K), h.member, Vec1<const double>(lengths), 0, dyn::ElementData{}, h.E(),
                              h.M(), h.R(), h.S());
    EXPECT_EQ(axis, 2);   // KMy < KMz
    EXPECT_EQ(at(K, 1, 1), 2001);
    EXPECT_EQ(at(K, 7, 7), 2001);
    // Equal and opposite to the diagonal terms: moving both nodes together strains nothing.
    EXPECT_EQ(at(K, 1, 7), -2001);
    EXPECT_EQ(at(K, 5, 5), 3001);
    EXPECT_EQ(at(K, 6, 6), 4001);
    EXPECT_EQ(at(K, 5, 6), 0.0);
    // Words count from 1, hence w - 1: these are the last 25 of the 73 reals.
    for (int w = 49; w <= 73; ++w) EXPECT_EQ(h.record[w - 1], 0.0);
    for (int w = 10; w <= 11; ++w) EXPECT_EQ(h.record[w - 1], 0.0);   // accumulated deformations
    for (int w : {2, 3, 4}) EXPECT_EQ(h.record[w - 1], 0.0);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(dyn::state_word(h.S(), r, 4), 0.0);
}

TEST(HingeT19, InitialDeflectionBySlenderness)
{
    // A = 1, I = 1: lambda = L.
    struct Case { int plane; int axis; double L; float u; bool z; };
    // Plane 1 gives a z deflection and plane 2 a y deflection whatever the axis; with plane 0,
    // axis 2 gives y and axis 1 gives z.
    const Case cases[] = {
        {1, 2, 95.0, 0.2f, true},    // below 100: 0.2
        {1, 1, 90.0, 0.2f, true},    // exactly 90 falls in the row bounded by 100
        {2, 1, 250.0, 0.0001f, false},
        {0, 2, 15.0, 0.1f, false},   // both planes: the axis chooses
        {0, 1, 175.0, 0.05f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.L);
        dyn::MemberData member = members_fixture::rigid_member(c.L);
        member.plane_axis = c.plane;
        dyn::ElementData e;
        e.A = 1.0;
        e.RIY = e.RIZ = 1.0;
        dyn::MemberModelWords words;
        dyn::INITIAL_DEFLECTION_T19(member, e, c.axis, words);
        // The factors are single-precision constants widened to double; a plain 0.001 would differ
        // by more than EXPECT_DOUBLE_EQ allows. For L = 95 the result is about 0.001 * 95 * 0.2 =
        // 0.019.
        const double delta0 = static_cast<double>(0.001f) * c.L * static_cast<double>(c.u);
        EXPECT_DOUBLE_EQ(c.z ? words.chord_dz(1) : words.chord_dy(1), delta0);
        EXPECT_EQ(c.z ? words.chord_dy(1) : words.chord_dz(1), 0.0);
    }
}

// The hinge spring between a fixed node and a node moved by `d`.
void step(Member19& h, int IANAL, std::array<double, 12> d)
{
    // Axis, matrix and force vectors are fresh in each call; what carries over between steps lives
    // in h. The order is tangent, then forces from that tangent and d, then the state update.
    int axis = 0;
    Mat12 K{};
    std::vector<double> lengths{1.0, 1.0, 0.0}, X(1, 0.0), Fe(12, 0.0), Fi(1, 0.0);
    dyn::TANGENT_SUBELEMENTS_T19(3, axis, 2, m12(K), h.member, Vec1<const double>(lengths), 0, dyn::ElementData{},
                                 h.E(), h.M(), h.R(), h.S());
    // All twelve entries are negative, one for each word of d and Fe, so X and Fi need only one
    // dummy word.
    const std::array<int32_t, 12> map{-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12};
    dyn::ASSEMBLE_SUBELEMENT_FORCES_T19(members_fixture::c12(K), map, Vec1<const double>(d), Vec1<const double>(X),
                                        Vec1<double>(Fe), Vec1<double>(Fi), 2, h.R(), h.S(), 1, h.words);
    dyn::HINGE_STATE_T19(IANAL, 0, 0, 0, h.member, h.words, dyn::ElementData{}, h.E(), h.M(), h.R(), h.S(),
                         Vec1<const double>(d), d[6] - d[0]);
}

TEST(HingeT19, TensionReachesTheFullPlasticForce)
{
    // KN = 1024, elongation 1/1024 per step: N grows by 1 per step up to
    // Np = 10; the step that passes the surface is returned onto it.
    Member19 h({1024, 1024, 1024}, {10, 5, 5});
    int axis = 0;
    Mat12 K{};
    // Must precede the first step: the elongation checked at the end counts from zero, but the
    // record was filled with 1.0.
    dyn::HINGE_SPRINGS_INIT_T19(axis, m12(K), 0, dyn::ElementData{}, h.E(), h.M(), h.R(), h.S());
    // 1024 is a power of two, so each step adds exactly 1.0 to N without rounding. Nine steps
    // reach n = 0.9, still inside the surface.
    for (int i = 1; i <= 9; ++i) step(h, 9, {0, 0, 0, 0, 0, 0, 1.0 / 1024, 0, 0, 0, 0, 0});
    EXPECT_EQ(dyn::plastic_state(h.S(), 1), 0);
    EXPECT_DOUBLE_EQ(h.force(0), 9.0);
    step(h, 9, {0, 0, 0, 0, 0, 0, 1.5 / 1024, 0, 0, 0, 0, 0});   // to 10.5 = 1.05 Np
    // State 2 is plastic, 0 elastic. The force has dropped from 10.5 to about 9.947.
    EXPECT_EQ(dyn::plastic_state(h.S(), 1), 2);
    // The cap of the second form at my = mz = 0: n = 0.9506 + 0.044142.
    EXPECT_NEAR(h.force(0) / 10, 0.9506000280380249 + 0.044142000377178192, 1e-9);
    EXPECT_EQ(h.words.section_state(1), 0);   // function 11 leaves the word on first yield
    // The return to the surface corrects the force only; the elongation keeps the whole 9 + 1.5
    // steps.
    EXPECT_DOUBLE_EQ(h.record[8], 10.5 / 1024);   // accumulated elongation
}

TEST(HingeT19, BendingYieldsOnTheSurfaceAndFollowsIt)
{
    Member19 h({1000, 1000, 1000}, {10, 5, 5});
    int axis = 0;
    Mat12 K{};
    dyn::HINGE_SPRINGS_INIT_T19(axis, m12(K), 0, dyn::ElementData{}, h.E(), h.M(), h.R(), h.S());
    int first = 0;
    for (int i = 1; i <= 200; ++i) {
        // Each step adds 0.2 to N and 0.1 to My while elastic, so n and my both grow by 0.02. At
        // step 30 the sum is 0.36 + 0.6 = 0.96; at step 31 it is 0.3844 + 0.62 = 1.0044, just past
        // the surface.
        step(h, 10, {0, 0, 0, 0, 0, 0, 2e-4, 0, 0, 0, 1e-4, 0});
        if (!first && dyn::plastic_state(h.S(), 1) == 2) first = i;
        if (first) {
            const double n = h.force(0) / 10, my = h.force(1) / 5;
            // The inner form of function 11 with mz = 0. The tolerance leaves room for drift, as
            // the forces follow the tangent in finite steps.
            EXPECT_NEAR(n * n + std::abs(my), 1.0, 0.02) << i;
        }
    }
    // Without this the test would pass even if the hinge never yielded and the loop compared
    // nothing.
    EXPECT_GT(first, 0);
    EXPECT_DOUBLE_EQ(h.words.row_moment(1), h.force(1));
    // Analyses 7 and 8 accumulate but never yield.
    Member19 e({1000, 1000, 1000}, {10, 5, 5});
    dyn::HINGE_SPRINGS_INIT_T19(axis, m12(K), 0, dyn::ElementData{}, e.E(), e.M(), e.R(), e.S());
    for (int i = 1; i <= 200; ++i) step(e, 8, {0, 0, 0, 0, 0, 0, 2e-4, 0, 0, 0, 1e-4, 0});
    EXPECT_EQ(dyn::plastic_state(e.S(), 1), 0);
    // 200 steps of 0.2 give 40, four times Np, with no return to the surface; the tolerance covers
    // the rounding of the summed steps.
    EXPECT_NEAR(e.force(0), 40.0, 1e-9);
}

}  // namespace
