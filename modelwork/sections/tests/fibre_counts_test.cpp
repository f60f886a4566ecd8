// The fibre counts of the creation dialog's divisions against their
// closed forms, the ring layout against the areas of equal-width rings.
#include <gtest/gtest.h>

#include "modelwork/sections/fibre_counts.h"

namespace {

using mw::FibreDivisions;
using mw::SPECIAL_SECTION_FIBRE_COUNT;

TEST(FibreCounts, ByShapeAgainstTheirClosedForms)
{
    struct Case {
        int shape, type;
        FibreDivisions v;
        int expected;
    };
    const Case cases[] = {
        {1, 1, {16, 0, 0, 0, 0}, 16},
        {2, 2, {4, 6, 0, 0, 0}, 2 * (4 + 6) + 4},
        {3, 3, {8, 4, 0, 0, 0}, 4 + 2 * 8 + 2},
        {4, 9, {10, 10, 0, 0, 0}, 100},
        {4, 10, {5, 6, 8, 0, 0}, 5 * 6 + 8},
        {4, 5, {5, 6, 8, 0, 0}, 7 * 8 + 8},
        // A solid circle: rings times sectors.
        {5, 7, {8, 3, 0, 30, 0}, 24},
        {6, 7, {8, 3, 0, 30, 0}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(SPECIAL_SECTION_FIBRE_COUNT(c.shape, c.type, c.v), c.expected) << c.shape;
}

TEST(FibreCounts, RingsOfEqualWidthTakeTheirAreaInCoreSectors)
{
    // The core of radius R - T in N rings of width a: ring k holds
    // ((k+1)^2 - k^2) = 2k + 1 core sectors, the cover ring
    // (R^2 - (R - T)^2) / a^2 of them: with R / a whole the sum is
    // (R / a)^2 sectors for each of the M spokes, plus the bars.
    EXPECT_EQ(SPECIAL_SECTION_FIBRE_COUNT(5, 7, {8, 4, 4, 10.0f, 2.0f}), 25 * 8 + 4);
    EXPECT_EQ(SPECIAL_SECTION_FIBRE_COUNT(5, 7, {6, 7, 0, 9.0f, 2.0f}), 81 * 6);
    // A cover of 38 / 4.515625 = 8.41 core sectors rounds up to 9.
    EXPECT_EQ(SPECIAL_SECTION_FIBRE_COUNT(5, 7, {4, 4, 0, 10.5f, 2.0f}), (16 + 9) * 4);
}

TEST(FibreCounts, RingSectionsWithoutRingsAreRefused)
{
    EXPECT_EQ(SPECIAL_SECTION_FIBRE_COUNT(5, 7, {8, 0, 0, 10.0f, 2.0f}), -1);
    EXPECT_EQ(SPECIAL_SECTION_FIBRE_COUNT(5, 7, {0, 4, 0, 10.0f, 2.0f}), -1);
    EXPECT_EQ(SPECIAL_SECTION_FIBRE_COUNT(5, 7, {8, 4, 0, 2.0f, 2.0f}), -1);
}

}  // namespace
