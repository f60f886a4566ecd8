// consolesolvers/modesolve/main_eigen.h, namespace con
#pragma once

namespace con {

// MAIN_EIGEN_CONSOLE  Modesolve: the natural periods, mode shapes and
// participation factors of the case named by the hand-off file, in two mass
// passes, into "mode_d" and "omeg_d"; the log "EOUTPUT" in the current
// folder. Returns the exit status: 0 after a complete run, 1 after an error
// stop (the log says why; the result files of the case are left as they
// were).
int MAIN_EIGEN_CONSOLE();

}  // namespace con
