// The control panel 139 over the run variables: its data set takes the
// method and interval into the run and names the method in its title; OK
// applies and hides it, Cancel only hides it; the load number reads "%8d".
// Dialog 234 refuses a ticked step not after the one it opened with.
#include <gtest/gtest.h>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statsolve/app/ui/dialogs/control_panel.h"
#include "statsolve/app/ui/analysis_host.h"

namespace {

using namespace statsolve::app;

struct Panel : testing::Test {
    void SetUp() override
    {
        before = ui::language();
        ui::set_language(ui::Language::japanese);
        vars.TOTAL_LOAD_STEPS = 170;
        vars.CHUNK_STEPS = 10;
        vars.AnalysisType = 3;
    }
    void TearDown() override { ui::set_language(before); }
    ControlPanel make()
    {
        return ControlPanel(panel_fields(vars), [this](std::int32_t method, std::int32_t interval) {
            return panel_data_set(vars, method, interval);
        });
    }
    ui::Language before = ui::Language::english;
    RunVariables vars;
};

TEST_F(Panel, DataSetTakesTheMethodAndNamesItInTheTitle)
{
    ControlPanel panel = make();
    panel.create(nullptr);
    EXPECT_EQ(panel.text(1023), "弾塑性解析");
    EXPECT_EQ(panel.text(1008), "170");
    EXPECT_EQ(panel.text(1014), "10");
    panel.press(1007);   // the fifth method: linear buckling
    panel.press(1020);
    EXPECT_EQ(vars.AnalysisType, 5);
    EXPECT_EQ(vars.CHUNK_STEPS, 10);
    EXPECT_EQ(panel.text(1012), "data ok");
    EXPECT_EQ(panel.text(1023), "固有値解析");
    panel.destroy();
}

// An English user interface names the method and the refusal in English.
TEST_F(Panel, EnglishPanelShowsItsTextsInEnglish)
{
    ui::set_language(ui::Language::english);
    ControlPanel panel = make();
    panel.create(nullptr);
    EXPECT_EQ(panel.text(1023), "Elasto-plastic analysis");
    panel.press(1007);
    panel.press(1020);
    EXPECT_EQ(panel.text(1023), "Eigenvalue analysis");
    panel.set_text(1014, "0");
    panel.press(1020);
    EXPECT_EQ(panel.text(1003), "The drawing interval must be 1 or more.");
    EXPECT_EQ(vars.CHUNK_STEPS, 10);
    panel.destroy();
}

TEST_F(Panel, OkAppliesAndHidesCancelOnlyHides)
{
    ControlPanel panel = make();
    panel.reveal();
    EXPECT_TRUE(panel.isVisible());
    panel.press(1004);
    panel.press(ui::IDCANCEL);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(vars.AnalysisType, 3);
    EXPECT_TRUE(panel.is_open());

    panel.reveal();
    EXPECT_TRUE(panel.isVisible());
    panel.press(1004);
    panel.press(ui::IDOK);
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(vars.AnalysisType, 2);

    panel.show_load_number(42);
    EXPECT_EQ(panel.text(1009), "      42");
    panel.destroy();
}

// Opened at step 40 with the box ticked: 40 is refused with the message
// and the dialog stays; 41 closes it with OK; with the box clear any step
// closes it.
TEST_F(Panel, ResumeDialogRefusesAStepNotAfterTheOneReached)
{
    struct Case { int tick; const char* step; bool closes; };
    const Case cases[] = {{1, "40", false}, {1, "12", false}, {1, "41", true}, {0, "3", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        ui::ScriptedAsker script;
        const auto d = run_dialog(234, 40);
        bool ended = true;
        script.answer_dialog([&](ui::Dialog& dlg) {
            if (c.tick) dlg.press(1002);
            dlg.set_text(1001, c.step);
            dlg.press(ui::IDOK);
            ended = dlg.ended();
            return ui::IDCANCEL;
        });
        if (!c.closes) script.answer(ui::IDOK);
        ui::asker().dialog(*d);
        EXPECT_EQ(ended, c.closes);
        if (c.closes) {
            EXPECT_TRUE(script.messages().empty());
            EXPECT_EQ(d->stop_set, c.tick);
        } else {
            ASSERT_EQ(script.messages().size(), 1u);
            EXPECT_EQ(script.messages()[0], "解析中断ステップが不適切です");
        }
    }
}

}  // namespace
