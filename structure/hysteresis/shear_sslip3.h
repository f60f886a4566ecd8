// structure/hysteresis/shear_sslip3.h, namespace dyn
// The S-shaped slip rule with three break points (model 6, codes 6, 26, 36)
// of the shear spring element: a four-slope skeleton (K1 to Q1, K2 to Q2,
// K3 to Q3, then K4), elastic unloading along K1, slip with Ks around zero
// force, and reloading toward the last unloading point of the side of travel.
// The rule forms every new force itself.
//
// Parameters (element places): K1 AK_1, K2 AK_2, K3 AK_3, K4 AQPW, Ks ANP,
// Q1 Q_1, Q2 Q_2, Q3 AQPV. Memory words of the spring state, per direction:
// 1 Dp, 2 P3, 3 Dn' (negated), 4 N3, 5 Bp, 6 Kv, 7 P1, 8 P2, 9 N1, 10 N2,
// 11 Fv, 12 Bn. States: 10 initial elastic, 1 second slope, 2 third slope,
// 7 fourth slope, 3 elastic unloading or reloading (K1), 4 slip (Ks),
// 5 reloading line, 6 elastic line after a reversal in slip or reloading.
#pragma once

#include "structure/hysteresis/spring_records.h"

namespace dyn {

// SHEAR_RULE_INIT_3  First state of both springs: states 10, tangents K1,
// forces 0, Dp = Dn' = Q1/K1, P1 = N1 = Q1, P2 = N2 = Q2, P3 = N3 = Q3,
// Bp = Bn = 0; then flag 1 sets kz to 0, flag 2 ky.
void SHEAR_RULE_INIT_3(const std::int32_t& flag, const ElementData& element, ShearSpringState& spring);

// One step of direction c (1 y, 2 z) after the first state: dx the
// increment, x the deformation at the start of the step. Leaving the slip
// toward the positive side writes the log line "4-5" with the new state and
// Bp, P1, Fz, P3, P2, Dp, Dn, Dn.
void SHEAR_RULE_SSLIP3_STEP(ShearSpringState& spring, const int& c, const double& dx, const double& x);

// The element forms: on the call at which both states are 0 they perform
// SHEAR_RULE_INIT_3 (flag 0, 1, 2) and then evaluate the step, each
// component's through STEP_ON_THE_LAW (law_step.h), so that its force ends
// on the rule's law whatever the step's size.
void SHEAR_RULE_SSLIP3_YZ(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                          Vec1<const double> d);
void SHEAR_RULE_SSLIP3_Y(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                         Vec1<const double> d);
void SHEAR_RULE_SSLIP3_Z(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                         Vec1<const double> d);

}  // namespace dyn
