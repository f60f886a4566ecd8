// Starting programs and opening files. The program started by these tests is
// this test program itself: started with VARDO_PROC_HELPER_OUT set, it writes
// what it received (arguments, standard input, session, parent) to that
// file and ends before any test runs. Named as a program beside the
// executable or on PATH through symbolic links, it stands for the suite's
// programs and for xdg-open alike.
#include "platform/proc/proc.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kOutVar = "VARDO_PROC_HELPER_OUT";

using testkit::read_file;
using testkit::u8s;

// The helper: runs before main when the variable is set.
bool run_as_helper()
{
    const char* out = std::getenv(kOutVar);
    if (!out) return false;
    const std::string cmdline = read_file("/proc/self/cmdline");
    struct stat in{}, null{};
    const bool stdin_null = fstat(STDIN_FILENO, &in) == 0 && stat("/dev/null", &null) == 0 &&
                            S_ISCHR(in.st_mode) && in.st_rdev == null.st_rdev;
    struct sigaction pipe_action{};
    sigaction(SIGPIPE, nullptr, &pipe_action);
    std::ostringstream report;
    report << "sigpipe_default=" << (pipe_action.sa_handler == SIG_DFL) << " stdin_null=" << stdin_null << " sid=" << getsid(0)
           << " ppid=" << getppid() << "\n"
           << cmdline;
    const std::string tmp = std::string(out) + ".part";
    std::ofstream(tmp, std::ios::binary) << report.str();
    std::rename(tmp.c_str(), out);
    _exit(0);
}

const bool helper_ran = run_as_helper();

struct Report {
    bool stdin_null = false, sigpipe_default = false;
    pid_t sid = 0, ppid = 0;
    std::vector<std::string> argv;
};

std::optional<Report> wait_for_report(const fs::path& p)
{
    for (int waited_ms = 0; !fs::exists(p); waited_ms += 10) {
        if (waited_ms > 20000) return std::nullopt;
        usleep(10000);
    }
    const std::string s = read_file(p);
    Report r;
    const std::size_t eol = s.find('\n');
    std::istringstream head(s.substr(0, eol));
    std::string field;
    while (head >> field) {
        const std::string key = field.substr(0, field.find('='));
        const std::string value = field.substr(field.find('=') + 1);
        if (key == "stdin_null") r.stdin_null = value == "1";
        if (key == "sigpipe_default") r.sigpipe_default = value == "1";
        if (key == "sid") r.sid = std::stoi(value);
        if (key == "ppid") r.ppid = std::stoi(value);
    }
    std::string rest = s.substr(eol + 1);
    for (std::size_t start = 0; start < rest.size();) {
        const std::size_t end = rest.find('\0', start);
        r.argv.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    return r;
}

// A scratch folder in the test's working folder, an environment variable
// or two set for the test, and links named like programs.
class ProcTest : public testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(dir_ / "path1");
        fs::create_directory(dir_ / "path2");
        self_ = fs::read_symlink("/proc/self/exe");
    }
    void TearDown() override
    {
        for (const fs::path& p : beside_) fs::remove(p);
    }

    // A program `name` beside this test program (removed afterwards).
    fs::path link_beside(const std::string& name)
    {
        const fs::path p = self_.parent_path() / name;
        fs::remove(p);
        fs::create_symlink(self_, p);
        beside_.push_back(p);
        return p;
    }
    fs::path link_in(const fs::path& folder, const std::string& name)
    {
        const fs::path p = folder / name;
        fs::create_symlink(self_, p);
        return p;
    }
    // A name no other test program running at the same time uses.
    static std::string unique(const std::string& stem) { return stem + "_" + std::to_string(getpid()); }

    fs::path out_file(const std::string& name)
    {
        const fs::path p = dir_ / name;
        setenv(kOutVar, p.c_str(), 1);
        return p;
    }
    void set_path(const std::string& value) { setenv("PATH", value.c_str(), 1); }

    static void expect_no_child_left()
    {
        int status = 0;
        errno = 0;
        EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD);
    }

    testkit::EnvGuard env_{"PATH", kOutVar};
    testkit::TempDir tmp_{testkit::reachable_base(), "proc"};
    const fs::path dir_ = tmp_.path();
    fs::path self_;
    std::vector<fs::path> beside_;
};

}  // namespace

TEST_F(ProcTest, StartsProgramBesideTheExecutableWithArgumentsAsGiven)
{
    ASSERT_FALSE(helper_ran);
    const std::string name = unique("vardo_proc_sibling");
    link_beside(name);
    const fs::path out = out_file("report");
    // Texts a shell would expand, split or run must arrive untouched.
    const std::vector<std::string> args = {
        "two words", "quote \" and ' marks", "$(touch pwned)", "`touch pwned2`", "semi; touch pwned3",
        "*", "", "表示 ﾃｽﾄ",
    };
    const proc::StartResult r = proc::start_program(name + ".exe", args);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.message, "");
    expect_no_child_left();

    const auto rep = wait_for_report(out);
    ASSERT_TRUE(rep.has_value());
    ASSERT_EQ(rep->argv.size(), args.size() + 1);
    EXPECT_EQ(rep->argv[0], name);
    for (std::size_t i = 0; i < args.size(); ++i) EXPECT_EQ(rep->argv[i + 1], text::to_utf8(args[i]));
    EXPECT_EQ(rep->argv.back(), u8s(u8"表示 ﾃｽﾄ"));
    EXPECT_TRUE(rep->stdin_null);
    EXPECT_NE(rep->sid, getsid(0));   // a session of its own: no terminal signals from ours
    EXPECT_NE(rep->ppid, getpid());   // adopted: nobody here has to wait for it
    for (const char* f : {"pwned", "pwned2", "pwned3"}) EXPECT_FALSE(fs::exists(f)) << f;
}

TEST_F(ProcTest, StartsProgramFoundOnPath)
{
    const std::string name = unique("vardo_proc_onpath");
    link_in(dir_ / "path2", name);
    set_path((dir_ / "path1").string() + ":" + (dir_ / "path2").string());
    const fs::path out = out_file("report");
    const proc::StartResult r = proc::start_program(name, {"x"});
    ASSERT_TRUE(r.ok) << r.message;
    const auto rep = wait_for_report(out);
    ASSERT_TRUE(rep.has_value());
    EXPECT_EQ(rep->argv, (std::vector<std::string>{name, "x"}));
    expect_no_child_left();
}

TEST_F(ProcTest, FindsBesideTheExecutableFirstThenPathInOrder)
{
    const std::string both = unique("vardo_proc_both");
    const std::string second = unique("vardo_proc_second");
    const fs::path beside = link_beside(both);
    link_in(dir_ / "path1", both);
    // Not executable in the first PATH folder: the second one's counts.
    std::ofstream(dir_ / "path1" / second) << "data";
    const fs::path in_second = link_in(dir_ / "path2", second);
    set_path((dir_ / "path1").string() + ":" + (dir_ / "path2").string());

    struct Case { std::string name; std::string path; };
    const Case cases[] = {
        {both, beside.string()},
        {both + ".exe", beside.string()},
        {both + ".EXE", beside.string()},
        {both + ".Exe   ", beside.string()},   // padding of the name's field
        {second, in_second.string()},
        {second + ".exe.exe", ""},             // only one ".exe" is dropped
        {in_second.string(), in_second.string()},   // a path is taken as it is
        {(dir_ / "path1" / second).string(), ""},
        {unique("vardo_proc_none"), ""},
        {"", ""},
        {".exe", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(proc::find_program(c.name), c.path);
    }
}

TEST_F(ProcTest, IgnoredSignalsOfTheCallerAreNotPassedOn)
{
    // Programs often ignore SIGPIPE; one that ignores SIGCHLD has its
    // children reaped by the system, which must not read as a failed start.
    const std::string name = unique("vardo_proc_signals");
    link_beside(name);
    const fs::path out = out_file("report");
    struct sigaction ignore{}, old_pipe{}, old_child{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &old_pipe);
    sigaction(SIGCHLD, &ignore, &old_child);
    const proc::StartResult r = proc::start_program(name);
    sigaction(SIGPIPE, &old_pipe, nullptr);
    sigaction(SIGCHLD, &old_child, nullptr);
    ASSERT_TRUE(r.ok) << r.message;
    const auto rep = wait_for_report(out);
    ASSERT_TRUE(rep.has_value());
    EXPECT_TRUE(rep->sigpipe_default);
}

TEST_F(ProcTest, WithoutPathTheSystemFoldersAreSearched)
{
    unsetenv("PATH");
    const std::string sh = proc::find_program("sh");
    EXPECT_TRUE(sh == "/bin/sh" || sh == "/usr/bin/sh") << sh;
}

TEST_F(ProcTest, MissingProgramIsReportedWithItsName)
{
    set_path((dir_ / "path1").string());
    const std::string name = unique("vardo_proc_absent") + ".exe";
    const proc::StartResult r = proc::start_program(name, {"a"});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find(name), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("not found"), std::string::npos) << r.message;

    const proc::StartResult empty = proc::start_program("   ");
    EXPECT_FALSE(empty.ok);
    EXPECT_FALSE(empty.message.empty());
}

TEST_F(ProcTest, ExecFailureIsReportedNotTakenForAStart)
{
    // Executable by its mode, but no program: exec refuses it, and no shell
    // is asked to run it as a script instead.
    const std::string name = unique("vardo_proc_garbage");
    const fs::path p = dir_ / "path1" / name;
    std::ofstream(p) << "echo should not run > " << (dir_ / "ran").string() << "\n";
    fs::permissions(p, fs::perms::owner_all);
    set_path((dir_ / "path1").string());
    ASSERT_EQ(proc::find_program(name), p.string());

    const proc::StartResult r = proc::start_program(name);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find(name), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("Exec format error"), std::string::npos) << r.message;
    expect_no_child_left();
    usleep(100000);
    EXPECT_FALSE(fs::exists(dir_ / "ran"));
}

TEST_F(ProcTest, OpensFileWithDesktopProgramAsOneArgument)
{
    link_in(dir_ / "path1", "xdg-open");
    set_path((dir_ / "path1").string());
    const fs::path doc = dir_ / u8"出力 list $(x).csv";
    std::ofstream(doc) << "1,2\n";
    const fs::path out = out_file("report");

    const std::string cp932 = *text::from_utf8(doc.string());
    const proc::StartResult r = proc::open_with_desktop(cp932 + "     ");
    ASSERT_TRUE(r.ok) << r.message;
    const auto rep = wait_for_report(out);
    ASSERT_TRUE(rep.has_value());
    EXPECT_EQ(rep->argv, (std::vector<std::string>{"xdg-open", doc.string()}));
    expect_no_child_left();
}

TEST_F(ProcTest, FileNameLikeAnOptionIsNotTakenForOne)
{
    link_in(dir_ / "path1", "xdg-open");
    set_path((dir_ / "path1").string());
    std::ofstream("--help") << "x";
    const fs::path out = out_file("report");
    const proc::StartResult r = proc::open_with_desktop("--help");
    fs::remove("--help");
    ASSERT_TRUE(r.ok) << r.message;
    const auto rep = wait_for_report(out);
    ASSERT_TRUE(rep.has_value());
    EXPECT_EQ(rep->argv, (std::vector<std::string>{"xdg-open", "./--help"}));
}

TEST_F(ProcTest, OpenWithDesktopReportsFailures)
{
    std::ofstream(dir_ / "doc.txt") << "x";
    set_path((dir_ / "path2").string());   // no xdg-open there
    struct Case { std::string path; std::string says; };
    const Case cases[] = {
        {(dir_ / "doc.txt").string(), "xdg-open"},
        {(dir_ / "missing.txt").string(), "No such file"},
        {"   ", "no file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const proc::StartResult r = proc::open_with_desktop(c.path);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
    }
}

// A watched start runs the program as this process's child and says when
// it has ended, after everything it did; a failed start calls nothing.
TEST_F(ProcTest, WatchedProgramReportsItsEndAfterItsWork)
{
    const std::string name = unique("vardo_proc_watched");
    link_beside(name);
    const fs::path out = out_file("watched");
    std::atomic<int> ended{-2};
    std::atomic<bool> report_there{false};
    const proc::StartResult r = proc::start_program_watched(name, {"file name.dat"}, [&](int status) {
        report_there = fs::exists(out);
        ended = status;
    });
    ASSERT_TRUE(r.ok) << r.message;
    for (int waited_ms = 0; ended == -2 && waited_ms < 20000; waited_ms += 10) usleep(10000);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(report_there);
    const auto rep = wait_for_report(out);
    ASSERT_TRUE(rep.has_value());
    EXPECT_EQ(rep->ppid, getpid());
    ASSERT_EQ(rep->argv.size(), 2u);
    EXPECT_EQ(rep->argv[1], "file name.dat");
    expect_no_child_left();

    bool called = false;
    const proc::StartResult missing =
        proc::start_program_watched(unique("vardo_proc_nowhere"), {}, [&](int) { called = true; });
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(called);
    expect_no_child_left();
}
