// Member matrix congruences against explicit dense ones, G = Tᵀ K T with
// the whole 12 x 12 T written out; the member axes in single and double
// precision, and the solvers' axes in degrees against the library's trig.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "numeric/transforms.h"

namespace {

using Dense = std::vector<double>;   // column-major

// A random symmetric 12 x 12 whose blocks below the diagonal blocks hold
// `lower` instead: the congruences must not read them.
Dense random_symmetric(unsigned seed, double lower)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> v(-1.0, 1.0);
    Dense m(144);
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r <= c; ++r) m[r + 12 * c] = m[c + 12 * r] = v(gen);
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r < 12; ++r)
            if (r / 3 > c / 3 && r / 6 > c / 6) m[r + 12 * c] = lower;
    return m;
}

Dense dense_congruence(const Dense& K, const Dense& T)
{
    Dense out(144, 0.0);
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            double s = 0.0;
            for (int p = 0; p < 12; ++p)
                for (int q = 0; q < 12; ++q) s += T[p + 12 * i] * K[p + 12 * q] * T[q + 12 * j];
            out[i + 12 * j] = s;
        }
    return out;
}

// A proper rotation from three angles.
void rotation(double a, double b, double c, double* R)
{
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    const double cc = std::cos(c), sc = std::sin(c);
    const double X[9] = {1, 0, 0, 0, ca, sa, 0, -sa, ca};
    const double Y[9] = {cb, 0, -sb, 0, 1, 0, sb, 0, cb};
    const double Z[9] = {cc, sc, 0, -sc, cc, 0, 0, 0, 1};
    double XY[9];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            XY[i + 3 * j] = 0;
            for (int k = 0; k < 3; ++k) XY[i + 3 * j] += X[i + 3 * k] * Y[k + 3 * j];
        }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i + 3 * j] = 0;
            for (int k = 0; k < 3; ++k) R[i + 3 * j] += XY[i + 3 * k] * Z[k + 3 * j];
        }
}

TEST(Congruence3x3, EqualsDenseCongruenceAndTellsTheEndsApart)
{
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        double Li[9], Lj[9];
        rotation(0.3 * seed, -0.7 * seed, 1.1 * seed, Li);
        rotation(-0.2 * seed, 0.5, 2.0 * seed, Lj);   // another turn at the j end
        const Dense K = random_symmetric(seed, 1e300);
        Dense Ks = K;   // the symmetric matrix the congruence means
        for (int c = 0; c < 12; ++c)
            for (int r = c + 1; r < 12; ++r) Ks[r + 12 * c] = Ks[c + 12 * r];
        Dense T(144, 0.0);
        for (int blk = 0; blk < 4; ++blk)
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) T[(3 * blk + r) + 12 * (3 * blk + c)] = (blk < 2 ? Li : Lj)[r + 3 * c];
        Dense G(144);
        numeric::congruence_3x3(Mat1<const double>(K.data(), 12, 12), Mat1<const double>(Li, 3, 3),
                                Mat1<const double>(Lj, 3, 3), Mat1<double>(G, 12, 12));
        const Dense ref = dense_congruence(Ks, T);
        for (int k = 0; k < 144; ++k) EXPECT_NEAR(G[k], ref[k], 1e-12) << "term " << k;
    }
}

TEST(Congruence6x6, EqualsDenseCongruence)
{
    std::mt19937 gen(3);
    std::uniform_real_distribution<double> v(-2.0, 2.0);
    for (unsigned seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        Dense Ti(36), Tj(36);
        for (double& x : Ti) x = v(gen);
        for (double& x : Tj) x = v(gen);
        const Dense K = random_symmetric(seed + 10, 1e300);
        Dense Ks = K;
        for (int c = 0; c < 12; ++c)
            for (int r = c + 1; r < 12; ++r) Ks[r + 12 * c] = Ks[c + 12 * r];
        Dense T(144, 0.0);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c) {
                T[r + 12 * c] = Ti[r + 6 * c];
                T[(6 + r) + 12 * (6 + c)] = Tj[r + 6 * c];
            }
        Dense R(144);
        numeric::congruence_6x6(Mat1<const double>(K.data(), 12, 12), Mat1<const double>(Ti.data(), 6, 6),
                                Mat1<const double>(Tj.data(), 6, 6), Mat1<double>(R, 12, 12));
        const Dense ref = dense_congruence(Ks, T);
        for (int k = 0; k < 144; ++k) EXPECT_NEAR(R[k], ref[k], 1e-11) << "term " << k;
    }
}

// Member axes from a member's direction and roll, in both precisions: the
// first row of T is the unit direction, the rows are orthonormal, and the
// roll lifts local y out of the horizontal by its sine; checked against the
// direction itself and closed-form angles, not the routine's own output.
template <class Real>
void check_axes(double tolerance)
{
    struct Case { double dx, dy, dz, roll, azimuth, tilt; };
    const Case cases[] = {
        {1, 0, 0, 0, 0, 0},          {-2, 0, 0, 0, 180, 0},    {0, 3, 0, 30, 90, 0},
        {0, -1, 0, 0, -90, 0},       {1, 1, 0, 0, 45, 0},      {0, 0, 2, 0, 0, -90},
        {0, 0, -1, 45, 0, 90},       {1, 0, 1, 0, 0, -45},     {1, 1, std::sqrt(2.0), 60, 45, -45},
        {0, 0, 0, 0, 0, 90},         // coincident nodes: taken as pointing down
    };
    const Real half_pi = static_cast<Real>(std::numbers::pi / 2);
    const Real deg = static_cast<Real>(180.0 / std::numbers::pi);
    const Real rad = static_cast<Real>(std::numbers::pi / 180.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy << " " << c.dz << " roll " << c.roll);
        const numeric::MemberDirection<Real> d = numeric::member_direction(
            static_cast<Real>(c.dx), static_cast<Real>(c.dy), static_cast<Real>(c.dz), half_pi, deg);
        EXPECT_NEAR(d.azimuth, c.azimuth, 1e3 * tolerance);
        EXPECT_NEAR(d.tilt, c.tilt, 1e3 * tolerance);
        std::array<Real, 9> T{};
        numeric::axes_from_angles(static_cast<Real>(c.roll), d.tilt, d.azimuth, rad, T.data());
        auto t = [&](int i, int j) { return static_cast<double>(T[static_cast<std::size_t>((i - 1) + 3 * (j - 1))]); };
        const double length = std::sqrt(c.dx * c.dx + c.dy * c.dy + c.dz * c.dz);
        const std::array<double, 3> along = length > 0 ? std::array<double, 3>{c.dx / length, c.dy / length, c.dz / length}
                                                       : std::array<double, 3>{0, 0, -1};
        for (int j = 1; j <= 3; ++j) EXPECT_NEAR(t(1, j), along[static_cast<std::size_t>(j - 1)], tolerance);
        for (int a = 1; a <= 3; ++a)
            for (int b = 1; b <= 3; ++b) {
                double dot = 0;
                for (int j = 1; j <= 3; ++j) dot += t(a, j) * t(b, j);
                EXPECT_NEAR(dot, a == b ? 1.0 : 0.0, tolerance);
            }
        // Roll 0 keeps local y horizontal; a roll lifts it by sin(roll).
        EXPECT_NEAR(t(2, 3), std::cos(c.tilt * std::numbers::pi / 180) * std::sin(c.roll * std::numbers::pi / 180),
                    tolerance);
    }
}

TEST(MemberAxes, DoublePrecision) { check_axes<double>(1e-12); }
TEST(MemberAxes, SinglePrecision) { check_axes<float>(2e-6); }

// Sines and cosines in degrees: exactly 0 and ±1 at every multiple of 90
// (as far out as ±720 and at -0); elsewhere the library's of the angle in
// radians, to 1e-14 (the radians of 1000 degrees, 17.45, hold their own
// rounding of 2e-15).
TEST(SinCosDegrees, ExactAtMultiplesOf90AndTheLibrarysElsewhere)
{
    for (int k = -8; k <= 8; ++k) {
        SCOPED_TRACE(90 * k);
        double s = 7.0, c = 7.0;
        numeric::sin_cos_degrees(90.0 * k, s, c);
        const int q = ((k % 4) + 4) % 4;
        EXPECT_EQ(s, q == 1 ? 1.0 : q == 3 ? -1.0 : 0.0);
        EXPECT_EQ(c, q == 0 ? 1.0 : q == 2 ? -1.0 : 0.0);
    }
    double s = 7.0, c = 7.0;
    numeric::sin_cos_degrees(-0.0, s, c);
    EXPECT_EQ(s, 0.0);
    EXPECT_EQ(c, 1.0);
    for (const double a : {1e-9, 0.3, 30.0, 44.999, 45.0, 45.001, 89.9, 135.0, 179.99, 200.0, -37.5, -271.0, 1000.0}) {
        SCOPED_TRACE(a);
        numeric::sin_cos_degrees(a, s, c);
        EXPECT_NEAR(s, std::sin(a * std::numbers::pi / 180.0), 1e-14);
        EXPECT_NEAR(c, std::cos(a * std::numbers::pi / 180.0), 1e-14);
    }
}

// The solvers' axes: those of the display's arithmetic with π / 180 and
// π / 2 of the double, to 1e-15, for any direction and roll; exact along
// the global axes (their rows the member direction to the bit).
TEST(MemberAxes, InDegreesAgreeAndAreExactAlongTheGlobalAxes)
{
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> v(-3.0, 3.0), roll(-400.0, 400.0);
    for (int i = 0; i < 200; ++i) {
        const double dx = v(gen), dy = v(gen), dz = v(gen), r = roll(gen);
        const numeric::MemberDirection<double> d = numeric::member_direction_degrees(dx, dy, dz);
        const numeric::MemberDirection<double> e =
            numeric::member_direction(dx, dy, dz, std::numbers::pi / 2, 180.0 / std::numbers::pi);
        EXPECT_NEAR(d.azimuth, e.azimuth, 1e-12);
        EXPECT_NEAR(d.tilt, e.tilt, 1e-12);
        std::array<double, 9> T{}, U{};
        numeric::axes_from_degrees(r, d.tilt, d.azimuth, T.data());
        numeric::axes_from_angles(r, d.tilt, d.azimuth, std::numbers::pi / 180.0, U.data());
        for (std::size_t k = 0; k < 9; ++k) EXPECT_NEAR(T[k], U[k], 1e-15) << k;
    }
    for (const auto& [dx, dy, dz] : {std::array<double, 3>{2, 0, 0}, {-2, 0, 0}, {0, 3, 0}, {0, -3, 0}, {0, 0, 4},
                                     std::array<double, 3>{0, 0, -4}}) {
        SCOPED_TRACE(testing::Message() << dx << " " << dy << " " << dz);
        const numeric::MemberDirection<double> d = numeric::member_direction_degrees(dx, dy, dz);
        std::array<double, 9> T{};
        numeric::axes_from_degrees(0.0, d.tilt, d.azimuth, T.data());
        const double length = std::abs(dx + dy + dz);
        EXPECT_EQ(T[0], dx / length);
        EXPECT_EQ(T[3], dy / length);
        EXPECT_EQ(T[6], dz / length);
    }
}

}  // namespace
