// structure/eigen/lanczos2_comp.h, namespace dyn
// The lowest damped modes of (λ²M + λC + K)φ = 0 by the two-sided
// (non-symmetric) Lanczos process on the first-order operator
//     A u = [−K⁻¹(C x1 + M x2) ; x1],   Aᵀ z = [C w + z2 ; M w], w = −K⁻¹z1,
// u = (x1; x2), z = (z1; z2) of 2n terms. An eigenvector u = [φ; λφ] of A has
// θ = 1/λ, so the θ of largest modulus give the lowest modes. A right basis
// Y, a left basis Z (Y_iᵀZ_j = δ_ij, kept by re-bi-orthogonalising every new
// pair against all earlier ones) and a tridiagonal T of order nc; the Ritz
// step and the mode report are those of damped_modes.h. A pass whose NMODE
// lowest modes did not all converge holds those that did aside (the next
// bases are kept out of them) and restarts both bases from the sum of the
// others (real and imaginary parts of φ and of λφ); a run that converged
// but finds fewer pairs than undamped modes below its highest looks for the
// missing ones (DampedPasses, damped_modes.h). Inner products and scale
// factors are summed and formed in quadruple precision.
#pragma once

#include <cstdint>
#include <span>

#include "structure/skyline/skyline.h"
#include "platform/num/array.h"

namespace dyn {

// Result code of TWO_SIDED_LANCZOS_COMP when the process breaks down
// (γ_k = 0 or δ_k = 0: no next vector pair can be scaled). The log names
// the step; T is not solved.
inline constexpr int LANCZOS2_BREAKDOWN = 3;

// TWO_SIDED_LANCZOS_COMP
// n, n_skyline, mass_length  in  unknowns; stored terms of K and C; n
//                            (lumped M) or n_skyline (consistent M).
// nc            in      Lanczos dimension, even, 2 <= nc <= 2n.
// K             in      stiffness, skyline; left factored (once factoring
//                       began).
// M, C, D       in      mass (form of consistent), damping (skyline),
//                       skyline addresses.
// lr, li        out     nc: 1..NMODE λ of the converged modes by
//                       ascending |Im λ| (Im λ < 0 for a complex mode).
// Phi           out     n x nc: mode shapes of the last pass, column pairs.
// nmode2, EPSJ, ITER  in  2 × NMODE, tolerance, passes at most.
// consistent    in      1 skyline M, 0 lumped.
// result        out     0 success; 1 NC above twice the positive masses,
//                       or ITER passes without the NMODE lowest modes all
//                       converged (with the modes that failed and the
//                       advice); Decomp_sky's
//                       code after a zero pivot; hqr2's code;
//                       LANCZOS2_BREAKDOWN. Each with its log line; on
//                       failure the output arrays hold what the last pass
//                       left.
// index         out     nc: 1..NMODE the start column of each mode's pair.
// d_re, d_im    out     nc: 1..NMODE the diagonal terms d_ii of [D].
void TWO_SIDED_LANCZOS_COMP(const int& n, const int& n_skyline, const int& mass_length, const int& nc,
                            Vec1<double> K, Vec1<const double> M, Vec1<const double> C,
                            const SkylineLayout& D, Vec1<double> lr, Vec1<double> li, Mat1<double> Phi,
                            const int& nmode2, const double& EPSJ, const int& ITER, const int& consistent,
                            int& result, Vec1<int> index, Vec1<double> d_re, Vec1<double> d_im);

// DAMPED_OP_MULT  out (2n) = A (x1; x2); w1, w2, w3: n reals of scratch.
void DAMPED_OP_MULT(const int& n_skyline, const int& mass_length, const int& n, Vec1<const double> K_factor,
                    Vec1<const double> M, Vec1<const double> C, const SkylineLayout& D,
                    Vec1<const double> rpiv, Vec1<const int32_t> first, Vec1<const double> x1,
                    Vec1<const double> x2, Vec1<double> w1, Vec1<double> w2, Vec1<double> w3, Vec1<double> out,
                    const int& consistent);

// DAMPED_OP_MULT_T  out (2n) = Aᵀ (z1; z2).
void DAMPED_OP_MULT_T(const int& n_skyline, const int& mass_length, const int& n, Vec1<const double> K_factor,
                      Vec1<const double> M, Vec1<const double> C, const SkylineLayout& D,
                      Vec1<const double> rpiv, Vec1<const int32_t> first, Vec1<const double> z1,
                      Vec1<const double> z2, Vec1<double> w1, Vec1<double> w2, Vec1<double> w3, Vec1<double> out,
                      const int& consistent);

// REBIORTHOGONALIZE  For i = 1..k in order: v −= (v · P_i) Q_i (double
// precision, each product with v as already corrected). P, Q: ld x k.
void REBIORTHOGONALIZE(const int& k, const int& length, const int& ld, Mat1<const double> P,
                       Mat1<const double> Q, Vec1<double> v);

// UNDAMPED_OP_MULT  y = K⁻¹ M x (work = M x).
void UNDAMPED_OP_MULT(const int& n_skyline, const int& mass_length, const int& n, Vec1<const double> K_factor,
                      Vec1<const double> M, const SkylineLayout& D, Vec1<const double> rpiv,
                      Vec1<const int32_t> first, Vec1<const double> x, Vec1<double> work, Vec1<double> y,
                      const int& consistent);

}  // namespace dyn
