// The suite's one rule of the values no picture can show: not finite, or
// of a magnitude from 1e20 on, either sign; every value below it shows.
#include "display/result_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

TEST(ResultValues, OnlyFiniteValuesBelowTheMagnitudeShow)
{
    struct Case { double v; bool shown; };
    const Case cases[] = {
        {0.0, true},
        {-3.2, true},
        {9.99e19, true},
        {-9.99e19, true},
        {1.0e20, false},
        {-1.0e20, false},
        {3.4e38, false},                                          // a float's largest, as a damaged file gives it
        {std::numeric_limits<double>::infinity(), false},
        {-std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(dyn::disp::showable(c.v), c.shown);
    }
}

// The block scan against the rule value by value: every float at the edge
// of the rule (the floats on either side of 1e20, the largest, the
// infinities, NaNs, a subnormal, both zeros), alone in a block of showable
// values at its first, a middle, the last place of a block of 64 and in
// the short tail after whole blocks.
TEST(ResultValues, TheBlockScanKeepsTheRuleOfEveryFloat)
{
    const float limit = 1.0e20f;   // the float nearest 1e20, above it
    const float cases[] = {
        0.0f, -0.0f, 1.5f, std::nextafter(limit, 0.0f), -std::nextafter(limit, 0.0f), limit, -limit,
        std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN(),
    };
    const std::size_t sizes[] = {1, 64, 150};
    for (const float v : cases) {
        const bool shown = dyn::disp::showable(double(v));
        for (const std::size_t size : sizes)
            for (const std::size_t at : {std::size_t(0), size / 2, size - 1}) {
                SCOPED_TRACE(testing::Message() << v << " at " << at << " of " << size);
                std::vector<float> block(size, -2.5e19f);
                block[at] = v;
                EXPECT_EQ(dyn::disp::all_showable(block), shown);
            }
    }
    EXPECT_FALSE(dyn::disp::showable(double(1.0e20f)));
    EXPECT_TRUE(dyn::disp::showable(double(std::nextafter(1.0e20f, 0.0f))));
    EXPECT_TRUE(dyn::disp::all_showable({}));
}
