// The wood shear member model dialog through its controls and the
// scripted asker: a panel 100 x 100 whose board and nails give cK p3 =
// p8 p10 = 20, so Gs = 10, K = 10 and Q1 = 10000 x 10 / 15000 = 6.66667
// (worked by hand); the own nailing of six nails (cK 0.384, cQ 0.0133128,
// Cxy 0.916988); the refusals; the staged element after OK.
#include <gtest/gtest.h>

#include <string>

#include "modelwork/app/ui/members/wood_shear_dialog.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::members_ui;

WoodShearTables tables()
{
    WoodShearTables t;
    t.panel_sizes = {"2'×6'版に釘ピッチ15cm", "3'×3'版に釘ピッチ15cm"};
    t.panel_types = {"OSB(9.5mm)", "構造用合板(ラワン)(9mm)"};
    t.nailing_tables["木造PA"] = {{}, {"", "PA-1", "0.5", "0.5", "0.5"}};
    t.nailing_tables["木造PE"] = {{}, {"", "PE-1", "1", "1", "1"}, {"", "PE-2", "2", "2", "2"}};
    // p3 20, p4 1, p5 1, p6 100, p8 2, p10 10 (columns 3, 4, 5, 6, 8, 10).
    std::vector<std::string> nail(11, "0");
    nail[2] = "N50";
    nail[3] = "20";
    nail[4] = "1";
    nail[5] = "1";
    nail[6] = "100";
    nail[8] = "2";
    nail[9] = "OSB(9.5mm)";
    nail[10] = "10";
    t.nails = {{}, nail};
    return t;
}

TEST(WoodShearDialog, StandardPanelSkeletonAndOk)
{
    const WoodShearTables t = tables();
    CShear_Model_Wood d(t);
    mw::ElementStaging staged;
    ui::ScriptedAsker script;
    for (int k = 0; k < 3; ++k) script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& dlg) {
        EXPECT_EQ(dlg.text(IDC_WS_NUMBER), "4");
        EXPECT_FALSE(dlg.enabled(IDC_WS_W));
        ui::Grid g = dlg.grid_view(IDC_WS_GRID);
        g.set_text(1, 0, "3点折れ点のS字型スリップモデル");   // W = 0: refused
        EXPECT_EQ(g.text(1, 2), "");
        dlg.press(IDC_WS_PANEL);
        EXPECT_TRUE(dlg.enabled(IDC_WS_SIZE));
        EXPECT_FALSE(dlg.enabled(IDC_WS_LINES));
        dlg.set_text(IDC_WS_W, "100");
        dlg.set_text(IDC_WS_H, "100");
        dlg.set_combo_index(IDC_WS_SIZE, 1);
        EXPECT_EQ(dlg.combo_index(IDC_WS_NAILING), 0);
        g.set_text(1, 1, "y軸方向");
        g.set_text(1, 0, "");
        g.set_text(1, 0, "3点折れ点のS字型スリップモデル");
        EXPECT_EQ(g.text(1, 2), "10");
        EXPECT_EQ(g.text(1, 3), "2");
        EXPECT_EQ(g.text(1, 7), "6.66667");
        EXPECT_EQ(g.text(1, 8), "8.33333");
        EXPECT_EQ(g.text(1, 9), "10");
        EXPECT_EQ(g.text(1, 13), "10");
        EXPECT_EQ(g.text(1, 10), "0");
        dlg.press(ui::IDOK);                                   // no code: the hint only
        EXPECT_TRUE(dlg.control(IDC_WS_CODE_REQUIRED)->isVisibleTo(&dlg));
        dlg.set_text(IDC_WS_CODE, "12345678");
        dlg.press(ui::IDOK);                                   // P + 8 bytes: too long
        dlg.set_text(IDC_WS_CODE, "1");
        dlg.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(d.ShowFor(staged, 3), ui::IDOK);
    // The refused choice (the grid may report its cell more than once), then the long code.
    const std::vector<std::string> shown = script.messages();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.front(), "!!幅の値を入力してください。");
    EXPECT_EQ(shown.back(), "!! 符号が長すぎます。7文字（半角）以内で入力して下さい。");
    EXPECT_EQ(staged.label, "P1");
    EXPECT_EQ(staged.ntype, mw::spring_rule_code(6, 1));
    EXPECT_FLOAT_EQ(staged.e[0], 10);
    EXPECT_NEAR(staged.e[3], 6.66667, 1e-4);
}

TEST(WoodShearDialog, OwnNailingFactors)
{
    const WoodShearTables t = tables();
    CShear_Model_Wood d(t);
    mw::ElementStaging staged;
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.press(IDC_WS_PANEL);
        dlg.press(IDC_WS_OWN);
        EXPECT_FALSE(dlg.enabled(IDC_WS_SIZE));
        EXPECT_TRUE(dlg.enabled(IDC_WS_LINES));
        dlg.press(IDC_WS_KAWA);
        EXPECT_FALSE(dlg.enabled(IDC_WS_CHORD_NAILS));
        dlg.set_text(IDC_WS_W, "100");
        dlg.set_text(IDC_WS_H, "100");
        dlg.set_text(IDC_WS_LINES, "2");
        dlg.set_text(IDC_WS_EDGE_NAILS, "3");
        dlg.set_text(IDC_WS_EX, "10");
        dlg.press(IDC_WS_DIVISION);                            // ey = 0: refused
        dlg.set_text(IDC_WS_EY, "10");
        dlg.press(IDC_WS_DIVISION);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(d.ShowFor(staged, 0), ui::IDCANCEL);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], " !! 上下の縁距離をセットしてください");
    EXPECT_NEAR(d.own_nailing().sx, 9600, 1e-9);
    EXPECT_NEAR(d.own_nailing().ck, 0.384, 1e-12);
    EXPECT_NEAR(d.own_nailing().cq, 0.0133128, 1e-7);
    EXPECT_NEAR(d.own_nailing().cxy, 0.916988, 1e-6);
    EXPECT_EQ(staged.label, "");                               // Cancel stages nothing
}

}  // namespace
