// structure/hysteresis/rc_degrading.h, namespace dyn
// The degrading trilinear rules of the RC springs: hysteresis number 33
// "Degrading_Tri_linear型" (symmetric, strengths from the spring state so
// that they follow the axial-force re-set) and 35 "非対称Degrading_Tri_linear型"
// (separate upper and lower strengths from the spring record). A trilinear
// skeleton (K1 to the cracking force, K2 to the yield force, K3 beyond),
// peak-oriented reloading, an elastic band of width W for small reversals and
// an unloading stiffness that degrades with the peak-to-peak excursion.
//
// Words (h* of the spring's history record, s* of its state record):
// h1 Ky the secant between the two yield points; h2 Ki the inner-loop
// unloading stiffness; h3 Ka the stiffness aiming at the opposite peak;
// h4, h5 the upper and lower bound of the elastic band; h6 W its width;
// h7 not used; h8, h9 the positive and negative peak forces; h10 β the ratio
// of the last degraded unloading stiffness to K1; s9, s8 the positive and
// negative peak deformations; s11, s10 the positive and negative side
// yielded (0 or 1). States: 0 elastic, 1 and 2 cracked, 3 and 4 yielded,
// 5 and 6 unloading inside the band, 7 and 8 degraded unloading, 9 and 10
// aiming at the negative and the positive peak, 11 inner reversal.
//
// Every reversal costs the step's increment (dx := 0, the force stays);
// the ends of the band and the peaks reached from unloading cut the
// increment back; cracking and yielding carry the overshoot on.
#pragma once

#include <cstdint>

namespace dyn {

// DEGRADING_TRILINEAR_RULE  Rule 33. k, Q in/out the tangent and the force;
// state in/out (below 0: first call, every word to its first value, δ, Q
// := 0, k := K1); Qc, Qy the strengths (state slots 2, 3); dx in/out; delta
// in/out the accumulated deformation before the step; SEGMENT2_START and
// the axial coefficient: on the step that opens the second analysis segment
// a spring with a non-zero coefficient rebuilds its peaks, band bounds and
// Ky from the re-set Qc and Qy (state, h2, h3, h6, h10 and the yielded
// flags keep their values).
void DEGRADING_TRILINEAR_RULE(double& k, std::int32_t& state, const double& K1, const double& K2,
                              const double& K3, double& h1, double& h2, double& h3, const double& Qc, double& Q,
                              const double& Qy, double& h4, double& h5, double& h6, double& h7, double& h8,
                              double& s9, double& h9, double& s8, double& dx, double& delta, double& h10,
                              double& s11, const std::int32_t& SEGMENT2_START, const double& axial_coefficient,
                              double& s10);

// DEGRADING_TRILINEAR_ASYM_RULE  Rule 35: the same machine with the
// magnitudes Qc_u, Qy_u on the positive side and Qc_d, Qy_d on the negative
// side, no re-set, h7 never touched.
void DEGRADING_TRILINEAR_ASYM_RULE(double& k, std::int32_t& state, const double& K1, const double& K2,
                                   const double& K3, double& h1, double& h2, double& h3, const double& Qc_u,
                                   double& Q, const double& Qy_u, const double& Qc_d, const double& Qy_d,
                                   double& h4, double& h5, double& h6, double& h7, double& h8, double& s9,
                                   double& h9, double& s8, double& dx, double& delta, double& h10, double& s11,
                                   double& s10);

}  // namespace dyn
