// structure/hysteresis/rc_unloading.cpp
#include "structure/hysteresis/rc_unloading.h"

#include "structure/hysteresis/spring_records.h"

namespace dyn {

namespace {

// The trial force of a step on the tangent it starts with, and the move
// onto a new slope at a level: the part of the trial force beyond the level
// goes on at the new slope.
struct Trial {
    double& k;
    double& Q;
    std::int32_t& state;
    // Both are copies taken before any branch runs, so onto can overwrite k and still divide by
    // the tangent the step began with.
    const double k_old, f;
    double over(double v) const { return finite_quotient(v, k_old, 0.0); }
    void onto(std::int32_t to, double Kn, double level)
    {
        state = to;
        k = Kn;
        // With k_old 100, f 120, level 100 and Kn 10, the excess force of 20 is 0.2 of
        // deformation, which is worth 2 on the new slope, so Q ends at 102.
        Q = level + over(f - level) * Kn;
    }
};

}  // namespace

void ELASTIC_UNLOADING_RULE(double& k, std::int32_t& state, const double& Kt_1, const double& Kt_2,
                            const double& Qt_1, const double& Qc_1, const double& Kc_1, const double& Kc_2,
                            double& h1, double& h2, double& h3, double& s9, double& h4, double& s8, double& Q,
                            double& delta, const double& dx, double& h5, double& h6)
{
    if (state < 0 || state > 5) {
        Q = 0.0;
        delta = 0.0;
        h5 = 0.0;
        h3 = Qt_1;
        s9 = Qt_1 / Kt_1;
        // This gives back Kt_1 up to rounding, so state 4 has a valid tension slope to cross onto
        // even before tension has yielded.
        h1 = Qt_1 / s9;
        if (dx <= 0.0) {
            state = 0;
            k = Kc_1;
        } else {
            state = 1;
            k = Kt_1;
        }
        // With the value -1, h4, s8 and h2 stay unwritten. State 0 tests h6 before it reads h4,
        // and state 5 picks Kc_1 instead of h2, so none of them is read on that path.
        if (Qc_1 != -1.0) {
            h6 = 0.0;
            h4 = Qc_1;
            s8 = Qc_1 / Kc_1;
            h2 = Kc_1;
        } else {
            h6 = 1.0;
        }
    }
    Trial t{k, Q, state, k, Q + k * dx};
    const double f = t.f;
    auto onto = [&t](std::int32_t to, double Kn, double level) { t.onto(to, Kn, level); };
    switch (state) {
    case 0:
        if (dx < 0.0 && h6 == 0.0 && f <= h4) return onto(2, Kc_2, h4);
        if (dx >= 0.0 && f >= 0.0 && h5 == 0.0) return onto(1, Kt_1, 0.0);
        // The line of slope h1 through the origin meets the threshold h3 at deformation s9, the
        // point where tension last unloaded.
        if (dx >= 0.0 && f >= 0.0 && h5 == 1.0) return onto(1, h1, 0.0);
        break;
    case 1:
        if (dx <= 0.0 && f <= 0.0) return onto(0, Kc_1, 0.0);
        if (dx > 0.0 && f >= h3) {
            h5 = 1.0;
            return onto(3, Kt_2, h3);
        }
        break;
    case 2:
    case 3: {
        // Unloading from yield: the secant through the origin and the
        // unloading point, which the side remembers, moves the force at once.
        const bool tension = state == 3;
        // A zero increment counts as unloading: the force stays, but the tangent drops to the
        // secant.
        if (tension ? dx > 0.0 : dx < 0.0) break;
        // Q and delta are both values from before the step. With Q 120 and delta 0.04 the secant
        // is 3000, and dx -0.01 gives Q 90, which is again 3000 times the new deformation 0.03.
        const double ks = finite_quotient(Q, delta, tension ? Kt_1 : Kc_1);
        (tension ? h3 : h4) = Q;
        (tension ? h1 : h2) = ks;
        (tension ? s9 : s8) = delta;
        k = ks;
        Q += dx * ks;
        state = tension ? 5 : 4;
        return;
    }
    case 4:
        if (dx < 0.0 && f <= h4) return onto(2, Kc_2, h4);
        if (dx >= 0.0 && f >= 0.0) return onto(1, h1, 0.0);
        break;
    case 5:
        if (dx <= 0.0 && f <= 0.0) {
            if (h6 == 0.0) return onto(0, h2, 0.0);
            if (h6 == 1.0) return onto(0, Kc_1, 0.0);
            break;
        }
        if (dx > 0.0 && f >= h3) return onto(3, Kt_2, h3);
        break;
    default:
        break;
    }
    Q = f;
}

void RC_SPRING_RULE_37(double& k, std::int32_t& state, const double& K1, const double& K2, const double& K4,
                       const double& Kc, const double& Fb, double& dx, double& Q, double& h1, double& h2,
                       double& h3, double& Ka, double& h4, const double& delta, double& s9, double& s8,
                       const double& Ka_first)
{
    const bool known = (state >= 0 && state <= 5) || (state >= 10 && state <= 12);
    if (!known) {
        if (dx <= 0.0) {
            state = 10;
            k = Kc;
        } else {
            state = 0;
            k = K1;
        }
        Q = 0.0;
        h1 = Fb;
        // h3 is not set here: states 3, 4 and 11 write it before any branch compares against it.
        h2 = Fb;
        s9 = Fb / K1;
        s8 = Fb / Kc;
        h4 = 0.0;
        Ka = Ka_first;
    }
    Trial t{k, Q, state, k, Q + k * dx};
    const double k_old = t.k_old, f = t.f;
    auto over = [&t](double v) { return t.over(v); };
    auto onto = [&t](std::int32_t to, double Kn, double level) { t.onto(to, Kn, level); };
    // The new stiffness takes the same force step with a rescaled increment.
    auto switch_to = [&](double Kn) {
        // From slope 10 with dx -0.02 onto Kn 100, the force step is -0.2 and dx shrinks to
        // -0.002, which the caller gets back through the reference.
        const double step = k_old * dx;
        k = Kn;
        dx = finite_quotient(step, Kn, dx);
        Q += step;
    };
    switch (state) {
    case 0:
        if (dx > 0.0 && f >= h1) return onto(1, K2, h1);
        if (dx <= 0.0 && f <= 0.0) {
            state = 10;
            // The step is cut where the force reaches zero and the remainder is dropped, unlike in
            // onto: Q 30 on slope 100 with dx -0.5 returns dx -0.3.
            dx = -over(Q);
            k = Kc;
            Q = 0.0;
            return;
        }
        break;
    case 1:
        if (dx <= 0.0) {
            s9 = delta;
            h1 = Q;
            // h4 tells state 2 where to reload to: 0 leads back to the K2 line at the peak h1, 4
            // to the Ka line at h3.
            h4 = 0.0;
            state = 2;
            return switch_to(K1);
        }
        break;
    case 2:
        if (dx > 0.0 && h4 != 4.0 && f >= h1) return onto(1, K2, h1);
        if (dx <= 0.0 && f <= 0.0) return onto(3, K4, 0.0);
        if (dx > 0.0 && h4 == 4.0 && f >= h3) return onto(4, Ka, h3);
        break;
    case 3:
        if (dx >= 0.0) {
            h3 = Q;
            h4 = 3.0;
            state = 5;
            return switch_to(K1);
        }
        if (delta + dx <= 0.0) {
            // The crossing line's force where it meets zero deformation: the
            // spring stops there and turns onto the line toward the
            // negative peak.
            h3 = f - k_old * (delta + dx);
            Q = h3;
            k = secant_or(h2 + h3, s8, Kc);
            dx = -delta;
            state = 11;
            return;
        }
        break;
    case 4:
        if (dx > 0.0 && f >= h1) return onto(1, K2, h1);
        if (dx <= 0.0) {
            h3 = Q;
            h4 = 4.0;
            state = 2;
            return switch_to(K1);
        }
        break;
    case 5:
        if (dx > 0.0 && f >= 0.0) {
            // The subtracted term is the deformation at zero force. With delta 0.01, dx 0.015, Q
            // -20 and slope 2000, f is 10 and the crossing lies at 0.02; h1 120 and s9 0.05 then
            // give Ka 4000 and Q 20.
            Ka = secant_or(h1, s9 - (delta + dx - over(f)), K1);
            k = Ka;
            Q = over(f) * Ka;
            state = 4;
            return;
        }
        if (dx <= 0.0 && h4 == 3.0 && f <= h3) return onto(3, K4, h3);
        if (dx <= 0.0 && h4 == 11.0 && f <= h3) return onto(11, Ka, h3);
        break;
    case 10:
    case 12:
        if (dx < 0.0 && f <= -h2) {
            Q = f;
            // The peak moves with the force while state and tangent stay, so the next reloading
            // toward the negative side aims at this point.
            h2 = -f;
            s8 = -(delta + dx);
            return;
        }
        if (dx >= 0.0 && f >= 0.0) {
            if (state == 10) return onto(0, K1, 0.0);
            Ka = secant_or(h1, s9, K1);
            return onto(4, Ka, 0.0);
        }
        break;
    case 11:
        if (dx >= 0.0) {
            // Ka keeps the slope of the line being left so that state 5 can return to it at h3;
            // crossing zero force in state 5 replaces it.
            Ka = k_old;
            h3 = Q;
            h4 = 11.0;
            state = 5;
            return switch_to(Kc);
        }
        if (f <= -h2) return onto(12, Kc, -h2);
        break;
    default:
        break;
    }
    Q = f;
}

}  // namespace dyn
