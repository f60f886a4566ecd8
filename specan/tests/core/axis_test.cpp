// The value-axis rules on the cases worked out by hand from the rule
// tables: leading value, decade, axis top and tick steps.
#include <gtest/gtest.h>

#include <vector>

#include "specan/core/axis.h"

namespace {

struct Want {
    float data_max, user_max;
    int count;
    float step;
    int range, exponent;
};

// Tick j is expected at j steps, so the first stands one step above zero. The tolerance grows with
// the axis top: 7 ticks of 40 allow 1e-5 · 280 = 0.0028.
void expect_ticks(const std::vector<float>& t, int count, float step, const char* what)
{
    for (int j = 1; j <= count; ++j) EXPECT_NEAR(t[std::size_t(j - 1)], j * step, 1e-5f * count * step) << what << " " << j;
}

}  // namespace

TEST(SpectrumAxis, Table)
{
    const Want cases[] = {
        {0.35f, 0.0f, 5, 0.08f, 0, 1},    // top 0.4
        {250.0f, 0.0f, 7, 40.0f, 1, 2},   // top 280
        {1.0f, 0.0f, 6, 0.2f, 0, 1},      // top 1.2
        {0.25f, 0.0f, 7, 0.04f, 0, 2},    // k = 2 is not above 2: top 0.28
        {80.0f, 500.0f, 6, 100.0f, 1, 3}, // the user's maximum: top 600
        {30.0f, 0.0f, 7, 5.0f, 1, 1},     // top 35
    };
    for (const Want& w : cases) {
        // Both routines must give the same ticks, count, range and exponent for each row.
        for (int b = 0; b < 2; ++b) {
            std::vector<float> t(7, -1.0f);
            int count = 0, range = -1, exponent = -1;
            if (b == 0) sa::SPECTRUM_AXIS_TICKS(w.data_max, Vec1<float>(t), count, w.user_max, range, exponent);
            else sa::SPECTRUM_AXIS_TICKS_B(w.data_max, Vec1<float>(t), count, w.user_max, range, exponent);
            EXPECT_EQ(count, w.count) << w.data_max;
            EXPECT_EQ(range, w.range) << w.data_max;
            EXPECT_EQ(exponent, w.exponent) << w.data_max;
            expect_ticks(t, count, w.step, "spectrum");
        }
    }
    // A zero maximum with no user maximum leaves one tick, at 0; starting the array at -1 shows
    // that the routine wrote it.
    std::vector<float> t(7, -1.0f);
    int count = 0, range = -1, exponent = -1;
    sa::SPECTRUM_AXIS_TICKS(0.0f, Vec1<float>(t), count, 0.0f, range, exponent);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(t[0], 0.0f);
}

TEST(WaveAxis, Table)
{
    // Three steps of 7/3 end at 7, and two of 2.5 end at 5, above the maximum of 4.
    const Want cases[] = {
        {250.0f, 250.0f, 7, 40.0f, 1, 2},
        {0.5f, 0.5f, 3, 7.0f / 3.0f, 1, 1},   // b = 0: ticks up to 7 whatever the maximum below 1
        {4.0f, 4.0f, 2, 2.5f, 1, 1},
    };
    for (const Want& w : cases) {
        std::vector<float> t(7, -1.0f);
        int count = 0, range = -1, exponent = -1;
        sa::GRAPH_AXIS_TICKS_SA(0, w.data_max, Vec1<float>(t), count, w.user_max, range, exponent);
        EXPECT_EQ(count, w.count) << w.data_max;
        EXPECT_EQ(range, w.range) << w.data_max;
        EXPECT_EQ(exponent, w.exponent) << w.data_max;
        expect_ticks(t, count, w.step, "wave");
    }
    // A negative maximum also gives a count of 1, but range is left alone: it starts at -9, which
    // no table row expects, so a write of an ordinary value would show.
    std::vector<float> t(7, -1.0f);
    int count = 0, range = -9, exponent = -9;
    sa::GRAPH_AXIS_TICKS_SA(0, -3.0f, Vec1<float>(t), count, 0.0f, range, exponent);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(range, -9);
}
