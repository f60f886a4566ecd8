// structure/hysteresis/fibre_steps.h, namespace dyn::fibre_steps
// The moves every uniaxial fibre rule makes at a break or a reversal.
// Notation of the rules: g the strain increment of the step, old the stress
// before it, s = old + Et g the trial stress on the tangent of the step.
#pragma once

#include <cstdint>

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

// Reversal: the step unloads on the unloading modulus Eu from the point it
// reversed at, old + Eu g, and Eu becomes the tangent; the strain of the
// step stays the strain the fibre's section gave it, so that its stress
// and strain stay on the unloading line of its law. A flat unloading line
// (Eu = 0) keeps the stress.
inline void reversal(double& stress, double& Et, double& g, double old, double Eu)
{
    stress = old + Eu * g;
    Et = Eu;
}

// A step whose line passes an edge within the step (down: an edge below
// it), such as the far edge of the elastic band after a reversal or the
// peak a reloading line aims at, goes on along the branch beyond it:
// state := branch_state, the part past the edge carried onto slope.
inline void past_edge(double& stress, double& Et, std::int32_t& state, double edge, bool down,
                      std::int32_t branch_state, double slope)
{
    if (!(down ? stress <= edge : stress >= edge)) return;
    state = branch_state;
    branch(stress, Et, stress, edge, slope);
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
