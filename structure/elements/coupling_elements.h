// structure/elements/coupling_elements.h, namespace dyn
// Two-node springs whose stiffness is fixed at set-up:
//   type 7  three independent springs (axial, y, z), their stiffnesses graded
//           over the members of a group; its end forces follow its matrix
//           (ELEM_FORCE_T7, dampers/link_springs.h) and it has no iteration
//           matrix and no state routine;
//   type 9  the coupling spring of a coupled vibration-control system: one
//           elastic axial spring, whose force N lives in state_block 1 and 7.
#pragma once

#include <cstdint>

#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// The type-7 stiffnesses (ka axial, ky, kz) of a member. With c0 = 0.001
// place 2 and d0 = 0.001 place 6 (0.001 in single precision) and b = place
// 10: without a group (group count N_SECTION(1) = 0) NM_TYPE 1 gives ka =
// c0, ky = kz = b, any other code ka = b, ky = c0, kz = d0. In a group of a
// members the member at position p (member_code(5)) lies q = p - (a - 1)/2 -
// 1 (integer division) from the middle, and c0 and d0 take the factors f1² =
// (1 + v1 q / (a - 1))² and f2² = (1 + v2 q / (a - 1))², v1 and v2 the
// element's second and fourth extra reals (the grading words of its coupled
// damping). A group of one member has nothing to grade: factors 1.
struct Type7Stiffness {
    double ka = 0.0, ky = 0.0, kz = 0.0;
};
Type7Stiffness type7_stiffness(const MemberData& member, const ElementData& element);

// INIT_ELEMENT_T07  The member-axes matrix of the three springs; all other
// terms 0.
void INIT_ELEMENT_T07(const MemberData& member, const ElementData& element, MemberMatrix& matrix);

// INIT_ELEMENT_T09  k = place 2 on the axial terms, everything else 0, and
// one log line: " 連結制振の剛性" and k in (A,F14.7).
void INIT_ELEMENT_T09(const MemberData& member, const ElementData& element, MemberMatrix& matrix);

// ELEMENT_FORCES_T09  de = du7 - du1, dN = k de; energy += (N + dN/2) de;
// N (state_block 1 and 7) += dN.
void ELEMENT_FORCES_T09(MemberData& member, const ElementData& element, Vec1<const double> du,
                        double& energy);

// LOG_COUPLING_FORCE  The type-9 line of a converged step: " 連結force:" and
// the member's 12 end forces in global axes (end_values), (A,12F16.6).
void LOG_COUPLING_FORCE(const MemberData& member);

}  // namespace dyn
