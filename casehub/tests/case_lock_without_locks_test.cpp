// One writer at a time for a case control file on a file system that keeps
// no locks. In this test program every flock fails as it fails on an NFS
// share whose lock daemon is not running (ENOLCK): the writers then take
// turns by the lock file beside the case control file. Pairs of writers
// each load, stamp a kind of their own and rewrite, and both stamps stay;
// a lock file whose process has ended is taken over; a live holder is
// waited for and then refused, the message naming the file system's limit
// and the lock file; a lock file that cannot be made refuses the write.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <string>
#include <vector>

#include <cstdio>

#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include "casehub/case_lock.h"
#include "casehub/case_records.h"
#include "casehub/session.h"
#include "casehub/tests/other_writer.h"
#include "casehub/tests/test_util.h"
#include "platform/text/text.h"

// The file system's answer to every lock of this program.
extern "C" int flock(int, int) noexcept
{
    errno = ENOLCK;
    return -1;
}

// While set, every link of this program fails as on a file system that
// makes no hard links; otherwise links are the system's own.
static bool links_fail = false;
extern "C" int link(const char* from, const char* to) noexcept
{
    if (links_fail) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_link, from, to));
}

namespace {

using namespace casehub_test;

struct WithoutLocks : CaseTest {
    TempDir dir{testkit::scratch(), "case_lock_without_locks"};
    std::string ctl() const { return (dir.path() / "case.ctl").string(); }
    fs::path lock_file() const { return dir.path() / ".case.ctl.lock"; }
    void SetUp() override
    {
        CaseTest::SetUp();
        write_file(dir.path() / "case.ctl",
                   control_file({title_record("Frame A"), kind_record("omeg_d", "omeg_d.out"),
                                 kind_record("disp_d", "disp_d.dat")}));
    }
    // The lock file as a process of `pid` that started at `started` on
    // `host` would have left it.
    void leave_lock_file(long pid, unsigned long long started, const std::string& host) const
    {
        write_file(lock_file(), std::to_string(pid) + " " + std::to_string(started) + " " + host + "\n");
    }
    static std::string host()
    {
        char name[256] = {};
        ::gethostname(name, sizeof name - 1);
        return name;
    }
};

TEST_F(WithoutLocks, FlockFailsInThisProgram)
{
    std::FILE* f = std::fopen(ctl().c_str(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(flock(::fileno(f), 2), -1);   // LOCK_EX
    EXPECT_EQ(errno, ENOLCK);
    std::fclose(f);
}

// Two solvers at once, as Modesolve and Stepsolve stamp one case: each
// loads, stamps its own result kind a while later and rewrites. Without a
// lock, the one that rewrites last writes back the other's load and drops
// its stamp.
TEST_F(WithoutLocks, PairsOfWritersKeepEachOthersStamps)
{
    constexpr int PAIRS = 20;
    const auto writer = [this](const char* kind, const std::string& stamp) {
        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        bool ok = false;
        {
            const casehub::CaseControlHold hold(ctl());
            casehub::Session s;
            if (hold && s.load(ctl()).result) {
                ::usleep(20 * 1000);   // the run between its load and its stamp
                s.stamp(s.find(kind), stamp);
                ok = s.rewrite().ok();
            }
        }
        ::_exit(ok ? 0 : 1);
    };
    int lost = 0;
    for (int pair = 0; pair < PAIRS; ++pair) {
        const std::string first = "2027010" + std::to_string(pair % 10) + " /00:00:01  ";
        const std::string second = "2027010" + std::to_string(pair % 10) + " /00:00:02  ";
        const pid_t a = writer("omeg_d", first);
        const pid_t b = writer("disp_d", second);
        EXPECT_EQ(exit_status(a), 0);
        EXPECT_EQ(exit_status(b), 0);
        std::vector<std::string> records;
        ASSERT_TRUE(casehub::read_case_control_file(ctl(), records).result);
        ASSERT_EQ(records.size(), 3u);
        if (casehub::record_description(records[1]) != first || casehub::record_description(records[2]) != second)
            ++lost;
    }
    EXPECT_EQ(lost, 0) << "pairs that lost a stamp, of " << PAIRS;
    EXPECT_FALSE(fs::exists(lock_file())) << "each hold removes its lock file";
}

TEST_F(WithoutLocks, ALockFileOfAProcessThatEndedIsTakenOver)
{
    const pid_t ended = ::fork();
    if (ended == 0) ::_exit(0);
    exit_status(ended);
    struct Case {
        const char* what;
        long pid;
        unsigned long long started;
    };
    const Case cases[] = {
        {"a process number no process has", static_cast<long>(ended), 0},
        // This process's number, but a start time it does not have: the
        // number was given again to another process.
        {"a number taken by another process since", static_cast<long>(::getpid()), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        leave_lock_file(c.pid, c.started, host());
        {
            const casehub::CaseControlHold hold(ctl(), 0);
            EXPECT_TRUE(hold) << hold.result().message;
            EXPECT_TRUE(casehub::holds_case_control_file(ctl()));
            EXPECT_NE(read_file(lock_file()).find(std::to_string(::getpid()) + " "), std::string::npos);
        }
        EXPECT_FALSE(fs::exists(lock_file()));
    }
}

static long now_ms()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// The point at which the writer below ends itself, as a kill would end it.
static casehub::LockFileStep kill_at = casehub::LockFileStep::made;
static int passes_left = 0;   // times the point is passed before the kill
static void die_at(casehub::LockFileStep step)
{
    if (step == kill_at && passes_left-- == 0) ::kill(::getpid(), SIGKILL);
}

// A writer killed at each point of making its lock file, with links (the
// name written before the lock file takes its name) and without (the lock
// file made first, then named): the next writer gets the case, at once
// where the lock file is missing or names the dead writer, after a second
// where it was left empty; the lock file goes with that writer's hold.
TEST_F(WithoutLocks, AWriterKilledAtEachPointOfItsLockFileLeavesTheCaseToTheNext)
{
    using Step = casehub::LockFileStep;
    struct Row {
        const char* what;
        bool no_links;
        Step step;
        bool empty_left;   // the kill leaves an empty lock file
        int passes = 0;    // without links, the writer's own file is made first
    };
    const Row rows[] = {
        {"made its own file", false, Step::made, false},
        {"named itself in its own file", false, Step::named, false},
        {"linked it in as the lock file", false, Step::linked, false},
        {"made the lock file, no links", true, Step::made, true, 1},
        {"named itself in the lock file, no links", true, Step::linked, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        links_fail = row.no_links;
        kill_at = row.step;
        passes_left = row.passes;
        const pid_t writer = ::fork();
        if (writer == 0) {
            casehub::lock_file_step_hook = die_at;
            const casehub::CaseControlHold hold(ctl(), 0);
            ::_exit(3);   // not reached: the hook ends the writer
        }
        EXPECT_EQ(exit_status(writer), -1) << "killed by its signal";
        ASSERT_EQ(fs::exists(lock_file()) && fs::file_size(lock_file()) == 0, row.empty_left);
        const long start = now_ms();
        {
            const casehub::CaseControlHold hold(ctl(), 3000);
            EXPECT_TRUE(hold) << hold.result().message;
            EXPECT_NE(read_file(lock_file()).find(std::to_string(::getpid()) + " "), std::string::npos);
        }
        if (row.empty_left) {
            EXPECT_GE(now_ms() - start, 1000) << "a lock file being made is left alone";
        }
        EXPECT_FALSE(fs::exists(lock_file()));
        for (const auto& f : fs::directory_iterator(dir.path()))
            EXPECT_EQ(f.path().filename().string().find(".case.ctl.lock"), std::string::npos)
                << f.path() << ": the dead writer's own file is removed";
    }
    links_fail = false;
}

// An empty lock file: one a writer is making this instant is waited for
// and the waiter refused; one older than the wait was left by a writer
// that ended before it named itself, and is taken over.
TEST_F(WithoutLocks, AnEmptyLockFileIsTakenOverOnceOlderThanTheWait)
{
    write_file(lock_file(), "");
    {
        const casehub::CaseControlHold hold(ctl(), 100);
        EXPECT_FALSE(hold);
        EXPECT_NE(hold.result().message.find("which a writer that the lock file does not name has held longer than "
                                             "100 ms"),
                  std::string::npos)
            << hold.result().message;
    }
    // Made 20 s ago: older than half a wait of 10 s.
    const timeval times[2] = {{::time(nullptr) - 20, 0}, {::time(nullptr) - 20, 0}};
    ASSERT_EQ(::utimes(lock_file().c_str(), times), 0);
    {
        const casehub::CaseControlHold hold(ctl(), 10000);
        EXPECT_TRUE(hold) << hold.result().message;
    }
    EXPECT_FALSE(fs::exists(lock_file()));
}

TEST_F(WithoutLocks, ALiveHolderIsWaitedForThenRefusedNamingTheLimit)
{
    const std::string before = read_file(dir.path() / "case.ctl");
    const std::string limit = ctl() + ": the file system keeps no locks (flock: No locks available), so the writers "
                                      "of the case take turns by the lock file " + lock_file().string() + ", which ";
    const OtherWriter holder = other_writer(ctl(), "Stepsolve", 5000);
    ASSERT_TRUE(holder.holds);
    {
        const casehub::CaseControlHold hold(ctl(), 100);
        EXPECT_FALSE(hold);
        EXPECT_EQ(hold.result().message,
                  limit + "Stepsolve (process " + std::to_string(holder.pid) + ") has held longer than 100 ms");
    }
    ::kill(holder.pid, SIGKILL);
    exit_status(holder.pid);
    EXPECT_EQ(read_file(dir.path() / "case.ctl"), before);

    // A process of another machine cannot be asked whether it runs.
    leave_lock_file(4242, 1, "another-machine");
    const casehub::CaseControlHold other(ctl(), 100);
    EXPECT_FALSE(other);
    EXPECT_EQ(other.result().message,
              limit + "a program on another-machine (process 4242) has held longer than 100 ms");
    fs::remove(lock_file());
    EXPECT_TRUE(casehub::CaseControlHold(ctl(), 0));
}

TEST_F(WithoutLocks, HoldsNestAndEndAtTheRewrite)
{
    std::vector<std::string> records;
    ASSERT_TRUE(casehub::read_case_control_file(ctl(), records).result);
    const casehub::CaseControlHold outer(ctl());
    ASSERT_TRUE(outer);
    const casehub::CaseControlHold inner(ctl(), 0);
    EXPECT_TRUE(inner) << "a hold within the process's own waits for nothing";
    const OtherWriter other = other_writer(ctl(), "Dynsolve", 0);
    EXPECT_FALSE(other.holds);
    exit_status(other.pid);
    ASSERT_TRUE(casehub::write_case_control_file(ctl(), records));
    EXPECT_FALSE(casehub::holds_case_control_file(ctl()));
    EXPECT_FALSE(fs::exists(lock_file()));
}

// A case reached through a symbolic link and through its own name: both
// writers meet at the one lock file beside the file itself.
TEST_F(WithoutLocks, WritersOfBothNamesOfACaseMeetAtOneLockFile)
{
    const fs::path link = dir.path() / "link.ctl";
    fs::create_symlink(dir.path() / "case.ctl", link);
    const OtherWriter holder = other_writer(link.string(), "Stepsolve", 5000);
    ASSERT_TRUE(holder.holds);
    EXPECT_TRUE(fs::exists(lock_file()));
    EXPECT_FALSE(casehub::CaseControlHold(ctl(), 100));
    ::kill(holder.pid, SIGKILL);
    exit_status(holder.pid);
}

// A case control file whose name leaves no room for ".NAME.lock" in the
// folder (a name takes at most 255 bytes): no second writer could be kept
// out, so no writer goes on.
TEST_F(WithoutLocks, ALockFileThatCannotBeMadeRefusesTheWrite)
{
    const fs::path long_name = dir.path() / (std::string(250, 'c') + ".ctl");
    fs::copy_file(dir.path() / "case.ctl", long_name);
    const casehub::CaseControlHold hold(long_name.string(), 0);
    EXPECT_FALSE(hold);
    const std::string lock = (dir.path() / ("." + long_name.filename().string() + ".lock")).string();
    EXPECT_EQ(hold.result().message, long_name.string() +
                                         ": the file system keeps no locks (flock: No locks available), so the "
                                         "writers of the case take turns by the lock file " + lock +
                                         ", which cannot be made (File name too long); no second writer could be "
                                         "kept out");
}

// The keep of a case by a Casehub: the keep file names its process.
TEST_F(WithoutLocks, AKeptCaseIsSeenAsKeptUntilItsKeeperEnds)
{
    const OtherWriter keeper = other_writer(ctl(), "Casehub", 5000, {}, true);
    ASSERT_TRUE(keeper.holds);
    const casehub::CaseKeeper k = casehub::case_keeper(ctl());
    EXPECT_TRUE(k.kept);
    EXPECT_EQ(k.who, "Casehub (process " + std::to_string(keeper.pid) + ")");
    EXPECT_FALSE(casehub::keep_case(ctl()));
    ::kill(keeper.pid, SIGKILL);
    exit_status(keeper.pid);
    EXPECT_FALSE(casehub::case_keeper(ctl()).kept);
    ASSERT_TRUE(casehub::keep_case(ctl()));
    EXPECT_TRUE(casehub::case_keeper(ctl()).self);
    casehub::let_case_go(ctl());
    EXPECT_FALSE(casehub::case_keeper(ctl()).kept);
}

}  // namespace
