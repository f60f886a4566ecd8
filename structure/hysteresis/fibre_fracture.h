// structure/hysteresis/fibre_fracture.h, namespace dyn
// Code 16: asymmetric trilinear steel whose third branches may soften to
// fracture, with secant unloading towards the opposite point and an
// optional initial stress. Code 17: bilinear steel whose reloading after a
// reversal follows a rational (Bauschinger) curve shaped by the strain of
// the last reversal on the other side. Contract as in fibre_bilinear.h;
// both keep a FIBRE_HISTORY_LONG record.
#pragma once

#include <cstdint>

namespace dyn {

// FIBRE_RULE_16  Code 16.
// J, K, E3, H, F2   slots 1 to 5, tension: moduli of the three branches
//                   (E3 negative for softening), first and second break.
// G, F, Ec3, Y, Y2  slots 6 to 10, compression: the same, breaks as
//                   magnitudes (the yield stress is L = -Y).
// h1 R, h2 S, h3 Q  tension point stress, compression point stress,
//                   compression reversal stress.
// eps0              state slot 1; set by the first call from the initial
//                   stress, then the strain before the step.
// slot9, slot8      strains of the tension and compression points.
// sigma0            slot 22, initial stress.
// h4 Wf, h5, h6 Yf  branch left by the last unloading from tension (1.0 or
//                   2.0; 9.0 once tension has fractured), its secant
//                   modulus, branch left by the last unloading from
//                   compression (3.0 or 4.0; 10.0 once compression has
//                   fractured).
// States: 0 / 4 elastic tension / compression, 1 / 5 second branches,
// 2 / 6 third branches, 3 secant between the points, 7 compression
// unloading with G, 8 reloading towards the tension point, 9 / 10 fracture
// in tension / compression (absolute tangent 1e-9). A fractured side
// regains no stress: reloading on that side past the point where the secant
// left it returns to the fracture state; reloading from a compression
// fracture runs on the line towards the tension point from the step's
// start. Unloading from any branch, a softening one too, runs on the
// unloading line (the secant towards the compression point, or G) from the
// point of the reversal. A step ends on the law however many breaks it
// passes: the part beyond each is carried onto the next branch, and g is
// never rewritten.
void FIBRE_RULE_16(double& Et, int32_t& state, const double& J, const double& K, const double& E3,
                   const double& H, const double& F2, const double& G, const double& F, const double& Ec3,
                   const double& Y, const double& Y2, double& g, double& stress, double& h1, double& h2,
                   double& h3, double& eps0, double& slot9, double& slot8, const double& sigma0, double& h4,
                   double& h5, double& h6);

// FIBRE_RULE_17  Code 17.
// E, E2, fy          slots 1, 2, 4.
// eps0               state slot 1, the strain before the step.
// slot9, slot8       strains of the last reversal from tension and from
//                    compression yielding (fy / E and -fy / E at first).
// h1 Pt, h2 Pc       tension and compression point stresses.
// h3, h4             the tension and compression curve values at the start
//                    of the last step on the curve: where a reversal in it
//                    left the curve, and so the stresses at which a small
//                    unloading from a curve rejoins it.
// h5 BT, h12 BC      return flags (0 or 1.0).
// h6, h7             strains before the step of the last reversal from the
//                    tension and the compression curve (recorded).
// h8, h9             strains after the step that entered the compression
//                    and the tension curve (recorded).
// h10                position on the current curve: the strain past the
//                    zero-stress point where it was entered, kept through a
//                    small unloading so that the reloading rejoins it there;
//                    h11 the stress of the step that entered it (recorded).
//                    Every step on a curve ends on it at its end strain, and
//                    one that passes the curve's point (x = V) goes on along
//                    E2 beyond it; a reversal from yielding or from a curve
//                    that crosses zero stress within the step goes on onto
//                    the other curve.
// h13 V, h14 a       curve constants: W(P, x) = P a (x / V) / (1 + a - x / V)
//                    with S = (E / -6) log10 |er|, a = E / (S - E),
//                    V = P / S, er the strain of the last reversal on the
//                    other side. W has slope E at x = 0 and passes through
//                    (V, P). Outside 0 < S < E (|er| at or below 1e-6, or at
//                    or above 1) there is no such curve: the branch is the
//                    straight line of slope E, kept as a = 0.
// States: 0 elastic, 1 / 2 yielding in compression / tension, 3 / 4
// elastic after compression / tension yielding, 5 / 6 on the compression /
// tension curve.
void FIBRE_RULE_17(double& Et, int32_t& state, const double& E, const double& E2, const double& fy, double& g,
                   double& stress, double& eps0, double& slot9, double& slot8, double& h1, double& h2,
                   double& h3, double& h4, double& h5, double& h6, double& h7, double& h8, double& h9,
                   double& h10, double& h11, double& h12, double& h13, double& h14);

}  // namespace dyn
