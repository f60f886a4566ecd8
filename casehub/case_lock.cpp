// casehub/case_lock.cpp
#include "casehub/case_lock.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/text/text.h"

namespace casehub {

void (*lock_file_step_hook)(LockFileStep) = nullptr;

namespace {

void lock_file_step(LockFileStep step)
{
    if (lock_file_step_hook) lock_file_step_hook(step);
}

// The locks this process holds: one per file, shared by the nested holds.
// A child forked without exec inherits the table but holds nothing of it.
struct HeldLock {
    pid_t pid = 0;
    long serial = 0;
    dev_t dev = 0;
    ino_t ino = 0;
    int fd = -1;              // the locked case control file; -1 with a lock file
    std::string lock_file;    // the lock file made instead of the lock; "" none
    ino_t lock_ino = 0;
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

void pause_a_little()
{
    const timespec pause{0, 10 * 1000 * 1000};
    ::nanosleep(&pause, nullptr);
}

// ---- the process a lock file or keep file names --------------------------
// One line: the process number, the time it started (clock ticks after
// boot, /proc/PID/stat field 22, so that a number the system gave again to
// another process is not taken for the one that wrote it) and the machine.
struct Owner {
    long pid = 0;
    unsigned long long started = 0;
    std::string host;
};

std::string this_host()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return "localhost";
    return name;
}

unsigned long long start_time(long pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(in, stat);
    // The program's name in parentheses may hold blanks: the fields count
    // from the last ')'.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int k = 3; k <= 22; ++k)
        if (!(fields >> field)) return 0;
    return std::strtoull(field.c_str(), nullptr, 10);
}

std::string owner_line()
{
    const long pid = static_cast<long>(::getpid());
    return std::to_string(pid) + " " + std::to_string(start_time(pid)) + " " + this_host() + "\n";
}

bool parse_owner(const std::string& line, Owner& o)
{
    std::istringstream in(line);
    return static_cast<bool>(in >> o.pid >> o.started >> o.host) && o.pid > 0;
}

bool read_owner(int fd, Owner& o)
{
    char buffer[512] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    return n > 0 && parse_owner(std::string(buffer, static_cast<std::size_t>(n)), o);
}

// Whether the process a file names has ended: on this machine, no process
// of its number, or one that started at another time. A process of
// another machine cannot be asked, so it counts as running.
bool owner_ended(const Owner& o)
{
    if (o.host != this_host()) return false;
    if (::kill(static_cast<pid_t>(o.pid), 0) != 0 && errno == ESRCH) return true;
    const unsigned long long now = start_time(o.pid);
    return o.started != 0 && now != 0 && now != o.started;
}

std::string owner_name(const Owner& o)
{
    if (o.host != this_host()) return "a program on " + o.host + " (process " + std::to_string(o.pid) + ")";
    std::string program;
    std::ifstream comm("/proc/" + std::to_string(o.pid) + "/comm");
    std::getline(comm, program);
    if (program.empty()) program = "a program";
    return program + " (process " + std::to_string(o.pid) + ")";
}

// The file `suffix` names beside the case control file: ".NAME" + suffix,
// beside the file itself where the path is a symbolic link, so that the
// writers of both names meet.
std::string beside(const std::string& given, const char* suffix)
{
    std::string os_path = given;
    if (char* real = ::realpath(given.c_str(), nullptr)) {
        os_path = real;
        std::free(real);
    }
    const std::size_t slash = os_path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : os_path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? os_path : os_path.substr(slash + 1);
    return folder + "." + name + suffix;
}

// ---- the lock file -------------------------------------------------------
struct LockFileTry {
    enum Outcome { taken, held, failed } outcome = failed;
    ino_t ino = 0;
    std::string holder;   // held: who; failed: why
};

// Puts aside the lock file of a process that has ended, if it is still the
// file that was judged (another writer may have taken it over meanwhile:
// that one is put back).
void remove_stale_lock(const std::string& lock, ino_t judged)
{
    static long aside_count = 0;
    const std::string aside = lock + "." + std::to_string(::getpid()) + "-" + std::to_string(++aside_count);
    if (::rename(lock.c_str(), aside.c_str()) != 0) return;
    struct stat st{};
    if (::lstat(aside.c_str(), &st) == 0 && st.st_ino != judged) (void)::link(aside.c_str(), lock.c_str());
    ::unlink(aside.c_str());
}

// The name of a writer's own file before it becomes the lock file:
// "<lock>.new.<machine>.<process>-<count>", so that one a writer of this
// machine left when it was killed can be told and removed.
std::string made_prefix(const std::string& lock) { return lock + ".new." + this_host() + "."; }

// Removes the own files that writers of this machine which have ended left
// beside the lock file (killed before their file took the lock file's name,
// or before they removed it after).
void remove_dead_writers_files(const std::string& lock)
{
    const std::size_t slash = lock.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : lock.substr(0, slash);
    const std::string prefix = made_prefix(lock).substr(slash == std::string::npos ? 0 : slash + 1);
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    std::vector<std::string> dead;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
        if (pid <= 0 || end == nullptr || *end != '-') continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) dead.push_back(folder + "/" + name);
    }
    ::closedir(d);
    for (const std::string& f : dead) ::unlink(f.c_str());
}

// Makes the lock file `lock` naming this process in one step: the owner
// line goes into a file of its own beside it, which is then linked in
// under the lock file's name (a link fails where the name is taken, as an
// exclusive create does), so that no writer ever sees the lock file empty
// and a writer killed at any point leaves either no lock file or one that
// names it. Returns 0 taken (ino set), EEXIST when another writer has it,
// or the error (no_links tells one of a file system that makes no links).
int link_lock_file(const std::string& lock, ino_t& ino)
{
    static long made_count = 0;
    const std::string made = made_prefix(lock) + std::to_string(::getpid()) + "-" + std::to_string(++made_count);
    const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    lock_file_step(LockFileStep::made);
    const std::string line = owner_line();
    const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    const int write_error = errno;
    struct stat st{};
    ::fstat(fd, &st);
    ::close(fd);
    if (!written) {
        ::unlink(made.c_str());
        return write_error != 0 ? write_error : EIO;
    }
    lock_file_step(LockFileStep::named);
    const int linked = ::link(made.c_str(), lock.c_str()) == 0 ? 0 : errno;
    if (linked == 0) lock_file_step(LockFileStep::linked);
    ::unlink(made.c_str());
    if (linked == 0) ino = st.st_ino;
    return linked;
}

// Whether an error of link() says the file system makes no links at all.
bool no_links(int error) { return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS; }

// The age of a file's last change [ms], by the clock of the machine.
long long age_ms(const struct stat& st)
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return (static_cast<long long>(now.tv_sec) - st.st_mtim.tv_sec) * 1000 +
           (static_cast<long long>(now.tv_nsec) - st.st_mtim.tv_nsec) / 1000000;
}

// An empty lock file older than this [ms] was left by a writer that ended
// between making it and naming itself (where the file system makes no
// links, or by a program of the suite that made it so): a live maker names
// itself within microseconds. Half the writer's own wait, so that a writer
// that finds the file left the instant before it came takes it over within
// its wait (at the whole wait, the file's age and the wait would end
// together and the writer would refuse as often as not); never below a
// second, so that a writer that waits not at all takes over no lock file
// being made this instant.
long long empty_lock_age_ms(int wait_ms) { return std::max<long long>(wait_ms / 2, 1000); }

LockFileTry try_lock_file(const std::string& lock, int wait_ms)
{
    LockFileTry t;
    bool links = true;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (links) {
            ino_t ino = 0;
            const int linked = link_lock_file(lock, ino);
            if (linked == 0) {
                remove_dead_writers_files(lock);
                t.outcome = LockFileTry::taken;
                t.ino = ino;
                return t;
            }
            if (no_links(linked)) {
                links = false;
                --attempt;
                continue;
            }
            if (linked != EEXIST) {
                t.holder = std::strerror(linked);
                return t;
            }
        } else {
            const int fd = ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd >= 0) {
                lock_file_step(LockFileStep::made);
                const std::string line = owner_line();
                const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
                struct stat st{};
                ::fstat(fd, &st);
                ::close(fd);
                if (!written) {
                    const int why = errno;
                    ::unlink(lock.c_str());
                    t.holder = std::strerror(why);
                    return t;
                }
                lock_file_step(LockFileStep::linked);
                t.outcome = LockFileTry::taken;
                t.ino = st.st_ino;
                return t;
            }
            if (errno != EEXIST) {
                t.holder = std::strerror(errno);
                return t;
            }
        }
        const int other = ::open(lock.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (other < 0) continue;   // gone in between: try again
        struct stat st{};
        Owner o;
        const bool seen = ::fstat(other, &st) == 0;
        const bool named = seen && read_owner(other, o);
        ::close(other);
        if (named && owner_ended(o)) {
            remove_stale_lock(lock, st.st_ino);
            continue;
        }
        if (!named && seen && st.st_size == 0 && age_ms(st) > empty_lock_age_ms(wait_ms)) {
            remove_stale_lock(lock, st.st_ino);
            continue;
        }
        t.outcome = LockFileTry::held;
        // An empty lock file is one being made this instant, or one whose
        // maker ended before it could name itself.
        t.holder = named ? owner_name(o) : "a writer that the lock file does not name";
        return t;
    }
    t.outcome = LockFileTry::held;
    t.holder = "another writer";
    return t;
}

void remove_lock_file(const HeldLock& h)
{
    if (h.lock_file.empty()) return;
    struct stat st{};
    if (::lstat(h.lock_file.c_str(), &st) == 0 && st.st_ino == h.lock_ino) ::unlink(h.lock_file.c_str());
}

void release(const HeldLock& h)
{
    if (h.fd >= 0) ::close(h.fd);
    remove_lock_file(h);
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
                held.push_back(HeldLock{::getpid(), serial_, st.st_dev, st.st_ino, fd, {}, 0, 1});
                return;
            }
            ::close(fd);
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            const std::string why = std::strerror(errno);
            ::close(fd);
            if (hold_by_lock_file(path, os, why, deadline, wait_ms)) return;
            continue;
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
        pause_a_little();
    }
}

bool CaseControlHold::hold_by_lock_file(const std::string& path, const std::string& os, const std::string& why,
                                        long deadline, int wait_ms)
{
    const std::string lock = beside(os, ".lock");
    const LockFileTry t = try_lock_file(lock, wait_ms);
    const std::string shown(text::rtrim(path));
    const std::string limit = shown + ": the file system keeps no locks (flock: " + why + "), so the writers of the case take turns by the lock file " + text::from_utf8(lock).value_or(lock);
    if (t.outcome == LockFileTry::failed) {
        result_ = recio::Result{recio::IoStat::Error, limit + ", which cannot be made (" + t.holder + "); no second writer could be kept out"};
        return true;
    }
    if (t.outcome == LockFileTry::held) {
        if (now_ms() < deadline) {
            pause_a_little();
            return false;
        }
        result_ = recio::Result{recio::IoStat::Error,
                                limit + ", which " + t.holder + " has held longer than " + wait_text(wait_ms)};
        return true;
    }
    struct stat st{};
    if (::stat(os.c_str(), &st) != 0) {
        // The file went while the lock file was made: nothing to hold.
        remove_lock_file(HeldLock{::getpid(), 0, 0, 0, -1, lock, t.ino, 0});
        return true;
    }
    std::lock_guard<std::mutex> g(held_mutex);
    serial_ = ++last_serial;
    held.push_back(HeldLock{::getpid(), serial_, st.st_dev, st.st_ino, -1, lock, t.ino, 1});
    return true;
}

CaseControlHold::~CaseControlHold()
{
    if (serial_ == 0) return;
    std::lock_guard<std::mutex> g(held_mutex);
    const auto it = find_serial(serial_);
    if (it == held.end() || --it->depth > 0) return;
    release(*it);
    held.erase(it);
}

void CaseControlHold::replaced()
{
    if (serial_ == 0) return;
    std::lock_guard<std::mutex> g(held_mutex);
    const auto it = find_serial(serial_);
    if (it == held.end()) return;
    release(*it);
    held.erase(it);
}

bool holds_case_control_file(const std::string& path)
{
    struct stat st{};
    if (::stat(text::os_path(path).c_str(), &st) != 0) return false;
    std::lock_guard<std::mutex> g(held_mutex);
    return find_file(st) != held.end();
}

namespace {

// The cases this process keeps: the keep file, open and locked (or, where
// the file system keeps no locks, naming this process) until let go.
struct Kept {
    pid_t pid = 0;
    std::string keep_file;
    int fd = -1;
};
std::vector<Kept> kept;

std::string keep_file_of(const std::string& path) { return beside(text::os_path(path), ".held"); }

std::vector<Kept>::iterator find_kept(const std::string& keep_file)
{
    const pid_t self = ::getpid();
    return std::find_if(kept.begin(), kept.end(),
                        [&](const Kept& k) { return k.pid == self && k.keep_file == keep_file; });
}

// Who keeps the keep file open on `fd`: "" nobody. Where the file system
// keeps no locks, the process the file names, if it still runs.
std::string keeper_of(int fd)
{
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) return {};
    if (errno == EWOULDBLOCK) {
        struct stat st{};
        ::fstat(fd, &st);
        return holder_of(st.st_dev, st.st_ino);
    }
    Owner o;
    if (!read_owner(fd, o) || owner_ended(o)) return {};
    return owner_name(o);
}

}  // namespace

recio::Result keep_case(const std::string& path)
{
    const std::string file = keep_file_of(path);
    std::lock_guard<std::mutex> g(held_mutex);
    if (find_kept(file) != kept.end()) return {};
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    const std::string shown(text::rtrim(path));
    if (fd < 0)
        return recio::Result{recio::IoStat::Error, shown + ": the case cannot be kept for this program (" +
                                                       text::from_utf8(file).value_or(file) + ": " +
                                                       std::strerror(errno) + ")"};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const std::string who = errno == EWOULDBLOCK ? keeper_of(fd) : std::string();
        if (!who.empty()) {
            ::close(fd);
            return recio::Result{recio::IoStat::Error, shown + ": the case is kept by " + who};
        }
        // No locks on this file system: the file's line keeps the case, and
        // a live process it names keeps it already.
        Owner o;
        if (read_owner(fd, o) && !owner_ended(o) && o.pid != static_cast<long>(::getpid())) {
            ::close(fd);
            return recio::Result{recio::IoStat::Error, shown + ": the case is kept by " + owner_name(o)};
        }
    }
    const std::string line = owner_line();
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, line.data(), line.size(), 0) != static_cast<ssize_t>(line.size())) {
        const std::string why = std::strerror(errno);
        ::close(fd);
        return recio::Result{recio::IoStat::Error, shown + ": the case cannot be kept for this program (" +
                                                       text::from_utf8(file).value_or(file) + ": " + why + ")"};
    }
    kept.push_back(Kept{::getpid(), file, fd});
    return {};
}

void let_case_go(const std::string& path)
{
    const std::string file = keep_file_of(path);
    std::lock_guard<std::mutex> g(held_mutex);
    const auto it = find_kept(file);
    if (it == kept.end()) return;
    // Removed while still locked, so that no other keeper's file goes.
    ::unlink(file.c_str());
    ::close(it->fd);
    kept.erase(it);
}

CaseKeeper case_keeper(const std::string& path)
{
    const std::string file = keep_file_of(path);
    CaseKeeper k;
    {
        std::lock_guard<std::mutex> g(held_mutex);
        if (find_kept(file) != kept.end()) return CaseKeeper{true, true, "this program"};
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return k;
    k.who = keeper_of(fd);
    ::close(fd);
    k.kept = !k.who.empty();
    return k;
}

}  // namespace casehub
