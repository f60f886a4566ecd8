// platform/testkit/desktop.h, namespace testkit
// Tests of what a window manager does with a built program: programs
// started with an environment of the test's own and waited for, and a
// virtual 1366 x 768 screen with a real window manager (openbox) on it,
// where a close request goes through the window manager (wmctrl -c, as a
// click on the close box sends it) and keys through the X server
// (xdotool). Every process started here is ended by its id.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "platform/testkit/testkit.h"

extern char** environ;

namespace testkit {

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

// Runs `argv` to its end; what it wrote on its standard output (what it
// says on its standard error is dropped: the tools complain while the
// window manager is still starting).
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

// Whether a program of the system's own folders is installed.
inline bool found(const char* program)
{
    for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"})
        if (access((std::string(dir) + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

// A virtual 1366 x 768 screen with openbox on it, for the test alone (the
// server picks a free display and says which, -displayfd, and keeps its
// first generation, -noreset: by default it resets when its last client
// leaves, such as a probe asking for the window manager, and turns away a
// client that connects meanwhile, openbox among them). A test puts the
// program it starts in `program`; the end of the test ends it, the window
// manager and the server.
struct Desktop : testing::Test {
    void SetUp() override
    {
        for (const char* p : {"Xvfb", "openbox", "wmctrl", "xdotool"})
            ASSERT_TRUE(found(p)) << p << " is missing (scripts/setup installs it)";
        int p[2];
        ASSERT_EQ(pipe(p), 0);
        server = spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1366x768x24", "-nolisten", "tcp", "-noreset"},
                       environment({}), -1, p[1]);
        close(p[1]);
        ASSERT_GT(server, 0);
        std::string number;
        char c;
        while (read(p[0], &c, 1) == 1 && c != '\n') number += c;
        close(p[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb gave no display";
        display = "DISPLAY=:" + number;
        // The window manager stands once it answers for itself. One that
        // ends before that is started again, a few times, before the test
        // gives up.
        bool standing = false;
        for (int attempt = 0; attempt < 3 && !standing; ++attempt) {
            wm = spawn({"openbox", "--sm-disable"}, environment({display}), -1, -1, true);
            ASSERT_GT(wm, 0);
            bool ended = false;
            standing = until([this, &ended] {
                int status = 0;
                if (waitpid(wm, &status, WNOHANG) == wm) {
                    ended = true;
                    return true;
                }
                return output_of({"wmctrl", "-m"}, environment({display})).find("Openbox") != std::string::npos;
            }) && !ended;
            if (!standing) {
                if (!ended) kill(wm, SIGKILL), waitpid(wm, nullptr, 0);
                wm = -1;
                pause_ms(500);
            }
        }
        ASSERT_TRUE(standing) << "openbox did not start on " << display;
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
        for (const std::string& line : lines_of(windows())) {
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
    // Text typed into the window that has the focus.
    void type(const std::string& text) const { (void)output_of({"xdotool", "type", text}, environment({display})); }

    pid_t server = -1, wm = -1, program = -1;
    std::string display;
};

}  // namespace testkit
