// Start blocks of the block iteration.
#include <gtest/gtest.h>

#include <vector>

#include "numeric/eigen/start_vectors.h"

namespace {

TEST(StartVectors, PseudoRandomBlockIsFixed)
{
    std::vector<double> x(10 * 4);
    num::start_pseudo_random(Mat1<double>(x, 10, 4), 10, 4);
    // Row 1, columns 1 to 4 (values stored column-major).
    EXPECT_DOUBLE_EQ(x[0], -0.30395049617106906);
    EXPECT_DOUBLE_EQ(x[10], 0.23859041226390687);
    EXPECT_DOUBLE_EQ(x[20], -0.3074615175738966);
    EXPECT_DOUBLE_EQ(x[30], 0.45325847888435256);
    for (double v : x) {
        EXPECT_GE(v, -0.5);
        EXPECT_LT(v, 0.5);
    }
    std::vector<double> again(10 * 4);
    num::start_pseudo_random(Mat1<double>(again, 10, 4), 10, 4);
    EXPECT_EQ(x, again);
}

TEST(StartVectors, BlockUnits)
{
    struct Case { int n, nc; std::vector<int> column; };   // column of the 1 of each equation
    const Case cases[] = {
        {7, 3, {1, 1, 2, 2, 3, 3, 3}},   // nd = 2, the last column takes the rest
        {2, 4, {1, 2}},                  // nd = 0 becomes 1; columns 3, 4 stay zero
    };
    for (const Case& c : cases) {
        std::vector<double> x(static_cast<std::size_t>(c.n) * c.nc, 0.0);
        num::start_block_units(Mat1<double>(x, c.n, c.nc), c.n, c.nc);
        for (int i = 1; i <= c.n; ++i)
            for (int j = 1; j <= c.nc; ++j)
                EXPECT_EQ(x[(j - 1) * c.n + (i - 1)], j == c.column[i - 1] ? 1.0 : 0.0) << i << "," << j;
    }
}

TEST(StartVectors, MassAndLargestRatios)
{
    // n = 6, nc = 3, nd = 2: column 2 searches 1..4 (ties to the later) then
    // 4..6 (strictly greater); column 3 searches 1..2 then 2..6.
    const std::vector<double> m{1, 2, 2, 1, 1, 3}, k{1, 1, 1, 1, 1, 1};
    std::vector<double> x(18, 0.0), ratio(6);
    num::start_mass_and_ratios(Mat1<double>(x, 6, 3), ratio, m, k, 6, 3);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(x[i], m[i]);
    EXPECT_EQ(x[6 + 5], 1.0);    // column 2: ratio 3 at equation 6
    EXPECT_EQ(x[12 + 1], 1.0);   // column 3: L = 2, ratio 2 at equation 2; the equal one at 3 is not greater
    EXPECT_EQ(ratio[5], 0.0);
}

}  // namespace
