// presenter/frame/member_shape.cpp
#include "presenter/frame/member_shape.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "display/member_axes.h"
#include "presenter/frame/member_values.h"

namespace dynview {

namespace {

// Fills column k of the table at xi, the fraction of the member's length. Entries 1 and 2
// interpolate linearly, 3 to 6 are the cubic Hermite functions, and 7 to 10 are the derivatives of
// 3 to 6 by xi. At xi = 0.5 the first six are 0.5, 0.5, 0.5, 0.125, 0.5 and -0.125. A count of 6
// leaves the derivative rows as they were.
void shape_values(double xi, int k, StationTables& tables, int count)
{
    if (k < 1 || k > 100) return;
    const double x2 = xi * xi, x3 = x2 * xi;
    const double v[10] = {1.0 - xi,
                          xi,
                          1.0 - 3.0 * x2 + 2.0 * x3,
                          xi - 2.0 * x2 + x3,
                          3.0 * x2 - 2.0 * x3,
                          x3 - x2,
                          6.0 * x2 - 6.0 * xi,
                          1.0 - 4.0 * xi + 3.0 * x2,
                          6.0 * xi - 6.0 * x2,
                          3.0 * x2 - 2.0 * xi};
    for (int t = 0; t < count; ++t) tables.t[static_cast<std::size_t>(t)][static_cast<std::size_t>(k - 1)] = static_cast<float>(v[t]);
}

// Deflection (u, v, w) and position x at one place.
void deflection_at(const StationTables& tables, int place, std::span<const float, 12> E, float L, float& x,
                   float* d)
{
    const float t1 = tables.at(1, place), t2 = tables.at(2, place), t3 = tables.at(3, place),
                t4 = tables.at(4, place), t5 = tables.at(5, place), t6 = tables.at(6, place);
    // Row 2 holds xi itself, so the position follows from the table without passing xi along.
    x = L * t2;
    d[0] = t1 * E[0] + t2 * E[6];
    // The end rotations are multiplied by L because their functions are slopes per unit xi, not
    // per unit length. With L = 4 and E[5] = 0.01 alone, midspan moves by 4 * 0.125 * 0.01 =
    // 0.005.
    d[1] = t3 * E[1] + t5 * E[7] + L * (t4 * E[5] + t6 * E[11]);
    // The sign turns for the other plane: a positive rotation about y tilts the member towards
    // negative z, so E[4] = 0.01 gives -0.005 in the same example.
    d[2] = t3 * E[2] + t5 * E[8] - L * (t4 * E[4] + t6 * E[10]);
}

// Finds the 12 end values of a member at a step and the coordinates of its first node. Steps and
// nodes count from 1, pos from 0: step 2, pos 3 of 10 members starts at (10 + 3) * 12 = 156. On
// false, E and Xi are untouched and the callers draw nothing.
bool end_record(const MemberCurveInput& in, int s, int pos, std::span<const float, 12>& E, Point3& Xi)
{
    if (s < 1 || pos < 0 || pos >= in.members) return false;
    const std::size_t first = (static_cast<std::size_t>(s - 1) * static_cast<std::size_t>(in.members) +
                               static_cast<std::size_t>(pos)) * 12;
    if (first + 12 > in.end_steps.size() || 2 * static_cast<std::size_t>(pos) + 1 >= in.ends.size()) return false;
    const int node = in.ends[2 * static_cast<std::size_t>(pos)];
    if (node < 1 || 3 * static_cast<std::size_t>(node) > in.X.size()) return false;
    E = std::span<const float, 12>(in.end_steps.data() + first, 12);
    const std::size_t b = 3 * static_cast<std::size_t>(node - 1);
    Xi = {in.X[b], in.X[b + 1], in.X[b + 2]};
    return true;
}

// Station point of a member at x with local deflection d, projected.
void project_station(const ViewTransform& T, const Point3& Xi, std::span<const float, 9> R, float x,
                     const float* d, float m, const Point3& origin, int direction, float cx, float cy,
                     float s, float* out)
{
    Point3 P{}, D{};
    MAT3_VEC(R, Point3{x, 0.0f, 0.0f}, P);
    MAT3_VEC(R, Point3{d[0], d[1], d[2]}, D);
    // The undeformed station relative to the view origin; the magnification applies to the
    // deflection alone, so it never stretches the member itself.
    float q[3] = {P[0] + Xi[0] - origin[0], P[1] + Xi[1] - origin[1], P[2] + Xi[2] - origin[2]};
    switch (direction) {
    case 1: q[0] += m * D[0]; break;
    case 2: q[1] += m * D[1]; break;
    case 3: q[2] += m * D[2]; break;
    // Keeps the undeformed place, whereas any value outside 1 to 4 adds all three components.
    case 4: break;
    default: q[0] += m * D[0], q[1] += m * D[1], q[2] += m * D[2];
    }
    // The origin is already subtracted, so a zero origin is passed here; passing the real one
    // would shift the picture twice.
    project_point(T, Point3{}, q[0], q[1], q[2], cx, cy, s, out);
}

void deflected(int s, const MemberCurveInput& in, const ViewTransform& T, std::span<float> out,
               const FrameRect& frame, float m, const Point3& origin, int direction, int pos, int n,
               const StationTables& tables, float L, std::span<const float, 9> R, float p)
{
    // At most 98 divisions give 97 interior stations, the size of the local arrays below.
    if (n < 2 || n > 98) return;
    std::span<const float, 12> E(in.end_steps.data(), 12);
    Point3 Xi{};
    if (!end_record(in, s, pos, E, Xi)) return;
    float cx = 0, cy = 0;
    frame_centre(frame, cx, cy);
    // Two floats per station, so a short output receives just the leading stations. The member's
    // ends are not among them: n = 10 gives 9 points.
    const std::size_t count = std::min(static_cast<std::size_t>(n - 1), out.size() / 2);
    std::array<float, 97> positions{};
    std::array<float, 3 * 97> points{};
    MEMBER_DEFLECTED_SHAPE(positions, points, n, tables, E, L);
    for (std::size_t k = 0; k < count; ++k)
        project_station(T, Xi, R, positions[k], &points[3 * k], m, origin, direction, cx, cy, p, &out[2 * k]);
}

// Projects the two ends of one segment, for the screen and print forms alike. The four coordinates
// are written at the very end, so a rejected step, member or n leaves the caller's values in
// place.
void segment(int layout, int section, int s, const MemberCurveInput& in, const ViewTransform& T, float& xa,
             float& ya, float& xb, float& yb, const FrameRect& frame, float m, const Point3& origin,
             int direction, int pos, int n, StationTables& tables, float L, std::span<const float, 9> R,
             float p)
{
    std::span<const float, 12> E(in.end_steps.data(), 12);
    Point3 Xi{};
    if (n < 1 || n > 98 || !end_record(in, s, pos, E, Xi)) return;
    // Has to come before the deflection below, which reads places n + 1 and n + 2 of the table.
    // These lie beyond the interior stations 1 to n - 1, so with n = 10 places 11 and 12 are used.
    SEGMENT_STATION_SHAPES(section, layout, n, 0, tables);
    float cx = 0, cy = 0;
    frame_centre(frame, cx, cy);
    std::array<float, 2> x{};
    std::array<float, 6> d{};
    MEMBER_SEGMENT_DEFLECTION(x, d, n, tables, E, L);
    float a[2], b[2];
    project_station(T, Xi, R, x[0], &d[0], m, origin, direction, cx, cy, p, a);
    project_station(T, Xi, R, x[1], &d[3], m, origin, direction, cx, cy, p, b);
    xa = a[0], ya = a[1], xb = b[0], yb = b[1];
}

}  // namespace

void HERMITE_SHAPE(const float& xi, const int& k, StationTables& tables)
{
    shape_values(static_cast<double>(xi), k, tables, 10);
}

void HERMITE_SHAPE_VALUES(const float& xi, const int& k, StationTables& tables)
{
    // Stops after the six displacement functions; the derivative rows of this place keep whatever
    // an earlier call wrote.
    shape_values(static_cast<double>(xi), k, tables, 6);
}

void HERMITE_TABLE(const int& n, StationTables& tables)
{
    if (n < 2 || n > 98) return;
    // Place k stands for xi = k / n, so with n = 10 place 3 is 0.3. The table belongs to one n and
    // must be refilled when the division changes.
    for (int k = 1; k < n; ++k) HERMITE_SHAPE(static_cast<float>(k) / static_cast<float>(n), k, tables);
}

void MEMBER_DEFLECTED_SHAPE(std::span<float> positions, std::span<float> points, const int& n,
                            const StationTables& tables, std::span<const float, 12> E, const float& L)
{
    // Must precede the cast below: n = 0 would turn n - 1 into a huge unsigned count.
    if (n <= 1) return;
    const std::size_t count = std::min({static_cast<std::size_t>(n - 1), positions.size(), points.size() / 3,
                                        std::size_t{99}});
    for (std::size_t k = 0; k < count; ++k)
        deflection_at(tables, static_cast<int>(k + 1), E, L, positions[k], &points[3 * k]);
}

void MEMBER_SEGMENT_DEFLECTION(std::span<float, 2> positions, std::span<float, 6> points, const int& k,
                               const StationTables& tables, std::span<const float, 12> E, const float& L)
{
    // The upper bound keeps place k + 2 within the 100 places that shape_values fills.
    if (k < 0 || k > 98) return;
    deflection_at(tables, k + 1, E, L, positions[0], &points[0]);
    deflection_at(tables, k + 2, E, L, positions[1], &points[3]);
}

void MAT3_VEC(std::span<const float, 9> M, const Point3& v, Point3& out)
{
    dyn::disp::MULT_MAT3_VEC(M, v, out);
}

void PROJECT_DEFLECTED_MEMBERS(const int& s, const MemberCurveInput& in, const ViewTransform& T,
                               std::span<float> out, const FrameRect& frame, const float& m,
                               const Point3& origin, const int& direction, const int& pos, const int& n,
                               const StationTables& tables, const float& L, std::span<const float, 9> R)
{
    // The screen form is the print form at scale 1.
    deflected(s, in, T, out, frame, m, origin, direction, pos, n, tables, L, R, 1.0f);
}

void PROJECT_DEFLECTED_MEMBERS_PRINT(const int& s, const MemberCurveInput& in, const ViewTransform& T,
                                     std::span<float> out, const FrameRect& frame, const float& m,
                                     const Point3& origin, const int& direction, const int& pos,
                                     const int& n, StationTables const& tables, const float& L,
                                     std::span<const float, 9> R, const float& p)
{
    deflected(s, in, T, out, frame, m, origin, direction, pos, n, tables, L, R, p);
}

void PROJECT_MEMBER_SEGMENT(const int& layout, const int& section, const int& s, const MemberCurveInput& in,
                            const ViewTransform& T, float& xa, float& ya, float& xb, float& yb,
                            const FrameRect& frame, const float& m, const Point3& origin,
                            const int& direction, const int& pos, const int& n, StationTables& tables,
                            const float& L, std::span<const float, 9> R)
{
    segment(layout, section, s, in, T, xa, ya, xb, yb, frame, m, origin, direction, pos, n, tables, L, R, 1.0f);
}

void PROJECT_MEMBER_SEGMENT_PRINT(const int& layout, const int& section, const int& s,
                                  const MemberCurveInput& in, const ViewTransform& T, float& xa, float& ya,
                                  float& xb, float& yb, const FrameRect& frame, const float& m,
                                  const Point3& origin, const int& direction, const int& pos, const int& n,
                                  StationTables& tables, const float& L, std::span<const float, 9> R,
                                  const float& p)
{
    segment(layout, section, s, in, T, xa, ya, xb, yb, frame, m, origin, direction, pos, n, tables, L, R, p);
}

}  // namespace dynview
