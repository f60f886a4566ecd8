// A user's round on the pushover example after its static run, through
// Statview's own frame, views, command tables and dialogs: the structure
// window loaded under the progress dialog and stepped, the member results
// loaded through the window's properties, a node shown, a member picked with
// the mouse and shown, a load-displacement table written as a CSV through
// the data output command, the windows closed.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/ui/dialogs/properties_dialogs.h"
#include "statview/shell/commands.h"
#include "statview/shell/step_files.h"
#include "statview/shell/window_dispatch.h"
#include "statview/tests/ui/pushover_results.h"
#include "statview/ui/dialogs/node_info_dialog.h"
#include "statview/ui/dialogs/node_number_dialog.h"
#include "statview/ui/statview_view.h"

namespace {

using namespace statview;
namespace fs = std::filesystem;
using Round = statview_test::PushoverProgram;
using statview_test::let_it_load;

// Load step `step` (from 1) of disp_s read apart from the window's load,
// straight through the reader.
std::vector<float> displacements_read_apart(const Program& p, int steps)
{
    const int nodes = p.model.model.node_count;
    std::vector<float> disp(step_array_size(steps, nodes, NODE_VALUES), 0.0f);
    int state = 0;
    std::int32_t complete = 0;
    READ_STEP_RECORD_STATIC(p.startup.c, 1, disp, state, 0, nodes, complete);
    EXPECT_EQ(state, 0);
    for (int k = 0; k < steps && state != -1; ++k) {
        state = 1;
        READ_STEP_RECORD_STATIC(p.startup.c, 1, disp, state, k, nodes, complete);
    }
    state = -1;
    READ_STEP_RECORD_STATIC(p.startup.c, 1, disp, state, 0, nodes, complete);
    return disp;
}

// Statview starts on the Structure Window over the case's load-step
// displacements, not on an empty " New Window", and Ctrl+P, which its File
// menu shows beside Print, prints it.
TEST_F(Round, StartsOnTheStructureWindowAndCtrlPPrintsIt)
{
    ui::ScriptedAsker script;
    script.answer_dialog(let_it_load);
    CDynviewView* v = open_start_window(program);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(frame->active_view(), v);
    EXPECT_EQ(v->kind(), KIND_STRUCTURE);
    EXPECT_EQ(v->subkind(), SUB_LOAD_STEP);
    EXPECT_EQ(v->title(), "  Structure Window");
    EXPECT_TRUE(program.store.disp_loaded);
    QAction* print = nullptr;
    for (QAction* a : frame->actions())
        if (a->shortcut() == QKeySequence(QStringLiteral("Ctrl+P"))) print = a;
    ASSERT_NE(print, nullptr);
    const fs::path pdf = testkit::scratch() / "start.pdf";
    script.answer_file(pdf.string());
    print->trigger();
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(testkit::read_file(pdf).rfind("%PDF", 0), 0u);
}

TEST_F(Round, StructureWindowSteppedMemberResultsLoadedNodeShown)
{
    ui::ScriptedAsker script;
    const StaticResultStore& s = program.store;
    const int steps = program.model.n_result_steps;
    const int nodes = program.model.model.node_count;
    ASSERT_GT(steps, 1);
    ASSERT_GT(nodes, 0);

    // "Structure Window": the displacements read under the progress dialog.
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_TRUE(s.disp_loaded);
    EXPECT_EQ(s.steps_loaded, steps);
    EXPECT_EQ(v->loaded_steps, steps);
    EXPECT_EQ(v->kind(), KIND_STRUCTURE);
    EXPECT_EQ(v->subkind(), SUB_LOAD_STEP);
    EXPECT_EQ(v->title(), "  Structure Window");
    EXPECT_EQ(v->status_text(), program.startup.c.title);
    EXPECT_EQ(std::vector<float>(s.step_disp.begin(), s.step_disp.end()), displacements_read_apart(program, steps));
    // The pushover pushes the frame: the last step has moved.
    const std::size_t last = std::size_t(steps - 1) * std::size_t(nodes) * NODE_VALUES;
    bool moved = false;
    for (std::size_t k = 0; k < std::size_t(nodes) * NODE_VALUES; ++k) moved = moved || s.step_disp[last + k] != 0.0f;
    EXPECT_TRUE(moved);

    // A second structure window takes the loaded steps: disp_s is read once.
    CDynviewView* w = open_new_window(program);
    frame->activate(w);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    EXPECT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(w->loaded_steps, steps);
    EXPECT_EQ(w->slot(), v->slot() + 1);

    // Stepped by hand to the last load step; one more wraps nothing past it.
    frame->activate(v);
    for (int k = 0; k < steps + 3; ++k) frame->run_command(ID_STEP_FORWARD);
    EXPECT_EQ(program.clock.current_step, steps);
    EXPECT_FLOAT_EQ(program.clock.current_time, float(steps));
    EXPECT_EQ(ChoosePicture(v->state(), false), Picture::load_step);

    // On paper the frame is drawn dark on white, whatever the screen shows.
    {
        ui::PrintableView doc(*v);
        const ui::Bitmap page = ui::print_to_bitmap(doc, 420, 600);
        int white = 0, dark = 0;
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); x += 2) {
                const ui::Colour c = page.pixel(x, y);
                const int sum = ui::red_of(c) + ui::green_of(c) + ui::blue_of(c);
                white += sum == 3 * 255;
                dark += sum < 300;
            }
        const int samples = (page.width() / 2) * (page.height() / 2);
        EXPECT_GT(white, samples * 9 / 10);
        EXPECT_GT(dark, 20);
    }

    // Properties of Window: plastic hinges need the member results, loaded
    // once for every window under the progress dialog; the shown step
    // starts again from 0.
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1013);   // plastic hinges visible
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_EQ(script.shown().size(), 3u);
    EXPECT_EQ(v->presentation.plastic_hinges, 1);
    EXPECT_TRUE(s.spring_loaded);
    EXPECT_EQ(program.clock.current_step, 0);
    EXPECT_EQ(program.clock.current_time, 0.0f);
    const std::size_t member_values = step_array_size(steps, program.model.model.member_count, int(SECTION_SLOTS));
    EXPECT_EQ(s.spring_code.size(), member_values);
    bool forces = false;
    for (const auto& a : s.spring_values) {
        EXPECT_EQ(a.size(), member_values);
        for (float x : a) forces = forces || x != 0.0f;
    }
    EXPECT_TRUE(forces);
    frame->activate(w);
    script.answer_dialog([](ui::Dialog& d) {
        d.press(1013);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_EQ(script.shown().size(), 4u);   // the dialog only: nothing loaded again

    // A node shown: its displacement at the last load step is the file's.
    const StaticNodeInfo info = SetNodeInfo(program.model.model, s.step_disp, nodes, steps, steps, steps);
    script.answer_dialog([](ui::Dialog&) { return ui::IDOK; });
    CDIG_nodpik node_dialog(info, [](const std::string&) { return 0; });
    EXPECT_EQ(node_dialog.do_modal(), ui::IDOK);
    EXPECT_EQ(script.shown().size(), 5u);

    // A member picked in the structure window with Shift and the right
    // button: its information at the load step shown. The click is at the
    // member's middle on the window's picture.
    const int member = program.model.model.member_count;
    {
        frame->activate(v);
        for (int k = 0; k < steps; ++k) frame->run_command(ID_STEP_FORWARD);
        ASSERT_EQ(program.clock.current_step, steps);
        const ui::Point at = statview_test::member_middle(program, *v, member);
        ASSERT_GE(at.x, 0);
        ui::MouseEvent click;
        click.kind = ui::MouseEvent::right_down;
        click.x = at.x;
        click.y = at.y;
        click.keys = ui::MK_SHIFT;
        std::string shown_member, shown_step;
        script.answer_dialog([&](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 149);
            shown_member = d.text(1106);
            shown_step = d.text(1167);
            return ui::IDOK;
        });
        v->on_mouse(click);
        EXPECT_EQ(script.shown().size(), 6u);
        EXPECT_EQ(shown_member, std::to_string(member));
        // Named by the solver's load step, as the window's label names it.
        EXPECT_EQ(shown_step, std::to_string(SolverLoadStep(steps, program.model.output_interval)));
        EXPECT_TRUE(script.messages().empty());
    }

    // The displacement history of the last node written as a CSV table
    // through the data output command; the spreadsheet is the desktop's
    // opener, here a script that notes the file it was given.
    {
        const fs::path dir = testkit::scratch() / "round-output";
        fs::create_directories(dir / "bin");
        const fs::path noted = dir / "opened";
        testkit::write_file(dir / "bin" / "xdg-open",
                            "#!/bin/sh\nprintf '%s' \"$1\" > '" + noted.string() + ".tmp' && /bin/mv '" +
                                noted.string() + ".tmp' '" + noted.string() + "'\n");
        fs::permissions(dir / "bin" / "xdg-open", fs::perms::owner_all);
        const std::string old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
        setenv("PATH", (dir / "bin").string().c_str(), 1);
        frame->activate(w);
        script.answer_dialog([nodes](ui::Dialog& d) {
            static_cast<CNodedis&>(d).set_node(nodes);
            static_cast<CNodedis&>(d).set_direction(1);   // X
            return ui::IDOK;
        });
        ASSERT_TRUE(frame->run_command(ID_NODE_DISPLACEMENT_WAVE));
        EXPECT_EQ(w->kind(), KIND_GRAPH);
        const fs::path table = dir / "pushover.csv";
        script.answer_file(table.string());
        ASSERT_TRUE(frame->run_command(ID_OUTPUT_CSV));
        for (int k = 0; k < 200 && !fs::exists(noted); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(25));
        setenv("PATH", old_path.c_str(), 1);
        EXPECT_TRUE(script.messages().empty());
        ASSERT_TRUE(fs::exists(table));
        EXPECT_EQ(testkit::read_file(noted), table.string());
        // The title, the header, then one line a load step: the step and
        // the node's X displacement.
        std::istringstream lines(testkit::read_file(table));
        std::vector<std::string> rows;
        for (std::string line; std::getline(lines, line);) rows.push_back(line);
        ASSERT_EQ(rows.size(), std::size_t(steps) + 2);
        for (int k : {1, steps}) {
            const std::string& row = rows[std::size_t(k) + 1];
            SCOPED_TRACE(row);
            std::vector<std::string> fields;
            std::istringstream in(row);
            for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
            ASSERT_EQ(fields.size(), 2u);
            EXPECT_EQ(std::stoi(fields[0]), SolverLoadStep(k, program.model.output_interval));
            const float x = s.step_disp[(std::size_t(k - 1) * std::size_t(nodes) + std::size_t(nodes - 1)) * 3];
            EXPECT_NEAR(std::stof(fields[1]), x, 1e-6f + 1e-5f * std::fabs(x));
        }
    }

    // The windows closed: their slots freed.
    EXPECT_TRUE(v->can_close());
    EXPECT_TRUE(w->can_close());
    EXPECT_EQ(program.registry.kind(1), -1);
    EXPECT_EQ(program.registry.kind(2), -1);
}

TEST_F(Round, WindowCommandsWithoutTheirResultsSayWhy)
{
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    // Properties of Window on a window without a kind does nothing.
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_TRUE(script.shown().empty());
    // The load-displacement relation, from every command that opens it,
    // waits for the displacement steps: nothing asked, the window as it was,
    // and the line below the refusal names the window that loads them.
    for (int id : {ID_LOAD_DISPLACEMENT, ID_LOAD_DISPLACEMENT_2, ID_LOAD_DISPLACEMENT_3}) {
        script.answer(ui::IDOK);
        ASSERT_TRUE(frame->run_command(id));
    }
    ASSERT_EQ(script.messages().size(), 3u);
    for (const std::string& said : script.messages()) {
        EXPECT_EQ(said.rfind("Sorry! Now system cannot excute this option. \n", 0), 0u) << said;
        EXPECT_NE(said.find(ui::pick("「構造画面」", "Structure Window")), std::string::npos) << said;
    }
    EXPECT_EQ(script.shown().size(), 3u);
    EXPECT_EQ(v->kind(), -1);
    script.clear();
    // A cancelled load leaves the window without a kind and nothing loaded;
    // the next command loads again.
    script.answer_dialog([](ui::Dialog&) { return ui::IDCANCEL; });
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    EXPECT_EQ(v->kind(), -1);
    EXPECT_FALSE(program.store.disp_loaded);
    EXPECT_TRUE(script.messages().empty());
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_MAXIMUM_DISPLACEMENT));   // bound to the structure window
    EXPECT_TRUE(program.store.disp_loaded);
    EXPECT_EQ(v->kind(), KIND_STRUCTURE);
    EXPECT_EQ(v->loaded_steps, program.model.n_result_steps);
}

}  // namespace
