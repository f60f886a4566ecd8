// structure/eigen/complex_kernels.h, namespace dyn
// Kernels of the damped (complex) eigen solvers. A complex vector is two
// real arrays of n terms (real part, imaginary part); a state vector of the
// first-order form is its displacement half and its velocity half, each
// complex. The state matrices are
//     [D] = [[C, M], [M, 0]]   and   [G] = [[K, 0], [0, −M]],
// K and C in skyline storage (MULT_MASS_VEC form 1), M in the caller's mass
// form (0 diagonal, 1 skyline). Every bilinear form is unconjugated:
// (p + iq)ᵀ B (r + is) = pᵀBr − qᵀBs + i (qᵀBr + pᵀBs); for an exact mode
// u the quotient uᵀGu / uᵀDu is −λ.
#pragma once

#include <cstdint>
#include <span>

#include "structure/skyline/skyline.h"
#include "platform/num/array.h"

namespace dyn {

// COMPLEX_SCALE_VECTOR  flag 0: y = a x; flag ≠ 0: y = a conj(x).
// n in; xr, xi in (n); ar, ai in (the scalar a); yr, yi out (n).
void COMPLEX_SCALE_VECTOR(const int& n, Vec1<const double> xr, Vec1<const double> xi, const double& ar,
                          const double& ai, Vec1<double> yr, Vec1<double> yi, const int& flag);

// COMPLEX_AXPY  As COMPLEX_SCALE_VECTOR, the product added to y.
void COMPLEX_AXPY(const int& n, Vec1<const double> xr, Vec1<const double> xi, const double& ar,
                  const double& ai, Vec1<double> yr, Vec1<double> yi, const int& flag);

// COMPLEX_SCALE_IN_PLACE  x = a x; both new parts come from the old x.
void COMPLEX_SCALE_IN_PLACE(const int& n, Vec1<double> xr, Vec1<double> xi, const double& ar,
                            const double& ai);

// COMPLEX_AX_PLUS_BY  u = A x1 + B y1, v = A x2 + B y2: the two parts of
// A x + B y for real A (skyline) and B (form flagB). w: n reals of scratch.
void COMPLEX_AX_PLUS_BY(Vec1<const double> x1, Vec1<const double> x2, Vec1<const double> y1,
                        Vec1<const double> y2, Vec1<const double> A, Vec1<const double> B, Vec1<double> u,
                        Vec1<double> v, Vec1<double> w, const SkylineLayout& diag, const int& n,
                        const int& flagB);

// STATE_FORM_D  dr + i di = Yᵀ[D]X = yᵀCx + yᵀMx' + y'ᵀMx for Y = (y, y'),
// X = (x, x') (primed: velocity half). w1, w2: n reals of scratch; the
// unnamed argument is not read.
void STATE_FORM_D(double& dr, double& di, Vec1<const double> yr, Vec1<const double> yi,
                  Vec1<const double> ypr, Vec1<const double> ypi, Vec1<const double> xr, Vec1<const double> xi,
                  Vec1<const double> xpr, Vec1<const double> xpi, Vec1<const double> C, Vec1<const double> M,
                  Vec1<double> w1, Vec1<double> w2, const int&, const SkylineLayout& diag, const int& n,
                  const int& flagM);

// STATE_FORM_G  dr + i di = Yᵀ[G]X = yᵀKx − y'ᵀMx' (K unfactored, skyline).
void STATE_FORM_G(double& dr, double& di, Vec1<const double> yr, Vec1<const double> yi,
                  Vec1<const double> ypr, Vec1<const double> ypi, Vec1<const double> xr, Vec1<const double> xi,
                  Vec1<const double> xpr, Vec1<const double> xpi, Vec1<const double> K, Vec1<const double> M,
                  Vec1<double> w1, Vec1<double> w2, const int&, const SkylineLayout& diag, const int& n,
                  const int& flagM);

// COMPLEX_DIVIDE  q = b / a. a = 0 gives q = 0: the quotient of a mode whose
// diagonal term vanished carries no eigenvalue, and a listing or file must
// not receive a non-finite number.
void COMPLEX_DIVIDE(double& qr, double& qi, const double& ar, const double& ai, const double& br,
                    const double& bi);

// DOT_ACCUMULATE  s −= xᵀy when flag ≠ 0, else s += xᵀy.
void DOT_ACCUMULATE(double& s, Vec1<const double> x, Vec1<const double> y, const int& n, const int& flag);

// COMPLEX_RESIDUAL  Columns k, k + 1 of R (n rows) := λ_k x − y, with
// λ_k = lr(k) + i li(k); nothing else of R is touched. Callers pass odd k.
void COMPLEX_RESIDUAL(const int& k, const int& n, Vec1<const double> xr, Vec1<const double> xi,
                      Vec1<const double> yr, Vec1<const double> yi, Vec1<const double> lr,
                      Vec1<const double> li, Mat1<double> R);

// COMPLEX_RESIDUAL_AT  The same into columns col, col + 1.
void COMPLEX_RESIDUAL_AT(const int& k, const int& n, Vec1<const double> xr, Vec1<const double> xi,
                         Vec1<const double> yr, Vec1<const double> yi, Vec1<const double> lr,
                         Vec1<const double> li, Mat1<double> R, const int& col);

// COMPLEX_ERROR_NORM  Pair p (columns 2p − 1, 2p of R) converges when
// e = √Σ(R² of both columns) / (2n) <= epsj (summed in quadruple
// precision); then flags(2p − 1) = 1, every other flag 0.
// pass   in   only listed.
// nroot  in   modes wanted counted in columns: ierr = 1 unless pairs
//             1 … nroot / 2 (the lowest) all converged, else 0.
// slot   in   not read.
// Logs "err-norm:" per pair and the "エラーノルムのチェック" summary with the
// count of converged pairs.
void COMPLEX_ERROR_NORM(const int& pass, const int& n, const int& nroot, Mat1<const double> R, int& ierr,
                        const double& epsj, const double& slot, const int& ncol, Vec1<int> flags);

}  // namespace dyn
