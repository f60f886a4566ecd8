// display/picking.h, namespace dyn::disp
// Small geometry of the wireframe window: the member under the mouse, the
// scale that fits the structure into a window, the end points of a mark on
// a displaced member and a point on a divided segment.
#pragma once

#include <cstdint>
#include <span>

#include "display/geometry_types.h"
#include "platform/num/array.h"

namespace dyn::disp {

// Marks of MEMBER_ENDS_DISP by layout kind 1..4: (start, end) fractions of
// the member's flexible length, (0, 0) beyond a kind's marks.
extern const float MARK_LAYOUT[4][5][2];

// PICK_NEAREST_MEMBER  Projects all nodes about the window's centre moved by
// the centre offsets and picks the member whose projected midpoint is
// nearest to the mouse (strictly nearer than 1000 pixels; ties keep the
// lower number), and its end node nearer to the mouse (the first on a tie).
// xyz            in   Mat1(3, node_count).
// projected      out  2 floats per node.
// extent         in   x from, x to, y from, y to.
// member_nodes   in   Mat1(2, member_count).
// picked_member  out  1 when none is nearer or member_count is 0.
// picked_node    out  an end node of the picked member; 0 when there is no
//                     member.
// group_visible  in   flag by group number; a member whose group has no
//                     flag counts as hidden when visible_only is set.
// member_group   in   group of each member.
void PICK_NEAREST_MEMBER(Mat1<const float> xyz, const int& node_count, const ViewTransform& t,
                         std::span<float> projected, std::span<const std::int32_t, 4> extent,
                         const float& offset_x, const float& offset_y,
                         Mat1<const std::int32_t> member_nodes, const int& member_count,
                         const float& mouse_x, const float& mouse_y, int& picked_member,
                         int& picked_node, const Point3& origin, Vec1<const std::int32_t> group_visible,
                         Vec1<const std::int32_t> member_group, const int& visible_only);

// VIEW_EXTENT  scale = reference / the largest |point - centre| component;
// 0 when that is 0; 0.003 with no points.
void VIEW_EXTENT(float& scale, const int& count, std::span<const float> points, const Point3& centre,
                 const float& reference);

// MEMBER_ENDS_DISP  Ends of mark e (from 0) of a layout kind on the member
// displaced by m times the node displacements: start = P1 + (u L + r1)
// (P2 - P1), end likewise with t, L = 1 - r1 - r2. A kind outside 1..4 or a
// mark outside 0..4 gives both ends at P1.
void MEMBER_ENDS_DISP(const int& e, const int& kind, const Point3& u1, const Point3& u2, const float& m,
                      const Point3& p1, const Point3& p2, Point3& start, Point3& end,
                      const float& rigid_start, const float& rigid_end);

// SEGMENT_POINT  The k-th of n divisions of (x1, y1)-(x2, y2); n = 0 gives
// the start point.
void SEGMENT_POINT(std::span<float, 2> point, std::span<const float, 4> segment, const int& k, const int& n);

}  // namespace dyn::disp
