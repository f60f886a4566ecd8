// presenter/frame/projection.h, namespace dynview
// The presenter's projection and picking kernels over the structure
// display's sixteen-float ViewTransform (display/projection.h holds the
// transform, its builder and the screen kernels; the presenter calls them
// where it computes the same). Added here: the print twins, which centre on
// the PrintFrame and multiply the factor by the print scale s, the
// displaced forms of a mode, a damped mode and a mode decomposition, the
// section kernels and the picks.
//
// Conventions of every kernel:
// - frame: a WindowFrame (screen) or PrintFrame (print), four ints in the
//   order left, right, top, bottom; the centre is ((l + r) 0.5, (t + b) 0.5)
//   with the integer sums converted to float before halving.
// - One point q = P - origin goes to x = cx + f (a . q), y = cy - f (c . q)
//   with w = (b . q + 1) / D + 1 / p from row 3 of the transform and
//   f = s / w; |w| < 1e-5 (or w not a number) gives f = 100000, which is not
//   multiplied by s, so a point in the eye plane lands far out on paper as
//   on screen. Screen forms have s = 1.
// - Arrays start at 0: node coordinates and vector sets 3 floats per node,
//   outputs 2 floats (x, y) per point, step arrays step-major with the block
//   of step k (from 1) at 3 n (k - 1). Counts below 1 write nothing.
// - direction (displacementDirection): 1 adds only x of the displacement,
//   2 only y, 3 only z, 4 nothing (no vector is read), other values all
//   three. The displacement is formed first, then added to P - origin.
// All single precision; nothing keeps state.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "appkit/logic/section_mesh.h"
#include "display/geometry_types.h"

namespace dynview {

using ViewTransform = dyn::disp::ViewTransform;
using Point3 = dyn::disp::Point3;
// WindowFrame and PrintFrame: left, right, top, bottom.
using FrameRect = dyn::disp::DrawRect;

// SET_PROJECTION  Builds T from the screen position A, the viewpoint B, the
// scale p and the view angles (radians): the direction d = B - A gives the
// azimuth and elevation, R = Rz(pi/2 + g3 + az) Ry(g1) Rx(el + g2); the
// columns of R are the screen-x, depth and screen-up axes.
void SET_PROJECTION(const Point3& A, const Point3& B, const float& p, ViewTransform& T,
                    const std::array<float, 3>& angles);

// EYE_ANGLES  Roll 0, elevation, azimuth and distance of B seen from A;
// all 0 when B = A.
void EYE_ANGLES(float& roll, float& elevation, float& azimuth, const Point3& B, const Point3& A,
                float& distance);

// ROTATION_X / _Y / _Z  Rx, Ry, Rz of theta (Rx and Rz with +sin above the
// diagonal, Ry with +sin in row 1, column 3) into M(1..3, 1..3) of a 4 x 4
// array stored column by column; row 4 and column 4 stay as they were.
void ROTATION_X(const float& theta, ViewTransform& M);
void ROTATION_Y(const float& theta, ViewTransform& M);
void ROTATION_Z(const float& theta, ViewTransform& M);

// ROTATION_MATRIX  R = Rz(angle 3) Ry(angle 2) Rx(angle 1), nine floats
// column by column.
void ROTATION_MATRIX(const std::array<float, 3>& angles, std::array<float, 9>& R);

// SET_VIEW_PARAMETER  mode 1..3: angle = value; 4: scale -= value, ignored
// as a whole when the result would be 1e-6 or below; other modes nothing.
void SET_VIEW_PARAMETER(const int& mode, const float& value, std::array<float, 3>& angles, float& scale);

// TURN_VIEW_ANGLES  mode 1: angle 1 += a, angle 2 -= b; mode 2: angle 3 -=
// a; other modes nothing.
void TURN_VIEW_ANGLES(const int& mode, const float& a, const float& b, std::array<float, 3>& angles);

// AMPLIFY_VECTOR  out = v (1 + f).
void AMPLIFY_VECTOR(const Point3& v, const float& f, Point3& out);

// One point with the print scale s (1 on screen) about (cx, cy), and the
// centre of a frame rectangle: the section windows' kernels of the kit.
using appkit::frame_centre;
using appkit::project_point;

// PROJECT_POINT_2D  The section point (u, v) on the front face of a prism of
// depth d, the model point (d/2, u, v) without origin; X, Y truncated toward
// zero.
void PROJECT_POINT_2D(const float& u, const float& v, int& X, int& Y, const ViewTransform& T,
                      const FrameRect& frame, const float& d);

// PROJECT_QUAD / _PRINT  Four corners (12 floats) to 8 floats.
void PROJECT_QUAD(std::span<const float, 12> corners, std::span<float, 8> out, const ViewTransform& T,
                  const FrameRect& frame, const Point3& origin);
void PROJECT_QUAD_PRINT(std::span<const float, 12> corners, std::span<float, 8> out,
                        const ViewTransform& T, const FrameRect& frame, const Point3& origin,
                        const float& s);

// PROJECT_POINTS / _PRINT  A section outline as a prism, the kit's
// (appkit/logic/section_mesh.h), which the builder's section window shares.
using appkit::PROJECT_POINTS;
using appkit::PROJECT_POINTS_PRINT;

// PROJECT_NODES / _PRINT  n nodes.
void PROJECT_NODES(std::span<const float> X, const int& n, const ViewTransform& T, std::span<float> out,
                   const FrameRect& frame, const Point3& origin);
void PROJECT_NODES_PRINT(std::span<const float> X, const int& n, const ViewTransform& T,
                         std::span<float> out, const FrameRect& frame, const Point3& origin,
                         const float& s);

// PROJECT_DISPLACED_NODES / _PRINT  node i + m S[k][i] at step k (from 1).
void PROJECT_DISPLACED_NODES(const int& k, std::span<const float> S, std::span<const float> X, const int& n,
                             const ViewTransform& T, std::span<float> out, const FrameRect& frame,
                             const float& m, const Point3& origin, const int& direction);
void PROJECT_DISPLACED_NODES_PRINT(const int& k, std::span<const float> S, std::span<const float> X,
                                   const int& n, const ViewTransform& T, std::span<float> out,
                                   const FrameRect& frame, const float& m, const Point3& origin,
                                   const int& direction, const float& s);

// PROJECT_VECTOR_NODES / _PRINT  node i + f V[i] (a mode, or one half of a
// maximum envelope).
void PROJECT_VECTOR_NODES(std::span<const float> V, std::span<const float> X, const int& n,
                          const ViewTransform& T, std::span<float> out, const FrameRect& frame,
                          const float& f, const Point3& origin, const int& direction);
void PROJECT_VECTOR_NODES_PRINT(std::span<const float> V, std::span<const float> X, const int& n,
                                const ViewTransform& T, std::span<float> out, const FrameRect& frame,
                                const float& f, const Point3& origin, const float& s,
                                const int& direction);

// PROJECT_COMPLEX_MODE_NODES / _PRINT  node i + (fA A[i] - fB B[i]): a
// damped mode's two parts with its damped cosine and sine factors.
void PROJECT_COMPLEX_MODE_NODES(std::span<const float> A, std::span<const float> B, std::span<const float> X,
                                const int& n, const ViewTransform& T, std::span<float> out,
                                const FrameRect& frame, const float& fA, const float& fB,
                                const Point3& origin, const int& direction);
void PROJECT_COMPLEX_MODE_NODES_PRINT(std::span<const float> A, std::span<const float> B,
                                      std::span<const float> X, const int& n, const ViewTransform& T,
                                      std::span<float> out, const FrameRect& frame, const float& fA,
                                      const float& fB, const Point3& origin, const float& s,
                                      const int& direction);

// PROJECT_DECOMPOSED_NODES / _PRINT  node i + D with, per kept component,
// D = S u (when selection[0] is 1, else 0), then for modes j = 1..m in
// order D += (q_j S) phi_j for code 1 and -= for code 2 (other codes leave
// the mode out). u: step k of `steps`; shapes: 3 n per mode, mode after
// mode; factors: m per step, step after step; selection: m + 1 ints.
void PROJECT_DECOMPOSED_NODES(const int& k, std::span<const float> steps, std::span<const float> X,
                              const int& n, const ViewTransform& T, std::span<float> out,
                              const FrameRect& frame, const float& S, const Point3& origin,
                              const int& direction, std::span<const float> shapes,
                              std::span<const float> factors, const int& m,
                              std::span<const std::int32_t> selection);
void PROJECT_DECOMPOSED_NODES_PRINT(const int& k, std::span<const float> steps, std::span<const float> X,
                                    const int& n, const ViewTransform& T, std::span<float> out,
                                    const FrameRect& frame, const float& S, const Point3& origin,
                                    const int& direction, std::span<const float> shapes,
                                    std::span<const float> factors, const int& m,
                                    std::span<const std::int32_t> selection, const float& s);

// PROJECT_STRESS_DIAGRAM / _PRINT  base_i + scale offset_i, all three
// components.
void PROJECT_STRESS_DIAGRAM(std::span<const float> offsets, std::span<const float> base, const int& n,
                            const ViewTransform& T, std::span<float> out, const FrameRect& frame,
                            const float& scale, const Point3& origin);
void PROJECT_STRESS_DIAGRAM_PRINT(std::span<const float> offsets, std::span<const float> base, const int& n,
                                  const ViewTransform& T, std::span<float> out, const FrameRect& frame,
                                  const float& scale, const Point3& origin, const float& s);

// PROJECT_POLYLINE / _PRINT  n plain points.
void PROJECT_POLYLINE(std::span<const float> points, const int& n, const ViewTransform& T,
                      std::span<float> out, const FrameRect& frame, const Point3& origin);
void PROJECT_POLYLINE_PRINT(std::span<const float> points, const int& n, const ViewTransform& T,
                            std::span<float> out, const FrameRect& frame, const Point3& origin,
                            const float& s);

// PICK_NEAREST_MEMBER  Projects the n nodes into `work` (as PROJECT_NODES)
// and picks the member whose midpoint of projected ends lies strictly
// nearer than 1000 window units to the mouse, the first in member order on
// a tie. A member is skipped when mask_switch has its lowest bit set and its
// mask entry is 0, or when kind_filter is not 0 and kind_table[kind - 1] is
// 0 (a kind outside the table counts as filtered out).
// ends          in   2 node numbers (from 1) per member.
// picked        out  the member (from 1); 0 when no member qualifies (none
//                    near enough, all filtered, or m < 1): no pick.
// nearer_node   out  the end node nearer to the mouse (end i on a tie); 0
//                    with no pick.
void PICK_NEAREST_MEMBER(std::span<const float> X, const int& n, const ViewTransform& T,
                         std::span<float> work, const FrameRect& frame, std::span<const std::int32_t> ends,
                         const int& m, const std::array<float, 2>& mouse, int& picked, int& nearer_node,
                         const Point3& origin, std::span<const std::int32_t> kind_table,
                         std::span<const std::int32_t> member_kinds, const int& kind_filter,
                         const int& mask_switch, std::span<const std::int32_t> mask);

// NEAREST_PROJECTED_MEMBER  The search of PICK_NEAREST_MEMBER over nodes
// already projected into `xy` (2 per node, the first n of them): the
// member under the mouse on a picture as it was drawn, displaced or not.
void NEAREST_PROJECTED_MEMBER(std::span<const float> xy, const int& n, std::span<const std::int32_t> ends,
                              const int& m, const std::array<float, 2>& mouse, int& picked, int& nearer_node,
                              std::span<const std::int32_t> kind_table, std::span<const std::int32_t> member_kinds,
                              const int& kind_filter, const int& mask_switch, std::span<const std::int32_t> mask);

// PICK_NEAREST_POINT_2D  The section point nearest to the mouse in the plan
// view x = u s + ox, y = oy - v s: index (from 1) of the first point
// strictly nearer than 1000 pixels and its position truncated toward zero.
// n <= 0, or no point near enough: index 1, position untouched.
void PICK_NEAREST_POINT_2D(std::span<const float> points, const int& n, const int& ox, const int& oy,
                           const float& s, const std::array<float, 2>& mouse, int& index,
                           std::array<int, 2>& position);

// PICK_NEAREST_SECTION_POINT  The same in perspective: point (u, v) placed
// as PROJECT_POINT_2D places it (floats until the comparison).
void PICK_NEAREST_SECTION_POINT(std::span<const float> points, const int& n, const ViewTransform& T,
                                const FrameRect& frame, const std::array<float, 2>& mouse, const float& d,
                                int& index, std::array<int, 2>& position);

}  // namespace dynview
