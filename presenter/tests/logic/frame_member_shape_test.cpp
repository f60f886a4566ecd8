// Deflected members: the Hermite tables against their hand values, the
// member curve against the cubic beam shape, rigid-body motion staying
// straight, and the projected curve and stretch ends.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "presenter/frame/member_shape.h"

namespace {

using dynview::Point3;
using dynview::StationTables;
using dynview::ViewTransform;

TEST(FrameMemberShape, HermiteTablesHoldTheShapeFunctionsAndTheirSlopes)
{
    struct Case { float xi; std::array<float, 10> v; };
    const Case cases[] = {
        {0.0f, {1, 0, 1, 0, 0, 0, 0, 1, 0, 0}},
        {1.0f, {0, 1, 0, 0, 1, 0, 0, 0, 0, 1}},
        {0.5f, {0.5f, 0.5f, 0.5f, 0.125f, 0.5f, -0.125f, -1.5f, -0.25f, 1.5f, -0.25f}},
    };
    for (const Case& c : cases) {
        StationTables t;
        dynview::HERMITE_SHAPE(c.xi, 7, t);
        for (int k = 0; k < 10; ++k) EXPECT_NEAR(t.at(k + 1, 7), c.v[static_cast<std::size_t>(k)], 1e-7) << c.xi << " " << k;
        StationTables six;
        six.t[6][6] = 42.0f;
        dynview::HERMITE_SHAPE_VALUES(c.xi, 7, six);
        EXPECT_EQ(six.t[6][6], 42.0f);   // the slopes are not written
        EXPECT_NEAR(six.at(4, 7), c.v[3], 1e-7);
    }
}

std::array<float, 12> ends_with(std::initializer_list<std::pair<int, float>> values)
{
    std::array<float, 12> e{};
    for (auto [k, v] : values) e[static_cast<std::size_t>(k)] = v;
    return e;
}

TEST(FrameMemberShape, DeflectionFollowsTheCubicBeamShape)
{
    StationTables t;
    dynview::HERMITE_TABLE(10, t);
    const float L = 5.0f, r = 0.01f;
    // Slot order: end i u v w thx thy thz (0..5), end j (6..11).
    struct Case { std::array<float, 12> E; int comp; double sign; };
    const Case cases[] = {
        {ends_with({{5, r}}), 1, +1.0},    // thz_i bends v
        {ends_with({{4, r}}), 2, -1.0},    // thy_i bends w the other way
    };
    for (const Case& c : cases) {
        std::vector<float> x(9), d(27);
        dynview::MEMBER_DEFLECTED_SHAPE(x, d, 10, t, c.E, L);
        for (int k = 1; k <= 9; ++k) {
            const double xi = k / 10.0;
            EXPECT_NEAR(x[static_cast<std::size_t>(k - 1)], xi * L, 1e-6);
            // Closed form of an end rotation: L r (xi - 2 xi^2 + xi^3).
            EXPECT_NEAR(d[static_cast<std::size_t>(3 * (k - 1) + c.comp)], c.sign * L * r * (xi - 2 * xi * xi + xi * xi * xi), 1e-8);
            EXPECT_EQ(d[static_cast<std::size_t>(3 * (k - 1))], 0.0f);
        }
    }
    // n = 2: one point at mid-span, 0.125 L r = 0.00625.
    StationTables two;
    dynview::HERMITE_TABLE(2, two);
    std::vector<float> x(1), d(3);
    dynview::MEMBER_DEFLECTED_SHAPE(x, d, 2, two, ends_with({{5, r}}), L);
    EXPECT_NEAR(d[1], 0.00625, 1e-8);
    dynview::MEMBER_DEFLECTED_SHAPE(x, d, 2, two, ends_with({{4, r}}), L);
    EXPECT_NEAR(d[2], -0.00625, 1e-8);
    dynview::MEMBER_DEFLECTED_SHAPE(x, d, 2, two, ends_with({{5, r}, {11, r}}), L);
    EXPECT_NEAR(d[1], 0.0, 1e-9);   // equal end rotations cancel at mid-span
    // n = 1 writes nothing.
    std::vector<float> keep(3, -1.0f), kx(1, -1.0f);
    dynview::MEMBER_DEFLECTED_SHAPE(kx, keep, 1, two, ends_with({{5, r}}), L);
    EXPECT_EQ(keep, std::vector<float>(3, -1.0f));
}

TEST(FrameMemberShape, Mat3VecTurnsRowByRow)
{
    Point3 out{};
    dynview::MAT3_VEC(std::array<float, 9>{1, 0, 0, 0, 0, 1, 0, -1, 0}, {1, 2, 3}, out);
    EXPECT_EQ(out, (Point3{1, 3, -2}));
}

// A parallel view: window x = model x, window y = -(model y).
ViewTransform plan_view()
{
    ViewTransform T{};
    T[0] = {1, 0, 0, 0};
    T[1] = {0, 0, 1, 0};
    T[2] = {0, 1, 0, 0};
    T[3] = {0, 0, 0, 1};
    return T;
}

struct OneMember {
    std::vector<float> X = {0, 0, 0, 5, 0, 0};
    std::vector<std::int32_t> ends = {1, 2};
    std::vector<float> steps = std::vector<float>(24, 0.0f);   // two steps
    std::array<float, 9> R{1, 0, 0, 0, 1, 0, 0, 0, 1};
    dynview::MemberCurveInput in() const { return {steps, X, ends, 1}; }
    float* step2() { return steps.data() + 12; }
};

TEST(FrameMemberShape, ProjectedCurveBendsWithTheEndRotation)
{
    OneMember m;
    m.step2()[5] = 0.01f;   // thz_i at step 2
    StationTables t;
    dynview::HERMITE_TABLE(10, t);
    const ViewTransform T = plan_view();
    struct Case { int dir; double factor; };
    for (const Case& c : {Case{0, 1.0}, Case{2, 1.0}, Case{1, 0.0}, Case{4, 0.0}}) {
        std::vector<float> out(58, -1.0f);
        dynview::PROJECT_DEFLECTED_MEMBERS(2, m.in(), T, out, {0, 0, 0, 0}, 100.0f, {0, 0, 0}, c.dir, 0, 10, t, 5.0f, m.R);
        for (int k = 1; k <= 9; ++k) {
            const double xi = k / 10.0;
            EXPECT_NEAR(out[static_cast<std::size_t>(2 * (k - 1))], 5.0 * xi, 1e-5);
            EXPECT_NEAR(out[static_cast<std::size_t>(2 * (k - 1) + 1)],
                        -c.factor * 100.0 * 5.0 * 0.01 * (xi - 2 * xi * xi + xi * xi * xi), 1e-5);
        }
        EXPECT_EQ(out[18], -1.0f);   // nine points, nothing beyond
    }
    // The print twin at scale 2 about the same centre doubles the offsets.
    std::vector<float> a(18), b(18);
    dynview::PROJECT_DEFLECTED_MEMBERS(2, m.in(), T, a, {0, 0, 0, 0}, 100.0f, {0, 0, 0}, 0, 0, 10, t, 5.0f, m.R);
    dynview::PROJECT_DEFLECTED_MEMBERS_PRINT(2, m.in(), T, b, {0, 0, 0, 0}, 100.0f, {0, 0, 0}, 0, 0, 10, t, 5.0f,
                                             m.R, 2.0f);
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(b[i], 2.0f * a[i], 1e-5);
}

TEST(FrameMemberShape, RigidBodyMotionDrawsAStraightMember)
{
    OneMember m;
    // Both ends moved by (0.1, 0.2, 0) and the member turned by r about z:
    // v_j = L r, thz_i = thz_j = r.
    const float r = 0.02f, L = 5.0f;
    float* e = m.step2();
    e[0] = e[6] = 0.1f;
    e[1] = 0.2f, e[7] = 0.2f + L * r;
    e[5] = e[11] = r;
    StationTables t;
    dynview::HERMITE_TABLE(30, t);
    std::vector<float> out(58);
    dynview::PROJECT_DEFLECTED_MEMBERS(2, m.in(), plan_view(), out, {0, 0, 0, 0}, 10.0f, {0, 0, 0}, 0, 0, 30, t, L, m.R);
    // Ends at (1, -2) and (6, -2 - 10 L r): every point on that line.
    const double x0 = 1, y0 = -2, x1 = 6, y1 = -2 - 10.0 * L * r;
    for (int k = 0; k < 29; ++k) {
        const double x = out[static_cast<std::size_t>(2 * k)], y = out[static_cast<std::size_t>(2 * k + 1)];
        const double cross = (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0);
        EXPECT_NEAR(cross, 0.0, 1e-4) << k;
    }
}

TEST(FrameMemberShape, StretchEndsLieOnTheDeflectedCurve)
{
    OneMember m;
    m.step2()[5] = 0.01f;
    StationTables t;
    dynview::HERMITE_TABLE(10, t);
    const StationTables before = t;
    float xa = 0, ya = 0, xb = 0, yb = 0;
    // Layout 4, position 2: the stretch 0.45 .. 0.55 of the member.
    dynview::PROJECT_MEMBER_SEGMENT(4, 2, 2, m.in(), plan_view(), xa, ya, xb, yb, {0, 0, 0, 0}, 100.0f, {0, 0, 0}, 0, 0,
                                    10, t, 5.0f, m.R);
    auto v = [](double xi) { return 100.0 * 5.0 * 0.01 * (xi - 2 * xi * xi + xi * xi * xi); };
    EXPECT_NEAR(xa, 2.25, 1e-5);
    EXPECT_NEAR(ya, -v(0.45), 1e-5);
    EXPECT_NEAR(xb, 2.75, 1e-5);
    EXPECT_NEAR(yb, -v(0.55), 1e-5);
    for (int table = 0; table < 6; ++table)
        for (int k = 0; k < 9; ++k) EXPECT_EQ(t.t[static_cast<std::size_t>(table)][static_cast<std::size_t>(k)], before.t[static_cast<std::size_t>(table)][static_cast<std::size_t>(k)]);
}

}  // namespace
