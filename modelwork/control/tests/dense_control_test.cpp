// The reduced-order model's dense solve and inverse against LAPACK dgesv,
// the congruence against the triple sum written out, and the singular
// matrices that are reported instead of leaving rows undivided.
#include <vector>

#include <gtest/gtest.h>

#include "modelwork/control/dense_control.h"

extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b,
                       const int* ldb, int* info);

namespace {

using namespace mw;

// A non-symmetric 4 x 4 whose largest entries are off the diagonal, so the
// pivots move (by columns).
const std::vector<double> A4 = {1, 8, -2, 3,  7, 0.5, 4, -1,  -3, 2, 0, 9,  2, -6, 5, 1};

std::vector<double> lapack_solve(std::vector<double> a, std::vector<double> b, int n, int nrhs)
{
    std::vector<int> ipiv(static_cast<size_t>(n));
    int info = 0;
    dgesv_(&n, &nrhs, a.data(), &n, ipiv.data(), b.data(), &n, &info);
    EXPECT_EQ(info, 0);
    return b;
}

TEST(DenseControl, SolveMatchesDgesv)
{
    const std::vector<double> y = {1, -2, 0.5, 3};
    std::vector<double> aug = A4;
    aug.insert(aug.end(), y.begin(), y.end());
    int status = -1;
    GAUSS_JORDAN_SOLVE(aug, 4, status);
    ASSERT_EQ(status, 0);
    const std::vector<double> want = lapack_solve(A4, y, 4, 1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(aug[static_cast<size_t>(16 + i)], want[static_cast<size_t>(i)], 1e-12);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(aug[static_cast<size_t>(j * 4 + i)], i == j ? 1.0 : 0.0);
    }
    // One equation: y / B.
    std::vector<double> one = {4, 10};
    GAUSS_JORDAN_SOLVE(one, 1, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(one[1], 2.5);
}

TEST(DenseControl, InverseMatchesDgesvAndLeavesAAlone)
{
    std::vector<double> I(16, 0.0), X;
    for (int i = 0; i < 4; ++i) I[static_cast<size_t>(i * 5)] = 1;
    const std::vector<double> want = lapack_solve(A4, I, 4, 4);
    const std::vector<double> A = A4;
    int status = -1;
    INVERT_MATRIX(4, A, X, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(A, A4);
    ASSERT_EQ(X.size(), 16u);
    for (size_t k = 0; k < 16; ++k) EXPECT_NEAR(X[k], want[k], 1e-12);
}

TEST(DenseControl, SingularMatricesAreReported)
{
    // Rows 1 and 2 proportional.
    const std::vector<double> S = {1, 2, 0,  2, 4, 1,  3, 6, 5};
    std::vector<double> aug = S, X = {42};
    aug.insert(aug.end(), {1, 1, 1});
    const std::vector<double> before = aug;
    int status = 0;
    GAUSS_JORDAN_SOLVE(aug, 3, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(aug, before);
    INVERT_MATRIX(3, S, X, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(X, std::vector<double>{42});
    // A matrix of the wrong size is refused, not read past its end.
    std::vector<double> short_aug(5, 1.0);
    GAUSS_JORDAN_SOLVE(short_aug, 2, status);
    EXPECT_EQ(status, 1);
}

TEST(DenseControl, CongruenceIsQtRQ)
{
    const std::vector<double> Q = {1, 2, 0,  -1, 3, 4,  0.5, 0, 2};
    const std::vector<double> R = {4, 1, 0,  1, 3, -1,  0, -1, 2};
    std::vector<double> X;
    CONGRUENCE_PRODUCT(3, Q, R, X);
    ASSERT_EQ(X.size(), 9u);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double s = 0;
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b)
                    s += Q[static_cast<size_t>(i * 3 + a)] * R[static_cast<size_t>(b * 3 + a)] *
                         Q[static_cast<size_t>(j * 3 + b)];
            EXPECT_NEAR(X[static_cast<size_t>(j * 3 + i)], s, 1e-12) << i << j;
        }
    CONGRUENCE_PRODUCT(0, {}, {}, X);
    EXPECT_TRUE(X.empty());
}

} // namespace
