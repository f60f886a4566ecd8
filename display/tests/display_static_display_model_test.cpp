// The static display model's tables and its allocation from the counts.
#include <gtest/gtest.h>

#include "display/static_display_model.h"

using namespace dyn::disp;

// Runs both lookups for each type, so a wrong entry in either step shows: type 12 gives pattern 3,
// and pattern 3 gives 3 points.
TEST(StaticDisplayModel, PatternTableGivesTheCentreSectionBeams)
{
    struct Case { int m_type; int pattern; int points; };
    const Case cases[] = {
        {1, 1, 2}, {11, 1, 2}, {12, 3, 3}, {13, 3, 3}, {22, 3, 3}, {32, 3, 3}, {33, 3, 3},
        {21, 1, 2}, {51, 1, 2}, {100, 1, 2},
        {0, 1, 2}, {101, 1, 2}, {-4, 1, 2},   // outside the table: the two ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_type);
        EXPECT_EQ(point_pattern_of(c.m_type), c.pattern);
        EXPECT_EQ(section_points_of(point_pattern_of(c.m_type)), c.points);
    }
    int threes = 0;
    // The cases above name five types with pattern 3 (12, 13, 22, 32 and 33). Counting over 1..100
    // proves that no other type in the table has it.
    for (int m = 1; m <= 100; ++m) threes += PATTERN_BY_M_TYPE[static_cast<std::size_t>(m)] == 3;
    EXPECT_EQ(threes, 5);
    // Patterns 1..4: the ends, four points, ends and centre, five points.
    EXPECT_EQ(section_points_of(1), 2);
    EXPECT_EQ(section_points_of(2), 4);
    EXPECT_EQ(section_points_of(3), 3);
    EXPECT_EQ(section_points_of(4), 5);
    // 0 and 5 lie just outside the patterns 1..4 and give no points, where a type outside its
    // table still gets a pattern.
    EXPECT_EQ(section_points_of(0), 0);
    EXPECT_EQ(section_points_of(5), 0);
}

TEST(StaticDisplayModel, AllocateSizesElementsForTheSectionEntriesToo)
{
    StaticDisplayModel m;
    m.node_count = 7;
    m.element_count = 30;
    m.section_entry_count = 12;   // 30 elements and 12 entries: room for 42
    m.member_count = 9;
    m.arb_list_length = 4;
    m.allocate();
    // The entries enlarge only the arrays: element_count keeps its 30, and the sum comes from
    // element_all_count().
    EXPECT_EQ(m.element_count, 30);
    EXPECT_EQ(m.element_all_count(), 42);
    EXPECT_EQ(m.element_model_type.size(), 42u);
    EXPECT_EQ(m.element_section_no.size(), 42u);
    EXPECT_EQ(m.element_np.cols(), 42u);
    EXPECT_EQ(m.element_np.rows(), 5u);
    EXPECT_EQ(m.elem_model_no.size(), 42u);
    EXPECT_EQ(m.section_refs.cols(), 42u);
    EXPECT_EQ(m.member_sections.size(), 43u);   // one record more than elements
    for (const MemberSection& s : m.member_sections) EXPECT_EQ(s.shape, 0);
    EXPECT_EQ(m.member_code.size(), 9u);
    EXPECT_EQ(m.member_output.size(), 9u);
    EXPECT_EQ(m.member_length.size(), 9u);
    EXPECT_EQ(m.member_axis_matrix.rows(), 9u);
    EXPECT_EQ(m.element_display.rows(), 6u);
    EXPECT_EQ(m.node_xyz.cols(), 7u);
    EXPECT_EQ(m.arb_list.size(), 4u);
    // Columns count from 1, so 42 is the last one, belonging to the twelfth section entry; it must
    // exist and start cleared.
    for (float v : m.element_np.view().col(42)) EXPECT_EQ(v, 0.0f);
}

TEST(StaticDisplayModel, NegativeCountsAllocateNothing)
{
    StaticDisplayModel m;
    // Negative counts act as 0 and are not summed, or the total would be -4. The one extra member
    // section record remains, hence size 1 below.
    m.element_count = -3;
    m.section_entry_count = -1;
    m.arb_list_length = -2;
    m.allocate();
    EXPECT_EQ(m.element_all_count(), 0);
    EXPECT_EQ(m.element_model_type.size(), 0u);
    EXPECT_EQ(m.member_sections.size(), 1u);
    EXPECT_TRUE(m.arb_list.empty());
    m.reset();
    EXPECT_EQ(m.element_all_count(), 0);
}
