// Grid coordinates of the converted frame from spans, story heights and
// the offset cards, and the column axial forces by story, worked by hand.
#include <gtest/gtest.h>

#include <sstream>

#include "shearmodel/core/card_grid.h"

namespace {

using namespace sm;

CardStore store_of(const std::string& text)
{
    std::istringstream in(text);
    int count = 0;
    BUILDLP_COUNT_CARD_LINES(in, count, BUILDLP_KEYWORDS, BUILDLP_KEYWORD_COUNT);
    CardStore s;
    BUILDLP_LOAD_CARD_LINES(in, count, s, BUILDLP_KEYWORDS, BUILDLP_KEYWORD_COUNT);
    return s;
}

const NameList cx{"A   ", "B   "}, cy{"1   ", "2   ", "3   ", "4   "}, cz{"B1  ", "1F  ", "2F  ", "3F  "};

TEST(GridCards, SpansStoriesAndCoordinates)
{
    GridPoints g;
    std::vector<float> sx, sy, sz;
    CardError e;
    ASSERT_TRUE(READ_GRID_CARDS(g, sx, sy, sz, cx, cy, cz, 1, store_of("SHA3 X 3*6000 Y 8000 Z 3000 2*4000\n"), e))
        << e.message;
    EXPECT_EQ(sx, (std::vector<float>{6000, 6000, 6000}));
    EXPECT_EQ(sy, (std::vector<float>{8000}));
    EXPECT_EQ(sz, (std::vector<float>{3000, 4000, 4000}));
    EXPECT_EQ(g.at(4, 2, 4), (std::array<float, 3>{18000, 8000, 8000}));
    EXPECT_EQ(g.at(1, 1, 1)[2], -3000.0f);   // the basement below the level at 0
    EXPECT_EQ(g.at(1, 1, 2)[2], 0.0f);

    EXPECT_FALSE(READ_GRID_CARDS(g, sx, sy, sz, cx, cy, cz, 0, store_of("SHA3 X 4*6000\n"), e));   // four spans, three gaps
    EXPECT_EQ(sx, (std::vector<float>{6000, 6000, 6000}));
}

TEST(GridCards, OffsetsAcrossAlongAndUp)
{
    GridPoints g;
    std::vector<float> sx, sy, sz;
    CardError e;
    // SHA4: along line A from crossing 1 to 4, 0 rising to 300 with the
    // distance; SHA5: line B, crossing 2, 1F to 3F, 800 at the top; SHA6:
    // level 2F of line A crossings 1:2 raised by 50.
    const CardStore s = store_of("SHA3 X 1000 2000 3000 Y 8000 Z 3000 2*4000\n"
                                 "SHA4 A 1:4 0:300 B 3 25\n"
                                 "SHA5 B 2 1F:3F 800\n"
                                 "SHA6 2F A 1:2 50\n");
    ASSERT_TRUE(READ_GRID_CARDS(g, sx, sy, sz, cx, cy, cz, 0, s, e)) << e.message;
    EXPECT_FLOAT_EQ(g.at(1, 1, 3)[1], 0.0f);
    EXPECT_FLOAT_EQ(g.at(2, 1, 3)[1], 50.0f);    // 1000 of 6000
    EXPECT_FLOAT_EQ(g.at(3, 1, 3)[1], 150.0f);   // 3000 of 6000
    EXPECT_FLOAT_EQ(g.at(4, 1, 1)[1], 300.0f);
    EXPECT_FLOAT_EQ(g.at(3, 2, 1)[1], 8025.0f);
    EXPECT_FLOAT_EQ(g.at(2, 2, 2)[0], 1000.0f);            // level k1 stays
    EXPECT_FLOAT_EQ(g.at(2, 2, 3)[0], 1000.0f + 400.0f);   // half the height
    EXPECT_FLOAT_EQ(g.at(2, 2, 4)[0], 1000.0f + 800.0f);
    EXPECT_FLOAT_EQ(g.at(2, 1, 3)[2], 7000.0f + 50.0f);
    EXPECT_FLOAT_EQ(g.at(3, 1, 3)[2], 7000.0f);

    for (const char* bad : {"SHA4 Q 1:4 10\n", "SHA4 A 1:9 10\n", "SHA5 B 2 1F:9F 800\n", "SHA6 2F A 1:2 x\n"}) {
        const GridPoints before = g;
        EXPECT_FALSE(READ_GRID_CARDS(g, sx, sy, sz, cx, cy, cz, 0, store_of(bad), e)) << bad;
        EXPECT_EQ(e.line, 1);
        EXPECT_EQ(g.xyz, before.xyz);
    }
}

TEST(AxialForces, EachStoryKeepsItsOwnShare)
{
    Placements p;
    p.allocate(2, 4, 4);
    p.C(2, 1, 1)[0] = 1;
    p.C(2, 1, 2)[0] = 1;
    std::vector<float> f;
    CardError e;
    ASSERT_TRUE(READ_AXF1_CARDS(f, p, cx, cy, cz, store_of("AXF1 A B1 * 300\nAXF1 A 1F * 200 70\n"), e)) << e.message;
    EXPECT_FLOAT_EQ(f[p.point(2, 1, 1)], 100.0f);
    EXPECT_FLOAT_EQ(f[p.point(2, 1, 2)], 200.0f);
    EXPECT_FLOAT_EQ(f[p.point(3, 1, 2)], 70.0f);   // no column below: kept as given
    EXPECT_FALSE(READ_AXF1_CARDS(f, p, cx, cy, cz, store_of("AXF1 A 3F 1\n"), e));   // no story above the top
    EXPECT_FALSE(READ_AXF1_CARDS(f, p, cx, cy, cz, store_of("AXF1 A 1F 1 2 3 4 5\n"), e));
}

TEST(SecondFile, StoryValuesReplaceTheModelsStoriesAndAMissingFileIsReported)
{
    const std::string text = "SHA1 2 2 5\n* per story\nSHA3 X 6000 Y 8000 Z 2*3500 9 8 7 6 5\nEND \n";
    std::istringstream in(text);
    int count = 0;
    BUILDLP_COUNT_CARD_LINES(in, count, IKD_KEYWORDS, IKD_KEYWORD_COUNT);
    CardStore ikd;
    BUILDLP_LOAD_CARD_LINES(in, count, ikd, IKD_KEYWORDS, IKD_KEYWORD_COUNT);
    ASSERT_EQ(ikd.keyword, (std::vector<std::int32_t>{1, 2}));
    std::vector<float> v;
    CardError e;
    // Model of stories 2 to 4 of a building of four: the second file's
    // stories 2, 3, 4 replace them; its values past the model are dropped.
    ASSERT_TRUE(READ_IKD_STORY_VALUES(v, {3000, 4000, 4000, 4000}, 3, 2, ikd, e));
    EXPECT_EQ(v, (std::vector<float>{3500, 9, 8}));
    ASSERT_TRUE(READ_IKD_STORY_VALUES(v, {3000, 4000, 4000, 4000}, 4, 1, CardStore{}, e));
    EXPECT_EQ(v, (std::vector<float>{3000, 4000, 4000, 4000}));   // without the file: the card file's heights
    CardStore none;
    EXPECT_FALSE(LOAD_CARD_FILE("/nonexistent/folder/model.ikd", IKD_KEYWORDS, IKD_KEYWORD_COUNT, none));
}

}  // namespace
