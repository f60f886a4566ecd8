// structure/hysteresis/slip_box.h, namespace dyn
// The box-type slip rule of wood springs (hysteresis number 25, damper model
// digit 4) and the rules that are elastic in compression (26 and 27). The
// argument conventions are those of slip_wood.h.
#pragma once

#include <cstdint>

namespace dyn {

// Rule 25 "ボックス型スリップモデル": skeleton E_1 to ±Q_1, E_2 to the peak
// forces T± (first ±Q_2), then the slip stiffness E_1 / SP; every unloading
// runs on E_3 and returns by the origin code of where it began (1 and 7 the
// elastic branch, 2 and 8 the second branch, 3 and 9 beyond the peak, 4, 5,
// 10 and 11 slip, 6 and 12 the peak-oriented branch E_4). States 0 elastic,
// 1 second branch, 2 beyond the peak, 3 unloading, 4 slip, 5 peak-oriented.
// Memory: Up, Bp, Tp, Um, Bm, Tm (reloading, first-branch return and peak
// forces of each side, negative side signed), code, ep, em the slip ends,
// gm, gp the slip thresholds, two words not read, w = (Q_2 - Q_3)/E_4,
// m = (Q_3 + Q_2)/E_3, Xp, Xm the extreme deformations beyond Q_2. The first
// call sets the origin code, g± and X± to 0 with the rest of the memory.
void SLIP_RULE_BOX(double& K, std::int32_t& state, const double& E_1, const double& E_2, const double& E_3,
                   const double& E_4, const double& Q_1, const double& Q_2, const double& Q_3, double& dx,
                   double& F, double& Up, double& Bp, double& Tp, double& Um, double& Bm, double& Tm, double& code,
                   double& ep, double& em, double& gm, double& gp, double& r12, double& r13, double& w, double& m,
                   const double& x, double& Xp, double& Xm, const double& SP);

// Rule 26 "圧縮側弾性スリップバイリニア": yields and slips in tension only;
// elastic in compression with Kc = E_4 through the origin. Tension skeleton
// E_1 up to P+, then E_2; unloading Ku = E_5; slip Kslip = E_3. States
// 0 tension elastic, 1 skeleton, 2 unloading and reloading, 3 slip toward
// compression, 4 secant to the tension peak, 5 reloading toward tension,
// 10 compression from the origin, 11 past zero deformation, 12 compression
// after slip. C and c, the compression point, are signed (negative).
void SLIP_RULE_COMP_ELASTIC_BI(double& K, std::int32_t& state, const double& E_1, const double& E_2,
                               const double& E_3, const double& E_4, const double& E_5, const double& Q_1,
                               double& dx, double& F, double& Pp, double& C, double& Fs, double& Ks,
                               double& code, const double& x, double& dp, double& c);

// Rule 27 "圧縮側弾性スリップトリリニア": rule 26 with a trilinear tension
// skeleton (E_1; E_2 beyond P+, state 6; E_3 beyond Q_2, state 1), slip
// Kslip = E_4, compression Kc = E_6. C and c are magnitudes.
void SLIP_RULE_COMP_ELASTIC_TRI(double& K, std::int32_t& state, const double& E_1, const double& E_2,
                                const double& E_3, const double& E_4, const double& E_5, const double& Q_1,
                                const double& Q_2, const double& E_6, double& dx, double& F, double& Ks,
                                double& Pp, double& C, double& Fs, double& code, const double& x, double& dp,
                                double& c);

}  // namespace dyn
