// dynsolve/core/eigen/eigen_driver.h, namespace dyn
// SUBMAIN_DYNAMIC_EIGEN: the eigenvalue-only run (analysis code 6) of the
// undamped problem. In one call it reads the case, builds a model of its own
// (nothing is shared with the time-history driver's), solves K φ = λ M φ for
// the masses of analysis segment 1 and then segment 2 with the solver that
// deigen chooses, writes omeg_d and mode_d and the log EOUTPUT, stamps the
// written kinds in the case control file and returns a result code. Every
// array is released and every unit it opened closed on every return.
#pragma once

#include <cstdint>

namespace dyn {

// Result codes of the eigenvalue-only run; the window layer shows success
// for 0 and an error for every other value (the log says which).
enum EigenRunResult : int32_t {
    EIGEN_OK = 0,
    EIGEN_CASE_CONTROL = 1,
    EIGEN_DCONTL = 2,
    EIGEN_DCALCL = 3,
    EIGEN_DEIGEN = 4,
    EIGEN_DAMP = 5,
    EIGEN_STRUCT_OPEN = 10,
    EIGEN_STRUCT_CONTROL = 11,      // also: inidis not opened, result files not opened
    EIGEN_MASS_OPEN = 29,
    EIGEN_MASS_DATA = 30,
    EIGEN_SOLVER = 998,             // the solver failed, did not converge or missed a mode
    EIGEN_ANALYSIS_CODE = 999,
    EIGEN_NO_MODES = 1000,
    EIGEN_ZERO_MASS = 1001,         // dense path: a free equation without mass
    EIGEN_SCOM_FILE = 1002,         // the static-condensation model file cannot be read
    EIGEN_DAMP_MODE = 1003,         // a damping reference mode was not computed
    EIGEN_NOT_POSITIVE = 1004,      // a negative eigenvalue: the model is not positive definite
    EIGEN_PROFILE = 1005,           // a matrix entry outside the skyline profile
    EIGEN_JACOBI = 1006,            // the dense Jacobi sweeps did not converge
};

// SUBMAIN_DYNAMIC_EIGEN
// analysis_code  in/out  6; the hand-off file's code is overruled by it.
// finished       out     1 when both segments were solved and tabulated.
// mode           in      the driver mode (2); not read.
// result         out     EigenRunResult, 11 to 18 the structure reader's.
void SUBMAIN_DYNAMIC_EIGEN(int32_t& analysis_code, int32_t& finished, int32_t& mode, int32_t& result);

}  // namespace dyn
