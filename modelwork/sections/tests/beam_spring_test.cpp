// The beam-end bending spring: the stiffness of a beam fixed at the far
// end (4 EI / L) times the multipliers, and the cracking moments.
#include <gtest/gtest.h>

#include "modelwork/sections/beam_spring.h"

namespace {

TEST(BeamBendingSpring, DefaultsWithEI6e6)
{
    mw::BeamBendingSpring s;
    s.my_lower = 300;
    s.my_upper = 450;
    ASSERT_TRUE(mw::recalculate_bending_spring(s, 6.0e6));
    EXPECT_FLOAT_EQ(s.k1, 4.0e6f);   // k = 4 x 6e6 / 600 = 40000
    EXPECT_FLOAT_EQ(s.k2, 4000.0f);
    EXPECT_FLOAT_EQ(s.k3, 40.0f);
    EXPECT_FLOAT_EQ(s.mc_lower, 100.0f);
    EXPECT_FLOAT_EQ(s.mc_upper, 150.0f);
}

TEST(BeamBendingSpring, AZeroLengthIsRefused)
{
    mw::BeamBendingSpring s;
    s.length = 0;
    s.k1 = 7;
    EXPECT_FALSE(mw::recalculate_bending_spring(s, 6.0e6));
    EXPECT_EQ(s.k1, 7.0f);
}

}  // namespace
