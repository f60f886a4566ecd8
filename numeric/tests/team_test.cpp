// The kernel's own team (numeric/team.h): every member runs once, the
// barrier holds them all at each meeting, members leave at a meeting and
// the last stays, a thread sharing its core is told so, a wait that
// outlasts its spin sleeps and is woken by the value it waits for, an open
// team's work is done once whoever joins, and a member's exception reaches
// the caller.
#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "numeric/team.h"
#include "numeric/tests/busy_loop.h"

namespace {

using numeric::TeamMember;

// A monotonic clock read directly (<chrono> does not build under the
// suite's execution character set).
double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Every member of teams of one to five runs the body once with its own id,
// and no member passes a meeting before all have reached it: each round of
// counts written before a barrier is complete after it.
TEST(RunTeam, EveryMemberRunsOnceAndTheBarrierHoldsThemAll)
{
    for (const int size : {1, 2, 3, 5}) {
        SCOPED_TRACE(testing::Message() << "a team of " << size);
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(size));
        constexpr int ROUNDS = 200;
        std::vector<std::atomic<int>> arrived(ROUNDS);
        std::atomic<int> short_rounds{0}, inside{0};
        numeric::run_team(size, [&](const TeamMember& m) {
            EXPECT_EQ(m.size, size);
            EXPECT_TRUE(numeric::in_team());
            runs[static_cast<std::size_t>(m.id)].fetch_add(1);
            for (int r = 0; r < ROUNDS; ++r) {
                arrived[static_cast<std::size_t>(r)].fetch_add(1);
                m.barrier();
                if (arrived[static_cast<std::size_t>(r)].load() != size) short_rounds.fetch_add(1);
            }
            // A team asked for inside a team is a team of one.
            numeric::run_team(3, [&](const TeamMember& inner) {
                EXPECT_EQ(inner.size, 1);
                inside.fetch_add(1);
            });
        });
        EXPECT_FALSE(numeric::in_team());
        for (const auto& r : runs) EXPECT_EQ(r.load(), 1);
        EXPECT_EQ(short_rounds.load(), 0);
        EXPECT_EQ(inside.load(), size);
    }
}

// Members that leave at a meeting: they return from it at once, the
// meetings after it hold every member that stays (each round's count is
// whole after its barrier), the team's count of those staying drops with
// them, and the last member stays however many ask to leave.
TEST(RunTeam, MembersLeaveAtAMeetingAndTheLastStays)
{
    struct Row {
        int size;
        std::vector<int> leave_at;   // member m asks to leave at round leave_at[m] (-1 never)
        int staying;                 // members still in the team at the end
    };
    const Row rows[] = {
        {2, {-1, 3}, 1},          // the kept thread leaves
        {2, {5, -1}, 1},          // the caller leaves
        {2, {4, 4}, 1},           // both ask at one meeting: one stays
        {3, {0, 0, 0}, 1},        // all ask at the first
        {3, {-1, 2, 7}, 1},       // one by one
        {5, {6, -1, 6, -1, 9}, 2},
    };
    constexpr int ROUNDS = 12;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "a team of " << row.size);
        std::vector<std::atomic<int>> arrived(ROUNDS);
        std::atomic<int> short_rounds{0}, left{0}, finished{0}, wrong_count{0};
        numeric::run_team(row.size, [&](const TeamMember& m) {
            const int from = row.leave_at[static_cast<std::size_t>(m.id)];
            for (int r = 0; r < ROUNDS; ++r) {
                arrived[static_cast<std::size_t>(r)].fetch_add(1);
                // Asked again at every meeting from `from` on: the last
                // member is refused every time.
                if (m.barrier_or_leave(from >= 0 && r >= from)) {
                    left.fetch_add(1);
                    return;
                }
                if (arrived[static_cast<std::size_t>(r)].load() < m.staying()) short_rounds.fetch_add(1);
                usleep(100);
            }
            finished.fetch_add(1);
            if (m.staying() != row.staying) wrong_count.fetch_add(1);
        });
        EXPECT_EQ(short_rounds.load(), 0);
        EXPECT_EQ(finished.load(), row.staying);
        EXPECT_EQ(left.load(), row.size - row.staying);
        EXPECT_EQ(wrong_count.load(), 0);
        // Each round's meeting counted every member that reached it: those
        // staying through it and those leaving there.
        int in_team = row.size;
        for (int r = 0; r < ROUNDS; ++r) {
            EXPECT_EQ(arrived[static_cast<std::size_t>(r)].load(), in_team) << "round " << r;
            int leaving = 0;
            for (const int at : row.leave_at)
                if (at == r) ++leaving;
            in_team = std::max(1, in_team - leaving);
        }
    }
}

// A thread that shares its core with a busy one is told so within a few of
// the scheduler's turns.
TEST(CoreWatch, AThreadSharingItsCoreWithABusyOneIsKeptOff)
{
    bool found = false;
    const cpu_set_t one = testbusy::first_core(found);
    ASSERT_TRUE(found);
    bool kept_off = false;
    {
        const testbusy::BusyLoop busy(one);
        std::thread watched([&] {
            if (!testbusy::pin_to(one)) return;
            numeric::CoreWatch watch;
            // Bounded: five seconds of work is hundreds of the scheduler's turns.
            const double t0 = now();
            volatile double x = 1.0;
            while (!kept_off && now() - t0 < 5.0) {
                for (int k = 0; k < 10000; ++k) x = x * 1.0000001 + 1e-9;
                kept_off = watch.kept_off();
            }
        });
        watched.join();
    }
    if (access("/proc/thread-self/schedstat", R_OK) != 0) GTEST_SKIP() << "the kernel keeps no scheduler statistics";
    EXPECT_TRUE(kept_off);
}

// A wait longer than its spin: the waiter sleeps, and the value stored
// 30 ms later (a hundred times the spin) wakes it with that value.
TEST(TeamWait, AWaitLongerThanItsSpinIsWokenByTheValue)
{
    std::atomic<int> value{0};
    std::thread later([&] {
        usleep(30000);
        numeric::team_publish(value, 1);
        usleep(30000);
        numeric::team_publish(value, 3);
    });
    const double t0 = now();
    numeric::team_wait_change(value, 0);
    EXPECT_GE(value.load(), 1);
    numeric::team_wait_for(value, 3);
    EXPECT_EQ(value.load(), 3);
    EXPECT_GE(now() - t0, 0.055);
    later.join();
}

// An open team's items, claimed one at a time, are each done once, by
// whichever members joined; when the call returns no member is at work.
// The first member may find every item gone to the others, or take them
// all itself while the kept threads are still asleep.
TEST(RunOpenTeam, EveryItemIsDoneOnceAndNoMemberOutlivesTheCall)
{
    for (const int size : {1, 2, 4}) {
        for (const int items : {0, 1, 3, 64}) {
            SCOPED_TRACE(testing::Message() << "a team of " << size << ", " << items << " items");
            std::vector<std::atomic<int>> done(static_cast<std::size_t>(items));
            std::atomic<int> next{0}, working{0};
            numeric::run_open_team(size, [&](const TeamMember& m) {
                EXPECT_EQ(m.size, 1);
                working.fetch_add(1);
                for (int k = next.fetch_add(1); k < items; k = next.fetch_add(1)) {
                    done[static_cast<std::size_t>(k)].fetch_add(1);
                    usleep(200);
                }
                working.fetch_sub(1);
            });
            EXPECT_EQ(working.load(), 0);
            for (const auto& d : done) EXPECT_EQ(d.load(), 1);
        }
    }
}

// What a member throws reaches the caller once every member has returned,
// and the team runs again afterwards.
TEST(RunTeam, AMembersExceptionReachesTheCallerAndTheTeamRunsAgain)
{
    std::atomic<int> returned{0};
    EXPECT_THROW(numeric::run_team(3,
                                   [&](const TeamMember& m) {
                                       m.barrier();
                                       returned.fetch_add(1);
                                       if (m.id == 2) throw std::runtime_error("member 2");
                                   }),
                 std::runtime_error);
    EXPECT_EQ(returned.load(), 3);
    std::atomic<int> again{0};
    numeric::run_team(3, [&](const TeamMember&) { again.fetch_add(1); });
    EXPECT_EQ(again.load(), 3);
}

// A child of fork() has none of its parent's kept threads: its teams start
// their own and run as the parent's do.
TEST(RunTeam, AForkedChildRunsTeamsOfItsOwn)
{
    numeric::run_team(2, [](const TeamMember&) {});   // the parent's kept thread
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::atomic<int> members{0};
        numeric::run_team(2, [&](const TeamMember& m) {
            m.barrier();
            members.fetch_add(1);
        });
        _exit(members.load() == 2 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
