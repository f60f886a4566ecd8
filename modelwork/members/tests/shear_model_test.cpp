// The shear elasto-plastic element's row: the cells each type asks for, the
// element values per type and direction with the spring rule code, and the
// refusals of the OK.
#include <gtest/gtest.h>

#include <string>

#include "modelwork/members/shear_model.h"

namespace {

using Cells = std::array<std::string, mw::kShearColumns>;

// A row with every parameter cell 2..14 holding its own column number times
// 10 (AK_1 = 20, AK_2 = 30, ... AQPW = 140), so each e field shows which
// cell it came from.
Cells numbered_row(const char* type, const char* direction)
{
    Cells c;
    c[0] = type;
    c[1] = direction;
    for (int col = 2; col < mw::kShearColumns; ++col) c[std::size_t(col)] = std::to_string(col * 10);
    return c;
}

TEST(ShearModel, ValuesAndRuleCodeByTypeAndDirection)
{
    // e01..e13 as cell numbers (0: the value 0), by the element table.
    struct Case {
        int type;
        const char* direction;
        int ntype;
        std::array<int, 13> from;
    };
    const Case cases[] = {
        {1, "y軸方向", 21, {2, 3, 4, 7, 8, 10, 0, 0, 0, 0, 12, 13, 14}},
        {2, "両軸方向", 2, {2, 3, 4, 7, 8, 10, 0, 0, 0, 0, 12, 13, 14}},
        {3, "z軸方向", 33, {2, 3, 4, 7, 8, 10, 11, 0, 0, 0, 12, 13, 14}},
        {4, "z軸方向", 34, {2, 3, 3, 7, 7, 10, 0, 0, 0, 0, 12, 13, 14}},
        {4, "両軸方向", 4, {2, 3, 3, 7, 7, 10, 0, 0, 0, 0, 12, 13, 14}},
        {5, "z軸方向", 35, {2, 3, 4, 7, 0, 10, 0, 0, 0, 0, 12, 13, 14}},
        {6, "y軸方向", 26, {2, 3, 4, 7, 8, 10, 0, 5, 9, 6, 12, 13, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " ntype " << c.ntype);
        mw::ShearElementValues v;
        ASSERT_EQ(mw::shear_cells_to_values(numbered_row(mw::kShearTypeNames[c.type - 1], c.direction), v), "");
        EXPECT_EQ(v.ntype, c.ntype);
        for (int k = 0; k < 13; ++k) EXPECT_FLOAT_EQ(v.e[std::size_t(k)], 10.0f * c.from[std::size_t(k)]) << "e" << k + 1;
    }
    // Every type in every direction: type + 20, + 30, + 0.
    for (int type = 1; type <= 6; ++type) {
        EXPECT_EQ(mw::spring_rule_code(type, 1), 20 + type);
        EXPECT_EQ(mw::spring_rule_code(type, 2), 30 + type);
        EXPECT_EQ(mw::spring_rule_code(type, 3), type);
    }
    EXPECT_EQ(mw::spring_rule_code(7, 1), 0);
    EXPECT_EQ(mw::spring_rule_code(1, 0), 0);
}

TEST(ShearModel, BilinearInZCoincidesItsSecondAndThird)
{
    Cells c = numbered_row("バイリニア", "z軸方向");
    c[3] = "5";     // AK_2
    c[7] = "100";   // Q_1
    mw::ShearElementValues v;
    ASSERT_EQ(mw::shear_cells_to_values(c, v), "");
    EXPECT_EQ(v.e[1], 5.0f);
    EXPECT_EQ(v.e[2], 5.0f);
    EXPECT_EQ(v.e[3], 100.0f);
    EXPECT_EQ(v.e[4], 100.0f);
    EXPECT_EQ(v.ntype, 34);
}

TEST(ShearModel, CellsEachTypeAsksFor)
{
    // Per type the cells 2..14: E emptied, 0 set to "0", K kept.
    const char* rules[6] = {
        "EEE00EE0E0EEE",   // trilinear
        "EEE00EE0E0EEE",   // peak-oriented
        "EEE00EE0EEEEE",   // Takeda: ALFA asked for
        "EEE00EE0E0EEE",   // bilinear
        "EEE00E00E0EEE",   // S slip: no Q_2
        "EEEEEEEEK0EEE",   // three-break S slip: AKU kept
    };
    for (int type = 1; type <= 6; ++type)
        for (int col = 2; col < mw::kShearColumns; ++col) {
            const char want = rules[type - 1][col - 2];
            const mw::ShearCell r = mw::shear_cell_rule(type, col);
            const char got = r == mw::ShearCell::empty ? 'E' : (r == mw::ShearCell::zero ? '0' : 'K');
            EXPECT_EQ(got, want) << "type " << type << " column " << col;
        }
    EXPECT_EQ(mw::shear_cell_rule(0, 5), mw::ShearCell::keep);
    EXPECT_EQ(mw::shear_cell_rule(3, 1), mw::ShearCell::keep);
    const int legends[6] = {1000, 1000, 1001, 1000, 1002, 1061};
    for (int type = 1; type <= 6; ++type) EXPECT_EQ(mw::shear_legend(type), legends[type - 1]);
    EXPECT_EQ(std::string(mw::shear_legend_text(1002)).find("Q_2"), std::string::npos);
    EXPECT_NE(std::string(mw::shear_legend_text(1001)).find("ALFA : α"), std::string::npos);
}

TEST(ShearModel, RefusalsLeaveTheValuesAlone)
{
    struct Case {
        int column;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {9, "", "!! パラメータが全てセットされていません。再度確認して下さい。"},
        {0, "トリリニア２", "!! 履歴モデルのタイプが不適切です。一覧から選択して下さい。"},
        {1, "x軸方向", "!! 軸方向が不適切です。一覧から選択して下さい。"},
        {4, "abc", "!! 数値でないパラメータがあります。再度確認して下さい。"},
        {4, "12kN", "!! 数値でないパラメータがあります。再度確認して下さい。"},
        {4, "-0", ""},
        {4, "0.00", ""},
    };
    for (const Case& c : cases) {
        Cells row = numbered_row("トリリニア", "y軸方向");
        row[std::size_t(c.column)] = c.text;
        mw::ShearElementValues v;
        v.ntype = -5;
        EXPECT_EQ(mw::shear_cells_to_values(row, v), c.message) << c.text;
        if (c.message[0] != '\0') {
            EXPECT_EQ(v.ntype, -5) << c.text;
        }
    }
}

TEST(ShearModel, LabelHoldsEightBytes)
{
    std::string label = "old";
    EXPECT_EQ(mw::compose_element_label("A", "", label), "符号は必ず入力して下さい。");
    EXPECT_EQ(mw::compose_element_label("A", "1234567", label), "");
    EXPECT_EQ(label, "A1234567");
    EXPECT_NE(mw::compose_element_label("A", "12345678", label), "");
    EXPECT_NE(mw::compose_element_label("M", "柱柱柱柱", label), "");   // 8 bytes in CP932
    EXPECT_EQ(label, "A1234567");
}

}  // namespace
