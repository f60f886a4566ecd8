// One writer at a time for a case control file: a second writer waits for
// the first one's rewrite and then loads what it wrote; one held too long
// is refused with its holder named; holds of one file nest in a process and
// end at its rewrite. The other writer is a process of its own, named as a
// solver is. A case kept by a Casehub is seen as kept by every other
// process until that Casehub lets it go or ends, however it ends.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <unistd.h>

#include "casehub/case_lock.h"
#include "casehub/case_records.h"
#include "casehub/session.h"
#include "casehub/tests/other_writer.h"
#include "casehub/tests/test_util.h"
#include "platform/text/text.h"

namespace {

using namespace casehub_test;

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

TEST_F(CaseLockTest, AKeptCaseIsSeenAsKeptUntilItsKeeperEnds)
{
    EXPECT_FALSE(casehub::case_keeper(ctl()).kept) << "nothing keeps a case at first";
    const OtherWriter keeper = other_writer(ctl(), "Casehub", 5000, {}, true);
    ASSERT_TRUE(keeper.holds);
    const std::string named = "Casehub (process " + std::to_string(keeper.pid) + ")";
    casehub::CaseKeeper k = casehub::case_keeper(ctl());
    EXPECT_TRUE(k.kept);
    EXPECT_FALSE(k.self);
    EXPECT_EQ(k.who, named);
    const recio::Result second = casehub::keep_case(ctl());
    EXPECT_FALSE(second);
    EXPECT_EQ(second.message, ctl() + ": the case is kept by " + named);

    // A keeper killed on its way keeps nothing: its lock goes with it.
    ::kill(keeper.pid, SIGKILL);
    exit_status(keeper.pid);
    EXPECT_TRUE(fs::exists(dir.path() / ".case.ctl.held")) << "the file it left";
    EXPECT_FALSE(casehub::case_keeper(ctl()).kept);

    ASSERT_TRUE(casehub::keep_case(ctl()));
    EXPECT_TRUE(casehub::keep_case(ctl())) << "kept again by its keeper: nothing more";
    k = casehub::case_keeper(ctl());
    EXPECT_TRUE(k.kept);
    EXPECT_TRUE(k.self);
    const OtherWriter refused = other_writer(ctl(), "Casehub", 0, {}, true);
    EXPECT_FALSE(refused.holds);
    exit_status(refused.pid);
    casehub::let_case_go(ctl());
    EXPECT_FALSE(fs::exists(dir.path() / ".case.ctl.held"));
    EXPECT_FALSE(casehub::case_keeper(ctl()).kept);
}

}  // namespace
