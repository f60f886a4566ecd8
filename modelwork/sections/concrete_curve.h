// modelwork/sections/concrete_curve.h, namespace mw
// The multilinear stress-strain curve of a fibre section's concrete:
// compression negative, stresses and stiffnesses in kN/cm2, strains given
// in percent.
#pragma once

namespace mw {

struct ConcreteCurve {
    float ak1 = 0;                       // initial stiffness
    float q3 = 0;                        // compressive strength (negative)
    float r1 = 0.15f, r2 = 0.5f, r4 = 0.2f, r5 = 0.6f;   // ratios of Q1, Q2, Q4 to Q3 and of Q5 to Q1
    float eps3 = 0.2f, eps4 = 0.35f, eps_t = 0.2f;        // strains (%): peak, end of descent, end of tension
    // Results.
    float q1 = 0, q2 = 0, q4 = 0, q5 = 0;   // tensile strength, end of the linear part, residual, end of tension
    float ak2 = 0, ak3 = 0, ak4 = 0;        // to the peak, descending, tension softening
};

// The dependent values: Q1 = -Q3 r1, Q2 = Q3 r2, Q4 = Q3 r4 (to three
// decimals, as shown), Q5 = r5 Q1, then the stiffnesses between the curve's
// points: AK2 from (Q2 / AK1, Q2) to (-eps3, Q3), AK3 from there to (-eps4,
// Q4), AK4 from (Q1 / AK1, Q1) to (eps_t, Q5) taken with the sign of a
// descending branch. Refused (false, the results as they were) when AK1 is
// 0 or a branch would have no length.
bool compute_concrete_curve(ConcreteCurve& c);

}  // namespace mw
