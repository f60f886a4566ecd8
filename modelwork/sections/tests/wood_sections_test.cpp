// Laminated timber: the effective modulus from the laminae against the
// rectangle's closed forms.
#include <gtest/gtest.h>

#include "modelwork/sections/wood_sections.h"

namespace {

// Checks the timber functions on a 12 by 30 section whose closed forms are known, then the
// refusals, then the path from species and grade text to a block's values. The modulus cases
// compare one block, equal blocks and unequal blocks; the lookup case feeds the two number
// functions into wood_block_values over a made-up table.
TEST(WoodSections, OneBlockKeepsItsModulus)
{
    mw::WoodSectionValues v;
    ASSERT_TRUE(mw::wood_section_values(12, 30, {{90, 4}}, v));
    EXPECT_FLOAT_EQ(v.e01, 90.0f);
    // The shear modulus is a fifteenth of e01, 90 / 15, and a single block takes no 0.95
    // reduction.
    EXPECT_FLOAT_EQ(v.e02, 6.0f);
    EXPECT_FLOAT_EQ(v.area, 360.0f);
    EXPECT_FLOAT_EQ(v.iy, 30.0f * 30 * 30 * 12 / 12);
    EXPECT_FLOAT_EQ(v.shear, 300.0f);
    EXPECT_NEAR(v.torsion, 0.249 * 30 * 12 * 12 * 12, 0.001 * 30 * 12 * 12 * 12);   // beta 0.249 at 2.5 : 1
}

TEST(WoodSections, EqualBlocksGiveTheRectangleTimesPoint95)
{
    mw::WoodSectionValues v;
    ASSERT_TRUE(mw::wood_section_values(12, 30, {{100, 3}, {100, 3}}, v));
    EXPECT_NEAR(v.e01, 95.0, 1e-3);
    // Two halves of moduli E1 over E2: each half holds half of B D^3 / 12
    // about the mid-depth (B D^3 / 24), so 0.95 (E1 + E2) / 2.
    ASSERT_TRUE(mw::wood_section_values(12, 30, {{120, 1}, {80, 1}}, v));
    EXPECT_NEAR(v.e01, 0.95 * 100, 1e-3);
    // A stiff outer third top and bottom, soft core: the outer laminae
    // hold 26/27 of the rectangle's I.
    ASSERT_TRUE(mw::wood_section_values(12, 30, {{200, 1}, {100, 1}, {200, 1}}, v));
    // With laminae 10 thick, each outer one contributes 12 x 10 x 10^2 + 1000 = 13000 and the core
    // 1000, out of 27000, so the expected value is about 186.5.
    EXPECT_NEAR(v.e01, 0.95 * (200 * 26.0 / 27 + 100 * 1.0 / 27), 1e-2);
}

TEST(WoodSections, RefusedInput)
{
    mw::WoodSectionValues v;
    v.e01 = 7;
    // One block over MAX_WOOD_BLOCKS, while the 50 blocks further down sit exactly on the limit
    // and are accepted.
    const std::vector<mw::WoodBlock> too_many(51, mw::WoodBlock{100, 1});
    EXPECT_FALSE(mw::wood_section_values(12, 30, too_many, v));
    EXPECT_TRUE(mw::wood_section_values(12, 30, std::vector<mw::WoodBlock>(50, mw::WoodBlock{100, 1}), v));
    // The accepted call has overwritten v, so the marker is set again before the refusals that
    // must leave it alone.
    v.e01 = 7;
    EXPECT_FALSE(mw::wood_section_values(12, 30, {}, v));
    EXPECT_FALSE(mw::wood_section_values(0, 30, {{100, 1}}, v));
    EXPECT_FALSE(mw::wood_section_values(12, 30, {{100, 1}, {100, 0}}, v));
    EXPECT_EQ(v.e01, 7.0f);
}

TEST(WoodSpecies, NamesGradesAndTheBlocksModulus)
{
    EXPECT_EQ(mw::wood_species_number("べいまつ"), 1);
    EXPECT_EQ(mw::wood_species_number("ひのき"), 6);
    EXPECT_EQ(mw::wood_species_number("すぎ"), 20);
    EXPECT_EQ(mw::wood_species_number("ﾗﾜﾝ"), 34);
    EXPECT_EQ(mw::wood_species_number("かし"), 0);
    EXPECT_EQ(mw::wood_grade_number("2級"), 2);
    // An unknown grade shares the number 0 with "特級"; only an unknown species is told apart by its
    // 0.
    EXPECT_EQ(mw::wood_grade_number("3級"), 0);
    EXPECT_EQ(mw::wood_grades_of(27), (std::vector<std::string>{"1級", "2級"}));
    EXPECT_EQ(mw::wood_grades_of(20).size(), 3u);

    std::vector<mw::WoodSpeciesRow> table(34);
    for (int k = 0; k < 34; ++k) {
        // The fraction .7 shows that the modulus is cut and not rounded, and the row index k shows
        // up in each value, so a read of a neighbouring row would fail.
        table[std::size_t(k)].modulus = 1000.7f + float(k);
        for (int g = 0; g < 3; ++g) {
            table[std::size_t(k)].first[g] = float(10 * k + g);
            table[std::size_t(k)].second[g] = float(100 * k + g);
        }
    }
    struct Case { const char* species; const char* grade; int modulus; float first; };
    // "すぎ" is species 20, row 19: 1019.7 is cut to 1019, which "2級" keeps and "1級" lowers to 919.
    // "ひのき" is species 6, row 5, where "2級" takes 200 off 1005.
    for (const Case c : {Case{"すぎ", "2級", 1019, 192}, Case{"すぎ", "1級", 919, 191}, Case{"ひのき", "2級", 805, 52},
                         Case{"ひのき", "特級", 1005, 50}}) {
        mw::WoodBlockValues v;
        ASSERT_TRUE(mw::wood_block_values(table, mw::wood_species_number(c.species), mw::wood_grade_number(c.grade), v));
        EXPECT_EQ(v.modulus, c.modulus) << c.species << c.grade;
        EXPECT_EQ(v.first, c.first) << c.species << c.grade;
    }
    // An unknown species reads no row.
    mw::WoodBlockValues v{7, 7, 7};
    EXPECT_FALSE(mw::wood_block_values(table, mw::wood_species_number("かし"), 0, v));
    EXPECT_EQ(v.modulus, 7);
    // Species 6 is the first number past a table of five rows.
    EXPECT_FALSE(mw::wood_block_values(std::vector<mw::WoodSpeciesRow>(5), 6, 0, v));
}

}  // namespace
