// consolesolvers/stepsolve/main_dynamic.h, namespace con
#pragma once

namespace con {

// MAIN_DYNAMIC_CONSOLE  Stepsolve: the linear time history of the case named
// by the hand-off file, by Newmark-beta, into the step files and the tables
// of maxima; the log "DOUTPUT" in the current folder, start and report lines
// also on standard output. Returns the exit status: 0 after a complete run
// (also one ended by the displacement limit), 1 after an error stop (the log
// says why; the result files of the case are left as they were).
int MAIN_DYNAMIC_CONSOLE();

}  // namespace con
