// statsolve/core/members/condensation.h, namespace statsolve
// Condensation of a chain member's internal equations out of its end block,
// so that the member enters the global tangent as an ordinary 12 x 12
// matrix: Kee := Kee - Kieᵀ Kii⁻¹ Kie.
//
// Blocks (1-based, column by column):
//   Kii  N internal equations, symmetric, band storage of the dynamic
//        solver's members (structure/members/band.h): LDA + 1 terms per
//        equation r, term j = Kii(r, r + j) = Kii(r + j, r), j = 0..MU; every
//        caller passes LDA = MU. MU = 0: one term per equation, the diagonal.
//   Kie  R x 12 (R = N), the coupling of internal equation k with end
//        freedom j.
//   Kee  12 x 12, symmetric on entry.
#pragma once

#include <span>

#include "platform/num/array.h"
#include "platform/num/quad.h"

namespace statsolve {

// The pivot tolerance of the condensation: 1e-12 as a single-precision
// constant, widened.
inline constexpr double CONDENSATION_PIVOT_TOLERANCE = static_cast<double>(1.0e-12f);

// TYPICAL_MEMBER_MODEL_STATIC  Condenses all twelve end freedoms, serially.
// Kii   in/out  out, IERR 0: its factor (MU > 0) or its reciprocal diagonal
//               (MU = 0).
// Kie   in      unchanged.
// Kee   in/out  IERR 0: the condensed matrix, both triangles, exactly
//               symmetric; IERR != 0: unchanged.
// N     in      internal equations; 0: IERR 0 and nothing else.
// WORK  out     N terms of scratch.
// IERR  out     0 condensed;
//               1 a singular internal matrix: a band pivot of magnitude at
//                 most the tolerance (" Stiffness matrix of beams is singular
//                 at K =" and the pivot), or with MU = 0 a diagonal term that
//                 is 0 or not finite (the same line with its equation; Kii is
//                 then untouched). The force, tangent and state routines stop
//                 the step on it;
//               3 MU >= N with MU > 0 ("  INVALID ARGUMENT.  MU, N =").
void TYPICAL_MEMBER_MODEL_STATIC(std::span<double> Kii, Mat1<const double> Kie, Mat1<double> Kee,
                                 const int& N, const int& R, const int& MU, const int& LDA,
                                 Vec1<double> WORK, int& IERR);

// TYPICAL_MEMBER_MODEL_EX_STATIC  The same for the leading M end freedoms
// (1..12) only; the other entries of Kee keep their values. With MU = 0 the
// rows of the condensed block are shared out over a parallel region (nested
// inside the driver's: one thread unless nesting is enabled); each thread
// writes only its own rows, the mirror copy follows the region.
void TYPICAL_MEMBER_MODEL_EX_STATIC(std::span<double> Kii, Mat1<const double> Kie, Mat1<double> Kee,
                                    const int& N, const int& R, const int& MU, const int& LDA,
                                    const int& M, Vec1<double> WORK, int& IERR);

// BAND_DECOMP_16R_STATIC  Factors a binary128 internal band matrix in place
// (the arbitrary members' condensation and recovery), as BAND_DECOMP_16R of
// the dynamic solver: the pivot rounded to double and compared with TOL,
// a negative TOL replaced by 3.52e-15 (written back).
// WORK  N terms.  IERR 0, 1 singular, 3 invalid sizes (N < 1, MU < 1,
// MU >= N).
void BAND_DECOMP_16R_STATIC(std::span<quad> A, const int& N, const int& LDA, const int& MU, quad& TOL,
                            Vec1<quad> WORK, int& IERR);

}  // namespace statsolve
