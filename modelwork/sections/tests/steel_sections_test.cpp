// Steel section values against a second computation: the shapes summed
// from their rectangles with the parallel-axis rule, plastic moduli from
// the areas either side of the axis, and the torsion of thin tubes and
// boxes against the exact ring and Bredt's formula.
#include <gtest/gtest.h>

#include "modelwork/sections/steel_sections.h"

#include <cmath>
#include <numbers>

namespace {

using mw::SteelShape;

// I of a rectangle w x d whose centre lies e from the axis.
double rect_i(double w, double d, double e) { return w * d * d * d / 12 + w * d * e * e; }

TEST(SteelSections, H400x200x8x13AgainstItsThreePlates)
{
    const double h = 40, b = 20, tw = 0.8, tf = 1.3, sy = 23.5;
    const mw::SteelSectionValues v = mw::steel_section_values(SteelShape::h_shape, h, b, tw, tf, sy);
    const double web = h - 2 * tf;
    const double area = 2 * b * tf + web * tw;
    const double iy = 2 * rect_i(b, tf, (h - tf) / 2) + rect_i(tw, web, 0);
    const double iz = 2 * rect_i(tf, b, 0) + rect_i(web, tw, 0);
    // Plastic modulus: twice the first moment of the half section.
    const double zp = 2 * (b * tf * (h - tf) / 2 + (web / 2) * tw * (web / 4));
    EXPECT_NEAR(v.area, area, 1e-4 * area);
    EXPECT_NEAR(v.area, 81.92, 1e-3);
    EXPECT_NEAR(v.iy, iy, 1e-5 * iy);
    EXPECT_NEAR(v.iz, iz, 1e-5 * iz);
    EXPECT_NEAR(v.mp_y, sy * zp, 1e-5 * sy * zp);
    EXPECT_NEAR(v.mp_z, sy * (2 * tf * b * b / 4 + web * tw * tw / 4), 1e-3);
    EXPECT_NEAR(v.torsion, (2 * b * std::pow(tf, 3) + web * std::pow(tw, 3)) / 3, 1e-4);
    EXPECT_NEAR(v.axial_strength, sy * area, 1e-3);
    EXPECT_LT(v.shear_y, v.area);
}

TEST(SteelSections, PipeAgainstTheRing)
{
    const double d = 30, t = 1;
    const mw::SteelSectionValues v = mw::steel_section_values(SteelShape::pipe, d, 0, t, 0, 1);
    const double ro = 15, ri = 14, pi = std::numbers::pi;
    EXPECT_NEAR(v.area, pi * (ro * ro - ri * ri), 1e-4);
    EXPECT_FLOAT_EQ(v.shear_y, v.area / 2);
    EXPECT_NEAR(v.iy, pi / 4 * (std::pow(ro, 4) - std::pow(ri, 4)), 1e-2);
    // The thin-tube torsion against the exact polar moment, within (t/2r)^2.
    EXPECT_NEAR(v.torsion, pi / 2 * (std::pow(ro, 4) - std::pow(ri, 4)), 2e-3 * v.torsion);
    EXPECT_NEAR(v.mp_y, (std::pow(d, 3) - std::pow(d - 2 * t, 3)) / 6, 1e-2);
}

TEST(SteelSections, SquareBoxIsBredtsAndSymmetric)
{
    const double a = 30, t = 1;
    const mw::SteelSectionValues v = mw::steel_section_values(SteelShape::box, a, a, t, t, 1);
    const double m = a - t;   // mid-line side
    EXPECT_NEAR(v.torsion, m * m * m * t, 1e-3);
    EXPECT_NEAR(v.area, a * a - (a - 2 * t) * (a - 2 * t), 1e-4);
    EXPECT_FLOAT_EQ(v.iy, v.iz);
    EXPECT_FLOAT_EQ(v.shear_y, v.shear_z);
    EXPECT_NEAR(mw::steel_shear_factor(1, 1), 2.4, 1e-12);
    const double iy = 2 * rect_i(a, t, (a - t) / 2) + 2 * rect_i(t, a - 2 * t, 0);
    EXPECT_NEAR(v.iy, iy, 1e-5 * iy);
}

TEST(SteelSections, SolidRectangleTorsionIsTheSeries)
{
    // A square: 0.1406 a^4, not the thin strip's a^4 / 3.
    const mw::SteelSectionValues v = mw::steel_section_values(SteelShape::rectangle, 10, 10, 0, 0, 1);
    EXPECT_NEAR(v.torsion, 0.1406 * 1e4, 1.0);
    EXPECT_FLOAT_EQ(v.shear_y, v.area / 1.2f);
    EXPECT_NEAR(v.iy, 1e4 / 12.0, 1e-3);
    EXPECT_NEAR(v.mp_y, 1000.0 / 4, 1e-4);
}

}  // namespace
