// modelwork/drawing/perspective.h, namespace mw
// The perspective window's projection kernels: the view transform from the
// window's target, eye, scale and angles, and the projection of nodes,
// segments, quadrilaterals and point lists into window pixels through it.
// They are the display model's single-precision projection
// (display/projection.h), called with the model builder's argument order:
// the builder's eye angles are those of eye - target, so target and eye go
// to the display's builders in the order that gives that difference.
//
// Projection of one point P about the rotation centre c and the drawing
// frame (left, right, top, bottom):
//   v = P - c;  w = (row1 . v + 1) / r + 1/D, f = 1/w (1e5 when |w| < 1e-5);
//   x = (row0 . v) f + (left + right)/2 + ox;  y = (top + bottom)/2 + oy - (row2 . v) f.
// Nothing keeps state; counts below 1 project nothing, and no kernel reads
// or writes past the arrays it is given.
#pragma once

#include <span>
#include <vector>

#include "display/geometry_types.h"
#include "display/member_axes.h"
#include "display/projection.h"
#include "modelwork/drawing/view_state.h"
#include "modelwork/store/model_store.h"

namespace mw {

using dyn::disp::DrawRect;
using dyn::disp::Point3;
using dyn::disp::RowMatrix;
using dyn::disp::ViewTransform;

// SET_VIEW_PARAM (mode 1..3: component mode-1 of the triple = value; mode 4:
// D -= value unless that reaches 1e-6 or below), DRAG_VIEW_PARAM (mode 1:
// a0 += u, a1 -= w; mode 2: a2 -= u) and MULT_MAT3_VEC (3 x 3 row-major
// times a vector, each row summed in double) are the display model's.
using dyn::disp::DRAG_VIEW_PARAM;
using dyn::disp::MULT_MAT3_VEC;
using dyn::disp::SET_VIEW_PARAM;

// PERSPECTIVE_SETUP  The view transform of a perspective window.
// target, eye   in   the target and the eye point.
// D             in   the perspective scale, > 0.
// t             out  rows 0..2 the rotation R = Rx(e + a1) Ry(a0) Rz(az + a2 + pi/2)
//                    (az, e the azimuth and elevation of eye - target: the
//                    eye straight above gives e = pi/2), [2][3] = D, row 3 =
//                    (R row 1 / r, 1/r + 1/D) with r the eye distance (1e5
//                    in place of 1/r when r < 1e-5). [0][3], [1][3] untouched.
// angles        in   (a0, a1, a2).
void PERSPECTIVE_SETUP(const Point3& target, const Point3& eye, const float& D, ViewTransform& t,
                       const std::array<float, 3>& angles);

// PROJECT_NODES  Window words 47, 48 of nodes 1..n (n at most the array's
// size) about the rotation centre, in the frame moved by (ox, oy). The
// member array and count are accepted and not read.
void PROJECT_NODES(std::vector<NodeRecord>& nodes, const int& n, const ViewTransform& t, const DrawRect& frame,
                   const float& ox, const float& oy, const std::vector<MemberRecord>& members,
                   const int& member_count, const Point3& centre);

// PROJECT_SEGMENT  Both ends (x1, y1, z1, x2, y2, z2) to (x1, y1, x2, y2).
void PROJECT_SEGMENT(std::span<const float, 6> ends, std::span<float, 4> out, const ViewTransform& t,
                     const DrawRect& frame, const float& ox, const float& oy, const Point3& centre);

// PROJECT_QUAD  Four points (12 floats) to their window x, y (8 floats).
void PROJECT_QUAD(std::span<const float, 12> points, std::span<float, 8> out, const ViewTransform& t,
                  const DrawRect& frame, const float& ox, const float& oy, const Point3& centre);

// PROJECT_POINTS  n points (3 floats each) to window x, y (2 each); never
// more than either span holds.
void PROJECT_POINTS(std::span<const float> points, const int& n, const ViewTransform& t, std::span<float> out,
                    const DrawRect& frame, const float& ox, const float& oy, const Point3& centre);

// VIEW_ROTATION_GL  The rotation of the solid display: the angles of
// PERSPECTIVE_SETUP, every one negated, R = Rx(-(e + a1)) Ry(-a0)
// Rz(-(az + a2 + pi/2)); only the 3 x 3 part of `rotation` is written.
// `unused` is not read.
void VIEW_ROTATION_GL(const Point3& target, const Point3& eye, const float& unused, RowMatrix& rotation,
                      const std::array<float, 3>& angles);

// fit_perspective_on_target  The perspective of a case whose eye is on its
// target, which names no direction: the projection would divide by 1e5
// and draw the model as a dot. The view takes the kit's box fit
// (appkit::box_fitted_view) over the box of the live nodes and the grid
// nodes for a client of width x height instead: the eye far out on an
// oblique line, the target and the rotation centre at the box centre, the
// scale that keeps the box inside the window; the transform is set up again
// with the window's angles. True when the view was fitted; a named
// direction, nothing to fit or everything at one point leave view and eye
// as they are. The perspective window asks at each paint, so a model that
// appears later (a new model's grid, its first members) is fitted then.
bool fit_perspective_on_target(ModelView& view, Point3& eye, const ModelStore& s, int width, int height);

}  // namespace mw
