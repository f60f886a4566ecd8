// dynsolve/core/eigen/complex_driver.h, namespace dyn
// SUBMAIN_DYNAMIC_COMP: the complex (damped) eigenvalue run (analysis code
// 6 with the complex switch of deigen set). It reads and sets up the case
// as the real eigenvalue run does, takes the Rayleigh coefficients of
// segment 2 (alf2_1, alf2_2) from the circular frequencies an earlier real
// eigenvalue run wrote to omeg_d, solves (λ²M + λC + K) x = 0 in its
// first-order form of order 2N and writes the damped modes (λ, ω, f, T, h,
// modal d and the complex mode shapes) to C_Eign and a trace of every stage
// to EOUTPUT. Methods (deigen's third integer): 1 two-sided Lanczos, 2 the
// dense QZ solution of the whole pair A = [−K 0; 0 M], B = [C M; M 0], any
// other value Arnoldi. The Krylov methods damp with the coupled dampers'
// matrices plus alf2_1 M + alf2_2 K, the dampers' own stiffness left out of
// the last term; the dense method with C = alf2_1 M + alf2_2 K alone, M
// being the translational nodal masses. Every unit it opened is closed and
// every array released on every return.
#pragma once

#include <cstdint>

namespace dyn {

// Result codes of the complex run beside EigenRunResult (and 11 to 18 of
// the structure reader). 29: omeg_d missing (run the real eigenvalue
// analysis first); 30: omeg_d unusable for the Rayleigh coefficients.
enum ComplexRunResult : int32_t {
    COMP_TOO_MANY_MODES = 68,   // NMODE above the unknowns: there are not that many modes
    COMP_QZ_FAILED = 69,        // the QZ iteration ran out of iterations
};

// SUBMAIN_DYNAMIC_COMP
// analysis_code  in   6; any other value ends with 999 (" 解析コードが異なる").
// finished       out  1 when the modes were solved and C_Eign written (or
//                     not asked for); left as it was otherwise.
// mode           in   the driver mode (2); not read.
// result         out  0, or the code of the failure (the log says which).
void SUBMAIN_DYNAMIC_COMP(int32_t& analysis_code, int32_t& finished, int32_t& mode, int32_t& result);

}  // namespace dyn
