// Casehub starts the programs of the suite one after the other on one case.
// Casehub's own view and start commands run on a copy of the example; each
// start runs the built program itself until it ends through its normal
// way out (it shows its main window for the pictures and ends), so the
// program's own exit clears the case's program-started mark and the next
// start is not refused. A program killed on its way leaves the mark, which
// Casehub's restore command clears.
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "casehub/app/ui/casehub_view.h"
#include "casehub/launcher.h"
#include "casehub/registry.h"
#include "platform/proc/proc.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/frame.h"
#include "platform/ui/tests/ui_test_app.h"

namespace fs = std::filesystem;

namespace {

// Column 66 of the case's "S_Cont" record: '*' while a started program
// holds the case; column 3: '*' while Casehub holds it.
char s_cont_column(const fs::path& ctl, std::size_t column)
{
    for (const std::string& line : testkit::lines_of(testkit::read_file(ctl)))
        if (line.size() >= 11 && line.compare(5, 6, "S_Cont") == 0) return line.size() >= column ? line[column - 1] : ' ';
    ADD_FAILURE() << "no S_Cont record in " << ctl;
    return '?';
}

struct CaseStarts : testing::Test {
    void SetUp() override
    {
        dir = testkit::scratch();
        for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3"))
            fs::copy_file(e.path(), dir / e.path().filename());
        ctl = dir / "frame3.ctl";
        // The hand-off file goes to the test's own folder, where the started
        // programs look for it.
        testkit::EnvGuard::set("TMP", dir.string());
        testkit::EnvGuard::set("TEMP", dir.string());
        ui::FrameSpec spec;
        spec.status_bar = false;
        frame = std::make_unique<ui::MainFrame>(spec);
        view = new ui::View;
        frame->set_view(view);
        hub = std::make_unique<casehub::app::CasehubView>(*frame);
        hub->route(view->commands());
        ui::ScriptedAsker quiet;
        ASSERT_TRUE(hub->open_case(ctl.string(), false));
        ASSERT_EQ(s_cont_column(ctl, 3), '*');    // held by this Casehub
        ASSERT_EQ(s_cont_column(ctl, 66), ' ');   // no program started
    }
    void TearDown() override
    {
        hub->release_held();
        hub.reset();
        frame.reset();
        casehub::reset_globals();
    }

    // The start of the built program `program` that waits for its end:
    // `picture` runs it to its normal end (its main window's picture, no
    // other window), otherwise it is killed a second after its start.
    void start_built(bool picture)
    {
        hub->set_starter([this, picture](const std::string& program, const std::vector<std::string>& args) {
            started.push_back(program);
            testkit::EnvGuard picture_env({"VARDO_SCREENSHOTS", "VARDO_SCREENSHOTS_ONLY"});
            if (picture) {
                testkit::EnvGuard::set("VARDO_SCREENSHOTS", (dir / "pictures").string());
                testkit::EnvGuard::set("VARDO_SCREENSHOTS_ONLY", "none");
            }
            // timeout ends a program that hangs, so that no test waits for ever.
            std::vector<std::string> argv = {picture ? "120" : "1", (fs::path(VARDO_BIN_DIR) / program).string()};
            if (!picture) argv.insert(argv.begin(), {"-s", "KILL"});
            argv.insert(argv.end(), args.begin(), args.end());
            auto ended = std::make_shared<std::promise<int>>();
            std::future<int> status = ended->get_future();
            const proc::StartResult r =
                proc::start_program_watched("timeout", argv, [ended](int s) { ended->set_value(s); });
            if (!r.ok) return casehub::StartAttempt{false, r.message};
            exits.push_back(status.get());
            return casehub::StartAttempt{true, ""};
        });
    }

    fs::path dir, ctl;
    testkit::EnvGuard env{"TMP", "TEMP"};
    std::unique_ptr<ui::MainFrame> frame;
    ui::View* view = nullptr;
    std::unique_ptr<casehub::app::CasehubView> hub;
    std::vector<std::string> started;
    std::vector<int> exits;
};

// The eigenvalue run, the time history after it, the model builder, the
// presenter, the reporter: each started by its command, none refused.
TEST_F(CaseStarts, EachProgramGivesTheCaseBackAsItEnds)
{
    struct Step {
        int command;
        const char* program;
    };
    const Step steps[] = {
        {32774, "Dynsolve"},    // eigenvalue problem
        {32800, "Dynsolve"},    // linear dynamic analysis
        {32860, "Modelwork"},   // the frame model builder
        {32778, "Dynview"},     // the dynamic presenter
        {32833, "Reportgen"},   // the reporter
    };
    start_built(true);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.program);
        ui::ScriptedAsker quiet;   // a refused start would show the exclusion message
        view->commands().run(s.command);
        EXPECT_TRUE(quiet.shown().empty()) << (quiet.shown().empty() ? "" : quiet.shown().front().text);
        ASSERT_FALSE(started.empty());
        EXPECT_EQ(started.back(), s.program);
        ASSERT_EQ(exits.size(), started.size());
        EXPECT_EQ(exits.back(), 0);
        EXPECT_EQ(s_cont_column(ctl, 66), ' ');   // given back
        EXPECT_EQ(s_cont_column(ctl, 3), '*');    // still held by Casehub
        started.clear();
        exits.clear();
    }
}

TEST_F(CaseStarts, AKilledProgramLeavesTheMarkUntilTheRestoreCommand)
{
    start_built(false);
    {
        ui::ScriptedAsker quiet;
        view->commands().run(32774);
        EXPECT_TRUE(quiet.shown().empty());
    }
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_NE(exits.back(), 0);                 // killed
    EXPECT_EQ(s_cont_column(ctl, 66), '*');     // the mark stays

    start_built(true);
    {
        ui::ScriptedAsker refused;
        refused.answer(ui::IDOK);
        view->commands().run(32800);
        EXPECT_EQ(refused.messages(), std::vector<std::string>{casehub::MSG_MODULE_EXCLUSION});
    }
    EXPECT_EQ(exits.size(), 1u);   // nothing started

    {
        ui::ScriptedAsker restore;
        restore.answer(ui::IDOK);   // what the command does
        restore.answer_file(ctl.string());
        restore.answer(ui::IDOK);   // done
        view->commands().run(32902);
    }
    EXPECT_EQ(s_cont_column(ctl, 66), ' ');
    {
        ui::ScriptedAsker quiet;
        view->commands().run(32800);
        EXPECT_TRUE(quiet.shown().empty());
    }
    ASSERT_EQ(exits.size(), 2u);
    EXPECT_EQ(exits.back(), 0);
    EXPECT_EQ(s_cont_column(ctl, 66), ' ');
}

}  // namespace
