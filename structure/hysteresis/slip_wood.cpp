// structure/hysteresis/slip_wood.cpp
#include "structure/hysteresis/slip_wood.h"

#include "structure/hysteresis/slip_common.h"

namespace dyn {

namespace {

// The memory the S-shaped rules 21 and 22 share, and the states and slip
// stiffness in which they differ.
struct SMemory {
    double &Ks, &Pp, &Pm, &Fs, &flag, &dp, &dm;
};
struct SStates {
    std::int32_t slip, secant, unloading;
    double k_slip, k_unload;
};

// Onto the secant toward the peak of the side the force turns to; the part
// of the step beyond zero force goes on along it, as it does after slip.
void onto_secant(SlipStep& s, std::int32_t& state, std::int32_t to, bool up, const SMemory& m, double x0)
{
    state = to;
    s.K = up ? secant_or(m.Pp, m.dp - x0, s.K0) : secant_or(m.Pm, m.dm + x0, s.K0);
    s.F = s.K * s.over(s.Fn);
}

// Unloading and reloading on the unloading stiffness: back past the peak
// (past_peak(+1 or -1)), back to where an unloading from the secant began,
// or through zero force into slip, or onto the secant when the zero-force
// point lies past the origin already.
template <class PastPeak>
void unloading_line(SlipStep& s, std::int32_t& state, const SStates& to, const SMemory& m, PastPeak past_peak)
{
    const double x0 = s.zero_point();
    const bool back = m.flag != 0.0;
    const double dx = s.dx;
    auto into_slip = [&] {
        state = to.slip;
        s.K = to.k_slip;
        s.F = to.k_slip * s.over(s.Fn);
    };
    if (s.Fr > 0.0 && dx > 0.0 && !back && s.Fn >= m.Pp) {
        past_peak(1);
    } else if (s.Fr > 0.0 && dx > 0.0 && back && s.Fn >= m.Fs) {
        s.carry(state, to.secant, m.Ks, m.Fs);
        m.flag = 0.0;
    } else if (s.Fr > 0.0 && dx <= 0.0 && s.Fn <= 0.0) {
        if (x0 <= 0.0) onto_secant(s, state, to.secant, false, m, x0);
        else into_slip();
    } else if (s.Fr <= 0.0 && dx < 0.0 && !back && s.Fn <= -m.Pm) {
        past_peak(-1);
    } else if (s.Fr <= 0.0 && dx < 0.0 && back && s.Fn <= m.Fs) {
        s.carry(state, to.secant, m.Ks, m.Fs);
        m.flag = 0.0;
    } else if (s.Fr <= 0.0 && dx >= 0.0 && s.Fn >= 0.0) {
        if (x0 >= 0.0) onto_secant(s, state, to.secant, true, m, x0);
        else into_slip();
    } else {
        s.F = s.Fn;
    }
}

// On the secant toward a peak: past it onto the skeleton, or a reversal
// onto the unloading stiffness that remembers where it began.
template <class PastPeak>
void secant_line(SlipStep& s, std::int32_t& state, const SStates& to, const SMemory& m, PastPeak past_peak)
{
    const double dx = s.dx;
    if (s.Fr > 0.0 && dx > 0.0 && s.Fn >= m.Pp) {
        past_peak(1);
    } else if (s.Fr <= 0.0 && dx < 0.0 && s.Fn <= -m.Pm) {
        past_peak(-1);
    } else if ((s.Fr > 0.0 && dx <= 0.0) || (s.Fr <= 0.0 && dx >= 0.0)) {
        state = to.unloading;
        m.Ks = s.K0;
        m.Fs = s.Fr;
        m.flag = 1.0;
        s.reverse(to.k_unload);
    } else {
        s.F = s.Fn;
    }
}

// Unloading from slip: through zero force onto the secant toward the peak
// of the other side, or back into slip where the unloading began.
void unloading_from_slip(SlipStep& s, std::int32_t& state, const SStates& to, const SMemory& m)
{
    const double x0 = s.zero_point();
    const double dx = s.dx;
    if (s.Fr <= 0.0 && dx >= 0.0 && s.Fn >= 0.0) {
        state = to.secant;
        s.K = secant_or(m.Pp, m.dp - x0, s.K0);
        s.F = s.K * s.over(s.Fn);
    } else if (s.Fr <= 0.0 && dx < 0.0 && s.Fn <= m.Fs) {
        s.carry(state, to.slip, to.k_slip, m.Fs);
    } else if (s.Fr > 0.0 && dx <= 0.0 && s.Fn <= 0.0) {
        state = to.secant;
        s.K = secant_or(m.Pm, m.dm + x0, s.K0);
        s.F = s.K * s.over(s.Fn);
    } else if (s.Fr > 0.0 && dx > 0.0 && s.Fn >= m.Fs) {
        s.carry(state, to.slip, to.k_slip, m.Fs);
    } else {
        s.F = s.Fn;
    }
}

// The first state of rules 23 and 24.
void start_slip(std::int32_t& state, double& K, double& F, double& Pp, double& Pm, double& sp, double& sm, double E_1,
                double Q_1)
{
    state = 0;
    K = E_1;
    F = 0.0;
    Pp = Pm = Q_1;
    sp = sm = 0.0;
}

// Elastic on one side after a peak (rules 23 and 24): through zero force
// into slip, whose limit on that side is the zero-force point, or back past
// the side's peak.
template <class PastPeak>
void elastic_side(SlipStep& s, std::int32_t& state, bool positive, std::int32_t slip_state, double E_1,
                  double& slip_limit, double peak, PastPeak past_peak)
{
    const double dx = s.dx;
    if (positive ? (dx <= 0.0 && s.Fn <= 0.0) : (dx >= 0.0 && s.Fn >= 0.0)) {
        state = slip_state;
        slip_limit = s.zero_point();
        s.K = E_1 * SLIP_EPSILON;
        s.F = 0.0;
    } else if (positive ? (dx > 0.0 && s.Fn >= peak) : (dx < 0.0 && s.Fn <= -peak)) {
        past_peak();
    } else {
        s.F = s.Fn;
    }
}

// Slip at zero force between s- and s+: leaving the range cuts the
// increment so that the spring lands on the limit, with E_1 from there.
void slip_range(SlipStep& s, std::int32_t& state, std::int32_t below, std::int32_t above, double E_1, double x,
                double sp, double sm)
{
    if (s.dx <= 0.0 && s.xn <= sm) {
        state = below;
        s.K = E_1;
        s.dx = sm - x;
    } else if (s.dx > 0.0 && s.xn >= sp) {
        state = above;
        s.K = E_1;
        s.dx = sp - x;
    }
}

}  // namespace

void SLIP_RULE_S_BILINEAR(double& K, std::int32_t& state, const double& E_1, const double& E_2, const double& E_3,
                          const double& E_4, double& Ks, const double& Q_1, double& dx, double& F, double& Pp,
                          double& Pm, double& Fs, double& flag, const double& x, double& dp, double& dm)
{
    if (state < 0 || state > 5) {
        state = 0;
        K = E_1;
        F = 0.0;
        Pp = Pm = Q_1;
        dp = dm = Q_1 / E_1;
        flag = 0.0;
    }
    SlipStep s(K, dx, F, x);
    const SMemory m{Ks, Pp, Pm, Fs, flag, dp, dm};
    const SStates to{3, 4, 2, E_3, E_4};
    auto past_peak = [&](int sg) { s.carry(state, 1, E_2, sg > 0 ? Pp : -Pm); };
    switch (state) {
    case 0:
        if (dx > 0.0 && s.Fn >= Q_1) s.carry(state, 1, E_2, Q_1);
        else if (dx <= 0.0 && s.Fn <= -Q_1) s.carry(state, 1, E_2, -Q_1);
        else F = s.Fn;
        return;
    case 1:
        if ((s.Fn > 0.0 && dx > 0.0) || (s.Fn <= 0.0 && dx < 0.0)) {
            F = s.Fn;
            return;
        }
        state = 2;
        s.reverse(E_4);
        flag = 0.0;
        if (s.Fr > 0.0) {
            Pp = s.Fr;
            dp = x;
        } else {
            Pm = -s.Fr;
            dm = -x;
        }
        return;
    case 2:
        unloading_line(s, state, to, m, past_peak);
        return;
    case 3: {
        F = s.Fn;
        const double xn = s.xn;
        // A force of exactly zero in slip belongs to the side it moves to:
        // going on is no reversal, whichever way it goes.
        const double side = F != 0.0 ? F : dx;
        if ((side > 0.0 && dx <= 0.0) || (side <= 0.0 && dx >= 0.0)) {
            state = 5;
            Ks = K;
            Fs = s.Fr;
            flag = 0.0;
            K = E_4;
            dx = s.K0 * dx / E_4;
        } else if ((side > 0.0 && dx > 0.0 && xn >= 0.0) || (side <= 0.0 && dx < 0.0 && xn <= 0.0)) {
            // The slip passes zero deformation: the secant runs from the slip
            // line's force there, f0, to the last peak of the side, and the
            // part of the step beyond zero goes on along it, so that the
            // spring lands where the secant carries the force Fn.
            const bool up = side > 0.0;
            state = 4;
            const double f0 = s.Fn - s.K0 * xn;
            Fs = f0;
            K = up ? secant_or(Pp - f0, dp, s.K0) : secant_or(Pm + f0, dm, s.K0);
            dx = -x + finite_quotient(s.K0 * xn, K, xn);
        }
        return;
    }
    case 4:
        secant_line(s, state, to, m, past_peak);
        return;
    case 5:
        unloading_from_slip(s, state, to, m);
        return;
    default:
        return;
    }
}

void SLIP_RULE_S_TRILINEAR(double& K, std::int32_t& state, const double& E_1, const double& E_2,
                           const double& E_3, const double& E_4, const double& E_5, double& Ks, const double& Q_1,
                           const double& Q_2, double& dx, double& F, double& Pp, double& Pm, double& Fs,
                           double& Dp, double& Dm, double& flag, const double& x, double& dp, double& dm)
{
    if (state < 0 || state > 6) {
        state = 0;
        K = E_1;
        F = 0.0;
        Pp = Pm = Q_1;
        Fs = 0.0;
        dp = dm = Q_1 / E_1;
        Dp = Dm = Q_1 / E_1 + (Q_2 - Q_1) / E_2;
        flag = 0.0;
    }
    SlipStep s(K, dx, F, x);
    const SMemory m{Ks, Pp, Pm, Fs, flag, dp, dm};
    const SStates to{4, 5, 3, E_4, E_5};
    // Past a peak: the second branch while the peak lies within D_2 (at it
    // too, from the unloading line; strictly, from the secant), else the
    // third.
    auto past_peak_from = [&](bool strict) {
        return [&, strict](int sg) {
            const double d = sg > 0 ? dp : dm, D = sg > 0 ? Dp : Dm, P = sg > 0 ? Pp : -Pm;
            if (strict ? d < D : d <= D) s.carry(state, 1, E_2, P);
            else s.carry(state, 2, E_3, P);
        };
    };
    auto peak_up = [&] {
        state = 3;
        s.reverse(E_5);
        Pp = s.Fr;
        dp = x;
        flag = 0.0;
    };
    auto peak_down = [&] {
        state = 3;
        s.reverse(E_5);
        Pm = -s.Fr;
        dm = -x;
        flag = 0.0;
    };
    switch (state) {
    case 0:
        if (dx > 0.0 && s.Fn >= Q_1) s.carry(state, 1, E_2, Q_1);
        else if (dx <= 0.0 && s.Fn <= -Q_1) s.carry(state, 1, E_2, -Q_1);
        else F = s.Fn;
        return;
    case 1:
        if (s.Fn > 0.0 && dx > 0.0 && s.Fn >= Q_2) s.carry(state, 2, E_3, Q_2);
        else if (s.Fn <= 0.0 && dx < 0.0 && s.Fn <= -Q_2) s.carry(state, 2, E_3, -Q_2);
        else if (s.Fn > 0.0 && dx <= 0.0) peak_up();
        else if (s.Fn <= 0.0 && dx >= 0.0) peak_down();
        else F = s.Fn;
        return;
    case 2:
        if (s.Fn > 0.0 && dx <= 0.0) peak_up();
        else if (s.Fn <= 0.0 && dx >= 0.0) peak_down();
        else F = s.Fn;
        return;
    case 3:
        unloading_line(s, state, to, m, past_peak_from(false));
        return;
    case 4: {
        const double xn = s.xn;
        // A force of exactly zero in slip belongs to the side it moves to.
        const double side = s.Fr != 0.0 ? s.Fr : dx;
        if ((side > 0.0 && dx <= 0.0) || (side <= 0.0 && dx >= 0.0)) {
            state = 6;
            Ks = K;
            Fs = s.Fr;
            flag = 0.0;
            s.reverse(E_5);
        } else if (side > 0.0 && dx > 0.0 && xn >= 0.0) {
            state = 5;
            const double f0 = s.Fn - s.K0 * xn;
            Fs = f0;
            K = secant_or(Pp - f0, dp - xn, s.K0);
            F = f0;
        } else if (side <= 0.0 && dx < 0.0 && xn <= 0.0) {
            // The mirror of the positive side: a secant from the current
            // deformation to the negative peak, starting at the force f0.
            state = 5;
            const double f0 = s.Fn - s.K0 * xn;
            Fs = f0;
            K = secant_or(Pm + f0, dm + xn, s.K0);
            F = f0;
        } else {
            F = s.Fn;
        }
        return;
    }
    case 5:
        secant_line(s, state, to, m, past_peak_from(true));
        return;
    case 6:
        unloading_from_slip(s, state, to, m);
        return;
    default:
        return;
    }
}

void SLIP_RULE_BILINEAR(double& K, std::int32_t& state, const double& E_1, const double& E_2, const double& Q_1,
                        double& dx, double& F, double& Pp, double& Pm, const double& x, double& sp, double& sm)
{
    if (state < 0 || state > 6) start_slip(state, K, F, Pp, Pm, sp, sm, E_1, Q_1);
    SlipStep s(K, dx, F, x);
    switch (state) {
    case 0:
        if (dx > 0.0 && s.Fn >= Q_1) s.carry(state, 1, E_2, Q_1);
        else if (dx <= 0.0 && s.Fn <= -Q_1) s.carry(state, 2, E_2, -Q_1);
        else F = s.Fn;
        return;
    case 1:
        if (dx < 0.0) {
            state = 3;
            s.reverse(E_1);
            Pp = s.Fr;
        } else {
            F = s.Fn;
        }
        return;
    case 2:
        if (dx > 0.0) {
            state = 4;
            s.reverse(E_1);
            Pm = -s.Fr;
        } else {
            F = s.Fn;
        }
        return;
    case 3:
        elastic_side(s, state, true, 5, E_1, sp, Pp, [&] { s.carry(state, 1, E_2, Pp); });
        return;
    case 4:
        elastic_side(s, state, false, 6, E_1, sm, Pm, [&] { s.carry(state, 2, E_2, -Pm); });
        return;
    case 5:
    case 6:
        // 5 is entered from the positive side, 6 from the negative; both
        // behave alike.
        slip_range(s, state, 4, 3, E_1, x, sp, sm);
        return;
    default:
        return;
    }
}

void SLIP_RULE_TRILINEAR(double& K, std::int32_t& state, const double& E_1, const double& E_2, const double& E_3,
                         const double& Q_1, const double& Q_2, double& dx, double& F, double& Pp, double& Pm,
                         const double& x, double& sp, double& sm)
{
    if (state < 0 || state > 7) start_slip(state, K, F, Pp, Pm, sp, sm, E_1, Q_1);
    SlipStep s(K, dx, F, x);
    switch (state) {
    case 0:
        if (dx > 0.0 && s.Fn >= Q_1) s.carry(state, 1, E_2, Q_1);
        else if (dx <= 0.0 && s.Fn <= -Q_1) s.carry(state, 2, E_2, -Q_1);
        else F = s.Fn;
        return;
    case 1:
        if (dx <= 0.0) {
            state = 5;
            s.reverse(E_1);
            Pp = s.Fr;
        } else if (s.Fn >= Q_2) {
            s.carry(state, 3, E_3, Q_2);
        } else {
            F = s.Fn;
        }
        return;
    case 2:
        if (dx >= 0.0) {
            state = 6;
            s.reverse(E_1);
            Pm = -s.Fr;
        } else if (s.Fn <= -Q_2) {
            s.carry(state, 4, E_3, -Q_2);
        } else {
            F = s.Fn;
        }
        return;
    case 3:
    case 4:
        if (state == 3 ? dx < 0.0 : dx > 0.0) {
            // The force of the reversing step stays at the peak, and so does
            // the deformation: the unloading line starts from the peak
            // itself, so that reloading at the same amplitude meets it again
            // instead of climbing by E_3 x the shift every cycle.
            if (state == 3) Pp = s.Fr;
            else Pm = -s.Fr;
            state = state == 3 ? 5 : 6;
            K = E_1;
            dx = 0.0;
            F = s.Fr;
        } else {
            F = s.Fn;
        }
        return;
    case 5:
        elastic_side(s, state, true, 7, E_1, sp, Pp, [&] {
            if (Q_2 <= Pp) s.carry(state, 3, E_3, Pp);
            else s.carry(state, 1, E_2, Pp);
        });
        return;
    case 6:
        elastic_side(s, state, false, 7, E_1, sm, Pm, [&] {
            if (Q_2 <= Pm) s.carry(state, 4, E_3, -Pm);
            else s.carry(state, 2, E_2, -Pm);
        });
        return;
    case 7:
        slip_range(s, state, 6, 5, E_1, x, sp, sm);
        return;
    default:
        return;
    }
}

}  // namespace dyn
