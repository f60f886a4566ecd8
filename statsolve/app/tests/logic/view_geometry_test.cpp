// The structure window's geometry against the formulas written out here on
// their own (rotation builders, bilinear interpolation, the mark points, the
// perspective projection), on the cases that matter: vertical and reverse
// lines of sight, coincident points, empty rectangles, zero panel sides.
#include "statsolve/app/logic/view_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

using namespace statsolve::app;

namespace {

using M3 = std::array<std::array<double, 3>, 3>;

// Turns y towards z for a positive angle when the matrix multiplies a column vector.
M3 rot_x(double t) { return {{{1, 0, 0}, {0, std::cos(t), -std::sin(t)}, {0, std::sin(t), std::cos(t)}}}; }
// The sine signs are those of a turn of x towards z, the reverse of the usual right-handed turn
// about +y. The first eye angle is 0, so this matrix differs from the identity only in the cases
// with a nonzero offsets[0] (0.1 and 0.3); a swapped sign would show up there alone.
M3 rot_y(double t) { return {{{std::cos(t), 0, -std::sin(t)}, {0, 1, 0}, {std::sin(t), 0, std::cos(t)}}}; }
M3 rot_z(double t) { return {{{std::cos(t), -std::sin(t), 0}, {std::sin(t), std::cos(t), 0}, {0, 0, 1}}}; }

// Row by column, so in mul(a, b) the matrix b acts first on a column vector. The order of the
// factors matters to the callers.
M3 mul(const M3& a, const M3& b)
{
    // Starts at zero because the loop below accumulates into it with +=.
    M3 c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
    return c;
}

// The eye angles of the line from eye to target: first angle 0, elevation,
// azimuth, distance.
struct Angles { double first = 0, elevation = 0, azimuth = 0, distance = 0; };
// Worked case: eye (300, -800, 400), target at the origin gives d = (-300, 800, -400), h = 854.4,
// elevation atan(-400 / 854.4) = -0.438 and azimuth pi/2 - atan(-0.375) = 1.930.
Angles eye_angles(const Point3& eye, const Point3& target)
{
    const double dx = target[0] - eye[0], dy = target[1] - eye[1], dz = target[2] - eye[2];
    Angles a;
    a.distance = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Coincident points keep all angles at 0. Without this return the vertical branch below would
    // take h == 0 with dz == 0 and answer an elevation of -pi/2.
    if (a.distance == 0) return a;
    const double h = std::hypot(dx, dy);
    // A vertical line has no horizontal part to divide by, so the sign of dz chooses the angle: a
    // target above the eye gives +pi/2, one below it -pi/2.
    a.elevation = h == 0 ? (dz > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2) : std::atan(dz / h);
    // The branches rebuild the full-circle direction of (dx, dy) from atan, which alone covers
    // half a circle: dy > 0 lands in (0, pi), dy < 0 in (-pi, 0). With dy = 0 the sign of dx
    // decides between 0 and pi, and a vertical line (dx = 0 too) gets 0.
    if (dy > 0) a.azimuth = std::numbers::pi / 2 - std::atan(dx / dy);
    else if (dy < 0) a.azimuth = -std::numbers::pi / 2 - std::atan(dx / dy);
    else a.azimuth = dx < 0 ? std::numbers::pi : 0.0;
    return a;
}

// Pi/2 cut to eight digits, about 3e-8 short of the full value, which is far inside the 2e-6
// tolerance of the rotation checks.
constexpr double HALF_PI_SINGLE = 1.5707963;

}  // namespace

// The transform is checked part by part: the upper 3 x 3 block is the rotation, row 3 is the
// rotation's row 1 (the depth direction) over the distance, [3][3] is 1/distance + 1/scale, and
// [2][3] carries the scale itself. For the first case the turn about z is pi, so row 3 starts (0,
// -0.001, 0) and [3][3] is 0.001 + 1/60 = 0.01767.
TEST(ViewGeometry, ViewRotationsFollowTheEyeAngles)
{
    struct Case { Point3 eye, target; std::array<float, 3> offsets; float scale; };
    const Case cases[] = {
        {{0, -1000, 0}, {0, 0, 0}, {0, 0, 0}, 60},          // looking along +y
        {{300, -800, 400}, {0, 0, 0}, {0.1f, -0.2f, 0.3f}, 45},
        {{0, 0, 900}, {0, 0, 0}, {0, 0, 0}, 60},            // straight down: elevation -pi/2, azimuth 0
        {{0, 0, -900}, {0, 0, 0}, {0, 0.2f, 0}, 60},        // straight up
        {{500, 0, 0}, {0, 0, 0}, {0, 0, 0}, 60},            // dy = 0, target on the -x side: azimuth pi
        {{7, 7, 7}, {7, 7, 7}, {0.3f, 0.2f, 0.1f}, 30},     // eye on the target: offsets alone, far factor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.eye[0] << "," << c.eye[1] << "," << c.eye[2]);
        const Angles a = eye_angles(c.eye, c.target);
        // The turn about z acts first, then y, then x. The offsets are not in that order: [0]
        // belongs to the y turn, [1] to the elevation and [2] to the azimuth.
        const M3 r = mul(mul(rot_x(a.elevation + c.offsets[1]), rot_y(a.first + c.offsets[0])),
                         rot_z(a.azimuth + c.offsets[2] + HALF_PI_SINGLE));
        // The last case has distance 0 and takes the fixed factor 100000 in place of the
        // reciprocal.
        const double s = a.distance < 1e-5 ? 100000.0 : 1.0 / a.distance;
        ViewTransform t{};
        SET_VIEW_ROTATION_STATIC(c.eye, c.target, c.scale, t, c.offsets);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(t[i][j], r[i][j], 2e-6) << i << j;
        // The tolerance grows with s because single-precision error grows with the value: at s =
        // 100000 the entries are of that size and 2e-6 absolute could not be met. At ordinary
        // distances s is below 1 and the bound stays 2e-6.
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(t[3][j], s * r[1][j], 2e-6 * std::max(1.0, s));
        EXPECT_NEAR(t[3][3], s + 1.0 / c.scale, 1e-5 * std::max(1.0, s));
        EXPECT_EQ(t[2][3], c.scale);

        // The solid scene's rotation: every angle negated, no depth row.
        const M3 v = mul(mul(rot_x(-(a.elevation + c.offsets[1])), rot_y(-(a.first + c.offsets[0]))),
                         rot_z(-(a.azimuth + HALF_PI_SINGLE + c.offsets[2])));
        // Only the angles change sign; the factors stay in the order x, y, z. The result is
        // therefore in general not the transpose of r, which would need the reversed order as
        // well.
        RowMatrix solid{};
        VIEW_ROTATION_FROM_POINTS(c.eye, c.target, c.scale, solid, c.offsets);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(solid[i][j], v[i][j], 2e-6) << i << j;
    }
    // The eye at the target's height, no offsets: Rz(-(azimuth + pi/2)) alone.
    RowMatrix level{};
    VIEW_ROTATION_FROM_POINTS({0, -10, 0}, {0, 0, 0}, 1.0f, level, {0, 0, 0});
    // The line of sight runs along +y, so the azimuth is pi/2 and the whole turn is -pi; the x and
    // y turns are identities at elevation 0.
    const M3 z = rot_z(-(std::numbers::pi / 2 + HALF_PI_SINGLE));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(level[i][j], z[i][j], 2e-6);
}

// One transform serves three projections that differ in the displacement they add: the component
// chosen by the direction, the whole displacement whatever the direction, or none.
TEST(ViewGeometry, ProjectionsAboutTheRectangleCentre)
{
    ViewTransform t{};
    SET_VIEW_ROTATION_STATIC({200, -900, 300}, {0, 0, 0}, 50.0f, t, {0.1f, 0.0f, -0.2f});
    // Packed x, y, z per node, three nodes; disp has the same layout. The projected results hold
    // two floats per node.
    const std::vector<float> nodes = {0, 0, 0, 100, 50, -20, -30, 400, 10};
    const std::vector<float> disp = {1, 2, 3, -4, 5, -6, 7, 8, 9};
    const Point3 centre{10, -5, 2};
    // The perspective projection about the rectangle's centre: q = point -
    // centre, f = 1/(row3 . q + t33), 1/w taken as 100000 when |w| < 1e-5.
    const auto project = [&](const double* q, double cx, double cy, double& x, double& y) {
        const double d = t[3][0] * q[0] + t[3][1] * q[1] + t[3][2] * q[2] + t[3][3];
        // The sign is dropped near zero: a d of -0.000001 also gives +100000.
        const double f = std::fabs(d) < 1e-5 ? 100000.0 : 1.0 / d;
        x = cx + f * (t[0][0] * q[0] + t[0][1] * q[1] + t[0][2] * q[2]);
        // Subtracted, because pixel rows grow downwards while row 2 of the rotation points up in
        // the view.
        y = cy - f * (t[2][0] * q[0] + t[2][1] * q[1] + t[2][2] * q[2]);
    };
    struct Case { DrawRect rect; float pan_x, pan_y, magnification; int direction; };
    const Case cases[] = {
        {{0, 640, 0, 480}, 0, 0, 10, 0},
        {{0, 641, 0, 479}, 3, -2, 10, 1},    // odd sizes: the integer sum halved in floats
        {{0, 640, 0, 480}, 0, 0, 5, 2},
        {{0, 640, 0, 480}, 0, 0, 5, 3},
        {{0, 640, 0, 480}, 0, 0, 5, 4},      // none: the undeformed frame
        {{0, 0, 0, 0}, 12, 34, 1, 0},        // an empty rectangle centres on the pan offsets
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << " right " << c.rect.right);
        // The second case has cx = 0.5 x 641 + 3 = 323.5 and cy = 0.5 x 479 - 2 = 237.5; losing
        // the half pixel would fail the 1e-3 tolerance.
        const double cx = 0.5 * (c.rect.left + c.rect.right) + c.pan_x;
        const double cy = 0.5 * (c.rect.top + c.rect.bottom) + c.pan_y;
        std::vector<float> moved(6), offset(6), plain(6);
        PROJECT_NODES_DISP_STATIC(disp, nodes, 3, t, moved, c.rect, c.pan_x, c.pan_y, c.magnification, centre,
                                  c.direction);
        PROJECT_OFFSET_POINTS_STATIC(disp, nodes, 3, t, offset, c.rect, c.pan_x, c.pan_y, c.magnification, centre);
        PROJECT_NODES_CENTRED_STATIC(nodes, 3, t, plain, c.rect, c.pan_x, c.pan_y, centre);
        for (std::size_t n = 0; n < 3; ++n) {
            double q[3], all[3], still[3];
            for (std::size_t k = 0; k < 3; ++k) {
                // Direction 0 keeps every component, 1 to 3 keep x, y or z, and 4 matches no k, so
                // nothing moves. With direction 2 and magnification 5 the second node gives q =
                // (100 - 10, 50 + 25 + 5, -20 - 2) = (90, 80, -22).
                const bool kept = c.direction == 0 || c.direction == static_cast<int>(k) + 1;
                const double u = c.magnification * disp[3 * n + k];
                q[k] = nodes[3 * n + k] + (kept ? u : 0.0) - centre[k];
                all[k] = nodes[3 * n + k] + u - centre[k];
                still[k] = nodes[3 * n + k] - centre[k];
            }
            double x = 0, y = 0;
            project(q, cx, cy, x, y);
            EXPECT_NEAR(moved[2 * n], x, 1e-3);
            EXPECT_NEAR(moved[2 * n + 1], y, 1e-3);
            project(all, cx, cy, x, y);
            EXPECT_NEAR(offset[2 * n], x, 1e-3);
            EXPECT_NEAR(offset[2 * n + 1], y, 1e-3);
            project(still, cx, cy, x, y);
            EXPECT_NEAR(plain[2 * n], x, 1e-3);
            EXPECT_NEAR(plain[2 * n + 1], y, 1e-3);
        }
    }
    // The quad of a nodal-force arrow: the first four nodes of the same kernel.
    const std::array<float, 12> quad = {0, 0, 0, 100, 50, -20, -30, 400, 10, 5, 5, 5};
    // Four points of two coordinates each.
    std::array<float, 8> q_out{};
    std::vector<float> same(8);
    const DrawRect rect{0, 640, 0, 480};
    PROJECT_QUAD_STATIC(quad, q_out, t, rect, 0, 0, centre);
    PROJECT_NODES_CENTRED_STATIC(quad, 4, t, same, rect, 0, 0, centre);
    // Compared without a tolerance: the same input must give identical floats by either route.
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(q_out[k], same[k]);
}

TEST(ViewGeometry, MemberAxesAndLengths)
{
    // Nodes: 1 origin, 2 (300, 400, 0), 3 (0, 0, 500), 4 (0, 0, -500), 5 (100, -200, 200).
    Matrix1<float> xyz(3, 5);
    const float p[5][3] = {{0, 0, 0}, {300, 400, 0}, {0, 0, 500}, {0, 0, -500}, {100, -200, 200}};
    for (std::size_t j = 1; j <= 5; ++j)
        for (std::size_t k = 1; k <= 3; ++k) xyz(k, j) = p[j - 1][k - 1];
    // Node numbers count from 1; the rotation is in degrees, as the conversion further down shows.
    struct Member { int i, j; float rotation; };
    // The order is relied on below: members 2 and 5 are the turned versions of 1 and 6, member 4
    // points down, and member 7 joins a node to itself. A new member belongs at the end, with n
    // raised to match.
    const Member members[] = {{1, 2, 0}, {1, 2, 30}, {1, 3, 0}, {1, 4, 0}, {1, 5, 45}, {1, 5, 0}, {2, 2, 0}};
    const int n = 7;
    Matrix1<std::int32_t> ends(2, n);
    std::vector<float> rotations, lengths(n);
    for (int m = 0; m < n; ++m) {
        // The matrices index from 1 and the vectors from 0, hence m + 1 here and m - 1 where
        // lengths are read.
        ends(1, static_cast<std::size_t>(m + 1)) = members[m].i;
        ends(2, static_cast<std::size_t>(m + 1)) = members[m].j;
        rotations.push_back(members[m].rotation);
    }
    Matrix1<float> axes(9, n);
    SET_MEMBER_DISPLAY_AXES(n, xyz, axes, Vec1<float>(lengths.data(), lengths.size()), ends,
                            Vec1<const float>(rotations.data(), rotations.size()));
    // Column c of member m, row r: axes(3 (r - 1) + c, m).
    const auto col = [&](int m, int c) {
        // With r from 0 and c from 1, column 2 reads entries 2, 5 and 8 of the nine.
        std::array<double, 3> v{};
        for (int r = 0; r < 3; ++r) v[static_cast<std::size_t>(r)] = axes(static_cast<std::size_t>(3 * r + c), static_cast<std::size_t>(m));
        return v;
    };
    const auto dot = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    };
    // Stops at 6 because member 7 has length 0 and the expected direction d / len would divide by
    // it. Member 1 gives d = (300, 400, 0), len = 500 and local x = (0.6, 0.8, 0).
    for (int m = 1; m <= 6; ++m) {
        SCOPED_TRACE(m);
        const Member& mm = members[m - 1];
        double d[3], len = 0;
        for (int k = 0; k < 3; ++k) {
            d[k] = p[mm.j - 1][k] - p[mm.i - 1][k];
            len += d[k] * d[k];
        }
        len = std::sqrt(len);
        EXPECT_NEAR(lengths[static_cast<std::size_t>(m - 1)], len, 1e-3);
        const auto x = col(m, 1), y = col(m, 2), z = col(m, 3);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(x[static_cast<std::size_t>(k)], d[k] / len, 1e-6);
        // Orthonormal and right-handed: x cross y = z.
        EXPECT_NEAR(dot(x, y), 0, 1e-6);
        EXPECT_NEAR(dot(y, z), 0, 1e-6);
        EXPECT_NEAR(dot(y, y), 1, 1e-6);
        EXPECT_NEAR(x[1] * y[2] - x[2] * y[1], z[0], 1e-6);
        EXPECT_NEAR(x[2] * y[0] - x[0] * y[2], z[1], 1e-6);
    }
    // A rotation turns local y and z about local x by its angle.
    for (auto [turned, plain, degrees] : {std::array<int, 3>{2, 1, 30}, std::array<int, 3>{5, 6, 45}}) {
        // Each pair shares its end nodes, so local x is the same and only the turn differs. At 30
        // degrees the expected y is 0.866 y0 + 0.5 z0.
        const double t = degrees * std::numbers::pi / 180.0;
        const auto y0 = col(plain, 2), z0 = col(plain, 3), y1 = col(turned, 2);
        for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(std::fabs(y1[k]), std::fabs(std::cos(t) * y0[k] + std::sin(t) * z0[k]), 1e-5);
    }
    // Coincident end nodes: length 0 and local x downwards, like a member pointing down.
    EXPECT_EQ(lengths[6], 0.0f);
    const auto down = col(7, 1);
    EXPECT_NEAR(down[2], -1.0, 1e-6);
    EXPECT_NEAR(col(4, 1)[2], -1.0, 1e-6);   // the member pointing down
}

namespace {

// An opening's corners by bilinear interpolation over the panel's four
// corners, in the panel's plan frame turned by (c, s).
std::array<Point3, 4> opening_reference(const std::array<Point3, 4>& v, double w, double h,
                                        const std::array<float, 4>& rect, double c, double s)
{
    // The turn into the plan frame touches x and y alone. Undoing it at the end with the
    // transposed matrix works only if c and s are a true cosine and sine, as 0.6 and 0.8 are (0.36
    // + 0.64 = 1).
    std::array<std::array<double, 3>, 4> turned{};
    for (std::size_t i = 0; i < 4; ++i)
        turned[i] = {c * v[i][0] - s * v[i][1], s * v[i][0] + c * v[i][1], v[i][2]};
    std::array<Point3, 4> out{};
    // rect is the opening's start along the width and height, then its two sizes. The corners run
    // low-low, high-low, low-high, high-high: {100, 50, 200, 120} gives u = 100, 300, 100, 300 and
    // v = 50, 50, 170, 170.
    const double u[4] = {rect[0], rect[0] + rect[2], rect[0], rect[0] + rect[2]};
    const double vv[4] = {rect[1], rect[1], rect[1] + rect[3], rect[1] + rect[3]};
    for (std::size_t k = 0; k < 4; ++k) {
        double f[3];
        for (std::size_t q = 0; q < 3; ++q) {
            // The coefficients make the surface pass through the four corners: u = w, v = 0 gives
            // a0 + a1 w = corner 1, and u = w, v = h gives corner 3. Both sides must be nonzero
            // here, so the zero-sided panel is tested without this reference.
            const double a0 = turned[0][q], a1 = (turned[1][q] - turned[0][q]) / w,
                         a2 = (turned[2][q] - turned[0][q]) / h,
                         a3 = (turned[3][q] - turned[2][q] - turned[1][q] + turned[0][q]) / (w * h);
            f[q] = a0 + a1 * u[k] + a2 * vv[k] + a3 * u[k] * vv[k];
        }
        // Turns back by the transposed matrix, so the answer is in the same axes as the corners
        // passed in.
        out[k] = {static_cast<float>(c * f[0] + s * f[1]), static_cast<float>(-s * f[0] + c * f[1]),
                  static_cast<float>(f[2])};
    }
    return out;
}

}  // namespace

TEST(PanelGeometry, OpeningCornersInterpolateTheCorners)
{
    struct Case { std::array<Point3, 4> v; float w, h; std::array<float, 4> rect; float c, s; };
    const Case cases[] = {
        {{{{1, 2, 3}, {4, -1, 0}, {2, 2, 5}, {-3, 6, 1}}}, 600, 300, {100, 50, 200, 120}, 0.6f, 0.8f},
        {{{{1, 2, 3}, {4, -1, 0}, {2, 2, 5}, {-3, 6, 1}}}, 600, 300, {0, 0, 600, 300}, 1, 0},   // the corners
        {{{{2, 2, 2}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}}}, 500, 250, {10, 20, 30, 40}, 0, 1},      // equal corners
    };
    for (const Case& c : cases) {
        const auto ref = opening_reference(c.v, c.w, c.h, c.rect, c.c, c.s);
        std::array<Point3, 4> o{};
        PANEL_OPENING_POINTS(0, c.v[0], c.v[1], c.v[2], c.v[3], o[0], o[1], o[2], o[3], c.w, c.h, c.rect, c.c, c.s);
        for (std::size_t k = 0; k < 4; ++k)
            for (std::size_t q = 0; q < 3; ++q) EXPECT_NEAR(o[k][q], ref[k][q], 1e-4) << k << q;
    }
    // A panel side of length 0 gives finite corners: no slope along it.
    std::array<Point3, 4> o{};
    PANEL_OPENING_POINTS(0, {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, o[0], o[1], o[2], o[3], 0.0f, 0.0f,
                         {0, 0, 10, 10}, 1, 0);
    for (const Point3& p : o)
        for (float v : p) EXPECT_TRUE(std::isfinite(v));
    // With both slopes and the cross term gone, only the first corner is left, although the four
    // corners given differ.
    EXPECT_EQ(o[3], (Point3{0, 0, 0}));
}

TEST(PanelGeometry, CrossAndEndMarksFollowThePanel)
{
    const Point3 n1{0, 0, 0}, n2{600, 0, 0}, n3{0, 0, 300}, n4{600, 0, 300}, centre{300, 0, 150};
    const Point3 d1{1, 0, 0}, d2{2, 1, 0}, d3{0, 0, -1}, d4{3, 3, 3};
    RowMatrix r{};
    VIEW_ROTATION_FROM_POINTS({400, -900, 500}, {0, 0, 0}, 1.0f, r, {0, 0, 0});
    const float k = 0.5f;
    // Corners relative to the centre with the displacements magnified by g. At g = 20 the first
    // one is (0 - 300 + 20, 0, 0 - 150) = (-280, 0, -150).
    const auto marks = [&](float g) {
        std::array<std::array<double, 3>, 4> pts{};
        const Point3* n[4] = {&n1, &n2, &n3, &n4};
        const Point3* d[4] = {&d1, &d2, &d3, &d4};
        for (std::size_t i = 0; i < 4; ++i)
            for (std::size_t q = 0; q < 3; ++q) pts[i][q] = (*n[i])[q] - centre[q] + g * (*d[i])[q];
        return pts;
    };
    const auto lerp = [](const std::array<double, 3>& a, const std::array<double, 3>& b, double t) {
        return std::array<double, 3>{a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
    };
    // Sums down the columns of r, and has neither perspective nor a shift: the centre has been
    // taken off already.
    const auto view = [&](const std::array<double, 3>& q) {   // R transposed times k q
        std::array<double, 3> o{};
        for (std::size_t c = 0; c < 3; ++c) o[c] = k * (r[0][c] * q[0] + r[1][c] * q[1] + r[2][c] * q[2]);
        return o;
    };
    for (float g : {0.0f, 20.0f}) {
        SCOPED_TRACE(g);
        const auto p = marks(g);
        // The points lie on the two diagonals, corners 0-3 and 1-2, at 0.3 and 0.7 and just either
        // side of the crossing at 0.49 and 0.51. Without displacement the first is (-120, 0, -60)
        // and the second (-6, 0, 3). The sequence matters, since the results are compared index by
        // index.
        const std::array<double, 3> cross[8] = {lerp(p[0], p[3], 0.3), lerp(p[1], p[2], 0.51), lerp(p[0], p[3], 0.7),
                                                lerp(p[1], p[2], 0.49), lerp(p[1], p[2], 0.3), lerp(p[0], p[3], 0.51),
                                                lerp(p[1], p[2], 0.7), lerp(p[0], p[3], 0.49)};
        std::vector<float> out(24);
        int count = 0;
        PANEL_CROSS_MARK_POINTS(d1, d2, d3, d4, g, count, out, centre, n1, n2, n3, n4, k, r);
        // Asserted before the loop, so that the coordinates are compared only when all eight
        // points are reported.
        ASSERT_EQ(count, 8);
        for (std::size_t j = 0; j < 8; ++j)
            for (std::size_t q = 0; q < 3; ++q) EXPECT_NEAR(out[3 * j + q], view(cross[j])[q], 1e-3) << j;

        // The end mark: reference end near N1 (0.2 .. 0.26) or near N3 (0.74 .. 0.8).
        for (auto [flag, t1, t2, t3] : {std::array<double, 4>{0, 0.2, 0.26, 0.23}, std::array<double, 4>{1, 0.74, 0.8, 0.77}}) {
            // Both rounds pass the same two points, so the flag alone moves the mark. Its heights
            // are mirrored: 0.74 = 1 - 0.26, 0.8 = 1 - 0.2, 0.77 = 1 - 0.23.
            const Point3 ei{0, 0, 10}, ej{0, 0, 290};
            // A point 0.3 of the way across the panel at height t; j7 is its counterpart at 0.7.
            // With g = 0 and t = 0.23 it is (-120, 0, -81) before the view is applied.
            const auto h = [&](double t) { return lerp(lerp(p[0], p[1], 0.3), lerp(p[2], p[3], 0.3), t); };
            const auto j7 = [&](double t) { return lerp(lerp(p[0], p[1], 0.7), lerp(p[2], p[3], 0.7), t); };
            // Each half runs from a side edge at t1 to an inner tip at the middle height t3 and
            // back to the edge at t2, first on the side of corners 0 and 2, then on that of 1 and
            // 3.
            const std::array<double, 3> end[6] = {lerp(p[0], p[2], t1), h(t3), lerp(p[0], p[2], t2),
                                                  lerp(p[1], p[3], t1), j7(t3), lerp(p[1], p[3], t2)};
            std::vector<float> e(18);
            // The flag travels in an array of doubles beside the heights, hence the cast. count is
            // reused from the cross mark and must now come back as 6.
            PANEL_END_MARK_POINTS(static_cast<int>(flag), ei, ej, d1, d2, d3, d4, g, count, e, centre, n1, n2, n3, n4,
                                  k, r);
            ASSERT_EQ(count, 6);
            for (std::size_t j = 0; j < 6; ++j)
                for (std::size_t q = 0; q < 3; ++q) EXPECT_NEAR(e[3 * j + q], view(end[j])[q], 1e-3) << flag << j;
        }
    }
}
