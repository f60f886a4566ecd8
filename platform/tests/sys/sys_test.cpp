// System queries: environment and folders, clocks, memory, the drive check.
#include "platform/sys/sys.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

using testkit::EnvGuard;
using testkit::in_child;
using testkit::TempDir;
using testkit::u8s;

// The u8 literals supply UTF-8 to the environment, while the plain literals are compared with the
// CP932 results. The plain ones must therefore be compiled to CP932, here and in the tests below.
TEST(Sys, EnvironmentValuesComeAsCp932)
{
    EnvGuard guard{"VARDO_SYS_TEST"};
    EnvGuard::set("VARDO_SYS_TEST", u8s(u8"/data/構造 モデル"));
    EXPECT_EQ(sys::env("VARDO_SYS_TEST"), "/data/構造 モデル");
    // A value that cannot be converted gives the same empty text as an unset variable, so a caller
    // cannot tell the two apart.
    EnvGuard::set("VARDO_SYS_TEST", u8s(u8"/data/😀"));   // no CP932 form
    EXPECT_EQ(sys::env("VARDO_SYS_TEST"), "");
    EnvGuard::set("VARDO_SYS_TEST", std::nullopt);
    EXPECT_EQ(sys::env("VARDO_SYS_TEST"), "");
}

// An empty or all-blank TMP counts as unset and passes the choice on to TEMP. A trailing slash is
// kept, unlike trailing blanks.
TEST(Sys, TempFolderIsTmpThenTempThenCurrentFolder)
{
    EnvGuard guard{"TMP", "TEMP"};
    using V = std::optional<std::string>;
    struct Case { V tmp, temp; std::string folder; };
    const Case cases[] = {
        {"/t1", "/t2", "/t1"},
        {std::nullopt, "/work temp", "/work temp"},   // blanks inside are kept
        {"", "/t2", "/t2"},
        {"   ", "/t2", "/t2"},
        {"/a b  ", "/t2", "/a b"},                    // trailing blanks are not
        {"/tmp/", std::nullopt, "/tmp/"},
        {u8s(u8"/tmp/表示"), std::nullopt, "/tmp/表示"},
        {std::nullopt, std::nullopt, sys::current_folder()},
        {"", "", sys::current_folder()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tmp.value_or("(unset)") + " / " + c.temp.value_or("(unset)"));
        // Both variables are set or removed for every row, so nothing is left over from the row
        // before.
        EnvGuard::set("TMP", c.tmp);
        EnvGuard::set("TEMP", c.temp);
        EXPECT_EQ(sys::temp_folder(), c.folder);
    }
}

TEST(Sys, CurrentFolderIsCp932)
{
    TempDir dir;
    const fs::path sub = dir.path() / u8"表示 フォルダ";
    fs::create_directory(sub);
    // The working folder belongs to the whole process. The result is taken and the old folder
    // restored before anything is checked, so a failed expectation cannot leave later tests in the
    // temporary folder.
    const fs::path old = fs::current_path();
    fs::current_path(sub);
    const std::string got = sys::current_folder();
    fs::current_path(old);
    EXPECT_EQ(got, *text::from_utf8(sub.string()));
    EXPECT_TRUE(got.ends_with("/表示 フォルダ"));
    EXPECT_NE(sys::current_folder().back(), '/');
}

TEST(Sys, CurrentFolderWithoutCp932FormIsTheDot)
{
    TempDir dir;
    const fs::path sub = dir.path() / u8"😀";
    fs::create_directory(sub);
    const fs::path old = fs::current_path();
    fs::current_path(sub);
    const std::string got = sys::current_folder();
    fs::current_path(old);
    // The dot still names the current folder, so the result stays usable as a path, where env
    // gives an empty text for a value it cannot convert.
    EXPECT_EQ(got, ".");
}

TEST(Sys, ExecutableFolderHoldsThisProgram)
{
    const std::string folder = sys::executable_folder();
    // Stops here on an empty result, since the checks below would say nothing useful about it.
    ASSERT_FALSE(folder.empty());
    // On Linux this link leads to the running program, which gives a reference independent of how
    // the program was started.
    EXPECT_EQ(folder, fs::read_symlink("/proc/self/exe").parent_path().string());
    // The name is that of the built test program, so renaming the build target means changing it
    // here.
    EXPECT_TRUE(fs::exists(fs::path(folder) / "platform_sys_test"));
}

TEST(Sys, JoinPathAndFullPaths)
{
    struct Join { const char* folder; const char* name; const char* path; };
    // A slash is added only when the folder is not empty and does not already end in one. For an
    // empty folder, "/a" would turn a name relative to the current folder into one at the root.
    const Join joins[] = {
        {"/tmp", "vardosys.xxx", "/tmp/vardosys.xxx"},
        {"/tmp/", "vardosys.xxx", "/tmp/vardosys.xxx"},
        {"/", "a", "/a"},
        {"", "a", "a"},
        {"work dir", "表示", "work dir/表示"},
    };
    for (const Join& j : joins) EXPECT_EQ(sys::join_path(j.folder, j.name), j.path) << j.folder;

    struct Full { const char* name; bool full; };
    // A drive letter path counts as full here too, although a POSIX file system would take it as a
    // relative name.
    const Full fulls[] = {
        {"/home/a.ctl", true}, {"C:\\case\\a.ctl", true}, {"a.ctl", false},
        {"sub/a.ctl", false}, {"", false}, {"表示/a", false},
    };
    for (const Full& f : fulls) EXPECT_EQ(sys::is_full_path(f.name), f.full) << f.name;
}

// The loop ends by the measured time itself, so it has to do real work: waiting uses hardly any
// processor time and would not bring it to an end.
TEST(Sys, CpuTimeGrowsWithWork)
{
    const double start = sys::cpu_seconds();
    // volatile forces each load and store, so the compiler cannot drop the computation.
    volatile double x = 0.0;
    while (sys::cpu_seconds() - start < 0.05) x = x + std::sqrt(x + 1.0);
    const double used = sys::cpu_seconds() - start;
    EXPECT_GE(used, 0.05);
    EXPECT_LT(used, 5.0);
}

TEST(Sys, ClockAgreesWithTheCLibrary)
{
    // The reference is read first. The other two readings can then only be later, which is why the
    // differences below are bounded by about zero and two seconds.
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    const sys::DateTime d = sys::now();
    const double since = sys::seconds_since_midnight();

    const double ref = tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec;
    double diff = since - ref;
    // For example, a reference of 86399 and a reading of 0.5 differ by -86398.5; adding a day
    // gives the true 1.5 seconds.
    if (diff < -43200) diff += 86400;   // midnight passed in between
    EXPECT_GE(diff, -0.001);
    EXPECT_LT(diff, 2.0);
    EXPECT_GE(since, 0.0);
    EXPECT_LT(since, 86400.0);

    EXPECT_EQ(d.year, tm.tm_year + 1900);
    EXPECT_GE(d.month, 1);
    EXPECT_LE(d.month, 12);
    EXPECT_GE(d.millisecond, 0);
    EXPECT_LE(d.millisecond, 999);
    // Milliseconds are left out, so this is a whole number of seconds like the reference.
    const double dsec = d.hour * 3600.0 + d.minute * 60.0 + d.second;
    double ddiff = dsec - ref;
    if (ddiff < -43200) ddiff += 86400;
    EXPECT_GE(ddiff, 0.0);
    EXPECT_LT(ddiff, 2.0);
}

TEST(Sys, DateAndTimeTexts)
{
    // The time is filled by position: year, month, day, hour, minute, second, millisecond.
    struct Case { sys::DateTime t; const char* date; const char* time; };
    // Single digits are padded with a zero, and milliseconds are cut rather than rounded: 999 of
    // them still give 00:00:00.
    const Case cases[] = {
        {{2026, 12, 16, 21, 5, 9, 0}, "20261216", "21:05:09"},
        {{1999, 1, 2, 0, 0, 0, 999}, "19990102", "00:00:00"},
        {{2000, 10, 31, 23, 59, 59, 1}, "20001031", "23:59:59"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sys::date8(c.t), c.date);
        EXPECT_EQ(sys::time8(c.t), c.time);
    }
}

// The load is the share of memory not available: with 4000000 of 16000000 kB available it is 75
// percent. Sizes are converted at 1024 bytes to the kB.
TEST(Sys, ParsesMeminfo)
{
    struct Case {
        const char* text;
        bool ok;
        std::uint64_t total, available;
        int load;
    };
    // The order of the lines does not matter and unknown ones are skipped. In the row without
    // MemAvailable, 100 + 50 + 250 = 400 kB gives 409600 bytes and a load of 60. A total that is
    // absent, zero or not a number yields no result, as no percentage can be formed from it.
    const Case cases[] = {
        {"MemTotal:       16000000 kB\nMemFree:         1000000 kB\nMemAvailable:    4000000 kB\n"
         "Buffers:          200000 kB\nCached:          3000000 kB\n",
         true, 16000000ull * 1024, 4000000ull * 1024, 75},
        // An old kernel without MemAvailable: free + buffers + cached.
        {"MemTotal: 1000 kB\nMemFree: 100 kB\nBuffers: 50 kB\nCached: 250 kB\n", true, 1024000, 409600, 60},
        {"MemTotal: 1000 kB\nMemAvailable: 1000 kB\n", true, 1024000, 1024000, 0},
        {"MemAvailable: 5000 kB\nMemTotal: 10000 kB\nnoise line\nHugePages_Total: 0\n", true, 10240000, 5120000, 50},
        {"MemTotal: 1000 kB\nMemAvailable: 3000 kB\n", true, 1024000, 1024000, 0},   // clamped
        {"MemFree: 100 kB\n", false, 0, 0, 0},
        {"MemTotal: 0 kB\nMemAvailable: 0 kB\n", false, 0, 0, 0},
        {"MemTotal: lots\n", false, 0, 0, 0},
        {"", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto m = sys::parse_meminfo(c.text);
        // Has to stop the test on a mismatch, because the lines below dereference m.
        ASSERT_EQ(m.has_value(), c.ok);
        // The zeros in the rows that must fail only fill the table and are not compared.
        if (!c.ok) continue;
        EXPECT_EQ(m->total_bytes, c.total);
        EXPECT_EQ(m->available_bytes, c.available);
        EXPECT_EQ(m->load_percent, c.load);
    }
}

TEST(Sys, MemoryStatusOfThisMachine)
{
    // The real figures differ between machines and moments, so only relations that must hold on
    // any of them are checked.
    const auto m = sys::memory_status();
    ASSERT_TRUE(m.has_value());
    EXPECT_GT(m->total_bytes, 0u);
    EXPECT_LE(m->available_bytes, m->total_bytes);
    EXPECT_GE(m->load_percent, 0);
    EXPECT_LE(m->load_percent, 100);
}

TEST(Sys, FolderWritableSeesFoldersFilesAndMissingNames)
{
    TempDir dir;
    const fs::path jp = dir.path() / u8"構造";
    fs::create_directory(jp);
    std::ofstream(dir.path() / "file.txt") << "x";
    // The query takes CP932 names, so the base path is converted before the rows append to it.
    const std::string base = *text::from_utf8(dir.path().string());

    struct Case { std::string folder; sys::FolderWritable state; };
    // Missing means that no such folder exists: a plain file, or a name below one, gets the same
    // answer as a name that is not there.
    const Case cases[] = {
        {base, sys::FolderWritable::Yes},
        {base + "    ", sys::FolderWritable::Yes},     // the field's padding
        {base + "/構造", sys::FolderWritable::Yes},
        {"", sys::FolderWritable::Yes},               // the current folder
        {base + "/missing", sys::FolderWritable::Missing},
        {base + "/file.txt", sys::FolderWritable::Missing},
        {base + "/file.txt/sub", sys::FolderWritable::Missing},
    };
    for (const Case& c : cases) {
        // The trace is turned back into UTF-8 so that the Japanese name is readable in the report.
        SCOPED_TRACE(text::to_utf8(c.folder));
        EXPECT_EQ(sys::folder_writable(c.folder), c.state);
    }
}

TEST(Sys, FolderWithoutWritePermissionIsReadOnly)
{
    TempDir dir;
    const fs::path locked = dir.path() / "locked";
    fs::create_directory(locked);
    // Read and search permission stay for everyone and only writing is taken away, so the folder
    // can be found but not written to.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Without search permission on the parent, the other user could not reach the inner folder at
    // all, and the answer would not be about its own write permission.
    fs::permissions(dir.path(), fs::perms::all);   // let another user reach it
    const std::string folder = locked.string();
    const std::string open = dir.path().string();

    // The superuser may write anywhere; ask as an ordinary user instead.
    const int code = testkit::as_ordinary_user([&] {
        if (sys::folder_writable(folder) != sys::FolderWritable::ReadOnly) return 1;
        return 0;
    });
    // The function above returns only 0 or 1, so 77 is free to mean that the switch of user was
    // not possible.
    if (code == 77) GTEST_SKIP() << "cannot drop to an ordinary user";
    EXPECT_EQ(code, 0);
    EXPECT_EQ(sys::folder_writable(open), sys::FolderWritable::Yes);
}

// Permission bits do not decide this case: a read-only mount refuses writing even to the
// superuser.
TEST(Sys, FolderOnReadOnlyFileSystemIsReadOnly)
{
    TempDir dir;
    const std::string mount_point = dir.path().string();
    // A read-only mount in a mount namespace of a child process, so nothing
    // outside the child sees it.
    const int code = in_child([&] {
        // A new mount namespace needs a privilege the test may not have. Each preparatory step
        // that fails returns 77, which skips the test instead of failing it.
        if (unshare(CLONE_NEWNS) != 0) return 77;
        // The new namespace starts with the propagation settings of the old one. Unless all mounts
        // are made private first, the mount below could spread back to the parent.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return 77;
        if (mount("none", mount_point.c_str(), "tmpfs", MS_RDONLY, nullptr) != 0) return 77;
        // The verdict leaves the child as its return code: 0 for the expected state, 1 for any
        // other.
        return sys::folder_writable(mount_point) == sys::FolderWritable::ReadOnly ? 0 : 1;
    });
    if (code == 77) GTEST_SKIP() << "no mount namespace for a read-only file system";
    EXPECT_EQ(code, 0);
}
