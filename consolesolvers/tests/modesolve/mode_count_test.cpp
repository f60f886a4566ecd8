// The mode count the masses of a model allow the block iteration, and the
// stop that names it.
#include "consolesolvers/modesolve/mode_count.h"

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
        const int allowed = con::modes_the_masses_allow(c.with_mass, c.unknowns);
        EXPECT_EQ(allowed, c.allowed);
        if (allowed > 0) {
            EXPECT_LE(con::block_vector_count(allowed, c.unknowns), c.with_mass);
        }
        if (allowed < c.unknowns) {
            EXPECT_GT(con::block_vector_count(allowed + 1, c.unknowns), c.with_mass);
        }
    }
}

TEST(ModeCount, TheStopNamesTheCountsAndTheFieldToChange)
{
    struct Case { bool japanese; int allowed; const char* text; };
    const Case cases[] = {
        {true, 4,
         "エラー：モード数 5 の固有値解析には反復ベクトルが 10 本要りますが、質量のある自由度は 8 です。"
         "固有値解析ｺﾝﾄﾛｰﾙﾃﾞｰﾀ (deigen) の「固有値解析で求めるﾓｰﾄﾞ数」を 4 以下にするか、質量のある節点を増やして下さい。"},
        {false, 4,
         "Error: 5 modes need 10 iteration vectors, but only 8 degrees of freedom carry a mass. Set \"Required mode "
         "number\" of the eigenvalue control data (deigen) to 4 or fewer, or give more nodes a mass."},
        {true, 0, "エラー：モード数 5 の固有値解析には反復ベクトルが 10 本要りますが、質量のある自由度は 8 です。"
                  "質量のある節点を増やして下さい。"},
        {false, 0, "Error: 5 modes need 10 iteration vectors, but only 8 degrees of freedom carry a mass. Give more "
                   "nodes a mass."},
    };
    for (const Case& c : cases) EXPECT_EQ(con::mode_count_reason(5, 10, 8, c.allowed, c.japanese), c.text);
}

}  // namespace
