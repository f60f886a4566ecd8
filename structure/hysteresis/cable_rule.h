// structure/hysteresis/cable_rule.h, namespace dyn
#pragma once

#include <cstdint>

namespace dyn {

// CABLE_RULE  The axial rule of cable members (element type 4): a bilinear
// tension curve with a slack branch. Elastic with k0, yielding with k2,
// elastic unloading that raises the yield force to the force reached, and
// slack once the force falls to the element's lower force limit, held until
// the elongation comes back to the slack point. The state update runs it
// after every converged step of an elasto-plastic analysis; the caller then
// adds delta (as the rule leaves it) to the accumulated elongation and
// copies N to the member's force output.
//
// state  in/out  0 taut and elastic, 1 yielding in tension, 2 slack; any
//                other value (the set-up writes -1) starts afresh: state 0,
//                k = k0, X = Ty.
// k      in/out  current axial stiffness (k0, k2, or 1e-6 k0 while slack,
//                the factor in single precision).
// N      in/out  axial force, tension positive.
// X      in/out  states 0 and 1: tension yield force; state 2: the
//                elongation of the slack point.
// Ty, Nc in      element values: tension yield force; lower force limit,
//                below which the cable is slack.
// k0, k2 in      member values: initial and second axial stiffness.
// D0     in      accumulated elongation before the step.
// delta  in/out  elongation increment of the step. Unloading from yield
//                returns k2 delta / k0 (the elongation that gives the same
//                force change on the elastic line); the step that takes up
//                the slack returns X - D0, landing on the slack point.
void CABLE_RULE(int32_t& state, double& k, double& N, double& X, const double& Ty, const double& Nc,
                const double& k0, const double& k2, const double& D0, double& delta);

}  // namespace dyn
