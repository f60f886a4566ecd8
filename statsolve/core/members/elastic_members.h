// statsolve/core/members/elastic_members.h, namespace statsolve
// The static solver's elastic beam (element type 1), its rigid end zones,
// the assembly of member matrices into the skyline tangent, and the set-up
// of the two-node link spring (element type 8). The matrices are the
// dynamic solver's and numeric/'s; these are the static program's entries
// with its own checks and log lines.
//
// Member matrices: 12 x 12 in member axes unless said otherwise, freedoms
// u, v, w, θx, θy, θz at end i then end j, column by column.
#pragma once

#include <cstdint>
#include <span>

#include "structure/dampers/link_springs.h"
#include "structure/model/model_records.h"
#include "structure/skyline/skyline.h"
#include "platform/num/array.h"

namespace statsolve {

// ELASTIC_BEAM_STIFF_STATIC  The elastic stiffness of a beam over its clear
// length Lc = length - rigid_i - rigid_j, with shear deformation in a plane
// whose shear area is not 0. The end flags (member.preset_word(1) at end i,
// (2) at end j; 1 rigid, 0 pinned) choose the form: both 1 the full beam;
// both 0 a truss, exactly the four axial terms ±EA/Lc; otherwise the end i
// is pinned when the j flag is not 0, else the end j (its θy, θz condensed
// out, torsion removed).
//
// member, element  in   the member and its element record.
// K                out  all 144 terms; cleared on status 1.
// status           out  0 built;
//                       1 Lc is not a positive finite length (rigid zones
//                         as long as the member): the log gets
//                         " Clear length of member is not positive:" with
//                         length, rigid_i and rigid_j. The set-up refuses
//                         the model; no matrix of such a member is used.
void ELASTIC_BEAM_STIFF_STATIC(const dyn::MemberData& member, const dyn::ElementData& element,
                               Mat1<double> K, int& status);

// RIGID_ZONE_MATRIX_STATIC  K := Tᵀ K T, T = diag(Ti, Tj), Ti(2,6) = a,
// Ti(3,5) = -a, Tj(2,6) = -b, Tj(3,5) = b: the matrix of the flexible part
// carried to the nodes. a = b = 0 exactly: K unchanged. The work matrices
// are the call's own, so members may be carried concurrently.
void RIGID_ZONE_MATRIX_STATIC(Mat1<double> K, const double& a, const double& b);

// ASSEMBLE_SKYLINE_STATIC  S += K through the member's twelve equation
// numbers eq (0 or below: no part in the assembly): for every pair with
// 0 < eq(j) <= eq(i) the term (eq(j), eq(i)) at S(eq(j) + D(eq(i)) - eq(i))
// receives K(i, j); two freedoms on one equation land both K(i, j) and
// K(j, i) on its diagonal. D(0) = 0, D(h) the position of diagonal h.
void ASSEMBLE_SKYLINE_STATIC(Vec1<double> S, const Fixed1<std::int32_t, 12>& eq,
                             const dyn::SkylineLayout& D, const dyn::MemberMatrix& K);

// ASSEMBLE_TANGENT_STATIC  ASSEMBLE_SKYLINE_STATIC for members 1..count in
// order with their Member_matrix slots, whatever their exclusion mark; the
// caller clears S first (SET_SKY_ZERO_PA).
void ASSEMBLE_TANGENT_STATIC(Vec1<double> S, const dyn::SkylineLayout& D,
                             const Array1<dyn::MemberData>& members, const int& count,
                             const Array1<dyn::MemberMatrix>& member_matrix);

// ELEM_T8_INIT_STATIC  Set-up of a type-8 spring with behaviour code
// NM_TYPE = 10 b + t (t: 1 y, 2 z, 3 y and z, any other digit axial only).
// The member's own copy of its element values (state.values) takes the rule
// defaults of decades 0 and 2 (value 3 := value 2, value 5 := 100 value 4):
// an element record serves several members and stays as read. Both end
// flags (preset_word) become -1 for decades 3 to 6, else 0; the stiffness
// values of the state take value 1 (k); the log gets one trace line
// " ELEM_T8_INIT" with t + 1, b + 1, k and ka (value 6).
// K  out  axial a, transverse ey, ez on u, v, w of both ends (+ on the
//         diagonal, - between the ends): t = 1 (ka, k, 0), 2 (ka, 0, k),
//         3 (ka, k, k), other (k, 0, 0); all other terms 0.
void ELEM_T8_INIT_STATIC(dyn::MemberData& member, const dyn::ElementData& element,
                         dyn::LinkSpringState& state, dyn::MemberMatrix& K);

}  // namespace statsolve
