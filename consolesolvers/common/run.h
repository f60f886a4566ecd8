// consolesolvers/common/run.h, namespace con
// Start and end of a console run, shared by both programs: the log in the
// current folder, the error stop that discards the run's result files and
// says on standard error where the log is, and the end block that commits
// the result files and stamps the case control file.
#pragma once

#include <functional>
#include <string>

#include "consolesolvers/common/casefiles.h"
#include "consolesolvers/common/output_codes.h"

namespace con {

// Runs `body` between opening the log `log_name` (in the current folder) and
// closing it. Returns the exit status: 0 when the body returned CODE_OK; 1
// when it returned a stop code, or after a record I/O error or an allocation
// failure (the reason in
// the log, the result files of the run discarded, one line on standard error
// naming the program, the error code and the log's path; when the log itself
// cannot be written, that line carries the reason instead). A log that
// cannot take its last records after a complete run is reported on standard
// error; the status stays 0, the results being whole.
int run_console_program(const char* program, const char* log_name, const std::function<int()>& body);

// The end block of a complete run: clears the stamps of the kinds it
// writes in the case control file, commits the result files, re-reads the
// case control file, stamps the written kinds and rewrites it, so that a
// kill at any moment leaves the old files with their stamps or files
// without stamps. Returns CODE_CONTROL_REWRITE when the case control file
// cannot be read or rewritten; a file that cannot be rewritten is found
// before the commit, so that the run's results are discarded and the old
// ones stay.
[[nodiscard]] int end_block(const std::string& ctl_path, int analysis_code);

// The stop of a run with `code`: writes the code's text with
// ERROR_MESSAGE_BY_CODE_CON when `with_message` and returns the code, for
// `return error_stop(...)`.
[[nodiscard]] int error_stop(int code, bool with_message = false);

// The stop of a run for a reason the run itself found (no fault of a file's
// contents): run_console_program writes `reason` into the log and into the
// line on standard error. Returns the code, for `return stop_with_reason(...)`.
[[nodiscard]] int stop_with_reason(int code, const std::string& reason);

// The main of a console solver named `program`: answers --help and
// --version, refusing any other argument, with `about` (the synopsis and
// what the program does) followed by the options and exit statuses both
// programs share; else runs `body` with OMP_WAIT_POLICY passive unless the
// user chose otherwise, since threads that spin at the barriers take the
// cores from the rest of a busy machine. Returns the exit status.
int console_main(int argc, char** argv, const char* program, const char* version, const char* about, int (*body)());

// A run that would compute for nothing: no result file of its kinds is open
// for writing (every one is switched off in the case, as a new case leaves
// them). CODE_NO_RESULT_FILES with its reason then, CODE_OK else.
[[nodiscard]] int refuse_without_results(const ResultUnits& units);

}  // namespace con
