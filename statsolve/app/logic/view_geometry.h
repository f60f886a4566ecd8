// statsolve/app/logic/view_geometry.h, namespace statsolve::app
// The structure window's geometry under the names its drawing code uses:
// projections about the centre of the view rectangle, the view rotation of
// a turned view, the member display axes of the loader, the structure
// file's header, and the wall-panel and solid-view points of the solid
// scene. Each is a thin wrapper over the display library's routine of the
// same computation (dyn::disp); nothing here keeps state. Points are x, y, z
// floats, contiguous; projected points x, y floats, window pixels with y
// downwards. The window centre of a projection is
// ((left + right) 0.5 + pan x, (top + bottom) 0.5 + pan y).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "display/geometry_types.h"
#include "display/static_display_model.h"
#include "platform/num/array.h"

namespace statsolve::app {

using dyn::disp::DrawRect;
using dyn::disp::Point3;
using dyn::disp::RowMatrix;
using dyn::disp::ViewTransform;

// PROJECT_QUAD_STATIC  The four corner points of a nodal-force arrow.
void PROJECT_QUAD_STATIC(std::span<const float, 12> points, std::span<float, 8> out, const ViewTransform& t,
                         const DrawRect& rect, const float& pan_x, const float& pan_y, const Point3& centre);

// PROJECT_NODES_CENTRED_STATIC  `count` points as they stand.
void PROJECT_NODES_CENTRED_STATIC(std::span<const float> points, const int& count, const ViewTransform& t,
                                  std::span<float> out, const DrawRect& rect, const float& pan_x,
                                  const float& pan_y, const Point3& centre);

// PROJECT_NODES_DISP_STATIC  Every node moved by magnification x its
// displacement (3 floats per node), restricted by the direction code: 0 all
// three components, 1 x only, 2 y only, 3 z only, 4 none.
void PROJECT_NODES_DISP_STATIC(std::span<const float> displacements, std::span<const float> nodes,
                               const int& count, const ViewTransform& t, std::span<float> out,
                               const DrawRect& rect, const float& pan_x, const float& pan_y,
                               const float& magnification, const Point3& centre, const int& direction);

// PROJECT_OFFSET_POINTS_STATIC  Each base point plus scale x its offset.
void PROJECT_OFFSET_POINTS_STATIC(std::span<const float> offsets, std::span<const float> base, const int& count,
                                  const ViewTransform& t, std::span<float> out, const DrawRect& rect,
                                  const float& pan_x, const float& pan_y, const float& scale,
                                  const Point3& centre);

// SET_VIEW_ROTATION_STATIC  The window's transform after a turn:
// R = Rx(elevation + o2) Ry(o1) Rz(azimuth + o3 + pi/2) of the line from eye
// to target; [2][3] the scale; row 3 = (s R[1][0..2], s + 1/scale), s = 1/d
// (100000 when d < 1e-5). Eye and target together: offsets alone.
void SET_VIEW_ROTATION_STATIC(const Point3& eye, const Point3& target, const float& scale, ViewTransform& t,
                              const std::array<float, 3>& offsets);

// SET_MEMBER_DISPLAY_AXES  Axes (nine floats per member, row by row, the
// columns local x from the i to the j node, local y, local z) and lengths of
// members 1..count from the node coordinates, end nodes and principal-axis
// rotations (degrees). Coincident end nodes: length 0, local x downwards.
void SET_MEMBER_DISPLAY_AXES(const int& count, Mat1<const float> node_xyz, Mat1<float> member_axes,
                             Vec1<float> lengths, Mat1<const std::int32_t> end_nodes, Vec1<const float> rotations);

// READ_STRUCT_HEADER_STATIC  Opens the structure file (kind 1) on unit 5
// and reads its titles and counts line: nodes, elements, members, boundary
// points, local systems, rotation axes. The file stays open behind the
// counts for the display loader. A file the case does not list or that does
// not open leaves the counts as they were; a titles block or counts line
// that cannot be read is logged, leaves the counts and closes the file.
void READ_STRUCT_HEADER_STATIC(int& nodes, int& elements, int& members, int& boundaries, int& locals,
                               int& rotations);

// VIEW_ROTATION_FROM_POINTS  The solid scene's rotation: the view rotation
// of SET_VIEW_ROTATION_STATIC with every angle negated,
// Rx(-(elevation + o2)) Ry(-o1) Rz(-(azimuth + pi/2 + o3)), no depth row.
void VIEW_ROTATION_FROM_POINTS(const Point3& eye, const Point3& target, const float& scale, RowMatrix& rotation,
                               const std::array<float, 3>& offsets);

// PANEL_OPENING_POINTS  The corner displacements V1..V4 of a panel of width
// W and height H (V1 at (0, 0), V2 at (W, 0), V3 at (0, H), V4 at (W, H))
// interpolated bilinearly at the corners of the opening rectangle
// (uL, vL, w, h): O1 at (uL, vL), O2 at (uL + w, vL), O3 at (uL, vL + h),
// O4 at (uL + w, vL + h). A side of length 0 has no slope along it (the
// value of its first edge is taken), so the corners stay finite. The
// interpolation does not depend on the plan direction (c, s) nor on the
// opening index: every call forms its own coefficients.
void PANEL_OPENING_POINTS(const int& index, const Point3& v1, const Point3& v2, const Point3& v3,
                          const Point3& v4, Point3& o1, Point3& o2, Point3& o3, Point3& o4, const float& width,
                          const float& height, const std::array<float, 4>& rectangle, const float& c,
                          const float& s);

// PANEL_CROSS_MARK_POINTS  count 8: with P_i = N_i - C + g D_i, the points
// at 0.3, 0.51, 0.7, 0.49 along P1-P4, P2-P3, P1-P4, P2-P3, then 0.3, 0.51,
// 0.7, 0.49 along P2-P3, P1-P4, P2-P3, P1-P4, each times k and turned by Rᵀ.
// points: at least 24 floats (else count 0, nothing written).
void PANEL_CROSS_MARK_POINTS(const Point3& d1, const Point3& d2, const Point3& d3, const Point3& d4,
                             const float& g, int& count, std::span<float> points, const Point3& centre,
                             const Point3& n1, const Point3& n2, const Point3& n3, const Point3& n4,
                             const float& k, const RowMatrix& r);

// PANEL_END_MARK_POINTS  count 6: two marks on the sides P1-P3 and P2-P4
// near the reference end (Ej when end_flag is not 0, else Ei): at 0.74 to
// 0.8 when that end is farther from N1 than from N3 (sums of absolute
// differences), else at 0.2 to 0.26. points: at least 18 floats.
void PANEL_END_MARK_POINTS(const int& end_flag, const Point3& ei, const Point3& ej, const Point3& d1,
                           const Point3& d2, const Point3& d3, const Point3& d4, const float& g, int& count,
                           std::span<float> points, const Point3& centre, const Point3& n1, const Point3& n2,
                           const Point3& n3, const Point3& n4, const float& k, const RowMatrix& r);

}  // namespace statsolve::app
