// Statview's window commands without a menu of their own, the mouse and
// the memories, on the pushover example after its static run, through the
// program's own frame, views, command tables and dialogs: the static load
// and the mode tables, the background, the left drag, the right-button
// memories. The story shear and energy windows have their own tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/shell/pick_memory.h"
#include "presenter/ui/wave_windows.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/pushover_results.h"
#include "statview/ui/solid_window.h"
#include "statview/ui/statview_view.h"

namespace {

using namespace statview;
using Commands = statview_test::PushoverProgram;
using statview_test::let_it_load;
using statview_test::mouse;

const char* const NOT_OPENED = " Sorry! System did not open this file.";

TEST_F(Commands, StaticLoadModeTablesAndTheBackground)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    ASSERT_TRUE(frame->run_command(ID_STATIC_LOAD_WINDOW));
    EXPECT_EQ(v->kind(), KIND_STATIC_LOAD);
    EXPECT_TRUE(script.shown().empty());
    // The static-load graph object over the load steps, one sample a step.
    auto* window = dynamic_cast<dynview::GraphWindow*>(v->content());
    ASSERT_NE(window, nullptr);
    auto* load = dynamic_cast<dynview::LoadPicture*>(&window->graph());
    ASSERT_NE(load, nullptr);
    const int load_steps = program.model.n_load_records, disp_steps = program.model.n_disp_records;
    ASSERT_GT(load_steps, 0);
    EXPECT_EQ(load->graph.sample_count, load_steps + 2);
    EXPECT_FLOAT_EQ(load->graph.end_time, float(load_steps + disp_steps));
    EXPECT_FLOAT_EQ(load->graph.max_factor, 1.0f);
    // The pushover has no eigenvalue file: both tables say so and the
    // window stays what it was.
    script.answer(ui::IDOK);
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_PARTICIPATION_FACTOR));
    ASSERT_TRUE(frame->run_command(ID_MODE_FREQUENCIES));
    EXPECT_EQ(script.messages(), std::vector<std::string>(2, NOT_OPENED));
    EXPECT_EQ(v->kind(), KIND_STATIC_LOAD);

    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    EXPECT_EQ(v->grey_background, 0);
    ASSERT_TRUE(frame->run_command(ID_CHANGE_WINDOW_COLOUR));
    EXPECT_EQ(v->grey_background, 1);
    ASSERT_TRUE(frame->run_command(ID_CHANGE_WINDOW_COLOUR));
    EXPECT_EQ(v->grey_background, 0);
}

TEST_F(Commands, LeftDragsTurnAndPanTheStructureWindow)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    // A drag outside a structure window does nothing.
    v->on_mouse(mouse(ui::MouseEvent::left_down, 100, 100, ui::MK_SHIFT));
    EXPECT_EQ(v->drag, 0);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));

    // Shift turns: a0 += 0.01 dx, a1 -= 0.01 dy, dx and dy the last position
    // less the new one.
    const auto before = v->view;
    v->on_mouse(mouse(ui::MouseEvent::left_down, 100, 100, ui::MK_SHIFT));
    v->on_mouse(mouse(ui::MouseEvent::move, 110, 95, ui::MK_SHIFT));
    EXPECT_FLOAT_EQ(v->view.angles[0], before.angles[0] - 0.1f);
    EXPECT_FLOAT_EQ(v->view.angles[1], before.angles[1] - 0.05f);

    // A right click during the drag (the window menu, nothing chosen) turns
    // the rest of it into a pan across: x += 10 dx, z -= 10 dy.
    script.answer_popup(0);
    v->on_mouse(mouse(ui::MouseEvent::right_down, 110, 95));
    const auto turned = v->view;
    v->on_mouse(mouse(ui::MouseEvent::move, 112, 96));
    EXPECT_FLOAT_EQ(v->view.origin[0], turned.origin[0] - 20.0f);
    EXPECT_FLOAT_EQ(v->view.origin[2], turned.origin[2] + 10.0f);
    EXPECT_EQ(v->view.angles, turned.angles);

    // The button up ends the drag.
    v->on_mouse(mouse(ui::MouseEvent::left_up, 112, 96));
    const auto ended = v->view;
    v->on_mouse(mouse(ui::MouseEvent::move, 150, 150));
    EXPECT_EQ(v->view.origin, ended.origin);
}

TEST_F(Commands, RightClicksFillTheMemoriesUntilAPlainClick)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    // Memory input only in a structure window.
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_MEMORY_MEMBERS));
    EXPECT_EQ(script.messages().back(), "Sorry! You try again this option after changing focus at structure window. ");
    EXPECT_EQ(v->memory_input, 0);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    ASSERT_TRUE(frame->run_command(ID_MEMORY_MEMBERS));
    EXPECT_EQ(v->memory_input, dynview::MEMORY_MEMBERS);

    // The member under a Shift click, at its middle on the window's projection.
    const int member = 1;
    const ui::Point at = statview_test::member_middle(program, *v, member);
    ASSERT_GE(at.x, 0);
    const int x = at.x, y = at.y;
    script.clear();
    v->on_mouse(mouse(ui::MouseEvent::right_down, x, y, ui::MK_SHIFT));
    ASSERT_EQ(program.member_memory.count, 1);
    EXPECT_EQ(program.member_memory.items[0], member);
    // The same member again is refused; Ctrl takes it out.
    script.answer(ui::IDOK);
    v->on_mouse(mouse(ui::MouseEvent::right_down, x, y, ui::MK_SHIFT));
    EXPECT_EQ(program.member_memory.count, 1);
    v->on_mouse(mouse(ui::MouseEvent::right_down, x, y, ui::MK_CONTROL));
    EXPECT_EQ(program.member_memory.count, 0);
    v->on_mouse(mouse(ui::MouseEvent::right_down, x, y, ui::MK_SHIFT));
    // A plain click ends the input and says how many are kept.
    script.answer(ui::IDOK);
    v->on_mouse(mouse(ui::MouseEvent::right_down, x, y));
    EXPECT_EQ(v->memory_input, 0);
    EXPECT_EQ(script.messages(), (std::vector<std::string>{"This point exists in memory. Sorry! No acceptance.  ",
                                                           dynview::EndMemoryInputText(dynview::MEMORY_MEMBERS, 1)}));
    // The clear asks first; a cancel keeps the memory.
    script.answer(ui::IDCANCEL);
    ASSERT_TRUE(frame->run_command(ID_MEMORY_CLEAR_MEMBERS));
    EXPECT_EQ(program.member_memory.count, 1);
    script.answer(ui::IDOK);
    ASSERT_TRUE(frame->run_command(ID_MEMORY_CLEAR_MEMBERS));
    EXPECT_EQ(program.member_memory.count, 0);
}

TEST_F(Commands, SolidPropertiesTakeDialog230InStatviewsNumbers)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    ASSERT_TRUE(frame->run_command(ID_WIRE_TO_SOLID));
    StaticSolidWindow* w = solid_window_of(*v);
    ASSERT_NE(w, nullptr);
    const dyn::disp::SolidColourTable before = w->stored.table;

    // Ticking "応力色変更" sets the stress colours at once, the live redraw
    // draws from the working settings; Cancel puts the colours back.
    bool live_while_open = false;
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 230);
        for (int id : {1039, 1146, 1182, 1187, 1193, 1195, 1196, 1197, 1198, 1194, 1188, 1190}) {
            EXPECT_TRUE(d.has_control(id)) << id;
        }
        d.press(1194);
        EXPECT_EQ(program.solid.stress_colour_flag, 1);
        live_while_open = w->live != nullptr;
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_TRUE(live_while_open);
    EXPECT_EQ(w->live, nullptr);
    EXPECT_EQ(program.solid.stress_colour_flag, 0);

    // OK keeps the colours, the scale factors (slider 1188: p / 10 + 1,
    // 1190: p / 20 + 1) and a material: "丸柱" (1182) is kind 4, material 5.
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1145), "1");
        d.press(1194);
        d.set_slider(1188, 20);
        d.set_slider(1190, 10);
        d.press(1011);   // materials
        d.press(1182);
        d.set_slider(1130, 255);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_EQ(program.solid.stress_colour_flag, 1);
    EXPECT_FLOAT_EQ(w->stored.section_scale, 3.0f);
    EXPECT_FLOAT_EQ(w->stored.rebar_scale, 1.5f);
    EXPECT_FLOAT_EQ(w->stored.table.material(5).ambient_diffuse[0], 1.0f);
    EXPECT_EQ(w->stored.table.material(1).ambient_diffuse, before.material(1).ambient_diffuse);
    // The presentation dialog is not asked on a solid picture.
    EXPECT_EQ(script.shown().size(), 3u);
}

}  // namespace
