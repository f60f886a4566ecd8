// structure/hysteresis/shear_origin.h, namespace dyn
// The origin-oriented rule of the shear spring element (model 7, codes 7, 27,
// 37): a skeleton of slopes K1, K2, K3 and a nearly flat fourth slope beyond
// the third break force Q3 (read from the ALFA place), unloading along the
// line through the origin and the unloading point, and, carried through the
// origin, on to the point-symmetric image of that point, where the mirrored
// branch it had left takes over. The rule forms every new force itself.
//
// Memory of the spring state, per direction: word 1 Fu, the force at the last
// unloading point; word 2 Du, its deformation; integer word Bu, the state it
// unloaded from (1 to 4, 5 for 7, 6 for 8). States: 0 elastic, 1 and 3 the
// positive and negative second slope, 2 and 4 the third slopes, 5 and 6 the
// origin line after unloading on the positive and the negative side, 7 and 8
// the flat branches. The set-up leaves the states at -1.
#pragma once

#include "structure/hysteresis/spring_records.h"

namespace dyn {

// Stiffness of the flat branches: 1e-4 in single precision.
inline constexpr double ORIGIN_FLAT_STIFFNESS = 9.999999747378752e-05;

// What the two solvers' forms of the rule do apart; the branches are one.
struct OriginRuleForm {
    // Unloading from state 1 writes the log line of the new stiffness, the
    // increment and their product.
    bool log_unloading = true;
    // Stiffness of a flat branch taken up from the origin line.
    double return_flat = ORIGIN_FLAT_STIFFNESS;
    // An increment of exactly 0 takes the tie-breaks (so it unloads a spring
    // on a skeleton branch onto its secant); otherwise it leaves the spring
    // as it is.
    bool zero_moves = true;
};

// One step of direction c (1 y, 2 z) after the first call: dx the increment,
// x the deformation at the start of the step. A step that passes a break
// point, the end of the origin line or both goes on along the branch it
// reaches, so that it ends on the rule's curve whatever its length; the
// unloading point is the step's start. An unloading at zero deformation has
// no secant; it takes K1.
void SHEAR_RULE_7_STEP(ShearSpringState& spring, const int& c, const double& dx, const double& x,
                       const OriginRuleForm& form = {});

// The element forms. First call: the form for both springs, when both states
// are -1, sets both to 0, Bu 0, ky = kz = K1, Qy = Qz = 0 and N = 0; the y
// (z) form does the same for its spring when its state is -1. The step is
// then evaluated in the same call.
void SHEAR_RULE_7_YZ(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                     Vec1<const double> d);
void SHEAR_RULE_7_Y(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                    Vec1<const double> d);
void SHEAR_RULE_7_Z(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                    Vec1<const double> d);

}  // namespace dyn
