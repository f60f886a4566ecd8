// The cyclic Jacobi solution against LAPACK dsyev.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numeric/eigen/dense_jacobi.h"

// Runs num::cyclic_jacobi on small symmetric matrices stored by columns and checks eigenvalues,
// residuals and the returned flag. LAPACK supplies the reference spectrum for one test; the others
// use inputs whose outcome is known beforehand.
extern "C" void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w,
                       double* work, const int* lwork, int* info);

namespace {

TEST(CyclicJacobi, MatchesDsyevAndKeepsTheInputTriangle)
{
    for (int n : {3, 8, 25}) {
        std::vector<double> A(n * n);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i <= j; ++i) A[j * n + i] = A[i * n + j] = std::sin(1.0 + 3.0 * i + 7.0 * j);
        const std::vector<double> A0 = A;
        std::vector<double> d(n), V(n * n), r(n), b(n), z(n), w(n);
        EXPECT_TRUE(num::cyclic_jacobi(Mat1<double>(A, n, n), n, d, Mat1<double>(V, n, n), r, b, z, w));
        // dsyev overwrites its matrix, so it works on a copy of A0. It returns ascending
        // eigenvalues, so the comparison by index below also requires d to be ascending.
        std::vector<double> a = A0, ref(n), work(64 * n);
        const int lwork = 64 * n;
        int info = 0;
        dsyev_("N", "U", &n, a.data(), &n, ref.data(), work.data(), &lwork, &info);
        for (int i = 0; i < n; ++i) EXPECT_NEAR(d[i], ref[i], 1e-12 * n);
        for (int j = 0; j < n; ++j)
            for (int i = j; i < n; ++i) EXPECT_EQ(A[j * n + i], A0[j * n + i]);   // diagonal and lower kept
        for (int j = 0; j < n; ++j) EXPECT_LT(r[j], 1e-12 * n);
    }
}

TEST(CyclicJacobi, EqualEigenvaluesKeepTheirOrder)
{
    // diag(2, 1, 1) needs no rotation, so only the ordering acts: the 1 from column 2 must stay
    // ahead of the 1 from column 3, and the vectors can be compared exactly.
    std::vector<double> A{2.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0}, d(3), V(9), r(3), b(3), z(3), w(3);
    num::cyclic_jacobi(Mat1<double>(A, 3, 3), 3, d, Mat1<double>(V, 3, 3), r, b, z, w);
    EXPECT_EQ(d, (std::vector<double>{1.0, 1.0, 2.0}));
    EXPECT_EQ(V[1], 1.0);   // column 1 = unit vector 2
    EXPECT_EQ(V[5], 1.0);   // column 2 = unit vector 3
}

TEST(CyclicJacobi, ReportsANonConvergedApproximation)
{
    // A NaN never lets the sweeps settle nor a residual pass its bound.
    const double nan = std::nan("");
    std::vector<double> A{1.0, nan, nan, 2.0}, d(2), V(4), r(2), b(2), z(2), w(2);
    EXPECT_FALSE(num::cyclic_jacobi(Mat1<double>(A, 2, 2), 2, d, Mat1<double>(V, 2, 2), r, b, z, w));
}

}  // namespace
