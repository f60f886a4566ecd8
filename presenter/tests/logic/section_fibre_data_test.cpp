// The section window's fibre data: where a section's values lie in the
// history for each member family and output mode, the values and single
// histories copied out (checked against the rows written by hand), the
// labels of the selectable sections, and layouts that would read or write
// beyond their arrays refused.
#include <gtest/gtest.h>

#include <vector>

#include "presenter/section/fibre_data.h"

using namespace dynview;

namespace {

std::array<float, 22> section(float fibres, float code, float bars)
{
    std::array<float, 22> s{};
    s[0] = fibres, s[1] = code, s[5] = bars;
    return s;
}

struct Model {
    // Sections: 1 reinforced 50 / 8 bars, 2 the same, 3 H of 30, 4 a spring
    // of 3, 5 a spring of 7.
    std::vector<std::array<float, 22>> summary = {section(50, 4, 8), section(50, 4, 8), section(30, 3, 0),
                                                  section(3, 0, 0), section(7, 0, 0)};
    // Elements: 1 fibre member (1, 2), 2 hinge member type 32 (4, 4, 4),
    // 3 arbitrary model 51 of four internal elements, 4 fibre (3).
    std::vector<std::int32_t> element_sections = {1, 2, 0, 0, 0, 4, 4, 4, 0, 0, 1, 4, 0, 0, 0, 3, 0, 0, 0, 0};
    std::vector<std::int32_t> types = {11, 32, 51, 11};
    std::vector<std::int32_t> members = {1, 2, 3, 4};
    std::vector<std::int32_t> kinds = std::vector<std::int32_t>(2000, 0);
    std::vector<std::int32_t> subs = {3, 3, 4, 1};
    Model() { kinds[0] = 1, kinds[1] = 2, kinds[2] = 4, kinds[3] = 2; }
    FibreTables tables(int mode, int springs) const
    {
        return FibreTables{summary, element_sections, types, members, kinds, subs, mode, springs};
    }
};

}  // namespace

TEST(FibreLayout, FamiliesAndModes)
{
    const Model m;
    FibreLayout l;
    ASSERT_TRUE(FIND_MEMBER_FIBRE_LAYOUT(1, 0, m.tables(0, 0), l));
    EXPECT_EQ(l.value_count, 50);
    EXPECT_EQ(l.first_count, 0);
    EXPECT_EQ(l.second_count, 8);
    EXPECT_EQ(l.zero_count, 42);
    ASSERT_TRUE(FIND_MEMBER_FIBRE_LAYOUT(1, 1, m.tables(1, 0), l));
    EXPECT_EQ(l.first_count, 42);
    EXPECT_EQ(l.first_offset, 42);
    EXPECT_EQ(l.second_offset, 8);
    ASSERT_TRUE(FIND_MEMBER_FIBRE_LAYOUT(1, 1, m.tables(0, 0), l));
    EXPECT_EQ(l.first_offset, 0);
    EXPECT_EQ(l.second_offset, 8);
    ASSERT_TRUE(FIND_MEMBER_FIBRE_LAYOUT(4, 0, m.tables(0, 0), l));
    EXPECT_EQ(l.value_count, 30);
    EXPECT_EQ(l.first_count, 30);
    EXPECT_EQ(l.second_count, 0);

    ASSERT_TRUE(FIND_MEMBER_FIBRE_LAYOUT(2, 1, m.tables(0, 0), l));
    EXPECT_EQ(l.value_count, 0);
    ASSERT_TRUE(FIND_MEMBER_FIBRE_LAYOUT(2, 2, m.tables(0, 1), l));
    EXPECT_EQ(l.kind, 2);
    EXPECT_EQ(l.spring_offset, 6);
    EXPECT_EQ(l.spring_codes, (std::array<std::int32_t, 6>{1, 5, 6, 0, 0, 0}));

    // Arbitrary model: kinds 1, 2, 4, 2 with springs: position 1 is the
    // spring element (section 4), after the H section's 30 values.
    ASSERT_TRUE(FIND_MEMBER_FIBRE_LAYOUT(3, 1, m.tables(0, 1), l));
    EXPECT_EQ(l.kind, 1);
    EXPECT_EQ(l.section, 4);
    EXPECT_EQ(l.spring_count, 3);
    EXPECT_EQ(l.first_offset, 30);
    ASSERT_TRUE(FIND_MEMBER_FIBRE_LAYOUT(3, 2, m.tables(0, 1), l));
    EXPECT_EQ(l.kind, 0);
    EXPECT_EQ(l.section, 1);
    EXPECT_EQ(l.spring_offset, 3);
    // Without springs position 1 is the second fibre element.
    ASSERT_TRUE(FIND_MEMBER_FIBRE_LAYOUT(3, 1, m.tables(0, 0), l));
    EXPECT_EQ(l.section, 1);

    FibreLayout untouched;
    untouched.value_count = 77;
    EXPECT_FALSE(FIND_MEMBER_FIBRE_LAYOUT(0, 0, m.tables(0, 0), untouched));
    EXPECT_EQ(untouched.value_count, 77);

    // A spring element of seven springs does not fit the window's six.
    Model wide;
    wide.subs[2] = 5;
    ASSERT_TRUE(FIND_MEMBER_FIBRE_LAYOUT(3, 1, wide.tables(0, 1), l));
    EXPECT_EQ(l.value_count, 0);
    EXPECT_EQ(l.first_offset, 30);
}

TEST(FibreLayout, ValuesAndHistoriesFromTheRows)
{
    const Model m;
    FibreLayout l;
    ASSERT_TRUE(FIND_MEMBER_FIBRE_LAYOUT(1, 0, m.tables(0, 0), l));
    // Two steps of rows of 30: member 1's bars from 10, springs from 25.
    const std::int32_t stride = 30, steps = 2;
    std::vector<float> stress(stride * steps), strain(stride * steps);
    for (std::size_t k = 0; k < stress.size(); ++k) stress[k] = float(k), strain[k] = -0.001f * float(k);
    const std::vector<std::int32_t> offsets = {0, 10, 25};
    const FibreHistory h{stride, offsets, stress, strain, steps};
    std::vector<float> values(100, 7.0f);
    std::int32_t status = -1;
    GATHER_SECTION_FIBRE_VALUES(status, h, 1, l, values);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(values[41], 0.0f);
    EXPECT_EQ(values[42], 10.0f);
    EXPECT_EQ(values[49], 17.0f);
    EXPECT_EQ(values[92], 40.0f);   // step 2, first bar

    std::vector<float> s(2), e(2);
    float big_s = 0, big_e = 0;
    GATHER_FIBRE_HISTORY(status, h, 1, 45, l, s, e, big_s, big_e, 2);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(s[1], 42.0f);   // bar 3 of the stretch at step 2
    EXPECT_FLOAT_EQ(e[1], -0.042f);
    EXPECT_EQ(big_s, 42.0f);
    EXPECT_FLOAT_EQ(big_e, 0.042f);
    GATHER_FIBRE_HISTORY(status, h, 1, 10, l, s, e, big_s, big_e, 1);   // a concrete fibre: not held
    EXPECT_EQ(s[0], 0.0f);
    EXPECT_EQ(big_s, 1.0f);
    EXPECT_EQ(big_e, 1.0f);

    // Short output, a fibre beyond the section and rows too short refused.
    std::vector<float> small(99, 7.0f);
    GATHER_SECTION_FIBRE_VALUES(status, h, 1, l, small);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(small[0], 7.0f);
    GATHER_FIBRE_HISTORY(status, h, 1, 51, l, s, e, big_s, big_e, 1);
    EXPECT_EQ(status, 1);
    const FibreHistory narrow{15, offsets, stress, strain, steps};
    GATHER_SECTION_FIBRE_VALUES(status, narrow, 1, l, values);
    EXPECT_EQ(status, 1);
}

TEST(FibreLabels, PerFamily)
{
    const Model m;
    std::string labels;
    std::int32_t count = -1;
    SPRING_FIBRE_LABELS(labels, 2, count, m.tables(0, 0));
    EXPECT_EQ(count, 0);
    SPRING_FIBRE_LABELS(labels, 2, count, m.tables(0, 1));
    EXPECT_EQ(count, 3);
    ASSERT_EQ(labels.size(), 60u);
    EXPECT_EQ(labels.substr(20, 20), std::string("アナロジーバネ j 端") + std::string(1, ' '));
    SPRING_FIBRE_LABELS(labels, 3, count, m.tables(0, 1));
    ASSERT_EQ(count, 3);
    const std::string want = std::string("ファイバー 1端") + std::string(6, ' ') + "バネモデル 2端" + std::string(6, ' ') +
                             "ファイバー 3端" + std::string(6, ' ');
    EXPECT_EQ(labels, want);
    SPRING_FIBRE_LABELS(labels, 1, count, m.tables(0, 0));
    EXPECT_EQ(count, 2);
    labels = "kept";
    SPRING_FIBRE_LABELS(labels, 0, count, m.tables(0, 0));
    EXPECT_EQ(labels, "kept");
}
