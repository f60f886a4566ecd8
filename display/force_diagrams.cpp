/*
 * Computes the points of one member's moment or shear diagram: base points on the displaced member
 * line, and offsets from them along the local axes. The first half of both point lists belongs to
 * local y and Mz, the second half to local z and My. Each public routine first has member_frame
 * check the kind, nodes and member and fill a Frame, then writes base points, offsets and flags
 * from it. A rejected call returns before any point or exceed flag is written.
 */
#include "display/force_diagrams.h"

#include <cmath>

#include "display/geometry_types.h"
#include "display/projection.h"

namespace dyn::disp {

namespace {

// Working data of one member: displaced ends and their midpoint, the local y and z directions, and
// the 1-based places of its ordinates among the five values per member. count tells how many of
// the pos entries the kind uses, 2 or 3.
struct Frame {
    Point3 pi{}, pj{}, mid{}, y{}, z{};
    int pos[3] = {0, 0, 0};
    int count = 0;
};

std::span<const float> chosen(const NodeVectorSets& v, int set)
{
    switch (set) {
    case 0: return v.v1;
    case 1: return v.v2;
    case 2: return v.v3;
    // Any set number other than 0, 1 or 2 selects v4.
    default: return v.v4;
    }
}

Point3 node_vector(std::span<const float> vectors, int node, int direction)
{
    const std::size_t i = static_cast<std::size_t>(node - 1);
    // Node 4 needs the floats at 9..11, so at least 12 of them; a shorter list counts as zero
    // displacement and the node stays at its coordinates.
    if (3 * i + 3 > vectors.size()) return {0.0f, 0.0f, 0.0f};
    return restrict_direction(direction, &vectors[3 * i]);
}

// Kinds 1 and 2 have two ordinates, 3 and 4 have three; odd kinds start at place 1, even ones at
// place 2, so kind 4 reads places 2, 3 and 4. On false, fr may be partly filled and must not be
// used.
bool member_frame(int k, int i_node, int j_node, Mat1<const float> xyz, int m, Mat1<const float> axes,
                  int set, float f, const NodeVectorSets& vectors, int direction, Frame& fr)
{
    switch (k) {
    case 1: fr.count = 2; fr.pos[0] = 1; break;
    case 2: fr.count = 2; fr.pos[0] = 2; break;
    case 3: fr.count = 3; fr.pos[0] = 1; break;
    case 4: fr.count = 3; fr.pos[0] = 2; break;
    default: return false;
    }
    fr.pos[1] = fr.pos[0] + 1;
    fr.pos[2] = fr.pos[0] + 2;
    const auto node_ok = [&](int n) { return n >= 1 && static_cast<std::size_t>(n) <= xyz.cols(); };
    // These checks must precede the indexing of xyz and axes below.
    if (!node_ok(i_node) || !node_ok(j_node) || m < 1 || static_cast<std::size_t>(m) > axes.cols()) return false;
    const std::span<const float> vec = chosen(vectors, set);
    const Point3 ui = node_vector(vec, i_node, direction), uj = node_vector(vec, j_node, direction);
    for (std::size_t c = 0; c < 3; ++c) {
        fr.pi[c] = xyz(c + 1, static_cast<std::size_t>(i_node)) + f * ui[c];
        fr.pj[c] = xyz(c + 1, static_cast<std::size_t>(j_node)) + f * uj[c];
        fr.mid[c] = (fr.pi[c] + fr.pj[c]) * 0.5f;
        // The nine axis values lie row by row, so local y is the second column, rows 2, 5, 8, and
        // local z rows 3, 6, 9.
        fr.y[c] = axes(3 * c + 2, static_cast<std::size_t>(m));
        fr.z[c] = axes(3 * c + 3, static_cast<std::size_t>(m));
    }
    return true;
}

// Value p of member m, both from 1, in a flat list of five per member: m 3, p 2 reads index 11. An
// index past the end gives 0; m must be at least 1, which member_frame has checked.
float value(std::span<const float> a, int m, int p)
{
    const std::size_t i = 5 * static_cast<std::size_t>(m - 1) + static_cast<std::size_t>(p - 1);
    return i < a.size() ? a[i] : 0.0f;
}

void put(std::span<float> out, std::size_t k, const Point3& p)
{
    out[3 * k] = p[0];
    out[3 * k + 1] = p[1];
    out[3 * k + 2] = p[2];
}

Point3 times(float s, const Point3& v)
{
    return {s * v[0], s * v[1], s * v[2]};
}

// Base points of the shear forms and their zero offsets.
void shear_base(const Frame& fr, std::span<float> offsets, std::span<float> base)
{
    // The midpoint occurs twice so that the shear can step there; the zero offsets at both ends of
    // each half bring the outline back to the member line.
    const Point3 row[6] = {fr.pi, fr.pi, fr.mid, fr.mid, fr.pj, fr.pj};
    for (std::size_t i = 0; i < 12; ++i) put(base, i, row[i % 6]);
    for (std::size_t i : {0u, 5u, 6u, 11u}) put(offsets, i, {0.0f, 0.0f, 0.0f});
}

// Common start of the shear forms: both sign flags cleared, then the frame
// of a known kind and the base points; false when nothing is to be drawn.
bool shear_start(int k, int i_node, int j_node, Mat1<const float> xyz, std::span<float> offsets,
                 std::span<float> base, int m, Mat1<const float> axes, int set, float f,
                 const NodeVectorSets& vectors, int direction, int& sign_z, int& sign_y, Frame& fr)
{
    sign_z = 0;
    sign_y = 0;
    // 12 points of three floats. The sign flags are cleared before this test, so they are defined
    // even when nothing is drawn.
    if (offsets.size() < 36 || base.size() < 36 ||
        !member_frame(k, i_node, j_node, xyz, m, axes, set, f, vectors, direction, fr))
        return false;
    shear_base(fr, offsets, base);
    return true;
}

// The four ordinates of a shear diagram along one axis: offsets 2..5 (along
// y, from s1 then s2) or 8..11 (along z).
void shear_row(std::span<float> offsets, std::size_t first, float s1, float s2, const Point3& axis)
{
    put(offsets, first, times(s1, axis));
    put(offsets, first + 1, times(s1, axis));
    put(offsets, first + 2, times(s2, axis));
    put(offsets, first + 3, times(s2, axis));
}

// The comparison is strict and on magnitude: with threshold 5, -6 exceeds and 5 does not.
bool exceeds(float threshold, std::initializer_list<float> values)
{
    for (float v : values)
        if (threshold < std::fabs(v)) return true;
    return false;
}

}  // namespace

void MOMENT_DIAGRAM_GEOMETRY(const int& k, const int& i_node, const int& j_node, Mat1<const float> xyz,
                             std::span<float> offsets, std::span<float> base, const int& m,
                             std::span<const float> my, std::span<const float> mz, Mat1<const float> axes,
                             const int& set, const float& f, const NodeVectorSets& vectors,
                             std::span<std::int32_t, 2> exceed, const float& threshold, const int& direction)
{
    Frame fr;
    // 10 points of three floats, five per axis.
    if (offsets.size() < 30 || base.size() < 30 ||
        !member_frame(k, i_node, j_node, xyz, m, axes, set, f, vectors, direction, fr))
        return;
    const Point3 row[5] = {fr.pi, fr.pi, fr.mid, fr.pj, fr.pj};
    for (std::size_t i = 0; i < 10; ++i) put(base, i, row[i % 5]);
    for (std::size_t i : {0u, 4u, 5u, 9u}) put(offsets, i, {0.0f, 0.0f, 0.0f});
    float z3[3], y3[3];   // Mz and My at the three ordinates
    if (fr.count == 2) {
        const float za = value(mz, m, fr.pos[0]), zb = value(mz, m, fr.pos[1]);
        const float ya = value(my, m, fr.pos[0]), yb = value(my, m, fr.pos[1]);
        // With two ordinates the middle one is their mean: 8 and -2 give 3. A mean never exceeds
        // the larger end in magnitude, so testing the ends suffices for the flags.
        z3[0] = za; z3[1] = (za + zb) * 0.5f; z3[2] = zb;
        y3[0] = ya; y3[1] = (ya + yb) * 0.5f; y3[2] = yb;
        exceed[0] = exceeds(threshold, {za, zb}) ? 1 : 0;
        exceed[1] = exceeds(threshold, {ya, yb}) ? 1 : 0;
    } else {
        for (int i = 0; i < 3; ++i) {
            z3[i] = value(mz, m, fr.pos[i]);
            y3[i] = value(my, m, fr.pos[i]);
        }
        exceed[0] = exceeds(threshold, {z3[0], z3[1], z3[2]}) ? 1 : 0;
        exceed[1] = exceeds(threshold, {y3[0], y3[1], y3[2]}) ? 1 : 0;
    }
    // Points 1..3 carry Mz along local y, points 6..8 My along local z; exceed[0] and exceed[1]
    // follow the same order.
    for (std::size_t i = 0; i < 3; ++i) {
        put(offsets, 1 + i, times(z3[i], fr.y));
        put(offsets, 6 + i, times(y3[i], fr.z));
    }
}

void SHEAR_DIAGRAM_FROM_MOMENTS(const int& k, const int& i_node, const int& j_node, Mat1<const float> xyz,
                                std::span<float> offsets, std::span<float> base, const int& m,
                                std::span<const float> my, std::span<const float> mz,
                                Mat1<const float> axes, const int& set, const float& f,
                                const NodeVectorSets& vectors, std::span<std::int32_t, 2> exceed,
                                const float& threshold, const int& direction, const float& l1,
                                const float& l2, int& sign_z, int& sign_y)
{
    Frame fr;
    if (!shear_start(k, i_node, j_node, xyz, offsets, base, m, axes, set, f, vectors, direction, sign_z, sign_y, fr))
        return;
    // Shear as the change of moment over a length: 10 to 4 over 3 gives -2. A zero length gives 0
    // instead of a division by zero.
    const auto slope = [](float a, float b, float l) { return l != 0.0f ? (b - a) / l : 0.0f; };
    const float za = value(mz, m, fr.pos[0]), zb = value(mz, m, fr.pos[1]), zc = value(mz, m, fr.pos[2]);
    const float ya = value(my, m, fr.pos[0]), yb = value(my, m, fr.pos[1]), yc = value(my, m, fr.pos[2]);
    float qy1 = slope(za, zb, l1), qz1 = slope(ya, yb, l1);
    // With two ordinates both halves share one slope and l2 is not used; with three, the second
    // half gets its own slope over l2.
    float qy2 = qy1, qz2 = qz1;
    if (fr.count == 3) {
        qy2 = slope(zb, zc, l2);
        qz2 = slope(yb, yc, l2);
    }
    shear_row(offsets, 1, qy1, qy2, fr.y);
    shear_row(offsets, 7, qz1, qz2, fr.z);
    exceed[0] = exceeds(threshold, {qy1, qy2}) ? 1 : 0;
    exceed[1] = exceeds(threshold, {qz1, qz2}) ? 1 : 0;
    // Only the first half decides the sign flags, and a zero shear sets them too.
    if (qy1 <= 0.0f) sign_y = 1;
    if (qz1 <= 0.0f) sign_z = 1;
}

void SHEAR_DIAGRAM_FROM_VALUES(const int& k, const int& i_node, const int& j_node, Mat1<const float> xyz,
                               std::span<float> offsets, std::span<float> base, const int& m,
                               std::span<const float> my, std::span<const float> mz,
                               Mat1<const float> axes, const int& set, const float& f,
                               const NodeVectorSets& vectors, std::span<std::int32_t, 2> exceed,
                               const float& threshold, const int& direction, const float& /*l1*/,
                               const float& /*l2*/, int& sign_z, int& sign_y)
{
    Frame fr;
    if (!shear_start(k, i_node, j_node, xyz, offsets, base, m, axes, set, f, vectors, direction, sign_z, sign_y, fr))
        return;
    const float za = value(mz, m, fr.pos[0]), zb = value(mz, m, fr.pos[1]);
    const float ya = value(my, m, fr.pos[0]), yb = value(my, m, fr.pos[1]);
    if (fr.count == 2) {
        // The ordinates are drawn as shears directly. With two, the first is held over the whole
        // member and the second only counts for the threshold.
        shear_row(offsets, 1, za, za, fr.y);
        shear_row(offsets, 7, ya, ya, fr.z);
        exceed[0] = exceeds(threshold, {za, zb}) ? 1 : 0;
        exceed[1] = exceeds(threshold, {ya, yb}) ? 1 : 0;
    } else {
        const float zc = value(mz, m, fr.pos[2]), yc = value(my, m, fr.pos[2]);
        // With three, the first and last ordinates fill the two halves; the middle one is not
        // drawn but can still set the exceed flag.
        shear_row(offsets, 1, za, zc, fr.y);
        shear_row(offsets, 7, ya, yc, fr.z);
        exceed[0] = exceeds(threshold, {za, zb, zc}) ? 1 : 0;
        exceed[1] = exceeds(threshold, {ya, yb, yc}) ? 1 : 0;
    }
    if (za <= 0.0f) sign_y = 1;
    if (ya <= 0.0f) sign_z = 1;
}

}  // namespace dyn::disp
