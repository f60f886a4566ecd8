// structure/eigen/lanczos.h, namespace dyn
// Lowest natural modes of K x = λ M x by a Krylov reduction of K⁻¹M with full
// orthogonalisation: nc vectors give an nc x nc
// upper Hessenberg H, whose eigenpairs (hqr2) inverted are estimates of the
// structure's. Each new vector is orthogonalised against the whole
// basis by two classical Gram-Schmidt sweeps in double (num::ArnoldiBasis,
// the second sweep's small correction applied while the next vector is
// projected), which keep the basis orthonormal to the rounding of double
// however far the new vector cancels.
// The first start is the vector of ones taken once through K⁻¹M, which
// clears its massless unknowns. nc is the largest basis of a pass:
// from 2 nroot vectors on the pass measures the estimates it must converge
// by the Arnoldi relation (no solution) and ends its basis once they have
// converged; the residual test of the Ritz vectors then decides as for a
// full basis, on the estimates the shorter basis gives (the listings and
// the estimates beyond it are of that order, the mode shapes beyond it 0).
// The residuals K⁻¹M x − x / λ of a short basis's Ritz vectors come from
// K⁻¹M's images of its vectors, kept while the basis grows, with no
// solution; those of a long one by solutions (KRYLOV_RESIDUALS).
// A single start vector reaches one direction of each eigenspace: of an
// exactly repeated frequency (a symmetric plan) one member, the other
// through rounding at best. So the modes a pass converged are held aside,
// and every Krylov vector of the passes after it is kept M-orthogonal to
// them, so that those passes work on what is left:
// - a pass whose residual test does not pass its lowest wanted estimates
//   holds those of them that passed and restarts from the sum of the
//   others, so that the next basis keeps every wanted direction and not
//   only the one that converged first; the start of a pass after one that
//   held modes takes a small share of a pseudo-random vector, which gives
//   a member no estimate holds a place from the first vector on;
// - when the nroot lowest (held and found) have converged but the Sturm
//   count finds modes below them that no basis reached, a few inverse
//   iterations with the count's own factor of K − σ M, beside the modes
//   found below σ, look for them first: the member missed is mostly the
//   other one of the highest frequency found, just below σ, which they
//   reach in two or three solutions; when they do not reach every missed
//   mode, the next passes hold the nroot modes found and start from a
//   pseudo-random vector.
// The modes the passes converge join the held ones in ascending order, and
// the Sturm count is taken again.
#pragma once

#include <cstdint>
#include <span>

#include "structure/skyline/skyline.h"
#include "platform/num/array.h"

namespace dyn {

// LANCZOS_REAL
// n_unknown, n_skyline  in      N and the stored terms of K.
// mass_length           in      n_skyline (consistent M) or N (diagonal).
// nc                    in      Krylov vectors, the order of H (>= 1).
// K                     in      stiffness; destroyed (left factored).
// M                     in      mass in the form of mass_kind.
// D                     in      skyline addresses.
// lambda                out     nc: on ierr 0 the first nroot are the
//                               converged modes in ascending order (only
//                               converged ones), the rest the others.
// X                     out     N x nc (rows exactly N): the mode shapes
//                               in the order of lambda, largest |entry|
//                               ±1. While the passes run it holds the
//                               Krylov basis, which the Ritz vectors then
//                               replace in place.
// nroot, epsj, n_iteration      modes wanted, tolerance of the mean
//                               absolute residual, passes at most.
// mass_kind             in      0 diagonal, 1 skyline.
// NTYPE                 in      not used.
// ierr                  out     0 success; 1 too few masses, a zero pivot of
//                               K, the Hessenberg QR without convergence,
//                               no convergence of the nroot lowest within
//                               n_iteration passes (with the modes that
//                               failed and the advice), or modes missed by
//                               the Sturm check when no pass is left to
//                               find them (each with its log line).
void LANCZOS_REAL(const int& n_unknown, const int& n_skyline, const int& mass_length, const int& nc,
                  Vec1<double> K, Vec1<const double> M, const SkylineLayout& D, Vec1<double> lambda,
                  Mat1<double> X, const int& nroot, const double& epsj, const int& n_iteration,
                  const int& mass_kind, const int& NTYPE, int& ierr);

// NORMALIZE_COMPLEX_VECTORS  Lists wr, wi and Z ("複素固有値 元データseiki",
// "複素固有ベクトル 元データseiki"), scales each real vector (each pair by its
// real column's factor) by the reciprocal of its largest entry in rows
// 1 … n/2 (in all rows when that half is zero; a zero vector stays), lists
// them again ("…後"). An incomplete pair in the last column is not scaled.
void NORMALIZE_COMPLEX_VECTORS(const int& nm, const int& n, Vec1<const double> wr, Vec1<const double> wi,
                               Mat1<double> Z);

// EIGEN_ERROR_NORM  flags(i) = 1 when the mean |res(·, i)| (summed in
// double-double, divided in quadruple precision) is at most tol; ierr 1
// unless columns 1 … nreq (the lowest estimates) all converged: converged
// higher columns do not stand in for a lower one. worst out: the largest
// mean residual. Logs "err-norm:" per column and the "エラーノルムのチェック"
// summary with the count of converged columns.
void EIGEN_ERROR_NORM(const int& iter, const int& nrow, const int& nreq, Mat1<const double> res, int& ierr,
                      const double& tol, double& worst, const int& ncheck, Vec1<int> flags);

// KRYLOV_RITZ_VECTORS  X(:, c) = Q Z(:, c), c = 1 … nc (one BLAS product),
// each column then scaled to a largest entry of ±1 (a zero column stays).
// Q is N x nc, Z nc x nc, X N x nc.
void KRYLOV_RITZ_VECTORS(Mat1<const double> Q, Mat1<const double> Z, Mat1<double> X, const int& N, const int& nc);

// KRYLOV_RESIDUALS  R(:, c) = K⁻¹ M X(:, c) − X(:, c) / λ(c), c = 1 … nc, the
// residuals the convergence test reads, solved for the whole block at once
// (numeric::solve_skyline_block reads the factor twice per sixteen columns;
// over the supernodal kernel on a team of two where OpenMP allows it,
// numeric/supernodal_block.h).
// mass_form  in   0: M holds N diagonal terms; otherwise M is a skyline
//                 matrix on D.
// factor, rpiv, first  in  Decomp_sky's factor of K on D.
// X          in   N x (at least nc) Ritz vectors.
// lambda     in   nc eigenvalue estimates, none 0.
// R          out  N x (at least nc); the first nc columns are written.
void KRYLOV_RESIDUALS(const int& mass_form, Vec1<const double> M, const SkylineLayout& D,
                      Vec1<const double> factor, Vec1<const double> rpiv, Vec1<const int32_t> first,
                      Mat1<const double> X, Vec1<const double> lambda, Mat1<double> R, const int& N, const int& nc);

// KRYLOV_RESTART_VECTOR  q = Σ X(·, c) over c = 1 … ncols (the wanted
// estimates, each scaled to a largest entry of ±1), then scaled to unit
// length: sums, root and reciprocal in quadruple precision, the entries
// rounded. A zero sum leaves q zero. X is N x (at least ncols).
void KRYLOV_RESTART_VECTOR(Mat1<const double> X, const int& N, const int& ncols, Vec1<double> q);

// KRYLOV_UNCONVERGED_ADVICE  After a run that ended without convergence:
// the line " 収束しなかったモード番号：" with every mode m = 1 … nroot whose
// flag flags(stride (m − 1) + 1) is 0 or lies beyond the flags (stride 1
// for real estimates, 2 for the column pairs of damped modes), then the
// advice the settings allow: while nc is below limit (the dimension the
// basis can reach) a larger factor of deigen, else more passes or a looser
// tolerance.
void KRYLOV_UNCONVERGED_ADVICE(const int& nroot, Vec1<const int> flags, const int& stride, const int& nc,
                               const int& limit);

// KRYLOV_ESTIMATE_LINES  The lines of the non-convergence listing: per
// estimate its number, " (", its convergence flag, " )", λ, ω = √|λ|, f and
// T = 2π / ω (2π in single precision; f, T 0 when ω is 0).
void KRYLOV_ESTIMATE_LINES(const int& nc, Vec1<const double> lambda, Vec1<const int> flags);

}  // namespace dyn
