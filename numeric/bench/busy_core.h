// numeric/bench/busy_core.h, namespace bench
// A busy loop on one of the benchmark's cores, as another program of a
// desktop takes one of a laptop's two cores: the team rows run their two
// threads beside it and set the time against one thread on quiet cores.
// Benchmarks only.
#pragma once

#include <omp.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "numeric/blas.h"
#include "numeric/tests/busy_loop.h"

namespace bench {

// BusyCore  While it lives, a thread of this process spins on the last
// core of the process's own set (taskset's): the team of two then shares
// that core with it.
class BusyCore {
public:
    BusyCore() : loop_(last_core()) {}

private:
    static cpu_set_t last_core()
    {
        bool found = false;
        return testbusy::own_core(true, found);
    }
    testbusy::BusyLoop loop_;
};

// The medians of `runs` runs of seconds_on(threads) on one thread and on
// two, one run of each in turn (on a machine whose load drifts, all the
// runs of one kind before all of the other would set two loads against each
// other), the two threads' runs beside a BusyCore when `busy`.
template <class SecondsOn>
std::pair<double, double> one_and_two(int runs, bool busy, SecondsOn seconds_on)
{
    std::vector<double> one, two;
    for (int r = 0; r < std::max(runs, 1); ++r)
        for (const int threads : {1, 2}) {
            std::optional<BusyCore> load;
            if (busy && threads == 2) load.emplace();
            (threads == 1 ? one : two).push_back(seconds_on(threads));
        }
    std::sort(one.begin(), one.end());
    std::sort(two.begin(), two.end());
    return {one[one.size() / 2], two[two.size() / 2]};
}

// One row of an eigen solver beside a busy core, as a benchmark's single
// iteration: solve() on one thread on quiet cores against a team of two
// beside a BusyCore (medians of three, one_and_two), one thread beside it
// too (what the machine alone costs), and the peer's seconds on one thread,
// quiet and beside it. One thread is one for OpenBLAS too, as in a process
// started with OMP_NUM_THREADS=1, which OpenBLAS reads: at its own count
// the one-thread runs would start OpenBLAS's threads, which wait spinning
// for a tenth of a second after every call, and a team run that follows
// one of them would share its cores with a spinning thread it does not
// know of (twice one thread's time, in one run of two). solve() returns
// the run's seconds and stores its eigenvalues in `modes`. The counters: busy_x, the team's time over one
// thread's (the figure judged, at most 1.25), one_busy_x, arpack_busy_x,
// the times, and same_modes (1 when the team's eigenvalues are one
// thread's to the bit).
template <class Solve, class Peer>
void busy_team_row(benchmark::State& state, const std::vector<double>& modes, Solve solve, Peer peer)
{
    const int before = omp_get_max_threads();
    std::vector<double> lambda[2];
    (void)solve();
    for (auto _ : state) {
        const auto [one, two] = one_and_two(3, true, [&](int threads) {
            omp_set_num_threads(threads);
            std::optional<numeric::blas::BlasThreads> one_blas;
            if (threads == 1) one_blas.emplace(1);
            const double seconds = solve();
            lambda[threads - 1] = modes;
            return seconds;
        });
        const auto [quiet, one_busy] = one_and_two(3, true, [&](int) {
            omp_set_num_threads(1);
            const numeric::blas::BlasThreads one_blas(1);
            return solve();
        });
        (void)quiet;
        omp_set_num_threads(before);
        const auto [peer_one, peer_busy] = one_and_two(3, true, [&](int) {
            const numeric::blas::BlasThreads one_blas(1);
            return peer();
        });
        state.SetIterationTime(two);
        auto& k = state.counters;
        k["one_seconds"] = one;
        k["two_busy_seconds"] = two;
        k["busy_x"] = two / one;
        k["one_busy_seconds"] = one_busy;
        k["one_busy_x"] = one_busy / one;
        k["arpack_seconds"] = peer_one;
        k["arpack_busy_seconds"] = peer_busy;
        k["arpack_busy_x"] = peer_busy / peer_one;
        k["same_modes"] = lambda[0] == lambda[1] ? 1.0 : 0.0;
        char label[120];
        std::snprintf(label, sizeof label, "busy_x %.3f (target <= 1.25; ARPACK's %.3f), a core busy", two / one,
                      peer_busy / peer_one);
        state.SetLabel(label);
    }
}

}  // namespace bench
