// structure/hysteresis/slip_wood.h, namespace dyn
// Slip rules of wood springs, hysteresis numbers 21 to 24: after a load
// reversal the force falls to zero and the spring moves with little or no
// resistance (slip) before it picks up force again. The wood-spring internal
// element runs them on its springs, the hysteretic damper on its components
// (model digits 3, 5 and 6).
//
// Common to every rule, all arguments by reference: K the tangent (in: at
// the start of the step; out: at its end); state the rule state (a value
// outside the rule's set, -1 after the set-up, initialises the memory and
// the step is then processed in state 0); dx the deformation increment (in;
// some transitions replace it by the increment on the new branch, which the
// wood-spring element adds to the spring's deformation); F the force (in at
// the start, out at the end); x the deformation at the start of the step.
// Peak forces and the deformations d+, d- are magnitudes.
//
// Every transition that changes the slope rescales the part of the trial
// force Fn = F + K dx beyond the break point onto the new slope; a reversal
// replaces dx by K dx / K'. The zero-force point of the trial line is
// x0 = xn - Fn / K with xn = x + dx.
#pragma once

#include <cstdint>

namespace dyn {

// Factor of the slip stiffness E_1 x ε of rules 23 and 24: 1e-9 in single
// precision.
inline constexpr double SLIP_EPSILON = 9.999999717180685e-10;

// Rule 21 "S字型スリップバイリニア": bilinear skeleton (E_1 to Q_1, then E_2),
// unloading E_4, slip E_3, secant toward the peak. States 0 elastic,
// 1 skeleton, 2 unloading and reloading, 3 slip, 4 secant toward the peak,
// 5 unloading from slip. Ks (S10) the stiffness saved at the last unloading;
// Pp, Pm the peak forces (R1, R2); Fs (R3) the force where the last
// unloading began; flag (R4) 1 when it began on the secant; dp, dm the peak
// deformations (S9, S8).
void SLIP_RULE_S_BILINEAR(double& K, std::int32_t& state, const double& E_1, const double& E_2, const double& E_3,
                          const double& E_4, double& Ks, const double& Q_1, double& dx, double& F, double& Pp,
                          double& Pm, double& Fs, double& flag, const double& x, double& dp, double& dm);

// Rule 22 "S字型スリップトリリニア": rule 21 with a third skeleton branch E_3
// beyond Q_2, the unloading stiffness E_5 and the slip stiffness E_4.
// States 0 elastic, 1 second branch, 2 third branch, 3 unloading and
// reloading, 4 slip, 5 secant toward the peak, 6 unloading from slip.
// Dp, Dm (R4, R5) the second break deformation D_2 of each side.
void SLIP_RULE_S_TRILINEAR(double& K, std::int32_t& state, const double& E_1, const double& E_2,
                           const double& E_3, const double& E_4, const double& E_5, double& Ks, const double& Q_1,
                           const double& Q_2, double& dx, double& F, double& Pp, double& Pm, double& Fs,
                           double& Dp, double& Dm, double& flag, const double& x, double& dp, double& dm);

// Rule 23 "スリップバイリニア": bilinear skeleton, elastic unloading (E_1) to
// zero force, then slip at zero force between s- and s+ (signed). States
// 0 elastic, 1 and 2 the positive and negative skeleton, 3 and 4 elastic on
// the positive and negative side, 5 and 6 slip. Leaving the slip range cuts
// the increment at the slip limit.
void SLIP_RULE_BILINEAR(double& K, std::int32_t& state, const double& E_1, const double& E_2, const double& Q_1,
                        double& dx, double& F, double& Pp, double& Pm, const double& x, double& sp,
                        double& sm);

// Rule 24 "スリップトリリニア": rule 23 with a third branch E_3 beyond Q_2.
// States 0 elastic, 1 and 2 second branches, 3 and 4 third branches, 5 and
// 6 elastic on the positive and negative side, 7 slip.
void SLIP_RULE_TRILINEAR(double& K, std::int32_t& state, const double& E_1, const double& E_2, const double& E_3,
                         const double& Q_1, const double& Q_2, double& dx, double& F, double& Pp, double& Pm,
                         const double& x, double& sp, double& sm);

}  // namespace dyn
