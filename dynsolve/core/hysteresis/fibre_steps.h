// dynsolve/core/hysteresis/fibre_steps.h, namespace dyn::fibre_steps
// The two moves every uniaxial fibre rule makes at a break or a reversal.
// Notation of the rules: g the strain increment of the step, old the stress
// before it, s = old + Et g the trial stress on the tangent of the step.
#pragma once

namespace dyn::fibre_steps {

// "Branch X from P": the part of the trial stress beyond the break stress P
// is carried onto the new slope X through the strain it stands for,
// (s - P) / Et. A flat tangent (Et = 0) stands for no strain at all: the
// trial stress is then the break stress itself, and the step lands on P
// instead of forming 0 / 0.
inline void branch(double& stress, double& Et, double s, double P, double X)
{
    stress = Et != 0.0 ? P + (s - P) / Et * X : P;
    Et = X;
}

// Reversal rewrite: the stress of the step follows the tangent that was in
// force (old + Et g); the tangent becomes the unloading modulus Eu and g the
// strain that Eu needs for the same stress change, so that the accumulated
// strain stays on the unloading line. A flat unloading line (Eu = 0) gives
// no strain for a stress change; g then stays the strain of the step.
inline void reversal(double& stress, double& Et, double& g, double old, double Eu)
{
    stress = old + Et * g;
    if (Eu != 0.0) g = Et * g / Eu;
    Et = Eu;
}

}  // namespace dyn::fibre_steps
