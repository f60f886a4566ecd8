// Modelwork as a user closes it: the built program on a copy of an example,
// on a virtual X server of the test's own with a real window manager
// (openbox), the close box's request sent through the window manager
// (wmctrl -c, as a click on × sends it) and the keys typed through the X
// server (xdotool). Closed at once, the program ends without a question;
// after an edit the files do not hold, it asks first, and its "No" keeps it
// open.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "modelwork/app/tests/example_case.h"
#include "platform/testkit/testkit.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Milliseconds on the monotonic clock. (<chrono> does not compile with the
// suite's execution character set.)
long long now_ms()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

void pause_ms(int ms) { usleep(useconds_t(ms) * 1000); }

// The environment of this process with `set` put over it (NAME=value) and
// QT_QPA_PLATFORM taken out: the children draw on the X server.
std::vector<std::string> environment(const std::vector<std::string>& set)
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

// Starts `argv` with the environment `env`; its standard output goes to
// `out_fd` when given (else stays this process's), and `keep_fd` stays open
// in the child as descriptor 3. The child's process id, -1 when it could
// not be started.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, int out_fd = -1,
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
std::string output_of(const std::vector<std::string>& argv, const std::vector<std::string>& env)
{
    int p[2];
    if (pipe(p) != 0) return {};
    const pid_t pid = spawn(argv, env, p[1], -1, true);
    close(p[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(p[0], buf, sizeof buf)) > 0;) out.append(buf, std::size_t(n));
    close(p[0]);
    if (pid > 0) waitpid(pid, nullptr, 0);
    return out;
}

// Whether process `pid` has ended within `limit`; its exit status then.
bool ended_within(pid_t pid, int limit_ms, int& status)
{
    const long long until = now_ms() + limit_ms;
    do {
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        pause_ms(50);
    } while (now_ms() < until);
    return false;
}

bool found(const char* program)
{
    for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"})
        if (access((std::string(dir) + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

// A virtual 1366 x 768 screen with openbox on it, for the test alone: the
// server picks a free display and says which (-displayfd).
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
        // The window manager stands once it answers for itself.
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

    // The titles of the windows the window manager manages, one a line.
    std::string windows() const { return output_of({"wmctrl", "-l"}, environment({display})); }
    // Whether a window of exactly this title stands.
    bool window(const std::string& title) const
    {
        for (const std::string& line : testkit::lines_of(windows())) {
            // "0x00400006  0 host title": the title after the third field.
            std::size_t at = 0;
            for (int field = 0; field < 3 && at != std::string::npos; ++field) {
                at = line.find_first_not_of(' ', at);
                at = at == std::string::npos ? at : line.find(' ', at);
            }
            if (at != std::string::npos && line.substr(at + 1) == title) return true;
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
    void type(const std::string& text) const { (void)output_of({"xdotool", "type", text}, environment({display})); }

    // Modelwork started on a copy of `example`, in Japanese, through the
    // hand-off file in the case's folder; true once its frame stands and
    // its start-up has run (the version box opens and closes, which needs
    // the start's own messages handled first).
    bool start(const std::string& example)
    {
        case_dir = testkit::scratch();
        mw::app::test::example_case(case_dir, example);
        // The window layer's runtime folder, private to its owner, is the test's too.
        const fs::path runtime = testkit::scratch();
        fs::permissions(runtime, fs::perms::owner_all);
        program = spawn({std::string(VARDO_BIN_DIR) + "/Modelwork"},
                        environment({display, "TMP=" + case_dir.string(), "TEMP=" + case_dir.string(),
                                     "XDG_RUNTIME_DIR=" + runtime.string(), "LC_ALL=ja_JP.UTF-8"}));
        if (program <= 0) return false;
        if (!until([this] { return windows().find("VARDO Modelwork") != std::string::npos; })) return false;
        wmctrl({"-a", "VARDO Modelwork"});
        pause_ms(1000);
        keys({"alt+h", "Return"});
        if (!until([this] { return window(testkit::u8s(u8"ﾊﾞｰｼﾞｮﾝ情報")); })) return false;
        keys({"Return"});
        return until([this] { return !window(testkit::u8s(u8"ﾊﾞｰｼﾞｮﾝ情報")); });
    }
    // The close box of the main frame, through the window manager.
    void close_frame() const { wmctrl({"-c", "VARDO Modelwork"}); }

    pid_t server = -1, wm = -1, program = -1;
    std::string display;
    fs::path case_dir;
};

// Opened and closed, the program ends at once: nothing was edited.
TEST_F(Desktop, ClosedAtOnceTheProgramEndsWithoutAQuestion)
{
    for (const char* example : {"frame3", "pushover", "frame3-story"}) {
        SCOPED_TRACE(example);
        ASSERT_TRUE(start(example)) << windows();
        close_frame();
        int status = -1;
        const bool ended = ended_within(program, 15000, status);
        EXPECT_TRUE(ended) << "still open; windows:\n" << windows();
        if (!ended) return;
        program = -1;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
}

// An edit the files do not hold: the structure file's title, typed in its
// dialog. The close box asks ("VARDO", the question's caption); "No", the
// default, keeps the program and its model; asked again, "Yes" ends it.
TEST_F(Desktop, AfterAnEditTheCloseBoxAsksFirst)
{
    ASSERT_TRUE(start("frame3")) << windows();
    keys({"alt+s", "Return"});
    ASSERT_TRUE(until([this] { return window(testkit::u8s(u8"構造ファイルのタイトル")); })) << windows();
    keys({"space", "Tab"});   // "変更" opens the lines; the first line
    type("edited title");
    keys({"Return"});
    ASSERT_TRUE(until([this] { return !window(testkit::u8s(u8"構造ファイルのタイトル")); })) << windows();

    close_frame();
    ASSERT_TRUE(until([this] { return window("VARDO"); })) << "no question; windows:\n" << windows();
    keys({"Return"});
    ASSERT_TRUE(until([this] { return !window("VARDO"); })) << windows();
    int status = -1;
    EXPECT_FALSE(ended_within(program, 2000, status)) << "ended on No";
    EXPECT_NE(windows().find("VARDO Modelwork"), std::string::npos) << windows();

    close_frame();
    ASSERT_TRUE(until([this] { return window("VARDO"); })) << windows();
    keys({"alt+y"});
    ASSERT_TRUE(ended_within(program, 15000, status)) << windows();
    program = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Nothing was written: the structure file keeps its own title.
    EXPECT_EQ(testkit::read_file(case_dir / "struct.dat").find("edited title"), std::string::npos);
}

}  // namespace
