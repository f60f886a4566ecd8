// The encodings of the section messages, as sender and receiver read them.
#include <gtest/gtest.h>

#include "presenter/shell/section_messages.h"

namespace {

using namespace dynview;

TEST(SectionMessages, MemberAndPointForms)
{
    // The first word is member * 10 + point class, 123 * 10 + 2 = 1232; the second is point * 100
    // + position, 15 * 100 + 2 = 1502.
    const SectionMemberWords point = DecodeSectionMember(1232, 1502);
    EXPECT_FALSE(point.member_form);
    EXPECT_EQ(point.member, 123);
    EXPECT_EQ(point.point_class, 2);
    EXPECT_EQ(point.point, 15);
    EXPECT_EQ(point.position, 2);
    EXPECT_EQ(EncodeSectionPoint(123, 2, 15, 2), MessageWords(1232, 1502));

    // In the member form the first word is the plain member number and the second is 1000000 plus
    // the position.
    const SectionMemberWords member = DecodeSectionMember(57, 1000003);
    EXPECT_TRUE(member.member_form);
    EXPECT_EQ(member.member, 57);
    EXPECT_EQ(member.position, 3);
    EXPECT_EQ(EncodeSectionMember(57, 3), MessageWords(57, 1000003));
    EXPECT_EQ(DecodeSectionMember(57, 1000000 + 103).position, 3);   // the position is taken mod 100
    // One below a million is still read as the point form.
    EXPECT_FALSE(DecodeSectionMember(57, 999999).member_form);
}

TEST(SectionMessages, PositionsOutsideTheMemberShowTheFirst)
{
    struct Case { int position, count, shown; };
    // A position is valid from 0 to count - 1. Anything else goes back to 0, not to the nearest
    // end: 3 of 2 shows 0, not 1. A member without positions also gives 0.
    const Case cases[] = {{3, 2, 0}, {2, 2, 0}, {1, 2, 1}, {0, 0, 0}, {-1, 3, 0}, {4, 5, 4}};
    for (const Case& c : cases) EXPECT_EQ(ClampSectionPosition(c.position, c.count), c.shown) << c.position;
}

TEST(SectionMessages, PositionAndViewChanges)
{
    // The second word selects the meaning: 200 asks for fibre display in mode 2, while small
    // values such as 3 are a section item. 99 still counts as an item.
    const SectionPositionWords curve = DecodeSectionPosition(4, 200);
    EXPECT_TRUE(curve.fibre);
    EXPECT_EQ(curve.fibre_display_mode, 2);
    EXPECT_EQ(curve.position, 4);
    const SectionPositionWords arrows = DecodeSectionPosition(1, 3);
    EXPECT_FALSE(arrows.fibre);
    EXPECT_EQ(arrows.section_item, 3);
    EXPECT_FALSE(DecodeSectionPosition(1, 99).fibre);

    // Here the item is in the first word and the position in the second, where 10001 gives
    // position 1 and asks for a view reset; 10002 does not.
    const SectionViewWords view = DecodeSectionView(3, 10001, false);
    EXPECT_TRUE(view.section);
    EXPECT_EQ(view.position, 1);
    EXPECT_EQ(view.section_item, 3);
    EXPECT_TRUE(view.reset_view);
    EXPECT_FALSE(DecodeSectionView(0, 10002, false).reset_view);
    // The last argument tells whether strains are present.
    EXPECT_EQ(DecodeSectionView(2, 0, true).fibre_display_mode, 2);
    EXPECT_EQ(DecodeSectionView(2, 0, false).fibre_display_mode, 1);   // no strains: the stress history
}

}  // namespace
