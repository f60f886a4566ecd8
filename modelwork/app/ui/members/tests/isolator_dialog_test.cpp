// The isolator data dialog through its command: an element added and
// applied, the common values, written to "mensin" and read back by the
// builder's reader and the dynamic solver's; the dialog's refusals.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <filesystem>
#include <string>

#include "modelwork/app/ui/members/isolator_dialog.h"
#include "modelwork/members/isolator_sets.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"
#include "structure/model/isolation_file.h"
#include "structure/tests/model/model_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace mw::members_ui;

// The field loses the focus, as when the user moves on.
void leave(ui::Dialog& d, int id)
{
    // Sends the event straight to the control. sendEvent runs the handler before it returns and
    // does not take ownership, so an event on the stack is fine and any refusal is already
    // recorded when the next line runs.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(d.control(id), &out);
}

// Takes one element from typing to file and reads it back twice, since the file is shared by two
// independent readers. The element's own figures are chosen so that a shifted column or row would
// show.
TEST(IsolatorDialog, ElementAppliedWrittenAndReadByBothReaders)
{
    const fs::path dir = testkit::scratch();
    mw::ModelCase c = storefix::write_case(dir, {{"mensin", "mensin.dat"}});
    mw::IsolationTable t;
    IsolatorCommon common;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(IDC_ISO_LIST), "変更要素なし　");
        EXPECT_EQ(d.text(IDC_ISO_STRAIN), "0.12");
        // A spring count is checked only when the field is left. The value 6 is refused and reset
        // to 0, while 32 passes.
        d.set_text(IDC_ISO_MSS, "6");
        leave(d, IDC_ISO_MSS);                  // refused: back to 0
        EXPECT_EQ(d.text(IDC_ISO_MSS), "0");
        d.set_text(IDC_ISO_MSS, "32");
        leave(d, IDC_ISO_MSS);
        d.press(IDC_ISO_NEW);
        // Longer than the file's subtitle: 29 of the 40 characters survive, both in the list entry
        // and after reading back.
        d.set_text(IDC_ISO_SUBTITLE, std::string(40, 's'));
        // Unlike the spring count and the type, the number of data rows is checked as the text
        // changes, so no call to leave is needed for the refusal.
        d.set_text(IDC_ISO_DATA_COUNT, "16");   // refused
        d.set_text(IDC_ISO_DATA_COUNT, "2");
        d.set_text(IDC_ISO_TYPE, "3");
        leave(d, IDC_ISO_TYPE);                 // not allowed
        d.set_text(IDC_ISO_TYPE, "22");
        leave(d, IDC_ISO_TYPE);
        // Type 22 shows the same explanation as type 21.
        EXPECT_EQ(d.text(IDC_ISO_INFORMATION), mw::isolator_type_information(21));
        // Each row is one leading figure followed by seven values. In the second row -0.2 stands
        // in column 3, which makes it value 2 counted from 0.
        const char* rows[2][8] = {{"4", "0.5", "1", "0.1", "0", "0", "0", "0"},
                                  {"0", "2.5", "0.8", "-0.2", "0.05", "0", "0", "0"}};
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 8; ++k) d.set_text(iso_row_field(r, k), rows[r][k]);
        // Apply moves the fields into the table; the count and the list entry change here, before
        // anything is written.
        d.press(IDC_ISO_APPLY);
        EXPECT_EQ(d.text(IDC_ISO_COUNT), "1");
        EXPECT_EQ(d.text(IDC_ISO_LIST), " 1: " + std::string(29, 's'));
        d.set_text(IDC_ISO_TITLE, "免震層");
        d.set_text(IDC_ISO_LAYERS, "3");
        // OK writes the file and ends the dialog, so the IDCANCEL returned below has no effect on
        // the result.
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    // Three refusals and the closing notice that the file was written.
    for (int k = 0; k < 4; ++k) script.answer(ui::IDOK);
    run_isolator_data(script, c, t, common);
    const std::vector<std::string> said = script.messages();
    ASSERT_EQ(said.size(), 4u);
    EXPECT_EQ(said[0], "!! 不適切な個数です。注意を良く読んで再設定してください。");
    EXPECT_EQ(said[1], " 入力データが制限を超えています。変更してください。");
    EXPECT_EQ(said[2], " 許可されていない解析型番号が設定されました。変更してください。");
    EXPECT_EQ(said[3], "免震・修正バイリニア用のパラメータを出力しました。\n一度、モデラーを閉じて下さい。");

    // A fresh table, so everything checked below has come from the file and not from the table the
    // dialog edited.
    mw::IsolationTable back;
    mw::ReadReport read;
    mw::READ_MENSIN_MW(c, back, read);
    ASSERT_EQ(read.status, 0) << read.message;
    EXPECT_EQ(back.n, 1);
    EXPECT_EQ(back.mss_springs, 32);
    EXPECT_EQ(back.divisions, 3);
    // Not touched in the dialog: the default strain is written along with the rest.
    EXPECT_FLOAT_EQ(back.strain, 0.12f);
    EXPECT_EQ(back.element[0].type, 22);
    EXPECT_EQ(back.element[0].rows, 2);
    // The subtitle comes back padded with blanks, which are trimmed before comparing.
    EXPECT_EQ(std::string(text::rtrim(back.element[0].subtitle)), std::string(29, 's'));
    EXPECT_FLOAT_EQ(back.element[0].row[1].values[2], -0.2f);

    mfix::LogCapture log(dir);
    // Points the solver's own file lookup at the file the dialog has just written.
    mfix::use_case(dir, {{dyn::KIND_MENSIN, "mensin.dat"}});
    dyn::IsolationRecord iso;
    int status = 0;
    dyn::READ_MENSIN(iso, status);
    ASSERT_EQ(status, 0) << log.text();
    EXPECT_EQ(iso.device_count, 1);
    EXPECT_EQ(iso.spring_count, 32);
    EXPECT_EQ(iso.entry_count(1), 2);
    // The solver counts from 1: third value, first device, second row. That is the same -0.2 the
    // builder's reader gives as row[1].values[2].
    EXPECT_NEAR(iso.entry_value(3, 1, 2), -0.2, 1e-6);
}

// Starts from a full table to reach the limit of twenty, then checks that selecting an element
// without applying holds OK back once and no more.
TEST(IsolatorDialog, ChosenElementAsksOnceBeforeOkAndTwentyIsTheLimit)
{
    const fs::path dir = testkit::scratch();
    mw::ModelCase c = storefix::write_case(dir, {{"mensin", "mensin.dat"}});
    mw::IsolationTable t;
    t.n = 20;
    for (int e = 0; e < 20; ++e) {
        t.element[std::size_t(e)].rows = 1;
        t.element[std::size_t(e)].type = 11;
        t.element[std::size_t(e)].subtitle = "HDR" + std::to_string(e + 1);
        t.element[std::size_t(e)].row[0] = {1, {1.0f, 0.4f, 0, 0, 0, 0, 0}};
    }
    int status = -1;
    std::string message;
    // The full table goes to the file first. The dialog is then given an empty table and has to
    // load the twenty elements itself.
    mw::WRITE_MENSIN(c, t, status, message);
    ASSERT_EQ(status, 0) << message;
    mw::IsolationTable table;
    IsolatorCommon common;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(IDC_ISO_NEW);                    // the 21st: refused
        // List index 4 is the fifth element. Selecting it loads its fields and counts as an
        // operation not yet applied, which is what the next OK reports.
        d.set_combo_index(IDC_ISO_LIST, 4);
        EXPECT_EQ(d.text(IDC_ISO_SUBTITLE), "HDR5");
        EXPECT_EQ(d.text(IDC_ISO_DATA_COUNT), "1");
        EXPECT_EQ(d.text(IDC_ISO_INFORMATION), mw::isolator_type_information(11));
        d.press(ui::IDOK);                       // not applied: asks once
        EXPECT_FALSE(d.ended());
        // The second press is taken as consent: the file is written and all twenty elements are
        // kept.
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    for (int k = 0; k < 3; ++k) script.answer(ui::IDOK);
    run_isolator_data(script, c, table, common);
    const std::vector<std::string> said = script.messages();
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[0], " 免震要素数が制限を超えています。");
    EXPECT_EQ(said[1], " 最後の操作で適用ボタンが押されていません。\nこれで良い場合は再度ファイル出力ボタンを押してください");
    EXPECT_EQ(said[2], "免震・修正バイリニア用のパラメータを出力しました。\n一度、モデラーを閉じて下さい。");
    EXPECT_EQ(table.n, 20);

    // Cancel writes nothing.
    const std::string before = testkit::read_file(dir / "mensin.dat");
    ui::ScriptedAsker cancel;
    cancel.answer_dialog([](ui::Dialog&) { return int(ui::IDCANCEL); });
    run_isolator_data(cancel, c, table, common);
    EXPECT_EQ(testkit::read_file(dir / "mensin.dat"), before);
}

}  // namespace
