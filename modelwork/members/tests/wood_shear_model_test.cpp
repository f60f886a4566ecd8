// The nailed panel skeleton against the panel example worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "modelwork/members/wood_shear_model.h"

namespace {

TEST(WoodShearModel, PanelSkeletonOfTheHandExample)
{
    // W = H = 100 (A = 10000), cK p3 = p8 p10 = 20: Gs = 1/(1/20 + 1/20) = 10,
    // K = 10000 · 10 / 100² = 10, first strength term 10000 · 10 / 15000.
    mw::WoodPanelInput in;
    in.w = in.h = 100;
    in.ck = 2;
    in.p3 = 10;
    in.p8 = 4;
    in.p10 = 5;
    in.p4 = 1;
    in.p5 = 2;
    in.cq = 1;
    in.cxy = 1;
    in.p6 = 1;
    mw::WoodPanelSkeleton s;
    ASSERT_TRUE(mw::wood_panel_skeleton(in, s));
    EXPECT_DOUBLE_EQ(s.gs, 10.0);
    EXPECT_DOUBLE_EQ(s.k, 10.0);
    // r² = 2 (4·2·5 + 1·20) / (40·1) − 1 = 2; strengths 6.667, 100, 0.2·√2·100.
    EXPECT_DOUBLE_EQ(s.r, std::sqrt(2.0));
    EXPECT_NEAR(s.q1, 10000.0 * 10.0 / 15000.0, 1e-12);
    EXPECT_EQ(s.cells[2], "10");
    EXPECT_EQ(s.cells[3], "2");
    EXPECT_EQ(s.cells[7], "6.66667");
    EXPECT_EQ(s.cells[9], "10");                 // β3 Q1 = 1.5 · 6.667
    EXPECT_EQ(s.cells[13], "10");
    EXPECT_EQ(s.cells[10], "0");
    in.cq = 0.01;                                // the nail strength governs: A cQ p6 / H = 1
    ASSERT_TRUE(mw::wood_panel_skeleton(in, s));
    EXPECT_NEAR(s.q1, 0.2 * std::sqrt(2.0) * 10000.0 * 0.01 / 100.0, 1e-12);
}

TEST(WoodShearModel, NoSkeletonWithoutAPanelOrARoot)
{
    mw::WoodPanelInput base;
    base.w = base.h = 100;
    base.ck = base.p3 = base.p8 = base.p10 = base.p4 = 1;
    base.p5 = 0;
    mw::WoodPanelSkeleton s;
    s.k = -1;
    mw::WoodPanelInput in = base;
    in.w = 0;
    EXPECT_FALSE(mw::wood_panel_skeleton(in, s));
    in = base;
    in.p3 = 0;
    EXPECT_FALSE(mw::wood_panel_skeleton(in, s));
    in = base;
    in.p5 = -5;                                  // r² < 0
    EXPECT_FALSE(mw::wood_panel_skeleton(in, s));
    EXPECT_EQ(s.k, -1);
}

}  // namespace

namespace {

// A nail table: rows keyed in column 9, values p3, p4, p5, p6, p8, p10 in
// columns 3, 4, 5, 6, 8, 10; the gypsum board's fasteners in rows 6 and 7.
mw::WoodTableRows nail_table()
{
    auto row = [](const char* name, const char* key, double base) {
        std::vector<std::string> r(11, "0");
        r[2] = name;
        r[9] = key;
        for (int c : {3, 4, 5, 6, 8, 10}) r[std::size_t(c)] = std::to_string(base + c);
        return r;
    };
    return {{},
            row("CN50", "ベイマツ(9mm)", 100),
            row("CN65", "ベイマツ(9mm)", 200),
            row("N50", "ラワン(9mm)", 300),
            row("N50", "OSB(9.5mm)", 400),
            row("N50", "杉板(9mm)", 500),
            row("GN40", "石膏ボード(12mm)", 600),
            row("ボードピス(l=38mm)", "石膏ボード(12mm)", 700)};
}

TEST(WoodShearModel, BoardsListTheirNails)
{
    mw::PanelNails p;
    // The 12 mm Douglas fir plywood lists the 9 mm one's nails and values.
    ASSERT_TRUE(mw::panel_board_nails("構造用合板(ベイマツ)(12mm)", nail_table(), p));
    EXPECT_EQ(p.names, (std::vector<std::string>{"CN50", "CN65"}));
    ASSERT_TRUE(p.has_values);
    EXPECT_EQ(p.values[0], 203);   // the last row's p3
    EXPECT_EQ(p.values[5], 210);
    ASSERT_TRUE(mw::panel_board_nails("石膏ボード(12mm)", nail_table(), p));
    EXPECT_EQ(p.names.size(), 2u);
    EXPECT_FALSE(p.has_values);    // the fastener chosen gives them
    std::array<double, 6> v{};
    ASSERT_TRUE(mw::wood_nail_values("ボードピス(l=38mm)", nail_table(), v));
    EXPECT_EQ(v[0], 703);
    EXPECT_FALSE(mw::wood_nail_values("CN50", nail_table(), v));
    EXPECT_FALSE(mw::panel_board_nails("合板", nail_table(), p));
    EXPECT_STREQ(mw::nailing_table_of("3'×3'版に釘ピッチ7.5cm"), "木造PF");
    EXPECT_EQ(mw::nailing_table_of("4'×8'"), nullptr);
}

TEST(WoodShearModel, BilinearTypesStoreTheirOwnE03)
{
    std::array<std::string, mw::kShearColumns> cells;
    cells.fill("7");
    cells[0] = "トリリニア";
    cells[1] = "y軸方向";
    cells[2] = "500";
    mw::ShearElementValues v;
    ASSERT_EQ(mw::wood_shear_cells_to_values(cells, v), "");
    EXPECT_EQ(v.e[2], 5);          // AK_1 / 100, not AK_3
    EXPECT_EQ(v.e[5], 0);          // not AKU
    cells[0] = "バイリニア";
    ASSERT_EQ(mw::wood_shear_cells_to_values(cells, v), "");
    EXPECT_EQ(v.e[2], 7);          // a bilinear model keeps the shear model's AK_2
}

}  // namespace
