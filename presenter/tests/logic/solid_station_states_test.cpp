// The deflected member: station rotations are rotations (orthonormal,
// determinant 1, the product Rx Ry Rz built by hand), the Hermite shape
// columns are the derivatives of their cubics (finite differences), the
// station states reproduce any cubic deflection exactly (closed form), and
// the rings stand where the drawing type puts them, square to the drawn
// (magnified) axis.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "presenter/solid/item_placement.h"
#include "presenter/solid/station_states.h"

using namespace dynview;

namespace {

using M3 = std::array<std::array<double, 3>, 3>;

M3 mul(const M3& a, const M3& b)
{
    // The zero start matters, because the innermost loop adds its products onto each entry.
    M3 c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
    return c;
}

M3 rx(double t) { return M3{{{1, 0, 0}, {0, std::cos(t), -std::sin(t)}, {0, std::sin(t), std::cos(t)}}}; }
// A positive angle turns local x towards minus z here: the image of (1, 0, 0) is (cos t, 0, -sin
// t).
M3 ry(double t) { return M3{{{std::cos(t), 0, std::sin(t)}, {0, 1, 0}, {-std::sin(t), 0, std::cos(t)}}}; }
M3 rz(double t) { return M3{{{std::cos(t), -std::sin(t), 0}, {std::sin(t), std::cos(t), 0}, {0, 0, 1}}}; }

// A cubic and its slope.
struct Cubic {
    double a, b, c, d;
    // Horner form, with a as the coefficient of the highest power and d as the value at x = 0.
    double at(double x) const { return ((a * x + b) * x + c) * x + d; }
    double slope(double x) const { return (3 * a * x + 2 * b) * x + c; }
};

}  // namespace

TEST(RotationMatrix, IsTheProductOfAxisRotations)
{
    const std::array<float, 3> angles[] = {{0, 0, 0}, {0.3f, -0.2f, 1.1f}, {-2.5f, 1.4f, 0.7f}, {3.0f, 3.0f, -3.0f}};
    for (const auto& a : angles) {
        SCOPED_TRACE(testing::Message() << a[0] << " " << a[1] << " " << a[2]);
        std::array<float, 9> m{};
        ROTATION_MATRIX(a, m);
        // The second angle enters with its sign reversed, so a positive a[1] tips local x towards
        // plus z, to (cos, 0, sin). That is the sense of a slope dw/dx, which is what the station
        // states carry in rotation[1].
        const M3 want = mul(rx(a[0]), mul(ry(-a[1]), rz(a[2])));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(m[3 * r + c], want[r][c], 2e-7);
        // Orthonormal rows, determinant 1.
        for (int r = 0; r < 3; ++r)
            for (int s = 0; s < 3; ++s) {
                double dot = 0;
                for (int c = 0; c < 3; ++c) dot += double(m[3 * r + c]) * m[3 * s + c];
                EXPECT_NEAR(dot, r == s ? 1.0 : 0.0, 1e-6);
            }
        // Orthonormal rows alone would also admit a reflection; expanding along the first row and
        // finding +1 rules that out.
        const double det = double(m[0]) * (double(m[4]) * m[8] - double(m[5]) * m[7]) -
                           double(m[1]) * (double(m[3]) * m[8] - double(m[5]) * m[6]) +
                           double(m[2]) * (double(m[3]) * m[7] - double(m[4]) * m[6]);
        EXPECT_NEAR(det, 1.0, 1e-6);
    }
}

TEST(StationShapes, DerivativeColumnsMatchFiniteDifferences)
{
    // Central differences with a compromise step. The truncation error for the Hermite cubics is
    // about 12 h^2 / 6 = 2e-6, while float rounding of the table entries divided by 2h gives some
    // 3e-5. A much smaller h would push the rounding past the 2e-4 tolerance.
    const double h = 1e-3;
    for (double x : {0.1, 0.37, 0.5, 0.81}) {
        StationTables t;
        HERMITE_SHAPE(static_cast<float>(x - h), 1, t);
        HERMITE_SHAPE(static_cast<float>(x + h), 2, t);
        HERMITE_SHAPE(static_cast<float>(x), 3, t);
        for (int c = 0; c < 4; ++c) {
            // This relies on the four shape columns from H1 and the four slope columns from D1
            // being consecutive and in the same order. The slopes are taken with respect to the
            // fraction x, not the length along a member.
            const auto shape = static_cast<StationColumn>(H1 + c), slope = static_cast<StationColumn>(D1 + c);
            const double fd = (double(t.at(shape, 2)) - t.at(shape, 1)) / (2 * h);
            EXPECT_NEAR(t.at(slope, 3), fd, 2e-4) << "x " << x << " column " << c;
        }
        // The linear weights sum to 1, so equal end values give a constant along the member.
        EXPECT_NEAR(t.at(N1, 3) + t.at(N2, 3), 1.0, 1e-7);
        EXPECT_NEAR(t.at(H1, 3) + t.at(H3, 3), 1.0, 1e-6);   // partition of unity
    }
}

TEST(StationStates, ReproduceCubicDeflectionsExactly)
{
    const float length = 4.0f;
    // Two end values and two end slopes fix a cubic uniquely, so interpolation has to return these
    // curves at any station, whatever the division count.
    const Cubic v{0.002, -0.01, 0.015, 0.02}, w{-0.001, 0.004, -0.006, -0.01};
    // End values: u linear, v with theta_z = dv/dx, w with theta_y = -dw/dx.
    std::array<float, 12> d{};
    // Entries 0 to 5 belong to end i and 6 to 11 to end j, each as three displacements followed by
    // three rotations. At x = 4, v gives d[7] = 0.048 and d[11] = 0.031.
    d[0] = 0.001f, d[6] = 0.003f;
    d[1] = float(v.at(0)), d[5] = float(v.slope(0)), d[7] = float(v.at(length)), d[11] = float(v.slope(length));
    d[2] = float(w.at(0)), d[4] = float(-w.slope(0)), d[8] = float(w.at(length)), d[10] = float(-w.slope(length));
    d[3] = 0.01f, d[9] = -0.03f;
    for (std::int32_t m : {1, 4, 10, 30}) {
        SCOPED_TRACE(m);
        StationTables t;
        HERMITE_TABLE(m, t);
        std::vector<StationState> s(static_cast<std::size_t>(m) + 1);
        // The factor 2 scales displacements and rotations but not the position. Halfway along, u
        // is 2 * 0.002 = 0.004 and the twist is 2 * (0.01 - 0.02) = -0.02.
        ASSERT_TRUE(MEMBER_STATION_STATES(s, m, t, d, length, 2.0f));
        for (std::int32_t k = 0; k <= m; ++k) {
            const double x = double(length) * k / m, f = double(k) / m;
            const StationState& st = s[static_cast<std::size_t>(k)];
            EXPECT_NEAR(st.position, x, 1e-5);
            EXPECT_NEAR(st.displacement[0], 2 * (0.001 + 0.002 * f), 1e-7);
            EXPECT_NEAR(st.displacement[1], 2 * v.at(x), 1e-6);
            EXPECT_NEAR(st.displacement[2], 2 * w.at(x), 1e-6);
            EXPECT_NEAR(st.rotation[0], 2 * (0.01 - 0.04 * f), 1e-7);
            // The end values hold theta_y = -dw/dx, yet the state is expected to hold +dw/dx, so
            // the sign is turned on the way.
            EXPECT_NEAR(st.rotation[1], 2 * w.slope(x), 1e-6);   // dw/dx, magnified
            EXPECT_NEAR(st.rotation[2], 2 * v.slope(x), 1e-6);   // dv/dx, magnified
        }
    }
    // The segment routine agrees at its two entries.
    StationTables t;
    // Segment 10 reads table entries 11 and 12, that is k + 1 and k + 2. The fractions 0.25 and
    // 0.6 of the length 4 are x = 1.0 and 2.4.
    HERMITE_SHAPE(static_cast<float>(0.25), 11, t);
    HERMITE_SHAPE(static_cast<float>(0.6), 12, t);
    std::array<StationState, 2> seg;
    ASSERT_TRUE(SEGMENT_STATION_STATES(seg, 10, t, d, length, 1.0f));
    EXPECT_NEAR(seg[0].position, 1.0, 1e-6);
    EXPECT_NEAR(seg[1].displacement[1], v.at(2.4), 1e-6);
    EXPECT_NEAR(seg[1].rotation[1], w.slope(2.4), 1e-6);
}

TEST(StationStates, RefusalsWriteNothing)
{
    StationTables t;
    std::array<float, 12> d{};
    // The position 7 is a sentinel that would show a write to the first station by a refused call.
    // Five stations suffice for m = 4, since m divisions need m + 1.
    std::vector<StationState> s(5, StationState{7.0f, {}, {}});
    EXPECT_FALSE(MEMBER_STATION_STATES(s, 5, t, d, 1.0f, 1.0f));   // room for m = 4 only
    EXPECT_FALSE(MEMBER_STATION_STATES(s, 4, t, d, 0.0f, 1.0f));   // no length
    EXPECT_FALSE(MEMBER_STATION_STATES(s, 0, t, d, 1.0f, 1.0f));
    EXPECT_EQ(s[0].position, 7.0f);
    std::array<StationState, 2> seg;
    EXPECT_FALSE(SEGMENT_STATION_STATES(seg, 99, t, d, 1.0f, 1.0f));   // entries 100, 101 do not exist
}

namespace {

// A member along the unit vector (0.6, 0.8, 0) with local z up.
MemberFrame frame()
{
    MemberFrame f;
    // Stored by rows, so the local axes are the columns: x is (0.6, 0.8, 0) and y is (-0.8, 0.6,
    // 0).
    f.axes = {0.6f, -0.8f, 0.0f, 0.8f, 0.6f, 0.0f, 0.0f, 0.0f, 1.0f};
    f.end_i = {1.0f, 2.0f, 3.0f};
    f.centre = {0.5f, 0.5f, 0.5f};
    f.scale = 0.5f;
    for (std::size_t r = 0; r < 3; ++r) f.view[r][r] = 1.0f;
    return f;
}

// A square outline of half width 0.1 with end offset e.
std::vector<float> square(float e, std::size_t rings)
{
    // Just the first ring gets an outline; the 99 in the later rings must be overwritten by the
    // routine, or the comparisons at those stations fail.
    std::vector<float> p(12 * rings, 99.0f);
    const float yz[4][2] = {{0.1f, 0.1f}, {0.1f, -0.1f}, {-0.1f, -0.1f}, {-0.1f, 0.1f}};
    for (std::size_t k = 0; k < 4; ++k) {
        p[3 * k] = e;
        p[3 * k + 1] = yz[k][0];
        p[3 * k + 2] = yz[k][1];
    }
    return p;
}

}  // namespace

TEST(DeflectedRings, DrawingTypesPlaceTheEndRings)
{
    const std::int32_t m = 4;
    StationTables t;
    HERMITE_TABLE(m, t);
    // The member keeps the address of the table, so t has to outlive it.
    const DeflectedMember member{{}, 3.0f, 1.0f, m, &t};
    const MemberFrame f = frame();
    struct Case { int type; float first_x, last_x; };
    // With the offset -0.1, type 0 lengthens the member at both ends and type 1 shortens it, while
    // type 2 is given no offset. The rings between are evenly spread: ring 1 of type 0 stands at
    // -0.1 + 3.2 / 4 = 0.7.
    const Case cases[] = {{0, -0.1f, 3.1f}, {1, 0.1f, 2.9f}, {2, 0.0f, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<float> points = square(c.type == 2 ? -0.0f : -0.1f, m + 1), world(points.size());
        ASSERT_TRUE(DEFLECTED_MEMBER_RINGS(member, 4, points, f, c.type, world));
        for (std::int32_t k = 0; k <= m; ++k) {
            const float x = c.first_x + (c.last_x - c.first_x) * float(k) / float(m);
            const Point3 want = member_world(f, Point3{x, -0.1f, 0.1f});
            for (std::size_t q = 0; q < 3; ++q) {
                // Index 9 is the fourth outline point, (-0.1, 0.1). Both buffers must end up in
                // world coordinates, so the outline passed in points is replaced.
                EXPECT_NEAR(points[12 * std::size_t(k) + 9 + q], want[q], 1e-6) << "ring " << k;
                EXPECT_NEAR(world[12 * std::size_t(k) + 9 + q], want[q], 1e-6) << "ring " << k;
            }
        }
    }
}

TEST(DeflectedRings, RingsStaySquareToTheMagnifiedAxis)
{
    const std::int32_t m = 10;
    const float length = 5.0f, magnification = 10.0f;
    const Cubic v{0.0001, -0.0005, 0.001, 0.0};
    std::array<float, 12> d{};
    d[5] = float(v.slope(0)), d[7] = float(v.at(length)), d[11] = float(v.slope(length));
    StationTables t;
    HERMITE_TABLE(m, t);
    const DeflectedMember member{d, length, magnification, m, &t};
    MemberFrame f;
    f.axes = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (std::size_t r = 0; r < 3; ++r) f.view[r][r] = 1.0f;
    std::vector<float> points = square(0.0f, m + 1), world(points.size());
    ASSERT_TRUE(DEFLECTED_MEMBER_RINGS(member, 4, points, f, 2, world));
    for (std::int32_t k = 0; k <= m; ++k) {
        const double x = double(length) * k / m;
        // At x = 5 the slope is 0.0035, magnified 0.035. Rings turned by the unmagnified slope
        // would be about 0.03 off square, far beyond the 1e-3 allowed.
        const double slope = magnification * v.slope(x);
        const double tx = 1 / std::hypot(1.0, slope), ty = slope / std::hypot(1.0, slope);
        const std::size_t r = 12 * std::size_t(k);
        // Across the ring: point 1 minus point 2 of the square lies along y.
        const double qx = world[r] - world[r + 6], qy = world[r + 1] - world[r + 7];
        const double q = std::hypot(qx, qy);
        EXPECT_LT(std::fabs(qx * tx + qy * ty) / q, 1e-3) << "station " << k;
        // The ring centre follows the magnified deflection.
        EXPECT_NEAR(0.5 * (world[r + 1] + world[r + 7]), magnification * v.at(x), 1e-5);
    }
}

TEST(DeflectedRings, ZeroDeflectionIsTheStraightMemberAndRefusals)
{
    const std::int32_t m = 3;
    StationTables t;
    HERMITE_TABLE(m, t);
    const DeflectedMember member{{}, 3.0f, 5.0f, m, &t};
    const MemberFrame f = frame();
    std::vector<float> points = square(-0.0f, m), world(points.size());
    EXPECT_FALSE(DEFLECTED_MEMBER_RINGS(member, 4, points, f, 2, world));   // room for 3 rings only
    // An untouched buffer still holds zero here, whereas the transformed corner would have x =
    // 0.21.
    EXPECT_EQ(points[0], -0.0f);
    points = square(-0.0f, m + 1);
    world.assign(points.size(), 0.0f);
    ASSERT_TRUE(DEFLECTED_MEMBER_RINGS(member, 4, points, f, 2, world));
    // Ring 2 of three divisions over length 3 stands at x = 2, and its first point begins at index
    // 2 * 12 = 24. The magnification 5 has nothing to act on.
    const Point3 want = member_world(f, Point3{2.0f, 0.1f, 0.1f});
    EXPECT_NEAR(points[24], want[0], 1e-6);
    EXPECT_NEAR(points[25], want[1], 1e-6);

    // Section layers at a station beyond the member sit at its end.
    std::vector<float> layer = {0, 0.1f, 0.2f, 0, -0.1f, 0.2f}, out(6);
    std::vector<float> lw(6);
    const std::vector<std::int32_t> counts = {1, 1};
    ASSERT_TRUE(PLACE_FIBRE_SECTIONS(member, layer, f, counts, {0.0f, 0.0f}, lw));
    // The two single-point groups are expected 0.045 inside either end: 2.955 = 3 - 0.045.
    EXPECT_NEAR(lw[0], member_world(f, Point3{0.045f, 0.1f, 0.2f})[0], 1e-6);
    EXPECT_NEAR(lw[3], member_world(f, Point3{2.955f, -0.1f, 0.2f})[0], 1e-6);
    std::vector<StationState> states(m + 1);
    MEMBER_STATION_STATES(states, m, t, member.end_values, member.length, 1.0f);
    const std::vector<float> group = {0, 0, 0};
    // The station is a fraction of the length, held to 0 ... 1: 1.7 gives 3.0 rather than 5.1, and
    // -0.2 gives 0. The result stays in local coordinates, without the frame's offset or scale.
    STATION_PLACEMENT(states, m, 1.7f, 3.0f, group, out);
    EXPECT_FLOAT_EQ(out[0], 3.0f);
    STATION_PLACEMENT(states, m, -0.2f, 3.0f, group, out);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
}
