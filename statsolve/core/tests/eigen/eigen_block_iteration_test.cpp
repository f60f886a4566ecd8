// The static block iterations: vibration modes against LAPACK dsygv, Euler
// loads of columns approached from above, a column with members in tension
// against LAPACK, and the refusals and limits with their codes and lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "statsolve/core/eigen/block_iteration.h"
#include "statsolve/core/tests/eigen/eigen_fixture.h"
#include "structure/tests/eigen/eigen_frame_fixture.h"
#include "structure/tests/control/stat_fixture.h"
#include "platform/testkit/testkit.h"

namespace {

using eigen_fixture::Problem;
using statfix::LogCapture;
using statfix::scratch;

struct BlockRun {
    std::vector<double> eigv, eigvec, norms;
    std::vector<double> A_after;
    int ierr = -1;
    std::string log;
};

enum class Form { buckling, vibration };

BlockRun run_in(Form form, Problem p, const dyn::SkylineLayout& maxa, int nroot, int nc, int method_type = 1,
                double epsj = 1e-12, int n_iteration = 200)
{
    const int n = p.n, nsky = p.n_skyline(), nnc = nc * (nc + 1) / 2;
    const std::size_t nz = static_cast<std::size_t>(std::max(n, 1));
    BlockRun r;
    r.eigv.assign(static_cast<std::size_t>(nc), 0.0);
    r.eigvec.assign(nz * static_cast<std::size_t>(nc), 0.0);
    std::vector<double> tt(nz), w(nz), AR(nnc), BR(nnc), vec(static_cast<std::size_t>(nc) * nc), prev(nc),
        rtolv(nc), rpiv(nz), work(nz), rhs(nz), copy(static_cast<std::size_t>(nsky));
    std::vector<int32_t> top(nz);
    LogCapture log(scratch());
    Mat1<double> X(r.eigvec.data(), nz, static_cast<std::size_t>(nc));
    Mat1<double> V(vec.data(), static_cast<std::size_t>(nc), static_cast<std::size_t>(nc));
    if (form == Form::buckling)
        statsolve::BUBUN_KUKAN_ITER_BUCKLING_STATIC(p.K, p.M, maxa, r.eigv, X, tt, w, AR, BR, V, prev, rtolv, n,
                                                    nsky, nroot, epsj, nc, nnc, n_iteration, 1, r.ierr, 1, rpiv,
                                                    top, work, rhs, copy);
    else
        statsolve::BUBUN_KUKAN_ITER_STATIC(p.K, p.M, maxa, r.eigv, X, tt, w, AR, BR, V, prev, rtolv, n, nsky,
                                           nroot, epsj, nc, nnc, n_iteration, method_type, r.ierr, 0, rpiv, top,
                                           work, rhs, copy);
    r.norms.assign(prev.begin(), prev.begin() + std::min(nroot, nc));
    r.A_after = p.K;
    r.log = log.text();
    return r;
}

BlockRun run(Form form, const Problem& p, int nroot, int nc, int method_type = 1, double epsj = 1e-12,
             int n_iteration = 200)
{
    return run_in(form, p, dyn::SkylineLayout(p.diag), nroot, nc, method_type, epsj, n_iteration);
}

int block_size(int nroot) { return std::min(2 * nroot, nroot + 8); }

TEST(BlockIterationStatic, VibrationModesMatchLapack)
{
    struct Case { int method_type; int nroot; };
    const Case cases[] = {{0, 4}, {1, 4}, {2, 4}, {7, 3}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "method_type=" << c.method_type << " nroot=" << c.nroot);
        const Problem p = eigen_fixture::banded(40, 3, false);
        const std::vector<double> ref = eigen_fixture::reference(p);
        const BlockRun r = run(Form::vibration, p, c.nroot, block_size(c.nroot), c.method_type);
        ASSERT_EQ(r.ierr, 0);
        for (int i = 0; i < c.nroot; ++i) {
            EXPECT_NEAR(r.eigv[i], ref[i], 1e-9 * ref[i]) << "mode " << i + 1;
            EXPECT_LT(r.norms[i], 1e-6);
            double big = 0.0;
            for (int k = 0; k < p.n; ++k) big = std::max(big, std::abs(r.eigvec[i * p.n + k]));
            EXPECT_DOUBLE_EQ(big, 1.0);
        }
        EXPECT_EQ(r.A_after, p.K);
        EXPECT_NE(r.log.find("   各次のモード質量とモード剛性 "), std::string::npos);
    }
}

// The doubly symmetric frame of 6 x 6 bays and 10 storeys, its bays in x
// 1 % longer, held in METIS's order: the standard start reaches none of
// one of its twenty lowest modes (the 19th, 1005.94), and the iteration
// converges to the next one in its place. The Sturm check finds it missing
// below its shift and the iteration goes on with fresh vectors until
// every mode up to the 20th is the one LAPACK's dsygv gives.
TEST(BlockIterationStatic, AModeTheStartMissesIsFoundByTheSturmCheck)
{
    const eigen_fixture::Ordered o =
        eigen_fixture::in_order(eigen_fixture::steel_frame(6, 6, 10, 1.01), numeric::SkylineOrdering::metis);
    const int nroot = 20;
    const std::vector<double> ref = eigen_fixture::reference_massless(o.p, nroot);
    ASSERT_EQ(ref.size(), static_cast<std::size_t>(nroot));
    const BlockRun r = run_in(Form::vibration, o.p, o.layout(), nroot, block_size(nroot));
    ASSERT_EQ(r.ierr, 0) << r.log;
    for (int i = 0; i < nroot; ++i) EXPECT_NEAR(r.eigv[i], ref[i], 1e-8 * ref[i]) << "mode " << i + 1;
    EXPECT_NE(r.log.find(" STURM SEQUENCE CHECK:"), std::string::npos);
    // K is given back, in the kernel's order as it came.
    EXPECT_EQ(r.A_after, o.p.K);
    EXPECT_NE(r.log.find("   各次のモード質量とモード剛性 "), std::string::npos);
}

TEST(BlockIterationStatic, EulerLoadsApproachedFromAboveWithRefinement)
{
    // P = 1 as the reference load: λ1 = π²EI/L² pinned-pinned, π²EI/4L²
    // for a cantilever; cubic elements give load factors from above.
    const double L = 400.0, EI = 2.1e6 * 1.0e3;
    struct Case { stateig::Support s; double euler; };
    const double pi2 = std::numbers::pi * std::numbers::pi;
    const Case cases[] = {{stateig::Support::pinned_pinned, pi2 * EI / (L * L)},
                          {stateig::Support::cantilever, pi2 * EI / (4 * L * L)}};
    for (const Case& c : cases) {
        double previous = 0.0;
        for (int ne : {2, 4, 8, 16}) {
            SCOPED_TRACE(testing::Message() << "elements=" << ne);
            const Problem p = stateig::column(c.s, L, EI, std::vector<double>(static_cast<std::size_t>(ne), 1.0));
            const int nroot = 2;
            const BlockRun r = run(Form::buckling, p, nroot, std::min(block_size(nroot), p.n));
            ASSERT_EQ(r.ierr, 0) << r.log;
            const std::vector<double> ref = stateig::positive_load_factors(p);
            EXPECT_NEAR(r.eigv[0], ref[0], 1e-8 * ref[0]);
            EXPECT_NEAR(r.eigv[1], ref[1], 1e-8 * ref[1]);
            EXPECT_GT(r.eigv[0], c.euler);
            if (previous != 0.0) {
                EXPECT_LT(r.eigv[0], previous);
            }
            previous = r.eigv[0];
            if (ne == 16) {
                EXPECT_NEAR(r.eigv[0], c.euler, 1e-5 * c.euler);   // h⁴ convergence of cubic elements
            }
            EXPECT_NE(r.log.find(" DEGREES OF FREEDOM EXCITED BY UNIT STARTING ITERATION VECTORS "),
                      std::string::npos);
            EXPECT_EQ(r.A_after, p.K);
        }
    }
}

TEST(BlockIterationStatic, MembersInTensionDoNotStopTheBucklingRun)
{
    // Lower half compressed, upper half pulled: the geometric stiffness has
    // negative diagonal terms, yet the positive load factors are found.
    std::vector<double> force(12, 1.0);
    for (int e = 6; e < 12; ++e) force[static_cast<std::size_t>(e)] = -0.4;
    const Problem p = stateig::column(stateig::Support::pinned_pinned, 600.0, 5.0e8, force);
    bool negative_diagonal = false;
    for (int j = 1; j <= p.n; ++j) negative_diagonal |= p.M[p.diag[j] - 1] < 0.0;
    ASSERT_TRUE(negative_diagonal);
    const std::vector<double> ref = stateig::positive_load_factors(p);
    const BlockRun r = run(Form::buckling, p, 2, 4);
    ASSERT_EQ(r.ierr, 0) << r.log;
    EXPECT_NEAR(r.eigv[0], ref[0], 1e-8 * ref[0]);
    EXPECT_NEAR(r.eigv[1], ref[1], 1e-8 * ref[1]);
    EXPECT_LT(r.norms[0], 1e-6);
}

TEST(BlockIterationStatic, NegativeLoadFactorsMustConvergeToo)
{
    // A column only in tension buckles only under the reversed load: every
    // factor is negative. Each must settle like a positive one, not pass
    // the test at once for being negative.
    const Problem p = stateig::column(stateig::Support::pinned_pinned, 600.0, 5.0e8, std::vector<double>(12, -1.0));
    std::vector<double> a = p.Md, b = p.Kd, mu(static_cast<std::size_t>(p.n)), work(64 * p.n);
    const int itype = 1, lwork = 64 * p.n;
    int info = 0;
    dsygv_(&itype, "N", "U", &p.n, a.data(), &p.n, b.data(), &p.n, mu.data(), work.data(), &lwork, &info);
    ASSERT_EQ(info, 0);
    ASSERT_LT(mu.back(), 0.0);
    const double closest = 1.0 / mu.front();   // the largest |μ|: the smallest |λ|
    const BlockRun r = run(Form::buckling, p, 1, 2);
    ASSERT_EQ(r.ierr, 0) << r.log;
    EXPECT_REAL_NEAR(r.eigv[0], closest, 1e-8);
    EXPECT_EQ(r.log.find("   NO. OF ITERATIONS            :   1"), std::string::npos);
}

TEST(BlockIterationStatic, RefusalsAndLimitsGiveTheirCodes)
{
    const Problem p = eigen_fixture::banded(12, 2, false);
    // More vectors than unknowns: refused before anything is done.
    const Problem small = eigen_fixture::banded(3, 1, true);
    const BlockRun wide = run(Form::buckling, small, 2, 4);
    EXPECT_EQ(wide.ierr, 1);
    EXPECT_EQ(wide.A_after, small.K);
    // Exactly nc positive masses pass, nc − 1 fail.
    Problem six = p;
    for (int i = 6; i < 12; ++i) six.M[i] = 0.0;
    EXPECT_EQ(run(Form::vibration, six, 3, 6).ierr, 0);
    const BlockRun seven = run(Form::vibration, six, 3, 7);
    EXPECT_EQ(seven.ierr, 1);
    EXPECT_NE(seven.log.find(" STOP, NC IS LAGER THEN THE NUMBER OF MASS DEGREES OF FREEDOM    7   6"),
              std::string::npos);
    // A zero pivot: no pass, eigenvalues stay 0.
    Problem singular = p;
    singular.K[0] = 0.0;
    const BlockRun zero = run(Form::vibration, singular, 2, 4);
    EXPECT_EQ(zero.ierr, 1);
    EXPECT_NE(zero.log.find(" Near singular:   1"), std::string::npos);
    EXPECT_NE(zero.log.find(" 剛性行列の分解エラー "), std::string::npos);
    EXPECT_EQ(zero.eigv, std::vector<double>(4, 0.0));
    // epsj >= 1: every change is 1 at pass 1, which converges there.
    const BlockRun loose = run(Form::vibration, p, 2, 4, 1, 1.0);
    EXPECT_EQ(loose.ierr, 0);
    EXPECT_NE(loose.log.find("   NO. OF ITERATIONS            :       1"), std::string::npos);
    // One pass allowed and a tight tolerance: the values are accepted, code 2.
    const BlockRun limit = run(Form::vibration, p, 2, 4, 1, 1e-14, 1);
    EXPECT_EQ(limit.ierr, 2);
    EXPECT_NE(limit.log.find(" ***NO CONVERGENCE IN MAXIMUM NUMBER OF ITERATIONS PERMITTED"), std::string::npos);
    EXPECT_EQ(limit.A_after, p.K);
}

}  // namespace
