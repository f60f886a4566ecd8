// The generalized Jacobi solution of a packed pair against LAPACK dsygv.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "numeric/eigen/projected_jacobi.h"

// The packed Jacobi solver is compared with dsygv on symmetric pairs built from a formula, then
// run on tiny pairs whose results can be worked out by hand. Full matrices Ad and Bd stay
// unchanged as the reference, while the solver works on packed copies and dsygv on full ones.
// Eigenvalues are compared after sorting, and the vectors are checked through their length in the
// B inner product.
extern "C" void dsygv_(const int* itype, const char* jobz, const char* uplo, const int* n, double* a,
                       const int* lda, double* b, const int* ldb, double* w, double* work, const int* lwork,
                       int* info);

namespace {

// The literals are rounded to float before widening, so the tolerances are the floats nearest
// 1e-12 and 1e-24, not the double values.
constexpr double EIG_TOL = static_cast<double>(1.0e-12f);
constexpr double OFF_TOL = static_cast<double>(1.0e-24f);

TEST(ProjectedJacobi, MatchesDsygv)
{
    for (int N : {2, 3, 6, 10}) {
        SCOPED_TRACE(N);
        std::vector<double> Ad(N * N), Bd(N * N);
        for (int j = 0; j < N; ++j)
            for (int i = 0; i < N; ++i) {
                // Both formulas are symmetric in i and j and dominated by the diagonal. At N = 10
                // a row of B has off-diagonal terms of at most 0.9 in sum against a diagonal of at
                // least 1.9, so B is positive definite, as dsygv requires; A is too, which keeps
                // the relative bound on w[i] positive.
                Ad[j * N + i] = (i == j ? 4.0 + i : 0.0) + 0.3 * std::cos(1.0 + i + j);
                Bd[j * N + i] = (i == j ? 2.0 : 0.0) + 0.1 * std::sin(2.0 + i * j);
            }
        for (int j = 0; j < N; ++j)
            for (int i = 0; i < j; ++i) Bd[i * N + j] = Bd[j * N + i];
        std::vector<double> A, B;
        // Packing runs along the rows of the upper triangle: for N = 3 the order is (1,1), (1,2),
        // (1,3), (2,2), (2,3), (3,3).
        for (int i = 1; i <= N; ++i)
            for (int k = i; k <= N; ++k) {
                A.push_back(Ad[(k - 1) * N + (i - 1)]);
                B.push_back(Bd[(k - 1) * N + (i - 1)]);
            }
        std::vector<double> X(N * N), E(N), P(N);
        const auto end = num::generalized_jacobi_packed(A, B, Mat1<double>(X, N, N), E, P, N, EIG_TOL, OFF_TOL, 12);
        ASSERT_EQ(end.kind, num::ProjectedJacobiEnd::Converged);

        std::vector<double> a = Ad, b = Bd, w(N), work(64 * N);
        const int itype = 1, lwork = 64 * N;
        int info = 0;
        dsygv_(&itype, "V", "U", &N, a.data(), &N, b.data(), &N, w.data(), work.data(), &lwork, &info);
        ASSERT_EQ(info, 0);
        std::vector<double> e = E;
        // dsygv returns its eigenvalues in ascending order, so the Jacobi values are sorted before
        // the term-by-term comparison.
        std::sort(e.begin(), e.end());
        for (int i = 0; i < N; ++i) EXPECT_NEAR(e[i], w[i], 1e-12 * w[i]);
        // Columns B-orthonormal: qᵀ B q = 1.
        for (int j = 0; j < N; ++j) {
            double s = 0.0;
            for (int r = 0; r < N; ++r)
                for (int c = 0; c < N; ++c) s += X[j * N + r] * Bd[c * N + r] * X[j * N + c];
            EXPECT_NEAR(s, 1.0, 1e-12);
        }
    }
}

TEST(ProjectedJacobi, EndsAndEdgeCases)
{
    {   // N = 1: a division, X = 1 unscaled.
        std::vector<double> A{6.0}, B{4.0}, X(1), E(1), P(1);
        const auto end = num::generalized_jacobi_packed(A, B, Mat1<double>(X, 1, 1), E, P, 1, EIG_TOL, OFF_TOL, 12);
        EXPECT_EQ(end.kind, num::ProjectedJacobiEnd::Converged);
        EXPECT_EQ(E[0], 1.5);
        EXPECT_EQ(X[0], 1.0);
    }
    {   // Already diagonal: identity scaled by 1/√B(j,j).
        std::vector<double> A{2.0, 0.0, 8.0}, B{4.0, 0.0, 16.0}, X(4), E(2), P(2);
        num::generalized_jacobi_packed(A, B, Mat1<double>(X, 2, 2), E, P, 2, EIG_TOL, OFF_TOL, 12);
        // The factors are 1/√4 = 0.5 and 1/√16 = 0.25, both exact in binary, which allows an exact
        // comparison.
        EXPECT_EQ(X, (std::vector<double>{0.5, 0.0, 0.0, 0.25}));
    }
    {   // A non-positive diagonal term of B at the start: position 3 = (2,2).
        std::vector<double> A{1.0, 0.1, 1.0}, B{1.0, 0.0, -1.0}, X(4), E(2), P(2);
        const auto end = num::generalized_jacobi_packed(A, B, Mat1<double>(X, 2, 2), E, P, 2, EIG_TOL, OFF_TOL, 12);
        EXPECT_EQ(end.kind, num::ProjectedJacobiEnd::NotPositiveAtStart);
        // The reported place counts packed entries from 1, not diagonal entries: (1,1), (1,2),
        // (2,2).
        EXPECT_EQ(end.where, 3);
        EXPECT_FALSE(end.solved());
    }
}

}  // namespace
