/*
 * Turns node coordinates and member end nodes into lengths, direction angles and axis matrices,
 * and uses the matrices to lay out the local-axis arrows. member_angles is the common step:
 * MEMBER_AXIS_MATRICES feeds its angles straight into axes_from_angles, while MEMBER_AXIS_ANGLES
 * hands them out for a separate MEMBER_ROTATION_MATRIX call. The axis matrices must be filled
 * before MEMBER_AXIS_ARROWS reads them.
 */
#include "display/member_axes.h"

#include <cmath>

#include "numeric/transforms.h"

namespace dyn::disp {

namespace {

inline constexpr float DEG_PER_RAD_NUM = 180.0f;
// Differs from MEMBER_DEGREE in the last digit, so a matrix built here and one from
// MEMBER_ROTATION_MATRIX can differ slightly for the same angles.
inline constexpr float RAD_PER_DEG = 0.0174533f;

struct MemberAngles { float length = 0.0f, azimuth = 0.0f, elevation = 0.0f; };

bool node_in(const Mat1<const float>& xyz, std::int32_t n)
{
    return n >= 1 && static_cast<std::size_t>(n) <= xyz.cols();
}

MemberAngles member_angles(const Mat1<const float>& xyz, std::int32_t i, std::int32_t j)
{
    float d[3] = {0.0f, 0.0f, 0.0f};
    // Both nodes must exist; otherwise the difference stays zero and the member counts as one
    // without length.
    if (node_in(xyz, i) && node_in(xyz, j))
        for (int k = 0; k < 3; ++k) d[k] = xyz(k + 1, j) - xyz(k + 1, i);
    MemberAngles a;
    a.length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const numeric::MemberDirection<float> dir =
        numeric::member_direction(d[0], d[1], d[2], HALF_PI_UP, DEG_PER_RAD_NUM / PI_SINGLE);
    a.azimuth = dir.azimuth;
    a.elevation = dir.tilt;
    return a;
}

}  // namespace

void MEMBER_AXIS_MATRICES(const int& n, const int& /*unused*/, Mat1<float> axes, Mat1<const float> xyz,
                          Mat1<const std::int32_t> member_nodes, Vec1<float> lengths,
                          Vec1<const float> roll)
{
    for (int k = 1; k <= n; ++k) {
        const std::size_t m = static_cast<std::size_t>(k);
        const MemberAngles a = member_angles(xyz, member_nodes(1, m), member_nodes(2, m));
        lengths(m) = a.length;
        float T[9];
        // The order is roll, elevation, azimuth, matching a, b, c of MEMBER_ROTATION_MATRIX and
        // not the field order of MemberAngles.
        numeric::axes_from_angles(roll(m), a.elevation, a.azimuth, RAD_PER_DEG, T);
        for (std::size_t e = 0; e < 9; ++e) axes(e + 1, m) = T[e];
    }
}

void MEMBER_AXIS_ANGLES(const int& m, float& roll, float& elevation, float& azimuth,
                        Mat1<const std::int32_t> member_nodes, const int& /*unused*/,
                        Mat1<const float> xyz, Vec1<float> lengths)
{
    const std::size_t k = static_cast<std::size_t>(m);
    const MemberAngles a = member_angles(xyz, member_nodes(1, k), member_nodes(2, k));
    lengths(k) = a.length;
    // No roll array comes in here; a caller that wants the member's own roll must put it in before
    // building the matrix.
    roll = 0.0f;
    elevation = a.elevation;
    azimuth = a.azimuth;
}

void MEMBER_ROTATION_MATRIX(const float& a, const float& b, const float& c, float (&matrix)[9])
{
    numeric::axes_from_angles(a, b, c, MEMBER_DEGREE, matrix);
}

void MEMBER_AXIS_ARROWS(const int& i_node, const int& j_node, Mat1<const float> xyz,
                        std::span<float, 30> arrows, const int& member, Mat1<const float> axes,
                        const float& g)
{
    if (!node_in(xyz, i_node) || !node_in(xyz, j_node)) {
        // All 30 floats are cleared so that no points of an earlier member remain.
        for (float& v : arrows) v = 0.0f;
        return;
    }
    const std::size_t m = static_cast<std::size_t>(member);
    float mid[3], ax[3][3];
    for (std::size_t k = 0; k < 3; ++k) {
        mid[k] = 0.5f * (xyz(k + 1, static_cast<std::size_t>(i_node)) + xyz(k + 1, static_cast<std::size_t>(j_node)));
        // The matrix lies row by row, so an axis is gathered with a stride of 3: the z component
        // of local y (c = 1, k = 2) is entry 8.
        for (std::size_t c = 0; c < 3; ++c) ax[c][k] = axes(3 * k + c + 1, m);   // column c, component k
    }
    // With g = 10 a tip lies 10 along its axis, and its barbs lie 7 along and 3 to either side.
    const float a = 0.7f * g, b = 0.3f * g;
    // (axis, along, across, sign) of each point after the midpoint.
    struct Term { int tip; int barb; float sign; };
    // A barb of -1 marks the tip itself. The x arrow spreads its barbs along z, the other two
    // along x.
    const Term terms[9] = {{0, -1, 0}, {0, 2, 1}, {0, 2, -1}, {1, -1, 0}, {1, 0, 1},
                           {1, 0, -1}, {2, -1, 0}, {2, 0, 1}, {2, 0, -1}};
    for (int k = 0; k < 3; ++k) arrows[static_cast<std::size_t>(k)] = mid[k];
    for (int p = 0; p < 9; ++p) {
        const Term& t = terms[p];
        for (int k = 0; k < 3; ++k) {
            float v = mid[k];
            if (t.barb < 0)
                v += g * ax[t.tip][k];
            else
                v += a * ax[t.tip][k] + t.sign * b * ax[t.barb][k];
            // Point 0 is the midpoint, so the nine terms fill floats 3 to 29.
            arrows[static_cast<std::size_t>(3 * (p + 1) + k)] = v;
        }
    }
}

void MULT_MAT3_VEC(std::span<const float, 9> m, const Point3& v, Point3& out)
{
    const Point3 in = v;   // out may be v
    out[0] = m[0] * in[0] + m[1] * in[1] + m[2] * in[2];
    out[1] = m[3] * in[0] + m[4] * in[1] + m[5] * in[2];
    out[2] = m[6] * in[0] + m[7] * in[1] + m[8] * in[2];
}

void DISP_BY_DIRECTION(const float& s, const int& direction, std::span<const float> vectors,
                       Point3& out, const int& i, const int& /*node_count*/, const int& /*step*/)
{
    // Cleared first, so a single-direction selector leaves the other two components at zero.
    out = {0.0f, 0.0f, 0.0f};
    // Nodes count from 0 here, unlike the node numbers of the member table: 30 floats serve i =
    // 0..9.
    if (i < 0 || 3 * static_cast<std::size_t>(i) + 3 > vectors.size()) return;
    const float* v = &vectors[3 * static_cast<std::size_t>(i)];
    switch (direction) {
    case 0: out = {s * v[0], s * v[1], s * v[2]}; break;
    case 1: out[0] = s * v[0]; break;
    case 2: out[1] = s * v[1]; break;
    case 3: out[2] = s * v[2]; break;
    default: break;
    }
}

}  // namespace dyn::disp
