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
        for (int k = concrete() + 1; k <= int(parts.size()) && part(k)[1] != 0; ++k)
            if ((part(k)[1] == 1.27f) == secondary) out.push_back({part(k)[2], part(k)[3]});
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
