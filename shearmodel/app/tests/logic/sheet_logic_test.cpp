// The decisions of the Lumped Mass sheet: its rows and blocks, the rule
// list, and the member information of a generated model.
#include <gtest/gtest.h>

#include "builderkit/tests/shear_fixture.h"
#include "shearmodel/app/logic/sheet_logic.h"

namespace {

using namespace sm::app;

// 7 stories: rows 1-7 show stories 7..1, the rest hidden; 25 stories: the
// lower block 20..1, the upper 25..21 on rows 1-5.
TEST(SheetRows, TheHighestStoryOfTheBlockIsOnTheTopRow)
{
    struct Case { int stories, block, row, story; };
    const Case cases[] = {{7, 0, 1, 7}, {7, 0, 7, 1}, {7, 0, 8, 0}, {25, 0, 1, 20}, {25, 0, 20, 1},
                          {25, 1, 1, 25}, {25, 1, 5, 21}, {25, 1, 6, 0}, {20, 0, 20, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(story_of_row(shown_block(c.stories, c.block), c.row), c.story)
            << c.stories << " " << c.block << " " << c.row;
}

TEST(SheetRows, RuleListAndRowState)
{
    EXPECT_EQ(rule_entry(0), 2);
    EXPECT_EQ(rule_entry(4), 3);
    EXPECT_EQ(rule_entry(12), 5);
    const SpringRowState bilinear = spring_row_state(3);
    EXPECT_FALSE(bilinear.k3);
    EXPECT_FALSE(bilinear.q2);
    EXPECT_FALSE(bilinear.alpha);
    EXPECT_TRUE(spring_row_state(2).alpha);
    const SpringRowState ro = spring_row_state(5);
    EXPECT_FALSE(ro.k1);
    EXPECT_TRUE(ro.detail);
}

TEST(MemberInformation, SpringAndDamperOfTheGoldenBuilding)
{
    const smfix::Building b = smfix::golden_building();
    const MemberInformation spring = member_information(b.model, 3);
    EXPECT_EQ(spring.nodeI, 4);
    EXPECT_EQ(spring.nodeJ, 5);
    EXPECT_EQ(spring.kind, "３次元せん断弾塑性");
    EXPECT_EQ(spring.analysis, "弾塑性");
    EXPECT_EQ(spring.endI, "固定");
    EXPECT_EQ(spring.element, 3);
    EXPECT_EQ(spring.story, 1);
    EXPECT_EQ(spring.yAxis, 2);
    EXPECT_EQ(member_information(b.model, 5).kind, "3次元制震Maxwell");
    EXPECT_EQ(member_information(b.model, 6).member, 0);   // no such member
    const sm::MemberPosition p = sm::decode_member_position(-1234567);
    EXPECT_EQ(p.story, 12);
    EXPECT_EQ(p.xLine, 34);
    EXPECT_EQ(p.yLine, 56);
}

}  // namespace
