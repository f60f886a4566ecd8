// platform/recio/units.cpp
// The process-wide unit table and the files behind it: open, close,
// rewind, backspace, inquiry, and the entry points that run the record
// engines on a unit or a string.
#include "platform/recio/recio_units.h"

#include "platform/sys/sys.h"
#include "platform/text/text.h"

#include <cerrno>
#include <dirent.h>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/file.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace recio {

namespace {

std::string compose(int unit, const std::string& path, long record, const std::string& expected)
{
    std::string s;
    if (unit == 0 && path == "(internal)") {
        s = "internal record " + std::to_string(record);
    } else {
        s = "unit " + std::to_string(unit);
        if (!path.empty()) s += ", file " + path;
        s += ", record " + std::to_string(record);
    }
    s += ": expected " + expected;
    return s;
}

}  // namespace

Error::Error(int unit, std::string path, long record, std::string expected)
    : std::runtime_error(compose(unit, path, record, expected)),
      unit_(unit), path_(std::move(path)), record_(record), expected_(std::move(expected))
{
}

namespace detail {

namespace {

std::mutex table_mutex;
std::map<int, std::shared_ptr<Unit>>& table()
{
    static std::map<int, std::shared_ptr<Unit>> t;
    return t;
}

std::string trimmed(std::string_view path)
{
    while (!path.empty() && (path.back() == ' ' || path.back() == '\0')) path.remove_suffix(1);
    return std::string(path);
}

std::string os_path(const std::string& cp932)
{
    return text::os_path(cp932);
}

std::string errno_text(int e)
{
    return std::strerror(e);
}

std::string folder_of(const std::string& p)
{
    const std::size_t slash = p.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return p.substr(0, slash);
}

// Scratch files go where the suite keeps its temporary files.
std::string temp_folder()
{
    return text::os_path(sys::temp_folder());
}

// ".xxxxxxxxxxxx": twelve random hex digits that make a name unlikely to
// be held by anyone else.
std::string random_suffix()
{
    static std::mutex m;
    static std::mt19937_64 rng(std::random_device{}());
    std::uint64_t r;
    {
        std::lock_guard<std::mutex> g(m);
        r = rng();
    }
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%012llx", static_cast<unsigned long long>(r & 0xFFFFFFFFFFFFULL));
    return suffix;
}

// A new file with a name no one else holds, created with the usual
// permissions (0666 less the umask).
int create_unique(const std::string& folder, const std::string& stem, std::string& name)
{
    for (int tries = 0; tries < 100; ++tries) {
        name = folder + "/" + stem + random_suffix();
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// A file without a name in `folder` that link_unnamed can give one later;
// -1 where the file system has no such files (the caller then names it).
int create_unnamed(const std::string& folder)
{
#ifdef O_TMPFILE
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    // The link goes through /proc; without it the file could never be kept.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::access(self.c_str(), F_OK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
#else
    (void)folder;
    return -1;
#endif
}

// Gives the unnamed file open on fd a hidden unique name beside the path;
// false (errno set) when it cannot.
bool link_unnamed(int fd, const std::string& folder, const std::string& os_path, std::string& name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const std::string base = os_path.substr(os_path.rfind('/') == std::string::npos ? 0 : os_path.rfind('/') + 1);
    for (int tries = 0; tries < 100; ++tries) {
        name = folder + "/." + base + random_suffix();
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno != EEXIST) break;
    }
    name.clear();
    return false;
}

}  // namespace

[[noreturn]] void unit_fail(const Unit& u, std::string expected)
{
    throw Error(u.number, u.path, u.record, std::move(expected));
}

std::shared_ptr<Unit> find_unit(int unit)
{
    std::lock_guard<std::mutex> g(table_mutex);
    auto& t = table();
    auto it = t.find(unit);
    return it == t.end() ? nullptr : it->second;
}

std::shared_ptr<Unit> need_unit(int unit)
{
    auto u = find_unit(unit);
    if (!u) throw Error(unit, "", 0, "an open unit (unit " + std::to_string(unit) + " is not open)");
    return u;
}

void Unit::check_open() const
{
    // A close from another thread may have come first.
    if (!file) throw Error(number, path, record, "an open unit (unit " + std::to_string(number) + " was closed)");
}

void Unit::flush_writes()
{
    if (mode != Mode::Writing || std::fflush(file) == 0) return;
    const int e = errno;
    failed = true;
    std::clearerr(file);
    unit_fail(*this, "room to write (" + errno_text(e) + ")");
}

void Unit::settle_ahead()
{
    if (!runs_follow) return;
    const off_t at = ahead_at - static_cast<off_t>(ahead_end - ahead_pos);
    ahead_pos = ahead_end = 0;
    runs_follow = false;
    std::clearerr(file);
    if (fseeko(file, at, SEEK_SET) != 0) unit_fail(*this, "a file that can be positioned (" + errno_text(errno) + ")");
}

void Unit::to_read(bool runs_may_follow)
{
    check_open();
    if (!readable) unit_fail(*this, "a unit open for reading (opened for writing only)");
    if (!runs_may_follow) settle_ahead();
    if (mode == Mode::Writing) {
        flush_writes();
        std::fseek(file, 0, SEEK_CUR);
    }
    mode = Mode::Reading;
}

void Unit::to_write()
{
    check_open();
    if (!writable) unit_fail(*this, "a unit open for writing (opened for reading only)");
    if (mode == Mode::Writing) return;
    settle_ahead();
    // A write after reads or a rewind ends the file after the new record.
    std::fseek(file, 0, SEEK_CUR);
    if (!at_end) {
        const off_t here = ftello(file);
        if (here >= 0 && ftruncate(fileno(file), here) != 0) {
            failed = true;
            unit_fail(*this, "a writable file (" + errno_text(errno) + ")");
        }
    }
    at_end = true;
    hit_end = false;
    mode = Mode::Writing;
}

bool Unit::next_line(std::string_view& record_out)
{
    const ssize_t n = getline(&line, &line_cap, file);
    if (n < 0) {
        if (std::ferror(file)) {
            std::clearerr(file);
            unit_fail(*this, "a readable file (" + errno_text(errno) + ")");
        }
        std::clearerr(file);
        hit_end = true;
        at_end = true;
        return false;
    }
    std::size_t len = static_cast<std::size_t>(n);
    if (len > 0 && line[len - 1] == '\n') --len;
    if (len > 0 && line[len - 1] == '\r') --len;
    ++record;
    record_out = std::string_view(line, len);
    return true;
}

void Unit::put(std::string_view bytes, long records)
{
    to_write();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        failed = true;
        std::clearerr(file);
        unit_fail(*this, "room to write (" + errno_text(errno) + ")");
    }
    record += records;
    // A replacement is made durable at its close: the disk is handed its
    // records as they come, so that the close waits for the last few only.
    if (!unnamed && temp_path.empty()) return;
    not_handed += bytes.size();
    if (not_handed < HAND_ON_BYTES) return;
    not_handed = 0;
    flush_writes();
#ifdef SYNC_FILE_RANGE_WRITE
    (void)::sync_file_range(fileno(file), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

Unit::~Unit()
{
    if (file) std::fclose(file);
    if (lock_fd >= 0) ::close(lock_fd);
    std::free(line);
}

bool FileSource::next(std::string_view& record)
{
    return unit.next_line(record);
}

}  // namespace detail

using detail::Unit;

Result try_open(int unit, std::string_view path_in, const OpenOptions& o)
{
    try {
        open(unit, path_in, o);
    } catch (const Error& e) {
        return Result{IoStat::Error, e.what()};
    }
    return {};
}

void open(int unit, std::string_view path_in, const OpenOptions& o)
{
    const std::string path = detail::trimmed(path_in);
    auto fail = [&](const std::string& what) { throw Error(unit, path, 0, what); };
    if (o.status != Status::Scratch && path.empty()) fail("a file name to open");
    // Reopening a unit first closes what it held.
    if (opened(unit)) close(unit);

    auto u = std::make_shared<Unit>();
    u->number = unit;
    u->path = path;
    u->form = o.form;
    u->readable = o.access == Access::Read || o.access == Access::ReadWrite;
    u->writable = o.access != Access::Read;
    const std::string os = o.status == Status::Scratch ? std::string() : detail::os_path(path);
    u->os_path = os;

    struct stat st{};
    const bool present = !os.empty() && ::stat(os.c_str(), &st) == 0;
    if (present && S_ISDIR(st.st_mode)) fail("a file, not a folder");
    int fd = -1;
    switch (o.status) {
    case Status::Old:
        if (!present) fail("an existing file (" + std::string(std::strerror(ENOENT)) + ")");
        break;
    case Status::New:
        if (present) fail("a new file (the file exists)");
        break;
    default:
        break;
    }

    if (o.status == Status::Scratch) {
        std::string name;
        fd = detail::create_unique(detail::temp_folder(), "vardo-scratch", name);
        if (fd < 0) fail("a scratch file in " + sys::temp_folder() + " (" + std::strerror(errno) + ")");
        ::unlink(name.c_str());
        u->readable = u->writable = true;
        u->path = "(scratch)";
    } else if (o.atomic) {
        if (!u->writable) fail("write access for a file replaced whole");
        // The temporary file starts empty: appending to it and renaming it
        // over the path would drop every record the file held.
        if (o.access == Access::Append) fail("write access, not append, for a file replaced whole");
        // The rename at close needs only the folder's permission: a file its
        // owner made read-only is refused here as an ordinary open refuses it.
        if (present && ::faccessat(AT_FDCWD, os.c_str(), W_OK, AT_EACCESS) != 0)
            fail("a file that can be written (" + std::string(std::strerror(errno)) + ")");
        std::string folder = detail::folder_of(os);
        fd = detail::create_unnamed(folder);
        if (fd >= 0) {
            u->unnamed = true;
            u->temp_folder = folder;
        } else {
            std::string base = os.substr(os.rfind('/') == std::string::npos ? 0 : os.rfind('/') + 1);
            fd = detail::create_unique(folder, "." + base, u->temp_path);
        }
        if (fd < 0) fail("a writable folder for " + path + " (" + std::strerror(errno) + ")");
        if (present) ::fchmod(fd, st.st_mode & 07777);
        // No one else has the new file yet, so the lock is had at once.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) u->lock_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    } else {
        int flags = O_CLOEXEC | (u->writable ? O_RDWR : O_RDONLY);
        if (o.status == Status::New) flags |= O_CREAT | O_EXCL;
        else if (o.status == Status::Replace) flags |= O_CREAT | O_TRUNC;
        else if (o.status == Status::Unknown && u->writable) flags |= O_CREAT;
        fd = ::open(os.c_str(), flags, 0666);
        if (fd < 0 && errno == EACCES && u->writable && !u->readable) {
            flags = (flags & ~O_RDWR) | O_WRONLY;
            fd = ::open(os.c_str(), flags, 0666);
        }
        if (fd < 0) {
            if (errno == ENOENT && !(flags & O_CREAT)) fail("an existing file (" + std::string(std::strerror(errno)) + ")");
            if (errno == ENOENT) fail("an existing folder for the file (" + std::string(std::strerror(errno)) + ")");
            fail("a file that can be opened (" + std::string(std::strerror(errno)) + ")");
        }
    }
    u->file = ::fdopen(fd, u->writable ? (u->readable || o.status == Status::Scratch ? "r+" : "w") : "r");
    if (!u->file) {
        const int e = errno;
        ::close(fd);
        if (!u->temp_path.empty()) ::unlink(u->temp_path.c_str());
        fail("a file that can be opened (" + std::string(std::strerror(e)) + ")");
    }
    std::setvbuf(u->file, nullptr, _IOFBF, 1 << 16);
    if (o.access == Access::Append) {
        std::fseek(u->file, 0, SEEK_END);
        u->at_end = true;
    } else {
        struct stat now{};
        u->at_end = ::fstat(fd, &now) == 0 && now.st_size == 0;
    }
    std::lock_guard<std::mutex> g(detail::table_mutex);
    detail::table()[unit] = std::move(u);
    // Units still open at normal program end are closed and kept, so that
    // a file replaced whole is committed as it would be by close.
    static const bool registered = std::atexit(close_all) == 0;
    (void)registered;
}

Result try_close(int unit, Dispose dispose)
{
    try {
        close(unit, dispose);
    } catch (const Error& e) {
        return Result{IoStat::Error, e.what()};
    }
    return {};
}

void close(int unit, Dispose dispose)
{
    std::shared_ptr<Unit> u;
    {
        std::lock_guard<std::mutex> g(detail::table_mutex);
        auto& t = detail::table();
        auto it = t.find(unit);
        if (it == t.end()) return;
        u = std::move(it->second);
        t.erase(it);
    }
    std::lock_guard<std::mutex> g(u->m);
    // The lock of an atomic file goes last, once it is renamed or removed.
    struct ReleaseLock {
        int& fd;
        ~ReleaseLock()
        {
            if (fd >= 0) ::close(fd);
            fd = -1;
        }
    } release{u->lock_fd};
    FILE* f = u->file;
    u->file = nullptr;
    bool flushed = std::fflush(f) == 0;
    int e = flushed ? 0 : errno;
    const bool atomic = u->unnamed || !u->temp_path.empty();
    if (flushed && atomic && dispose == Dispose::Keep && !u->failed) {
        if (::fsync(fileno(f)) != 0) { flushed = false; e = errno; }
        // An unnamed file takes its name only now, just before the rename.
        if (flushed && u->unnamed && !detail::link_unnamed(fileno(f), u->temp_folder, u->os_path, u->temp_path)) {
            flushed = false;
            e = errno;
        }
    }
    if (std::fclose(f) != 0 && flushed) { flushed = false; e = errno; }
    if (atomic) {
        if (dispose == Dispose::Delete || !flushed || u->failed) {
            if (!u->temp_path.empty()) ::unlink(u->temp_path.c_str());
            if (dispose == Dispose::Keep)
                throw Error(unit, u->path, u->record, "a complete file; the write failed and " + u->path + " was left as it was" +
                            (e ? " (" + detail::errno_text(e) + ")" : std::string()));
            return;
        }
        if (::rename(u->temp_path.c_str(), u->os_path.c_str()) != 0) {
            e = errno;
            ::unlink(u->temp_path.c_str());
            throw Error(unit, u->path, u->record, "a file that can be replaced (" + detail::errno_text(e) + ")");
        }
        return;
    }
    if (dispose == Dispose::Delete && !u->os_path.empty()) ::unlink(u->os_path.c_str());
    if (!flushed) throw Error(unit, u->path, u->record, "room to write (" + detail::errno_text(e) + ")");
}

void close_all()
{
    std::vector<int> units;
    {
        std::lock_guard<std::mutex> g(detail::table_mutex);
        for (auto& [n, u] : detail::table()) units.push_back(n);
    }
    for (int n : units) try_close(n);
}

void rewind(int unit)
{
    auto u = detail::need_unit(unit);
    std::lock_guard<std::mutex> g(u->m);
    u->check_open();
    u->flush_writes();
    u->settle_ahead();
    std::fseek(u->file, 0, SEEK_SET);
    u->mode = Unit::Mode::None;
    u->record = 0;
    u->hit_end = false;
    struct stat st{};
    u->at_end = ::fstat(fileno(u->file), &st) == 0 && st.st_size == 0;
}

bool opened(int unit)
{
    return detail::find_unit(unit) != nullptr;
}

int remove_stale_replacements(std::string_view path)
{
    const std::string p(path);
    return remove_stale_replacements(std::span<const std::string>(&p, 1));
}

int remove_stale_replacements(std::span<const std::string> paths)
{
    // The names of each folder's files, looked for in one pass over it.
    std::map<std::string, std::set<std::string, std::less<>>> stems;
    for (const std::string& path : paths) {
        const std::string p = detail::trimmed(path);
        if (p.empty()) continue;
        const std::string os = detail::os_path(p);
        const std::size_t slash = os.rfind('/');
        const std::string name = os.substr(slash == std::string::npos ? 0 : slash + 1);
        if (!name.empty()) stems[detail::folder_of(os)].insert(name);
    }
    constexpr std::size_t SUFFIX = 13;   // "." and twelve hex digits (random_suffix)
    int removed = 0;
    for (const auto& [folder, names] : stems) {
        DIR* d = ::opendir(folder.c_str());
        if (!d) continue;
        while (const dirent* e = ::readdir(d)) {
            // The name a replacement takes beside its file: "." + name + "." +
            // twelve hex digits.
            const std::string_view entry(e->d_name);
            if (entry.size() <= SUFFIX + 1 || entry[0] != '.' || entry[entry.size() - SUFFIX] != '.') continue;
            if (entry.substr(entry.size() - SUFFIX + 1).find_first_not_of("0123456789abcdef") != std::string_view::npos)
                continue;
            if (names.find(entry.substr(1, entry.size() - SUFFIX - 1)) == names.end()) continue;
            // Only a plain file, and only one no live writer holds: a
            // replacement being written keeps its lock until its rename.
            const int fd = ::openat(::dirfd(d), e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0) continue;
            struct stat st{};
            if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                ::unlinkat(::dirfd(d), e->d_name, 0) == 0)
                ++removed;
            ::close(fd);
        }
        ::closedir(d);
    }
    return removed;
}

bool exists(std::string_view path)
{
    const std::string p = detail::trimmed(path);
    if (p.empty()) return false;
    struct stat st{};
    return ::stat(detail::os_path(p).c_str(), &st) == 0;
}

std::string path_of(int unit)
{
    auto u = detail::find_unit(unit);
    return u ? u->path : std::string();
}

long record_of(int unit)
{
    auto u = detail::find_unit(unit);
    return u ? u->record : 0;
}

Result try_read_line(int unit, std::string& line)
{
    auto u = detail::find_unit(unit);
    if (!u) return Result{IoStat::Error, Error(unit, "", 0, "an open unit (unit " + std::to_string(unit) + " is not open)").what()};
    std::lock_guard<std::mutex> g(u->m);
    try {
        if (u->form != Form::Formatted) detail::unit_fail(*u, "a formatted unit for a line read");
        u->to_read();
        std::string_view rec;
        if (!u->next_line(rec)) return Result{IoStat::End, Error(unit, u->path, u->record + 1, "a record (end of file)").what()};
        line.assign(rec);
    } catch (const Error& e) {
        return Result{IoStat::Error, e.what()};
    }
    return {};
}

}  // namespace recio
