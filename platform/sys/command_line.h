// platform/sys/command_line.h, namespace sys
// The command line of a console program. The programs take their case from
// the hand-off file, never from their arguments; they answer --help and
// --version, and refuse anything else with their usage, without touching a
// case.
#pragma once

#include <optional>

namespace sys {

// The answer to the program's arguments: nothing when there are none (the
// program runs). --help (or -h) prints `usage` on standard output, status
// 0; --version prints "<name> <version>" on standard output, status 0;
// anything else prints what was not understood and `usage` on standard
// error, status 2. `usage` is CP932 like every text of the suite, its first
// line the synopsis ("Usage: Name [--help | --version]").
std::optional<int> answer_command_line(int argc, char** argv, const char* name, const char* version,
                                       const char* usage);

}  // namespace sys
