// numeric/eigen/start_vectors.h, namespace num
// Start blocks of a block (subspace) iteration: nc columns of n unknowns,
// used as the right-hand sides of the first solution (M times the trial
// vectors). Three kinds; every caller's start is one of them.
#pragma once

#include "platform/num/array.h"

namespace num {

// start_pseudo_random  Fills X (n x nc) row by row with numbers in
// [−0.5, 0.5) from one running x: x := π (single precision) when 0, then
// x := 10 x², scaled up by 10 while below 1, less its nearest integer
// (x + 0.5 truncated). No clock or seed: the same block on every run.
void start_pseudo_random(Mat1<double> X, int n, int nc);

// start_block_units  Equation i gets a 1 in column min(nc, 1 + (i − 1) div
// nd), nd = max(n div nc, 1); the last column takes the remainder. X must
// be zero on entry.
void start_block_units(Mat1<double> X, int n, int nc);

// start_mass_and_ratios  Column 1 := the mass diagonal m; ratio(i) := m(i) /
// k(i) (0 where k(i) is 0: such an unknown cannot be excited first); then
// columns 2 … nc get a unit entry at the largest remaining ratio, searched
// in 1 … L with ties to the later unknown and in L … n with ties to the
// earlier pick, L = n − (J − 1) nd, nd = n div nc. A picked ratio is set to
// 0. When no ratio is left (every remaining ratio 0 and L < 1) the column
// stays zero. X must be zero on entry.
// mass_diag, stiff_diag  in  n diagonal terms of M and of K (unfactored).
void start_mass_and_ratios(Mat1<double> X, Vec1<double> ratio, Vec1<const double> mass_diag,
                           Vec1<const double> stiff_diag, int n, int nc);

}  // namespace num
