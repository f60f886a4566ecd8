// casehub/app/logic/recent_case.h
// The case a user worked on last: kept for the next run of the case
// manager, where its open dialog then starts; and the case's folder made
// the current folder once a case is taken, so that the programs started
// from the case manager run in it and their file and print dialogs start
// there, as they do after a file dialog of the desktop the programs were
// written for.
#pragma once

#include <string>

namespace casehub::app {

// The file that keeps the last case: "vardo/casehub-last-case" under
// XDG_CONFIG_HOME, else under HOME's ".config"; "" when neither is set.
std::string last_case_file();

// The case control file named in `file` (CP932, one line), "" when the
// file is missing or empty or names no existing case control file.
std::string read_last_case(const std::string& file);

// Keeps `ctl_path` in `file`, making its folder; false when it cannot be
// written (nothing then depends on it).
bool write_last_case(const std::string& file, const std::string& ctl_path);

// Makes the folder of `ctl_path` the current folder; false (nothing
// changed) when there is no such folder.
bool enter_case_folder(const std::string& ctl_path);

}  // namespace casehub::app
