// The small products that threads of a team compute (the suite's own loops
// or OpenBLAS, as numeric/blas.cpp chooses for the core OpenBLAS runs on),
// the suite's own loops called directly, and OpenBLAS's product of the same
// operands called from one thread, each against the sum of the definition
// taken in long double.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <omp.h>

#include "numeric/blas.h"

namespace {

struct Shape {
    const char* name;
    char transb;
    int m, n, k;
    double alpha, beta;
};

// The terms of a matrix of `rows` x `cols` stored with leading dimension
// `ld`, every term distinct and of either sign.
std::vector<double> operand(int rows, int cols, int ld, double seed)
{
    std::vector<double> a(static_cast<std::size_t>(ld) * std::max(cols, 1), 0.0);
    for (int j = 0; j < cols; ++j)
        for (int i = 0; i < rows; ++i) a[static_cast<std::size_t>(i + j * ld)] = std::sin(seed + 0.37 * i + 1.13 * j);
    return a;
}

TEST(Gemm, ATeamsSmallProductsAreTheDefinitionsSumsToRounding)
{
    const Shape shapes[] = {
        {"one term", 'T', 1, 1, 1, 1.0, 0.0},
        {"no inner terms, C scaled", 'T', 9, 5, 0, -1.0, 0.5},
        {"edges of every block width", 'T', 13, 7, 5, -1.0, 1.0},
        {"whole 8 x 4 blocks", 'N', 16, 8, 12, 1.0, 0.0},
        {"rows below a block of eight", 'N', 11, 4, 3, 2.0, -0.5},
        {"single columns after the fours", 'T', 6, 3, 9, -1.0, 1.0},
        {"at the size limit", 'T', 32, 32, 32, -1.0, 1.0},
        {"a tall update", 'N', 300, 6, 12, -1.0, 1.0},
        {"beyond the size limit", 'N', 40, 40, 40, -1.0, 1.0},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        const int lda = s.m + 3, ldc = s.m + 2;
        const int brows = s.transb == 'N' ? s.k : s.n, bcols = s.transb == 'N' ? s.n : s.k, ldb = brows + 1;
        const std::vector<double> A = operand(s.m, s.k, lda, 0.1), B = operand(brows, bcols, ldb, 2.3);
        std::vector<double> C0 = operand(s.m, s.n, ldc, 4.7);
        if (s.beta == 0.0)
            for (double& c : C0) c = std::numeric_limits<double>::quiet_NaN();   // BLAS does not read C then
        // The definition, in long double.
        std::vector<long double> expected(C0.size(), 0.0L);
        for (int j = 0; j < s.n; ++j)
            for (int i = 0; i < s.m; ++i) {
                long double sum = 0.0L;
                for (int l = 0; l < s.k; ++l) {
                    const double b = s.transb == 'N' ? B[static_cast<std::size_t>(l + j * ldb)]
                                                     : B[static_cast<std::size_t>(j + l * ldb)];
                    sum += static_cast<long double>(A[static_cast<std::size_t>(i + l * lda)]) * b;
                }
                const std::size_t at = static_cast<std::size_t>(i + j * ldc);
                expected[at] = s.alpha * sum + (s.beta == 0.0 ? 0.0L : static_cast<long double>(s.beta) * C0[at]);
            }
        // Each thread of a team of two takes its own copy of C.
        std::vector<double> team[2] = {C0, C0};
        bool in_team[2] = {false, false};
#pragma omp parallel num_threads(2)
        {
            const int t = omp_get_thread_num();
            if (t < 2) {
                in_team[t] = omp_in_parallel() != 0;
                numeric::blas::gemm('N', s.transb, s.m, s.n, s.k, s.alpha, A.data(), lda, B.data(), ldb, s.beta,
                                    team[t].data(), ldc);
            }
        }
        ASSERT_TRUE(in_team[0] && in_team[1]) << "the test needs a team of two threads (OMP_THREAD_LIMIT)";
        std::vector<double> alone = C0, own = C0;
        numeric::blas::gemm('N', s.transb, s.m, s.n, s.k, s.alpha, A.data(), lda, B.data(), ldb, s.beta, alone.data(),
                            ldc);
        numeric::blas::own_gemm(s.transb, s.m, s.n, s.k, s.alpha, A.data(), lda, B.data(), ldb, s.beta, own.data(),
                                ldc);
        // The team's, then the own loops' called directly.
        const std::vector<double>* results[] = {&team[0], &team[1], &own};
        for (int j = 0; j < s.n; ++j)
            for (int i = 0; i < s.m; ++i) {
                const std::size_t at = static_cast<std::size_t>(i + j * ldc);
                const double tolerance = 1e-14 * (s.k + 2);
                for (const std::vector<double>* c : results)
                    EXPECT_NEAR((*c)[at], static_cast<double>(expected[at]), tolerance) << "C(" << i << ", " << j << ")";
                EXPECT_NEAR(alone[at], static_cast<double>(expected[at]), tolerance) << "C(" << i << ", " << j << ")";
            }
        // The padding below each column of C is left as it was.
        for (int j = 0; j < s.n; ++j)
            for (int i = s.m; i < ldc; ++i) {
                const std::size_t at = static_cast<std::size_t>(i + j * ldc);
                for (const std::vector<double>* c : results)
                    EXPECT_TRUE(std::isnan(C0[at]) ? std::isnan((*c)[at]) : (*c)[at] == C0[at]) << "padding " << i;
            }
    }
}

// A product cut into pieces of rows and columns anywhere, each piece
// computed by chain_gemm on one thread or inside a team (where the small
// ones take the suite's loops), gives every term the bits of the whole
// product computed at once, and the definition's sum to rounding: the
// supernodal factor's team cuts its products otherwise than one thread.
TEST(Gemm, ChainedProductsCutIntoPiecesGiveTheWholeProductsBits)
{
    if (!numeric::blas::chained_products()) GTEST_SKIP() << "the BLAS's kernels sum in an order of their own";
    struct Cut {
        const char* name;
        char transb;
        int m, n, k;
        double beta;
        std::vector<int> row_cuts, col_cuts;   // inner bounds of the pieces
    };
    const Cut cuts[] = {
        {"odd columns, rows cut off the kernel's fours", 'T', 61, 9, 40, 1.0, {13, 30}, {3, 4, 7}},
        {"one column, deep beyond one block of k", 'T', 37, 1, 300, 1.0, {5, 22}, {}},
        {"odd columns, k in three blocks", 'N', 50, 7, 700, 0.0, {8, 27}, {1, 6}},
        {"small pieces of a product far above the own loops' size", 'T', 140, 33, 96, 1.0, {4, 9, 70}, {16, 17, 31}},
        {"k at one block", 'T', 24, 5, 256, 1.0, {12}, {2}},
    };
    // As the factorisation calls it: OpenBLAS's own threads would cut the
    // product again, into pieces of odd widths.
    const numeric::blas::SerialBlas serial;
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.name);
        const int lda = c.m + 3, ldc = c.m + 1;
        const int brows = c.transb == 'N' ? c.k : c.n, bcols = c.transb == 'N' ? c.n : c.k, ldb = brows + 2;
        const std::vector<double> A = operand(c.m, c.k, lda, 0.7), B = operand(brows, bcols, ldb, 1.9);
        const std::vector<double> C0 = operand(c.m, c.n, ldc, 3.1);
        const auto b_at = [&](int l, int j) {
            return c.transb == 'N' ? B[static_cast<std::size_t>(l + j * ldb)] : B[static_cast<std::size_t>(j + l * ldb)];
        };
        std::vector<double> whole = C0;
        numeric::blas::chain_gemm(c.transb, c.m, c.n, c.k, -1.0, A.data(), lda, B.data(), ldb, c.beta, whole.data(),
                                  ldc);
        std::vector<int> rows = c.row_cuts, cols = c.col_cuts;
        rows.insert(rows.begin(), 0);
        rows.push_back(c.m);
        cols.insert(cols.begin(), 0);
        cols.push_back(c.n);
        const auto pieces = [&](std::vector<double>& C) {
            for (std::size_t r = 0; r + 1 < rows.size(); ++r)
                for (std::size_t q = 0; q + 1 < cols.size(); ++q) {
                    const int i0 = rows[r], j0 = cols[q];
                    const double* Bj = c.transb == 'N' ? B.data() + static_cast<std::size_t>(j0) * ldb : B.data() + j0;
                    numeric::blas::chain_gemm(c.transb, rows[r + 1] - i0, cols[q + 1] - j0, c.k, -1.0, A.data() + i0,
                                              lda, Bj, ldb, c.beta, C.data() + i0 + static_cast<std::size_t>(j0) * ldc,
                                              ldc);
                }
        };
        std::vector<double> alone = C0, team[2] = {C0, C0};
        pieces(alone);
#pragma omp parallel num_threads(2)
        {
            const int t = omp_get_thread_num();
            if (t < 2) pieces(team[t]);
        }
        for (int j = 0; j < c.n; ++j)
            for (int i = 0; i < c.m; ++i) {
                const std::size_t at = static_cast<std::size_t>(i + j * ldc);
                long double sum = 0.0L;
                for (int l = 0; l < c.k; ++l)
                    sum += static_cast<long double>(A[static_cast<std::size_t>(i + l * lda)]) * b_at(l, j);
                const long double expected = -sum + (c.beta == 0.0 ? 0.0L : static_cast<long double>(C0[at]));
                EXPECT_NEAR(whole[at], static_cast<double>(expected), 1e-14 * (c.k + 2)) << "C(" << i << ", " << j << ")";
                EXPECT_EQ(alone[at], whole[at]) << "one thread's pieces, C(" << i << ", " << j << ")";
                EXPECT_EQ(team[0][at], whole[at]) << "a team's pieces, C(" << i << ", " << j << ")";
                EXPECT_EQ(team[1][at], whole[at]) << "a team's pieces, C(" << i << ", " << j << ")";
            }
    }
}

}  // namespace
