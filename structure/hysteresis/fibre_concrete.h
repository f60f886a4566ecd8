// structure/hysteresis/fibre_concrete.h, namespace dyn
// Concrete fibre rules, compression negative: code 4 (exponential
// compression envelope, linear tension with softening, crushing) and code 3
// (trilinear compression envelope with a residual plateau, tension with a
// stress drop at cracking and softening, unloading stiffness degraded with
// the strain reached). Contract as in fibre_bilinear.h; both keep their
// history in a FIBRE_HISTORY_MEDIUM record, whose word 0 holds a second
// 32-bit integer (T below) in its upper half and word 1 a third (K or C).
// "Cut at" a point: g is reduced to the part of the increment that reaches
// it; the rest of the step's strain is dropped.
#pragma once

#include <cstdint>

namespace dyn {

// FIBRE_RULE_04  Code 4. A zero increment returns at once, changing nothing.
// E, Ets, ft, fc   slots 1, 3, 4, 5: modulus, tension softening slope,
//                  tensile strength, compressive strength (negative).
// h2               stress where unloading from the softening branch began.
// h3               stress of the last reversal from the envelope (h7 its
//                  strain).
// T                0 uncracked, 1 cracked and softening, 2 tension exhausted.
// K                1 crushed (past -0.005 and unloaded): no tension again.
// h4               M, the rule's own strain; h5 J, zero-stress strain of the
//                  tension side; h6 I, crack-closing strain.
// e0, elim         slots 6, 7: strain at fc (negative); strain beyond which
//                  unloading from the envelope is linear.
// States: 0 on the envelope, 1 unloading from it with E, 2 reloading towards
// it, 3 tension uncracked, 4 softening, 5 tension secant, 6 crack open,
// 7 crushed.
void FIBRE_RULE_04(double& Et, int32_t& state, const double& E, const double& Ets, const double& ft,
                   const double& fc, double& g, double& stress, double& h2, double& h3, int32_t& T,
                   int32_t& K, double& h4, double& h5, double& h6, const double& e0, double& h7,
                   const double& elim);

// The compression envelope of code 4 at strain M: 6.75 fc (2.71828^(-0.812
// M / e0) - 2.71828^(-1.218 M / e0)) with the single-precision constants; it
// reaches fc near M = e0.
double FIBRE_ENVELOPE_04(double fc, double e0, double M);

// FIBRE_RULE_03  Code 3. A zero increment returns after the first call's
// initialisation, changing nothing else.
// E, Ec2, Es, Et_param   slots 1, 2, 3, 8: modulus, second compression
//                        slope, compression softening slope, tension
//                        softening slope.
// h8, h7       tension reload modulus, compression unloading modulus.
// ft, fc1, fc, fcu, ftc  slots 4, 5, 6, 7, 10: tensile strength, first
//                        compression break, compressive strength, residual
//                        stress (all compression values negative), tension
//                        stress just after cracking.
// h2, h3       tension reload stress, compression reversal stress.
// T            0 uncracked, 1 cracked, 2 no tension.
// C            0 none, 1 past fc1, 2 past fc, 3 on the residual plateau.
// h4, h5, h6   zero-stress strain; ec, strain at fc; ft/E - ftc/Et_param.
// eps0         state slot 1, the strain before the step.
// IRC_NANKA_CL in   1: softening slopes at or below 0 leave the tangent at
//                   1e-6 E and report the slope for the matrix instead.
// stiffness_switch   out  (cleared by the caller) 1: the matrix takes slot
//                         3 (Es); 2: it takes switched_stiffness.
// switched_stiffness out  see stiffness_switch.
// States: -1 first call, 0 compression elastic, 1 second slope, 2 softening,
// 3 tension elastic or reloading, 4 tension softening, 5 compression
// unloading or reloading with h7, 6 tension secant h8, 7 residual plateau,
// 8 crack open; any other state acts as 0.
void FIBRE_RULE_03(double& Et, int32_t& state, const double& E, const double& Ec2, const double& Es,
                   const double& Et_param, double& h8, double& h7, const double& ft, const double& fc1,
                   const double& fc, const double& fcu, const double& ftc, double& g, double& stress, double& h2,
                   double& h3, int32_t& T, int32_t& C, double& h4, double& h5, double& h6, double& eps0,
                   const int& IRC_NANKA_CL, int& stiffness_switch, double& switched_stiffness);

}  // namespace dyn
