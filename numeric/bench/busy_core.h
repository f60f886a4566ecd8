// numeric/bench/busy_core.h, namespace bench
// A busy loop on one of the benchmark's cores, as another program of a
// desktop takes one of a laptop's two cores: the team rows run their two
// threads beside it and set the time against one thread on quiet cores.
// Benchmarks only.
#pragma once

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace bench {

// BusyCore  While it lives, a thread of this process spins on the last
// core of the process's own set (taskset's): the team of two then shares
// that core with it.
class BusyCore {
public:
    BusyCore()
    {
        cpu_set_t mine;
        CPU_ZERO(&mine);
        sched_getaffinity(0, sizeof mine, &mine);
        int last = -1;
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &mine)) last = c;
        thread_ = std::thread([this, last] {
            if (last >= 0) {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(last, &one);
                pthread_setaffinity_np(pthread_self(), sizeof one, &one);
            }
            volatile double x = 1.0;
            while (!stop_.load(std::memory_order_relaxed)) x = x * 1.0000001 + 1e-9;
        });
    }
    ~BusyCore()
    {
        stop_ = true;
        thread_.join();
    }
    BusyCore(const BusyCore&) = delete;
    BusyCore& operator=(const BusyCore&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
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

}  // namespace bench
