// statsolve/core/driver/static_console.h, namespace statsolve
// A static run without the window layer: what the window layer's start
// command and worker do, in one call, for the console runner and the tests.
// The case comes from the hand-off file of the temporary folder (TMP, else
// TEMP, else the current folder).
#pragma once

#include <cstdint>
#include <string>

namespace statsolve {

struct ConsoleRunResult {
    std::int32_t analysis_type = 0;   // the hand-off file's
    std::int32_t code = 0;       // a StaticDriverCode, or for BUCKLING_ANALYSIS a
                                 // StaticEigenResult; 0 the run ended by itself
    std::int32_t steps = 0;      // load steps run
    std::int32_t unconverged = 0;// of them, steps that ended without convergence
    double s1 = 0.0, s2 = 0.0;   // load factors at the end
    double max_disp = 0.0;       // largest |displacement| [cm]
    std::int32_t max_node = 0;
    std::string case_path;       // the case control file, trimmed
    std::string reason;          // why the run failed, when the driver knows more than its code ("" else)
    std::string log_path;        // the run's message log, trimmed; "" when the run had none
};

// What a StaticDriverCode means, in one line for the console (0: the run
// ended by itself). Every code the driver returns has its text; a number
// outside them gives a text that says so.
const char* static_code_summary(std::int32_t code);
// The same for a StaticEigenResult of the linear-buckling run.
const char* buckling_code_summary(std::int32_t code);

// RUN_STATIC_CASE  Reads the hand-off file, takes the case folder from its
// case control path, runs the preliminary calculation, then run calls of
// the output interval of "soutcl" until the run finishes or stops, and
// finishes a stopped run (mode 99). threads: the thread count of the run.
// A hand-off file that cannot be read gives code SDRV_RECORD_IO; a case
// folder that cannot take the run's files (read-only or missing) gives
// SDRV_RESULT_OPEN (SEIGEN_INPUT for a linear-buckling case) before
// anything is read or computed, the reason saying which. A finish that
// fails (a result file or the case control file not written) gives its
// code even after a run that ended by itself. A run that fails because its
// case folder was removed while it went on says so in the reason, and
// names no log (the log went with the folder).
// A case of BUCKLING_ANALYSIS runs SUBMAIN_EIGEN_STATIC instead (its load
// factors go to "mode_s" and the log "SEOUTPUT"); only analysis_type, code,
// case_path, reason and log_path are set then.
ConsoleRunResult RUN_STATIC_CASE(const std::int32_t& threads);

}  // namespace statsolve
