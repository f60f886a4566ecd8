// Built-up steel sections against a second method: second moments by the
// parallel-axis theorem, plastic moduli as the first moments of the two
// halves, the pipe as the difference of two solid discs.
#include <gtest/gtest.h>

#include <cmath>

#include "modelwork/members/steel_section.h"

namespace {

// Takes the section as two 20 x 1.3 flanges and one web plate, so each expected value is a sum
// over three rectangles and uses none of the tested code's own steps.
TEST(SteelSection, HShapeByParallelAxes)
{
    // H-400x200x8x13 without fillets.
    mw::SteelDimensions dim;
    dim.h = 40;
    dim.b = 20;
    dim.t1 = 0.8;
    dim.t2 = 1.3;
    const mw::SteelPageValues v = mw::steel_page_values(mw::SteelShape::h_shape, dim);
    // Clear web height 37.4 between the flanges, and 19.35 from the section's centroid to the
    // mid-plane of a flange.
    const double web = 40 - 2 * 1.3, arm = (40 - 1.3) / 2;
    EXPECT_NEAR(v.a, 2 * 20 * 1.3 + web * 0.8, 1e-9);
    EXPECT_NEAR(v.a, 81.92, 1e-9);
    EXPECT_NEAR(v.i1, 2 * (20 * std::pow(1.3, 3) / 12 + 20 * 1.3 * arm * arm) + 0.8 * std::pow(web, 3) / 12, 1e-6);
    EXPECT_NEAR(v.i2, 2 * 1.3 * std::pow(20, 3) / 12 + web * std::pow(0.8, 3) / 12, 1e-9);
    // Half the section above the axis times twice its centroid distance.
    EXPECT_NEAR(v.zp1, 2 * (20 * 1.3 * arm + 0.8 * (web / 2) * (web / 4)), 1e-9);
    // About the weak axis each half flange has area 1.3 x 10 with its centroid 5 out, and half the
    // web thickness, 0.4, has its centroid 0.2 out: 2 (130 + 2.992) = 265.984.
    EXPECT_NEAR(v.zp2, 2 * (2 * 1.3 * 10 * 5 + web * 0.4 * 0.2), 1e-9);
    // Torsion of an open section, the sum of length times thickness cubed over 3 for the three
    // plates.
    EXPECT_NEAR(v.j, (2 * 20 * std::pow(1.3, 3) + web * std::pow(0.8, 3)) / 3, 1e-9);
}

TEST(SteelSection, BoxAndPipeAsDifferencesOfSolids)
{
    mw::SteelDimensions box;
    box.h = 30;
    box.b = 20;
    // Equal walls of 1 leave an 18 x 28 void in the 20 x 30 solid, hence the area 600 - 504 = 96.
    box.t1 = box.t2 = 1;
    const mw::SteelPageValues b = mw::steel_page_values(mw::SteelShape::box, box);
    EXPECT_NEAR(b.a, 600 - 18 * 28, 1e-9);
    EXPECT_NEAR(b.i1, 20 * 27000 / 12.0 - 18 * std::pow(28, 3) / 12, 1e-6);
    EXPECT_NEAR(b.zp1, 20 * 225 - 18 * 196, 1e-9);  // B·H²/4 − b·h²/4
    EXPECT_NEAR(b.zp2, 30 * 100 - 28 * 81, 1e-9);

    mw::SteelDimensions pipe;
    pipe.d = 10;
    pipe.t = 1;
    const mw::SteelPageValues p = mw::steel_page_values(mw::SteelShape::pipe, pipe);
    EXPECT_NEAR(p.a, M_PI * (25 - 16), 1e-8);
    EXPECT_NEAR(p.i1, M_PI * (std::pow(10, 4) - std::pow(8, 4)) / 64, 1e-7);
    // A solid disc's plastic modulus is D³/6, taken here for diameters 10 and 8.
    EXPECT_NEAR(p.zp1, (1000 - 512) / 6.0, 1e-9);
    EXPECT_NEAR(p.as1, p.a / 2, 1e-12);
}

TEST(SteelSection, SolidRectangleAndItsTorsionSeam)
{
    mw::SteelDimensions r;
    r.d = 10;
    r.b = 4;
    const mw::SteelPageValues v = mw::steel_page_values(mw::SteelShape::rectangle, r);
    EXPECT_DOUBLE_EQ(v.a, 40);
    EXPECT_NEAR(v.i1, 4 * 1000 / 12.0, 1e-12);
    EXPECT_NEAR(v.zp1, 4 * 100 / 4.0, 1e-12);
    EXPECT_NEAR(v.as1, 40 / 1.2, 1e-12);
    // Without a torsion callback j stays 0; the call below passes one and gets its return value
    // back unchanged.
    EXPECT_EQ(v.j, 0.0);
    double short_side = 0, long_side = 0;
    const mw::SteelPageValues w =
        mw::steel_page_values(mw::SteelShape::rectangle, r, [&](double s, double l) {
            short_side = s;
            long_side = l;
            return 7.0;
        });
    EXPECT_EQ(w.j, 7.0);
    EXPECT_EQ(short_side, 4.0);
    EXPECT_EQ(long_side, 10.0);
}

TEST(SteelSection, ShearFormFactorOfASolidIsSixFifths)
{
    // A first argument of 0 gives 1.2 whether the second is below or above 1.
    EXPECT_DOUBLE_EQ(mw::steel_shear_factor(0, 0.5), 1.2);
    EXPECT_DOUBLE_EQ(mw::steel_shear_factor(0, 2), 1.2);
}

}  // namespace
