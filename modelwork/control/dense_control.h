// modelwork/control/dense_control.h, namespace mw
// The dense solve, inverse and congruence of the virtual-node reduced-order
// model, on 64-bit real matrices stored by columns with the row count as
// leading dimension. They run over the numeric library's kernels
// (solve_dense, A_MULT_ATB, A_MULT); unlike a bare elimination they say
// when the matrix is singular instead of leaving rows undivided.
#pragma once

#include <vector>

namespace mw {

// GAUSS_JORDAN_SOLVE  aug (n x (n+1), in/out): columns 1..n the matrix B,
// column n+1 the right-hand side y. On status 0 column n+1 holds x of
// B x = y in natural order and columns 1..n the identity. status out: 0
// solved (n = 0: nothing to do); 1 B is singular or aug is not
// n x (n+1) (aug unchanged).
void GAUSS_JORDAN_SOLVE(std::vector<double>& aug, const int& n, int& status);

// INVERT_MATRIX  X = A^-1 (n x n); A unchanged. status out: 0 inverted;
// 1 A singular or not n x n (X unchanged).
void INVERT_MATRIX(const int& n, const std::vector<double>& A, std::vector<double>& X, int& status);

// CONGRUENCE_PRODUCT  X = Q^T R Q (n x n each); Q and R unchanged.
void CONGRUENCE_PRODUCT(const int& n, const std::vector<double>& Q, const std::vector<double>& R,
                        std::vector<double>& X);

} // namespace mw
