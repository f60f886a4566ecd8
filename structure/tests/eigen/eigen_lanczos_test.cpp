// The Lanczos solution against LAPACK dsygv, and the three methods of the
// eigenvalue run agreeing on one case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "structure/eigen/block_iteration.h"
#include "structure/eigen/dense_path.h"
#include "structure/eigen/eigen_record.h"
#include "structure/eigen/lanczos.h"
#include "structure/tests/eigen/eigen_fixture.h"

namespace {

using eigen_fixture::Problem;

struct Result {
    std::vector<double> lambda, X;
    int ierr = -1;
};

Result run_lanczos(Problem p, int nroot, int nc, double epsj = 1e-9, int passes = 30)
{
    Result r;
    r.lambda.assign(nc, 0.0);
    r.X.assign(static_cast<std::size_t>(p.n) * nc, 0.0);
    const int mass_length = p.consistent ? p.n_skyline() : p.n;
    dyn::LANCZOS_REAL(p.n, p.n_skyline(), mass_length, nc, p.K, p.M, p.diag, r.lambda,
                      Mat1<double>(r.X, p.n, nc), nroot, epsj, passes, p.consistent ? 1 : 0, 0, r.ierr);
    return r;
}

TEST(LanczosReal, LowestEigenpairsMatchLapack)
{
    struct Case { bool consistent; int nroot; double factor; };
    const Case cases[] = {{false, 4, 0.0}, {true, 4, 0.0}, {false, 3, 8.0}, {true, 2, 16.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "consistent=" << c.consistent << " nroot=" << c.nroot);
        const Problem p = eigen_fixture::banded(60, 4, c.consistent);
        std::vector<double> V;
        const std::vector<double> ref = eigen_fixture::reference(p, &V);
        const int nc = dyn::lanczos_vectors(c.nroot, c.factor);
        const Result r = run_lanczos(p, c.nroot, nc);
        ASSERT_EQ(r.ierr, 0);
        for (int i = 0; i < c.nroot; ++i) {
            EXPECT_NEAR(r.lambda[i], ref[i], 1e-9 * ref[i]) << "mode " << i + 1;
            // The same direction as LAPACK's vector: |cos| = 1.
            double xy = 0.0, xx = 0.0, yy = 0.0;
            for (int k = 0; k < p.n; ++k) {
                const double x = r.X[i * p.n + k], y = V[i * p.n + k];
                xy += x * y;
                xx += x * x;
                yy += y * y;
            }
            EXPECT_NEAR(std::abs(xy) / std::sqrt(xx * yy), 1.0, 1e-8) << "mode " << i + 1;
        }
    }
}

TEST(LanczosReal, FailuresAreReported)
{
    Problem p = eigen_fixture::banded(12, 2, false);
    for (int i = 4; i < 12; ++i) p.M[i] = 0.0;
    EXPECT_EQ(run_lanczos(p, 1, 5).ierr, 1);              // four masses, five vectors
    const Problem q = eigen_fixture::banded(40, 3, false);
    EXPECT_EQ(run_lanczos(q, 8, 8, 1e-30, 1).ierr, 1);    // a tolerance no pass meets
    EXPECT_EQ(run_lanczos(q, 9, 8).ierr, 1);              // more modes than vectors
    // A symmetric chain of four equal masses: the start vector of ones and
    // K⁻¹M keep to the symmetric modes (λ1, λ3), so two vectors find λ1 and
    // λ3, both converged. The Sturm check finds λ2 between them.
    Problem chain;
    chain.n = 4;
    for (int i = 1; i <= 4; ++i) {
        if (i > 1) chain.K.push_back(-1.0);
        chain.K.push_back(2.0);
        chain.diag.push_back(static_cast<int32_t>(chain.K.size()));
        chain.M.push_back(1.0);
    }
    const Result missed = run_lanczos(chain, 2, 2);
    EXPECT_EQ(missed.ierr, 1);
    EXPECT_NEAR(missed.lambda[1], 2.0 - 2.0 * std::cos(3.0 * std::numbers::pi / 5.0), 1e-9);   // λ3 in place of λ2
}

// One case, three methods, the same lowest eigenvalues.
TEST(LanczosReal, AgreesWithBlockIterationAndDenseJacobi)
{
    const Problem p = eigen_fixture::banded(50, 3, false);
    const int nroot = 5;
    const Result lz = run_lanczos(p, nroot, dyn::lanczos_vectors(nroot, 0.0));
    ASSERT_EQ(lz.ierr, 0);

    const int n = p.n, nsky = p.n_skyline(), nc = dyn::block_vectors(nroot), nnc = nc * (nc + 1) / 2;
    std::vector<double> K = p.K, lambda(nc), vec(n * nc), work(n), ratio(n), AR(nnc), BR(nnc), ritz(nc * nc),
        prev(nc), change(nc), rpiv(n), fwork(n), rhs(n), copy(nsky);
    std::vector<int32_t> first(n);
    int code = -1;
    dyn::BUBUN_KUKAN_ITER(K, p.M, p.diag, lambda, Mat1<double>(vec, n, nc), work, ratio, AR, BR,
                          Mat1<double>(ritz, nc, nc), prev, change, n, nsky, nroot, 1e-12, nc, nnc, 200, 1, code, 0,
                          rpiv, first, fwork, rhs, copy);
    ASSERT_EQ(code, 0);

    std::vector<double> C = p.Kd, d(n), s(n), V(n * n), res(n), b(n), z(n), w(n);
    int flag = -1, converged = -1;
    dyn::MASS_SCALE_MATRIX(Mat1<double>(C, n, n), n, p.M, s, flag);
    ASSERT_EQ(flag, 0);
    dyn::JACOBI_DENSE_EIGEN(Mat1<double>(C, n, n), n, d, Mat1<double>(V, n, n), res, b, z, w, converged);
    ASSERT_EQ(converged, 1);
    for (int i = 0; i < nroot; ++i) {
        EXPECT_NEAR(lz.lambda[i], d[i], 1e-9 * d[i]) << "mode " << i + 1;
        EXPECT_NEAR(lambda[i], d[i], 1e-9 * d[i]) << "mode " << i + 1;
    }
}

}  // namespace
