// platform/proc/proc.h
// Starting the suite's programs and opening files in the desktop's programs.
// Nothing goes through a shell: arguments are handed over one by one, so no
// text from a case can change what is run.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace proc {

struct StartResult {
    bool ok = false;
    std::string message;   // why the start failed (CP932, like every text of the suite), "" when ok
};

// Starts the program `name` (CP932; a program name such as "Dynsolve"; a
// trailing ".exe" in any letter case is dropped) detached, without waiting.
// A name holding '/' is taken as the program's path; any other name is
// looked up beside the running executable, then on PATH. `args` are CP932
// and are converted to UTF-8 one by one; the child's argv[0] is the name.
// The child runs in a session of its own with standard input from
// /dev/null, inherits the current folder, environment, standard output and
// error, and is never left as a zombie. ok only once the program image has
// been loaded: a missing program or a failed exec is reported here.
StartResult start_program(const std::string& name, const std::vector<std::string>& args = {});

// Starts `name` as start_program does, but as a child of this process
// (its own session), and once the program has ended calls `on_exit` with
// its exit status (128 + the signal number when a signal ended it) on a
// thread of its own. Without `on_exit` it is start_program. On a failed
// start nothing is called.
StartResult start_program_watched(const std::string& name, const std::vector<std::string>& args,
                                  std::function<void(int status)> on_exit);

// Full path (UTF-8, as the operating system takes it) of the program that
// start_program would run, "" if none.
std::string find_program(const std::string& name);

// Opens a file (CP932 path, trailing blanks ignored) with the desktop's
// default program (xdg-open, found on PATH), detached; the path is one
// argument. Fails when the file does not exist or xdg-open cannot be
// started; what the desktop then does with the file is its own affair.
StartResult open_with_desktop(const std::string& path);

}  // namespace proc
