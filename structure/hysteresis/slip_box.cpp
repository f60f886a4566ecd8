// structure/hysteresis/slip_box.cpp
#include "structure/hysteresis/slip_box.h"

#include "structure/hysteresis/slip_common.h"

namespace dyn {

// Moves a slip-type spring through one increment, with force, tangent, state and all turning
// points held by the caller and updated in place. The box rule treats tension and compression
// alike, with slip between force levels that shift with the deformation. The two
// compression-elastic rules are thin wrappers around one shared body with a separate compression
// line. In each rule an unknown state is first replaced by an initial one, then a trial step is
// formed and the state selects the branch. The increment dx is an output too: it may come back
// shortened at a corner or rescaled on unloading.
void SLIP_RULE_BOX(double& K, std::int32_t& state, const double& E_1, const double& E_2, const double& E_3,
                   const double& E_4, const double& Q_1, const double& Q_2, const double& Q_3, double& dx,
                   double& F, double& Up, double& Bp, double& Tp, double& Um, double& Bm, double& Tm, double& code,
                   double& ep, double& em, double& gm, double& gp, [[maybe_unused]] double& r12,
                   [[maybe_unused]] double& r13, double& w, double& m, const double& x, double& Xp, double& Xm,
                   const double& SP)
{
    // A state outside 0 to 5 marks a spring without history. All its words are filled here, and
    // the same call then goes on with the step from state 0.
    if (state < 0 || state > 5) {
        state = 0;
        K = E_1;
        F = 0.0;
        Up = Q_3;
        Bp = Q_1;
        Tp = Q_2;
        Um = -Q_3;
        Bm = -Q_1;
        Tm = -Q_2;
        ep = Q_3 / E_1;
        em = -Q_3 / E_1;
        // w is the run on slope E_4 that lifts the force from Q_3 to Q_2, m the run on E_3 across
        // Q_3 + Q_2. Q_2 = 20, Q_3 = 10, E_4 = 5 and E_3 = 60 give 2 and 0.5. State 2 uses both to
        // place the ends of the slip.
        w = (Q_2 - Q_3) / E_4;
        m = (Q_3 + Q_2) / E_3;
        // Read in slip and beyond the peak before a spring may have written
        // them: they start from the origin.
        code = 0.0;
        gp = gm = 0.0;
        Xp = Xm = 0.0;
    }
    const double kslip = E_1 / SP;
    SlipStep s(K, dx, F, x);
    // Unloading keeps the force increment of the old slope and looks for the deformation that
    // produces it on E_3: K0 = 20, dx = -0.1 and E_3 = 100 give -2 / 100 = -0.02, which unload
    // hands back as dx.
    const double dxr = finite_quotient(s.K0 * dx, E_3, dx);   // the increment on E_3
    const double n = x + dxr;
    auto unload = [&](int to_code) {
        state = 3;
        K = E_3;
        dx = dxr;
        F = s.Fr + E_3 * dxr;
        // Codes 1 to 6 are given when the branch is left with a positive force, 7 to 12 otherwise.
        // State 3 reads from the code which levels bound the E_3 line and which branch follows.
        code = to_code;
    };
    const double Fn = s.Fn, Fr = s.Fr;
    switch (state) {
    case 0:
        if (Fn > 0.0 && dx > 0.0 && Fn >= Q_1) s.carry(state, 1, E_2, Q_1);
        else if (Fn > 0.0 && dx <= 0.0) {
            unload(1);
            Up = Fr;
            // The opposite slip level lies on a line of slope kslip that passes -Q_3 at zero
            // deformation, read at n: kslip = 0.1, n = 2 and Q_3 = 10 give -9.8.
            Um = kslip * n - Q_3;
        } else if (Fn <= 0.0 && dx < 0.0 && Fn <= -Q_1) s.carry(state, 1, E_2, -Q_1);
        else if (Fn <= 0.0 && dx >= 0.0) {
            unload(7);
            Um = Fr;
            Up = Q_3 + kslip * n;
        } else F = Fn;
        return;
    case 1:
    case 5: {
        // State 5 shares its peaks and reversals with state 1 but has codes of its own, so that
        // state 3 returns it to slope E_4 instead of E_2.
        const bool peak_oriented = state == 5;
        if (Fn > 0.0 && dx > 0.0 && Fn >= Tp) s.carry(state, 2, kslip, Tp);
        else if (Fn > 0.0 && dx <= 0.0) {
            unload(peak_oriented ? 6 : 2);
            Bp = Fr;
            Um = kslip * n - Q_3;
        } else if (Fn <= 0.0 && dx < 0.0 && Fn <= Tm) s.carry(state, 2, kslip, Tm);
        else if (Fn <= 0.0 && dx >= 0.0) {
            unload(peak_oriented ? 12 : 8);
            Bm = Fr;
            Up = Q_3 + kslip * n;
        } else F = Fn;
        return;
    }
    case 2:
        if (Fn > 0.0 && dx <= 0.0) {
            unload(3);
            Tp = Fr;
            // Only an unloading at or beyond the furthest point so far moves the ends of the slip;
            // a smaller one keeps ep, Um and gp. For n = 10, w = 2 and m = 0.5, later slip ends at
            // ep = 8, from where E_4 climbs over the run w, and gp becomes 7.5.
            if (n >= Xp) {
                Xp = n;
                ep = n - w;
                Um = Fr - Q_3 - Q_2;
                gp = n - w - m;
            }
        } else if (Fn <= 0.0 && dx >= 0.0) {
            unload(9);
            Tm = Fr;
            if (n <= Xm) {
                Xm = n;
                Up = Fr + Q_3 + Q_2;
                em = w + n;
                gm = w + m + n;
            }
        } else F = Fn;
        return;
    case 3: {
        const int cd = static_cast<int>(code);
        auto in = [cd](std::initializer_list<int> set) {
            for (int v : set)
                if (v == cd) return true;
            return false;
        };
        // Each code from 1 to 12 stands in one test for dx > 0 and in one for dx <= 0, so the E_3
        // line is bounded both ways. A new code has to join both sets of tests, or the force would
        // run along E_3 without end.
        if (dx > 0.0 && in({1, 4, 5, 7, 8, 9, 11, 12}) && Fn >= Up) {
            // Code 1 left state 0 on this side and returns to it; the other codes in the list meet
            // the slip line at Up. Code 7 plays the same part for Um.
            if (cd == 1) s.carry(state, 0, E_1, Up);
            else s.carry(state, 4, kslip, Up);
        } else if (dx > 0.0 && in({2, 6, 10}) && Fn >= Bp) {
            if (cd == 2) s.carry(state, 1, E_2, Bp);
            else s.carry(state, 5, E_4, Bp);
        } else if (dx > 0.0 && cd == 3 && Fn >= Tp) {
            s.carry(state, 2, kslip, Tp);
        } else if (dx <= 0.0 && in({1, 2, 3, 5, 6, 7, 10, 11}) && Fn <= Um) {
            if (cd == 7) s.carry(state, 0, E_1, Um);
            else s.carry(state, 4, kslip, Um);
        } else if (dx <= 0.0 && in({4, 8, 12}) && Fn <= Bm) {
            if (cd == 8) s.carry(state, 1, E_2, Bm);
            else s.carry(state, 5, E_4, Bm);
        } else if (dx <= 0.0 && cd == 9 && Fn <= Tm) {
            s.carry(state, 2, kslip, Tm);
        } else {
            F = Fn;
        }
        return;
    }
    case 4: {
        const double xn = s.xn;
        // The slip ends at ep. The force keeps its starting value and dx is cut, so that the next
        // step begins exactly at the corner: x = 7.9, dx = 0.3 and ep = 8 give dx = 0.1.
        if (Fr > 0.0 && dx > 0.0 && xn >= ep) {
            F = Fr;
            dx = ep - x;
            // An exact comparison: the positive peak never pushed beyond Q_2.
            if (Tp == Q_2) {
                state = 0;
                K = E_1;
            } else {
                state = 5;
                K = E_4;
            }
        } else if (Fr > 0.0 && dx <= 0.0 && xn < gm) {
            // Near the furthest negative point the way back is bounded by the E_4 line instead of
            // the slip line. Tm = -20, Xm = -10, n = -8, m = 0.5 and E_4 = 5 give Bm = -20 + 5 *
            // 1.5 = -12.5.
            unload(4);
            Up = Fr;
            Bm = Tm + E_4 * (n - Xm - m);
        } else if (Fr > 0.0 && dx <= 0.0) {
            // Elsewhere the slip level of the other direction lies 2 * Q_3 away: Fr = 10.5 and Q_3
            // = 10 give Um = -9.5.
            unload(5);
            Up = Fr;
            Um = Fr - 2.0 * Q_3;
        } else if (Fr <= 0.0 && dx < 0.0 && xn <= em) {
            F = Fr;
            dx = em - x;
            // Equality holds as long as Tm still is the value set at the start; once an unloading
            // beyond the peak has replaced it, the spring climbs on E_4 toward the new Tm.
            if (Tm == -Q_2) {
                state = 0;
                K = E_1;
            } else {
                state = 5;
                K = E_4;
            }
        } else if (Fr <= 0.0 && dx >= 0.0 && xn > gp) {
            unload(10);
            Um = Fr;
            Bp = Tp - E_4 * (Xp - m - n);
        } else if (Fr <= 0.0 && dx >= 0.0) {
            unload(11);
            Um = Fr;
            Up = Fr + 2.0 * Q_3;
        } else {
            F = Fn;
        }
        return;
    }
    default:
        return;
    }
}

namespace {

// Rules 26 and 27 on one body: C and c as magnitudes. Kc the compression
// stiffness, Ks_lip the slip stiffness, Ku the unloading stiffness; `tri`
// gives the third tension branch (states 6 and 1 of rule 27).
void comp_elastic(bool tri, double& K, std::int32_t& state, double E_1, double E_2, double E_3, double kslip,
                  double ku, double Q_1, double Q_2, double kc, double& dx, double& F, double& Ks, double& Pp,
                  double& C, double& Fs, double& code, double x, double& dp, double& c)
{
    // State 6 belongs to rule 27 alone. Under rule 26 it counts as unknown and starts the spring
    // anew.
    const bool known = (state >= 0 && state <= (tri ? 6 : 5)) || state == 10 || state == 11 || state == 12;
    if (!known) {
        if (dx <= 0.0) {
            state = 10;
            K = kc;
            if (2.0 * E_1 < kc) dx = 0.0;
        } else {
            state = 0;
            K = E_1;
        }
        F = 0.0;
        Pp = Q_1;
        dp = Q_1 / E_1;
        code = 0.0;
        // The first compression point lies on the compression line itself, at force Q_1 and
        // deformation Q_1 / kc, both kept as magnitudes.
        C = Q_1;
        c = Q_1 / kc;
    }
    SlipStep s(K, dx, F, x);
    const double Fn = s.Fn, Fr = s.Fr;
    // Beyond the tension peak: the second branch, or the third for rule 27
    // once the peak lies at or beyond Q_2.
    auto beyond_peak = [&] {
        if (!tri) s.carry(state, 1, E_2, Pp);
        else if (Pp < Q_2) s.carry(state, 6, E_2, Pp);
        else s.carry(state, 1, E_3, Pp);
    };
    auto record_compression = [&] {
        F = Fn;
        // The compression point only moves outwards. C and c have to change together, because
        // state 3 later takes a secant through both.
        if (Fn <= -C) {
            C = -Fn;
            c = -s.xn;
        }
    };
    switch (state) {
    case 0:
        if (dx <= 0.0 && Fn <= 0.0) {
            state = 10;
            // The step is cut at zero force: dx covers only the way from Fr down to zero, and
            // slope kc applies from the next step on.
            dx = -s.over(Fr);
            K = kc;
            F = 0.0;
        } else if (dx > 0.0 && Fn >= Pp) {
            if (tri) s.carry(state, 6, E_2, Pp);
            else s.carry(state, 1, E_2, Pp);
        } else {
            F = Fn;
        }
        return;
    case 6:
    case 1:
        if (dx <= 0.0) {
            // Unloading from the tension skeleton: the turning point is the
            // new tension peak.
            state = 2;
            s.reverse(ku);
            dp = x;
            Pp = Fr;
            // Code 0 lets state 2 climb back to the peak Pp. Only a reversal in state 4 writes 4,
            // which sends it to Fs instead.
            code = 0.0;
        } else if (state == 6 && Fn >= Q_2) {
            s.carry(state, 1, E_3, Q_2);
        } else {
            F = Fn;
        }
        return;
    case 2:
        if (dx <= 0.0 && Fn <= 0.0) {
            state = 3;
            K = kslip;
            // The force past zero was formed on the unloading slope; over turns it into a
            // deformation, which is then followed on the slip slope.
            F = kslip * s.over(Fn);
        } else if (dx > 0.0 && code == 4.0 && Fn >= Fs) {
            // Back on the reloading line at the force where it was left, with the slope Ks stored
            // when that line began.
            s.carry(state, 4, Ks, Fs);
        } else if (dx > 0.0 && code != 4.0 && Fn >= Pp) {
            beyond_peak();
        } else {
            F = Fn;
        }
        return;
    case 3:
        if (dx >= 0.0) {
            state = 5;
            s.reverse(tri ? ku : E_1);
            // Fs and code 3 lead state 5 back onto the slip line if the travel turns again before
            // zero force.
            Fs = Fr;
            code = 3.0;
        } else if (s.xn > 0.0) {
            F = Fn;
        } else {
            // The slip line reaches zero deformation: the spring stops there,
            // at the slip line's force, and heads for the compression line.
            state = 11;
            const double f0 = Fn - s.K0 * s.xn;
            Fs = f0;
            // The slip force already lies beyond the compression point, so the point moves to
            // where the slip line meets the compression line. f0 = -12, kc = 100 and kslip = 4
            // give c = 12 / 96 = 0.125 and C = 12.5, and the slip line agrees: -12 - 4 * 0.125 =
            // -12.5.
            if (f0 <= -C) {
                K = kslip;
                c = finite_quotient(-f0, kc - kslip, c);
                C = kc * c;
            } else {
                // The secant from (0, f0) to (-c, -C): f0 = -2, C = 10 and c = 0.1 give 8 / 0.1 =
                // 80.
                K = secant_or(C + f0, c, kslip);
            }
            F = f0;
            dx = -x;
        }
        return;
    case 4:
        if (dx <= 0.0) {
            state = 2;
            s.reverse(ku);
            Fs = Fr;
            code = 4.0;
        } else if (Fn >= Pp) {
            beyond_peak();
        } else {
            F = Fn;
        }
        return;
    case 5:
        if (dx > 0.0 && Fn >= 0.0) {
            state = 4;
            // Reloading in tension aims from the zero-force point at the last tension peak: Pp =
            // 12, dp = 0.5 and a zero point at 0.1 give 12 / 0.4 = 30. Ks keeps the slope for a
            // return after a reversal.
            K = secant_or(Pp, dp - s.zero_point(), s.K0);
            Ks = K;
            F = K * s.over(Fn);
        } else if (dx <= 0.0 && code == 3.0 && Fn <= Fs) {
            s.carry(state, 3, kslip, Fs);
        } else if (dx <= 0.0 && code == 11.0 && Fn <= Fs) {
            // Here Ks still holds the slope of state 11, saved at the reversal; it is replaced
            // only once zero force is passed.
            s.carry(state, 11, Ks, Fs);
        } else {
            F = Fn;
        }
        return;
    case 10:
        // State 10 is compression before the tension skeleton was left, so the way back through
        // zero force leads to the first tension slope. State 12 heads for the tension peak
        // instead.
        if (dx < 0.0) record_compression();
        else if (Fn >= 0.0) {
            state = 0;
            K = E_1;
            F = E_1 * s.over(Fn);
        } else F = Fn;
        return;
    case 11:
        if (dx >= 0.0) {
            state = 5;
            // The slope of the line has to be saved before reverse switches to kc, since state 5
            // needs it to come back to this line.
            Ks = K;
            s.reverse(kc);
            Fs = Fr;
            code = 11.0;
        } else if (Fn <= -C) {
            // The compression line is met at -C. Rule 27 carries the step onto slope kc, while
            // rule 26 ends it with the force at -C.
            if (tri) {
                s.carry(state, 12, kc, -C);
            } else {
                state = 12;
                K = kc;
                F = -C;
            }
        } else {
            F = Fn;
        }
        return;
    case 12:
        if (dx < 0.0) record_compression();
        else if (Fn >= 0.0) {
            state = 4;
            // The secant runs from the origin to the tension peak, so its slope is Pp / dp: 12 and
            // 0.5 give 24.
            K = secant_or(Pp, dp, E_1);
            Ks = K;
            F = K * s.over(Fn);
        } else F = Fn;
        return;
    default:
        return;
    }
}

}  // namespace

void SLIP_RULE_COMP_ELASTIC_BI(double& K, std::int32_t& state, const double& E_1, const double& E_2,
                               const double& E_3, const double& E_4, const double& E_5, const double& Q_1,
                               double& dx, double& F, double& Pp, double& C, double& Fs, double& Ks,
                               double& code, const double& x, double& dp, double& c)
{
    // Rule 26 keeps the compression point signed; the body works on its
    // magnitudes, so that the point stays on the compression side.
    double cm = -C, dm = -c;
    // This rule's E_3 is the slip slope, E_4 the compression slope and E_5 the unloading slope.
    // The 0.0 and the second Q_1 fill the places of the third tension branch, which are read only
    // for rule 27.
    comp_elastic(false, K, state, E_1, E_2, 0.0, E_3, E_5, Q_1, Q_1, E_4, dx, F, Ks, Pp, cm, Fs, code, x, dp, dm);
    // The signs are turned back on every call, including the one on which the body has just set
    // the first compression point.
    C = -cm;
    c = -dm;
}

void SLIP_RULE_COMP_ELASTIC_TRI(double& K, std::int32_t& state, const double& E_1, const double& E_2,
                                const double& E_3, const double& E_4, const double& E_5, const double& Q_1,
                                const double& Q_2, const double& E_6, double& dx, double& F, double& Ks,
                                double& Pp, double& C, double& Fs, double& code, const double& x, double& dp,
                                double& c)
{
    // Here E_3 is the third tension slope, E_4 the slip, E_5 the unloading and E_6 the compression
    // slope. C and c go in directly, because this rule keeps them as magnitudes between calls.
    comp_elastic(true, K, state, E_1, E_2, E_3, E_4, E_5, Q_1, Q_2, E_6, dx, F, Ks, Pp, C, Fs, code, x, dp, c);
}

}  // namespace dyn
