// structure/hysteresis/shear_peak.h, namespace dyn
// The peak-oriented rule (model 2) and the Takeda rule (model 3 and the
// decade-0 codes without a rule of their own) of the shear spring element.
// Both share a point-symmetric trilinear skeleton S(D): K1 up to the cracking
// point (Dc, Q1), K2 up to the yield point (Dy, Q2), K3 beyond.
//
// The force comes in as the element's end-force routine advanced it; the
// rules set it where a branch ends inside the step and where the step
// reverses onto a new line (then from Dn on the new branch). Memory words of the spring state, per direction: 1 Db, 2 Fb
// target point; 3 D0, 4 F0 start point; 5 Dmax, 6 Fmax and 7 Dmin, 8 Fmin
// the peaks reached; the Takeda rule adds 9 Kn and 10 Kp, the unloading
// stiffnesses remembered for leaving the negative and the positive side.
// States are signed (sign = direction of travel); magnitudes of the
// peak-oriented rule: 1 elastic, 2 second slope, 3 third slope, 4 line to a
// target point; the Takeda rule adds 5, 6, 8, 11, 12, 1011 and 1003.
//
// On the call at which both states are 0 a form repairs the spring's own
// copy of the parameters (AK_1 <= 0 becomes 1, AK_2 <= 0 becomes AK_1,
// Q_2 <= Q_1 becomes Q_1), completes it (ANP := Dc = Q1/K1,
// AQPV := Dy = Dc + (Q2 - Q1)/K2), sets both states to 1 and the first
// memory values, and then evaluates the step from that state, so that a
// first step past the cracking point ends on the skeleton. The y form sets
// kz to 0 there, the z form ky.
#pragma once

#include "structure/hysteresis/spring_records.h"

namespace dyn {

void SHEAR_RULE_PEAK_YZ(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                        Vec1<const double> d);
void SHEAR_RULE_PEAK_Y(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                       Vec1<const double> d);
void SHEAR_RULE_PEAK_Z(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                       Vec1<const double> d);

// The Takeda unloading stiffness after yielding is
// E |P / Dy|^ALFA with E = (Q1 + Q2) / (Dc + Dy) and P the peak deformation
// of the side being left.
void SHEAR_RULE_TAKEDA_YZ(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                          Vec1<const double> d);
void SHEAR_RULE_TAKEDA_Y(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                         Vec1<const double> d);
void SHEAR_RULE_TAKEDA_Z(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                         Vec1<const double> d);

// One direction of either rule on explicit quantities, after the first call:
// c the direction (1 y, 2 z), dx the increment, x the deformation at the
// start of the step; the state's force slot of c is F.
void SHEAR_RULE_PEAK_STEP(ShearSpringState& spring, const int& c, const double& dx, const double& x);
void SHEAR_RULE_TAKEDA_STEP(ShearSpringState& spring, const int& c, const double& dx, const double& x);

}  // namespace dyn
