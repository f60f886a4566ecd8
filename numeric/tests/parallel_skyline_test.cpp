// The division of a skyline matrix's columns into a serial head and whole
// blocks of T columns.
#include <gtest/gtest.h>

#include "numeric/parallel_skyline.h"

namespace {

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

}  // namespace
