// The answer of Properties of Window (dialog 144), the origins and marks
// it leaves for the window's next showing.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "appkit/logic/option_settings.h"

namespace {

// The answer of dialog 144 over nodes spanning x -150..250, y 0..0,
// z 0..650: the centre of a range is (min + max) / 2 (worked by hand), a
// typed value is taken as it is, no choice is 0; group 0 turns colouring
// off; Cancel changes nothing.
TEST(OptionSettings, TheAnswerTakesTheOriginsAndTheMarks)
{
    // Nodes (3, 3), column-major: x -150, 250, 0; y 0; z 0, 300, 650.
    const std::vector<float> nodes{-150.0f, 0.0f, 0.0f, 250.0f, 0.0f, 300.0f, 0.0f, 0.0f, 650.0f};
    const Mat1<const float> xyz(nodes, 3, 3);
    appkit::OptionWindowState p;
    float arrow = 1.0f;
    struct Case {
        std::array<int, 3> choices;
        int colouring, group;
        std::array<float, 3> offsets;
        int colouring_after;
    };
    const Case cases[] = {
        {{1, 1, 1}, 1, 2, {50.0f, 0.0f, 325.0f}, 1},
        {{2, 0, 1}, 1, 0, {-7.5f, 0.0f, 325.0f}, 0},
        {{0, 2, 0}, 0, 1, {0.0f, -7.5f, 0.0f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choices[0] * 100 + c.choices[1] * 10 + c.choices[2]);
        const bool ok = appkit::run_option_properties(p, arrow, 3, xyz, [&](appkit::OptionSettings& f) {
            f.origin_options = c.choices;
            f.origin_values = {-7.5f, -7.5f, -7.5f};
            f.group_colouring = c.colouring;
            f.group_number = c.group;
            f.boundaries = 1;
            f.arrow = 2.5f;
            return 1;
        });
        ASSERT_TRUE(ok);
        EXPECT_FLOAT_EQ(arrow, 2.5f);
        EXPECT_EQ(p.offsets, c.offsets);
        EXPECT_EQ(p.options.group_colouring, c.colouring_after);
        EXPECT_EQ(p.options.boundaries, 1);
        EXPECT_EQ(p.choices, c.choices);
    }
    // The next showing: the last choices and the offsets as the values.
    const appkit::OptionWindowState before = p;
    EXPECT_FALSE(appkit::run_option_properties(p, arrow, 3, xyz, [&](appkit::OptionSettings& f) {
        EXPECT_EQ(f.origin_options, before.choices);
        EXPECT_EQ(f.origin_values, before.offsets);
        EXPECT_FLOAT_EQ(f.arrow, 2.5f);
        f.boundaries = 0;
        f.arrow = 9.0f;
        f.origin_options = {1, 1, 1};
        return 2;
    }));
    EXPECT_EQ(p.options.boundaries, 1);
    EXPECT_EQ(p.offsets, before.offsets);
    EXPECT_EQ(p.choices, before.choices);
    EXPECT_FLOAT_EQ(arrow, 2.5f);

    // No nodes: the centre is 0.
    appkit::OptionWindowState empty;
    appkit::run_option_properties(empty, arrow, 0, Mat1<const float>(), [](appkit::OptionSettings& f) {
        f.origin_options = {1, 1, 1};
        return 1;
    });
    EXPECT_EQ(empty.offsets, (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
}

}  // namespace
