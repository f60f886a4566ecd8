// structure/hysteresis/fibre_peak.cpp
#include "structure/hysteresis/fibre_peak.h"

#include "structure/hysteresis/fibre_steps.h"

namespace dyn {

using fibre_steps::branch;
using fibre_steps::cross_zero;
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

    // The step crosses zero stress: from the zero-stress strain e0 onto the
    // line towards the tension peak (et, Pt) or the compression peak (-ec, -Pc).
    auto cross_t = [&] {
        cross_zero(stress, Et, s, eps, et, Pt);
        B = 0.0;
    };
    auto cross_c = [&] {
        cross_zero(stress, Et, s, eps, -ec, -Pc);
        B = 0.0;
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
            state = 1;
            cross_t();
        }
        break;
    case 1:
        if (g > 0.0) {
            if (s >= Pt) tension_yield();
            else stress = s;
        } else if (s > 0.0) {
            stress = s;
        } else {
            state = 0;
            cross_c();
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
                }
            }
        } else if (s < 0.0) {
            stress = s;
        } else {
            state = 5;
            cross_t();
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
                }
            }
        } else if (s > 0.0) {
            stress = s;
        } else {
            state = 4;
            cross_c();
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
    const bool tension_virgin = Pt2 == ft2;
    const bool compression_virgin = Pc2 == fc2;
    // Peak stresses the reloading lines aim at.
    const double target_t = compression_virgin && tension_virgin ? Pt1 : Pt2;
    const double target_c = tension_virgin && compression_virgin ? Pc1 : Pc2;

    auto cross_t = [&](int32_t next) {
        B = 0.0;
        if (!compression_virgin && tension_virgin) et = et2;
        cross_zero(stress, Et, s, eps, et, target_t);
        state = next;
    };
    auto cross_c = [&](int32_t next) {
        B = 0.0;
        if (!tension_virgin && compression_virgin) ec = ec2;
        cross_zero(stress, Et, s, eps, -ec, -target_c);
        state = next;
    };
    auto second_c = [&] {   // onto the second compression branch at Pc1
        state = 2;
        branch(stress, Et, s, -Pc1, Ec2);
    };
    auto third_c = [&] {    // onto the third compression branch at Pc2
        state = 4;
        branch(stress, Et, s, -Pc2, Ec3);
        Pc1 = fc2;
    };

    switch (state) {
    case 0:
        if (g < 0.0) {
            if (s <= -Pc1) second_c();
            else stress = s;
        } else if (s < 0.0) {
            stress = s;
        } else {
            cross_t(1);
        }
        break;
    case 1:
        if (g > 0.0) {
            if (s >= Pt1) {
                state = 3;
                branch(stress, Et, s, Pt1, Et2);
            } else {
                stress = s;
            }
        } else if (s > 0.0) {
            stress = s;
        } else {
            cross_c(0);
        }
        break;
    case 2:
        if (g < 0.0) {
            if (s <= -Pc2) third_c();
            else stress = s;
        } else {
            reversal(stress, Et, g, old, Ecu);
            state = 8;
            ec = -eps0;
            Pc1 = -old;
        }
        break;
    case 3:
        if (g > 0.0) {
            if (s >= Pt2) {
                state = 5;
                branch(stress, Et, s, Pt2, Et3);
                Pt1 = ft2;
            } else {
                stress = s;
            }
        } else {
            reversal(stress, Et, g, old, Etu);
            state = 9;
            et = eps0;
            Pt1 = old;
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
        }
        break;
    case 6:
        if (g < 0.0) {
            if (tension_virgin && compression_virgin) {
                if (s <= -Pc1) second_c();
                else stress = s;
            } else if (s <= -Pc2) {
                third_c();
            } else {
                stress = s;
            }
        } else {
            slot11 = Et;
            B = 1.0;
            reversal(stress, Et, g, old, Ecu);
            state = 8;
        }
        break;
    case 7:
        if (g > 0.0) {
            if (tension_virgin && compression_virgin) {
                if (s >= Pt1) {
                    state = 3;
                    branch(stress, Et, s, Pt1, Et2);
                } else {
                    stress = s;
                }
            } else if (s >= Pt2) {
                state = 5;
                branch(stress, Et, s, Pt2, Et3);
            } else {
                stress = s;
            }
        } else {
            slot10 = Et;
            B = 1.0;
            reversal(stress, Et, g, old, Etu);
            state = 9;
        }
        break;
    case 8:
        if (g < 0.0) {
            if (B == 0.0) {
                if (s <= -Pc1) second_c();
                else stress = s;
            } else {
                if (rejoin_line(stress, Et, s, -target_c + slot11 * (eps + ec), slot11, -1)) {
                    state = 6;
                    B = 0.0;
                }
            }
        } else if (s < 0.0) {
            stress = s;
        } else {
            cross_t(7);
        }
        break;
    default:  // 9
        if (g > 0.0) {
            if (B == 0.0) {
                if (s >= Pt1) {
                    state = 3;
                    branch(stress, Et, s, Pt1, Et2);
                } else {
                    stress = s;
                }
            } else {
                if (rejoin_line(stress, Et, s, target_t + slot10 * (eps - et), slot10, 1)) {
                    state = 7;
                    B = 0.0;
                }
            }
        } else if (s > 0.0) {
            stress = s;
        } else {
            cross_c(6);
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

    switch (state) {
    case 0:
        if (g < 0.0) {
            if (s <= L) {
                state = 1;
                branch(stress, Et, s, L, E2);
            } else {
                stress = s;
            }
        } else if (s >= U) {
            state = 2;
            branch(stress, Et, s, U, E2);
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
        }
        break;
    case 3:
        if (g < 0.0) {
            if (B == 0.0) {
                if (s <= L) {
                    state = 1;
                    branch(stress, Et, s, L, E2);
                } else {
                    stress = s;
                }
            } else if (s <= h5) {
                state = 5;
                B = 0.0;
                stress = h5 + (s - h5) / Et * slot11;
                Et = slot11;
            } else {
                stress = s;
            }
        } else if (s < P) {
            stress = s;
        } else {
            const double ep = B == 0.0 ? slot8 + (P - L) / E1 : h8 + (P - h5) / E1;
            B = 0.0;
            state = 6;
            const double Et_old = Et;
            Et = (U - P) / (slot9 - ep);
            stress = P + (s - P) / Et_old * Et;
        }
        break;
    case 4:
        if (g > 0.0) {
            if (B == 0.0) {
                if (s >= U) {
                    state = 2;
                    branch(stress, Et, s, U, E2);
                } else {
                    stress = s;
                }
            } else if (s >= h4) {
                state = 6;
                B = 0.0;
                stress = h4 + (s - h4) / Et * slot10;
                Et = slot10;
            } else {
                stress = s;
            }
        } else if (s > -P) {
            stress = s;
        } else {
            const double en = B == 0.0 ? slot9 - (U + P) / E1 : h7 - (h4 + P) / E1;
            B = 0.0;
            state = 5;
            const double Et_old = Et;
            Et = (L + P) / (slot8 - en);
            stress = -P + (s + P) / Et_old * Et;
        }
        break;
    case 5:
        if (g < 0.0) {
            if (s <= L) {
                state = 1;
                branch(stress, Et, s, L, E2);
            } else {
                stress = s;
            }
        } else {
            slot11 = Et;
            B = 1.0;
            h5 = old;
            h8 = eps0;
            reversal(stress, Et, g, old, E1);
            state = 3;
        }
        break;
    default:  // 6
        if (g > 0.0) {
            if (s >= U) {
                state = 2;
                branch(stress, Et, s, U, E2);
            } else {
                stress = s;
            }
        } else {
            slot10 = Et;
            B = 1.0;
            h4 = old;
            h7 = eps0;
            reversal(stress, Et, g, old, E1);
            state = 4;
        }
        break;
    }
}

}  // namespace dyn
