// statsolve/core/members/spring_rules.h, namespace statsolve
// The hysteresis of the static solver's two-node link springs (element type
// 8) after a converged increment of an elasto-plastic analysis. The rule is
// chosen by the spring's code NM_TYPE = 10 decade + unit; it acts in the
// component(s) of the unit that the spring's stiffness and forces act in
// (dyn::link_components: 1 y, 2 z, 3 y and z, any other unit the axial x),
// so that the force a rule moves is the one whose stiffness the next
// increment assembles.
//   decade 2            the S-shaped slip rule (dyn SHEAR_RULE_STEP);
//   decades 3 to 6      slip rules not carried by this build: the spring
//                       stays linear (static_spring_rule_built is false);
//   any other decade    the kinematic trilinear rule (dyn
//                       SHEAR_RULE_TRILINEAR_STEP).
// A rule starts from the state the set-up leaves (both state words 0) on
// the spring's own copy of its element values, and applies the increment of
// that same call. A zero increment leaves a component where it is.
#pragma once

#include <cstdint>

#include "dynsolve/core/dampers/link_springs.h"
#include "platform/num/array.h"

namespace statsolve {

// True when the rule of this code is carried by this build.
bool static_spring_rule_built(std::int32_t code);

// SPRING_RULE_DISPATCH_STATIC  Commits one increment of a type-8 spring:
// every component's force first grows by its current stiffness times its
// deformation increment (the axial component of units 1 to 3 by value 6);
// then the rule of the code corrects its component(s) and moves their
// stiffness and state. The slip rule starts from the force before the
// increment, as it forms its own trial.
// spring  in/out  the member's spring state (word25/word26 the state words
//                 of slots 1 and 2, k_first/k_second the stiffnesses, force
//                 x y z, rule_real the rule memory, values its parameters).
// du, u   in      12 end-displacement increments of the increment and 12
//                 end displacements at its start, member axes.
void SPRING_RULE_DISPATCH_STATIC(dyn::LinkSpringState& spring, Vec1<const double> du, Vec1<const double> u);

}  // namespace statsolve
