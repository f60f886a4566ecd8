// statsolve/core/eigen/lanczos.h, namespace statsolve
// The static program's Krylov vibration eigen solver: the lowest modes of
// K φ = λ M φ (λ = ω², M lumped) from an orthonormal Krylov basis of nc
// vectors of K⁻¹M with full orthogonalisation (two classical Gram-Schmidt
// sweeps in double, num::ArnoldiBasis), the Hessenberg
// eigenpairs of the projection, Ritz vectors checked by their residuals, and
// restarts from the sum of the nroot lowest Ritz vectors. The converged
// modes are counted against the negative pivots of K − σ M (σ just above
// lambda(nroot)); when some are missing, the passes left go to the dynamic
// solver's Krylov run (dyn::LANCZOS_REAL), which holds the modes it finds
// aside and so reaches the modes a start of ones holds through rounding
// only and the second member of an exactly repeated frequency. Every line
// goes to the message log.
#pragma once

#include <cstdint>
#include <span>

#include "structure/skyline/skyline.h"
#include "platform/num/array.h"

namespace statsolve {

// LANCZOS_REAL_STATIC
// n_unknown, n_skyline in   N and the stored terms of K.
// nc                   in   basis vectors, nroot <= nc <= N.
// K                    in   skyline stiffness; left holding its factor.
// M                    in   lumped mass (mass_form 0), N values.
// maxa                 in   N + 1 diagonal addresses.
// lambda               out  nc eigenvalues in the order of
//                           HESSENBERG_EIGENPAIRS_STATIC; on success
//                           lambda(1 … nroot) are the nroot lowest modes.
// X                    out  N x nc Ritz vectors in the order of lambda, each
//                           scaled to a largest entry of ±1.
// nroot, epsj          in   modes wanted; tolerance of the mean absolute
//                           residual |K⁻¹M x − x/λ| of a column.
// n_iteration          in   passes at most.
// mass_form            in   handed on to the mass product (0 only).
// ierr                 out  0 converged: modes 1 … nroot all real, positive
//                           and within epsj; 1 too few unknowns with mass
//                           (or nc out of range), a zero pivot of K, or no
//                           convergence within n_iteration passes (with the
//                           report " エラー：収束しませんでした", the modes
//                           that failed and the advice), or converged modes
//                           that the Sturm count shows to have skipped some
//                           on the last pass (with dyn::STURM_CHECK's
//                           lines). A count that finds modes missing on an
//                           earlier pass logs its lines and " 取りこぼした
//                           モードを求めるため、求まったモードを除いて再計算"
//                           with the next pass's number; lambda, X and ierr
//                           are then dyn::LANCZOS_REAL's, given the passes
//                           left, its lines in the log.
void LANCZOS_REAL_STATIC(const int& n_unknown, const int& n_skyline, const int& nc, Vec1<double> K,
                         Vec1<const double> M, const dyn::SkylineLayout& maxa, Vec1<double> lambda,
                         Mat1<double> X, const int& nroot, const double& epsj, const int& n_iteration,
                         const int& mass_form, int& ierr);

}  // namespace statsolve
