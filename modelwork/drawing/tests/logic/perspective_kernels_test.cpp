// The perspective kernels against the geometry of the eye: rotation rows
// orthonormal, the eye straight above, on the -x side or on the target,
// and projected pixels against the closed form of a point on the axes.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "modelwork/drawing/perspective.h"

namespace {

using namespace mw;

std::array<float, 3> row(const ViewTransform& t, int r) { return {t[r][0], t[r][1], t[r][2]}; }
double dot(const std::array<float, 3>& a, const std::array<float, 3>& b)
{
    return double(a[0]) * b[0] + double(a[1]) * b[1] + double(a[2]) * b[2];
}

void expect_row(const ViewTransform& t, int r, std::array<float, 3> want)
{
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(t[r][c], want[c], 1e-6) << "row " << r << " column " << c;
}

TEST(PerspectiveSetup, RotationRowsAreOrthonormalForAnyEyeAndAngles)
{
    struct Case { Point3 target, eye; std::array<float, 3> angles; };
    const Case cases[] = {
        {{0, 0, 0}, {1000, 2000, 500}, {0, 0, 0}},
        {{100, -50, 20}, {-300, 40, 900}, {0.3f, -0.7f, 1.9f}},
        {{0, 0, 0}, {0, -10, 0}, {2.0f, 0.1f, -3.0f}},
        {{5, 5, 5}, {5, 5, 5}, {0.5f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        ViewTransform t{};
        PERSPECTIVE_SETUP(c.target, c.eye, 60.0f, t, c.angles);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(dot(row(t, i), row(t, j)), i == j ? 1.0 : 0.0, 1e-6);
        EXPECT_EQ(t[2][3], 60.0f);
    }
}

TEST(PerspectiveSetup, EyeStraightAboveLooksDownWithElevationHalfPi)
{
    // Azimuth 0, elevation pi/2: theta1 = pi/2, theta2 = pi/2, so the depth
    // row points down the z axis, the window's right is -y and its up +x.
    ViewTransform t{};
    PERSPECTIVE_SETUP({0, 0, 0}, {0, 0, 800}, 60.0f, t, {0, 0, 0});
    expect_row(t, 0, {0, -1, 0});
    expect_row(t, 1, {0, 0, -1});
    expect_row(t, 2, {1, 0, 0});
    EXPECT_NEAR(t[3][2], -1.0 / 800, 1e-9);
    EXPECT_NEAR(t[3][3], 1.0 / 800 + 1.0 / 60, 1e-7);

    PERSPECTIVE_SETUP({0, 0, 0}, {0, 0, -800}, 60.0f, t, {0, 0, 0});
    expect_row(t, 1, {0, 0, 1});   // below: elevation -pi/2, depth up the z axis
}

TEST(PerspectiveSetup, EyeOnTheNegativeXSideHasAzimuthPi)
{
    ViewTransform t{};
    PERSPECTIVE_SETUP({0, 0, 0}, {-500, 0, 0}, 60.0f, t, {0, 0, 0});
    expect_row(t, 0, {0, 1, 0});    // theta2 = 3 pi / 2
    expect_row(t, 1, {-1, 0, 0});
    expect_row(t, 2, {0, 0, 1});
}

TEST(PerspectiveSetup, EyeOnTheTargetGivesZeroAnglesAndTheFarFactor)
{
    ViewTransform t{};
    PERSPECTIVE_SETUP({3, 4, 5}, {3, 4, 5}, 50.0f, t, {0, 0, 0});
    expect_row(t, 0, {0, -1, 0});   // theta2 = pi/2 alone
    EXPECT_NEAR(t[3][3], 1e5 + 1.0 / 50, 1e-2);
    EXPECT_NEAR(t[3][0], 1e5f * t[1][0], 1e-2);
}

TEST(ProjectPoints, EyeOnPlusYPutsPlusXLeftAndNearPointsLarger)
{
    // Eye at (0, 1000, 0): R rows (-1, 0, 0), (0, -1, 0), (0, 0, 1). A point
    // P about the centre O projects with f = 1 / ((1 - P.y) / 1000 + 1/D).
    const float D = 1000.0f;
    ViewTransform t{};
    PERSPECTIVE_SETUP({0, 0, 0}, {0, 1000, 0}, D, t, {0, 0, 0});
    const DrawRect frame{0, 400, 0, 300};
    const float pts[] = {10, 0, 0, 0, 0, 10, 10, 0.5f, 0};
    float out[6] = {};
    PROJECT_POINTS(pts, 3, t, out, frame, 0, 0, {0, 0, 0});
    const auto f = [&](double y) { return 1.0 / ((1.0 - y) / 1000.0 + 1.0 / D); };
    EXPECT_NEAR(out[0], 200 - 10 * f(0), 0.02);   // +x to the left of the centre
    EXPECT_NEAR(out[1], 150, 1e-4);
    EXPECT_NEAR(out[2], 200, 1e-4);
    EXPECT_NEAR(out[3], 150 - 10 * f(0), 0.02);   // +z up
    EXPECT_NEAR(out[4], 200 - 10 * f(0.5), 0.02); // nearer the eye: larger
    EXPECT_GT(f(0.5), f(0));

    // The same through the node kernel, with the frame moved by the offset.
    std::vector<NodeRecord> nodes(2);
    nodes[0].x = 10, nodes[1].z = 10;
    PROJECT_NODES(nodes, 5, t, frame, 3.0f, -2.0f, {}, 0, {0, 0, 0});   // a count past the array stops at it
    EXPECT_NEAR(nodes[0].window_x, out[0] + 3, 1e-3);
    EXPECT_NEAR(nodes[0].window_y, out[1] - 2, 1e-3);
    EXPECT_NEAR(nodes[1].window_y, out[3] - 2, 1e-3);

    // Segment and quadrilateral give the same pixels.
    float seg[4] = {};
    PROJECT_SEGMENT(std::span<const float, 6>(pts, 6), seg, t, frame, 0, 0, {0, 0, 0});
    EXPECT_FLOAT_EQ(seg[0], out[0]);
    EXPECT_FLOAT_EQ(seg[3], out[3]);
}

TEST(ProjectPoints, APointOnTheEyePlaneTakesTheFarFactor)
{
    // w = (row1 . v + 1) / r + 1/D = 0 for row1 . v = -1 - r/D.
    const float r = 1000.0f, D = 1000.0f;
    ViewTransform t{};
    PERSPECTIVE_SETUP({0, 0, 0}, {0, r, 0}, D, t, {0, 0, 0});
    const float pts[] = {1, 2, 0};   // row1 . v = -2 = -1 - r/D
    float out[2] = {};
    PROJECT_POINTS(pts, 1, t, out, DrawRect{0, 0, 0, 0}, 0, 0, {0, 0, 0});
    EXPECT_NEAR(out[0], -1e5, 1.0);
    EXPECT_TRUE(std::isfinite(out[1]));
}

TEST(ViewParameters, ScaleStepsNeverReachZeroAndDragsChangeTheAngles)
{
    std::array<float, 3> a{};
    float d = 60.0f;
    SET_VIEW_PARAM(4, 60.0f, a, d);
    EXPECT_EQ(d, 60.0f);
    SET_VIEW_PARAM(4, -10.0f, a, d);
    EXPECT_EQ(d, 70.0f);
    SET_VIEW_PARAM(2, 0.5f, a, d);
    EXPECT_EQ(a[1], 0.5f);
    DRAG_VIEW_PARAM(1, 0.25f, 0.5f, a);
    EXPECT_EQ(a[0], 0.25f);
    EXPECT_EQ(a[1], 0.0f);
    DRAG_VIEW_PARAM(2, 1.0f, 9.0f, a);
    EXPECT_EQ(a[2], -1.0f);
}

TEST(ViewRotationGl, NegatesEveryAngle)
{
    // Eye above: R = Rx(-pi/2) Ry(0) Rz(-pi/2).
    RowMatrix r{};
    VIEW_ROTATION_GL({0, 0, 0}, {0, 0, 10}, 0.0f, r, {0, 0, 0});
    const float want[3][3] = {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(r[i][j], want[i][j], 1e-6) << i << "," << j;
}

}  // namespace

namespace {

// A store of the given node points; nodes marked deleted carry state -1.
ModelStore nodes_at(std::initializer_list<std::array<float, 4>> points)
{
    ModelStore s;
    for (const auto& p : points) {
        NodeRecord n;
        n.x = p[0], n.y = p[1], n.z = p[2];
        n.state = int(p[3]);
        s.node_array.push_back(n);
    }
    s.counts.n_node = int(s.node_array.size());
    return s;
}

// The eye on the target (a case without a view direction): the box of the
// live nodes 0..1000 x 0..600 x 0..350 (a deleted node far out does not
// count) in a 400 x 300 window. Worked in double: centre (500, 300, 175),
// half side r = 500, eye = centre + 20 r (0.6, 0.7, 0.4), scale
// D = 0.45 x 300 / (sqrt 3 x 500); the corner (1000, 600, 350) projected
// through R = Rx(e) Rz(az + pi/2) with az = pi/2 - atan(dx/dy) and
// e = atan(dz / hypot(dx, dy)) of eye - target.
TEST(PerspectiveFit, AnEyeOnTheTargetIsFittedToTheBoxOfTheLiveNodes)
{
    ModelStore s = nodes_at({{0, 0, 0, 0}, {1000, 0, 0, 1}, {1000, 600, 0, 0}, {0, 600, 350, 0},
                             {1000, 600, 350, 0}, {9000, 9000, 9000, -1}});
    ModelView v;
    v.PerspectiveScale = 0.3f;   // frame3's start-up scale
    Point3 eye{};
    ASSERT_TRUE(fit_perspective_on_target(v, eye, s, 400, 300));

    const double c[3] = {500, 300, 175}, r = 500, far = 20 * r;
    const double e[3] = {c[0] + 0.6 * far, c[1] + 0.7 * far, c[2] + 0.4 * far};
    const double D = 0.45 * 300 / (std::sqrt(3.0) * r);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(eye[std::size_t(k)], e[k], 1e-2);
        EXPECT_NEAR(v.ViewTarget[std::size_t(k)], c[k], 1e-3);
        EXPECT_NEAR(v.RotationCentre[std::size_t(k)], c[k], 1e-3);
    }
    EXPECT_NEAR(v.PerspectiveScale, D, 1e-6);

    const double dx = e[0] - c[0], dy = e[1] - c[1], dz = e[2] - c[2];
    const double dist = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double az = std::numbers::pi / 2 - std::atan(dx / dy), el = std::atan(dz / std::hypot(dx, dy));
    const double th = az + std::numbers::pi / 2;
    const double z0[3] = {std::cos(th), -std::sin(th), 0}, z1[3] = {std::sin(th), std::cos(th), 0};
    const double row0[3] = {z0[0], z0[1], z0[2]};
    const double row1[3] = {std::cos(el) * z1[0], std::cos(el) * z1[1], -std::sin(el)};
    const double row2[3] = {std::sin(el) * z1[0], std::sin(el) * z1[1], std::cos(el)};
    const auto hand = [&](const double (&p)[3], double& x, double& y) {
        const double w[3] = {p[0] - c[0], p[1] - c[1], p[2] - c[2]};
        const auto dot = [&w](const double (&a)[3]) { return a[0] * w[0] + a[1] * w[1] + a[2] * w[2]; };
        const double depth = (dot(row1) + 1) / dist + 1 / D;
        x = 200 + dot(row0) / depth;
        y = 150 - dot(row2) / depth;
    };
    PROJECT_NODES(s.node_array, s.counts.n_node, v.PerspectiveTransform, DrawRect{0, 400, 0, 300}, 0, 0, {}, 0,
                  v.RotationCentre);
    double x = 0, y = 0;
    hand({1000, 600, 350}, x, y);
    EXPECT_NEAR(s.node_array[4].window_x, x, 0.05);
    EXPECT_NEAR(s.node_array[4].window_y, y, 0.05);
    // Every corner of the box stays inside the window.
    for (double bx : {0.0, 1000.0})
        for (double by : {0.0, 600.0})
            for (double bz : {0.0, 350.0}) {
                hand({bx, by, bz}, x, y);
                EXPECT_GT(x, 0.0);
                EXPECT_LT(x, 400.0);
                EXPECT_GT(y, 0.0);
                EXPECT_LT(y, 300.0);
            }
}

TEST(PerspectiveFit, ANamedDirectionOrNoModelKeepsTheView)
{
    struct Case { const char* what; ModelStore store; Point3 eye; };
    const Case cases[] = {
        {"a direction named", nodes_at({{0, 0, 0, 0}, {1000, 600, 350, 0}}), {0, -5000, 0}},
        {"no node", nodes_at({}), {0, 0, 0}},
        {"only deleted nodes", nodes_at({{0, 0, 0, -1}, {1000, 0, 0, -1}}), {0, 0, 0}},
        {"every node at one point", nodes_at({{5, 5, 5, 0}, {5, 5, 5, 0}}), {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelView v;
        v.PerspectiveScale = 0.3f;
        v.RotationCentre = {1, 2, 3};
        Point3 eye = c.eye;
        EXPECT_FALSE(fit_perspective_on_target(v, eye, c.store, 400, 300));
        EXPECT_EQ(eye, c.eye);
        EXPECT_EQ(v.ViewTarget, (Point3{0, 0, 0}));
        EXPECT_EQ(v.RotationCentre, (Point3{1, 2, 3}));
        EXPECT_EQ(v.PerspectiveScale, 0.3f);
    }
}

}  // namespace
