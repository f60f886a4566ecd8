// One writer at a time for a case control file: a second writer waits for
// the first one's rewrite and then loads what it wrote; one held too long
// is refused with its holder named; holds of one file nest in a process and
// end at its rewrite. The other writer is a process of its own, named as a
// solver is.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "casehub/case_lock.h"
#include "casehub/case_records.h"
#include "casehub/session.h"
#include "casehub/tests/test_util.h"
#include "platform/text/text.h"

namespace {

using namespace casehub_test;

// A process named `name` that takes the hold of `ctl` (waiting not at all),
// keeps it `ms` milliseconds, rewrites the file with `records` when they
// are given, and ends. Returned once the process said whether it holds.
struct OtherWriter {
    pid_t pid = -1;
    bool holds = false;
};
OtherWriter other_writer(const std::string& ctl, const char* name, int ms, const std::vector<std::string>& records = {})
{
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_NAME, name);
        ::close(pipe_fds[0]);
        bool wrote = true;
        {
            const casehub::CaseControlHold hold(ctl, 0);
            const char said = hold ? 'y' : 'n';
            if (::write(pipe_fds[1], &said, 1) != 1) ::_exit(2);
            ::usleep(static_cast<useconds_t>(ms) * 1000);
            if (hold && !records.empty()) wrote = casehub::write_case_control_file(ctl, records).ok();
        }
        ::_exit(wrote ? 0 : 1);
    }
    ::close(pipe_fds[1]);
    char said = 'n';
    const bool read = ::read(pipe_fds[0], &said, 1) == 1;
    ::close(pipe_fds[0]);
    return OtherWriter{pid, read && said == 'y'};
}

int exit_status(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

struct CaseLockTest : CaseTest {
    TempDir dir{testkit::scratch(), "case_lock"};
    std::string ctl() const { return (dir.path() / "case.ctl").string(); }
    const std::string stamp = "20261231 /23:59:58  ";
    void SetUp() override
    {
        CaseTest::SetUp();
        write_file(dir.path() / "case.ctl",
                   control_file({title_record("Frame A"), kind_record("struct", "struct.dat"),
                                 kind_record("disp_d", "disp_d.dat")}));
    }
};

// The lost stamp of two solvers side by side: the second writer loads only
// after the first one's rewrite, so its own rewrite keeps that stamp.
TEST_F(CaseLockTest, ASecondWriterWaitsForTheFirstAndKeepsWhatItWrote)
{
    const OtherWriter first = other_writer(
        ctl(), "Stepsolve", 300,
        {title_record("Frame A"), kind_record("struct", "struct.dat"), kind_record("disp_d", "disp_d.dat", ' ', ' ', stamp)});
    ASSERT_TRUE(first.holds);

    const casehub::CaseControlHold hold(ctl());
    ASSERT_TRUE(hold) << hold.result().message;
    casehub::Session s;
    ASSERT_TRUE(s.load(ctl()).result);
    const int disp_d = s.find("disp_d");
    EXPECT_EQ(s.entry(disp_d).description, stamp);   // the first writer's rewrite, not the file before it
    s.stamp(s.find("struct"), "20270101 /00:00:01  ");
    ASSERT_TRUE(s.rewrite());
    EXPECT_EQ(exit_status(first.pid), 0);

    std::vector<std::string> records;
    ASSERT_TRUE(casehub::read_case_control_file(ctl(), records).result);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(casehub::record_description(records[1]).substr(0, 18), "20270101 /00:00:01");
    EXPECT_EQ(casehub::record_description(records[2]).substr(0, 18), stamp.substr(0, 18));
}

TEST_F(CaseLockTest, AWriterHeldTooLongIsRefusedWithItsHolderNamed)
{
    const OtherWriter holder = other_writer(ctl(), "Modesolve", 5000);
    ASSERT_TRUE(holder.holds);
    const std::string before = read_file(dir.path() / "case.ctl");

    const casehub::CaseControlHold hold(ctl(), 100);
    EXPECT_FALSE(hold);
    EXPECT_EQ(hold.result().message, ctl() + ": the case control file is being rewritten by Modesolve (process " +
                                         std::to_string(holder.pid) + "), which has held it longer than 100 ms");
    EXPECT_EQ(read_file(dir.path() / "case.ctl"), before);

    ::kill(holder.pid, SIGKILL);
    exit_status(holder.pid);
    const casehub::CaseControlHold after(ctl(), 0);
    EXPECT_TRUE(after) << "the lock of a killed holder goes with it";
}

TEST_F(CaseLockTest, HoldsOfOneFileNestInAProcessAndEndAtItsRewrite)
{
    const auto other_gets_it = [this] {
        const OtherWriter w = other_writer(ctl(), "Dynsolve", 0);
        exit_status(w.pid);
        return w.holds;
    };
    std::vector<std::string> records;
    ASSERT_TRUE(casehub::read_case_control_file(ctl(), records).result);
    {
        const casehub::CaseControlHold outer(ctl());
        const casehub::CaseControlHold inner(ctl(), 0);
        ASSERT_TRUE(outer);
        EXPECT_TRUE(inner) << "a hold within the process's own waits for nothing";
        EXPECT_TRUE(casehub::holds_case_control_file(ctl()));
        EXPECT_FALSE(other_gets_it());

        // The rewrite replaces the file: the holds around it end with it.
        ASSERT_TRUE(casehub::write_case_control_file(ctl(), records));
        EXPECT_FALSE(casehub::holds_case_control_file(ctl()));
        EXPECT_TRUE(other_gets_it());
    }
    {
        const casehub::CaseControlHold held(ctl());
        EXPECT_TRUE(casehub::holds_case_control_file(ctl()));
    }
    EXPECT_FALSE(casehub::holds_case_control_file(ctl()));

    // A file that is not there (a new case) has nothing to hold.
    const std::string missing = (dir.path() / "new.ctl").string();
    const casehub::CaseControlHold none(missing, 0);
    EXPECT_TRUE(none);
    EXPECT_FALSE(casehub::holds_case_control_file(missing));
    EXPECT_TRUE(casehub::CaseControlHold(std::string(20, ' '), 0));
}

// A writer without a hold of its own (a rewrite alone) does not come
// between another writer's load and rewrite either.
TEST_F(CaseLockTest, ARewriteAloneWaitsForAHeldLoad)
{
    const OtherWriter first = other_writer(
        ctl(), "Statsolve", 300,
        {title_record("Frame A"), kind_record("struct", "struct.dat"), kind_record("disp_d", "disp_d.dat", ' ', ' ', stamp)});
    ASSERT_TRUE(first.holds);
    const std::vector<std::string> mine{title_record("Frame B"), kind_record("struct", "struct.dat"),
                                        kind_record("disp_d", "disp_d.dat")};
    ASSERT_TRUE(casehub::write_case_control_file(ctl(), mine));
    EXPECT_EQ(exit_status(first.pid), 0);
    std::vector<std::string> records;
    ASSERT_TRUE(casehub::read_case_control_file(ctl(), records).result);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(text::rtrim(casehub::record_name(records[0])), "Frame B") << "the rewrite went after the held one";
}

}  // namespace
