// numeric/tests/busy_loop.h
// A busy loop on one core, beside which the team tests run a thread of
// their own, as another program of a desktop takes one of its cores; the
// benchmarks' busy core (numeric/bench/busy_core.h) is the same loop.
// Tests and benchmarks only.
#pragma once

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <thread>

namespace testbusy {

// The first (or with `last`, the last) core the process may run on, alone
// in a set; `found` false when the process's set cannot be read.
inline cpu_set_t own_core(bool last, bool& found)
{
    cpu_set_t mine, one;
    CPU_ZERO(&mine);
    CPU_ZERO(&one);
    int core = -1;
    if (sched_getaffinity(0, sizeof mine, &mine) == 0)
        for (int c = 0; c < CPU_SETSIZE && (last || core < 0); ++c)
            if (CPU_ISSET(c, &mine)) core = c;
    found = core >= 0;
    if (found) CPU_SET(core, &one);
    return one;
}

inline cpu_set_t first_core(bool& found) { return own_core(false, found); }

// Binds the calling thread to the cores of `set`; whether it could.
inline bool pin_to(const cpu_set_t& set) { return pthread_setaffinity_np(pthread_self(), sizeof set, &set) == 0; }

// PinnedHere  While it lives, the calling thread runs on the cores of
// `set` only; afterwards on its own cores again, however the scope ends (a
// failed assertion included), so that the tests after it run as before.
class PinnedHere {
public:
    explicit PinnedHere(const cpu_set_t& set)
    {
        CPU_ZERO(&before_);
        pinned_ = pthread_getaffinity_np(pthread_self(), sizeof before_, &before_) == 0 && pin_to(set);
    }
    ~PinnedHere()
    {
        if (pinned_) pin_to(before_);
    }
    PinnedHere(const PinnedHere&) = delete;
    PinnedHere& operator=(const PinnedHere&) = delete;
    bool pinned() const { return pinned_; }

private:
    cpu_set_t before_;
    bool pinned_ = false;
};

// BusyLoop  While it lives, a thread spins on the cores of `set`.
class BusyLoop {
public:
    explicit BusyLoop(const cpu_set_t& set)
        : thread_([this, set] {
              if (!pin_to(set)) return;
              volatile double x = 1.0;
              while (!stop_.load(std::memory_order_relaxed)) x = x * 1.0000001 + 1e-9;
          })
    {
    }
    ~BusyLoop()
    {
        stop_ = true;
        thread_.join();
    }
    BusyLoop(const BusyLoop&) = delete;
    BusyLoop& operator=(const BusyLoop&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace testbusy
