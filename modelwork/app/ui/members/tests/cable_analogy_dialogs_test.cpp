// The analogy and cable model dialogs through the scripted asker: the
// springs against EA·α/L worked here, the records and counts OK leaves,
// the cable's label and values, and the refusals that keep them open.
#include <gtest/gtest.h>

#include "modelwork/app/ui/members/element_model_dialogs.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::members_ui;

// The first OK finds both the function and the springs missing but reports only the function, so
// that check comes first. Each later step repairs just one fault, to let the next refusal show.
TEST(CableAnalogyDialogs, AnalogyModelLeavesItsSection)
{
    mw::ElementStaging s;
    s.e[0] = 20500.0f;   // E
    s.e[2] = 100.0f;     // A
    s.e[4] = 2000.0f;    // Iy
    s.e[5] = 500.0f;     // Iz
    s.e[10] = 2350.0f;   // Np
    s.e[11] = 9000.0f;
    s.e[12] = 4000.0f;
    // The first count is shown unchanged as the dialog's number. OK raises the second from 2 to 3
    // and the fourth from 9 to 10, and writes those new numbers into h.values[0] and h.values[18]
    // so the records refer to each other; the third, 40, is copied to h.values[19].
    RegistrationCounts n{6, 2, 40, 9};
    mw::FiberSectionRecord h;
    mw::SectionParamRecord p;
    CAnarogy_M d;
    ui::ScriptedAsker script;
    for (int k = 0; k < 2; ++k) script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& dlg) {
        EXPECT_EQ(dlg.text(IDC_ANAROGY_NUMBER), "6");
        EXPECT_EQ(dlg.text(1269), "2050000");               // EA = 20500 · 100
        dlg.set_text(1268, "0");
        // A length of 0 would be a division by zero, so the press leaves the stiffness at "0",
        // which the later OK then refuses as not set.
        dlg.press(1300);                                     // L = 0: nothing computed
        EXPECT_EQ(dlg.text(1262), "0");
        dlg.press(ui::IDOK);                                 // refused: no yield function
        dlg.set_combo_index(1307, 2);
        dlg.press(ui::IDOK);                                 // refused: stiffnesses 0
        dlg.set_text(1268, "250");
        dlg.press(1300);
        EXPECT_EQ(dlg.text(1262), "8200000");                // 20500 · 100 · 1000 / 250
        dlg.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(d.ShowFor(s, n, h, p), ui::IDOK);
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0], " !! 関数がセットされていません。\n 適用降伏関数をセットして下さい。");
    EXPECT_EQ(script.messages()[1], " !! バネ定数がセットされていません。\n バネ定数をセットして下さい。");
    EXPECT_EQ(h.values[0], 3.0f);
    EXPECT_EQ(h.values[18], 10.0f);
    EXPECT_EQ(h.values[19], 40.0f);
    EXPECT_EQ(h.values[20], 11.0f);
    EXPECT_EQ(p.values[2], 13.0f);
    EXPECT_EQ(p.values[3], 8.2e6f);
    // The bending spring follows the same rule as the axial one, with Iy for A: 20500 · 2000 ·
    // 1000 / 250 is 164000000. The expected value is worked in single precision, because the
    // comparison is exact.
    EXPECT_EQ(p.values[4], 20500.0f * 2000.0f * 1000.0f / 250.0f);
    EXPECT_EQ(p.values[6], 2350.0f);
    EXPECT_EQ(n.fiber_sections, 3);
    EXPECT_EQ(n.section_params, 10);
}

// The dialog is ended by its own Cancel, so the IDOK returned by the script is ignored. The 7 set
// beforehand would be overwritten if the record were filled before the result was known.
TEST(CableAnalogyDialogs, AnalogyCancelLeavesEverything)
{
    mw::ElementStaging s;
    RegistrationCounts n{1, 0, 0, 0};
    mw::FiberSectionRecord h;
    h.values[0] = 7.0f;
    mw::SectionParamRecord p;
    CAnarogy_M d;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& dlg) {
        dlg.press(ui::IDCANCEL);
        return int(ui::IDOK);
    });
    EXPECT_EQ(d.ShowFor(s, n, h, p), ui::IDCANCEL);
    EXPECT_EQ(h.values[0], 7.0f);
    EXPECT_EQ(n.fiber_sections, 0);
}

TEST(CableAnalogyDialogs, CableLabelAndValues)
{
    mw::ElementStaging s;
    // A type of 4 is staged beforehand, so the 1 found after OK must have been written by the
    // dialog.
    s.ntype = 4;
    CCable_Model d;
    ui::ScriptedAsker script;
    // A single box is answered: the missing code is reported by a text inside the dialog, and only
    // the empty cell raises a message.
    script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& dlg) {
        EXPECT_EQ(dlg.text(IDC_CABLE_NUMBER), "4");
        dlg.press(ui::IDOK);                                 // refused: no code (the hint shows)
        EXPECT_TRUE(dlg.control(IDC_CODE_REQUIRED)->isVisibleTo(&dlg));
        dlg.set_text(IDC_CABLE_CODE, "1");
        dlg.press(IDC_CABLE_BRACE);
        EXPECT_TRUE(dlg.control(IDC_CABLE_B)->isVisibleTo(&dlg));
        EXPECT_FALSE(dlg.control(IDC_CABLE_G)->isVisibleTo(&dlg));
        ui::Grid g = dlg.grid_view(IDC_CABLE_GRID);
        // The strings are in column order, and the last one is left empty to draw the refusal.
        // Column 1 ends up in e[0], column 6 in e[10] and column 7 in e[11], so the staged values
        // are not simply the cells in a row.
        const char* cells[8] = {"スリップバイリニア", "20500", "205", "12.5", "100", "-50", "300", ""};
        for (int c = 0; c < 8; ++c) g.set_text(1, c, cells[c]);
        dlg.press(ui::IDOK);                                 // refused: ANPC empty
        g.set_text(1, 7, "-10");
        dlg.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(d.ShowFor(s, 3, "バイリニア|スリップバイリニア"), ui::IDOK);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "!! パラメータが全てセットされていません。\n 再度確認して下さい。");
    // The label is the letter of the chosen brace kind followed by the typed code: B and 1.
    EXPECT_EQ(s.label, "B1");
    EXPECT_EQ(s.ntype, 1);
    EXPECT_EQ(s.e[0], 20500.0f);
    EXPECT_EQ(s.e[10], 300.0f);
    EXPECT_EQ(s.e[11], -10.0f);
}

}  // namespace
