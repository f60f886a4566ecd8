// Multi-spring sections of types 13 and 14: the worked two-spring section
// (sums by hand: kN = 100·2 + 200·3, kNy = 100·2·0.25 + 200·3·1.25, ...),
// the counter's choice of section, and the dispatch of the chain.
#include <gtest/gtest.h>

#include <vector>

#include "structure/members/multispring_section.h"
#include "structure/members/section_fibre.h"
#include "structure/tests/members/members_fixture.h"
#include "structure/tests/members/members_section_fixture.h"

namespace {

using members_fixture::at;
using members_fixture::m12;
using members_fixture::Mat12;
using section_fixture::Sections;

// Two sections (i end, j end) of a type-13 member, or three of type 14.
struct Member {
    Sections s;
    std::vector<int32_t> entries;
    std::vector<double> record;
    Member(int sections, int words) : record(words, 1.0)
    {
        for (int e = 1; e <= sections; ++e) {
            const int F = s.add(1, 100.0 * e, 2.0, 0.5, 0.25);
            s.add(11, 200.0 * e, 3.0, 1.5, 1.25);
            entries.push_back(F);
            entries.push_back(2);
            section_fixture::set_slot_index(dyn::section_slot(Vec1<double>(record), e), F);
        }
    }
    Vec1<double> R() { return Vec1<double>(record); }
    Vec1<const int32_t> E() { return Vec1<const int32_t>(entries); }
};

TEST(MultiSpringSection, TwoSpringExampleSumsAndMatrix)
{
    Member m(2, 96);
    dyn::MemberData md = members_fixture::rigid_member(3.0);
    dyn::ElementData e;
    Mat12 K{};
    dyn::SECTION_SPRING_MATRIX_T13_INIT(1, m12(K), 0.0, md, e, m.E(), m.s.F(), m.R(), m.s.S(), m.s.histories());
    const double expected[7] = {5, 800, 800, 1000, 1400, 950, 1150};
    for (int w = 0; w < 7; ++w) EXPECT_DOUBLE_EQ(m.record[1 + w], expected[w]) << "word " << w + 1;
    EXPECT_DOUBLE_EQ(at(K, 1, 1), 800);
    EXPECT_DOUBLE_EQ(at(K, 1, 6), -1000);
    EXPECT_DOUBLE_EQ(at(K, 5, 5), 950);
    EXPECT_DOUBLE_EQ(at(K, 5, 6), -1150);
    EXPECT_DOUBLE_EQ(at(K, 6, 12), -1400);
    EXPECT_DOUBLE_EQ(at(K, 7, 11), 800);
    EXPECT_EQ(at(K, 2, 2), 0.0);   // no shear, no torsion
    EXPECT_EQ(at(K, 4, 4), 0.0);
    // K times a rigid translation and a rigid rotation gives no force.
    for (int r = 1; r <= 12; ++r) EXPECT_DOUBLE_EQ(at(K, r, 1) + at(K, r, 7), 0.0);
    for (int r = 1; r <= 12; ++r) EXPECT_DOUBLE_EQ(at(K, r, 6) + at(K, r, 12), 0.0);
    // The counter-1 set-up cleared the force vector and the spring states.
    for (int w = 67; w <= 96; ++w) EXPECT_EQ(m.record[w - 1], 0.0);
    EXPECT_EQ(m.s.state(1, 4), 0.0);
    EXPECT_EQ(m.s.state(2, 7), 200.0);
    for (int w = 10; w <= 12; ++w) EXPECT_EQ(m.record[w - 1], 0.0);
    EXPECT_EQ(m.record[8], 1.0);   // the mean G is not written
    // The stored matrix equals the set-up's.
    Mat12 K2{};
    dyn::SECTION_SPRING_MATRIX_T13(1, m12(K2), 0.0, md, e, m.E(), m.s.F(), m.R());
    EXPECT_EQ(K, K2);
}

TEST(MultiSpringSection, SymmetricSectionIsUncoupled)
{
    Sections s;
    for (double y : {-1.0, 1.0})
        for (double z : {-0.5, 0.5}) s.add(1, 300.0, 1.0, y, z);
    std::vector<int32_t> entries{1, 4, 1, 4};
    std::vector<double> record(96, 0.0);
    Vec1<double> rec(record);
    section_fixture::set_slot_index(dyn::section_slot(rec, 1), 1);
    Mat12 K{};
    dyn::SECTION_SPRING_MATRIX_T13_INIT(1, m12(K), 0.0, dyn::MemberData{}, dyn::ElementData{},
                                        Vec1<const int32_t>(entries), s.F(), rec, s.S(), s.histories());
    EXPECT_DOUBLE_EQ(at(K, 1, 1), 1200);
    EXPECT_DOUBLE_EQ(at(K, 6, 6), 1200);   // kz = Σ E A y²
    EXPECT_DOUBLE_EQ(at(K, 5, 5), 300);    // ky = Σ E A z²
    for (auto [r, c] : {std::pair{1, 5}, {1, 6}, {5, 6}, {1, 11}, {5, 12}}) EXPECT_EQ(at(K, r, c), 0.0);
}

TEST(MultiSpringSection, TypeFourteenCounterReadsCentreThenJEnd)
{
    // Slot e holds E scaled by e: entry 1 i end (×1), 2 j end (×2), 3 centre (×3).
    Member m(3, 120);
    dyn::MemberData md = members_fixture::rigid_member(3.0);
    dyn::ElementData e;
    struct Case { int counter; double kN; };
    const Case cases[] = {{2, 2400}, {3, 1600}, {1, 800}};
    for (const Case& c : cases) {
        Mat12 K{};
        dyn::SECTION_SPRING_MATRIX_T14_INIT(c.counter, m12(K), 0.0, md, e, m.E(), m.s.F(), m.R(), m.s.S(),
                                            m.s.histories());
        EXPECT_DOUBLE_EQ(at(K, 1, 1), c.kN) << c.counter;
        if (c.counter != 1) {
            EXPECT_EQ(m.record[119], 1.0);   // only counter 1 clears the force vector
        }
    }
    for (int w = 85; w <= 120; ++w) EXPECT_EQ(m.record[w - 1], 0.0);
}

TEST(MultiSpringSection, ChainDispatchOfBothTypes)
{
    Member m(3, 120);
    dyn::MemberData md = members_fixture::rigid_member(3.0);
    md.member_real(3) = 55.0;
    md.member_real(4) = 66.0;
    dyn::ElementData e = members_fixture::example_section();
    for (int k = 1; k <= 3; ++k) {
        Mat12 K{};
        dyn::SECTION_SPRING_MATRIX_T14_INIT(k, m12(K), 0.0, md, e, m.E(), m.s.F(), m.R(), m.s.S(), m.s.histories());
    }
    std::vector<double> lengths{0, 0, 2.0, 0, 0, 0, 0};
    // Chain: shear spring, section, segment, section, shear spring.
    struct Step { int k; int32_t kind; double k11, k22; };
    const Step t14[] = {{1, 3, 0, 55}, {2, 2, 800, 0}, {3, 1, 2.0e4 * 7 / 2.0, 12 * 2.0e4 * 17 / 8.0},
                        {4, 2, 2400, 0}, {5, 2, 1600, 0}, {6, 3, 0, 66}, {7, 9, 0, 0}};
    int counter = 0;
    for (const Step& s : t14) {
        Mat12 K;
        K.fill(5.0);
        dyn::TANGENT_SUBELEMENTS_T14(s.k, counter, s.kind, m12(K), md, Vec1<const double>(lengths), 0, e, m.E(),
                                     m.s.F(), m.R());
        EXPECT_DOUBLE_EQ(at(K, 1, 1), s.k11) << s.k;
        EXPECT_DOUBLE_EQ(at(K, 2, 2), s.k22) << s.k;
    }
    counter = 1;
    Mat12 K{};
    dyn::TANGENT_SUBELEMENTS_T13(2, counter, 2, m12(K), md, Vec1<const double>(lengths), 0, e, m.E(), m.s.F(),
                                 m.R());
    EXPECT_DOUBLE_EQ(at(K, 1, 1), 1600);   // type 13 counter 2: the j end, slot 2
}

}  // namespace
