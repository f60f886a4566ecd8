// Parallel skyline LDLᵀ and solution against LAPACK's dense routines on
// random matrices of random profile, for several thread counts.
#include <gtest/gtest.h>
#include <omp.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "numeric/parallel_skyline.h"
#include "platform/testkit/testkit.h"

extern "C" {
void dsysv_(const char* uplo, const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b,
            const int* ldb, double* work, const int* lwork, int* info);
void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w,
            double* work, const int* lwork, int* info);
}

namespace {

// A random symmetric matrix of random column heights (at most h), sized
// exactly so that the sanitizers catch a read past any array. The diagonal
// dominates by `margin`; a negative shift makes it indefinite.
struct Sky {
    int n = 0;
    std::vector<double> a;
    std::vector<std::int32_t> diag{0};
    double& at(int r, int c) { return a[diag[c] - c + r - 1]; }
    std::vector<double> dense() const
    {
        std::vector<double> d(static_cast<std::size_t>(n) * n, 0.0);
        for (int c = 1; c <= n; ++c)
            for (int r = c - (diag[c] - diag[c - 1]) + 1; r <= c; ++r)
                d[(r - 1) + static_cast<std::size_t>(n) * (c - 1)] =
                    d[(c - 1) + static_cast<std::size_t>(n) * (r - 1)] = a[diag[c] - c + r - 1];
        return d;
    }
};

Sky random_sky(int n, int h, double shift, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::uniform_int_distribution<int> height(1, h);
    Sky s;
    s.n = n;
    for (int j = 1; j <= n; ++j) s.diag.push_back(s.diag.back() + std::min(j, height(gen)));
    s.a.resize(s.diag.back());
    for (int j = 1; j <= n; ++j)
        for (int r = j - (s.diag[j] - s.diag[j - 1]) + 1; r < j; ++r) s.at(r, j) = u(gen);
    for (int j = 1; j <= n; ++j) s.at(j, j) = 2.0 * h + u(gen) + shift;
    return s;
}

struct Factor {
    int status = -1;
    num::PivotFailure failure;
    std::vector<double> a, rpiv;
    std::vector<std::int32_t> first;
};

Factor factor(const Sky& s, int threads, int parallel_above = 100)
{
    Factor f;
    f.a = s.a;
    f.rpiv.assign(s.n, 0.0);
    f.first.assign(s.n, 0);
    std::vector<double> work(static_cast<std::size_t>(s.n) * threads), block(threads);
    num::skyline_first_rows(s.n, s.diag, f.first);
    f.status = num::decompose_skyline_parallel(s.n, s.diag, f.a, f.rpiv, f.first, work, block, threads,
                                               parallel_above, f.failure);
    return f;
}

std::vector<double> solve(const Sky& s, const Factor& f, const std::vector<double>& b, int threads)
{
    std::vector<double> work(static_cast<std::size_t>(s.n) * threads), block(threads), x(s.n);
    num::solve_skyline_parallel(s.n, s.diag, f.a, f.rpiv, f.first, work, block, b, x, threads);
    return x;
}

TEST(SkylineSplit, HeadMakesTheRestWholeBlocks)
{
    struct Case { int n, threads, above, serial, blocks; };
    const Case cases[] = {
        {101, 4, 100, 13, 22},      // 10 + 91 mod 4, 91 div 4
        {100, 4, 100, 100, 0},      // not above the threshold
        {5001, 4, 5000, 13, 1247},
        {101, 1, 100, 10, 91},
        {105, 96, 100, 105, 0},     // more threads than n - 10
        {1, 8, 0, 1, 0},
    };
    for (const Case& c : cases) {
        const num::SkylineSplit s = num::skyline_split(c.n, c.threads, c.above);
        EXPECT_EQ(s.serial, c.serial) << c.n << " " << c.threads;
        EXPECT_EQ(s.blocks, c.blocks) << c.n << " " << c.threads;
        EXPECT_EQ(s.serial + s.blocks * c.threads * (s.blocks > 0), c.n);
    }
}

// Solution against dsysv and the negative pivots against the signs of
// dsyev's eigenvalues, for definite and indefinite matrices.
TEST(ParallelSkyline, SolutionAndInertiaMatchLapack)
{
    struct Case { int n, h; double shift; };
    const Case cases[] = {{1, 1, 0.0}, {2, 2, -4.5}, {60, 12, 0.0}, {101, 15, 0.0}, {101, 15, -30.0},
                          {230, 40, -80.0}};
    for (const Case& c : cases)
        for (int threads : {1, 3, 8}) {
            SCOPED_TRACE(testing::Message() << "n=" << c.n << " shift=" << c.shift << " T=" << threads);
            const Sky s = random_sky(c.n, c.h, c.shift, 7u * c.n + 1);
            const Factor f = factor(s, threads);
            ASSERT_EQ(f.status, 0);
            std::vector<double> b(c.n);
            for (int i = 0; i < c.n; ++i) b[i] = std::sin(1.0 + i);
            const std::vector<double> x = solve(s, f, b, threads);

            std::vector<double> d = s.dense(), ref = b, w(c.n);
            std::vector<int> ipiv(c.n);
            int info = -1, lwork = -1, one = 1;
            double query = 0.0;
            dsysv_("U", &c.n, &one, d.data(), &c.n, ipiv.data(), ref.data(), &c.n, &query, &lwork, &info);
            lwork = static_cast<int>(query);
            std::vector<double> lw(lwork);
            dsysv_("U", &c.n, &one, d.data(), &c.n, ipiv.data(), ref.data(), &c.n, lw.data(), &lwork, &info);
            ASSERT_EQ(info, 0);
            for (int i = 0; i < c.n; ++i) EXPECT_NEAR(x[i], ref[i], 1e-10 * (1.0 + std::abs(ref[i])));

            d = s.dense();
            lwork = -1;
            dsyev_("N", "U", &c.n, d.data(), &c.n, w.data(), &query, &lwork, &info);
            lwork = static_cast<int>(query);
            lw.assign(lwork, 0.0);
            dsyev_("N", "U", &c.n, d.data(), &c.n, w.data(), lw.data(), &lwork, &info);
            ASSERT_EQ(info, 0);
            const int below = static_cast<int>(std::count_if(w.begin(), w.end(), [](double v) { return v < 0; }));
            EXPECT_EQ(num::count_negative_pivots(c.n, f.rpiv, threads, 100), below);
        }
}

// With one thread a block is one column and the factor is the serial one
// bit for bit; other counts differ only in the order of the sums.
TEST(ParallelSkyline, ThreadCountsAgree)
{
    for (int n : {100, 101, 1001}) {
        const Sky s = random_sky(n, 50, -20.0, n);
        const Factor serial = factor(s, 1, n);
        ASSERT_EQ(serial.status, 0);
        std::vector<double> b(n, 1.0);
        const std::vector<double> x1 = solve(s, serial, b, 1);
        for (int threads : {1, 2, 3, 8}) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " T=" << threads);
            const Factor f = factor(s, threads);
            ASSERT_EQ(f.status, 0);
            for (int i = 0; i < n; ++i) ASSERT_REAL_NEAR(f.rpiv[i], serial.rpiv[i], 1e-13);
            const std::vector<double> x = solve(s, f, b, threads);
            for (int i = 0; i < n; ++i) ASSERT_NEAR(x[i], x1[i], 1e-11 * (1.0 + std::abs(x1[i])));
            EXPECT_EQ(num::count_negative_pivots(n, f.rpiv, threads, 100),
                      num::count_negative_pivots(n, serial.rpiv, 1, n + 1));
        }
    }
}

// Inside another parallel region the team has one thread; the blocks keep
// their width of T columns and the results their values.
TEST(ParallelSkyline, SmallerTeamGivesTheSameResult)
{
    const int n = 701, T = 4;
    const Sky s = random_sky(n, 60, -20.0, 11);
    const Factor full = factor(s, T);
    ASSERT_EQ(full.status, 0);
    std::vector<double> b(n);
    for (int i = 0; i < n; ++i) b[i] = std::cos(0.2 * i);
    const std::vector<double> x_full = solve(s, full, b, T);
    const int levels = omp_get_max_active_levels();
    omp_set_max_active_levels(1);
    Factor lone;
    std::vector<double> x_lone;
    int team = 0;
#pragma omp parallel num_threads(2)
#pragma omp single
    {
        team = omp_get_num_threads();
        lone = factor(s, T);
        x_lone = solve(s, lone, b, T);
    }
    omp_set_max_active_levels(levels);
    ASSERT_EQ(lone.status, 0);
    for (int i = 0; i < n; ++i) {
        ASSERT_REAL_NEAR(lone.rpiv[i], full.rpiv[i], 1e-13) << i;
        ASSERT_NEAR(x_lone[i], x_full[i], 1e-11 * (1.0 + std::abs(x_full[i]))) << i;
    }
    EXPECT_GE(team, 1);
}

// A pivot of 0, ∞ or NaN stops the decomposition at its column, in the head
// and inside a block; the columns after it are left as assembled.
TEST(ParallelSkyline, UnusablePivotStopsAtItsColumn)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Case { int n, column; double value; int place; int threads = 4; };
    // n = 101, T = 4: head columns 1..13, blocks from 14 (first), 15, 16, 17.
    // T = 8: head 1..13, blocks 14..21, 22..29, ..., 38..45, ..., 94..101.
    // T = 3: head 1..11, blocks 12..14, ..., 30..32 ...
    // T = 2: head 1..11, blocks 12..13, ..., 16..17, 18..19 ...; two blocks
    // are factored together, and the one after a failing block goes back
    // to its assembled terms.
    const Case cases[] = {
        {1, 1, 0.0, 0}, {101, 1, nan, 0}, {101, 7, 0.0, 0}, {101, 14, 0.0, 1},
        {101, 16, inf, 3}, {101, 60, nan, 3}, {101, 101, 0.0, 3},
        {101, 13, 0.0, 0, 8}, {101, 40, 0.0, 3, 8}, {101, 95, nan, 3, 8}, {101, 94, 0.0, 1, 8}, {101, 30, inf, 1, 3},
        {101, 16, 0.0, 1, 2}, {101, 17, nan, 3, 2}, {101, 18, 0.0, 1, 2}, {101, 31, 0.0, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " column=" << c.column << " T=" << c.threads);
        Sky s = random_sky(c.n, 6, 0.0, 3);
        // Isolate the column so that its pivot is exactly the value set.
        const int top = c.column - (s.diag[c.column] - s.diag[c.column - 1]) + 1;
        for (int r = top; r < c.column; ++r) s.at(r, c.column) = 0.0;
        s.at(c.column, c.column) = c.value;
        const Factor f = factor(s, c.threads);
        EXPECT_EQ(f.status, 1);
        EXPECT_EQ(f.failure.column, c.column);
        EXPECT_EQ(f.failure.place, c.place == 3 && top == c.column ? 2 : c.place);
        // Beyond the failing column's block the matrix is as assembled,
        // although the threads had reduced those columns ahead.
        const int spoilt = c.column + c.threads - 1;
        if (spoilt < c.n) {
            for (int t = s.diag[spoilt]; t < static_cast<int>(s.a.size()); ++t) ASSERT_EQ(f.a[t], s.a[t]);
        }
    }
}

// Two or three threads factor two blocks per stage, and the terms above
// the stage of every column in it are written before its pivots are known:
// after a failure in the first block the second one must be as assembled.
TEST(ParallelSkyline, FailureLeavesTheNextBlockOfItsStageAssembled)
{
    struct Case { int threads, column; };
    // T = 2: head 1..11, stages 12..15, 16..19; T = 3: head 1..11, 12..17.
    for (const Case c : {Case{2, 16}, Case{2, 12}, Case{3, 13}}) {
        SCOPED_TRACE(testing::Message() << "T=" << c.threads << " column=" << c.column);
        Sky s = random_sky(101, 30, 0.0, 5);
        const int top = c.column - (s.diag[c.column] - s.diag[c.column - 1]) + 1;
        for (int r = top; r < c.column; ++r) s.at(r, c.column) = 0.0;
        s.at(c.column, c.column) = 0.0;
        const Factor f = factor(s, c.threads);
        ASSERT_EQ(f.status, 1);
        EXPECT_EQ(f.failure.column, c.column);
        const int next = c.column - (c.column - 12) % c.threads + c.threads;   // first column of the next block
        // The check means something only if the next block reaches above the stage.
        ASSERT_LT(next - (s.diag[next] - s.diag[next - 1]) + 1, c.column - (c.column - 12) % (2 * c.threads));
        for (int t = s.diag[next - 1]; t < static_cast<int>(s.a.size()); ++t) ASSERT_EQ(f.a[t], s.a[t]) << t;
    }
}

}  // namespace
