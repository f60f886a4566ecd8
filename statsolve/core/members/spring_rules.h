// statsolve/core/members/spring_rules.h, namespace statsolve
// The hysteresis of the static solver's two-node link springs (element type
// 8) after a converged increment of an elasto-plastic analysis. The rule is
// chosen by the spring's code NM_TYPE = 10 decade + unit; it acts in the
// component(s) of the unit that the spring's stiffness and forces act in
// (dyn::link_components: 1 y, 2 z, 3 y and z, any other unit the axial x),
// so that the force a rule moves is the one whose stiffness the next
// increment assembles.
//   decade 2            the S-shaped slip rule (dyn SHEAR_RULE_STEP);
//   decades 3 to 6      the slip rules of the dynamic solver's link
//                       springs (dyn LINK_SPRING_STATE_T8): 3 S-shaped slip
//                       trilinear, 4 box-type slip, 5 slip bilinear, 6 slip
//                       trilinear; their state words start at -1 from the
//                       set-up (ELEM_T8_INIT_STATIC); a component
//                       that does not deform over the increment is not
//                       stepped (the rules take 0 for a reversal);
//   any other decade    the kinematic trilinear rule (dyn
//                       SHEAR_RULE_TRILINEAR_STEP).
// A rule starts from the state the set-up leaves (both state words 0, -1
// for decades 3 to 6) on the spring's own copy of its element values, and
// applies the increment of that same call. A zero increment leaves a
// component where it is, under every rule.
#pragma once

#include <cstdint>

#include "structure/dampers/link_springs.h"
#include "structure/elements/spring_elements.h"
#include "structure/model/ro_models.h"
#include "platform/num/array.h"

namespace statsolve {

// True when the rule of this code is carried by this build: every code
// (a code outside the decades above falls to the trilinear rule).
bool static_spring_rule_built(std::int32_t code);

// SPRING_RULE_DISPATCH_STATIC  Commits one increment of a type-8 spring:
// every component's force first grows by its current stiffness times its
// deformation increment (the axial component of units 1 to 3 by value 6);
// then the rule of the code corrects its component(s) and moves their
// stiffness and state. The slip rules (decades 2 to 6) start from the force
// before the increment, as they form their own trial; the axial spring of
// units 1 to 3 stays linear. Every form ends on its law at u + du whatever
// the increment: one that reverses from a yielded branch unloads
// elastically from the reversal point, and one that passes break points
// ends on the branch beyond them (the slip rules through
// dyn::STEP_ON_THE_LAW).
// spring  in/out  the member's spring state (word25/word26 the state words
//                 of slots 1 and 2, k_first/k_second the stiffnesses, force
//                 x y z, rule_real the rule memory, values its parameters).
// du, u   in      12 end-displacement increments of the increment and 12
//                 end displacements at its start, member axes.
void SPRING_RULE_DISPATCH_STATIC(dyn::LinkSpringState& spring, Vec1<const double> du, Vec1<const double> u);

// Type-2 shear springs (axial k_a and two rule-driven shear springs) keep
// their state in the same per-member record as the type-8 springs: N, Qy,
// Qz in force, ky, kz in k_first/k_second, the rule states in word25/26, the
// rule memory in rule_reals and its integer words in rule_code, and their
// own parameters in values, so no rule ever writes the shared element data.

// True when the static loops carry a type-2 spring of this rule code at
// this type_analysis: every code (the decade-1 codes read the spring model
// that SETUP_TWO_NODE_STATIC checks).
bool static_shear_spring_built(std::int32_t code, std::int32_t type_analysis);

// INIT_ELEMENT_T02_STATIC  Set-up of a type-2 spring: the dynamic solver's
// set-up (INIT_ELEMENT_T02), whose rule states the rules start from, on the
// member's own copy of its element values; then the rule's first call with
// no increment (UPDATE_STATE_T02_STATIC), so that every converged step,
// the first included, moves the spring by its rule.
void INIT_ELEMENT_T02_STATIC(const dyn::MemberData& member, const dyn::ElementData& element,
                             dyn::LinkSpringState& spring, dyn::MemberMatrix& matrix);

// The record seen as the dynamic solver's type-2 element state, and back.
dyn::SpringElementState shear_spring_of(const dyn::LinkSpringState& spring);
void store_shear_spring(const dyn::SpringElementState& state, dyn::LinkSpringState& spring);

// SHEAR_SPRING_COMMIT_STATIC  Commits one converged increment of a type-2
// spring: its forces grow by the current stiffnesses (ELEMENT_FORCES_T02),
// then from type_analysis 9 on the rule of its code moves forces,
// stiffnesses and states (UPDATE_STATE_T02_STATIC). The codes of the
// trilinear, bilinear, peak-oriented and Takeda rules end on their law at
// u + du, a reversal from a yielded branch included, as the trilinear forms
// of SPRING_RULE_DISPATCH_STATIC do.
// model   in      the spring-model record of a decade-1 code (else unread).
// du, u   in      12 end-displacement increments of the increment and 12
//                 end displacements at its start, member axes.
void SHEAR_SPRING_COMMIT_STATIC(dyn::LinkSpringState& spring, const std::int32_t& type_analysis,
                                const double& member_length, const dyn::RoModel& model, Vec1<const double> du,
                                Vec1<const double> u);

}  // namespace statsolve
