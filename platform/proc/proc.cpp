// platform/proc/proc.cpp
#include "platform/proc/proc.h"

#include "platform/sys/sys.h"
#include "platform/sys/thread_top.h"
#include "platform/text/text.h"

#include <cerrno>
#include <thread>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace proc {
namespace {

bool executable_file(const std::string& path)
{
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The program name without a trailing ".exe" (any case), UTF-8.
std::string plain_name(const std::string& name)
{
    std::string_view n = text::rtrim(name);
    if (n.size() > 4) {
        const std::string_view ext = n.substr(n.size() - 4);
        bool exe = ext[0] == '.';
        for (std::size_t i = 1; i < 4; ++i)
            exe = exe && (ext[i] | 0x20) == ".exe"[i];
        if (exe) n.remove_suffix(4);
    }
    return text::to_utf8(n);
}

std::string on_path(const std::string& file)
{
    const char* path = std::getenv("PATH");
    const std::string_view dirs = path ? path : "/bin:/usr/bin";
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = dirs.find(':', start);
        std::string dir(dirs.substr(start, colon == std::string_view::npos ? std::string_view::npos : colon - start));
        if (dir.empty()) dir.push_back('.');   // an empty PATH entry is the current folder
        const std::string candidate = dir + "/" + file;
        if (executable_file(candidate)) return candidate;
        if (colon == std::string_view::npos) return {};
        start = colon + 1;
    }
}

std::string describe(int err)
{
    // Untranslated, whatever locale the window layer has set.
    const char* d = strerrordesc_np(err);
    return d ? d : "error " + std::to_string(err);
}

StartResult failure(std::string message)
{
    return StartResult{false, std::move(message)};
}

// Tells the parent why the grandchild could not run the program. Only
// async-signal-safe calls are allowed between fork and exec.
[[noreturn]] void fail_in_child(int fd, int err)
{
    [[maybe_unused]] const ssize_t n = write(fd, &err, sizeof err);
    _exit(127);
}

// Runs `path` with `argv` in a grandchild (double fork, new session), so the
// program is adopted by init and nobody has to wait for it; with `on_exit`
// in a child of this process (new session) that a thread of its own waits
// for. A close-on-exec pipe carries an exec failure back; end of file on it
// means the exec took.
StartResult spawn(const std::string& path, const std::vector<std::string>& args, const std::string& label,
                  std::function<void(int)> on_exit = {})
{
    const bool watched = static_cast<bool>(on_exit);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return failure("cannot start " + label + ": " + describe(errno));

    const pid_t child = fork();
    if (child < 0) {
        const int err = errno;
        close(fds[0]);
        close(fds[1]);
        return failure("cannot start " + label + ": " + describe(err));
    }
    if (child == 0) {
        close(fds[0]);
        setsid();
        if (!watched) {
            const pid_t grandchild = fork();
            if (grandchild < 0) fail_in_child(fds[1], errno);
            if (grandchild > 0) _exit(0);
        }

        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        // Ignored signals stay ignored across exec; the program expects defaults.
        signal(SIGPIPE, SIG_DFL);
        signal(SIGCHLD, SIG_DFL);
        const int null_fd = open("/dev/null", O_RDONLY);
        if (null_fd < 0) fail_in_child(fds[1], errno);
        if (null_fd != STDIN_FILENO) {
            if (dup2(null_fd, STDIN_FILENO) < 0) fail_in_child(fds[1], errno);
            close(null_fd);
        }
        // Descriptors the parent opened without close-on-exec stay behind.
        close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        execv(path.c_str(), argv.data());
        fail_in_child(fds[1], errno);
    }

    close(fds[1]);
    int status = 0;
    if (!watched)
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    int err = 0;
    ssize_t n;
    do {
        n = read(fds[0], &err, sizeof err);
    } while (n < 0 && errno == EINTR);
    close(fds[0]);
    if (watched) {
        // The exec took or failed; either way the child is reaped here or
        // by the watcher, never left as a zombie.
        if (n == static_cast<ssize_t>(sizeof err)) {
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            return failure("cannot start " + label + ": " + describe(err));
        }
        std::thread([child, on_exit = std::move(on_exit)] {
            int st = 0;
            while (waitpid(child, &st, 0) < 0 && errno == EINTR) {
            }
            const int code = WIFEXITED(st) ? WEXITSTATUS(st) : WIFSIGNALED(st) ? 128 + WTERMSIG(st) : -1;
            // The watcher's own failure is the watcher's: the program that
            // started the child goes on.
            (void)sys::run_caught([&] { on_exit(code); }, "the watcher of " + std::to_string(child) + " stopped");
        }).detach();
        return StartResult{true, {}};
    }
    if (n == static_cast<ssize_t>(sizeof err)) return failure("cannot start " + label + ": " + describe(err));
    if (n != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return failure("cannot start " + label + ": the start was interrupted");
    return StartResult{true, {}};
}

}  // namespace

std::string find_program(const std::string& name)
{
    const std::string file = plain_name(name);
    if (file.empty()) return {};
    if (file.find('/') != std::string::npos) return executable_file(file) ? file : std::string{};
    const std::string beside = sys::executable_folder();
    if (!beside.empty()) {
        const std::string candidate = sys::join_path(beside, file);
        if (executable_file(candidate)) return candidate;
    }
    return on_path(file);
}

StartResult start_program(const std::string& name, const std::vector<std::string>& args)
{
    return start_program_watched(name, args, {});
}

StartResult start_program_watched(const std::string& name, const std::vector<std::string>& args,
                                  std::function<void(int)> on_exit)
{
    const std::string label(text::rtrim(name));
    const std::string path = find_program(name);
    if (path.empty()) {
        if (label.empty()) return failure("no program named");
        return failure("program not found: " + label + " (looked beside this program and on PATH)");
    }
    std::vector<std::string> argv;
    argv.reserve(args.size() + 1);
    argv.push_back(plain_name(name));
    for (const std::string& a : args) argv.push_back(text::to_utf8(a));
    return spawn(path, argv, label, std::move(on_exit));
}

StartResult open_with_desktop(const std::string& path)
{
    const std::string label(text::rtrim(path));
    std::string file = text::os_path(path);
    if (file.empty()) return failure("no file named");
    struct stat st{};
    if (stat(file.c_str(), &st) != 0) return failure("cannot open " + label + ": " + describe(errno));
    const std::string opener = on_path("xdg-open");
    if (opener.empty()) return failure("cannot open " + label + ": xdg-open not found on PATH");
    // A leading '-' would be read as an option of the opener.
    if (file.front() == '-') file.insert(0, "./");
    return spawn(opener, {"xdg-open", file}, "xdg-open for " + label);
}

}  // namespace proc
