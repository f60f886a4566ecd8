// casehub/app/logic/output_lists.h
// The output-list commands: each shows one message log of the case folder
// in the desktop's viewer, the path handed over as one argument.
#pragma once

#include <functional>
#include <string>

namespace casehub::app {

// The list name of an output-list command (32814 "Soutput", 32815
// "Doutput", 32820 "Eoutput", 32854 "SEoutput", 32896 "ACTOUTPUT"),
// nullptr for any other id.
const char* output_list_name(int id);

// The file a command shows: the case folder (ending with '/') and the list
// name. The solvers write the logs in capitals; where the name as listed
// does not exist but its capital form does, that one is shown (the file
// system here tells letter cases apart). "" for no such command.
std::string output_list_path(int id, const std::string& case_folder);

// Runs an output-list command: the no-control-file message without a case;
// otherwise `open` (the desktop viewer) gets the path, and its failure
// message is shown.
struct OpenResult { bool ok = false; std::string message; };
void show_output_list(int id, int case_state, const std::string& case_folder,
                      const std::function<OpenResult(const std::string&)>& open,
                      const std::function<void(const std::string&, const std::string&)>& message);

// The box shown when the desktop's opener (xdg-open) ended with `status`
// without showing `path`: the path and what the opener's status means (2
// no such file, 3 no program to open it with, 4 the program failed, any
// other the opener's own failure). "" for status 0.
std::string viewer_failure_text(const std::string& path, int status, bool japanese);

}  // namespace casehub::app
