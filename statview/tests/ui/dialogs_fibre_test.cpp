// The fibre, section and member-end display commands through Statview's
// own frame and view, on a fibre cantilever the static driver runs in the
// test: each file read once under the progress dialog, the fibre stresses
// against beam theory, the messages of a missing file, a refusing window
// and a cancelled load, and the cycles of the display flags.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/dialogs_case_fixture.h"

namespace {

using namespace statview;
using namespace datafix;
using dialogsfix::STEPS;
const char* const STARTED = "ファイバー応力表示設定機能を開始します。\n このウインドウ上の部材をマウスで選択してください。";
const char* const ENDED = "ファイバー応力表示設定機能を終了します。";
const char* const NO_STRESS_FILE = "現在では応力ファイルが読めません。\n従って、断面応力表示機能は利用できません。";

// The user's part of a progress dialog: lets its posted load run.
int let_it_load(ui::Dialog&)
{
    QCoreApplication::processEvents();
    return ui::IDCANCEL;
}

int cancel_it(ui::Dialog& d)
{
    d.press(ui::IDCANCEL);
    return ui::IDCANCEL;
}

struct FibreCommands : dialogsfix::CantileverWindow {
    void open(const std::vector<std::string>& outputs, int kind = KIND_STRUCTURE)
    {
        CantileverWindow::open(outputs, kind);
    }
};

TEST_F(FibreCommands, StressSettingReadsStressesAndStrainsOnceAndToggles)
{
    open({"linr_s", "sry_s", "stbm_s"});
    if (HasFatalFailure()) return;
    ui::ScriptedAsker script;
    script.answer_dialog(let_it_load);   // stresses
    script.answer_dialog(let_it_load);   // strains
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_FIBRE_STRESS_SETTING));
    EXPECT_EQ(script.messages(), std::vector<std::string>{STARTED});
    EXPECT_TRUE(v->fibre_stress_setting);
    ASSERT_TRUE(program.store.fibre_stress_loaded);
    EXPECT_TRUE(program.store.fibre_strain_loaded);
    // The clamped end's fibres at ±5 carry M c / I of the last load step.
    const int F = program.model.n_fiber_values;
    ASSERT_EQ(F, 8);
    const double sigma = CANT_P * CANT_L * 5.0 / CANT_I;
    for (int f = 0; f < 4; ++f)
        EXPECT_NEAR(std::fabs(program.store.fibre_stress_all[std::size_t((STEPS - 1) * F + f)]), sigma, 0.05 * sigma);
    // Strain = stress / E, fibre by fibre.
    const float e0 = program.store.fibre_strain_all[std::size_t((STEPS - 1) * F)];
    EXPECT_NEAR(e0, program.store.fibre_stress_all[std::size_t((STEPS - 1) * F)] / CANT_E, 0.05 * sigma / CANT_E);

    // Loaded once: the second use reads nothing and switches it off.
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_FIBRE_STRESS_SETTING));
    EXPECT_EQ(script.messages(), (std::vector<std::string>{STARTED, ENDED}));
    EXPECT_FALSE(v->fibre_stress_setting);
}

TEST_F(FibreCommands, StressSettingWithoutAStrainFileStartsWithStressesOnly)
{
    open({"linr_s", "stbm_s"});
    if (HasFatalFailure()) return;
    ui::ScriptedAsker script;
    script.answer_dialog(let_it_load);
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_FIBRE_STRESS_SETTING));
    EXPECT_EQ(script.messages(), std::vector<std::string>{STARTED});
    EXPECT_TRUE(program.store.fibre_stress_loaded);
    EXPECT_FALSE(program.store.fibre_strain_loaded);
}

TEST_F(FibreCommands, WithoutAStressFileNothingIsSwitchedOn)
{
    open({"stbm_s"});
    if (HasFatalFailure()) return;
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_FIBRE_STRESS_SETTING));
    ASSERT_TRUE(frame->run_command(ID_FIBRE_SECTION_DISPLAY));
    EXPECT_EQ(script.messages(), (std::vector<std::string>{NO_STRESS_FILE, NO_STRESS_FILE}));
    EXPECT_FALSE(v->fibre_stress_setting);
    EXPECT_FALSE(v->fibre_section);
    EXPECT_FALSE(program.store.fibre_stress_loaded);
}

TEST_F(FibreCommands, StressSettingOnlyInStructureAndSectionWindows)
{
    open({"linr_s"}, KIND_GRAPH);
    if (HasFatalFailure()) return;
    {
        ui::ScriptedAsker script;
        script.answer(ui::IDOK);
        ASSERT_TRUE(frame->run_command(ID_FIBRE_STRESS_SETTING));
        EXPECT_EQ(script.messages(),
                  std::vector<std::string>{"このウインドウでは、ファイバー応力-歪表示機能は使用できません。\n "
                                           "ワイアフレームの構造画面で使用してください。"});
        EXPECT_FALSE(program.store.fibre_stress_loaded);
    }
    // A window without a kind: nothing at all.
    v = open_new_window(program);
    frame->activate(v);
    ui::ScriptedAsker script;
    ASSERT_TRUE(frame->run_command(ID_FIBRE_STRESS_SETTING));
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(FibreCommands, SectionDisplayCyclesByTheCompositeOutput)
{
    open({"linr_s"});
    if (HasFatalFailure()) return;
    ui::ScriptedAsker script;
    script.answer_dialog(let_it_load);
    struct Step { int composite; bool on; int mode; };
    // Without composite concrete: off -> 1 -> off; with it 1 -> 2 -> 3 -> off.
    const Step steps[] = {{0, true, 1}, {0, false, 0}, {1, true, 1}, {1, true, 2}, {1, true, 3}, {1, false, 0}};
    for (const Step& s : steps) {
        // The file was read under the case's own output code; the cycle
        // reads the control data each time.
        program.model.concrete_stress_out = s.composite;
        ASSERT_TRUE(frame->run_command(ID_FIBRE_SECTION_DISPLAY));
        EXPECT_EQ(v->fibre_section, s.on);
        EXPECT_EQ(v->fibre_section_mode, s.mode);
    }
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(FibreCommands, MemberEndsLoadOnceAndACancelLeavesTheFlagWithoutData)
{
    open({"shar_s"});
    if (HasFatalFailure()) return;
    ui::ScriptedAsker script;
    script.answer_dialog(cancel_it);
    ASSERT_TRUE(frame->run_command(ID_MEMBER_END_DISPLACEMENTS));
    EXPECT_TRUE(v->member_end);
    EXPECT_FALSE(program.store.end_disp_loaded);
    // The next use switches the flag off without loading.
    ASSERT_TRUE(frame->run_command(ID_MEMBER_END_DISPLACEMENTS));
    EXPECT_FALSE(v->member_end);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_MEMBER_END_DISPLACEMENTS));
    EXPECT_TRUE(v->member_end);
    EXPECT_TRUE(program.store.end_disp_loaded);
    EXPECT_EQ(v->loaded_steps, STEPS);
    // The free end's deflection w at the last step: P L³ / (3 E I), the
    // j end's third value of the one member.
    const double w = CANT_P * CANT_L * CANT_L * CANT_L / (3.0 * CANT_E * CANT_I);
    EXPECT_NEAR(std::fabs(program.store.step_end_disp[std::size_t((STEPS - 1) * 12 + 6 + 2)]), w, 0.05 * w);
    ASSERT_TRUE(frame->run_command(ID_MEMBER_END_DISPLACEMENTS));
    EXPECT_FALSE(v->member_end);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(FibreCommands, MemberEndsWithoutTheirFileSayWhichFile)
{
    open({"disp_s"});
    if (HasFatalFailure()) return;
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_MEMBER_END_DISPLACEMENTS));
    EXPECT_EQ(script.messages(), std::vector<std::string>{" Sorry! System did not open this file.  「部材両端変位ファイル」"});
    EXPECT_FALSE(v->member_end);
}

}  // namespace
