// numeric/skyline.h, namespace numeric
// The one numeric kernel of the suite for symmetric matrices in skyline
// (profile) storage: sizing the profile, assembly of member matrices, the
// LDLᵀ factorisation with its count of negative pivots, the solution for one
// or many right-hand sides, and products with a symmetric skyline matrix.
// The kernel holds no state and writes no log: every argument comes in as a
// parameter and every outcome goes back as a value, so the console solvers,
// the dynamic solver, the static solver and the eigen solvers wrap it under
// their own routine names, log lines and status codes.
//
// Storage (n unknowns, rows and columns 1-based):
//   diag   n + 1 entries or more, from 0: diag[0] = 0, diag[j] = the 1-based
//          position of the diagonal of column j, strictly increasing.
//          Column j holds rows first(j) .. j with
//          first(j) = j - (diag[j] - diag[j-1]) + 1.
//   a      diag[n] reals; term (r, c), first(c) <= r <= c, is
//          a(diag[c] - c + r).
// The factor is A = Uᵀ D U with U unit upper triangular in the profile of A
// (no fill outside it): term (r, c), r < c, holds U(r, c); the diagonal of
// column c holds d(c) as 1 / (1 / d(c)) (a column of height 1 keeps its own
// term, which is d(c)); rpiv(c) holds 1 / d(c) and first(c) the column tops.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "numeric/wide_vectors.h"
#include "platform/num/array.h"

namespace numeric {

// The sweeps over a factor are bound by how fast a core loads it: the hot
// routines of the skyline kernels come also in a version for the AVX2/FMA
// cores (NUMERIC_WIDE_VECTORS, wide_vectors.h).

// A routine in a second version for the AVX-512 cores, whose registers take
// eight doubles, called where numeric_avx512_cores() says the core has them
// (elsewhere the version compiles for the baseline and is never chosen).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define NUMERIC_AVX512_VECTORS __attribute__((target("arch=x86-64-v4")))
inline bool numeric_avx512_cores()
{
    static const bool wide = __builtin_cpu_supports("x86-64-v4");
    return wide;
}
#else
#define NUMERIC_AVX512_VECTORS
inline bool numeric_avx512_cores() { return false; }
#endif

// Dot product in eight running sums: independent chains keep the pipeline
// full where one sum would wait on every addition. The order of the
// additions differs from a single sum only in the last bits.
inline double skyline_dot(const double* x, const double* y, std::ptrdiff_t count)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0, s4 = 0.0, s5 = 0.0, s6 = 0.0, s7 = 0.0;
    std::ptrdiff_t k = 0;
    for (; k + 8 <= count; k += 8) {
        s0 += x[k] * y[k];
        s1 += x[k + 1] * y[k + 1];
        s2 += x[k + 2] * y[k + 2];
        s3 += x[k + 3] * y[k + 3];
        s4 += x[k + 4] * y[k + 4];
        s5 += x[k + 5] * y[k + 5];
        s6 += x[k + 6] * y[k + 6];
        s7 += x[k + 7] * y[k + 7];
    }
    for (; k < count; ++k) s0 += x[k] * y[k];
    return ((s0 + s1) + (s2 + s3)) + ((s4 + s5) + (s6 + s7));
}

// Outcome of a factorisation.
enum class SkylineStatus {
    factored = 0,
    zero_pivot = 1,        // d(column) is exactly 0.0: a mechanism
    non_finite_pivot = 2,  // d(column) is infinite or NaN: the matrix holds
                           // a non-finite term or overflowed
};
struct SkylineFactor {
    SkylineStatus status = SkylineStatus::factored;
    int column = 0;           // the failing column, 1-based (status != factored)
    int negative_pivots = 0;  // count of d(c) < 0, the negative eigenvalues of
                              // A (Sylvester's law of inertia); 0 on failure
};

// The pivot check of the skyline and the supernodal factorisations: an
// exact zero, then a value that is no number at all (an infinite pivot
// would give 1/d = 0 and a NaN one silently poison every later column).
// True on a failing pivot d of 1-based `column`, with out's status and
// column set.
inline bool pivot_fails(double d, int column, SkylineFactor& out)
{
    if (d == 0.0) {
        out.status = SkylineStatus::zero_pivot;
        out.column = column;
        return true;
    }
    if (!std::isfinite(d)) {
        out.status = SkylineStatus::non_finite_pivot;
        out.column = column;
        return true;
    }
    return false;
}

// The first row of every column from the diagonal addresses.
// first  out  n entries, first(j) = j - (diag[j] - diag[j-1]) + 1.
void skyline_column_tops(int n, std::span<const std::int32_t> diag, Vec1<std::int32_t> first);

// How factor_skyline cuts the columns into panels. The defaults suit the
// suite's frames; tests choose small panels to reach every boundary.
struct SkylineBlocking {
    int panel = 64;              // widest dense panel, columns
    int min_panel = 16;          // a narrower stretch goes column by column
    double max_fill = 1.4;       // largest rectangle / profile terms of a panel
    long long min_terms = 200000;   // a smaller profile goes column by column
    int threads = 1;             // the team that shares a dense panel's products
};

// team_blocking  The default blocking on the environment's team
// (OMP_NUM_THREADS, else the cores): the factorisations of the solvers
// whose runs have no thread count of their own.
SkylineBlocking team_blocking();

// factor_skyline  Factors a in place, A = Uᵀ D U, no pivoting and no scaling:
// row exchanges would fill the profile, and a negative pivot is news for the
// engineer (lost stability), not a failure. Exact zero only: a tiny pivot is
// a soft structure, not a singular one. Stretches of columns whose profile
// fills a rectangle closely are factored as dense panels through BLAS-3
// calls; ragged stretches column by column. Both give the factor of
// factor_skyline_columns to rounding. With blocking.threads above 1 a team
// shares the products with the earlier panels, slice by slice of each dense
// panel's columns, one panel ahead of the thread that finishes the diagonal
// blocks; the team meets once a panel, and the BLAS runs on one thread per
// caller meanwhile (OpenBLAS's own count is set to 1 and restored).
//
// n      in      unknowns; n <= 0: nothing to do, factored.
// diag   in      diagonal addresses (n + 1 entries).
// a      in/out  diag[n] reals. Out, factored: the factor. Out, failure:
//                columns before the failing one factored, the failing
//                column's terms above the diagonal scaled to U, the rest
//                unspecified; reassemble before a retry.
// rpiv   out     n reals, 1 / d(c) (filled up to the failing column).
// first  out     n integers, the column tops.
SkylineFactor factor_skyline(int n, std::span<const std::int32_t> diag, Vec1<double> a,
                             Vec1<double> rpiv, Vec1<std::int32_t> first,
                             const SkylineBlocking& blocking = {});

// factor_skyline_columns  The same factor computed column by column from the
// skyline storage alone (two columns at a time, which halves the reads of
// the factored columns). The reference of the blocked form and its fallback.
SkylineFactor factor_skyline_columns(int n, std::span<const std::int32_t> diag, Vec1<double> a,
                                     Vec1<double> rpiv, Vec1<std::int32_t> first);

// solve_skyline  Solves A x = b with a factor of factor_skyline: y = U⁻ᵀ b
// (forward), x = D⁻¹ y, x = U⁻¹ x (backward). The factor is read twice.
// b      in   n reals.
// y      out  n reals, the forward-reduced vector.
// x      out  n reals, the solution.
// b, y and x may be one and the same array.
void solve_skyline(int n, std::span<const std::int32_t> diag, Vec1<const double> a,
                   Vec1<const double> rpiv, Vec1<const std::int32_t> first, Vec1<const double> b,
                   Vec1<double> y, Vec1<double> x);

// solve_skyline_block  Solves A X = B for the k columns of B (n x k, column
// by column, overwritten by X), sixteen columns at a time (the last group of
// 16, 8 or 4 padded): each group reads the factor twice, and every term read
// serves the whole group in the vector registers. The sums run in another
// order than solve_skyline's, so the two agree to rounding.
void solve_skyline_block(int n, std::span<const std::int32_t> diag, Vec1<const double> a,
                         Vec1<const double> rpiv, Vec1<const std::int32_t> first, Mat1<double> B);

// skyline_from_factor  out = Uᵀ D U in the profile: the matrix a factor of
// factor_skyline was formed from, to rounding. a and out must not overlap.
void skyline_from_factor(int n, std::span<const std::int32_t> diag, Vec1<const double> a,
                         Vec1<const double> rpiv, Vec1<const std::int32_t> first, Vec1<double> out);

// skyline_product  y = A x for a symmetric skyline matrix (its lower half
// applied by symmetry). x and y must not overlap.
void skyline_product(int n, std::span<const std::int32_t> diag, Vec1<const double> a,
                     Vec1<const double> x, Vec1<double> y);

// skyline_product_block  Y = A X for the k columns of X (both n x k), reading
// A once for all columns.
void skyline_product_block(int n, std::span<const std::int32_t> diag, Vec1<const double> a,
                           Mat1<const double> X, Mat1<double> Y);

// add_member_skyline  a += factor G over a member's twelve unknown numbers
// (0 or below: a restrained freedom, skipped): for every pair with
// 0 < unknowns(q) <= unknowns(p) the term (unknowns(q), unknowns(p))
// receives factor G(p, q); two freedoms on one unknown land both (p, q) and
// (q, p) on its diagonal. Every pair must lie inside the profile.
// G  in  12 x 12, symmetric.
void add_member_skyline(Vec1<double> a, std::span<const std::int32_t, 12> unknowns,
                        std::span<const std::int32_t> diag, double factor, Mat1<const double> G);

// couple_skyline  Widens the column heights for one member: every column c
// among its unknown numbers (only those > 0 count) reaches up to the
// smallest of them, height(c) = max(height(c), c - smallest + 1).
// height  in/out  height(c) at index c (entry 0 unused); set every entry to
//                 1 before the first member.
void couple_skyline(std::span<std::int32_t> height, std::span<const std::int32_t, 12> unknowns);

// skyline_addresses  Turns the heights at diag[1..n] into the diagonal
// addresses in place (diag[0] = 0). The addresses are 32-bit: a profile of
// more terms than that holds cannot be stored nor addressed, so it is
// refused (false, diag unusable) rather than wrapped.
bool skyline_addresses(int n, std::span<std::int32_t> diag);

}  // namespace numeric
