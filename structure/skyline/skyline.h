// structure/skyline/skyline.h, namespace dyn
// The symmetric matrices of the dynamic solver (the effective matrix of the
// time steps, the stiffness, mass and damping matrices of the eigenvalue
// solvers) are held in skyline storage: the upper triangle column by column,
// from the first coupled row of each column down to its diagonal.
//
// Storage shared by every routine here (n unknowns, 1-based rows/columns):
//   SKYLINE_DIAG    n + 1 entries or more, from 0: diag[0] = 0, diag[j] = the
//                   1-based position of the diagonal of column j, strictly
//                   increasing. Column j holds rows first(j) .. j, where
//                   first(j) = diag[j-1] - diag[j] + j + 1.
//   SKYLINE_MATRIX  diag[n] reals; term (r, c), first(c) <= r <= c, is
//                   A(diag[c] - c + r).
//   SKYLINE_FIRST   n integers first(j), written by Decomp_sky.
//   SKYLINE_RPIV    n reals, the reciprocal pivots 1/d(j) of the factor.
//   SKYLINE_WORK    n reals of scratch.
// The factor is A = Uᵀ D U with U unit upper triangular in the profile of A
// (no fill outside it): term (r, c), r < c, holds U(r, c), the diagonal of c
// holds d(c).
//
// The rows and columns are the kernel's: the set-up orders the unknowns for
// a small profile (SKYLINE_STATISTICS with an order), and SKYLINE_DIAG with
// that order is the matrix's SkylineLayout (numeric/skyline_order.h). Every
// routine here takes and returns vectors in the unknowns' own numbering and
// names a column by its unknown's number; SKYLINE_RPIV and SKYLINE_FIRST
// stay in the kernel's order, read only by the solutions. A layout made of
// SKYLINE_DIAG alone is the numbered order.
#pragma once

#include <cstdint>
#include <span>

#include "numeric/skyline_order.h"
#include "platform/num/array.h"

namespace dyn {

using numeric::SkylineLayout;
using numeric::SkylineOrder;

// CLEAR_VEC  Sets count reals of v to zero; nothing when count <= 0.
// Used on the skyline matrix before every assembly.
void CLEAR_VEC(Vec1<double> v, const int& count);

// CLEAR_VEC_16R  The same for the quadruple-precision work vectors.
void CLEAR_VEC_16R(const int& count, Vec1<__float128> v);

// Decomp_sky  Factors the skyline matrix in place with the shared kernel
// (numeric/skyline.h), which says how the factor is formed, on the
// environment's team of threads (OMP_NUM_THREADS, else the cores; the
// factor agrees with one thread's to rounding, the negative pivots are
// one thread's).
// No pivoting and no scaling: row exchanges would fill the profile, and a
// negative pivot is news for the engineer (lost stability), not a failure.
//
// terms, n        in      not read (the argument list is shared by every
//                         caller: stored-term count, unknown count).
// neq             in      unknowns n; n <= 0: nothing to do, ierr 0.
// SKYLINE_DIAG    in      the layout: diagonal addresses and order, see above.
// SKYLINE_MATRIX  in/out  In: the matrix. Out, ierr 0: the factor. Out,
//                         ierr 1: columns before the failing one factored,
//                         that column scaled, the rest unspecified; the
//                         matrix must be reassembled before a retry.
// SKYLINE_RPIV    out     1/d(j).
// SKYLINE_FIRST   out     first(j).
// SKYLINE_WORK    -       not used (kept for the callers' argument list).
// ierr            out     0  factored; the log gets " -----------Unstable
//                            number:" with the count of negative pivots;
//                         1  a pivot is exactly 0.0 (a mechanism) or no
//                            finite number (a non-finite term in the
//                            matrix); the log gets " -----------Near
//                            singular:" and the unknown's number.
// negative_pivots out     count of d(j) < 0 = negative eigenvalues of A
//                         (Sylvester's law of inertia); 0 unless ierr = 0.
void Decomp_sky(const int& terms, const int& n, const int& neq,
                const SkylineLayout& SKYLINE_DIAG, Vec1<double> SKYLINE_MATRIX,
                Vec1<double> SKYLINE_RPIV, Vec1<std::int32_t> SKYLINE_FIRST,
                Vec1<double> SKYLINE_WORK, int& ierr, int& negative_pivots);
void Decomp_sky(const int& terms, const int& n, const int& neq,
                const SkylineLayout& SKYLINE_DIAG, Vec1<double> SKYLINE_MATRIX,
                Vec1<double> SKYLINE_RPIV, Vec1<std::int32_t> SKYLINE_FIRST,
                Vec1<double> SKYLINE_WORK, int& ierr);

// Decomp_sky_held  The log of Decomp_sky's success for a step that solves
// with the factor it holds instead of factoring the same matrix again
// (numeric/factor_reuse.h): the run's log is the same either way.
// neq, negative_pivots  in  as Decomp_sky had them.
void Decomp_sky_held(const int& neq, const int& negative_pivots);

// solve_sky  Solves A x = b with the factor of Decomp_sky.
// terms, n, neq, SKYLINE_DIAG, SKYLINE_MATRIX, SKYLINE_RPIV, SKYLINE_FIRST
//                 in      as left by a successful Decomp_sky (neq = n).
// SKYLINE_WORK    out     the forward-reduced vector y.
// b               in/out  n reals; left holding y, so a second call with
//                         the same b is wrong (use SOLVE_SKY_TO for that).
// x               out     n reals, the solution.
void solve_sky(const int& terms, const int& n, const int& neq,
               const SkylineLayout& SKYLINE_DIAG, Vec1<const double> SKYLINE_MATRIX,
               Vec1<const double> SKYLINE_RPIV, Vec1<const std::int32_t> SKYLINE_FIRST,
               Vec1<double> SKYLINE_WORK, Vec1<double> b, Vec1<double> x);

// SOLVE_SKY_TO  The same solution with a private work vector of max(nwork, 0)
// reals (callers pass n); b is left unchanged, so the eigenvalue solvers
// can solve again and again against one factor.
void SOLVE_SKY_TO(const int& terms, const int& nwork, const int& neq,
                  const SkylineLayout& SKYLINE_DIAG, Vec1<const double> SKYLINE_MATRIX,
                  Vec1<const double> SKYLINE_RPIV, Vec1<const std::int32_t> SKYLINE_FIRST,
                  Vec1<const double> b, Vec1<double> x);

}  // namespace dyn
