// The checks and messages around a case and its files.
#include "casehub/checks.h"

#include "test_util.h"

#include <gtest/gtest.h>

using namespace casehub;
using namespace casehub_test;

// Result -1 is the one row here that carries a message and is still not refused, so a caller that
// took any message for a refusal would stop where it may go on. Result 5 is the reverse: refused,
// with nothing to show.
TEST(Checks, ReportFileState)
{
    struct Case { int result; bool refused; const char* message; };
    const Case cases[] = {
        {0, false, nullptr},
        {-1, false, " The file not found. System create a new file of this file name."},
        {-2, true, " Sorry! File not found. Please input the file name."},
        {-3, true, " Sorry! The file is Unreadable state."},
        {-4, true, MSG_FILE_BROKEN},
        {5, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        const CheckOutcome out = report_file_state(c.result);
        EXPECT_EQ(out.refused, c.refused);
        if (c.message) {
            EXPECT_STREQ(out.message, c.message);
        } else {
            EXPECT_EQ(out.message, nullptr);
        }
    }
    // The write side gives code -4 a text of its own, MSG_WRITE_FAILED, where the read side
    // answers MSG_FILE_BROKEN.
    EXPECT_TRUE(report_write_state(-4).refused);
    EXPECT_STREQ(report_write_state(-4).message, MSG_WRITE_FAILED);
    EXPECT_FALSE(report_write_state(0).refused);
}

TEST(Checks, NamesAndTheOpenCase)
{
    EXPECT_TRUE(check_blank_name("").refused);
    EXPECT_STREQ(check_blank_name("").message, " Error!!. file name is blank.");
    // Only the empty string counts as blank for this check; three spaces pass.
    EXPECT_FALSE(check_blank_name("   ").refused);

    struct Case { std::string name; bool refused; };
    // The limit of 50 counts bytes, not characters. The two Japanese names have the sizes noted
    // only when the literals hold two bytes a character; in UTF-8 the 25 characters would take 75
    // bytes and that row would fail.
    const Case cases[] = {
        {std::string(50, 'n'), false},
        {std::string(51, 'n'), true},
        {"構造データの名前を二十五文字にしたファイル名です。", false},   // 25 characters, 50 bytes
        {"構造データの名前を二十六文字にしたファイル名ですね。", true},  // 52 bytes
        {"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.size());
        EXPECT_EQ(check_file_name(c.name).refused, c.refused);
    }

    // Here -1 stands for no control file chosen yet, and 1 lets the caller go on.
    const CheckOutcome none = require_control_file(-1);
    EXPECT_TRUE(none.refused);
    EXPECT_STREQ(none.message, " 最初に、コントロールファイルを指定して下さい。");
    EXPECT_STREQ(none.caption, "VARDO");
    EXPECT_FALSE(require_control_file(1).refused);
}

TEST(Checks, TheDriveCheckTestsTheCasesFolder)
{
    TempDir dir;
    const fs::path locked = dir.path() / "locked";
    fs::create_directory(locked);
    // Read and execute without write: the folder can be entered and listed, but nothing can be
    // created in it.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_FALSE(check_case_drive(dir.folder()).refused);
    const CheckOutcome missing = check_case_drive(dir.file("missing/"));
    EXPECT_TRUE(missing.refused);
    EXPECT_STREQ(missing.message, MSG_DRIVE_NOT_WRITABLE);

    // The current folder is writable; only the case's folder is not.
    const std::string folder = locked.string() + "/";
    // Permission bits do not hold back root, so the check runs as an ordinary user. The codes 1
    // and 2 tell which of the two calls gave the wrong answer, and 77 means the switch of user was
    // not possible.
    const int code = as_ordinary_user([&] {
        int result = -1;
        CHECK_DRIVE_STATE(result, folder);
        if (result != 1) return 1;
        const CheckOutcome out = check_case_drive(folder);
        return out.refused && std::string(out.message) ==
                                  "Error! This drive is CDROM. \nYou should change the other disk when you want "
                                  "to use this option."
                   ? 0
                   : 2;
    });
    if (code == 77) GTEST_SKIP() << "cannot drop to an ordinary user";
    EXPECT_EQ(code, 0);
}
