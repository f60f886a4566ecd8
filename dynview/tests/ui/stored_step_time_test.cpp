// One time for one stored step: the example fibre frame run by Dynsolve
// (1 s of first stage, then 4 s of ground motion, dt 0.01, every tenth step
// stored), and each of Dynview's displays and exports of a stored step read
// against the time the solver's message log gives the step that stored it.
//
// The reference owes nothing to the presenter: DOUTPUT logs every analysis
// step with its number, the time of the state it reached and that state's
// largest displacement. The solver stores a record at the end of every
// tenth step; record k's largest displacement (read from disp_d here) is
// the one the log names for step 10 k, so the log ties record k to step
// 10 k and its time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "dynview/tests/ui/example_results.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "platform/ui/tests/ui_test_app.h"
#include "presenter/ui/dialogs/wave_dialogs.h"
#include "presenter/ui/graph_window.h"
#include "presenter/ui/wave_windows.h"

namespace {

using namespace dynview;
using namespace dynview_test;

constexpr int NODES = 24;
constexpr int INTERVAL = 10;   // doutcl: every tenth analysis step stored
constexpr int RECORD = 23;     // a stored step of the ground motion, past the first stage

// The lines " Step No,: S    Time： t sec.    Max. Disp.： d ..." of the log,
// by step: the time and the largest displacement of the state it reached.
struct LogStep { double time = 0.0, largest = 0.0; };
std::map<int, LogStep> log_steps(const fs::path& log)
{
    std::map<int, LogStep> steps;
    std::istringstream in(testkit::read_file(log));
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t at = line.find(" Step No,:");
        if (at == std::string::npos) continue;
        const int step = std::atoi(line.c_str() + at + 10);
        // The numbers follow the Japanese colons (two bytes each): the time
        // ends before "sec.", the displacement follows the next colon.
        const std::size_t sec = line.find("sec.", at);
        const std::size_t time_at = line.rfind(' ', line.find_last_not_of(' ', sec - 1));
        const std::size_t disp_label = line.find("Disp.", sec);
        if (sec == std::string::npos || disp_label == std::string::npos) continue;
        LogStep s;
        s.time = std::atof(line.c_str() + time_at + 1);
        s.largest = std::atof(line.c_str() + disp_label + 5 + 2);
        steps[step] = s;
    }
    return steps;
}

// The largest |displacement| of record k (from 1) of disp_d.
double largest_of_record(const fs::path& dir, int k)
{
    const std::string d = testkit::read_file(dir / "disp_d.out");
    double largest = 0.0;
    for (int n = 0; n < NODES; ++n) {
        const std::size_t at = (std::size_t(k - 1) * NODES + std::size_t(n)) * 20 + 4;
        for (int c = 0; c < 3; ++c) {
            float x = 0.0f;
            std::memcpy(&x, d.data() + at + 4 * std::size_t(c), 4);
            largest = std::max(largest, std::fabs(double(x)));
        }
    }
    return largest;
}

TEST(StoredStepTime, EveryDisplayAndExportShowsAStepAtTheTimeTheSolverStoredIt)
{
    const fs::path dir = fibre_results("times", [](const fs::path&) {});
    const std::map<int, LogStep> log = log_steps(dir / "DOUTPUT");
    ASSERT_GE(log.size(), 500u) << "5 s at 0.01 s";
    // The log ties record RECORD to step 10 RECORD: its line names the
    // record's largest displacement (four decimals), the next step's does not.
    const int stored_at = INTERVAL * RECORD;
    ASSERT_TRUE(log.count(stored_at + 1));
    EXPECT_NEAR(log.at(stored_at).largest, largest_of_record(dir, RECORD), 0.6e-4);
    EXPECT_GT(std::fabs(log.at(stored_at + 1).largest - largest_of_record(dir, RECORD)), 1e-4);
    const double t = log.at(stored_at).time;   // 2.300 s
    ASSERT_NEAR(t, 2.3, 1e-9);
    const double last = log.at(INTERVAL * 50).time;   // the 50th and last record: 5.000 s

    CaseProgram c(dir);
    const DynResultStore& s = c.program.store;
    ASSERT_EQ(s.stored_step_count, 50);
    EXPECT_NEAR(s.end_time, last, 1e-5);
    ui::ScriptedAsker script;

    // The structure window: the clock at stored step RECORD says t.
    CDynviewView* v = open_new_window(c.program);
    c.frame->activate(v);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(c.frame->run_command(ID_STRUCTURE_WINDOW));
    for (int k = 0; k < RECORD; ++k) ASSERT_TRUE(c.frame->run_command(ID_STEP_FORWARD));
    EXPECT_EQ(c.program.clock.current_step, RECORD);
    EXPECT_NEAR(c.program.clock.current_time, t, 1e-5);

    // The node wave of the frame's top corner: the marker at t stands on
    // record RECORD, half an interval earlier still on the record before.
    CDynviewView* w = open_new_window(c.program);
    c.frame->activate(w);
    script.answer_dialog([](ui::Dialog& d) {
        d.set_text(IDC_NODE_NUMBER, "19");
        d.press(IDC_NODE_DIRECTION);   // X
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    ASSERT_TRUE(c.frame->run_command(ID_NODE_WAVE));
    auto* window = dynamic_cast<GraphWindow*>(w->content());
    ASSERT_NE(window, nullptr);
    const CDynviewwave& wave = dynamic_cast<WavePicture&>(window->graph()).graph;
    const auto record_x = [&s](int k) { return s.node_displacement[std::size_t(k - 1) * s.node_step_size() + 3 * 18]; };
    ASSERT_GT(wave.max_value, 0.0f);
    EXPECT_FLOAT_EQ(wave.ValueAtTime(float(t)) * wave.max_value, record_x(RECORD));
    EXPECT_FLOAT_EQ(wave.ValueAtTime(float(t) - 0.05f) * wave.max_value, record_x(RECORD - 1));
    EXPECT_NEAR(wave.duration, last, 1e-5);

    // Its data output: row RECORD holds the record at t, the last row the
    // last record at the run's end.
    const fs::path out = dir / "node wave.out";
    script.answer_file(out.string());
    ASSERT_TRUE(c.frame->run_command(ID_OUTPUT_WAVE_DATA));
    const auto rows = table_rows(out, 2);
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows[RECORD - 1][0], RECORD);
    EXPECT_NEAR(rows[RECORD - 1][1], t, 1e-5);
    EXPECT_NEAR(rows.back()[1], last, 1e-4);
    EXPECT_TRUE(script.messages().empty()) << script.messages()[0];
}

}  // namespace
