// Statview's window commands without a menu of their own, the mouse and
// the memories, on the pushover example after its static run, through the
// program's own frame, views, command tables and dialogs: the static load
// and the mode tables, the background, the left drag, the right-button
// memories. The story shear and energy windows have their own tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appkit/logic/structure_mouse.h"
#include "dynview/shell/pick_memory.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/pushover_results.h"
#include "statview/ui/dynview_view.h"

namespace {

using namespace statview;
using Commands = statview_test::PushoverProgram;
using statview_test::let_it_load;

const char* const NOT_OPENED = " Sorry! System did not open this file.";

ui::MouseEvent mouse(ui::MouseEvent::Kind kind, int x, int y, unsigned keys = 0)
{
    ui::MouseEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.keys = keys;
    return e;
}

TEST_F(Commands, StaticLoadModeTablesAndTheBackground)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    ASSERT_TRUE(frame->run_command(ID_STATIC_LOAD_WINDOW));
    EXPECT_EQ(v->kind(), KIND_STATIC_LOAD);
    EXPECT_NE(v->content(), nullptr);
    EXPECT_TRUE(script.shown().empty());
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
    const auto& model = program.model.model;
    const int member = 1;
    const ui::Size size = v->client_size();
    const appkit::DisplaySnapshot none;
    const appkit::StructureScene scene{model, v->view, size.cx, size.cy, none, v->presentation, {}, {1.0f, 1.0f, 1.0f},
                                       {}};
    const std::vector<float> xy = appkit::pick_structure(scene, 0, 0).xy;
    const std::size_t i = std::size_t(model.member_nodes(1, member) - 1);
    const std::size_t j = std::size_t(model.member_nodes(2, member) - 1);
    ASSERT_LT(2 * std::max(i, j) + 1, xy.size());
    const int x = int(0.5f * (xy[2 * i] + xy[2 * j])), y = int(0.5f * (xy[2 * i + 1] + xy[2 * j + 1]));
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

}  // namespace
