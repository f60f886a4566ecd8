/*
 * Builds member cross-sections as point lists and places them at both member ends in the view
 * frame. An outline routine fills the caller's buffer and sets n; the solid-point routines then
 * take the same buffer, n and draw type, double the points in place and transform them. The draw
 * type must be the same in both calls, because the outline sets the axial offset and the solid
 * step may turn its sign. The view-point routines put single nodes through the same shift, scale
 * and rotation, so they land in the same frame as the solids.
 */
#include "display/solid_points.h"

#include <algorithm>
#include <cmath>

#include "display/display_log.h"

namespace dyn::disp {

namespace {

float word(std::span<const float> record, std::size_t k)
{
    return k < record.size() ? record[k] : 0.0f;
}

float axial(float h, int draw_type)
{
    return draw_type == DRAW_CENTROID ? 0.0f : -h;
}

// Room for n outline points and, later, their 2 n solid points: the outline
// routines refuse an outline whose solid would not fit the same buffer.
bool fits(std::span<float> buffer, std::size_t n)
{
    // Each outline point takes three floats at each of two ends: a circle of 36 points needs 216
    // floats, though its outline fills only 108.
    return 6 * n <= buffer.size();
}

void put(std::span<float> out, std::size_t k, float x, float y, float z)
{
    out[3 * k] = x;
    out[3 * k + 1] = y;
    out[3 * k + 2] = z;
}

void circle(int& n, std::span<float> outline, float r, int draw_type)
{
    // Set before the size test, so a refused outline leaves n = 0, which the solid step takes as
    // nothing to do.
    n = 0;
    if (!fits(outline, CIRCLE_POINTS)) return;
    const float x = axial(r, draw_type);
    for (int k = 0; k < CIRCLE_POINTS; ++k) {
        const float angle = static_cast<float>(k) * TEN_DEGREES;
        // The angle runs from the z axis towards y: k = 0 gives (0, r) and k = 9 gives (r, 0) as
        // (y, z).
        put(outline, static_cast<std::size_t>(k), x, r * std::sin(angle), r * std::cos(angle));
    }
    n = CIRCLE_POINTS;
}

void rectangle(int& n, std::span<float> outline, float b, float d, int draw_type)
{
    n = 0;
    if (!fits(outline, 4)) return;
    const float x = axial(d, draw_type);
    put(outline, 0, x, b, d);
    put(outline, 1, x, b, -d);
    put(outline, 2, x, -b, -d);
    put(outline, 3, x, -b, d);
    n = 4;
}

// Works in place, so the order matters: the second half is copied while the first is still in the
// section's frame, then the signs are set, and only then are the points transformed.
void solid(const Point3& e1, const Point3& e2, int n, std::span<float> points, std::span<const float, 9> a,
           const Point3& origin, float s, const RowMatrix& v, int draw_type)
{
    if (n <= 0 || 6 * static_cast<std::size_t>(n) > points.size()) return;
    const std::size_t count = static_cast<std::size_t>(n);
    for (std::size_t k = 0; k < count; ++k) {
        points[3 * (count + k)] = -points[3 * k];
        points[3 * (count + k) + 1] = points[3 * k + 1];
        points[3 * (count + k) + 2] = points[3 * k + 2];
    }
    // With a half depth of 5 the outline has x = -5 and its copy +5, which lies 5 beyond each
    // node. Turning both signs puts the first end at +5 and the second at -5, both inside the
    // member. A centroid outline has x = 0, and the copy's sign change has no effect.
    if (draw_type == DRAW_DISTINGUISHED)
        for (std::size_t k = 0; k < 2 * count; ++k) points[3 * k] = -points[3 * k];
    for (std::size_t k = 0; k < 2 * count; ++k) {
        const Point3& e = k < count ? e1 : e2;
        // The three local values are taken out first because put overwrites the same slots with
        // the transformed point below.
        const float px = points[3 * k], py = points[3 * k + 1], pz = points[3 * k + 2];
        Point3 q{};
        for (std::size_t c = 0; c < 3; ++c)
            q[c] = (a[3 * c] * px + a[3 * c + 1] * py + a[3 * c + 2] * pz + (e[c] - origin[c])) * s;
        // The point is already shifted to the origin and scaled here, so the view matrix only has
        // to rotate it.
        const Point3 r = times_view(q, v);
        put(points, k, r[0], r[1], r[2]);
    }
}

}  // namespace

int special_section_of(int shape_code)
{
    return shape_code > SPECIAL_SHAPE_BASE ? shape_code - (SPECIAL_SHAPE_BASE + 1) : -1;
}

Point3 times_view(const Point3& q, const RowMatrix& v)
{
    Point3 r{};
    for (std::size_t c = 0; c < 3; ++c) r[c] = q[0] * v[0][c] + q[1] * v[1][c] + q[2] * v[2][c];
    return r;
}

void OUTLINE_PIPE(int& n, std::span<float> outline, const float& t, std::span<const float> record, const int& draw_type)
{
    circle(n, outline, 0.5f * word(record, 3) * t, draw_type);
}

void OUTLINE_CYLINDER(int& n, std::span<float> outline, const float& t, std::span<const float> record, const int& draw_type)
{
    circle(n, outline, word(record, 6) * t, draw_type);
}

void OUTLINE_BOX_TUBE(int& n, std::span<float> outline, const float& t, std::span<const float> record, const int& draw_type)
{
    rectangle(n, outline, 0.5f * word(record, 5) * t, 0.5f * word(record, 6) * t, draw_type);
}

void OUTLINE_BOX(int& n, std::span<float> outline, const float& t, std::span<const float> record, const int& draw_type)
{
    rectangle(n, outline, 0.5f * word(record, 6) * t, 0.5f * word(record, 7) * t, draw_type);
}

// The points form three groups of four, each running round one rectangle: 0 to 3 the flange at +z,
// 4 to 7 the web, 8 to 11 the flange at -z. Code that builds faces from the list depends on this
// order.
void OUTLINE_H(int& n, std::span<float> outline, const float& t, std::span<const float> record, const int& draw_type)
{
    n = 0;
    if (!fits(outline, 12)) return;
    const float b = 0.5f * word(record, 5) * t, d = 0.5f * word(record, 6) * t;
    const float e = 0.5f * word(record, 7) * t, f = d - 2.0f * word(record, 8) * t;
    const float x = axial(d, draw_type);
    const float yz[12][2] = {{b, d},  {b, f},   {-b, f},  {-b, d},  {e, f},   {e, -f},
                             {-e, -f}, {-e, f}, {b, -f}, {b, -d}, {-b, -d}, {-b, -f}};
    for (std::size_t k = 0; k < 12; ++k) put(outline, k, x, yz[k][0], yz[k][1]);
    n = 12;
}

// With t = 1 and words 6 to 10 equal to 0.8, 40, 9.6, 9.6 and 1.3: a = 0.4, b = 20, c = 10, d =
// 18.7 and e = -10. The slab then spans y from -10 to 10 and z from 18.7 to 20, and the web hangs
// below it down to z = -20. Words 8 and 9 are separate, so the slab may reach further on one side.
void OUTLINE_T(int& n, std::span<float> outline, const float& t, std::span<const float> record, const int& draw_type)
{
    n = 0;
    if (!fits(outline, 8)) return;
    const float a = 0.5f * word(record, 6) * t, b = 0.5f * word(record, 7) * t;
    const float c = a + word(record, 9) * t, d = b - word(record, 10) * t;
    const float e = -(a + word(record, 8) * t);
    const float x = axial(b, draw_type);
    const float yz[8][2] = {{c, b}, {c, d}, {e, d}, {e, b}, {a, d}, {a, -b}, {-a, -b}, {-a, d}};
    for (std::size_t k = 0; k < 8; ++k) put(outline, k, x, yz[k][0], yz[k][1]);
    n = 8;
}

// The solid step turns this single point into two, one on each end node, which leaves just the
// member's axis.
void OUTLINE_POINT(int& n, std::span<float> outline)
{
    n = 0;
    if (!fits(outline, 1)) return;
    put(outline, 0, 0.0f, 0.0f, 0.0f);
    n = 1;
}

void OUTLINE_SPECIAL(int& n, std::span<float> outline, const float& t, std::span<const float> record,
                     const int& draw_type, const SpecialSectionHeader& header, const int& /*unused*/,
                     std::span<const SpecialSectionPart> parts)
{
    n = 0;
    // Dimensions are words 5..15 of the record: words 16 and 17 are the offsets.
    constexpr int MAX_DIMENSIONS = 11;
    const int m = header.dimension_count();
    const long count = header.part_count();
    const long first = header.first_part();
    // A section without parts is an empty outline and not a fault, so nothing is logged.
    if (count <= 0) return;
    if (m < 0 || m > MAX_DIMENSIONS || first < 0 ||
        first + count > static_cast<long>(parts.size()) ||
        !fits(outline, 4 * static_cast<std::size_t>(count))) {
        log_line(" エラー：特殊断面のデータが範囲外です。描画しません。 ", header.name);
        return;
    }
    // Slot 0 stays unused so that the 1-based dimension indices of the parts apply directly; W(1)
    // is word 5 of the record times t.
    float w[MAX_DIMENSIONS + 1] = {};
    for (int j = 1; j <= m; ++j) w[j] = word(record, static_cast<std::size_t>(4 + j)) * t;
    const auto dim = [&](std::int32_t j) { return j >= 1 && j <= m ? w[j] : 0.0f; };
    const float gy = word(record, 16) * t, gz = word(record, 17) * t;
    const float x = draw_type == DRAW_CENTROID ? 0.0f : -dim(1);
    for (long p = 0; p < count; ++p) {
        const SpecialSectionPart& part = parts[static_cast<std::size_t>(first + p)];
        for (std::size_t c = 0; c < 4; ++c) {
            // Each corner starts from minus the section's offset, which moves the outline so that
            // the offset point lies on the member axis. Its terms are then added, up to three in
            // each direction.
            float y = -gy, z = -gz;
            for (int i = 0; i < std::min(part.count_y[c], 3); ++i)
                y += part.coeff_y[3 * c + static_cast<std::size_t>(i)] * dim(part.index_y[3 * c + static_cast<std::size_t>(i)]);
            for (int i = 0; i < std::min(part.count_z[c], 3); ++i)
                z += part.coeff_z[3 * c + static_cast<std::size_t>(i)] * dim(part.index_z[3 * c + static_cast<std::size_t>(i)]);
            put(outline, 4 * static_cast<std::size_t>(p) + c, x, y, z);
        }
    }
    n = static_cast<int>(4 * count);
}

void MEMBER_SOLID_POINTS(const int& n, std::span<float> points, std::span<const float, 9> a,
                         const Point3& origin, const Point3& e1, const Point3& e2, const float& s,
                         const RowMatrix& v, const int& draw_type)
{
    solid(e1, e2, n, points, a, origin, s, v, draw_type);
}

void MEMBER_SOLID_POINTS_DISP(const Point3& u1, const Point3& u2, const float& m, const int& n,
                              std::span<float> points, std::span<const float, 9> a,
                              const Point3& origin, const Point3& e1, const Point3& e2,
                              const float& s, const RowMatrix& v, const int& draw_type)
{
    // Only the end points move; both ends keep the given axis matrix, so the section is not turned
    // to follow the displaced line.
    Point3 d1{}, d2{};
    for (std::size_t c = 0; c < 3; ++c) {
        d1[c] = e1[c] + u1[c] * m;
        d2[c] = e2[c] + u2[c] * m;
    }
    solid(d1, d2, n, points, a, origin, s, v, draw_type);
}

void VIEW_POINT(Point3& out, const Point3& origin, const Point3& node, const float& s, const RowMatrix& v)
{
    // The result is built in q and stored last, so out may be the same object as node or origin.
    Point3 q{};
    for (std::size_t c = 0; c < 3; ++c) q[c] = (node[c] - origin[c]) * s;
    out = times_view(q, v);
}

void VIEW_POINT_DISP(const Point3& u, const float& m, const int& k, std::span<float> out,
                     const Point3& origin, const Point3& node, const float& s, const RowMatrix& v)
{
    Point3 q{};
    for (std::size_t c = 0; c < 3; ++c) q[c] = (node[c] - origin[c] + u[c] * m) * s;
    const Point3 r = times_view(q, v);
    // The smaller of the two limits applies: k = 72 with room for 30 floats writes 10 points, and
    // a k of 0 or less writes none.
    const std::size_t count = k <= 0 ? 0 : std::min(static_cast<std::size_t>(k), out.size() / 3);
    for (std::size_t i = 0; i < count; ++i) put(out, i, r[0], r[1], r[2]);
}

void CAL_NORMAL_VECTOR(const Point3& p1, const Point3& p2, const Point3& p3, std::array<double, 3>& normal)
{
    const double ax = p2[0] - p1[0], ay = p2[1] - p1[1], az = p2[2] - p1[2];
    const double bx = p3[0] - p1[0], by = p3[1] - p1[1], bz = p3[2] - p1[2];
    const double nx = ay * bz - az * by, ny = az * bx - ax * bz, nz = ax * by - ay * bx;
    const double l = std::sqrt(nx * nx + ny * ny + nz * nz);
    // Coinciding or collinear points give a zero product; dividing by its length would give NaN,
    // so callers get a zero vector instead. Swapping p2 and p3 turns the normal round.
    if (l == 0.0)
        normal = {nx, ny, nz};
    else
        normal = {nx / l, ny / l, nz / l};
}

}  // namespace dyn::disp
