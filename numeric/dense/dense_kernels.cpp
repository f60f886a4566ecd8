/*
 * Forms dense products of column-major matrices, and clears arrays, by plain loops over 1-based
 * positions. Three of the products split the rows of C among threads once the work is large
 * enough. The fourth chains two steps: A_MULT fills the work matrix W, then a serial loop
 * multiplies W by the transposed B.
 */
#include "numeric/dense/dense_kernels.h"

#include <cstddef>

namespace num {

namespace {

// Below this many multiply-adds the region runs on the calling thread: a
// team costs more than a member-sized product.
constexpr long kParallelWork = 32768;

// The sizes are widened to long before they are multiplied. The limit itself counts as enough: 32
// x 32 x 32 = 32768 starts a team, 32 x 32 x 31 does not.
inline bool worth_threads(int M, int K, int N) { return long(M) * long(K) * long(N) >= kParallelWork; }

// Position of (i, j) in storage of leading dimension ld, 1-based.
inline std::size_t at(int i, int j, int ld)
{
    // Entry (2, 3) with ld = 4 lies at 2 + 2 * 4 = 10. Both factors are converted first, so the
    // product is not formed in int.
    return static_cast<std::size_t>(i) + static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(ld);
}

}  // namespace

void A_MULT(const int& M, const int& K, const int& N, Vec1<const double> A, Vec1<const double> B,
            Vec1<double> C, const int& LDA, const int& LDB, const int& LDC)
{
    if (M < 1) return;
#pragma omp parallel for schedule(static) if (worth_threads(M, K, N))
    for (int i = 1; i <= M; ++i) {
        for (int j = 1; j <= N; ++j) C(at(i, j, LDC)) = 0.0;
        for (int j = 1; j <= N; ++j) {
            double s = 0.0;
            for (int l = 1; l <= K; ++l) s += A(at(i, l, LDA)) * B(at(l, j, LDB));
            // K = 0 leaves s at zero, so the cleared entry stays zero.
            C(at(i, j, LDC)) += s;
        }
    }
}

void A_MULT_ATB(const int& M, const int& K, const int& N, Vec1<const double> A, Vec1<const double> B,
                Vec1<double> C, const int& LDA, const int& LDB, const int& LDC)
{
    if (M < 1) return;
#pragma omp parallel for schedule(static) if (worth_threads(M, K, N))
    for (int i = 1; i <= M; ++i)
        for (int j = 1; j <= N; ++j) {
            double s = 0.0;
            // Both factors run down a column, so the sum reads consecutive entries of A and of B.
            for (int l = 1; l <= K; ++l) s += A(at(l, i, LDA)) * B(at(l, j, LDB));
            C(at(i, j, LDC)) = s;
        }
}

void A_MULT_ABT(const int& M, const int& K, const int& N, Vec1<const double> A, Vec1<const double> B,
                Vec1<double> C, const int& LDA, const int& LDB, const int& LDC)
{
    if (M < 1) return;
#pragma omp parallel for schedule(static) if (worth_threads(M, K, N))
    for (int i = 1; i <= M; ++i) {
        for (int j = 1; j <= N; ++j) C(at(i, j, LDC)) = 0.0;
        // Each l adds a multiple of column l of B to row i of C, so the row must be cleared first.
        for (int l = 1; l <= K; ++l) {
            const double a = A(at(i, l, LDA));
            for (int j = 1; j <= N; ++j) C(at(i, j, LDC)) += a * B(at(j, l, LDB));
        }
    }
}

void A_MULT_AKBT(const int& N1, const int& N2, const int& N3, const int& N4, Vec1<const double> A,
                 Vec1<const double> K, Vec1<const double> B, Vec1<double> C, Vec1<double> W)
{
    if (N4 < 1) return;
    // W must hold the whole of A K before the loop below reads it; its leading dimension is N4, as
    // is that of C.
    A_MULT(N4, N3, N2, A, K, W, N4, N3, N4);
    // C = W Bᵀ on the calling thread, column by column.
    for (int j = 1; j <= N1; ++j) {
        for (int i = 1; i <= N4; ++i) C(at(i, j, N4)) = 0.0;
        for (int l = 1; l <= N2; ++l) {
            const double b = B(at(j, l, N1));
            // With j and l fixed, the columns of W and C are walked consecutively.
            for (int i = 1; i <= N4; ++i) C(at(i, j, N4)) += W(at(i, l, N4)) * b;
        }
    }
}

void ZERO_REAL8_ARRAY(const int& n, Vec1<double> a)
{
    for (int i = 1; i <= n; ++i) a(static_cast<std::size_t>(i)) = 0.0;
}

void ZERO_REAL8_MATRIX(const int& m, const int& n, Vec1<double> A, const int& ld)
{
    if (m < 1 || n < 1) return;
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= m; ++i) A(at(i, j, ld)) = 0.0;
}

}  // namespace num
