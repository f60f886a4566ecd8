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
// once.
class TeamBarrier {
public:
    explicit TeamBarrier(int size) : size_(size) {}
    void wait();

private:
    int size_;
    std::atomic<int> arrived_{0};
    std::atomic<int> round_{0};
};

// Thread `id` of a team of `size`, as run_team hands it to the body.
struct TeamMember {
    int id = 0, size = 1;
    TeamBarrier* meeting = nullptr;
    void barrier() const
    {
        if (size > 1) meeting->wait();
    }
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
