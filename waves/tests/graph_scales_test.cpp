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
