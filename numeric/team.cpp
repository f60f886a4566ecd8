// numeric/team.cpp
#include "numeric/team.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace numeric {

namespace {

inline void pause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// Spins until done() or TEAM_SPIN pauses have passed; whether done().
template <class Done>
bool spin_until(Done done)
{
    for (int k = 0; k < TEAM_SPIN; ++k) {
        if (done()) return true;
        pause();
    }
    return done();
}

thread_local bool running_team = false;

// The kept threads. A job is published by setting its fields and its
// `slots` (the members wanted besides the first), then raising `round`; a
// kept thread that wakes takes a slot while one is left (its member number
// the slot's) and counts itself in `finished` when done. The first member
// sets the fields of the next job only once every slot taken is finished,
// so a thread that takes a slot finds them stable. An open team's first
// member closes the slots left when it is done: a thread that wakes after
// that takes none and never reads the job.
struct Pool {
    std::mutex one_team;
    std::vector<std::thread> threads;
    std::atomic<int> round{0};
    std::atomic<int> slots{0};
    std::atomic<int> finished{0};
    const std::function<void(const TeamMember&)>* body = nullptr;
    int size = 0;
    TeamBarrier* meeting = nullptr;
    std::vector<std::exception_ptr> failure;

    void work()
    {
        running_team = true;
        for (int seen = 0;;) {
            team_wait_change(round, seen);
            seen = round.load(std::memory_order_acquire);
            int left = slots.load(std::memory_order_acquire);
            while (left > 0 && !slots.compare_exchange_weak(left, left - 1, std::memory_order_acq_rel)) {
            }
            if (left <= 0) continue;
            const int id = size - left;
            try {
                (*body)(TeamMember{id, meeting != nullptr ? size : 1, meeting});
            } catch (...) {
                failure[static_cast<std::size_t>(id)] = std::current_exception();
            }
            finished.fetch_add(1, std::memory_order_acq_rel);
            finished.notify_all();
        }
    }
};

Pool* pool = nullptr;

// A child of fork() has none of the parent's threads: it starts a pool of
// its own (the parent's is left to it as it was).
void forget_pool_in_child() { pool = nullptr; }

Pool& the_pool()
{
    static const bool registered = [] {
        pthread_atfork(nullptr, nullptr, &forget_pool_in_child);
        return true;
    }();
    (void)registered;
    if (pool == nullptr) pool = new Pool;   // kept for the process's life
    return *pool;
}

}  // namespace

void team_wait_for(const std::atomic<int>& value, int goal)
{
    if (spin_until([&] { return value.load(std::memory_order_acquire) >= goal; })) return;
    for (int seen = value.load(std::memory_order_acquire); seen < goal; seen = value.load(std::memory_order_acquire))
        value.wait(seen, std::memory_order_acquire);
}

void team_wait_change(const std::atomic<int>& value, int seen)
{
    if (spin_until([&] { return value.load(std::memory_order_acquire) != seen; })) return;
    while (value.load(std::memory_order_acquire) == seen) value.wait(seen, std::memory_order_acquire);
}

void team_publish(std::atomic<int>& value, int v)
{
    value.store(v, std::memory_order_release);
    value.notify_all();
}

bool TeamBarrier::wait(bool leave)
{
    // The size changes only as a round opens, before any member can arrive
    // at the next one, so every member of a round reads the same.
    const int size = size_.load(std::memory_order_acquire);
    if (size <= 1) return false;
    const int round = round_.load(std::memory_order_acquire);
    bool leaving = false;
    if (leave) {
        // At most size - 1 leave at one meeting: one member always stays.
        int before = leaving_.load(std::memory_order_relaxed);
        while (before + 1 < size &&
               !leaving_.compare_exchange_weak(before, before + 1, std::memory_order_acq_rel)) {
        }
        leaving = before + 1 < size;
    }
    if (arrived_.fetch_add(1, std::memory_order_acq_rel) + 1 == size) {
        // The last to arrive opens the next round, for the members that
        // stay; the others arrive at it only after they see it, and so
        // after the count is cleared. Every leaver counted itself before
        // it arrived.
        size_.store(size - leaving_.exchange(0, std::memory_order_acq_rel), std::memory_order_relaxed);
        arrived_.store(0, std::memory_order_relaxed);
        team_publish(round_, round + 1);
        return leaving;
    }
    if (leaving) return true;
    team_wait_change(round_, round);
    return false;
}

namespace {

// The involuntary switches of the calling thread so far.
long involuntary_switches()
{
    rusage r{};
    return getrusage(RUSAGE_THREAD, &r) == 0 ? r.ru_nivcsw : 0;
}

// The nanoseconds the thread of `stats` (its scheduler statistics: time on
// the core, time queued, turns) has waited in the queue; -1 when unread.
long long queued_ns(int stats)
{
    char text[96];
    const ssize_t got = pread(stats, text, sizeof text - 1, 0);
    if (got <= 0) return -1;
    text[got] = '\0';
    unsigned long long on_core = 0, queued = 0;
    return std::sscanf(text, "%llu %llu", &on_core, &queued) == 2 ? static_cast<long long>(queued) : -1;
}

}  // namespace

CoreWatch::CoreWatch()
{
    stats_ = open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
    if (stats_ < 0) return;
    waited_ns_ = queued_ns(stats_);
    switches_ = involuntary_switches();
    if (waited_ns_ < 0) {
        close(stats_);
        stats_ = -1;
    }
}

CoreWatch::~CoreWatch()
{
    if (stats_ >= 0) close(stats_);
}

bool CoreWatch::kept_off()
{
    if (off_ || stats_ < 0) return off_;
    // The queue is read only after the kernel took the core from the thread.
    const long switches = involuntary_switches();
    if (switches == switches_) return false;
    switches_ = switches;
    const long long now = queued_ns(stats_);
    off_ = now >= 0 && static_cast<double>(now - waited_ns_) > 1e9 * KEPT_OFF_SECONDS;
    return off_;
}

bool in_team() { return running_team; }

namespace {

// run_team and run_open_team: `open` closes the slots no thread has taken
// once the first member is done.
void run(int size, const std::function<void(const TeamMember&)>& body, bool open)
{
    if (size < 2 || running_team) {
        const bool was = running_team;
        running_team = true;
        try {
            body(TeamMember{0, 1, nullptr});
        } catch (...) {
            running_team = was;
            throw;
        }
        running_team = was;
        return;
    }
    Pool& p = the_pool();
    const std::lock_guard<std::mutex> lock(p.one_team);
    while (static_cast<int>(p.threads.size()) < size - 1) {
        p.threads.emplace_back([&p] { p.work(); });
        p.threads.back().detach();
    }
    TeamBarrier meeting(size);
    p.body = &body;
    p.size = size;
    p.meeting = open ? nullptr : &meeting;
    p.failure.assign(static_cast<std::size_t>(size), nullptr);
    p.finished.store(0, std::memory_order_relaxed);
    p.slots.store(size - 1, std::memory_order_release);
    team_publish(p.round, p.round.load(std::memory_order_relaxed) + 1);
    running_team = true;
    try {
        body(TeamMember{0, open ? 1 : size, p.meeting});
    } catch (...) {
        p.failure[0] = std::current_exception();
    }
    running_team = false;
    const int taken = size - 1 - (open ? p.slots.exchange(0, std::memory_order_acq_rel) : 0);
    team_wait_for(p.finished, taken);
    for (const std::exception_ptr& e : p.failure)
        if (e) std::rethrow_exception(e);
}

}  // namespace

void run_team(int size, const std::function<void(const TeamMember&)>& body) { run(size, body, false); }

void run_open_team(int size, const std::function<void(const TeamMember&)>& body) { run(size, body, true); }

}  // namespace numeric
