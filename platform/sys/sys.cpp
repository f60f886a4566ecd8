// platform/sys/sys.cpp
#include "platform/sys/sys.h"

#include "platform/text/text.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace sys {
namespace {

// Answers questions about the process and its machine from the C library, the kernel and /proc,
// keeping no variables between calls. Failed queries come back as plain values, such as an empty
// string, a dot, 0.0 or nullopt, which callers have to expect. The current folder and the values
// env returns pass through text::from_utf8, while the executable's folder stays as read. The
// wall-clock functions share local_now, and memory_status hands its text to parse_meminfo.
struct LocalTime {
    std::tm tm{};
    long nanoseconds = 0;
};

// One clock reading fills both the calendar fields and the nanoseconds, so the fraction belongs to
// that same second; two readings could straddle a tick.
LocalTime local_now()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    LocalTime t;
    const std::time_t secs = ts.tv_sec;
    localtime_r(&secs, &t.tm);
    t.nanoseconds = ts.tv_nsec;
    return t;
}

std::string two(int v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    if (!v) return {};
    auto s = text::from_utf8(v);
    return s ? *s : std::string{};
}

bool japanese_environment()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides even when it is not Japanese: LC_ALL=C with
        // LANG=ja_JP.UTF-8 gives false.
        if (value && *value) return std::strncmp(value, "ja", 2) == 0;
    }
    return false;
}

std::string temp_folder()
{
    for (const char* name : {"TMP", "TEMP"}) {
        // env gives "" for an unset value and for one it cannot convert, so both move the search
        // on to the next name.
        const std::string v = env(name);
        const std::string_view folder = text::rtrim(v);
        if (!folder.empty()) return std::string(folder);
    }
    return current_folder();
}

std::string current_folder()
{
    std::string buf(256, '\0');
    for (;;) {
        if (getcwd(buf.data(), buf.size())) break;
        // ERANGE means the path and its terminator did not fit, so the buffer doubles, 256 to 512
        // and on; any other error gives up.
        if (errno != ERANGE) return ".";
        buf.resize(buf.size() * 2);
    }
    buf.resize(buf.find('\0'));
    auto s = text::from_utf8(buf);
    return s ? *s : std::string(".");
}

std::string executable_folder()
{
    std::string buf(256, '\0');
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) return {};
        // readlink cuts a long path silently and adds no terminator, so a count equal to the
        // buffer size may be a truncated path: 256 of 256 bytes means another try with 512.
        if (static_cast<std::size_t>(n) < buf.size()) {
            buf.resize(static_cast<std::size_t>(n));
            break;
        }
        buf.resize(buf.size() * 2);
    }
    const std::size_t slash = buf.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : buf.substr(0, slash);
}

std::string join_path(std::string_view folder, std::string_view name)
{
    std::string out(folder);
    if (!out.empty() && out.back() != '/') out.push_back('/');
    out.append(name);
    return out;
}

bool is_full_path(std::string_view name)
{
    // Neither '/' nor ':' can be the second byte of a double-byte character.
    return (!name.empty() && name.front() == '/') || name.find(':') != std::string_view::npos;
}

double cpu_seconds()
{
    timespec ts{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts) != 0) return 0.0;
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double seconds_since_midnight()
{
    const LocalTime t = local_now();
    // Built from the clock's fields, not from elapsed time: 01:30:15.5 gives 3600 + 1800 + 15 +
    // 0.5 = 5415.5.
    return t.tm.tm_hour * 3600.0 + t.tm.tm_min * 60.0 + t.tm.tm_sec +
           static_cast<double>(t.nanoseconds) * 1e-9;
}

DateTime now()
{
    const LocalTime t = local_now();
    DateTime d;
    d.year = t.tm.tm_year + 1900;
    d.month = t.tm.tm_mon + 1;
    d.day = t.tm.tm_mday;
    d.hour = t.tm.tm_hour;
    d.minute = t.tm.tm_min;
    d.second = t.tm.tm_sec;
    // The division truncates, so 999999999 ns gives 999 and never 1000.
    d.millisecond = static_cast<int>(t.nanoseconds / 1000000);
    return d;
}

std::string date8(const DateTime& t)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d", t.year);
    return buf + two(t.month) + two(t.day);
}

std::string time8(const DateTime& t)
{
    return two(t.hour) + ":" + two(t.minute) + ":" + two(t.second);
}

std::optional<MemoryStatus> parse_meminfo(std::string_view text)
{
    std::optional<std::uint64_t> total, available, free, buffers, cached;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        const std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);

        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, colon);
        std::string_view rest = line.substr(colon + 1);
        const std::size_t digits = rest.find_first_not_of(' ');
        if (digits == std::string_view::npos) continue;
        rest = rest.substr(digits);
        std::uint64_t kb = 0;
        // from_chars skips no blanks, hence the search above, and stops at the first non-digit:
        // "16384 kB" gives 16384.
        const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), kb);
        if (ec != std::errc{} || end == rest.data()) continue;

        // The whole key is compared, so SwapCached is not taken for Cached; a repeated key keeps
        // its last value.
        if (key == "MemTotal") total = kb;
        else if (key == "MemAvailable") available = kb;
        else if (key == "MemFree") free = kb;
        else if (key == "Buffers") buffers = kb;
        else if (key == "Cached") cached = kb;
    }
    if (!total || *total == 0) return std::nullopt;
    if (!available) available = free.value_or(0) + buffers.value_or(0) + cached.value_or(0);
    // The values are unsigned: an available figure above the total would wrap the subtraction
    // below to a huge number.
    if (*available > *total) available = total;

    MemoryStatus m;
    m.total_bytes = *total * 1024;
    m.available_bytes = *available * 1024;
    // Multiplies before dividing, as the integer quotient alone would be 0: total 16000 and
    // available 4000 give 100 * 12000 / 16000 = 75.
    m.load_percent = static_cast<int>(100 * (*total - *available) / *total);
    return m;
}

std::optional<MemoryStatus> memory_status()
{
    std::ifstream in("/proc/meminfo");
    if (!in) return std::nullopt;
    const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return parse_meminfo(content);
}

FolderWritable folder_writable(const std::string& folder)
{
    std::string path = text::os_path(folder);
    if (path.empty()) path.push_back('.');
    struct stat st{};
    if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return FolderWritable::Missing;
    struct statvfs fs{};
    // A failing statvfs decides nothing here; the access check below then settles the answer.
    if (statvfs(path.c_str(), &fs) == 0 && (fs.f_flag & ST_RDONLY)) return FolderWritable::ReadOnly;
    // Creating a file in a folder needs both write and search permission.
    if (access(path.c_str(), W_OK | X_OK) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FolderWritable::Missing : FolderWritable::ReadOnly;
    return FolderWritable::Yes;
}

void restart_with_env_default(const char* name, const char* value, char** argv)
{
    if (std::getenv(name) != nullptr || argv == nullptr || argv[0] == nullptr) return;
    // Set before execv, which passes on the current environment: the new process finds the name
    // set and returns at the first check, so the restart cannot repeat without end.
    if (setenv(name, value, 1) != 0) return;
    execv("/proc/self/exe", argv);
    // The restart failed: this process goes on with the default, and
    // programs it starts inherit the setting.
}

}  // namespace sys
