// structure/hysteresis/fibre_bilinear.h, namespace dyn
// Uniaxial fibre rules of the bilinear and trilinear families: material
// codes 1 (and every code without a rule of its own), 2, 5 and 6. They run
// once per fibre after every converged step of an elasto-plastic analysis
// (fibre_dispatch.h calls them), and in the trials of an equilibrium
// iteration, whose states the driver puts back.
//
// Shared contract of every fibre rule (also fibre_peak.h, fibre_concrete.h,
// fibre_fracture.h): all arguments by reference; tension positive.
// Et        in/out  tangent modulus (state slot 7).
// state     in/out  rule state, word 0 of the fibre's history record. The
//                   set-up stores -1; a state outside the rule's own range
//                   initialises the history and the increment is then
//                   processed from the initial state.
// parameters in     FIBRE_RECORD slots, named per rule below.
// g         in/out  strain increment of the step; the caller then adds g
//                   to the accumulated strain (state slot 1). A reversal
//                   from a yielding branch unloads on the unloading modulus
//                   from the reversal point at once (a rule whose strain
//                   rule moves g says so).
// stress    in/out  stress (state slot 4).
// h1 ...    in/out  the history words of the record, named per rule.
// A rule reads the state slots it receives (slot 1 is the accumulated
// strain before the step) and writes none of them unless said.
#pragma once

#include <cstdint>

namespace dyn {

// FIBRE_RULE_BILINEAR  Code 1: bilinear with kinematic hardening.
// E1, E2, fy    slots 1, 2, 4: initial and second modulus, yield stress.
// h1            U, the upper edge of the elastic band [U - 2 fy, U].
// States: 0 elastic, 1 yielding in tension, 2 in compression. A zero
// increment keeps the yielding states.
void FIBRE_RULE_BILINEAR(double& Et, int32_t& state, const double& E1, const double& E2, const double& fy,
                         double& g, double& stress, double& h1);

// FIBRE_RULE_02  Code 2: trilinear; both elastic bands travel with the
// branch reached.
// E1, E2, E3, f1, f2   slots 1 to 5: the three moduli, first and second break.
// h1, h2   upper inner and outer band edges; h3, h4 the lower ones;
// h5       D = 2 f1, the width of the inner band;
// h6       V = 2 (f2 - f1), the distance of the outer edge beyond it.
// States: 1 inner elastic, 2 / 3 second branch in tension / compression,
// 4 / 5 third branch, 6 / 7 elastic after the third branch. State 0 (and
// every state outside 1..7) initialises.
void FIBRE_RULE_02(double& Et, int32_t& state, const double& E1, const double& E2, const double& E3,
                   const double& f1, const double& f2, double& g, double& stress, double& h1, double& h2,
                   double& h3, double& h4, double& h5, double& h6);

// FIBRE_RULE_05  Code 5: bilinear whose elastic band widens by E2 times the
// growth of the strain envelope at reversals.
// E1, E2, fy   slots 1, 2, 4.
// h1, h2, h3   U and L, the band edges, and W, the widening so far.
// eps0         state slot 1, the accumulated strain before the step (in).
// slot9, slot8 state slots 9 and 8: largest strain at a reversal from
//              tension yielding, smallest at one from compression yielding.
// States 0, 1, 2 as code 1; a zero increment counts as a reversal.
void FIBRE_RULE_05(double& Et, int32_t& state, const double& E1, const double& E2, const double& fy,
                   double& g, double& stress, double& h1, double& h2, double& h3, double& eps0,
                   double& slot9, double& slot8);

// FIBRE_RULE_06  Code 6: code 2 with a band widening W (h7) that grows by E3
// times the growth of the strain envelope beyond the second break; slot9 and
// slot8 start at +-e2, e2 = (f2 - f1) / E2 + f1 / E1, the strain of the
// second break.
void FIBRE_RULE_06(double& Et, int32_t& state, const double& E1, const double& E2, const double& E3,
                   const double& f1, const double& f2, double& g, double& stress, double& h1, double& h2,
                   double& h3, double& h4, double& h5, double& h6, double& h7, double& eps0,
                   double& slot9, double& slot8);

}  // namespace dyn
