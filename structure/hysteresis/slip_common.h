// structure/hysteresis/slip_common.h, namespace dyn
// The operations the wood-spring slip rules repeat within one step: the
// trial force, the carry-over onto a new slope at a break force, the
// reversal onto a new slope with the equivalent increment, and the
// zero-force point of the trial line.
#pragma once

#include <cstdint>

#include "structure/hysteresis/spring_records.h"

namespace dyn {

// One step of a rule: the values at its start and the trial force, with
// references to the tangent, the increment and the force the rule updates.
struct SlipStep {
    double& K;
    double& dx;
    double& F;
    const double Fr, K0, Fn, xn;

    SlipStep(double& tangent, double& increment, double& force, double x)
        : K(tangent), dx(increment), F(force), Fr(force), K0(tangent), Fn(force + tangent * increment),
          xn(x + increment)
    {
    }
    // A force on the start-of-step slope as a deformation.
    double over(double f) const { return finite_quotient(f, K0, 0.0); }
    // Deformation at which the trial line crosses zero force.
    double zero_point() const { return xn - over(Fn); }
    // The part of the trial force beyond the break force B goes on slope Kn.
    void carry(std::int32_t& state, std::int32_t to, double Kn, double B)
    {
        state = to;
        F = B + over(Fn - B) * Kn;
        K = Kn;
    }
    // The force turns back onto slope Kn: the increment becomes the one that
    // gives the same force step on Kn.
    void reverse(double Kn)
    {
        const double d = finite_quotient(K0 * dx, Kn, dx);
        K = Kn;
        dx = d;
        F = Fr + Kn * d;
    }
};

}  // namespace dyn
