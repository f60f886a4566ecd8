// The amplitude axis of the spectrum window: the division table's rows as
// worked by hand from the leading value of the maximum.
#include <gtest/gtest.h>

#include <vector>

#include "presenter/graphs/axis_ticks.h"

namespace {

TEST(AxisTicks, LeadingValuePicksCountTopAndLabelCodes)
{
    struct Case {
        float value, fallback;
        int count;
        float top;
        int size_class, decade;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 6, 1.2f, 0, 1},     // d = 10: top 12 tenths in six steps
        {0.25f, 0.0f, 7, 0.28f, 0, 2},   // p = 1 gives 2, p = 2 gives 25
        {2.5f, 0.0f, 4, 3.0f, 1, 1},     // d = 2: top 3 in steps of 0.75
        {13.99f, 0.0f, 7, 14.0f, 1, 1},
        {35.0f, 0.0f, 5, 40.0f, 1, 2},   // 3.5 tens: top 4 tens, steps of 8
        {0.0f, 1.0f, 6, 1.2f, 0, 1},     // the fallback stands in for 0
        {0.004f, 0.0f, 5, 0.005f, 0, 3}, // d = 4: top 5 thousandths
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        std::vector<float> ticks(7, -1.0f);
        int count = 0, size_class = -1, decade = -1;
        dynview::AXIS_TICKS(c.fallback, Vec1<float>(ticks), count, c.value, size_class, decade);
        ASSERT_EQ(count, c.count);
        EXPECT_NEAR(ticks[count - 1], c.top, 1e-5f * c.top);
        for (int j = 1; j <= count; ++j) EXPECT_NEAR(ticks[j - 1], c.top * j / count, 1e-5f * c.top);
        EXPECT_EQ(size_class, c.size_class);
        EXPECT_EQ(decade, c.decade);
    }
}

TEST(AxisTicks, ZeroWithoutFallbackIsOneTickAndNegativeGetsFifths)
{
    std::vector<float> ticks(7, -1.0f);
    int count = 0, size_class = 9, decade = 9;
    dynview::AXIS_TICKS(0.0f, Vec1<float>(ticks), count, 0.0f, size_class, decade);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(ticks[0], 0.0f);
    EXPECT_EQ(decade, 9);   // untouched

    dynview::AXIS_TICKS(0.0f, Vec1<float>(ticks), count, -3.0f, size_class, decade);
    ASSERT_EQ(count, 5);
    const float expected[5] = {-0.6f, -1.2f, -1.8f, -2.4f, -3.0f};
    for (int j = 0; j < 5; ++j) EXPECT_NEAR(ticks[j], expected[j], 1e-5f);
    EXPECT_EQ(size_class, 0);   // at most 1, as the search saw it
    EXPECT_EQ(decade, 9);
}

TEST(AxisTicks, BeyondTwentyDecadesIsFifthsWithoutOverflow)
{
    std::vector<float> ticks(7);
    int count = 0, size_class = 7, decade = 7;
    dynview::AXIS_TICKS(0.0f, Vec1<float>(ticks), count, 1.0e30f, size_class, decade);
    ASSERT_EQ(count, 5);
    EXPECT_NEAR(ticks[4], 1.0e30f, 1e24f);
    EXPECT_EQ(decade, 7);
}

TEST(AxisTicks, LabelFormatBySizeClassAndDecade)
{
    EXPECT_STREQ(dynview::amplitude_label_format(0, 1), "%4.1f");
    EXPECT_STREQ(dynview::amplitude_label_format(0, 4), "%5.4f");
    EXPECT_STREQ(dynview::amplitude_label_format(1, 1), "%4.2f");
    EXPECT_STREQ(dynview::amplitude_label_format(1, 3), "%4.0f");
    EXPECT_EQ(dynview::amplitude_label_format(1, 5), nullptr);
}

}  // namespace
