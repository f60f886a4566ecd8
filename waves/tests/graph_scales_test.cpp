// The scale rules of the wave and spectrum graphs against worked values.
#include "waves/graph_scales.h"

#include <gtest/gtest.h>

TEST(GraphScales, LargestValueOfAWave)
{
    float m = 0;
    const float zeros[3] = {0, 0, 0};
    qg::app::MAX_ABS_VALUE(3, zeros, m);
    EXPECT_EQ(m, 1.0f);
    const float w[3] = {2, -7.5f, 3};
    qg::app::MAX_ABS_VALUE(3, w, m);
    EXPECT_EQ(m, 7.5f);
}

TEST(GraphScales, LogarithmicOffset)
{
    float out = 0;
    rg::LOG_SCALE_OFFSET(out, 50.0f, 4);
    EXPECT_NEAR(out, 2.5f, 1e-6);
}

// The steps by the units a second takes and the labels' width: a minute
// over 960 pixels (16 a second) ticks every second and labels every 5 s
// ("55" is 20 wide); 1310 s over the same width (0.73 a second) ticks
// every 5 s and labels every 100 s ("1300" is 34 wide); a narrow graph or
// wider labels take the next steps.
TEST(GraphScales, TimeAxisStepsKeepTicksAndLabelsApart)
{
    struct Case { float duration, length, tick_room, label_width, gap; int tick, label, mark; };
    const Case cases[] = {
        {60, 960, 3, 20, 8, 1, 5, 10},
        {1310, 960, 3, 34, 8, 5, 100, 50},
        {120, 960, 3, 27, 8, 1, 5, 10},      // 8 a second: 5 s are 40 wide
        {120, 480, 3, 27, 8, 1, 10, 10},     // 4 a second: 10 s labels
        {600, 960, 3, 27, 8, 2, 50, 20},     // 1.6 a second: 2 s ticks, 50 s labels
        {300, 960, 3, 20, 8, 1, 10, 10},     // 3.2 a second: 10 s labels
        {600, 960, 3, 10, 4, 2, 10, 20},     // short labels: 10 s, on a tick (not 5 s)
        {100, 4000, 40, 200, 100, 1, 10, 10},  // paper units: "100" 200 wide
        {24.9f, 1000, 3, 20, 8, 1, 5, 10},
        {0, 960, 3, 20, 8, 1, 5, 10},        // nothing to scale: a minute's steps
        {60, 0, 3, 20, 8, 1, 5, 10},
        {4, 960, 3, 10, 8, 1, 1, 10},        // too short for two 5 s labels: every second
        {9, 960, 3, 10, 8, 1, 1, 10},        // one 5 s label only: every second
        {9, 30, 3, 10, 8, 1, 10, 10},        // 1 and 2 s too narrow: the least step that fits stays
        {10, 960, 3, 10, 8, 1, 5, 10},       // two 5 s labels: as before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.duration << " s over " << c.length);
        const qg::app::TimeAxisSteps s = qg::app::TIME_AXIS_STEPS(c.duration, c.length, c.tick_room, c.label_width, c.gap);
        EXPECT_EQ(s.tick, c.tick);
        EXPECT_EQ(s.label, c.label);
        EXPECT_EQ(s.mark, c.mark);
        if (c.duration > 0 && c.length > 0) {
            EXPECT_GE(s.label * c.length / c.duration, c.label_width + c.gap);
            EXPECT_GE(s.tick * c.length / c.duration, c.tick_room);
            EXPECT_EQ(s.label % s.tick, 0);
        }
    }
}
