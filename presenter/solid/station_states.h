// presenter/solid/station_states.h, namespace dynview
// The deflected member of the time-step scene: the cubic beam shape that a
// member's twelve end values (u, v, w, thx, thy, thz at end i, then at end
// j, local axes) define, sampled at stations along the member. Axial
// displacement and twist run linearly, the two lateral displacements as
// cubic Hermite curves, the slopes from the same cubics' derivatives.
// Single precision values, sums of products in double.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "display/geometry_types.h"
#include "presenter/frame/member_shape.h"
#include "presenter/frame/projection.h"

namespace dynview {

using dyn::disp::Point3;

// m p, m as ROTATION_MATRIX writes it (the rotation Rx(a) Ry(-b) Rz(c) of a
// station's angles (a, b, c): p'_r = sum_k m[3r + k] p_k).
Point3 rotate(const std::array<float, 9>& m, const Point3& p);

// The columns of the station tables (presenter/frame/member_shape.h) by the
// names of the shape values they hold, numbered as the tables' `at` counts
// them: N1 = 1 - x, N2 = x, H1 ... H4 the cubic Hermite values, D1 ... D4
// their derivatives in x. Entries 1 ... m-1 hold the equal stations k/m of
// m divisions, entries m+1 and m+2 the two ends of a drawn segment.
enum StationColumn { N1 = 1, N2, H1, H2, H3, H4, D1, D2, D3, D4 };

// The most divisions the tables hold beside a segment's two entries.
inline constexpr std::int32_t MAX_STATION_DIVISIONS = 98;

// One station: distance from end i along local x, displacement (local x, y,
// z) and rotation (twist, dw/dx, dv/dx), the angles of ROTATION_MATRIX.
struct StationState {
    float position = 0.0f;
    Point3 displacement{};
    std::array<float, 3> rotation{};
};

// MEMBER_STATION_STATES  Stations 0 ... m: 0 and m from the end values
// (rotation (thx, -thy, thz)), 1 ... m-1 from table entries 1 ... m-1.
// Displacements and all three rotation components are multiplied by the
// magnification: the drawn axis is the magnified one, and its rings stay
// square to it only when its slopes are magnified alike.
// states  out  m + 1 entries; fewer, or m < 1, or m > MAX_STATION_DIVISIONS,
//              or length <= 0: nothing is written and false is returned.
bool MEMBER_STATION_STATES(std::span<StationState> states, const std::int32_t& m, const StationTables& tables,
                           const std::array<float, 12>& end_values, const float& length, const float& magnification);

// SEGMENT_STATION_STATES  The two stations of table entries m+1 and m+2,
// with the same magnification rule. The same refusals.
bool SEGMENT_STATION_STATES(std::array<StationState, 2>& states, const std::int32_t& m, const StationTables& tables,
                            const std::array<float, 12>& end_values, const float& length, const float& magnification);

}  // namespace dynview
