// The mode count the masses of a model allow the block iteration.
#include "casehub/eigen_modes.h"

#include <gtest/gtest.h>

namespace {

// With c unknowns carrying a mass among n >= c: the block of r modes holds
// min(2r, r + 8) vectors while that is below n, so the largest r is c / 2
// up to 16 masses and c - 8 beyond; where every unknown carries a mass the
// block is all of them and every mode fits.
TEST(ModeCount, TheMassesAllowTheModesWhoseBlockTheyFill)
{
    struct Case { int with_mass, unknowns, allowed; };
    const Case cases[] = {
        {8, 24, 4},     // a plane frame of 4 mass nodes, 2 freedoms each
        {3, 18, 1},     // one tip mass over three translations
        {1, 18, 0},     // two vectors for one mode: none fits
        {0, 6, 0},
        {16, 48, 8}, {17, 48, 9}, {20, 100, 12},
        {5, 5, 5},      // every unknown carries a mass
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.with_mass << " of " << c.unknowns);
        const int allowed = casehub::modes_the_masses_allow(c.with_mass, c.unknowns);
        EXPECT_EQ(allowed, c.allowed);
        if (allowed > 0) {
            EXPECT_LE(casehub::block_vector_count(allowed, c.unknowns), c.with_mass);
        }
        if (allowed < c.unknowns) {
            EXPECT_GT(casehub::block_vector_count(allowed + 1, c.unknowns), c.with_mass);
        }
    }
}

}  // namespace
