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
// Arbitrary member models (element types 51..70, the "Scom_M" table):
// their internal elements k = 1..n follow one another along the flexible
// length, element k taking length k of it (the shares add up to 1) and the
// section of the element's reference list entry k. A fibre element (kind 2)
// is a piece with bars; a spring element (kind above 3) a piece with one
// square plate per spring. A piece starting at fraction f of the list
// stands at t = a + f g.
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

struct AnyModelTable;

// The whole part of a count or code held as a real in a record, within
// +-1e9 so that a damaged value never overflows an int (NaN reads 0).
int whole(float v);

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

// The pieces an arbitrary model gives: their fractions along the element
// list, the octagons or plates each holds and, for springs, the direction
// of each plate (1..6: translation x, y, z, rotation x, y, z).
struct ArbPieces {
    std::vector<float> fractions;
    std::vector<int> counts;        // bars or springs per piece
    std::vector<int> directions;    // per spring, in order
};

// ARB_BAR_OUTLINES  The octagons (as FIBER_BAR_OUTLINES) of the sections
// of the model's fibre elements, piece by piece. A model number without a
// model, or an element list entry outside the reference list, gives no
// piece.
void ARB_BAR_OUTLINES(const int& element_type, int& total, std::vector<float>& points, const float& c,
                      ArbPieces& pieces, const ElementRecord& element, const ModelStore& s, const AnyModelTable& models);

// ARB_SPRING_PLATE_OUTLINES  One square per spring e = 1..word 0 of each
// spring element's section: direction 1, 5, 6 for springs 1..3 of a kind-4
// element, else the spring part's word 1 rounded (the part base + e, base =
// word 19); corner distance 2 c at offset -30 for directions 1..3, 4 c at
// -15 for 4..6, in the plane across the direction's axis (x for 1 and 4, y
// for 2 and 5, z for 3 and 6). A spring whose direction is none of 1..6 (a
// fourth spring of a kind-4 element among them) draws no plate.
void ARB_SPRING_PLATE_OUTLINES(const int& element_type, int& total, std::vector<float>& points, const float& c,
                               ArbPieces& pieces, const ElementRecord& element, const ModelStore& s,
                               const AnyModelTable& models);

// ARB_BAR_POINTS  As FIBER_BAR_POINTS over the pieces: the copy shifted by
// +0.1 L for the first piece, -0.1 L for the last, +0.05 L for the others;
// the first set of the third piece moved back by its shift.
void ARB_BAR_POINTS(const int& total, std::vector<float>& points, const MemberRecord& r,
                    const dyn::disp::Point3& centre, const dyn::disp::Point3& node_i,
                    const dyn::disp::Point3& node_j, const float& s, const dyn::disp::RowMatrix& rotation,
                    const ArbPieces& pieces);

// ARB_SPRING_PLATE_POINTS  The copy of each plate mirrored across the
// piece's point along its direction's axis; a piece at the very start
// (t = 0) moves 0.05 g into the member, one at the very end (t = 1) 0.05 g
// back, so that its plates lie inside the solid.
void ARB_SPRING_PLATE_POINTS(const int& total, std::vector<float>& points, const MemberRecord& r,
                             const dyn::disp::Point3& centre, const dyn::disp::Point3& node_i,
                             const dyn::disp::Point3& node_j, const float& s, const dyn::disp::RowMatrix& rotation,
                             const ArbPieces& pieces);

}  // namespace mw
