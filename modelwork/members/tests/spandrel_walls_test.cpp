// The spandrel-wall dialog's checks: their order, the walls chosen only,
// the bar areas of the bars that passed, and bar lists by bar kind.
#include <gtest/gtest.h>

#include <string>

#include "modelwork/members/spandrel_walls.h"

namespace {

mw::SpandrelTables tables()
{
    mw::SpandrelTables t;
    t.materials = {{}, {"", "SD295A", "", "", "", "", "", "", "", "1"}, {"", "SR235", "", "", "", "", "", "", "", "2"},
                   {"", "X", "", "", "", "", "", "", "", "7"}};
    t.bars[0] = {{}, {"", "D10", "", "0.7133"}, {"", "D13", "", "1.267"}};
    t.bars[1] = {{}, {"", "φ9", "", "0.6362"}};
    return t;
}

mw::AttachedWall good_wall()
{
    mw::AttachedWall a;
    a.material = 0;
    a.vertical = 1;
    a.horizontal = 0;
    a.arrangement = 2;
    a.pitch = 20;
    a.thickness = 15;
    a.height = 90;
    return a;
}

TEST(SpandrelWalls, ChecksInOrderForTheChosenWalls)
{
    struct Case { int kind, position; void (*edit)(mw::SpandrelWalls&); const char* message; int focus; };
    const Case cases[] = {
        {0, 1, nullptr, "!! 付帯壁が選択されていません。", 0},
        {1, 0, nullptr, "!! 付帯壁位置が選択されていません。", 0},
        {1, 2, [](mw::SpandrelWalls& w) { w.wall[0].material = -1; }, "!! 材種が設定されていません。設定し直して下さい。", 1550},
        {1, 2, [](mw::SpandrelWalls& w) { w.wall[0].pitch = 0; },
         "!! ピッチに0以下が入力されています。再度入力し直して下さい。", 1539},
        {1, 2, [](mw::SpandrelWalls& w) { w.wall[1] = mw::AttachedWall{}; }, "", 0},   // the hanging wall is not asked
        {3, 3, [](mw::SpandrelWalls& w) { w.wall[1].height = -1; },
         "!! 壁高さに0以下が入力されています。再度入力し直して下さい。", 1549},
        {2, 1, [](mw::SpandrelWalls& w) { w.wall[1].arrangement = -1; w.wall[0] = mw::AttachedWall{}; },
         "!! 配筋種類が設定されていません。設定し直して下さい。", 1545},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        mw::SpandrelWalls w;
        w.kind = c.kind;
        w.position = c.position;
        w.wall = {good_wall(), good_wall()};
        if (c.edit) c.edit(w);
        std::array<float, 4> areas{};
        const mw::SpandrelCheck r = mw::check_spandrel_walls(w, tables(), areas);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.focus, c.focus);
    }
}

TEST(SpandrelWalls, AreasAndBarLists)
{
    mw::SpandrelWalls w;
    w.kind = 3;
    w.position = 2;
    w.wall = {good_wall(), good_wall()};
    w.wall[1].material = 1;   // round bars
    w.wall[1].vertical = 0;
    std::array<float, 4> areas{};
    ASSERT_EQ(mw::check_spandrel_walls(w, tables(), areas).message, "");
    EXPECT_FLOAT_EQ(areas[0], 1.267f);    // spandrel vertical D13
    EXPECT_FLOAT_EQ(areas[1], 0.6362f);   // hanging vertical φ9
    EXPECT_FLOAT_EQ(areas[2], 0.7133f);   // spandrel horizontal D10
    EXPECT_FLOAT_EQ(areas[3], 0.6362f);   // hanging horizontal φ9
    EXPECT_EQ(mw::spandrel_bar_names(tables(), 0), (std::vector<std::string>{"D10", "D13"}));
    EXPECT_EQ(mw::spandrel_bar_names(tables(), 1), (std::vector<std::string>{"φ9"}));
    EXPECT_TRUE(mw::spandrel_bar_names(tables(), 2).empty());   // a bar kind of neither table
}

// The horizontal bars over a wall's height, by arrangement: single the
// height over the pitch rounded up, staggered over half the pitch rounded
// up, double twice the cut quotient and 2 more for a remainder.
TEST(SpandrelWalls, HorizontalBarsOverTheHeight)
{
    struct Case { int arrangement; float height, pitch; int bars; };
    const Case cases[] = {
        {0, 90, 20, 5},    // 4.5 up
        {0, 80, 20, 4},    // whole
        {1, 90, 20, 9},    // 90 / 10
        {1, 95, 20, 10},   // 9.5 up
        {2, 90, 20, 10},   // 2 x 4 + 2
        {2, 80, 20, 8},    // 2 x 4
        {0, 90, 0, 0},     // no pitch
        {3, 90, 20, 0},    // no such arrangement
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.arrangement << " " << c.height << " " << c.pitch);
        mw::AttachedWall w;
        w.arrangement = c.arrangement;
        w.height = c.height;
        w.pitch = c.pitch;
        EXPECT_FLOAT_EQ(mw::spandrel_horizontal_area(w, 0.7133f), float(c.bars * 0.7133));
    }
}

}  // namespace
