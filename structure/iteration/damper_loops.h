// structure/iteration/damper_loops.h, namespace dyn
// The element force pass of the damper and link-spring members (element
// types 6 and 8) after a converged step, beside ELEMENT_FORCES_ALL, which
// passes these types over: each member's end values are gathered in member
// axes, its routine forms the end forces and their increments, and their
// work over the step joins the element energy (ADD_ELEMENT_ENERGY). The
// Maxwell-form damper's work is its whole energy (stored and dissipated),
// so the energy record counts it here and not with the damping rates.
#pragma once

#include <cstdint>
#include <vector>

#include "structure/dampers/link_springs.h"
#include "structure/dampers/maxwell_damper.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// DAMPER_LINK_FORCES
// disp_n, vel_new  in  displacements at the start and velocities at the end
//                      of the step (global, one per unknown).
// ddisp            in  the step's displacement increments.
// tangent          in  Member_tangent (global member matrices).
// IANAL            in  analysis code; type-8 rules run above 8.
// filter_ready     in  1 when the damper filter is designed.
// Damper_state, Link_spring_state  in/out  by n_model_type.
// energy_sum       in/out  the element energy of the step.
// Type-6 Maxwell form: UPDATE_MAXWELL_FORCE with the end-of-step values.
// Type-6 Voigt form: ELEM_FORCE_T6 (its spring; the dashpot is its damping
// matrix). Type 8: ELEM_FORCE_T8. Every member then holds its end forces in
// global axes in end_values, as every matrix member: the Maxwell form -F at
// its direction's i-end freedom and +F at the j-end one, the Voigt form its
// spring forces, type 8 its spring forces. A Maxwell-form damper whose
// element has no velocity flag (coupled_damping 0), which the frame does not
// carry, still advances its own force (state_block) but holds zero end
// forces and adds nothing to the energy.
// only             in  the members to visit, ascending; null: 1..memb
//                      (element_loops.h).
void DAMPER_LINK_FORCES(Array1<MemberData>& members, const Array1<NodeData>& nodes, const int32_t& memb,
                        const Array1<ElementData>& elements, Vec1<const double> disp_n,
                        Vec1<const double> vel_new, Vec1<const double> ddisp,
                        Vec1<const double> member_end_axes, const Array1<MemberMatrix>& tangent,
                        const int32_t& IANAL, const int32_t& filter_ready, Array1<DamperState>& Damper_state,
                        Array1<LinkSpringState>& Link_spring_state, double& energy_sum,
                        const std::vector<int32_t>* only = nullptr);

}  // namespace dyn
