// modelwork/solid/member_solids.h, namespace mw
// What the builder adds to the display's member solid geometry
// (display/solid_points.h, display/wall_floor_points.h): the circle of a
// drawing shape row, which holds a diameter where a section record holds a
// radius, and the inner parts shown when members are drawn see-through:
// the reinforcing bars of fibre members as octagonal prisms and the hinge
// plates of plastic-hinge members. Single precision like the display's
// routines; a point's place is R^T ((M p + node i + t (node j - node i) -
// centre) s), M the member's direction matrix (words 17-25, row by row), R
// the window's rotation.
//
// Positions along a member: with L its length (word 15), a = rigid zone at
// i / L, b = rigid zone at j / L (both 0 for L = 0) and g = 1 - a - b, the
// pieces stand at t1 = a, t2 = 1 - b and t3 = a + 0.5 g.
//
// Point arrays are vectors the routines size to what they write, so a
// member with many bars grows them and nothing is written past their end.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "display/geometry_types.h"
#include "modelwork/store/model_store.h"

namespace mw {

// OUTLINE_CYLINDER_DIA  36 points (x0, r sin 10k deg, r cos 10k deg) with
// r = 0.5 c value 7 of the drawing shape row (word 6 from 0); x0 = -r, 0 for
// the centroid draw type. A row shorter than 7 values reads 0 there.
void OUTLINE_CYLINDER_DIA(int& n, std::span<float> outline, const float& c, std::span<const float> row,
                          const int& draw_type);

// The three positions t1, t2, t3 of member r.
std::array<float, 3> inner_part_positions(const MemberRecord& r);

// FIBER_BAR_OUTLINES  For each of `positions` positions (2 for element
// type 11, 3 for type 12) the section of element reference word 21 + i
// (i from 0); for each of its bars (the last word-5 of the parts
// base + 1 .. base + word 0, base = word 19) an octagon of radius
// sqrt(area / 3.1415925) c about (y c, z c), x = 0, eight points from
// (y + h, z) counter-clockwise in 45-degree steps. A section outside the
// store has no bars; a bar outside the part array is passed over.
// total  out  8 x the number of bars; bars_per_position out per position.
void FIBER_BAR_OUTLINES(int& total, std::vector<float>& points, const float& c, const int& positions,
                        std::array<int, 3>& bars_per_position, const ElementRecord& element, const ModelStore& s);

// FIBER_BAR_POINTS  2 total points: the octagons of position k placed at
// t_k, and a copy shifted along x by m (+0.1 L at position 1, -0.1 L at 2,
// +0.05 L at 3, whose first set is moved by -0.05 L: a piece of 0.1 L
// centred there), set 1 first.
void FIBER_BAR_POINTS(const int& total, std::vector<float>& points, const MemberRecord& r, const dyn::disp::Point3& centre,
                      const dyn::disp::Point3& node_i, const dyn::disp::Point3& node_j, const float& s,
                      const dyn::disp::RowMatrix& rotation, const int& positions,
                      const std::array<int, 3>& bars_per_position);

// HINGE_PLATE_OUTLINES  For each of `positions` positions three squares
// with their corners on the axes: in the y-z plane at x = -20 with corner
// distance 2 c, in the x-z plane at y = -10 and in the x-y plane at z = -10
// with corner distance 4 c (the offsets in model units). 12 per position.
void HINGE_PLATE_OUTLINES(int& total, std::vector<float>& points, const float& c, const int& positions);

// HINGE_PLATE_POINTS  2 total points: the plates placed at t1 and t2, and
// a copy with x negated (the first plate a prism from x = -20 to 20).
void HINGE_PLATE_POINTS(const int& total, std::vector<float>& points, const MemberRecord& r,
                        const dyn::disp::Point3& centre, const dyn::disp::Point3& node_i,
                        const dyn::disp::Point3& node_j, const float& s, const dyn::disp::RowMatrix& rotation,
                        const int& positions);

}  // namespace mw
