/*
 * Builds the view matrix of a window and maps model points to pixels with it. SET_PROJECTION takes
 * the direction from eye to target, adds the view angles, and lets COMPOSE_VIEW_TRANSFORM pack
 * rotation, scale and distance into one transform; drag_view changes the view state and then
 * repeats that step. The PROJECT_ routines settle the centre, the argument order or the direction
 * selector, and end in project_one for each point. The transform holds neither the model origin
 * nor the window centre, so both go in with each projection call.
 */
#include "display/projection.h"

#include <algorithm>
#include <cmath>

namespace dyn::disp {

void ROT_MATRIX_X(const float& angle, RowMatrix& m)
{
    const float c = std::cos(angle), s = std::sin(angle);
    m[0][0] = 1.0f; m[0][1] = 0.0f; m[0][2] = 0.0f;
    m[1][0] = 0.0f; m[1][1] = c;    m[1][2] = -s;
    m[2][0] = 0.0f; m[2][1] = s;    m[2][2] = c;
}

// A positive angle turns x towards z, the opposite sense to the usual right-handed rotation about
// y; a standard library matrix put here would reverse the effect of angles[0].
void ROT_MATRIX_Y(const float& angle, RowMatrix& m)
{
    const float c = std::cos(angle), s = std::sin(angle);
    m[0][0] = c;    m[0][1] = 0.0f; m[0][2] = -s;
    m[1][0] = 0.0f; m[1][1] = 1.0f; m[1][2] = 0.0f;
    m[2][0] = s;    m[2][1] = 0.0f; m[2][2] = c;
}

void ROT_MATRIX_Z(const float& angle, RowMatrix& m)
{
    const float c = std::cos(angle), s = std::sin(angle);
    m[0][0] = c;    m[0][1] = -s;   m[0][2] = 0.0f;
    m[1][0] = s;    m[1][1] = c;    m[1][2] = 0.0f;
    m[2][0] = 0.0f; m[2][1] = 0.0f; m[2][2] = 1.0f;
}

// s is the relative change, not the factor: 0 copies p, 0.5 gives 1.5 p and -1 gives the zero
// point.
void SCALE_POINT(const Point3& p, const float& s, Point3& q)
{
    for (int k = 0; k < 3; ++k) q[k] = p[k] * (1.0f + s);
}

namespace {

// The zero defaults are the result for two coincident points.
struct EyeAngles { float elevation = 0.0f, azimuth = 0.0f, distance = 0.0f; };

EyeAngles eye_angles(float dx, float dy, float dz)
{
    EyeAngles a;
    const float sum = dx * dx + dy * dy + dz * dz;
    if (sum == 0.0f) return a;
    a.distance = std::sqrt(sum);
    // Gives the quadrant that atan2(dy, dx) would: (1, 1) yields pi/2 - pi/4 = pi/4, and (-1, -1)
    // yields -pi/2 - pi/4 = -3 pi/4. dy = 0 is handled apart because of the division.
    if (dy != 0.0f)
        a.azimuth = (dy > 0.0f ? HALF_PI_UP : -HALF_PI_UP) - std::atan(dx / dy);
    else
        a.azimuth = dx < 0.0f ? PI_SINGLE : 0.0f;
    // Straight up or down there is no horizontal length to divide by, so the elevation is set
    // directly; the azimuth is already 0 here.
    if (dx == 0.0f && dy == 0.0f)
        a.elevation = dz > 0.0f ? HALF_PI_UP : -HALF_PI_UP;
    else
        a.elevation = std::atan(dz / std::sqrt(dx * dx + dy * dy));
    return a;
}

// R = A B C, each term a sum of three float products added in double.
RowMatrix product(const RowMatrix& a, const RowMatrix& b)
{
    RowMatrix r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double s = 0.0;
            // The cast widens a product already rounded to float. Casting the factors instead
            // would change the last digits of the matrices.
            for (int k = 0; k < 3; ++k) s += static_cast<double>(a[i][k] * b[k][j]);
            r[i][j] = static_cast<float>(s);
        }
    return r;
}


void project_one(const ViewTransform& t, const Point3& origin, float X, float Y, float Z, float cx,
                 float cy, float* out)
{
    const float vx = X - origin[0], vy = Y - origin[1], vz = Z - origin[2];
    // At the origin v is 0, so d is t[3][3] = 1/distance + 1/scale: distance 300 and scale 60 give
    // d = 0.02, hence k = 50 pixels per model unit.
    const float d = t[3][0] * vx + t[3][1] * vy + t[3][2] * vz + t[3][3];
    const float k = std::fabs(d) >= NEAR_LIMIT ? 1.0f / d : FAR_FACTOR;
    // Rows 0 and 2 give the window coordinates; row 1 of the rotation acts only through row 3, in
    // d.
    out[0] = cx + k * (t[0][0] * vx + t[0][1] * vy + t[0][2] * vz);
    out[1] = cy - k * (t[2][0] * vx + t[2][1] * vy + t[2][2] * vz);
}

// Points that both arrays hold: never more than n, nor more than either span.
std::size_t count_of(int n, std::size_t in_floats, std::size_t out_floats)
{
    // Must come before the cast: -1 as an unsigned size would exceed both array limits, and the
    // whole arrays would be projected.
    if (n <= 0) return 0;
    return std::min({static_cast<std::size_t>(n), in_floats / 3, out_floats / 2});
}

void project_moved(int n, std::span<const float> nodes, std::span<const float> vectors, float m,
                   int direction, const ViewTransform& t, const Point3& origin, float cx, float cy,
                   std::span<float> out)
{
    // The vectors limit the count even for direction 4, which adds nothing from them: an empty
    // vector span leaves out unwritten.
    const std::size_t count = std::min(count_of(n, nodes.size(), out.size()), vectors.size() / 3);
    for (std::size_t i = 0; i < count; ++i) {
        const Point3 u = restrict_direction(direction, &vectors[3 * i]);
        project_one(t, origin, nodes[3 * i] + m * u[0], nodes[3 * i + 1] + m * u[1],
                    nodes[3 * i + 2] + m * u[2], cx, cy, &out[2 * i]);
    }
}

}  // namespace

void VIEW_ANGLES_FROM_EYE(float& roll, float& elevation, float& azimuth, const Point3& p,
                          const Point3& q, float& distance)
{
    // The order p - q decides the direction. SOLID_VIEW_MATRIX passes the target as p, which gives
    // the same eye-to-target angles as SET_PROJECTION uses.
    const EyeAngles a = eye_angles(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
    roll = 0.0f;
    elevation = a.elevation;
    azimuth = a.azimuth;
    distance = a.distance;
}

void SET_PROJECTION(const Point3& eye, const Point3& target, const float& scale,
                    ViewTransform& transform, const std::array<float, 3>& angles)
{
    const EyeAngles a = eye_angles(target[0] - eye[0], target[1] - eye[1], target[2] - eye[2]);
    RowMatrix rx{}, ry{}, rz{};
    // The view angles are not in axis order: angles[1] turns about x, angles[0] about y and
    // angles[2] about z.
    ROT_MATRIX_X(a.elevation + angles[1], rx);
    ROT_MATRIX_Y(angles[0], ry);
    ROT_MATRIX_Z(a.azimuth + angles[2] + HALF_PI_DOWN, rz);
    COMPOSE_VIEW_TRANSFORM(rx, ry, rz, transform, scale, a.distance);
}

void MAT3_TRIPLE_PRODUCT(const RowMatrix& a, const RowMatrix& b, const RowMatrix& c, RowMatrix& out)
{
    // out is written only after the whole product is formed, so it may be the same matrix as a, b
    // or c.
    const RowMatrix r = product(a, product(b, c));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out[i][j] = r[i][j];
}

void COMPOSE_VIEW_TRANSFORM(const RowMatrix& a, const RowMatrix& b, const RowMatrix& c,
                            ViewTransform& transform, const float& p, const float& distance)
{
    const RowMatrix r = product(a, product(b, c));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) transform[i][j] = r[i][j];
    // project_one does not read this element; the scale reaches the pixels through 1/p in [3][3].
    transform[2][3] = p;
    // As the distance grows, f tends to 0 and the factor k of project_one to p, so the picture
    // nears a parallel projection of p pixels per unit.
    const float f = std::fabs(distance) >= NEAR_LIMIT ? 1.0f / distance : FAR_FACTOR;
    for (int j = 0; j < 3; ++j) transform[3][j] = f * r[1][j];
    transform[3][3] = f + 1.0f / p;
}

void SOLID_VIEW_MATRIX(const Point3& eye, const Point3& target, const float& /*scale*/, RowMatrix& v,
                       const std::array<float, 3>& angles)
{
    float roll = 0.0f, elevation = 0.0f, azimuth = 0.0f, distance = 0.0f;
    VIEW_ANGLES_FROM_EYE(roll, elevation, azimuth, target, eye, distance);
    RowMatrix rx{}, ry{}, rz{};
    // Each angle is negated but the factors stay in the order x, y, z, so V is in general not the
    // transpose of SET_PROJECTION's rotation.
    ROT_MATRIX_X(-(elevation + angles[1]), rx);
    ROT_MATRIX_Y(-(0.0f + angles[0]), ry);
    ROT_MATRIX_Z(-(azimuth + HALF_PI_DOWN + angles[2]), rz);
    MAT3_TRIPLE_PRODUCT(rx, ry, rz, v);
}

void SET_VIEW_PARAM(const int& mode, const float& value, std::array<float, 3>& angles, float& scale)
{
    if (mode >= 1 && mode <= 3) {
        angles[static_cast<std::size_t>(mode - 1)] = value;
    } else if (mode == 4) {
        const float p = scale - value;
        // COMPOSE_VIEW_TRANSFORM divides by the scale, so it must stay positive. A step too far is
        // dropped whole, not clamped: scale 60 with value 60 stays 60.
        if (p > 1e-6f) scale = p;
    }
}

// Changes the angles only; the transform follows when SET_PROJECTION runs, as at the end of
// drag_view.
void DRAG_VIEW_PARAM(const int& mode, const float& a, const float& b, std::array<float, 3>& angles)
{
    if (mode == 1) {
        angles[0] += a;
        angles[1] -= b;
    } else if (mode == 2) {
        angles[2] -= a;
    }
}

// mode counts differently from the helpers' modes: 0 and 1 become modes 1 and 2 of
// DRAG_VIEW_PARAM, and the default becomes mode 4 of SET_VIEW_PARAM. In mode 0, dx = 10 and dy =
// -5 add 0.1 to angles[0] and 0.05 to angles[1].
void drag_view(ViewParameters& view, const int& mode, const int& dx, const int& dy,
               const float& reference_scale, const Point3& target)
{
    const float fx = static_cast<float>(dx), fy = static_cast<float>(dy);
    switch (mode) {
    case 0: DRAG_VIEW_PARAM(1, 0.01f * fx, 0.01f * fy, view.angles); break;
    case 1: DRAG_VIEW_PARAM(2, 0.02f * (fx + fy), 0.0f, view.angles); break;
    case 2:
        // The kernels subtract the origin, so raising it shifts the model the other way. The step
        // per pixel is the same at every scale.
        view.origin[0] += 10.0f * fx;
        view.origin[2] -= 10.0f * fy;
        break;
    case 3:
        view.origin[1] += 10.0f * fx;
        view.origin[2] -= 10.0f * fy;
        break;
    // With dx + dy = 10 and a reference of 60, the scale drops by 0.002 * 10 * 60 = 1.2. The step
    // follows the reference, not the current scale.
    default: SET_VIEW_PARAM(4, 0.002f * (fx + fy) * reference_scale, view.angles, view.scale); break;
    }
    // The origin is not part of the transform, so a pan shows only when view.origin is also passed
    // to the projection calls.
    SET_PROJECTION(view.eye, target, view.scale, view.transform, view.angles);
}

void rect_centre(const DrawRect& rect, const float& ox, const float& oy, float& cx, float& cy)
{
    // The halving is done in float, so edges 0 and 101 give 50.5.
    cx = static_cast<float>(rect.left + rect.right) * 0.5f + ox;
    cy = static_cast<float>(rect.top + rect.bottom) * 0.5f + oy;
}

// v must lead to three readable floats, since the default case reads them all; project_moved
// ensures this by its count.
Point3 restrict_direction(const int& direction, const float* v)
{
    switch (direction) {
    case 1: return {v[0], 0.0f, 0.0f};
    case 2: return {0.0f, v[1], 0.0f};
    case 3: return {0.0f, 0.0f, v[2]};
    case 4: return {0.0f, 0.0f, 0.0f};
    default: return {v[0], v[1], v[2]};
    }
}

void PROJECT_NODES(const int& n, std::span<const float> points, const ViewTransform& t,
                   const Point3& origin, const float& cx, const float& cy, std::span<float> out)
{
    const std::size_t count = count_of(n, points.size(), out.size());
    for (std::size_t i = 0; i < count; ++i)
        project_one(t, origin, points[3 * i], points[3 * i + 1], points[3 * i + 2], cx, cy, &out[2 * i]);
}

void PROJECT_NODES_RECT(const int& n, std::span<const float> points, const ViewTransform& t,
                        const Point3& origin, const DrawRect& rect, const float& ox, const float& oy,
                        std::span<float> out)
{
    float cx = 0.0f, cy = 0.0f;
    rect_centre(rect, ox, oy, cx, cy);
    PROJECT_NODES(n, points, t, origin, cx, cy, out);
}

void PROJECT_QUAD(std::span<const float, 12> points, const ViewTransform& t, const Point3& origin,
                  const DrawRect& rect, const float& ox, const float& oy, std::span<float, 8> out)
{
    // The fixed spans of 12 and 8 floats hold exactly four points, so count_of never cuts the quad
    // short.
    PROJECT_NODES_RECT(4, points, t, origin, rect, ox, oy, out);
}

void PROJECT_DISPLACED_NODES(const int& n, std::span<const float> nodes, std::span<const float> vectors,
                             const float& m, const int& direction, const ViewTransform& t,
                             const Point3& origin, const DrawRect& rect, const float& ox,
                             const float& oy, std::span<float> out)
{
    float cx = 0.0f, cy = 0.0f;
    rect_centre(rect, ox, oy, cx, cy);
    project_moved(n, nodes, vectors, m, direction, t, origin, cx, cy, out);
}

void PROJECT_VECTOR_NODES(const int& n, std::span<const float> vectors, std::span<const float> nodes,
                          const float& m, const int& direction, const ViewTransform& t,
                          const Point3& origin, const DrawRect& rect, const float& ox,
                          const float& oy, std::span<float> out)
{
    // Only the two spans change places. They have the same type, so the compiler cannot catch a
    // caller that mixes up the two forms.
    PROJECT_DISPLACED_NODES(n, nodes, vectors, m, direction, t, origin, rect, ox, oy, out);
}

void PROJECT_DISPLACED_CORE(const int& n, std::span<const float> nodes, std::span<const float> vectors,
                            const float& m, const int& direction, const ViewTransform& t,
                            const Point3& origin, const float& cx, const float& cy,
                            std::span<float> out)
{
    project_moved(n, nodes, vectors, m, direction, t, origin, cx, cy, out);
}

void PROJECT_STRESS_DIAGRAM(const int& n, std::span<const float> base, std::span<const float> offsets,
                            const float& m, const ViewTransform& t, const Point3& origin,
                            const DrawRect& rect, const float& ox, const float& oy,
                            std::span<float> out)
{
    float cx = 0.0f, cy = 0.0f;
    rect_centre(rect, ox, oy, cx, cy);
    // Selector 0 means all three components, not no movement; 4 would drop the offsets.
    project_moved(n, base, offsets, m, 0, t, origin, cx, cy, out);
}

void PROJECT_STRESS_DIAGRAM_CORE(const int& n, std::span<const float> base,
                                 std::span<const float> offsets, const float& m,
                                 const ViewTransform& t, const Point3& origin, const float& cx,
                                 const float& cy, std::span<float> out)
{
    project_moved(n, base, offsets, m, 0, t, origin, cx, cy, out);
}

}  // namespace dyn::disp
