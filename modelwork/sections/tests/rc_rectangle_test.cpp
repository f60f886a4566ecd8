// The reinforced concrete rectangle (type 5) and the arbitrary-type cells:
// the concrete against the gross section's closed forms, the bars against
// positions worked by hand, the cells of a quadrilateral against its
// shoelace area.
#include <gtest/gtest.h>

#include "modelwork/sections/arb_sections.h"
#include "modelwork/sections/special_sections.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Pt { double y, z; };

// A type 5 section 1 of B x D with nb x nd core fibres, its parts from
// offset 0 and its four parameter records from record 1 on.
struct Rect {
    mw::ModelCounts counts;
    std::vector<mw::FiberSectionRecord> sections{1};
    std::vector<mw::FiberPartRecord> parts;
    std::vector<mw::SectionParamRecord> params{4};
    std::vector<mw::ArbSectionRecord> arb;
    std::vector<std::string> names;
    std::vector<mw::ArbSectionParamRecord> quads;
    int nb, nd;

    Rect(float b, float d, int nb_, int nd_, int reserved = 200) : parts(std::size_t(reserved)), nb(nb_), nd(nd_)
    {
        float* w = sections[0].values;
        w[0] = float(reserved);
        w[1] = 1;
        w[3] = float(nb);
        w[4] = float(nd);
        w[6] = b;
        w[7] = d;
        w[18] = 1;
        w[20] = 5;
        params[0].values[2] = 3;      // cover concrete
        params[1].values[2] = 1;      // main bars, steel
        params[2].values[21] = 2;     // secondary bars
        params[2].values[22] = 5.07f;
        params[2].values[23] = 1.27f;
        covers(5, 5, 5, 5);
        main_bars({4, 4, 4, 4});
    }
    void covers(float bottom, float top, float left, float right)
    {
        float* c = params[2].values;
        c[4] = bottom; c[5] = top; c[6] = left; c[7] = right;
    }
    void main_bars(std::array<float, 4> n, std::array<float, 4> layer = {}, std::array<float, 4> secondary = {})
    {
        for (int f = 0; f < 4; ++f) {
            params[1].values[3 + f] = n[std::size_t(f)];
            params[1].values[7 + f] = layer[std::size_t(f)];
            params[2].values[f] = secondary[std::size_t(f)];
        }
    }
    std::vector<mw::RefusedSection> run()
    {
        return mw::GENERATE_SPECIAL_SECTIONS(1, {1}, counts, sections, parts, params, arb, names, quads);
    }
    int concrete() const { return nb * nd + 4 + 2 * nb + 2 * nd; }
    const float* part(int k) const { return parts[std::size_t(k - 1)].values; }
    // The bars written after the concrete: parts with an area up to the
    // first empty one.
    std::vector<Pt> bars(bool secondary) const
    {
        std::vector<Pt> out;
        const float area = params[2].values[secondary ? 23 : 22];
        for (int k = concrete() + 1; k <= int(parts.size()); ++k)
            if (part(k)[1] == area) out.push_back({part(k)[2], part(k)[3]});
        return out;
    }
    // A steel reinforced concrete rectangle instead: records 5 and 6
    // describe the steel.
    void encase()
    {
        sections[0].values[20] = 6;
        params.resize(6);
        params[4].values[2] = 1;
    }
    // The steel fibres: the parts between the concrete and the first bar
    // (the four corner bars are written first).
    std::vector<const float*> steel() const
    {
        std::vector<const float*> out;
        for (int k = concrete() + 1; k <= int(parts.size()) && part(k)[1] != params[2].values[22]; ++k)
            out.push_back(part(k));
        return out;
    }
};

bool has(const std::vector<Pt>& v, double y, double z)
{
    return std::any_of(v.begin(), v.end(), [&](const Pt& p) { return std::abs(p.y - y) < 2e-3 && std::abs(p.z - z) < 2e-3; });
}

TEST(RcRectangle, ConcreteFillsTheGrossSectionAbout_its_centre)
{
    // I of the fibres = B D^3 / 12 less the midpoint rule's shortfall,
    // A h^2 / 12 for each fibre of height h (an exact identity).
    struct Case { float bottom, top, left, right; };
    for (const Case c : {Case{5, 5, 5, 5}, Case{4, 6, 5, 7}}) {
        Rect m(60, 80, 4, 5);
        m.covers(c.bottom, c.top, c.left, c.right);
        ASSERT_TRUE(m.run().empty());
        double a = 0, ay = 0, az = 0, iy = 0, iz = 0;
        for (int k = 1; k <= m.concrete(); ++k) {
            const double f = m.part(k)[1], y = m.part(k)[2], z = m.part(k)[3];
            a += f; ay += f * y; az += f * z; iy += f * z * z; iz += f * y * y;
            EXPECT_EQ(m.part(k)[0], 3.0f) << k;
        }
        const double cz = (c.bottom + c.top) / 2.0, cy = (c.left + c.right) / 2.0;
        const double dc = 80 - 2 * cz, bc = 60 - 2 * cy, hz = dc / 5, hy = bc / 4;
        EXPECT_NEAR(a, 60.0 * 80, 1e-2);
        EXPECT_NEAR(ay, 0, 0.5);
        EXPECT_NEAR(az, 0, 0.5);
        // Heights over z: the rows of the core and sides hz, the strips cz.
        const double short_y = (60 * dc * hz * hz + 2 * 60 * cz * cz * cz) / 12;
        const double short_z = (80 * bc * hy * hy + 2 * 80 * cy * cy * cy) / 12;
        EXPECT_NEAR(iy, 60.0 * 80 * 80 * 80 / 12 - short_y, 1e-5 * iy);
        EXPECT_NEAR(iz, 80.0 * 60 * 60 * 60 / 12 - short_z, 1e-5 * iz);
    }
}

TEST(RcRectangle, BarsStandAtTheirWorkedPositions)
{
    struct Case {
        const char* what;
        std::array<float, 4> n, layer, secondary;
        std::vector<Pt> main, second;
        std::size_t main_count, second_count;
    };
    const std::vector<Case> cases = {
        {"four per face: thirds of each run",
         {4, 4, 4, 4}, {}, {},
         {{-25, -35}, {25, 35}, {-25.0 / 3, -35}, {25.0 / 3, 35}, {-25, -35.0 / 3}, {25, 35.0 / 3}}, {}, 12, 0},
        {"bottom layer 4, left layer 2",
         {4, 4, 4, 4}, {4, 0, 2, 0}, {},
         {{-21.1893, -35}, {-21.1893, 35}, {-25, -31.1893}, {25, -31.1893}, {1.9053, -35}, {-8.3333, -31.1893},
          {8.3333, -31.1893}, {-25, 1.9053}, {25, 1.9053}},
         {}, 4 + 4 + 4 + 2, 0},   // corners, end bars, one per face, the layer's two
        {"bottom layer 4 and no side bars to give",
         {4, 4, 2, 2}, {4, 0, 0, 0}, {},
         {{-15, -31.1893}, {-5, -31.1893}, {5, -31.1893}, {15, -31.1893}}, {}, 4 + 2 + 2 + 4, 0},
        {"secondaries between the main bars",
         {4, 3, 2, 0}, {}, {2, 3, 0, 0},
         {{-25.0 / 5 * 1, -35}, {25, -35}, {-25 + 50.0 / 5 * 4, -35}, {-25 + 50.0 / 5 * 3, 35}},
         {{-25 + 50.0 / 5, -35}, {-25 + 50.0 / 5 * 3, -35}, {-25 + 50.0 / 5, 35}, {-25 + 50.0 / 5 * 2, 35},
          {-25 + 50.0 / 5 * 4, 35}},
         4 + 2 + 1, 5},
    };
    for (const Case& c : cases) {
        Rect m(60, 80, 2, 2);
        m.main_bars(c.n, c.layer, c.secondary);
        ASSERT_TRUE(m.run().empty()) << c.what;
        const std::vector<Pt> main = m.bars(false), second = m.bars(true);
        EXPECT_EQ(main.size(), c.main_count) << c.what;
        EXPECT_EQ(second.size(), c.second_count) << c.what;
        for (const Pt& p : c.main) EXPECT_TRUE(has(main, p.y, p.z)) << c.what << " main " << p.y << ", " << p.z;
        for (const Pt& p : c.second) EXPECT_TRUE(has(second, p.y, p.z)) << c.what << " secondary " << p.y << ", " << p.z;
    }
}

TEST(RcRectangle, MaterialsAndSectionWordsOfTheBars)
{
    Rect m(60, 80, 2, 2);
    m.main_bars({3, 2, 2, 2}, {}, {1, 0, 0, 0});
    ASSERT_TRUE(m.run().empty());
    const int k = m.concrete();
    // Corners, then the bottom face: main bar at 1/3, secondary before it.
    EXPECT_EQ(m.part(k + 1)[0], 1.0f);
    EXPECT_EQ(m.part(k + 1)[1], 5.07f);
    EXPECT_EQ(m.part(k + 5)[1], 1.27f);
    EXPECT_EQ(m.part(k + 5)[0], 8.0f);
    EXPECT_NEAR(m.part(k + 5)[2], -25 + 50.0 / 3, 1e-4);
    EXPECT_EQ(m.part(k + 6)[0], 1.0f);
    EXPECT_EQ(m.part(k + 7)[1], 0.0f);
    EXPECT_EQ(m.sections[0].values[2], 1.0f);
    EXPECT_EQ(m.sections[0].values[8], 1.0f);
    // A small bar keeps the layers 2.5 apart.
    Rect small(60, 80, 2, 2);
    small.params[2].values[22] = 2.0f;
    small.main_bars({2, 2, 4, 2}, {3, 0, 0, 0});
    ASSERT_TRUE(small.run().empty());
    EXPECT_TRUE(has(small.bars(false), -25, -32.5));
}

TEST(RcRectangle, LayoutsThatCannotBeBuiltAreRefusedWithNothingWritten)
{
    struct Case { const char* what; float nb, b, cover, bars; int reserved; };
    for (const Case c : {Case{"no core columns", 0, 60, 5, 4, 200}, Case{"covers meet", 4, 10, 5, 4, 200},
                         Case{"more bars than parts", 2, 60, 5, 4, 16 + 12 - 1},
                         Case{"an absurd bar count", 2, 60, 5, 1e9f, 200}}) {
        Rect m(c.b, 80, int(c.nb), 2, c.reserved);
        m.covers(5, 5, c.cover, c.cover);
        m.main_bars({c.bars, 4, 4, 4});
        const auto refused = m.run();
        ASSERT_EQ(refused.size(), 1u) << c.what;
        for (const auto& p : m.parts) {
            for (int w = 0; w <= 20; ++w) ASSERT_EQ(p.values[w], 0.0f) << c.what;
        }
        EXPECT_EQ(m.parts[0].values[21], 1.0f);
    }
}

// The bars of the face y = y0 other than the corners, by z.
std::vector<double> face_bars(const std::vector<Pt>& bars, double y0, double corner_z)
{
    std::vector<double> z;
    for (const Pt& p : bars)
        if (std::abs(p.y - y0) < 1e-4 && std::abs(std::abs(p.z) - corner_z) > 1e-4) z.push_back(p.z);
    std::sort(z.begin(), z.end());
    return z;
}

TEST(SrcRectangle, BarsMoveAsideOfAnEncasedBox)
{
    struct Case {
        const char* what;
        float box_z;
        std::vector<double> left;
    };
    for (const Case& c : {Case{"centred: obstacle (-20, 20)", 0, {-30, -25, 27.5}},
                          Case{"moved up 10: obstacle (-10, 30)", 10, {-28.75, -22.5, -16.25}}}) {
        Rect m(60, 80, 2, 2);
        m.encase();
        m.main_bars({2, 2, 5, 2});
        float* r4 = m.params[4].values;
        r4[3] = 2; r4[4] = 2; r4[5] = 50; r4[6] = 40; r4[7] = 2; r4[8] = 2;
        m.params[5].values[0] = 2;
        m.params[5].values[4] = c.box_z;
        ASSERT_TRUE(m.run().empty()) << c.what;
        const std::vector<double> left = face_bars(m.bars(false), -25, 35);
        ASSERT_EQ(left.size(), c.left.size()) << c.what;
        for (std::size_t j = 0; j < left.size(); ++j) EXPECT_NEAR(left[j], c.left[j], 1e-4) << c.what;
        // The box's plates: 4 x 2 x 2 + 2 x 46 x 2 + 2 x 36 x 2, centred on it.
        double area = 0, az = 0;
        for (const float* f : m.steel()) {
            area += f[1];
            az += f[1] * f[3];
            EXPECT_EQ(f[0], 1.0f);
        }
        EXPECT_NEAR(area, 16 + 184 + 144, 1e-3) << c.what;
        EXPECT_NEAR(az / area, c.box_z, 1e-4) << c.what;
        // Unlike the RC rectangle the section's words stay, the cover is concrete.
        EXPECT_EQ(m.sections[0].values[2], 0.0f);
        EXPECT_EQ(m.part(m.nb * m.nd + 1)[0], 3.0f);
    }
}

TEST(SrcRectangle, ABoxNearTheBottomBlocksOnlyItsSecondLayer)
{
    Rect m(60, 80, 2, 2);
    m.encase();
    m.main_bars({4, 2, 2, 2}, {4, 0, 0, 0});
    float* r4 = m.params[4].values;
    r4[3] = 2; r4[4] = 2; r4[5] = 30; r4[6] = 20; r4[7] = 2; r4[8] = 2;
    m.params[5].values[0] = 2;
    m.params[5].values[4] = -15;   // bottom edge at -25, 15 above the face
    ASSERT_TRUE(m.run().empty());
    const std::vector<Pt> bars = m.bars(false);
    for (double y : {-21.6667, -18.3333, 18.3333, 21.6667}) EXPECT_TRUE(has(bars, y, -31.1893)) << y;
    for (double y : {-25.0 / 3, 25.0 / 3}) EXPECT_TRUE(has(bars, y, -35)) << y;   // first layer: even gaps
}

TEST(SrcRectangle, APipeMovesNoBar)
{
    Rect plain(60, 80, 2, 2);
    plain.main_bars({4, 3, 5, 2}, {2, 0, 0, 1});
    ASSERT_TRUE(plain.run().empty());
    Rect m = plain;
    m.encase();
    float* r4 = m.params[4].values;
    r4[3] = 40; r4[4] = 1.2f;
    m.params[5].values[0] = 1;
    m.params[5].values[2] = 8;
    m.params[5].values[3] = 3;
    m.params[5].values[4] = 4;
    ASSERT_TRUE(m.run().empty());
    const std::vector<const float*> steel = m.steel();
    ASSERT_EQ(steel.size(), 8u);
    for (const float* f : steel) {
        EXPECT_NEAR(f[1], 3.1415925 * (20 * 20 - 18.8 * 18.8) / 8, 1e-3);
        EXPECT_NEAR(std::hypot(f[2] - 4, f[3] - 3), 19.4, 1e-4);
    }
    const std::vector<Pt> a = plain.bars(false), b = m.bars(false);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t j = 0; j < a.size(); ++j) {
        EXPECT_FLOAT_EQ(float(a[j].y), float(b[j].y));
        EXPECT_FLOAT_EQ(float(a[j].z), float(b[j].z));
    }
}

TEST(SrcRectangle, HArrangementsGiveTheirPlateAreas)
{
    // Both H 30 wide, 50 deep, flanges 2, web 1, centred in an 80 x 80
    // section. A whole H is 2 x 60 + 46 = 166; a T piece its flange 60 and
    // its web from the flange's inner face (23 out) to the other web's face
    // (0.5 out), 22.5; the cross cuts the lying web at the upright one: 45.
    struct Case { int k; double area, az, ay; std::size_t fibres; };
    const double t_web = 22.5;
    const double t_moment = -(60 * 24 + 22.5 * (23 + 0.5) / 2);   // flange at 24, web centre 11.75 out
    for (const Case c : {Case{2, 166, 0, 0, 16}, Case{3, 166 + 120 + 45, 0, 0, 16 + 16},
                         Case{4, 166 + 60 + t_web, t_moment, 0, 16 + 1 + 4 + 6},
                         Case{5, 166 + 60 + t_web, -t_moment, 0, 27}, Case{6, 166 + 60 + t_web, 0, -t_moment, 27},
                         Case{7, 166 + 60 + t_web, 0, t_moment, 27}, Case{1, 166, 0, 0, 16}}) {
        Rect m(80, 80, 2, 2);
        m.covers(5, 5, 5, 5);
        m.main_bars({2, 2, 2, 2});
        m.encase();
        float* r4 = m.params[4].values;
        r4[3] = 30; r4[4] = 50; r4[5] = 2; r4[6] = 1;
        r4[7] = 30; r4[8] = 50; r4[9] = 2; r4[10] = 1;
        float* r5 = m.params[5].values;
        r5[0] = 3;
        r5[1] = float(c.k);
        r5[2] = 4; r5[3] = 6; r5[6] = 4; r5[7] = 6;
        r5[4] = 0; r5[5] = 15; r5[8] = 0; r5[9] = 15;
        ASSERT_TRUE(m.run().empty()) << c.k;
        const std::vector<const float*> steel = m.steel();
        double area = 0, ay = 0, az = 0;
        for (const float* f : steel) {
            area += f[1];
            ay += f[1] * f[2];
            az += f[1] * f[3];
        }
        EXPECT_EQ(steel.size(), c.fibres) << c.k;
        EXPECT_NEAR(area, c.area, 1e-3) << c.k;
        EXPECT_NEAR(ay, c.ay, 1e-2) << c.k;
        EXPECT_NEAR(az, c.az, 1e-2) << c.k;
    }
}

TEST(SrcRectangle, ATWebRunningBackIntoItsFlangeIsRefused)
{
    // Arrangement 4: the lower T of the upright H runs from its bottom
    // flange (centre z = -24) up to the lying H's web; a lying H centred
    // at z = -30, below that flange, would turn the web back through it.
    Rect m(80, 80, 2, 2);
    m.main_bars({2, 2, 2, 2});
    m.encase();
    float* r4 = m.params[4].values;
    r4[3] = 30; r4[4] = 50; r4[5] = 2; r4[6] = 1;
    r4[7] = 30; r4[8] = 50; r4[9] = 2; r4[10] = 1;
    float* r5 = m.params[5].values;
    r5[0] = 3;
    r5[1] = 4;
    r5[2] = 4; r5[3] = 6; r5[6] = 4; r5[7] = 6;
    r5[4] = -30;   // the lying H's centre below the T's flange (at z = -24)
    r5[5] = 15; r5[8] = 0; r5[9] = 15;
    ASSERT_EQ(m.run().size(), 1u);
    for (const auto& p : m.parts) ASSERT_EQ(p.values[1], 0.0f);
    r5[4] = 0;
    EXPECT_TRUE(m.run().empty());
}

// An arbitrary-type section of one quadrilateral with constant corners
// (each the coefficient times parameter 1, which is 1).
struct Arb {
    std::vector<mw::ArbSectionRecord> arb{1};
    std::vector<std::string> names{"p1"};
    std::vector<mw::ArbSectionParamRecord> quads{1};
    Arb(std::array<Pt, 4> corners, int nd1, int nd2, int ycode = 0, int zcode = 0)
    {
        arb[0].words[1] = 1;
        arb[0].words[3] = 1;
        arb[0].words[5] = ycode;
        arb[0].words[6] = zcode;
        mw::ArbSectionParamRecord& q = quads[0];
        for (int k = 0; k < 4; ++k) {
            q.words[k] = 1;
            q.set_real(4 + 3 * k, float(corners[std::size_t(k)].y));
            q.words[16 + 3 * k] = 1;
            q.words[28 + k] = 1;
            q.set_real(32 + 3 * k, float(corners[std::size_t(k)].z));
            q.words[44 + 3 * k] = 1;
        }
        q.words[56] = nd1;
        q.words[57] = nd2;
    }
};

TEST(ArbSectionFibres, CellsOfARectangleStripByStripFromTheTop)
{
    struct Case { int ycode, zcode; double dy, dz; };
    for (const Case c : {Case{0, 0, 0, 0}, Case{12, 13, -30, 60}}) {
        Arb a({Pt{0, 0}, Pt{30, 0}, Pt{30, -60}, Pt{0, -60}}, 2, 3, c.ycode, c.zcode);
        Rect m(1, 1, 1, 1, 8);
        m.arb = a.arb;
        m.names = a.names;
        m.quads = a.quads;
        m.sections[0].values[1] = 101;
        m.sections[0].values[5] = 1;   // p1
        m.sections[0].values[20] = 100;
        ASSERT_TRUE(m.run().empty());
        const double z[3] = {-10, -30, -50};
        for (int u = 0; u < 3; ++u)
            for (int i = 0; i < 2; ++i) {
                const float* f = m.part(1 + 2 * u + i);
                EXPECT_NEAR(f[1], 300, 1e-3);
                EXPECT_NEAR(f[2], 7.5 + 15 * i + c.dy, 1e-4);
                EXPECT_NEAR(f[3], z[u] + c.dz, 1e-4);
                EXPECT_EQ(f[0], 3.0f);
            }
        EXPECT_EQ(m.part(7)[1], 0.0f);
    }
}

TEST(ArbSectionFibres, ASkewedQuadrilateralsCellsSumToItsShoelaceArea)
{
    // (0,0) (50,10) (45,-40) (-5,-30): twice the area is
    // |0 - 2450 - 1550 + 0| = 4000.
    Arb a({Pt{0, 0}, Pt{50, 10}, Pt{45, -40}, Pt{-5, -30}}, 5, 7);
    std::vector<mw::FiberPartRecord> parts(40);
    mw::SectionParamRecord p;
    p.values[2] = 1;
    int p0 = 2;
    EXPECT_EQ(mw::ARB_SECTION_FIBRE_COUNT(a.arb[0], a.quads), 35);
    EXPECT_EQ(mw::ARB_SECTION_FIBRES(parts, p0, p, {1.0f}, a.arb[0], a.names, a.quads), 35);
    EXPECT_EQ(p0, 37);
    double area = 0;
    for (int k = 2; k < 37; ++k) area += parts[std::size_t(k)].values[1];
    EXPECT_NEAR(area, 2000, 1e-2);
    // Counts of 0 or less give no cells, and no part is written past the
    // array.
    a.quads[0].words[57] = -3;
    EXPECT_EQ(mw::ARB_SECTION_FIBRE_COUNT(a.arb[0], a.quads), 0);
    a.quads[0].words[57] = 7;
    std::vector<mw::FiberPartRecord> few(10);
    p0 = 0;
    EXPECT_EQ(mw::ARB_SECTION_FIBRES(few, p0, p, {1.0f}, a.arb[0], a.names, a.quads), 10);
}

TEST(ArbSectionFibres, ASectionReservingTooFewPartsIsRefused)
{
    Arb a({Pt{0, 0}, Pt{30, 0}, Pt{30, -60}, Pt{0, -60}}, 2, 3);
    Rect m(1, 1, 1, 1, 5);
    m.arb = a.arb;
    m.names = a.names;
    m.quads = a.quads;
    m.sections[0].values[1] = 101;
    m.sections[0].values[5] = 1;
    m.sections[0].values[20] = 100;
    EXPECT_EQ(m.run().size(), 1u);
    EXPECT_EQ(m.part(1)[1], 0.0f);
    m.sections[0].values[1] = 102;   // no such arbitrary section
    EXPECT_EQ(m.run().size(), 1u);
}

}  // namespace
