// structure/eigen/complex_block.h, namespace dyn
// Complex block iterations: the damped modes of smallest modulus of
// (λ²M + λC + K) φ = 0 by block inverse iteration in the first-order form
// (A = [−K 0; 0 M], B = [C M; M 0], trial vectors (x; y) of 2n terms held
// as an upper block X and a lower block Y), with a Ritz projection solved
// by COMPLEX_PROJECTION at every pass. One pass applies the inverse
// operator V = −K⁻¹(C X + M Y), U = X, projects the pair on (V; U), rotates
// the block by the projected eigenvectors, scales it pair by pair and
// compares the eigenvalues with the previous pass's. Each pass writes its
// trace to the message log.
//
// Arguments common to both variants:
// n, nsky        in      unknowns; stored terms of the skyline K.
// (unnamed)      in      not read.
// NC             in      block size: trial vectors and eigenvalues, >= 1.
// K              in/out  stiffness, skyline; holds its factor on return
//                        (unfactored when the mass test stops the run).
// M              in      mass: n diagonal terms (mass_kind 0) or a skyline
//                        of K's profile.
// C              in      damping, skyline of K's profile.
// D              in      skyline addresses (D[i] = position of diagonal i).
// eigr, eigi     out     NC: λ of the last projection, in COMPLEX_PROJECTION's
//                        order (pairs by |Im λ|, then real ones).
// V              out     n x NC: the solves of the final pass.
// nwant          in      leading eigenvalues the convergence test watches
//                        and the final listing writes; taken as at most NC
//                        (and at least 0).
// RTOL           in      tolerance on the relative change between passes.
// itmax          in      a tested pass at or beyond it without convergence
//                        ends the iteration.
// mass_kind      in      0 diagonal M, other values skyline M.
// ierr           out     0 converged; 2 the pass limit (the last values are
//                        kept); 1 fewer positive diagonal masses than NC
//                        (K untouched), or a zero pivot of K; otherwise the
//                        QZ code of a failed projection (no final listing).
#pragma once

#include <cstdint>
#include <span>

#include "structure/skyline/skyline.h"
#include "platform/num/array.h"

namespace dyn {

// ORTHONORMALIZE_STACKED  Classical Gram-Schmidt in the Euclidean product of
// 2n terms on the NC vectors (X(·, j); Y(·, j)); a vector of zero norm (or
// reduced to it) stays zero. Rows n + 1..ld are not touched; NC < 1 or
// n < 1 changes nothing.
void ORTHONORMALIZE_STACKED(const int& NC, const int& n, const int& ld, Mat1<double> X, Mat1<double> Y);

// BUBUN_KUKAN_COMP2  Variant 2: the block (X; Y) starts from the mass and
// the mass-to-stiffness ratios (Y = X) and is orthonormalised at every pass;
// the new states s = (V; U) are scaled to unit length and projected as
// AR = sᵀ A s, BR = sᵀ B s (damping included).
// started  out  1 once the mass test has passed.
void BUBUN_KUKAN_COMP2(const int& n, const int& nsky, const int&, const int& NC, Vec1<double> K,
                       Vec1<const double> M, Vec1<const double> C, const SkylineLayout& D, Vec1<double> eigr,
                       Vec1<double> eigi, Mat1<double> V, const int& nwant, const double& RTOL, const int& itmax,
                       const int& mass_kind, int& started, int& ierr);

// BUBUN_KUKAN_COMP1  Variant 1: start block by start_mode (0 pseudo-random,
// 2 block units, other values mass and ratios), Y = −X, never
// orthonormalised; every solve is checked against K (misses above 1e-8
// logged), and the pair is projected as sᵢᵀ A sₖ, sᵢᵀ B sₖ over the new
// states s = (V; U), damping term whole. The final listing adds the first
// nwant columns of the last block.
void BUBUN_KUKAN_COMP1(const int& n, const int& nsky, const int&, const int& NC, Vec1<double> K,
                       Vec1<const double> M, Vec1<const double> C, const SkylineLayout& D, Vec1<double> eigr,
                       Vec1<double> eigi, Mat1<double> V, const int& nwant, const double& RTOL, const int& itmax,
                       const int& mass_kind, const int& start_mode, int& ierr);

}  // namespace dyn
