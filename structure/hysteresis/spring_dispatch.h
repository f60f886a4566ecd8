// structure/hysteresis/spring_dispatch.h, namespace dyn
// The rule of a shear spring element chosen by its SPRING_RULE_CODE: the
// rule part of the element's state routine after a converged step.
#pragma once

#include "structure/hysteresis/spring_records.h"
#include "structure/model/ro_models.h"

namespace dyn {

// APPLY_SPRING_RULE  Runs the rule of a shear spring element's code on its
// state after a converged step: the rule part of the element's state
// routine. For codes 4, 24 and 34 it makes the second branch of the spring's
// own parameters zero-length (AK_2 := AK_1, Q_2 := Q_1) on the call at which
// both states are still 0.
// code      in      SPRING_RULE_CODE.
// spring    in/out  the member's spring state; the forces of codes other
//                   than 5 to 7, 25 to 27 and 35 to 37 come in as the end-
//                   force routine advanced them (start force + tangent x
//                   increment).
// element   in      the element record (parameters at the first call).
// ro_model  in      the modified-model record of decade-1 codes (else unread).
// member_length in  L (decade-1 codes).
// du, d     in      12 end displacement increments of the step and 12 end
//                   displacements at its start, member axes.
void APPLY_SPRING_RULE(const std::int32_t& code, ShearSpringState& spring, const ElementData& element,
                       const RoModel& ro_model, const double& member_length, Vec1<const double> du,
                       Vec1<const double> d);

}  // namespace dyn
