// structure/hysteresis/rc_origin.h, namespace dyn
// The origin-oriented rule of the RC springs (hysteresis numbers 31
// "原点指向型", 32, 34, 40 and above): a symmetric trilinear skeleton (K1 to
// Qc, K2 to Qy, K3 until the force reaches Qu, then a near-flat plateau),
// unloading along the line through the origin and the last unloading point.
#pragma once

#include <cstdint>

namespace dyn {

// Plateau stiffness (absolute): 1e-4 in single precision.
inline constexpr double RC_PLATEAU_STIFFNESS = 9.999999747378752e-05;
// Factor on K1 of the stiffness that replaces a softening third slope in the
// matrix: 1e-6 in single precision.
inline constexpr double RC_SOFTENING_FACTOR = 9.999999974752427e-07;

// ORIGIN_ORIENTED_RULE  One converged step of one spring, all by reference.
// k          in/out  tangent (state slot 7).
// state      in/out  rule state: -1 not started (the first call sets h1 = Qc,
//                    h2 = Qc/K1, h3 = 0, k = K1, Q = 0, δ = 0 and goes on in
//                    state 0); 0 elastic; 1 and 3 the positive and negative
//                    second branch; 2 and 4 the third branches; 5 and 6 the
//                    origin line after unloading on the positive and the
//                    negative side; 7 and 8 the plateaus. Any other value
//                    counts as 0.
// K1, K2, K3 in      stiffnesses (K1 the reduced one of a wall with openings).
// Qc         in      first break force.
// Q          in/out  force (state slot 4).
// Qy, Qu     in      strength and third break force.
// h1, h2     in/out  |force| and |deformation| of the last unloading point.
// dx         in/out  the increment; cut back to the part that reaches Qy, Qu
//                    or the end of the origin line, 0 on an unloading step.
// delta      in/out  accumulated deformation before the step (0 at the
//                    first call); the caller adds dx as returned.
// h3         in/out  branch code of the last unloading (1, 2, 5 positive;
//                    3, 4, 6 negative; 0 none).
// IRC_NANKA_CL in    1: a third slope K3 <= 0 is kept out of the matrix.
// switch_word out    set to 1 when the matrix is to take K3 in place of k;
//                    never cleared here.
// The plateau is reached where the force on K3 passes Qu; a spring whose
// third slope moves away from Qu stays on it. An unloading at zero
// deformation, which has no secant through the origin, unloads on K1.
void ORIGIN_ORIENTED_RULE(double& k, std::int32_t& state, const double& K1, const double& K2, const double& K3,
                          const double& Qc, double& Q, const double& Qy, const double& Qu, double& h1, double& h2,
                          double& dx, double& delta, double& h3, const int& IRC_NANKA_CL, int& switch_word);

}  // namespace dyn
