// structure/hysteresis/fibre_rule19.h, namespace dyn
// FIBRE_RULE_19  Material code 19 of the fibres of the fibre internal
// elements of arbitrary member models (member types 51 to 70): bilinear with
// separate second stiffnesses in tension and compression, in which unloading
// from the tension yield branch at positive strain heads for a fixed target
// point (eps3, sigma3) on the elastic line. Only FIBRE_STATE_T51_70 calls it
// (sections send code 19 to no rule), once per fibre after a converged step.
//
// fibre      in      the fibre's FIBRE_RECORD; not read (the argument the
//                    fibre rules share).
// k          in/out  tangent (state slot 7).
// state      in/out  0 elastic band, 1 yielding in tension, 2 in
//                    compression, 3 on the line towards the target; any
//                    other value initialises: state 0, k = E, eps = 0, the
//                    stored strains and the band set, stress 0, and none of
//                    the increment applied.
// E, k2p, k2n      in  slots 1, 2, 3: initial modulus, second stiffnesses
//                      of tension and compression yielding.
// sigy_p, sigy_n   in  slots 4, 7: yield stresses (sigy_n negative).
// sigma3     in      slot 6: stress of the target point.
// delta      in/out  strain increment; out: the part the rule applied. At
//                    a break the step is cut where the band edge is met
//                    (stress and increment alike); at a reversal none of it
//                    is applied. The caller adds delta to the accumulated
//                    strain and does not apply the rest.
// sigma      in/out  stress (state slot 4).
// eps        in/out  accumulated strain before the step (state slot 1);
//                    set to 0 by the first call, to the band's upper strain
//                    when state 3 re-enters yielding.
// epsy_p, epsy_n, eps3   in/out  history reals 1 to 3: sigy_p / E,
//                    sigy_n / E, sigma3 / E, stored by the first call.
// eps_hi, sig_hi, eps_lo, sig_lo   in/out  history reals 4 to 7: the upper
//                    and lower points of the current band.
#pragma once

#include <cstdint>

#include "platform/num/array.h"

namespace dyn {

void FIBRE_RULE_19(Vec1<const double> fibre, double& k, int32_t& state, const double& E, const double& k2p,
                   const double& k2n, const double& sigy_p, const double& sigy_n, const double& sigma3,
                   double& delta, double& sigma, double& eps, double& epsy_p, double& epsy_n, double& eps3,
                   double& eps_hi, double& sig_hi, double& eps_lo, double& sig_lo);

}  // namespace dyn
