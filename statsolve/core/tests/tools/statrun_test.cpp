// Statrun as a program on damaged copies of the shipped pushover example:
// how a run ends (the displacement bound, refused input, a case it may not
// write, a full disk, a log that cannot be written), what it says, and what
// it leaves of the results of the run before it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "platform/testkit/full_disk.h"
#include "platform/testkit/ordinary_user.h"
#include "platform/testkit/testkit.h"

namespace fs = std::filesystem;

namespace {

using testkit::lines_of;
using testkit::read_file;
using testkit::replace_in;
using testkit::write_file;

// VARDO_TEST_DATA is statsolve/core/tests/data, which need not exist: the
// source root is found by name, not through it.
const fs::path EXAMPLE =
    fs::path(VARDO_TEST_DATA).parent_path().parent_path().parent_path().parent_path() / "examples" / "pushover";

// The example's result files, each written before a run as an "old" one.
const char* const RESULTS[] = {"nofc_s.out", "disp_s.out", "stsp_s.out", "engy_s.out", "pd_s.out"};

struct Outcome {
    int status = -1;
    std::string out, err;
};

// A copy of the example in a fresh folder, with old results, and Statrun
// started there (TMP pointing at it) on the elasto-plastic analysis.
class PushoverCase {
public:
    explicit PushoverCase(const std::string& name) : folder_(testkit::scratch() / name)
    {
        fs::create_directories(folder_);
        for (const auto& entry : fs::directory_iterator(EXAMPLE))
            fs::copy_file(entry.path(), folder_ / entry.path().filename());
        for (const char* r : RESULTS) write_file(folder_ / r, std::string("old ") + r + "\n");
        std::string path = (folder_ / "pushover.ctl").string();
        path.resize(550, ' ');
        write_file(folder_ / "vardosys.xxx", "       3\n" + path + "\n");
    }
    fs::path operator/(const std::string& name) const { return folder_ / name; }
    const fs::path& folder() const { return folder_; }

    // ordinary_user: run as user and group 65534 (status 77 when that is
    // impossible or the folder cannot be reached then). Threads that sleep
    // at the barriers: the run's team shares a busy machine with other tests.
    Outcome run(bool ordinary_user = false) const
    {
        const testkit::ProgramRun r = testkit::run_in_case(fs::path(VARDO_BIN_DIR) / "Statrun", "Statrun", folder_,
                                                           ordinary_user, {{"OMP_WAIT_POLICY", "passive"}});
        return Outcome{r.status, r.out, r.err};
    }

    std::map<std::string, std::string> results() const
    {
        std::map<std::string, std::string> m;
        for (const char* r : RESULTS) m[r] = read_file(folder_ / r);
        return m;
    }
    std::map<std::string, std::string> old_results() const
    {
        std::map<std::string, std::string> m;
        for (const char* r : RESULTS) m[r] = std::string("old ") + r + "\n";
        return m;
    }

private:
    fs::path folder_;
};

// The record of a kind in a case control file ("" when none).
std::string record_of(const std::string& ctl, const std::string& kind)
{
    for (const std::string& line : lines_of(ctl))
        if (line.size() > 11 && line.substr(5, kind.size()) == kind) return line;
    return "";
}

// Loads a hundred times the example's: the elastic first steps already pass
// the 20 cm bound of soutcl. The step that passed it is the last on file,
// its results are stamped, and the terminal, the exit status and the log
// say that the bound, not the loading, ended the run.
TEST(Statrun, TheDisplacementBoundEndsTheRunWithTheStepThatPassedIt)
{
    PushoverCase c("statrun_bound");
    replace_in(c / "sload1.dat", "3 5.0 ", "3 500.0 ");
    replace_in(c / "sload1.dat", "5 10.0 ", "5 1000.0 ");
    const Outcome r = c.run();
    ASSERT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_NE(r.out.find("code 36 (the largest displacement passed the bound"), std::string::npos) << r.out;
    const std::string log = read_file(c / "SOUTPUT");
    EXPECT_NE(log.find("最大変位が制限値を超えたため解析を終了します。"), std::string::npos);
    // Every figure of the run's log printed, none as a field of asterisks.
    EXPECT_EQ(log.find("****"), std::string::npos);
    EXPECT_NE(r.out.find("(0 of them unconverged)"), std::string::npos) << r.out;
    // One line per written step: the bound falls inside the first chunk of
    // ten steps, whose last step is never reached.
    const std::vector<std::string> pd = lines_of(read_file(c / "pd_s.out"));
    ASSERT_EQ(pd.size(), 1u);
    EXPECT_GT(std::stod(pd[0].substr(28, 14)), 0.0);
    for (const char* name : RESULTS) {
        SCOPED_TRACE(name);
        EXPECT_NE(read_file(c / name), std::string("old ") + name + "\n");
    }
    // Every written kind stamped: the example's descriptions are gone.
    const std::string ctl = read_file(c / "pushover.ctl");
    EXPECT_EQ(ctl.find("Load factors"), std::string::npos);
    EXPECT_EQ(ctl.find("Displacements"), std::string::npos);
}

// Magnitudes no structure has, a section capacity of 1e-21 (a slip for 0,
// whose plasticity ratios would pass the 4-byte reals of stsp_s) or static
// loads of 1e-30 and 1e30: the run stops with the reader's code and a log
// line naming the file, the record and the value; no result is replaced or
// stamped.
TEST(Statrun, MagnitudesNoStructureHasAreRefusedWithTheirRecord)
{
    struct Row { const char *name, *file, *from, *to; int code; const char* log; };
    const Row rows[] = {
        // Values 11 to 13 of the beams' element record (record 12): ANP, AMPY, AMPZ.
        {"tiny capacity", "struct.dat", "40000.0 40000.0 0 0 0 0 0 0 0 0", "40000.0 40000.0 0 0 0 0 1e-21 1e-21 1e-21 0",
         13, "struct.dat レコード：      12 値：  1.0000E-21"},
        {"tiny load", "sload1.dat", "3 5.0 ", "3 1e-30 ", 23, "sload1.dat レコード：       2 値：  1.0000E-30"},
        {"huge load", "sload1.dat", "5 10.0 ", "5 1e30 ", 23, "sload1.dat レコード：       3 値：  1.0000E+30"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PushoverCase c("statrun_magnitude_" + std::to_string(&row - rows));
        replace_in(c / row.file, row.from, row.to);
        const std::map<std::string, std::string> before = c.results();
        const std::string ctl = read_file(c / "pushover.ctl");
        const Outcome r = c.run();
        EXPECT_EQ(r.status, 1) << r.out << r.err;
        EXPECT_NE(r.out.find("code " + std::to_string(row.code) + " "), std::string::npos) << r.out;
        EXPECT_NE(read_file(c / "SOUTPUT").find((c.folder() / row.log).string()), std::string::npos) << row.log;
        EXPECT_EQ(c.results(), before);
        EXPECT_EQ(read_file(c / "pushover.ctl"), ctl);
    }
}

// The second loading stage given no steps: the loading ends after the
// first stage's 20 steps, a run that ended by itself, whose results are
// written and stamped.
TEST(Statrun, AnEmptyStageEndsTheRunWithItsResultsStamped)
{
    PushoverCase c("statrun_empty_stage");
    replace_in(c / "scontl.dat", "      60       0       0       0       5\n", "       0       0       0       0       5\n");
    const Outcome r = c.run();
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("code 0 (the run ended by itself) after 20 load steps"), std::string::npos) << r.out;
    EXPECT_EQ(lines_of(read_file(c / "pd_s.out")).size(), 2u);   // every 10th step: 10 and 20
    const std::string ctl = read_file(c / "pushover.ctl");
    for (const char* name : RESULTS) {
        SCOPED_TRACE(name);
        EXPECT_NE(read_file(c / name), std::string("old ") + name + "\n");
        const std::string kind(name, std::string_view(name).find('.'));
        const std::string record = record_of(ctl, kind);
        ASSERT_GE(record.size(), 86u);
        EXPECT_NE(record.substr(66, 20), std::string(20, ' ')) << record;
    }
    EXPECT_EQ(ctl.find("Load factors"), std::string::npos);
}

// The upper storey's springs softening (third stiffness -0.06) and the load
// stage raised past their mechanism (load factor 5, 2 x 25 kN over the
// roof's 10 kN) by steps of 0.3: step 17 (5.1) finds no equilibrium and is
// carried, step 18 meets a tangent that is no longer positive definite and
// stops the run. Its steps stay viewable in the result files,
// but the case control file no longer stamps them: they are no whole run.
TEST(Statrun, ARunStoppedOnNonConvergenceKeepsItsStepsUnstamped)
{
    PushoverCase c("statrun_not_converged");
    replace_in(c / "struct.dat", "8 60.0 60.0 0.06", "8 60.0 60.0 -0.06");
    replace_in(c / "scontl.dat", "\n       0       1       1      20", "\n       0       1       0      27");
    replace_in(c / "scontl.dat", "    0.000000E+00    0.200000E+00", "    0.000000E+00    0.300000E+00");
    const Outcome r = c.run();
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("code 32 (a step did not converge; the run stopped) after 18 load steps"), std::string::npos)
        << r.out;
    const std::vector<std::string> pd = lines_of(read_file(c / "pd_s.out"));
    EXPECT_EQ(pd.size(), 2u);   // step 10, and 18, which stopped the run though not the last of its chunk
    for (const char* name : RESULTS) {
        SCOPED_TRACE(name);
        EXPECT_NE(read_file(c / name), std::string("old ") + name + "\n");
        const std::string kind(name, std::string_view(name).find('.'));
        const std::string record = record_of(read_file(c / "pushover.ctl"), kind);
        ASSERT_GE(record.size(), 86u);
        EXPECT_EQ(record.substr(66, 20), std::string(20, ' ')) << record;
    }
}

// Input the run refuses: it stops before any result file is opened, says
// the code with its meaning, and leaves the old results and the case
// control file as they were.
TEST(Statrun, RefusedInputLeavesTheOldResultsAndTheCaseAlone)
{
    struct Case {
        const char* name;
        const char* file;
        const char* from;
        const char* to;
        int code;
    };
    const std::string blank_counts = std::string(20, ' ') + "\n";
    const Case cases[] = {
        // A record written twice after a count that was not raised.
        {"longer_case_file", "pushover.ctl", "      12\n", "      11\n", 2},
        // Cut short: the count line says two records more than remain.
        {"cut_case_file", "pushover.ctl", "      12\n", "      14\n", 2},
        // Blanks read as zeros: a control file of no stages would run no
        // step and empty every result.
        {"scontl_counts_blank", "scontl.dat", "        53        38\n", blank_counts.c_str(), 3},
        {"soutcl_counts_blank", "soutcl.dat", "        27         2\n", blank_counts.c_str(), 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        PushoverCase c(std::string("statrun_") + k.name);
        replace_in(c / k.file, k.from, k.to);
        const std::string ctl_before = read_file(c / "pushover.ctl");
        const Outcome r = c.run();
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find("code " + std::to_string(k.code) + " ("), std::string::npos) << r.out;
        EXPECT_EQ(c.results(), c.old_results());
        EXPECT_EQ(read_file(c / "pushover.ctl"), ctl_before);
    }
}

// The case control file may not be rewritten: the stamps could not follow
// the results, so the run stops before it opens any of them.
TEST(Statrun, ACaseControlFileThatCannotBeRewrittenStopsTheRunFirst)
{
    PushoverCase c("statrun_read_only_ctl");
    const std::string ctl_before = read_file(c / "pushover.ctl");
    fs::permissions(c / "pushover.ctl", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The superuser writes read-only files: the run goes as an ordinary
    // user, who must own the case folder.
    if (!testkit::hand_to_ordinary_user(c.folder())) GTEST_SKIP();
    const Outcome r = c.run(true);
    if (r.status == 77) GTEST_SKIP() << "the case folder cannot be reached as an ordinary user";
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("code 48 (the case control file cannot be rewritten"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("after 0 load steps"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("cannot be rewritten"), std::string::npos) << r.err;
    EXPECT_EQ(c.results(), c.old_results());
    EXPECT_EQ(read_file(c / "pushover.ctl"), ctl_before);
}

// A case folder that cannot take new files: refused before any step is
// computed, with the reason.
TEST(Statrun, AReadOnlyCaseFolderIsRefusedBeforeAnyStep)
{
    PushoverCase c("statrun_read_only_folder");
    // The folder stays the superuser's; the ordinary user reads it only.
    fs::permissions(c.folder(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    if (geteuid() != 0) GTEST_SKIP() << "needs the superuser to run as another user";
    const Outcome r = c.run(true);
    if (r.status == 77) GTEST_SKIP() << "the case folder cannot be reached as an ordinary user";
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("code 26 (a result file cannot be created in the case folder) after 0 load steps"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.err.find("read-only"), std::string::npos) << r.err;
    EXPECT_EQ(c.results(), c.old_results());
}

// A full disk under the displacements' file (a small file system of its
// own, named by a full path): the run fails with its reason, the old file
// stays, and its stamp is not renewed.
TEST(Statrun, AFullDiskFailsTheRunAndKeepsTheOldFile)
{
    PushoverCase c("statrun_full_disk");
    const testkit::FullDisk full_disk("disp_s.out", "old disp_s.out\n");
    if (!full_disk.mounted()) GTEST_SKIP() << "no small file system can be mounted here";
    const fs::path disk = full_disk.path();
    std::string full = (disk / "disp_s.out").string();
    full.resize(50, ' ');
    replace_in(c / "pushover.ctl", "disp_s.out" + std::string(40, ' '), full);
    const std::string disp_record = record_of(read_file(c / "pushover.ctl"), "disp_s");
    const Outcome r = c.run();
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_TRUE(r.out.find("code 45 (") != std::string::npos || r.out.find("code 49 (") != std::string::npos)
        << r.out;
    EXPECT_NE(r.err.find("disp_s.out"), std::string::npos) << r.err;
    EXPECT_EQ(read_file(disk / "disp_s.out"), "old disp_s.out\n");
    EXPECT_EQ(record_of(read_file(c / "pushover.ctl"), "disp_s"), disp_record);
}

// The log on a full disk: the reason of the failure reaches standard error.
TEST(Statrun, ALogThatCannotBeWrittenGivesTheReasonOnStandardError)
{
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    PushoverCase c("statrun_full_log");
    fs::create_symlink("/dev/full", c / "SOUTPUT");
    const std::string ctl_before = read_file(c / "pushover.ctl");
    const Outcome r = c.run();
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("code 45 ("), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("SOUTPUT"), std::string::npos) << r.err;
    EXPECT_EQ(c.results(), c.old_results());
    EXPECT_EQ(read_file(c / "pushover.ctl"), ctl_before);
}

}  // namespace
