// A member's rotation matrix against the product of the three elementary
// rotations, computed here in double precision, and its orthonormality.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "presenter/shell/member_rotation.h"

namespace {

using M3 = std::array<std::array<double, 3>, 3>;

M3 product(const M3& p, const M3& q)
{
    M3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) r[i][j] += p[i][k] * q[k][j];
    return r;
}

// Rz(c) Ry(b) Rx(a), angles in degrees.
M3 reference(double a, double b, double c)
{
    const double d = std::numbers::pi / 180.0;
    const double ca = std::cos(a * d), sa = std::sin(a * d), cb = std::cos(b * d), sb = std::sin(b * d);
    const double cc = std::cos(c * d), sc = std::sin(c * d);
    const M3 rz = {{{cc, -sc, 0}, {sc, cc, 0}, {0, 0, 1}}};
    const M3 ry = {{{cb, 0, sb}, {0, 1, 0}, {-sb, 0, cb}}};
    const M3 rx = {{{1, 0, 0}, {0, ca, -sa}, {0, sa, ca}}};
    return product(product(rz, ry), rx);
}

TEST(ShellMemberRotation, ProductOfElementaryRotations)
{
    const double angles[][3] = {{0, 0, 0}, {90, 0, 0}, {0, -45, 0}, {0, -90, 0}, {0, 0, 180},
                                {30, -20, 135}, {-60, 75, -100}};
    for (const auto& g : angles) {
        float m[9];
        dynview::MEMBER_ROTATION_MATRIX(float(g[0]), float(g[1]), float(g[2]), m);
        const M3 r = reference(g[0], g[1], g[2]);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                // The degree factor lies 1.5e-7 below pi / 180: a few millionths.
                EXPECT_NEAR(m[3 * i + j], r[i][j], 2e-5) << g[0] << " " << g[1] << " " << g[2] << " at " << i << j;
        for (int p = 0; p < 3; ++p)
            for (int q = 0; q < 3; ++q) {
                double dot = 0;
                for (int i = 0; i < 3; ++i) dot += double(m[3 * i + p]) * double(m[3 * i + q]);
                EXPECT_NEAR(dot, p == q ? 1.0 : 0.0, 1e-5);
            }
    }
}

TEST(ShellMemberRotation, RollOfAMemberAlongX)
{
    float m[9];
    dynview::MEMBER_ROTATION_MATRIX(90.0f, 0.0f, 0.0f, m);
    // Column 2 turns into +z, column 3 into -y.
    EXPECT_NEAR(m[1], 0.0f, 1e-5f);
    EXPECT_NEAR(m[4], 0.0f, 1e-5f);
    EXPECT_NEAR(m[7], 1.0f, 1e-5f);
    EXPECT_NEAR(m[2], 0.0f, 1e-5f);
    EXPECT_NEAR(m[5], -1.0f, 1e-5f);
    EXPECT_NEAR(m[8], 0.0f, 1e-5f);
    // A member rising at 45 degrees in the x-z plane: pitch -45.
    dynview::MEMBER_ROTATION_MATRIX(0.0f, -45.0f, 0.0f, m);
    EXPECT_NEAR(m[0], std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(m[6], std::sqrt(0.5f), 1e-5f);
}

}  // namespace
