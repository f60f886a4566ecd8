// Dynview on the example's results after the model changed, through its own
// frame and commands: one node added to struct.dat after the run, with or
// without the stamp a builder gives the file it writes, and a displacement
// file cut short in the middle of a stored step. The structure window
// says which file is older than which (both files and their stamps) or
// how many records the file holds against a step of the model, and
// draws nothing from the file; the unchanged case opens as before.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dynview/tests/ui/example_results.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/shell/commands.h"
#include "presenter/tests/ui/case_edits.h"
#include "presenter/ui/view_glue.h"

namespace {

using namespace dynview;
using namespace dynview_test;
using namespace presenter_test;

// A 25th node above the middle of the roof.
void add_roof_node(const fs::path& dir) { presenter_test::add_node(dir, 24, "25 600.0 250.0 1050.0 0"); }
// A 26th beside it.
void add_second_roof_node(const fs::path& dir) { presenter_test::add_node(dir, 25, "26 300.0 250.0 1050.0 0"); }

struct Stale : testing::Test {
    // The structure window of the case of `dir`: its progress dialog let
    // run when `loads`, else its one message box answered; the messages
    // shown.
    std::vector<std::string> open_structure(const fs::path& dir, bool loads = false)
    {
        run.reset();
        run = std::make_unique<CaseProgram>(dir);
        ui::ScriptedAsker script;
        view = open_new_window(run->program);
        view->resize(600, 400);
        run->frame->activate(view);
        if (loads) script.answer_dialog(let_it_load);
        else script.answer(ui::IDOK);
        EXPECT_TRUE(run->frame->run_command(ID_STRUCTURE_WINDOW));
        return script.messages();
    }
    // Nothing of the displacement file came into the store or the window.
    void expect_nothing_drawn()
    {
        const Program& p = run->program;
        EXPECT_FALSE(p.loaded.displacements);
        EXPECT_EQ(p.store.loaded_step_count, 0);
        EXPECT_EQ(view->display_mode, 0);
        for (float x : p.store.node_displacement) ASSERT_EQ(x, 0.0f);
    }
    std::unique_ptr<CaseProgram> run;
    CDynviewView* view = nullptr;
};

// The structure stamped after the run: both files and both stamps, the
// displacements older than the structure.
TEST_F(Stale, ANodeAddedAfterTheRunIsSaidWithBothFilesAndStamps)
{
    const fs::path dir = case_copy("node-added");
    add_roof_node(dir);
    // Written a minute after the run, as a builder stamps the file it writes.
    const std::string structure_stamp = builder_stamp(60);
    set_stamp(dir / "frame3.ctl", "struct", structure_stamp);
    const std::string result_stamp = stamp_of(dir / "frame3.ctl", "disp_d");
    ASSERT_EQ(result_stamp.size(), 18u);
    ASSERT_NE(result_stamp.find('/'), std::string::npos) << "the run stamped no displacements: " << result_stamp;

    const std::vector<std::string> said = open_structure(dir);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].rfind((dir / "disp_d.out").string() + " (" + result_stamp + ") is older than the structure file " +
                                (dir / "struct.dat").string() + " (" + structure_stamp + ")",
                            0),
              0u)
        << said[0];
    EXPECT_EQ(run->program.store.node_count, 25);
    expect_nothing_drawn();
}

// Without stamps to tell, the counts do: the file's records against the
// records of a stored step of the model, for two nodes added and for a
// file cut short after 5 of the 24 node records of its last step. (One
// node more the counts cannot tell: the run's 50 stored steps of 24 nodes
// are 48 of 25.)
TEST_F(Stale, RecordsThatAreNoWholeStepsOfTheModelAreSaidWithTheirCounts)
{
    struct Row {
        const char* name;
        bool node_added;
        int cut_records;   // node records taken off the end of disp_d
        int nodes;         // of the model drawn
    };
    const Row rows[] = {
        {"nodes-added-unstamped", true, 0, 26},
        {"cut-within-a-step", false, 19, 24},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const fs::path dir = case_copy(r.name);
        ASSERT_EQ(stamp_of(dir / "frame3.ctl", "struct").find('/'), std::string::npos);   // the example's note
        if (r.node_added) {
            add_roof_node(dir);
            add_second_roof_node(dir);
        }
        const fs::path disp = dir / "disp_d.out";
        const long long records = cut_node_records(disp, r.cut_records, r.nodes);
        const std::vector<std::string> said = open_structure(dir);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0], no_whole_steps_text(disp, records, dir / "struct.dat", r.nodes));
        expect_nothing_drawn();
    }
}

// The structure stamped before the run (or not stamped, the example as it
// comes): every stored step loads, without a word.
TEST_F(Stale, TheUnchangedCaseOpensAsBefore)
{
    struct Row {
        const char* name;
        const char* structure_stamp;   // nullptr: the example's note
    };
    const Row rows[] = {{"stamped-before", "20000101 /00:00:00"}, {"unstamped", nullptr}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const fs::path dir = case_copy(r.name);
        if (r.structure_stamp) set_stamp(dir / "frame3.ctl", "struct", r.structure_stamp);
        const std::vector<std::string> said = open_structure(dir, true);
        EXPECT_EQ(said, std::vector<std::string>{});
        const Program& p = run->program;
        EXPECT_TRUE(p.loaded.displacements);
        EXPECT_EQ(p.store.loaded_step_count, p.store.stored_step_count);
        EXPECT_EQ(std::uintmax_t(p.store.stored_step_count) * 24 * 20, fs::file_size(dir / "disp_d.out"));
        EXPECT_EQ(view->display_mode, 1);
    }
}

}  // namespace
