// structure/hysteresis/fibre_fracture.cpp
#include "structure/hysteresis/fibre_fracture.h"

#include <cmath>

#include "structure/hysteresis/fibre_steps.h"

namespace dyn {

using fibre_steps::branch;
using fibre_steps::cross_zero;
using fibre_steps::reversal;

namespace {
constexpr double FRACTURE_TANGENT = static_cast<double>(1e-9f);
// Values of Wf and Yf once a side has fractured (besides 1.0 / 2.0 and
// 3.0 / 4.0, the branch an unloading left).
constexpr double TENSION_FRACTURED = 9.0;
constexpr double COMPRESSION_FRACTURED = 10.0;

// The reloading curve of code 17 at position x with the constants a, V
// (a = 0: the straight line P x / V).
double curve_17(double P, double x, double a, double V)
{
    if (a == 0.0) return P * x / V;
    const double r = x / V;
    return P * a * r / (1.0 + a - r);
}
}  // namespace

void FIBRE_RULE_16(double& Et, int32_t& state, const double& J, const double& K, const double& E3,
                   const double& H, const double& F2, const double& G, const double& F, const double& Ec3,
                   const double& Y, const double& Y2, double& g, double& stress, double& h1, double& h2,
                   double& h3, double& eps0, double& slot9, double& slot8, const double& sigma0, double& h4,
                   double& h5, double& h6)
{
    double &R = h1, &S = h2, &Q = h3, &Wf = h4, &Yf = h6;
    const double L = -Y;
    if (state < 0 || state > 10) {
        R = H;
        S = Q = L;
        slot9 = H / J;
        slot8 = L / G;
        Wf = Yf = 0.0;
        stress = sigma0;
        if (sigma0 > 0.0) {
            if (sigma0 < H) {
                state = 0;
                Et = J;
                eps0 = sigma0 / J;
            } else {
                state = 1;
                Et = K;
                eps0 = (sigma0 - H) / K + H / J;
            }
        } else if (sigma0 < 0.0) {
            if (sigma0 > L) {
                state = 4;
                Et = G;
                eps0 = sigma0 / G;
            } else {
                state = 5;
                Et = F;
                eps0 = (sigma0 - L) / F + L / G;
            }
        } else if (g > 0.0) {
            state = 0;
            Et = J;
        } else {
            state = 4;
            Et = G;
        }
    }
    const double old = stress;
    const double s = stress + Et * g;
    const double eps = eps0 + g;
    // Secant from the stress before the step to the compression point.
    const auto secant = [&] { return (stress - S) / (eps0 - slot8); };

    // Each line below takes `trial`, the stress the step reaches on the line
    // it is on, and ends on the law: where the line ends within the step the
    // part beyond is carried onto the next branch, and on along it, strain
    // for strain. `_t` loads towards tension (g > 0), `_c` towards
    // compression.
    // A side that has fractured stays fractured: reloading that reaches its
    // point goes back onto the fracture tangent, never onto a branch that
    // would regain stress.
    const auto back_to_fracture = [&](int32_t fracture_state, double trial, double P) {
        state = fracture_state;
        branch(stress, Et, trial, P, FRACTURE_TANGENT);
    };
    // A third branch softened to zero stress: fractured.
    const auto fracture = [&](int32_t fracture_state, double trial) {
        state = fracture_state;
        stress = FRACTURE_TANGENT * trial / Et;
        Et = FRACTURE_TANGENT;
    };
    const auto third_t = [&](double trial) {
        if (trial > 0.0) stress = trial;
        else fracture(9, trial);
    };
    const auto second_t = [&](double trial) {
        if (trial < F2) {
            stress = trial;
            return;
        }
        state = 2;
        branch(stress, Et, trial, F2, E3);
        R = F2;
        third_t(stress);
    };
    const auto elastic_t = [&](double trial) {
        if (trial < H) {
            stress = trial;
            return;
        }
        state = 1;
        branch(stress, Et, trial, H, K);
        second_t(stress);
    };
    // Towards the tension point R (states 3 and 8): past it onto the branch
    // the last unloading from tension left (`second`), else the third.
    const auto towards_tension_point = [&](double trial, bool second) {
        if (trial < R) {
            stress = trial;
        } else if (Wf == TENSION_FRACTURED) {
            back_to_fracture(9, trial, R);
        } else if (second) {
            state = 1;
            branch(stress, Et, trial, R, K);
            second_t(stress);
        } else {
            state = 2;
            branch(stress, Et, trial, R, E3);
            third_t(stress);
        }
    };
    const auto third_c = [&](double trial) {
        if (trial < 0.0) stress = trial;
        else fracture(10, trial);
    };
    const auto second_c = [&](double trial) {
        if (trial > -Y2) {
            stress = trial;
            return;
        }
        state = 6;
        branch(stress, Et, trial, -Y2, Ec3);
        third_c(stress);
    };
    const auto elastic_c = [&](double trial) {
        if (trial > L) {
            stress = trial;
            return;
        }
        state = 5;
        branch(stress, Et, trial, L, F);
        second_c(stress);
    };
    // State 7, unloaded from compression with G: back past the compression
    // reversal stress Q onto the branch the unloading left.
    const auto unloaded_c = [&](double trial) {
        if (trial > Q) {
            stress = trial;
        } else if (Yf == 3.0) {
            state = 5;
            branch(stress, Et, trial, Q, F);
            second_c(stress);
        } else if (Yf == 4.0) {
            state = 6;
            branch(stress, Et, trial, Q, Ec3);
            third_c(stress);
        } else {
            stress = trial;
        }
    };
    // From zero stress in state 7 onto the line towards the tension point.
    const auto unloaded_t = [&](double trial) {
        if (trial < 0.0) {
            stress = trial;
            return;
        }
        state = 8;
        S = 0.0;
        slot8 = eps - trial / Et;
        cross_zero(stress, Et, trial, eps, slot9, R);
        towards_tension_point(stress, F2 > R);
    };
    // Towards the compression point S (states 3 and 8; in state 8 S is 0
    // unless compression has fractured): past it onto G from zero stress,
    // else onto F from the compression reversal stress Q.
    const auto towards_compression_point = [&](double trial) {
        if (trial > S) {
            stress = trial;
        } else if (Yf == COMPRESSION_FRACTURED) {
            back_to_fracture(10, trial, S);
        } else if (S == 0.0) {
            state = 7;
            branch(stress, Et, trial, 0.0, G);
            unloaded_c(stress);
        } else {
            state = 5;
            branch(stress, Et, trial, Q, F);
            second_c(stress);
        }
    };
    const auto leave_tension = [&](double flag) {   // states 1 and 2, g <= 0
        const double a = secant();
        state = 3;
        Wf = flag;
        h5 = a;
        slot9 = eps0;
        R = old;
        reversal(stress, Et, g, old, a);
        towards_compression_point(stress);
    };
    const auto leave_compression = [&](double flag) {   // states 5 and 6, g >= 0
        state = 7;
        Yf = flag;
        Q = old;
        reversal(stress, Et, g, old, G);
        unloaded_t(stress);
    };

    switch (state) {
    case 0:
        if (g > 0.0) {
            elastic_t(s);
        } else if (s > 0.0) {
            stress = s;
        } else {
            state = 4;
            stress = G * s / Et;
            Et = G;
            elastic_c(stress);
        }
        break;
    case 1:
        if (g > 0.0) second_t(s);
        else leave_tension(1.0);
        break;
    case 2:
        if (g > 0.0) third_t(s);
        else leave_tension(2.0);
        break;
    case 3:
        if (g > 0.0) towards_tension_point(s, Wf == 1.0);
        else towards_compression_point(s);
        break;
    case 4:
        if (g <= 0.0) {
            elastic_c(s);
        } else if (s < 0.0) {
            stress = s;
        } else {
            state = 0;
            stress = J * s / Et;
            Et = J;
            elastic_t(stress);
        }
        break;
    case 5:
        if (g > 0.0) leave_compression(3.0);
        else second_c(s);
        break;
    case 6:
        if (g < 0.0) third_c(s);
        else leave_compression(4.0);
        break;
    case 7:
        if (g > 0.0) unloaded_t(s);
        else unloaded_c(s);
        break;
    case 8:
        if (g > 0.0) towards_tension_point(s, F2 > R);
        else towards_compression_point(s);
        break;
    case 9:
        if (g > 0.0) {
            stress = s;
        } else {
            const double a = secant();
            state = 3;
            Wf = TENSION_FRACTURED;
            R = stress;
            slot9 = eps0;
            h5 = a;
            reversal(stress, Et, g, old, a);
            towards_compression_point(stress);
        }
        break;
    default:  // 10
        if (g < 0.0) {
            stress = s;
        } else {
            // Reloading from the fractured compression side runs from where
            // it stands towards the tension point.
            state = 8;
            Yf = COMPRESSION_FRACTURED;
            S = stress;
            slot8 = eps0;
            reversal(stress, Et, g, old, (R - stress) / (slot9 - eps0));
            towards_tension_point(stress, F2 > R);
        }
        break;
    }
}

void FIBRE_RULE_17(double& Et, int32_t& state, const double& E, const double& E2, const double& fy, double& g,
                   double& stress, double& eps0, double& slot9, double& slot8, double& h1, double& h2,
                   double& h3, double& h4, double& h5, double& h6, double& h7, double& h8, double& h9,
                   double& h10, double& h11, double& h12, double& h13, double& h14)
{
    double &Pt = h1, &Pc = h2, &BT = h5, &BC = h12, &x_pos = h10, &entry_stress = h11, &V = h13, &a = h14;
    if (state < 0 || state > 6) {
        state = 0;
        Et = E;
        stress = 0.0;
        Pt = fy;
        Pc = -fy;
        BT = BC = 0.0;
        slot9 = fy / E;
        slot8 = -fy / E;
    }
    const double old = stress;
    const double s = stress + Et * g;
    const double eps = eps0 + g;
    const auto W = [&](double P, double x) { return curve_17(P, x, a, V); };

    // On the curve towards P at position x, the strain past the zero-stress
    // point where the curve was entered. The curve reaches P at x = V; a step
    // that goes past it yields on E2 from P, the strain beyond V carried onto
    // E2 (and the return flag of that side is cleared).
    const auto on_curve = [&](double P, double x, int32_t curve_state, int32_t yield_state, double& flag) {
        x_pos = x;
        if (P > 0.0 ? x >= V : x <= V) {
            state = yield_state;
            flag = 0.0;
            Et = E2;
            stress = P + E2 * (x - V);
        } else {
            state = curve_state;
            stress = W(P, x);
        }
    };
    // Entering a curve towards P after a reversal at strain er on the other
    // side, from the elastic line whose trial stress t has crossed zero: the
    // curve starts at the zero-stress point, so the step lands on W(P, t / E)
    // (or past P on E2).
    const auto enter_curve = [&](double er, double P, double t, int32_t curve_state, int32_t yield_state,
                                 double& flag) {
        double S = E / -6.0 * std::log10(std::abs(er));
        if (S > 0.0 && S < E) {
            a = E / (S - E);
        } else {
            S = E;
            a = 0.0;
        }
        Et = S;
        V = P / S;
        on_curve(P, t / E, curve_state, yield_state, flag);
        entry_stress = stress;
    };
    // Elastic after yielding on the other side (states 3 and 4), the trial
    // stress t on E loading towards the point P_side (up: towards tension):
    // past zero stress onto the curve towards it, or towards the curve value
    // it was last left at (h_side) when its return flag is set. er is the
    // strain of the last reversal on the other side; entered the strain of
    // the step that enters the curve.
    const auto across_zero = [&](double t, bool up, double& P_side, double h_side, double& flag, double er,
                                 double& entered, int32_t curve_state, int32_t yield_state) {
        if (up ? t < 0.0 : t > 0.0) {
            stress = t;
            return;
        }
        if (flag != 0.0) P_side = h_side;
        entered = eps;
        enter_curve(er, P_side, t, curve_state, yield_state, flag);
    };
    const auto towards_tension = [&](double t) { across_zero(t, true, Pt, h3, BT, slot8, h9, 6, 2); };
    const auto towards_compression = [&](double t) { across_zero(t, false, Pc, h4, BC, slot9, h8, 5, 1); };

    switch (state) {
    case 0:
        if (g < 0.0) {
            if (s <= Pc) {
                state = 1;
                branch(stress, Et, s, Pc, E2);
            } else {
                stress = s;
            }
        } else if (s >= Pt) {
            state = 2;
            branch(stress, Et, s, Pt, E2);
        } else {
            stress = s;
        }
        break;
    case 1:
        if (g < 0.0) {
            stress = s;
        } else {
            // Unloading on E from the reversal, on past zero stress onto the
            // tension curve within the step.
            state = 3;
            Et = E;
            Pc = old;
            slot8 = eps0;
            towards_tension(old + E * g);
        }
        break;
    case 2:
        if (g > 0.0) {
            stress = s;
        } else {
            state = 4;
            Et = E;
            Pt = old;
            slot9 = eps0;
            towards_compression(old + E * g);
        }
        break;
    case 3:
        if (g < 0.0) {
            if (BC == 0.0) {
                if (s <= Pc) {
                    state = 1;
                    branch(stress, Et, s, Pc, E2);
                } else {
                    stress = s;
                }
            } else if (s > h4) {
                stress = s;
            } else {
                // Back onto the compression curve where it was left (h4 at
                // position x_pos), the overshoot past h4 on along it.
                on_curve(Pc, x_pos + (s - h4) / Et, 5, 1, BC);
            }
        } else {
            towards_tension(s);
        }
        break;
    case 4:
        if (g > 0.0) {
            if (BT == 0.0) {
                if (s >= Pt) {
                    state = 2;
                    branch(stress, Et, s, Pt, E2);
                } else {
                    stress = s;
                }
            } else if (s < h3) {
                stress = s;
            } else {
                on_curve(Pt, x_pos + (s - h3) / Et, 6, 2, BT);
            }
        } else {
            towards_compression(s);
        }
        break;
    case 5:
        // h4: the curve's value at the step's start, where a reversal in
        // this step leaves it and a small unloading rejoins it.
        h4 = old;
        if (g < 0.0) {
            on_curve(Pc, x_pos + g, 5, 1, BC);
        } else {
            state = 3;
            Et = E;
            BC = 1.0;
            h7 = eps0;
            towards_tension(old + E * g);
        }
        break;
    default:  // 6
        h3 = old;
        if (g > 0.0) {
            on_curve(Pt, x_pos + g, 6, 2, BT);
        } else {
            state = 4;
            Et = E;
            BT = 1.0;
            h6 = eps0;
            towards_compression(old + E * g);
        }
        break;
    }
}

}  // namespace dyn
