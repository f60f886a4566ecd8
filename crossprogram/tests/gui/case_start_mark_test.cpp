// Casehub starts the programs of the suite one after the other on one case.
// Casehub's own view and start commands run on a copy of the example; each
// start runs the built program itself until it ends through its normal
// way out (it shows its main window for the pictures and ends), so the
// program's own exit clears the case's program-started mark and the next
// start is not refused. A program killed on its way leaves the mark, which
// Casehub's restore command clears. A new case of either kind takes every
// start, and a solver that ends while Casehub's new-case box is open keeps
// what it stamped.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "casehub/app/ui/casehub_view.h"
#include "casehub/app/ui/new_case_dialog.h"
#include "casehub/handoff.h"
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

    // Start command `command` runs `program` (start_built) unrefused to its
    // normal end, which gives the case of `case_file` back: its
    // program-started mark clear.
    void start_to_its_end(int command, const char* program, const fs::path& case_file)
    {
        ui::ScriptedAsker quiet;   // a refused start would show the exclusion message
        view->commands().run(command);
        EXPECT_TRUE(quiet.shown().empty()) << (quiet.shown().empty() ? "" : quiet.shown().front().text);
        ASSERT_FALSE(started.empty());
        EXPECT_EQ(started.back(), program);
        ASSERT_EQ(exits.size(), started.size());
        EXPECT_EQ(exits.back(), 0);
        EXPECT_EQ(s_cont_column(case_file, 66), ' ');   // given back
        started.clear();
        exits.clear();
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
        start_to_its_end(s.command, s.program, ctl);
        EXPECT_EQ(s_cont_column(ctl, 3), '*');    // still held by Casehub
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

// The record of `kind` in a case control file ("" when it has none).
std::string record_of(const fs::path& ctl, const std::string& kind)
{
    for (const std::string& line : testkit::lines_of(testkit::read_file(ctl)))
        if (line.size() >= 11 && line.compare(5, 6, kind) == 0) return line;
    return {};
}

// A new case of each kind, made by Casehub's own commands, starts free: the
// model builder, the static presenter, the eigenvalue run and the reporter
// each start on it through Casehub's start commands and end normally, and
// a second Casehub opens it once the first has let it go.
TEST_F(CaseStarts, ANewCaseOfEveryKindTakesEveryProgram)
{
    struct Kind {
        const char* name;
        int command;
    };
    const Kind kinds[] = {{"frame", ui::ID_FILE_NEW}, {"lumped", 32843}};
    struct Program {
        int command;
        const char* program;
    };
    const Program programs[] = {
        {32860, "Modelwork"},   // the frame model builder
        {32777, "Statview"},    // the static presenter
        {32774, "Dynsolve"},    // eigenvalue problem
        {32833, "Reportgen"},   // the reporter
    };
    start_built(true);
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        const fs::path folder = dir / k.name;
        fs::create_directories(folder);
        const fs::path made = folder / "new.ctl";
        {
            ui::ScriptedAsker script;
            script.answer_file(made.string());
            if (k.command == ui::ID_FILE_NEW) {
                script.answer(ui::IDOK);   // the path
                script.answer_dialog([](ui::Dialog& d) {
                    d.set_check(casehub::app::NEW_CASE_GENERATE, 0);
                    d.press(ui::IDOK);
                    return int(ui::IDOK);
                });
            } else {
                script.answer_dialog([](ui::Dialog& d) {   // the structure files: its OK ends the series
                    d.press(1290);
                    return 0;
                });
            }
            view->commands().run(k.command);
            EXPECT_EQ(script.unscripted(), 0);
        }
        ASSERT_TRUE(fs::exists(made));
        // The model built into it (the example's), so that the builder
        // opens a model rather than its new-model box.
        for (const char* model : {"struct.dat", "mass.dat"}) fs::copy_file(dir / model, folder / model);
        EXPECT_EQ(s_cont_column(made, 66), ' ') << "born without a program-started mark";
        for (const Program& p : programs) {
            SCOPED_TRACE(p.program);
            start_to_its_end(p.command, p.program, made);
        }
        // Let go by this Casehub, it opens in another.
        hub->release_held();
        EXPECT_EQ(s_cont_column(made, 3), ' ');
        ui::MainFrame other_frame(ui::FrameSpec{});
        casehub::app::CasehubView other(other_frame);
        ui::ScriptedAsker quiet;
        EXPECT_TRUE(other.open_case(made.string(), false));
        EXPECT_TRUE(quiet.shown().empty()) << (quiet.shown().empty() ? "" : quiet.shown().front().text);
        EXPECT_EQ(s_cont_column(made, 3), '*');
        other.release_held();
        ASSERT_TRUE(hub->open_case(made.string(), false));
    }
}

// File > New control file on the open case while Modesolve runs on it: the
// run ends (status 0) while the confirmation box is open, and what it
// stamped into the case control file stays after the box's OK, as the
// file stood right after the run; no failure is told.
TEST_F(CaseStarts, ANewControlFileKeepsWhatASolverStampedWhileItsBoxWasOpen)
{
    ASSERT_TRUE(casehub::write_handoff_file(casehub::handoff_file_path(), 6, ctl.string()));
    const std::vector<std::string> eigen_kinds = {"omeg_d"};   // the frequencies, what Modesolve stamps
    std::vector<std::string> after_run;
    int run_status = -1;
    ui::ScriptedAsker script;
    script.answer_file(ctl.string());
    script.answer(ui::IDOK);   // the path
    script.answer_dialog([&](ui::Dialog& d) {
        // Modesolve, as built, runs in the case's folder to its end.
        const fs::path here = fs::current_path();
        fs::current_path(dir);
        auto ended = std::make_shared<std::promise<int>>();
        std::future<int> status = ended->get_future();
        const proc::StartResult r = proc::start_program_watched(
            "timeout", {"120", (fs::path(VARDO_BIN_DIR) / "Modesolve").string()}, [ended](int s) { ended->set_value(s); });
        fs::current_path(here);
        if (r.ok) run_status = status.get();
        for (const std::string& kind : eigen_kinds) after_run.push_back(record_of(ctl, kind));
        d.set_text(casehub::app::NEW_CASE_TITLE, "Frame after the run");
        d.set_check(casehub::app::NEW_CASE_GENERATE, 0);
        d.press(ui::IDOK);
        return int(ui::IDOK);
    });
    const std::vector<std::string> before = {record_of(ctl, "omeg_d")};
    view->commands().run(ui::ID_FILE_NEW);
    EXPECT_EQ(script.messages(), std::vector<std::string>{ctl.string()}) << "the path, and no failure";
    ASSERT_EQ(run_status, 0);
    ASSERT_EQ(after_run.size(), eigen_kinds.size());
    for (std::size_t i = 0; i < eigen_kinds.size(); ++i) {
        SCOPED_TRACE(eigen_kinds[i]);
        ASSERT_FALSE(after_run[i].empty());
        EXPECT_NE(after_run[i].substr(66, 18), before[i].substr(66, 18)) << "the run stamped it";
        EXPECT_EQ(record_of(ctl, eigen_kinds[i]), after_run[i]);
    }
    EXPECT_EQ(record_of(ctl, "      ").substr(13, 19), "Frame after the run");
    EXPECT_EQ(s_cont_column(ctl, 3), '*');
}

// Modesolve handed the case by a second name of its control file (a
// symbolic link, a hard link): its stamp reaches the one file both names
// reach, and the link stays what it was.
TEST_F(CaseStarts, ASolverStampsTheFileASecondNameReaches)
{
    hub->release_held();
    for (const bool symbolic : {true, false}) {
        SCOPED_TRACE(symbolic ? "symbolic link" : "hard link");
        const fs::path named = dir / (symbolic ? "linked.ctl" : "second.ctl");
        fs::copy_file(fs::path(VARDO_EXAMPLES) / "frame3" / "frame3.ctl", ctl, fs::copy_options::overwrite_existing);
        if (symbolic) fs::create_symlink("frame3.ctl", named);
        else fs::create_hard_link(ctl, named);
        const std::string before = record_of(ctl, "omeg_d");
        ASSERT_TRUE(casehub::write_handoff_file(casehub::handoff_file_path(), 6, named.string()));
        const fs::path here = fs::current_path();
        fs::current_path(dir);
        const int status = std::system(("timeout 120 '" + (fs::path(VARDO_BIN_DIR) / "Modesolve").string() + "' >/dev/null 2>&1").c_str());
        fs::current_path(here);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(fs::is_symlink(named), symbolic);
        EXPECT_EQ(fs::hard_link_count(ctl), symbolic ? 1u : 2u);
        EXPECT_NE(record_of(ctl, "omeg_d"), before) << "stamped";
        EXPECT_EQ(testkit::read_file(named), testkit::read_file(ctl));
        fs::remove(named);
    }
}

}  // namespace
