// numeric/team.h, namespace numeric
// The kernel's own team of threads, on which the factorisations and the
// block solutions share their work out, and how its threads wait for each
// other. A wait spins for a short while (most waits of a team on free
// cores end sooner than a sleep and a wake would take), then sleeps in the
// kernel until the value it waits for is stored. A thread that kept
// spinning on a core it shares with another program would take that
// program's turns and then be kept off the core itself when the wait ends;
// a sleeping thread is woken as soon as the value comes, so a team one of
// whose cores is taken runs at about the speed of its free thread instead
// of stalling at every meeting. OpenMP's runtime spins for milliseconds at
// each of its waits unless the user sets its policy before the program
// starts, which is why the teams are not OpenMP's.
#pragma once

#include <atomic>
#include <functional>

namespace numeric {

// The count of pause instructions a wait spins before it sleeps (about
// 50 µs on a current core).
inline constexpr int TEAM_SPIN = 2000;

// Waits until `value` is at least `goal`. `value` only grows while anyone
// waits on it, and whoever stores it calls team_publish.
void team_wait_for(const std::atomic<int>& value, int goal);

// Waits until `value` differs from `seen` (stored by team_publish).
void team_wait_change(const std::atomic<int>& value, int seen);

// Stores `v` in `value` (release) and wakes every thread waiting on it.
void team_publish(std::atomic<int>& value, int v);

// TeamBarrier  The meeting of a team of `size` threads: wait() returns on
// every thread once all of them have called it, and can be met again at
// once. A member may leave the team at a meeting (wait(true)): it counts
// as arrived there, returns true without waiting for the others, and the
// meetings after it wait for one member fewer. The last member left never
// leaves: wait(true) then waits as wait() does and returns false.
class TeamBarrier {
public:
    explicit TeamBarrier(int size) : size_(size) {}
    bool wait(bool leave = false);
    // The members the meetings wait for now.
    int size() const { return size_.load(std::memory_order_acquire); }

private:
    std::atomic<int> size_;
    std::atomic<int> arrived_{0};
    std::atomic<int> leaving_{0};
    std::atomic<int> round_{0};
};

// The time queued beyond which a member counts as kept off its core.
inline constexpr double KEPT_OFF_SECONDS = 1e-3;

// CoreWatch  Tells a member of a team whether the machine has kept it off
// its core since the watch was made: whether, runnable, it waited in the
// scheduler's queue for longer in all than KEPT_OFF_SECONDS, as a thread
// does that shares its core with another program's busy one (it loses the
// core for a few milliseconds at every turn, while a quiet core's short
// interruptions add up to far less). A team that meets at barriers runs
// at the pace of its slowest member, so such a member does better to leave
// the work to the others. Cheap where nothing took the core (one call to
// the kernel); made and asked on the thread it watches. Never true where
// the kernel does not tell (no /proc, no scheduler statistics).
class CoreWatch {
public:
    CoreWatch();
    ~CoreWatch();
    CoreWatch(const CoreWatch&) = delete;
    CoreWatch& operator=(const CoreWatch&) = delete;
    bool kept_off();

private:
    int stats_ = -1;          // the thread's scheduler statistics, open
    long switches_ = 0;       // involuntary switches when last asked
    long long waited_ns_ = 0; // time queued when the watch was made
    bool off_ = false;
};

// Thread `id` of a team of `size`, as run_team hands it to the body.
struct TeamMember {
    int id = 0, size = 1;
    TeamBarrier* meeting = nullptr;
    void barrier() const
    {
        if (size > 1) meeting->wait();
    }
    // barrier(), leaving the team there when `leave` and another member
    // stays; true when this member has left (it then touches nothing the
    // team shares).
    bool barrier_or_leave(bool leave) const { return size > 1 && meeting->wait(leave); }
    // The members still in the team (size, less those that left).
    int staying() const { return size > 1 ? meeting->size() : size; }
};

// Runs body on a team of `size` threads, the caller as member 0 and the
// others threads the kernel keeps (started at the first team that needs
// them, asleep between teams), and returns when every member has returned.
// One team runs at a time; a body that asks for a team of its own gets a
// team of one, as does a size below 2. Every member takes part, as the
// barriers need. An exception a member throws is
// thrown again here once all have returned (the first member's first).
void run_team(int size, const std::function<void(const TeamMember&)>& body);

// The same for a body that shares its work out by claims and meets no
// barrier: the members that come while the first is still at work join in,
// and run_open_team returns once the first is done and every member that
// joined has returned. A thread held off its core for longer than the work
// takes never joins, and the others do its share instead of waiting for
// it. Each member sees a team of size 1 (no barrier) and its own id.
void run_open_team(int size, const std::function<void(const TeamMember&)>& body);

// Whether the calling thread is running a team's body.
bool in_team();

}  // namespace numeric
