// The dense products against a plain triple loop written here, with leading
// dimensions larger than the rows so that a write outside the result's
// rows shows as a changed guard value.
#include "numeric/dense/dense_kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kGuard = -777.0;

// Column-major storage of rows x cols with leading dimension ld, filled with
// distinct values that depend on (i, j) and a seed.
std::vector<double> filled(int ld, int cols, double seed)
{
    std::vector<double> a(static_cast<std::size_t>(std::max(ld, 1) * std::max(cols, 1)), kGuard);
    for (int j = 1; j <= cols; ++j)
        for (int i = 1; i <= ld; ++i) a[(i - 1) + (j - 1) * ld] = std::sin(seed + 1.3 * i + 0.7 * j * j);
    return a;
}

double get(const std::vector<double>& a, int ld, int i, int j) { return a[(i - 1) + (j - 1) * ld]; }

struct Sizes { int M, K, N, extra; };
const Sizes kSizes[] = {
    {1, 1, 1, 0}, {3, 4, 5, 2}, {7, 1, 3, 1}, {5, 0, 4, 3},   // K = 0: C = 0
    {4, 3, 0, 1},                                             // N = 0: nothing written
    {0, 3, 4, 2},                                             // M = 0: nothing written
    {37, 19, 23, 5},                                          // rows split among threads
};

// Checks C against a reference over rows 1..M and that the guard rows
// M + 1..ldc and the columns past N are untouched.
template <class Ref>
void expect_result(const std::vector<double>& C, int M, int N, int ldc, int cols_alloc, Ref ref)
{
    for (int j = 1; j <= cols_alloc; ++j)
        for (int i = 1; i <= ldc; ++i) {
            SCOPED_TRACE(testing::Message() << "(" << i << "," << j << ")");
            if (i <= M && j <= N) EXPECT_NEAR(get(C, ldc, i, j), ref(i, j), 1e-12);
            else EXPECT_EQ(get(C, ldc, i, j), kGuard);
        }
}

TEST(DenseKernels, ProductsMatchTripleLoop)
{
    for (const Sizes& s : kSizes) {
        SCOPED_TRACE(testing::Message() << "M=" << s.M << " K=" << s.K << " N=" << s.N);
        const int ldc = s.M + s.extra, colsC = std::max(s.N, 1) + 1;
        {   // C = A B, A M x K, B K x N
            const int lda = s.M + s.extra, ldb = s.K + s.extra + 1;
            auto A = filled(lda, s.K, 0.1), B = filled(ldb, s.N, 0.2);
            std::vector<double> C(static_cast<std::size_t>(std::max(ldc, 1) * colsC), kGuard);
            num::A_MULT(s.M, s.K, s.N, Vec1<const double>(A), Vec1<const double>(B), Vec1<double>(C), lda, ldb, ldc);
            expect_result(C, s.M, s.N, ldc, colsC, [&](int i, int j) {
                double r = 0.0;
                for (int l = 1; l <= s.K; ++l) r += get(A, lda, i, l) * get(B, ldb, l, j);
                return r;
            });
        }
        {   // C = Aᵀ B, A K x M, B K x N
            const int lda = s.K + s.extra + 1, ldb = s.K + s.extra + 1;
            auto A = filled(lda, s.M, 0.3), B = filled(ldb, s.N, 0.4);
            std::vector<double> C(static_cast<std::size_t>(std::max(ldc, 1) * colsC), kGuard);
            num::A_MULT_ATB(s.M, s.K, s.N, Vec1<const double>(A), Vec1<const double>(B), Vec1<double>(C), lda, ldb, ldc);
            expect_result(C, s.M, s.N, ldc, colsC, [&](int i, int j) {
                double r = 0.0;
                for (int l = 1; l <= s.K; ++l) r += get(A, lda, l, i) * get(B, ldb, l, j);
                return r;
            });
        }
        {   // C = A Bᵀ, A M x K, B N x K
            const int lda = s.M + s.extra, ldb = s.N + s.extra;
            auto A = filled(lda, s.K, 0.5), B = filled(std::max(ldb, 1), s.K, 0.6);
            std::vector<double> C(static_cast<std::size_t>(std::max(ldc, 1) * colsC), kGuard);
            num::A_MULT_ABT(s.M, s.K, s.N, Vec1<const double>(A), Vec1<const double>(B), Vec1<double>(C), lda,
                            std::max(ldb, 1), ldc);
            expect_result(C, s.M, s.N, ldc, colsC, [&](int i, int j) {
                double r = 0.0;
                for (int l = 1; l <= s.K; ++l) r += get(A, lda, i, l) * get(B, std::max(ldb, 1), j, l);
                return r;
            });
        }
    }
}

TEST(DenseKernels, CongruenceAKBtMatchesTripleLoop)
{
    struct Case { int N1, N2, N3, N4; };
    const Case cases[] = {{3, 4, 5, 6}, {12, 12, 12, 12}, {2, 0, 3, 4}, {2, 3, 0, 4}, {5, 2, 3, 0}, {1, 1, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.N1 << " " << c.N2 << " " << c.N3 << " " << c.N4);
        auto A = filled(std::max(c.N4, 1), c.N3, 0.7), K = filled(std::max(c.N3, 1), c.N2, 0.8),
             B = filled(std::max(c.N1, 1), c.N2, 0.9);
        std::vector<double> C(static_cast<std::size_t>(std::max(c.N4, 1) * c.N1), kGuard),
            W(static_cast<std::size_t>(std::max(c.N4, 1) * std::max(c.N2, 1)), kGuard);
        num::A_MULT_AKBT(c.N1, c.N2, c.N3, c.N4, Vec1<const double>(A), Vec1<const double>(K),
                         Vec1<const double>(B), Vec1<double>(C), Vec1<double>(W));
        for (int i = 1; i <= c.N4; ++i)
            for (int j = 1; j <= c.N1; ++j) {
                double r = 0.0;
                for (int p = 1; p <= c.N3; ++p)
                    for (int q = 1; q <= c.N2; ++q)
                        r += get(A, c.N4, i, p) * get(K, c.N3, p, q) * get(B, c.N1, j, q);
                EXPECT_NEAR(get(C, c.N4, i, j), r, 1e-12) << i << "," << j;
            }
        if (c.N4 == 0) {
            for (double x : C) EXPECT_EQ(x, kGuard);
        }
    }
}

TEST(DenseKernels, ClearsTouchOnlyTheirRange)
{
    std::vector<double> a(6, 3.0);
    num::ZERO_REAL8_ARRAY(0, Vec1<double>(a));
    num::ZERO_REAL8_ARRAY(-2, Vec1<double>(a));
    for (double x : a) EXPECT_EQ(x, 3.0);
    num::ZERO_REAL8_ARRAY(4, Vec1<double>(a));
    EXPECT_EQ(a, (std::vector<double>{0, 0, 0, 0, 3, 3}));

    // 2 x 3 inside leading dimension 4: rows 3 and 4 of every column and
    // the fourth column stay.
    std::vector<double> m(16, 5.0);
    num::ZERO_REAL8_MATRIX(0, 3, Vec1<double>(m), 4);
    num::ZERO_REAL8_MATRIX(2, 0, Vec1<double>(m), 4);
    for (double x : m) EXPECT_EQ(x, 5.0);
    num::ZERO_REAL8_MATRIX(2, 3, Vec1<double>(m), 4);
    for (int j = 1; j <= 4; ++j)
        for (int i = 1; i <= 4; ++i) EXPECT_EQ(get(m, 4, i, j), (i <= 2 && j <= 3) ? 0.0 : 5.0) << i << "," << j;
}

}  // namespace
