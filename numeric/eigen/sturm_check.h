// numeric/eigen/sturm_check.h, namespace num
// The Sturm sequence check after an iterative eigen solution. An iteration
// converges to the modes its start space reaches: a mode it misses (one
// orthogonal to every start vector, as a symmetric structure can have) is
// skipped without a sign and the next one takes its place. The number of
// negative pivots of K − σ M is the number of eigenvalues below σ; with σ
// just above the last wanted eigenvalue no more of them may lie below σ than
// the solution found there.
#pragma once

#include <functional>

#include "platform/num/array.h"

namespace num {

// The relative distance δ = clamp(10 tol, 1e-8, 1e-3) the check keeps
// between its shift and the eigenvalues it counts.
double sturm_margin(double tol);

// The shift just above the last wanted eigenvalue: λ (1 + δ), so that a
// converged λ itself is counted below it.
double sturm_shift(double lambda_last, double tol);

// Eigenvalues of lambda(1 … count) below the shift.
int count_below(Vec1<const double> lambda, int count, double shift);

// SturmPlacement  The shifts of the check after a block iteration, clear
// of every eigenvalue it found. A repeated frequency split by rounding (the
// X and Y modes of a square plan) puts two eigenvalues within δ of each
// other: a shift δ above the lower one would fall between them, on either
// side of the upper one's true value. So the upper shift lies δ above
// λ(nroot) or, where found eigenvalues above it follow within 2δ of each
// other, δ above the last of that cluster; the lower shift lies δ below
// the first of the cluster that reaches down to λ(nroot) the same way.
// The count at the upper shift finds a mode the block missed below it; the
// count at the lower one finds a Ritz value that stands in the cluster's
// place without being a mode there (a vector of a mode above that holds a
// trace of a missed one below: its value lies between the two).
struct SturmPlacement {
    double shift = 0.0;    // the upper shift
    int below = 0;         // of lambda(1 … count), those below it
    int cluster_end = 0;   // the last eigenvalue of the cluster (nroot when none)
    double lower = 0.0;    // the lower shift
    int below_lower = 0;   // of lambda(1 … count), those below it
};

// place_sturm_shift  lambda(1 … count) ascending, 1 <= nroot <= count.
SturmPlacement place_sturm_shift(Vec1<const double> lambda, int count, int nroot, double tol);

// SturmMiss  What the check of a block iteration found: the count at the
// upper shift of place_sturm_shift and, when that one holds, at the lower.
struct SturmMiss {
    int missing = 0;       // eigenvalues below `shift` more than the Ritz values there (0: none)
    double shift = 0.0;    // the shift that found them
    int reached = 0;       // the eigenvalues below it
    int cluster_end = 0;   // of the placement
};

// check_block_sturm  lambda(1 … nc) the Ritz values, ascending;
// count_at(σ, upper) the negative pivots of K − σ M, or −1 when K − σ M is
// singular (then nothing is said: no miss). upper tells the count at the
// upper shift, which the solvers' logs show, from the one below it.
SturmMiss check_block_sturm(Vec1<const double> lambda, int nc, int nroot, double tol,
                            const std::function<int(double, bool)>& count_at);

// SturmRetry  How a block iteration goes on after a miss: the top columns
// fresh … nc start again from pseudo-random vectors (refresh_pseudo_random),
// where a missed mode's direction is sure to be, the convergence test takes
// lambda(1 … want) (the wanted ones, their cluster and as many after it as
// are missing), and converged asks besides for `reached` Ritz values below
// `target`: the missed modes come in below the shift. possible is false
// when the fresh columns would overwrite the wanted ones.
struct SturmRetry {
    bool possible = false;
    int want = 0, fresh = 0, reached = 0;
    double target = 0.0;
};
SturmRetry plan_sturm_retry(const SturmMiss& miss, int nc, double tol);

// Fills columns first … X.cols() of the n x nc block X with the pseudo-random
// numbers of start_pseudo_random (numeric/eigen/start_vectors.h): after a
// Sturm check found modes missing, fresh directions that reach them where
// the block's own vectors are orthogonal to them.
void refresh_pseudo_random(Mat1<double> X, int n, int first);

}  // namespace num
