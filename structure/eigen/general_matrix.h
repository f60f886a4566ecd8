// structure/eigen/general_matrix.h, namespace dyn
// The dense routines of a real general eigenproblem under this program's
// names and argument orders, over the kernels of numeric/eigen:
// Hessenberg reduction and its transformation matrix (hessenberg_reduce.h),
// balancing and its undoing, and the dense solve (general_matrix.h; the
// scaled complex division is num::complex_divide, this program's own
// COMPLEX_DIVIDE being the damped kernels' quotient of complex_kernels.h).
// Matrices column-major, 1-based, nm rows of storage.
#pragma once

#include "platform/num/array.h"

namespace dyn {

// REDUCE_HESSENBERG  Rows and columns low..igh of a to upper Hessenberg
// form by stabilised elementary similarities; the multipliers stay below
// the subdiagonal, the pivot rows in pivots(low + 1 .. igh − 1).
void REDUCE_HESSENBERG(const int& nm, const int& n, const int& low, const int& igh, Mat1<double> a,
                       Vec1<int> pivots);

// ACCUMULATE_HESSENBERG  z := the transformations REDUCE_HESSENBERG left in
// a and pivots (the identity when igh − low < 2).
void ACCUMULATE_HESSENBERG(const int& nm, const int& n, const int& low, const int& igh, Mat1<const double> a,
                           Vec1<const int> pivots, Mat1<double> z);

// BALANCE_MATRIX, BALANCE_BACK_TRANSFORM  num::balance, num::balance_back.
void BALANCE_MATRIX(const int& nm, const int& n, Mat1<double> a, int& low, int& igh, Vec1<double> scale);
void BALANCE_BACK_TRANSFORM(const int& nm, const int& n, const int& low, const int& igh,
                            Vec1<const double> scale, const int& m, Mat1<double> z);

// SOLVE_DENSE_MATRIX  x = b⁻¹ a (n x n) with partial pivoting
// (num::solve_dense; a and b are working storage on return).
// status  out  0 solved; 1 b is singular: x untouched, and the log says so.
void SOLVE_DENSE_MATRIX(Mat1<double> a, Mat1<double> b, Mat1<double> x, const int& n, const int& nm, int& status);

}  // namespace dyn
