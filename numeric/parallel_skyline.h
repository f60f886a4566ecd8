// numeric/parallel_skyline.h, namespace num
// LDLᵀ of a symmetric skyline matrix and its solution, with the long work
// split among threads: T consecutive columns (a block) are reduced at once,
// one column per thread, by every column above the block; the short
// reductions inside the block are done by one thread. A serial head of S
// columns makes the rest a whole number of blocks.
//
// Storage (n unknowns, 1-based rows and columns):
//   diag   n + 1 entries from 0: diag[0] = 0, diag[j] = 1-based address of
//          the diagonal of column j, strictly increasing.
//   a      diag[n] reals; term (r, c), first(c) <= r <= c, is a(diag[c] - c + r).
//   first  n integers, first(j) = j - (diag[j] - diag[j-1]) + 1.
//   rpiv   n reals, 1/d(j) after a decomposition.
//   work   n * T reals: slice k (terms (k-1) n + 1 .. k n) keeps the unscaled
//          reduced terms of the k-th column of a block; slice 1 is the
//          forward-substitution vector of the solution.
//   block  T reals, one running sum per block column.
// Factor: A = Uᵀ D U, U unit upper triangular in the profile of A; term
// (r, c), r < c, holds U(r, c). The diagonal terms are left as they were
// reduced and are not part of the factor.
//
// The arithmetic of a column is the same whether it is treated in the head
// or in a block, so results differ from a purely serial run only in the
// order of the sums of the in-block reductions, and not at all with T = 1.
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
// untouched). Blocks run when n > parallel_above.
int decompose_skyline_parallel(int n, std::span<const std::int32_t> diag, Vec1<double> a,
                               Vec1<double> rpiv, Vec1<const std::int32_t> first, Vec1<double> work,
                               Vec1<double> block, int threads, int parallel_above,
                               PivotFailure& failure);

// Columns with rpiv(j) <= 0: the negative eigenvalues of A (law of inertia).
// A parallel count when n >= parallel_from.
int count_negative_pivots(int n, Vec1<const double> rpiv, int threads, int parallel_from);

// Solves A x = b with the factor, forward substitution in blocks of T
// columns as the decomposition, back substitution by blocks with the rows
// above each block split among threads. b is not changed; work slice 1
// holds the forward-reduced vector afterwards. The head has
// 10 + (n - 10) mod T columns (all n when T > n - 10).
void solve_skyline_parallel(int n, std::span<const std::int32_t> diag, Vec1<const double> a,
                            Vec1<const double> rpiv, Vec1<const std::int32_t> first, Vec1<double> work,
                            Vec1<double> block, Vec1<const double> b, Vec1<double> x, int threads);

}  // namespace num
