// modelwork/sections/beam_spring.h, namespace mw
// The trilinear bending spring at the end of an RC beam: stiffnesses from
// the beam's EI over an average member length, cracking moments from the
// yield moments.
#pragma once

namespace mw {

struct BeamBendingSpring {
    float alpha1 = 100, alpha2 = 0.1f, alpha3 = 0.001f;   // multipliers of 4 EI / L
    float length = 600;                                   // average member length L (cm)
    float ratio = 1.0f / 3.0f;                            // Mc / My
    float my_lower = 0, my_upper = 0;                     // yield moments (kNcm)
    // Results.
    float k1 = 0, k2 = 0, k3 = 0;                         // kNcm/rad
    float mc_lower = 0, mc_upper = 0;                     // cracking moments (kNcm)
};

// The recalculation: k = 4 EI / L, K1 = alpha1 k, K2 = alpha2 k, K3 =
// alpha3 k (each from k), Mc = ratio x My on either side, ratio 1/3.
// Refused (false, the results as they were) for a length of 0 or less.
bool recalculate_bending_spring(BeamBendingSpring& s, double ei);

}  // namespace mw
