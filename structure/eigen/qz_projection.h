// structure/eigen/qz_projection.h, namespace dyn
// The dense eigensolution of a real matrix pair A z = λ B z by the QZ
// algorithm, as the complex analysis uses it: on the whole first-order pair
// of the damped problem (A = [−K 0; 0 M], B = [C M; M 0], λ the exponent of
// the free motion y = Re(z e^(λt))) and on the pairs a block iteration
// projects on its trial vectors. The QZ stages are those of
// numeric/eigen/qz.h under the names this program gives them.
//
// Matrices column-major, 1-based, nm rows of storage, leading n x n part
// used. Pair layout of the results: a real eigenvalue j has alfi(j) = 0 and
// its vector in column j; a complex pair takes positions j, j + 1 with
// alfi(j) > 0 > alfi(j + 1), column j the real part and column j + 1 the
// imaginary part of the vector of eigenvalue j (that of j + 1 is its
// conjugate).
#pragma once

#include "platform/num/array.h"

namespace dyn {

// COMPLEX_PROJECTION  The complete eigensolution with its trace in the
// message log: every intermediate matrix of the four QZ stages, the (α, β)
// and λ = α/β with ω = |λ|, f, T = 2π/ω (2π as 6.283184) and h = −Re λ/ω.
// nm, n     in      storage rows and order, n <= nm.
// A, B      in/out  the pair; working storage on return (copy them first
//                   when they are needed afterwards).
// Z         out     eigenvectors in the pair layout, ordered with alfr/alfi
//                   and scaled as NORMALIZE_COMPLEX_VECTORS scales them.
// alfr, alfi out    λ = α/β for β ≠ 0 (α itself for an infinite eigenvalue,
//                   β = 0); complex pairs first by ascending |Im λ|, then
//                   the real ones by descending λ.
// beta      out     β >= 0 in the order of the QZ stage (not sorted).
// ierr      out     0, or the row at which the QZ iteration ran out of its
//                   50 n iterations; the later stages and the trace run all
//                   the same on the pair as it stands.
// eps1      in      tolerance of the iteration; <= 0: machine precision.
// print_switch in   not read: the trace is complete on every call, and the
//                   caller's variable keeps its value.
// index     work    n integers for the ordering.
void COMPLEX_PROJECTION(const int& nm, const int& n, Mat1<double> A, Mat1<double> B, Mat1<double> Z,
                        Vec1<double> alfr, Vec1<double> alfi, Vec1<double> beta, int& ierr, const double& eps1,
                        const int& print_switch, Vec1<int> index);

// The four QZ stages (num::qz_reduce, qz_iterate, qz_values, qz_vectors).
void REDUCE_HESSENBERG_TRIANGULAR(const int& nm, const int& n, Mat1<double> a, Mat1<double> b,
                                  const bool& matz, Mat1<double> z);
void QZ_ITERATION(const int& nm, const int& n, Mat1<double> a, Mat1<double> b, const double& eps1,
                  const bool& matz, Mat1<double> z, int& ierr);
void QZ_EIGENVALUES(const int& nm, const int& n, Mat1<double> a, Mat1<double> b, Vec1<double> alfr,
                    Vec1<double> alfi, Vec1<double> beta, const bool& matz, Mat1<double> z);
void QZ_EIGENVECTORS(const int& nm, const int& n, Mat1<const double> a, Mat1<double> b, Vec1<const double> alfr,
                     Vec1<const double> alfi, Vec1<const double> beta, Mat1<double> z);

// SORT_COMPLEX_EIGENPAIRS  Complex pairs (|wi| >= 1e-6 in single
// precision) first by ascending |wi| of their first member, each pair kept
// together; then the real eigenvalues by descending wr. Columns 1..n of Z
// (rows 1..n) move with them. index: n integers of work.
void SORT_COMPLEX_EIGENPAIRS(const int& nm, const int& n, Vec1<double> wr, Vec1<double> wi, Mat1<double> Z,
                             Vec1<int> index);

// DOT_VEC  s = Σ x(i) y(i), i = 1..n; 0 for n <= 0.
void DOT_VEC(const int& n, Vec1<const double> x, Vec1<const double> y, double& s);

}  // namespace dyn
