// The concrete curve: stresses from the ratios, stiffnesses as the slopes
// between the curve's corner points worked by hand.
#include <gtest/gtest.h>

#include "modelwork/sections/concrete_curve.h"

namespace {

TEST(ConcreteCurve, RatiosOfAStrengthOf2Point4)
{
    mw::ConcreteCurve c;
    c.ak1 = 2100;
    c.q3 = -2.4f;
    ASSERT_TRUE(mw::compute_concrete_curve(c));
    EXPECT_FLOAT_EQ(c.q1, 0.36f);
    EXPECT_FLOAT_EQ(c.q2, -1.2f);
    EXPECT_FLOAT_EQ(c.q4, -0.48f);
    EXPECT_FLOAT_EQ(c.q5, 0.216f);
    // Corner points (strain, stress): end of the linear part at
    // (-1.2 / 2100, -1.2), peak at (-0.002, -2.4), end of descent at
    // (-0.0035, -0.48); cracking at (0.36 / 2100, 0.36), end of tension at
    // (0.002, 0.216).
    EXPECT_NEAR(c.ak2, 1.2 / (0.002 - 1.2 / 2100.0), 0.01);        // 840
    EXPECT_NEAR(c.ak2, 840.0, 0.01);
    EXPECT_NEAR(c.ak3, -1.92 / 0.0015, 0.05);                       // -1280, falling
    EXPECT_NEAR(c.ak4, -0.216 / (0.002 + 0.36 / 2100.0), 0.01);     // negative: softening
}

TEST(ConcreteCurve, DegenerateCurvesAreRefused)
{
    mw::ConcreteCurve none;
    EXPECT_FALSE(mw::compute_concrete_curve(none));   // no initial stiffness
    mw::ConcreteCurve flat;
    flat.ak1 = 2100;
    flat.q3 = -2.4f;
    flat.eps4 = flat.eps3;   // no descending branch
    flat.q1 = 9;
    EXPECT_FALSE(mw::compute_concrete_curve(flat));
    EXPECT_EQ(flat.q1, 9.0f);
}

}  // namespace
