// The end block's commit killed at each of its file events: before any,
// after the case control file loses the stamps, after each rename, after
// the stamps are set. Whatever the moment, the case holds the old results
// with their old stamps, or results without stamps, or the new results with
// new stamps; never new files under old stamps. A hidden replacement left
// by a kill between naming a file and renaming it is gone at the next run.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>

#include "consolesolvers/common/casefiles.h"
#include "consolesolvers/common/run.h"
#include "consolesolvers/tests/test_support.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace fs = std::filesystem;

namespace {

using contest::case_record;
using testkit::read_file;
using testkit::write_file;

const std::string OLD_STAMP = "01-JAN-20/00:00:00  ";

struct Commit : testing::Test {
    std::unique_ptr<testkit::TempDir> case_ = std::make_unique<testkit::TempDir>(fs::current_path(), "case");
    fs::path folder = case_->path();
    void TearDown() override { recio::close_all(); }
    std::string path(const std::string& name) const { return folder.filename().string() + "/" + name; }

    // A static run's case: two time-history results with old files and
    // old stamps, both written anew by the run.
    void write_case() const
    {
        const std::string records[] = {case_record(' ', "disp_d", "disp.out", ' ', OLD_STAMP),
                                       case_record(' ', "vel_d", "vel.out", ' ', OLD_STAMP)};
        write_file(folder / "case.ctl", "       2\n" + records[0] + "\n" + records[1] + "\n");
        write_file(folder / "disp.out", "old disp\n");
        write_file(folder / "vel.out", "old vel\n");
    }

    // The run: it opens its results, writes them and ends; killed after its
    // `kill_after`-th file event (never for a negative one).
    int commit(int kill_after) const
    {
        con::reset_globals();
        int mode = 0;
        std::string title;
        std::vector<int> flags(100);
        con::CTL_REGISTRY_IO_CON(mode, path("case.ctl"), title, flags, 100);
        if (mode != 0) return 2;
        con::ControlRecord control;
        control.IANAL = 1;
        int fail = 0;
        con::flcheck(con::result_units, fail, control);
        // Result kind k is written on unit k - 25 (slot k - 35), in records.
        recio::write_record(con::console_kinds().find("disp_d") - 25, std::string("new disp"));
        recio::write_record(con::console_kinds().find("vel_d") - 25, std::string("new vel"));
        int events = 0;
        con::after_commit_event = [&] {
            if (++events == kill_after) std::raise(SIGKILL);
        };
        return con::end_block(path("case.ctl"), 1);
    }
    // The run in a child process: its end status, -1 when it was killed.
    int run(int kill_after) const
    {
        return testkit::in_child([&] {
            try {
                return commit(kill_after);
            } catch (const std::exception&) {
                return 3;
            }
        });
    }

    // The description of a kind in the case control file as it stands.
    std::string stamp_of(const std::string& kind) const
    {
        const std::string text = read_file(folder / "case.ctl");
        const std::size_t at = text.find("||" + (kind + "      ").substr(0, 6) + "||");
        return at == std::string::npos ? "?" : text.substr(at + 63, 20);   // the record begins 3 before
    }
};

TEST_F(Commit, AKillAtAnyFileEventLeavesNoNewFileUnderAnOldStamp)
{
    // Events: the stamps cleared, disp renamed, vel renamed, stamps set.
    for (int kill_after = 0; kill_after <= 5; ++kill_after) {
        SCOPED_TRACE(kill_after);
        write_case();
        const int status = run(kill_after == 0 ? -1 : kill_after);
        const bool killed = kill_after >= 1 && kill_after <= 4;
        EXPECT_EQ(status, killed ? -1 : 0);
        const std::string disp = read_file(folder / "disp.out"), vel = read_file(folder / "vel.out");
        for (const char* kind : {"disp_d", "vel_d"}) {
            const std::string stamp = stamp_of(kind);
            const std::string& file = std::string(kind) == "disp_d" ? disp : vel;
            SCOPED_TRACE(kind);
            if (stamp == OLD_STAMP) {
                EXPECT_EQ(file.substr(0, 3), "old");
            } else if (stamp != std::string(20, ' ')) {
                EXPECT_NE(file.find("new"), std::string::npos);
                EXPECT_EQ(stamp.substr(2, 1), "-");   // DD-MON-YY/hh:mm:ss
            }
        }
        // Killed after the stamps were cleared and before they were set:
        // nothing stamped; a whole run stamps both new files.
        if (kill_after >= 1 && kill_after <= 3) {
            EXPECT_EQ(stamp_of("disp_d"), std::string(20, ' '));
            EXPECT_EQ(stamp_of("vel_d"), std::string(20, ' '));
        }
        if (!killed) {
            EXPECT_NE(disp.find("new disp"), std::string::npos);
            EXPECT_NE(vel.find("new vel"), std::string::npos);
        }
    }
}

TEST_F(Commit, AReplacementLeftUnderAHiddenNameIsGoneAtTheNextRun)
{
    write_case();
    write_file(folder / ".disp.out.0123456789ab", "left by a killed run\n");
    ASSERT_EQ(run(-1), 0);
    EXPECT_FALSE(fs::exists(folder / ".disp.out.0123456789ab"));
    EXPECT_NE(read_file(folder / "disp.out").find("new disp"), std::string::npos);
}

}  // namespace
