// The steel section page's apply: values from an H-400x200x8x13 catalogue
// row worked by parallel axes here, the catalogue's own values, the fibre
// records of each shape, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modelwork/members/steel_page.h"

namespace {

// A catalogue row: name in column 3, fibre code 8, A..As2 in 9..16,
// division counts 19, 20, then B, H, t1, t2 (pipe: D, t in 20, 21).
std::vector<std::string> h_row()
{
    // Cells left empty here are ones these tests never fill, so a case that reads another column
    // has to set it first.
    std::vector<std::string> r(25, "");
    r[3] = "H-400x200x8x13";
    r[8] = "2";
    const char* values[8] = {"83.37", "35.7", "23500", "1740", "1190", "266", "32.0", "52.0"};
    // Columns 9 to 16 run in the order area, torsion constant, two second moments, two plastic
    // moduli and two shear areas, so 23500 sits in column 11.
    for (int k = 0; k < 8; ++k) r[std::size_t(9 + k)] = values[k];
    r[19] = "4";
    r[20] = "6";
    r[21] = "20";
    r[22] = "40";
    r[23] = "0.8";
    r[24] = "1.3";
    return r;
}

// The expected values are rebuilt from the plate dimensions, and they differ enough from the
// catalogue cells (area 81.92 against 83.37) that reading the wrong source would fail.
TEST(SteelPage, ComputedHValuesByParallelAxes)
{
    mw::SteelPageInput in;
    in.section_no = 1;
    in.section_kind = 20;
    in.shape = mw::kShapeH;
    // 1 takes the values from the dimensions in columns 21 to 24; the default 0 takes the row's
    // own figures.
    in.value_source = 1;
    in.row = h_row();
    in.e = 20500;
    in.f = 23.5f;
    mw::SteelPageResult r;
    ASSERT_EQ(mw::steel_page_apply(in, {}, r), "");
    // Clear web height 37.4 and the distance 19.35 from the section's centre to a flange's centre,
    // in cm.
    const double web = 40 - 2 * 1.3, arm = 20 - 0.65;
    const double a = 2 * 20 * 1.3 + web * 0.8;                         // 81.92
    // Each flange adds its own small term and its area times the arm squared, the web its term
    // about the centre: about 22965.
    const double i1 = 2 * (20 * std::pow(1.3, 3) / 12 + 20 * 1.3 * arm * arm) + 0.8 * std::pow(web, 3) / 12;
    const double zp1 = 2 * 20 * 1.3 * arm + 0.8 * web * web / 4;
    EXPECT_NEAR(r.values[2], a, 1e-4);
    EXPECT_NEAR(r.values[4], i1, 1e-2);
    EXPECT_NEAR(r.values[10], 23.5 * a, 1e-2);                        // Ny = F·A
    EXPECT_NEAR(r.values[11], 23.5 * zp1, 1e-1);                      // Mp1 = F·Zp1
    EXPECT_EQ(r.kei, 3);
    EXPECT_EQ(r.description, "H-400x200x8x13");
    EXPECT_NEAR(r.analogy[0], 20500 * a, 1.0);
    // The tolerance is wide because the product is near 4.7e8, where neighbouring floats are
    // already 32 apart.
    EXPECT_NEAR(r.analogy[1], 20500 * i1, 2e3);
    ASSERT_TRUE(r.has_records);
    // With divisions 4 and 6 from columns 19 and 20 this is 6 + 8 + 2 = 16 fibres.
    EXPECT_EQ(r.header.values[0], 6 + 2 * 4 + 2);                     // f4 + 2·f3 + 2
    EXPECT_EQ(r.header.values[1], 3);
    EXPECT_EQ(r.header.values[2], 2);
    EXPECT_EQ(r.header.values[5], 20);
    EXPECT_EQ(r.header.values[6], 40);
    EXPECT_EQ(r.header.values[20], 3);
    // The part record repeats the header's first nine values, so a change to one of them must
    // reach both records.
    for (int k = 0; k <= 8; ++k) EXPECT_EQ(r.part.values[k], r.header.values[k]) << k;
    EXPECT_EQ(r.part.values[9], 0);
}

TEST(SteelPage, CatalogueValuesAndRecordsByShape)
{
    mw::SteelPageInput in;
    in.section_kind = 1;
    in.shape = mw::kShapeH;
    in.row = h_row();
    in.f = 23.5f;
    mw::SteelPageResult r;
    // value_source is left at its default, so area, second moment and plastic modulus must come
    // back as the row gives them, the modulus multiplied by F.
    ASSERT_EQ(mw::steel_page_apply(in, {}, r), "");
    EXPECT_FLOAT_EQ(r.values[2], 83.37f);
    EXPECT_FLOAT_EQ(r.values[4], 23500.0f);
    EXPECT_FLOAT_EQ(r.values[11], 1190.0f * 23.5f);
    EXPECT_FALSE(r.has_records);                                      // elastic only
    in.section_kind = 2;
    // The H row is reused: the shape comes from the input and not from the row's name, and the
    // same divisions now give 12 + 8 + 4 = 24 fibres.
    in.shape = mw::kShapeBox;
    ASSERT_EQ(mw::steel_page_apply(in, {}, r), "");
    EXPECT_EQ(r.header.values[0], 2 * 6 + 2 * 4 + 4);
    EXPECT_EQ(r.header.values[20], 2);
    // A pipe: D 20, t 0.8 in columns 20, 21; its shear areas are halved.
    std::vector<std::string> pipe(25, "1");
    // Shear area cell: 40 must come out as 20 in values[6].
    pipe[15] = "40";
    pipe[19] = "24";
    pipe[20] = "20";
    pipe[21] = "0.8";
    in.shape = mw::kShapePipe;
    in.row = pipe;
    ASSERT_EQ(mw::steel_page_apply(in, {}, r), "");
    EXPECT_FLOAT_EQ(r.values[6], 20.0f);
    EXPECT_EQ(r.header.values[0], 24);
    EXPECT_EQ(r.header.values[3], 20);
    EXPECT_FLOAT_EQ(r.header.values[4], 0.8f);
    in.value_source = 1;
    ASSERT_EQ(mw::steel_page_apply(in, {}, r), "");
    // Outer radius 10 less the wall of 0.8 leaves the inner radius 9.2.
    EXPECT_NEAR(r.values[2], M_PI * (100 - 9.2 * 9.2), 1e-4);         // π(R² − Ri²)
}

TEST(SteelPage, BuiltUpRectangleAndRefusals)
{
    mw::SteelPageInput in;
    in.section_kind = 20;
    in.shape = mw::kShapeRectangle;
    in.value_source = 1;
    mw::SteelPageResult r;
    // A rectangle needs built-up dimensions, so it is refused while dimension_source is still 0.
    EXPECT_EQ(mw::steel_page_apply(in, {}, r), mw::kBuildUpShapeText);
    in.dimension_source = 1;
    in.built.d = 10;
    in.built.b = 4;
    in.built_label = mw::steel_built_label(mw::kShapeRectangle, in.built);
    // Lengths are held in cm and labelled in mm, with d ahead of b.
    EXPECT_EQ(in.built_label, "□-100.0X40.0");
    ASSERT_EQ(mw::steel_page_apply(in, [](double u, double v) { return u * 1000 + v; }, r), "");
    EXPECT_FLOAT_EQ(r.values[2], 40.0f);
    EXPECT_FLOAT_EQ(r.values[3], 4010.0f);                              // the torsion routine's (short, long)
    EXPECT_FLOAT_EQ(r.values[4], 4 * 1000 / 12.0f);
    // A solid rectangle's shear area is its area over the shape factor 1.2.
    EXPECT_FLOAT_EQ(r.values[6], 40 / 1.2f);
    EXPECT_EQ(r.description, "□-100.0X40.0");
    EXPECT_EQ(r.header.values[0], 100);
    EXPECT_EQ(r.header.values[5], 4);
    EXPECT_EQ(r.header.values[6], 10);
    EXPECT_EQ(r.header.values[20], 9);
    in.value_source = 0;
    // The built dimensions are still set here; asking for catalogue values is enough for the
    // refusal.
    EXPECT_EQ(mw::steel_page_apply(in, {}, r), mw::kBuildUpShapeText);  // no catalogue values
    in.shape = 4;
    EXPECT_EQ(mw::steel_page_apply(in, {}, r), mw::kUnusableShapeMessage);
    in.shape = mw::kShapeH;
    in.dimension_source = 0;
    in.row = h_row();
    // Column 11 is the second moment, which is read because value_source is 0 again.
    in.row[11] = "abc";
    // -1 is a marker: if it survives the call, the refusal came before the result was written.
    r.kei = -1;
    EXPECT_NE(mw::steel_page_apply(in, {}, r), "");
    EXPECT_EQ(r.kei, -1);                                               // untouched
    // The last four numbers are height, width, web and flange thickness, again labelled in mm.
    EXPECT_EQ(mw::steel_built_label(mw::kShapeH, {0, 0, 40, 20, 0.8, 1.3}), "Ｈ-400.0X200.0X8.0X13.0");
}

// A special section takes its own properties, shear areas A/κ and the
// plastic moments F Zp; its fibre header names it (index + 101) with its
// parameters and origin; without a chosen section the apply is refused.
TEST(SteelPage, SpecialSectionValuesAndHeader)
{
    mw::SteelPageInput in;
    in.section_kind = 20;
    in.shape = mw::kShapeSpecial;
    in.f = 23.5f;
    in.e = 20500;
    mw::SteelPageResult r;
    r.kei = -1;
    // dimension_source is still 0, so no special section counts as chosen.
    EXPECT_EQ(mw::steel_page_apply(in, {}, r), "ビルドアップ断面より\n特殊断面形状を決定してください。");
    EXPECT_EQ(r.kei, -1);
    in.dimension_source = 1;
    mw::SteelSpecial& s = in.special;
    // The header carries this index plus 101, hence the 103 below.
    s.index = 2;
    s.count = 2;
    s.params = {30, 60};
    s.kappa1 = 1.2f;
    s.kappa2 = 1.5f;
    s.a = 1800, s.iy = 4.32e6f, s.iz = 540000, s.j = 370000, s.zpy = 54000, s.zpz = 27000;
    s.origin = {15, -30, 6};
    in.built_label = mw::steel_special_label(s);
    // value_source stays 0, which refuses a rectangle but not a special section, since this one
    // brings its own properties. The torsion constant is among them, so the empty routine is
    // enough.
    ASSERT_EQ(mw::steel_page_apply(in, {}, r), "");
    EXPECT_EQ(r.description, "TD-300.0×600.0");
    EXPECT_EQ(r.kei, 7);
    // The list starts at values[2]. The shear areas are 1800 / 1.2 = 1500 and 1800 / 1.5 = 1200,
    // and the last three entries are F times the area and the two plastic moduli.
    const float expected[11] = {1800, 370000, 4.32e6f, 540000, 1500, 1200, 0, 0, 23.5f * 1800, 23.5f * 54000, 23.5f * 27000};
    for (int k = 0; k < 11; ++k) EXPECT_FLOAT_EQ(r.values[std::size_t(2 + k)], expected[k]) << k;
    EXPECT_FLOAT_EQ(r.analogy[1], 20500 * 4.32e6f);
    ASSERT_TRUE(r.has_records);
    const float* h = r.header.values;
    EXPECT_EQ(h[0], 6.0f);
    EXPECT_EQ(h[1], 103.0f);
    EXPECT_EQ(h[5], 30.0f);
    EXPECT_EQ(h[6], 60.0f);
    // The first two origin coordinates keep their signs in the header.
    EXPECT_EQ(h[16], 15.0f);
    EXPECT_EQ(h[17], -30.0f);
    EXPECT_EQ(h[20], 100.0f);
    for (int k = 0; k <= 8; ++k) EXPECT_EQ(r.part.values[k], h[k]) << k;
}

}  // namespace
