// The Lanczos solution against LAPACK dsygv, and the three methods of the
// eigenvalue run agreeing on one case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "structure/eigen/block_iteration.h"
#include "structure/eigen/dense_path.h"
#include "structure/eigen/eigen_record.h"
#include "structure/eigen/lanczos.h"
#include "structure/tests/eigen/eigen_damped_fixture.h"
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

// The "エラーノルムのチェック" summaries of a run: per pass its ierr and
// the count of converged columns.
struct PassCheck { int ierr, count; };
std::vector<PassCheck> pass_checks(const std::vector<std::string>& lines)
{
    const std::string head = "エラーノルムのチェック";
    std::vector<PassCheck> out;
    for (const std::string& l : lines) {
        if (l.rfind(head, 0) != 0) continue;
        std::istringstream in(l.substr(head.size()));
        int pass = 0, ierr = -1, count = -1;
        in >> pass >> ierr >> count;
        out.push_back({ierr, count});
    }
    return out;
}

TEST(LanczosReal, NonConvergenceNamesTheModesAndTheAdvice)
{
    // A tolerance no pass meets: every wanted mode is named, and the advice
    // is a larger factor while the basis is smaller than the problem.
    struct Case { int n, nroot, nc; const char* modes; const char* advice; };
    const Case cases[] = {
        {40, 3, 8, " 収束しなかったモード番号：    1    2    3", " deigen の係数を大きくしてベクトル数を増やしてください。ベクトル数：     8"},
        {8, 2, 8, " 収束しなかったモード番号：    1    2", " ベクトル数は上限です。反復回数か収束判定値を見直してください。ベクトル数：     8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        damped_fixture::CapturedLog log;
        EXPECT_EQ(run_lanczos(eigen_fixture::banded(c.n, 3, false), c.nroot, c.nc, 1e-30, 2).ierr, 1);
        const auto lines = log.lines();
        const auto at = std::find(lines.begin(), lines.end(), c.modes);
        ASSERT_NE(at, lines.end());
        ASSERT_NE(at + 1, lines.end());
        EXPECT_EQ(at[1], c.advice);
    }
}

Result run_frame(int lines, int storeys, double k_beam, int nroot, double factor, std::vector<PassCheck>& checks)
{
    const Problem p = eigen_fixture::frame_grid(lines, storeys, 100.0, k_beam);
    damped_fixture::CapturedLog log;
    Result r = run_lanczos(p, nroot, dyn::lanczos_vectors(nroot, factor), 1e-9, 50);
    checks = pass_checks(log.lines());
    return r;
}

TEST(LanczosReal, ClusteredFrameConvergesEveryWantedModeInAFewPasses)
{
    // Soft beams between eleven shear chains of nine storeys: the lowest
    // modes lie close together. A restart from the first Ritz vector alone
    // converges that one and then learns nothing more; the sum of the
    // wanted ones keeps them all in the next basis.
    struct Case { double k_beam; int nroot; double factor; int passes; };
    const Case cases[] = {{1.0, 5, 5.0, 1}, {1.0, 5, 4.0, 2}, {0.3, 8, 4.0, 1}, {3.0, 10, 4.0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "k_beam " << c.k_beam << ", nroot " << c.nroot << ", factor " << c.factor);
        std::vector<PassCheck> checks;
        const Result r = run_frame(11, 9, c.k_beam, c.nroot, c.factor, checks);
        ASSERT_EQ(r.ierr, 0);
        EXPECT_LE(static_cast<int>(checks.size()), c.passes);
        const std::vector<double> ref = eigen_fixture::frame_grid_eigenvalues(11, 9, 100.0, c.k_beam);
        for (int i = 0; i < c.nroot; ++i) EXPECT_NEAR(r.lambda[i], ref[i], 1e-9 * ref[i]) << "mode " << i + 1;
    }
}

TEST(LanczosReal, ConvergedHigherColumnsDoNotEndTheRun)
{
    // Five modes with a basis of twenty: the first pass passes eleven
    // columns, but not all of the five lowest; the run goes on to a pass
    // that converges those five, and no higher mode stands in for them.
    std::vector<PassCheck> checks;
    const Result r = run_frame(11, 9, 1.0, 5, 4.0, checks);
    ASSERT_EQ(r.ierr, 0);
    ASSERT_GE(checks.size(), 2u);
    EXPECT_EQ(checks[0].ierr, 1);
    EXPECT_GE(checks[0].count, 5);
    EXPECT_EQ(checks.back().ierr, 0);
    const std::vector<double> ref = eigen_fixture::frame_grid_eigenvalues(11, 9, 100.0, 1.0);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(r.lambda[i], ref[i], 1e-9 * ref[i]) << "mode " << i + 1;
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
