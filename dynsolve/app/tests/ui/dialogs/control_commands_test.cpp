// The vibration-control commands beside the analysis, headless: refused
// without a word while a chunk computes (the files are the analysis's
// own), refused with the system's message for a case without controllers,
// and the erase command's cancellation said.
#include <gtest/gtest.h>

#include "dynsolve/app/ui/dialogs/control_commands.h"
#include "dynsolve/app/logic/kit.h"
#include "appkit/tests/logic/fake_analysis.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace dyn::app;

// A case of two frame members and no control devices.
StartupCase without_controllers()
{
    StartupCase s;
    s.model.member_count = 2;
    s.model.display_member_count = 2;
    s.time_step = 0.01f;
    return s;
}

TEST(ControlCommands, RefusedWhileAChunkComputesAndWithoutControllers)
{
    test::FakeDriver driver;
    test::FakeHost host;
    AnalysisControl control(driver, host, 9, false);
    const StartupCase s = without_controllers();
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);   // the two messages that there are no controllers
    script.answer(ui::IDOK);

    active_control_limits(control, s);
    semiactive_update(control, s);
    const std::vector<std::string> none(2, "この解析では、アクティブ制御器はありません。");
    EXPECT_EQ(script.messages(), none);

    // A chunk under way: nothing asked, nothing said, no file touched.
    control.start();
    ASSERT_TRUE(driver.busy());
    script.clear();
    active_control_limits(control, s);
    semiactive_update(control, s);
    erase_analysis_info(control);
    EXPECT_TRUE(script.shown().empty());
}

TEST(ControlCommands, EraseCancelledIsSaid)
{
    test::FakeDriver driver;
    test::FakeHost host;
    AnalysisControl control(driver, host, 9, false);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog&) { return ui::IDCANCEL; });
    script.answer(ui::IDOK);   // the message that it was cancelled
    erase_analysis_info(control);
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0], "解析情報ファイルの消去処理はキャンセルされました");
}

}  // namespace
