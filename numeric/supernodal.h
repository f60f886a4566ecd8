// numeric/supernodal.h, namespace numeric
// The sparse LDLᵀ kernel of the suite for symmetric matrices whose profile
// is larger than their factor: a lattice shell or a tall frame fills most
// of its profile with terms a fill-reducing order never creates. The
// unknowns are held in an order from a well-kept library (approximate
// minimum degree of SuiteSparse's AMD, or METIS's nested dissection) over
// the graph of the nodes, and the factor is held by supernodes: runs of
// consecutive columns with one row structure, each a dense block that the
// factorisation and the solutions treat through BLAS. The matrix is
// assembled straight into the factor's places (the terms that fill in
// start at zero), so one array holds the matrix and then its factor, as a
// skyline array does, and every solver's assembly, factorisation and
// solution run over it unchanged through a SkylineLayout
// (numeric/skyline_order.h), which takes and returns vectors in the
// solvers' own numbering.
//
// Storage (n unknowns, kernel columns k = 1 .. n, 0-based inside):
//   supernode s holds columns first_column[s] .. first_column[s+1] - 1
//   (width w) and rows rows[row_start[s] ..] (m of them: its own w
//   columns, then the rows below in ascending order). Its terms are the
//   m x w column-major block at value_start[s] (leading dimension m): the
//   lower triangle of the matrix in its columns. Above the diagonal of the
//   block nothing is read.
//   The 1-based address of term (r, c), r >= c, is
//   value_start[s] + m (c - c0) + (position of r among the rows) + 1, so the
//   diagonal addresses rise with the column and the last one is the count
//   of terms: a skyline's diagonal table serves as it is.
// The factor: L unit lower triangular in the same places, d(k) on the
// diagonal, 1 / d(k) in rpiv. No pivoting, as in the skyline kernel: a
// negative pivot is lost stability, counted for the Sturm checks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "numeric/skyline.h"
#include "numeric/skyline_order.h"
#include "platform/num/array.h"

namespace numeric {

// The symbolic analysis of one pattern: made once per structure and read
// by every numeric factorisation, solution and product of matrices of that
// pattern, from any thread.
struct SupernodalPattern {
    int n = 0;
    int supernodes = 0;
    std::vector<int> first_column;          // supernodes + 1 entries, 0-based columns
    std::vector<int> supernode_of;          // n entries: the supernode of column k - 1
    std::vector<std::int64_t> row_start;    // supernodes + 1 entries into rows
    std::vector<int> rows;                  // 0-based kernel columns
    std::vector<std::int64_t> value_start;  // supernodes + 1 entries, 0-based
    std::vector<int> parent;                // the supernodes' elimination tree, -1 at a root
    std::vector<char> coupled;              // n entries: row k - 1 of L has a term left of its diagonal
    int widest = 0, tallest = 0;            // the largest w and m
    long long terms = 0;                    // value_start[supernodes]
    double flops = 0.0;                     // multiply-adds of one factorisation

    int width(int s) const { return first_column[static_cast<std::size_t>(s) + 1] - first_column[static_cast<std::size_t>(s)]; }
    int height(int s) const
    {
        return static_cast<int>(row_start[static_cast<std::size_t>(s) + 1] - row_start[static_cast<std::size_t>(s)]);
    }
};

// Which fill-reducing order analyse_supernodal takes.
enum class FillOrdering {
    amd = 0,     // SuiteSparse's approximate minimum degree
    metis = 1,   // METIS's nested dissection, the vertices weighted by their unknowns
};

// SupernodalAnalysis  The order of the unknowns (as SkylineOrder holds
// one: column[u], unknown[k], n + 1 entries each) and the pattern in it.
// pattern is null when the factor would hold more terms than a 32-bit
// address reaches.
struct SupernodalAnalysis {
    std::vector<std::int32_t> column, unknown;
    std::shared_ptr<const SupernodalPattern> pattern;
};

// analyse_supernodal  The order and the supernodal pattern of the matrix
// whose couplings `cliques` lists (a term outside every clique is not held,
// except the diagonal). Unknowns that lie in the same cliques are ordered
// as one vertex and stay together; unknowns of no clique come first, one
// column each. The elimination tree is postordered, and supernodes are
// amalgamated where few zeros join them (wider blocks are faster in BLAS
// than the zeros cost). AMD's order of a long, slender structure (a tower)
// eliminates it from one end to the other in one chain, which leaves a
// team's second thread nothing to take: where the chain above the middle
// of the tree holds a large share of the work, the middle's separator is
// held back to the end and CAMD orders the far side, so that the two sides
// become subtrees of about equal work (judged on the tree alone: every
// team size factors one order).
SupernodalAnalysis analyse_supernodal(int n, const SkylineCliques& cliques, FillOrdering ordering);

// The same in two steps, so that orders can be compared before the
// supernodes of one of them are formed: fill_candidate makes the order and
// its elimination structure over the grouped graph (numeric/clique_graph.h)
// and counts the factor it gives; finish_supernodal forms the supernodes
// (analyse_supernodal's result for that order). The counts leave out the
// zeros that amalgamation adds and the upper triangles of the blocks: the
// pattern's own counts are at least as large.
struct CliqueGraph;
struct FillStructure;
struct FillCandidate {
    FillOrdering ordering = FillOrdering::amd;
    std::shared_ptr<const FillStructure> structure;   // null: n <= 0
    long long terms = 0;   // the factor's lower triangle, diagonal included
    double flops = 0.0;    // multiply-adds of one factorisation
};
FillCandidate fill_candidate(int n, const CliqueGraph& g, FillOrdering ordering);
SupernodalAnalysis finish_supernodal(int n, const CliqueGraph& g, const FillCandidate& candidate);

// A factorisation of fewer multiply-adds than this stays on the caller's
// thread: a team costs more to wake and meet than it saves.
constexpr double SUPERNODAL_TEAM_FLOPS = 2e7;

// factor_supernodal  Factors the assembled matrix in place, A = L D Lᵀ.
// a      in/out  pattern.terms reals. In: the lower triangle in the
//                pattern's places, zeros where the factor fills in. Out,
//                factored: L and d. Out, failure: unspecified.
// rpiv   out     n reals, 1 / d(k) in the kernel's order.
// threads        the team (numeric/team.h): the elimination tree's
//                independent subtrees are claimed by its threads as they
//                come free, and the supernodes above those subtrees are
//                shared by their columns and rows, in chunks claimed the
//                same way; BLAS runs on each thread alone (OpenBLAS's own
//                count is set to 1 and restored). 1, or a pattern of
//                little work: the caller's thread alone. The factor is
//                one thread's to the bit in every run where the BLAS's
//                products are chains (blas::chained_products), else the
//                same in every run and one thread's to rounding; the
//                count of negative pivots and a failing column are one
//                thread's.
// Status and column as factor_skyline's (the column a kernel column).
SkylineFactor factor_supernodal(const SupernodalPattern& pattern, Vec1<double> a, Vec1<double> rpiv,
                                int threads = 1);

// solve_supernodal  x = A⁻¹ x in place, kernel order, with the factor of
// factor_supernodal; y (not null) gets the forward-reduced vector L⁻¹ b.
void solve_supernodal(const SupernodalPattern& pattern, Vec1<const double> a, Vec1<const double> rpiv,
                      double* x, double* y);

// solve_supernodal_block  X = A⁻¹ X for the k columns of X (n x k,
// leading dimension n, kernel order). The columns are held row by row
// while they are solved, so that each row a supernode updates is one
// contiguous run of k terms: a supernode of up to 128 columns by loops
// across the k columns, a wider one by BLAS-3 calls.
// Results agree with k single solutions to rounding.
void solve_supernodal_block(const SupernodalPattern& pattern, Vec1<const double> a, Vec1<const double> rpiv,
                            double* X, int k);

// solve_supernodal_block_ordered  X = A⁻¹ B for the k columns of B, n x k
// each in the unknowns' numbering of a supernodal layout (unknown u in
// kernel column layout.column(u)): the same solution as
// solve_skyline_block_ordered gives, the columns gathered into the rows of
// the solution and scattered back in one pass each instead of reordered
// into a copy first. B and X may be the same storage.
void solve_supernodal_block_ordered(const SkylineLayout& layout, Vec1<const double> a, Vec1<const double> rpiv,
                                    Mat1<const double> B, Mat1<double> X);

// supernodal_from_factor  out = L D Lᵀ in the pattern's places: the
// matrix a factor of factor_supernodal was formed from, to rounding (the
// places where the factor fills in get the rounding of their zeros). a and
// out must not overlap.
void supernodal_from_factor(const SupernodalPattern& pattern, Vec1<const double> a, Vec1<double> out);

// supernodal_product  y = A x for the assembled (unfactored) matrix, kernel
// order; x and y must not overlap.
void supernodal_product(const SupernodalPattern& pattern, Vec1<const double> a, const double* x, double* y);

// supernodal_product_block  Y = A X for k columns, reading A once for all
// columns. X and Y are held row by row (the k values of row r at r * k), so
// that each term of A meets all k columns in one contiguous run. Each
// column agrees with supernodal_product's to rounding (the vector loop
// fuses its multiply-adds differently).
void supernodal_product_block(const SupernodalPattern& pattern, Vec1<const double> a, const double* X, double* Y,
                              int k);

// supernodal_diagonal_addresses  diag[0] = 0, diag[k] = the 1-based
// address of the diagonal of column k (n + 1 entries).
void supernodal_diagonal_addresses(const SupernodalPattern& pattern, std::span<std::int32_t> diag);

}  // namespace numeric
