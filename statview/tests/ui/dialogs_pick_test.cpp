// Command 32857 (the stress-window assignment through dialog 162), the
// node and member information of a pick and the magnification command,
// through Statview's own frame, views and dialogs with the scripted asker;
// the receiving section windows note the messages they get.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"
#include "platform/ui/window.h"
#include "statview/shell/commands.h"
#include "statview/ui/statview_view.h"
#include "statview/ui/info_commands.h"
#include "statview/ui/pick_commands.h"
#include "statview/ui/main_frame.h"
#include "statview/ui/program.h"

namespace {

using namespace statview;

struct Received {
    int message;
    std::uintptr_t w;
    std::intptr_t l;
    bool operator==(const Received&) const = default;
};

struct Picking : testing::Test {
    void SetUp() override
    {
        frame = std::make_unique<CMainFrame>(program);
        v = open_new_window(program);
    }
    void TearDown() override { frame.reset(); }
    // A section or stress-strain window added to `list`, noting what it gets;
    // `alive` false: closed once every window has its slot (its registry
    // slot freed, so that no later window takes it over).
    void receiver(dynview::SectionWindowTable& list, bool alive)
    {
        CDynviewView* r = open_new_window(program);
        ASSERT_TRUE(r->take_slot(KIND_SECTION));
        for (int m : {WM_SECTION_MEMBER, WM_SECTION_POSITION, WM_SECTION_VIEW})
            r->on_message(m, [this, m](std::uintptr_t w, std::intptr_t l) {
                received.push_back({m, w, l});
                return std::intptr_t(0);
            });
        dynview::AddSectionWindow(list, r->slot(), "断面表示画面 %d");
        if (!alive) closing.push_back(r);
    }
    // The window that assigns: `kind`, fibre-stress setting on, assigned
    // window entry `index`.
    void assigning(int kind, int index)
    {
        ASSERT_TRUE(v->take_slot(kind));
        v->fibre_stress_setting = true;
        v->assignment.index = index;
        v->assignment.member = 7;
        v->assignment.position = 1;
        v->assignment.point = 3;
        frame->activate(v);
        for (CDynviewView* r : closing) program.registry.release(r->handle());
        closing.clear();
    }

    Program program;
    std::unique_ptr<CMainFrame> frame;
    CDynviewView* v = nullptr;
    std::vector<Received> received;
    std::vector<CDynviewView*> closing;
};

TEST_F(Picking, AssignmentIsRefusedWhereItHasNothingToAssign)
{
    const char* not_here = "エラー、この画面では応力表示の画面割付ダイアログを呼び出しできません。";
    struct Case { const char* what; int kind; bool setting; int index; const char* message; };
    const Case cases[] = {
        {"setting off", KIND_STRUCTURE, false, 0, not_here},
        {"graph window", KIND_GRAPH, true, 0, not_here},
        {"nothing assigned", KIND_STRUCTURE, true, -1, not_here},
        {"no section window", KIND_STRUCTURE, true, 0,
         "エラー、応力表示用画面が存在しません。\n最初に応力断面ウインドウを作成してください。"},
        {"no stress-strain window", KIND_SECTION, true, 0,
         "エラー、応力ー歪表示用画面が存在しません。\n最初に応力ー歪表示ウインドウを作成してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        assigning(c.kind, c.index);
        v->fibre_stress_setting = c.setting;
        ui::ScriptedAsker script;
        script.answer(ui::IDOK);
        ASSERT_TRUE(frame->run_command(ID_ASSIGN_STRESS_WINDOW));
        EXPECT_EQ(script.messages(), std::vector<std::string>{c.message});
    }
    // A window without a kind does nothing.
    v = open_new_window(program);
    frame->activate(v);
    ui::ScriptedAsker script;
    ASSERT_TRUE(frame->run_command(ID_ASSIGN_STRESS_WINDOW));
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(Picking, StructureWindowSendsViewThenMemberToTheChosenSectionWindow)
{
    receiver(program.sections.stress, false);   // entry 0, closed
    receiver(program.sections.stress, true);    // entry 1
    receiver(program.sections.stress, true);    // entry 2
    assigning(KIND_STRUCTURE, 2);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.combo_index(1196), 1);   // entry 2 among the live ones
        d.set_combo_index(1196, 0);          // entry 1
        d.press(1200);                       // arrow display
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    ASSERT_TRUE(frame->run_command(ID_ASSIGN_STRESS_WINDOW));
    EXPECT_EQ(v->assignment.index, 1);
    EXPECT_EQ(v->assignment.section_method, 3);
    EXPECT_EQ(received, (std::vector<Received>{{WM_SECTION_VIEW, 3, 1 + 10000}, {WM_SECTION_MEMBER, 7, 1 + 1000000}}));
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(Picking, SectionWindowSendsThePickedPointToItsStressStrainWindow)
{
    receiver(program.sections.strain, true);
    assigning(KIND_SECTION, 0);
    v->section.point_class = 2;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.checked(1200), 1);   // without strains only the stress history
        d.press(1199);                   // asks for stress-strain: no strains, so history
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    ASSERT_TRUE(frame->run_command(ID_ASSIGN_STRESS_WINDOW));
    EXPECT_EQ(v->assignment.stress_strain_method, 1);
    EXPECT_EQ(received, (std::vector<Received>{{WM_SECTION_VIEW, 1, 0}, {WM_SECTION_MEMBER, 2 + 7 * 10, 3 * 100 + 1}}));

    // The point number of edit 1082 opens with the picked point; the one
    // typed there goes with the member.
    received.clear();
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1082), "3");
        d.set_text(1082, "5");
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    ASSERT_TRUE(frame->run_command(ID_ASSIGN_STRESS_WINDOW));
    EXPECT_EQ(v->assignment.point, 5);
    EXPECT_EQ(received, (std::vector<Received>{{WM_SECTION_VIEW, 1, 0}, {WM_SECTION_MEMBER, 2 + 7 * 10, 5 * 100 + 1}}));
}

TEST_F(Picking, AGoneStressStrainWindowGetsNothing)
{
    receiver(program.sections.strain, false);
    receiver(program.sections.strain, true);
    assigning(KIND_SECTION, 0);   // the remembered window is closed: no row chosen
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.combo_index(1196), -1);
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_ASSIGN_STRESS_WINDOW));
    // No choice: the first free entry, whose window is gone.
    EXPECT_EQ(v->assignment.index, 0);
    EXPECT_EQ(script.messages(), std::vector<std::string>{"メッセージを送信できません。"});
    EXPECT_TRUE(received.empty());
}

TEST_F(Picking, TheWheelStepsTheAssignedWindowAndSwitchesItsMethod)
{
    // Three section windows, the second closed; the structure window feeds
    // them under the fibre-stress setting, none assigned yet.
    receiver(program.sections.stress, true);
    receiver(program.sections.stress, false);
    receiver(program.sections.stress, true);
    assigning(KIND_STRUCTURE, -1);
    const auto wheel = [this](int delta, unsigned keys) {
        ui::MouseEvent e;
        e.kind = ui::MouseEvent::wheel;
        e.delta = delta;
        e.keys = keys;
        v->on_mouse(e);
    };
    // Shift steps to the next live window, past the closed one, wrapping.
    wheel(120, ui::MK_SHIFT);
    EXPECT_EQ(v->assignment.index, 0);
    wheel(120, ui::MK_SHIFT);
    EXPECT_EQ(v->assignment.index, 2);
    wheel(120, ui::MK_SHIFT);
    EXPECT_EQ(v->assignment.index, 0);
    wheel(-120, ui::MK_SHIFT);
    EXPECT_EQ(v->assignment.index, 2);
    EXPECT_EQ(program.sections.stress.flag[2], 1);
    EXPECT_TRUE(received.empty());
    // Ctrl switches the section display between colours (0) and arrows (3)
    // and tells the assigned window.
    wheel(120, ui::MK_CONTROL);
    wheel(120, ui::MK_CONTROL);
    EXPECT_EQ(v->assignment.section_method, 0);
    EXPECT_EQ(received, (std::vector<Received>{{WM_SECTION_POSITION, 1, 3}, {WM_SECTION_POSITION, 1, 0}}));
    // Without the fibre-stress setting the wheel does nothing.
    received.clear();
    v->fibre_stress_setting = false;
    wheel(120, ui::MK_CONTROL);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(v->assignment.section_method, 0);
}

TEST_F(Picking, AClosingSectionWindowIsMarkedGoneFromItsList)
{
    // Two section windows and a stress-strain window; the second section
    // window and the stress-strain window close.
    receiver(program.sections.stress, true);
    receiver(program.sections.stress, true);
    receiver(program.sections.strain, true);
    const int second = program.sections.stress.slot[1];
    const int strain = program.sections.strain.slot[0];
    auto* closing_stress = static_cast<CDynviewView*>(ui::from_handle(program.registry.handle(second)));
    auto* closing_strain = static_cast<CDynviewView*>(ui::from_handle(program.registry.handle(strain)));
    ASSERT_NE(closing_stress, nullptr);
    ASSERT_NE(closing_strain, nullptr);
    EXPECT_TRUE(closing_stress->can_close());
    EXPECT_TRUE(closing_strain->can_close());
    EXPECT_EQ(program.sections.stress.flag[0], 0);
    EXPECT_EQ(program.sections.stress.flag[1], -1);
    EXPECT_EQ(program.sections.strain.flag[0], -1);
    EXPECT_EQ(program.registry.kind(second), -1);
    // A free entry is never the closed window's: entry 0 is taken, then
    // none is free (0), not entry 1.
    EXPECT_EQ(dynview::FindFreeSectionSlot(program.sections.stress), 0);
    EXPECT_EQ(dynview::FindFreeSectionSlot(program.sections.stress), 0);
    EXPECT_EQ(program.sections.stress.flag[1], -1);
}

TEST_F(Picking, PickedNodeOrMemberShowsItsNumberUntilItsResultsAreLoaded)
{
    ASSERT_TRUE(v->take_slot(KIND_STRUCTURE));
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    script.answer(ui::IDOK);
    EXPECT_FALSE(show_node_info(program, *v, 12));
    EXPECT_FALSE(show_member_info(program, *v, 7));
    // The number, and the window that loads what the information needs.
    EXPECT_EQ(script.messages(),
              (std::vector<std::string>{
                  " Number of Node x：12  \nThe displacements of the load steps are not loaded: open a Structure "
                  "Window first.",
                  " Number of Member x: 7 \nThe member results are not loaded: in a structure window, choose "
                  "Properties of Window and show plastic hinges, member colours or a member graph, which loads them; "
                  "then try again."}));

    // One node, two loaded steps, the window's picture at step 2.
    dyn::disp::StaticDisplayModel& m = program.model.model;
    m.node_count = 1;
    m.node_restraints = Matrix1<std::int32_t>(6, 1);
    program.store.step_disp = {0.5f, -1.0f, 0.0f, 2.0f, 0.25f, 0.0f};
    program.store.disp_loaded = true;
    v->loaded_steps = 2;
    v->shown.step = 2;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 150);
        EXPECT_EQ(d.text(1114), "1");
        EXPECT_EQ(d.text(1123), "2");      // largest X
        EXPECT_EQ(d.text(1118), "-1");     // smallest Y
        EXPECT_EQ(d.text(1130), "0.25");   // Y at step 2
        EXPECT_EQ(d.text(1147), "2");
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    EXPECT_TRUE(show_node_info(program, *v, 1));
}

TEST_F(Picking, MagnificationIsKeptOnOkOnly)
{
    frame->activate(v);
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(1046, "20");
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    bool steps_asked = false;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.text(1046), "1");
        EXPECT_EQ(d.text(1048), "4");   // the clock's redraw interval
        d.set_text(1046, "20");
        d.set_text(1047, "5");
        d.set_text(1048, "50");
        // The load steps a frame, which the Japanese form asks.
        steps_asked = d.has_control(1185);
        if (steps_asked) d.set_text(1185, "2");
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    ASSERT_TRUE(frame->run_command(ID_MAGNIFICATION));
    EXPECT_FLOAT_EQ(program.info.magnification.displacement, 1.0f);
    EXPECT_EQ(program.clock.interval, 4);
    ASSERT_TRUE(frame->run_command(ID_MAGNIFICATION));
    EXPECT_FLOAT_EQ(program.info.magnification.displacement, 20.0f);
    EXPECT_FLOAT_EQ(program.info.magnification.mode, 5.0f);
    EXPECT_EQ(program.clock.interval, 50);
    EXPECT_EQ(program.clock.steps_per_tick, steps_asked ? 2 : 1);
}

}  // namespace

namespace {

TEST(RightButton, PickModeByKeysWindowAndMemoryInput)
{
    struct Case { bool ctrl, shift, setting; int kind, memory; int mode; };
    const Case cases[] = {
        {false, true, false, KIND_STRUCTURE, 0, PICK_MEMBER},
        {true, false, false, KIND_STRUCTURE, 0, PICK_NODE},
        {true, true, false, KIND_STRUCTURE, 0, PICK_NODE},          // both act as Ctrl
        {false, false, false, KIND_STRUCTURE, 0, PICK_MENU},
        {false, true, false, KIND_STRUCTURE, 1, PICK_ADD_MEMBER},
        {false, true, false, KIND_STRUCTURE, 2, PICK_ADD_NODE},
        {false, true, false, KIND_SECTION, 3, PICK_ADD_FIBRE},
        {true, false, false, KIND_STRUCTURE, 1, PICK_REMOVE_MEMBER},
        {true, false, false, KIND_STRUCTURE, 2, PICK_REMOVE_NODE},
        {true, false, false, KIND_SECTION, 3, PICK_REMOVE_FIBRE},
        {false, false, false, KIND_STRUCTURE, 2, PICK_STOP_MEMORY},
        {false, true, true, KIND_SECTION, 0, PICK_SECTION_POINT},
        {false, true, true, KIND_SECTION, 1, PICK_SECTION_POINT},   // the setting before the memory
        {false, true, true, KIND_STRUCTURE, 0, PICK_MEMBER},
        {true, true, true, KIND_SECTION, 0, PICK_NODE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ctrl << c.shift << c.setting << " kind " << c.kind << " memory " << c.memory);
        EXPECT_EQ(RightButtonPickMode(c.ctrl, c.shift, c.setting, c.kind, c.memory), c.mode);
    }
}

}  // namespace
