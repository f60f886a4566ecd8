// One instant for one stored step, through both time-history solvers and
// the presenter: a column whose top is one mass on a spring (ω = 2π) under a
// ground acceleration that ramps to g over the first step and then holds,
// whose relative displacement has a closed form. The dynamic core (as
// Dynsolve's window drives it) and Stepsolve each run the case; record k of
// disp_d must be the state at k IWSTP dt, max_d must count the run's last
// step, and Dynview's clock, stepped to record k through its
// own frame, must say that same time and show that record.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "crossprogram/tests/gui/both_solvers.h"
#include "dynsolve/core/tests/driver/driver_fixture.h"
#include "dynview/tests/ui/example_results.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "platform/ui/tests/ui_test_app.h"
#include "structure/casefiles/result_case.h"
#include "structure/output/maxima_files.h"

namespace {

using namespace drv::column_1s;
namespace fs = std::filesystem;

// u(t) = -(g/ω²)[1 - (sin ωt - sin ω(t - dt)) / (ω dt)], t >= dt: the
// undamped oscillator under the ground acceleration of write_case.
double exact_top(double g, double w, double dt, double t)
{
    return -(g / (w * w)) * (1.0 - (std::sin(w * t) - std::sin(w * (t - dt))) / (w * dt));
}

using both_solvers::Solver;

// The column's case under `c` in `dir`, run to its end by `solver`.
void solve(Solver solver, const fs::path& dir, const drv::Controls& c, drv::CaseFolder& f)
{
    both_solvers::solve(solver, dir, drv::column(E, I, L, W), c, f);
}

// A Structure Window over the case's displacements, through Dynview's own
// frame, its progress dialog let load.
void open_structure_window(dynview_test::CaseProgram& p)
{
    ui::ScriptedAsker script;
    dynview::CDynviewView* v = dynview::open_new_window(p.program);
    p.frame->activate(v);
    script.answer_dialog(dynview_test::let_it_load);
    ASSERT_TRUE(p.frame->run_command(dynview::ID_STRUCTURE_WINDOW));
}

// The log's line of step `step`: " Step No,: S    Time： t sec.    Max. Disp.： d ...",
// its time and largest displacement; false when the log has no such line.
bool step_line(const fs::path& log, int step, double& time, double& largest)
{
    std::istringstream in(testkit::read_file(log));
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t at = line.find(" Step No,:");
        if (at == std::string::npos || std::atoi(line.c_str() + at + 10) != step) continue;
        // Each number follows a two-byte colon after its label.
        const std::size_t t = line.find("Time", at), d = line.find("Disp.", at);
        if (t == std::string::npos || d == std::string::npos) return false;
        time = std::atof(line.c_str() + t + 4 + 2);
        largest = std::atof(line.c_str() + d + 5 + 2);
        return true;
    }
    return false;
}

TEST(StoredStepInstant, RecordKIsTheStateAtKIntervalsInBothSolversAndDynviewShowsItAtThatTime)
{
    const double m = W / 980.0, k = 12.0 * E * I / (L * L * L), w = std::sqrt(k / m);
    for (const Solver solver : {Solver::DynamicCore, Solver::Stepsolve}) {
        const char* name = solver == Solver::DynamicCore ? "dynamic core" : "Stepsolve";
        SCOPED_TRACE(name);
        drv::reset_all();
        const fs::path dir = testkit::scratch() / (solver == Solver::DynamicCore ? "core" : "stepsolve");
        fs::create_directories(dir);
        drv::Controls c;
        c.IWSTP = 8;
        // t2 = 0.3828 s at dt = 2^-7: the solvers run its 49 whole steps,
        // the last at t2 on the first swing, still falling.
        c.steps = 49;
        drv::CaseFolder f;
        ASSERT_NO_FATAL_FAILURE(solve(solver, dir, c, f));

        const double dt = c.dt, g = c.ground, u_static = g / (w * w);
        const auto disp = drv::records_of(dir / "disp_d.dat");
        const int stored = 6;                    // steps 8, 16, ..., 48
        ASSERT_EQ(disp.size(), 2u * stored);    // two nodes a record
        std::vector<float> top(std::size_t(stored + 1), 0.0f);
        double one_step = 0.0;   // the most the state moves in one step at a record
        for (int r = 1; r <= stored; ++r) {
            top[std::size_t(r)] = drv::floats_of(disp[std::size_t(2 * r - 1)])[0];
            const double t = r * c.IWSTP * dt;
            // Average-acceleration Newmark at ω dt = 0.05: 0.3 % of the static
            // displacement.
            EXPECT_NEAR(top[std::size_t(r)], exact_top(g, w, dt, t), 3e-3 * u_static) << "record " << r;
            one_step = std::max(one_step, std::abs(exact_top(g, w, dt, t) - exact_top(g, w, dt, t - dt)));
        }
        ASSERT_GT(one_step, 10 * 3e-3 * u_static);   // a record one step early would show
        // The log's line of a stored step says the time and the largest
        // displacement of the state its record holds.
        for (int r = 1; r <= stored; ++r) {
            double time = -1.0, largest = -1.0;
            ASSERT_TRUE(step_line(dir / "DOUTPUT", r * c.IWSTP, time, largest)) << "step " << r * c.IWSTP;
            EXPECT_NEAR(time, r * c.IWSTP * dt, 0.6e-3);
            EXPECT_NEAR(largest, std::abs(top[std::size_t(r)]), 0.6e-4) << "step " << r * c.IWSTP;
        }
        // The maxima count every step to the last, whose state (49 dt) is the
        // largest swing of the run; one step earlier is 3.5 % of u_static off.
        dyn::ResultCase rc;
        rc.set(47, (dir / "max_d.dat").string());
        std::array<std::vector<float>, 4> q;
        for (auto& a : q) a.assign(2 * 2 * 3, 0.0f);
        std::vector<float> extremes(8);
        int status = 0;
        dyn::READ_MAX_RESPONSE(rc, q[0], q[1], q[2], q[3], status, 2, extremes);
        ASSERT_EQ(status, 0);
        const double last = c.steps * dt;
        EXPECT_NEAR(q[3][(2 + 1) * 3], exact_top(g, w, dt, last), 3e-3 * u_static) << "node 2, smallest x";
        EXPECT_GT(std::abs(exact_top(g, w, dt, last) - exact_top(g, w, dt, last - dt)), 0.03 * u_static);

        // Dynview through its own frame: the clock after k forward steps
        // stands at k IWSTP dt and the structure window draws record k.
        dynview_test::let_results_be_read(f.ctl, {"||disp_d||"});
        dynview_test::CaseProgram p(dir);
        const dynview::DynResultStore& s = p.program.store;
        ASSERT_EQ(s.stored_step_count, stored);
        ASSERT_NO_FATAL_FAILURE(open_structure_window(p));
        for (int r = 1; r <= stored; ++r) {
            ASSERT_TRUE(p.frame->run_command(dynview::ID_STEP_FORWARD));
            EXPECT_EQ(p.program.clock.current_step, r);
            EXPECT_NEAR(p.program.clock.current_time, r * c.IWSTP * dt, 1e-6) << "record " << r;
            EXPECT_EQ(s.node_displacement[std::size_t(r - 1) * s.node_step_size() + 3], top[std::size_t(r)]);
        }
        EXPECT_FALSE(p.frame->run_command(dynview::ID_STEP_FORWARD) && p.program.clock.current_step > stored);
        EXPECT_NEAR(s.end_time, stored * c.IWSTP * dt, 1e-6);
    }
}

// The highest step number of the log's step lines; 0 when it has none.
int last_logged_step(const fs::path& log)
{
    std::istringstream in(testkit::read_file(log));
    int last = 0;
    for (std::string line; std::getline(in, line);)
        if (const std::size_t at = line.find(" Step No,:"); at != std::string::npos)
            last = std::max(last, std::atoi(line.c_str() + at + 10));
    return last;
}

// A run of t2 = n dt ends at t2: both solvers run its n steps and no step
// past it, store every interval's last (record k at k IWSTP dt), and Dynview
// plans exactly those records, steps through its own frame to the last and
// shows it at its time, and goes no further. With a step count that is a
// multiple of IWSTP (always, with IWSTP 1) a solver that ran one step more
// would store a record Dynview never shows; with one that is not, the last
// stored step lies before the end of the run.
TEST(StoredStepInstant, TheSolversRunToTheEndOfTheRunAndDynviewShowsEveryRecordTheyStore)
{
    const double m = W / 980.0, k = 12.0 * E * I / (L * L * L), w = std::sqrt(k / m);
    struct Case { int IWSTP, steps; };
    const Case cases[] = {{1, 20}, {4, 20}, {8, 20}};
    for (const Case& cs : cases)
        for (const Solver solver : {Solver::DynamicCore, Solver::Stepsolve}) {
            const char* name = solver == Solver::DynamicCore ? "dynamic core" : "Stepsolve";
            SCOPED_TRACE(testing::Message() << name << ", IWSTP " << cs.IWSTP << ", " << cs.steps << " steps");
            drv::reset_all();
            const fs::path dir = testkit::scratch() / (std::string(solver == Solver::DynamicCore ? "core" : "step") +
                                                       std::to_string(cs.IWSTP));
            fs::create_directories(dir);
            drv::Controls c;
            c.IWSTP = cs.IWSTP;
            c.steps = cs.steps;
            drv::CaseFolder f;
            ASSERT_NO_FATAL_FAILURE(solve(solver, dir, c, f));

            const double dt = c.dt, g = c.ground, u_static = g / (w * w);
            const int stored = cs.steps / cs.IWSTP;
            const auto disp = drv::records_of(dir / "disp_d.dat");
            ASSERT_EQ(disp.size(), 2u * std::size_t(stored));   // two nodes a record
            const float last = drv::floats_of(disp[std::size_t(2 * stored - 1)])[0];
            const double t_last = stored * cs.IWSTP * dt;
            EXPECT_NEAR(last, exact_top(g, w, dt, t_last), 3e-3 * u_static);
            // The dynamic core logs every step, Stepsolve its stored ones: the
            // last line is the run's last step, or its last stored one.
            EXPECT_EQ(last_logged_step(dir / "DOUTPUT"),
                      solver == Solver::DynamicCore ? cs.steps : stored * cs.IWSTP);

            dynview_test::let_results_be_read(f.ctl, {"||disp_d||"});
            dynview_test::CaseProgram p(dir);
            const dynview::DynResultStore& s = p.program.store;
            ASSERT_EQ(s.stored_step_count, stored);
            ASSERT_NO_FATAL_FAILURE(open_structure_window(p));
            for (int r = 1; r <= stored; ++r) ASSERT_TRUE(p.frame->run_command(dynview::ID_STEP_FORWARD));
            EXPECT_EQ(p.program.clock.current_step, stored);
            EXPECT_NEAR(p.program.clock.current_time, t_last, 1e-6);
            EXPECT_EQ(s.node_displacement[std::size_t(stored - 1) * s.node_step_size() + 3], last);
            EXPECT_NEAR(s.end_time, t_last, 1e-6);
            p.frame->run_command(dynview::ID_STEP_FORWARD);
            EXPECT_EQ(p.program.clock.current_step, stored) << "a step past the last record";
        }
}

}  // namespace
