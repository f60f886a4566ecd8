// Laminated timber: the effective modulus from the laminae against the
// rectangle's closed forms.
#include <gtest/gtest.h>

#include "modelwork/sections/wood_sections.h"

namespace {

TEST(WoodSections, OneBlockKeepsItsModulus)
{
    mw::WoodSectionValues v;
    ASSERT_TRUE(mw::wood_section_values(12, 30, {{90, 4}}, v));
    EXPECT_FLOAT_EQ(v.e01, 90.0f);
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
    EXPECT_NEAR(v.e01, 0.95 * (200 * 26.0 / 27 + 100 * 1.0 / 27), 1e-2);
}

TEST(WoodSections, RefusedInput)
{
    mw::WoodSectionValues v;
    v.e01 = 7;
    const std::vector<mw::WoodBlock> too_many(51, mw::WoodBlock{100, 1});
    EXPECT_FALSE(mw::wood_section_values(12, 30, too_many, v));
    EXPECT_TRUE(mw::wood_section_values(12, 30, std::vector<mw::WoodBlock>(50, mw::WoodBlock{100, 1}), v));
    v.e01 = 7;
    EXPECT_FALSE(mw::wood_section_values(12, 30, {}, v));
    EXPECT_FALSE(mw::wood_section_values(0, 30, {{100, 1}}, v));
    EXPECT_FALSE(mw::wood_section_values(12, 30, {{100, 1}, {100, 0}}, v));
    EXPECT_EQ(v.e01, 7.0f);
}

}  // namespace
