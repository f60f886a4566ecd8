// Dialog 235's decisions: the row a double click shows, the control type's
// name and fields, set, the default resets, and the file's tables as rows.
#include <gtest/gtest.h>

#include "dynsolve/app/logic/semiactive_dialog.h"

namespace {

using namespace dyn::app;

// Row 1 an AMD, row 2 a semi-active isolation controller of type -3 (code
// -4, direct control) with its coefficients numbered 1..8 in file order.
std::vector<SemiActiveRow> two_rows()
{
    SemiActiveRow amd;
    amd.setting = {1, 0, 0, 1};
    SemiActiveRow sa;
    sa.setting = {2, 3, 5, 1};
    sa.coefficients = {1, 2, 3, 4, 5, 6, 7, 8};
    sa.type_code = -4;
    return {amd, sa};
}

TEST(SemiActiveDialog, TypeNamesLabelsAndFields)
{
    struct Case { int32_t t; const char* name; int label; std::vector<int> edits; };
    const Case cases[] = {
        {0, "", 0, {}},
        {1, "LQR制御", 1064, {}},
        {2, "FF型非線形制御", 1065, {1054, 1055}},
        {3, "SRβ型非線形制御", 1066, {1054, 1055, 1056}},
        {4, "SRα型非線形制御", 1067, {1054, 1055, 1056}},
        {5, "", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(control_type_name(c.t), c.name);
        EXPECT_EQ(control_type_label(c.t), c.label);
        EXPECT_EQ(control_type_edits(c.t), c.edits);
    }
}

TEST(SemiActiveDialog, DoubleClickShowsOnlySemiActiveControllers)
{
    const std::vector<SemiActiveRow> rows = two_rows();
    SemiActiveState s;
    choose_semiactive(s, rows, 0);
    EXPECT_EQ(s.message, "制御器はセミアクティブ免震ではない");
    EXPECT_EQ(s.controller_number, 0);
    choose_semiactive(s, rows, 1);
    EXPECT_EQ(s.message, "選択データを表示しました");
    EXPECT_EQ(s.controller_number, 2);
    EXPECT_EQ(s.sensor, 5);
    EXPECT_EQ(s.evaluation, "通常評価関数");
    // C0, a0, a1, a2 from the MR positions, constants 1..4 from the others.
    EXPECT_EQ(s.edits, (std::array<float, 8>{1, 3, 5, 7, 2, 4, 6, 8}));
    // -3: the fields and name of type 3.
    EXPECT_EQ(s.type_number, -3);
    EXPECT_EQ(s.type_name, "SRβ型非線形制御");
    EXPECT_EQ(s.shown_type, 3);
    // Typing -3 keeps the name and hides the fields; 7 is refused.
    EXPECT_TRUE(control_type_changed(s));
    EXPECT_EQ(s.type_name, "SRβ型非線形制御");
    EXPECT_EQ(s.shown_type, -1);
    s.type_number = 2;
    EXPECT_TRUE(control_type_changed(s));
    EXPECT_EQ(s.type_name, "FF型非線形制御");
    EXPECT_EQ(s.shown_type, 2);
    s.type_number = 7;
    EXPECT_FALSE(control_type_changed(s));
    EXPECT_EQ(s.shown_type, 2);
    // A click beside the rows keeps the choice.
    choose_semiactive(s, rows, 5);
    EXPECT_EQ(s.row, 1);
}

TEST(SemiActiveDialog, SetAndResets)
{
    std::vector<SemiActiveRow> rows = two_rows();
    SemiActiveState s;
    set_semiactive(s, rows);   // nothing chosen: nothing changes
    EXPECT_EQ(rows[1].type_code, -4);
    choose_semiactive(s, rows, 1);
    // MR reset with a negative type keeps them; the constants of |-2| load.
    s.type_number = -2;
    reset_mr_defaults(s);
    EXPECT_EQ(s.edits[0], 1.0f);
    reset_control_type_defaults(s);
    EXPECT_EQ((std::array<float, 4>{s.edits[4], s.edits[5], s.edits[6], s.edits[7]}),
              (std::array<float, 4>{0.0f, 0.4f, 10000.0f, 0.0f}));
    EXPECT_EQ(s.shown_type, 2);
    s.type_number = 4;
    reset_mr_defaults(s);
    EXPECT_EQ((std::array<float, 4>{s.edits[0], s.edits[1], s.edits[2], s.edits[3]}),
              (std::array<float, 4>{0.087f, 0.85f, 9.95f, 0.8f}));
    reset_control_type_defaults(s);
    EXPECT_EQ((std::array<float, 3>{s.edits[5], s.edits[6], s.edits[7]}), (std::array<float, 3>{0.08f, 0.0f, 10000.0f}));
    s.type_number = 0;
    reset_mr_defaults(s);
    EXPECT_EQ(s.edits[0], 0.0f);
    set_semiactive(s, rows);
    EXPECT_EQ(s.message, "情報を更新しました");
    EXPECT_EQ(rows[1].type_code, -1);
    EXPECT_EQ(rows[1].coefficients, (std::array<float, 8>{0, 0, 0, 0.08f, 0, 0, 0, 10000}));
    // The AMD row takes nothing.
    choose_semiactive(s, rows, 0);
    set_semiactive(s, rows);
    EXPECT_EQ(rows[0].coefficients, (std::array<float, 8>{}));
}

TEST(SemiActiveDialog, FileTablesToRowsAndBack)
{
    dyn::Table2<int32_t> settings;
    settings.allocate(4, 2);
    dyn::Table3<float> params;
    params.allocate(2, 4, 2);
    for (std::size_t k = 0; k < settings.v.size(); ++k) settings.v[k] = int32_t(k);
    for (std::size_t k = 0; k < params.v.size(); ++k) params.v[k] = float(k) + 0.5f;
    const std::vector<int32_t> types{3, -2};
    const std::vector<SemiActiveRow> rows = semiactive_to_rows(settings, types, params);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].type_code, -3);
    EXPECT_EQ(rows[1].coefficients[0], params(1, 1, 2));   // C0
    EXPECT_EQ(rows[1].coefficients[1], params(2, 1, 2));   // constant 1
    EXPECT_EQ(rows[1].coefficients[6], params(1, 4, 2));   // a2
    EXPECT_EQ(rows[1].setting[2], settings(3, 2));
    dyn::Table2<int32_t> s2;
    dyn::Table3<float> p2;
    std::vector<int32_t> t2;
    rows_to_semiactive(rows, s2, t2, p2);
    EXPECT_EQ(s2.v, settings.v);
    EXPECT_EQ(p2.v, params.v);
    EXPECT_EQ(t2, types);
}

}  // namespace
