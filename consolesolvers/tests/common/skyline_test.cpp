// Skyline sizing, decomposition, solution and mass product against dense
// references.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include <omp.h>

#include "consolesolvers/common/skyline.h"
#include "numeric/tests/clique_fixture.h"

namespace {

struct Sky {
    int n = 0;
    std::vector<int32_t> D{0};
    std::vector<double> s;
};

// A symmetric matrix with column tops top(j) and the given terms, stored in
// skyline form; dense copy returned through `dense` (column by column).
Sky make_sky(int n, const std::vector<int>& top, std::mt19937& rng, std::vector<double>& dense, double shift)
{
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    Sky k;
    k.n = n;
    dense.assign(static_cast<std::size_t>(n) * n, 0.0);
    for (int j = 1; j <= n; ++j) {
        for (int i = top[j - 1]; i <= j; ++i) {
            const double v = i == j ? shift + u(rng) : u(rng);
            k.s.push_back(v);
            dense[static_cast<std::size_t>(j - 1) * n + (i - 1)] = v;
            dense[static_cast<std::size_t>(i - 1) * n + (j - 1)] = v;
        }
        k.D.push_back(static_cast<int32_t>(k.s.size()));
    }
    return k;
}

std::vector<double> dense_solve(int n, std::vector<double> A, std::vector<double> b)
{
    for (int c = 0; c < n; ++c) {
        int p = c;
        for (int r = c + 1; r < n; ++r)
            if (std::abs(A[c * n + r]) > std::abs(A[c * n + p])) p = r;
        for (int k = 0; k < n; ++k) std::swap(A[k * n + c], A[k * n + p]);
        std::swap(b[c], b[p]);
        for (int r = c + 1; r < n; ++r) {
            const double f = A[c * n + r] / A[c * n + c];
            for (int k = c; k < n; ++k) A[k * n + r] -= f * A[k * n + c];
            b[r] -= f * b[c];
        }
    }
    std::vector<double> x(n);
    for (int r = n - 1; r >= 0; --r) {
        double s = b[r];
        for (int k = r + 1; k < n; ++k) s -= A[k * n + r] * x[k];
        x[r] = s / A[r * n + r];
    }
    return x;
}

}  // namespace

TEST(SkylineHeights, CouplingOfThreeAndSevenOnly)
{
    con::ParameterRecord p;
    p.n_unknown = 7;
    p.n_member = 1;
    Array1<con::MemberData> members(1);
    members(1).end_unknowns = {3, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 3};
    std::vector<int32_t> D(9, -1);
    con::SKYLINE_HEIGHTS_CON(D, p, members);
    const std::vector<int32_t> expected{0, 1, 2, 3, 4, 5, 6, 11};
    EXPECT_EQ(std::vector<int32_t>(D.begin(), D.begin() + 8), expected);
    EXPECT_EQ(p.n_skyline, 11);
    EXPECT_EQ(p.n_sky_ave, 1);
}

// Every column coupled to unknown 1: the profile is the whole upper
// triangle, n (n + 1) / 2 terms, more than a 32-bit address reaches for
// n = 66000. It is refused, not wrapped into a small array.
TEST(SkylineHeights, ProfileBeyondThirtyTwoBitAddressesIsRefused)
{
    const int n = 66000;
    con::ParameterRecord p;
    p.n_unknown = n;
    p.n_member = n - 1;
    Array1<con::MemberData> members(static_cast<std::size_t>(n - 1));
    for (int k = 1; k <= n - 1; ++k) members(k).end_unknowns = {1, 0, 0, 0, 0, 0, k + 1, 0, 0, 0, 0, 0};
    std::vector<int32_t> D(static_cast<std::size_t>(n) + 2, 0);
    con::SKYLINE_HEIGHTS_CON(D, p, members);
    EXPECT_EQ(p.n_skyline, -1);

    p.n_unknown = 60000;   // 1 800 030 000 terms: still addressable
    p.n_member = 59999;
    con::SKYLINE_HEIGHTS_CON(D, p, members);
    EXPECT_EQ(p.n_skyline, 1800030000);
}

TEST(DecompSky, ZeroPivotStopsAndNegativeDiagonalIsCounted)
{
    struct Case { std::vector<double> s; std::vector<int32_t> D; int status; int negative; };
    const Case cases[] = {
        {{0.0, 1.0}, {0, 1, 2}, 1, 0},             // S(1,1) = 0
        {{-2.0, -3.0}, {0, 1, 2}, 0, 2},           // negative definite diagonal
        {{1.0, 1.0, 1.0}, {0, 1, 3}, 1, 0},        // [[1,1],[1,1]]: second pivot 0
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.D.size()) - 1;
        std::vector<double> s = c.s, inv(n), w(n);
        std::vector<int32_t> m(n);
        int negative = -1, status = -1;
        con::decomp_sky(n, c.D, s, inv, m, w, negative, status);
        EXPECT_EQ(status, c.status);
        if (status == 0) {
            EXPECT_EQ(negative, c.negative);
        }
    }
}


// The console solvers' factorisations run on the environment's team: on a
// model large enough to be shared out (a grid of 40 x 40 nodes of six
// freedoms in the supernodal kernel, shifted into its spectrum), two
// threads give one thread's pivots to rounding and its count of negative
// pivots exactly.
TEST(DecompSky, TheEnvironmentsTeamGivesOneThreadsPivotsAndSturmCount)
{
    const clique_fixture::Graph g = clique_fixture::grid(40, 40, 6, false);
    const numeric::SkylineOrder o = numeric::order_skyline(g.n, g.view(), numeric::SkylineOrdering::amd);
    clique_fixture::Assembled one = clique_fixture::assemble(g, o, 28.0, false), team = one;
    const con::SkylineLayout layout(one.diag, o);
    ASSERT_TRUE(layout.supernodal() != nullptr);
    const std::size_t n = static_cast<std::size_t>(g.n);
    std::vector<double> inv1(n), inv2(n), w(n);
    std::vector<int32_t> m(n);
    const int saved = omp_get_max_threads();
    int negative1 = -1, negative2 = -1, status1 = -1, status2 = -1;
    omp_set_num_threads(1);
    con::decomp_sky(g.n, layout, one.a, inv1, m, w, negative1, status1);
    omp_set_num_threads(2);
    con::decomp_sky(g.n, layout, team.a, inv2, m, w, negative2, status2);
    omp_set_num_threads(saved);
    ASSERT_EQ(status1, 0);
    ASSERT_EQ(status2, 0);
    EXPECT_GT(negative1, 0);
    EXPECT_EQ(negative2, negative1);
    // To rounding: within the spread a factor's rounding may show, which
    // the shift magnifies.
    EXPECT_LE(clique_fixture::pivot_difference(inv2, inv1),
              std::max(1e-11 * clique_fixture::largest(one.a), clique_fixture::rounding_sensitivity(g, o, 28.0).pivots));
}

TEST(SkylineSolve, EveryColumnAsTheDenseSolution)
{
    std::mt19937 rng(11);
    const int n = 30, k = 5;
    std::vector<int> top(n);
    for (int j = 1; j <= n; ++j) top[j - 1] = std::max(1, j - (j * 7) % 9);
    std::vector<double> dense;
    Sky s = make_sky(n, top, rng, dense, 20.0);
    std::vector<double> inv(n), w(n), y(n), x(n);
    std::vector<int32_t> m(n);
    int negative = 0, status = 0;
    con::decomp_sky(n, s.D, s.s, inv, m, w, negative, status);
    ASSERT_EQ(status, 0);
    for (int c = 0; c < k; ++c) {
        std::vector<double> b(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) b[i] = std::cos(0.7 * static_cast<double>(c * n + i));
        const std::vector<double> ref = dense_solve(n, dense, b);
        con::SKYLINE_SOLVE_CON(n, s.D, s.s, inv, m, y, b, x);
        for (int i = 0; i < n; ++i) EXPECT_NEAR(x[i], ref[i], 1e-10 * (1.0 + std::abs(ref[i])));
    }
}

TEST(MultMassVec, DiagonalAndSkylineAsTheDenseProduct)
{
    std::mt19937 rng(5);
    const int n = 25;
    std::vector<int> top(n);
    for (int j = 1; j <= n; ++j) top[j - 1] = std::max(1, j - (j * 5) % 7);
    std::vector<double> dense;
    Sky s = make_sky(n, top, rng, dense, 3.0);
    std::vector<double> x(n), y(n);
    for (int i = 0; i < n; ++i) x[i] = std::sin(0.37 * static_cast<double>(i));
    for (int mode : {0, 1}) {
        const std::vector<double> M = mode == 0 ? std::vector<double>(s.s.begin(), s.s.begin() + n) : s.s;
        con::MULT_MASS_VEC_CON(mode, M, x, y, s.D, n);
        for (int i = 0; i < n; ++i) {
            double ref = 0.0;
            if (mode == 0) ref = M[i] * x[i];
            else
                for (int j = 0; j < n; ++j) ref += dense[static_cast<std::size_t>(j) * n + i] * x[j];
            EXPECT_NEAR(y[i], ref, 1e-12 * (1.0 + std::abs(ref)));
        }
    }
}
