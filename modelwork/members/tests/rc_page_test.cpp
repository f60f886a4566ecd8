// The RC section page's apply: a 40 x 60 column with two D19 bars on each
// face worked by hand (areas, face moments 7/8 d, axial capacity), the
// fibre block's counts and records, the bar grid's joined messages, and
// the confined concrete without hoops equal to the unconfined strength.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelwork/members/rc_page.h"

namespace {

// Rows worth their reason: a D19 of 2.865 cm2 and a D10 of 0.7133 cm2 in
// the deformed table; SD345 (yield 34.5 kN/cm2, E 20500, deformed); Fc 2.4
// with its strength as a negative stress in column 13, n = 15, divisions 10, 6.
mw::RcPageTables tables()
{
    mw::RcPageTables t;
    t.bars[0] = {{"", "", "径", "断面積"}, {"", "", "D10", "0.7133"}, {"", "", "D19", "2.865"}, {"", "", "D0", "0"}};
    t.bars[1] = t.bars[0];
    std::vector<std::string> rebar(10, "0");
    rebar[1] = "SD345";
    rebar[2] = "345";
    rebar[3] = "1";
    rebar[7] = "20500";
    rebar[8] = "34.5";
    rebar[9] = "1";
    t.rebar = {rebar, rebar, rebar};
    t.concrete = std::vector<std::string>(22, "0");
    const std::pair<int, const char*> cells[] = {{5, "900"}, {6, "2.4"}, {7, "2300"}, {8, "900"}, {9, "-200"},
                                                 {10, "20"}, {11, "0.2"}, {12, "-1.2"}, {13, "-2.4"}, {14, "-0.48"},
                                                 {15, "0.02"}, {16, "7"}, {19, "15"}, {20, "10"}, {21, "6"}};
    for (const auto& [col, text] : cells) t.concrete[std::size_t(col)] = text;
    t.rectangle_code = 4;
    t.circle_code = 6;
    return t;
}

mw::RcPageInput column_40x60()
{
    mw::RcPageInput in;
    in.section_no = 1;
    in.section_kind = 20;
    in.b = 40;
    in.d = 60;
    in.main1 = {2, 2, 2, 2};
    in.main_choice = 1;     // D19
    in.shear_choice = 0;    // D10
    return in;
}

TEST(RcPage, ColumnValuesByHand)
{
    mw::RcPageResult r;
    ASSERT_EQ(mw::rc_page_apply(column_40x60(), tables(), r), "");
    const double am = 2.865, fy = 34.5 * double(1.1f);
    // Eight bars less the four corners counted twice: four bars, 4 a_m.
    EXPECT_EQ(r.bars, 4);
    EXPECT_NEAR(r.values[2], 4 * am * 14 + 2400, 1e-3);                  // (As)(n - 1) + A
    EXPECT_NEAR(r.values[10], (2400 - 4 * am) * 2.4 + fy * 4 * am, 1e-2);
    EXPECT_NEAR(r.values[11], 2 * am * fy * 7.0 / 8 * (60 - 6), 1e-2);   // top and bottom alike
    EXPECT_NEAR(r.values[12], 2 * am * fy * 7.0 / 8 * (40 - 6), 1e-2);
    EXPECT_NEAR(r.values[6], 2400 / 1.2, 1e-3);
    EXPECT_EQ(r.description, "□-40X60");
    EXPECT_EQ(r.kei, 4);
    EXPECT_NEAR(r.analogy[0], 2300 * r.values[2], 1.0);
    // Fibres: (6 + 2)(10 + 2) concrete and the four bars.
    EXPECT_EQ(r.concrete_fibres, 96);
    ASSERT_TRUE(r.has_records);
    EXPECT_EQ(r.header.values[0], 100);
    EXPECT_EQ(r.header.values[5], 4);
    EXPECT_EQ(r.header.values[20], 5);
    EXPECT_EQ(r.parts[0].values[22], 2400);
    EXPECT_EQ(r.parts[1].values[3], 2);                                   // m1 bottom
    EXPECT_FLOAT_EQ(r.parts[1].values[22], 2.865f);
    EXPECT_FLOAT_EQ(r.parts[3].values[7], 0.7133f);                       // a_w
    // Mode 2: the cover and core both take the table set (AK_3 first, extra 7).
    EXPECT_EQ(r.parts[0].values[11], -200);
    EXPECT_EQ(r.parts[3].values[11], -200);
    EXPECT_EQ(r.parts[0].values[18], 7);
    EXPECT_EQ(r.parts[3].values[21], 900);                                // G_c
    mw::RcPageInput zero = column_40x60();
    zero.zero_shear_area = true;
    zero.section_kind = 1;
    ASSERT_EQ(mw::rc_page_apply(zero, tables(), r), "");
    EXPECT_EQ(r.values[6], 0);
    EXPECT_EQ(r.values[7], 0);
    EXPECT_FALSE(r.has_records);
}

// A beam with a spandrel wall 15 x 100 above it and a hanging wall 12 x 50
// below: the walls' concrete joins the area (and so the shear areas and the
// axial capacity) and the second moments about the beam's mid-depth.
TEST(RcPage, AttachedWallsStiffenTheBeam)
{
    mw::RcPageResult bare, walled;
    mw::RcPageInput in = column_40x60();
    ASSERT_EQ(mw::rc_page_apply(in, tables(), bare), "");
    in.walls.walls.kind = 3;
    in.walls.walls.position = 2;
    in.walls.walls.wall[0].thickness = 15;
    in.walls.walls.wall[0].height = 100;
    in.walls.walls.wall[1].thickness = 12;
    in.walls.walls.wall[1].height = 50;
    ASSERT_EQ(mw::rc_page_apply(in, tables(), walled), "");
    const double area = 1500 + 600;
    const double iy = 80.0 * 80 * 1500 + 15 * 1e6 / 12 + 55.0 * 55 * 600 + 12 * 125000 / 12.0;
    const double iz = 100 * 3375 / 12.0 + 50 * 1728 / 12.0;
    // Thin strips: J ~ u^3 v / 3 (1 - 0.63 u / v), within a per cent.
    const double j = 3375 * 100 / 3.0 * (1 - 0.63 * 0.15) + 1728 * 50 / 3.0 * (1 - 0.63 * 0.24);
    EXPECT_NEAR(walled.values[2] - bare.values[2], area, 1e-2);
    EXPECT_NEAR(walled.values[4] - bare.values[4], iy, 1.0);
    EXPECT_NEAR(walled.values[5] - bare.values[5], iz, 1e-1);
    EXPECT_NEAR(walled.values[3] - bare.values[3], j, 0.01 * j);
    EXPECT_NEAR(walled.values[6] - bare.values[6], area / 1.2, 1e-2);
    EXPECT_NEAR(walled.values[10] - bare.values[10], area * 2.4, 1e-1);
    // Walls of kind 0 are not there, whatever sizes they keep.
    in.walls.walls.kind = 0;
    ASSERT_EQ(mw::rc_page_apply(in, tables(), walled), "");
    EXPECT_EQ(walled.values[2], bare.values[2]);
}

TEST(RcPage, ConfinedWithoutHoopsIsTheUnconfinedStrength)
{
    mw::RcPageInput in = column_40x60();
    in.concrete_mode = 0;
    in.shear_choice = 2;    // a bar of no area
    mw::RcPageResult r;
    ASSERT_EQ(mw::rc_page_apply(in, tables(), r), "");
    EXPECT_NEAR(r.confined.q3, -2.4, 1e-6);
    EXPECT_NEAR(r.confined.q2, -1.2, 1e-6);
    EXPECT_NEAR(r.confined.q4, -0.48, 1e-6);
    EXPECT_NEAR(r.parts[3].values[19], -2.4, 1e-6);                       // the core's Q_3
    EXPECT_NEAR(r.parts[3].values[20], -0.48, 1e-6);                      // and Q_4
    EXPECT_EQ(r.parts[0].values[11], -200);                               // the cover keeps the table set
    in.shear_choice = -1;
    EXPECT_EQ(mw::rc_page_apply(in, tables(), r), "!! せん断補強筋径が選択されていません。");
}

TEST(RcPage, RefusalsAndTheBarGridsMessages)
{
    mw::RcPageResult r;
    struct Case { void (*edit)(mw::RcPageInput&); std::string message; };
    const Case cases[] = {
        {[](mw::RcPageInput& in) { in.b = 0; }, "!! 幅に0以下が入力されています。再度入力し直して下さい。"},
        {[](mw::RcPageInput& in) { in.b = 0; in.shape = mw::kRcCircle; },
         "!! 半径に0以下が入力されています。再度入力し直して下さい。"},
        {[](mw::RcPageInput& in) { in.d = -1; }, "!! せいに0以下が入力されています。再度入力し直して下さい。"},
        {[](mw::RcPageInput& in) { in.main_choice = -1; in.cover[2] = 0; },
         "・主筋径が設定されていません。設定し直して下さい。\n・かぶり厚が設定されていません。設定し直して下さい。"},
        // two faces with a second layer over an empty first: said once
        {[](mw::RcPageInput& in) { in.main1[0] = in.main1[1] = 0; in.main2[0] = in.main2[1] = 2; },
         "・主筋本数に0が設定されています。設定し直して下さい。\n"
         "・1段目が0で2段目の本数が入力されています。設定し直して下さい。\n"},
        {[](mw::RcPageInput& in) { in.secondary1[3] = 1; },
         "・副筋を設定していますが、副筋径が設定されていません。設定し直して下さい。\n"},
    };
    for (const Case& c : cases) {
        mw::RcPageInput in = column_40x60();
        c.edit(in);
        r.kei = -1;
        EXPECT_EQ(mw::rc_page_apply(in, tables(), r), c.message);
        EXPECT_EQ(r.kei, -1);
    }
    mw::RcPageTables no_ratio = tables();
    no_ratio.concrete[19] = "";
    EXPECT_NE(mw::rc_page_apply(column_40x60(), no_ratio, r), "");
}

TEST(RcPage, CircleCountsAndRecords)
{
    mw::RcPageInput in;
    in.section_kind = 2;
    in.shape = mw::kRcCircle;
    in.b = 30;
    in.main1[0] = 8;
    in.main_choice = 1;
    mw::RcPageResult r;
    ASSERT_EQ(mw::rc_page_apply(in, tables(), r), "");
    EXPECT_EQ(r.bars, 8);
    // The section library's bar area takes four corner bars off every
    // section, a circle's too: 8 - 4 bars transformed.
    EXPECT_NEAR(r.values[2] - 4 * 2.865 * 14, 3.141592 * 900, 1e-2);
    EXPECT_EQ(r.description, "○-30");
    EXPECT_EQ(r.kei, 6);
    EXPECT_EQ(r.header.values[1], 5);
    EXPECT_EQ(r.header.values[3], 2);    // trunc(6 / 3)
    EXPECT_EQ(r.header.values[4], 3);    // trunc(10 / 3)
    EXPECT_EQ(r.header.values[7], 6);    // the cover
    EXPECT_EQ(r.header.values[20], 7);
    EXPECT_EQ(r.header.values[0], float(r.concrete_fibres + 8));
    EXPECT_EQ(r.parts[1].values[3], 8);
}

// A T beam: web 30 x 60, slab 12 x 100 on its top, two D19 bars on each
// face, D10 slab bars at 20 (five across the slab). Worked by hand from the
// web's and the slab's own centroids (30 and 66 above the web's bottom).
TEST(RcPage, TeeBeamByHand)
{
    mw::RcPageTables t = tables();
    std::vector<std::string> slab(10, "0");
    slab[1] = "SD295A";
    slab[8] = "29.5";
    slab[9] = "1";
    t.rebar_grades = {{}, slab};
    t.tee_code = 7;
    mw::RcPageInput in = column_40x60();
    in.shape = mw::kRcTee;
    in.b = 30;
    in.ts = 12;
    in.slab_width = 100;
    in.slab_pitch = 20;
    in.slab_grade = 0;
    in.slab_bar = 0;
    mw::RcPageResult r;
    ASSERT_EQ(mw::rc_page_apply(in, t, r), "");
    const double am = 2.865, fy = 34.5 * double(1.1f), a_sl = 5 * 0.7133, f_sl = double(1.1f * 29.5f);
    const double c = (1800 * 30 + 1200 * 66) / 3000.0;          // 44.4
    const double iy = 30 * 216000 / 12.0 + 1800 * (30 - c) * (30 - c) + 100 * 1728 / 12.0 + 1200 * (66 - c) * (66 - c);
    double bars_iy = 0;
    for (double y : {60 - c - 6, c - 6}) bars_iy += y * y * 2 * am;
    EXPECT_NEAR(r.values[2], 3000 + 14 * 4 * am, 1e-2);
    EXPECT_NEAR(r.values[4], 14 * bars_iy + iy, 1.0);
    // Both faces' bars alike: the bottom face, without the slab's bars, is the smaller.
    EXPECT_NEAR(r.values[11], 2 * am * fy * 7.0 / 8 * 54, 1e-1);
    EXPECT_NEAR(r.values[10], (3000 - 4 * am) * 2.4 + fy * 4 * am + f_sl * a_sl, 1e-1);
    EXPECT_EQ(r.description, "Ｔ-30X60X12X100");
    EXPECT_EQ(r.kei, 7);
    EXPECT_EQ(r.concrete_fibres, 0);
    EXPECT_EQ(r.header.values[0], 4);
    EXPECT_EQ(r.header.values[1], 6);
    EXPECT_EQ(r.header.values[7], 100);
    EXPECT_EQ(r.header.values[20], 8);
    EXPECT_EQ(r.parts[0].values[8], 100);
    EXPECT_FLOAT_EQ(r.parts[0].values[22], 3000);
    in.slab_width = 200.5f;
    EXPECT_EQ(mw::rc_page_apply(in, t, r), "!! Ｔ型スラブ(両側)協力幅は200以下です。\n再度入力し直して下さい。");
    in.slab_width = 101;
    in.slab_side = 0;
    EXPECT_EQ(mw::rc_page_apply(in, t, r), "!! Ｔ型スラブ(片側)協力幅は100以下です。\n再度入力し直して下さい。");
    in.slab_width = 100;
    in.slab_bar = -1;
    EXPECT_EQ(mw::rc_page_apply(in, t, r), "!! Ｔ型スラブ筋径が設定されていません。\n設定し直して下さい。");
}

TEST(RcPage, EffectiveSlabWidth)
{
    struct Case { bool frame; double span, clear, width; };
    const Case cases[] = {
        {true, 600, 200, 60},      // (0.5 - 0.2) 200, also 0.1 x 600
        {true, 1000, 400, 104},    // (0.5 - 0.24) 400
        {true, 600, 400, 60},      // 0.5 l not above a: 0.1 l
        {false, 1000, 400, 152},   // (0.5 - 0.12) 400
        {false, 300, 400, 60},     // l not above a: 0.2 l
        {true, 0, 400, 0},
    };
    for (const Case& c : cases) EXPECT_NEAR(mw::rc_effective_slab_width(c.frame, c.span, c.clear), c.width, 1e-9);
}

}  // namespace
