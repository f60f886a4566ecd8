// The RC shear-wall page's apply: bar counts by arrangement, the
// rectangular wall's transformed values with its bars enumerated here one
// by one, the I-shaped wall with two 60 x 60 boundary columns (each column
// once, their perimeter bars enumerated on a 4 x 4 grid), the fibre block
// and the checks in their order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modelwork/members/wall_page.h"

namespace {

// A valid rectangular wall without boundary columns, 600 long, 300 high and 20 thick. The tests
// below change single fields of it, so it has to pass every check as it stands.
mw::WallPageInput wall()
{
    mw::WallPageInput in;
    in.section_no = 1;
    in.section_kind = 20;
    in.b = 20;
    in.d = 600;
    in.h = 300;
    in.pitch = 20;
    in.arrangement = 0;
    in.vertical_choice = in.horizontal_choice = 0;
    in.vertical_area = in.horizontal_area = 0.7133f;
    in.left.present = in.right.present = false;
    in.fc = 2.4f;
    in.modular_ratio = 15;
    in.ec = 2300;
    in.g = 960;
    in.sigma_y = 34.5f;
    return in;
}

TEST(WallPage, BarCountsByArrangement)
{
    struct Case { float length, pitch; int arrangement, count; };
    // The count is cut to a whole number before the layers double it: 300 / 40 = 7.5 gives 7 in
    // one layer and 14 in two, not 15. A zero pitch or an unselected arrangement gives 0 instead
    // of a division.
    const Case cases[] = {{600, 20, 0, 30}, {600, 20, 1, 60}, {600, 20, 2, 60}, {300, 40, 0, 7}, {300, 40, 2, 14},
                          {300, 0, 0, 0}, {300, 20, -1, 0}};
    for (const Case& c : cases) EXPECT_EQ(mw::wall_bar_count(c.length, c.pitch, c.arrangement), c.count);
}

TEST(WallPage, RectangularWallByItsBars)
{
    mw::WallPageResult r;
    ASSERT_EQ(mw::wall_page_apply(wall(), r), "");
    const double a = 0.7133, steel = 30 * a;
    // Thirty bars 20 apart, the first 10 from the end.
    double sy = 0;
    for (int j = 0; j < 30; ++j) {
        const double x = -300 + 10 + 20.0 * j;
        sy += a * x * x;
    }
    // The gross concrete area already covers the bars once, so steel adds only n - 1 = 14 times
    // its area: 12000 + 14 x 21.399 = 12299.6.
    EXPECT_NEAR(r.values[2], 12000 + 14 * steel, 1e-2);
    // The tolerance looks wide, but the value is above 3.6e8 and stored as a float, where
    // neighbouring numbers are 32 apart.
    EXPECT_NEAR(r.values[5], 14 * sy + 20 * std::pow(600.0, 3) / 12, 1e3);
    EXPECT_NEAR(r.values[4], 600 * 8000 / 12.0, 1e-1);                 // one layer on the centre plane
    EXPECT_NEAR(r.values[3], r.values[4] + r.values[5], 1e3);
    // The axial strength uses net concrete, gross less the bars, at fc and the bars at their yield
    // stress.
    EXPECT_NEAR(r.values[10], (12000 - steel) * 2.4 + steel * 34.5, 1e-1);
    EXPECT_EQ(r.values[0], 2300);
    EXPECT_EQ(r.description, "W-20:600x300");
    EXPECT_EQ(r.kei, 6);
    EXPECT_EQ(r.horizontal_count, 15);
    EXPECT_EQ(r.wall.vertical_bar_count, 30);
    EXPECT_FLOAT_EQ(r.inertia_own, r.values[5]);
    ASSERT_TRUE(r.has_records);
    EXPECT_EQ(r.header.values[0], 530);
    EXPECT_EQ(r.header.values[20], 10);
    EXPECT_EQ(r.parts[0].values[22], 12000);
    EXPECT_EQ(r.parts[1].values[0], 30);
    EXPECT_EQ(r.parts[2].values[0], 0);                                  // the empty records
}

// Adds a 60 x 60 column at each end, so the section runs from -360 to 360 along the wall. The bars
// of one column are enumerated on the right side only and doubled by symmetry.
TEST(WallPage, IShapedWallWithTwoColumns)
{
    mw::WallPageInput in = wall();
    in.shape = 0;
    for (mw::WallColumn* c : {&in.left, &in.right}) {
        c->present = true;
        c->dc = c->bc = 60;
        c->bar_area = 2.865f;
        c->bar_choice = 0;
        // Four bars on each face share the corners, so a column holds 12 bars, not 16.
        c->bars = {4, 4, 4, 4};
    }
    mw::WallPageResult r;
    ASSERT_EQ(mw::wall_page_apply(in, r), "");
    const double a = 2.865, av = 0.7133;
    double column_x = 0, column_z = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            if (i != 0 && i != 3 && j != 0 && j != 3) continue;   // the perimeter only
            // The right column spans 300 to 360 with bar centres 6 inside its faces, so four bars
            // per side stand 16 apart: x = 306 to 354, z = -24 to 24.
            const double x = 306 + 16.0 * i, z = -24 + 16.0 * j;
            column_x += a * x * x;
            column_z += a * z * z;
        }
    double wall_x = 0;
    for (int j = 0; j < 30; ++j) wall_x += av * std::pow(-290 + 20.0 * j, 2);
    const double area = 12000 + 2 * 3600, steel = 30 * av + 2 * 12 * a;
    const double inertia = 20 * std::pow(600.0, 3) / 12 + 2 * 3600 * 330.0 * 330.0;
    EXPECT_NEAR(r.values[2], area + 14 * steel, 1e-1);
    EXPECT_NEAR(r.values[5], 14 * (wall_x + 2 * column_x) + inertia, 1e4);
    // The wall's own bars lie on the centre plane and add nothing about this axis; only the column
    // bars do.
    EXPECT_NEAR(r.values[4], 14 * 2 * column_z + 600 * 8000 / 12.0 + 2 * 60 * 216000 / 12.0, 1e1);
    // Four face bars at yield with a lever arm of 7/8 of the effective depth, the full length 720
    // less the 6 to the bar centres.
    EXPECT_NEAR(r.values[12], 4 * a * 34.5 * 7.0 / 8 * (720 - 6), 1e-1);   // the left face's bars
    EXPECT_EQ(r.wall.left_bar_count, 12);
    // Wall concrete and wall bars alone, with the columns left out.
    EXPECT_NEAR(r.area_other, 12000 + 14 * 30 * av, 1e-2);
}

// Each case spoils the valid wall just enough to reach one message. The first clears pitch and
// thickness together to show that pitch is checked first, and the later column cases fill in the
// dimensions that would otherwise be refused earlier.
TEST(WallPage, ChecksInTheirOrder)
{
    struct Case { void (*edit)(mw::WallPageInput&); const char* message; };
    const Case cases[] = {
        {[](mw::WallPageInput& in) { in.pitch = 0; in.b = 0; }, "!! ピッチが入力されていません。入力して下さい。"},
        {[](mw::WallPageInput& in) { in.pitch = -1; }, "!! ピッチに0以下の値が入力されています。再度入力し直して下さい。"},
        {[](mw::WallPageInput& in) { in.arrangement = -1; }, "!! 配筋種別が選択されていません。選択してく下さい。"},
        {[](mw::WallPageInput& in) { in.b = 0; }, "!! 壁厚の値が入力されていません。入力して下さい。"},
        {[](mw::WallPageInput& in) { in.d = -5; }, "!! 壁全長に0以下の値が入力されています。再度入力し直して下さい。"},
        {[](mw::WallPageInput& in) { in.h = 0; }, "!! 壁高さの値が入力されていません。入力して下さい。"},
        {[](mw::WallPageInput& in) { in.left.present = true; }, "!! 左付帯柱の幅の値が入力されていません。入力して下さい。"},
        {[](mw::WallPageInput& in) { in.right.present = true; in.right.dc = 60; },
         "!! 右付帯柱のせいの値が入力されていません。入力して下さい。"},
        {[](mw::WallPageInput& in) { in.vertical_choice = -1; }, "!!縦筋径が選択されていません。選択してください。"},
        {[](mw::WallPageInput& in) { in.left.present = true; in.left.dc = in.left.bc = 60; },
         "!! 引張側柱内の主筋径が選択されていません。選択してください。"},
    };
    for (const Case& c : cases) {
        mw::WallPageInput in = wall();
        c.edit(in);
        mw::WallPageResult r;
        // A marker value: it must survive the call, since a refused page may not write its result.
        r.kei = -1;
        EXPECT_EQ(mw::wall_page_apply(in, r), c.message);
        EXPECT_EQ(r.kei, -1);
    }
}

}  // namespace
