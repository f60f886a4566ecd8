// The SRC section page's apply: a 40 x 40 column with two D19 bars on each
// face around an encased box 200 x 200 x 9 x 9, its values worked by hand
// (areas transformed (n - 1) times, the box's plastic modulus, the larger
// face's bar moment), the fibre counts of box and crossed H sections, and
// the refusals checked before anything is kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modelwork/members/src_page.h"

namespace {

mw::RcPageTables tables()
{
    mw::RcPageTables t;
    t.bars[0] = {{"", "", "径", "断面積"}, {"", "", "D10", "0.7133"}, {"", "", "D19", "2.865"}};
    t.bars[1] = t.bars[0];
    std::vector<std::string> rebar(10, "0");
    rebar[9] = "1";
    t.rebar = {rebar, rebar, rebar};
    t.concrete = std::vector<std::string>(22, "0");
    t.concrete[6] = "2.4";
    t.concrete[9] = "-200";
    t.concrete[19] = "15";
    t.concrete[20] = "10";
    t.concrete[21] = "6";
    return t;
}

// A size row: 3 name, 8 fibre code, 19, 20 divisions, 21..24 B, H, tw, tf.
std::vector<std::string> size_row(const char* name, const char* b, const char* h, const char* tw, const char* tf)
{
    std::vector<std::string> r(25, "0");
    r[3] = name;
    r[8] = "2";
    r[19] = "4";
    r[20] = "4";
    r[21] = b;
    r[22] = h;
    r[23] = tw;
    r[24] = tf;
    return r;
}

mw::SrcMaterial material()
{
    mw::SrcMaterial m;
    m.steel[7] = 23.5f;
    for (int k = 0; k <= 10; ++k) m.steel[std::size_t(k)] = k == 7 ? 23.5f : float(k);
    // A bar grade's row: G, E, E2, Fy, E, E2, 0, Fy, 0, Fy, 0.
    for (int k = 0; k < 3; ++k) {
        const float fy = k == 2 ? 29.5f : 34.5f;
        m.rebar[std::size_t(k)] = {7900, 20500, 205, k == 2 ? 0.0f : fy, 20500, 205, 0, fy, 0, fy, 0};
    }
    m.concrete_e = 2300;
    return m;
}

mw::SrcPageInput box_column()
{
    mw::SrcPageInput in;
    in.section_no = 1;
    in.section_kind = 20;
    in.shape = mw::kSrcBox;
    in.x_row = size_row("□-200x200x9x9", "20", "20", "0.9", "0.9");
    in.b = in.d = 40;
    in.main1 = {2, 2, 2, 2};
    in.main_choice = 1;
    in.shear_choice = 0;
    in.value_source = 1;   // the steel's values from its dimensions
    return in;
}

TEST(SrcPage, BoxColumnByHand)
{
    mw::SrcPageResult r;
    ASSERT_EQ(mw::src_page_apply(box_column(), tables(), material(), r), "");
    const double a = 2.865, steel = 400 - 18.2 * 18.2;           // the box: 68.76
    EXPECT_NEAR(r.values[2], 1600 + 14 * (4 * a) + 14 * steel, 1e-2);
    const double zp = 0.9 * 18.2 * 18.2 / 2 + 20 * 0.9 * 19.1;     // web pair and flanges
    const double bars = 7.0 / 8 * 2 * a * 34.5 * double(1.1f) * (40 - 6);
    EXPECT_NEAR(r.values[11], 23.5 * zp + bars, 0.5);
    EXPECT_NEAR(r.values[10], 23.5 * steel + (1600 - 4 * a) * 2.4 + double(1.1f) * 34.5 * 4 * a, 0.5);
    EXPECT_EQ(r.kei, 2);
    EXPECT_EQ(r.description, "□-200x200x9x9");
    EXPECT_NEAR(r.analogy[0], 2300 * r.values[2], 1.0);
    // Fibres: (10 + 2)(6 + 2) concrete, 4 bars, 2(4 + 4) + 4 steel.
    EXPECT_EQ(r.concrete_fibres, 96);
    EXPECT_EQ(r.steel_fibres, 20);
    ASSERT_TRUE(r.has_records);
    EXPECT_EQ(r.header.values[0], 120);
    EXPECT_EQ(r.header.values[5], 24);
    EXPECT_EQ(r.header.values[19], 5);
    EXPECT_EQ(r.header.values[20], 6);
    EXPECT_EQ(r.parts[4].values[0], 20);
    EXPECT_EQ(r.parts[4].values[5], 20);        // B
    EXPECT_EQ(r.parts[4].values[11], 1);        // steel value 1
    EXPECT_FLOAT_EQ(r.parts[4].values[17], 23.5f);   // steel value 7, its strength
    EXPECT_EQ(r.parts[5].values[0], 2);
    EXPECT_EQ(r.parts[5].values[5], 0);         // ey, 0 by default
    EXPECT_EQ(r.parts[3].values[11], -200);     // the core takes the table set in mode 2
}

// By default the steel's values are the catalogue's: a box row that gives
// A 70, J 9000, Ix 4200, Iy 4100, Zp 480 and 470 and shear areas 30, 31
// changes the element's values by exactly those numbers' share against the
// same box computed from its dimensions (A 68.76).
TEST(SrcPage, CatalogueValuesByDefault)
{
    mw::SrcPageInput in = box_column();
    const char* const cells[8] = {"70", "9000", "4200", "4100", "480", "470", "30", "31"};
    for (int k = 0; k < 8; ++k) in.x_row[std::size_t(9 + k)] = cells[k];
    mw::SrcPageResult computed, catalogue;
    ASSERT_EQ(mw::src_page_apply(in, tables(), material(), computed), "");
    EXPECT_EQ(mw::SrcPageInput{}.value_source, 0);
    in.value_source = 0;
    ASSERT_EQ(mw::src_page_apply(in, tables(), material(), catalogue), "");
    const double steel = 400 - 18.2 * 18.2, f = 14;
    const double zp = 0.9 * 18.2 * 18.2 / 2 + 20 * 0.9 * 19.1;
    const double ix = (20.0 * 20 * 20 * 20 - 18.2 * 18.2 * 18.2 * 18.2) / 12;
    EXPECT_NEAR(catalogue.values[2] - computed.values[2], f * (70 - steel), 1e-2);
    EXPECT_NEAR(catalogue.values[4] - computed.values[4], f * (4200 - ix), 0.5);
    EXPECT_NEAR(catalogue.values[10] - computed.values[10], 23.5 * (70 - steel), 1e-2);
    EXPECT_NEAR(catalogue.values[11] - computed.values[11], 23.5 * (480 - zp), 0.5);
    EXPECT_FLOAT_EQ(catalogue.parts[4].values[22], 30);
    EXPECT_FLOAT_EQ(catalogue.parts[4].values[23], 31);
    EXPECT_EQ(computed.parts[4].values[22], 0);
}

TEST(SrcPage, CrossedHSectionsAndRefusals)
{
    mw::SrcPageInput in = box_column();
    in.shape = mw::kSrcH;
    in.x_row = size_row("H-300x150x6.5x9", "15", "30", "0.65", "0.9");
    mw::SrcPageResult r;
    r.kei = -1;
    EXPECT_EQ(mw::src_page_apply(in, tables(), material(), r), "!! 鉄骨のパターンを選択してください。");
    EXPECT_EQ(r.kei, -1);
    in.pattern = 3;
    in.y_row = size_row("H-250x125x6x9", "12.5", "25", "0.6", "0.9");
    ASSERT_EQ(mw::src_page_apply(in, tables(), material(), r), "");
    // u2 + 2 u1 + 2 for the first, 2 y1 + y2 + 2 for the crossing one.
    EXPECT_EQ(r.steel_fibres, 4 + 8 + 2 + 8 + 4 + 2);
    EXPECT_EQ(r.header.values[5], float(r.steel_fibres + 4 - 1));
    EXPECT_EQ(r.parts[4].values[7], 12.5f);     // the second H's B
    EXPECT_EQ(r.parts[5].values[1], 3);
    in.shear_choice = -1;
    in.cover[1] = 0;
    EXPECT_EQ(mw::src_page_apply(in, tables(), material(), r),
              "・かぶり厚が設定されていません。設定し直して下さい。"
              "・せん断補強筋径が設定されていません。設定し直して下さい。\n");
    in = box_column();
    in.d = 0;
    EXPECT_EQ(mw::src_page_apply(in, tables(), material(), r), "!! せいに0以下が入力されています。再度入力し直して下さい。");
    in = box_column();
    in.x_row.clear();
    EXPECT_EQ(mw::src_page_apply(in, tables(), material(), r), "!! 断面が選択されていません。");
}

}  // namespace
