// The fixed axis table and the stress colour scale: the table's rows by
// hand, the two repaired rows ascending with ticks, and the colour scale's
// worked values, reversal, clamping and the guards of a zero limit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "presenter/section/axis_range.h"
#include "presenter/section/stress_colour.h"

using namespace dynview;

// A value equal to a row's maximum stays on that row (0.3 gives 0.3), one just above takes the
// next (0.31 gives 0.4), and the sign is dropped (-3 gives 3). Zero gets the smallest axis, so its
// length is never zero. 2000000 lies beyond the rows: it becomes its own maximum with a fifth as
// step, 400000, and there the sign is kept.
TEST(AxisRange, RowsAndBeyondTheTable)
{
    struct Case { float value, maximum, step; };
    const Case cases[] = {
        {0.0f, 0.000005f, 0.000001f}, {0.3f, 0.3f, 0.1f},         {0.31f, 0.4f, 0.1f},
        {-3.0f, 3.0f, 1.0f},          {2000000.0f, 2000000.0f, 400000.0f},
        {-2000000.0f, -2000000.0f, -400000.0f},                  {1000000.0f, 1000000.0f, 500000.0f},
        {45.0f, 50.0f, 10.0f},        {0.00008f, 0.0001f, 0.00002f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        float maximum = 0, step = 0;
        AXIS_RANGE(c.value, maximum, step);
        EXPECT_FLOAT_EQ(maximum, c.maximum);
        EXPECT_FLOAT_EQ(step, c.step);
    }
    float maximum = 0, step = 0;
    // NaN must reach both outputs; the zeros set before the call show that they were really
    // written.
    AXIS_RANGE(std::numeric_limits<float>::quiet_NaN(), maximum, step);
    EXPECT_TRUE(std::isnan(maximum));
    EXPECT_TRUE(std::isnan(step));
}

TEST(AxisRange, FineTableAscendsThroughItsMiddle)
{
    struct Case { float value, maximum, step; };
    const Case cases[] = {
        {0.0f, 0.4f, 0.1f}, {3.2f, 3.5f, 0.5f}, {60000.0f, 60000.0f, 12000.0f},
        {31.0f, 35.0f, 5.0f}, {38.0f, 40.0f, 10.0f}, {90.0f, 100.0f, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        float maximum = 0, step = 0;
        AXIS_RANGE_FINE(c.value, maximum, step);
        EXPECT_FLOAT_EQ(maximum, c.maximum);
        EXPECT_FLOAT_EQ(step, c.step);
    }
    // Every row of both tables: a value just below a row's maximum lands on
    // a row whose maximum is no smaller, and every step lies below its
    // maximum (each axis gets ticks).
    for (auto* range : {&AXIS_RANGE, &AXIS_RANGE_FINE}) {
        float previous = 0.0f;
        // Growing by 7 per cent a turn covers the thirteen decades in some 440 values for each
        // table.
        for (float v = 1e-7f; v < 1.0e6f; v *= 1.07f) {
            float maximum = 0, step = 0;
            range(v, maximum, step);
            // Leaves before the checks, so the fine table's order is compared only up to a maximum
            // of 50000; the 60000 case above covers what follows.
            if (maximum > 50000.0f && range == &AXIS_RANGE_FINE) break;
            EXPECT_GE(maximum, v);
            // As v only rises, a maximum that falls means a row out of order.
            EXPECT_GE(maximum, previous);
            EXPECT_LT(step, maximum);
            previous = maximum;
        }
    }
}

TEST(LogPeriodAxis, PositionsAreLogarithms)
{
    std::array<float, 27> positions{}, values{};
    std::array<std::int32_t, 27> labelled{};
    std::int32_t end = 0;
    LOG_PERIOD_AXIS_TABLE(positions, labelled, values, end);
    EXPECT_EQ(end, 19);
    // The expected positions fit log10(p) + 1.5: 10 gives 2.5, 1 gives 1.5 and 0.05 gives -1.30103
    // + 1.5 = 0.19897.
    EXPECT_NEAR(positions[19], 2.5f, 1e-6f);
    EXPECT_NEAR(positions[10], 1.5f, 1e-6f);
    EXPECT_NEAR(positions[0], 0.19897f, 1e-5f);
    EXPECT_FLOAT_EQ(values[26], 1000.0f);
    EXPECT_EQ(labelled[5], 1);
    EXPECT_EQ(labelled[6], 0);
}

TEST(StressColour, IndexAndBrushOfWorkedValues)
{
    struct Case { float stress, reversed; std::int32_t index, r, g, b; };
    const StressLimits limits{200.0f, -100.0f};
    // Each sign is scaled by its own limit, then truncated: 2 of 200 gives 50.5, so 50; -1 of 100
    // gives 49.5, so 49. Reversal mirrors the finished index and does not swap the limits: 100 of
    // 200 is 75, reversed 25. Stress past a limit stays at the end colour, as 400 does.
    const Case cases[] = {
        {0.0f, 0, 50, 255, 255, 255},    {200.0f, 0, 100, 0, 0, 100},    {-100.0f, 0, 0, 100, 0, 0},
        {2.0f, 0, 50, 255, 255, 255},    {-1.0f, 0, 49, 255, 250, 250},  {100.0f, 1, 25, 255, 130, 130},
        {100.0f, 0, 75, 130, 130, 255},  {400.0f, 0, 100, 0, 0, 100},    {-50.0f, 1, 75, 130, 130, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stress << " reversed " << c.reversed);
        std::int32_t index = -1, r = -1, g = -1, b = -1;
        STRESS_COLOUR_INDEX(index, limits, c.stress, c.reversed);
        STRESS_COLOUR_RGB(r, g, b, limits, c.stress, c.reversed);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(g, c.g);
        EXPECT_EQ(b, c.b);
    }
}

// The pen gets its colour through the index and the brush from the stress itself, so both must
// truncate alike or lines and filled cells would differ in colour. The sweep stays inside the
// limits of 100.
TEST(StressColour, BrushMatchesPenBetweenLimits)
{
    const StressLimits limits{100.0f, 100.0f};
    for (float s = -99.0f; s < 99.0f; s += 0.7f) {
        std::int32_t index = 0, r = 0, g = 0, b = 0;
        STRESS_COLOUR_INDEX(index, limits, s, 0.0f);
        STRESS_COLOUR_RGB(r, g, b, limits, s, 0.0f);
        const auto pen = stress_pen_colour(index);
        EXPECT_EQ(pen[0], r) << s;
        EXPECT_EQ(pen[1], g) << s;
        EXPECT_EQ(pen[2], b) << s;
    }
}

// With a zero limit there is no ratio to form: the sign alone picks an end of the scale, while
// zero and NaN take the white middle, 50.
TEST(StressColour, ZeroLimitsAndBadValuesStayInThePalette)
{
    const StressLimits zero{0.0f, 0.0f};
    struct Case { float stress; std::int32_t index, r, g, b; };
    const Case cases[] = {
        {5.0f, 100, 0, 0, 100}, {-5.0f, 0, 100, 0, 0}, {0.0f, 50, 255, 255, 255},
        {std::numeric_limits<float>::quiet_NaN(), 50, 255, 255, 255},
    };
    for (const Case& c : cases) {
        std::int32_t index = -1, r = -1, g = -1, b = -1;
        STRESS_COLOUR_INDEX(index, zero, c.stress, 0.0f);
        STRESS_COLOUR_RGB(r, g, b, zero, c.stress, 0.0f);
        EXPECT_EQ(index, c.index) << c.stress;
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(g, c.g);
        EXPECT_EQ(b, c.b);
    }
    std::int32_t index = -1;
    // 50 + 50 x 1e30 does not fit a 32-bit integer, so the clamp has to come before the
    // conversion; the same holds for minus infinity below.
    STRESS_COLOUR_INDEX(index, StressLimits{1.0f, 1.0f}, 1.0e30f, 0.0f);
    EXPECT_EQ(index, 100);
    STRESS_COLOUR_INDEX(index, StressLimits{1.0f, 1.0f}, -std::numeric_limits<float>::infinity(), 0.0f);
    EXPECT_EQ(index, 0);
}
