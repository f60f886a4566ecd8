// The outside program's section notations: steel shapes and their grades,
// concrete outlines, main bars, stirrups, hoops, bar sizes and brace values,
// and the bar table's areas against the nominal sections.
#include <gtest/gtest.h>

#include <cmath>

#include "shearmodel/core/card_notations.h"

namespace {

using namespace sm;

const Mat3Grades mat3{1, 2, 3, 4, 5};   // distinct, so a default shows where it came from

TEST(SteelNotation, GirderAndColumnShapes)
{
    struct Case {
        const char* field;
        bool column;
        std::array<float, 5> dim;
        int code, tube, grade1, grade2;
    };
    const Case cases[] = {
        {"H-600*200*11*17*13", false, {60, 20, 1.1f, 1.7f, 1.3f}, 0, 0, 1, 1},
        {"H-600*200*11*17*13 SN490", false, {60, 20, 1.1f, 1.7f, 1.3f}, 0, 0, 6, 6},
        {"BH-800*300*16*25 SN490 SM520", false, {80, 30, 1.6f, 2.5f, 0}, 0, 0, 6, 4},
        {"BH-800*300*16*25 SN490 =", false, {80, 30, 1.6f, 2.5f, 0}, 0, 0, 6, 6},
        {"BH-800*300*16*25 * *", false, {80, 30, 1.6f, 2.5f, 0}, 0, 0, 1, 2},
        {"H-400*400*13*21 SN490", true, {40, 40, 1.3f, 2.1f, 0}, 1, 0, 6, 6},
        {"BX-400*19", true, {40, 40, 1.9f, 1.9f, 0}, 3, 1, 1, 1},   // a square tube D x t
        {"PE-508*12", true, {50.8f, 1.2f, 0, 0, 0}, 4, 1, 1, 1},
        {"BBX-500*500*22*25 BCP32", true, {50, 50, 2.5f, 2.2f, 0}, 13, 1, 10, 2},
        {"CBX-500*500*22", true, {50, 50, 2.2f, 2.2f, 0}, 23, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SteelShape s;
        bool ok = false;
        int tube = -1;
        const int kind = c.column ? READ_COLUMN_STEEL(c.field, mat3, s, tube, ok) : READ_GIRDER_STEEL(c.field, mat3, s, ok);
        EXPECT_EQ(kind, FIELD_VALUE);
        EXPECT_TRUE(ok) << c.field;
        for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(s.dim[k], c.dim[k]) << c.field << " word " << k;
        EXPECT_EQ(s.code, c.code) << c.field;
        if (c.column) {
            EXPECT_EQ(tube, c.tube) << c.field;
        }
        EXPECT_EQ(s.grade1, c.grade1) << c.field;
        EXPECT_EQ(s.grade2, c.grade2) << c.field;
    }
    SteelShape s;
    bool ok = true;
    EXPECT_EQ(READ_GIRDER_STEEL("*", mat3, s, ok), FIELD_OMITTED);
    READ_GIRDER_STEEL("H-SN490", mat3, s, ok);
    EXPECT_FALSE(ok);   // no dimension at all
}

TEST(RcNotation, OutlinesBarsStirrupsAndHoops)
{
    GirderRC g;
    bool ok = false;
    READ_GIRDER_RC_SIZE("RC-400*700", g, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(g.b, 400.0f);
    EXPECT_EQ(g.d, 700.0f);
    READ_GIRDER_MAIN_BARS("4/2-3-D25", g, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ((std::array{g.top1, g.top2, g.topTotal, g.bottom1, g.bottom2, g.bottomTotal}),
              (std::array{4, 2, 6, 3, 0, 3}));
    EXPECT_EQ(g.bar, 6);   // D25
    READ_STIRRUPS("2-D13-100", g, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(g.legs, 2);
    EXPECT_EQ(g.stirrupBar, 2);
    EXPECT_EQ(g.pitch, 100);
    READ_GIRDER_MAIN_BARS("4-D25", g, ok);
    EXPECT_FALSE(ok);   // the bottom group is missing

    ColumnRC c;
    READ_COLUMN_RC_SIZE("RC-600*800", c, ok);
    EXPECT_EQ(c.b, 600.0f);
    EXPECT_EQ(c.d, 800.0f);
    READ_COLUMN_RC_SIZE("SRC-700*900", c, ok);   // a four-character prefix
    EXPECT_EQ(c.b, 700.0f);
    EXPECT_EQ(c.d, 900.0f);
    c.b = 600.0f;
    READ_COLUMN_RC_SIZE("RC-", c, ok);   // nothing after the prefix: kept
    EXPECT_EQ(c.b, 600.0f);
    struct Bars {
        const char* field;
        std::array<int, 3> slots;
        int bar;
    };
    for (const Bars& b : {Bars{"12-D22", {0, 0, 12}, 5}, Bars{"4-4-D22", {4, 0, 4}, 5},
                          Bars{"5-3-12-D25", {5, 3, 12}, 6}, Bars{"4/2-3-D29", {6, 0, 3}, 8}}) {
        READ_COLUMN_MAIN_BARS(b.field, c, ok);
        EXPECT_TRUE(ok) << b.field;
        EXPECT_EQ(c.bars, b.slots) << b.field;
        EXPECT_EQ(c.bar, b.bar) << b.field;
    }
    READ_COLUMN_MAIN_BARS("1-2-3-4-D25", c, ok);
    EXPECT_FALSE(ok);   // a fourth count has no slot
    EXPECT_EQ(c.bars, (std::array{6, 0, 3}));

    c.hoop2 = 7;
    READ_HOOPS("2-2-D13-100", c, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ((std::array{c.hoop1, c.hoop2, c.hoopBar, c.pitch}), (std::array{2, 2, 2, 100}));
    c.hoop2 = 7;
    READ_HOOPS("3-D10-150", c, ok);
    EXPECT_EQ((std::array{c.hoop1, c.hoop2, c.hoopBar, c.pitch}), (std::array{3, 7, 1, 150}));
    READ_HOOPS("2-2-R13-100", c, ok);   // plain bars with both counts written
    EXPECT_EQ(c.hoopBar, 16);
}

TEST(MaterialNotation, ConcreteGradesBarSizesAndBraces)
{
    int code = -1, fc = -1, g = -1;
    bool ok = false;
    READ_CONCRETE("FC24", code, fc, ok);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(fc, 24);
    READ_CONCRETE("LC21", code, fc, ok);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(fc, 21);
    READ_CONCRETE("FCX", code, fc, ok);
    EXPECT_FALSE(ok);
    FIND_STEEL_GRADE("SN490B", g);   // five characters count
    EXPECT_EQ(g, 6);
    FIND_STEEL_GRADE("SS41", g);
    EXPECT_EQ(g, 0);
    FIND_BAR_GRADE("SD345", g);
    EXPECT_EQ(g, 3);
    int a = -1, b = -1;
    FIND_BAR_SIZES("D19:D25", a, b);
    EXPECT_EQ(a, 4);
    EXPECT_EQ(b, 6);
    FIND_BAR_SIZES("R9:R13", a, b);
    EXPECT_EQ(a, 14);
    EXPECT_EQ(b, 16);
    FIND_BAR_SIZES("D51", a, b);
    EXPECT_EQ(a, 13);
    EXPECT_EQ(b, 13);
    double v = 0.0;
    READ_BRACE("12.5-SN400", mat3, v, g, ok);
    EXPECT_EQ(v, 12.5);
    EXPECT_EQ(g, 5);
    READ_BRACE("8-", mat3, v, g, ok);
    EXPECT_EQ(g, 5);   // blank: MAT3 entry 5
    READ_BRACE("8-=", mat3, v, g, ok);
    EXPECT_EQ(g, 0);
}

TEST(BarTable, EveryBarHasItsNominalArea)
{
    // Deformed bars within 10 % of π d²/4 of their table diameter (the
    // table rounds the nominal diameters to a millimetre), plain bars
    // within 0.1 %.
    for (const BarSize& b : BAR_SIZE_TABLE) {
        const double circle = M_PI * b.diameter * b.diameter / 4.0;
        EXPECT_GT(b.area, 0.0f) << b.name;
        EXPECT_NEAR(b.area, circle, (b.name[0] == 'R' ? 0.001 : 0.1) * circle) << b.name;
    }
    EXPECT_FLOAT_EQ(BAR_SIZE_TABLE[12].area, 20.27f);   // D51, JIS nominal section
}

}  // namespace
