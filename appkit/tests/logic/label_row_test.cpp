// appkit/tests/logic/label_row_test.cpp
#include "appkit/logic/label_row.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// Labels 24 pixels wide centred on ticks every `step` pixels from 40,
// in a room [0, 300) with a blank of 4 between labels: those that fit are
// kept where their ticks put them, the others left out.
std::vector<int> kept(int step, int first = 40)
{
    appkit::LabelRow row(0, 300, 4);
    std::vector<int> out;
    for (int x = first; x < 320; x += step)
        if (row.take(x - 12, x + 12)) out.push_back(x);
    return out;
}

TEST(LabelRow, KeepsLabelsThatFitAndLeavesOutTheRest)
{
    struct Case {
        int step;
        std::vector<int> ticks;
    };
    const Case cases[] = {
        {60, {40, 100, 160, 220, 280}},          // 280 + 12 = 292: inside
        {28, {40, 68, 96, 124, 152, 180, 208, 236, 264}},   // 28 = 24 + 4: every one
        {27, {40, 94, 148, 202, 256}},           // one too close: every other
        {10, {40, 70, 100, 130, 160, 190, 220, 250, 280}},  // the third after each kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(kept(c.step), c.ticks);
    }
    EXPECT_EQ(kept(60, 5), (std::vector<int>{65, 125, 185, 245}));   // 5 - 12 < 0 and 305 + 12 > 300
}

// Along a value axis drawn from the bottom up (positions falling), and a
// label given with its ends swapped, alike.
TEST(LabelRow, EitherDirection)
{
    appkit::LabelRow row(0, 200, 0);
    EXPECT_TRUE(row.take(180, 196));
    EXPECT_FALSE(row.take(170, 186));   // overlaps the one below
    EXPECT_TRUE(row.take(180 - 16, 180));   // touching is no overlap
    EXPECT_TRUE(row.take(140, 124));
    EXPECT_FALSE(row.take(-4, 12));      // leaves the room
}

}  // namespace
