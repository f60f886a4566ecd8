// The parts of special sections: positions and areas against hand values,
// sums against the section's closed-form area and second moments, the
// materials each shape gives, and the refusals of layouts that do not fit.
#include <gtest/gtest.h>

#include "modelwork/sections/fibre_materials.h"
#include "modelwork/sections/special_sections.h"

#include <cmath>
#include <numbers>

namespace {

// One section (number 1) of the given type and shape data with n parts
// reserved from part offset 0 and `records` parameter records from 1 on.
struct Model {
    mw::ModelCounts counts;
    std::vector<mw::FiberSectionRecord> sections{1};
    std::vector<mw::FiberPartRecord> parts;
    std::vector<mw::SectionParamRecord> params;
    // These three containers stay empty in every test here; they are members only because the
    // generator's argument list takes them.
    std::vector<mw::ArbSectionRecord> arb;
    std::vector<std::string> arb_names;
    std::vector<mw::ArbSectionParamRecord> arb_params;

    // The spare parts lie past the section's own n, so a test can mark one and see whether a run
    // writes beyond the section. Data fills the section's words from 3 on in order: {2, 3, 300,
    // 500, 20, 30} lands in words 3 to 8.
    Model(int type, int n, std::initializer_list<float> data, int records = 1, int spare_parts = 2)
        : parts(std::size_t(n + spare_parts)), params(std::size_t(records))
    {
        float* w = sections[0].values;
        w[0] = float(n);
        w[1] = 1;
        // Word 18 numbers the first parameter record from 1, while word 19 counts the parts ahead
        // of the section from 0; both therefore point at the first entry.
        w[18] = 1;
        w[19] = 0;
        w[20] = float(type);
        int k = 3;
        for (float v : data) w[k++] = v;
        for (auto& p : params) p.values[2] = 1;   // steel, material code 1
    }
    std::vector<mw::RefusedSection> run()
    {
        // An empty result means that no section was refused, not that fibres were made: types 8
        // and 30 return it too, with cleared parts.
        return mw::GENERATE_SPECIAL_SECTIONS(1, {1}, counts, sections, parts, params, arb, arb_names, arb_params);
    }
    // k counts from 1, like the label in word 22, and k = n + 1 reads the first spare part.
    const float* part(int k) const { return parts[std::size_t(k - 1)].values; }
    // Sums over parts 1..n of A, A y, A z, A y^2, A z^2.
    struct Sums { double a = 0, ay = 0, az = 0, iy = 0, iz = 0; };
    // iy weighs z and iz weighs y, as second moments about those axes. A fibre's own inertia about
    // its centre is not added, so the sums of solid shapes come out slightly below the closed
    // forms.
    Sums sums(int n) const
    {
        Sums s;
        for (int k = 1; k <= n; ++k) {
            const double a = part(k)[1], y = part(k)[2], z = part(k)[3];
            s.a += a; s.ay += a * y; s.az += a * z; s.iy += a * z * z; s.iz += a * y * y;
        }
        return s;
    }
};

TEST(SpecialSections, PipeFibresLieOnTheMidRadiusCounterClockwise)
{
    // Diameter 100 and wall 10 give a ring area of pi (50^2 - 40^2) = 2827.43, an eighth of which
    // is 353.43, at the mid radius (50 + 40) / 2 = 45.
    Model m(1, 8, {100, 10});
    EXPECT_TRUE(m.run().empty());
    for (int k = 1; k <= 8; ++k) {
        EXPECT_NEAR(m.part(k)[1], 353.43, 0.01);
        EXPECT_NEAR(std::hypot(m.part(k)[2], m.part(k)[3]), 45.0, 1e-4);
        EXPECT_EQ(m.part(k)[0], 1.0f);
        // Words 21 and 22 are labels: 1 in this section numbered 1, and the part's own number
        // counted from 1.
        EXPECT_EQ(m.part(k)[21], 1.0f);
        EXPECT_EQ(m.part(k)[22], float(k));
    }
    // Eight fibres are 45 degrees apart, so the third lies a quarter turn after the first. Its
    // positive z fixes the sense of rotation, which the radius check alone leaves open.
    EXPECT_NEAR(m.part(1)[2], 45.0, 1e-4);
    EXPECT_NEAR(m.part(3)[2], 0.0, 1e-4);
    EXPECT_NEAR(m.part(3)[3], 45.0, 1e-4);
}

TEST(SpecialSections, PipeAreaAndInertiaTendToTheRing)
{
    // A thin ring: I = pi (ro^4 - ri^4) / 4; the fibres sit on the mid
    // radius, so the fibre sum is A rm^2 / 2, within (t/2rm)^2 of the ring.
    Model m(1, 72, {400, 8});
    m.run();
    const Model::Sums s = m.sums(72);
    const double ro = 200, ri = 192;
    EXPECT_NEAR(s.a, std::numbers::pi * (ro * ro - ri * ri), 1e-5 * s.a);
    EXPECT_NEAR(s.ay, 0.0, 1e-5 * s.a * ro);
    // Here (t / 2rm)^2 is (8 / 392)^2, about 4.2e-4, so the tolerance of 1e-3 admits the
    // mid-radius error and little more.
    EXPECT_NEAR(s.iy, std::numbers::pi * (std::pow(ro, 4) - std::pow(ri, 4)) / 4, 1e-3 * s.iy);
    EXPECT_NEAR(s.iz, s.iy, 1e-4 * s.iy);
}

TEST(SpecialSections, BoxPlatesAndCorners)
{
    // Two fibres per flange and three per web need 4 corners + 2 x 2 + 2 x 3 = 14 parts. A corner
    // is 20 x 30 = 600, a flange fibre (300 - 40) x 30 / 2 = 3900 and a web fibre (500 - 60) x 20
    // / 3 = 2933.33.
    Model m(2, 14, {2, 3, 300, 500, 20, 30});
    EXPECT_TRUE(m.run().empty());
    const float expect[14][3] = {
        {600, -140, 235}, {600, 140, 235}, {600, -140, -235}, {600, 140, -235},
        {3900, -65, 235}, {3900, 65, 235}, {3900, -65, -235}, {3900, 65, -235},
        {2933.33f, -140, 146.667f}, {2933.33f, -140, 0}, {2933.33f, -140, -146.667f},
        {2933.33f, 140, 146.667f}, {2933.33f, 140, 0}, {2933.33f, 140, -146.667f}};
    // The order is part of what is checked: corners, top flange, bottom flange, then the web at
    // negative y before the one at positive y, each web from the top down.
    for (int k = 1; k <= 14; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(m.part(k)[1], expect[k - 1][0], 0.01);
        EXPECT_NEAR(m.part(k)[2], expect[k - 1][1], 1e-3);
        EXPECT_NEAR(m.part(k)[3], expect[k - 1][2], 1e-3);
        EXPECT_EQ(m.part(k)[0], 1.0f);
    }
    // The gross area of the hollow rectangle, and no first moment.
    const Model::Sums s = m.sums(14);
    EXPECT_NEAR(s.a, 300.0 * 500 - 260.0 * 440, 0.1);
    EXPECT_NEAR(s.az, 0.0, 1.0);
}

TEST(SpecialSections, HShapeAgainstHandValuesAndTheGrossSection)
{
    // The parts are 2 web-flange junctions, 4 fibres in each flange and 6 in the web, 16 in all.
    // Each flange outstand of (300 - 20) / 2 = 140 is cut into two fibres 70 wide, centred 10 + 35
    // = 45 and 115 from the web's axis.
    Model m(3, 16, {4, 6, 300, 500, 20, 30});
    EXPECT_TRUE(m.run().empty());
    EXPECT_NEAR(m.part(1)[1], 600, 1e-3);
    EXPECT_NEAR(m.part(1)[3], 235, 1e-3);
    EXPECT_NEAR(m.part(2)[3], -235, 1e-3);
    const float flange_y[4] = {-115, -45, 45, 115};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(m.part(3 + i)[1], 2100, 1e-2);
        EXPECT_NEAR(m.part(3 + i)[2], flange_y[i], 1e-3);
        EXPECT_NEAR(m.part(7 + i)[3], -235, 1e-3);
    }
    // The web between the flanges is 440 high: six fibres of 440 x 20 / 6 = 1466.67, the topmost
    // centred at 220 - 36.67 = 183.33.
    EXPECT_NEAR(m.part(11)[1], 1466.67, 0.01);
    EXPECT_NEAR(m.part(11)[3], 183.333, 1e-3);
    EXPECT_NEAR(m.part(16)[3], -183.333, 1e-3);
    const Model::Sums s = m.sums(16);
    EXPECT_NEAR(s.a, 2 * 300.0 * 30 + 440.0 * 20, 0.1);
    EXPECT_NEAR(s.az, 0.0, 1.0);
}

TEST(SpecialSections, HShapeWithAnOddFlangeCountLeavesTheSparePartsWithoutMaterial)
{
    // The 18 parts are reserved for 2 + 2 x 5 + 6, but each flange is split evenly about the web,
    // so 5 yields only 2 fibres a side. The fibres are those of a count of 4, and parts 17 and 18
    // remain over.
    Model m(3, 18, {5, 6, 300, 500, 20, 30});
    EXPECT_TRUE(m.run().empty());
    EXPECT_NEAR(m.part(3)[1], 2100, 1e-2);
    for (int k : {17, 18}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m.part(k)[0], 0.0f);   // no material on a part that holds no fibre
        EXPECT_EQ(m.part(k)[1], 0.0f);
        EXPECT_EQ(m.part(k)[22], float(k));
    }
    EXPECT_EQ(m.part(16)[0], 1.0f);
}

TEST(SpecialSections, SolidRectangleTendsToTheAnalyticInertia)
{
    // B = 300, D = 600: I about y = B D^3 / 12; the midpoint rule with nd
    // rows gives B D^3 / 12 (1 - 1/nd^2).
    Model m(9, 4 * 20, {4, 20, 0, 300, 600});
    EXPECT_TRUE(m.run().empty());
    const Model::Sums s = m.sums(80);
    const double exact = 300.0 * std::pow(600.0, 3) / 12;
    EXPECT_NEAR(s.a, 300.0 * 600, 1e-3);
    EXPECT_NEAR(s.ay, 0.0, 1.0);
    EXPECT_NEAR(s.az, 0.0, 1.0);
    // With 20 rows the factor is 1 - 1/400. The missing share is the fibres' own inertia, which
    // the sum leaves out.
    EXPECT_NEAR(s.iy, exact * (1 - 1.0 / 400), 1e-5 * exact);
    // Four columns are 75 wide, so the first centre is -150 + 37.5 = -112.5; twenty rows are 30
    // high, so the top one is at 300 - 15 = 285.
    EXPECT_NEAR(m.part(1)[2], -112.5, 1e-4);   // row by row from the top, left to right
    EXPECT_NEAR(m.part(1)[3], 285, 1e-4);
    EXPECT_NEAR(m.part(2)[2], -37.5, 1e-4);
}

TEST(SpecialSections, TimberLayersCoverWholeRowsFromTheTop)
{
    Model m(4, 12, {3, 4, 3, 120, 200}, 3);
    const float rows[3] = {2, 1, 1};
    // Each layer has its own parameter record, whose word 9 holds its number of rows. With 3
    // fibres to a row, 2, 1 and 1 rows cover parts 1 to 6, 7 to 9 and 10 to 12.
    for (int j = 0; j < 3; ++j) {
        m.params[std::size_t(j)].values[9] = rows[j];
        m.params[std::size_t(j)].values[11] = 1000.0f * float(j + 1);   // tells the layers apart
    }
    EXPECT_TRUE(m.run().empty());
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m.part(k)[0], 16.0f);
        EXPECT_EQ(m.part(k)[4], k <= 6 ? 1000.0f : k <= 9 ? 2000.0f : 3000.0f);
    }
    // The run also rewrites the section's own words: word 5 went in as 3 and comes out as 0, so a
    // caller that still needs the input value has to read it beforehand.
    EXPECT_EQ(m.sections[0].values[2], 1.0f);
    EXPECT_EQ(m.sections[0].values[5], 0.0f);
    EXPECT_EQ(m.sections[0].values[8], 0.0f);
}

TEST(SpecialSections, SolidCirclesOfTimberAndRubberSumToTheDisc)
{
    // I of a disc pi R^4 / 4; the ring midpoints give a little less.
    for (int type : {4, 41}) {
        SCOPED_TRACE(type);
        Model m(type, 24 * 20, {24, 20, 0, 300}, 1);
        // This replaces the constructor's 1: for type 4, shape word 5 gives a disc of the radius
        // in word 6 instead of a rectangle.
        m.sections[0].values[1] = 5;
        EXPECT_TRUE(m.run().empty());
        const Model::Sums s = m.sums(480);
        const double r = 300;
        EXPECT_NEAR(s.a, std::numbers::pi * r * r, 1e-5 * s.a);
        EXPECT_NEAR(s.ay, 0.0, 1e-4 * s.a * r);
        // For 20 rings of equal width the shortfall would be 1 / (2 x 20^2) = 0.00125 of the exact
        // value, which the tolerance of 2e-3 admits.
        EXPECT_NEAR(s.iy, std::numbers::pi * std::pow(r, 4) / 4, 2e-3 * s.iy);
        EXPECT_EQ(m.part(1)[0], type == 4 ? 16.0f : 19.0f);
    }
}

TEST(SpecialSections, ReinforcedConcreteCircle)
{
    // Ro 60, cover 5, 4 sectors, 2 rings, 4 bars of which 2 secondary.
    Model m(7, 4 + 12 + 4 + 4, {4, 2, 4, 60}, 4);
    // The references are used only before the run. The cover thickness, the count of secondary
    // bars and the two bar areas all come from the third record.
    mw::SectionParamRecord& cover = m.params[0];
    mw::SectionParamRecord& bars = m.params[2];
    cover.values[2] = 3;
    m.params[1].values[2] = 1;
    bars.values[0] = 2;
    bars.values[4] = 5;
    bars.values[21] = 1;
    bars.values[22] = 5.07f;
    bars.values[23] = 1.27f;
    EXPECT_TRUE(m.run().empty());
    const double core = 3.141592 * 55 * 55 / 16;
    for (int k = 1; k <= 16; ++k) {
        SCOPED_TRACE(k);
        // The inner ring holds one fibre per sector and the next one three, so all 16 share the
        // core equally: 3.141592 x 55^2 / 16 = 593.96. Each ring is 27.5 wide, which puts the mid
        // radii at 13.75 and 41.25.
        EXPECT_NEAR(m.part(k)[1], 593.96, 0.01);
        EXPECT_NEAR(std::hypot(m.part(k)[2], m.part(k)[3]), k <= 4 ? 13.75 : 41.25, 1e-4);
        EXPECT_EQ(m.part(k)[0], 3.0f);
    }
    EXPECT_NEAR(m.part(1)[2], 13.75 * std::cos(std::numbers::pi / 4), 1e-4);   // at 45 degrees
    EXPECT_NEAR(m.part(5)[3], 41.25 * std::sin(std::numbers::pi / 12), 1e-4); // at 15 degrees
    for (int k = 17; k <= 20; ++k) {
        EXPECT_NEAR(m.part(k)[1], 451.6, 0.05);
        EXPECT_NEAR(std::hypot(m.part(k)[2], m.part(k)[3]), 57.5, 1e-4);
    }
    // Concrete sums to the disc, and no first moment.
    const Model::Sums s = m.sums(20);
    // The sum stops at part 20 because the bars follow from 21 on and would be counted on top of
    // the concrete, whose area is not reduced for them.
    EXPECT_NEAR(s.a, 3.141592 * 3600, 0.05);
    EXPECT_NEAR(s.ay, 0.0, 0.5);
    EXPECT_NEAR(s.a - 16 * core, 3.141592 * (3600 - 3025), 0.05);
    const float bar_area[4] = {5.07f, 1.27f, 5.07f, 1.27f};
    for (int i = 0; i < 4; ++i) {
        // Main and secondary bars alternate round the circle, on the radius 60 - 5 = 55 where core
        // and cover meet.
        EXPECT_EQ(m.part(21 + i)[1], bar_area[i]);
        EXPECT_EQ(m.part(21 + i)[0], 1.0f);
        EXPECT_NEAR(std::hypot(m.part(21 + i)[2], m.part(21 + i)[3]), 55.0, 1e-4);
    }
    EXPECT_NEAR(m.part(21)[2], 55.0, 1e-4);   // the first bar on the y axis

    // The cover count: the integer part unless the fraction reaches 0.1.
    struct Case { int nc, nr, cover_fibres; };
    // The count is taken per sector: nr^2 x (60^2 - 55^2) / 55^2 core-sized fibres. For 3 rings 9
    // x 0.190 = 1.71 becomes 2, so 3 sectors give 6; for 4 rings 16 x 0.190 = 3.04 stays 3, so 4
    // sectors give 12; a single fibre's 0.19 becomes 1.
    for (const Case c : {Case{3, 3, 6}, {4, 4, 12}, {1, 1, 1}}) {
        SCOPED_TRACE(c.nc * 10 + c.nr);
        const int core_fibres = c.nc * c.nr * c.nr;
        Model k(7, core_fibres + c.cover_fibres, {float(c.nc), float(c.nr), 0, 60}, 4);
        k.params[2].values[4] = 5;
        EXPECT_TRUE(k.run().empty());
        // The two models fix the count from both sides: the last reserved part receives an area,
        // and one part fewer is refused.
        EXPECT_GT(k.part(core_fibres + c.cover_fibres)[1], 0.0f);
        Model short_by_one(7, core_fibres + c.cover_fibres - 1, {float(c.nc), float(c.nr), 0, 60}, 4);
        short_by_one.params[2].values[4] = 5;
        EXPECT_EQ(short_by_one.run().size(), 1u);
    }
}

TEST(SpecialSections, SectionSprings)
{
    Model m(11, 3, {});
    mw::SectionParamRecord& p = m.params[0];
    // Each word holds its own index plus a quarter, so the checks show both where a value came
    // from and that nothing was rounded. One record serves three springs: words 3 to 5 go to part
    // word 1 and words 6 to 8 to part word 4.
    for (int w = 2; w <= 8; ++w) p.values[w] = float(w) + 0.25f;
    EXPECT_TRUE(m.run().empty());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m.part(1 + i)[0], 2.25f);   // the hysteresis number as stored
        EXPECT_EQ(m.part(1 + i)[1], float(3 + i) + 0.25f);
        EXPECT_EQ(m.part(1 + i)[4], float(6 + i) + 0.25f);
    }

    // Type 21 reads one record per spring. The values 10, 50 and 70 plus the record index tell
    // word 3, 12 or 13 apart, so 55 can only be word 12 of the last record.
    Model six(21, 6, {}, 6);
    for (int j = 0; j < 6; ++j) {
        six.params[std::size_t(j)].values[2] = j == 0 ? 34.0f : 5.0f;
        six.params[std::size_t(j)].values[3] = 10.0f + float(j);
        six.params[std::size_t(j)].values[12] = 50.0f + float(j);
        six.params[std::size_t(j)].values[13] = 70.0f + float(j);
    }
    six.params[0].values[6] = 400;
    six.params[0].values[7] = 800;
    EXPECT_TRUE(six.run().empty());
    EXPECT_EQ(six.part(1)[1], 10.0f);
    EXPECT_EQ(six.part(6)[1], 55.0f);   // the sixth takes word 12 of its record
    EXPECT_EQ(six.part(4)[2], 73.0f);
    EXPECT_EQ(six.sections[0].values[1], 4.0f);   // drawn as a 400 x 800 rectangle
    EXPECT_EQ(six.sections[0].values[6], 400.0f);
    EXPECT_EQ(six.sections[0].values[7], 800.0f);
}

TEST(SpecialSections, WallBarArrangements)
{
    // 1 x 2 concrete fibres of a 200 x 1000 wall, then the bars, then the
    // three springs after them.
    struct Case { int arrangement, bars; std::vector<std::pair<float, float>> at; int code; };
    // The bar spacing is 20. Arrangement 0 is a single row on the axis, 1 is two rows staggered by
    // half a spacing, and 2 sets the bars in facing pairs; 5 bars in arrangement 2 cannot pair up
    // and fall into the staggered layout. The single row gets code 15, the double rows the bar
    // record's code 1.
    const Case cases[] = {
        {0, 3, {{-20, 0}, {0, 0}, {20, 0}}, 15},
        {1, 5, {{-20, 3}, {0, 3}, {20, 3}, {-10, -3}, {10, -3}}, 1},
        {2, 4, {{-10, 3}, {10, 3}, {-10, -3}, {10, -3}}, 1},
        {2, 5, {{-20, 3}, {0, 3}, {20, 3}, {-10, -3}, {10, -3}}, 1},   // the odd bar is kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrangement * 10 + c.bars);
        Model m(10, 2 + c.bars + 3, {1, 2, 0, 200, 1000}, 2);
        mw::SectionParamRecord& concrete = m.params[0];
        mw::SectionParamRecord& bar = m.params[1];
        concrete.values[2] = 3;
        concrete.values[3] = 111;   // the first spring's value
        concrete.values[5] = float(c.arrangement);
        concrete.values[8] = 20;
        concrete.values[14] = 2.1e4f;
        bar.values[2] = 1;
        bar.values[3] = float(c.bars);
        bar.values[22] = 1.27f;
        EXPECT_TRUE(m.run().empty());
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(m.part(k)[0], 3.0f);   // the concrete keeps its material
            // The 1000 length runs along y and is halved, so each fibre is 200 x 500 = 100000 and
            // the first is centred at -250.
            EXPECT_EQ(m.part(k)[1], 100000.0f);
            EXPECT_EQ(m.part(k)[4], 2.1e4f);
        }
        EXPECT_EQ(m.part(1)[2], -250.0f);
        for (int j = 0; j < c.bars; ++j) {
            const float* f = m.part(3 + j);
            EXPECT_NEAR(f[2], c.at[std::size_t(j)].first, 1e-4);
            EXPECT_EQ(f[3], c.at[std::size_t(j)].second);
            EXPECT_EQ(f[1], 1.27f);
            EXPECT_EQ(f[0], float(c.code));
        }
        // The springs have no fixed place: their first part is 2 + bars + 1, so it moves with the
        // bar count.
        EXPECT_EQ(m.part(3 + c.bars)[1], 111.0f);   // the springs after the bars
    }
}

TEST(SpecialSections, TypesWithoutAGeneratorOnlyClearAndLabel)
{
    for (int type : {8, 30}) {
        Model m(type, 3, {4, 4, 100, 100});
        // Stale data inside the section shows that the clearing takes place even where no fibres
        // are generated.
        m.parts[1].values[1] = 99;
        m.parts[3].values[1] = 77;   // the next section's part: untouched
        m.sections[0].state = 5;
        EXPECT_TRUE(m.run().empty());
        EXPECT_EQ(m.part(2)[1], 0.0f);
        EXPECT_EQ(m.part(2)[21], 1.0f);
        EXPECT_EQ(m.part(3)[22], 3.0f);
        EXPECT_EQ(m.part(4)[1], 77.0f);
        EXPECT_EQ(m.sections[0].state, 0);
    }
    Model low(0, 4, {100, 10});   // type 0 is a pipe
    low.run();
    EXPECT_NEAR(low.part(1)[2], 45.0, 1e-4);
}

TEST(SpecialSections, LayoutsThatDoNotFitAreRefusedWithNothingWritten)
{
    // The list member refers to an array that lives as long as the cases themselves, since each
    // case is initialized in place; a copy of a Case would not prolong it.
    struct Case { const char* what; int type; int n; std::initializer_list<float> data; int records; };
    const Case cases[] = {
        {"springs in two parts", 11, 2, {}, 1},
        {"six springs with five records", 21, 6, {}, 5},
        {"a box needing 14 parts in 10", 2, 10, {2, 3, 300, 500, 20, 30}, 1},
        {"no rows", 9, 4, {4, 0, 0, 300, 600}, 1},
        {"no rings", 41, 4, {4, 0, 0, 300}, 1},
        {"wall bars past the parts", 10, 5, {1, 2, 0, 200, 1000}, 2},
        {"no parameter record", 1, 4, {100, 10}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model m(c.type, c.n, c.data, c.records);
        // The concrete takes 2 of the 5 parts, so 4 bars already need 6 before any spring is
        // placed.
        if (c.type == 10) m.params[1].values[3] = 4;
        m.parts[std::size_t(c.n)].values[1] = 55;   // the part after the section
        const auto refused = m.run();
        ASSERT_EQ(refused.size(), 1u);
        EXPECT_EQ(refused[0].section, 1);
        // A refused section is still cleared and labelled; what it must not hold is a material or
        // an area from a half-finished layout.
        for (int k = 1; k <= c.n; ++k) {
            EXPECT_EQ(m.part(k)[0], 0.0f);
            EXPECT_EQ(m.part(k)[1], 0.0f);
            EXPECT_EQ(m.part(k)[22], float(k));
        }
        EXPECT_EQ(m.part(c.n + 1)[1], 55.0f);
    }
    // Without spare parts the array ends at 8. The range has to be tested before the clearing and
    // labelling, which would otherwise write past the end.
    Model outside(1, 8, {100, 10}, 1, 0);
    outside.sections[0].values[19] = 4;   // parts 5..12 of 8
    EXPECT_EQ(outside.run().size(), 1u);
}

TEST(FibreMaterials, RuleCodesAndCopiedWords)
{
    mw::SectionParamRecord p;
    // Each word holds 100 plus its index, so an expected value names its source: 111 is word 11.
    // The cases also show rules sharing a code, 1 and 41 giving 1, 2 and 9 giving 8.
    for (int w = 0; w < 25; ++w) p.values[w] = float(100 + w);
    struct Case { int h; float code; int word; float value; };
    const Case cases[] = {
        {1, 1, 4, 111}, {41, 1, 7, 121}, {2, 8, 18, 120}, {9, 8, 13, 114}, {3, 3, 9, 123},
        {5, 5, 6, 117}, {7, 6, 11, 118}, {8, 7, 10, 111}, {15, 15, 6, 113},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        mw::FiberPartRecord f;
        f.values[20] = 9;
        mw::SET_PART_MATERIAL(c.h, p, f);
        EXPECT_EQ(f.values[0], c.code);
        EXPECT_EQ(f.values[c.word], c.value);
        EXPECT_EQ(f.values[20], 0.0f);   // rule words cleared first
    }
    mw::FiberPartRecord untouched;
    untouched.values[0] = 4;
    untouched.values[9] = 3;
    // Rule 0 leaves the part entirely alone, whereas rule 4 clears the rule words and keeps the
    // code already in word 0.
    mw::SET_PART_MATERIAL(0, p, untouched);
    EXPECT_EQ(untouched.values[9], 3.0f);
    mw::SET_PART_MATERIAL(4, p, untouched);
    EXPECT_EQ(untouched.values[0], 4.0f);
    EXPECT_EQ(untouched.values[9], 0.0f);

    // The area alternatives: P10 2.4 the second, 2.6 the third.
    for (auto [selector, index] : {std::pair{2.4f, 1}, std::pair{2.6f, 2}}) {
        mw::SectionParamRecord a = p;
        // Cutting off the fraction would pick the second alternative for both values; the choice
        // goes to the nearest number. For 2.4 the index is 1, so area and stiffness words come
        // from 105 and 108.
        a.values[10] = selector;
        mw::FiberPartRecord f;
        mw::SET_PART_MATERIAL(12, a, f);
        EXPECT_EQ(f.values[0], 12.0f);
        EXPECT_EQ(f.values[1], float(104 + index));
        EXPECT_EQ(f.values[4], float(107 + index));
    }

    mw::FiberPartRecord bar;
    // The bar setter takes the part before the record, the reverse of the part setter, and gives
    // no code for rule 3, which the part setter turns into code 3.
    mw::SET_BAR_MATERIAL(3, bar, p);
    EXPECT_EQ(bar.values[0], 0.0f);
    mw::SET_BAR_MATERIAL(2, bar, p);
    EXPECT_EQ(bar.values[0], 8.0f);
    EXPECT_EQ(bar.values[7], 118.0f);   // three words earlier than the part setter's 21

    mw::SectionParamRecord a, b;
    a.values[22] = 5;
    b.values[22] = 6;
    b.values[14] = 7;
    mw::FiberPartRecord core;
    // Word 8 comes from the first record and word 4 from the second, so swapping the arguments
    // would show as 6 in word 8. Code 3 is set by the call itself, as neither record was given a
    // rule.
    mw::SET_CONCRETE_MATERIAL_SPLIT(core, a, b);
    EXPECT_EQ(core.values[0], 3.0f);
    EXPECT_EQ(core.values[8], 5.0f);
    EXPECT_EQ(core.values[4], 7.0f);
}

}  // namespace
