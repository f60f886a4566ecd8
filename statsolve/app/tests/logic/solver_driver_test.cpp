// A user's round on the real static driver, headless: the pushover example
// on 4 threads, started, stopped by an eigenvalue request, a mid-course
// vibration eigenvalue run, resumed, stopped by the user inside a chunk,
// resumed again to the run's end; every worker's end handed to the window
// thread as a posted message would be. Its result files and case control
// file equal what Statrun's own path writes for the same case.
#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <mutex>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "statsolve/app/logic/analysis_control.h"
#include "statsolve/app/logic/solver_driver.h"
#include "statsolve/app/tests/logic/pushover_case.h"
#include "structure/control/static_control_readers.h"
#include "statsolve/core/driver/static_console.h"
#include "statsolve/core/driver/static_state.h"
#include "structure/model/static_records.h"
#include "structure/tests/control/stat_fixture.h"
#include "structure/casefiles/case_files.h"

namespace {

namespace fs = std::filesystem;
using namespace statsolve::app;

// The static core's process-wide state as at program start, the run's
// state included.
void reset_all()
{
    statfix::reset_all();
    statsolve::Static_run.reset();
}

// The window thread's queue: a worker's end arrives as one posted message.
struct Mailbox {
    std::mutex m;
    std::condition_variable cv;
    int posted = 0;
    void post()
    {
        std::lock_guard<std::mutex> hold(m);
        ++posted;
        cv.notify_all();
    }
    // Waits for the next message; false when none comes (a hung worker).
    bool take()
    {
        std::unique_lock<std::mutex> hold(m);
        if (!cv.wait_for(hold, std::chrono::minutes(5), [&] { return posted > 0; })) return false;
        --posted;
        return true;
    }
};

// The questions answered as the user of this round does; what is shown is
// kept.
struct Host : StaticAnalysisHost {
    std::vector<std::string> messages, status;
    std::vector<std::int32_t> resume_presets;
    std::optional<EigenStepChoice> run = EigenStepChoice{true, 25};
    int redraws = 0;
    void message(const std::string& text, bool) override { messages.push_back(text); }
    std::optional<std::int32_t> ask_thread_count(std::int32_t preset) override { return preset; }
    std::optional<EigenStepChoice> confirm_run() override { return run; }
    std::optional<EigenStepChoice> confirm_resume(std::int32_t step) override
    {
        resume_presets.push_back(step);
        return EigenStepChoice{};
    }
    bool confirm_finish() override { return true; }
    void status_text(const std::string& t) override { status.push_back(t); }
    void broadcast_redraw() override { ++redraws; }
};

struct UserRound : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

const char* const RESULTS[] = {"nofc_s.out", "disp_s.out", "stsp_s.out", "engy_s.out", "pd_s.out"};

// Description field of a case control record (columns 67-86).
std::string description(const std::string& record) { return record.substr(66, 20); }

TEST_F(UserRound, CommandsGiveStatrunsResults)
{
    testkit::EnvGuard env({"TMP"});
    const fs::path root = testkit::scratch();

    // Statrun's own path on a copy.
    const fs::path theirs = root / "statrun";
    fs::create_directories(theirs);
    const fs::path their_ctl = test::pushover_case(theirs);
    const std::string before = testkit::read_file(their_ctl);
    test::write_handoff(theirs, their_ctl);
    testkit::EnvGuard::set("TMP", theirs.string());
    const statsolve::ConsoleRunResult direct = statsolve::RUN_STATIC_CASE(4);
    ASSERT_EQ(direct.code, 0) << testkit::read_file(theirs / "SOUTPUT");
    ASSERT_EQ(direct.steps, 80);
    reset_all();

    // The window program's path on another copy.
    const fs::path ours = root / "window";
    fs::create_directories(ours);
    const fs::path ctl = test::pushover_case(ours);
    test::write_handoff(ours, ctl);
    testkit::EnvGuard::set("TMP", ours.string());

    RunVariables vars;
    vars.AnalysisType = 3;
    vars.TOTAL_LOAD_STEPS = 80;   // 20 load steps and 60 displacement steps
    vars.CHUNK_STEPS = 10;        // the output interval of soutcl
    ASSERT_TRUE(vars.displays.allocate_displacements(6));
    ASSERT_TRUE(vars.displays.allocate_member_results(6));
    Mailbox mail;
    Host host;
    StaticSolverDriver driver(ctl.string(), vars.displays, [&mail] { mail.post(); });
    StaticAnalysisControl control(driver, host, vars);
    // The window thread handles posted ends until the run waits for the
    // user. Each call follows a command that started a worker, so one end
    // is due whatever the state shows (a stop turns it to stopped at once);
    // a further one is due only when an end started the next chunk. The
    // worker's own flag is never asked: it may fall before or after the
    // command that follows, as the machine's load has it.
    auto pump = [&] {
        do {
            ASSERT_TRUE(mail.take()) << "no worker end arrived";
            control.on_done();
        } while (vars.ANALYSIS_STATE == STATE_COMPUTING);
        EXPECT_FALSE(driver.busy());
    };

    control.start();
    ASSERT_EQ(vars.RESULT_CODE, 0) << testkit::read_file(ours / "SOUTPUT");
    EXPECT_EQ(vars.THREAD_COUNT, 4);
    pump();
    // The request at step 25 stops the first chunk ending at step 24 or later.
    ASSERT_EQ(vars.ANALYSIS_STATE, STATE_STOPPED);
    EXPECT_EQ(vars.DRAWN_STEP, 30);
    EXPECT_EQ(host.messages.back(), "処理を中断します。振動用固有値解析を実施してください");
    // The windows show the step just taken over: the pushed roof node (5,
    // x) carries the largest displacement.
    const float roof_at_30 = vars.displays.shown().disp[3 * 4];
    EXPECT_NEAR(std::fabs(roof_at_30), vars.MAX_DISPLACEMENT, 1e-5 * vars.MAX_DISPLACEMENT);
    EXPECT_EQ(vars.MAX_DISPLACEMENT_NODE, 5);

    control.midcourse_eigen();
    EXPECT_EQ(vars.RESULT_CODE, 0) << testkit::read_file(ours / "SOUTPUT");
    EXPECT_EQ(host.messages.back(), "解析途中の固有値解析は正常終了しました。");
    EXPECT_EQ(vars.ANALYSIS_STATE, STATE_STOPPED);

    // Resumed, and stopped by the user while the next chunk computes.
    control.resume();
    control.stop();
    pump();
    EXPECT_EQ(vars.DRAWN_STEP, 40);
    EXPECT_EQ(host.messages.back(), "処理を中断します。");

    control.resume();
    pump();
    EXPECT_EQ(vars.ANALYSIS_STATE, STATE_IDLE);
    EXPECT_EQ(host.messages.back(), "静的解析は正常終了しました。");
    EXPECT_EQ(vars.DRAWN_STEP, 80);
    EXPECT_EQ(vars.FINISHED_FLAG, 1);
    EXPECT_EQ(host.resume_presets, (std::vector<std::int32_t>{30, 40}));
    EXPECT_TRUE(host.status.empty());
    EXPECT_NEAR(vars.LOAD_FACTORS[0], direct.s1, 1e-6 * direct.s1);
    EXPECT_NEAR(vars.MAX_DISPLACEMENT, direct.max_disp, 1e-12 * direct.max_disp);
    EXPECT_NE(std::fabs(vars.displays.shown().disp[3 * 4]), std::fabs(roof_at_30));
    EXPECT_FALSE(recio::opened(76));

    // The same result files, byte for byte (the model is small enough to
    // run on one thread whatever the count: no reduction changes a bit).
    for (const char* name : RESULTS) {
        SCOPED_TRACE(name);
        const std::string mine = testkit::read_file(ours / name);
        EXPECT_FALSE(mine.empty());
        EXPECT_TRUE(mine == testkit::read_file(theirs / name));
    }
    // The eigenvalue table of step 31 exists only in this round.
    const std::string table = testkit::read_file(ours / "T_Eign.out");
    EXPECT_FALSE(table.empty());
    // The same case control file, the stamps apart: each run stamps what
    // it wrote with its own time.
    const std::vector<std::string> mine = testkit::lines_of(testkit::read_file(ctl));
    const std::vector<std::string> them = testkit::lines_of(testkit::read_file(their_ctl));
    const std::vector<std::string> old = testkit::lines_of(before);
    ASSERT_EQ(mine.size(), them.size());
    ASSERT_EQ(mine.size(), old.size());
    for (std::size_t i = 0; i < mine.size(); ++i) {
        SCOPED_TRACE(mine[i]);
        ASSERT_EQ(mine[i].size(), them[i].size());
        if (mine[i].size() < 86) {
            EXPECT_EQ(mine[i], them[i]);
            continue;
        }
        EXPECT_EQ(mine[i].substr(0, 66), them[i].substr(0, 66));
        EXPECT_EQ(mine[i].substr(86), them[i].substr(86));
        // T_Eign holds a table of this round only: Statrun's run wrote none
        // into it and so neither replaced nor stamped it.
        if (mine[i].find("||T_Eign||") != std::string::npos) {
            EXPECT_NE(description(mine[i]), description(old[i]));
            EXPECT_EQ(description(them[i]), description(old[i]));
            continue;
        }
        EXPECT_EQ(description(mine[i]) != description(old[i]), description(them[i]) != description(old[i]));
    }
}

// The linear buckling example: the start command runs the eigenvalue-only
// driver on a worker, without dialogs, and leaves the modes Statrun writes.
TEST_F(UserRound, BucklingStartGivesStatrunsModes)
{
    testkit::EnvGuard env({"TMP"});
    const fs::path root = testkit::scratch();
    const fs::path example = fs::path(VARDO_EXAMPLES) / "buckling";
    fs::path ctl[2];
    for (int k = 0; k < 2; ++k) {
        const fs::path dir = root / (k == 0 ? "statrun" : "window");
        fs::create_directories(dir);
        for (const auto& f : fs::directory_iterator(example)) fs::copy_file(f.path(), dir / f.path().filename());
        ctl[k] = dir / "buckling.ctl";
        test::write_handoff(dir, ctl[k], 5);
    }
    testkit::EnvGuard::set("TMP", ctl[0].parent_path().string());
    ASSERT_EQ(statsolve::RUN_STATIC_CASE(4).code, 0);
    reset_all();

    testkit::EnvGuard::set("TMP", ctl[1].parent_path().string());
    RunVariables vars;
    vars.AnalysisType = 5;
    Mailbox mail;
    Host host;
    StaticSolverDriver driver(ctl[1].string(), vars.displays, [&mail] { mail.post(); });
    StaticAnalysisControl control(driver, host, vars);
    control.start();
    EXPECT_EQ(vars.ANALYSIS_STATE, STATE_COMPUTING);
    ASSERT_TRUE(mail.take());
    control.on_done();
    EXPECT_EQ(vars.RESULT_CODE, 0) << testkit::read_file(ctl[1].parent_path() / "SEOUTPUT");
    EXPECT_EQ(vars.ANALYSIS_STATE, STATE_IDLE);
    EXPECT_EQ(host.messages, (std::vector<std::string>{"固有値解析を開始します。", "固有値解析は正常終了しました。"}));
    const std::string modes = testkit::read_file(ctl[1].parent_path() / "mode_s.out");
    EXPECT_FALSE(modes.empty());
    EXPECT_TRUE(modes == testkit::read_file(ctl[0].parent_path() / "mode_s.out"));
}

}  // namespace
