// structure/eigen/complex_listings.h, namespace dyn
// The listings of the complex driver's dense method in the message log, for
// the engineer who checks the damped modes by hand: the residual of every
// eigenpair, the eigensolution unpacked into complex vectors with one
// eigenvalue per mode, and the orthogonality of the modes against the
// right-hand matrix of the pair. None of them judges anything: they list.
//
// A complex vector is two real arrays (real part, imaginary part). Matrices
// column-major, 1-based, nm (or ld) rows of storage. Eigensolutions come in
// the pair layout of qz_projection.h: a real eigenvalue j (wi(j) = 0) has its
// vector in column j; a pair j, j + 1 (wi(j) > 0 > wi(j + 1)) has the real
// part of the vector of eigenvalue j in column j and its imaginary part in
// column j + 1.
#pragma once

#include "platform/num/array.h"

namespace dyn {

// MULT_MAT_CVEC  y = M x (conjugate switch 0) or y = M conj(x) (non-zero),
// M real nm x n (rows and columns 1..n); nothing for n <= 0.
void MULT_MAT_CVEC(const int& nm, const int& n, Mat1<const double> M, Vec1<const double> xr,
                   Vec1<const double> xi, Vec1<double> yr, Vec1<double> yi, const int& conjugate);

// SCALE_CVEC  y = c x (conjugate switch 0) or c conj(x), i = 1..n; the
// first argument is not read (COMPLEX_SCALE_VECTOR).
void SCALE_CVEC(const int& nm, const int& n, Vec1<const double> xr, Vec1<const double> xi, const double& cr,
                const double& ci, Vec1<double> yr, Vec1<double> yi, const int& conjugate);

// COMPLEX_RESIDUAL_CHECK  One table per eigenpair U = 1..n: A y, λ B y (λ y
// for the standard problem, generalized switch 0; B not read) and
// A y − λ B y, component by component (PRINT_COMPLEX_RESIDUAL's layout).
// A, B     in  the pair as it was before the solution.
// Z, alfr, alfi in  the eigensolution (λ, not α and β). A position whose
//               partner column would lie outside 1..n is taken as real.
void COMPLEX_RESIDUAL_CHECK(const int& nm, const int& n, const int& generalized, Mat1<const double> A,
                            Mat1<const double> B, Mat1<const double> Z, Vec1<const double> alfr,
                            Vec1<const double> alfi);

// UNPACK_COMPLEX_EIGENVECTORS  Lists the eigensolution (z row by row, the
// eigenvalues), selects p modes, one per conjugate pair and one per real
// eigenvalue, in the order of the list, and unpacks their vectors.
// m       in   eigenvalues and order.
// p       in   modes to select, p <= m; fewer are selected when the list
//              holds fewer (the rest of wr_sel, wi_sel, zr, zi untouched).
// ld      in   rows of z, zr, zi (>= m).
// z       in   the eigenvectors in the pair layout.
// zr, zi  out  column k (k = 1..selected) the vector of mode k: a pair's
//              vector (real part, imaginary part), a real eigenvalue's
//              vector with zero imaginary part, never two real vectors
//              combined; column m/2 + k (k <= m/2) its conjugate.
// wr_sel, wi_sel out  the eigenvalue of mode k (of a pair, the member with
//              Im λ > 0).
// selected out the number of modes selected.
void UNPACK_COMPLEX_EIGENVECTORS(const int& m, const int& p, const int& ld, Vec1<const double> wr,
                                 Vec1<const double> wi, Mat1<const double> z, Mat1<double> zr, Mat1<double> zi,
                                 Vec1<double> wr_sel, Vec1<double> wi_sel, int& selected);

// CAL_CHOKKOU  P = Yᵀ D Y (plain transpose) for the p complex vectors
// y_j = zr(·, j) + i zi(·, j) of length m; lists D, Re P, Im P and the
// diagonal, and returns the diagonal in ddR, ddI (the modal values of D).
// The three products run as parallel loops over the rows of their result.
void CAL_CHOKKOU(const int& m, const int& ld, const int& p, Mat1<const double> D, Vec1<double> ddR,
                 Vec1<double> ddI, Mat1<const double> zr, Mat1<const double> zi);

}  // namespace dyn
