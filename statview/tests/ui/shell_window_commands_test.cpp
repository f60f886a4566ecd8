// Statview's window commands without a menu of their own, the mouse and
// the memories, on the pushover example after its static run, through the
// program's own frame, views, command tables and dialogs: the static load
// and the mode tables, the background, the left drag, the right-button
// memories. The story shear and energy windows have their own tests.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/shell/pick_memory.h"
#include "presenter/ui/wave_windows.h"
#include "statview/shell/commands.h"
#include "statview/shell/window_dispatch.h"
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

TEST_F(Commands, PropertiesOfALoadStepWindowOfferWhatAStaticRunHolds)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    // Displacements only, the nodal and unbalanced forces as arrows, no
    // masses; the origin of X in the middle of the structure.
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 135);
        EXPECT_EQ(d.radio_group(1072), std::vector<int>{1072});
        EXPECT_EQ(d.text(1072), ui::pick("変位", "Displacement"));
        EXPECT_EQ(d.radio_group(1073), (std::vector<int>{1073, 1074, 1075}));
        for (int dynamic_only : {1057, 1108, 1111}) EXPECT_FALSE(d.has_control(dynamic_only)) << dynamic_only;
        EXPECT_EQ(d.checked(1072), 1);
        EXPECT_EQ(d.checked(1060), 1);
        EXPECT_FALSE(d.enabled(1168));
        d.press(2060);   // X: the centre
        d.press(1074);   // nodal forces
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(v->presentation.arrows, 1);
    EXPECT_TRUE(program.store.node_force_loaded);
    const auto& model = program.model.model;
    float low = model.node_xyz(1, 1), high = low;
    for (int k = 1; k <= model.node_count; ++k) {
        low = std::min(low, model.node_xyz(1, k));
        high = std::max(high, model.node_xyz(1, k));
    }
    EXPECT_FLOAT_EQ(v->properties.view_centre[0], 0.5f * (low + high));
    // The next showing opens with the choices made.
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.checked(2060), 1);
        EXPECT_EQ(d.checked(1063), 1);
        EXPECT_EQ(d.checked(1074), 1);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_EQ(script.shown().size(), 4u);   // nothing loaded again
}

// A member whose middle on the picture of `xy` lies more than 12 pixels
// from every other member's middle (0: none).
int member_apart(const dyn::disp::StaticDisplayModel& model, const std::vector<float>& xy)
{
    const auto middle = [&](int m, int axis) {
        const std::size_t i = std::size_t(model.member_nodes(1, m) - 1), j = std::size_t(model.member_nodes(2, m) - 1);
        return 0.5f * (xy[2 * i + std::size_t(axis)] + xy[2 * j + std::size_t(axis)]);
    };
    for (int m = model.member_count; m >= 1; --m) {
        bool apart = true;
        for (int o = 1; o <= model.member_count && apart; ++o) {
            const float dx = middle(m, 0) - middle(o, 0), dy = middle(m, 1) - middle(o, 1);
            apart = o == m || dx * dx + dy * dy > 144.0f;
        }
        if (apart) return m;
    }
    return 0;
}

TEST_F(Commands, PicksNameTheLoadStepOnTheScreenAndOnlyMarkIt)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    v->resize(640, 480);
    frame->activate(v);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    // The member results, loaded through Properties while the window is at rest.
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1013);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    ASSERT_TRUE(program.store.spring_loaded);
    const int steps = v->loaded_steps;
    ASSERT_GT(steps, 1);
    for (int k = 0; k < steps; ++k) ASSERT_TRUE(frame->run_command(ID_STEP_FORWARD));
    EXPECT_EQ(v->shown.step, steps);
    // A looping animation that passes the last load step starts again from
    // step 0 without a picture: the window still shows the last step, with
    // its label, when the user stops it there.
    program.clock.current_step = 0;
    program.clock.current_time = 0.0f;
    const QImage before = v->backing().copy();

    const auto& model = program.model.model;
    const std::vector<float>& xy = v->shown.xy;
    ASSERT_EQ(xy.size(), 2 * std::size_t(model.node_count));
    const int member = member_apart(model, xy);
    ASSERT_GT(member, 0);
    const int i = model.member_nodes(1, member), j = model.member_nodes(2, member);
    const float mx = 0.5f * (xy[2 * std::size_t(i - 1)] + xy[2 * std::size_t(j - 1)]);
    const float my = 0.5f * (xy[2 * std::size_t(i - 1) + 1] + xy[2 * std::size_t(j - 1) + 1]);
    const float jx = xy[2 * std::size_t(j - 1)], jy = xy[2 * std::size_t(j - 1) + 1];
    const float length = std::hypot(jx - mx, jy - my);
    ASSERT_GT(length, 4.0f);
    // Ctrl a few pixels from the middle towards end j: node j, at the step shown.
    const int cx = int(std::lround(mx + 3.0f * (jx - mx) / length));
    const int cy = int(std::lround(my + 3.0f * (jy - my) / length));
    const std::size_t at = (std::size_t(steps - 1) * std::size_t(model.node_count) + std::size_t(j - 1)) * 3;
    // Six significant digits, as the dialog shows a single-precision result.
    const std::string x_at_step = ui::real_text(double(program.store.step_disp[at]), ui::FLOAT_DIGITS);
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 150);
        EXPECT_EQ(d.text(1114), std::to_string(j));
        EXPECT_EQ(d.text(1147), std::to_string(SolverLoadStep(steps, program.model.output_interval)));
        EXPECT_EQ(d.text(1129), x_at_step);
        return ui::IDOK;
    });
    v->on_mouse(mouse(ui::MouseEvent::right_down, cx, cy, ui::MK_CONTROL));
    EXPECT_NE(x_at_step, "0");
    // Nothing of the picture is drawn again: what changed is the red mark.
    const QImage& after = v->backing();
    ASSERT_EQ(after.size(), before.size());
    int marked = 0, other = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) == before.pixel(x, y)) continue;
            const QRgb c = after.pixel(x, y);
            (qRed(c) == 255 && qGreen(c) == 0 && qBlue(c) == 0 ? marked : other) += 1;
        }
    EXPECT_GT(marked, 10);
    EXPECT_EQ(other, 0);
    // Shift on the middle: the member at the step shown, its forces there.
    script.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.resource(), 149);
        EXPECT_EQ(d.text(1106), std::to_string(member));
        EXPECT_EQ(d.text(1167), std::to_string(SolverLoadStep(steps, program.model.output_interval)));
        int forces = 0;
        for (int id : {1151, 1159, 1160, 1148, 1149, 1150, 1153, 1154, 1155}) forces += d.text(id) != "0";
        EXPECT_GT(forces, 0);
        return ui::IDOK;
    });
    v->on_mouse(mouse(ui::MouseEvent::right_down, int(std::lround(mx)), int(std::lround(my)), ui::MK_SHIFT));
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(program.clock.current_step, 0);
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

// A right click of the node memory input circles every node the memory
// holds, where the picture of the step on screen drew it.
TEST_F(Commands, NodeMemoryShowsAsCirclesOnThePictureOnScreen)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    v->resize(640, 480);
    frame->activate(v);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(frame->run_command(ID_STEP_FORWARD));
    ASSERT_EQ(v->shown.step, 3);
    ASSERT_TRUE(frame->run_command(ID_MEMORY_NODES));
    ASSERT_EQ(v->memory_input, dynview::MEMORY_NODES);

    const auto& model = program.model.model;
    const std::vector<float>& xy = v->shown.xy;
    ASSERT_EQ(xy.size(), 2 * std::size_t(model.node_count));
    const int member = member_apart(model, xy);
    ASSERT_GT(member, 0);
    const int i = model.member_nodes(1, member), j = model.member_nodes(2, member);
    const int mx = int(std::lround(0.5f * (xy[2 * std::size_t(i - 1)] + xy[2 * std::size_t(j - 1)])));
    const int my = int(std::lround(0.5f * (xy[2 * std::size_t(i - 1) + 1] + xy[2 * std::size_t(j - 1) + 1])));
    const auto red_near = [&](int node) {
        const QImage& img = v->backing();
        const int cx = int(xy[2 * std::size_t(node - 1)]), cy = int(xy[2 * std::size_t(node - 1) + 1]);
        int red = 0;
        for (int y = cy - 7; y <= cy + 7; ++y)
            for (int x = cx - 7; x <= cx + 7; ++x) {
                if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) continue;
                const QRgb c = img.pixel(x, y);
                red += qRed(c) == 255 && qGreen(c) == 0 && qBlue(c) == 0;
            }
        return red;
    };
    v->on_mouse(mouse(ui::MouseEvent::right_down, mx, my, ui::MK_SHIFT));
    ASSERT_EQ(program.node_memory.count, 1);
    const int node = program.node_memory.items[0];
    ASSERT_TRUE(node == i || node == j);
    EXPECT_GT(red_near(node), 10);
    EXPECT_EQ(v->shown.step, 3);   // the picture of the step on screen, not another
    // Ctrl takes the node out again: its circle goes with it.
    v->on_mouse(mouse(ui::MouseEvent::right_down, mx, my, ui::MK_CONTROL));
    EXPECT_EQ(program.node_memory.count, 0);
    EXPECT_EQ(red_near(node), 0);
    EXPECT_TRUE(script.messages().empty());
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
