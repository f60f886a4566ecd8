// display/wall_floor_points.h, namespace dyn::disp
// Solid points of walls (four-node panels drawn as thin slabs), of their
// openings, of the marks on yielded walls and of floor slabs, in the
// conventions of solid_points.h: origin O, size s, displacement
// magnification m, the wall element's axis matrix A, the view rotation V.
// Every routine writes at most what the caller's buffer holds.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "display/geometry_types.h"
#include "platform/num/array.h"

namespace dyn::disp {

// MEMBER_DIR_XY  x and y of the unit vector from p1 to p2 (the squares in
// float, their sum and root in double); (0, 0) for equal points.
void MEMBER_DIR_XY(const Point3& p1, const Point3& p2, float& cx, float& cy);

// PANEL_OUTLINE  Four points (0, v, u), (0, v, u), (0, -v, -u), (0, -v, -u)
// with u = cx T t, v = T t cy; n = 4. T = 0 (an opening) gives four zero
// points.
void PANEL_OUTLINE(int& n, std::span<float> outline, const float& t, const float& thickness,
                   const float& cx, const float& cy);

// PANEL_POINTS  Eight wall points from the four-point outline: point k and
// its copy k + 4 both sit at corner (k mod 4) + 1: (A p_k + N_j - O) s, then
// q V. The copy negates x; the distinguished type negates x of all points.
void PANEL_POINTS(const int& n, std::span<float> points, std::span<const float, 9> a, const Point3& origin,
                  const Point3& n1, const Point3& n2, const Point3& n3, const Point3& n4, const float& s,
                  const RowMatrix& v, const int& draw_type);

// PANEL_POINTS_DISP  The same with corner j moved by m U_j.
void PANEL_POINTS_DISP(const Point3& u1, const Point3& u2, const Point3& u3, const Point3& u4,
                       const float& m, const int& n, std::span<float> points, std::span<const float, 9> a,
                       const Point3& origin, const Point3& n1, const Point3& n2, const Point3& n3,
                       const Point3& n4, const float& s, const RowMatrix& v, const int& draw_type);

// PANEL2_POINTS  Eight opening points: corners C_j + R - O, the copy negating
// y instead of x; the drawing type is not read.
void PANEL2_POINTS(const int& n, std::span<float> points, std::span<const float, 9> a, const Point3& origin,
                   const Point3& c1, const Point3& c2, const Point3& c3, const Point3& c4, const float& s,
                   const RowMatrix& v, const int& unused, const Point3& reference);

// PANEL2_POINTS_DISP  The same with corner j moved by m D_j.
void PANEL2_POINTS_DISP(const Point3& d1, const Point3& d2, const Point3& d3, const Point3& d4,
                        const float& m, const int& n, std::span<float> points, std::span<const float, 9> a,
                        const Point3& origin, const Point3& c1, const Point3& c2, const Point3& c3,
                        const Point3& c4, const float& s, const RowMatrix& v, const int& unused,
                        const Point3& reference);

// PANEL2_CORNER_DISP  Displacements at the corners of an opening: the wall's
// node displacements interpolated bilinearly over 0 <= xi <= L1,
// 0 <= eta <= L2 (U1 at (0, 0), U2 at (L1, 0), U3 at (0, L2), U4 at (L1, L2)),
// D1..D4 at (xi0, eta0), (xi1, eta0), (xi0, eta1), (xi1, eta1) of the
// opening's rectangle (xi0, eta0, width, height). The coefficients are formed
// from U1..U4 at every call, so the opening index i is only the caller's.
// A wall extent of 0 along a direction has no slope along it (the value of
// its first edge is taken), so the corners stay finite. c and s are the
// wall's plan cosine and sine; the interpolation is the same in any plan
// frame, so they change nothing.
void PANEL2_CORNER_DISP(const int& i, const Point3& u1, const Point3& u2, const Point3& u3,
                        const Point3& u4, Point3& d1, Point3& d2, Point3& d3, Point3& d4,
                        const float& l1, const float& l2, std::span<const float, 4> rectangle,
                        const float& c, const float& s);

// WALL_MID_MARK_POINTS  n = 8: two narrow V marks between the edges W1-W4
// and W2-W3 of the displaced wall (W_j = N_j + m U_j - O), scaled and turned.
void WALL_MID_MARK_POINTS(const Point3& u1, const Point3& u2, const Point3& u3, const Point3& u4,
                          const float& m, int& n, std::span<float> points, const int& unused,
                          const Point3& origin, const Point3& n1, const Point3& n2, const Point3& n3,
                          const Point3& n4, const float& s, const RowMatrix& v);

// WALL_END_MARK_POINTS  n = 6: two triangles on the edges W1-W3 and W2-W4,
// near the N3-N4 side when the reference end (E1 for i = 0, else E2) is
// nearer to N3 than to N1 (sums of absolute differences), else near N1-N2.
void WALL_END_MARK_POINTS(const int& i, const Point3& e1, const Point3& e2, const Point3& u1,
                          const Point3& u2, const Point3& u3, const Point3& u4, const float& m, int& n,
                          std::span<float> points, const int& unused, const Point3& origin,
                          const Point3& n1, const Point3& n2, const Point3& n3, const Point3& n4,
                          const float& s, const RowMatrix& v);

// FLOOR_POINTS  n = count: bottom ring (z + level - thickness/2), then top
// ring (z + level + thickness/2) of the nodes list(first + k), k from 0, the
// list counted from 0; scaled about O and turned.
// Refused, n = 0 and nothing written, when the list positions lie outside
// the list, a node lies outside the node table, or 2 count points would not
// fit `points`; the display log says which floor list was refused.
void FLOOR_POINTS(int& n, std::span<float> points, const Point3& origin, Mat1<const float> xyz,
                  std::span<const std::int32_t> list, const int& first, const int& count,
                  const float& level, const float& thickness, const float& s, const RowMatrix& v);

// FLOOR_POINTS_DISP  The same with each node moved by m times its
// displacement (3 floats per node, node j at 3 (j - 1)).
void FLOOR_POINTS_DISP(int& n, std::span<float> points, const Point3& origin, Mat1<const float> xyz,
                       std::span<const float> disp, std::span<const std::int32_t> list, const int& first,
                       const int& count, const float& level, const float& thickness, const float& s,
                       const RowMatrix& v, const int& unused, const float& m);

// INTERPOLATE  a when a equals b, else a + (b - a) t.
float INTERPOLATE(const float& a, const float& b, const float& t);

// BILINEAR_VALUE  (a3 y + a1) x + (a2 y + a0).
float BILINEAR_VALUE(const float& a0, const float& a1, const float& a2, const float& a3, const float& x,
                     const float& y);

}  // namespace dyn::disp
