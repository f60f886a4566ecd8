// numeric/parallel_skyline.h, namespace num
// LDLᵀ of a symmetric skyline matrix and its solution, with the long work
// split among threads: a serial head of S columns makes the rest a whole
// number of blocks of T consecutive columns, and one stage finishes a
// block at a time (two blocks with two or three threads, so that a stage
// has at least four columns). Each column beyond the head belongs to one
// thread, which reduces it by every finished stage as soon as that stage is
// done (rows of four at a time, in its own buffers), so that when the
// column's own stage comes only the rows of the stage just before it
// remain. The threads meet once per stage; the short reductions inside a
// stage are then done by every thread on its own copy, so that all know the
// stage's pivots without a second meeting, and each owner writes its own
// columns.
//
// Storage (n unknowns, 1-based rows and columns):
//   diag   n + 1 entries from 0: diag[0] = 0, diag[j] = 1-based address of
//          the diagonal of column j, strictly increasing.
//   a      diag[n] reals; term (r, c), first(c) <= r <= c, is a(diag[c] - c + r).
//   first  n integers, first(j) = j - (diag[j] - diag[j-1]) + 1.
//   rpiv   n reals, 1/d(j) after a decomposition.
//   work   n * T reals: slice 1 (terms 1 .. n) is the head's scratch in the
//          decomposition; in the solution every slice k holds one thread's
//          copy of the forward-substitution vector.
//   block  T reals, kept for the callers' argument lists; not used.
// Factor: A = Uᵀ D U, U unit upper triangular in the profile of A; term
// (r, c), r < c, holds U(r, c). The diagonal terms are left as they were
// reduced and are not part of the factor.
//
// The arithmetic of a column is that of the serial active-column method;
// sums are split where a block or a group of four rows begins, so results
// differ from a serial run only in the order of those sums. One thread
// goes through the suite's serial panel kernel (numeric/skyline.h).
#pragma once

#include <cstdint>
#include <span>

#include "platform/num/array.h"

namespace num {

// Serial head and block count of n columns among T threads: with n above
// `parallel_above`, blocks = (n - 10) div T, serial = 10 + (n - 10) mod T;
// otherwise (or when T exceeds n - 10) all n columns are serial.
struct SkylineSplit {
    int serial = 0;
    int blocks = 0;
};
SkylineSplit skyline_split(int n, int threads, int parallel_above);

// first(j) from diag for j = 1..n.
void skyline_first_rows(int n, std::span<const std::int32_t> diag, Vec1<std::int32_t> first);

// Where and how a decomposition stopped.
struct PivotFailure {
    int column = 0;     // failing column, 0 when none
    // 0 a head column; in a block: 1 its first column, 2 a column holding
    // only its diagonal, 3 any other column.
    int place = 0;
};

// Factors columns 1..n in place (first must hold first(j)). A pivot that is
// 0.0, infinite or not a number stops the decomposition at once: it can be
// neither inverted nor trusted, and a later column would divide by it.
// Returns 0 factored, 1 stopped (failure says where; columns before it are
// factored, the failing one and the rest of its block spoilt, later ones
// as assembled: the reductions carried ahead wait in the threads' buffers).
// Blocks run when n > parallel_above and threads > 1; the team may be
// smaller than T (inside another parallel region it is one thread), the
// blocks stay T columns wide.
int decompose_skyline_parallel(int n, std::span<const std::int32_t> diag, Vec1<double> a,
                               Vec1<double> rpiv, Vec1<const std::int32_t> first, Vec1<double> work,
                               Vec1<double> block, int threads, int parallel_above,
                               PivotFailure& failure);

// Columns with rpiv(j) <= 0: the negative eigenvalues of A (law of inertia).
// A parallel count when n >= parallel_from.
int count_negative_pivots(int n, Vec1<const double> rpiv, int threads, int parallel_from);

// Solves A x = b with the factor. Forward substitution: a head of
// 10 + (n - 10) mod T columns (all n when T > n - 10), then blocks of T
// columns taken in groups of about 128 columns: the owners reduce a group's
// columns by everything above it, the threads meet, and every thread
// finishes the group on its own copy of the forward vector. Back
// substitution by blocks of 128 columns from the bottom, the rows above each
// block split among the threads, one meeting per block; each x(r) receives
// its terms in the serial order. b is not changed; every work slice (slice 1
// with one thread) holds the forward-reduced vector afterwards.
void solve_skyline_parallel(int n, std::span<const std::int32_t> diag, Vec1<const double> a,
                            Vec1<const double> rpiv, Vec1<const std::int32_t> first, Vec1<double> work,
                            Vec1<double> block, Vec1<const double> b, Vec1<double> x, int threads);

}  // namespace num
