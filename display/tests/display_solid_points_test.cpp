// Section outlines and solid points against the section geometry: a pipe is
// a ring of its radius, an H section's flanges stand where its dimensions
// put them, and solids reach their nodes by the drawing type.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "display/tests/display_fixture.h"

#include "display/projection.h"
#include "display/solid_points.h"

using namespace dyn::disp;

namespace {

std::vector<float> record(std::initializer_list<std::pair<int, float>> words)
{
    std::vector<float> r(22, 0.0f);
    for (const auto& [k, v] : words) r[static_cast<std::size_t>(k)] = v;
    return r;
}

}  // namespace

TEST(OutlinePipe, RingOfTheRadiusFromTheTop)
{
    std::vector<float> buf(500, 0.0f);
    int n = 0;
    OUTLINE_PIPE(n, buf, 1.0f, record({{3, 20.0f}}), DRAW_NORMAL);
    ASSERT_EQ(n, 36);
    for (int k = 0; k < n; ++k) {
        const float x = buf[3 * k], y = buf[3 * k + 1], z = buf[3 * k + 2];
        EXPECT_EQ(x, -10.0f);
        EXPECT_NEAR(std::hypot(y, z), 10.0f, 1e-5);
        EXPECT_NEAR(std::atan2(y, z), std::remainder(k * 10.0 * M_PI / 180.0, 2 * M_PI), 1e-5) << k;
    }
    EXPECT_NEAR(buf[3 * 9 + 1], 10.0f, 1e-5);    // point 9: (−10, 10, 0)
    EXPECT_NEAR(buf[3 * 18 + 2], -10.0f, 1e-5);  // point 18: (−10, 0, −10)

    OUTLINE_PIPE(n, buf, 1.0f, record({{3, 20.0f}}), DRAW_CENTROID);
    for (int k = 0; k < n; ++k) EXPECT_EQ(buf[3 * k], 0.0f);

    OUTLINE_CYLINDER(n, buf, 1.0f, record({{6, 20.0f}}), DRAW_NORMAL);
    EXPECT_NEAR(std::hypot(buf[4], buf[5]), 20.0f, 1e-5);   // word 6 is the radius
}

TEST(OutlineH, FlangesAndWeb)
{
    std::vector<float> buf(200);
    int n = 0;
    OUTLINE_H(n, buf, 1.0f, record({{5, 15}, {6, 30}, {7, 0.65f}, {8, 0.9f}}), DRAW_NORMAL);
    ASSERT_EQ(n, 12);
    EXPECT_NEAR(buf[3 * 1 + 2], 13.2f, 1e-5);   // inner face of the upper flange: 15 - 2 x 0.9
    EXPECT_NEAR(buf[3 * 8 + 2], -13.2f, 1e-5);
    EXPECT_NEAR(buf[3 * 4 + 1], 0.325f, 1e-6);  // half web thickness
    EXPECT_EQ(buf[0], -15.0f);
}

TEST(OutlineT, FlushSlabWithoutProjection)
{
    std::vector<float> buf(200);
    int n = 0;
    OUTLINE_T(n, buf, 1.0f, record({{6, 30}, {7, 60}}), DRAW_NORMAL);
    ASSERT_EQ(n, 8);
    EXPECT_EQ(buf[3 * 0 + 1], 15.0f);   // c = a: the slab ends flush with the web
    EXPECT_EQ(buf[3 * 1 + 2], 30.0f);   // d = b: no thickness
    EXPECT_EQ(buf[3 * 2 + 1], -15.0f);
}

TEST(MemberSolidPoints, BoxEndsByDrawingType)
{
    struct Case { int type; float first, second; };
    const Case cases[] = {{DRAW_NORMAL, -10, 110}, {DRAW_DISTINGUISHED, 10, 90}, {DRAW_CENTROID, 0, 100}};
    for (const Case& c : cases) {
        std::vector<float> buf(200);
        int n = 0;
        OUTLINE_BOX(n, buf, 1.0f, record({{6, 10}, {7, 20}}), c.type);
        ASSERT_EQ(n, 4);
        MEMBER_SOLID_POINTS(n, buf, dfix::AXES_X, {0, 0, 0}, {0, 0, 0}, {100, 0, 0}, 1.0f, dfix::identity_view(), c.type);
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(buf[3 * k], c.first) << c.type;
            EXPECT_FLOAT_EQ(buf[3 * (k + 4)], c.second) << c.type;
        }
        EXPECT_EQ(buf[1], 5.0f);
        EXPECT_EQ(buf[2], 10.0f);
    }
}

TEST(MemberSolidPoints, PointOutlineGivesTheTransformedEnds)
{
    RowMatrix v{};
    ROT_MATRIX_Z(0.7f, v);
    for (int type : {0, 1, 2}) {
        std::vector<float> buf(6, 9.0f);
        int n = 0;
        OUTLINE_POINT(n, buf);
        MEMBER_SOLID_POINTS_DISP({1, 0, 0}, {0, 1, 0}, 2.0f, n, buf, dfix::AXES_X, {1, 1, 1}, {3, 4, 5}, {6, 7, 8},
                                 0.5f, v, type);
        Point3 a{}, b{};
        VIEW_POINT(a, {1, 1, 1}, {5, 4, 5}, 0.5f, v);
        VIEW_POINT(b, {1, 1, 1}, {6, 9, 8}, 0.5f, v);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(buf[static_cast<std::size_t>(c)], a[static_cast<std::size_t>(c)], 1e-6);
            EXPECT_NEAR(buf[static_cast<std::size_t>(3 + c)], b[static_cast<std::size_t>(c)], 1e-6);
        }
    }
    std::vector<float> two(9, -1.0f);
    VIEW_POINT_DISP({1, 1, 1}, 1.0f, 5, two, {0, 0, 0}, {1, 2, 3}, 1.0f, dfix::identity_view());
    EXPECT_EQ(two, (std::vector<float>{2, 3, 4, 2, 3, 4, 2, 3, 4}));
}

TEST(MemberSolidPoints, BufferTooSmallWritesNothing)
{
    std::vector<float> buf(3 * 36 + 3, 7.0f);   // room for the outline, not for the solid
    int n = 0;
    OUTLINE_PIPE(n, buf, 1.0f, record({{3, 20.0f}}), DRAW_NORMAL);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(buf[0], 7.0f);
}

TEST(CalNormalVector, UnitNormalAndCollinear)
{
    std::array<double, 3> n{};
    CAL_NORMAL_VECTOR({0, 0, 0}, {2, 0, 0}, {0, 3, 0}, n);
    EXPECT_EQ(n, (std::array<double, 3>{0, 0, 1}));
    CAL_NORMAL_VECTOR({1, 1, 1}, {2, 2, 2}, {3, 3, 3}, n);
    EXPECT_EQ(n, (std::array<double, 3>{0, 0, 0}));
}

namespace {

// One rectangle part of width W(1) and depth W(2), centred by the offsets.
SpecialSectionPart rectangle_part()
{
    SpecialSectionPart p;
    const float ys[4] = {1, 1, 0, 0}, zs[4] = {1, 0, 0, 1};
    for (int c = 0; c < 4; ++c) {
        p.count_y[static_cast<std::size_t>(c)] = ys[c] != 0 ? 1 : 0;
        p.coeff_y[static_cast<std::size_t>(3 * c)] = 1.0f;
        p.index_y[static_cast<std::size_t>(3 * c)] = 1;
        p.count_z[static_cast<std::size_t>(c)] = zs[c] != 0 ? 1 : 0;
        p.coeff_z[static_cast<std::size_t>(3 * c)] = 1.0f;
        p.index_z[static_cast<std::size_t>(3 * c)] = 2;
    }
    return p;
}

}  // namespace

TEST(OutlineSpecial, CornersFromDimensionsAndRefusals)
{
    SpecialSectionHeader h;
    h.words = {2, 0, 1, 1, 0, 0, 0};   // m = 2, one part, after one part of another section
    const std::vector<SpecialSectionPart> parts{SpecialSectionPart{}, rectangle_part()};
    const std::vector<float> rec = record({{5, 40}, {6, 10}, {16, 20}, {17, 5}});
    std::vector<float> buf(100, 0.0f);
    int n = -1;
    OUTLINE_SPECIAL(n, buf, 1.0f, rec, DRAW_NORMAL, h, 0, parts);
    ASSERT_EQ(n, 4);
    const float expected[4][3] = {{-40, 20, 5}, {-40, 20, -5}, {-40, -20, -5}, {-40, -20, 5}};
    for (int k = 0; k < 4; ++k)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(buf[static_cast<std::size_t>(3 * k + c)], expected[k][c]);

    struct Refusal { std::array<std::int32_t, 7> words; std::size_t buffer; };
    const Refusal refusals[] = {
        {{2, 0, 2, 1, 0, 0, 0}, 100},    // parts beyond the table
        {{2, 0, 1, -1, 0, 0, 0}, 100},   // negative start
        {{12, 0, 1, 0, 0, 0, 0}, 100},   // more dimensions than the record has words
        {{2, 0, 1, 1, 0, 0, 0}, 23},     // the solid would not fit the buffer
        {{2, 0, 0, 1, 0, 0, 0}, 100},    // no part
    };
    for (const Refusal& r : refusals) {
        h.words = r.words;
        std::vector<float> small(r.buffer, 3.0f);
        OUTLINE_SPECIAL(n, small, 1.0f, rec, DRAW_NORMAL, h, 0, parts);
        EXPECT_EQ(n, 0);
        EXPECT_EQ(small[0], 3.0f);
    }
    // A dimension index outside 1..m adds nothing.
    SpecialSectionPart odd = rectangle_part();
    odd.index_y[0] = 9;
    h.words = {2, 0, 1, 0, 0, 0, 0};
    const std::vector<SpecialSectionPart> one{odd};
    OUTLINE_SPECIAL(n, buf, 1.0f, rec, DRAW_CENTROID, h, 0, one);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(buf[0], 0.0f);
    EXPECT_EQ(buf[1], -20.0f);
}

TEST(SpecialSectionOf, CodesAboveOneHundredOnly)
{
    EXPECT_EQ(special_section_of(101), 0);
    EXPECT_EQ(special_section_of(105), 4);
    EXPECT_EQ(special_section_of(100), -1);
    EXPECT_EQ(special_section_of(3), -1);
}

TEST(SolidViewMatrix, RotationOfTheEyeAngles)
{
    RowMatrix v{};
    // Eye on the negative y side: azimuth pi/2; Rz(-(pi/2 + pi/2)) turns the
    // model half a turn about z.
    SOLID_VIEW_MATRIX({0, -500, 0}, {0, 0, 0}, 1.0f, v, {0, 0, 0});
    const Point3 x = times_view({1, 0, 0}, v);
    EXPECT_NEAR(x[0], -1.0f, 1e-6);
    EXPECT_NEAR(x[1], 0.0f, 1e-6);
    RowMatrix a{}, b{}, c{}, out{};
    ROT_MATRIX_X(0.3f, a);
    ROT_MATRIX_Y(-0.3f, b);
    ROT_MATRIX_Z(0.0f, c);
    MAT3_TRIPLE_PRODUCT(a, b, c, out);
    EXPECT_NEAR(out[0][0], std::cos(0.3f), 1e-6);
    EXPECT_NEAR(out[0][2], std::sin(0.3f), 1e-6);
}
