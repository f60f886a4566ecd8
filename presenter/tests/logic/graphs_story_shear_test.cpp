// Story members by their composite codes, and the shear and drift of two
// storeys worked by hand: a column per storey, the lower one standing i
// below j, the upper one turned over (i above j).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "presenter/graphs/story_shear.h"
#include "presenter/tests/logic/graphs_story_fixture.h"

namespace {

using storyfix::code;
using storyfix::TwoStoreys;

TEST(StoryShear, CompositeCodesSplitIntoTheirFields)
{
    struct Case { std::int32_t code; int kind, story, a, b, last; };
    const Case cases[] = {
        {-10305021, 1, 3, 5, 2, 1},   // column of story 3 on A 5, B 2
        {203040, 5, 2, 3, 4, 0},      // isolator of story 2 on A 3, B 4
        {10203040, 2, 2, 3, 4, 0},    // beam of the X frames
        {-40101011, 7, 1, 1, 1, 1},   // wall
        {99999, 0, 0, 0, 0, 0},       // a plain member number
        {-90101011, 8, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto f = dynview::split_member_code(c.code);
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.story, c.story);
        EXPECT_EQ(f.grid_a, c.a);
        EXPECT_EQ(f.grid_b, c.b);
        EXPECT_EQ(f.last_digit, c.last);
    }
    int r = -1;
    dynview::SPLIT_PACKED_NUMBER(-10305021, r, 3, 0, 0, 3);
    EXPECT_EQ(r, 1);
    dynview::SPLIT_PACKED_NUMBER(-10305021, r, 1, 2, 0, 0);
    EXPECT_EQ(r, 1);
    dynview::SPLIT_PACKED_NUMBER(-10305021, r, 2, 0, 2, 0);
    EXPECT_EQ(r, 0);
    dynview::SPLIT_PACKED_NUMBER(1234, r, 3, 0, 0, 4);
    EXPECT_EQ(r, 0);
}

TEST(StoryShear, SelectionByClassGridLineAndDirection)
{
    const std::vector<std::int32_t> codes{
        code(-1, 2, 1, 2, 1),   // 1 column, A 1, B 2
        code(-1, 2, 2, 1, 2),   // 2 column part ending in 2, A 2, B 1
        code(-2, 2, 1, 2, 1),   // 3 brace
        code(1, 2, 1, 2, 1),    // 4 beam: never taken
        code(0, 2, 1, 2, 0),    // 5 isolator
        code(-1, 3, 1, 2, 1),   // 6 column of another story
        120,                    // 7 plain number
    };
    struct Case { int cls, dir, grid; std::vector<std::int32_t> list; };
    const Case cases[] = {
        {0, 0, 0, {1, -2}},
        {1, 0, 0, {3, -5}},
        {2, 0, 0, {1, -2, 3, -5}},
        {0, 0, 2, {1}},       // grid line B 2
        {0, 1, 2, {-2}},      // grid line A 2
        {0, 7, 2, {}},        // no such direction
        {5, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.cls << " dir " << c.dir << " grid " << c.grid);
        int count = 0;
        dynview::SELECT_STORY_MEMBERS(count, 7, codes, {}, c.cls, c.dir, c.grid, 2);
        ASSERT_EQ(count, static_cast<int>(c.list.size()));
        std::vector<std::int32_t> list(count);
        int mode = 1;
        dynview::SELECT_STORY_MEMBERS(mode, 7, codes, list, c.cls, c.dir, c.grid, 2);
        EXPECT_EQ(mode, count);
        EXPECT_EQ(list, c.list);
    }
}

// Lists the stories as the window does: the members of each found story
// after one another, with end positions and ordinals.
struct Listing {
    dynview::StoryListing table;
    std::vector<std::int32_t> list;
    int ns = 0;
};
Listing list_stories(const TwoStoreys& m, std::vector<int> stories, std::vector<float> heights)
{
    Listing l;
    l.table.listed = static_cast<int>(stories.size());
    for (std::size_t k = 0; k < stories.size(); ++k) {
        int c = 0;
        dynview::SELECT_STORY_MEMBERS(c, 3, m.codes, {}, 0, 0, 0, stories[k]);
        std::vector<std::int32_t> part(c);
        int mode = 1;
        dynview::SELECT_STORY_MEMBERS(mode, 3, m.codes, part, 0, 0, 0, stories[k]);
        l.list.insert(l.list.end(), part.begin(), part.end());
        l.table.height[k] = heights[k];
        if (c > 0) {
            l.table.ends[k] = static_cast<int>(l.list.size());
            l.table.ordinal[k] = ++l.ns;
        }
    }
    return l;
}

TEST(StoryShear, TwoStoreysByHand)
{
    const TwoStoreys m;
    const Listing l = list_stories(m, {1, 2}, {300, 300});
    ASSERT_EQ(l.ns, 2);
    const int n = 2;   // pair 0 is zero, pair 1 from stored step 0
    std::vector<float> h(2 * n * 2, -1.0f);
    float max_drift = -1, max_shear = -1;
    dynview::CAL_STORY_SHEAR_DRIFT(h, max_drift, max_shear, n, l.ns, m.data(), l.table, l.list, 0, 0);
    // Storey 1: upper node 2 at 1 cm minus lower node 1 at 0; shear 50.
    // Storey 2: upper node 3 at 3 cm minus lower node 2 at 1 cm; shear 20.
    const float expected[8] = {0, 0, 50.0f, 1.0f, 0, 0, 20.0f, 2.0f};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(h[i], expected[i]) << "element " << i;
    EXPECT_FLOAT_EQ(max_drift, 2.0f);
    EXPECT_FLOAT_EQ(max_shear, 50.0f);

    // Direction Y: drifts 0.5 and -0.25 (node 3 moved back), shear from F6.
    dynview::CAL_STORY_SHEAR_DRIFT(h, max_drift, max_shear, n, l.ns, m.data(), l.table, l.list, 1, 0);
    EXPECT_FLOAT_EQ(h[2], 7.0f);
    EXPECT_FLOAT_EQ(h[3], 0.5f);
    EXPECT_FLOAT_EQ(h[7], -0.25f);
}

TEST(StoryShear, DriftAnglesTakeTheHeightOfTheirOwnStory)
{
    // Story 3 has no members: its row's height must not go to story 1.
    const TwoStoreys m;
    const Listing l = list_stories(m, {3, 1, 2}, {999.0f, 250.0f, 400.0f});
    ASSERT_EQ(l.ns, 2);
    std::vector<float> h(2 * 2 * 2);
    float max_drift = 0, max_shear = 0;
    dynview::CAL_STORY_SHEAR_DRIFT(h, max_drift, max_shear, 2, l.ns, m.data(), l.table, l.list, 0, 1);
    EXPECT_FLOAT_EQ(h[3], 1.0f / 250.0f);
    EXPECT_FLOAT_EQ(h[7], 2.0f / 400.0f);
    EXPECT_FLOAT_EQ(max_drift, 2.0f / 400.0f);
}

TEST(StoryShear, StoryWithoutAMemberEndingInOneGivesNoPoint)
{
    const TwoStoreys m;
    const Listing l = list_stories(m, {4}, {300});
    ASSERT_EQ(l.ns, 1);
    ASSERT_EQ(l.list, std::vector<std::int32_t>{-3});
    std::vector<float> h(2 * 3, -1.0f);
    float max_drift = -1, max_shear = -1;
    dynview::CAL_STORY_SHEAR_DRIFT(h, max_drift, max_shear, 3, l.ns, m.data(), l.table, l.list, 0, 1);
    for (float v : h) EXPECT_EQ(v, 0.0f);   // finite, nothing averaged over no member
    EXPECT_EQ(max_drift, 0.0f);
    EXPECT_EQ(max_shear, 0.0f);
}

TEST(StoryShear, OnePairIsZeroAndMarkerStaysOnTheCurve)
{
    const TwoStoreys m;
    const Listing l = list_stories(m, {1}, {300});
    std::vector<float> h(2, -1.0f);
    float max_drift = -1, max_shear = -1;
    dynview::CAL_STORY_SHEAR_DRIFT(h, max_drift, max_shear, 1, l.ns, m.data(), l.table, l.list, 0, 0);
    EXPECT_EQ(h[0], 0.0f);
    EXPECT_EQ(h[1], 0.0f);
    EXPECT_EQ(max_shear, 0.0f);

    EXPECT_EQ(dynview::story_marker_pair(2.5f, 100.0f, 1000), 250);
    EXPECT_EQ(dynview::story_marker_pair(12.0f, 100.0f, 1000), 999);   // past the end: the last pair
    EXPECT_EQ(dynview::story_marker_pair(-1.0f, 100.0f, 1000), 0);
    EXPECT_EQ(dynview::story_marker_pair(1.0f, 100.0f, 0), -1);
}

TEST(StoryShear, TickLabelsShowTheDecimalsTheirStepNeeds)
{
    struct Case { float value, step; const char* text; };
    const Case cases[] = {
        {0.004f, 0.002f, "0.004"},   // drift angles in print: not 0.00
        {0.006f, 0.002f, "0.006"},
        {4.0f, 2.0f, "  4"},         // the same angles times 1000 on screen
        {-10.0f, 2.0f, "-10"},
        {500.0f, 500.0f, "  500"},   // shear 1234: axis 2000 every 500
        {0.000003f, 0.000001f, "0.000003"},
        {0.4f, 0.2f, "0.4"},
    };
    for (const Case& c : cases) EXPECT_EQ(dynview::story_tick_label(c.value, c.step), c.text) << c.value;
}

}  // namespace
