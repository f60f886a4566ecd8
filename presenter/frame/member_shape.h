// presenter/frame/member_shape.h, namespace dynview
// Members drawn as curves: the station tables of the cubic Hermite shape
// functions, the deflected points of a member from its end displacements
// and rotations in member axes, and their projection onto a window or a
// page (one member per call).
//
// A member's deflection at station xi (t1..t6 the tables at its place):
//   x = L t2;  u = t1 u_i + t2 u_j;
//   v = t3 v_i + t5 v_j + L (t4 thz_i + t6 thz_j);
//   w = t3 w_i + t5 w_j - L (t4 thy_i + t6 thy_j)
// (v takes the z rotations with a plus sign, w the y rotations with a
// minus sign; the twist is not drawn). End values E: 12 floats, end i then
// end j, each u, v, w, thx, thy, thz in member axes.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "presenter/frame/projection.h"

namespace dynview {

// The ten station tables, place k (from 1) at [table][k - 1]: 1 - xi, xi,
// N1 = 1 - 3xi^2 + 2xi^3, N2 = xi - 2xi^2 + xi^3, N3 = 3xi^2 - 2xi^3,
// N4 = xi^3 - xi^2, then their derivatives in xi N1' .. N4'. A division
// count n fills places 1..n-1 with xi = k/n; places n+1 and n+2 are the
// working places of one stretch.
struct StationTables {
    std::array<std::array<float, 100>, 10> t{};
    float at(int table, int place) const { return t[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(place - 1)]; }
};

// Divisions of a curved member: 10 at start-up, 4..30 accepted.
inline constexpr int MEMBER_DIVISIONS_START = 10;
inline constexpr int MEMBER_DIVISIONS_MIN = 4;
inline constexpr int MEMBER_DIVISIONS_MAX = 30;

// HERMITE_SHAPE  The ten values of xi, evaluated in double and rounded to
// float, at place k (1..100; another place writes nothing).
void HERMITE_SHAPE(const float& xi, const int& k, StationTables& tables);
// HERMITE_SHAPE_VALUES  The first six tables only.
void HERMITE_SHAPE_VALUES(const float& xi, const int& k, StationTables& tables);
// HERMITE_TABLE  Places 1..n-1 with xi = k / n, the tables of a member
// divided into n (n from 2 to 98; others write nothing).
void HERMITE_TABLE(const int& n, StationTables& tables);

// MEMBER_DEFLECTED_SHAPE  positions (n - 1) and points (3 (n - 1)) of places
// 1..n-1; n <= 1 writes nothing.
void MEMBER_DEFLECTED_SHAPE(std::span<float> positions, std::span<float> points, const int& n,
                            const StationTables& tables, std::span<const float, 12> E, const float& L);
// MEMBER_SEGMENT_DEFLECTION  The same at the two places k + 1 and k + 2.
void MEMBER_SEGMENT_DEFLECTION(std::span<float, 2> positions, std::span<float, 6> points, const int& k,
                               const StationTables& tables, std::span<const float, 12> E, const float& L);

// MAT3_VEC  out = M v, M nine floats row by row.
void MAT3_VEC(std::span<const float, 9> M, const Point3& v, Point3& out);

// Member data the curve kernels read. ends: 2 node numbers (from 1) per
// member; end_steps: [step][member][12] end values.
struct MemberCurveInput {
    std::span<const float> end_steps;
    std::span<const float> X;
    std::span<const std::int32_t> ends;
    int members = 0;
};

// PROJECT_DEFLECTED_MEMBERS / _PRINT  The n - 1 interior points (2 floats
// each) of member pos (from 0) at step s: P_k = X[end i] + R (x_k, 0, 0),
// moved by m R d_k on the components the direction keeps, projected. The
// caller draws from its projected end i through them to its end j. n < 2,
// or a member or step the arrays do not hold, writes nothing.
void PROJECT_DEFLECTED_MEMBERS(const int& s, const MemberCurveInput& in, const ViewTransform& T,
                               std::span<float> out, const FrameRect& frame, const float& m,
                               const Point3& origin, const int& direction, const int& pos, const int& n,
                               const StationTables& tables, const float& L, std::span<const float, 9> R);
void PROJECT_DEFLECTED_MEMBERS_PRINT(const int& s, const MemberCurveInput& in, const ViewTransform& T,
                                     std::span<float> out, const FrameRect& frame, const float& m,
                                     const Point3& origin, const int& direction, const int& pos,
                                     const int& n, StationTables const& tables, const float& L,
                                     std::span<const float, 9> R, const float& p);

// PROJECT_MEMBER_SEGMENT / _PRINT  The two ends of the stretch of section
// position `section` (from 0) of layout `layout` on the deflected member:
// SEGMENT_STATION_SHAPES writes the stretch's stations into places n + 1 and
// n + 2 of the tables (places 1..n-1 stay), then as above.
void PROJECT_MEMBER_SEGMENT(const int& layout, const int& section, const int& s, const MemberCurveInput& in,
                            const ViewTransform& T, float& xa, float& ya, float& xb, float& yb,
                            const FrameRect& frame, const float& m, const Point3& origin,
                            const int& direction, const int& pos, const int& n, StationTables& tables,
                            const float& L, std::span<const float, 9> R);
void PROJECT_MEMBER_SEGMENT_PRINT(const int& layout, const int& section, const int& s,
                                  const MemberCurveInput& in, const ViewTransform& T, float& xa, float& ya,
                                  float& xb, float& yb, const FrameRect& frame, const float& m,
                                  const Point3& origin, const int& direction, const int& pos, const int& n,
                                  StationTables& tables, const float& L, std::span<const float, 9> R,
                                  const float& p);

}  // namespace dynview
