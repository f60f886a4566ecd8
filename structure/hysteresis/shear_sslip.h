// structure/hysteresis/shear_sslip.h, namespace dyn
// The S-shaped slip rule of the shear spring element (model 5) and of the
// hysteretic damper (model digit 2): bilinear skeleton, elastic unloading,
// slip through zero force toward zero displacement, then a secant toward the
// last peak of the loading side. The rule forms the spring force itself.
//
// Memory words of the spring state, per direction: 1 d+ positive peak
// displacement, 2 Q+ positive peak force, 3 d- and 4 Q- the negative peak's
// magnitudes, 5 Fs force where the last unloading began, 6 flag (1 when that
// unloading began on the secant), 7 Ks stiffness saved at that unloading.
// States: 10 elastic, 1 skeleton, 2 elastic after a peak, 3 slip, 4 secant
// toward the peak, 5 elastic after slip or secant.
#pragma once

#include "structure/hysteresis/spring_records.h"

namespace dyn {

// SHEAR_RULE_INIT  Initial state of both directions: Q+ = Q- = Q_1,
// d+ = d- = Q_1/AK_1, state 10, force 0, flag 0; tangents by the flag
// (1: y AK_1 and z 0; 2: z AK_1 and y 0; else both AK_1).
void SHEAR_RULE_INIT(const std::int32_t& flag, const ElementData& element, ShearSpringState& spring);

// SHEAR_RULE_STEP  One step of one component on explicit quantities.
// K in/out tangent; state in/out; AK_1, AK_2, AK_3 in; Ks in/out; Q_1 not
// read; dx in (never replaced); F in/out the force at the start of the step
// and at its end; Qp, Qm, Fs, dp, dm in/out the memory; x in the deformation
// at the start of the step; flag in/out. A state outside the rule's set
// leaves everything unchanged.
void SHEAR_RULE_STEP(double& K, std::int32_t& state, const double& AK_1, const double& AK_2, const double& AK_3,
                     double& Ks, const double& Q_1, const double& dx, double& F, double& Qp, double& Qm,
                     double& Fs, double& dp, double& dm, const double& x, double& flag);

// The element forms (see shear_trilinear.h); on the call at which both states
// are 0 they set the initial state and then process the step, each
// component's step through STEP_ON_THE_LAW (law_step.h), so that its force
// ends on the rule's law whatever the step's size. The axial form keeps its
// force in the axial slot.
void SHEAR_RULE_SSLIP_YZ(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                         Vec1<const double> d);
void SHEAR_RULE_SSLIP_Y(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                        Vec1<const double> d);
void SHEAR_RULE_SSLIP_Z(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                        Vec1<const double> d);
void SHEAR_RULE_SSLIP_X(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                        Vec1<const double> d);

}  // namespace dyn
