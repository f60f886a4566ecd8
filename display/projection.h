// display/projection.h, namespace dyn::disp
// The view state of a structure window and its single-precision perspective
// projection: rotation builders, the eye angles, SET_PROJECTION, the view
// parameter changes of the mouse drags and the kernels that map model points
// to window pixels. Angles are radians. Nothing here keeps state.
//
// Projection of one point X, shared by every kernel:
//   v = X - origin; d = row3 . (v, 1); k = 1/d, or FAR_FACTOR when |d| < 1e-5;
//   x = cx + k (row0 . v);  y = cy - k (row2 . v)   (window y grows downwards).
// A point behind the eye (d <= -1e-5) is mirrored through the centre; nothing
// is clipped. Point and vector arrays hold x, y, z per point, contiguous;
// outputs hold x, y per point. Every kernel writes at most as many points as
// its input and output spans hold, so a count larger than the arrays never
// reads or writes past them; n <= 0 writes nothing.
//
// Direction selector of the moved-point kernels: 1 adds only the x component
// of m u_i, 2 only y, 3 only z, 4 nothing (the undeformed frame), any other
// value (0 included) all three.
#pragma once

#include <span>

#include "display/geometry_types.h"

namespace dyn::disp {

// ViewParameters: the view state of one structure window. SET_PROJECTION
// rebuilds `transform` whenever the other fields change; `origin` is the
// model point drawn at the window centre, (0, 0, 0) when the view is made.
struct ViewParameters {
    ViewTransform transform{};
    Point3 eye{};
    std::array<float, 3> angles{};           // a0, a1, a2
    std::array<float, 3> magnifications{};   // copies of the program's set; not used here
    float scale = 60.0f;                     // p > 0
    Point3 origin{};
};

// Rotations about x, y and z into the 3 x 3 part of m (c = cos, s = sin):
//   X: (1, 0, 0), (0, c, -s), (0, s, c)
//   Y: (c, 0, -s), (0, 1, 0), (s, 0, c)
//   Z: (c, -s, 0), (s, c, 0), (0, 0, 1)
void ROT_MATRIX_X(const float& angle, RowMatrix& m);
void ROT_MATRIX_Y(const float& angle, RowMatrix& m);
void ROT_MATRIX_Z(const float& angle, RowMatrix& m);

// MAT3_TRIPLE_PRODUCT  out = A B C on the 3 x 3 parts (B C formed first).
// Every element is a sum of three float products added in double and
// rounded back to float, the intermediate rounded before the second product.
void MAT3_TRIPLE_PRODUCT(const RowMatrix& a, const RowMatrix& b, const RowMatrix& c, RowMatrix& out);

// COMPOSE_VIEW_TRANSFORM  transform from R = A B C given instead of built:
// rows 0..2 = R (the fourth float of rows 0 and 1 untouched), [2][3] = p,
// row 3 = (f R[1][0..2], f + 1/p), f = 1/D when |D| >= 1e-5, else FAR_FACTOR.
// p = 0 gives an infinite [3][3]; callers never pass it.
void COMPOSE_VIEW_TRANSFORM(const RowMatrix& a, const RowMatrix& b, const RowMatrix& c,
                            ViewTransform& transform, const float& p, const float& distance);

// SOLID_VIEW_MATRIX  The rotation of the solid display: with the eye angles
// of target - eye (elevation phi, azimuth theta) and the view angles a0..a2,
// V = Rx(-(phi + a1)) Ry(-a0) Rz(-(theta + 1.5707963 + a2)); only the 3 x 3
// part of V is written. `scale` is not read.
void SOLID_VIEW_MATRIX(const Point3& eye, const Point3& target, const float& scale, RowMatrix& v,
                       const std::array<float, 3>& angles);

// SCALE_POINT  q = p (1 + s), component by component.
void SCALE_POINT(const Point3& p, const float& s, Point3& q);

// VIEW_ANGLES_FROM_EYE  Angles of the direction p - q: roll 0, elevation
// (+-1.5707964 straight up or down), azimuth in (-pi, pi] and the distance.
// p = q gives all four 0.
void VIEW_ANGLES_FROM_EYE(float& roll, float& elevation, float& azimuth, const Point3& p,
                          const Point3& q, float& distance);

// SET_PROJECTION  R = Rx(elevation + a1) Ry(a0) Rz(azimuth + a2 + 1.5707963),
// the angles of target - eye; rows 0..2 of transform = R, [2][3] = scale,
// row 3 = (f R[1][0..2], f + 1/scale) with f = 1/distance (FAR_FACTOR when
// the distance is below 1e-5). [0][3] and [1][3] are not written.
void SET_PROJECTION(const Point3& eye, const Point3& target, const float& scale,
                    ViewTransform& transform, const std::array<float, 3>& angles);

// SET_VIEW_PARAM  mode 1, 2, 3: angles[mode - 1] = value; mode 4: scale -=
// value, kept only when the result stays above 1e-6; other modes nothing.
void SET_VIEW_PARAM(const int& mode, const float& value, std::array<float, 3>& angles, float& scale);

// DRAG_VIEW_PARAM  mode 1: a0 += a, a1 -= b; mode 2: a2 -= a; other modes
// nothing.
void DRAG_VIEW_PARAM(const int& mode, const float& a, const float& b, std::array<float, 3>& angles);

// One mouse-move of a drag in a structure window, previous minus current
// position in pixels: mode 0 rotates (a0 += 0.01 dx, a1 -= 0.01 dy), mode 1
// turns about the vertical (a2 -= 0.02 (dx + dy)), modes 2 and 3 pan the
// origin along x or y by 10 dx and along z by -10 dy, any other mode scales
// (scale -= 0.002 (dx + dy) reference_scale, never to 1e-6 or below). Then
// the transform is rebuilt towards `target`.
void drag_view(ViewParameters& view, const int& mode, const int& dx, const int& dy,
               const float& reference_scale, const Point3& target);

// Centre of the rectangle forms: ((left + right) 0.5 + ox, (top + bottom) 0.5 + oy).
void rect_centre(const DrawRect& rect, const float& ox, const float& oy, float& cx, float& cy);

// PROJECT_NODES  n points about the centre (cx, cy).
void PROJECT_NODES(const int& n, std::span<const float> points, const ViewTransform& t,
                   const Point3& origin, const float& cx, const float& cy, std::span<float> out);

// PROJECT_NODES_RECT  n points about the centre of rect moved by (ox, oy).
void PROJECT_NODES_RECT(const int& n, std::span<const float> points, const ViewTransform& t,
                        const Point3& origin, const DrawRect& rect, const float& ox, const float& oy,
                        std::span<float> out);

// PROJECT_QUAD  Exactly four points (12 floats in, 8 out).
void PROJECT_QUAD(std::span<const float, 12> points, const ViewTransform& t, const Point3& origin,
                  const DrawRect& rect, const float& ox, const float& oy, std::span<float, 8> out);

// PROJECT_DISPLACED_NODES  node i + m u_i by the direction selector.
void PROJECT_DISPLACED_NODES(const int& n, std::span<const float> nodes, std::span<const float> vectors,
                             const float& m, const int& direction, const ViewTransform& t,
                             const Point3& origin, const DrawRect& rect, const float& ox,
                             const float& oy, std::span<float> out);

// PROJECT_VECTOR_NODES  The same, with the vector set given before the nodes.
void PROJECT_VECTOR_NODES(const int& n, std::span<const float> vectors, std::span<const float> nodes,
                          const float& m, const int& direction, const ViewTransform& t,
                          const Point3& origin, const DrawRect& rect, const float& ox,
                          const float& oy, std::span<float> out);

// PROJECT_DISPLACED_CORE  As PROJECT_DISPLACED_NODES about a given centre.
void PROJECT_DISPLACED_CORE(const int& n, std::span<const float> nodes, std::span<const float> vectors,
                            const float& m, const int& direction, const ViewTransform& t,
                            const Point3& origin, const float& cx, const float& cy,
                            std::span<float> out);

// PROJECT_STRESS_DIAGRAM  base point i + m offset_i, all three components.
void PROJECT_STRESS_DIAGRAM(const int& n, std::span<const float> base, std::span<const float> offsets,
                            const float& m, const ViewTransform& t, const Point3& origin,
                            const DrawRect& rect, const float& ox, const float& oy,
                            std::span<float> out);

// PROJECT_STRESS_DIAGRAM_CORE  The same about a given centre.
void PROJECT_STRESS_DIAGRAM_CORE(const int& n, std::span<const float> base,
                                 std::span<const float> offsets, const float& m,
                                 const ViewTransform& t, const Point3& origin, const float& cx,
                                 const float& cy, std::span<float> out);

// The three floats of a direction-restricted vector: selector 1, 2, 3 keep
// one component, 4 none, any other value all three.
Point3 restrict_direction(const int& direction, const float* v);

}  // namespace dyn::disp
