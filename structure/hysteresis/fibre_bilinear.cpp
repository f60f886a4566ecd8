// structure/hysteresis/fibre_bilinear.cpp
#include "structure/hysteresis/fibre_bilinear.h"

#include "structure/hysteresis/fibre_steps.h"

namespace dyn {

using fibre_steps::branch;
using fibre_steps::past_edge;
using fibre_steps::reversal;

// Forms a trial stress on the stored tangent, then keeps it, passes to a yielding branch when it
// crosses a band edge, or unloads on E1 when g reverses. One edge is enough history because the
// band keeps its width 2 fy: after a tension reversal at 350 with fy = 300 the lower edge is -250.
void FIBRE_RULE_BILINEAR(double& Et, int32_t& state, const double& E1, const double& E2, const double& fy,
                         double& g, double& stress, double& h1)
{
    double& U = h1;
    if (state < 0 || state > 2) {
        state = 0;
        Et = E1;
        U = fy;
        stress = 0.0;
    }
    // Saved because the reversal cases place the new band edge at the stress before the step,
    // after stress itself has been handed to reversal.
    const double old = stress;
    const double s = stress + Et * g;
    switch (state) {
    case 0:
        if (g > 0.0 && s >= U) {
            state = 1;
            branch(stress, Et, s, U, E2);
        } else if (g <= 0.0 && s <= U - 2.0 * fy) {
            state = 2;
            branch(stress, Et, s, U - 2.0 * fy, E2);
        } else {
            stress = s;
        }
        break;
    case 1:
        if (g >= 0.0) {
            stress = s;
        } else {
            reversal(stress, Et, g, old, E1);
            // The state returns to 0 before past_edge receives it, together with the far edge and
            // code 2, for a step long enough to cross the whole band.
            state = 0;
            U = old;
            past_edge(stress, Et, state, U - 2.0 * fy, true, 2, E2);
        }
        break;
    default:
        if (g <= 0.0) {
            stress = s;
        } else {
            reversal(stress, Et, g, old, E1);
            state = 0;
            U = old + 2.0 * fy;
            past_edge(stress, Et, state, U, false, 1, E2);
        }
        break;
    }
}

// Both edges are stored because the width 2 fy + W depends on the history. Excursions in tension
// and in compression feed the same W, so yielding on one side also shifts the edge on the other.
void FIBRE_RULE_05(double& Et, int32_t& state, const double& E1, const double& E2, const double& fy,
                   double& g, double& stress, double& h1, double& h2, double& h3, double& eps0,
                   double& slot9, double& slot8)
{
    double &U = h1, &L = h2, &W = h3;
    if (state < 0 || state > 2) {
        state = 0;
        Et = E1;
        U = fy;
        L = -fy;
        W = 0.0;
        slot9 = fy / E1;
        slot8 = -fy / E1;
        stress = 0.0;
    }
    const double old = stress;
    const double s = stress + Et * g;
    switch (state) {
    case 0:
        if (g > 0.0 && s >= U) {
            state = 1;
            branch(stress, Et, s, U, E2);
        } else if (g <= 0.0 && s <= L) {
            state = 2;
            branch(stress, Et, s, L, E2);
        } else {
            stress = s;
        }
        break;
    case 1:
        if (g > 0.0) {
            stress = s;
        } else {
            reversal(stress, Et, g, old, E1);
            state = 0;
            // Only strain beyond the largest earlier reversal counts. With E1 = 150000, E2 = 2000
            // and fy = 300, slot9 starts at 0.002; a reversal at strain 0.005 and stress 306 adds
            // 6 to W, and L becomes 306 - 600 - 6 = -300. W has to grow before L is formed.
            if (eps0 > slot9) {
                W += (eps0 - slot9) * E2;
                slot9 = eps0;
            }
            U = old;
            L = old - 2.0 * fy - W;
            past_edge(stress, Et, state, L, true, 2, E2);
        }
        break;
    default:
        if (g < 0.0) {
            stress = s;
        } else {
            reversal(stress, Et, g, old, E1);
            state = 0;
            // Mirror of the tension case: slot8 is negative and moves down, so the growth slot8 -
            // eps0 is positive.
            if (eps0 < slot8) {
                W += (slot8 - eps0) * E2;
                slot8 = eps0;
            }
            L = old;
            U = old + 2.0 * fy + W;
            past_edge(stress, Et, state, U, false, 1, E2);
        }
        break;
    }
}

namespace {

// Codes 2 and 6: one state machine. W is null for code 2 (no widening);
// for code 6 it is h7, with eps0, slot9 and slot8 as FIBRE_RULE_06 names them.
struct Widening { double* W; double* eps0; double* slot9; double* slot8; };

// Each step makes one trial stress and tests it against the edges that the current state can
// reach. Reversals from the second branch move the inner edges, those from the third branch also
// an outer edge. The pointers in w are used only after w.W has been found non-null, so they must
// be set together.
void trilinear(double& Et, int32_t& state, double E1, double E2, double E3, double f1, double f2, double& g,
               double& stress, double& h1, double& h2, double& h3, double& h4, double& h5, double& h6,
               const Widening& w)
{
    if (state < 1 || state > 7) {
        state = 1;
        Et = E1;
        stress = 0.0;
        h1 = f1;
        h2 = f2;
        h3 = -f1;
        h4 = -f2;
        h5 = f1 / E1 * 2.0 * E1;
        // With a flat second branch the strain form has no value; the
        // distance it stands for is 2 (f2 - f1) all the same.
        h6 = E2 != 0.0 ? (2.0 * ((f2 - f1) / E2 + f1 / E1) - 2.0 * f1 / E1) * E2 : 2.0 * (f2 - f1);
        if (w.W) {
            // The test on f2 avoids 0 / 0 when there is no second branch and E2 is zero. For f1 =
            // 200, f2 = 300, E1 = 200000 and E2 = 20000, e2 is 0.005 + 0.001 = 0.006.
            const double e2 = (f2 != f1 ? (f2 - f1) / E2 : 0.0) + f1 / E1;
            *w.W = 0.0;
            *w.slot9 = e2;
            *w.slot8 = -e2;
        }
    }
    const double D = h5, V = h6;
    // The widening at the start of the step, used by reversals from the second branch. The third
    // branch may enlarge it first and therefore reads it again as Wn.
    const double W = w.W ? *w.W : 0.0;
    const double old = stress;
    const double s = stress + Et * g;
    switch (state) {
    case 1:
    case 6:
    case 7: {
        // Upper edge h1 (second branch) in states 1 and 7, h2 (third) in 6;
        // lower edge h3 (second) in 1 and 6, h4 (third) in 7.
        const bool up_third = state == 6, down_third = state == 7;
        // After unloading from the third branch, the edge on that side is the reversal stress, so
        // reloading rejoins the third branch directly and skips the second.
        if (g > 0.0 && s >= (up_third ? h2 : h1)) {
            state = up_third ? 4 : 2;
            branch(stress, Et, s, up_third ? h2 : h1, up_third ? E3 : E2);
        } else if (g <= 0.0 && s <= (down_third ? h4 : h3)) {
            state = down_third ? 5 : 3;
            branch(stress, Et, s, down_third ? h4 : h3, down_third ? E3 : E2);
        } else {
            stress = s;
        }
        break;
    }
    case 2:
        if (g > 0.0) {
            // The outer edge h2 is tested here, by steps that begin on the second branch.
            if (s >= h2) {
                state = 4;
                branch(stress, Et, s, h2, E3);
            } else {
                stress = s;
            }
        } else {
            reversal(stress, Et, g, old, E1);
            state = 1;
            // Only the inner edges move: with f1 = 200 and W = 0, a reversal at 250 gives h1 = 250
            // and h3 = -150. The outer edges h2 and h4 keep the places given by the set-up or the
            // last third-branch reversal.
            h1 = old;
            h3 = old - 2.0 * f1 - W;
            past_edge(stress, Et, state, h3, true, 3, E2);
        }
        break;
    case 3:
        if (g < 0.0) {
            if (s <= h4) {
                state = 5;
                branch(stress, Et, s, h4, E3);
            } else {
                stress = s;
            }
        } else {
            reversal(stress, Et, g, old, E1);
            state = 1;
            h3 = old;
            h1 = old + 2.0 * f1 + W;
            past_edge(stress, Et, state, h1, false, 2, E2);
        }
        break;
    case 4:
        if (g > 0.0) {
            stress = s;
        } else {
            // Growth counts from the second break on. With e2 = 0.006 and E3 = 1000, a first
            // reversal at strain 0.010 adds 4 to W.
            if (w.W && *w.eps0 > *w.slot9) {
                *w.W += (*w.eps0 - *w.slot9) * E3;
                *w.slot9 = *w.eps0;
            }
            const double Wn = w.W ? *w.W : 0.0;
            reversal(stress, Et, g, old, E1);
            state = 6;
            // Continuing with f1 = 200, f2 = 300 and a reversal at 304: D = 400, V = 200 and Wn =
            // 4 give h3 = -100 and h4 = -300. h1 is left alone because state 6 tests h2 as its
            // upper edge.
            h2 = old;
            h3 = old - D - Wn;
            h4 = old - D - Wn - V;
            past_edge(stress, Et, state, h3, true, 3, E2);
        }
        break;
    default:  // 5
        if (g < 0.0) {
            stress = s;
        } else {
            if (w.W && *w.eps0 < *w.slot8) {
                *w.W += (*w.slot8 - *w.eps0) * E3;
                *w.slot8 = *w.eps0;
            }
            const double Wn = w.W ? *w.W : 0.0;
            reversal(stress, Et, g, old, E1);
            state = 7;
            h4 = old;
            // Mirror of the tension reversal: h3 is left alone because state 7 tests h4 as its
            // lower edge.
            h1 = old + D + Wn;
            h2 = old + D + Wn + V;
            past_edge(stress, Et, state, h1, false, 2, E2);
        }
        break;
    }
}

}  // namespace

void FIBRE_RULE_02(double& Et, int32_t& state, const double& E1, const double& E2, const double& E3,
                   const double& f1, const double& f2, double& g, double& stress, double& h1, double& h2,
                   double& h3, double& h4, double& h5, double& h6)
{
    // An empty Widening holds null pointers, so W counts as zero and no strain slot is touched.
    trilinear(Et, state, E1, E2, E3, f1, f2, g, stress, h1, h2, h3, h4, h5, h6, Widening{});
}

void FIBRE_RULE_06(double& Et, int32_t& state, const double& E1, const double& E2, const double& E3,
                   const double& f1, const double& f2, double& g, double& stress, double& h1, double& h2,
                   double& h3, double& h4, double& h5, double& h6, double& h7, double& eps0,
                   double& slot9, double& slot8)
{
    // The pointers lead to the caller's own words, which is how the widening and the strain
    // envelope last from step to step.
    trilinear(Et, state, E1, E2, E3, f1, f2, g, stress, h1, h2, h3, h4, h5, h6,
              Widening{&h7, &eps0, &slot9, &slot8});
}

}  // namespace dyn
