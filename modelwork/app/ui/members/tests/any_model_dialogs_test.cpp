// The arbitrary-type member model dialogs driven by the scripted asker: two
// models detailed and output, read back by the builder's reader and the
// dynamic solver's; the detail's refusals; the list's refusals and its
// confirmation and warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "modelwork/app/ui/members/any_model_dialogs.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"
#include "structure/model/scom_model.h"
#include "structure/tests/model/model_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace mw::members_ui;

// A detail script: N elements laid out by "初期セット・追加", then `edit`
// on the dialog, then OK.
std::function<int(ui::Dialog&)> detail(int n, std::function<void(ui::Dialog&)> edit = {})
{
    // The lambda copies n and edit, so the script can run long after detail() has returned. Its
    // IDCANCEL is the dialog's result only when the OK just pressed was refused; an accepted OK
    // has already ended the dialog with IDOK, and that result stands.
    return [n, edit](ui::Dialog& d) {
        d.set_text(IDC_DETAIL_N, std::to_string(n));
        d.press(IDC_DETAIL_INITIAL_SET);
        if (edit) edit(d);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    };
}

// Scripted answers are used in the order the dialogs open: the list first, then, from inside its
// presses, the two details and the output confirmation, and last the success message. A press in
// the list script therefore returns only after the nested scripts have run, and reordering the
// answers would hand a dialog the wrong script.
TEST(AnyModelDialogs, TwoModelsDetailedOutputAndReadBack)
{
    const fs::path dir = testkit::scratch();
    mw::ModelCase c = storefix::write_case(dir, {{"Scom_M", "Scom_M.dat"}});
    mw::AnyModelTable t;
    AnyModelListState kept;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(IDC_MODEL_ADD_ROW);
        d.press(IDC_MODEL_ADD_ROW);
        ui::Grid g = d.grid_view(IDC_MODEL_LIST_GRID);
        // rows() counts the header, so two added models give 3. The checks inside scripts are
        // EXPECT, because gtest's ASSERT macros return void and cannot be used in a lambda that
        // returns int.
        EXPECT_EQ(g.rows(), 3);
        EXPECT_EQ(g.text(2, 1), "追加");
        // Model numbers start at 51, so list row r carries 50 + r and the second row is 52.
        EXPECT_EQ(g.text(2, 2), "52");
        g.set_text(1, 3, "three elastic");
        g.set_text(2, 3, "spring between");
        d.set_text(IDC_MODEL_TITLE_1, "title one");
        d.set_text(IDC_MODEL_TITLE_2, "title two");
        // This press opens the detail dialog for both added rows, and each accepted detail turns
        // its row from 追加 to 有効. The two detail scripts below run before the next line is reached.
        d.press(IDC_MODEL_UPDATE_ROWS);
        EXPECT_EQ(g.text(1, 1), "有効");
        EXPECT_EQ(g.text(2, 1), "有効");
        d.press(IDC_MODEL_FILE_OUTPUT);
        d.press(ui::IDOK);   // output done: no warning
        return int(ui::IDCANCEL);
    });
    // Model 51: three elements, one length retyped; a DOF code 23 joins
    // node 2's w.
    script.answer_dialog(detail(3, [](ui::Dialog& d) {
        // Row 0 is the header and row r holds element r and node r together. A third of 1 is
        // written to four decimals as 0.3333, and three of those add up to only 0.9999; with
        // 0.3334 in the first row the total is 1.0000, which the length check on OK needs.
        ui::Grid g = d.grid_view(IDC_DETAIL_GRID);
        EXPECT_EQ(g.text(1, 2), "0.3333");
        EXPECT_EQ(g.text(3, 3), "2");
        // Three elements have four nodes. A negative code names an external degree of freedom: the
        // last node starts the second group of six, so its u is -7.
        EXPECT_EQ(g.text(4, 4), "-7");
        g.set_text(1, 2, "0.3334");
        // A positive code is node times ten plus the degree of freedom, so 23 is node 2's third
        // one, w. Row 3, column 6 comes back below as dof[2][2], since the table counts from 0 and
        // column 4 is u.
        g.set_text(3, 6, "23");
    }));
    // Model 52: two elements, the first made an RC spring by its list.
    script.answer_dialog(detail(2, [](ui::Dialog& d) {
        ui::Grid g = d.grid_view(IDC_DETAIL_GRID);
        // Choosing the kind from the list also shares out the lengths again: the spring takes 0
        // and the remaining element the whole 1.
        g.set_text(1, 1, "RCバネ");
        EXPECT_EQ(g.text(1, 2), "0");
        EXPECT_EQ(g.text(2, 2), "1.000000");
    }));
    script.answer_dialog([](ui::Dialog& d) {
        // Resource 281 is the confirmation asked before writing. Its OK lets the file be written;
        // the last test cancels the same step.
        EXPECT_EQ(d.resource(), 281);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer(ui::IDOK);
    run_any_member_models(script, c, t, kept);
    // Exactly one message means that no step of the script was refused on the way, since each
    // refusal would have added its own.
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "正常にファイル出力されました。\n 一端モデラーを終了する必要があります。");
    ASSERT_EQ(kept.rows.size(), 2u);

    mw::ModelCounts counts;
    mw::AnyModelTable back;
    int fibres = 0;
    mw::ReadReport report;
    // The file is first read by the builder's reader into a fresh table, so the values checked
    // come from disk and not from t. Model 51 sits in models[0] and model 52 in models[1].
    mw::READ_SCOM_M_MW(c, counts, back, fibres, report);
    ASSERT_EQ(report.status, 0) << report.message;
    EXPECT_EQ(counts.n_scom_model, 2);
    EXPECT_EQ(back.models[0].n, 3);
    EXPECT_EQ(back.models[0].dof[2][2], 23);
    EXPECT_FLOAT_EQ(back.models[0].length[0], 0.3334f);
    EXPECT_EQ(back.models[1].kind[0], 6);
    EXPECT_EQ(back.models[1].length[0], 0.0f);
    EXPECT_EQ(back.models[1].name, "spring between");

    mfix::LogCapture log(dir);
    mfix::use_case(dir, {{dyn::KIND_SCOM_M, "Scom_M.dat"}});
    // Both outputs start at -1, which neither check accepts, so a reader that left them untouched
    // would fail the test.
    int max_index = -1, error = -1;
    Array1<dyn::SCompModel> models = mfix::read_scom_models(max_index, error);
    ASSERT_EQ(error, 0) << log.text();
    EXPECT_EQ(max_index, 2);
    // The solver's arrays count from 1: models(2).internal_kind(1) is the same RC spring as
    // back.models[1].kind[0] above, and both readers must give kind 6.
    EXPECT_EQ(models(2).n_internal, 2);
    EXPECT_EQ(models(2).internal_kind(1), 6);
}

// Each case gets a new table, dialog and asker, so an undefined slot at the end is the result of
// that one refusal and owes nothing to the case before.
TEST(AnyModelDialogs, DetailRefusesAndLeavesTheSlot)
{
    struct Case {
        int n;
        std::function<void(ui::Dialog&)> edit;
        const char* message;
    };
    // With three elements, 0.5 + 0.3333 + 0.3333 is 1.1666, not 1. Two elements have three nodes,
    // so 53 names a node 5 that does not exist; 27 asks for a seventh degree of freedom on node 2,
    // where there are six; and -13 passes the twelve external ones.
    const Case cases[] = {
        {0, {}, "!! 内部要素の長さの合計が１になっていません。"},
        {3, [](ui::Dialog& d) { d.grid_view(IDC_DETAIL_GRID).set_text(1, 2, "0.5"); },
         "!! 内部要素の長さの合計が１になっていません。"},
        {2, [](ui::Dialog& d) { d.grid_view(IDC_DETAIL_GRID).set_text(2, 5, "53"); },
         "!! 他との同一視節点番号が不適切です。"},
        {2, [](ui::Dialog& d) { d.grid_view(IDC_DETAIL_GRID).set_text(2, 5, "27"); },
         "!! 他との同一視節点自由度が不適切です。"},
        {2, [](ui::Dialog& d) { d.grid_view(IDC_DETAIL_GRID).set_text(1, 4, "-13"); },
         "!! 外部節点自由度が不適切です。"},
        {2, [](ui::Dialog& d) { d.grid_view(IDC_DETAIL_GRID).set_text(1, 2, "half"); },
         "!! 内部要素の長さが数値ではありません。"},
        {51, {}, "!! 内部要素は50個までです。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        mw::AnyModelTable t;
        Cdig_any_member_model_set d(t);
        // The first argument is 1 to add and 0 to change, the second the slot counted from 1, so
        // slot 1 is t.models[0].
        d.Prepare(1, 1, "model");
        ui::ScriptedAsker script;
        script.answer_dialog([&c](ui::Dialog& dlg) {
            if (c.n > 0) {
                dlg.set_text(IDC_DETAIL_N, std::to_string(c.n));
                dlg.press(IDC_DETAIL_INITIAL_SET);
            }
            if (c.edit) c.edit(dlg);
            // A count of 51 is already refused by the initial set. Pressing OK as well could bring
            // a second message and break the check for exactly one.
            if (c.n <= 50) dlg.press(ui::IDOK);
            return int(ui::IDCANCEL);
        });
        script.answer(ui::IDOK);
        EXPECT_EQ(script.dialog(d), ui::IDCANCEL);
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages()[0], c.message);
        EXPECT_EQ(script.shown().back().caption, "VARDO");
        EXPECT_EQ(t.models[0].defined, 0);
    }
}

TEST(AnyModelDialogs, DeletedNodeRowRenumbersAndAChangeStartsFromTheSlot)
{
    mw::AnyModelTable t;
    Cdig_any_member_model_set d(t);
    d.Prepare(1, 2, "model");
    ui::ScriptedAsker script;
    script.answer_dialog(detail(3, [](ui::Dialog& dlg) {
        ui::Grid g = dlg.grid_view(IDC_DETAIL_GRID);
        g.set_text(2, 4, "41");   // node 2 joined to node 4's u
        // The delete dialog opens inside this press and is answered by the second script below, so
        // the grid has already lost its row 3 on the next line.
        dlg.press(IDC_DETAIL_DELETE_ROW);
        EXPECT_EQ(g.rows(), 4);   // header and three node rows
        EXPECT_EQ(g.text(3, 0), "3");
        // Old node 4 is now node 3, so the code that pointed at its u changes from 41 to 31.
        // Without this the joined node would no longer exist.
        EXPECT_EQ(g.text(2, 4), "31");
        // Two elements remain of the three, so their lengths are typed anew to add up to 1 before
        // OK.
        g.set_text(1, 2, "0.5");
        g.set_text(2, 2, "0.5");
    }));
    script.answer_dialog([](ui::Dialog& del) {
        EXPECT_EQ(del.text(IDC_DELETE_ROW_CURRENT), "4");
        // There are four node rows, so 5 is out of range; the refusal leaves the dialog open for
        // the valid 3.
        del.set_text(IDC_DELETE_ROW_NUMBER, "5");
        del.press(ui::IDOK);   // refused: stays open
        del.set_text(IDC_DELETE_ROW_NUMBER, "3");
        del.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer(ui::IDOK);
    ASSERT_EQ(script.dialog(d), ui::IDOK);
    EXPECT_EQ(script.messages(), std::vector<std::string>{"!! 不適切な削除行番号です。"});
    ASSERT_EQ(t.models[1].defined, 1);
    EXPECT_EQ(t.models[1].n, 2);
    EXPECT_EQ(t.models[1].dof[1][0], 31);

    // A change shows the slot and keeps N's edit closed.
    d.Prepare(0, 2, "model");
    // The same dialog object is used again, so what it shows must come from the slot stored above:
    // two elements give three node rows and the header.
    script.answer_dialog([](ui::Dialog& dlg) {
        EXPECT_FALSE(dlg.enabled(IDC_DETAIL_N));
        EXPECT_EQ(dlg.text(IDC_DETAIL_MODE), "要素変更");
        ui::Grid g = dlg.grid_view(IDC_DETAIL_GRID);
        EXPECT_EQ(g.rows(), 4);
        EXPECT_EQ(g.text(1, 2), "0.5000");
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(script.dialog(d), ui::IDCANCEL);
}

TEST(AnyModelDialogs, ListRefusalsConfirmationAndWarning)
{
    const fs::path dir = testkit::scratch();
    mw::ModelCase c = storefix::write_case(dir, {{"Scom_M", "Scom_M.dat"}});
    mw::AnyModelTable t;
    AnyModelListState kept;
    // Twenty rows, numbered 51 to 70, fill the list to its limit before the dialog opens.
    for (int r = 0; r < 20; ++r) kept.rows.push_back({"追加", std::to_string(51 + r), "m"});
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(IDC_MODEL_ADD_ROW);            // a 21st row
        EXPECT_EQ(d.grid_view(IDC_MODEL_LIST_GRID).rows(), 21);
        d.press(IDC_MODEL_FILE_OUTPUT);        // no title
        d.set_text(IDC_MODEL_TITLE_1, "a");
        d.set_text(IDC_MODEL_TITLE_2, "b");
        // OK without an output opens warning 283. Cancelling it returns to the list, which is
        // still open; accepting it on the second OK closes the list.
        d.press(ui::IDOK);                     // not output: the warning, cancelled
        EXPECT_FALSE(d.ended());
        d.press(ui::IDOK);                     // the warning accepted
        return int(ui::IDCANCEL);
    });
    for (int k = 0; k < 2; ++k) script.answer(ui::IDOK);
    script.answer_dialog([](ui::Dialog& w) {
        EXPECT_EQ(w.resource(), 283);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([](ui::Dialog&) { return int(ui::IDOK); });
    run_any_member_models(script, c, t, kept);
    const std::vector<std::string> said = script.messages();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], "!! 任意型部材モデルは20個までです。");
    EXPECT_EQ(said[1], "!! タイトルをセットしてください");

    // A valid list whose output is not confirmed writes nothing.
    ASSERT_EQ(mw::store_model_detail(mw::initial_detail(1), 1, t), "");
    AnyModelListState one;
    one.rows = {{"有効", "51", "only"}};
    one.title_1 = one.title_2 = "t";
    ui::ScriptedAsker again;
    again.answer_dialog([](ui::Dialog& d) {
        d.press(IDC_MODEL_FILE_OUTPUT);
        return int(ui::IDCANCEL);
    });
    again.answer_dialog([](ui::Dialog&) { return int(ui::IDCANCEL); });
    again.answer(ui::IDOK);
    run_any_member_models(again, c, t, one);
    EXPECT_EQ(again.messages(), std::vector<std::string>{"!! ファイルが出力をキャンセルしました。"});
    // Both runs share this directory, so the check also covers the first list, which was closed
    // without an output.
    EXPECT_FALSE(fs::exists(dir / "Scom_M.dat"));

    // A case that does not allow writing the file: the list never opens.
    c.flag_b[std::size_t(mw::KIND_SCOM_M - 1)] = 0;
    ui::ScriptedAsker refused;
    refused.answer(ui::IDOK);
    run_any_member_models(refused, c, t, one);
    // The one thing shown is the message box; a list dialog would have made it two.
    ASSERT_EQ(refused.shown().size(), 1u);
    EXPECT_EQ(refused.messages()[0], "!! 任意型モデル設定ファイルが書き込み許可状態になっていません。\n"
                                     " 一端モデラーを抜けた後書き込み許可状態にして下さい。");
}

}  // namespace
