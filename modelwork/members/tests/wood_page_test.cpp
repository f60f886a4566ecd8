// The wood section page: block rows laid out and recomputed with one grade
// rule (a hardwood's "1級" gets one modulus from both), a glued-laminated
// section of two equal blocks at 0.95 of their modulus, a log's closed-form
// circle, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modelwork/members/wood_page.h"

namespace {

// 34 species: べいまつ (1) E 12000, けやき (27) E 10000; strengths by grade.
mw::WoodPageTables tables()
{
    mw::WoodPageTables t;
    t.species.resize(34);
    t.names.assign(34, "");
    t.log_strength.assign(34, 2.0f);
    t.species[0] = {12000, {2.4f, 1.8f, 1.5f}, {2.7f, 2.1f, 1.8f}};
    t.names[0] = "べいまつ";
    t.species[26] = {10000, {0, 2.0f, 1.6f}, {0, 2.4f, 2.0f}};
    t.names[26] = "けやき";
    t.rectangle_code = 4;
    return t;
}

TEST(WoodPage, BlocksOfOneGradeRule)
{
    std::vector<mw::WoodBlockRow> rows;
    ASSERT_EQ(mw::wood_define_blocks(2, 1, 1, tables(), rows), "");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][0], "2枚目");
    EXPECT_EQ(rows[0][1], "べいまつ");
    EXPECT_EQ(rows[0][2], "1級");
    EXPECT_EQ(rows[0][3], "11900");             // 100 below the top grade
    EXPECT_EQ(rows[0][6], "8330");              // 0.7 E
    EXPECT_EQ(rows[0][7], "1.19");
    EXPECT_EQ(rows[0][11], "1.80");
    EXPECT_EQ(rows[0][12], "2.70");
    // A hardwood offers "1級" first; the block definition and a choice in
    // the row read it as the same grade and give it the same modulus.
    const int grade = mw::wood_grade_of_index(27, 0);
    EXPECT_EQ(grade, 1);
    ASSERT_EQ(mw::wood_define_blocks(1, 27, grade, tables(), rows), "");
    const std::string defined = rows[0][3];
    ASSERT_TRUE(mw::wood_row_chosen(tables(), rows[0]));
    EXPECT_EQ(rows[0][3], defined);             // the same modulus for the same grade
    rows[0][2] = "2級";
    ASSERT_TRUE(mw::wood_row_chosen(tables(), rows[0]));
    EXPECT_EQ(rows[0][13], "2.00");
    rows[0][1] = "存在しない樹種";
    const mw::WoodBlockRow before = rows[0];
    EXPECT_FALSE(mw::wood_row_chosen(tables(), rows[0]));
    EXPECT_EQ(rows[0], before);
    rows[0][8] = "1000";
    mw::wood_row_edited(rows[0], 8);
    EXPECT_EQ(rows[0][9], "400.000000");
    EXPECT_EQ(rows[0][10], "10.000000");
    EXPECT_EQ(mw::wood_define_blocks(0, 1, 0, tables(), rows), " !! 断面内ブロック数設定領域に1以上をセットしてください");
    EXPECT_EQ(mw::wood_define_blocks(51, 1, 0, tables(), rows),
              " !! 断面内ブロック数が制限（50）を超えています。変更してください。");
}

TEST(WoodPage, LaminatedAndLogSections)
{
    mw::WoodPageInput in;
    in.section_no = 1;
    in.section_kind = 20;
    in.b = 10;
    in.d = 30;
    in.width_divisions = 2;
    mw::WoodPageResult r;
    EXPECT_EQ(mw::wood_page_apply(in, tables(), r), " !! 断面内ブロック内断面特性をセットしてください");
    ASSERT_EQ(mw::wood_define_blocks(2, 1, 1, tables(), in.rows), "");
    in.rows[0][4] = in.rows[1][4] = "3";
    in.blocks_defined = true;
    ASSERT_EQ(mw::wood_page_apply(in, tables(), r), "");
    EXPECT_NEAR(r.values[0], 0.95 * 11900, 1e-2);           // two equal blocks
    EXPECT_NEAR(r.values[1], 0.95 * 11900 / 15, 1e-2);
    EXPECT_NEAR(r.values[4], 10 * 27000 / 12.0, 1e-2);
    EXPECT_EQ(r.description, "□-10X30");
    EXPECT_EQ(r.kei, 4);
    EXPECT_EQ(r.header.values[0], 12);                        // 2 divisions x 6 laminae
    EXPECT_EQ(r.header.values[5], 2);
    ASSERT_EQ(r.params.size(), 2u);
    EXPECT_EQ(r.params[1].values[9], 3);
    EXPECT_FLOAT_EQ(r.params[1].values[22], 5 * 5);           // (10 / 2)(30 / 6)
    EXPECT_FLOAT_EQ(r.params[0].values[11], 11900);
    EXPECT_NEAR(r.analogy[0], r.values[0] * 300, 1);
    in.rows[1][5] = "x";
    EXPECT_EQ(mw::wood_page_apply(in, tables(), r), "!! 数字以外の文字がセットされています。");

    mw::WoodPageInput log;
    log.section_kind = 2;
    log.log = true;
    log.species = 1;
    log.grade = 0;
    EXPECT_EQ(mw::wood_page_apply(log, tables(), r), " !! 部材断面半径をセットしてください");
    log.radius = 10;
    ASSERT_EQ(mw::wood_page_apply(log, tables(), r), "");
    EXPECT_NEAR(r.values[2], M_PI * 100, 1e-3);
    EXPECT_NEAR(r.values[4], M_PI * 1e4 / 4, 1e-1);
    EXPECT_NEAR(r.values[11], 4.0 / 3 * 1000 * 2.0, 1e-2);   // (4/3) R³ S
    EXPECT_EQ(r.description, "○-10");
    EXPECT_EQ(r.header.values[0], 40);
    ASSERT_EQ(r.params.size(), 1u);
    EXPECT_FLOAT_EQ(r.params[0].values[17], 2.4f);            // Pt of the top grade
}

}  // namespace
