// The shipped example frame3-fibre (a three-storey steel frame whose
// ground-storey columns are fibre members, analysis code 9, the example
// wave at 800 gal for 4 s) as Dynsolve runs it: its natural modes first
// (the Rayleigh damping takes them), then its time history at its own dt of
// 0.01 s and again at dt / 10, both through SUBMAIN_DYNAMIC in chunks as
// the window layer calls it. Counters: each run's wall seconds, the roof's
// X displacement (node 19) at the end of each and its largest magnitude,
// and how far the own-dt history lies from the fine one at the common
// instants, as a share of the fine run's peak; each run's equilibrium
// iterations and the steps its implicit pass took over.
//   build/bench/dyncore_example_run_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "casehub/control_data.h"
#include "dynsolve/core/bench/bench_case.h"
#include "dynsolve/core/driver/submain_dynamic.h"
#include "dynsolve/core/eigen/eigen_driver.h"
#include "structure/casefiles/case_files.h"
#include "structure/model/model_globals.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"

namespace {

namespace fs = std::filesystem;

using bench_case::now;
using bench_case::write_control;

// The example copied into dir with the time step dt and its results stored
// every `every` steps; returns its control file.
fs::path example_case(const fs::path& dir, float dt, int32_t every)
{
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3-fibre"))
        fs::copy_file(e.path(), dir / e.path().filename(), fs::copy_options::overwrite_existing);
    // dcalcl and doutcl as the example writes them, dt and the storing
    // interval changed.
    write_control(dir / "dcalcl.dat", {1, 0, 0, 2, 10, 0, 0}, {4.0f, dt, 800.0f, 0, 0, 0, 1.0e-3f, 0, 0, 0, 0, 0});
    std::vector<int32_t> out(22, 0);
    out[0] = every, out[1] = 1, out[2] = 2, out[3] = 3, out[10] = 25;
    write_control(dir / "doutcl.dat", out, {0.0f, 100.0f});
    const fs::path ctl = dir / "frame3-fibre.ctl";
    setenv("TMP", dir.string().c_str(), 1);
    testkit::write_file(dir / "vardosys.xxx", "       9\n" + ctl.string() + "\n");
    return ctl;
}

// The X displacements of node `node` of every stored step of disp_d.
std::vector<double> node_history(const fs::path& file, int nodes, int node)
{
    const std::string bytes = testkit::read_file(file);
    std::vector<double> x;
    std::size_t at = 0;
    for (int record = 0; at + 4 <= bytes.size(); ++record) {
        uint32_t n = 0;
        std::memcpy(&n, bytes.data() + at, 4);
        if (record % nodes == node - 1) {
            float v = 0.0f;
            std::memcpy(&v, bytes.data() + at + 4, 4);
            x.push_back(v);
        }
        at += 8 + n;
    }
    return x;
}

// Runs the case's modes and its history; returns the history's seconds.
double run_case(const fs::path& ctl, benchmark::State& state)
{
    dyn::SET_PROJECT_FOLDER(text::fixed(ctl.string(), dyn::PATH_WIDTH));
    int32_t eigen_code = 6, eigen_finished = 0, eigen_mode = 2, eigen_result = -1;
    dyn::SUBMAIN_DYNAMIC_EIGEN(eigen_code, eigen_finished, eigen_mode, eigen_result);
    if (eigen_result != 0) state.SkipWithError("the natural modes failed");
    bench_case::History run(9);
    if (!run.set_up(ctl)) state.SkipWithError("set-up failed");
    const double t0 = now();
    int32_t implicit_steps = 0;
    while (run.finished == 0 && run.advance(100)) implicit_steps = run.implicit_count;
    const double seconds = now() - t0;
    if (run.error != 0) state.SkipWithError("a step failed");
    const std::string name = ctl.parent_path().filename().string();
    state.counters[name + "_implicit_steps"] = implicit_steps;
    // The equilibrium iterations of the run: one log line each.
    const std::string log = testkit::read_file(ctl.parent_path() / "DOUTPUT");
    const std::string line = " Iteration No.：";
    double iterations = 0;
    for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++iterations;
    state.counters[name + "_iterations"] = iterations;
    return seconds;
}

void BM_Frame3FibreOwnDtAgainstATenth(benchmark::State& state)
{
    const testkit::TempDir scratch(testkit::reachable_base(), "example_run_bench");
    const int nodes = 24, roof = 19;
    for (auto _ : state) {
        const fs::path own = example_case(scratch.path() / "own", 0.01f, 1);
        const double own_seconds = run_case(own, state);
        const fs::path fine = example_case(scratch.path() / "fine", 0.001f, 10);
        const double fine_seconds = run_case(fine, state);
        const std::vector<double> a = node_history(own.parent_path() / "disp_d.out", nodes, roof);
        const std::vector<double> b = node_history(fine.parent_path() / "disp_d.out", nodes, roof);
        const std::size_t common = std::min(a.size(), b.size());
        double peak = 0.0, apart = 0.0, own_peak = 0.0;
        for (std::size_t k = 0; k < common; ++k) {
            peak = std::max(peak, std::abs(b[k]));
            own_peak = std::max(own_peak, std::abs(a[k]));
            apart = std::max(apart, std::abs(a[k] - b[k]));
        }
        state.counters["own_dt_seconds"] = own_seconds;
        state.counters["tenth_dt_seconds"] = fine_seconds;
        state.counters["own_dt_end_cm"] = common ? a[common - 1] : 0.0;
        state.counters["tenth_dt_end_cm"] = common ? b[common - 1] : 0.0;
        state.counters["own_dt_peak_cm"] = own_peak;
        state.counters["tenth_dt_peak_cm"] = peak;
        state.counters["history_off_pct_of_peak"] = peak > 0.0 ? 100.0 * apart / peak : 0.0;
        state.counters["end_off_pct_of_peak"] = peak > 0.0 && common ? 100.0 * std::abs(a[common - 1] - b[common - 1]) / peak : 0.0;
        state.counters["stored_steps"] = static_cast<double>(common);
    }
}

}  // namespace

BENCHMARK(BM_Frame3FibreOwnDtAgainstATenth)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
