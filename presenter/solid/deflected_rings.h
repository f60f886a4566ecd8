// presenter/solid/deflected_rings.h, namespace dynview
// Rings of a section outline along a member deflected at the current step:
// each ring turned with its station's rotation (square to the drawn axis),
// moved by the station's displacement, carried into world axes by the
// member's axes, moved to the end-i node, scaled about the window's centre
// and turned into view coordinates (the row vector product q V). Also the
// placement of section items (fibre layers) at their stations on the same
// deflected member.
//
// Point arrays are float triples. On entry the first n triples hold the
// outline (e, y, z) of the outline builders; y and z are used, and the whole
// member routine reads e of the first point as its end allowance.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "display/geometry_types.h"
#include "presenter/solid/station_states.h"

namespace dynview {

// Where a member lies in the picture: its nine axes (a section point
// (e, y, z) lies at (a1 e + a2 y + a3 z, a4 e + ..., a7 e + ...) from its
// node), its end-i node, the window's centre, the picture scale
// (m_scale x m_extentScale) and the view rotation.
struct MemberFrame {
    std::array<float, 9> axes{};
    Point3 end_i{};
    Point3 centre{};
    float scale = 1.0f;
    dyn::disp::RowMatrix view{};
};

// The member at one step: its twelve end values, length and magnification,
// with the station tables of m divisions.
struct DeflectedMember {
    std::array<float, 12> end_values{};
    float length = 1.0f;
    float magnification = 1.0f;
    std::int32_t divisions = 10;
    const StationTables* tables = nullptr;
};

// The world point of a local point q of the member: (A q + (Ni - C)) s.
Point3 member_world(const MemberFrame& f, const Point3& q);

// DEFLECTED_MEMBER_RINGS  (m + 1) n points, ring k at station k; the rings
// stand at local x = -e + k (L + 2e) / m with e = v for drawing type 1, -v
// for type 0 and 0 for any other type (v the first point's e), so that a
// normal drawing reaches beyond its nodes and a distinguished one stops
// short, as the straight solids do.
// points  in/out  outline in the first n triples; the rings out, view
//                 coordinates.
// world   out     the same points before the view rotation.
// Returns false, writing nothing, when n < 1, the arrays hold fewer than
// (m + 1) n triples, or the station states are refused.
bool DEFLECTED_MEMBER_RINGS(const DeflectedMember& member, const std::int32_t& n, std::span<float> points,
                            const MemberFrame& frame, const std::int32_t& draw_type, std::span<float> world);

// DEFLECTED_SEGMENT_RINGS  Two rings of n points at the segment stations
// (table entries m + 1 and m + 2), at their positions along the member.
bool DEFLECTED_SEGMENT_RINGS(const DeflectedMember& member, const std::int32_t& n, std::span<float> points,
                             const MemberFrame& frame, std::span<float> world);

// STATION_PLACEMENT  Moves a group of section points (in local axes, x the
// offset along the member) to station s (a fraction of the member length)
// of the deflected member: the rotation and displacement interpolated
// between the two station states around s, then x += s L. A station outside
// 0 ... 1 is taken at the nearer end, so that it never reads past the
// station states. Writes the local results into `out` (as many triples as
// `group`).
void STATION_PLACEMENT(std::span<const StationState> states, const std::int32_t& m, const float& station,
                       const float& length, std::span<const float> group, std::span<float> out);

}  // namespace dynview
