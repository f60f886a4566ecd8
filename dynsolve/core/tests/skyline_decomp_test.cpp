// Skyline LDLᵀ decomposition and solution against closed forms and against
// LAPACK's dense solvers on random matrices of random profile.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "dynsolve/core/skyline/skyline.h"

extern "C" {
// LAPACK follows the Fortran convention: every argument is a pointer and matrices are
// column-major. dposv_ overwrites a with its Cholesky factor and b with the solution, so callers
// pass copies.
void dposv_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, double* b,
            const int* ldb, int* info);
void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w,
            double* work, const int* lwork, int* info);
}

namespace {

// A skyline matrix with its work vectors, sized exactly so that a read past
// any of them is caught by the sanitizers.
struct Sky {
    int n = 0;
    std::vector<double> a;
    // diag[c] is the number of terms stored through column c, which is also the 1-based position
    // of that column's diagonal. The leading 0 lets column 1 be treated like the others.
    std::vector<std::int32_t> diag{0};
    std::vector<double> rpiv, work;
    std::vector<std::int32_t> first;

    // Must run once diag is complete and before decompose or solve, since n and the sizes of the
    // work vectors are taken from diag.
    void finish()
    {
        n = static_cast<int>(diag.size()) - 1;
        rpiv.assign(n, 0.0);
        work.assign(n, 0.0);
        first.assign(n, 0);
    }
    // Row and column count from 1. With diag {0, 1, 3}, at(1, 2) is a[1] and at(2, 2) is a[2]. The
    // row must lie inside the stored profile: one above it would land in an earlier column's
    // terms.
    double& at(int r, int c) { return a[diag[c] - c + r - 1]; }
    // Factors in place: afterwards a holds the pivots on the diagonal and the unit triangular
    // factor's terms above it, and rpiv holds the reciprocal pivots. The original matrix is gone,
    // so a test that still needs it keeps its own copy.
    int decompose(int& negative)
    {
        int ierr = -1;
        const int terms = static_cast<int>(a.size());
        dyn::Decomp_sky(terms, n, n, diag, a, rpiv, first, work, ierr, negative);
        return ierr;
    }
    // Needs a successful decompose first. b is taken by value because solve_sky overwrites its
    // right-hand side with the intermediate vector y.
    std::vector<double> solve(std::vector<double> b)
    {
        std::vector<double> x(n, 0.0);
        const int terms = static_cast<int>(a.size());
        dyn::solve_sky(terms, n, n, diag, a, rpiv, first, work, b, x);
        return x;
    }
};

// Tridiagonal (-1, 2 - shift, -1): eigenvalues 2 - 2cos(kπ/(n+1)) - shift,
// a reference that owes nothing to the factorisation.
Sky tridiagonal(int n, double shift)
{
    Sky s;
    for (int j = 1; j <= n; ++j) {
        // Column 1 has no term above its diagonal, so n = 3 gives 5 terms and diag {0, 1, 3, 5}.
        if (j > 1) s.a.push_back(-1.0);
        s.a.push_back(2.0 - shift);
        s.diag.push_back(static_cast<std::int32_t>(s.a.size()));
    }
    s.finish();
    return s;
}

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
        // A column reaches at most 12 rows above its diagonal and may hold the diagonal alone:
        // column 20 starts anywhere from row 8 to row 20.
        std::uniform_int_distribution<int> f(std::max(1, j - 12), j);
        first[j] = f(gen);
        for (int r = first[j]; r < j; ++r) {
            const double v = val(gen);
            p.sky.a.push_back(v);
            p.dense[(j - 1) * n + (r - 1)] = v;
            p.dense[(r - 1) * n + (j - 1)] = v;
        }
        // Placeholder: the diagonal depends on the whole row, including terms of later columns, so
        // it is set in a second pass.
        p.sky.a.push_back(0.0);
        p.sky.diag.push_back(static_cast<std::int32_t>(p.sky.a.size()));
    }
    for (int j = 1; j <= n; ++j) {
        double row = 0.0;
        for (int k = 1; k <= n; ++k)
            if (k != j) row += std::abs(p.dense[(k - 1) * n + (j - 1)]);
        // With spd the diagonal exceeds the sum of the other magnitudes in its row by 0.5 to 1.5,
        // which makes the matrix positive definite. Otherwise it is drawn between -3 and 3
        // whatever the row holds.
        const double d = spd ? row + 0.5 + 0.5 * (val(gen) + 1.0) : 3.0 * val(gen);
        p.dense[(j - 1) * n + (j - 1)] = d;
    }
    p.sky.finish();
    for (int j = 1; j <= n; ++j) p.sky.at(j, j) = p.dense[(j - 1) * n + (j - 1)];
    return p;
}

// By Sylvester's law of inertia the number of negative pivots equals the number of negative
// eigenvalues, here those of the unshifted matrix below the shift. The product of the pivots is
// the determinant, because the triangular factor has a unit diagonal.
TEST(DecompSky, InertiaAndDeterminantMatchClosedForm)
{
    struct Case { int n; double shift; int ierr; int below; };
    const Case cases[] = {
        {1, 1.0, 0, 0}, {1, 3.0, 0, 1},
        {5, 0.1, 0, 0}, {5, 1.5, 0, 2}, {5, 3.9, 0, 5},   // λ 0.27 1 2 3 3.73
        {40, 0.5, 0, 9},                                   // cos(kπ/41) > 0.75: k <= 9
        {2, 1.0, 1, 0},                                   // d(2) is exactly 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " shift=" << c.shift);
        Sky s = tridiagonal(c.n, c.shift);
        int negative = -1;
        ASSERT_EQ(s.decompose(negative), c.ierr);
        // A stopped factorisation has no full set of pivots to compare. For n = 2 and shift 1 the
        // second pivot is 1 - 1 = 0.
        if (c.ierr != 0) continue;
        EXPECT_EQ(negative, c.below);
        double det = 1.0, ref = 1.0;
        int below = 0;
        for (int k = 1; k <= c.n; ++k) {
            det *= s.at(k, k);
            const double lambda = 2.0 - 2.0 * std::cos(k * std::numbers::pi / (c.n + 1)) - c.shift;
            ref *= lambda;
            below += lambda < 0.0;
        }
        EXPECT_EQ(negative, below);
        EXPECT_NEAR(det, ref, 1e-10 * std::abs(ref));
    }
}

TEST(DecompSky, TwoByTwoFactorAndSolveStepByStep)
{
    Sky s;
    s.a = {4.0, 2.0, 3.0};
    s.diag = {0, 1, 3};
    s.finish();
    int negative = -1;
    // By hand: d(1) = 4, the factor's term is 2 / 4 = 0.5, and d(2) = 3 - 0.5 · 2 = 2.
    ASSERT_EQ(s.decompose(negative), 0);
    EXPECT_EQ(negative, 0);
    EXPECT_EQ(s.a, (std::vector<double>{4.0, 0.5, 2.0}));
    EXPECT_EQ(s.rpiv, (std::vector<double>{0.25, 0.5}));
    std::vector<double> b{8.0, 7.0}, x(2, 0.0);
    // Called directly, since Sky::solve works on a copy and would hide what happens to b. Forward:
    // y = 8, then 7 - 0.5 · 8 = 3. Dividing by the pivots gives 2 and 1.5, and back substitution
    // gives x(1) = 2 - 0.5 · 1.5 = 1.25.
    dyn::solve_sky(3, 2, 2, s.diag, s.a, s.rpiv, s.first, s.work, b, x);
    EXPECT_DOUBLE_EQ(x[0], 1.25);
    EXPECT_DOUBLE_EQ(x[1], 1.5);
    EXPECT_EQ(b, (std::vector<double>{8.0, 3.0}));   // left holding y
}

TEST(DecompSky, IndefiniteTwoByTwoCountsOneNegativePivot)
{
    Sky s;
    s.a = {1.0, 2.0, 1.0};
    s.diag = {0, 1, 3};
    s.finish();
    int negative = -1;
    ASSERT_EQ(s.decompose(negative), 0);
    EXPECT_EQ(negative, 1);
    // The factor's term is 2 / 1 = 2, so d(2) = 1 - 2 · 2 = -3.
    EXPECT_DOUBLE_EQ(s.at(2, 2), -3.0);
}

// A single unknown: its arrays hold exactly one column, so any read of a
// second one fails under the sanitizers.
TEST(DecompSky, SingleUnknownReadsOneColumnOnly)
{
    Sky s;
    s.a = {5.0};
    s.diag = {0, 1};
    s.finish();
    int negative = -1;
    ASSERT_EQ(s.decompose(negative), 0);
    EXPECT_EQ(negative, 0);
    // finish() left a 0 here, so the 1 shows that the decomposition fills first.
    EXPECT_EQ(s.first[0], 1);
    const std::vector<double> x = s.solve({10.0});
    EXPECT_DOUBLE_EQ(x[0], 2.0);
}

TEST(DecompSky, ZeroPivotStopsAtItsColumn)
{
    // The error code is 1 wherever the zero pivot lies; column labels the trace and selects the
    // extra checks for column 5.
    struct Case { std::vector<double> a; std::vector<std::int32_t> diag; int column; };
    const Case cases[] = {
        {{0.0, 1.0, 2.0}, {0, 1, 3}, 1},                          // A(1,1) = 0
        {{1.0, 1.0, 1.0, 1.0, 1.0, 1.0}, {0, 1, 2, 3, 4, 6}, 5},   // 1 - 1·1·1 = 0
        {{1.0, 1.0, 1.0, 1.0, 1.0, 2.0}, {0, 1, 2, 3, 5, 6}, 4},   // first of a column pair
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
        // The columns before the failing one are complete, and the term above the zero pivot has
        // already been scaled.
        if (c.column == 5) {
            for (int j = 0; j < 4; ++j) EXPECT_EQ(s.rpiv[j], 1.0);
            EXPECT_EQ(s.at(4, 5), 1.0);   // scaled by 1/d(4) = 1
        }
    }
}

// Nothing is eliminated, so the pivots are the entries themselves. They are powers of two, whose
// reciprocals are exact, which allows comparison without a tolerance.
TEST(DecompSky, DiagonalMatrixKeepsItsValues)
{
    Sky s;
    s.a = {2.0, -4.0, 8.0};
    s.diag = {0, 1, 2, 3};
    s.finish();
    int negative = -1;
    ASSERT_EQ(s.decompose(negative), 0);
    EXPECT_EQ(negative, 1);
    EXPECT_EQ(s.a, (std::vector<double>{2.0, -4.0, 8.0}));
    const std::vector<double> x = s.solve({1.0, 1.0, 1.0});
    EXPECT_EQ(x, (std::vector<double>{0.5, -0.25, 0.125}));
}

TEST(DecompSky, RandomProfilesSolveAsLapackDoes)
{
    for (const int n : {2, 7, 60, 300}) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " seed=" << seed);
            Pair p = random_matrix(n, true, seed * 97 + n);
            std::vector<double> b(n);
            for (int i = 0; i < n; ++i) b[i] = std::sin(1.0 + i);
            // dposv_ destroys both its matrix and its right-hand side, while b is still needed for
            // the skyline solves.
            std::vector<double> ref = b, dense = p.dense;
            int one = 1, info = -1;
            dposv_("U", &n, &one, dense.data(), &n, ref.data(), &n, &info);
            ASSERT_EQ(info, 0);

            int negative = -1;
            ASSERT_EQ(p.sky.decompose(negative), 0);
            EXPECT_EQ(negative, 0);
            std::vector<double> x(n), x2(n);
            const int terms = static_cast<int>(p.sky.a.size());
            // SOLVE_SKY_TO writes only to x. The second call with the same b would give another
            // result if the first had changed b or the factor, and solve_sky must then agree to
            // the last bit.
            dyn::SOLVE_SKY_TO(terms, n, n, p.sky.diag, p.sky.a, p.sky.rpiv, p.sky.first, b, x);
            dyn::SOLVE_SKY_TO(terms, n, n, p.sky.diag, p.sky.a, p.sky.rpiv, p.sky.first, b, x2);
            const std::vector<double> x3 = p.sky.solve(b);
            for (int i = 0; i < n; ++i) {
                EXPECT_NEAR(x[i], ref[i], 1e-11 * (1.0 + std::abs(ref[i])));
                EXPECT_EQ(x2[i], x[i]);   // b was left as it was
                EXPECT_EQ(x3[i], x[i]);
            }
        }
    }
}

TEST(DecompSky, NegativePivotsCountNegativeEigenvalues)
{
    for (const int n : {5, 30, 120}) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " seed=" << seed);
            Pair p = random_matrix(n, false, seed * 31 + n);
            std::vector<double> dense = p.dense, w(n);
            // An lwork of -1 asks dsyev_ only for the best workspace size, returned in query. The
            // matrix is not touched, so the second call can use it.
            int lwork = -1, info = -1;
            double query = 0.0;
            dsyev_("N", "U", &n, dense.data(), &n, w.data(), &query, &lwork, &info);
            lwork = static_cast<int>(query);
            std::vector<double> work(lwork);
            dsyev_("N", "U", &n, dense.data(), &n, w.data(), work.data(), &lwork, &info);
            ASSERT_EQ(info, 0);
            int below = 0;
            for (double lambda : w) below += lambda < 0.0;
            // Without a negative eigenvalue, a count stuck at 0 would pass unnoticed.
            ASSERT_GT(below, 0);

            int negative = -1;
            ASSERT_EQ(p.sky.decompose(negative), 0);
            EXPECT_EQ(negative, below);
        }
    }
}

TEST(ClearVec, ClearsCountTermsOnly)
{
    std::vector<double> v{1.0, 2.0, 3.0};
    dyn::CLEAR_VEC(v, 2);
    EXPECT_EQ(v, (std::vector<double>{0.0, 0.0, 3.0}));
    dyn::CLEAR_VEC(v, 0);
    // A zero or negative count clears nothing; v[2] is the one term still nonzero, so it would
    // show a stray write.
    dyn::CLEAR_VEC(v, -4);
    EXPECT_EQ(v[2], 3.0);
    std::vector<__float128> q(2, 1);
    // The quadruple-precision variant takes the count first, the reverse of CLEAR_VEC.
    dyn::CLEAR_VEC_16R(1, q);
    EXPECT_TRUE(q[0] == 0 && q[1] == 1);
}

}  // namespace
