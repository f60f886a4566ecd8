// The suite's one rule of the values no picture can show: not finite, or
// of a magnitude from 1e20 on, either sign; every value below it shows.
#include "display/result_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
