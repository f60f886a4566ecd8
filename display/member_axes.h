// display/member_axes.h, namespace dyn::disp
// Member axes of the display model in single precision: the axis matrix and
// length of each member, one member's axes as angles, the local-axis arrows
// drawn at a member's midpoint, a matrix times a point, and a per-node
// vector restricted to one direction. Angles here are degrees.
//
// Axis matrix: nine floats per member stored row by row (column m of a
// Mat1(9, members)); its columns are local x (i node to j node), local y and
// local z in model coordinates, so A p is the model offset of a local p.
#pragma once

#include <cstdint>
#include <span>

#include "display/geometry_types.h"
#include "platform/num/array.h"

namespace dyn::disp {

// MEMBER_AXIS_MATRICES  Length and axis matrix of members 1..n.
// n             in   members; n <= 0 writes nothing.
// axes          out  Mat1(9, >= n): R = Rz(az) Ry(el) Rx(roll) row by row,
//                    az the angle of (dx, dy) from the x axis, el the
//                    elevation with the sign turned (a member rising from i
//                    to j has el = -90); column 1 = d / length.
// xyz           in   Mat1(3, N) node coordinates.
// member_nodes  in   Mat1(2, >= n) i and j node numbers.
// lengths       out  member lengths.
// roll          in   roll angle of each member about its axis, degrees.
// A member whose two nodes coincide gets length 0 and local x (0, 0, -1).
// A member that names a node outside 1..N is taken as one of coincident
// nodes at the origin: it never reads outside the node table.
void MEMBER_AXIS_MATRICES(const int& n, const int& unused, Mat1<float> axes, Mat1<const float> xyz,
                          Mat1<const std::int32_t> member_nodes, Vec1<float> lengths,
                          Vec1<const float> roll);

// MEMBER_AXIS_ANGLES  Steps of MEMBER_AXIS_MATRICES for member m alone: roll
// 0 (whatever the member's roll angle), the elevation and azimuth in
// degrees, lengths(m).
void MEMBER_AXIS_ANGLES(const int& m, float& roll, float& elevation, float& azimuth,
                        Mat1<const std::int32_t> member_nodes, const int& unused,
                        Mat1<const float> xyz, Vec1<float> lengths);

// The presenters' degree factor, slightly below pi / 180.
inline constexpr float MEMBER_DEGREE = 0.0174532f;

// MEMBER_ROTATION_MATRIX  The nine values, row by row, of Rz(c) Ry(b) Rx(a):
// a the roll about the member axis (its principal-axis rotation), b the
// pitch (minus the elevation of the member axis), c the plan angle from
// the x axis towards y; degrees, each times MEMBER_DEGREE. Column 1 is the
// member's local x axis, columns 2 and 3 its local y and z. The solver
// display model builds every member's axes with MEMBER_AXIS_ANGLES and this.
void MEMBER_ROTATION_MATRIX(const float& a, const float& b, const float& c, float (&matrix)[9]);

// MEMBER_AXIS_ARROWS  The ten points of the local-axis arrows at the member's
// midpoint M, with a = 0.7 g and b = 0.3 g: M; M + g x, M + a x +- b z;
// M + g y, M + a y +- b x; M + g z, M + a z +- b x.
// arrows  out  30 floats. Nodes outside the table give ten zero points.
void MEMBER_AXIS_ARROWS(const int& i_node, const int& j_node, Mat1<const float> xyz,
                        std::span<float, 30> arrows, const int& member, Mat1<const float> axes,
                        const float& g);

// MULT_MAT3_VEC  out = M v, M nine floats row by row.
void MULT_MAT3_VEC(std::span<const float, 9> m, const Point3& v, Point3& out);

// DISP_BY_DIRECTION  out = s times the vector of node i (counted from 0)
// restricted by the selector: 0 all three, 1 x, 2 y, 3 z, any other none.
// A node beyond the array gives (0, 0, 0). The count and step are not used:
// the array holds the current state only.
void DISP_BY_DIRECTION(const float& s, const int& direction, std::span<const float> vectors,
                       Point3& out, const int& i, const int& node_count, const int& step);

}  // namespace dyn::disp
