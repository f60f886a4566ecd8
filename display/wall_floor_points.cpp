/*
 * Turns walls, wall openings, yield marks and floors into view-space points, written as three
 * consecutive floats each into the caller's buffer. Panels and openings share corner_points, which
 * doubles a local outline and places it at four corners; both floor routines share floor_points.
 * The undisplaced panel and opening variants call the displaced ones with zero displacements.
 * Everywhere the order is the same: displace, subtract the origin, scale, then rotate. Buffer
 * sizes are checked before the first write, and apart from the log line for a refused floor no
 * state is kept between calls.
 */
#include "display/wall_floor_points.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "display/display_log.h"
#include "display/solid_points.h"

namespace dyn::disp {

namespace {

// k counts points from 0, so point 2 fills floats 6 to 8. There is no bounds check here; each
// caller compares the buffer size with its full point count first.
void put(std::span<float> out, std::size_t k, const Point3& p)
{
    out[3 * k] = p[0];
    out[3 * k + 1] = p[1];
    out[3 * k + 2] = p[2];
}

// Only the displacement is magnified, not the node position. The result is still unscaled and
// relative to the origin, as scaled_view and corner_points expect.
Point3 moved(const Point3& p, const Point3& u, float m, const Point3& origin)
{
    return {p[0] + u[0] * m - origin[0], p[1] + u[1] * m - origin[1], p[2] + u[2] * m - origin[2]};
}

Point3 lerp(const Point3& a, const Point3& b, float t)
{
    return {INTERPOLATE(a[0], b[0], t), INTERPOLATE(a[1], b[1], t), INTERPOLATE(a[2], b[2], t)};
}

// Scales first and rotates after, for points that already have the origin subtracted.
Point3 scaled_view(const Point3& q, float s, const RowMatrix& v)
{
    return times_view({q[0] * s, q[1] * s, q[2] * s}, v);
}

// copy_axis: 0 negates x of the copy (walls), 1 negates y (openings).
void corner_points(int n, std::span<float> points, std::span<const float, 9> a, const Point3 (&k)[4],
                   float s, const RowMatrix& v, int copy_axis, bool negate_all_x)
{
    // Testing n <= 0 first keeps a negative n from becoming a huge size_t. Each outline point
    // needs six floats, three for itself and three for its copy, so n = 4 needs 24. On refusal the
    // buffer stays as it was.
    if (n <= 0 || 6 * static_cast<std::size_t>(n) > points.size()) return;
    const std::size_t count = static_cast<std::size_t>(n);
    // The copies must be made while the outline is still in local axes, because the last loop
    // overwrites it in place. With copy_axis 0, a point (2, 1, 3) gets the copy (-2, 1, 3).
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t c = 0; c < 3; ++c)
            points[3 * (count + i) + c] = (c == static_cast<std::size_t>(copy_axis) ? -1.0f : 1.0f) * points[3 * i + c];
    // Runs over originals and copies alike, so a pair with x = 2 and -2 becomes -2 and 2: the two
    // faces swap sides.
    if (negate_all_x)
        for (std::size_t i = 0; i < 2 * count; ++i) points[3 * i] = -points[3 * i];
    for (std::size_t i = 0; i < 2 * count; ++i) {
        // The index wraps at 4, so with n = 4 points 1 and 5 share k[1]. That pairing of a point
        // with its copy holds only for a four-point outline.
        const Point3& corner = k[i % 4];
        // All three coordinates are taken out before put overwrites the same slot. The matrix is
        // stored by rows, and the corner is added after the product, so it is not turned by A.
        const float px = points[3 * i], py = points[3 * i + 1], pz = points[3 * i + 2];
        Point3 q{};
        for (std::size_t c = 0; c < 3; ++c)
            q[c] = (a[3 * c] * px + a[3 * c + 1] * py + a[3 * c + 2] * pz + corner[c]) * s;
        put(points, i, times_view(q, v));
    }
}

// Expects count > 0, which floor_points ensures before calling; a negative count would turn into a
// huge size in the casts. The whole node list is checked up front, so a bad last node cannot leave
// a half-written floor.
bool floor_fits(std::span<float> points, Mat1<const float> xyz, std::span<const std::int32_t> list,
                int first, int count)
{
    if (first < 0 || static_cast<std::size_t>(first) + static_cast<std::size_t>(count) > list.size() ||
        6 * static_cast<std::size_t>(count) > points.size())
        return false;
    for (int k = 0; k < count; ++k) {
        const std::int32_t j = list[static_cast<std::size_t>(first + k)];
        if (j < 1 || static_cast<std::size_t>(j) > xyz.cols()) return false;
    }
    return true;
}

void floor_points(int& n, std::span<float> points, const Point3& origin, Mat1<const float> xyz,
                  std::span<const float> disp, float m, std::span<const std::int32_t> list, int first,
                  int count, float level, float thickness, float s, const RowMatrix& v)
{
    // Set before any return, so a refused floor reports no points. A count of 0 or less ends
    // quietly, without a log line.
    n = 0;
    if (count <= 0) return;
    if (!floor_fits(points, xyz, list, first, count)) {
        log_line(" エラー：床の節点リストが範囲外です。描画しません。 位置 ", std::to_string(first));
        return;
    }
    // The slab is centred on the level: level 3 and thickness 0.2 give offsets 2.9 and 3.1, added
    // to each node's own z.
    const float bottom = level - 0.5f * thickness, top = level + 0.5f * thickness;
    for (int k = 0; k < count; ++k) {
        const std::size_t j = static_cast<std::size_t>(list[static_cast<std::size_t>(first + k)]);
        Point3 p{xyz(1, j), xyz(2, j), xyz(3, j)};
        // Node j uses floats 3(j - 1) to 3j - 1, so node 2 needs at least 6 floats. An empty or
        // too short displacement array leaves that node at its undisplaced position instead of
        // reading past the end.
        if (!disp.empty() && 3 * j <= disp.size())
            for (std::size_t c = 0; c < 3; ++c) p[c] += disp[3 * (j - 1) + c] * m;
        const Point3 low{p[0] - origin[0], p[1] - origin[1], p[2] + (bottom - origin[2])};
        const Point3 high{p[0] - origin[0], p[1] - origin[1], p[2] + (top - origin[2])};
        // Bottom points fill the first count places and top points the next count. With count 4,
        // list entry 1 gives points 1 and 5, so n reports one ring while the buffer holds two.
        put(points, static_cast<std::size_t>(k), scaled_view(low, s, v));
        put(points, static_cast<std::size_t>(count + k), scaled_view(high, s, v));
    }
    n = count;
}

}  // namespace

// Returning a for equal ends also covers equal infinities, where b - a would be NaN.
float INTERPOLATE(const float& a, const float& b, const float& t)
{
    return a == b ? a : a + (b - a) * t;
}

// The bilinear form a0 + a1 x + a2 y + a3 x y, grouped by x. With coefficients 1, 2, 3, 4 at (2,
// 1) it is 6 * 2 + 4 = 16.
float BILINEAR_VALUE(const float& a0, const float& a1, const float& a2, const float& a3, const float& x,
                     const float& y)
{
    return (a3 * y + a1) * x + (a2 * y + a0);
}

// The length includes z, so (cx, cy) is shorter than 1 for a sloping member: a difference of (3,
// 0, 4) gives (0.6, 0). Replacing a zero length by 1 avoids dividing 0 by 0.
void MEMBER_DIR_XY(const Point3& p1, const Point3& p2, float& cx, float& cy)
{
    const float dx = p2[0] - p1[0], dy = p2[1] - p1[1], dz = p2[2] - p1[2];
    double l = std::sqrt(static_cast<double>(dx * dx) + static_cast<double>(dy * dy) + static_cast<double>(dz * dz));
    if (l == 0.0) l = 1.0;
    cx = static_cast<float>(dx / l);
    cy = static_cast<float>(dy / l);
}

void PANEL_OUTLINE(int& n, std::span<float> outline, const float& t, const float& thickness,
                   const float& cx, const float& cy)
{
    n = 0;
    // Twelve floats hold only these four points; corner_points needs 24 in the same buffer to add
    // the copies.
    if (outline.size() < 12) return;
    const float u = cx * thickness * t, v = thickness * t * cy;
    put(outline, 0, {0.0f, v, u});
    put(outline, 1, {0.0f, v, u});
    put(outline, 2, {0.0f, -v, -u});
    put(outline, 3, {0.0f, -v, -u});
    n = 4;
}

void PANEL_POINTS(const int& n, std::span<float> points, std::span<const float, 9> a, const Point3& origin,
                  const Point3& n1, const Point3& n2, const Point3& n3, const Point3& n4, const float& s,
                  const RowMatrix& v, const int& draw_type)
{
    const Point3 zero{};
    PANEL_POINTS_DISP(zero, zero, zero, zero, 0.0f, n, points, a, origin, n1, n2, n3, n4, s, v, draw_type);
}

void PANEL_POINTS_DISP(const Point3& u1, const Point3& u2, const Point3& u3, const Point3& u4,
                       const float& m, const int& n, std::span<float> points, std::span<const float, 9> a,
                       const Point3& origin, const Point3& n1, const Point3& n2, const Point3& n3,
                       const Point3& n4, const float& s, const RowMatrix& v, const int& draw_type)
{
    const Point3 k[4] = {moved(n1, u1, m, origin), moved(n2, u2, m, origin), moved(n3, u3, m, origin),
                         moved(n4, u4, m, origin)};
    // Only four corners exist, so a larger n is cut to 4. The distinguished drawing type changes
    // the sign of x, not the corners.
    corner_points(std::min(n, 4), points, a, k, s, v, 0, draw_type == DRAW_DISTINGUISHED);
}

void PANEL2_POINTS(const int& n, std::span<float> points, std::span<const float, 9> a, const Point3& origin,
                   const Point3& c1, const Point3& c2, const Point3& c3, const Point3& c4, const float& s,
                   const RowMatrix& v, const int& unused, const Point3& reference)
{
    const Point3 zero{};
    PANEL2_POINTS_DISP(zero, zero, zero, zero, 0.0f, n, points, a, origin, c1, c2, c3, c4, s, v, unused,
                       reference);
}

void PANEL2_POINTS_DISP(const Point3& d1, const Point3& d2, const Point3& d3, const Point3& d4,
                        const float& m, const int& n, std::span<float> points, std::span<const float, 9> a,
                        const Point3& origin, const Point3& c1, const Point3& c2, const Point3& c3,
                        const Point3& c4, const float& s, const RowMatrix& v, const int& /*unused*/,
                        const Point3& reference)
{
    const Point3 base[4] = {c1, c2, c3, c4};
    const Point3* d[4] = {&d1, &d2, &d3, &d4};
    Point3 k[4];
    // Opening corners are given relative to the reference point, so it is added before the origin
    // is taken off. The displacements are expected unmagnified, as PANEL2_CORNER_DISP gives them.
    for (int j = 0; j < 4; ++j)
        for (std::size_t c = 0; c < 3; ++c) k[j][c] = base[j][c] + reference[c] - origin[c] + (*d[j])[c] * m;
    corner_points(std::min(n, 4), points, a, k, s, v, 1, false);
}

void PANEL2_CORNER_DISP(const int& /*i*/, const Point3& u1, const Point3& u2, const Point3& u3,
                        const Point3& u4, Point3& d1, Point3& d2, Point3& d3, Point3& d4,
                        const float& l1, const float& l2, std::span<const float, 4> rectangle,
                        const float& /*c*/, const float& /*s*/)
{
    const float x0 = rectangle[0], y0 = rectangle[1];
    const float x1 = x0 + rectangle[2], y1 = y0 + rectangle[3];
    // Each component is interpolated on its own. If U1 and U3 are 0, U2 and U4 are 4 and L1 is 8,
    // then a1 is 0.5 and a3 is 0; a rectangle from x 2 to 6 gives D1 = 1 and D2 = 3.
    for (std::size_t c = 0; c < 3; ++c) {
        const float a0 = u1[c];
        const float a1 = l1 != 0.0f ? (u2[c] - u1[c]) / l1 : 0.0f;
        const float a2 = l2 != 0.0f ? (u3[c] - u1[c]) / l2 : 0.0f;
        const float a3 = l1 != 0.0f && l2 != 0.0f ? (u4[c] - u3[c] - u2[c] + u1[c]) / (l1 * l2) : 0.0f;
        d1[c] = BILINEAR_VALUE(a0, a1, a2, a3, x0, y0);
        d2[c] = BILINEAR_VALUE(a0, a1, a2, a3, x1, y0);
        d3[c] = BILINEAR_VALUE(a0, a1, a2, a3, x0, y1);
        d4[c] = BILINEAR_VALUE(a0, a1, a2, a3, x1, y1);
    }
}

void WALL_MID_MARK_POINTS(const Point3& u1, const Point3& u2, const Point3& u3, const Point3& u4,
                          const float& m, int& n, std::span<float> points, const int& /*unused*/,
                          const Point3& origin, const Point3& n1, const Point3& n2, const Point3& n3,
                          const Point3& n4, const float& s, const RowMatrix& v)
{
    n = 0;
    if (points.size() < 24) return;
    const Point3 w1 = moved(n1, u1, m, origin), w2 = moved(n2, u2, m, origin);
    const Point3 w3 = moved(n3, u3, m, origin), w4 = moved(n4, u4, m, origin);
    // Each group of four forms one V: its mouth spans 0.3 to 0.7 of one line, and its tip 0.49 to
    // 0.51 of the other, which keeps the strokes from having zero width. The second group swaps
    // the two lines.
    const Point3 p[8] = {lerp(w1, w4, 0.3f), lerp(w2, w3, 0.51f), lerp(w1, w4, 0.7f), lerp(w2, w3, 0.49f),
                         lerp(w2, w3, 0.3f), lerp(w1, w4, 0.51f), lerp(w2, w3, 0.7f), lerp(w1, w4, 0.49f)};
    for (std::size_t k = 0; k < 8; ++k) put(points, k, scaled_view(p[k], s, v));
    n = 8;
}

void WALL_END_MARK_POINTS(const int& i, const Point3& e1, const Point3& e2, const Point3& u1,
                          const Point3& u2, const Point3& u3, const Point3& u4, const float& m, int& n,
                          std::span<float> points, const int& /*unused*/, const Point3& origin,
                          const Point3& n1, const Point3& n2, const Point3& n3, const Point3& n4,
                          const float& s, const RowMatrix& v)
{
    n = 0;
    if (points.size() < 18) return;
    const Point3& ref = i == 0 ? e1 : e2;
    const auto distance = [&](const Point3& p) {
        return std::fabs(ref[0] - p[0]) + std::fabs(ref[1] - p[1]) + std::fabs(ref[2] - p[2]);
    };
    // Measured on the undisplaced nodes, so changing the magnification does not move the mark to
    // the other side. A tie keeps the N1-N2 side.
    const bool side_a = distance(n3) < distance(n1);
    const Point3 w1 = moved(n1, u1, m, origin), w2 = moved(n2, u2, m, origin);
    const Point3 w3 = moved(n3, u3, m, origin), w4 = moved(n4, u4, m, origin);
    // h and j run from W1-W2 to W3-W4 at 0.3 and 0.7 of the width, and carry the inner tips of the
    // two triangles.
    const auto h = [&](float t) { return lerp(lerp(w1, w2, 0.3f), lerp(w3, w4, 0.3f), t); };
    const auto j = [&](float t) { return lerp(lerp(w1, w2, 0.7f), lerp(w3, w4, 0.7f), t); };
    // The fractions mirror each other about 0.5. On a 10 by 10 wall marked near N1-N2, the first
    // triangle is (0, 2), (3, 2.3), (0, 2.6) before scaling and rotation.
    const float e0 = side_a ? 0.74f : 0.2f, mid = side_a ? 0.77f : 0.23f, e1f = side_a ? 0.8f : 0.26f;
    const Point3 p[6] = {lerp(w1, w3, e0), h(mid), lerp(w1, w3, e1f), lerp(w2, w4, e0), j(mid), lerp(w2, w4, e1f)};
    for (std::size_t k = 0; k < 6; ++k) put(points, k, scaled_view(p[k], s, v));
    n = 6;
}

void FLOOR_POINTS(int& n, std::span<float> points, const Point3& origin, Mat1<const float> xyz,
                  std::span<const std::int32_t> list, const int& first, const int& count,
                  const float& level, const float& thickness, const float& s, const RowMatrix& v)
{
    // The empty displacement span makes floor_points skip the displacement step, so the 0
    // magnification is never used.
    floor_points(n, points, origin, xyz, {}, 0.0f, list, first, count, level, thickness, s, v);
}

void FLOOR_POINTS_DISP(int& n, std::span<float> points, const Point3& origin, Mat1<const float> xyz,
                       std::span<const float> disp, std::span<const std::int32_t> list, const int& first,
                       const int& count, const float& level, const float& thickness, const float& s,
                       const RowMatrix& v, const int& /*unused*/, const float& m)
{
    floor_points(n, points, origin, xyz, disp, m, list, first, count, level, thickness, s, v);
}

}  // namespace dyn::disp
