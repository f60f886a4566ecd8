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

// The box of a label's characters, its blanks at either end left out;
// a label of blanks takes no room.
TEST(LabelRow, LabelBoxLeavesOutTheBlanksAtEitherEnd)
{
    struct Case {
        const char* text;
        int left, right;
    };
    const Case cases[] = {{"50000", 100, 140}, {" -50000", 108, 156}, {"(  2000)  ", 100, 164}, {"   ", 100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const appkit::LabelBox b = appkit::label_box(100, 20, c.text, 8, 16);
        EXPECT_EQ(b.left, c.left);
        EXPECT_EQ(b.right, c.right);
        EXPECT_EQ(b.top, 20);
        EXPECT_EQ(b.bottom, 36);
    }
    EXPECT_TRUE(appkit::label_box(0, 0, "12", 8, 16).inside(0, 0, 16, 16));
    EXPECT_FALSE(appkit::label_box(1, 0, "12", 8, 16).inside(0, 0, 16, 16));
    EXPECT_FALSE(appkit::label_box(-8, 0, "12", 8, 16).inside(0, 0, 100, 100));
    EXPECT_TRUE(appkit::label_box(-8, 0, " 12", 8, 16).inside(0, 0, 100, 100));
}

}  // namespace
