// The example case run headless through the analysis commands, with the
// real drivers on worker threads: the result files equal those of the
// drivers called directly, chunk after chunk, on a copy of the same case.
// Also the display buffers: what a worker publishes is one step, whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "dynsolve/app/logic/solver_driver.h"
#include "dynsolve/app/tests/example_case.h"
#include "dynsolve/core/eigen/eigen_case.h"
#include "dynsolve/core/eigen/eigen_driver.h"
#include "dynsolve/core/tests/driver/driver_fixture.h"
#include "platform/recio/recio.h"

namespace {

namespace fs = std::filesystem;
using namespace dyn::app;

using dyn::app::test::example_case;

// The window thread's side: the worker's end arrives as a posted message.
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
    void wait_one()
    {
        std::unique_lock<std::mutex> hold(m);
        ASSERT_TRUE(cv.wait_for(hold, std::chrono::minutes(2), [&] { return posted > 0; }));
        --posted;
    }
};

struct Host : AnalysisHost {
    std::vector<std::string> messages, status;
    int redraws = 0;
    void message(const std::string& text, bool) override { messages.push_back(text); }
    bool confirm_setup() override { return true; }
    std::optional<StopTimeChoice> confirm_run() override { return StopTimeChoice{}; }
    std::optional<StopTimeChoice> confirm_resume(double) override { return StopTimeChoice{}; }
    bool confirm_finish() override { return true; }
    void status_text(const std::string& t) override { status.push_back(t); }
    void broadcast_redraw() override { ++redraws; }
};

const char* const RESULTS[] = {"mode_d.out", "omeg_d.out", "disp_d.out", "stsp_d.out", "acc_d.out",
                               "vel_d.out", "max_d.out", "absa_d.out", "beta_d.out", "frame3.ctl"};

// A mode of the eigenvalue run's log, as its table of periods prints it:
// (I10,2F18.3,F18.4) the mode, circular frequency, frequency and period.
struct LoggedMode {
    std::string mode, frequency, period;
};
// The rows of the last such table of the log (the masses of the last
// segment, the table omeg_d keeps).
std::vector<LoggedMode> last_logged_modes(const fs::path& log)
{
    const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(log));
    std::vector<LoggedMode> rows;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find("固有周期(秒)") == std::string::npos || lines[i].find("モード番号") == std::string::npos)
            continue;
        rows.clear();
        for (std::size_t j = i + 1; j < lines.size() && lines[j].size() >= 64; ++j) {
            const auto field = [&](std::size_t at, std::size_t width) {
                std::istringstream in(lines[j].substr(at, width));
                std::string t;
                in >> t;
                return t;
            };
            rows.push_back({field(0, 10), field(28, 18), field(46, 18)});
        }
    }
    return rows;
}

// The rows of the last table of an omeg_d file: a line whose first six
// columns give the row count, a heading, then the rows, read as numbers.
std::vector<std::vector<double>> last_omeg_table(const fs::path& omeg)
{
    const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(omeg));
    std::vector<std::vector<double>> rows;
    for (std::size_t i = 0; i + 1 < lines.size();) {
        const int count = std::atoi(lines[i].substr(0, 6).c_str());
        if (count < 1) break;
        rows.clear();
        for (int k = 0; k < count && i + 2 + std::size_t(k) < lines.size(); ++k) {
            std::istringstream in(lines[i + 2 + std::size_t(k)]);
            std::vector<double> row;
            for (double v = 0.0; in >> v;) row.push_back(v);
            rows.push_back(row);
        }
        i += 2 + std::size_t(count);
    }
    return rows;
}

struct ExampleRun : testing::Test {
    void SetUp() override { drv::reset_all(); }
    void TearDown() override { drv::reset_all(); }
};

TEST_F(ExampleRun, CommandsGiveTheDriversOwnResults)
{
    const fs::path root = testkit::scratch();
    // The drivers called directly: eigenvalues, then the time history in
    // chunks of 10 steps until it finishes.
    const fs::path theirs = root / "direct";
    {
        dyn::SET_PROJECT_FOLDER(text::fixed(example_case(theirs, 6).string(), dyn::PATH_WIDTH));
        int32_t code = 6, finished = 0, mode = 2, result = -1;
        dyn::SUBMAIN_DYNAMIC_EIGEN(code, finished, mode, result);
        ASSERT_EQ(result, 0);
        drv::reset_all();
        const fs::path ctl = example_case(theirs, 7);
        drv::Window w;
        w.setup({theirs, ctl}, 7);
        ASSERT_EQ(w.error, 0);
        w.run(10);
        ASSERT_EQ(w.error, 0);
        ASSERT_EQ(w.finished, 1);
        drv::reset_all();
    }

    const fs::path ours = root / "commands";
    DisplayBuffers buffers;
    Mailbox box;
    Host host;
    {
        example_case(ours, 6);
        SolverDriver driver(6, (ours / "frame3.ctl").string(), 0, buffers, [&] { box.post(); });
        AnalysisControl control(driver, host, 6, false);
        control.start();
        box.wait_one();
        control.on_done();
        EXPECT_EQ(control.state(), 0);
        // The end tells the periods the run found, as its log lists them.
        const std::vector<std::string> box_lines = testkit::lines_of(host.messages.back());
        const std::vector<LoggedMode> logged = last_logged_modes(ours / "EOUTPUT");
        ASSERT_FALSE(logged.empty());
        EXPECT_EQ(box_lines[0], "固有値解析は正常終了しました。");
        // Both stages' tables, each under its name; the second, the last
        // table of omeg_d, after "第2段階".
        ASSERT_GE(box_lines.size(), 2u);
        EXPECT_EQ(box_lines[1], "第1段階");
        const auto second = std::find(box_lines.begin(), box_lines.end(), std::string("第2段階"));
        ASSERT_NE(second, box_lines.end());
        const std::vector<std::string> stage2(second + 1, box_lines.end());
        ASSERT_EQ(stage2.size(), logged.size() + 1);
        EXPECT_EQ(stage2[0], "モード  固有周期(秒)  固有振動数(Hz)  刺激係数");
        // Beside each period its participation along X, Y and Z, as the last
        // table of omeg_d holds them (mode, ω, T, h, βx, βy, βz).
        const std::vector<std::vector<double>> table = last_omeg_table(ours / "omeg_d.out");
        ASSERT_EQ(table.size(), logged.size());
        bool along_x = false, along_y = false;
        int rounded_to_zero = 0;
        for (std::size_t i = 0; i < logged.size(); ++i) {
            SCOPED_TRACE(stage2[i + 1]);
            std::istringstream row(stage2[i + 1]);
            std::string mode, period, frequency, x_label, y_label, z_label;
            std::string bx_text, by_text, bz_text;
            row >> mode >> period >> frequency >> x_label >> bx_text >> y_label >> by_text >> z_label >> bz_text;
            const double bx = std::stod(bx_text), by = std::stod(by_text), bz = std::stod(bz_text);
            // A factor the box rounds to zero reads 0.000, with no sign.
            for (int k = 0; k < 3; ++k) {
                const std::string& shown = k == 0 ? bx_text : k == 1 ? by_text : bz_text;
                if (std::abs(table[i][std::size_t(4 + k)]) < 0.0005) {
                    EXPECT_EQ(shown, "0.000") << "β" << k;
                    ++rounded_to_zero;
                }
            }
            EXPECT_EQ(x_label, "βx");
            EXPECT_EQ(y_label, "βy");
            EXPECT_EQ(z_label, "βz");
            EXPECT_NEAR(bz, table[i][6], 0.5e-3);
            EXPECT_EQ(mode, logged[i].mode);
            EXPECT_EQ(period, logged[i].period);
            EXPECT_EQ(frequency, logged[i].frequency);
            ASSERT_EQ(table[i].size(), 7u);
            EXPECT_NEAR(bx, table[i][4], 0.5e-3);
            EXPECT_NEAR(by, table[i][5], 0.5e-3);
            along_x = along_x || std::abs(bx) > 0.5;
            along_y = along_y || std::abs(by) > 0.5;
        }
        EXPECT_TRUE(along_x && along_y) << "the example frame has modes along X and along Y";
        EXPECT_GT(rounded_to_zero, 0) << "the example frame has factors of (nearly) zero: βz of its sway modes";
    }
    drv::reset_all();
    const fs::path ctl = example_case(ours, 7);
    buffers.resize(24, 39);   // the example: 24 nodes, 39 members, 2 element records
    buffers.switch_node(true);
    SolverDriver driver(7, ctl.string(), 2, buffers, [&] { box.post(); });
    AnalysisControl control(driver, host, 7, false);
    control.start();
    ASSERT_EQ(control.state(), 1) << (host.status.empty() ? "" : host.status.back());
    int chunks = 0;
    std::vector<int32_t> steps;
    while (control.state() == 1 && chunks < 10000) {
        box.wait_one();
        // The finished chunk's picture, taken before on_done starts the next
        // chunk, whose worker may publish again at any moment after it.
        const DisplaySnapshot s = buffers.snapshot();
        control.on_done();
        ++chunks;
        steps.push_back(s.drawn_step);
        EXPECT_EQ(s.drawn_step, control.drawn_step());
        EXPECT_NEAR(s.drawn_time, control.drawn_time(), 1e-6);
    }
    driver.wait();
    EXPECT_EQ(control.state(), 0);
    EXPECT_EQ(host.messages.back(), "動的解析は正常終了しました。");
    ASSERT_GE(chunks, 2);
    for (std::size_t k = 1; k + 1 < steps.size(); ++k) EXPECT_EQ(steps[k] - steps[k - 1], 10);
    // The structure moved: some displacement in the buffer is not 0.
    const DisplaySnapshot last = buffers.snapshot();
    EXPECT_TRUE(std::any_of(last.node.begin(), last.node.end(), [](float v) { return v != 0.0f; }));

    for (const char* name : RESULTS) {
        SCOPED_TRACE(name);
        const std::string a = testkit::read_file(theirs / name), b = testkit::read_file(ours / name);
        EXPECT_FALSE(a.empty());
        if (std::string(name) == "frame3.ctl") continue;   // stamps may carry the time
        EXPECT_TRUE(a == b);
    }
}

// The eigenvalue run on a full disk, on its worker as the window starts it:
// the display log the worker closes first holds lines the disk refuses
// (DAMMY.dat is /dev/full). The run ends as a failed one, said with its
// reason on standard error; no signal ends the program, no result file is
// written and nothing is stamped.
TEST_F(ExampleRun, AFullDiskFailsTheEigenRunOnItsWorker)
{
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const fs::path dir = testkit::scratch();
    const fs::path ctl = example_case(dir, 6);
    const std::string ctl_before = testkit::read_file(ctl);
    fs::create_symlink("/dev/full", dir / "DAMMY.dat");
    // Started before the log is open: the capture flushes every open stream.
    testing::internal::CaptureStderr();
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    recio::open(76, (dir / "DAMMY.dat").string(), o);
    recio::write(76, "(A)", " ファイルをオープンします。");

    DisplayBuffers buffers;
    Mailbox box;
    Host host;
    SolverDriver driver(6, ctl.string(), 0, buffers, [&] { box.post(); });
    AnalysisControl control(driver, host, 6, false);
    control.start();
    box.wait_one();
    const std::string err = testing::internal::GetCapturedStderr();
    control.on_done();
    EXPECT_EQ(control.state(), 0);
    EXPECT_EQ(driver.result().error, dyn::EIGEN_RECORD_IO);
    EXPECT_EQ(driver.analysis_finished(), 0);
    EXPECT_NE(err.find("No space left on device"), std::string::npos) << err;
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(testkit::lines_of(host.messages.back()).at(0), "エラーがありました。処理を中止します。");
    EXPECT_FALSE(fs::exists(dir / "mode_d.out"));
    EXPECT_FALSE(fs::exists(dir / "omeg_d.out"));
    EXPECT_EQ(testkit::read_file(ctl), ctl_before);
    EXPECT_FALSE(recio::opened(76));
}

// The example's case control file cut after 54 of its 100 records once the
// program is up: the preliminary calculation refuses it, and the box says
// that the file cannot be read (it is there), then the file and what is
// missing; a missing file keeps its own text. Nothing is written.
TEST_F(ExampleRun, ACutCaseControlFileStopsThePreliminaryCalculationWithItsFile)
{
    struct Row {
        const char* what;
        bool remove;
        std::vector<std::string> reason;   // the box's lines after its first
    };
    const fs::path dir = testkit::scratch();
    const fs::path ctl = dir / "frame3.ctl";
    const Row rows[] = {
        {"cut after 54 records", false,
         {"エラー：コントロールファイルが読み取れません。",
          ctl.string() + ": the count line says 100 records, the file holds 54: records 55 to 100 are missing"}},
        {"no case control file", true, {"エラー：コントロールファイルが存在しません。"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        drv::reset_all();
        example_case(dir, 7);
        std::string cut;
        if (r.remove) {
            fs::remove(ctl);
        } else {
            const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(ctl));
            for (std::size_t i = 0; i <= 54; ++i) cut += lines.at(i) + "\n";
            testkit::write_file(ctl, cut);
        }
        DisplayBuffers buffers;
        Mailbox box;
        Host host;
        SolverDriver driver(7, ctl.string(), 0, buffers, [&] { box.post(); });
        AnalysisControl control(driver, host, 7, false);
        control.start();
        EXPECT_EQ(control.state(), 0);
        EXPECT_EQ(control.error_code(), 2);
        ASSERT_FALSE(host.messages.empty());
        const std::vector<std::string> lines = testkit::lines_of(host.messages.back());
        ASSERT_EQ(lines.size(), r.reason.size() + 1);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), r.reason);
        ASSERT_FALSE(host.status.empty());
        EXPECT_EQ(host.status.back(), "  " + r.reason[0]);
        if (!r.remove) {
            EXPECT_EQ(testkit::read_file(ctl), cut);
        }
        EXPECT_FALSE(fs::exists(dir / "disp_d.out"));
    }
}

TEST_F(ExampleRun, ComplexSwitchRunsTheDampedAnalysis)
{
    // The real run writes the frequencies the damped one reads; with the
    // complex switch of deigen set the same command runs the damped modes
    // (two-sided Lanczos here) and ends normally.
    const fs::path dir = testkit::scratch() / "complex";
    const fs::path ctl = example_case(dir, 6);
    dyn::SET_PROJECT_FOLDER(text::fixed(ctl.string(), dyn::PATH_WIDTH));
    int32_t code = 6, finished = 0, mode = 2, result = -1;
    dyn::SUBMAIN_DYNAMIC_EIGEN(code, finished, mode, result);
    ASSERT_EQ(result, 0);
    drv::reset_all();
    drv::write_control_data(dir / "deigen.dat", {2, 300, 1, 0, 1, 0}, {1.0e-6f, 8.0f});
    // The damped modes go to C_Eign: the case lets the run write it.
    testkit::replace_in(ctl, "||*||C_Eign||C_Eign.dat                                        ||*",
                        "|| ||C_Eign||C_Eign.dat                                        || ");
    // The case as the program holds it after opening: its control file loaded.
    dyn::SET_PROJECT_FOLDER(text::fixed(ctl.string(), dyn::PATH_WIDTH));
    int load = 0;
    std::string path = ctl.string();
    dyn::CTL_REGISTRY_IO(load, path, dyn::CaseFileTable.title, dyn::CaseFileTable.input_flag.view(), dyn::KIND_COUNT);
    ASSERT_EQ(load, 0);

    DisplayBuffers buffers;
    Mailbox box;
    Host host;
    SolverDriver driver(6, ctl.string(), 0, buffers, [&] { box.post(); });
    ASSERT_EQ(driver.complex_eigen_flag(), 1);
    AnalysisControl control(driver, host, 6, false);
    control.start();
    box.wait_one();
    control.on_done();
    EXPECT_EQ(control.state(), 0);
    EXPECT_EQ(host.messages.front(), "複素固有値解析開始");
    EXPECT_EQ(host.messages.back(), "固有値解析は正常終了しました。");
    EXPECT_NE(testkit::read_file(dir / "EOUTPUT").find(" 複素固有値解析開始"), std::string::npos);
    EXPECT_FALSE(testkit::read_file(dir / "C_Eign.dat").empty());

    // With C_Eign not to be written the run would write nothing: it is not
    // started, and says why.
    testkit::replace_in(ctl, "|| ||C_Eign||C_Eign.dat                                        || ",
                        "||*||C_Eign||C_Eign.dat                                        ||*");
    host.messages.clear();
    control.start();
    EXPECT_EQ(control.state(), 0);
    EXPECT_FALSE(driver.busy());
    EXPECT_EQ(host.messages, std::vector<std::string>{no_result_files_text()});
}

TEST(DisplayBuffersTest, PublishKeepsSwitchedOffAndMisSizedBuffers)
{
    DisplayBuffers b;
    b.resize(2, 1);
    DisplaySnapshot step;
    step.node = {1, 2, 3, 4, 5, 6};
    step.axial.assign(5, 7.0f);
    step.my = step.mz = step.ratio = step.axial;
    step.state.assign(5, 1);
    step.drawn_step = 3;
    step.drawn_time = 0.03;
    b.publish(step);   // every switch off: only the step and time
    DisplaySnapshot s = b.snapshot();
    EXPECT_EQ(s.node, std::vector<float>(6, 0.0f));
    EXPECT_EQ(s.drawn_step, 3);
    b.switch_node(true);
    b.switch_member(true);
    step.axial.assign(10, 1.0f);   // sized for another model: kept
    b.publish(step);
    s = b.snapshot();
    EXPECT_EQ(s.node, step.node);
    EXPECT_EQ(s.axial, std::vector<float>(5, 0.0f));
}

}  // namespace
