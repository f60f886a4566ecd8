// The mode window's time factors against the closed forms, and its axes.
#include <gtest/gtest.h>

#include <cmath>

#include "presenter/graphs/mode_numbers.h"

namespace {

// The expected values are worked out in double precision, and 1e-5 leaves room for the
// single-precision results.
TEST(ModeNumbers, TimeFactorsFollowTheDampedOscillation)
{
    struct Case { float omega, h, t, a; };
    // The last case has h = 0, so its decay is exp(0) = 1 and the damped sine must equal the
    // undamped one; its amplitude of -1 checks that the sign is kept.
    const Case cases[] = {{10.0f, 0.05f, 2.0f, 1.5f}, {6.2831853f, 0.02f, 0.3f, 2.0f}, {3.0f, 0.0f, 1.1f, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "omega " << c.omega << " t " << c.t);
        const double wt = double(c.omega) * c.t;
        const double decay = std::exp(-double(c.h) * c.omega * c.t);
        EXPECT_NEAR(dynview::mode_sin_factor(c.omega, c.t, c.a), c.a * std::sin(wt), 1e-5);
        EXPECT_NEAR(dynview::mode_damped_cos_factor(c.omega, c.h, c.t, c.a), decay * c.a * std::cos(wt), 1e-5);
        EXPECT_NEAR(dynview::mode_damped_sin_factor(c.omega, c.h, c.t, c.a), decay * c.a * std::sin(wt), 1e-5);
    }
    // h = 0.05, omega = 10 rad/s, t = 2 s: the decay is e^-1.
    EXPECT_NEAR(dynview::mode_damped_cos_factor(10.0f, 0.05f, 2.0f, 1.0f) / std::cos(20.0), std::exp(-1.0), 1e-5);
    // At t = 0 the sine is 0 and both the decay and the cosine are 1, so exact equality can be
    // asked for.
    EXPECT_EQ(dynview::mode_sin_factor(10.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(dynview::mode_damped_cos_factor(10.0f, 0.05f, 0.0f, 3.0f), 3.0f);
}

TEST(ModeNumbers, ModeNumberAxisLabelsByCount)
{
    struct Case { int n, every, last; const char* format; };
    // Counts on either side of a change are paired: 10 modes label every one, 11 every fifth, 49
    // still every fifth, 50 every tenth. The last label is the largest multiple within the count,
    // so 49 gives 45.
    const Case cases[] = {{7, 1, 7, "%2d"}, {10, 1, 10, "%2d"}, {11, 5, 10, "%2d"}, {30, 5, 30, "%2d"},
                          {49, 5, 45, "%2d"}, {50, 10, 50, "%3d"}, {120, 10, 120, "%3d"}, {0, 1, 0, "%2d"}};
    for (const Case& c : cases) {
        const auto t = dynview::mode_axis_ticks(c.n);
        EXPECT_EQ(t.every, c.every) << c.n;
        EXPECT_EQ(t.last, c.last) << c.n;
        EXPECT_STREQ(t.format, c.format) << c.n;
    }
}

TEST(ModeNumbers, PeriodAndParticipationAxis)
{
    struct Case { float v, top, step; int screen, print; };
    // A value of 1.0 already takes the next axis, up to 2.0, while 7.3 is its own top: seven whole
    // steps fit in print, and the screen's eighth tick lies beyond it.
    const Case cases[] = {
        {0.25f, 0.3f, 0.05f, 7, 6},   // 0.05 .. 0.35 on screen, .. 0.30 in print
        {5.0f, 5.0f, 1.0f, 6, 5},
        {7.3f, 7.3f, 1.0f, 8, 7},
        {0.1f, 0.2f, 0.05f, 5, 4},    // the stored single 0.1 is not below 0.1
        {0.05f, 0.1f, 0.02f, 6, 5},
        {1.0f, 2.0f, 0.5f, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        const auto a = dynview::mode_value_axis(c.v);
        EXPECT_FLOAT_EQ(a.top, c.top);
        EXPECT_FLOAT_EQ(a.step, c.step);
        EXPECT_EQ(dynview::mode_value_ticks(a, false), c.screen);
        EXPECT_EQ(dynview::mode_value_ticks(a, true), c.print);
    }
    // With one decimal, ticks at 0.05 and 0.10 would both read 0.1.
    EXPECT_STREQ(dynview::mode_value_format(0.05f), "%3.2f");
    EXPECT_STREQ(dynview::mode_value_format(0.5f), "%3.1f");
}

}  // namespace
