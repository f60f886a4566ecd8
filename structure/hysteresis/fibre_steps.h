// structure/hysteresis/fibre_steps.h, namespace dyn::fibre_steps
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

// Crossing zero stress within the step: from the zero-stress strain
// eps - s / Et onto the line towards the peak point (peak_strain,
// peak_stress); eps is the strain after the step.
inline void cross_zero(double& stress, double& Et, double s, double eps, double peak_strain, double peak_stress)
{
    const double x = s / Et, e0 = eps - x;
    Et = peak_stress / (peak_strain - e0);
    stress = x * Et;
}

// After a small unloading from a reloading line, a reloading step that
// reaches the line again (value `line` at the step's end strain, tangent
// `slope`) goes back onto it, where it was left; until then the trial stress
// s stays on the unloading line. sign: +1 reloading in tension, -1 in
// compression. True when the step is back on the line.
inline bool rejoin_line(double& stress, double& Et, double s, double line, double slope, int sign)
{
    if (sign * (s - line) < 0.0) {
        stress = s;
        return false;
    }
    stress = line;
    Et = slope;
    return true;
}

}  // namespace dyn::fibre_steps
