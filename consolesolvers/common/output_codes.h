// consolesolvers/common/output_codes.h, namespace con
// The codes a console run stops with. Every routine that can stop a run
// returns its code (CODE_OK to go on) up to the program's main routine, which
// returns it to run_console_program; nothing throws to stop a run. The log
// and standard error report the number. The two programs number some of
// their files apart, so those names carry the program's prefix.
#pragma once

namespace con {

enum OutputCode : int {
    CODE_OK = 0,
    CODE_ANALYSIS_TYPE = 1,        // not an analysis code of this program
    CODE_CONTROL_REWRITE = 2,      // the case control file at the end of a run
    CODE_STRUCT_OPEN = 10,
    CODE_NO_RESULT_FILES = 31,     // no result file of the run's kinds may be written
    CODE_STRUCT_DATA = 11,         // 11 to 19: the structure reader's codes
    CODE_NO_UNKNOWNS = 11,         // every freedom restrained
    CODE_MODEL_TOO_LARGE = 100,    // the profile does not fit 32-bit addresses
    CODE_DECOMPOSITION = 100,      // a zero pivot in the effective matrix
    CODE_EIGEN_SOLVER = 998,       // the eigen solver failed
    CODE_MODE_COUNT = 1000,        // modes asked beyond the model
    CODE_ZERO_NODE_MASS = 1001,    // a free node without mass on the dense path

    // Stepsolve
    STEP_CASE_CONTROL = 2,         // hand-off or case control file
    STEP_DCONTL = 3,
    STEP_DCALCL = 4,               // also analysis times that do not fit dt
    STEP_DOUTCL = 5,               // also a displacement limit of 0 or below
    STEP_CONTROL_DATA = 6,         // any of the four control files
    STEP_WAVES = 21,
    STEP_LOAD_POINTS = 22,
    STEP_MASS_OPEN = 27,
    STEP_MASS_DATA = 28,
    STEP_OMEG_OPEN = 29,
    STEP_RAYLEIGH = 30,
    // A step's response is not finite or beyond the 4-byte reals of the
    // result files; the log names the step.
    STEP_RESPONSE_NOT_A_NUMBER = 102,

    // Modesolve
    MODE_HANDOFF = 1,
    MODE_CASE_CONTROL = 1,
    MODE_DCONTL = 2,
    MODE_DCALCL = 3,
    MODE_DEIGEN = 4,
    MODE_DAMP = 5,                 // also damping modes beyond the computed ones
    MODE_MASS_OPEN = 29,
    MODE_MASS_DATA = 30,
    MODE_RESULT_FILES = 11,
};

}  // namespace con
