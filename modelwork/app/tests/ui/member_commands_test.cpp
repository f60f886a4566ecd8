// The member model commands through Modelwork's frame on the example case:
// an arbitrary-type model made and output with 32935, an isolator element
// with 32970, both files read back by the builder's readers.
#include <gtest/gtest.h>

#include <string>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/tests/ui/program_fixture.h"
#include "modelwork/app/ui/members/any_model_dialogs.h"
#include "modelwork/app/ui/members/isolator_dialog.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::app;
namespace mu = mw::members_ui;

// Each test queues its answers in a scripted asker before it runs a command, since the command's
// dialogs and messages take them while it is still running. A plan window is made and activated
// first. One test leaves the case's flags as they are and expects both commands to refuse; the
// others call permit, then read the written file back into fresh tables, so the values checked
// come from the file and not from the dialog.
struct MemberCommands : mw::app::test::ProgramOnExample {
    void SetUp() override
    {
        ProgramOnExample::SetUp();
        view = program.new_view();
        frame->activate(view);
        view->commands().run(ID_WHOLE_PLAN);
    }
    // The case lets the builder read and write the kind's file.
    void permit(int kind)
    {
        // Kinds count from 1 and the flag arrays from 0, so kind 1 sets entry 0. The commands
        // refuse to write without this, so it must come before run_command.
        program.model_case.flag_a[std::size_t(kind - 1)] = 1;
        program.model_case.flag_b[std::size_t(kind - 1)] = 1;
    }
    ModelworkView* view = nullptr;
};

TEST_F(MemberCommands, ExampleCaseKeepsBothFilesFromWriting)
{
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    frame->run_command(ID_ARB_MEMBER_MODELS);   // refused before the list opens
    // ASSERT ends the test here on a wrong count, so the index on the next line stays in range.
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.messages()[0], "!! 任意型モデル設定ファイルが書き込み許可状態になっていません。\n"
                                    " 一端モデラーを抜けた後書き込み許可状態にして下さい。");
    // Drops the first command's message, so the count of two below belongs to the isolator command
    // alone.
    script.clear();
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);   // asks once: nothing applied
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer(ui::IDOK);
    script.answer(ui::IDOK);
    frame->run_command(ID_ISOLATOR_DATA);
    ASSERT_EQ(script.messages().size(), 2u);
    // Message 0 is the question from the first OK; the second OK goes on and meets this refusal.
    EXPECT_EQ(script.messages()[1], "免震・修正バイリニア用ファイルが書き込み可能になっていません。処理を中止します。\n"
                                    "一旦モデラーを閉じ、同ファイルを書き込み可能にした後、再度処理を実施してください");
}

TEST_F(MemberCommands, ArbitraryModelMadeAndOutput)
{
    permit(mw::KIND_SCOM_M);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 278);
        d.press(mu::IDC_MODEL_ADD_ROW);
        d.grid_view(mu::IDC_MODEL_LIST_GRID).set_text(1, 3, "two halves");
        d.set_text(mu::IDC_MODEL_TITLE_1, "frame3 models");
        d.set_text(mu::IDC_MODEL_TITLE_2, "one");
        d.press(mu::IDC_MODEL_UPDATE_ROWS);
        d.press(mu::IDC_MODEL_FILE_OUTPUT);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    // Answers are taken in the order the dialogs open. This one supplies the division count that
    // the file must hold, so it stands second, right after the list dialog.
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(mu::IDC_DETAIL_N, "2");
        d.press(mu::IDC_DETAIL_INITIAL_SET);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer_dialog([](ui::Dialog&) { return int(ui::IDOK); });
    script.answer(ui::IDOK);
    frame->run_command(ID_ARB_MEMBER_MODELS);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "正常にファイル出力されました。\n 一端モデラーを終了する必要があります。");

    mw::ModelCounts counts;
    mw::AnyModelTable back;
    int fibres = 0;
    mw::ReadReport report;
    mw::READ_SCOM_M_MW(program.model_case, counts, back, fibres, report);
    ASSERT_EQ(report.status, 0) << report.message;
    EXPECT_EQ(counts.n_scom_model, 1);
    // The model number is not the row number: the model of the first row carries 51.
    EXPECT_EQ(back.models[0].number, 51);
    EXPECT_EQ(back.models[0].n, 2);
    // With N = 2 the initial set shares the length equally, so the second part is 1/2 = 0.5.
    EXPECT_FLOAT_EQ(back.models[0].length[1], 0.5f);
}

TEST_F(MemberCommands, IsolatorElementWrittenToMensin)
{
    permit(mw::KIND_MENSIN);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 502);
        d.press(mu::IDC_ISO_NEW);
        d.set_text(mu::IDC_ISO_SUBTITLE, "LRB");
        d.set_text(mu::IDC_ISO_DATA_COUNT, "1");
        d.set_text(mu::IDC_ISO_TYPE, "21");
        const char* row[8] = {"1", "2.5", "1.2", "0", "0", "0", "0", "0"};
        // Field k of a row is read back as values[k - 1]: the "1.2" in field 2 is the values[1]
        // checked at the end.
        for (int k = 0; k < 8; ++k) d.set_text(mu::iso_row_field(0, k), row[k]);
        // Applying before OK avoids the question about unapplied data, which would add a second
        // message and fail the count below.
        d.press(mu::IDC_ISO_APPLY);
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer(ui::IDOK);
    frame->run_command(ID_ISOLATOR_DATA);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "免震・修正バイリニア用のパラメータを出力しました。\n一度、モデラーを閉じて下さい。");
    mw::IsolationTable back;
    mw::ReadReport read;
    mw::READ_MENSIN_MW(program.model_case, back, read);
    ASSERT_EQ(read.status, 0) << read.message;
    EXPECT_EQ(back.n, 1);
    EXPECT_EQ(back.element[0].type, 21);
    EXPECT_FLOAT_EQ(back.element[0].row[0].values[1], 1.2f);
}

}  // namespace
