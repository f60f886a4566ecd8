// A user's round on the example frame after its time-history run, through
// Dynview's own frame, views, command tables and dialogs: the structure
// window loaded under the progress dialog and animated to the end,
// velocities loaded through the window's properties, members memorised with
// the mouse, the windows closed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <QCoreApplication>

#include "presenter/shell/case_step_files.h"
#include "dynview/ui/commands.h"
#include "presenter/ui/dialogs/properties_dialogs.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/main_frame.h"
#include "dynview/ui/program.h"
#include "dynview/tests/ui/example_results.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace dynview;
namespace fs = std::filesystem;

using Round = dynview_test::ExampleProgram;

using dynview_test::let_it_load;

TEST_F(Round, StructureWindowAnimatedVelocitiesLoadedMembersMemorised)
{
    ui::ScriptedAsker script;
    const DynResultStore& s = program.store;
    ASSERT_GT(s.stored_step_count, 1);
    ASSERT_GT(s.node_count, 0);

    // "Structure Window": the displacements read under the progress dialog.
    CDynviewView* v = open_new_window(program);
    frame->activate(v);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.shown()[0].text, "Progress of the file inputting");
    EXPECT_EQ(s.loaded_step_count, s.stored_step_count);
    EXPECT_EQ(v->structure().loaded_steps(), s.stored_step_count);
    EXPECT_EQ(v->title(), "   Structure Window");
    EXPECT_EQ(program.registry.subkind(v->slot()), SUB_TIME_RESPONSE);
    // The example's frame moves: some displacement of the last step is not 0.
    const std::size_t last = std::size_t(s.loaded_step_count - 1) * s.node_step_size();
    bool moved = false;
    for (std::size_t k = 0; k < s.node_step_size(); ++k) moved = moved || s.node_displacement[last + k] != 0.0f;
    EXPECT_TRUE(moved);
    // A second "Structure Window" reuses the loaded steps: no dialog.
    CDynviewView* w = open_new_window(program);
    frame->activate(w);
    ASSERT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
    EXPECT_EQ(script.shown().size(), 1u);

    // Animated to the end by hand: the clock stops at the last stored step.
    frame->activate(v);
    int steps = 0;
    while (steps < 100000) {
        const int before = program.clock.current_step;
        frame->run_command(ID_STEP_FORWARD);
        if (program.clock.current_step == before) break;
        ++steps;
    }
    // Step k shows time k dt: the last stored step, at the run's end.
    EXPECT_EQ(program.clock.current_step, s.stored_step_count);
    EXPECT_FLOAT_EQ(program.clock.current_time, s.end_time);
    EXPECT_LE(program.clock.current_time, s.end_time + 0.01f * s.stored_step_interval);

    // Properties of Window: velocities, loaded once under the progress dialog.
    script.answer_dialog([](ui::Dialog& d) {
        d.press(IDC_RESPONSE + 1);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_TRUE(program.loaded.is_loaded(OnDemand::velocity));
    EXPECT_EQ(v->structure().choices().response_kind, 1);
    EXPECT_EQ(script.shown().size(), 3u);
    frame->activate(w);
    script.answer_dialog([](ui::Dialog& d) {
        d.press(IDC_RESPONSE + 1);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(frame->run_command(ID_PROPERTIES_OF_WINDOW));
    EXPECT_EQ(script.shown().size(), 4u);   // the dialog only: nothing loaded again

    // Members memorised with the mouse.
    frame->activate(v);
    ASSERT_TRUE(frame->run_command(ID_MEMORY_MEMBERS));
    v->resize(400, 300);
    v->on_mouse({ui::MouseEvent::right_down, 200, 150, ui::MK_SHIFT | ui::MK_RBUTTON, 0});
    v->on_mouse({ui::MouseEvent::right_down, 20, 20, ui::MK_SHIFT | ui::MK_RBUTTON, 0});
    EXPECT_GE(program.member_memory.count, 1);
    for (int k = 0; k < program.member_memory.count; ++k) {
        EXPECT_GE(program.member_memory.items[std::size_t(k)], 1);
        EXPECT_LE(program.member_memory.items[std::size_t(k)], s.member_count);
    }
    script.answer(ui::IDOK);
    v->on_mouse({ui::MouseEvent::right_down, 20, 20, ui::MK_RBUTTON, 0});
    EXPECT_EQ(v->structure().memory_mode(), MEMORY_NONE);

    // The windows closed: their slots freed.
    EXPECT_TRUE(v->can_close());
    EXPECT_TRUE(w->can_close());
    EXPECT_EQ(program.registry.kind(1), -1);
    EXPECT_EQ(program.registry.kind(2), -1);
}

}  // namespace
