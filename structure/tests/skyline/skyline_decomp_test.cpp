// The dynamic solver's skyline routines over the shared kernel: status and
// count as the solver reports them, the vectors each routine leaves behind.
// The factorisation itself is tested with the kernel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include <omp.h>

#include "numeric/supernodal.h"
#include "numeric/tests/clique_fixture.h"
#include "structure/skyline/skyline.h"

namespace {

// A skyline matrix with its work vectors, sized exactly so that a read past
// any of them is caught by the sanitizers.
struct Sky {
    int n = 0;
    std::vector<double> a;
    std::vector<std::int32_t> diag{0};
    std::vector<double> rpiv, work;
    std::vector<std::int32_t> first;

    void finish()
    {
        n = static_cast<int>(diag.size()) - 1;
        rpiv.assign(n, 0.0);
        work.assign(n, 0.0);
        first.assign(n, 0);
    }
    double& at(int r, int c) { return a[diag[c] - c + r - 1]; }
    int decompose(int& negative)
    {
        int ierr = -1;
        const int terms = static_cast<int>(a.size());
        dyn::Decomp_sky(terms, n, n, diag, a, rpiv, first, work, ierr, negative);
        return ierr;
    }
    std::vector<double> solve(std::vector<double> b)
    {
        std::vector<double> x(n, 0.0);
        const int terms = static_cast<int>(a.size());
        dyn::solve_sky(terms, n, n, diag, a, rpiv, first, work, b, x);
        return x;
    }
};

// A random symmetric matrix of random profile, both as skyline and dense
// (column-major, full). With `spd` the diagonal dominates, so it is positive
// definite; without it the diagonal is shifted to make it indefinite.
struct Pair {
    Sky sky;
    std::vector<double> dense;
};
Pair random_matrix(int n, bool spd, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> val(-1.0, 1.0);
    Pair p;
    p.dense.assign(static_cast<std::size_t>(n) * n, 0.0);
    std::vector<int> first(n + 1);
    for (int j = 1; j <= n; ++j) {
        std::uniform_int_distribution<int> f(std::max(1, j - 12), j);
        first[j] = f(gen);
        for (int r = first[j]; r < j; ++r) {
            const double v = val(gen);
            p.sky.a.push_back(v);
            p.dense[(j - 1) * n + (r - 1)] = v;
            p.dense[(r - 1) * n + (j - 1)] = v;
        }
        p.sky.a.push_back(0.0);
        p.sky.diag.push_back(static_cast<std::int32_t>(p.sky.a.size()));
    }
    for (int j = 1; j <= n; ++j) {
        double row = 0.0;
        for (int k = 1; k <= n; ++k)
            if (k != j) row += std::abs(p.dense[(k - 1) * n + (j - 1)]);
        const double d = spd ? row + 0.5 + 0.5 * (val(gen) + 1.0) : 3.0 * val(gen);
        p.dense[(j - 1) * n + (j - 1)] = d;
    }
    p.sky.finish();
    for (int j = 1; j <= n; ++j) p.sky.at(j, j) = p.dense[(j - 1) * n + (j - 1)];
    return p;
}

TEST(DecompSky, TwoByTwoFactorAndSolveStepByStep)
{
    Sky s;
    s.a = {4.0, 2.0, 3.0};
    s.diag = {0, 1, 3};
    s.finish();
    int negative = -1;
    ASSERT_EQ(s.decompose(negative), 0);
    EXPECT_EQ(negative, 0);
    EXPECT_EQ(s.a, (std::vector<double>{4.0, 0.5, 2.0}));
    EXPECT_EQ(s.rpiv, (std::vector<double>{0.25, 0.5}));
    std::vector<double> b{8.0, 7.0}, x(2, 0.0);
    dyn::solve_sky(3, 2, 2, s.diag, s.a, s.rpiv, s.first, s.work, b, x);
    EXPECT_DOUBLE_EQ(x[0], 1.25);
    EXPECT_DOUBLE_EQ(x[1], 1.5);
    EXPECT_EQ(b, (std::vector<double>{8.0, 3.0}));   // left holding y
}

TEST(DecompSky, ZeroPivotStopsAtItsColumn)
{
    struct Case { std::vector<double> a; std::vector<std::int32_t> diag; int column; };
    const Case cases[] = {
        {{0.0, 1.0, 2.0}, {0, 1, 3}, 1},                          // A(1,1) = 0
        {{1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, {0, 1, 2, 3, 4, 6}, 5},   // 1 - 1·1·1 = 0
        {{1.0, 1.0, 1.0, 1.0, 1.0, 2.0}, {0, 1, 2, 3, 5, 6}, 4},   // first of a column pair
        {{1.0, NAN, 2.0}, {0, 1, 2, 3}, 2},                        // no number: singular too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        Sky s;
        s.a = c.a;
        s.diag = c.diag;
        s.finish();
        int negative = -1;
        EXPECT_EQ(s.decompose(negative), 1);
        EXPECT_EQ(negative, 0);
        if (c.column == 5) {
            for (int j = 0; j < 4; ++j) EXPECT_EQ(s.rpiv[j], 1.0);
            EXPECT_EQ(s.at(4, 5), 1.0);   // scaled by 1/d(4) = 1
        }
    }
}

// The dynamic solver's factorisations run on the environment's team: on a
// model large enough to be shared out (a grid of 40 x 40 nodes of six
// freedoms in the supernodal kernel, shifted into its spectrum), three
// threads give one thread's factor to rounding and its count of negative
// pivots exactly.
TEST(DecompSky, TheEnvironmentsTeamGivesOneThreadsFactorAndSturmCount)
{
    const clique_fixture::Graph g = clique_fixture::grid(40, 40, 6, false);
    const dyn::SkylineOrder o = numeric::order_skyline(g.n, g.view(), numeric::SkylineOrdering::metis);
    clique_fixture::Assembled one = clique_fixture::assemble(g, o, 28.0, false), team = one;
    const dyn::SkylineLayout layout(one.diag, o);
    ASSERT_NE(layout.supernodal(), nullptr);
    std::vector<double> r1(static_cast<std::size_t>(g.n)), r3(r1.size()), work(r1.size());
    std::vector<std::int32_t> f1(r1.size()), f3(r1.size());
    const int saved = omp_get_max_threads();
    const int terms = static_cast<int>(one.a.size());
    int e1 = -1, e3 = -1, negative1 = -1, negative3 = -1;
    omp_set_num_threads(1);
    dyn::Decomp_sky(terms, g.n, g.n, layout, one.a, r1, f1, work, e1, negative1);
    omp_set_num_threads(3);
    dyn::Decomp_sky(terms, g.n, g.n, layout, team.a, r3, f3, work, e3, negative3);
    omp_set_num_threads(saved);
    ASSERT_EQ(e1, 0);
    ASSERT_EQ(e3, 0);
    EXPECT_GT(negative1, 0);
    EXPECT_EQ(negative3, negative1);
    // To rounding: within the spread a factor's rounding may show, which
    // the shift magnifies.
    const double scale = clique_fixture::largest(one.a);
    const clique_fixture::Sensitivity spread = clique_fixture::rounding_sensitivity(g, o, 28.0);
    EXPECT_LE(clique_fixture::pivot_difference(r3, r1), std::max(1e-11 * scale, spread.pivots));
    EXPECT_LE(clique_fixture::factor_difference(*layout.supernodal(), team.a, one.a),
              std::max(1e-11 * scale, spread.factor));
}

// SOLVE_SKY_TO leaves b as it was and solves as solve_sky does; the
// residual against the dense matrix shows both solve.
TEST(DecompSky, SolveSkyToKeepsTheRightHandSide)
{
    for (const int n : {2, 60}) {
        for (unsigned seed = 1; seed <= 2; ++seed) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " seed=" << seed);
            Pair p = random_matrix(n, true, seed * 97 + n);
            std::vector<double> b(n);
            for (int i = 0; i < n; ++i) b[i] = std::sin(1.0 + i);

            int negative = -1;
            ASSERT_EQ(p.sky.decompose(negative), 0);
            EXPECT_EQ(negative, 0);
            std::vector<double> x(n), x2(n);
            const int terms = static_cast<int>(p.sky.a.size());
            dyn::SOLVE_SKY_TO(terms, n, n, p.sky.diag, p.sky.a, p.sky.rpiv, p.sky.first, b, x);
            dyn::SOLVE_SKY_TO(terms, n, n, p.sky.diag, p.sky.a, p.sky.rpiv, p.sky.first, b, x2);
            const std::vector<double> x3 = p.sky.solve(b);
            for (int i = 0; i < n; ++i) {
                double r = -b[i];
                for (int j = 0; j < n; ++j) r += p.dense[static_cast<std::size_t>(j) * n + i] * x[j];
                EXPECT_NEAR(r, 0.0, 1e-12 * (1.0 + std::abs(b[i])));
                EXPECT_EQ(x2[i], x[i]);   // b was left as it was
                EXPECT_EQ(x3[i], x[i]);
            }
        }
    }
}

TEST(ClearVec, ClearsCountTermsOnly)
{
    std::vector<double> v{1.0, 2.0, 3.0};
    dyn::CLEAR_VEC(v, 2);
    EXPECT_EQ(v, (std::vector<double>{0.0, 0.0, 3.0}));
    dyn::CLEAR_VEC(v, 0);
    dyn::CLEAR_VEC(v, -4);
    EXPECT_EQ(v[2], 3.0);
    std::vector<__float128> q(2, 1);
    dyn::CLEAR_VEC_16R(1, q);
    EXPECT_TRUE(q[0] == 0 && q[1] == 1);
}

}  // namespace
