// The window properties' decisions: the group list of the group display,
// and what the presentation dialog's choices switch on.
#include <gtest/gtest.h>

#include "appkit/logic/window_properties.h"

namespace {

using namespace appkit;

TEST(WindowProperties, ApplyGroupList)
{
    struct Case { std::array<int, 10> list; int groups; int on; std::vector<std::int32_t> flags; };
    const Case cases[] = {
        {{3, -7, 12}, 12, 1, {0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1}},   // 3 to 7 and 12
        {{5}, 6, 1, {0, 0, 0, 0, 1, 0}},                              // 5 alone
        {{0, 3}, 6, 0, {9, 9, 9, 9, 9, 9}},                           // first 0: off, flags untouched
        {{2, 40}, 4, 1, {0, 1, 0, 1}},                                // 40 clamped to 4
        {{4, -2, -3}, 4, 1, {0, 0, 1, 1}},   // -2 is not beyond 4: nothing, but 2 becomes current; -3 adds 3
        {{-3}, 4, 1, {1, 1, 1, 0}},                                   // a range from the start
        {{1, 0, 3}, 4, 1, {1, 0, 0, 0}},                              // the walk stops at the first 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list[0]);
        std::array<int, 10> list = c.list;
        std::vector<std::int32_t> flags(std::size_t(c.groups), 9);
        EXPECT_EQ(ApplyGroupList(list, c.groups, flags), c.on);
        EXPECT_EQ(flags, c.flags);
    }
}

dyn::disp::DisplayModel two_groups(int elements)
{
    dyn::disp::DisplayModel m;
    m.node_count = 2;
    m.element_count = elements;
    m.member_count = 1;
    m.display_member_count = 1;
    m.allocate();
    m.node_xyz(1, 2) = 400.0f;
    m.node_xyz(3, 2) = -100.0f;
    m.member_group_max = 2;
    return m;
}

TEST(WindowProperties, ChoicesSwitchOnTheBuffersTheyDraw)
{
    const auto model = two_groups(1);
    PresentationChoice c = presentation_choice(PresentationSettings{}, {});
    c.colouring = 1;
    c.arrows = 1;
    c.group_display = 1;
    c.groups = {2};
    c.origin_options = {1, 0, 2};
    c.origin_values = {9.0f, 9.0f, 7.5f};
    c.displacement = 2;
    PresentationSettings before;
    before.origin_offsets = {1, 1, 1};
    const PresentationOutcome out = apply_presentation(c, before, model);
    EXPECT_TRUE(out.needs_member);
    EXPECT_TRUE(out.needs_force);
    EXPECT_FALSE(out.needs_mass);
    EXPECT_EQ(out.settings.group_display, 1);
    EXPECT_EQ(out.settings.group_visible, (std::vector<std::int32_t>{0, 1}));
    // Screen centre: the middle of the node x (0 and 400); a value as given; else 0.
    EXPECT_FLOAT_EQ(out.settings.origin_offsets[0], 200.0f);
    EXPECT_FLOAT_EQ(out.settings.origin_offsets[1], 0.0f);
    EXPECT_FLOAT_EQ(out.settings.origin_offsets[2], 7.5f);
    // Only displacements are filled: the other kinds are not taken.
    EXPECT_EQ(out.settings.displacement_kind, 0);

    // More than 1000 element records never use the group display.
    const PresentationOutcome many = apply_presentation(c, before, two_groups(1001));
    EXPECT_EQ(many.settings.group_display, 0);
    // Nothing chosen: no buffer.
    const PresentationOutcome plain = apply_presentation(presentation_choice(PresentationSettings{}, {}), before, model);
    EXPECT_FALSE(plain.needs_member || plain.needs_force || plain.needs_mass);
}

}  // namespace
