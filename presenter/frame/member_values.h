// presenter/frame/member_values.h, namespace dynview
// The section positions of a member as stretches of its length, their
// Hermite values, and member results turned into what the pictures draw:
// colour levels of the axial force and nondimensional values of the member
// forces. Also the magnified step vector of one node and the member-axis
// symbol.
//
// Section positions: a member of layout L (1..4 by its element) reports
// SECTION_POSITION_COUNT[L] = 2, 4, 3, 5 positions, counted from 0 in the
// position arguments and from 1 inside a five-value record. Member results
// are step-major: the value of position k (from 1) of member p (from 1) at
// step s (from 1) is at ((s - 1) members + p - 1) 5 + k - 1.
#pragma once

#include <cstdint>
#include <span>

#include "display/graph_scale.h"
#include "presenter/frame/member_shape.h"

namespace dynview {

using dyn::disp::SECTION_POSITION_COUNT;

// STATION_PAIR  The stretch (start, end) of position k of layout L from the
// table of the hinge marks; counted from the j-end (entry c - k) when the
// member runs backwards in a chain (d <= 0). Outside the table: (0, 0).
void STATION_PAIR(const int& k, const int& L, const int& d, float& start, float& end, const int& c);

// SEGMENT_STATION_SHAPES  The six Hermite values of both stations of the
// stretch k of layout L (table of the deflected stretches) at places q + 1
// and q + 2. The fourth argument is not read.
void SEGMENT_STATION_SHAPES(const int& k, const int& L, const int& q, const int& unused,
                            StationTables& tables);

// MEMBER_STATION_SHAPE  The ten values of the stretch stations of the solid
// members' table inside the clear span ri .. 1 - rj, at places q + 1, q + 2.
void MEMBER_STATION_SHAPE(const int& k, const int& L, const int& q, const int& unused, const float& ri,
                          const float& rj, StationTables& tables);

// MEMBER_SEGMENT_ENDS  The 3-D ends of stretch k of the displaced member:
// A = Xi + m ui, B = Xj + m uj, ends at xi0 and xi1 of the clear span.
void MEMBER_SEGMENT_ENDS(const int& k, const int& L, const Point3& ui, const Point3& uj, const float& m,
                         const Point3& Xi, const Point3& Xj, Point3& start, Point3& end, const float& ri,
                         const float& rj);

// STRESS_COLOUR_LEVEL  trunc(50 + 50 v / scale) held in 0..100, v the value
// of position q (from 1) of member p (from 0) at step s; a value the array
// does not hold reads 0. A zero scale (v / scale not finite) gives level 0.
void STRESS_COLOUR_LEVEL(int& level, const int& p, const int& s, std::span<const float> values,
                         const int& q, const int& members, const int& loaded_steps, const float& scale);

// The four member result arrays, each [step][member][5].
struct MemberResultArrays {
    std::span<const float> N, My, Mz, plastic;
};

// NONDIM_STRESS_PAIR / _TRIPLE  The values of component c (0 N / Np, 1 My /
// Myp, 2 Mz / Mzp, 3 the plastic function as it is) of member p (from 1) at
// step s: positions 2, 3 for layout 2 else 1, 2 (pair); 2, 3, 4 for layout
// 4 else 1, 2, 3 (triple). Each is held in -2..2; d < 1 reverses the order
// (the middle of a triple stays in out2). A capacity of 0 gives the value 0:
// the member is drawn as unloaded at that position rather than off the
// scale, since a ratio to no capacity says nothing.
// capacities  Np, Myp, Mzp of the member's element, 5 floats each.
void NONDIM_STRESS_PAIR(const int& c, const int& L, float& out1, float& out2, const int& d, const int& s,
                        const int& p, const int& members, const MemberResultArrays& values,
                        std::span<const float> Np, std::span<const float> Myp, std::span<const float> Mzp);
void NONDIM_STRESS_TRIPLE(const int& c, const int& L, float& out1, float& out2, float& out3, const int& d,
                          const int& s, const int& p, const int& members, const MemberResultArrays& values,
                          std::span<const float> Np, std::span<const float> Myp, std::span<const float> Mzp);

// SCALED_NODE_DISPLACEMENT  factor times the vector of node i (from 0) at
// step k (from 1) of a step array for n nodes, restricted by the selector:
// 0 all, 1 x, 2 y, 3 z, any other value (0, 0, 0).
void SCALED_NODE_DISPLACEMENT(const float& factor, const int& selector, std::span<const float> steps,
                              Point3& out, const int& i, const int& n, const int& k);

// MEMBER_AXIS_SYMBOL  Ten points (30 floats) of the member-axis symbol of
// member `member` (from 1) at the midpoint of its end nodes i, j (from 1):
// the midpoint, then per local axis its tip at L and two barbs at 0.7 L
// +- 0.3 L across it, turned by the member's axes (9 floats per member).
void MEMBER_AXIS_SYMBOL(const int& i, const int& j, std::span<const float> X, std::span<float, 30> out,
                        const int& member, std::span<const float> axes, const float& L);

}  // namespace dynview
