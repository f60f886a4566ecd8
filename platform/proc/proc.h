// platform/proc/proc.h
// Starting the suite's programs and opening files in the desktop's programs.
// Nothing goes through a shell: arguments are handed over one by one, so no
// text from a case can change what is run.
#pragma once

#include <string>
#include <vector>

namespace proc {

struct StartResult {
    bool ok = false;
    std::string message;   // why the start failed (UTF-8 system text), "" when ok
};

// Starts the program `name` (a program name such as "Dynsolve"; a trailing
// ".exe" is dropped) detached, without waiting. It is looked up beside the
// running executable, then on PATH. `args` are CP932 and are converted to
// UTF-8 one by one. The child gets no terminal input and is reaped so it
// never lingers as a zombie.
StartResult start_program(const std::string& name, const std::vector<std::string>& args = {});

// Full path of the program that start_program would run, "" if none.
std::string find_program(const std::string& name);

// Opens a file (CP932 path) with the desktop's default program (xdg-open),
// detached; the path is one argument.
StartResult open_with_desktop(const std::string& path);

}  // namespace proc
