// The axial elasto-plastic element's row: the cells OK asks for, the
// reserved cells, and the refusals.
#include <gtest/gtest.h>

#include "modelwork/members/truss_model.h"

namespace {

using Cells = std::array<std::string, mw::kTrussColumns>;

Cells filled(const char* model)
{
    return {model, "20500", "205", "12.5", "1234.6", "23.5", "0", "0", "0", "0", "0", "0", "0"};
}

TEST(TrussModel, RowReachesTheElement)
{
    mw::ElementStaging s;
    s.label = "H-100";
    s.kei = 7;
    Cells c = filled("論文から提案されたモデル");
    c[8] = "3.5";                    // reserved cells reach e08..e12
    c[12] = "";                      // an empty reserved cell reads as 0
    ASSERT_EQ(mw::truss_cells_to_values(c, s), "");
    EXPECT_EQ(s.ntype, 2);
    EXPECT_EQ(s.e[3], 1234.6f);      // IY as typed, not rounded to 1235
    EXPECT_EQ(s.e[4], 23.5f);
    EXPECT_EQ(s.e[7], 3.5f);
    EXPECT_EQ(s.e[11], 0.0f);
    EXPECT_EQ(s.e[12], 0.0f);
    EXPECT_EQ(s.label, "H-100");     // named after its section by the registration
    EXPECT_EQ(s.kei, 7);
    ASSERT_EQ(mw::truss_cells_to_values(filled("建築学会式から提案されたモデル"), s), "");
    EXPECT_EQ(s.ntype, 1);
}

TEST(TrussModel, RefusalsLeaveTheElementAlone)
{
    struct Case {
        int column;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {0, "", "!! パラメータが全てセットされていません。再度確認して下さい。"},
        {7, "", "!! パラメータが全てセットされていません。再度確認して下さい。"},
        {0, "バイリニア", "!! 履歴モデルタイプが不適切です。一覧から選択して下さい。"},
        {4, "12x", "!! 数値でないパラメータがあります。再度確認して下さい。"},
        {10, "a", "!! 数値でないパラメータがあります。再度確認して下さい。"},
    };
    for (const Case& c : cases) {
        Cells row = filled("建築学会式から提案されたモデル");
        row[std::size_t(c.column)] = c.text;
        mw::ElementStaging s;
        s.ntype = -1;
        EXPECT_EQ(mw::truss_cells_to_values(row, s), c.message) << c.column;
        EXPECT_EQ(s.ntype, -1);
        EXPECT_EQ(s.e[0], 0.0f);
    }
}

}  // namespace
