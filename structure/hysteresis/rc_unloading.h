// structure/hysteresis/rc_unloading.h, namespace dyn
// Two RC spring rules with separate tension and compression sides:
// hysteresis number 36 "弾性除荷モデル" and rule 37.
#pragma once

#include <cstdint>

namespace dyn {

// ELASTIC_UNLOADING_RULE  Rule 36: bilinear in tension (Kt_1 to Qt_1, then
// Kt_2) and in compression (Kc_1 to Qc_1, a negative force, then Kc_2;
// Qc_1 = -1 switches compression yielding off); after yielding the spring
// unloads on the secant through the origin and the unloading point.
// k, Q in/out tangent and force; state in/out (outside 0 to 5: first call);
// h1 the tension secant; h2 the compression secant; h3 the tension threshold;
// s9 the deformation of the last tension unloading point; h4 the compression
// threshold; s8 that of the last compression unloading point; delta in/out
// the accumulated deformation before the step (0 at the first call); dx in,
// never changed; h5 tension yielded; h6 compression yielding off.
// States: 0 and 1 the compression and tension lines through the origin,
// 2 and 3 yielded in compression and tension, 4 and 5 on the compression
// and tension secant. An unloading from yield at zero deformation, which has
// no secant, unloads on the initial stiffness of its side.
void ELASTIC_UNLOADING_RULE(double& k, std::int32_t& state, const double& Kt_1, const double& Kt_2,
                            const double& Qt_1, const double& Qc_1, const double& Kc_1, const double& Kc_2,
                            double& h1, double& h2, double& h3, double& s9, double& h4, double& s8, double& Q,
                            double& delta, const double& dx, double& h5, double& h6);

// RC_SPRING_RULE_37  Rule 37: bilinear tension side (K1 to Fb, then K2),
// stiff unloading on K1 with the crossing stiffness K4 past zero force, a
// linear compression side Kc whose peak it remembers, and reloading that
// aims at the remembered positive peak with Ka.
// k in/out; state in/out (outside 0 to 5 and 10 to 12: first call); dx
// in/out (rescaled where the stiffness switches, cut at zero deformation);
// Q in/out; h1, h2 the positive peak force and the magnitude of the negative
// one; h3 the force of the last reversal; Ka the per-spring reloading
// stiffness; h4 the state the last reversal left (0, 3, 4, 11); delta the
// accumulated deformation before the step; s9, s8 the positive and negative
// peak deformations (magnitudes); Ka_first the spring record's first Ka
// (slot 7), taken at the first call: Ka belongs to the spring, not to the
// record that several members share.
// Passing zero deformation on the crossing line stops the spring there, at
// the crossing line's force at zero deformation.
void RC_SPRING_RULE_37(double& k, std::int32_t& state, const double& K1, const double& K2, const double& K4,
                       const double& Kc, const double& Fb, double& dx, double& Q, double& h1, double& h2,
                       double& h3, double& Ka, double& h4, const double& delta, double& s9, double& s8,
                       const double& Ka_first);

}  // namespace dyn
