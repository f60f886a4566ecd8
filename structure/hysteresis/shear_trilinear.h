// structure/hysteresis/shear_trilinear.h, namespace dyn
// The trilinear rule of the shear spring element (codes 1, 4 and the decade-2
// and decade-3 codes without a rule of their own) and of the hysteretic
// damper: a trilinear skeleton, elastic unloading over twice the first break
// force, and Masing-type doubled branches after a reversal.
//
// The force comes in as the element's end-force routine advanced it (start
// force + tangent x increment); the rule puts it back on its law where a
// branch ends inside the step or the step reverses from the second or
// third branch (which unloads on the elastic line at once). Memory words of the spring state, per direction:
// 1 XT, 2 FT target point; 3 X0, 4 F0 origin of the current line; 5 XA, 6 FA
// saved point; 7 XB, 8 FB opposite point. States are signed: magnitude 10
// initial elastic range, 2 second branch, 3 third branch, 12 elastic after
// the second branch, 21 elastic reloading inside a 12 range, 13 elastic
// after the third branch, 31 elastic reloading inside a 13 range; the sign is
// the direction in which the branch is loaded.
#pragma once

#include "structure/hysteresis/spring_records.h"

namespace dyn {

// SHEAR_RULE_INIT_2  Initial state of the trilinear rule on the spring's own
// parameters (copied from the element record unless the state holds them):
// AK_1 <= 0 becomes 1, AK_2 <= 0 becomes AK_1, Q_2 <= Q_1 becomes Q_1;
// D_1 = Q_1/AK_1 into ANP and D_2 = (Q_2 - Q_1)/AK_2 + D_1 into AQPV of the
// state's copy; both directions state 10 with target (D_1, Q_1), origin
// (-D_1, -Q_1), saved point (-D_2, -Q_2), opposite point (D_2, Q_2).
// flag     in      1: ky := AK_1, kz := 0; 2: kz := AK_1, ky := 0; else both.
// element  in      the element record (read only).
// spring   in/out  the member's spring state.
// Returns the flag.
std::int32_t SHEAR_RULE_INIT_2(const std::int32_t& flag, const ElementData& element, ShearSpringState& spring);

// SHEAR_RULE_TRILINEAR_STEP  One step of one direction after the initial
// state. The parameters are the spring's own repaired copy.
// c       in      1 y, 2 z (the y words also serve the axial component).
// spring  in/out  state, tangent and memory of direction c.
// F       in/out  the direction's force slot (advanced by the end-force
//                 routine in; out: on the branch the step ended on).
// dx, x   in      increment of the step and deformation at its start.
void SHEAR_RULE_TRILINEAR_STEP(const int& c, ShearSpringState& spring, double& F, const double& dx,
                               const double& x);

// SHEAR_BRANCH_FORCE  F0 + K (d - X0) of direction c: the force of the
// current branch at deformation d. The second argument is not read.
double SHEAR_BRANCH_FORCE(const int& c, const int& unused, const ShearSpringState& spring, const double& d);

// The element forms, with the member's 12 end displacement increments du and
// the 12 end displacements d at the start of the step (member axes). On the
// call at which both states are 0 they set the initial state
// (SHEAR_RULE_INIT_2) and then evaluate the step from it, so that a first
// step past the first break ends on the skeleton.
// The axial form keeps its state, tangent and memory in the y words and its
// force in the axial slot, the slot the damper's end-force routine holds it in.
void SHEAR_RULE_TRILINEAR_YZ(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                             Vec1<const double> d);
void SHEAR_RULE_TRILINEAR_Y(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                            Vec1<const double> d);
void SHEAR_RULE_TRILINEAR_Z(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                            Vec1<const double> d);
void SHEAR_RULE_TRILINEAR_X(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                            Vec1<const double> d);

}  // namespace dyn
