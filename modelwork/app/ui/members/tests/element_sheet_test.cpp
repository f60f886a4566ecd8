// The element-page sheet through its own tabs and the analogy pages it
// holds, driven by the scripted asker: the springs against EA·α/L worked
// here in single precision, the apply protocol (pages that refuse to be
// left, OK with a page never applied), and the records a page keeps.
#include <gtest/gtest.h>

#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "modelwork/app/ui/members/element_model_dialogs.h"
#include "modelwork/app/ui/members/element_sheet.h"
#include "modelwork/app/ui/members/tests/cell_list_entries.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::members_ui;

// Builds the shared state that the analogy pages read their starting values from. The first
// default appears as EA 2050000, the second feeds the y spring, and the fourth is the Np 2350 a
// page shows when it is loaded again.
mw::ElementSheetShared shared_with_defaults()
{
    mw::ElementSheetShared s;
    s.analogy_defaults = {20500.0f * 100.0f, 4.1e7f, 1.2e7f, 2350.0f, 9000.0f, 4000.0f};
    return s;
}

// One handler plays the whole session on two analogy pages, so its order matters: each refused
// step is followed by the input that cures it, and the message list checked at the end follows the
// same order. The first page ends with computed springs, the second with typed ones.
TEST(ElementSheet, AnalogyPagesAppliedThroughTheTabs)
{
    mw::ElementSheetShared shared = shared_with_defaults();
    const ElementPageInputs inputs;
    // Two sections of kind 4 give two pages. The sheet works on the caller's shared struct, which
    // is why the test can read the applied marks from it after the dialog has closed.
    CO_Set sheet({4, 4}, {0, 1}, 1, shared, inputs);
    ASSERT_EQ(sheet.page_count(), 2);
    EXPECT_EQ(sheet.caption(), "任意型部材モデル作成　Step2/2");
    ui::ScriptedAsker script;
    // One OK for each message box the handler provokes: leaving unapplied, no yield function, a
    // negative spring, and OK on an unapplied page. A further refusal in the page code changes
    // this count and the size check below.
    for (int k = 0; k < 4; ++k) script.answer(ui::IDOK);
    // The handler stands in for the user while do_modal runs. The sheet is not passed the script,
    // so the script has to exist before do_modal is called.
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
        // The y factor also starts at 1000, so the value is 4.1e7·1000/250 = 1.64e8. The expected
        // text goes through the same real_text and the same float arithmetic, so a change of
        // rounding in the page shows up here.
        EXPECT_EQ(first.text(IDC_ANAR_K_Y), ui::real_text(4.1e7f * 1000.0f / 250.0f));
        // The tab widget moves first and the sheet has to move it back, so both the sheet's own
        // page number and the widget's index are checked. If only one were restored, the tab shown
        // and the current page would differ.
        tabs->setCurrentIndex(1);                       // refused: not applied
        EXPECT_EQ(s.current_page(), 0);
        EXPECT_EQ(tabs->currentIndex(), 0);
        // The yield choice starts empty, so the computed springs alone are not enough for an
        // apply.
        first.press(IDC_ANAR_APPLY);                    // refused: no yield function
        EXPECT_EQ(first.applied(), 0);
        first.set_combo_index(IDC_ANAR_YIELD, 2);
        // Typed over the default 2350. The record must keep this 1000 even though the field shows
        // 2350 again when the page is revisited.
        first.set_text(IDC_ANAR_NP, "1000");
        first.press(IDC_ANAR_APPLY);
        EXPECT_EQ(first.text(IDC_PAGE_STATUS), "設定を実行しました");
        tabs->setCurrentIndex(1);
        EXPECT_EQ(s.current_page(), 1);
        ElementPage& second = s.page(1);
        EXPECT_EQ(second.text(IDC_ANAR_SECTION), "2");
        // A zero length would divide by zero in EA·α/L. Compute leaves the axial field at 0
        // instead of writing an infinite value.
        second.set_text(IDC_ANAR_LENGTH, "0");
        second.press(IDC_ANAR_COMPUTE);                 // L = 0: nothing computed
        EXPECT_EQ(second.text(IDC_ANAR_K_AXIAL), "0");
        // The y and z springs are given good values and a yield function is chosen, so the
        // negative axial spring is the one reason left for the refusal.
        second.set_text(IDC_ANAR_K_AXIAL, "-1");
        second.set_text(IDC_ANAR_K_Y, "5");
        second.set_text(IDC_ANAR_K_Z, "5");
        second.set_combo_index(IDC_ANAR_YIELD, 0);
        second.press(IDC_ANAR_APPLY);                   // refused: a negative spring
        d.press(ui::IDOK);                              // refused: the current page is not applied
        EXPECT_FALSE(d.ended());
        // A refused apply keeps what was entered: curing the axial value is enough, and the yield
        // function chosen before the refusal is still in force.
        second.set_text(IDC_ANAR_K_AXIAL, "7");
        second.press(IDC_ANAR_APPLY);
        // Leaving is allowed now that the second page is applied. Coming back reloads the fields
        // of the first page but does not withdraw its apply, so the OK below is accepted although
        // the yield choice shows empty.
        tabs->setCurrentIndex(0);                       // back: values reloaded, choice cleared
        EXPECT_EQ(first.text(IDC_ANAR_NP), "2350");
        EXPECT_EQ(first.combo_index(IDC_ANAR_YIELD), -1);
        d.press(ui::IDOK);
        // Because OK has already ended the dialog, do_modal returns IDOK and not this value.
        // Returning the opposite result makes the test fail if the OK press did not end the sheet.
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(sheet.do_modal(), ui::IDOK);
    const std::vector<std::string> said = script.messages();
    // An ASSERT, since the lines below index the vector and would read past its end if fewer
    // messages came.
    ASSERT_EQ(said.size(), 4u);
    EXPECT_EQ(said[0], mw::kPageNotAppliedMessage);
    EXPECT_EQ(said[1], " !! 適用降伏関数をセットして下さい。");
    EXPECT_EQ(said[2], " !! バネ定数をセットして下さい。");
    EXPECT_EQ(said[3], mw::kPageNotAppliedMessage);
    EXPECT_EQ(shared.incomplete, 0);
    // The applied marks count from 1, while page() counts from 0, so page 0 answers to applied[1].
    EXPECT_EQ(shared.applied[1], 1);
    EXPECT_EQ(shared.applied[2], 1);
    ASSERT_EQ(sheet.pages_of(mw::kPageAnalogy).size(), 2u);
    // static_cast does no check at run time. It holds because both sections were given as kind 4,
    // whose page is a CO_Anar.
    const auto& a = static_cast<CO_Anar&>(sheet.page(0));
    EXPECT_EQ(a.header().values[0], 3.0f);
    EXPECT_EQ(a.header().values[20], 11.0f);
    // The yield function is stored as 11 plus its index in the list: index 2 gives 13 here, and
    // index 0 gives 11 on the second page.
    EXPECT_EQ(a.part().values[2], 13.0f);
    EXPECT_EQ(a.part().values[3], 8.2e6f);
    EXPECT_EQ(a.part().values[6], 1000.0f);                // Np as typed before the apply
    const auto& b = static_cast<CO_Anar&>(sheet.page(1));
    EXPECT_EQ(b.part().values[2], 11.0f);
    // The spring typed by hand is what gets stored, so a page can be applied without a usable
    // length.
    EXPECT_EQ(b.part().values[3], 7.0f);
}

// OK looks hard at the current page alone. With that page applied and the other one still
// untouched, the sheet warns once, ends with IDOK and leaves incomplete at 1 for the caller to act
// on.
TEST(ElementSheet, OkWithAPageNeverVisitedEndsIncomplete)
{
    mw::ElementSheetShared shared = shared_with_defaults();
    const ElementPageInputs inputs;
    CO_Set sheet({4, 4}, {0, 1}, 1, shared, inputs);
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& d) {
        ElementPage& first = static_cast<CO_Set&>(d).page(0);
        // No length is typed here; the page's own starting values are enough for compute and apply
        // to go through without a message.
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
    const ElementPageInputs inputs;
    shared.use_part = 3;
    // Of the kinds 1, 4 and 3, the middle one is the analogy section, so three sections yield a
    // single page.
    CO_Set sheet({1, 4, 3}, {0, 1, 2}, 2, shared, inputs);
    ASSERT_EQ(sheet.page_count(), 1);
    // section_no counts from 1 over the whole list handed to the sheet, including sections without
    // a page. That is why page 0 carries section 2, and a page index must not be used as a section
    // number.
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
    // Index 1 of the yield list, stored as 11 + 1.
    EXPECT_EQ(static_cast<CO_Anar&>(sheet.page(0)).part().values[2], 12.0f);
}

// The single page is left unapplied, which would make OK refuse. Cancel must end the sheet at
// once, with no message and no applied mark.
TEST(ElementSheet, CancelIsNeverBlocked)
{
    mw::ElementSheetShared shared = shared_with_defaults();
    const ElementPageInputs inputs;
    CO_Set sheet({4}, {0}, 1, shared, inputs);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDCANCEL);
        // The opposite of the expected result, so IDCANCEL from do_modal can only come from the
        // button press above.
        return int(ui::IDOK);
    });
    EXPECT_EQ(sheet.do_modal(), ui::IDCANCEL);
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(shared.applied[1], 0);
}

}  // namespace

namespace {

// A wood column whose first inner element has an axial spring (codes 1, 1)
// and a z bending spring (1, -1); the other DOFs are fixed (0, 0).
ElementPageInputs wood_column(mw::AnyModelTable& models, mw::ElementSheetShared& shared)
{
    mw::AnyModelSlot& m = models.models[0];
    m.defined = 1;
    m.n = 2;
    // The first inner element lies between entries 0 and 1 of dof, and its springs come from
    // comparing the two position by position. Position 0 holds 1 and 1, listed as spring 1;
    // position 5 holds 1 and -1, listed as spring 6.
    m.dof[0] = {1, 0, 0, 0, 0, 1};
    m.dof[1] = {1, 0, 0, 0, 0, -1};
    ElementPageInputs in;
    // Only the address is kept, so the model table has to outlive the returned inputs and the
    // sheet built on them.
    in.models = &models;
    shared.element.label = "C1";
    return in;
}

// Reads one row as text through a fresh grid view, so the cells reflect whatever the page has
// refilled since. Row 0 is the symbol heading; springs start at row 1.
mw::SpringRow grid_row(const ui::Dialog& page, int r)
{
    mw::SpringRow out;
    const ui::Grid g = page.grid_view(IDC_SPRING_GRID);
    for (int c = 0; c < mw::kSpringColumns; ++c) out[std::size_t(c)] = g.text(r, c);
    return out;
}

// The rules a row offers: a steel member's sixteen as listed, the
// thirteen without the isolators' after the count is changed by hand, the
// sixteen again after "再設定"; an SRC member's six either way.
TEST(ElementSheet, SpringRulesAfterACountChangedByHand)
{
    // mate is the material code given to the sheet, listed is the length of the rule list before a
    // change and after the reset, and typed is its length on a row made by changing the count.
    struct Case {
        int mate;
        std::size_t listed, typed;
    };
    for (const Case c : {Case{1, 16, 13}, Case{3, 6, 6}}) {
        SCOPED_TRACE(c.mate);
        // A new table and shared struct for each case, so the steel run leaves nothing behind for
        // the SRC run.
        mw::AnyModelTable models;
        mw::ElementSheetShared shared;
        const ElementPageInputs inputs = wood_column(models, shared);
        CO_Set sheet({5}, {0}, c.mate, shared, inputs);
        ui::ScriptedAsker script;
        script.answer_dialog([&c](ui::Dialog& d) {
            ElementPage& page = static_cast<CO_Set&>(d).page(0);
            QTableWidget* w = page.grid_view(IDC_SPRING_GRID).widget();
            EXPECT_EQ(mw_test::cell_list(w, 1, 1).size(), c.listed);
            // The count list starts at one spring, so index 2 means three, which with the heading
            // makes four grid rows.
            page.set_combo_index(IDC_SPRING_COUNT, 2);   // by hand: three empty rows
            EXPECT_EQ(w->rowCount(), 4);
            const std::vector<std::string> typed = mw_test::cell_list(w, 3, 1);
            EXPECT_EQ(typed.size(), c.typed);
            if (c.mate == 1) {
                EXPECT_EQ(std::find(typed.begin(), typed.end(), "42:修正バイリニア"), typed.end());
            }
            page.press(IDC_SPRING_RESET);
            EXPECT_EQ(mw_test::cell_list(w, 1, 1).size(), c.listed);
            d.press(ui::IDCANCEL);
            return int(ui::IDCANCEL);
        });
        (void)sheet.do_modal();
    }
}

// Covers the two ways a parameter can be unusable, an empty cell and a blank one, which the page
// reports with different messages, and then how grid columns land in the record words.
TEST(ElementSheet, SpringPageListsAppliesAndKeepsItsRecords)
{
    mw::AnyModelTable models;
    mw::ElementSheetShared shared;
    const ElementPageInputs inputs = wood_column(models, shared);
    CO_Set sheet({5}, {0}, 5, shared, inputs);
    ASSERT_EQ(sheet.page_count(), 1);
    ui::ScriptedAsker script;
    for (int k = 0; k < 2; ++k) script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& d) {
        ElementPage& page = static_cast<CO_Set&>(d).page(0);
        EXPECT_EQ(page.caption(), "バネ設定");
        EXPECT_EQ(page.text(IDC_SPRING_KIND), "木造用バネ");
        // Two springs were found from the joint codes, and the list index is the count less one.
        EXPECT_EQ(page.combo_index(IDC_SPRING_COUNT), 1);
        // isVisibleTo asks whether the control would show if the page did, so the check does not
        // depend on the window being on screen. A wood spring has no use for the isolator sets.
        EXPECT_FALSE(page.control(IDC_SPRING_SETS)->isVisibleTo(&page));
        ui::Grid g = page.grid_view(IDC_SPRING_GRID);
        EXPECT_EQ(g.rows(), 3);
        // EXPECT_EQ does not stop the handler, and gtest's ASSERT macros need a function returning
        // void. Returning here keeps the code below from addressing rows that are not there.
        if (g.rows() != 3) return int(ui::IDCANCEL);
        EXPECT_EQ(g.text(1, 0), "1:軸方向バネ");
        EXPECT_EQ(g.text(2, 0), "6:z軸曲げバネ");
        // Setting the rule cell makes the page refill the row: the symbol list follows the rule,
        // cells the user must supply become empty, and column 4 is set to 0.
        g.set_text(1, 1, "23:スリップバイリニア");          // the rule chosen from its list
        EXPECT_EQ(page.text(IDC_SPRING_SYMBOLS), "E_1\nE_2\nQ_1");
        EXPECT_EQ(grid_row(page, 1)[4], "0");
        EXPECT_EQ(grid_row(page, 1)[2], "");
        page.press(IDC_SPRING_APPLY);                       // refused: empty parameters
        EXPECT_EQ(page.applied(), 0);
        g.set_text(1, 2, "50");
        g.set_text(1, 3, "5");
        g.set_text(1, 7, "12");
        // This rule fills its cells with a single space instead of nothing, so the empty-cell
        // check passes and the number check is the one that refuses.
        g.set_text(2, 1, "26:圧縮側弾性スリップバイリニア");  // blanks to be overwritten
        EXPECT_EQ(grid_row(page, 2)[2], " ");
        page.press(IDC_SPRING_APPLY);                       // refused: a blank is no number
        EXPECT_EQ(page.applied(), 0);
        // Writes 20 to 70 in columns 2 to 7; each value names its column, so a swap in the record
        // would be seen.
        for (int c = 2; c <= 7; ++c) g.set_text(2, c, std::to_string(c * 10));
        page.press(IDC_SPRING_APPLY);
        EXPECT_EQ(page.text(IDC_PAGE_STATUS), "設定を実行しました");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(sheet.do_modal(), ui::IDOK);
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0], "!! 入力されていないパラメータがあります。");
    EXPECT_EQ(script.messages()[1], "!! 数字以外の文字がセットされています。");
    EXPECT_EQ(shared.incomplete, 0);
    const auto& spring = static_cast<CO_Spring&>(sheet.page(0));
    EXPECT_EQ(spring.header().values[0], 2.0f);
    EXPECT_EQ(spring.header().values[20], 21.0f);
    const float* a = spring.parts()[0].values;
    // The rule and the spring direction are stored as the numbers in front of the colon in columns
    // 1 and 0, here 23 and 1.
    EXPECT_EQ(a[2], 23.0f);
    EXPECT_EQ(a[3], 1.0f);
    EXPECT_EQ(a[13], 50.0f);
    EXPECT_EQ(a[14], 5.0f);
    // The columns used depend on the rule and are packed together: for rule 23 columns 2, 3 and 7
    // go to words 13, 14 and 15.
    EXPECT_EQ(a[15], 12.0f);                               // column 7, the first breakpoint
    const float* b = spring.parts()[1].values;
    EXPECT_EQ(b[2], 26.0f);
    EXPECT_EQ(b[3], 6.0f);
    // Rule 26 uses all six columns, so word 13 + k holds column k + 2: word 13 is 20 and word 18
    // is 70. Column 7 therefore lands in word 18 here, not in word 15.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(b[13 + k], float((k + 2) * 10)) << k;
}

// An isolator spring page takes its rows and figures from the staged element and not from typing.
// The test also shows that records already applied survive a later change of the grid.
TEST(ElementSheet, SpringPageCountByHandAndIsolatorRows)
{
    mw::AnyModelTable models;
    mw::ElementSheetShared shared;
    ElementPageInputs inputs = wood_column(models, shared);
    shared.element.label = "M1";
    // These words of the staged element are what choosing rule 42 copies into the row: e[10] to
    // column 2, e[9] to column 5 and e[8] to column 6.
    shared.element.e[10] = 12.5f;                          // first stiffness
    shared.element.e[11] = 1.25f;
    shared.element.e[12] = 40.0f;                          // yield shear
    shared.element.e[9] = 30.0f;                           // height
    shared.element.e[8] = 100.0f;                          // diameter
    inputs.isolator_set_names = {"HDR", "LRB"};
    // One indicator for each set name. With the analysis selection at 0, the first set with -1 is
    // refused for rule 42 and the second with 0 is accepted.
    inputs.spring.isolator_indicators = {-1, 0};
    inputs.spring.analysis_selection = 0;
    inputs.spring.rubber_total = 20.0f;
    CO_Set sheet({9}, {0}, 2, shared, inputs);
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& d) {
        ElementPage& page = static_cast<CO_Set&>(d).page(0);
        ui::Grid g = page.grid_view(IDC_SPRING_GRID);
        EXPECT_EQ(g.rows(), 3);
        if (g.rows() != 3) return int(ui::IDCANCEL);
        // The joint codes in the table describe axial and bending springs, yet this page lists the
        // two shear directions.
        EXPECT_EQ(g.text(1, 0), "2:y軸方向せん断バネ");
        EXPECT_EQ(g.text(2, 0), "3:z軸方向せん断バネ");
        EXPECT_EQ(page.text(IDC_SPRING_SETS), " 1: HDR");
        g.set_text(1, 1, "42:修正バイリニア");
        EXPECT_EQ(grid_row(page, 1)[2], "12.5");
        EXPECT_EQ(grid_row(page, 1)[5], "30");
        EXPECT_EQ(grid_row(page, 1)[6], "100");
        // The heading row changes with the rule too; column 6 now carries the diameter's symbol.
        EXPECT_EQ(g.text(0, 6), "D");
        g.set_text(2, 1, "41:せん断バイリニア");
        page.press(IDC_SPRING_APPLY);                       // set 1 does not fit rule 42
        page.set_combo_index(IDC_SPRING_SETS, 1);
        page.press(IDC_SPRING_APPLY);
        EXPECT_EQ(page.applied(), 1);
        // Changing the count empties the grid after the apply. OK still goes through, and the
        // records checked below are those of the apply, not of the emptied row.
        page.set_combo_index(IDC_SPRING_COUNT, 0);          // by hand: one empty row
        EXPECT_EQ(g.rows(), 2);
        EXPECT_EQ(g.text(1, 0), "");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(sheet.do_modal(), ui::IDOK);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "!!　選択履歴モデルが免震履歴モデルと適合しません。菊池モデルを選択してください。");
    const auto& spring = static_cast<CO_Spring&>(sheet.page(0));
    EXPECT_EQ(spring.member_kind(), 3);
    EXPECT_EQ(spring.header().values[1], 99.0f);
    EXPECT_EQ(spring.header().values[2], 20.0f);
    EXPECT_EQ(spring.header().values[3], 30.0f);
    EXPECT_EQ(spring.parts()[0].values[2], 42.0f);
    // The list index 1 is stored as a set number counted from 1.
    EXPECT_EQ(spring.parts()[0].values[16], 2.0f);         // the second set
    EXPECT_EQ(spring.parts()[1].values[2], 41.0f);
    EXPECT_EQ(spring.parts()[1].values[3], 3.0f);
}

}  // namespace

namespace {

// An unreadable field gives -1, which matches none of the positive values it is compared with, so
// a failed parse fails the test instead of passing as zero.
float shown_real(const ui::Dialog& d, int id)
{
    return float(ui::parse_real(d.text(id)).value_or(-1.0));
}

// Follows the values from one page to the next: the isolator page computes and applies, its apply
// writes the shared element, and the spring page picks its stiffness and breakpoint from there
// when a rule is chosen.
TEST(ElementSheet, IsolatorPageFeedsTheElementAndTheSpringPage)
{
    mw::AnyModelTable models;
    mw::ElementSheetShared shared;
    shared.element.label = "M1";
    shared.use_part = 3;
    ElementPageInputs inputs;
    inputs.models = &models;
    CO_Set sheet({7, 8}, {0, 1}, 2, shared, inputs);
    ASSERT_EQ(sheet.page_count(), 2);
    ui::ScriptedAsker script;
    for (int k = 0; k < 2; ++k) script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& d) {
        auto& s = static_cast<CO_Set&>(d);
        ElementPage& iso = s.page(0);
        EXPECT_EQ(iso.text(IDC_MSS_NAME), "MSS免震マクロモデル");
        EXPECT_EQ(iso.text(IDC_MSS_SECTION), "1");
        // The buttons have a fixed order, basic calculation before shear before apply, and
        // pressing shear first only brings up a message.
        iso.press(IDC_MSS_SHEAR);                           // refused: no basic calculation
        // With D 100, tr 0.5 and ntr 20 the shape factors come to 100/(4·0.5) = 50 and 100/20 = 5,
        // and E0 to 3·0.392 = 1.176.
        iso.set_text(IDC_Q_D, "100");
        iso.set_text(IDC_Q_TR, "0.5");
        iso.set_text(IDC_Q_NTR, "20");
        iso.set_text(IDC_Q_H, "40");
        iso.press(IDC_MSS_BASIC);
        // A = π r², S1 = D / 4tr, S2 = D / ntr, E0 = 3 G.
        EXPECT_NEAR(shown_real(iso, IDC_Q_A), 7853.98f, 0.01f);
        EXPECT_FLOAT_EQ(shown_real(iso, IDC_Q_S1), 50.0f);
        EXPECT_FLOAT_EQ(shown_real(iso, IDC_Q_S2), 5.0f);
        EXPECT_FLOAT_EQ(shown_real(iso, IDC_Q_E0), 1.176f);
        iso.press(IDC_MSS_SHEAR);                           // damper Kd1 = 0: K1 = K2 = Kh, Qy = Qd = 0
        iso.press(IDC_MSS_APPLY);                           // refused: no first breakpoint
        // Changing Qd is not enough by itself; shear has to be pressed again so that Qy takes the
        // new 50 before the apply reads it.
        iso.set_text(IDC_Q_QD, "50");
        iso.press(IDC_MSS_SHEAR);
        EXPECT_FLOAT_EQ(shown_real(iso, IDC_MSS_QY), 50.0f);
        iso.set_text(IDC_MSS_SIGMA_CY, "2");                // stored negative in word 16
        iso.press(IDC_MSS_APPLY);
        EXPECT_EQ(iso.text(IDC_PAGE_STATUS), "設定を実行しました");
        EXPECT_TRUE(s.select_page(1));
        ElementPage& spring = s.page(1);
        ui::Grid g = spring.grid_view(IDC_SPRING_GRID);
        g.set_text(1, 1, "41:せん断バイリニア");
        g.set_text(2, 1, "41:せん断バイリニア");
        // Both directions take the same staged stiffness, as a round bearing has no preferred
        // direction.
        EXPECT_EQ(g.text(1, 2), spring.grid_view(IDC_SPRING_GRID).text(2, 2));
        spring.press(IDC_SPRING_APPLY);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(sheet.do_modal(), ui::IDOK);
    ASSERT_EQ(script.messages().size(), 2u);
    EXPECT_EQ(script.messages()[0], "!!　計算ボタンを押し、データを設定してください。");
    EXPECT_EQ(script.messages()[1], "!! せん断ばねの第一折れ点が設定されていません。設定して下さい。");
    EXPECT_EQ(shared.incomplete, 0);

    // The hand values: G 0.392 N/mm2, Eb 1200, κ 0.85, A = π·50², I = π/4·50⁴.
    const double a = 3.1415925 * 2500.0, i = 3.1415925 / 4.0 * 6250000.0;
    const double e0 = 3 * 0.392, s1 = 50.0;
    // With S1 = 50 these are 1.176·4251 = 4999.2 and about 1.176·1417.67 = 1667.2.
    const double ec = e0 * (1 + 2 * 0.85 * s1 * s1), er = e0 * (1 + 0.6666667 * 0.85 * s1 * s1);
    // The bulk modulus acts in series with each, giving about 96.77 and 69.78. The factor 0.1
    // turns N/mm2 into kN/cm2, while G in e[1] stays at 0.392.
    const double ecb = 0.1 * ec * 1200 / (ec + 1200), erb = 0.1 * er * 1200 / (er + 1200);
    const double kh = 0.1 * 0.392 * a / 20.0;           // ks / h, no axial force
    const mw::ElementStaging& e = shared.element;
    EXPECT_NEAR(e.e[0], ecb, 1e-3);
    EXPECT_FLOAT_EQ(e.e[1], 0.392f);
    EXPECT_NEAR(e.e[2], a, 0.01);
    // The polar moment of a circle is twice its bending moment of inertia, about 9.8 million.
    // Floats of that size are 1 apart, hence the wide tolerance.
    EXPECT_NEAR(e.e[3], 2 * i, 2.0);
    EXPECT_NEAR(e.e[4], i, 1.0);
    EXPECT_FLOAT_EQ(e.e[8], 100.0f);
    EXPECT_FLOAT_EQ(e.e[9], 40.0f);
    EXPECT_NEAR(e.e[10], kh, 1e-3);
    EXPECT_NEAR(kh, 15.394, 1e-3);
    // The damper adds no stiffness, so the second stiffness equals the first.
    EXPECT_NEAR(e.e[11], kh, 1e-3);
    EXPECT_FLOAT_EQ(e.e[12], 50.0f);
    EXPECT_EQ(e.kei, 5);
    EXPECT_EQ(e.ntype, 19);
    EXPECT_EQ(e.description, "○-50");
    const auto& iso = static_cast<Mss_macro_ismodel&>(sheet.page(0));
    EXPECT_EQ(iso.header().values[0], 72.0f);
    EXPECT_EQ(iso.header().values[6], 50.0f);
    EXPECT_EQ(iso.header().values[20], 41.0f);
    EXPECT_NEAR(iso.part().values[12], erb, 1e-4);
    EXPECT_EQ(iso.part().values[11], 2.0f);
    EXPECT_EQ(iso.part().values[15], -0.2f);
    EXPECT_EQ(iso.part().values[16], -2.0f);
    EXPECT_EQ(iso.part().values[21], 0.392f);
    EXPECT_EQ(shared.isolator.published, 1);
    // The rubber total is ntr as typed.
    EXPECT_EQ(shared.isolator.rubber_total, 20.0f);
    const auto& spring = static_cast<CO_Spring&>(sheet.page(1));
    EXPECT_EQ(spring.parts()[0].values[2], 41.0f);
    EXPECT_EQ(spring.parts()[0].values[3], 2.0f);
    EXPECT_EQ(spring.parts()[1].values[3], 3.0f);
    EXPECT_NEAR(spring.parts()[0].values[13], kh, 1e-3);  // the isolator's first stiffness, as "%g"
    EXPECT_EQ(spring.parts()[0].values[15], 50.0f);
}

}  // namespace
