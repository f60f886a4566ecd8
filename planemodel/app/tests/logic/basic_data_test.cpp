// The information-data command's decisions: the frame-count check of
// dialog 234 per direction, the store with the arrays resized, and the
// names and heights carried into dialog 167 and back.
#include <gtest/gtest.h>

#include "planemodel/app/logic/basic_data.h"

namespace {

using namespace pm::app;

TEST(PlaneBasicData, TheDirectionNeedsItsFrames)
{
    struct Case { int direction, x, y; bool refused; int keptX, keptY; };
    const Case cases[] = {
        {0, 0, 5, true, 0, 5},   // X with no X frames
        {0, 3, 5, false, 3, 0},  // X: the Y count cleared
        {1, 3, 5, false, 0, 5},  // Y: the X count cleared
        {1, 3, 0, true, 3, 0},
        {2, 3, 0, true, 3, 0},   // three-dimensional needs both
        {2, 3, 4, false, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction * 100 + c.x * 10 + c.y);
        PlaneBasicData d;
        d.direction = c.direction;
        d.framesX = c.x;
        d.framesY = c.y;
        const char* refusal = basic_data_refusal(d);
        EXPECT_EQ(refusal != nullptr, c.refused);
        if (refusal) {
            EXPECT_STREQ(refusal, "フレーム数を設定して下さい。");
            continue;
        }
        clear_unused_frames(d);
        EXPECT_EQ(d.framesX, c.keptX);
        EXPECT_EQ(d.framesY, c.keptY);
    }
}

TEST(PlaneBasicData, StoredCountsResizeTheArraysAndNamesGoBothWays)
{
    sm::ShearModelInput in;
    PlaneBasicData d;
    take_basic_data(d, in);
    EXPECT_EQ(d.stories, 1);      // no stories yet: the dialog's own start
    EXPECT_EQ(d.modelKind, -1);   // no kind chosen
    d.stories = 3;
    d.framesX = 2;
    d.framesY = 4;
    d.modelKind = 1;
    d.direction = 2;
    ASSERT_TRUE(store_basic_data(in, d));
    EXPECT_EQ(in.nFrames, 4);
    EXPECT_EQ(in.modelKind, 2);
    EXPECT_EQ(in.storyHeights.size(), 3u);
    EXPECT_EQ(in.levelNames.size(), 4u * sm::NAME_SLOT);
    EXPECT_EQ(in.frameNamesY.size(), 4u * sm::NAME_SLOT);

    // Nothing stored yet: the dialog keeps its defaults.
    sm::app::BasicInformation b;
    transfer_in(in, b);
    EXPECT_EQ(b.storyNames[0], " 1F");
    EXPECT_EQ(b.frameNamesY[3], "04");
    EXPECT_FLOAT_EQ(b.storyHeights[0], 0.0f);

    b.storyNames[2] = "PH";
    b.levelNames[0] = "GL";
    b.levelNames[3] = "R";
    b.storyHeights = {400.0f, 350.0f, 300.0f};
    b.frameNames[1] = "X2";
    b.frameNamesY[3] = "Y4";
    transfer_out(b, in);
    EXPECT_EQ(sm::slot_name(in.storyNames, 2), "PH");
    EXPECT_EQ(sm::slot_name(in.levelNames, 0), "GL");
    EXPECT_EQ(sm::slot_name(in.levelNames, 3), "R");
    EXPECT_EQ(sm::slot_name(in.frameNamesX, 1), "X2");
    EXPECT_EQ(sm::slot_name(in.frameNamesY, 3), "Y4");
    EXPECT_FLOAT_EQ(in.storyHeights[0], 400.0f);
    EXPECT_FLOAT_EQ(in.storyHeights[2], 300.0f);

    // Back into a fresh dialog: what is stored comes in.
    sm::app::BasicInformation again;
    transfer_in(in, again);
    EXPECT_EQ(again.storyNames[2], "PH");
    EXPECT_EQ(again.levelNames[3], "R");
    EXPECT_EQ(again.frameNamesY[3], "Y4");
    EXPECT_FLOAT_EQ(again.storyHeights[1], 350.0f);

    // Growing to 5 stories keeps the first three and zero-fills the rest.
    take_basic_data(d, in);
    EXPECT_EQ(d.stories, 3);
    EXPECT_EQ(d.modelKind, 1);
    d.stories = 5;
    ASSERT_TRUE(store_basic_data(in, d));
    EXPECT_EQ(in.prevStories, 3);
    EXPECT_FLOAT_EQ(in.storyHeights[2], 300.0f);
    EXPECT_FLOAT_EQ(in.storyHeights[4], 0.0f);
    EXPECT_EQ(sm::slot_name(in.storyNames, 2), "PH");
    EXPECT_EQ(sm::slot_name(in.storyNames, 4), "");
}

TEST(PlaneBasicData, OnlyTheAnalysedDirectionsFramesAreCarried)
{
    sm::ShearModelInput in;
    PlaneBasicData d;
    d.stories = 1;
    d.framesX = 2;
    d.framesY = 2;
    d.modelKind = 0;
    d.direction = 0;
    ASSERT_TRUE(store_basic_data(in, d));
    sm::app::BasicInformation b;
    b.frameNames[0] = "A";
    b.frameNamesY[0] = "B";
    transfer_out(b, in);
    EXPECT_EQ(sm::slot_name(in.frameNamesX, 0), "A");
    EXPECT_EQ(sm::slot_name(in.frameNamesY, 0), "");   // direction X: Y names not stored
}

}  // namespace
