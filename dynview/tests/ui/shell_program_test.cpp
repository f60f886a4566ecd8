// Dynview's own wiring: the main frame of the program's tables, the one
// Program its views share, commands run by number on a view, every
// question answered by the scripted asker.
#include <gtest/gtest.h>

#include <memory>

#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/main_frame.h"
#include "dynview/ui/program.h"
#include "dynview/ui/resources.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/about_box.h"
#include "platform/ui/tests/toolbar_pictures.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace dynview;

struct DynviewProgram : testing::Test {
    void SetUp() override { frame = std::make_unique<CMainFrame>(program); }
    void TearDown() override { frame.reset(); }
    CDynviewView* new_view() { return open_new_window(program); }

    Program program;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(DynviewProgram, EveryToolbarButtonHasItsOwnPicture)
{
    ui_test::expect_distinct_toolbar_pictures(*frame, toolbar_128(), toolbar_icons());
    EXPECT_TRUE(ui::check_menu(menu_129()).empty());
    EXPECT_TRUE(ui::check_menu(menu_133()).empty());
}

// Help > About, with and without a result window: the about box, dialog 100.
TEST_F(DynviewProgram, AboutOpensTheAboutBox)
{
    EXPECT_EQ(ui_test::about_dialog_caption(*frame), ui::pick("バージョン情報", "About Dynview"));
    new_view();
    EXPECT_EQ(ui_test::about_dialog_caption(*frame), ui::pick("バージョン情報", "About Dynview"));
}

TEST_F(DynviewProgram, NewWindowHasNoKindUntilACommandGivesOne)
{
    ui::ScriptedAsker script;
    CDynviewView* v = new_view();
    frame->activate(v);
    v->on_activate(true);
    EXPECT_EQ(v->slot(), 0);
    EXPECT_EQ(v->kind(), -1);
    EXPECT_EQ(v->title(), " New Window");
    EXPECT_EQ(frame->status_text(PANE_PROMPT), " No Window Title ");

    EXPECT_TRUE(frame->run_command(ID_OPTION_WINDOW));
    EXPECT_EQ(v->slot(), 1);
    EXPECT_EQ(program.registry.kind(1), KIND_STRUCTURE);
    EXPECT_EQ(program.registry.subkind(1), SUB_OPTION);
    EXPECT_EQ(v->title(), "   Option Window");
    EXPECT_EQ(frame->status_text(PANE_PROMPT),
              "  Please push the right button and select properties, finally select options.");
    // A second window takes the next slot; closing the first frees its slot
    // for the next window.
    CDynviewView* w = new_view();
    frame->activate(w);
    EXPECT_TRUE(frame->run_command(ID_OPTION_WINDOW));
    EXPECT_EQ(w->slot(), 2);
    EXPECT_TRUE(v->can_close());
    EXPECT_EQ(program.registry.kind(1), -1);
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(DynviewProgram, StructureWindowWithoutResultsSaysSoAndStaysUntyped)
{
    ui::ScriptedAsker script;
    CDynviewView* v = new_view();
    frame->activate(v);
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    // No case at all: the message says there is no displacement file, and
    // without a model the window stays untyped.
    EXPECT_EQ(script.messages(),
              std::vector<std::string>{std::string(" Sorry! System did not open this file.\n") +
                                       ui::pick("このケースには変位ファイル（disp_d）がありません。動的解析を実行してください。",
                                                "The case has no displacement file (disp_d): run its dynamic "
                                                "analysis first.")});
    EXPECT_EQ(v->slot(), 0);
    EXPECT_EQ(v->display_mode, 0);
    EXPECT_FALSE(program.loaded.displacements);
}

TEST_F(DynviewProgram, MemoryCommandsBelongToStructureWindows)
{
    ui::ScriptedAsker script;
    CDynviewView* v = new_view();
    frame->activate(v);
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_MEMORY_MEMBERS));
    EXPECT_EQ(script.messages().back(), "Sorry! You try again this option after changing focus at structure window. ");
    EXPECT_EQ(v->structure().memory_mode(), MEMORY_NONE);
    // Clearing asks first and empties on OK only.
    program.node_memory.count = 3;
    script.answer(ui::IDCANCEL);
    EXPECT_TRUE(frame->run_command(ID_MEMORY_CLEAR_NODES));
    EXPECT_EQ(script.messages().back(), " Now the number of nodes in memory are：3. ");
    EXPECT_EQ(program.node_memory.count, 3);
    script.answer(ui::IDOK);
    EXPECT_TRUE(frame->run_command(ID_MEMORY_CLEAR_NODES));
    EXPECT_EQ(program.node_memory.count, 0);
}

// The step commands through the view: the clock moves by hand while no
// timer runs, within the stored time axis; starting the animation marks it
// running until it is stopped.
TEST_F(DynviewProgram, StepCommandsMoveTheClockWithinTheTimeAxis)
{
    ui::ScriptedAsker script;
    program.store.stored_step_interval = 0.02f;   // 500 steps, 9.98 s
    program.store.stored_step_count = 500;
    program.store.end_time = 9.98f;
    CDynviewView* v = new_view();
    frame->activate(v);
    ASSERT_TRUE(frame->run_command(ID_OPTION_WINDOW));
    frame->run_command(ID_TEN_STEPS_FORWARD);
    frame->run_command(ID_STEP_FORWARD);
    EXPECT_EQ(program.clock.current_step, 11);
    EXPECT_NEAR(program.clock.current_time, 0.22f, 1e-5);
    frame->run_command(ID_TEN_STEPS_BACKWARD);
    frame->run_command(ID_TEN_STEPS_BACKWARD);
    EXPECT_EQ(program.clock.current_step, 1);
    EXPECT_NEAR(program.clock.current_time, 0.02f, 1e-6);

    frame->run_command(ID_DYNAMIC_START);
    EXPECT_EQ(program.clock.running, 1);
    EXPECT_EQ(frame->command_state(ID_DYNAMIC_START).check, 1);
    EXPECT_EQ(program.clock.current_step, 0);
    frame->run_command(ID_STEP_FORWARD);   // refused while the timer runs
    EXPECT_EQ(program.clock.current_step, 0);
    frame->run_command(ID_DYNAMIC_STOP);
    EXPECT_EQ(program.clock.running, 0);
    EXPECT_EQ(frame->command_state(ID_DYNAMIC_START).check, 0);
    // Closing the window of a running timer leaves the clock idle.
    frame->run_command(ID_ROTATE_ALL);
    EXPECT_EQ(program.clock.running, 1);
    EXPECT_EQ(program.clock.mode, CLOCK_ROTATE_ALL);
    EXPECT_TRUE(v->can_close());
    EXPECT_EQ(program.clock.running, 0);
    EXPECT_TRUE(script.shown().empty());
}

}  // namespace


namespace {

// Two members in a row: nodes (0,0,0), (500,0,0), (1000,0,0).
void two_members(DynResultStore& s)
{
    dyn::disp::DisplayModel& m = s.model;
    s.node_count = m.node_count = 3;
    s.member_count = m.member_count = 2;
    m.node_xyz = Matrix1<float>(3, 3);
    for (std::size_t k = 1; k <= 3; ++k) m.node_xyz(1, k) = 500.0f * float(k - 1);
    m.member_nodes = Matrix1<std::int32_t>(2, 2);
    m.member_nodes(1, 1) = 1, m.member_nodes(2, 1) = 2;
    m.member_nodes(1, 2) = 2, m.member_nodes(2, 2) = 3;
    m.member_group = Array1<std::int32_t>(2, 1);
    m.member_group_max = 1;
    s.view_point_1 = {0.0f, -5000.0f, 0.0f};
}

// Memory input by the mouse in a structure window: Shift adds the member
// under the mouse once, Ctrl removes it, a plain right click ends the input.
TEST_F(DynviewProgram, MembersAreMemorisedByTheMouse)
{
    ui::ScriptedAsker script;
    two_members(program.store);
    CDynviewView* v = new_view();
    frame->activate(v);
    ASSERT_TRUE(frame->run_command(ID_OPTION_WINDOW));
    ASSERT_TRUE(frame->run_command(ID_MEMORY_MEMBERS));
    EXPECT_EQ(v->structure().memory_mode(), MEMORY_MEMBERS);
    const auto right = [v](unsigned keys) {
        v->on_mouse({ui::MouseEvent::right_down, 40, 40, keys | ui::MK_RBUTTON, 0});
    };
    right(ui::MK_SHIFT);
    ASSERT_EQ(program.member_memory.count, 1);
    const int member = program.member_memory.items[0];
    EXPECT_TRUE(member == 1 || member == 2);
    script.answer(ui::IDOK);
    right(ui::MK_SHIFT);
    EXPECT_EQ(script.messages().back(), "This point exists in memory. Sorry! No acceptance.  ");
    EXPECT_EQ(program.member_memory.count, 1);
    right(ui::MK_CONTROL);
    EXPECT_EQ(program.member_memory.count, 0);
    script.answer(ui::IDOK);
    right(ui::MK_CONTROL);
    EXPECT_EQ(script.messages().back(),
              "This point does not exist in the memory. Sorry! System ignore this option. ");
    right(ui::MK_SHIFT);
    script.answer(ui::IDOK);
    right(0);
    EXPECT_EQ(script.messages().back(), " Stop memory in. Total members：1 ");
    EXPECT_EQ(v->structure().memory_mode(), MEMORY_NONE);
    // Without memory input a plain right click opens the window menu.
    script.answer_popup(ID_OPTION_WINDOW);
    right(0);
    EXPECT_EQ(script.popups().size(), 1u);
}

// Before a structure window has loaded the displacements, a member's or a
// node's pick can only name its number: the message says which window
// loads what the information needs.
TEST_F(DynviewProgram, APickWithoutResultsSaysWhichWindowLoadsThem)
{
    ui::ScriptedAsker script;
    two_members(program.store);
    CDynviewView* v = new_view();
    frame->activate(v);
    ASSERT_TRUE(frame->run_command(ID_OPTION_WINDOW));
    ASSERT_FALSE(program.loaded.displacements);
    struct Case {
        unsigned keys;
        const char* number;
        const char* needs;
    };
    for (const Case& k : {Case{ui::MK_SHIFT, " Number of Member : ", "Information of Member needs the member results"},
                          Case{ui::MK_CONTROL, " Number of Node ：", "Information of Node needs the displacements"}}) {
        script.answer(ui::IDOK);
        v->on_mouse({ui::MouseEvent::right_down, 40, 40, k.keys | ui::MK_RBUTTON, 0});
        ASSERT_FALSE(script.messages().empty());
        const std::string said = script.messages().back();
        EXPECT_EQ(said.rfind(k.number, 0), 0u) << said;
        EXPECT_NE(said.find("\n" + std::string(k.needs)), std::string::npos) << said;
        EXPECT_NE(said.find("Structure Window"), std::string::npos) << said;
    }
    EXPECT_FALSE(program.loaded.displacements);
}

}  // namespace
