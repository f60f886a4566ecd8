// Statview on the pushover's results after the model changed, through its
// own frame and commands: one node added to struct.dat after the run, with
// or without the stamp a builder gives the file it writes, and a
// displacement file cut short in the middle of a load step. The structure
// window says which file is older than which (both files and their
// stamps) or how many records the file holds against a load step of the
// model, reads nothing of it and blames no stopped analysis; the unchanged
// case opens as before.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/tests/ui_test_app.h"
#include "presenter/tests/ui/case_edits.h"
#include "presenter/ui/view_glue.h"
#include "statview/shell/commands.h"
#include "statview/tests/ui/pushover_results.h"

namespace {

using namespace statview;
using namespace presenter_test;
namespace fs = std::filesystem;

// A 7th node at the middle of the roof beam.
void add_roof_node(const fs::path& dir) { add_node(dir, 6, "7 300.0 0.0 700.0 0"); }

// Statview over the case of `dir`, its structure window asked for: its
// progress dialog let run when `loads`, else its one message box answered.
struct Opened {
    explicit Opened(const fs::path& dir, bool loads = false)
    {
        setenv("TMP", dir.string().c_str(), 1);
        program.startup = load_startup_case((dir / "vardosys.xxx").string());
        EXPECT_EQ(program.startup.status, 0);
        EXPECT_EQ(program.startup.messages, std::vector<std::string>{});
        frame = std::make_unique<CMainFrame>(program);
        ui::ScriptedAsker script;
        view = open_new_window(program);
        frame->activate(view);
        if (loads) script.answer_dialog(statview_test::let_it_load);
        else script.answer(ui::IDOK);
        EXPECT_TRUE(frame->run_command(ID_STRUCTURE_WINDOW));
        said = script.messages();
    }
    ~Opened()
    {
        frame.reset();
        int status = 0;
        std::string message;
        close_startup_case(program.startup, status, message);
    }
    // Nothing of the displacement file came into the store or the window.
    void expect_nothing_read() const
    {
        EXPECT_FALSE(program.store.disp_loaded);
        EXPECT_EQ(view->loaded_steps, 0);
        for (float x : program.store.step_disp) ASSERT_EQ(x, 0.0f);
        EXPECT_EQ(frame->status_text(dynview::PANE_PROMPT).find("stopped"), std::string::npos);
    }
    Program program;
    std::unique_ptr<CMainFrame> frame;
    CDynviewView* view = nullptr;
    std::vector<std::string> said;
};

TEST(StatviewStale, ANodeAddedAfterTheRunIsSaidWithBothFilesAndStamps)
{
    const fs::path dir = statview_test::results_copy("node-added");
    add_roof_node(dir);
    // Written a minute after the run, as a builder stamps the file it writes.
    const std::string structure_stamp = builder_stamp(60);
    set_stamp(dir / "pushover.ctl", "struct", structure_stamp);
    const std::string result_stamp = stamp_of(dir / "pushover.ctl", "disp_s");
    ASSERT_NE(result_stamp.find('/'), std::string::npos) << "the run stamped no displacements: " << result_stamp;

    const Opened o(dir);
    ASSERT_EQ(o.said.size(), 1u);
    EXPECT_EQ(o.said[0].rfind((dir / "disp_s.out").string() + " (" + result_stamp +
                                  ") is older than the structure file " + (dir / "struct.dat").string() + " (" +
                                  structure_stamp + ")",
                              0),
              0u)
        << o.said[0];
    EXPECT_EQ(o.program.model.model.node_count, 7);
    o.expect_nothing_read();
}

// Without stamps to tell, the counts do: the file's records against the
// records of a load step of the model, for a node added and for a file
// cut short after 2 of the 6 node records of its last load step.
TEST(StatviewStale, RecordsThatAreNoWholeStepsOfTheModelAreSaidWithTheirCounts)
{
    struct Row {
        const char* name;
        bool node_added;
        int cut_records;   // node records taken off the end of disp_s
        int nodes;         // of the model drawn
    };
    const Row rows[] = {
        {"node-added-unstamped", true, 0, 7},
        {"cut-within-a-step", false, 4, 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const fs::path dir = statview_test::results_copy(r.name);
        set_stamp(dir / "pushover.ctl", "struct", "                  ");
        if (r.node_added) add_roof_node(dir);
        const fs::path disp = dir / "disp_s.out";
        const long long records = cut_node_records(disp, r.cut_records, r.nodes);
        const Opened o(dir);
        ASSERT_EQ(o.said.size(), 1u);
        EXPECT_EQ(o.said[0], no_whole_steps_text(disp, records, dir / "struct.dat", r.nodes));
        o.expect_nothing_read();
    }
}

// The structure stamped before the run, or not at all: every load step
// loads, without a word.
TEST(StatviewStale, TheUnchangedCaseOpensAsBefore)
{
    struct Row {
        const char* name;
        const char* structure_stamp;
    };
    const Row rows[] = {{"stamped-before", "20000101 /00:00:00"}, {"unstamped", "                  "}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const fs::path dir = statview_test::results_copy(r.name);
        set_stamp(dir / "pushover.ctl", "struct", r.structure_stamp);
        const Opened o(dir, true);
        EXPECT_EQ(o.said, std::vector<std::string>{});
        EXPECT_TRUE(o.program.store.disp_loaded);
        EXPECT_EQ(o.view->loaded_steps, o.program.model.n_result_steps);
        EXPECT_EQ(std::uintmax_t(o.view->loaded_steps) * 6 * 20, fs::file_size(dir / "disp_s.out"));
    }
}

}  // namespace
