// structure/hysteresis/fibre_peak.cpp
#include "structure/hysteresis/fibre_peak.h"

#include "structure/hysteresis/fibre_steps.h"

namespace dyn {

using fibre_steps::branch;
using fibre_steps::cross_zero;
using fibre_steps::past_edge;
using fibre_steps::rejoin_line;
using fibre_steps::reversal;

void FIBRE_RULE_07(double& Et, int32_t& state, const double& E1, const double& E2, const double& Eu,
                   const double& fy, const double& Ec1, const double& Ec2, const double& Ecu, const double& fyc,
                   double& g, double& stress, double& h1, double& h2, double& h3, double& eps0, double& slot9,
                   double& slot8, double& slot10, double& slot11)
{
    double &Pt = h1, &Pc = h2, &B = h3;
    double &et = slot9, &ec = slot8;
    if (state < 0 || state > 7) {
        stress = 0.0;
        Pt = fy;
        Pc = fyc;
        ec = fyc / Ec1;
        et = fy / E1;
        B = 0.0;
        if (g > 0.0) {
            state = 1;
            Et = E1;
        } else {
            state = 0;
            Et = Ec1;
        }
    }
    const double old = stress;
    const double s = stress + Et * g;
    const double eps = eps0 + g;

    // A line towards a peak that the step follows past the peak goes on
    // along the yielding branch beyond it.
    auto past_tension_peak = [&] { past_edge(stress, Et, state, Pt, false, 3, E2); };
    auto past_compression_peak = [&] { past_edge(stress, Et, state, -Pc, true, 2, Ec2); };
    // The step crosses zero stress, `trial` the stress it reaches on the
    // line it started on: from the zero-stress strain onto the line towards
    // the tension peak (et, Pt) or the compression peak (-ec, -Pc).
    auto cross_t = [&](int32_t next, double trial) {
        state = next;
        cross_zero(stress, Et, trial, eps, et, Pt);
        B = 0.0;
        past_tension_peak();
    };
    auto cross_c = [&](int32_t next, double trial) {
        state = next;
        cross_zero(stress, Et, trial, eps, -ec, -Pc);
        B = 0.0;
        past_compression_peak();
    };
    // The unloading line of a reversal that reaches zero stress within the
    // step crosses as the unloading state's next step would.
    auto unloaded_to_tension = [&] {
        if (!(stress < 0.0)) cross_t(5, stress);
    };
    auto unloaded_to_compression = [&] {
        if (!(stress > 0.0)) cross_c(4, stress);
    };
    auto tension_yield = [&] {
        state = 3;
        branch(stress, Et, s, Pt, E2);
    };
    auto compression_yield = [&] {
        state = 2;
        branch(stress, Et, s, -Pc, Ec2);
    };

    switch (state) {
    case 0:
        if (g < 0.0) {
            if (s <= -Pc) compression_yield();
            else stress = s;
        } else if (s < 0.0) {
            stress = s;
        } else {
            cross_t(1, s);
        }
        break;
    case 1:
        if (g > 0.0) {
            if (s >= Pt) tension_yield();
            else stress = s;
        } else if (s > 0.0) {
            stress = s;
        } else {
            cross_c(0, s);
        }
        break;
    case 2:
        if (g < 0.0) {
            stress = s;
        } else {
            reversal(stress, Et, g, old, Ecu);
            state = 6;
            Pc = -old;
            ec = -eps0;
            unloaded_to_tension();
        }
        break;
    case 3:
        if (g > 0.0) {
            stress = s;
        } else {
            reversal(stress, Et, g, old, Eu);
            state = 7;
            Pt = old;
            et = eps0;
            unloaded_to_compression();
        }
        break;
    case 4:
        if (g < 0.0) {
            if (s <= -Pc) compression_yield();
            else stress = s;
        } else {
            slot11 = Et;
            B = 1.0;
            reversal(stress, Et, g, old, Ecu);
            state = 6;
            unloaded_to_tension();
        }
        break;
    case 5:
        if (g > 0.0) {
            if (s >= Pt) tension_yield();
            else stress = s;
        } else {
            slot10 = Et;
            B = 2.0;
            reversal(stress, Et, g, old, Eu);
            state = 7;
            unloaded_to_compression();
        }
        break;
    case 6:
        if (g < 0.0) {
            if (B == 0.0) {
                if (s <= -Pc) compression_yield();
                else stress = s;
            } else {
                // The reloading line runs through the compression peak with
                // the saved tangent.
                if (rejoin_line(stress, Et, s, -Pc + slot11 * (eps + ec), slot11, -1)) {
                    state = 4;
                    B = 0.0;
                    past_compression_peak();
                }
            }
        } else if (s < 0.0) {
            stress = s;
        } else {
            cross_t(5, s);
        }
        break;
    default:  // 7
        if (g > 0.0) {
            if (B == 0.0) {
                if (s >= Pt) tension_yield();
                else stress = s;
            } else {
                if (rejoin_line(stress, Et, s, Pt + slot10 * (eps - et), slot10, 1)) {
                    state = 5;
                    B = 0.0;
                    past_tension_peak();
                }
            }
        } else if (s > 0.0) {
            stress = s;
        } else {
            cross_c(4, s);
        }
        break;
    }
}

void FIBRE_RULE_08(double& Et, int32_t& state, const double& Et1, const double& Et2, const double& Et3,
                   const double& Etu, const double& ft1, const double& ft2, const double& Ec1, const double& Ec2,
                   const double& Ec3, const double& Ecu, const double& fc1, const double& fc2, double& g,
                   double& stress, double& h1, double& h2, double& h3, double& h4, double& h5, double& h6,
                   double& h7, double& eps0, double& slot9, double& slot8, double& slot10, double& slot11)
{
    double &Pt1 = h1, &Pt2 = h2, &Pc1 = h3, &Pc2 = h4, &ec2 = h5, &et2 = h6, &B = h7;
    double &et = slot9, &ec = slot8;
    if (state < 0 || state > 9) {
        if (g > 0.0) {
            state = 1;
            Et = Et1;
        } else {
            state = 0;
            Et = Ec1;
        }
        stress = 0.0;
        Pt1 = ft1;
        Pt2 = ft2;
        Pc1 = fc1;
        Pc2 = fc2;
        ec2 = (fc2 - fc1) / Ec2 + fc1 / Ec1;
        et2 = (ft2 - ft1) / Et2 + ft1 / Et1;
        ec = fc1 / Ec1;
        et = ft1 / Et1;
        B = 0.0;
    }
    const double old = stress;
    const double s = stress + Et * g;
    const double eps = eps0 + g;
    // A reversal from a third branch within this step overwrites that
    // side's second break stress: the sides are asked where they are used.
    const auto tension_virgin = [&] { return Pt2 == ft2; };
    const auto compression_virgin = [&] { return Pc2 == fc2; };
    const auto both_virgin = [&] { return tension_virgin() && compression_virgin(); };
    // Peak stresses the reloading lines aim at.
    const auto target_t = [&] { return both_virgin() ? Pt1 : Pt2; };
    const auto target_c = [&] { return both_virgin() ? Pc1 : Pc2; };

    // Onto a branch beyond a break, `trial` the stress the step reaches on
    // the line it started on; a second branch the step passes on its way
    // goes on along the third.
    auto third_c = [&](double trial) {
        state = 4;
        branch(stress, Et, trial, -Pc2, Ec3);
        Pc1 = fc2;
    };
    auto second_c = [&](double trial) {
        state = 2;
        branch(stress, Et, trial, -Pc1, Ec2);
        if (stress <= -Pc2) third_c(stress);
    };
    auto third_t = [&](double trial) {
        state = 5;
        branch(stress, Et, trial, Pt2, Et3);
        Pt1 = ft2;
    };
    auto second_t = [&](double trial) {
        state = 3;
        branch(stress, Et, trial, Pt1, Et2);
        if (stress >= Pt2) third_t(stress);
    };
    // Loading on an elastic line (states 0 and 1, and 8 and 9 before a
    // crossing) breaks at the first break; on a reloading line (states 6 and
    // 7) at the first while both sides are virgin, else at the second.
    auto load_c = [&](double trial, bool reloading) {
        if (!reloading || both_virgin()) {
            if (trial <= -Pc1) second_c(trial);
            else stress = trial;
        } else if (trial <= -Pc2) {
            third_c(trial);
        } else {
            stress = trial;
        }
    };
    auto load_t = [&](double trial, bool reloading) {
        if (!reloading || both_virgin()) {
            if (trial >= Pt1) second_t(trial);
            else stress = trial;
        } else if (trial >= Pt2) {
            third_t(trial);
        } else {
            stress = trial;
        }
    };
    // Crossing zero stress into state `next` (1 or 7, 0 or 6) onto the line
    // towards the peak, and on along it as that state loads.
    auto cross_t = [&](int32_t next, double trial) {
        B = 0.0;
        if (!compression_virgin() && tension_virgin()) et = et2;
        cross_zero(stress, Et, trial, eps, et, target_t());
        state = next;
        load_t(stress, next == 7);
    };
    auto cross_c = [&](int32_t next, double trial) {
        B = 0.0;
        if (!tension_virgin() && compression_virgin()) ec = ec2;
        cross_zero(stress, Et, trial, eps, -ec, -target_c());
        state = next;
        load_c(stress, next == 6);
    };
    // The unloading line of a reversal that reaches zero stress within the
    // step crosses as the unloading state's next step would.
    auto unloaded_to_tension = [&] {
        if (!(stress < 0.0)) cross_t(7, stress);
    };
    auto unloaded_to_compression = [&] {
        if (!(stress > 0.0)) cross_c(6, stress);
    };

    switch (state) {
    case 0:
        if (g < 0.0) {
            load_c(s, false);
        } else if (s < 0.0) {
            stress = s;
        } else {
            cross_t(1, s);
        }
        break;
    case 1:
        if (g > 0.0) {
            load_t(s, false);
        } else if (s > 0.0) {
            stress = s;
        } else {
            cross_c(0, s);
        }
        break;
    case 2:
        if (g < 0.0) {
            if (s <= -Pc2) third_c(s);
            else stress = s;
        } else {
            reversal(stress, Et, g, old, Ecu);
            state = 8;
            ec = -eps0;
            Pc1 = -old;
            unloaded_to_tension();
        }
        break;
    case 3:
        if (g > 0.0) {
            if (s >= Pt2) third_t(s);
            else stress = s;
        } else {
            reversal(stress, Et, g, old, Etu);
            state = 9;
            et = eps0;
            Pt1 = old;
            unloaded_to_compression();
        }
        break;
    case 4:
        if (g < 0.0) {
            stress = s;
        } else {
            reversal(stress, Et, g, old, Ecu);
            state = 8;
            ec = -eps0;
            Pc2 = -old;
            unloaded_to_tension();
        }
        break;
    case 5:
        if (g > 0.0) {
            stress = s;
        } else {
            reversal(stress, Et, g, old, Etu);
            state = 9;
            et = eps0;
            Pt2 = old;
            unloaded_to_compression();
        }
        break;
    case 6:
        if (g < 0.0) {
            load_c(s, true);
        } else {
            slot11 = Et;
            B = 1.0;
            reversal(stress, Et, g, old, Ecu);
            state = 8;
            unloaded_to_tension();
        }
        break;
    case 7:
        if (g > 0.0) {
            load_t(s, true);
        } else {
            slot10 = Et;
            B = 1.0;
            reversal(stress, Et, g, old, Etu);
            state = 9;
            unloaded_to_compression();
        }
        break;
    case 8:
        if (g < 0.0) {
            if (B == 0.0) {
                load_c(s, false);
            } else if (rejoin_line(stress, Et, s, -target_c() + slot11 * (eps + ec), slot11, -1)) {
                state = 6;
                B = 0.0;
                load_c(stress, true);
            }
        } else if (s < 0.0) {
            stress = s;
        } else {
            cross_t(7, s);
        }
        break;
    default:  // 9
        if (g > 0.0) {
            if (B == 0.0) {
                load_t(s, false);
            } else if (rejoin_line(stress, Et, s, target_t() + slot10 * (eps - et), slot10, 1)) {
                state = 7;
                B = 0.0;
                load_t(stress, true);
            }
        } else if (s > 0.0) {
            stress = s;
        } else {
            cross_c(6, s);
        }
        break;
    }
}

void FIBRE_RULE_15(double& Et, int32_t& state, const double& E1, const double& E2, const double& fy,
                   double& g, double& stress, double& h1, double& h2, double& h3, double& h4, double& h5,
                   double& h6, double& h7, double& h8, double& eps0, double& slot9, double& slot8,
                   double& slot10, double& slot11)
{
    double &P = h1, &U = h2, &L = h3, &B = h6;
    if (state < 0 || state > 6) {
        state = 0;
        Et = E1;
        stress = 0.0;
        U = fy;
        L = -fy;
        P = 0.5 * fy;
        B = 0.0;
        slot9 = fy / E1;
        slot8 = -fy / E1;
    }
    const double old = stress;
    const double s = stress + Et * g;

    // `trial` is the stress the step reaches on the line it started on.
    auto yield_c = [&](double trial) {
        state = 1;
        branch(stress, Et, trial, L, E2);
    };
    auto yield_t = [&](double trial) {
        state = 2;
        branch(stress, Et, trial, U, E2);
    };
    // A pinched line the step follows past its peak goes on along the
    // yielding branch beyond it.
    auto past_tension_peak = [&] { past_edge(stress, Et, state, U, false, 2, E2); };
    auto past_compression_peak = [&] { past_edge(stress, Et, state, L, true, 1, E2); };
    // From the pinching stress onto the pinched line towards a peak.
    auto pinch_t = [&](double trial) {
        const double ep = B == 0.0 ? slot8 + (P - L) / E1 : h8 + (P - h5) / E1;
        B = 0.0;
        state = 6;
        branch(stress, Et, trial, P, (U - P) / (slot9 - ep));
        past_tension_peak();
    };
    auto pinch_c = [&](double trial) {
        const double en = B == 0.0 ? slot9 - (U + P) / E1 : h7 - (h4 + P) / E1;
        B = 0.0;
        state = 5;
        branch(stress, Et, trial, -P, (L + P) / (slot8 - en));
        past_compression_peak();
    };
    // The unloading line of a reversal that reaches the pinching stress
    // within the step goes on as the unloading state's next step would.
    auto unloaded_to_tension = [&] {
        if (!(stress < P)) pinch_t(stress);
    };
    auto unloaded_to_compression = [&] {
        if (!(stress > -P)) pinch_c(stress);
    };

    switch (state) {
    case 0:
        if (g < 0.0) {
            if (s <= L) yield_c(s);
            else stress = s;
        } else if (s >= U) {
            yield_t(s);
        } else {
            stress = s;
        }
        break;
    case 1:
        if (g < 0.0) {
            stress = s;
        } else {
            reversal(stress, Et, g, old, E1);
            state = 3;
            L = old;
            slot8 = eps0;
            unloaded_to_tension();
        }
        break;
    case 2:
        if (g > 0.0) {
            stress = s;
        } else {
            reversal(stress, Et, g, old, E1);
            state = 4;
            U = old;
            slot9 = eps0;
            unloaded_to_compression();
        }
        break;
    case 3:
        if (g < 0.0) {
            if (B == 0.0) {
                if (s <= L) yield_c(s);
                else stress = s;
            } else if (s <= h5) {
                // Back on the pinched line where the reversal left it.
                state = 5;
                B = 0.0;
                branch(stress, Et, s, h5, slot11);
                past_compression_peak();
            } else {
                stress = s;
            }
        } else if (s < P) {
            stress = s;
        } else {
            pinch_t(s);
        }
        break;
    case 4:
        if (g > 0.0) {
            if (B == 0.0) {
                if (s >= U) yield_t(s);
                else stress = s;
            } else if (s >= h4) {
                state = 6;
                B = 0.0;
                branch(stress, Et, s, h4, slot10);
                past_tension_peak();
            } else {
                stress = s;
            }
        } else if (s > -P) {
            stress = s;
        } else {
            pinch_c(s);
        }
        break;
    case 5:
        if (g < 0.0) {
            if (s <= L) yield_c(s);
            else stress = s;
        } else {
            slot11 = Et;
            B = 1.0;
            h5 = old;
            h8 = eps0;
            reversal(stress, Et, g, old, E1);
            state = 3;
            unloaded_to_tension();
        }
        break;
    default:  // 6
        if (g > 0.0) {
            if (s >= U) yield_t(s);
            else stress = s;
        } else {
            slot10 = Et;
            B = 1.0;
            h4 = old;
            h7 = eps0;
            reversal(stress, Et, g, old, E1);
            state = 4;
            unloaded_to_compression();
        }
        break;
    }
}

}  // namespace dyn
