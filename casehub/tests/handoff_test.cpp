// The hand-off file: its folder rule, its bytes, reading it back.
#include "casehub/handoff.h"
#include "casehub/session.h"

#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "test_util.h"

#include <gtest/gtest.h>

using namespace casehub;
using namespace casehub_test;

namespace {

struct Handoff : CaseTest {
    EnvGuard env{"TMP", "TEMP"};
    TempDir dir;
};

}  // namespace

TEST_F(Handoff, FolderRule)
{
    using V = std::optional<std::string>;
    struct Case { V tmp, temp; std::string path; };
    // TMP is asked first, then TEMP, then the current folder. An empty TMP counts as not set and
    // passes on to TEMP. Trailing blanks are dropped and a separator already at the end is not
    // repeated, so "/x/t/" with two blanks gives "/x/t/vardosys.xxx".
    const Case cases[] = {
        {"/x/Temp", "/y", "/x/Temp/vardosys.xxx"},
        {std::nullopt, "/x/Work Temp", "/x/Work Temp/vardosys.xxx"},   // a blank inside is kept
        {"", "/y", "/y/vardosys.xxx"},
        {"/x/t/  ", std::nullopt, "/x/t/vardosys.xxx"},               // no doubled separator
        {std::nullopt, std::nullopt, sys::current_folder() + "/vardosys.xxx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EnvGuard::set("TMP", c.tmp);
        EnvGuard::set("TEMP", c.temp);
        EXPECT_EQ(handoff_file_path(), c.path);
    }
}

TEST_F(Handoff, BytesOfTheFile)
{
    EnvGuard::set("TMP", dir.path().string());
    const std::string ctl = "/cases/portal frame/portal_frame_1.ctl  ";   // 38 bytes, then blanks
    int status = -1;
    // The length of 40 takes in the two trailing blanks, which then merge into the padding of the
    // field.
    WRITE_HANDOFF_FILE(ctl, 40, 9, status);
    ASSERT_EQ(status, 0);
    // The first record is the type in eight columns, the second the path padded to 550 bytes: 38
    // bytes of path and 512 blanks.
    EXPECT_EQ(read_file(dir.file("vardosys.xxx")),
              "       9\n/cases/portal frame/portal_frame_1.ctl" + std::string(512, ' ') + "\n");

    int type = 0;
    std::string path;
    ASSERT_TRUE(read_handoff_file(handoff_file_path(), type, path));
    EXPECT_EQ(type, 9);
    // The reader hands back the whole field with its blanks, so a caller has to trim it before
    // using it as a path.
    EXPECT_EQ(path.size(), 550u);
    EXPECT_EQ(text::rtrim(path), "/cases/portal frame/portal_frame_1.ctl");

    // path_length cuts what the view holds.
    WRITE_HANDOFF_FILE(ctl, 8, 14, status);
    ASSERT_EQ(status, 0);
    // A length of 8 leaves "/cases/p", and 542 blanks fill the field up to 550 again.
    EXPECT_EQ(read_file(dir.file("vardosys.xxx")), "      14\n/cases/p" + std::string(542, ' ') + "\n");
}

TEST_F(Handoff, PathsThatDoNotFitAreRefused)
{
    EnvGuard::set("TMP", dir.path().string());
    write_file(dir.file("vardosys.xxx"), "old");
    struct Case { std::string path; int status; };
    // The slash makes these paths 550 and 551 bytes long, the last that fits and the first that
    // does not. A blank path names nothing, and a line break would split the path over two
    // records. Status 1 stands for a refused path; a write that fails gives 2.
    const Case cases[] = {
        {"/" + std::string(549, 'p'), 0},
        {"/" + std::string(550, 'p'), 1},
        {"   ", 1},
        {"/a\nb.ctl", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.size());
        int status = -1;
        WRITE_HANDOFF_FILE(c.path, static_cast<int>(c.path.size()), 1, status);
        EXPECT_EQ(status, c.status);
        if (c.status != 0) {
            EXPECT_NE(read_file(dir.file("vardosys.xxx")).substr(0, 8), "       1");
        }
        // A row that is accepted replaces the file, so the old contents are put back for the next
        // one.
        write_file(dir.file("vardosys.xxx"), "old");
    }
    // The function beneath the routine refuses a long path by itself, so callers that go to it
    // directly are covered too.
    EXPECT_FALSE(write_handoff_file(dir.file("vardosys.xxx"), 1, std::string(551, 'p')));
    EXPECT_EQ(read_file(dir.file("vardosys.xxx")), "old");
}

TEST_F(Handoff, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    // The folder is not there. The write reports status 2 and does not fall back on another place.
    EnvGuard::set("TMP", dir.file("missing folder"));
    int status = -1;
    WRITE_HANDOFF_FILE("/cases/a.ctl", 12, 1, status);
    EXPECT_EQ(status, 2);

    EnvGuard::set("TMP", dir.path().string());
    WRITE_HANDOFF_FILE("/cases/old.ctl", 14, 7, status);
    ASSERT_EQ(status, 0);
    const std::string before = read_file(dir.file("vardosys.xxx"));
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Type and path both differ from those in the old file, so even a partly replaced file would
    // fail the comparison. Code 1 means a wrong status, code 2 changed contents.
    const int code = as_ordinary_user([&] {
        int s = -1;
        WRITE_HANDOFF_FILE("/cases/new.ctl", 14, 9, s);
        if (s != 2) return 1;
        return read_file(dir.file("vardosys.xxx")) == before ? 0 : 2;
    });
    if (code == 77) GTEST_SKIP() << "cannot drop to an ordinary user";
    EXPECT_EQ(code, 0);
}

TEST_F(Handoff, BadFilesGiveAClearErrorAndLeaveTheOutputs)
{
    struct Case { const char* what; std::optional<std::string> content; };
    // An absent content means that no file is written at all, which is not the same as an empty
    // file. In the row with one record the type is good and only the path is missing, so the
    // reader must not store the type before it has the path as well.
    const Case cases[] = {
        {"missing", std::nullopt},
        {"empty", ""},
        {"one record", "       9\n"},
        {"no number", "    nine\n/cases/a.ctl\n"},
        {"path too long", "       9\n/" + std::string(560, 'p') + "\n"},   // never cut to 550
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = dir.file("vardosys.xxx");
        fs::remove(file);
        if (c.content) write_file(file, *c.content);
        int type = 42;
        std::string path = "unchanged";
        const recio::Result r = read_handoff_file(file, type, path);
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.message.empty());
        EXPECT_EQ(type, 42);
        EXPECT_EQ(path, "unchanged");
        // A failed read must not leave the unit open either.
        EXPECT_FALSE(recio::opened(HANDOFF_UNIT));
        if (std::string(c.what) == "path too long") {
            EXPECT_NE(r.message.find("too long"), std::string::npos) << r.message;
        }
    }
    // A path of exactly 550 bytes fits its field.
    const std::string file = dir.file("vardosys.xxx");
    write_file(file, "       9\n/" + std::string(549, 'p') + "\n");
    int type = 0;
    std::string path;
    EXPECT_TRUE(read_handoff_file(file, type, path));
    EXPECT_EQ(path, "/" + std::string(549, 'p'));
}

// TMP (else TEMP) names a folder whose name CP932 cannot write: the
// hand-off file's reader and writer say which variable and folder, and
// why, instead of taking the hand-off file of the current folder, where
// another case's lies.
TEST_F(Handoff, AFolderWhoseNameCP932CannotWriteIsNamedAndNotPassedOver)
{
    // The current folder belongs to the whole process, so it is saved here and put back at the
    // end; otherwise later tests would start in a temporary folder.
    const fs::path here = fs::current_path();
    fs::current_path(dir.path());
    // The hand-off file of an earlier start from this folder, naming another case.
    ASSERT_TRUE(write_handoff_file(dir.file("vardosys.xxx"), 6, "/cases/other/other.ctl"));
    const std::string other = read_file(dir.file("vardosys.xxx"));
    const std::string bad = (dir.path() / "caf\xC3\xA9").string();   // "café": é has no CP932 form
    fs::create_directories(bad);
    struct Case {
        const char* variable;
        std::optional<std::string> tmp, temp;
    };
    // In the second row TEMP names the very folder that holds the other case's file, so falling
    // back on TEMP would succeed and pick up the wrong case.
    const Case cases[] = {
        {"TMP", bad, std::nullopt},
        {"TMP", bad, dir.path().string()},   // TMP is the folder asked for; TEMP is not taken instead
        {"TEMP", std::nullopt, bad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + (c.temp && c.tmp ? " over TEMP" : ""));
        EnvGuard::set("TMP", c.tmp);
        EnvGuard::set("TEMP", c.temp);
        // The expected text is built in full, with the variable at fault in two places and the
        // letter that cannot be written shown as its code point, U+00E9.
        const std::string why = std::string(c.variable) + " names the folder " + dir.path().string() +
                                "/caf<U+00E9>, whose name Shift-JIS (CP932) cannot write, so the hand-off file "
                                "vardosys.xxx cannot be read or written there: set " + c.variable +
                                " to a folder whose name it can write";
        // The same sentence has to come from the check itself, from the session's read and from
        // the writer. The routine can only return a number and gives 2.
        EXPECT_EQ(handoff_folder_fault(), why);
        Session s;
        const recio::Result read = s.read_handoff();
        EXPECT_FALSE(read);
        EXPECT_EQ(read.message, why);
        // An empty control path shows that the session did not take up the case named by the file
        // in the current folder.
        EXPECT_TRUE(s.control_path.empty());
        const recio::Result written = write_handoff_file(handoff_file_path(), 1, "/cases/frame/frame.ctl");
        EXPECT_FALSE(written);
        EXPECT_EQ(written.message, why);
        int status = -1;
        WRITE_HANDOFF_FILE("/cases/frame/frame.ctl", 22, 1, status);
        EXPECT_EQ(status, 2);
        // Neither place may change: the other case's file keeps its bytes, and nothing is created
        // in the folder with the unwritable name.
        EXPECT_EQ(read_file(dir.file("vardosys.xxx")), other);
        EXPECT_FALSE(fs::exists(fs::path(bad) / "vardosys.xxx"));
    }
    // TEMP still holds the bad folder from the last row. With a good TMP there is no fault, so
    // TEMP matters only when TMP is not used.
    EnvGuard::set("TMP", dir.path().string());
    EXPECT_EQ(handoff_folder_fault(), std::nullopt);
    fs::current_path(here);
}
