// First matrices of chain members: the section counter through the chain,
// the shear springs on either side of the sections, type 18's axis.
#include <gtest/gtest.h>

#include <vector>

#include "structure/control/control_record.h"
#include "structure/casefiles/output_codes.h"
#include "structure/members/hinge_members.h"
#include "structure/members/section_fibre.h"
#include "structure/members/section_init.h"
#include "structure/model/fibre_sections.h"
#include "structure/tests/members/members_fixture.h"
#include "structure/tests/members/members_section_fixture.h"

namespace {

using members_fixture::at;
using members_fixture::m12;
using members_fixture::Mat12;

// Walks a seven-part chain in order, spring, hinge, segment, hinge, segment, hinge, spring, with
// one counter carried through the calls. Each call's matrix is checked by two diagonal terms that
// differ between the parts.
TEST(InitSubelements, TypeSeventeenWithBothSprings)
{
    // Hinge entries of stiffness 100 (i end), 200 (j end), 300 (centre).
    std::vector<double> mat(9 * 24, 0.0), st(9 * 14, 5.0), record(117, 1.0);
    // Pairs of first entry and count, one per hinge: entries 1-3, 4-6 and 7-9. The order is i end,
    // j end, centre, which is not the order along the chain.
    std::vector<int32_t> entries{1, 3, 4, 3, 7, 3};
    for (int e = 1; e <= 3; ++e) {
        for (int c = 0; c < 3; ++c) dyn::fibre_slot(Vec1<double>(mat), 3 * (e - 1) + 1 + c, 1) = 100.0 * e;
        dyn::set_word_pair(dyn::hinge_slot(Vec1<double>(record), e)(1), 3 * (e - 1) + 1, 0);
    }
    dyn::MemberData member = members_fixture::rigid_member(5.0);
    member.member_real(3) = 11.0;
    member.member_real(4) = 22.0;
    dyn::ElementData element = members_fixture::example_section();
    std::vector<double> lengths{0, 0, 2.0, 0, 2.0, 0, 0};
    // The counter here is the value expected after the call: a hinge (kind 2) raises it by one,
    // the other kinds leave it.
    struct Step { int32_t kind; int counter; double k11, k22; };
    // The second hinge met is the centre one, so counter 2 must give 300 and counter 3 must give
    // 200. The segments have length 2: EA/L = 2.0e4 * 7 / 2 = 70000 and 12EI/L³ = 12 * 2.0e4 * 17
    // / 8 = 510000.
    const Step steps[] = {{3, 0, 0, 11}, {2, 1, 100, 0}, {1, 1, 2.0e4 * 7 / 2, 12 * 2.0e4 * 17 / 8.0},
                          {2, 2, 300, 0}, {1, 2, 2.0e4 * 7 / 2, 12 * 2.0e4 * 17 / 8.0}, {2, 3, 200, 0},
                          {3, 3, 0, 22}};
    int counter = 0;
    for (int s = 1; s <= 7; ++s) {
        Mat12 K;
        // Stale terms, so that the zeros expected of the springs and hinges must really be
        // written.
        K.fill(8.0);
        dyn::INIT_SUBELEMENTS_T17(s, counter, steps[s - 1].kind, m12(K), member, Vec1<const double>(lengths), 0,
                                  element, Vec1<const int32_t>(entries), Vec1<const double>(mat),
                                  Vec1<double>(record), Vec1<double>(st));
        EXPECT_EQ(counter, steps[s - 1].counter) << s;
        EXPECT_DOUBLE_EQ(at(K, 1, 1), steps[s - 1].k11) << s;
        EXPECT_DOUBLE_EQ(at(K, 2, 2), steps[s - 1].k22) << s;
    }
    // All nine state records began at 5.0, so a zero stress shows that each hinge's three were
    // reset.
    for (int r = 1; r <= 9; ++r) EXPECT_EQ(dyn::state_word(Vec1<double>(st), r, 4), 0.0);
    for (int w = 82; w <= 117; ++w) EXPECT_EQ(record[w - 1], 0.0);
}

TEST(InitSubelements, FibreTypesElevenAndEighteen)
{
    section_fixture::Sections s;
    // Two fibres of area 0.04 at y = -0.1 and 0.1, both at z = 0. This section takes fibres 1-2,
    // the next 3-4.
    s.rectangle(1, 1000.0, 400.0, 0.2, 0.4, 2, 1);   // taller than wide
    s.rectangle(1, 2000.0, 400.0, 0.2, 0.4, 2, 1);
    std::vector<int32_t> entries{1, 2, 3, 2};
    std::vector<double> record(96, 1.0);
    Vec1<double> rec(record);
    section_fixture::set_slot_index(dyn::section_slot(rec, 1), 1);
    section_fixture::set_slot_index(dyn::section_slot(rec, 2), 3);
    dyn::ControlRecord control;
    dyn::MemberData member = members_fixture::rigid_member(3.0);
    dyn::ElementData element = members_fixture::example_section();
    std::vector<double> lengths{0.5, 2.0, 0.5};
    const int32_t kinds[] = {2, 1, 2};
    // EA/L of each part: 1000 * 0.08 / 0.5 = 160, then 70000 for the elastic segment, then 320.
    // The last value needs the second section's fibres, so the counter must survive between calls.
    const double k11[] = {1000 * 0.08 / 0.5, 2.0e4 * 7 / 2.0, 2000 * 0.08 / 0.5};
    // Status starts at a value that is not success, so the first call has to set it.
    int counter = 0, status = -1;
    for (int k = 1; k <= 3; ++k) {
        Mat12 K{};
        dyn::INIT_SUBELEMENTS_T11(control, k, counter, kinds[k - 1], m12(K), member, Vec1<const double>(lengths), 0,
                                  element, Vec1<const int32_t>(entries), s.F(), rec, s.S(), s.histories(), status);
        EXPECT_EQ(status, 0);
        EXPECT_DOUBLE_EQ(at(K, 1, 1), k11[k - 1]) << k;
    }
    for (int w = 67; w <= 96; ++w) EXPECT_EQ(record[w - 1], 0.0);
    // Type 18: the counter argument receives the weak-axis indicator; the
    // fibres lie along y, so Σ E A y² > Σ E A z²: 1.
    std::vector<double> r18(74, 0.0);
    Vec1<double> rec18(r18);
    section_fixture::set_slot_index(dyn::section_slot(rec18, 1), 1);
    // Here Σ E A y² = 2 * 1000 * 0.04 * 0.01 = 0.8 against 0 about the other axis; starting from 0
    // shows that the indicator is written.
    int axis = 0;
    Mat12 K{};
    dyn::INIT_SUBELEMENTS_T18(control, 1, axis, 2, m12(K), member, Vec1<const double>(lengths), 0, element,
                              Vec1<const int32_t>(entries), s.F(), rec18, s.S(), s.histories(), status);
    EXPECT_EQ(axis, 1);
    // A section of no area is refused through the dispatcher.
    section_fixture::Sections empty;
    empty.add(1, 100.0, 0.0, 0.1, 0.1);
    std::vector<int32_t> e2{1, 1, 1, 1};
    // The chain above advanced the counter, so it goes back to 0 to make this the first section
    // again.
    counter = 0;
    dyn::INIT_SUBELEMENTS_T11(control, 1, counter, 2, m12(K), member, Vec1<const double>(lengths), 0, element,
                              Vec1<const int32_t>(e2), empty.F(), rec, empty.S(), empty.histories(), status);
    EXPECT_EQ(status, dyn::CODE_SECTION_AREA);
}

}  // namespace
