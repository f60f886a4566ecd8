// The perspective projection of the structure windows against hand-worked
// geometry: the view origin lands on the window centre, the rotation rows
// are orthonormal, and a distant eye draws a model length L about p L pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "display/projection.h"

using namespace dyn::disp;

namespace {

// Sums only columns 0 to 2, because column 3 of a row is not part of the rotation. With a equal to
// b the result is the row's squared length, so one helper serves both the unit length and the
// right angle checks.
double dot_rows(const ViewTransform& t, int a, int b)
{
    double s = 0.0;
    for (int c = 0; c < 3; ++c) s += static_cast<double>(t[a][c]) * t[b][c];
    return s;
}

// Cofactor expansion along row 0. Orthonormal rows alone also allow a reflection, whose
// determinant is -1; requiring +1 rules out a mirrored view.
double det3(const ViewTransform& t)
{
    return static_cast<double>(t[0][0]) * (t[1][1] * t[2][2] - t[1][2] * t[2][1]) -
           static_cast<double>(t[0][1]) * (t[1][0] * t[2][2] - t[1][2] * t[2][0]) +
           static_cast<double>(t[0][2]) * (t[1][0] * t[2][1] - t[1][1] * t[2][0]);
}

}  // namespace

TEST(SetProjection, RowsOrthonormalAndOriginAtCentre)
{
    struct Case { Point3 eye, target; std::array<float, 3> angles; float scale; Point3 origin; };
    const Case cases[] = {
        {{-1000, 0, 0}, {0, 0, 0}, {0, 0, 0}, 60, {0, 0, 0}},
        {{-800, -600, 300}, {10, 20, 5}, {0.3f, -0.2f, 1.1f}, 25, {10, 20, 5}},
        {{0, 0, 0}, {0, 0, 500}, {0.0f, 0.5f, 0.0f}, 1, {-3, 4, 7}},   // looking straight up
        {{5, 5, 5}, {5, 5, 5}, {1.0f, 2.0f, 3.0f}, 100, {1, 1, 1}},    // eye on the target
    };
    for (const Case& c : cases) {
        ViewTransform t{};
        SET_PROJECTION(c.eye, c.target, c.scale, t, c.angles);
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b) EXPECT_NEAR(dot_rows(t, a, b), a == b ? 1.0 : 0.0, 1e-6);
        EXPECT_NEAR(det3(t), 1.0, 1e-6);
        // Row 2 carries the scale in its fourth place, beside the window's up direction.
        EXPECT_FLOAT_EQ(t[2][3], c.scale);

        // The projected point is the origin itself, so its offset from the origin is zero and the
        // rotation cannot move it. In the last three cases the origin or the eye is awkwardly
        // placed, and the centre must still follow the origin rather than the target. The -1 start
        // values show that both coordinates are written.
        const std::vector<float> point{c.origin[0], c.origin[1], c.origin[2]};
        std::vector<float> out(2, -1.0f);
        PROJECT_NODES(1, point, t, c.origin, 320.0f, 240.0f, out);
        EXPECT_FLOAT_EQ(out[0], 320.0f);
        EXPECT_FLOAT_EQ(out[1], 240.0f);
    }
}

TEST(SetProjection, EyeOnNegativeXLooksAlongXWithZUp)
{
    ViewTransform t{};
    SET_PROJECTION({-2000, 0, 0}, {0, 0, 0}, 60.0f, t, {0, 0, 0});
    // Row 0 is window right (-y for this eye), row 1 the viewing direction (+x) and row 2 window
    // up (+z).
    const float expected[3][3] = {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(t[r][c], expected[r][c], 1e-6) << r << c;
    EXPECT_FLOAT_EQ(t[3][3], 1.0f / 2000.0f + 1.0f / 60.0f);

    // A point 10 units up and 10 to the left (+y is leftward) of the origin,
    // on the depth plane of the origin: d = f + 1/p, so the offsets are 10 / d.
    const float d = 1.0f / 2000.0f + 1.0f / 60.0f;
    // Worked through: d = 0.0005 + 0.016667 = 0.017167 and 10 / d is about 582.5, so both
    // coordinates come out near -482.5. Window y grows downwards, which is why a point above the
    // origin gets the smaller y.
    const std::vector<float> point{0, 10, 10};
    std::vector<float> out(2);
    PROJECT_NODES(1, point, t, {0, 0, 0}, 100.0f, 100.0f, out);
    EXPECT_NEAR(out[0], 100.0f - 10.0f / d, 1e-3);
    EXPECT_NEAR(out[1], 100.0f - 10.0f / d, 1e-3);
}

TEST(SetProjection, DistantEyeDrawsLengthTimesScale)
{
    ViewTransform t{};
    SET_PROJECTION({-1e7f, 0, 0}, {0, 0, 0}, 40.0f, t, {0, 0, 0});
    const std::vector<float> points{0, 0, 0, 0, 0, 25};
    std::vector<float> out(4);
    PROJECT_NODES(2, points, t, {0, 0, 0}, 0.0f, 0.0f, out);
    // The distance adds only 1e-7 to 1 / 40, so the length is drawn as about 999.996 instead of
    // 1000, inside the tolerance. The upper point has the smaller window y, hence first minus
    // second.
    EXPECT_NEAR(out[1] - out[3], 25.0f * 40.0f, 0.01);
}

// The angles describe the direction from q to p. For (1, -1, sqrt 2) the horizontal length is sqrt
// 2 and the distance 2, giving an elevation of pi/4 and an azimuth of -pi/4. Vertical and zero
// directions have no azimuth of their own and must yield 0.
TEST(ViewAnglesFromEye, Table)
{
    const float half_pi = static_cast<float>(std::numbers::pi / 2);
    struct Case { Point3 p, q; float elevation, azimuth, distance; };
    const Case cases[] = {
        {{0, 0, 5}, {0, 0, 0}, half_pi, 0, 5},                                // straight up
        {{0, 0, -5}, {0, 0, 0}, -half_pi, 0, 5},                              // straight down
        {{-3, 0, 0}, {0, 0, 0}, 0, static_cast<float>(std::numbers::pi), 3},  // dy = 0, dx < 0
        {{3, 0, 0}, {0, 0, 0}, 0, 0, 3},
        {{0, 2, 0}, {0, 0, 0}, 0, half_pi, 2},
        {{1, -1, std::sqrt(2.0f)}, {0, 0, 0}, static_cast<float>(std::numbers::pi / 4), -static_cast<float>(std::numbers::pi / 4), 2},
        {{7, 7, 7}, {7, 7, 7}, 0, 0, 0},                                      // eye on the target
    };
    for (const Case& c : cases) {
        // Starting from 9 reveals an output left unwritten, above all for coincident points, where
        // zeros are expected.
        float roll = 9, elevation = 9, azimuth = 9, distance = 9;
        VIEW_ANGLES_FROM_EYE(roll, elevation, azimuth, c.p, c.q, distance);
        EXPECT_EQ(roll, 0.0f);
        EXPECT_NEAR(elevation, c.elevation, 1e-6);
        EXPECT_NEAR(azimuth, c.azimuth, 1e-6);
        EXPECT_NEAR(distance, c.distance, 1e-5);
    }
}

TEST(ProjectionKernels, NearPlaneFactorAndMirroring)
{
    // Row 3 chosen by hand: d = v.x + 0 (f = 1 along x, 1/p = 0), rows 0 and
    // 2 pick y and z.
    ViewTransform t{};
    t[0] = {0, 1, 0, 0};
    t[1] = {1, 0, 0, 0};
    t[2] = {0, 0, 1, 0};
    t[3] = {1, 0, 0, 0};
    // The depths d are 1e-5, 0.99e-5 and -2, one on each side of the near limit and one negative.
    // The last point gives x = 4 / -2 = -2 and y = -(2 / -2) = 1.
    const std::vector<float> points{1e-5f, 1, 1, 0.99e-5f, 1, 1, -2, 4, 2};
    std::vector<float> out(6);
    PROJECT_NODES(3, points, t, {0, 0, 0}, 0.0f, 0.0f, out);
    EXPECT_NEAR(out[0], 1.0f / 1e-5f, 1.0);    // |d| = 1e-5: 1/d
    EXPECT_FLOAT_EQ(out[2], FAR_FACTOR);       // just below: the far factor
    EXPECT_FLOAT_EQ(out[4], -2.0f);            // behind the eye: mirrored
    EXPECT_FLOAT_EQ(out[5], 1.0f);
}

TEST(ProjectionKernels, MovedPointsByDirectionSelector)
{
    ViewTransform t{};
    t[0] = {1, 0, 0, 0};
    t[2] = {0, 1, 0, 0};   // window up = model y; z is not seen
    t[3] = {0, 0, 0, 1};   // d = 1
    const std::vector<float> nodes{1, 2, 3};
    const std::vector<float> disp{10, 20, 30};
    struct Case { int direction; float x, y; };
    // The node moves by 2 x (10, 20, 30): fully moved it is seen at x = 1 + 20 = 21 and y = -(2 +
    // 40) = -42. Selectors 1 and 2 move x or y alone, and 5 acts like 0. For 3 and 4 the picture
    // stays at the unmoved (1, -2); a shift along z would not show in this view.
    const Case cases[] = {{0, 21, -42}, {5, 21, -42}, {1, 21, -2}, {2, 1, -42}, {3, 1, -2}, {4, 1, -2}};
    const DrawRect rect{0, 0, 0, 0};
    for (const Case& c : cases) {
        std::vector<float> out(2);
        PROJECT_DISPLACED_NODES(1, nodes, disp, 2.0f, c.direction, t, {0, 0, 0}, rect, 0.0f, 0.0f, out);
        EXPECT_FLOAT_EQ(out[0], c.x) << c.direction;
        EXPECT_FLOAT_EQ(out[1], c.y) << c.direction;
        std::vector<float> core(2);
        // This routine takes the displacements before the nodes, the reverse of the call above.
        // Swapping them would still compile, and the exact comparison catches it.
        PROJECT_VECTOR_NODES(1, disp, nodes, 2.0f, c.direction, t, {0, 0, 0}, rect, 0.0f, 0.0f, core);
        EXPECT_EQ(core, out);
    }
    std::vector<float> diagram(2);
    PROJECT_STRESS_DIAGRAM(1, nodes, disp, 2.0f, t, {0, 0, 0}, rect, 0.0f, 0.0f, diagram);
    EXPECT_FLOAT_EQ(diagram[0], 21.0f);
}

TEST(ProjectionKernels, CountBeyondArraysWritesOnlyWhatTheyHold)
{
    ViewTransform t{};
    SET_PROJECTION({-100, 0, 0}, {0, 0, 0}, 1.0f, t, {0, 0, 0});
    const std::vector<float> points{0, 0, 0, 1, 1, 1};
    std::vector<float> out(6, -7.0f);
    // Both the points and the span hold two nodes, so a count of 50 must stop after two. The last
    // two floats of out lie beyond the span and act as guards.
    PROJECT_NODES(50, points, t, {0, 0, 0}, 0.0f, 0.0f, std::span<float>(out).first(4));
    EXPECT_EQ(out[4], -7.0f);
    std::vector<float> untouched(2, -7.0f);
    PROJECT_NODES(0, points, t, {0, 0, 0}, 0.0f, 0.0f, untouched);
    EXPECT_EQ(untouched[0], -7.0f);
}

TEST(ViewParam, SetAndDragModes)
{
    std::array<float, 3> angles{0.1f, 0.2f, 0.3f};
    float scale = 10.0f;
    SET_VIEW_PARAM(2, 5.0f, angles, scale);
    EXPECT_EQ(angles[1], 5.0f);
    // Mode 4 subtracts the value from the scale, 10 - 3 = 7, whereas mode 2 stores its value as
    // the angle.
    SET_VIEW_PARAM(4, 3.0f, angles, scale);
    EXPECT_EQ(scale, 7.0f);
    SET_VIEW_PARAM(4, 7.0f, angles, scale);   // 0 would not be a scale
    EXPECT_EQ(scale, 7.0f);
    // An unknown mode changes nothing; the comparison below also shows that mode 4 left the angles
    // alone.
    SET_VIEW_PARAM(9, 1.0f, angles, scale);
    EXPECT_EQ(angles, (std::array<float, 3>{0.1f, 5.0f, 0.3f}));
    // Mode 1 adds the first step to angle 0 and subtracts the second from angle 1: 0.1 + 1 and 5 -
    // 2. Mode 2 subtracts its first step from angle 2, 0.3 - 0.5.
    DRAG_VIEW_PARAM(1, 1.0f, 2.0f, angles);
    EXPECT_FLOAT_EQ(angles[0], 1.1f);
    EXPECT_FLOAT_EQ(angles[1], 3.0f);
    DRAG_VIEW_PARAM(2, 0.5f, 9.0f, angles);
    EXPECT_FLOAT_EQ(angles[2], -0.2f);
    DRAG_VIEW_PARAM(0, 1.0f, 1.0f, angles);
    EXPECT_FLOAT_EQ(angles[2], -0.2f);
}

// The steps run on one view, so each expectation builds on the drags before it and their order
// matters.
TEST(ViewParam, DragStepsPanRotateAndScale)
{
    ViewParameters view;
    view.eye = {-1000, 0, 0};
    view.scale = 60.0f;
    // Ten model units a step here: x gains 3 x 10, and z gains 20 because a negative second step
    // moves the origin up.
    drag_view(view, 2, 3, -2, 60.0f, {0, 0, 0});
    EXPECT_EQ(view.origin, (Point3{30, 0, 20}));
    drag_view(view, 0, 10, 5, 60.0f, {0, 0, 0});
    EXPECT_FLOAT_EQ(view.angles[0], 0.1f);
    EXPECT_FLOAT_EQ(view.angles[1], -0.05f);
    drag_view(view, 7, -10, -5, 60.0f, {0, 0, 0});   // towards the lower right: larger
    EXPECT_FLOAT_EQ(view.scale, 60.0f + 0.002f * 15.0f * 60.0f);
    // The change would be -0.002 x 1000 x 60 = -120, taking 61.8 to -58.2, so the earlier scale
    // must survive, in the transform as well.
    drag_view(view, 7, 1000, 0, 60.0f, {0, 0, 0});   // would go below zero: kept
    EXPECT_FLOAT_EQ(view.scale, 61.8f);
    EXPECT_FLOAT_EQ(view.transform[2][3], view.scale);
}

TEST(ComposeViewTransform, IdentitiesAndFarFactor)
{
    RowMatrix id{};
    for (int i = 0; i < 3; ++i) id[i][i] = 1.0f;
    ViewTransform t{};
    // Distance 0 has no reciprocal, so the far factor stands in for it in row 3, while 1 / 2 is
    // the scale's share of the last place.
    COMPOSE_VIEW_TRANSFORM(id, id, id, t, 2.0f, 0.0f);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(t[r][c], r == c ? 1.0f : 0.0f);
    EXPECT_EQ(t[3][1], FAR_FACTOR);
    EXPECT_EQ(t[3][3], FAR_FACTOR + 0.5f);

    // The same transform as SET_PROJECTION builds from its own angles.
    ViewTransform built{};
    SET_PROJECTION({-300, -400, 0}, {0, 0, 0}, 5.0f, built, {0.2f, 0.1f, -0.4f});
    float roll = 0, el = 0, az = 0, dist = 0;
    // Here the target comes first and the eye second, which gives the viewing direction (300, 400,
    // 0) and distance 500.
    VIEW_ANGLES_FROM_EYE(roll, el, az, {0, 0, 0}, {-300, -400, 0}, dist);
    RowMatrix a{}, b{}, c{};
    ROT_MATRIX_X(el + 0.1f, a);
    ROT_MATRIX_Y(0.2f, b);
    // The quarter turn brings an azimuth of 0 to a view along +x. The sum keeps this order because
    // the final comparison is exact, and regrouped float additions may round differently.
    ROT_MATRIX_Z(az + -0.4f + HALF_PI_DOWN, c);
    ViewTransform composed{};
    COMPOSE_VIEW_TRANSFORM(a, b, c, composed, 5.0f, dist);
    EXPECT_EQ(composed, built);
}

// About Y the sine signs are the reverse of the usual right-handed matrix for column vectors,
// while X and Z follow it. Changing one sign would turn the view the other way.
TEST(RotMatrices, SignsOfTheRows)
{
    RowMatrix m{};
    m[0][3] = 42.0f;
    const float a = 0.5f, c = std::cos(a), s = std::sin(a);
    ROT_MATRIX_Y(a, m);
    EXPECT_FLOAT_EQ(m[0][2], -s);
    EXPECT_FLOAT_EQ(m[2][0], s);
    EXPECT_FLOAT_EQ(m[0][0], c);
    EXPECT_EQ(m[0][3], 42.0f);   // the fourth float of a row stays
    ROT_MATRIX_X(a, m);
    EXPECT_FLOAT_EQ(m[1][2], -s);
    ROT_MATRIX_Z(a, m);
    EXPECT_FLOAT_EQ(m[0][1], -s);
    Point3 q{};
    // The factor is an increase, not a multiplier: each coordinate becomes 1 + 0.5 times itself,
    // so 2 gives 3.
    SCALE_POINT({1, 2, 3}, 0.5f, q);
    EXPECT_EQ(q, (Point3{1.5f, 3.0f, 4.5f}));
}
