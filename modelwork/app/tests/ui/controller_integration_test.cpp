// Command 33002 from a model window of Modelwork started on the example
// case: the registration dialog searched, a new registration and an append
// by its own buttons, a deletion chosen by a double-click, OK with its
// notice (and the run files it removes), Cancel putting the analysis file
// back, and the refusals before a search and without a selection.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QTreeWidget>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/tests/ui/program_fixture.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/control/controller_files.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::app;
namespace fs = std::filesystem;

// An AMD of one mode, one sensor and one actuator, as the design writes it.
const char* const NEW_CONTROLLER =
    "AMD-1\n heading\n1 0 1 1 0 1 1 1 0 2 0 1 0.005 0.0\nmodes\n1\nreduced\n0.5\ndirections\n1.0\n0.0\n0.0\n"
    "state\n1.5 2.5\ndisp\n0.25\nvel\n0.75\nsensors\n2\n1\n1\nactuators\n2\n3\n0\n0.0\n7\n0\n0\n1.0\n0\n";

struct ControllerIntegration : mw::app::test::ProgramOnExample {
    void SetUp() override
    {
        ProgramOnExample::SetUp();
        mw::ModelCase& c = program.model_case;
        c.flag_a[mw::KIND_ACTMOD - 1] = 1;
        c.flag_b[mw::KIND_ACT_IN - 1] = 1;
        testkit::write_file(folder() / "Actmod.act", NEW_CONTROLLER);
        view = program.new_view();
        frame->activate(view);
    }
    fs::path folder() const { return fs::path(program.model_case.folder); }
    std::string act_in() const { return testkit::read_file(folder() / "Act_in.dat"); }
    ModelworkView* view = nullptr;
};

int rows(ui::Dialog& d) { return d.list_view(1022).item_count(); }

TEST_F(ControllerIntegration, RegisterAppendDeleteAndOk)
{
    testkit::write_file(folder() / "Act_lm.dat", "limits\n");
    ui::ScriptedAsker script;
    for (int k = 0; k < 9; ++k) script.answer(ui::IDOK);
    std::string first, second, deleted, no_selection;
    int listed_first = -1, listed_second = -1, listed_after = -1;
    std::string kind, model, method;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 532);
        EXPECT_FALSE(d.enabled(2348));
        d.press(1014);   // search: the search-done message
        EXPECT_EQ(d.checked(2344), 1);
        EXPECT_EQ(d.checked(2341), 1);   // the analysis file was just made, empty
        EXPECT_EQ(d.text(2336), "Actmod.act");
        d.press(2333);   // add: its message
        d.press(1015);   // no controller yet: registered anew (two messages)
        first = d.text(2346);
        listed_first = rows(d);
        kind = d.list_view(1022).item_text(0, 1);
        model = d.list_view(1022).item_text(0, 0);
        method = d.list_view(1022).item_text(0, 2);
        d.press(1015);   // appended (one message)
        second = d.text(2346);
        listed_second = rows(d);
        d.press(2335);   // delete: its message
        d.press(1015);   // nothing double-clicked (two messages)
        no_selection = d.text(2346);
        auto* list = qobject_cast<QTreeWidget*>(d.control(1022));
        Q_EMIT list->itemDoubleClicked(list->topLevelItem(1), 0);
        EXPECT_EQ(d.text(2350), "1");
        EXPECT_EQ(d.text(2347), "AMD-1");
        d.press(1015);   // deleted (one message)
        deleted = d.text(2346);
        listed_after = rows(d);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer(ui::IDOK);   // the notice after OK
    frame->run_command(ID_CONTROLLER_INTEGRATION);
    EXPECT_EQ(first, "新規登録処理は正常終了しました");
    EXPECT_EQ(listed_first, 1);
    EXPECT_EQ(model, "モード系");
    EXPECT_EQ(kind, "AMD");
    EXPECT_EQ(method, "LQ法");
    EXPECT_EQ(second, "追記処理は正常終了しました");
    EXPECT_EQ(listed_second, 2);
    EXPECT_EQ(no_selection, "編集処理は異常終了しました");
    EXPECT_EQ(deleted, "削除処理が正常終了しました");
    EXPECT_EQ(listed_after, 1);
    const std::vector<std::string> m = script.messages();
    ASSERT_EQ(m.size(), 10u);
    EXPECT_EQ(m[0], "制御器関連ファイルの検索が終了しました");
    EXPECT_EQ(m[2], "解析用制御ファイルの制御器個数が「0」です。\n新規登録を実施します");
    EXPECT_EQ(m[6], "解析制御器ファイル項目が選択されていません\nダブルクリックして、削除項目を選択してください");
    EXPECT_EQ(m[9].rfind("アクティブ解析の環境に変更がありました。\n", 0), 0u);
    // OK kept the edits, dropped the backup and removed the run files.
    mw::ControllerFile f;
    std::string why;
    ASSERT_EQ(mw::read_controller_file((folder() / "Act_in.dat").string(), f, why), 0) << why;
    EXPECT_EQ(f.count, 1);
    EXPECT_FALSE(fs::exists(folder() / "Act_in__.dat"));
    EXPECT_FALSE(fs::exists(folder() / "Act_lm.dat"));
}

TEST_F(ControllerIntegration, CancelPutsTheFileBack)
{
    const std::string before = "AMD-0" + std::string(NEW_CONTROLLER).substr(5) +
                               "Management Information\n 1\n 1 1 1 0 2\n";
    testkit::write_file(folder() / "Act_in.dat", before);
    testkit::write_file(folder() / "Act_lm.dat", "limits\n");
    ui::ScriptedAsker script;
    for (int k = 0; k < 4; ++k) script.answer(ui::IDOK);
    int listed = -1;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(rows(d), 1);
        d.press(1015);   // before any search: refused (one message)
        d.press(1014);   // one message
        EXPECT_EQ(d.checked(2345), 1);
        EXPECT_EQ(d.text(2342), "1");
        d.press(1015);   // appended (one message)
        d.press(1015);   // appended again (one message)
        listed = rows(d);
        d.press(ui::IDCANCEL);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_CONTROLLER_INTEGRATION);
    EXPECT_EQ(listed, 3);
    EXPECT_EQ(script.messages()[0],
              "解析用制御ファイルを作成及び編集する状況にありません。\n制御器関連ファイルの検索ボタンを押して、その内容を"
              "確認してください");
    EXPECT_EQ(act_in(), before);
    EXPECT_FALSE(fs::exists(folder() / "Act_in__.dat"));
    EXPECT_TRUE(fs::exists(folder() / "Act_lm.dat"));   // Cancel keeps the run files
}

TEST_F(ControllerIntegration, AnUnfitNewControllerIsRefused)
{
    testkit::write_file(folder() / "Actmod.act", "AMD-1\n heading\n1 0 1\n");
    ui::ScriptedAsker script;
    for (int k = 0; k < 2; ++k) script.answer(ui::IDOK);
    script.answer_dialog([&](ui::Dialog& d) {
        d.press(1014);
        EXPECT_EQ(d.checked(2343), 1);
        d.press(1015);   // refused: the search found the file unfit
        EXPECT_EQ(d.text(2346), "");
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    script.answer(ui::IDOK);
    frame->run_command(ID_CONTROLLER_INTEGRATION);
    EXPECT_EQ(script.messages()[1].rfind("解析用制御ファイルを作成及び編集する状況にありません。", 0), 0u);
}

// A damaged analysis file is not taken for an empty one: the add refuses
// it and leaves it as it is.
TEST_F(ControllerIntegration, ADamagedAnalysisFileIsNotReplaced)
{
    const std::string damaged = std::string(NEW_CONTROLLER) + "Management Information\n 3\n 1 1 1 0 2\n";
    testkit::write_file(folder() / "Act_in.dat", damaged);
    ui::ScriptedAsker script;
    for (int k = 0; k < 2; ++k) script.answer(ui::IDOK);
    std::string result;
    script.answer_dialog([&](ui::Dialog& d) {
        d.press(1014);
        d.press(1015);
        result = d.text(2346);
        d.press(ui::IDCANCEL);
        return int(ui::IDCANCEL);
    });
    frame->run_command(ID_CONTROLLER_INTEGRATION);
    EXPECT_EQ(result, "追記処理で解析用ファイルがオープン不可状態か、存在なしです");
    EXPECT_EQ(act_in(), damaged);
}

}  // namespace
