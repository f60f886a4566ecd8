// Arbitrary-type sections against closed forms: rectangles about their
// centroid and a corner, quadrilateral areas against the shoelace sum done
// by hand, an I shape against its textbook values, a thin box against
// Bredt's formula; and the torsion constant of a solid rectangle against
// the Saint-Venant values.
#include <gtest/gtest.h>

#include "modelwork/sections/arb_sections.h"
#include "modelwork/sections/torsion.h"

#include <cmath>

namespace {

// A quadrilateral with each corner coordinate one term: coefficient x p(n).
// Corners given as parameter numbers; coefficient 1 or -1 by sign, 0 none.
struct Corner { int y, z; };   // signed parameter numbers, 0: on the axis

mw::ArbSectionParamRecord quad(std::array<Corner, 4> c, int nd1 = 1, int nd2 = 1)
{
    mw::ArbSectionParamRecord r;
    for (int k = 0; k < 4; ++k) {
        const Corner& p = c[std::size_t(k)];
        if (p.y != 0) {
            r.words[k] = 1;
            r.set_real(4 + 3 * k, p.y > 0 ? 1.0f : -1.0f);
            r.words[16 + 3 * k] = std::abs(p.y);
        }
        if (p.z != 0) {
            r.words[28 + k] = 1;
            r.set_real(32 + 3 * k, p.z > 0 ? 1.0f : -1.0f);
            r.words[44 + 3 * k] = std::abs(p.z);
        }
    }
    r.words[56] = nd1;
    r.words[57] = nd2;
    return r;
}

struct Props { float a, iy, iz, j, zpy, zpz; std::array<float, 3> origin; };

Props properties(const std::vector<mw::ArbSectionParamRecord>& quads, const std::vector<float>& values, int ycode,
                 int zcode, int closed = 0)
{
    std::vector<mw::ArbSectionRecord> sections(1);
    sections[0].words[0] = 1;
    sections[0].words[1] = int(values.size());
    sections[0].words[3] = int(quads.size());
    sections[0].words[5] = ycode;
    sections[0].words[6] = zcode;
    sections[0].words[7] = closed;
    Props p{};
    mw::ARB_SECTION_PROPERTIES(p.a, p.iy, p.iz, p.j, p.zpy, p.zpz, values, 0, sections, {}, quads, p.origin);
    return p;
}

// Parameters: 1 B, 2 H. Corners (0, 0), (B, 0), (B, -H), (0, -H).
const std::vector<mw::ArbSectionParamRecord> RECT = {quad({Corner{0, 0}, {1, 0}, {1, -2}, {0, -2}}, 3, 4)};

TEST(ArbSections, RectangleAboutItsCentroid)
{
    const float b = 30, h = 50;
    const Props p = properties(RECT, {b, h}, -1, -1);
    EXPECT_FLOAT_EQ(p.a, b * h);
    EXPECT_NEAR(p.iy, b * h * h * h / 12, 1e-5 * p.iy);
    EXPECT_NEAR(p.iz, b * b * b * h / 12, 1e-5 * p.iz);
    EXPECT_NEAR(p.zpy, b * h * h / 4, 1e-5 * p.zpy);
    EXPECT_NEAR(p.zpz, b * b * h / 4, 1e-5 * p.zpz);
    EXPECT_FLOAT_EQ(p.origin[0], b / 2);
    EXPECT_FLOAT_EQ(p.origin[1], -h / 2);
    EXPECT_EQ(p.origin[2], 12.0f);
    // An open section: L t^3 / 3 of its one wall.
    EXPECT_NEAR(p.j, h * b * b * b / 3, 1e-5 * p.j);
}

TEST(ArbSections, RectangleAboutACorner)
{
    const float b = 30, h = 50;
    for (int code : {0, 11}) {   // no shift, and corner 1 of quadrilateral 1 (the origin here)
        SCOPED_TRACE(code);
        const Props p = properties(RECT, {b, h}, code, code);
        EXPECT_NEAR(p.iy, b * h * h * h / 3, 1e-5 * p.iy);
        EXPECT_NEAR(p.zpy, b * h * h / 2, 1e-5 * p.zpy);
        EXPECT_NEAR(p.iz, b * b * b * h / 3, 1e-5 * p.iz);
    }
    const Props far = properties(RECT, {b, h}, 13, 13);   // corner 3: (B, -H)
    EXPECT_FLOAT_EQ(far.origin[0], b);
    EXPECT_FLOAT_EQ(far.origin[1], -h);
    EXPECT_NEAR(far.iy, b * h * h * h / 3, 1e-5 * far.iy);
    // Codes that name no corner are no shift, never a read past the section.
    for (int code : {10, 15, 31, -7}) {
        const Props p = properties(RECT, {b, h}, code, code);
        EXPECT_EQ(p.origin[0], 0.0f);
        EXPECT_NEAR(p.iy, b * h * h * h / 3, 1e-5 * p.iy);
    }
}

TEST(ArbSections, QuadrilateralAreasAreTheShoelaceSum)
{
    // Areas worked by hand: 1/2 |sum (y_k z_k+1 - y_k+1 z_k)|.
    struct Case { const char* what; mw::ArbQuad q; float area; };
    const Case cases[] = {
        {"rectangle", {{{0, 0}, {4, 0}, {4, -3}, {0, -3}}}, 12},
        {"parallelogram leaning right", {{{2, 2}, {6, 2}, {4, 0}, {0, 0}}}, 8},
        {"skewed, both diagonals rising", {{{0, 0}, {10, 4}, {11, 3}, {0, -1}}}, 12.5f},
        {"trapezoid", {{{1, 2}, {3, 2}, {4, 0}, {0, 0}}}, 6},
        {"counter-clockwise", {{{0, 0}, {0, -3}, {4, -3}, {4, 0}}}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        float a = 0;
        mw::QUAD_AREA(a, c.q);
        EXPECT_NEAR(a, c.area, 1e-5);
    }
}

TEST(ArbSections, IShapeAgainstTextbookValues)
{
    // B 20, D 40, web 1, flange 2 (cm): A = 2 B tf + (D - 2 tf) tw,
    // Iy = (B D^3 - (B - tw)(D - 2tf)^3) / 12, Zp = B tf (D - tf) + tw (D - 2tf)^2 / 4.
    // Parameters: 1 B/2, 2 D/2, 3 D/2 - tf, 4 tw/2.
    const std::vector<float> v = {10, 20, 18, 0.5f};
    const std::vector<mw::ArbSectionParamRecord> q = {
        quad({Corner{-1, 2}, {1, 2}, {1, 3}, {-1, 3}}),       // top flange
        quad({Corner{-4, 3}, {4, 3}, {4, -3}, {-4, -3}}),     // web
        quad({Corner{-1, -3}, {1, -3}, {1, -2}, {-1, -2}}),   // bottom flange
    };
    const Props p = properties(q, v, 0, 0);
    const double b = 20, d = 40, tw = 1, tf = 2;
    EXPECT_NEAR(p.a, 2 * b * tf + (d - 2 * tf) * tw, 1e-3);
    EXPECT_NEAR(p.iy, (b * std::pow(d, 3) - (b - tw) * std::pow(d - 2 * tf, 3)) / 12, 1e-5 * p.iy);
    EXPECT_NEAR(p.zpy, b * tf * (d - tf) + tw * std::pow(d - 2 * tf, 2) / 4, 1e-5 * p.zpy);
    EXPECT_NEAR(p.iz, (2 * tf * std::pow(b, 3) + (d - 2 * tf) * std::pow(tw, 3)) / 12, 1e-5 * p.iz);
    // Open thin walls: sum of L t^3 / 3.
    EXPECT_NEAR(p.j, (2 * b * std::pow(tf, 3) + (d - 2 * tf) * std::pow(tw, 3)) / 3, 1e-4 * p.j);
}

TEST(ArbSections, ClosedBoxTorsionIsBredts)
{
    // A square box, mid-line side a = 20, wall t = 1, four plates meeting
    // at the mid-line corners: J = 4 a^4 / (4 a / t) = a^3 t.
    // Parameters: 1 outer half 10.5, 2 inner half 9.5.
    const std::vector<float> v = {10.5f, 9.5f};
    const std::vector<mw::ArbSectionParamRecord> q = {
        quad({Corner{-1, 1}, {1, 1}, {1, 2}, {-1, 2}}),      // top
        quad({Corner{-1, -2}, {1, -2}, {1, -1}, {-1, -1}}),  // bottom
        quad({Corner{-1, 2}, {-2, 2}, {-2, -2}, {-1, -2}}),  // left
        quad({Corner{2, 2}, {1, 2}, {1, -2}, {2, -2}}),      // right
    };
    for (int code : {-1, 0, 11}) {   // the origin does not change the cell
        SCOPED_TRACE(code);
        const Props p = properties(q, v, code, code, 1);
        const double a = 20, t = 1;
        // The plates' mid-lines: 21 long on top and bottom, 19 at the sides.
        const double am = a * a, st = (2 * 21.0 + 2 * 19.0) / t;
        EXPECT_NEAR(p.j, 4 * am * am / st, 1e-4 * p.j);
        EXPECT_NEAR(p.j, a * a * a * t, 0.01 * p.j);
    }
}

TEST(ArbSections, EmptySectionAndStrayTerms)
{
    const Props none = properties({}, {1, 2}, -1, -1);
    EXPECT_EQ(none.a, 0.0f);
    EXPECT_EQ(none.iy, 0.0f);
    EXPECT_EQ(none.origin[2], 0.0f);
    // A parameter number beyond the values adds nothing.
    std::vector<mw::ArbQuad> v;
    mw::ArbSectionRecord s;
    s.words[3] = 1;
    mw::ARB_SECTION_VERTICES(v, {7}, s, {}, {quad({Corner{1, 0}, {2, 9}, {0, 0}, {0, 0}})});
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0][0].y, 7.0f);
    EXPECT_EQ(v[0][1].y, 0.0f);
    EXPECT_EQ(v[0][1].z, 0.0f);
}

TEST(RectTorsion, AgainstSaintVenantValues)
{
    // J = beta a b^3 with the series values of beta (b the shorter side):
    // a/b 1: 0.1406, 2: 0.229, 4: 0.281, 10: 0.312 (three figures).
    struct Case { double ratio, beta; };
    for (const Case c : {Case{1, 0.1406}, {2, 0.229}, {4, 0.281}, {10, 0.312}}) {
        SCOPED_TRACE(c.ratio);
        const double b = 10, a = c.ratio * b;
        EXPECT_NEAR(mw::RectTorsionConstant(b, a) / (a * b * b * b), c.beta, 1e-3);
        EXPECT_DOUBLE_EQ(mw::RectTorsionConstant(a, b), mw::RectTorsionConstant(b, a));
    }
    EXPECT_EQ(mw::RectTorsionConstant(0, 5), 0.0);
}

}  // namespace
