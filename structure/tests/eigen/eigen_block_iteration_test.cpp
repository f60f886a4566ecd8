// Block iteration with Ritz projection against LAPACK dsygv on skyline
// pairs with lumped and consistent masses, every start-vector type.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <omp.h>

#include "structure/eigen/block_iteration.h"
#include "structure/eigen/eigen_record.h"
#include "structure/tests/eigen/eigen_damped_fixture.h"
#include "structure/tests/eigen/eigen_fixture.h"
#include "structure/tests/eigen/eigen_frame_fixture.h"

namespace {

using eigen_fixture::Problem;

struct BlockRun {
    std::vector<double> lambda, vectors, errors;
    int code = -1;
    std::vector<double> K_after;
};

BlockRun run_block(Problem p, int nroot, int nc, int ntype, double rtol = 1e-12, int iterations = 500,
                   const dyn::SkylineLayout* layout = nullptr)
{
    const int n = p.n, nsky = p.n_skyline(), nnc = nc * (nc + 1) / 2;
    BlockRun r;
    r.lambda.assign(nc, 0.0);
    r.vectors.assign(static_cast<std::size_t>(n) * nc, 0.0);
    std::vector<double> work(n), ratio(n), AR(nnc), BR(nnc), ritz(nc * nc), prev(nc), change(nc);
    std::vector<double> rpiv(n), fwork(n), rhs(n), copy(nsky);
    std::vector<int32_t> first(n);
    dyn::BUBUN_KUKAN_ITER(p.K, p.M, layout ? *layout : dyn::SkylineLayout(p.diag), r.lambda,
                          Mat1<double>(r.vectors, n, nc), work, ratio, AR, BR,
                          Mat1<double>(ritz, nc, nc), prev, change, n, nsky, nroot, rtol, nc, nnc, iterations,
                          ntype, r.code, p.consistent ? 1 : 0, rpiv, first, fwork, rhs, copy);
    r.errors.assign(prev.begin(), prev.begin() + nroot);
    r.K_after = p.K;
    return r;
}

TEST(BlockIteration, LowestEigenpairsMatchLapack)
{
    struct Case { bool consistent; int ntype; int nroot; };
    const Case cases[] = {
        {false, 0, 4}, {false, 1, 4}, {false, 2, 4}, {false, 5, 3},
        {true, 0, 4},  {true, 1, 4},  {true, 2, 4},  {true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "consistent=" << c.consistent << " NTYPE=" << c.ntype);
        const Problem p = eigen_fixture::banded(40, 3, c.consistent);
        const std::vector<double> ref = eigen_fixture::reference(p);
        ASSERT_EQ(ref.size(), 40u);
        const int nc = dyn::block_vectors(c.nroot);
        const BlockRun r = run_block(p, c.nroot, nc, c.ntype);
        ASSERT_EQ(r.code, 0);
        for (int i = 0; i < c.nroot; ++i) {
            EXPECT_NEAR(r.lambda[i], ref[i], 1e-9 * ref[i]) << "mode " << i + 1;
            EXPECT_LT(r.errors[i], 1e-6) << "mode " << i + 1;
            // Scaled to a largest component of magnitude 1.
            double big = 0.0;
            for (int k = 0; k < p.n; ++k) big = std::max(big, std::abs(r.vectors[i * p.n + k]));
            EXPECT_NEAR(big, 1.0, 1e-14);
        }
        EXPECT_EQ(r.K_after, p.K);   // K given back as it came in
    }
}

TEST(BlockIteration, TooFewMassesIsRefusedBeforeFactoring)
{
    Problem p = eigen_fixture::banded(12, 2, false);
    for (int i = 6; i < 12; ++i) p.M[i] = 0.0;   // six positive masses
    const BlockRun six = run_block(p, 3, 6, 1);
    EXPECT_EQ(six.code, dyn::BLOCK_OK);
    const BlockRun seven = run_block(p, 3, 7, 1);
    EXPECT_EQ(seven.code, dyn::BLOCK_TOO_FEW_MASSES);
    EXPECT_EQ(seven.K_after, p.K);
}

TEST(BlockIteration, IterationLimitDeliversTheFinalPassWithCode2)
{
    const Problem p = eigen_fixture::banded(30, 3, false);
    const BlockRun r = run_block(p, 2, 4, 0, 1e-12, 1);
    EXPECT_EQ(r.code, dyn::BLOCK_NO_CONVERGENCE);
    EXPECT_GT(r.lambda[0], 0.0);
}

// K = diag(1, 2, 3, 4), M = I, block units: column 1 spans unknowns 1, 2 and
// column 2 unknowns 3, 4, so the iteration settles on λ = 1 and 3 and never
// sees λ = 2. The Sturm check counts three eigenvalues below the shift
// above 3 where the iteration found two.
TEST(BlockIteration, SturmCheckStopsOnAMissedMode)
{
    Problem p;
    p.n = 4;
    for (int i = 1; i <= 4; ++i) {
        p.K.push_back(i);
        p.M.push_back(1.0);
        p.diag.push_back(i);
    }
    const BlockRun two = run_block(p, 2, 2, 2);
    EXPECT_EQ(two.code, dyn::BLOCK_MODE_MISSED);
    EXPECT_NEAR(two.lambda[1], 3.0, 1e-9);
    const BlockRun one = run_block(p, 1, 2, 2);
    EXPECT_EQ(one.code, dyn::BLOCK_OK);
    EXPECT_NEAR(one.lambda[0], 1.0, 1e-9);
}

TEST(BlockIteration, ProjectedJacobiReportsItsFailures)
{
    struct Case { std::vector<double> A, B; int code; };
    const Case cases[] = {
        // AR with a zero diagonal term is no eigenproblem: code 3, not silence.
        {{1.0, 0.0, 0.0}, {1.0, 0.0, 1.0}, dyn::BLOCK_NOT_POSITIVE},
        // An indefinite BR: (ab² + 4 akk ajj) / 4 = (0.01 − 0.04) / 4 < 0.
        {{1.0, 2.1, 1.1}, {1.0, 2.0, 1.0}, dyn::BLOCK_NEGATIVE_DISCRIMINANT},
        {{2.0, 0.5, 3.0}, {1.0, 0.1, 1.0}, 0},
    };
    for (const Case& c : cases) {
        std::vector<double> A = c.A, B = c.B, X(4), E(2), P(2);
        int code = 0;
        dyn::JACOBI(A, B, Mat1<double>(X, 2, 2), E, P, 2, code);
        EXPECT_EQ(code, c.code);
    }
}

// The block solutions of a frame in nested dissection's order shared out
// by a team of two: the modes of one thread to rounding, the same result
// code, and the Sturm check's counts (every factorisation's line of
// negative pivots in the log) the same to the unit; the frame 1 % longer in
// x, and square, where the check finds the other members of the pairs
// missing and the iteration goes on.
TEST(BlockIteration, ATeamOfTwoGivesOneThreadsModesAndSturmCounts)
{
    struct Case { double stretch; int nroot; };
    const Case cases[] = {{1.01, 20}, {1.0, 8}};
    const int before = omp_get_max_threads();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stretch " << c.stretch << ", " << c.nroot << " modes");
        const eigen_fixture::Ordered o =
            eigen_fixture::in_order(eigen_fixture::steel_frame(6, 6, 10, c.stretch), numeric::SkylineOrdering::metis);
        const dyn::SkylineLayout layout = o.layout();
        ASSERT_NE(layout.supernodal(), nullptr);
        const int nc = dyn::block_vectors(c.nroot);
        std::vector<BlockRun> runs;
        std::vector<std::vector<std::string>> counts;
        for (const int threads : {1, 2}) {
            omp_set_num_threads(threads);
            damped_fixture::CapturedLog log;
            runs.push_back(run_block(o.p, c.nroot, nc, 1, 1e-12, 500, &layout));
            std::vector<std::string> lines;
            for (const std::string& l : log.lines())
                if (l.find("Unstable number") != std::string::npos || l.find("STURM") != std::string::npos)
                    lines.push_back(l);
            counts.push_back(lines);
        }
        omp_set_num_threads(before);
        ASSERT_EQ(runs[0].code, dyn::BLOCK_OK);
        EXPECT_EQ(runs[1].code, runs[0].code);
        EXPECT_EQ(counts[1], counts[0]);
        EXPECT_FALSE(counts[0].empty());
        for (int i = 0; i < c.nroot; ++i)
            EXPECT_NEAR(runs[1].lambda[i], runs[0].lambda[i], 1e-10 * runs[0].lambda[i]) << "mode " << i + 1;
    }
}

}  // namespace
