// platform/sys/sys.h
// System queries the programs need: the environment, folders, clocks and
// memory, and whether a folder can take the case's files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sys {

// Value of an environment variable in CP932; "" when unset, and also when
// the value has no CP932 form (the suite could not name it in its records).
std::string env(const char* name);
// The language the environment asks for: true for Japanese, when LC_ALL,
// LC_MESSAGES or LANG (the first one set and not empty) begins with "ja";
// English otherwise. The window layer's language starts from it, and the
// console programs speak it.
bool japanese_environment();
// The folder for the hand-off file: the value of TMP, or of TEMP when TMP is
// unset or blank, trailing blanks dropped and blanks inside kept; when
// neither is set, the current folder (current_folder()). CP932, taken as it
// stands otherwise: no separator added or removed. Writer and readers of the
// hand-off file both use it, so they always meet in the same folder.
std::string temp_folder();
// Current folder, CP932, without a trailing '/' (the root is "/"). "." when
// it cannot be found or has no CP932 form, which still names the current
// folder for every later open.
std::string current_folder();
// Folder of the running executable (for starting sibling programs), UTF-8
// as the operating system gives it; "" when it cannot be found.
std::string executable_folder();

// `name` inside `folder` (both CP932): folder + "/" + name, without doubling
// a '/' that ends the folder; just `name` when the folder is "".
std::string join_path(std::string_view folder, std::string_view name);
// A name is a full path when it begins with '/' or holds ':' (names written
// with a drive letter on another system stay as they are given).
bool is_full_path(std::string_view name);

// CPU time of the process (all its threads) in seconds.
double cpu_seconds();
// Wall-clock seconds since local midnight, with fractions.
double seconds_since_midnight();

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};
// The local date and time.
DateTime now();
// "YYYYMMDD" and "hh:mm:ss" of a DateTime.
std::string date8(const DateTime& t);
std::string time8(const DateTime& t);

struct MemoryStatus {
    std::uint64_t total_bytes = 0;
    std::uint64_t available_bytes = 0;
    int load_percent = 0;   // 100 * (total - available) / total
};
// From /proc/meminfo; nullopt when it cannot be read.
std::optional<MemoryStatus> memory_status();
// The same from the text of a meminfo file: MemTotal and MemAvailable (kB);
// without MemAvailable, MemFree + Buffers + Cached. nullopt without a
// positive MemTotal.
std::optional<MemoryStatus> parse_meminfo(std::string_view text);

// The drive check: a folder on a read-only file system, or one the process
// cannot create files in, cannot take a case's files. `folder` is CP932
// (trailing blanks ignored); "" is the current folder. Missing also covers a
// name that is not a folder.
enum class FolderWritable { Yes, ReadOnly, Missing };
FolderWritable folder_writable(const std::string& folder);

// A setting the process's runtime libraries read only once, when they are
// loaded (OpenMP's OMP_WAIT_POLICY is one): when `name` is unset, sets it to
// `value` and starts the running executable again in place of this process,
// with the same arguments (argv as main received it). Returns only when the
// variable was already set (the user's choice stands, and a restarted
// process finds it set) or the restart failed (the run goes on with the
// library's default).
void restart_with_env_default(const char* name, const char* value, char** argv);

}  // namespace sys
