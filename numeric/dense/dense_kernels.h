// numeric/dense/dense_kernels.h, namespace num
// Dense products of 64-bit real matrices stored by columns with an explicit
// leading dimension (entry (i, j) at position i + (j - 1) ld, 1-based), and
// the two clears. The products divide the rows of their result among the
// threads (static schedule, one contiguous block per thread); each thread
// clears and fills its own rows, so no lock or reduction is needed. The
// operands must not overlap the result. No routine checks its arguments: a
// count below 1 makes its loop empty, and a product with no rows writes
// nothing. Summation order inside a dot product is free.
#pragma once

#include "platform/num/array.h"

namespace num {

// A_MULT  C (M x N) = A (M x K) B (K x N).
// M, K, N        in   sizes; K = 0 gives C = 0, N = 0 writes nothing.
// A, B           in   LDA x K and LDB x N storage, LDA >= M, LDB >= K.
// C              out  LDC x N storage, LDC >= M; rows M + 1..LDC untouched.
void A_MULT(const int& M, const int& K, const int& N, Vec1<const double> A, Vec1<const double> B,
            Vec1<double> C, const int& LDA, const int& LDB, const int& LDC);

// A_MULT_ATB  C (M x N) = Aᵀ B with A stored K x M (LDA >= K) and B stored
// K x N (LDB >= K); each C(i, j) is assigned, not accumulated.
void A_MULT_ATB(const int& M, const int& K, const int& N, Vec1<const double> A, Vec1<const double> B,
                Vec1<double> C, const int& LDA, const int& LDB, const int& LDC);

// A_MULT_ABT  C (M x N) = A Bᵀ with A stored M x K (LDA >= M) and B stored
// N x K (LDB >= N).
void A_MULT_ABT(const int& M, const int& K, const int& N, Vec1<const double> A, Vec1<const double> B,
                Vec1<double> C, const int& LDA, const int& LDB, const int& LDC);

// A_MULT_AKBT  C (N4 x N1) = A K Bᵀ, every matrix with its row count as
// leading dimension: A N4 x N3, K N3 x N2, B N1 x N2.
// W  out  N4 x N2 work matrix; receives A K (rows in parallel). The second
//         product C = W Bᵀ runs on the calling thread.
void A_MULT_AKBT(const int& N1, const int& N2, const int& N3, const int& N4, Vec1<const double> A,
                 Vec1<const double> K, Vec1<const double> B, Vec1<double> C, Vec1<double> W);

// ZERO_REAL8_ARRAY  a(1..n) = 0; nothing when n <= 0.
void ZERO_REAL8_ARRAY(const int& n, Vec1<double> a);

// ZERO_REAL8_MATRIX  A(1..m, 1..n) = 0 for leading dimension ld; rows
// m + 1..ld of each column are left as they are; nothing when m or n <= 0.
void ZERO_REAL8_MATRIX(const int& m, const int& n, Vec1<double> A, const int& ld);

}  // namespace num
