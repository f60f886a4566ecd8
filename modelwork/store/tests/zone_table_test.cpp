/*
 * Checks how zones of grid lines are recorded in the store's flat zone table. A zone is opened
 * with register_zone, and set_zone_lines then gives it lines on one axis (1 for X, 2 for Y, 3 for
 * levels), up to the given last line. The calls must come in that order, since lines go to the
 * zone opened last. Results are read straight from word positions, so these tests also pin down
 * the table's layout.
 */
#include <gtest/gtest.h>

#include "modelwork/store/zone_table.h"

namespace {

// A grid of 3 X lines (spans 500, 600, 0), 2 Y lines (400, 0) and 3
// levels (300, 350, 0).
mw::ModelStore small_grid()
{
    mw::ModelStore s;
    s.counts.n_x_line = 3;
    s.counts.n_x_span = 2;
    s.counts.n_y_line = 2;
    s.counts.n_y_span = 1;
    s.counts.n_level = 3;
    s.counts.n_storey = 2;
    EXPECT_EQ(mw::alloc_grid_arrays(s, 0), 0);
    s.grid_x_lines[0].span = 500;
    s.grid_x_lines[1].span = 600;
    s.grid_y_lines[0].span = 400;
    s.storey_table[0].height = 300;
    s.storey_table[1].height = 350;
    mw::clear_zone_table(s);
    return s;
}

TEST(ZoneTable, LinesFollowThePreviousZoneAndSumTheirSpans)
{
    mw::ModelStore s = small_grid();
    EXPECT_EQ(mw::zone_count(s), 0);
    ASSERT_TRUE(mw::register_zone(s, 3));
    ASSERT_TRUE(mw::set_zone_lines(s, 1, 0.f, 0.f, 3));
    ASSERT_TRUE(mw::set_zone_lines(s, 3, 0.f, 0.f, 2));
    const mw::GridZoneTable& z = s.grid_zone_table;
    EXPECT_EQ(z.words[0], 0);
    EXPECT_EQ(z.words[1], 3);
    EXPECT_EQ(z.words[71], 1);
    EXPECT_EQ(z.words[81], 3);
    EXPECT_FLOAT_EQ(z.real(141), 1100);
    EXPECT_EQ(z.words[111], 1);
    EXPECT_EQ(z.words[121], 2);
    EXPECT_FLOAT_EQ(z.real(181), 650);
    EXPECT_EQ(z.words[1190 + 2], 0);
    // The next zone starts behind the first: level 3 only, no X line.
    ASSERT_TRUE(mw::register_zone(s, -1));
    ASSERT_TRUE(mw::set_zone_lines(s, 1, 0.f, 0.f, 3));
    ASSERT_TRUE(mw::set_zone_lines(s, 3, 0.f, 0.f, 3));
    EXPECT_EQ(z.words[2], -1);
    EXPECT_EQ(z.words[72], 4);
    EXPECT_EQ(z.words[82], 3);
    EXPECT_FLOAT_EQ(z.real(142), 0);
    EXPECT_EQ(z.words[112], 3);
    // The entry of a line holds the zero-based index of its zone, so level 3 now points to the
    // second zone as 1.
    EXPECT_EQ(z.words[1190 + 3], 1);
    EXPECT_EQ(s.counts.zone_table_flag, 1);
}

TEST(ZoneTable, ShiftTurnsRadiiIntoSteps)
{
    mw::ModelStore s = small_grid();
    s.counts.n_y_line = 3;
    // The arrays are allocated again for the raised line count before the third Y line is written.
    ASSERT_EQ(mw::alloc_grid_arrays(s, 1), 0);
    s.grid_y_lines[0].span = 600;
    s.grid_y_lines[1].span = -100;
    s.grid_y_lines[2].span = -200;
    ASSERT_TRUE(mw::register_zone(s, 3));
    ASSERT_TRUE(mw::set_zone_lines(s, 2, 0.f, 0.f, 3));
    // The first span stays in the zone's own entry, the later ones move down one line, and the
    // last line keeps its value.
    mw::shift_zone_y_spans(s);
    EXPECT_FLOAT_EQ(s.grid_zone_table.real(151), 600);
    EXPECT_FLOAT_EQ(s.grid_y_lines[0].span, -100);
    EXPECT_FLOAT_EQ(s.grid_y_lines[1].span, -200);
    EXPECT_FLOAT_EQ(s.grid_y_lines[2].span, -200);
}

TEST(ZoneTable, TenZonesAndLine499AreTheBounds)
{
    mw::ModelStore s = small_grid();
    EXPECT_FALSE(mw::set_zone_lines(s, 1, 0.f, 0.f, 1));   // no zone open yet
    for (int k = 0; k < mw::MAX_ZONES; ++k) ASSERT_TRUE(mw::register_zone(s, 0)) << k;
    EXPECT_EQ(mw::zone_count(s), 10);
    // This is a full copy, so the comparison below proves that the refused calls changed no word
    // of the table.
    const mw::GridZoneTable before = s.grid_zone_table;
    EXPECT_FALSE(mw::register_zone(s, 0));
    EXPECT_FALSE(mw::set_zone_lines(s, 2, 0.f, 0.f, 500));
    EXPECT_FALSE(mw::set_zone_lines(s, 4, 0.f, 0.f, 1));
    EXPECT_EQ(s.grid_zone_table.words, before.words);
    EXPECT_TRUE(mw::set_zone_lines(s, 2, 0.f, 0.f, 499));
    EXPECT_EQ(s.grid_zone_table.words[690 + 499], 9);
}

}  // namespace
