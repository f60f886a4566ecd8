// structure/hysteresis/fibre_concrete.cpp
#include "structure/hysteresis/fibre_concrete.h"

#include <cmath>

#include "structure/hysteresis/fibre_steps.h"

namespace dyn {

namespace {
// Single-precision constants of the concrete rules, widened to double.
constexpr double BASE_E = static_cast<double>(2.71828f);
constexpr double ENV_A = static_cast<double>(0.812f);
constexpr double ENV_B = static_cast<double>(1.218f);
// Reloading runs a little flatter than the straight line to the last reversal point, so it reaches
// that strain with less stress.
constexpr double RELOAD_FACTOR = static_cast<double>(0.9f);
constexpr double CRUSH_STRAIN = static_cast<double>(0.005f);
constexpr double TINY_OPEN = static_cast<double>(1e-7f);      // open crack
constexpr double TINY_PLATEAU = static_cast<double>(1e-5f);   // residual plateau
constexpr double TINY_POSITIVE = static_cast<double>(1e-6f);  // tangent kept positive
constexpr double NO_TENSION = static_cast<double>(0.001f);
}  // namespace

// Compression is negative, so fc and e0 are negative and M / e0 is positive under compression. The
// curve is zero at M = 0 and reaches fc at about M = e0: 6.75 (0.4440 - 0.2958) is 1.000.
double FIBRE_ENVELOPE_04(double fc, double e0, double M)
{
    return 6.75 * fc * (std::pow(BASE_E, -ENV_A * M / e0) - std::pow(BASE_E, -ENV_B * M / e0));
}

void FIBRE_RULE_04(double& Et, int32_t& state, const double& E, const double& Ets, const double& ft,
                   const double& fc, double& g, double& stress, double& h2, double& h3, int32_t& T,
                   int32_t& K, double& h4, double& h5, double& h6, const double& e0, double& h7,
                   const double& elim)
{
    // A zero increment must leave before the set-up and the secant: the first picks its state from
    // the sign of g, the second divides by the strain change.
    if (g == 0.0) return;
    double &M = h4, &J = h5, &I = h6;
    if (state < 0 || state > 7) {
        T = 0;
        K = 0;
        M = J = I = h2 = h3 = h7 = 0.0;
        stress = 0.0;
        Et = E;
        state = g > 0.0 ? 3 : 0;
    }
    const double M_before = M;
    const double N = M + g;
    // M is committed at once, so everything below that needs the start of the step has to use
    // M_before.
    M = N;
    const double L = stress;
    auto env = [&](double x) { return FIBRE_ENVELOPE_04(fc, e0, x); };
    auto secant = [&] { Et = (env(N) - L) / (N - M_before); };
    auto on_envelope = [&] {
        state = 0;
        stress = env(N);
        secant();
    };
    // Reloading from the last point reached towards the last reversal point
    // of the envelope; the envelope caps the compression.
    auto reload = [&] {
        // With h3 = -20, h7 = -0.002, L = 0 and M_before = -0.001, the slope is 0.9 x 20000 =
        // 18000.
        Et = RELOAD_FACTOR * (h3 - L) / (h7 - M_before);
        state = 2;
        const double O = L + g * Et;
        // Stresses are negative here, so an envelope value above O means that the line has
        // overshot the envelope.
        if (env(N) > O) on_envelope();
        else stress = O;
    };
    auto open_crack = [&] {
        state = 6;
        stress = 0.0;
        Et = 0.0;
    };
    // Slope from zero stress to the point with stress h2 on the softening line. For ft = 2, E =
    // 20000, Ets = -2000 and h2 = 1 the strain is 0.0005 + 0.0001 = 0.0006, so the modulus is
    // about 1667.
    auto secant_modulus = [&] { return h2 / ((h2 - ft) / Ets + ft / E); };
    // A stress Lp > 0 reached on the tension side; from_envelope marks the
    // step that left the envelope straight into tension.
    auto enter_tension = [&](double Lp, bool from_envelope) {
        switch (T) {
        case 0:
            state = 3;
            // The zero crossing is found with the modulus that produced Lp, so J has to be set
            // before Et becomes E.
            J = N - Lp / Et;
            Et = E;
            stress = E * std::abs(N - J);
            break;
        case 1:
            // Beyond J the cracked section picks up tension again on the reduced modulus; short of
            // J it stays open without stress.
            if (N > J) {
                state = 5;
                Et = secant_modulus();
                stress = std::abs(N - J) * Et;
            } else {
                I = M_before;
                open_crack();
            }
            break;
        case 2:
            I = from_envelope ? 0.0 : M_before;
            open_crack();
            break;
        default:
            break;
        }
    };
    // The starting stress is a parameter because a closing crack starts from zero, not from L. Et
    // must already hold E.
    auto crushed = [&](double Lc) {   // state 7 from the stress Lc
        const double O = Lc + g * Et;
        if (g > 0.0) {
            if (O > 0.0) {
                open_crack();
                I = N - O / E;
            } else {
                stress = O;
            }
        } else if (env(N) > O) {
            on_envelope();
        } else {
            stress = O;
        }
    };

    switch (state) {
    case 0:
        if (g < 0.0) {
            stress = env(N);
            // The reported tangent is the mean slope over the step, which turns negative once the
            // envelope softens.
            secant();
        } else if (M_before >= elim) {
            if (N < 0.0) {
                stress = env(N);
                secant();
            } else {
                enter_tension(L, true);
            }
        } else if (N > -CRUSH_STRAIN) {
            state = 1;
            // The reversal point is the state before the step; reload aims at it later, so h3 and
            // h7 have to be stored as a pair.
            h3 = L;
            h7 = M_before;
            Et = E;
            stress = L + g * E;
            if (stress > 0.0) enter_tension(stress, false);
        } else {
            // Unloading at or beyond the crushing strain gives up tension for good: T = 2 sends
            // later tension to an open crack, and K = 1 makes a closing crack return to state 7.
            T = 2;
            K = 1;
            state = 7;
            Et = E;
            crushed(L);
        }
        break;
    case 1:
        if (g > 0.0) {
            stress = L + g * Et;
            if (stress > 0.0) enter_tension(stress, false);
        } else {
            reload();
        }
        break;
    case 2:
        if (g < 0.0) {
            const double O = L + g * Et;
            if (env(N) > O) on_envelope();
            else stress = O;
        } else {
            // h3 and h7 are kept, so partial cycles below the envelope go on aiming at the same
            // reversal point.
            state = 1;
            Et = E;
            stress = L + g * E;
            if (stress > 0.0) enter_tension(stress, false);
        }
        break;
    case 3: {
        const double O = L + g * Et;
        if (O > ft) {
            state = 4;
            T = 1;
            fibre_steps::branch(stress, Et, O, ft, Ets);
        } else if (O >= 0.0) {
            // Below zero stress there are three ways on: the crack is still open (I <= N), the
            // tension line began at the origin (J = 0) and the envelope takes over, or the rule
            // reloads towards the stored reversal point.
            stress = O;
        } else if (I <= N) {
            open_crack();
        } else if (J == 0.0) {
            on_envelope();
        } else {
            reload();
        }
        break;
    }
    case 4:
        if (g < 0.0) {
            // h2 records the stress where softening was left, and the new modulus points at zero
            // stress in J, so reloading can find the softening line again at h2.
            h2 = L;
            state = 5;
            Et = L / (M_before - J);
            stress = L + g * Et;
        } else {
            const double O = L + g * Et;
            // Softening has used up the tensile stress: the crack stays open from now on and
            // closes at J.
            if (O < 0.0) {
                open_crack();
                T = 2;
                I = J;
            } else {
                stress = O;
            }
        }
        break;
    case 5: {
        const double O = L + g * Et;
        if (O > h2) {
            state = 4;
            fibre_steps::branch(stress, Et, O, h2, Ets);
        } else if (O >= 0.0) {
            stress = O;
        } else if (I <= N) {
            open_crack();
        } else if (J == 0.0) {
            on_envelope();
        } else {
            reload();
        }
        break;
    }
    case 6:
        if (g < 0.0) {
            if (I <= N) {
                stress = 0.0;
            } else if (K == 1) {
                state = 7;
                // open_crack left Et at zero, so E has to be restored before crushed uses it.
                Et = E;
                crushed(0.0);
            } else if (J == 0.0) {
                on_envelope();
            } else {
                reload();
            }
        } else if (T == 1 && N >= J) {
            state = 5;
            Et = secant_modulus();
            stress = (N - J) * Et;
        } else {
            stress = 0.0;
        }
        break;
    default:  // 7
        crushed(L);
        break;
    }
}

void FIBRE_RULE_03(double& Et, int32_t& state, const double& E, const double& Ec2, const double& Es,
                   const double& Et_param, double& h8, double& h7, const double& ft, const double& fc1,
                   const double& fc, const double& fcu, const double& ftc, double& g, double& stress, double& h2,
                   double& h3, int32_t& T, int32_t& C, double& h4, double& h5, double& h6, double& eps0,
                   const int& IRC_NANKA_CL, int& stiffness_switch, double& switched_stiffness)
{
    // Only -1 starts afresh, and it does so even for a zero increment; another unknown state is
    // handled like state 0.
    if (state == -1) {
        Et = E;
        state = g > 0.0 ? 3 : 0;
        stress = 0.0;
        h2 = ft;
        h3 = fc;
        h4 = 0.0;
        C = 0;
        // The strain at which fc is reached: fc1 = -10, E = 20000, fc = -20 and Ec2 = 10000 give
        // -0.0005 - 0.001 = -0.0015. It is the reference for the degraded modulus.
        h5 = fc1 / E + (fc - fc1) / Ec2;
        h7 = h8 = E;
        h6 = ft / E - ftc / Et_param;
        // With practically no tensile strength the crack flag starts at 2, so tension leads
        // straight to the open-crack state.
        T = ft <= NO_TENSION ? 2 : 0;
    }
    if (g == 0.0) return;
    const bool nanka = IRC_NANKA_CL == 1;
    const double old = stress;
    const double ec = h5;

    // Cut the step at stress P reached on the slope Et_step: the step keeps
    // only the strain that gets there.
    auto cut_at = [&](double P, double s, double Et_step) {
        // From stress -8 with slope 20000 and g = -0.0003 the trial is -14; cutting at P = -10
        // leaves g = -0.0001. Callers must cut before they replace Et.
        g -= (s - P) / Et_step;
        stress = P;
    };
    auto enter_compression_softening = [&] {
        // A tangent that is zero or negative is replaced by a tiny positive one and reported
        // through stiffness_switch. The stress still softens, because state 2 steps with Es and
        // not with Et.
        if (nanka && Es <= 0.0) {
            Et = TINY_POSITIVE * E;
            stiffness_switch = 1;
        } else {
            Et = Es;
        }
    };
    auto enter_tension_softening = [&] {
        if (nanka && Et_param <= 0.0) {
            Et = TINY_POSITIVE * E;
            stiffness_switch = 2;
            switched_stiffness = Et_param;
        } else {
            Et = Et_param;
        }
    };
    // Unloading from the compression branch past fc or the plateau keeps the
    // stress for this step and degrades the modulus with the strain reached,
    // E / sqrt(eps0 / ec). A ratio that is not positive (a strain on the
    // tension side of zero, or parameters with fc beyond fc1 missing) has no
    // degradation to give: the modulus stays E.
    auto sqrt_unload = [&] {
        state = 5;
        const double ratio = eps0 / ec;
        // At four times the strain ec the unloading modulus is E / 2.
        h7 = ratio > 0.0 && std::isfinite(ratio) ? E / std::sqrt(ratio) : E;
        Et = h7;
        h3 = stress;
        g = 0.0;
    };
    // Zero stress reached going up; the next state by the crack flag.
    auto to_tension_side = [&](double s) {
        // The zero-stress strain needs the full increment, so it is taken before cut_at shortens
        // g. State 8 later compares against it to close the crack.
        h4 = eps0 + g - s / Et;
        cut_at(0.0, s, Et);
        if (T == 1) {
            state = 6;
            Et = h8;
        } else if (T == 2) {
            state = 8;
            Et = TINY_OPEN * E;
        } else {
            state = 3;
            Et = E;
        }
    };
    auto back_to_compression = [&] {
        // C records how far compression has gone: below 2, fc has not been reached and the modulus
        // is still E; from 2 on, unloading and reloading use the degraded h7.
        if (C == 0 || C == 1) {
            state = 0;
            Et = E;
        } else {
            state = 5;
            Et = h7;
        }
    };

    const double s = stress + g * Et;
    switch (state) {
    case 1:
        if (g > 0.0) {
            state = 0;
            // The turning step keeps its stress and gives up its strain; the elastic slope applies
            // from the next step. h3 marks where state 0 rejoins this branch.
            h3 = stress;
            Et = E;
            g = 0.0;
        } else if (s > fc) {
            stress = s;
        } else {
            state = 2;
            C = 2;
            cut_at(fc, s, Et);
            enter_compression_softening();
        }
        break;
    case 2:
        if (g > 0.0) {
            sqrt_unload();
        } else {
            const double sd = stress + g * Es;
            if (nanka && Es <= 0.0) stiffness_switch = 1;
            // The softening stress climbs from fc towards fcu, so reaching the plateau means sd at
            // or above fcu. g keeps its full length, as the plateau is nearly flat.
            if (sd >= fcu) {
                state = 7;
                C = 3;
                Et = TINY_PLATEAU * E;
                stress = fcu;
            } else {
                stress = sd;
            }
        }
        break;
    case 3:
        if (g >= 0.0 && T == 0) {
            if (s < ft) {
                stress = s;
            } else {
                const double x = (s - ft) / Et;
                // At cracking the stress drops from ft to ftc and softens from there. With ft = 2,
                // ftc = 1, Et_param = -1000 and x = 0.0002, y is 0.8, and the switched stiffness
                // is the mean slope (0.8 - 2) / 0.0002 = -6000.
                const double y = ftc + Et_param * x;
                double tangent = Et_param;
                if (nanka && Et_param <= 0.0) {
                    stiffness_switch = 2;
                    switched_stiffness = x != 0.0 ? (y - ft) / x : 10.0 * Et_param;
                    tangent = TINY_POSITIVE * E;
                }
                if (y > 0.0) {
                    state = 4;
                    T = 1;
                    stress = y;
                    Et = tangent;
                } else {
                    state = 8;
                    T = 2;
                    Et = TINY_OPEN * E;
                    stress = 0.0;
                }
            }
        } else if (g >= 0.0) {
            if (s < h2) {
                stress = s;
            } else {
                state = 4;
                cut_at(h2, s, Et);
                enter_tension_softening();
            }
        } else if (s > 0.0) {
            stress = s;
        } else if (C == 0 || C == 1) {
            state = 0;
            // s / Et is the strain beyond zero stress, taken again on the compression modulus; g
            // is not cut.
            stress = E * s / Et;
            Et = E;
        } else {
            const double y = h7 * s / Et;
            if (y > fcu) {
                state = 5;
                Et = h7;
                stress = y;
            } else {
                state = 7;
                Et = TINY_PLATEAU * E;
                stress = fcu;
            }
        }
        break;
    case 4:
        if (g >= 0.0) {
            // Uses Et_param itself, since Et may hold the tiny positive substitute.
            const double sd = stress + g * Et_param;
            if (nanka && Et_param <= 0.0) {
                stiffness_switch = 2;
                switched_stiffness = Et_param;
            }
            if (sd > 0.0) {
                stress = sd;
            } else {
                state = 8;
                T = 2;
                cut_at(0.0, sd, Et_param);
                Et = TINY_OPEN * E;
            }
        } else {
            state = 6;
            h2 = stress;
            // Secant from the zero-stress strain h4 to the current point: stress 0.8 at a distance
            // of 0.0004 gives 2000. Equal strains would divide by zero, so E stands in.
            h8 = eps0 != h4 ? stress / (eps0 - h4) : E;
            Et = h8;
            g = 0.0;
        }
        break;
    case 5:
        if (g >= 0.0) {
            if (s < 0.0) stress = s;
            else to_tension_side(s);
        } else if (C == 2) {
            if (s > h3) {
                stress = s;
            } else {
                state = 2;
                cut_at(h3, s, Et);
                enter_compression_softening();
            }
        } else if (C == 3) {
            if (s > fcu) {
                stress = s;
            } else {
                state = 7;
                cut_at(fcu, s, Et);
                Et = TINY_PLATEAU * E;
            }
        } else {
            stress = s;
        }
        break;
    case 6:
        // Moves on the cracked modulus between zero and h2: at h2 softening resumes, at zero the
        // compression side takes over.
        if (g > 0.0) {
            if (s < h2) {
                stress = s;
            } else {
                state = 4;
                cut_at(h2, s, Et);
                enter_tension_softening();
            }
        } else if (s > 0.0) {
            stress = s;
        } else {
            cut_at(0.0, s, Et);
            back_to_compression();
        }
        break;
    case 7:
        if (g <= 0.0) stress = s;
        else sqrt_unload();
        break;
    case 8:
        if (g >= 0.0) {
            stress = s;
        } else if (eps0 + g > h4) {
            stress = s;
        } else {
            // The step ends exactly at the closing strain. The stress must be formed with the
            // open-crack slope before back_to_compression replaces Et.
            g = h4 - eps0;
            stress = old + Et * (h4 - eps0);
            back_to_compression();
        }
        break;
    default:  // 0 and every state without a meaning of its own
        if (g > 0.0) {
            if (s < 0.0) stress = s;
            else to_tension_side(s);
        } else if (C == 0) {
            if (s > fc1) {
                stress = s;
            } else {
                state = 1;
                C = 1;
                cut_at(fc1, s, Et);
                Et = Ec2;
            }
        } else if (s > h3) {
            stress = s;
        } else {
            state = 1;
            cut_at(h3, s, Et);
            Et = Ec2;
        }
        break;
    }
}

}  // namespace dyn
