// The section constants of Shearmodel's card conversion beside Modelwork's
// section values of the same shapes: the two programs must agree on areas,
// second moments and plastic moduli; torsion constants come from different
// approximations (the conversion's Bredt with the exact walls and a table
// for rectangles, Modelwork's mean-wall Bredt and the Saint-Venant series),
// which must stay close for the proportions of building members.
#include <gtest/gtest.h>

#include <cmath>

#include "modelwork/sections/steel_sections.h"
#include "modelwork/sections/torsion.h"
#include "shearmodel/core/card_fibres.h"

namespace {

sm::SteelShape shape(float d0, float d1, float d2, float d3, int code)
{
    sm::SteelShape s;
    s.dim = {d0, d1, d2, d3, 0.0f};
    s.grade1 = s.grade2 = 1;   // SS400: 2.64 t/cm² up to 4 cm
    s.code = code;
    return s;
}

TEST(CardSectionConstants, SteelGirderAgreesWithTheBuildersHShape)
{
    sm::GirderSection g;
    g.steel[1] = shape(60, 20, 1.2f, 2.0f, 0);
    sm::SectionConstants c;
    sm::P1_SECTION_G(c, g, sm::ConcreteEntry{});
    const mw::SteelSectionValues v = mw::steel_section_values(mw::SteelShape::h_shape, 60, 20, 1.2, 2.0, 2.64);
    EXPECT_NEAR(c.A, v.area, 1e-4 * v.area);
    EXPECT_NEAR(c.Iy, v.iy, 1e-5 * v.iy);
    EXPECT_NEAR(c.Myp, v.mp_y, 1e-4 * v.mp_y);
    // The conversion's open-plate sum takes the web over the full depth.
    EXPECT_NEAR(c.J, v.torsion, 0.02 * v.torsion);
}

TEST(CardSectionConstants, BoxAndPipeColumnsAgreeWithTheBuilders)
{
    sm::ColumnSection col;
    col.steel[0][0] = shape(40, 40, 1.6f, 1.6f, 3);
    sm::SectionConstants c;
    sm::P1_SECTION_C(c, col, sm::ConcreteEntry{});
    const mw::SteelSectionValues box = mw::steel_section_values(mw::SteelShape::box, 40, 40, 1.6, 1.6, 2.64);
    EXPECT_NEAR(c.A, box.area, 1e-4 * box.area);
    EXPECT_NEAR(c.Iy, box.iy, 1e-5 * box.iy);
    EXPECT_NEAR(c.J, box.torsion, 1e-4 * box.torsion);   // equal walls: both Bredt's alike

    col.steel[0][0] = shape(40, 1, 0, 1, 4);
    sm::P1_SECTION_C(c, col, sm::ConcreteEntry{});
    const mw::SteelSectionValues pipe = mw::steel_section_values(mw::SteelShape::pipe, 40, 0, 1, 0, 2.64);
    EXPECT_NEAR(c.A, pipe.area, 1e-4 * pipe.area);
    EXPECT_NEAR(c.Iy, pipe.iy, 1e-4 * pipe.iy);
    EXPECT_NEAR(c.J, pipe.torsion, 0.005 * pipe.torsion);   // exact against thin-wall
}

TEST(CardSectionConstants, RectangleTableAgainstTheSaintVenantSeries)
{
    // β b d³ with the tabulated β against the series over side ratios of
    // concrete members: within 0.5 %.
    for (double ratio : {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 6.0, 10.0}) {
        const double d = 40, b = d * ratio;
        const double table = sm::TORSION_BETA(ratio) * b * d * d * d;
        const double series = mw::RectTorsionConstant(b, d);
        EXPECT_NEAR(table, series, 0.005 * series) << ratio;
    }
}

}  // namespace
