// builderkit/app/tests/wm/built_programs.h, namespace bkwm
// The builders' tests that run built programs of the suite: a program of
// the build's bin/ folder started with an environment of the test's own
// and waited for, and a virtual 1366 x 768 screen with a real window
// manager (openbox) on it, where the close box's request goes through the
// window manager (wmctrl -c, as a click on × sends it) and keys through the
// X server (xdotool). Every process started here is ended by its id. The
// including test defines VARDO_BIN_DIR (the suite's test rule does).
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "builderkit/core/shear_save.h"
#include "builderkit/tests/shear_fixture.h"
#include "platform/testkit/testkit.h"

extern char** environ;

namespace bkwm {

namespace fs = std::filesystem;

// Milliseconds on the monotonic clock (<chrono> does not compile with the
// suite's execution character set).
inline long long now_ms()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

inline void pause_ms(int ms) { usleep(static_cast<useconds_t>(ms) * 1000); }

// This process's environment with `set` (NAME=value) put over it and
// QT_QPA_PLATFORM taken out: a child draws on the X server it is given.
inline std::vector<std::string> environment(const std::vector<std::string>& set)
{
    std::vector<std::string> out;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = name == "QT_QPA_PLATFORM";
        for (const std::string& s : set) replaced = replaced || s.substr(0, s.find('=')) == name;
        if (!replaced) out.push_back(entry);
    }
    out.insert(out.end(), set.begin(), set.end());
    return out;
}

// Starts `argv` with `env`; its standard output to `out_fd` when given,
// `keep_fd` as its descriptor 3, its standard error dropped when `quiet`.
// The process id, -1 when it could not be started.
inline pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, int out_fd = -1,
                   int keep_fd = -1, bool quiet = false)
{
    std::vector<char*> a, e;
    for (const std::string& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    for (const std::string& s : env) e.push_back(const_cast<char*>(s.c_str()));
    e.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (out_fd >= 0) posix_spawn_file_actions_adddup2(&actions, out_fd, STDOUT_FILENO);
    if (keep_fd >= 0) posix_spawn_file_actions_adddup2(&actions, keep_fd, 3);
    if (quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, a[0], &actions, nullptr, a.data(), e.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Runs `argv` to its end; what it wrote on its standard output.
inline std::string output_of(const std::vector<std::string>& argv, const std::vector<std::string>& env)
{
    int p[2];
    if (pipe(p) != 0) return {};
    const pid_t pid = spawn(argv, env, p[1], -1, true);
    close(p[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(p[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    close(p[0]);
    if (pid > 0) waitpid(pid, nullptr, 0);
    return out;
}

// Whether process `pid` ended within `limit_ms`; its wait status then.
inline bool ended_within(pid_t pid, int limit_ms, int& status)
{
    const long long until = now_ms() + limit_ms;
    do {
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        pause_ms(50);
    } while (now_ms() < until);
    return false;
}

// A console program of the build's bin/ folder run on the case of the
// hand-off file in `case_dir` (TMP and TEMP point there, and it runs
// there): its exit code, -1 when it did not start or end within a minute.
inline int run_built(const std::string& program, const fs::path& case_dir)
{
    const std::string dir = case_dir.string();
    const std::string here = fs::current_path().string();
    fs::current_path(case_dir);
    const pid_t pid = spawn({std::string(VARDO_BIN_DIR) + "/" + program},
                            environment({"TMP=" + dir, "TEMP=" + dir}), -1, -1, true);
    fs::current_path(here);
    int status = 0;
    if (pid <= 0) return -1;
    if (!ended_within(pid, 60000, status)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Modesolve run on the case in `case_dir`: the first period of its table
// "omeg_d.out" (mode, circular frequency, period, ...), 0 when it failed.
inline double first_period(const fs::path& case_dir)
{
    const int status = run_built("Modesolve", case_dir);
    EXPECT_EQ(status, 0) << testkit::read_file(case_dir / "EOUTPUT");
    const std::vector<std::string> lines = testkit::lines_of(testkit::read_file(case_dir / "omeg_d.out"));
    if (status != 0 || lines.size() < 3) return 0.0;
    std::istringstream fields(lines[2]);
    int mode = 0;
    double omega = 0.0, period = 0.0;
    fields >> mode >> omega >> period;
    EXPECT_EQ(mode, 1) << lines[2];
    return period;
}

inline bool found(const char* program)
{
    for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"})
        if (access((std::string(dir) + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

// A virtual 1366 x 768 screen with openbox on it, for the test alone (the
// server picks a free display and says which, -displayfd), and the program
// under test on it.
struct Desktop : testing::Test {
    void SetUp() override
    {
        for (const char* p : {"Xvfb", "openbox", "wmctrl", "xdotool"})
            ASSERT_TRUE(found(p)) << p << " is missing (scripts/setup installs it)";
        int p[2];
        ASSERT_EQ(pipe(p), 0);
        server = spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1366x768x24", "-nolisten", "tcp"},
                       environment({}), -1, p[1]);
        close(p[1]);
        ASSERT_GT(server, 0);
        std::string number;
        char c;
        while (read(p[0], &c, 1) == 1 && c != '\n') number += c;
        close(p[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb gave no display";
        display = "DISPLAY=:" + number;
        wm = spawn({"openbox", "--sm-disable"}, environment({display}), -1, -1, true);
        ASSERT_GT(wm, 0);
        ASSERT_TRUE(until([this] { return output_of({"wmctrl", "-m"}, environment({display})).find("Openbox") != std::string::npos; }));
    }
    void TearDown() override
    {
        for (pid_t* p : {&program, &wm, &server})
            if (*p > 0) {
                kill(*p, SIGTERM);
                int status = 0;
                if (!ended_within(*p, 5000, status)) kill(*p, SIGKILL), waitpid(*p, nullptr, 0);
                *p = -1;
            }
    }

    template <class F> static bool until(F done, int limit_ms = 20000)
    {
        const long long end = now_ms() + limit_ms;
        do {
            if (done()) return true;
            pause_ms(100);
        } while (now_ms() < end);
        return false;
    }

    // The titles of the managed windows, one a line.
    std::string windows() const { return output_of({"wmctrl", "-l"}, environment({display})); }
    // Whether a window of exactly this title stands.
    bool window(const std::string& caption) const
    {
        for (const std::string& line : testkit::lines_of(windows())) {
            // "0x00400006  0 host title": the title after the third field.
            std::size_t at = 0;
            for (int field = 0; field < 3 && at != std::string::npos; ++field) {
                at = line.find_first_not_of(' ', at);
                at = at == std::string::npos ? at : line.find(' ', at);
            }
            if (at != std::string::npos && line.substr(at + 1) == caption) return true;
        }
        return false;
    }
    void wmctrl(const std::vector<std::string>& args) const
    {
        std::vector<std::string> argv{"wmctrl"};
        argv.insert(argv.end(), args.begin(), args.end());
        (void)output_of(argv, environment({display}));
    }
    // Keys typed into the window that has the focus.
    void keys(const std::vector<std::string>& names) const
    {
        for (const std::string& k : names) {
            (void)output_of({"xdotool", "key", "--clearmodifiers", k}, environment({display}));
            pause_ms(300);
        }
    }

    // `program_name` of the build's bin/ folder started on the case of the hand-off
    // file in `case_dir`, in the language of `locale`; true once its frame
    // (titled `name`) stands and has the focus.
    bool start(const std::string& program_name, const fs::path& case_dir, const std::string& locale)
    {
        title = program_name;
        const fs::path runtime = testkit::scratch();
        fs::permissions(runtime, fs::perms::owner_all);
        program = spawn({std::string(VARDO_BIN_DIR) + "/" + program_name},
                        environment({display, "TMP=" + case_dir.string(), "TEMP=" + case_dir.string(),
                                     "XDG_RUNTIME_DIR=" + runtime.string(), "LC_ALL=" + locale}),
                        -1, -1, true);
        if (program <= 0) return false;
        if (!until([this] { return window(title); })) return false;
        wmctrl({"-a", title});
        pause_ms(1000);
        return true;
    }
    // The close box of the main frame, through the window manager.
    void close_frame() const { wmctrl({"-c", title}); }
    // The windows titled as the program: its frame, and a box of the
    // program while one stands (a box takes the program's title).
    int titled() const
    {
        int n = 0;
        for (const std::string& line : testkit::lines_of(windows()))
            n += line.size() >= title.size() && line.compare(line.size() - title.size(), title.size(), title) == 0 ? 1 : 0;
        return n;
    }
    // The close box, and the program ends at once with code 0.
    void close_ends_at_once()
    {
        close_frame();
        int status = -1;
        ASSERT_TRUE(ended_within(program, 15000, status)) << "still open; windows:\n" << windows();
        program = -1;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    // The close box while edits are unsaved: the question stands; its "No"
    // (the default) keeps the program; asked again, "Yes" ends it, code 0.
    void close_asks_no_then_yes()
    {
        close_frame();
        ASSERT_TRUE(until([this] { return titled() == 2; })) << "no question; windows:\n" << windows();
        keys({"Return"});
        ASSERT_TRUE(until([this] { return titled() == 1; })) << windows();
        int status = -1;
        EXPECT_FALSE(ended_within(program, 2000, status)) << "ended on No";
        close_frame();
        ASSERT_TRUE(until([this] { return titled() == 2; })) << windows();
        keys({"alt+y"});
        ASSERT_TRUE(ended_within(program, 15000, status)) << windows();
        program = -1;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    pid_t server = -1, wm = -1, program = -1;
    std::string display, title;
};

// The desktop with a case of its own holding the golden building as
// Shearmodel saves it, every storey named (an empty name reopens as the
// basic information's default).
struct BuildingDesktop : Desktop {
    void SetUp() override
    {
        Desktop::SetUp();
        case_dir = testkit::scratch();
        const std::string handoff = smfix::write_case(case_dir);
        casehub::Session s = smfix::load_case(handoff);
        smfix::Building b = smfix::golden_building();
        sm::set_slot_name(b.in.storyNames, 1, "2F");
        ASSERT_TRUE(sm::SAVE_SHEAR_MODEL(s, b.model, b.in, {}).saved);
    }
    fs::path case_dir;
};

}  // namespace bkwm
