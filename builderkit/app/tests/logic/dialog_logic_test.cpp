// The decisions of the dialogs both builders show: default names and
// suffixes, the detail records and the static loads of a generated model.
#include <gtest/gtest.h>

#include "builderkit/app/logic/dialog_logic.h"
#include "builderkit/tests/shear_fixture.h"

namespace {

using namespace sm::app;

TEST(BasicInformation, DefaultNamesAndSuffixes)
{
    const BasicInformation b;
    EXPECT_EQ(b.storyNames[0], " 1F");
    EXPECT_EQ(b.storyNames[11], "12F");
    EXPECT_EQ(b.levelNames[0], " 1FL");
    EXPECT_EQ(b.levelNames[40], " RFL");
    EXPECT_EQ(b.frameNames[19], "20");
    struct Case { bool add; const char* suffix; const char* name; const char* out; };
    const Case cases[] = {
        {false, "F", " 1F", " 1"}, {false, "F", "12F", "12"}, {true, "F", " 1", " 1F"},
        {true, "F", "ABCD", "ABCD"},   // no room
        {false, "F", "12f", "12"},     // the lower case counts
        {true, "F", "12f", "12f"},     // already ends in it
        {false, "FL", " RFL", " R"}, {true, "FL", " 1", " 1FL"}, {true, "FL", "123", "123"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToggleNameSuffix(c.add, c.suffix, c.name), c.out) << c.name;
}

// The roof moves with the story count and leaves one " RFL" behind it; a
// name the user typed over the old roof stays.
TEST(BasicInformation, TheRoofLevelMovesWithTheStoryCount)
{
    BasicInformation b;
    set_roof_level(b, 1);
    EXPECT_EQ(b.levelNames[1], " RFL");
    set_roof_level(b, 3);
    EXPECT_EQ(b.levelNames[1], " 2FL");
    EXPECT_EQ(b.levelNames[3], " RFL");
    b.levelNames[1] = "R";   // typed, then named the roof again by the count
    set_roof_level(b, 1);
    set_roof_level(b, 12);
    EXPECT_EQ(b.levelNames[1], " 2FL");
    EXPECT_EQ(b.levelNames[3], " 4FL");
    b.levelNames[12] = " R";   // "FL" taken off by the level suffix check
    b.levelNames[5] = "X";
    set_roof_level(b, 40);
    EXPECT_EQ(b.levelNames[12], "13");
    EXPECT_EQ(b.levelNames[5], "X");
    EXPECT_EQ(b.levelNames[40], " RFL");
    set_roof_level(b, 2);
    EXPECT_EQ(b.levelNames[40], " RFL");   // the 41st level's own default
    EXPECT_EQ(b.levelNames[2], " RFL");
}

TEST(BasicInformation, StoredIntoTheSlotsOfItsCountsAndDirection)
{
    sm::ShearModelInput in;
    in.nStories = 3;
    in.nFrames = 2;
    in.analysisDirection = 1;
    ASSERT_TRUE(sm::RESIZE_INPUT_ARRAYS(in));
    BasicInformation b;
    b.storyHeights = {300.0f, 0.0f, 300.0f};
    EXPECT_EQ(first_bad_height(b, 3), 1);
    b.storyHeights[1] = 250.0f;
    EXPECT_EQ(first_bad_height(b, 3), -1);   // height 4, unused, stays 0
    b.levelNames[3] = " RFL";
    store_basic_information(b, in);
    EXPECT_EQ(sm::slot_name(in.levelNames, 3), " RFL");
    EXPECT_EQ(sm::slot_name(in.storyNames, 2), " 3F");
    EXPECT_EQ(sm::slot_name(in.frameNamesY, 1), "02");
    EXPECT_EQ(sm::slot_name(in.frameNamesX, 0), "");
    EXPECT_EQ(in.storyHeights[1], 250.0f);

    // Opened again on the input: the names and heights stored, the frames
    // of the direction; a story the input does not count keeps its default.
    BasicInformation again;
    take_basic_information(in, again);
    EXPECT_EQ(again.levelNames[3], " RFL");
    EXPECT_EQ(again.storyNames[2], " 3F");
    EXPECT_EQ(again.frameNames[1], "02");
    EXPECT_EQ(again.storyHeights, b.storyHeights);
    EXPECT_EQ(again.storyNames[3], " 4F");
}

// A record of the other rule opens with the initial values; the written
// record holds only the rule's words.
TEST(DetailRecords, TermsAndWords)
{
    sm::SpringModelRecord r{};
    r.fill(9.0f);
    EXPECT_EQ(bilinear_terms(12, r), bilinear_initial());
    const sm::SpringModelRecord b = bilinear_record(bilinear_initial());
    EXPECT_EQ(b[0], 0.4429f);   // γ1
    EXPECT_EQ(b[3], 0.664f);    // a1
    EXPECT_EQ(b[23], 0.15f);    // c4
    for (int w : {1, 2, 5, 6, 7, 8, 12, 13, 14, 19, 20, 24, 25, 26}) EXPECT_EQ(b[w], 0.0f) << w;
    EXPECT_EQ(bilinear_terms(11, b), bilinear_initial());
    const sm::SpringModelRecord g = ramberg_record(ramberg_initial());
    EXPECT_EQ(g[3], 26.3f);
    EXPECT_EQ(g[18], 0.69f);
    for (int w : {0, 1, 2, 8, 9, 10, 11, 12, 13, 14, 19, 20, 21, 22, 23, 24, 25, 26}) EXPECT_EQ(g[w], 0.0f) << w;
    EXPECT_EQ(ramberg_terms(12, g), ramberg_initial());
}

// One frame of 5 stories (N = 6): entries 1..5 for nodes 6..2, labelled
// "  6FL".."  2FL"; everything else cleared.
TEST(StaticLoads, EntriesGoToTheFloorsFromTheTop)
{
    smfix::Building b;
    smfix::enter(b, std::vector<float>(5, 300.0f), std::vector<float>(5, 10.0f), std::vector<float>(5, 1.0f), 1);
    smfix::generate(b);
    ASSERT_EQ(b.model.nNodes, 6);
    EXPECT_EQ(load_entries(6), 5);
    EXPECT_EQ(load_entries(1), 0);
    EXPECT_EQ(load_entries(60), 40);
    EXPECT_EQ(load_label(6, 1), "  6FL");
    EXPECT_EQ(load_label(6, 5), "  2FL");
    // By the model's own levels, as dialog 167 names them: the top is its
    // roof; nodes that the levels do not name keep the numbers.
    for (int level = 0; level < 5; ++level) sm::set_slot_name(b.in.levelNames, level, " " + std::to_string(level + 1) + "FL");
    sm::set_slot_name(b.in.levelNames, 5, " RFL");
    EXPECT_EQ(load_label(b.in, 6, 1), "  RFL");
    EXPECT_EQ(load_label(b.in, 6, 5), "  2FL");
    EXPECT_EQ(load_label(b.in, 7, 1), "  7FL");
    sm::set_slot_name(b.in.levelNames, 5, "");
    EXPECT_EQ(load_label(b.in, 6, 1), "  6FL");
    b.model.nodeLoads[0][0] = {1.0f, 2.0f, 3.0f, 4.0f, 0.0f, 0.0f};
    std::array<float, LOAD_ENTRIES> v{};
    v[0] = 50.0f;
    v[4] = 10.0f;
    v[5] = 99.0f;   // beyond the entries of this model
    set_static_loads(b.model, 1, v);
    EXPECT_EQ(b.model.nodeLoads[0][5], (std::array<float, 6>{0.0f, 50.0f, 0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(b.model.nodeLoads[0][1], (std::array<float, 6>{0.0f, 10.0f, 0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(b.model.nodeLoads[0][0], (std::array<float, 6>{}));
    // The dialog opens on what the model holds in its direction.
    std::array<float, LOAD_ENTRIES> shown{};
    shown[0] = 50.0f;
    shown[4] = 10.0f;
    EXPECT_EQ(static_loads_of(b.model, 1), shown);
    EXPECT_EQ(static_loads_of(b.model, 0), (std::array<float, LOAD_ENTRIES>{}));
    set_static_loads(b.model, 1, static_loads_of(b.model, 1));
    EXPECT_EQ(b.model.nodeLoads[0][5][1], 50.0f);
}

}  // namespace
