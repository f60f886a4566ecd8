// platform/testkit/ordinary_user.h, namespace testkit
// Handing a test's case folder to the ordinary user that as_ordinary_user
// runs as, and running a program in it as that user: the superuser writes
// read-only files, so a test of what a program does with one runs as that
// user, who must own the folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace testkit {

// Makes `folder` and every entry directly in it the ordinary user's
// (65534) when the process is the superuser; false when that fails, for
// the caller to skip.
inline bool hand_to_ordinary_user(const std::filesystem::path& folder)
{
    if (geteuid() != 0) return true;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (chown(entry.path().c_str(), 65534, 65534) != 0) return false;
    return chown(folder.c_str(), 65534, 65534) == 0;
}

// What a program left: its exit status, its standard output and error.
struct ProgramRun {
    int status = -1;
    std::string out, err;
};

// Runs `program` without arguments (argument 0 `name`) with `folder` as its
// current folder and TMP, TEMP unset and `env` set (a variable without a
// value is unset), and waits for it; its
// standard output and error are kept in a scratch folder of their own, so
// that nothing is written into the case folder. ordinary_user: the run goes
// as user and group 65534 (when the process is the superuser), from a copy
// of the program beside those outputs (the build may lie in a folder
// private to its owner). Status: the exit code; 77 when the ordinary user
// cannot be become or cannot enter the folder; 126 when the folder cannot be
// entered or the outputs opened, 127 when the program cannot be started,
// -1 when it did not exit normally.
ProgramRun run_in_case(const std::filesystem::path& program, const char* name,
                       const std::filesystem::path& folder, bool ordinary_user,
                       const std::vector<std::pair<std::string, std::optional<std::string>>>& env = {});

}  // namespace testkit
