// The Sturm check's shifts and its verdict on a block iteration's Ritz
// values, against spectra given outright: the count at σ of a known
// spectrum is the number of its values below σ.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "numeric/eigen/start_vectors.h"
#include "numeric/eigen/sturm_check.h"

namespace {

// tol 1e-6: δ = 1e-5 between a shift and the eigenvalues it counts.
constexpr double TOL = 1e-6, DELTA = 1e-5;

TEST(SturmCheck, ShiftsLieClearOfTheClusterAroundTheLastWantedValue)
{
    struct Case {
        std::vector<double> lambda;
        int nroot;
        int cluster_end;
        double shift;
        int below;
        double lower;
        int below_lower;
    };
    const double pair = 3.0 * (1.0 + 0.5 * DELTA);   // a pair split by less than 2δ
    const Case cases[] = {
        {{1.0, 2.0, 3.0, 3.1}, 3, 3, 3.0 * (1 + DELTA), 3, 3.0 * (1 - DELTA), 2},
        {{1.0, 2.0, 3.0, pair, 4.0}, 3, 4, pair * (1 + DELTA), 4, 3.0 * (1 - DELTA), 2},
        {{1.0, 2.0, 3.0, pair, 4.0}, 4, 4, pair * (1 + DELTA), 4, 3.0 * (1 - DELTA), 2},
        // A chain of values each within 2δ of the last, and one just beyond.
        {{1.0, 1.0 + DELTA, 1.0 + 2.5 * DELTA, 1.0 + 5.0 * DELTA}, 1, 3, (1.0 + 2.5 * DELTA) * (1 + DELTA), 3,
         1.0 - DELTA, 0},
        // The cluster reaches the top of the block.
        {{1.0, 2.0, 2.0 * (1.0 + DELTA)}, 2, 3, 2.0 * (1.0 + DELTA) * (1 + DELTA), 3, 2.0 * (1 - DELTA), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lambda.size() << " values, nroot " << c.nroot);
        const auto p = num::place_sturm_shift(Vec1<const double>(c.lambda), static_cast<int>(c.lambda.size()),
                                              c.nroot, TOL);
        EXPECT_EQ(p.cluster_end, c.cluster_end);
        EXPECT_DOUBLE_EQ(p.shift, c.shift);
        EXPECT_EQ(p.below, c.below);
        EXPECT_DOUBLE_EQ(p.lower, c.lower);
        EXPECT_EQ(p.below_lower, c.below_lower);
    }
}

TEST(SturmCheck, MissesAreFoundAboveAndBelowAndPlannedForFreshColumns)
{
    struct Case {
        const char* what;
        std::vector<double> ritz, spectrum;   // spectrum empty: K − σ M singular
        int nroot;
        int missing;
        bool upper;        // found at the upper shift
        bool possible;
        int want, fresh;
    };
    const Case cases[] = {
        {"found all", {1.0, 2.0, 3.0, 5.0}, {1.0, 2.0, 3.0, 4.0, 5.0}, 3, 0, true, false, 0, 0},
        {"a mode skipped below", {1.0, 3.0, 4.0, 5.0}, {1.0, 2.0, 3.0, 4.0}, 2, 1, true, true, 3, 4},
        // The other of a pair below the shift, its Ritz value still above.
        {"the pair's other", {1.0, 2.0, 2.1, 5.0}, {1.0, 2.0, 2.0 * (1 + 0.5 * DELTA), 2.1}, 2, 1, true, true, 3, 4},
        // A Ritz value between a skipped mode and the next: the counts
        // above agree, the one below does not.
        {"a value standing in", {1.0, 2.0, 2.9, 6.0}, {1.0, 2.0, 2.5, 3.0}, 3, 1, false, true, 4, 4},
        {"no room above the cluster", {1.0, 2.0, 2.0 * (1 + DELTA)}, {0.5, 1.0, 2.0, 2.0 * (1 + DELTA)}, 2, 1, true,
         false, 3, 3},
        {"singular", {1.0, 2.0, 3.0}, {}, 2, 0, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int nc = static_cast<int>(c.ritz.size());
        const auto count_at = [&](double sigma, bool) {
            if (c.spectrum.empty()) return -1;
            return static_cast<int>(std::count_if(c.spectrum.begin(), c.spectrum.end(), [&](double l) { return l < sigma; }));
        };
        const num::SturmMiss miss = num::check_block_sturm(Vec1<const double>(c.ritz), nc, c.nroot, TOL, count_at);
        EXPECT_EQ(miss.missing, c.missing);
        if (c.missing == 0) continue;
        const num::SturmPlacement p = num::place_sturm_shift(Vec1<const double>(c.ritz), nc, c.nroot, TOL);
        EXPECT_DOUBLE_EQ(miss.shift, c.upper ? p.shift : p.lower);
        const num::SturmRetry r = num::plan_sturm_retry(miss, nc, TOL);
        EXPECT_EQ(r.possible, c.possible);
        EXPECT_EQ(r.want, c.want);
        EXPECT_EQ(r.fresh, c.fresh);
        EXPECT_EQ(r.reached, miss.reached);
        EXPECT_DOUBLE_EQ(r.target, miss.shift * (1 + DELTA));
    }
}

TEST(SturmCheck, FreshColumnsAreTheStartBlocksNumbersAndTheRestStays)
{
    const int n = 7, nc = 4;
    std::vector<double> X(n * nc, 9.0), start(n * 2);
    num::refresh_pseudo_random(Mat1<double>(X, n, nc), n, 3);
    num::start_pseudo_random(Mat1<double>(start, n, 2), n, 2);
    for (int i = 0; i < 2 * n; ++i) EXPECT_EQ(X[i], 9.0);
    for (int i = 0; i < 2 * n; ++i) EXPECT_EQ(X[2 * n + i], start[i]);
}

}  // namespace
