// structure/hysteresis/brace_rules.cpp
#include "structure/hysteresis/brace_rules.h"

#include <cmath>

namespace dyn {

// Advances the axial force of a brace through tension yield, buckling and reloading, with two
// alternative rules built as state machines. Each expects a force already moved along the old
// tangent, takes that change off to recover the step start, then picks the branch, corrects the
// force and leaves the tangent for the next step. A zero increment changes nothing. The first rule
// may shorten delta and only reads b.D, whereas the second writes D itself.
void BRACE_BUCKLING_RULE(int32_t& state, double& kappa, BraceBucklingRecord& b, double& delta)
{
    if (delta == 0.0) return;
    // Here d, a and n are in units of dy and Ny. With dy = 2, kappa = 1, delta = 0.5 and n = 0.6,
    // d is 0.25 and the step began at n_p = 0.35.
    const double d = delta / b.dy;
    const double a = (b.D + delta) / b.dy;
    const double n = b.N / b.Ny;
    const double u_p = a - d;
    const double n_p = n - kappa * d;

    const auto envelope = [&](double u) { return -b.r / std::sqrt(b.m * (b.u_b - u + b.s) + b.l); };
    const auto envelope_slope = [&](double u) {
        const double X = b.m * (b.u_b - u + b.s) + b.l;
        return -0.5 * b.r * b.m * std::pow(X, -1.5);
    };
    const auto tension_curve = [&](double u) { return std::pow(1.0 + b.c1 * (b.u_t - u), -1.5); };
    const auto tension_slope = [&](double u) {
        const double Y = 1.0 + b.c1 * (b.u_t - u);
        return 1.5 * b.c1 * std::pow(Y, -2.5);
    };
    const auto yield = [&] {
        state = 5;
        // Only the part beyond yield moves to the new slope, which needs the old kappa: n = 1.2
        // with kappa = 1 and kappa2 = 0.05 gives 1.01 Ny.
        b.N = b.Ny * (1.0 + b.kappa2 * (n - 1.0) / kappa);
        kappa = b.kappa2;
    };
    // End of the transitions onto a line: a line steeper than the tangent of
    // the step keeps the step's force change and shortens the elongation.
    // The change is |kappa| d, the way the step goes: on the envelope kappa
    // is negative, and an extension that leaves it unloads, it does not
    // push the force further into compression.
    const auto line_step = [&](double kappa_new) {
        if (std::abs(kappa_new) > std::abs(kappa)) {
            b.N = b.Ny * (n_p + d * std::abs(kappa));
            delta = kappa_new != 0.0 ? b.dy * d * std::abs(kappa) / kappa_new : 0.0;
        } else {
            b.N = b.Ny * (n_p + d * kappa_new);
        }
        kappa = kappa_new;
    };

    switch (state) {
    case 0:
        if (d > 0.0) {
            if (n >= b.ny) yield();
        } else if (n <= b.nb) {
            state = 2;
            kappa = envelope_slope(a);
        }
        break;
    case 2:
        if (d < 0.0) {
            kappa = envelope_slope(a);
        } else {
            state = 3;
            b.n_c = n_p;
            // Order matters: u_t feeds u_r and the tension curve, and the curve at u_r gives n_t,
            // the far end of the reloading line from (u_p, n_p).
            b.u_t = std::log(std::abs(1.0 + b.c2 * (b.u_e - u_p))) + b.u_t0 - b.c3 * (b.u_b - b.u_e);
            b.u_r = b.u_t - b.c4 * (b.u_b - u_p);
            b.n_t = tension_curve(b.u_r);
            line_step((b.n_t - n_p) / (b.u_r - u_p));
        }
        break;
    case 3:
        if (d > 0.0) {
            if (n >= b.n_t) {
                state = 4;
                kappa = tension_slope(a);
            }
        } else if (n <= b.n_c) {
            state = 2;
            kappa = envelope_slope(a);
        }
        break;
    case 4:
        if (d > 0.0) {
            if (a < b.u_t) kappa = tension_slope(a);
            else yield();
        } else {
            b.u_t0 = b.u_t;
            // Reads the old u_r, so it precedes the assignment below. The shift grows with the
            // climb along the curve: none at u_p = u_r, and u_b = u_t - 1 + nb at u_p = u_t.
            b.u_b += (b.u_t - 1.0 + b.nb - b.u_b) * (u_p - b.u_r) / (b.u_t - b.u_r);
            b.u_r = u_p;
            b.n_t = n_p;
            state = 3;
            b.u_e = b.u_b - (b.u_t - u_p) / b.c4;
            b.n_c = envelope(b.u_e);
            line_step((n_p - b.n_c) / (u_p - b.u_e));
        }
        break;
    case 5:
        if (d < 0.0) {
            // Reversal from tension yield: the step's force change (made on
            // kappa2) stands for the elongation d kappa2 / kappa_e on the
            // elastic line, and the envelope starts again from the point
            // that elongation reaches, so that the member's elongation and
            // the curves' positions agree.
            const double d_elastic = d * kappa / b.kappa_e;
            const double a_elastic = u_p + d_elastic;
            b.nb = -b.s;
            b.n_c = -b.s;
            b.r = std::abs(-b.s / b.s);
            b.u_t = b.u_t0 = b.u_r = a_elastic;
            b.u_b = b.u_e = a_elastic - 1.0 - b.s;
            b.n_t = 1.0;
            state = 0;
            kappa = b.kappa_e;
            delta = b.dy * d_elastic;
        }
        break;
    default:
        break;
    }
}

void BRACE_BUCKLING_RULE_2(double& k, int32_t& state, const double& k0, const double& k2, const double& Ncr,
                           const double& Ny, const double& delta, double& D, double& N, double& u_c, double& dy,
                           const double& lambda, const double& f, double& u_g, double& H, double& L,
                           double& M)
{
    // Marks a limit in L or H as one to be evaluated from the curve at the current u.
    constexpr double ON_BRANCH = -100000.0;
    if (delta == 0.0) return;
    const double u = D + delta;
    D = u;
    if (state < 0 || state > 5) return;
    const double N_p = N - k * delta;
    const auto compression_force = [&](double x) { return Ncr * ((1.0 - f) + f * std::exp(-std::abs(dy + x - u_g))); };
    const auto compression_slope = [&](double x) { return f * Ncr * std::exp(-std::abs(dy + x - u_g)); };
    const auto tension_force = [&](double x) { return f * Ny * std::exp(-std::abs(x - dy - u_g)) - (1.0 - f) * Ncr; };
    const auto tension_slope = [&](double x) { return f * Ny * std::exp(x - dy - u_g); };

    switch (state) {
    case 0:
        if (delta < 0.0) {
            if (N > L) break;
            // M is set to 10 when state 4 or 5 unloads elastically and is not cleared here, so
            // such a brace skips the plateau of state 1.
            if (M != 0.0) {
                state = 2;
                u_g = u_c;
                k = f * Ncr * std::exp(-std::abs(dy + u - u_c));
            } else {
                // L is still a force here; for state 1, H and L then become elongations, the two
                // ends of the plateau. With k = k0 = 100, L = -50 and N = -52, e is -0.02 and N
                // returns to -50.0002.
                const double e = (N - L) / k;
                k = 1.0e-4 * k0;
                N = L + 1.0e-4 * k0 * e;
                state = 1;
                H = u - e;
                L = u - std::abs(Ncr / k0) * (0.035 * lambda - 4.0);
            }
        } else if (N >= H) {
            state = 5;
            N = H + k2 * (N - H) / k;
            k = k2;
        }
        break;
    case 1:
        u_c += delta;
        if (delta < 0.0) {
            if (u > L) break;
            state = 2;
            D = L;
            N = N_p + k * (u - L);
            u_g = u_c;
            k = f * Ncr * std::exp(-std::abs(dy + L - u_c));
        } else if (u >= H) {
            state = 0;
            D = H;
            k = k0;
            N = Ncr;
            L = Ncr;
            H = Ny + k2 * u_c;
        }
        break;
    case 2:
        u_c += delta;
        if (delta < 0.0) {
            k = compression_slope(u);
        } else {
            state = 3;
            // Both u and u_c have moved by delta, so their difference is still that of the step
            // start and the line crosses zero force at u_c: -30 over -0.5 gives k = 60.
            k = N_p / (u - u_c);
            N = N_p + k * delta;
            L = N_p;
            H = ON_BRANCH;
        }
        break;
    case 3:
        if (delta < 0.0) {
            const double limit = L == ON_BRANCH ? compression_force(u) : L;
            if (N <= limit) {
                state = 2;
                k = compression_slope(u);
            }
        } else {
            const double limit = H == ON_BRANCH ? tension_force(u) : H;
            if (N >= limit) {
                state = 4;
                k = tension_slope(u);
                H = Ny;
                dy = std::abs(Ny / k0);
            }
        }
        break;
    case 4:
        u_c += delta;
        if (delta < 0.0) {
            H = N;
            // An elastic line from here would reach zero force at u - N / k0. If that is negative,
            // unloading aims at u_c instead; N = 80 with k0 = 100 puts the divide at u = 0.8.
            if (u < N / k0) {
                state = 3;
                k = N / (u - u_c);
                L = ON_BRANCH;
            } else {
                state = 0;
                k = k0;
                M = 10.0;
                L = Ncr;
            }
        } else if (N < H) {
            k = tension_slope(u);
        } else {
            state = 5;
            N = H;
            k = k2;
        }
        break;
    default:  // 5
        if (delta < 0.0) {
            state = 0;
            k = k0;
            // Keeps the force reached, so renewed extension in state 0 yields there and not at Ny.
            // The step is redone from N_p on k0: 110 with k0 = 100 and delta = -0.2 gives 90.
            H = N_p;
            N = N_p + k0 * delta;
            M = 10.0;
            L = Ncr;
            u_c = u - Ny / k0;
        }
        break;
    }
}

}  // namespace dyn
