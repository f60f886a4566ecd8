// casehub/case_lock.cpp
#include "casehub/case_lock.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <time.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/text/text.h"

namespace casehub {
namespace {

// The locks this process holds: one per file, shared by the nested holds.
// A child forked without exec inherits the table but holds nothing of it.
struct HeldLock {
    pid_t pid = 0;
    long serial = 0;
    dev_t dev = 0;
    ino_t ino = 0;
    int fd = -1;
    int depth = 0;
};

std::mutex held_mutex;
std::vector<HeldLock> held;
long last_serial = 0;

std::vector<HeldLock>::iterator find_serial(long serial)
{
    const pid_t self = ::getpid();
    return std::find_if(held.begin(), held.end(),
                        [serial, self](const HeldLock& h) { return h.serial == serial && h.pid == self; });
}

std::vector<HeldLock>::iterator find_file(const struct stat& st)
{
    const pid_t self = ::getpid();
    return std::find_if(held.begin(), held.end(), [&st, self](const HeldLock& h) {
        return h.pid == self && h.dev == st.st_dev && h.ino == st.st_ino;
    });
}

// "Stepsolve (process 1234)" for the process that holds a lock of the file
// in the system's lock table; "another program" when the table does not
// tell (a file system of another machine, no /proc).
std::string holder_of(dev_t dev, ino_t ino)
{
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream in(line);
        std::string id, type, kind, access, pid, where;
        in >> id >> type;
        if (type == "->") continue;   // a process waiting for the lock, not holding it
        in >> kind >> access >> pid >> where;
        unsigned major_dev = 0, minor_dev = 0;
        unsigned long inode = 0;
        if (std::sscanf(where.c_str(), "%x:%x:%lu", &major_dev, &minor_dev, &inode) != 3) continue;
        if (major_dev != major(dev) || minor_dev != minor(dev) || inode != ino) continue;
        std::string program;
        std::ifstream comm("/proc/" + pid + "/comm");
        std::getline(comm, program);
        if (program.empty()) program = "a program";
        return program + " (process " + pid + ")";
    }
    return "another program";
}

long now_ms()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

std::string wait_text(int wait_ms)
{
    if (wait_ms % 1000 == 0) return std::to_string(wait_ms / 1000) + " s";
    return std::to_string(wait_ms) + " ms";
}

}  // namespace

CaseControlHold::CaseControlHold(const std::string& path, int wait_ms)
{
    const std::string os = text::os_path(path);
    if (os.empty()) return;
    const long deadline = now_ms() + std::max(wait_ms, 0);
    for (;;) {
        const int fd = ::open(os.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st{};
        if (::fstat(fd, &st) != 0) {
            ::close(fd);
            return;
        }
        {
            std::lock_guard<std::mutex> g(held_mutex);
            const auto it = find_file(st);
            if (it != held.end()) {
                ++it->depth;
                serial_ = it->serial;
                ::close(fd);
                return;
            }
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The lock counts only while the path still names the file
            // locked: a writer may have replaced it between the open and
            // the lock, and the new file is the one to hold.
            struct stat now{};
            if (::stat(os.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino) {
                std::lock_guard<std::mutex> g(held_mutex);
                serial_ = ++last_serial;
                held.push_back(HeldLock{::getpid(), serial_, st.st_dev, st.st_ino, fd, 1});
                return;
            }
            ::close(fd);
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            // A file system that keeps no locks: there is nothing to hold.
            ::close(fd);
            return;
        }
        if (now_ms() >= deadline) {
            const std::string holder = holder_of(st.st_dev, st.st_ino);
            ::close(fd);
            result_ = recio::Result{recio::IoStat::Error,
                                    std::string(text::rtrim(path)) + ": the case control file is being rewritten by " +
                                        holder + ", which has held it longer than " + wait_text(wait_ms)};
            return;
        }
        ::close(fd);
        const timespec pause{0, 10 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
}

CaseControlHold::~CaseControlHold()
{
    if (serial_ == 0) return;
    std::lock_guard<std::mutex> g(held_mutex);
    const auto it = find_serial(serial_);
    if (it == held.end() || --it->depth > 0) return;
    ::close(it->fd);
    held.erase(it);
}

void CaseControlHold::replaced()
{
    if (serial_ == 0) return;
    std::lock_guard<std::mutex> g(held_mutex);
    const auto it = find_serial(serial_);
    if (it == held.end()) return;
    ::close(it->fd);
    held.erase(it);
}

bool holds_case_control_file(const std::string& path)
{
    struct stat st{};
    if (::stat(text::os_path(path).c_str(), &st) != 0) return false;
    std::lock_guard<std::mutex> g(held_mutex);
    return find_file(st) != held.end();
}

}  // namespace casehub
