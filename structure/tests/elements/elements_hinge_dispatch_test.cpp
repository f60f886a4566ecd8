// The rows of types 15 to 19 in the set-up and the loops: a member whose
// chain cannot be built or whose records the tables do not hold is refused
// before any routine runs; a sound type-16 member is set up, re-formed and
// advanced through the run's tables.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "structure/elements/hinge_dispatch.h"
#include "structure/casefiles/output_codes.h"
#include "structure/members/hinge_yield.h"
#include "structure/tests/members/members_fixture.h"

namespace {

using members_fixture::at;
using members_fixture::m12;
using members_fixture::Mat12;

// Tables of one type-16 member (element record 1, member record 1): hinges
// of stiffness 1e9 and strength 1e6 at both ends.
dyn::HingeSectionTables one_member()
{
    dyn::HingeSectionTables t;
    t.fibre.ranges[6] = {1, 3, 4, 3};
    t.fibre.work[6].assign(94, 0.0);
    dyn::set_word_pair(t.fibre.work[6][0], 1, 3);
    dyn::set_word_pair(t.fibre.work[6][11], 4, 3);
    t.fibre.FIBRE_TABLE.assign(6 * 24, 0.0);
    t.fibre.FIBRE_STATE_TABLE.assign(6 * 14, 0.0);
    Vec1<double> f(t.fibre.FIBRE_TABLE);
    for (int r = 1; r <= 6; ++r) {
        dyn::fibre_slot(f, r, 1) = 1e9;
        dyn::fibre_slot(f, r, 2) = 1e3;
        dyn::fibre_slot(f, r, 4) = 1e6;
    }
    t.words.assign(1);
    return t;
}

struct OneMember {
    dyn::ControlRecord control;
    dyn::ModelTypeTable types;
    dyn::ElementData element = members_fixture::example_section();
    dyn::MemberData member = members_fixture::rigid_member(4.0);
    OneMember()
    {
        dyn::INIT_MODEL_TYPE_TABLE(types);
        element.model_ordinal = 1;
        member.element_type = 16;
        member.n_model_type = 1;
    }
};

TEST(HingeDispatch, MembersTheChainOrTheTablesCannotHoldAreRefused)
{
    struct Case { const char* what; double rigid; int m; int status; const char* log; };
    const Case cases[] = {
        {"rigid zones over the whole length", 2.0, 1, dyn::CODE_MEMBER_CHAIN, "剛域を除いた部材長さ"},
        {"member beyond the tables' words", 0.0, 2, dyn::CODE_FIBERM_DATA, "断面データが読まれていない部材"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OneMember s;
        s.member.rigid_i = c.rigid;
        s.member.rigid_j = c.rigid;
        dyn::HingeSectionTables t = one_member();
        members_fixture::Log log;
        Mat12 K{};
        int status = -1;
        dyn::set_up_hinge_family(s.control, s.types, s.element, s.member, c.m, m12(K), t, status);
        EXPECT_EQ(status, c.status);
        EXPECT_NE(log.text().find(c.log), std::string::npos) << log.text();
        for (double v : K) EXPECT_EQ(v, 0.0);
    }
}

// A type-15 member pairs the fibres of its two sections by order: sections
// of four and three fibres are refused before anything reads them; equal
// counts are set up.
TEST(HingeDispatch, Type15SectionsOfDifferentFibreCountsAreRefused)
{
    for (const int j_count : {3, 4}) {
        SCOPED_TRACE(j_count);
        OneMember s;
        s.member.element_type = 15;
        dyn::HingeSectionTables t;
        t.fibre.ranges[3] = {1, 4, 5, j_count};
        t.fibre.work[3].assign(16, 0.0);
        dyn::set_word_pair(t.fibre.work[3][0], 1, 4);
        dyn::set_word_pair(t.fibre.work[3][12], 5, j_count);
        t.fibre.FIBRE_TABLE.assign(8 * 24, 0.0);
        t.fibre.FIBRE_STATE_TABLE.assign(8 * 14, 0.0);
        Vec1<double> f(t.fibre.FIBRE_TABLE);
        // Bilinear steel fibres of 10 cm² at (±5, ±5): E, E2, fy, A, y, z.
        for (int r = 1; r <= 8; ++r) {
            dyn::fibre_slot(f, r, 1) = 2.0e4;
            dyn::fibre_slot(f, r, 2) = 200.0;
            dyn::fibre_slot(f, r, 4) = 30.0;
            dyn::fibre_slot(f, r, 12) = 10.0;
            dyn::fibre_slot(f, r, 15) = r % 2 ? 5.0 : -5.0;
            dyn::fibre_slot(f, r, 16) = (r - 1) % 4 < 2 ? 5.0 : -5.0;
        }
        t.words.assign(1);
        members_fixture::Log log;
        Mat12 K{};
        int status = -1;
        dyn::set_up_hinge_family(s.control, s.types, s.element, s.member, 1, m12(K), t, status);
        const bool differ = j_count != 4;
        EXPECT_EQ(status, differ ? dyn::CODE_FIBERM_DATA : 0);
        EXPECT_EQ(log.text().find("材端断面のファイバー数が異なる部材") != std::string::npos, differ) << log.text();
        if (differ) {
            for (double v : K) EXPECT_EQ(v, 0.0);
        } else {
            EXPECT_GT(at(K, 1, 1), 0.0);
        }
    }
}

TEST(HingeDispatch, Type16SetUpStiffnessAndStateThroughTheTables)
{
    OneMember s;
    dyn::HingeSectionTables t = one_member();
    Mat12 K{};
    int status = -1;
    dyn::set_up_hinge_family(s.control, s.types, s.element, s.member, 1, m12(K), t, status);
    ASSERT_EQ(status, 0);
    const double EA_L = 2.0e4 * 7.0 / 4.0;
    EXPECT_NEAR(at(K, 1, 1), EA_L, 1e-3 * EA_L);
    Mat12 Kt{};
    dyn::hinge_family_stiffness(s.control, 9, s.types, s.element, s.member, 1, m12(Kt), t, status);
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(at(Kt, 1, 1), at(K, 1, 1), 1e-9 * EA_L);
    std::array<double, 12> du{}, ut{}, R{};
    du[6] = 1e-3;
    bool replace = true;
    int changed = -1;
    dyn::hinge_family_state(s.control, 9, s.types, s.element, s.member, 1, Vec1<double>(du.data(), 12),
                            Vec1<const double>(ut.data(), 12), Vec1<double>(R.data(), 12), replace, changed, t,
                            status);
    ASSERT_EQ(status, 0);
    EXPECT_FALSE(replace);
    EXPECT_EQ(changed, 0);
    EXPECT_NEAR(R[6], at(K, 1, 1) * 1e-3, 1e-9 * EA_L);
    EXPECT_NEAR(R[0], -R[6], 1e-12 * EA_L);
    // A set-up starts every hinge afresh: forces, increments, flow vector
    // and accumulated deformations of an earlier analysis are gone.
    {
        dyn::HingeSectionTables again = t;
        for (int w : {2, 3, 4, 9, 10, 11}) again.fibre.work[6][static_cast<std::size_t>(11 + w - 1)] = 0.5;
        dyn::state_word(Vec1<double>(again.fibre.FIBRE_STATE_TABLE), 5, 4) = 7.0;
        Mat12 K2{};
        dyn::set_up_hinge_family(s.control, s.types, s.element, s.member, 1, m12(K2), again, status);
        ASSERT_EQ(status, 0);
        for (int w : {2, 3, 4, 9, 10, 11}) EXPECT_EQ(again.fibre.work[6][static_cast<std::size_t>(11 + w - 1)], 0.0) << w;
        for (int r = 1; r <= 6; ++r) EXPECT_EQ(dyn::state_word(Vec1<double>(again.fibre.FIBRE_STATE_TABLE), r, 4), 0.0);
    }
    // The j hinge carried the step's axial force (N record 4, word 4).
    EXPECT_NEAR(dyn::state_word(Vec1<double>(t.fibre.FIBRE_STATE_TABLE), 4, 4), R[6], 1e-9 * EA_L);
}

}  // namespace
