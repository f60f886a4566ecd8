// numeric/eigen/general_matrix.h, namespace num
// Dense kernels beside the eigenvalue routines of a real general matrix:
// balancing before the Hessenberg reduction and its undoing on the
// eigenvectors, the scaled complex division, and the solution of B X = A.
// Matrices column-major, 1-based, nm rows of storage, leading n x n part.
#pragma once

#include "platform/num/array.h"

namespace num {

// balance  Isolates eigenvalues by row and column exchanges (rows and
// columns whose off-diagonal part is exactly zero move to the ends), then
// scales rows and columns low..igh by powers of 16 until their norms are
// within a factor 0.95 of balanced. The eigenvalues are unchanged, and no
// rounding is added: every change is an exchange or a power of the radix.
// low, igh  out  the unisolated block.
// scale     out  n: for j < low or j > igh the index exchanged with j (a
//                whole number); in low..igh the factor of row/column j.
void balance(int nm, int n, Mat1<double> a, int& low, int& igh, Vec1<double> scale);

// balance_back  Turns the m eigenvector columns of z, computed for the
// balanced matrix, into those of the original: rows low..igh times their
// factors, then the exchanges undone. Nothing for m = 0.
void balance_back(int nm, int n, int low, int igh, Vec1<const double> scale, int m, Mat1<double> z);

// complex_divide  (cr + i ci) = (ar + i ai) / (br + i bi), both operands
// scaled by |br| + |bi| so that huge or tiny parts neither overflow nor
// underflow. Returns false, leaving cr, ci untouched, for a zero divisor.
bool complex_divide(double ar, double ai, double br, double bi, double& cr, double& ci);

// solve_dense  x = B⁻¹ A (n x n each) by elimination with partial
// pivoting, rows normalised by their pivots. On return b holds the factors
// of the row-exchanged B (unit upper part above the diagonal, pivots on it,
// multipliers below), a the forward-reduced right-hand sides in exchanged
// row order, and perm(i) the original row that stands at row i.
// Returns false for a singular B (a column with no non-zero pivot left);
// x is then untouched.
bool solve_dense(int n, Mat1<double> a, Mat1<double> b, Mat1<double> x, Vec1<int> perm);

}  // namespace num
