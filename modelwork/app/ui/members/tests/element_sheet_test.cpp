// The element-page sheet through its own tabs and the analogy pages it
// holds, driven by the scripted asker: the springs against EA·α/L worked
// here in single precision, the apply protocol (pages that refuse to be
// left, OK with a page never applied), and the records a page keeps.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <string>

#include "modelwork/app/ui/members/element_sheet.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::members_ui;

mw::ElementSheetShared shared_with_defaults()
{
    mw::ElementSheetShared s;
    s.analogy_defaults = {20500.0f * 100.0f, 4.1e7f, 1.2e7f, 2350.0f, 9000.0f, 4000.0f};
    return s;
}

TEST(ElementSheet, AnalogyPagesAppliedThroughTheTabs)
{
    mw::ElementSheetShared shared = shared_with_defaults();
    CO_Set sheet({4, 4}, {0, 1}, 1, shared);
    ASSERT_EQ(sheet.page_count(), 2);
    EXPECT_EQ(sheet.caption(), "任意型部材モデル作成　Step2/2");
    ui::ScriptedAsker script;
    for (int k = 0; k < 4; ++k) script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& d) {
        auto& s = static_cast<CO_Set&>(d);
        auto* tabs = d.findChild<QTabWidget*>();
        EXPECT_EQ(ui::from_q(tabs->tabText(1)).value_or(""), "アナロジーモデル断面設定");
        ElementPage& first = s.page(0);
        EXPECT_EQ(first.text(IDC_ANAR_SECTION), "1");
        EXPECT_EQ(first.text(IDC_ANAR_EA), "2050000");
        first.set_text(IDC_ANAR_LENGTH, "250");
        first.press(IDC_ANAR_COMPUTE);
        // E 20500, A 100, L 250, αx 1000: 20500·100·1000/250 = 8.2e6.
        EXPECT_EQ(first.text(IDC_ANAR_K_AXIAL), "8200000");
        EXPECT_EQ(first.text(IDC_ANAR_K_Y), ui::real_text(4.1e7f * 1000.0f / 250.0f));
        tabs->setCurrentIndex(1);                       // refused: not applied
        EXPECT_EQ(s.current_page(), 0);
        EXPECT_EQ(tabs->currentIndex(), 0);
        first.press(IDC_ANAR_APPLY);                    // refused: no yield function
        EXPECT_EQ(first.applied(), 0);
        first.set_combo_index(IDC_ANAR_YIELD, 2);
        first.set_text(IDC_ANAR_NP, "1000");
        first.press(IDC_ANAR_APPLY);
        EXPECT_EQ(first.text(IDC_PAGE_STATUS), "設定を実行しました");
        tabs->setCurrentIndex(1);
        EXPECT_EQ(s.current_page(), 1);
        ElementPage& second = s.page(1);
        EXPECT_EQ(second.text(IDC_ANAR_SECTION), "2");
        second.set_text(IDC_ANAR_LENGTH, "0");
        second.press(IDC_ANAR_COMPUTE);                 // L = 0: nothing computed
        EXPECT_EQ(second.text(IDC_ANAR_K_AXIAL), "0");
        second.set_text(IDC_ANAR_K_AXIAL, "-1");
        second.set_text(IDC_ANAR_K_Y, "5");
        second.set_text(IDC_ANAR_K_Z, "5");
        second.set_combo_index(IDC_ANAR_YIELD, 0);
        second.press(IDC_ANAR_APPLY);                   // refused: a negative spring
        d.press(ui::IDOK);                              // refused: the current page is not applied
        EXPECT_FALSE(d.ended());
        second.set_text(IDC_ANAR_K_AXIAL, "7");
        second.press(IDC_ANAR_APPLY);
        tabs->setCurrentIndex(0);                       // back: values reloaded, choice cleared
        EXPECT_EQ(first.text(IDC_ANAR_NP), "2350");
        EXPECT_EQ(first.combo_index(IDC_ANAR_YIELD), -1);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(sheet.do_modal(), ui::IDOK);
    const std::vector<std::string> said = script.messages();
    ASSERT_EQ(said.size(), 4u);
    EXPECT_EQ(said[0], mw::kPageNotAppliedMessage);
    EXPECT_EQ(said[1], " !! 適用降伏関数をセットして下さい。");
    EXPECT_EQ(said[2], " !! バネ定数をセットして下さい。");
    EXPECT_EQ(said[3], mw::kPageNotAppliedMessage);
    EXPECT_EQ(shared.incomplete, 0);
    EXPECT_EQ(shared.applied[1], 1);
    EXPECT_EQ(shared.applied[2], 1);
    ASSERT_EQ(sheet.pages_of(mw::kPageAnalogy).size(), 2u);
    const auto& a = static_cast<CO_Anar&>(sheet.page(0));
    EXPECT_EQ(a.header().values[0], 3.0f);
    EXPECT_EQ(a.header().values[20], 11.0f);
    EXPECT_EQ(a.part().values[2], 13.0f);
    EXPECT_EQ(a.part().values[3], 8.2e6f);
    EXPECT_EQ(a.part().values[6], 1000.0f);                // Np as typed before the apply
    const auto& b = static_cast<CO_Anar&>(sheet.page(1));
    EXPECT_EQ(b.part().values[2], 11.0f);
    EXPECT_EQ(b.part().values[3], 7.0f);
}

TEST(ElementSheet, OkWithAPageNeverVisitedEndsIncomplete)
{
    mw::ElementSheetShared shared = shared_with_defaults();
    CO_Set sheet({4, 4}, {0, 1}, 1, shared);
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& d) {
        ElementPage& first = static_cast<CO_Set&>(d).page(0);
        first.press(IDC_ANAR_COMPUTE);
        first.set_combo_index(IDC_ANAR_YIELD, 0);
        first.press(IDC_ANAR_APPLY);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(sheet.do_modal(), ui::IDOK);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], mw::kSheetIncompleteMessage);
    EXPECT_EQ(shared.incomplete, 1);
    EXPECT_EQ(shared.applied[2], 0);
}

TEST(ElementSheet, SectionsWithoutAPageDoNotHoldTheSheet)
{
    // An RC section of an isolation member and a multi-spring section have
    // no page; the analogy page alone decides.
    mw::ElementSheetShared shared = shared_with_defaults();
    shared.use_part = 3;
    CO_Set sheet({1, 4, 3}, {0, 1, 2}, 2, shared);
    ASSERT_EQ(sheet.page_count(), 1);
    EXPECT_EQ(sheet.page(0).section_no, 2);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        ElementPage& page = static_cast<CO_Set&>(d).page(0);
        EXPECT_EQ(page.text(IDC_ANAR_SECTION), "2");
        page.press(IDC_ANAR_COMPUTE);
        page.set_combo_index(IDC_ANAR_YIELD, 1);
        page.press(IDC_ANAR_APPLY);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(sheet.do_modal(), ui::IDOK);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(shared.incomplete, 0);
    EXPECT_EQ(static_cast<CO_Anar&>(sheet.page(0)).part().values[2], 12.0f);
}

TEST(ElementSheet, CancelIsNeverBlocked)
{
    mw::ElementSheetShared shared = shared_with_defaults();
    CO_Set sheet({4}, {0}, 1, shared);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDCANCEL);
        return int(ui::IDOK);
    });
    EXPECT_EQ(sheet.do_modal(), ui::IDCANCEL);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(shared.applied[1], 0);
}

}  // namespace
