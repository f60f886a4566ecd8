// The skyline kernel against closed forms, LAPACK's dense solvers and
// eigenvalues on random matrices of random profile, and the blocked
// factorisation against the column form.
#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "numeric/skyline.h"
#include "numeric/tests/busy_loop.h"
#include "platform/testkit/testkit.h"

extern "C" {
void dposv_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b,
            const int* ldb, int* info);
void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w,
            double* work, const int* lwork, int* info);
}

namespace {

using numeric::SkylineStatus;

// A skyline matrix with its factor vectors, sized exactly so that a read
// past any of them is caught by the sanitizers.
struct Sky {
    int n = 0;
    std::vector<double> a;
    std::vector<std::int32_t> diag{0};
    std::vector<double> rpiv;
    std::vector<std::int32_t> first;

    void finish()
    {
        n = static_cast<int>(diag.size()) - 1;
        rpiv.assign(n, 0.0);
        first.assign(n, 0);
    }
    double& at(int r, int c) { return a[diag[c] - c + r - 1]; }
    numeric::SkylineFactor columns() { return numeric::factor_skyline_columns(n, diag, a, rpiv, first); }
    numeric::SkylineFactor blocked(const numeric::SkylineBlocking& b)
    {
        return numeric::factor_skyline(n, diag, a, rpiv, first, b);
    }
    std::vector<double> solve(const std::vector<double>& b)
    {
        std::vector<double> y(n), x(n);
        numeric::solve_skyline(n, diag, a, rpiv, first, b, y, x);
        return x;
    }
};

// Small panels and no lower limit: every matrix of the tests goes through
// the blocked form, and n = b - 1, b, b + 1 reach the panel boundaries.
numeric::SkylineBlocking small_panels(int b)
{
    numeric::SkylineBlocking k;
    k.panel = b;
    k.min_panel = std::min(4, b);
    k.min_terms = 0;
    return k;
}

// Tridiagonal (-1, 2 - shift, -1): eigenvalues 2 - 2cos(kπ/(n+1)) - shift,
// a reference that owes nothing to the factorisation.
Sky tridiagonal(int n, double shift)
{
    Sky s;
    for (int j = 1; j <= n; ++j) {
        if (j > 1) s.a.push_back(-1.0);
        s.a.push_back(2.0 - shift);
        s.diag.push_back(static_cast<std::int32_t>(s.a.size()));
    }
    s.finish();
    return s;
}

// A random symmetric matrix of the given column tops, both as skyline and
// dense (column-major, full). With `spd` the diagonal dominates, so it is
// positive definite; without it the diagonal is random and of either sign.
struct Pair {
    Sky sky;
    std::vector<double> dense;
};
Pair random_matrix(const std::vector<int>& top, bool spd, unsigned seed)
{
    const int n = static_cast<int>(top.size());
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> val(-1.0, 1.0);
    Pair p;
    p.dense.assign(static_cast<std::size_t>(n) * n, 0.0);
    for (int j = 1; j <= n; ++j) {
        for (int r = top[j - 1]; r < j; ++r) {
            const double v = val(gen);
            p.sky.a.push_back(v);
            p.dense[(j - 1) * static_cast<std::size_t>(n) + (r - 1)] = v;
            p.dense[(r - 1) * static_cast<std::size_t>(n) + (j - 1)] = v;
        }
        p.sky.a.push_back(0.0);
        p.sky.diag.push_back(static_cast<std::int32_t>(p.sky.a.size()));
    }
    for (int j = 1; j <= n; ++j) {
        double row = 0.0;
        for (int k = 1; k <= n; ++k)
            if (k != j) row += std::abs(p.dense[(k - 1) * static_cast<std::size_t>(n) + (j - 1)]);
        const double d = spd ? row + 0.5 + 0.5 * (val(gen) + 1.0) : 3.0 * val(gen);
        p.dense[(j - 1) * static_cast<std::size_t>(n) + (j - 1)] = d;
    }
    p.sky.finish();
    for (int j = 1; j <= n; ++j) p.sky.at(j, j) = p.dense[(j - 1) * static_cast<std::size_t>(n) + (j - 1)];
    return p;
}

// Column tops of the profiles the tests use.
enum class Shape { ragged, banded, full, podium, striped };
std::vector<int> tops(Shape shape, int n, int band, unsigned seed)
{
    std::mt19937 gen(seed);
    std::vector<int> t(n);
    for (int j = 1; j <= n; ++j) {
        switch (shape) {
        case Shape::ragged: {
            std::uniform_int_distribution<int> f(std::max(1, j - band), j);
            t[j - 1] = f(gen);
            break;
        }
        case Shape::banded: t[j - 1] = std::max(1, j - band); break;
        case Shape::full: t[j - 1] = 1; break;
        case Shape::podium:
            // A wide banded podium, then a narrow tower whose every tenth
            // column reaches back down into the podium.
            t[j - 1] = j <= n / 2 ? std::max(1, j - band) : j % 10 == 0 ? n / 4 : std::max(1, j - band / 6);
            break;
        case Shape::striped:
            // Stripes of 24 banded columns between stripes of 24 holding
            // only their diagonals: the banded columns reach back across
            // the diagonal stripe, so dense panels follow column-form ones
            // and take updates from them.
            t[j - 1] = (j - 1) / 24 % 2 == 1 ? j : std::max(1, j - band);
            break;
        }
    }
    return t;
}

int negative_eigenvalues(int n, std::vector<double> dense)
{
    std::vector<double> w(n);
    int lwork = -1, info = -1;
    double query = 0.0;
    dsyev_("N", "U", &n, dense.data(), &n, w.data(), &query, &lwork, &info);
    lwork = static_cast<int>(query);
    std::vector<double> work(lwork);
    dsyev_("N", "U", &n, dense.data(), &n, w.data(), work.data(), &lwork, &info);
    EXPECT_EQ(info, 0);
    int below = 0;
    for (double lambda : w) below += lambda < 0.0;
    return below;
}

TEST(FactorSkyline, InertiaAndDeterminantMatchClosedForm)
{
    struct Case { int n; double shift; SkylineStatus status; int below; };
    const Case cases[] = {
        {1, 1.0, SkylineStatus::factored, 0}, {1, 3.0, SkylineStatus::factored, 1},
        {5, 0.1, SkylineStatus::factored, 0}, {5, 1.5, SkylineStatus::factored, 2},   // λ 0.27 1 2 3 3.73
        {5, 3.9, SkylineStatus::factored, 5},
        {40, 0.5, SkylineStatus::factored, 9},    // cos(kπ/41) > 0.75: k <= 9
        {2, 1.0, SkylineStatus::zero_pivot, 0},   // d(2) is exactly 0
    };
    for (const bool blocked : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "n=" << c.n << " shift=" << c.shift << " blocked=" << blocked);
            Sky s = tridiagonal(c.n, c.shift);
            const numeric::SkylineFactor f = blocked ? s.blocked(small_panels(4)) : s.columns();
            ASSERT_EQ(f.status, c.status);
            if (f.status != SkylineStatus::factored) continue;
            double det = 1.0, ref = 1.0;
            int below = 0;
            for (int k = 1; k <= c.n; ++k) {
                det *= s.at(k, k);
                const double lambda = 2.0 - 2.0 * std::cos(k * std::numbers::pi / (c.n + 1)) - c.shift;
                ref *= lambda;
                below += lambda < 0.0;
            }
            EXPECT_EQ(f.negative_pivots, c.below);
            EXPECT_EQ(f.negative_pivots, below);
            EXPECT_REAL_NEAR(det, ref, 1e-10);
        }
    }
}

TEST(FactorSkyline, TwoByTwoFactorAndSolveStepByStep)
{
    Sky s;
    s.a = {4.0, 2.0, 3.0};
    s.diag = {0, 1, 3};
    s.finish();
    const numeric::SkylineFactor f = s.columns();
    ASSERT_EQ(f.status, SkylineStatus::factored);
    EXPECT_EQ(f.negative_pivots, 0);
    EXPECT_EQ(s.a, (std::vector<double>{4.0, 0.5, 2.0}));
    EXPECT_EQ(s.rpiv, (std::vector<double>{0.25, 0.5}));
    EXPECT_EQ(s.first, (std::vector<std::int32_t>{1, 1}));
    std::vector<double> b{8.0, 7.0}, y(2), x(2);
    numeric::solve_skyline(2, s.diag, s.a, s.rpiv, s.first, b, y, x);
    EXPECT_EQ(y, (std::vector<double>{8.0, 3.0}));
    EXPECT_DOUBLE_EQ(x[0], 1.25);
    EXPECT_DOUBLE_EQ(x[1], 1.5);
    EXPECT_EQ(b, (std::vector<double>{8.0, 7.0}));
    // In place: b, y and x one array.
    numeric::solve_skyline(2, s.diag, s.a, s.rpiv, s.first, b, b, b);
    EXPECT_DOUBLE_EQ(b[0], 1.25);
    EXPECT_DOUBLE_EQ(b[1], 1.5);
}

TEST(FactorSkyline, SmallCasesTermByTerm)
{
    // Indefinite 2 x 2: d(2) = 1 - 2·2/1.
    Sky s;
    s.a = {1.0, 2.0, 1.0};
    s.diag = {0, 1, 3};
    s.finish();
    numeric::SkylineFactor f = s.columns();
    ASSERT_EQ(f.status, SkylineStatus::factored);
    EXPECT_EQ(f.negative_pivots, 1);
    EXPECT_DOUBLE_EQ(s.at(2, 2), -3.0);

    // A single unknown: its arrays hold exactly one column, so any read of
    // a second one fails under the sanitizers.
    Sky one;
    one.a = {5.0};
    one.diag = {0, 1};
    one.finish();
    f = one.blocked(small_panels(1));
    ASSERT_EQ(f.status, SkylineStatus::factored);
    EXPECT_EQ(one.first[0], 1);
    EXPECT_DOUBLE_EQ(one.solve({10.0})[0], 2.0);

    // A diagonal matrix keeps its values.
    Sky d;
    d.a = {2.0, -4.0, 8.0};
    d.diag = {0, 1, 2, 3};
    d.finish();
    f = d.columns();
    ASSERT_EQ(f.status, SkylineStatus::factored);
    EXPECT_EQ(f.negative_pivots, 1);
    EXPECT_EQ(d.a, (std::vector<double>{2.0, -4.0, 8.0}));
    EXPECT_EQ(d.solve({1.0, 1.0, 1.0}), (std::vector<double>{0.5, -0.25, 0.125}));
}

// The blocked factor equals the column form to rounding on every kind of
// profile, at panel boundaries n = b - 1, b, b + 1 and far beyond them.
TEST(FactorSkyline, BlockedEqualsColumnForm)
{
    struct Case { Shape shape; int n, band, b; };
    const Case cases[] = {
        {Shape::banded, 1, 0, 8},
        {Shape::full, 7, 0, 8}, {Shape::full, 8, 0, 8}, {Shape::full, 9, 0, 8},
        {Shape::banded, 15, 6, 16}, {Shape::banded, 16, 6, 16}, {Shape::banded, 17, 6, 16},
        {Shape::banded, 300, 40, 16}, {Shape::banded, 257, 90, 32},
        {Shape::ragged, 200, 30, 8}, {Shape::ragged, 400, 60, 16},
        {Shape::podium, 360, 60, 16},
    };
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 2; ++seed) {
            SCOPED_TRACE(testing::Message() << "shape=" << static_cast<int>(c.shape) << " n=" << c.n
                                            << " b=" << c.b << " seed=" << seed);
            const std::vector<int> t = tops(c.shape, c.n, c.band, seed);
            Pair p = random_matrix(t, true, seed * 101 + c.n);
            Sky ref = p.sky, blk = p.sky;
            const numeric::SkylineFactor fr = ref.columns();
            const numeric::SkylineFactor fb = blk.blocked(small_panels(c.b));
            ASSERT_EQ(fr.status, SkylineStatus::factored);
            ASSERT_EQ(fb.status, SkylineStatus::factored);
            EXPECT_EQ(fb.negative_pivots, fr.negative_pivots);
            EXPECT_EQ(blk.first, ref.first);
            double scale = 0.0;
            for (double v : ref.a) scale = std::max(scale, std::abs(v));
            for (std::size_t k = 0; k < ref.a.size(); ++k)
                ASSERT_NEAR(blk.a[k], ref.a[k], 1e-11 * scale) << "term " << k;
            for (int k = 0; k < c.n; ++k)
                ASSERT_REAL_NEAR(blk.rpiv[k], ref.rpiv[k], 1e-11) << "pivot " << k;
        }
    }
}

// A team sharing the dense panels gives the column form's factor at every
// team size: 64-column panels over ragged profiles whose columns reach
// across one or more panel boundaries, n no multiple of 64, and a failing
// pivot inside a shared panel stopping the team at its column.
TEST(FactorSkyline, SharedPanelsEqualColumnForm)
{
    struct Case { Shape shape; int n, band; };
    const Case cases[] = {
        {Shape::ragged, 200, 100}, {Shape::ragged, 333, 150}, {Shape::banded, 257, 90},
        {Shape::banded, 130, 129}, {Shape::podium, 517, 120}, {Shape::full, 70, 0},
    };
    numeric::SkylineBlocking blocking;
    blocking.min_terms = 0;
    for (const Case& c : cases) {
        const std::vector<int> t = tops(c.shape, c.n, c.band, 4);
        Pair p = random_matrix(t, true, 11u + c.n);
        Sky ref = p.sky;
        ASSERT_EQ(ref.columns().status, SkylineStatus::factored);
        double scale = 0.0;
        for (double v : ref.a) scale = std::max(scale, std::abs(v));
        for (const int threads : {1, 2, 4, 8}) {
            SCOPED_TRACE(testing::Message() << "shape=" << static_cast<int>(c.shape) << " n=" << c.n
                                            << " threads=" << threads);
            Sky team = p.sky;
            blocking.threads = threads;
            const numeric::SkylineFactor f = team.blocked(blocking);
            ASSERT_EQ(f.status, SkylineStatus::factored);
            EXPECT_EQ(f.negative_pivots, 0);
            for (std::size_t k = 0; k < ref.a.size(); ++k)
                ASSERT_NEAR(team.a[k], ref.a[k], 1e-11 * scale) << "term " << k;
            for (int k = 0; k < c.n; ++k) ASSERT_REAL_NEAR(team.rpiv[k], ref.rpiv[k], 1e-11) << "pivot " << k;
        }
    }
    // Column 100 lies inside the second 64-column panel of a banded matrix.
    for (const int threads : {2, 4, 8}) {
        SCOPED_TRACE(testing::Message() << "failing, threads=" << threads);
        Pair p = random_matrix(tops(Shape::banded, 150, 40, 1), true, 9);
        Sky probe = p.sky;
        ASSERT_EQ(probe.columns().status, SkylineStatus::factored);
        for (int k = 60; k < 100; ++k) p.sky.at(k, 100) = 0.0;
        p.sky.at(100, 100) = 0.0;
        blocking.threads = threads;
        const numeric::SkylineFactor f = p.sky.blocked(blocking);
        EXPECT_EQ(f.status, SkylineStatus::zero_pivot);
        EXPECT_EQ(f.column, 100);
        for (int k = 1; k < 100; ++k) EXPECT_NEAR(p.sky.rpiv[k - 1], probe.rpiv[k - 1], 1e-12);
    }
}

// A team over many narrow panels: every panel takes its updates from a
// chain of earlier ones, the boundaries of the panels fall inside the
// columns' profiles, dense and column-form panels alternate, and a team
// may outnumber a panel's slices. The factor is the column form's, the
// count of negative pivots LAPACK's count of negative eigenvalues, and a
// failing pivot in a dense or a column-form panel, or in the first column,
// stops the team at its column.
TEST(FactorSkyline, TeamOverManyPanelsEqualsColumnForm)
{
    struct Case { Shape shape; int n, band, panel; };
    const Case cases[] = {
        {Shape::banded, 300, 40, 8}, {Shape::ragged, 400, 60, 16}, {Shape::podium, 360, 60, 16},
        {Shape::striped, 250, 50, 16}, {Shape::striped, 197, 70, 8}, {Shape::full, 90, 0, 8},
    };
    numeric::SkylineBlocking blocking = small_panels(8);
    for (const Case& c : cases) {
        const std::vector<int> t = tops(c.shape, c.n, c.band, 6);
        Pair p = random_matrix(t, true, 23u + c.n);
        Sky ref = p.sky;
        ASSERT_EQ(ref.columns().status, SkylineStatus::factored);
        double scale = 0.0;
        for (double v : ref.a) scale = std::max(scale, std::abs(v));
        blocking.panel = c.panel;
        for (const int threads : {2, 3, 8}) {
            SCOPED_TRACE(testing::Message() << "shape=" << static_cast<int>(c.shape) << " n=" << c.n
                                            << " panel=" << c.panel << " threads=" << threads);
            Sky team = p.sky;
            blocking.threads = threads;
            const numeric::SkylineFactor f = team.blocked(blocking);
            ASSERT_EQ(f.status, SkylineStatus::factored);
            EXPECT_EQ(f.negative_pivots, 0);
            EXPECT_EQ(team.first, ref.first);
            for (std::size_t k = 0; k < ref.a.size(); ++k)
                ASSERT_NEAR(team.a[k], ref.a[k], 1e-11 * scale) << "term " << k;
            for (int k = 0; k < c.n; ++k) ASSERT_REAL_NEAR(team.rpiv[k], ref.rpiv[k], 1e-11) << "pivot " << k;
        }
    }

    for (const Shape shape : {Shape::podium, Shape::striped}) {
        Pair p = random_matrix(tops(shape, 160, 30, 2), false, 77);
        const int below = negative_eigenvalues(160, p.dense);
        ASSERT_GT(below, 0);
        blocking.panel = 8;
        blocking.threads = 4;
        EXPECT_EQ(p.sky.blocked(blocking).negative_pivots, below) << "shape=" << static_cast<int>(shape);
    }

    // Column 30 holds only its diagonal (a column-form stretch), column 62
    // lies inside a dense panel, column 1 starts the first one.
    for (const int column : {1, 30, 62, 130}) {
        for (const int threads : {2, 8}) {
            SCOPED_TRACE(testing::Message() << "failing column " << column << ", threads=" << threads);
            Pair p = random_matrix(tops(Shape::striped, 130, 40, 1), true, 31);
            Sky probe = p.sky;
            ASSERT_EQ(probe.columns().status, SkylineStatus::factored);
            for (int k = 1; k < column; ++k)
                if (k >= probe.first[column - 1]) p.sky.at(k, column) = 0.0;
            p.sky.at(column, column) = 0.0;
            blocking.panel = 16;
            blocking.threads = threads;
            const numeric::SkylineFactor f = p.sky.blocked(blocking);
            EXPECT_EQ(f.status, SkylineStatus::zero_pivot);
            EXPECT_EQ(f.column, column);
            EXPECT_EQ(f.negative_pivots, 0);
            for (int k = 1; k < column; ++k) EXPECT_NEAR(p.sky.rpiv[k - 1], probe.rpiv[k - 1], 1e-12);
        }
    }
}

// A team one of whose threads shares its core with a busy loop: that
// member leaves the team at a meeting once the machine kept it off its
// core, and those staying finish. Whoever leaves and wherever, the factor
// is the column form's.
TEST(FactorSkyline, ATeamWithAThreadOnABusyCoreFactorsAsTheColumnForm)
{
    bool found = false;
    const cpu_set_t one = testbusy::first_core(found);
    ASSERT_TRUE(found);
    const testbusy::BusyLoop busy(one);
    // The caller (the team's first member) shares the busy loop's core.
    const testbusy::PinnedHere here(one);
    ASSERT_TRUE(here.pinned());
    const int n = 1200;
    Pair p = random_matrix(tops(Shape::ragged, n, 160, 3), true, 4242);
    Sky ref = p.sky;
    ASSERT_EQ(ref.columns().status, SkylineStatus::factored);
    double scale = 0.0;
    for (double v : ref.a) scale = std::max(scale, std::abs(v));
    numeric::SkylineBlocking blocking = small_panels(16);
    for (const int threads : {2, 3}) {
        for (int run = 0; run < 4; ++run) {
            SCOPED_TRACE(testing::Message() << "threads=" << threads << " run " << run);
            Sky team = p.sky;
            blocking.threads = threads;
            ASSERT_EQ(team.blocked(blocking).status, SkylineStatus::factored);
            for (std::size_t k = 0; k < ref.a.size(); ++k)
                ASSERT_NEAR(team.a[k], ref.a[k], 1e-11 * scale) << "term " << k;
            for (int k = 0; k < n; ++k) ASSERT_REAL_NEAR(team.rpiv[k], ref.rpiv[k], 1e-11) << "pivot " << k;
        }
    }
}

TEST(FactorSkyline, SolvesAsLapackDoes)
{
    for (const int n : {2, 7, 60, 300}) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " seed=" << seed);
            Pair p = random_matrix(tops(Shape::ragged, n, 12, seed), true, seed * 97 + n);
            std::vector<double> b(n);
            for (int i = 0; i < n; ++i) b[i] = std::sin(1.0 + i);
            std::vector<double> ref = b, dense = p.dense;
            int one = 1, info = -1;
            dposv_("U", &n, &one, dense.data(), &n, ref.data(), &n, &info);
            ASSERT_EQ(info, 0);

            const numeric::SkylineFactor f = p.sky.blocked(small_panels(8));
            ASSERT_EQ(f.status, SkylineStatus::factored);
            EXPECT_EQ(f.negative_pivots, 0);
            const std::vector<double> x = p.sky.solve(b);
            for (int i = 0; i < n; ++i) EXPECT_NEAR(x[i], ref[i], 1e-11 * (1.0 + std::abs(ref[i])));
        }
    }
}

TEST(FactorSkyline, NegativePivotsCountNegativeEigenvalues)
{
    struct Case { Shape shape; int n, band; };
    const Case cases[] = {
        {Shape::ragged, 5, 3}, {Shape::ragged, 30, 12}, {Shape::ragged, 120, 12},
        {Shape::banded, 100, 20}, {Shape::podium, 160, 30},
    };
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << "n=" << c.n << " seed=" << seed);
            Pair p = random_matrix(tops(c.shape, c.n, c.band, seed), false, seed * 31 + c.n);
            const int below = negative_eigenvalues(c.n, p.dense);
            ASSERT_GT(below, 0);
            Sky col = p.sky;
            const numeric::SkylineFactor fc = col.columns();
            const numeric::SkylineFactor fb = p.sky.blocked(small_panels(8));
            ASSERT_EQ(fc.status, SkylineStatus::factored);
            ASSERT_EQ(fb.status, SkylineStatus::factored);
            EXPECT_EQ(fc.negative_pivots, below);
            EXPECT_EQ(fb.negative_pivots, below);
        }
    }
}

// A zero or non-finite pivot at the first, a middle and the last column
// stops both forms at that column, with the columns before it factored and
// no count of negative pivots.
TEST(FactorSkyline, FailingPivotStopsAtItsColumn)
{
    const int n = 40;
    struct Case { int column; double value; SkylineStatus status; };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {1, 0.0, SkylineStatus::zero_pivot}, {21, 0.0, SkylineStatus::zero_pivot},
        {40, 0.0, SkylineStatus::zero_pivot}, {1, nan, SkylineStatus::non_finite_pivot},
        {17, inf, SkylineStatus::non_finite_pivot}, {40, nan, SkylineStatus::non_finite_pivot},
    };
    for (const Case& c : cases) {
        for (const bool blocked : {false, true}) {
            SCOPED_TRACE(testing::Message() << "column " << c.column << " blocked=" << blocked);
            // Banded, positive definite; the chosen column cleared and its
            // diagonal set to the value, so its pivot is that value exactly
            // (every product that reaches it has a zero factor).
            Pair p = random_matrix(tops(Shape::banded, n, 9, 3), true, 5);
            Sky probe = p.sky;
            ASSERT_EQ(probe.columns().status, SkylineStatus::factored);
            for (int k = p.sky.first.empty() ? 1 : std::max(1, c.column - 9); k < c.column; ++k)
                p.sky.at(k, c.column) = 0.0;
            p.sky.at(c.column, c.column) = c.value;
            const numeric::SkylineFactor f = blocked ? p.sky.blocked(small_panels(8)) : p.sky.columns();
            EXPECT_EQ(f.status, c.status);
            EXPECT_EQ(f.column, c.column);
            EXPECT_EQ(f.negative_pivots, 0);
            for (int k = 1; k < c.column; ++k) EXPECT_NEAR(p.sky.rpiv[k - 1], probe.rpiv[k - 1], 1e-12);
        }
    }
}

TEST(SolveSkylineBlock, EveryColumnAsTheSingleSolution)
{
    // Column counts that reach full groups of sixteen and padded last
    // groups of every width.
    const int n = 90;
    Pair p = random_matrix(tops(Shape::ragged, n, 20, 4), true, 11);
    ASSERT_EQ(p.sky.blocked(small_panels(8)).status, SkylineStatus::factored);
    for (const int k : {1, 5, 16, 28}) {
        SCOPED_TRACE(k);
        std::vector<double> B(static_cast<std::size_t>(n) * k);
        for (std::size_t i = 0; i < B.size(); ++i) B[i] = std::cos(0.7 * static_cast<double>(i));
        std::vector<double> X = B;
        numeric::solve_skyline_block(n, p.sky.diag, p.sky.a, p.sky.rpiv, p.sky.first, Mat1<double>(X, n, k));
        for (int c = 0; c < k; ++c) {
            std::vector<double> ref(B.begin() + c * n, B.begin() + (c + 1) * n), dense = p.dense;
            int one = 1, info = -1;
            dposv_("U", &n, &one, dense.data(), &n, ref.data(), &n, &info);
            ASSERT_EQ(info, 0);
            for (int i = 0; i < n; ++i)
                EXPECT_NEAR(X[static_cast<std::size_t>(c * n + i)], ref[i], 1e-11 * (1.0 + std::abs(ref[i])));
        }
    }
}

TEST(SolveSkylineBlock, WideGroupsRoundAsNarrowOnes)
{
    // Sixteen columns at once take the widest path the core has (two
    // columns of the factor together on the AVX-512 cores); four at a time
    // the narrowest. Every right-hand side sees the same operations in the
    // same order, so the two agree to the bit.
    const int n = 120, k = 16;
    for (const Shape shape : {Shape::ragged, Shape::banded, Shape::podium}) {
        SCOPED_TRACE(static_cast<int>(shape));
        Pair p = random_matrix(tops(shape, n, 30, 4), true, 17);
        ASSERT_EQ(p.sky.blocked(small_panels(8)).status, SkylineStatus::factored);
        std::vector<double> wide(static_cast<std::size_t>(n) * k);
        for (std::size_t i = 0; i < wide.size(); ++i) wide[i] = std::sin(0.3 * static_cast<double>(i)) + 0.25;
        std::vector<double> narrow = wide;
        numeric::solve_skyline_block(n, p.sky.diag, p.sky.a, p.sky.rpiv, p.sky.first, Mat1<double>(wide, n, k));
        for (int c = 0; c < k; c += 4)
            numeric::solve_skyline_block(n, p.sky.diag, p.sky.a, p.sky.rpiv, p.sky.first,
                                         Mat1<double>(narrow.data() + static_cast<std::size_t>(c) * n, n, 4));
        EXPECT_EQ(wide, narrow);
    }
}

TEST(SkylineProduct, SingleAndBlockEqualDenseProduct)
{
    const int n = 25, k = 3;
    Pair p = random_matrix(tops(Shape::ragged, n, 7, 9), false, 3);
    std::vector<double> X(static_cast<std::size_t>(n) * k), Y(X.size()), y(n);
    for (std::size_t i = 0; i < X.size(); ++i) X[i] = std::sin(0.37 * static_cast<double>(i));
    numeric::skyline_product_block(n, p.sky.diag, p.sky.a, Mat1<const double>(X.data(), n, k), Mat1<double>(Y, n, k));
    for (int c = 0; c < k; ++c) {
        numeric::skyline_product(n, p.sky.diag, p.sky.a, Vec1<const double>(X.data() + c * n, n), y);
        for (int i = 0; i < n; ++i) {
            double ref = 0.0;
            for (int j = 0; j < n; ++j) ref += p.dense[static_cast<std::size_t>(j) * n + i] * X[c * n + j];
            EXPECT_NEAR(y[i], ref, 1e-12);
            EXPECT_NEAR(Y[static_cast<std::size_t>(c * n + i)], ref, 1e-12);
        }
    }
}

TEST(SkylineProfile, HeightsAndAddresses)
{
    // Unknowns 3 and 7 coupled, 0 and negative words restrained.
    std::vector<std::int32_t> d(9, 1);
    const std::int32_t u[12] = {3, 0, 0, -2, 0, 0, 7, 0, 0, 0, 0, 3};
    numeric::couple_skyline(d, std::span<const std::int32_t, 12>(u, 12));
    ASSERT_TRUE(numeric::skyline_addresses(7, d));
    EXPECT_EQ(std::vector<std::int32_t>(d.begin(), d.begin() + 8), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 11}));
    EXPECT_EQ(d[8], 1);   // past n: untouched

    // 66000 full columns: 2 178 033 000 terms, more than 32-bit addresses reach.
    std::vector<std::int32_t> big(66001);
    for (int j = 1; j <= 66000; ++j) big[j] = j;
    EXPECT_FALSE(numeric::skyline_addresses(66000, big));
    for (int j = 1; j <= 60000; ++j) big[j] = j;
    ASSERT_TRUE(numeric::skyline_addresses(60000, big));
    EXPECT_EQ(big[60000], 1800030000);
}

TEST(AddMemberSkyline, TiedFreedomsAndFixedOnes)
{
    // Three unknowns, full profile: diag 1, 3, 6.
    const std::vector<std::int32_t> diag{0, 1, 3, 6};
    std::vector<double> a(6, 0.0), m(144);
    Mat1<double> M(m, 12, 12);
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= 12; ++r) M(r, c) = r + 100.0 * c;   // not symmetric: shows which term lands
    std::int32_t dof[12] = {};
    dof[0] = 2;   // i-end X and j-end X on one unknown
    dof[6] = 2;
    dof[1] = 1;
    dof[7] = 3;
    dof[2] = -1;  // restrained
    numeric::add_member_skyline(a, std::span<const std::int32_t, 12>(dof, 12), diag, 2.0, M);
    auto term = [&](int r, int c) { return a[diag[c] - c + r - 1]; };
    EXPECT_EQ(term(2, 2), 2.0 * (M(1, 1) + M(1, 7) + M(7, 1) + M(7, 7)));
    EXPECT_EQ(term(1, 1), 2.0 * M(2, 2));
    EXPECT_EQ(term(1, 2), 2.0 * (M(1, 2) + M(7, 2)));   // row 1 < column 2
    EXPECT_EQ(term(2, 3), 2.0 * (M(8, 1) + M(8, 7)));
    EXPECT_EQ(term(1, 3), 2.0 * M(8, 2));
    EXPECT_EQ(term(3, 3), 2.0 * M(8, 8));
}

}  // namespace
