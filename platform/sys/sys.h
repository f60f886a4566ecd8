// platform/sys/sys.h
// System queries the programs need: the environment, folders, clocks and
// memory, and whether a folder can take the case's files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sys {

// Value of an environment variable in CP932, "" when unset.
std::string env(const char* name);
// The folder for the hand-off file: TMP, else TEMP, else "" (the current
// folder). CP932, no trailing separator added.
std::string temp_folder();
// Current folder, CP932, without a trailing '/'.
std::string current_folder();
// Folder of the running executable (for starting sibling programs), UTF-8.
std::string executable_folder();

// CPU time of the process in seconds.
double cpu_seconds();
// Wall-clock seconds since local midnight, with fractions.
double seconds_since_midnight();

struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
};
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

// The drive check: a folder on a read-only file system, or one the process
// cannot write into, cannot take a case's files. `folder` is CP932.
enum class FolderWritable { Yes, ReadOnly, Missing };
FolderWritable folder_writable(const std::string& folder);

}  // namespace sys
