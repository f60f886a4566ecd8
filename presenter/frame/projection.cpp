// presenter/frame/projection.cpp
#include "presenter/frame/projection.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "display/projection.h"

namespace dynview {

namespace disp = dyn::disp;

namespace {

// Turns a count into an unsigned one, with zero and negative values giving 0. Cast directly, a
// count of -1 would become a huge number and defeat the std::min bounds below.
std::size_t as_size(int v) { return v > 0 ? static_cast<std::size_t>(v) : 0; }

// Points both arrays hold: never more than n, nor more than either span.
std::size_t point_count(int n, std::size_t in_floats, std::size_t out_floats)
{
    // Three floats go in and two come out per point. With n = 10, 27 input floats and 16 output
    // floats the bounds are 10, 9 and 8, so 8 points are projected and the rest of the output is
    // left as it was.
    return std::min({as_size(n), in_floats / 3, out_floats / 2});
}

// The step block of step k (from 1) of a step-major array, or an empty span
// when the array does not hold it.
std::span<const float> step_block(std::span<const float> steps, int k, int n)
{
    // An empty block is a valid answer for a step before the first or a model without nodes: at3
    // then reads zeros and the nodes stay at their undeformed places.
    if (k < 1 || n < 1) return {};
    // The product is formed in std::size_t, so a long run with many nodes does not overflow int.
    // For k = 3 and n = 4 the block starts at float 2 * 3 * 4 = 24.
    const std::size_t first = as_size(k - 1) * 3 * as_size(n);
    if (first >= steps.size()) return {};
    // A last step that was stored only in part gives a shorter block. With 30 floats in the
    // example above, 6 remain, enough for the first two nodes; at3 supplies zeros for the others.
    return steps.subspan(first, std::min(steps.size() - first, 3 * as_size(n)));
}

// Adds v to q on the components the direction keeps.
void add_restricted(int direction, const Point3& v, float* q)
{
    // Directions 1, 2 and 3 keep x, y or z alone and 4 keeps nothing. Any other value, 0 included,
    // keeps the whole displacement.
    switch (direction) {
    case 1: q[0] += v[0]; break;
    case 2: q[1] += v[1]; break;
    case 3: q[2] += v[2]; break;
    case 4: break;
    default: q[0] += v[0], q[1] += v[1], q[2] += v[2];
    }
}

// Every node kernel: node i moved by the displacement `delta` writes for it
// (only called when the direction keeps some component).
template <class Delta>
void project_moved(std::span<const float> X, int n, const ViewTransform& T, std::span<float> out,
                   const FrameRect& frame, const Point3& origin, int direction, float s, Delta delta)
{
    // The centre of the frame is the same for the whole call, so it is worked out once before the
    // loop.
    float cx = 0, cy = 0;
    frame_centre(frame, cx, cy);
    const std::size_t count = point_count(n, X.size(), out.size());
    // The origin is already taken off when q is formed, so project_point gets a zero origin here.
    // Passing the real one would subtract it twice.
    const Point3 none{};
    for (std::size_t i = 0; i < count; ++i) {
        float q[3] = {X[3 * i] - origin[0], X[3 * i + 1] - origin[1], X[3 * i + 2] - origin[2]};
        // For direction 4 the functor is not called at all, which lets callers pass an empty
        // displacement array or a dummy functor with it.
        if (direction != 4) add_restricted(direction, delta(i), q);
        project_point(T, none, q[0], q[1], q[2], cx, cy, s, &out[2 * i]);
    }
}

// Reads the point with zero-based index i. A point that is not wholly inside the span counts as
// zero, so short displacement, vector or mode arrays leave their missing nodes unmoved instead of
// reading past the end.
Point3 at3(std::span<const float> v, std::size_t i)
{
    if (3 * i + 2 >= v.size()) return {};
    return {v[3 * i], v[3 * i + 1], v[3 * i + 2]};
}

}  // namespace

void SET_PROJECTION(const Point3& A, const Point3& B, const float& p, ViewTransform& T,
                    const std::array<float, 3>& angles)
{
    disp::SET_PROJECTION(A, B, p, T, angles);
}

void EYE_ANGLES(float& roll, float& elevation, float& azimuth, const Point3& B, const Point3& A,
                float& distance)
{
    disp::VIEW_ANGLES_FROM_EYE(roll, elevation, azimuth, B, A, distance);
}

namespace {
// The display's rotation builders fill three rows of four floats whose flat
// order is the column-by-column order of the 4 x 4 array: its first three
// rows are M's first twelve floats.
template <class Build>
void rotate_into(const float& theta, ViewTransform& M, Build build)
{
    // M's rows are copied in before the builder runs, so any element the builder does not write
    // goes back to M unchanged. The fourth row of M is never touched.
    disp::RowMatrix r{};
    for (std::size_t i = 0; i < 3; ++i) r[i] = M[i];
    build(theta, r);
    for (std::size_t i = 0; i < 3; ++i) M[i] = r[i];
}
}  // namespace

void ROTATION_X(const float& theta, ViewTransform& M) { rotate_into(theta, M, disp::ROT_MATRIX_X); }
void ROTATION_Y(const float& theta, ViewTransform& M) { rotate_into(theta, M, disp::ROT_MATRIX_Y); }
void ROTATION_Z(const float& theta, ViewTransform& M) { rotate_into(theta, M, disp::ROT_MATRIX_Z); }

void ROTATION_MATRIX(const std::array<float, 3>& angles, std::array<float, 9>& R)
{
    // Stored column by column, each builder's rows hold the transpose of its
    // rotation, so the row product X Y Z holds (Rz Ry Rx) transposed: its
    // row j is column j of R.
    disp::RowMatrix x{}, y{}, zr{}, out{};
    disp::ROT_MATRIX_X(angles[0], x);
    disp::ROT_MATRIX_Y(angles[1], y);
    disp::ROT_MATRIX_Z(angles[2], zr);
    disp::MAT3_TRIPLE_PRODUCT(x, y, zr, out);
    // R is stored column by column: element (i, j) sits at i + 3 j. For instance out[2][0] goes to
    // R[6], the top of the third column.
    for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t i = 0; i < 3; ++i) R[i + 3 * j] = out[j][i];
}

void SET_VIEW_PARAMETER(const int& mode, const float& value, std::array<float, 3>& angles, float& scale)
{
    disp::SET_VIEW_PARAM(mode, value, angles, scale);
}

void TURN_VIEW_ANGLES(const int& mode, const float& a, const float& b, std::array<float, 3>& angles)
{
    disp::DRAG_VIEW_PARAM(mode, a, b, angles);
}

void AMPLIFY_VECTOR(const Point3& v, const float& f, Point3& out)
{
    disp::SCALE_POINT(v, f, out);
}

void PROJECT_POINT_2D(const float& u, const float& v, int& X, int& Y, const ViewTransform& T,
                      const FrameRect& frame, const float& d)
{
    // The point lies in the plane x = d / 2 of the model axes, with u as y and v as z, measured
    // from a zero origin and projected at scale 1.
    float cx = 0, cy = 0, p[2];
    frame_centre(frame, cx, cy);
    project_point(T, Point3{}, d * 0.5f, u, v, cx, cy, 1.0f, p);
    // The casts cut toward zero and do not round: 103.9 becomes pixel 103 and -0.5 becomes 0.
    X = static_cast<int>(p[0]);
    Y = static_cast<int>(p[1]);
}

void PROJECT_QUAD(std::span<const float, 12> corners, std::span<float, 8> out, const ViewTransform& T,
                  const FrameRect& frame, const Point3& origin)
{
    disp::PROJECT_QUAD(corners, T, origin, frame, 0.0f, 0.0f, out);
}

void PROJECT_QUAD_PRINT(std::span<const float, 12> corners, std::span<float, 8> out,
                        const ViewTransform& T, const FrameRect& frame, const Point3& origin,
                        const float& s)
{
    // Four corners are treated as four nodes: 12 floats in and 8 out are exactly what point_count
    // needs for 4, so no corner is dropped.
    PROJECT_NODES_PRINT(corners, 4, T, out, frame, origin, s);
}

void PROJECT_NODES(std::span<const float> X, const int& n, const ViewTransform& T, std::span<float> out,
                   const FrameRect& frame, const Point3& origin)
{
    disp::PROJECT_NODES_RECT(n, X, T, origin, frame, 0.0f, 0.0f, out);
}

void PROJECT_NODES_PRINT(std::span<const float> X, const int& n, const ViewTransform& T,
                         std::span<float> out, const FrameRect& frame, const Point3& origin,
                         const float& s)
{
    // Direction 4 keeps the functor from being called; it is there only to satisfy the template.
    project_moved(X, n, T, out, frame, origin, 4, s, [](std::size_t) { return Point3{}; });
}

void PROJECT_DISPLACED_NODES(const int& k, std::span<const float> S, std::span<const float> X, const int& n,
                             const ViewTransform& T, std::span<float> out, const FrameRect& frame,
                             const float& m, const Point3& origin, const int& direction)
{
    // The undeformed frame reads no step: the step array may be empty then.
    if (direction == 4) return PROJECT_NODES(X, n, T, out, frame, origin);
    // The step number is resolved here, so the display's kernel receives just the block of step k
    // and needs no step index of its own.
    disp::PROJECT_DISPLACED_NODES(n, X, step_block(S, k, n), m, direction, T, origin, frame, 0.0f, 0.0f, out);
}

void PROJECT_DISPLACED_NODES_PRINT(const int& k, std::span<const float> S, std::span<const float> X,
                                   const int& n, const ViewTransform& T, std::span<float> out,
                                   const FrameRect& frame, const float& m, const Point3& origin,
                                   const int& direction, const float& s)
{
    // Direction 4 needs no displacements, so the step array is not looked at. An empty u, from
    // this case or from a step that is not held, gives zero displacements and prints the
    // undeformed frame.
    const std::span<const float> u = direction == 4 ? std::span<const float>{} : step_block(S, k, n);
    project_moved(X, n, T, out, frame, origin, direction, s, [&](std::size_t i) {
        const Point3 v = at3(u, i);
        return Point3{m * v[0], m * v[1], m * v[2]};
    });
}

void PROJECT_VECTOR_NODES(std::span<const float> V, std::span<const float> X, const int& n,
                          const ViewTransform& T, std::span<float> out, const FrameRect& frame,
                          const float& f, const Point3& origin, const int& direction)
{
    // Without a kept component the vectors have no effect, so V is not read and may be empty.
    if (direction == 4) return PROJECT_NODES(X, n, T, out, frame, origin);
    disp::PROJECT_VECTOR_NODES(n, V, X, f, direction, T, origin, frame, 0.0f, 0.0f, out);
}

void PROJECT_VECTOR_NODES_PRINT(std::span<const float> V, std::span<const float> X, const int& n,
                                const ViewTransform& T, std::span<float> out, const FrameRect& frame,
                                const float& f, const Point3& origin, const float& s,
                                const int& direction)
{
    // V holds one vector per node and has no steps, so node i reads vector i directly. The factor
    // f is applied before the direction picks the components.
    project_moved(X, n, T, out, frame, origin, direction, s, [&](std::size_t i) {
        const Point3 v = at3(V, i);
        return Point3{f * v[0], f * v[1], f * v[2]};
    });
}

namespace {
// The displacement is the real part of (fA + i fB)(A + i B), hence the minus sign. With A = 2, B =
// 1, fA = 0.5 and fB = 0.25 a component moves by 1 - 0.25 = 0.75.
Point3 complex_delta(std::span<const float> A, std::span<const float> B, float fA, float fB, std::size_t i)
{
    const Point3 a = at3(A, i), b = at3(B, i);
    return {fA * a[0] - fB * b[0], fA * a[1] - fB * b[1], fA * a[2] - fB * b[2]};
}
}  // namespace

void PROJECT_COMPLEX_MODE_NODES(std::span<const float> A, std::span<const float> B, std::span<const float> X,
                                const int& n, const ViewTransform& T, std::span<float> out,
                                const FrameRect& frame, const float& fA, const float& fB,
                                const Point3& origin, const int& direction)
{
    // The screen picture is the print kernel at scale 1, so both share one piece of arithmetic.
    // Mind the argument order: here s comes before direction, while PROJECT_DISPLACED_NODES_PRINT
    // takes direction first, and a swapped pair still compiles because int and float convert.
    PROJECT_COMPLEX_MODE_NODES_PRINT(A, B, X, n, T, out, frame, fA, fB, origin, 1.0f, direction);
}

void PROJECT_COMPLEX_MODE_NODES_PRINT(std::span<const float> A, std::span<const float> B,
                                      std::span<const float> X, const int& n, const ViewTransform& T,
                                      std::span<float> out, const FrameRect& frame, const float& fA,
                                      const float& fB, const Point3& origin, const float& s,
                                      const int& direction)
{
    project_moved(X, n, T, out, frame, origin, direction, s,
                  [&](std::size_t i) { return complex_delta(A, B, fA, fB, i); });
}

namespace {
// Builds each node's displacement from the actual one, when asked for, plus or minus the chosen
// modes. With S = 10, an actual value of 0.5, a mode shape value of 2 and a factor of 0.1,
// subtracting the mode leaves 5 - 2 = 3, the part of the motion that mode does not explain.
void project_decomposed(int k, std::span<const float> steps, std::span<const float> X, int n,
                        const ViewTransform& T, std::span<float> out, const FrameRect& frame, float S,
                        const Point3& origin, int direction, std::span<const float> shapes,
                        std::span<const float> factors, int m, std::span<const std::int32_t> selection,
                        float s)
{
    // The first entry of the selection switches the actual displacement, and the entries after it
    // belong to the modes. An empty selection therefore means neither, and the frame is drawn
    // undeformed.
    const bool actual = !selection.empty() && selection[0] == 1;
    const std::span<const float> u = (direction == 4 || !actual) ? std::span<const float>{}
                                                                 : step_block(steps, k, n);
    // The selection has one entry more than there are modes. Testing for empty first keeps size()
    // - 1 from wrapping round to a huge count.
    const std::size_t modes = std::min(as_size(m), selection.empty() ? 0 : selection.size() - 1);
    // Factors are stored step after step with m values each, so the row is found with the full m
    // even when the selection covers fewer modes. For k = 3 and m = 5 the row starts at 10 and the
    // second mode's factor is at 11.
    const std::size_t factor_row = as_size(k - 1) * as_size(m);
    project_moved(X, n, T, out, frame, origin, direction, s, [&](std::size_t i) {
        Point3 d{};
        if (actual) {
            const Point3 v = at3(u, i);
            d = {S * v[0], S * v[1], S * v[2]};
        }
        for (std::size_t j = 0; j < modes; ++j) {
            const int code = selection[j + 1];
            // Code 1 adds the mode and 2 subtracts it; any other code leaves it out.
            if (code != 1 && code != 2) continue;
            const std::size_t fi = factor_row + j;
            // A factor beyond the end of the array counts as 0, so that mode adds nothing.
            const float qS = (fi < factors.size() ? factors[fi] : 0.0f) * S;
            // Shapes are stored mode after mode, n nodes each. With n = 4, the third node of the
            // second mode is point 1 * 4 + 2 = 6, which is floats 18 to 20.
            const Point3 phi = at3(shapes, j * as_size(n) + i);
            for (int c = 0; c < 3; ++c) d[c] = code == 1 ? d[c] + qS * phi[c] : d[c] - qS * phi[c];
        }
        return d;
    });
}
}  // namespace

void PROJECT_DECOMPOSED_NODES(const int& k, std::span<const float> steps, std::span<const float> X,
                              const int& n, const ViewTransform& T, std::span<float> out,
                              const FrameRect& frame, const float& S, const Point3& origin,
                              const int& direction, std::span<const float> shapes,
                              std::span<const float> factors, const int& m,
                              std::span<const std::int32_t> selection)
{
    project_decomposed(k, steps, X, n, T, out, frame, S, origin, direction, shapes, factors, m, selection,
                       1.0f);
}

void PROJECT_DECOMPOSED_NODES_PRINT(const int& k, std::span<const float> steps, std::span<const float> X,
                                    const int& n, const ViewTransform& T, std::span<float> out,
                                    const FrameRect& frame, const float& S, const Point3& origin,
                                    const int& direction, std::span<const float> shapes,
                                    std::span<const float> factors, const int& m,
                                    std::span<const std::int32_t> selection, const float& s)
{
    project_decomposed(k, steps, X, n, T, out, frame, S, origin, direction, shapes, factors, m, selection, s);
}

void PROJECT_STRESS_DIAGRAM(std::span<const float> offsets, std::span<const float> base, const int& n,
                            const ViewTransform& T, std::span<float> out, const FrameRect& frame,
                            const float& scale, const Point3& origin)
{
    disp::PROJECT_STRESS_DIAGRAM(n, base, offsets, scale, T, origin, frame, 0.0f, 0.0f, out);
}

void PROJECT_STRESS_DIAGRAM_PRINT(std::span<const float> offsets, std::span<const float> base, const int& n,
                                  const ViewTransform& T, std::span<float> out, const FrameRect& frame,
                                  const float& scale, const Point3& origin, const float& s)
{
    // The diagram point is formed first, then the origin taken away.
    float cx = 0, cy = 0;
    frame_centre(frame, cx, cy);
    // A diagram point needs both its base point and its offset, so the shorter of the two arrays
    // also limits the count.
    const std::size_t count = std::min(point_count(n, base.size(), out.size()), offsets.size() / 3);
    for (std::size_t i = 0; i < count; ++i)
        project_point(T, origin, base[3 * i] + scale * offsets[3 * i], base[3 * i + 1] + scale * offsets[3 * i + 1],
                      base[3 * i + 2] + scale * offsets[3 * i + 2], cx, cy, s, &out[2 * i]);
}

void PROJECT_POLYLINE(std::span<const float> points, const int& n, const ViewTransform& T,
                      std::span<float> out, const FrameRect& frame, const Point3& origin)
{
    // The points of a polyline are laid out like nodes, three floats each, so the node projection
    // serves unchanged.
    PROJECT_NODES(points, n, T, out, frame, origin);
}

void PROJECT_POLYLINE_PRINT(std::span<const float> points, const int& n, const ViewTransform& T,
                            std::span<float> out, const FrameRect& frame, const Point3& origin,
                            const float& s)
{
    PROJECT_NODES_PRINT(points, n, T, out, frame, origin, s);
}

void PICK_NEAREST_MEMBER(std::span<const float> X, const int& n, const ViewTransform& T,
                         std::span<float> work, const FrameRect& frame, std::span<const std::int32_t> ends,
                         const int& m, const std::array<float, 2>& mouse, int& picked, int& nearer_node,
                         const Point3& origin, std::span<const std::int32_t> kind_table,
                         std::span<const std::int32_t> member_kinds, const int& kind_filter,
                         const int& mask_switch, std::span<const std::int32_t> mask)
{
    // work receives the projected nodes, two floats each, and must have room for all n: a member
    // whose end node was not projected cannot be picked. The positions stay in work after the
    // call.
    PROJECT_NODES(X, n, T, work, frame, origin);
    NEAREST_PROJECTED_MEMBER(work, n, ends, m, mouse, picked, nearer_node, kind_table, member_kinds, kind_filter,
                             mask_switch, mask);
}

void NEAREST_PROJECTED_MEMBER(std::span<const float> xy, const int& n, std::span<const std::int32_t> ends,
                              const int& m, const std::array<float, 2>& mouse, int& picked, int& nearer_node,
                              std::span<const std::int32_t> kind_table, std::span<const std::int32_t> member_kinds,
                              const int& kind_filter, const int& mask_switch, std::span<const std::int32_t> mask)
{
    // Only nodes with a full x, y pair in xy can be used, even when n is larger.
    const std::size_t projected = std::min(as_size(n), xy.size() / 2);
    // Node numbers count from 1. A number below 1 or beyond the projected nodes returns false and
    // leaves x and y as they were.
    auto position = [&](int node, float& x, float& y) {
        if (node < 1 || as_size(node) > projected) return false;
        x = xy[2 * as_size(node - 1)];
        y = xy[2 * as_size(node - 1) + 1];
        return true;
    };
    // This is a squared distance, so a member is picked only when its midpoint lies less than 1000
    // units from the mouse.
    float best = 1000000.0f;
    picked = 0;
    nearer_node = 0;
    const std::size_t members = std::min(as_size(m), ends.size() / 2);
    for (std::size_t j = 0; j < members; ++j) {
        // Only the lowest bit of mask_switch turns the mask on. A member the mask is too short to
        // cover is then treated as masked out, like one with a 0 entry.
        if ((mask_switch & 1) != 0 && (j >= mask.size() || mask[j] == 0)) continue;
        // Kinds number the entries of kind_table from 1, and a 0 entry excludes that kind. Members
        // with no kind, or with one outside the table, cannot be picked while the filter is on.
        if (kind_filter != 0) {
            const int kind = j < member_kinds.size() ? member_kinds[j] : 0;
            if (kind < 1 || as_size(kind) > kind_table.size() || kind_table[as_size(kind - 1)] == 0) continue;
        }
        float ax = 0, ay = 0, bx = 0, by = 0;
        // Skipping members with an unusable end here also guarantees that both position calls for
        // the picked member succeed after the loop.
        if (!position(ends[2 * j], ax, ay) || !position(ends[2 * j + 1], bx, by)) continue;
        // The distance is taken to the midpoint, not to the line. For a member from (0, 0) to
        // (100, 0) and the mouse at (90, 0) it is 40, so another member whose midpoint is 30 away
        // wins even though the mouse is on the first one.
        const float mx = (ax + bx) / 2.0f, my = (ay + by) / 2.0f;
        const float d2 = (mouse[0] - mx) * (mouse[0] - mx) + (mouse[1] - my) * (mouse[1] - my);
        // The strict comparison lets the lower-numbered member win a tie, such as two members
        // between the same nodes. The result counts from 1, leaving 0 free for no member.
        if (d2 < best) best = d2, picked = static_cast<int>(j + 1);
    }
    // With no member found both results stay 0, and ends must not be indexed.
    if (picked == 0) return;
    const std::size_t j = as_size(picked - 1);
    float ax = 0, ay = 0, bx = 0, by = 0;
    position(ends[2 * j], ax, ay);
    position(ends[2 * j + 1], bx, by);
    const float da = (mouse[0] - ax) * (mouse[0] - ax) + (mouse[1] - ay) * (mouse[1] - ay);
    const float db = (mouse[0] - bx) * (mouse[0] - bx) + (mouse[1] - by) * (mouse[1] - by);
    // When both ends are equally far away the member's first node is taken.
    nearer_node = da <= db ? ends[2 * j] : ends[2 * j + 1];
}

namespace {
// Shared search of the two point pickers: place turns a point's two coordinates into a picture
// position, and the point nearest to the mouse is kept. The distances use the unrounded position;
// only the stored one is cut to whole pixels.
template <class Place>
void pick_point(std::span<const float> points, int n, const std::array<float, 2>& mouse, int& index,
                std::array<int, 2>& position, Place place)
{
    // The index is 1 even when there are no points or none lies within 1000 units. In that case
    // position is not written, so it keeps what the caller put there.
    index = 1;
    const std::size_t count = std::min(as_size(n), points.size() / 2);
    float best = 1000000.0f;
    for (std::size_t k = 0; k < count; ++k) {
        float p[2];
        place(points[2 * k], points[2 * k + 1], p);
        const float d = (mouse[0] - p[0]) * (mouse[0] - p[0]) + (mouse[1] - p[1]) * (mouse[1] - p[1]);
        if (d < best) {
            position = {static_cast<int>(p[0]), static_cast<int>(p[1])};
            index = static_cast<int>(k + 1);
            best = d;
        }
    }
}
}  // namespace

void PICK_NEAREST_POINT_2D(std::span<const float> points, const int& n, const int& ox, const int& oy,
                           const float& s, const std::array<float, 2>& mouse, int& index,
                           std::array<int, 2>& position)
{
    const float fx = static_cast<float>(ox), fy = static_cast<float>(oy);
    pick_point(points, n, mouse, index, position, [&](float u, float v, float* p) {
        // The second coordinate points up while picture y grows downward, so it is subtracted.
        // With s = 10, ox = 100 and oy = 200 the point (2, 3) lands at (120, 170).
        p[0] = u * s + fx;
        p[1] = fy - v * s;
    });
}

void PICK_NEAREST_SECTION_POINT(std::span<const float> points, const int& n, const ViewTransform& T,
                                const FrameRect& frame, const std::array<float, 2>& mouse, const float& d,
                                int& index, std::array<int, 2>& position)
{
    float cx = 0, cy = 0;
    frame_centre(frame, cx, cy);
    // Uses the same plane x = d / 2, zero origin and scale 1 as PROJECT_POINT_2D, so the position
    // returned is the pixel that function gives for the same point. Changing one without the other
    // would shift the pick away from it.
    pick_point(points, n, mouse, index, position, [&](float u, float v, float* p) {
        project_point(T, Point3{}, d * 0.5f, u, v, cx, cy, 1.0f, p);
    });
}

}  // namespace dynview
