// structure/hysteresis/fibre_peak.h, namespace dyn
// Fibre rules whose reloading aims at a remembered peak point: codes 7
// (asymmetric bilinear with unloading moduli of its own), 8 (its trilinear
// form) and 15 (bilinear pinched at half the yield stress). Contract as in
// fibre_bilinear.h; eps0 is state slot 1 (the strain before the step) and
// the strain after the step is eps0 + g.
#pragma once

#include <cstdint>

namespace dyn {

// FIBRE_RULE_07  Code 7.
// E1, E2, Eu, fy        slots 1, 2, 3, 4: tension moduli, unloading modulus,
//                       yield stress.
// Ec1, Ec2, Ecu, fyc    slots 6, 7, 8, 9: the same in compression (fyc a
//                       magnitude).
// h1, h2, h3            Pt, tension peak stress; Pc, magnitude of the
//                       compression peak stress; B, return flag (0, 1.0
//                       after unloading from state 4, 2.0 from state 5).
// slot9, slot8          et, strain of the tension peak; ec, magnitude of the
//                       compression peak strain.
// slot10, slot11        saved tension and compression reloading tangents.
// States: 0 / 1 compression / tension side on the line from the zero-stress
// point towards the peak, 2 / 3 yielding, 4 / 5 reloading after a crossing,
// 6 / 7 unloading with Ecu / Eu.
// A small unloading from a reloading line (states 4, 5) and a reloading
// rejoin that line where it was left: the trial stress is compared with the
// line through the peak with the saved tangent, so the stress never jumps.
void FIBRE_RULE_07(double& Et, int32_t& state, const double& E1, const double& E2, const double& Eu,
                   const double& fy, const double& Ec1, const double& Ec2, const double& Ecu, const double& fyc,
                   double& g, double& stress, double& h1, double& h2, double& h3, double& eps0, double& slot9,
                   double& slot8, double& slot10, double& slot11);

// FIBRE_RULE_08  Code 8.
// Et1, Et2, Et3, Etu, ft1, ft2   slots 1, 2, 3, 22, 4, 5: tension moduli,
//                                unloading modulus, first and second break.
// Ec1, Ec2, Ec3, Ecu, fc1, fc2   slots 6, 7, 8, 23, 9, 10: compression, the
//                                breaks as magnitudes.
// h1, h2      Pt1, Pt2: tension break stresses reached.
// h3, h4      Pc1, Pc2: compression break magnitudes reached.
// h5, h6      ec2 and et2, the strains of the second breaks.
// h7          B, return flag (0 or 1.0).
// slot9, slot8, slot10, slot11   as code 7 (targets and saved tangents).
// A side is virgin while its second break stress equals the parameter bit
// for bit: Pt2 == ft2, Pc2 == fc2 (stored unchanged until overwritten).
// States: 0 / 1 elastic sides, 2 / 3 second branch, 4 / 5 third branch,
// 6 / 7 reloading, 8 / 9 unloading with Ecu / Etu.
void FIBRE_RULE_08(double& Et, int32_t& state, const double& Et1, const double& Et2, const double& Et3,
                   const double& Etu, const double& ft1, const double& ft2, const double& Ec1, const double& Ec2,
                   const double& Ec3, const double& Ecu, const double& fc1, const double& fc2, double& g,
                   double& stress, double& h1, double& h2, double& h3, double& h4, double& h5, double& h6,
                   double& h7, double& eps0, double& slot9, double& slot8, double& slot10, double& slot11);

// FIBRE_RULE_15  Code 15.
// E1, E2, fy   slots 1, 2, 4.
// h1 P = fy / 2, the pinching stress; h2 U and h3 L, the tension and
// compression peak stresses; h4 and h5 the stresses, h7 and h8 the strains
// before the step, of the last reversal from states 6 and 5; h6 B (0 or 1.0).
// slot9, slot8   strains of the tension and compression peak points.
// slot10, slot11 saved pinched reloading tangents.
// States: 0 elastic, 1 / 2 yielding in compression / tension, 3 / 4
// unloading with E1 from the compression / tension side, 5 / 6 pinched
// reloading towards the compression / tension peak.
void FIBRE_RULE_15(double& Et, int32_t& state, const double& E1, const double& E2, const double& fy,
                   double& g, double& stress, double& h1, double& h2, double& h3, double& h4, double& h5,
                   double& h6, double& h7, double& h8, double& eps0, double& slot9, double& slot8,
                   double& slot10, double& slot11);

}  // namespace dyn
