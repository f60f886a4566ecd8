// The projected pair of the block iterations: the small cases with known
// rotations, failures with their codes and reports (the log stays open),
// and indefinite A with B as the metric against LAPACK dsygv.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "numeric/eigen/projected_jacobi.h"
#include "statsolve/core/eigen/projected_jacobi.h"
#include "statsolve/core/tests/eigen/eigen_fixture.h"
#include "structure/tests/control/stat_fixture.h"

namespace {

using statfix::LogCapture;
using statfix::scratch;

constexpr double RTOL = static_cast<double>(1.0e-12f);

struct Solved {
    std::vector<double> A, B, X, eig, d;
    int ierr = 0;
    std::string log;
};

// Dense symmetric n x n (column-major) to packed rows.
std::vector<double> packed(const std::vector<double>& dense, int n)
{
    std::vector<double> p;
    for (int i = 1; i <= n; ++i)
        for (int j = i; j <= n; ++j) p.push_back(dense[static_cast<std::size_t>(j - 1) * n + (i - 1)]);
    return p;
}

Solved solve(std::vector<double> A, std::vector<double> B, int n, bool indefinite = false, int trace = 0)
{
    Solved r;
    r.A = std::move(A);
    r.B = std::move(B);
    r.X.assign(static_cast<std::size_t>(n) * n, -7.0);
    r.eig.assign(n, 0.0);
    r.d.assign(n, 0.0);
    LogCapture log(scratch());
    const int nnc = n * (n + 1) / 2;
    statsolve::JACOBI_STATIC(r.A, r.B, r.X, r.eig, r.d, n, nnc, RTOL, 12, trace, 76, 0, n, 0, r.ierr, indefinite);
    // The report leaves the driver's log open: a line after it still lands.
    EXPECT_TRUE(dyn::log_is_open());
    dyn::log_text("after");
    r.log = log.text();
    return r;
}

TEST(JacobiStatic, SmallCasesWithKnownRotations)
{
    // n = 1: no sweep, X unscaled.
    Solved one = solve({6.0}, {2.0}, 1);
    EXPECT_EQ(one.ierr, 0);
    EXPECT_DOUBLE_EQ(one.eig[0], 3.0);
    EXPECT_DOUBLE_EQ(one.X[0], 1.0);
    // Diagonal pair: no rotation, columns e_i / sqrt(B(i,i)).
    Solved diag = solve({4.0, 0.0, 9.0}, {4.0, 0.0, 1.0}, 2);
    EXPECT_EQ(diag.ierr, 0);
    EXPECT_DOUBLE_EQ(diag.eig[0], 1.0);
    EXPECT_DOUBLE_EQ(diag.eig[1], 9.0);
    EXPECT_DOUBLE_EQ(diag.X[0], 0.5);
    EXPECT_DOUBLE_EQ(diag.X[3], 1.0);
    EXPECT_DOUBLE_EQ(diag.X[1], 0.0);
    // A = [1 .5; .5 1], B = I: eigenvalues 1.5, 0.5 in that order.
    Solved pair = solve({1.0, 0.5, 1.0}, {1.0, 0.0, 1.0}, 2);
    EXPECT_EQ(pair.ierr, 0);
    EXPECT_NEAR(pair.eig[0], 1.5, 1e-15);
    EXPECT_NEAR(pair.eig[1], 0.5, 1e-15);
    const double r = 1.0 / std::sqrt(2.0);
    EXPECT_NEAR(pair.X[0], r, 1e-15);
    EXPECT_NEAR(pair.X[1], r, 1e-15);
    EXPECT_NEAR(pair.X[2], -r, 1e-15);
    EXPECT_NEAR(pair.X[3], r, 1e-15);
    EXPECT_EQ(pair.log, "after\n");
}

TEST(JacobiStatic, FailuresCarryTheirCodeAndReport)
{
    // A(2,2) = 0 at the start: 31 at the packed position n + 1.
    Solved start = solve({1.0, 0.0, 0.0}, {1.0, 0.0, 1.0}, 2);
    EXPECT_EQ(start.ierr, statsolve::JACOBI_NOT_POSITIVE_AT_START);
    EXPECT_NE(start.log.find(" *** ERROR  SOLUTION STOP \n MATRICES NOT POSITIVE DEFINITE \n II=    3  A(II)= "),
              std::string::npos)
        << start.log;
    EXPECT_NE(start.log.find("after\n"), std::string::npos);
    // B indefinite as the metric: rejected as well, whatever A is.
    Solved metric = solve({1.0, 0.0, 1.0}, {1.0, 0.0, -1.0}, 2, true);
    EXPECT_EQ(metric.ierr, statsolve::JACOBI_NOT_POSITIVE_AT_START);
}

TEST(JacobiStatic, IndefiniteAWithBAsTheMetricMatchesLapack)
{
    // A the geometric stiffness of a column half in tension, B its bending
    // stiffness: eigenvalues μ of both signs, every one found.
    std::vector<double> force(6, 1.0);
    for (int e = 3; e < 6; ++e) force[static_cast<std::size_t>(e)] = -0.7;
    const eigen_fixture::Problem p = stateig::column(stateig::Support::pinned_pinned, 100.0, 1.0e4, force);
    const int n = p.n;
    std::vector<double> a = p.Md, b = p.Kd, w(static_cast<std::size_t>(n)), work(64 * n);
    const int itype = 1, lwork = 64 * n;
    int info = 0;
    dsygv_(&itype, "N", "U", &n, a.data(), &n, b.data(), &n, w.data(), work.data(), &lwork, &info);
    ASSERT_EQ(info, 0);
    ASSERT_LT(w.front(), 0.0);
    ASSERT_GT(w.back(), 0.0);
    // The old reading, A as the metric, refuses the pair.
    Solved refused = solve(packed(p.Md, n), packed(p.Kd, n), n);
    EXPECT_NE(refused.ierr, 0);
    Solved r = solve(packed(p.Md, n), packed(p.Kd, n), n, true);
    ASSERT_EQ(r.ierr, 0);
    std::vector<double> mu = r.eig;
    std::sort(mu.begin(), mu.end());
    const double scale = std::max(std::abs(w.front()), std::abs(w.back()));
    for (int i = 0; i < n; ++i) EXPECT_NEAR(mu[i], w[i], 1e-10 * scale) << i;
    // Each column is B-normalised and solves A x = μ B x.
    for (int c = 0; c < n; ++c) {
        double xbx = 0.0, res = 0.0;
        for (int i = 0; i < n; ++i) {
            double ax = 0.0, bx = 0.0;
            for (int j = 0; j < n; ++j) {
                ax += p.Md[static_cast<std::size_t>(j) * n + i] * r.X[static_cast<std::size_t>(c) * n + j];
                bx += p.Kd[static_cast<std::size_t>(j) * n + i] * r.X[static_cast<std::size_t>(c) * n + j];
            }
            xbx += r.X[static_cast<std::size_t>(c) * n + i] * bx;
            res = std::max(res, std::abs(ax - r.eig[c] * bx));
        }
        EXPECT_NEAR(xbx, 1.0, 1e-9);
        EXPECT_LT(res, 1e-8 * scale);
    }
}

TEST(JacobiStatic, TraceListsTheEstimatesSixToALine)
{
    // n = 7 with couplings: every sweep a header, an empty line, six and one.
    std::vector<double> A, B;
    for (int i = 1; i <= 7; ++i)
        for (int j = i; j <= 7; ++j) {
            A.push_back(i == j ? 10.0 + i : 0.3 / (j - i));
            B.push_back(i == j ? 1.0 : 0.0);
        }
    Solved r = solve(A, B, 7, false, 1);
    ASSERT_EQ(r.ierr, 0);
    const std::vector<std::string> lines = statfix::lines_of(r.log);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], " CURRENT EIGENVALUES IN *JACOBI* ARE ");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2].size(), 120u);
    EXPECT_EQ(lines[3].size(), 20u);
    EXPECT_EQ((lines.size() - 1) % 4, 0u);   // whole sweeps, then "after"
}

}  // namespace
