// The store's commands reached from a model window: the file output's
// cancel, the link check's result dialog, and the external-structure
// commands enabled as the held structure and the model allow.
#include <gtest/gtest.h>

#include <string>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/tests/ui/program_fixture.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::app;

struct StoreCommands : mw::app::test::ProgramOnExample {
    void SetUp() override
    {
        ProgramOnExample::SetUp();
        view = program.new_view();
        frame->activate(view);
        view->commands().run(ID_WHOLE_PLAN);
    }
    ModelworkView* view = nullptr;
};

TEST_F(StoreCommands, FileOutputCancelledSaysSo)
{
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog&) { return int(ui::IDCANCEL); });
    script.answer(ui::IDOK);
    frame->run_command(ui::ID_FILE_SAVE);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], " ファイル出力をキャンセルしました。");
}

TEST_F(StoreCommands, LinkCheckShowsItsResult)
{
    ui::ScriptedAsker script;
    int shown = 0;
    script.answer_dialog([&shown](ui::Dialog& d) {
        shown = d.resource();
        return int(ui::IDOK);
    });
    frame->run_command(ID_LINK_CHECK);
    EXPECT_NE(shown, 0);
}

TEST_F(StoreCommands, ExternalCommandsFollowTheHeldStructure)
{
    EXPECT_TRUE(frame->command_state(ID_EXTERNAL_INPUT).enabled);
    EXPECT_TRUE(frame->command_state(ID_STRUCTURE_CSV).enabled);   // the example has nodes and members
    for (int id : {ID_EXTERNAL_DEFAULTS, ID_REFERENCE_POINT, ID_EXTERNAL_JOIN, ID_EXTERNAL_CLEAR})
        EXPECT_FALSE(frame->command_state(id).enabled) << id;
    ui::ScriptedAsker script;
    script.answer_file(std::nullopt);   // the file dialog cancelled: nothing held
    frame->run_command(ID_EXTERNAL_INPUT);
    EXPECT_FALSE(frame->command_state(ID_EXTERNAL_JOIN).enabled);
}

}  // namespace
