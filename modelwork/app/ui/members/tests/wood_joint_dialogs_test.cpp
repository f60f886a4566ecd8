// The spring page's wood-joint dialogs through their own buttons and the
// scripted asker: the side-plate nailing of 10 nails (Q_2 = 2 sqrt(My d Fe) n
// = 10.1193 worked by hand), the hold-down of 8 nails (48 and
// 1000 x 360 / 25 / 18 + 48 = 848), the drift pins' stages, and the page
// taking the hold-down's values into the row of its rule.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modelwork/app/ui/members/element_sheet.h"
#include "modelwork/app/ui/members/wood_joint_dialogs.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::members_ui;

// The shared fixture holds just enough for both joints to be offered. Row 0 of each list is a
// heading or blank and the values start at row 1. The cells keep fixed positions too, so the empty
// strings are placeholders: removing one shifts every value after it into the wrong column.
WoodJointTables tables()
{
    WoodJointTables t;
    t.side_plate_nails = {{"", "", "名称"}, {"", "", "ZN40", "0.4", "30"}};
    // Slip moduli per nail, one for each row of the result grid: with 10 nails, 5 gives the 50 and
    // 3 gives the 30 that the nailing test reads.
    t.side_plate_slips[0] = {{}, {"", "", "5", "3"}};
    // A single row rather than a list. Cell 6 is the embedment strength Fe = 2 that enters Q_2.
    t.species = {"", "", "べいまつ", "", "0.5", "0.25", "2"};
    // The outer index matches the width combo's entry, so these rows serve index 2, the 18 cm
    // choice. 8 nails at 6 each give the 48 of the hold-down test.
    t.hold_down_slips[2] = {{}, {"", "", "6"}};
    t.hold_downs = {{}, {"", "", "HD-B10", "20", "18", "15"}};
    return t;
}

TEST(WoodJointDialogs, SidePlateNailing)
{
    mw::ElementStaging element;
    element.e[2] = 100;   // e03
    const WoodJointTables t = tables();
    CWood_Soe d(element, t);
    ui::ScriptedAsker script;
    // One answer is queued for each refusal message the handler provokes; the message count
    // checked at the end has to agree with it.
    for (int k = 0; k < 2; ++k) script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.press(ui::IDOK);                          // refused: not computed
        dlg.press(IDC_SOE_COMPUTE);                   // refused: no nails
        dlg.set_text(IDC_SOE_NAILS, "10");
        dlg.press(IDC_SOE_COMPUTE);
        const ui::Grid g = dlg.grid_view(IDC_SOE_GRID);
        EXPECT_EQ(g.text(1, 1), "50");
        EXPECT_EQ(g.text(1, 3), "0.5");
        EXPECT_EQ(g.text(2, 1), "30");
        EXPECT_EQ(g.text(1, 6), "3.3731");
        EXPECT_EQ(g.text(1, 7), "10.1193");
        EXPECT_EQ(g.text(1, 8), "100");              // 100 x 0.5 + 50: the embedment at the member end
        EXPECT_EQ(g.text(2, 8), "30");
        // Selects the cross-grain row as the one handed over. Without this press the values
        // checked after the dialog closes would not have to start with 30.
        dlg.press(IDC_SOE_CROSS);
        dlg.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    // The handler itself returns IDCANCEL, so IDOK here shows that the last OK press was accepted
    // and closed the dialog.
    EXPECT_EQ(script.dialog(d), ui::IDOK);
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0], " !! 先に「計算開始」ボタンを押して、\n        バネのパラメータを計算してください。");
    EXPECT_EQ(script.messages()[1], " !! 釘本数をセットしてください");
    EXPECT_DOUBLE_EQ(d.joint_springs()[0], 30);       // the cross-grain row handed over
    // My = d^3 F / 6 = 0.064 x 30 / 6 = 0.32 and d Fe = 0.4 x 2 = 0.8, so 2 sqrt(0.256) x 10 =
    // 10.1193. The grid shows four decimals, while the value handed over is held to 1e-9.
    EXPECT_NEAR(d.joint_springs()[6], 2 * std::sqrt(0.064 * 30 / 6 * 0.8) * 10, 1e-9);
}

TEST(WoodJointDialogs, HoldDown)
{
    mw::ElementStaging element;
    element.e[0] = 1000;
    element.e[2] = 360;
    const WoodJointTables t = tables();
    CWood_Hikiyose d(element, t);
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.press(ui::IDOK);                          // refused: not computed
        dlg.set_text(IDC_HOLD_NAILS, "8");
        dlg.set_combo_index(IDC_HOLD_WIDTH, 2);       // 18 cm
        dlg.set_combo_index(IDC_HOLD_SPECIES, 1);
        dlg.press(IDC_HOLD_COMPUTE);
        EXPECT_EQ(dlg.text(IDC_HOLD_DONE), "計算を終了しました。");
        auto& h = static_cast<CWood_Hikiyose&>(dlg);
        EXPECT_DOUBLE_EQ(h.values()[2], 848);
        // The direction buttons act on results already computed: tension drops the embedment share
        // of 800 and leaves the nails' 48, and the embedment button then brings back 848 without
        // another computation.
        dlg.press(IDC_HOLD_TENSION);
        EXPECT_DOUBLE_EQ(h.values()[2], 48);
        dlg.press(IDC_HOLD_EMBED);
        dlg.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(script.dialog(d), ui::IDOK);
    EXPECT_EQ(script.messages().size(), 1u);
    const auto v = d.values();
    EXPECT_DOUBLE_EQ(v[0], 48);
    EXPECT_DOUBLE_EQ(v[1], 0.48);
    EXPECT_NEAR(v[2], 848, 1e-3);
    EXPECT_DOUBLE_EQ(v[3], 18);                       // the べいつが類 strength
}

// A joint is offered only with the values it computes from: the tables
// above complete, and each value the computation needs taken away in turn.
TEST(WoodJointDialogs, AJointIsOfferedOnlyWithTheValuesItComputesFrom)
{
    EXPECT_EQ(side_plate_unavailable(tables()), "");
    EXPECT_EQ(hold_down_unavailable(tables()), "");
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*spoil)(WoodJointTables&);
        bool side_plate;   // which joint loses it
    };
    const Case cases[] = {
        {"no nails", [](WoodJointTables& t) { t.side_plate_nails.resize(1); }, true},
        {"a nail without its strength", [](WoodJointTables& t) { t.side_plate_nails[1][4] = ""; }, true},
        {"no slip modulus of its kind", [](WoodJointTables& t) { t.side_plate_slips[0][1][2] = "0"; }, true},
        {"a species without its embedment strength", [](WoodJointTables& t) { t.species[6] = ""; }, true},
        {"no hardware", [](WoodJointTables& t) { t.hold_downs.resize(1); }, false},
        {"no slip modulus of any width", [](WoodJointTables& t) { t.hold_down_slips[2].clear(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh set for each case, so that one case's damage does not carry over into the next.
        WoodJointTables t = tables();
        c.spoil(t);
        // Both joints are checked in each case: the spoiled one must give a reason and the other
        // must stay available, which also shows that neither depends on the other's tables.
        EXPECT_EQ(side_plate_unavailable(t).empty(), !c.side_plate);
        EXPECT_EQ(hold_down_unavailable(t).empty(), c.side_plate);
    }
    const WoodJointTables none;
    EXPECT_NE(side_plate_unavailable(none).find("E_1～E_6、Q_1、Q_2"), std::string::npos);
    EXPECT_NE(hold_down_unavailable(none).find("表に直接入力して下さい"), std::string::npos);
}

TEST(WoodJointDialogs, DriftPinStagesAndTheGridsOwnLayout)
{
    mw::ElementStaging element;
    element.e[0] = 1000;
    element.e[2] = 12 * 30;                 // a 12 x 30 member
    // With the area 360 this second moment is 4320, and sqrt(12 x 4320 / 360) = 12 is the width
    // the dialog shows on opening.
    element.e[5] = 30 * 12 * 12 * 12 / 12.0f;
    CO_Wood_Pin d(element);
    ui::ScriptedAsker script;
    for (int k = 0; k < 3; ++k) script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& dlg) {
        EXPECT_EQ(dlg.text(IDC_PIN_WIDTH), "12");
        dlg.press(IDC_PIN_LAYOUT);                    // refused: no shape yet
        dlg.set_text(IDC_PIN_D, "1.2");
        dlg.set_text(IDC_PIN_PLATE, "0.9");
        dlg.press(IDC_PIN_SHAPE);
        ui::Grid g = dlg.grid_view(IDC_PIN_GRID);
        EXPECT_EQ(g.rows(), 2);
        EXPECT_EQ(g.cols(), 5);
        EXPECT_EQ(g.text(1, 0), "1");
        g.set_text(1, 1, "10");
        g.set_text(1, 2, "2");
        g.set_text(1, 3, "10");
        g.set_text(1, 4, "2");
        // The shape step has already fixed how the grid is read, so the four cells still mean a
        // rectangle and the layout below counts 2 x 2 = 4 pins.
        dlg.press(IDC_PIN_CIRCLE);                    // after the shape: the grid keeps its reading
        dlg.press(IDC_PIN_COMPUTE);                   // refused: no layout yet
        dlg.press(IDC_PIN_LAYOUT);
        auto& pin = static_cast<CO_Wood_Pin&>(dlg);
        EXPECT_EQ(pin.stage(), 2);
        EXPECT_EQ(pin.joint().pin_count, 4);          // a rectangle of 2 by 2
        dlg.press(ui::IDOK);                          // refused: no yield moment
        // Entering the shear force does not undo the layout: the next press computes straight from
        // stage 2.
        dlg.set_text(IDC_PIN_SHEAR_Q, "10");
        dlg.press(IDC_PIN_COMPUTE);
        EXPECT_EQ(pin.stage(), 3);
        dlg.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(script.dialog(d), ui::IDOK);
    ASSERT_EQ(script.messages().size(), 3u);
    // The messages follow the order of the stages, each naming the button that has to come first:
    // shape before layout, layout before computation, computation before OK.
    EXPECT_EQ(script.messages()[0], " !! 先に、「形状決定」ボタンを押して、ドリフトピンの形状を決定してください。");
    EXPECT_EQ(script.messages()[1], " !! 先に、「ピン配置決定」ボタンを押して、ドリフトピンのピン配置を決定してください。");
    EXPECT_EQ(script.messages()[2], " !! 先に、「曲げ耐力算出」ボタンを押し、バネの特性値を求めてください。");
    EXPECT_GT(d.yield_moment(), 0);
}

TEST(WoodJointDialogs, SpringPageTakesTheHoldDown)
{
    mw::AnyModelTable models;
    mw::AnyModelSlot& m = models.models[0];
    m.defined = 1;
    m.n = 1;
    // Only the first degree of freedom is set at both ends, which gives the spring grid its axial
    // row.
    m.dof[0] = {1, 0, 0, 0, 0, 0};
    m.dof[1] = {1, 0, 0, 0, 0, 0};
    mw::ElementSheetShared shared;
    shared.element.label = "C1";
    shared.element.e[0] = 1000;
    shared.element.e[2] = 360;
    ElementPageInputs inputs;
    inputs.models = &models;
    inputs.wood_joints = tables();
    CO_Set sheet({5}, {0}, 5, shared, inputs);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        auto& page = static_cast<CO_Spring&>(static_cast<CO_Set&>(d).page(0));
        EXPECT_TRUE(page.control(IDC_SPRING_HOLD_DOWN)->isVisibleTo(&page));
        // Opens the hold-down dialog from inside this handler, so the second queued handler runs
        // to its end before the next line does.
        page.press(IDC_SPRING_HOLD_DOWN);
        EXPECT_TRUE(page.details().hold_down);
        EXPECT_TRUE(page.control(IDC_SPRING_HOLD_HINT)->isVisibleTo(&page));
        ui::Grid g = page.grid_view(IDC_SPRING_GRID);
        EXPECT_EQ(g.text(1, 0), "1:軸方向バネ");
        // Choosing the rule is what fills the row from the hold-down's values; the cells read
        // below were not typed in.
        g.set_text(1, 1, "26:圧縮側弾性スリップバイリニア");
        EXPECT_EQ(g.text(1, 2), "48");
        EXPECT_EQ(g.text(1, 5), "848");
        EXPECT_EQ(g.text(1, 7), "18");
        return int(ui::IDCANCEL);
    });
    // Queued after the sheet's handler because dialogs take their answers in the order they open.
    // Both must be queued before the sheet is run.
    script.answer_dialog([](ui::Dialog& dlg) {       // the hold-down dialog
        dlg.set_text(IDC_HOLD_NAILS, "8");
        dlg.set_combo_index(IDC_HOLD_WIDTH, 2);
        dlg.set_combo_index(IDC_HOLD_SPECIES, 1);
        dlg.press(IDC_HOLD_COMPUTE);
        dlg.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.dialog(sheet);
    EXPECT_TRUE(script.messages().empty());
}

}  // namespace
