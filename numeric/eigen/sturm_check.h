// numeric/eigen/sturm_check.h, namespace num
// The Sturm sequence check after an iterative eigen solution. An iteration
// converges to the modes its start space reaches: a mode it misses (one
// orthogonal to every start vector, as a symmetric structure can have) is
// skipped without a sign and the next one takes its place. The number of
// negative pivots of K − σ M is the number of eigenvalues below σ; with σ
// just above the last wanted eigenvalue no more of them may lie below σ than
// the solution found there.
#pragma once

#include "platform/num/array.h"

namespace num {

// The shift just above the last wanted eigenvalue: λ (1 + clamp(10 tol,
// 1e-8, 1e-3)), so that a converged λ itself is counted below it.
double sturm_shift(double lambda_last, double tol);

// Eigenvalues of lambda(1 … count) below the shift.
int count_below(Vec1<const double> lambda, int count, double shift);

}  // namespace num
