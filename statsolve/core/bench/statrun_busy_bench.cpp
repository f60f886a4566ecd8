// Statrun on the pushover example (examples/pushover) with every core of
// the machine kept busy by threads of this program, against the same run
// on a quiet machine, in the same benchmark run: the counter quiet_ratio is
// the busy run's time over the quiet one's. The program is started as a
// user starts it, with its own OpenMP settings (policy 0), and with the
// spinning wait policy forced on it (policy 1) for comparison.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "statsolve/core/bench/statrun_process.h"

namespace {

namespace fs = std::filesystem;

const fs::path EXAMPLE = fs::path(VARDO_SOURCE_DIR) / "examples" / "pushover";

// A fresh copy of the example and its hand-off file (static elasto-plastic
// analysis, AnalysisType 3) in a folder of its own.
fs::path fresh_case()
{
    const fs::path dir = fs::temp_directory_path() / ("statrun_busy_bench_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& f : fs::directory_iterator(EXAMPLE)) fs::copy_file(f.path(), dir / f.path().filename());
    char head[16];
    std::snprintf(head, sizeof head, "%8d", 3);
    std::ofstream(dir / "vardosys.xxx") << head << "\n" << (dir / "pushover.ctl").string() << "\n";
    return dir;
}

// Statrun with its own OpenMP settings, or with the spinning policy
// forced on it (`active`).
double run_statrun(const fs::path& dir, bool active) { return statbench::run_statrun(dir, active ? "active" : ""); }

// Threads that spin until stopped, one per core.
class BusyMachine {
public:
    BusyMachine()
    {
        const unsigned n = std::max(1u, std::thread::hardware_concurrency());
        for (unsigned k = 0; k < n; ++k)
            threads_.emplace_back([this] {
                volatile double x = 1.0;
                while (!stop_.load(std::memory_order_relaxed)) x = x * 1.0000001 + 1e-9;
            });
    }
    ~BusyMachine()
    {
        stop_ = true;
        for (std::thread& t : threads_) t.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

// The best of five quiet runs of a policy, measured once.
double quiet_seconds(bool active)
{
    static double best[2] = {0.0, 0.0};
    double& b = best[active ? 1 : 0];
    if (b > 0.0) return b;
    b = 1e30;
    for (int k = 0; k < 5; ++k) {
        const double s = run_statrun(fresh_case(), active);
        if (s > 0.0) b = std::min(b, s);
    }
    return b;
}

// range(0): 0 Statrun's own settings, 1 the spinning policy forced;
// range(1): 0 quiet, 1 every core busy.
void BM_StatrunPushover(benchmark::State& state)
{
    const bool active = state.range(0) == 1, busy = state.range(1) == 1;
    const double quiet = quiet_seconds(active);
    double total = 0.0;
    {
        std::unique_ptr<BusyMachine> load;
        if (busy) load = std::make_unique<BusyMachine>();
        for (auto _ : state) {
            state.PauseTiming();
            const fs::path dir = fresh_case();
            state.ResumeTiming();
            const double s = run_statrun(dir, active);
            if (s < 0.0) {
                state.SkipWithError("Statrun failed");
                break;
            }
            state.SetIterationTime(s);
            total += s;
        }
    }
    const double mean = total / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["quiet_ratio"] = quiet > 0.0 ? mean / quiet : 0.0;
}

}  // namespace

BENCHMARK(BM_StatrunPushover)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"spin", "busy"})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
