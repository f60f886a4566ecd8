// structure/hysteresis/rc_degrading.cpp
#include "structure/hysteresis/rc_degrading.h"

#include "structure/hysteresis/spring_records.h"

namespace dyn {

namespace {

// Advances a spring's force by one deformation increment on a trilinear law whose unloading
// stiffness degrades. Both entry points bind the caller's history words into Words, start them
// with first_values when the state is negative, and leave the movement to step. That function
// forms a trial force on the current tangent and makes at most one change of branch, either
// carrying the overshoot onto the next slope or shortening dx. The incoming delta must belong to
// the incoming Q, because peaks and aiming slopes are taken from that pair.
struct Words {
    double &h1, &h2, &h3, &h4, &h5, &h6, &h8, &s9, &h9, &s8, &h10, &s11, &s10;
};

// Peaks start at the two yield points, so the first unloading already has an opposite point to
// measure against. With K1 = 1000, K2 = 500, cracking at 100 and yield at 150 on both sides, dyp
// is 0.1 + 0.1 = 0.2 and h1 is 300 / 0.4 = 750.
void first_values(Words& w, double K1, double K2, double qcp, double qyp, double qcm, double qym)
{
    const double dyp = qcp / K1 + (qyp - qcp) / K2;
    const double dym = -qcm / K1 - (qym - qcm) / K2;
    w.h1 = finite_quotient(qyp + qym, dyp - dym, K2);
    w.h2 = K1;
    w.h3 = K2;
    w.h4 = qcp;
    w.h5 = -qcm;
    w.h6 = qcp + qcm;
    w.h8 = qyp;
    w.h9 = -qym;
    w.h10 = 1.0;
    w.s9 = dyp;
    w.s8 = dym;
    w.s11 = 0.0;
    w.s10 = 0.0;
}

void step(Words& w, double& k, std::int32_t& state, double K1, double K2, double K3, double qcp, double qyp,
          double qcm, double qym, double& Q, double& dx, double delta)
{
    const double f = Q + k * dx;
    // Copied because carry overwrites k before it divides the overshoot by the old tangent.
    const double k_old = k;
    // The deformation past F is measured on the old tangent and dx stays whole: with k_old = 1000,
    // F = 100 and f = 120 the excess is 0.02, so a new slope of 500 gives Q = 110.
    auto carry = [&](std::int32_t to, double Kn, double F) {
        state = to;
        k = Kn;
        Q = F + Kn * finite_quotient(f - F, k_old, 0.0);
    };
    // With the same numbers Q stops at 100 and dx loses 0.02, which keeps force and deformation
    // together on the old line.
    auto cut = [&](double F) {
        Q = F;
        dx -= finite_quotient(f - F, k_old, 0.0);
    };
    // The band keeps its width h6 and slides until the turning force is one of its ends. Since dx
    // becomes 0, the new slope first moves the force on the next call.
    auto reverse = [&](std::int32_t to, double Kn, bool upper) {
        if (upper) {
            w.h4 = Q;
            w.h5 = Q - w.h6;
        } else {
            w.h5 = Q;
            w.h4 = Q + w.h6;
        }
        k = Kn;
        state = to;
        dx = 0.0;
    };
    // Unloading from a yielded branch: the peak is recorded and the unloading
    // stiffness degrades with the peak-to-peak secant.
    auto degrade = [&](bool positive) {
        double& dpk = positive ? w.s9 : w.s8;
        double& fpk = positive ? w.h8 : w.h9;
        const double fo = positive ? w.h9 : w.h8, dop = positive ? w.s8 : w.s9;
        dpk = delta;
        fpk = Q;
        // Ratio of the new peak-to-peak secant to the yield secant h1. Continuing the numbers of
        // first_values, unloading at Q = 165 and delta = 0.64 gives 315 / 0.84 = 375, so beta is
        // 0.5 and h2 becomes 500.
        const double beta = finite_quotient(finite_quotient(Q - fo, delta - dop, w.h1), w.h1, w.h10);
        w.h10 = beta;
        w.h2 = beta * K1;
        reverse(positive ? 7 : 8, w.h2, positive);
    };
    // Leaving the band toward the opposite peak: the aiming stiffness from
    // the band's end, at the deformation the cut-back increment reaches.
    auto aim = [&](bool at_negative) {
        const double F = at_negative ? w.h5 : w.h4;
        // Must come before the slope is formed, which needs the shortened dx. Unloading from 165
        // at 0.64 on 500 with a band of 200 ends at -35 and 0.24; aiming at -150 and -0.2 then
        // gives h3 = 115 / 0.44, about 261.
        cut(F);
        const double fpk = at_negative ? w.h9 : w.h8, dpk = at_negative ? w.s8 : w.s9;
        w.h3 = finite_quotient(fpk - F, dpk - (delta + dx), w.h2);
        k = w.h3;
        state = at_negative ? 9 : 10;
    };

    switch (state) {
    case 1:
        if (dx >= 0.0 && f >= qyp) {
            carry(3, K3, qyp);
            w.s11 = 1.0;
        } else if (dx < 0.0) {
            reverse(5, K1, true);
        } else {
            Q = f;
        }
        return;
    case 2:
        if (dx <= 0.0 && f <= -qym) {
            carry(4, K3, -qym);
            w.s10 = 1.0;
        } else if (dx > 0.0) {
            reverse(6, K1, false);
        } else {
            Q = f;
        }
        return;
    case 3:
        // A zero increment also takes the unloading path here.
        if (dx > 0.0) Q = f;
        else degrade(true);
        return;
    case 4:
        if (dx <= 0.0) Q = f;
        else degrade(false);
        return;
    case 5:
    case 6: {
        // A zero increment counts towards the side the reversal came from: up in state 5, down in
        // state 6.
        const bool up = state == 5 ? dx >= 0.0 : dx > 0.0;
        if (up && f >= w.h4) {
            if (w.s11 == 0.0) {
                cut(w.h4);
                state = 1;
                k = K2;
            } else if (w.s11 == 1.0) {
                cut(w.h4);
                state = 10;
                k = w.h3;
            }
        } else if (!up && f <= w.h5) {
            if (w.s10 == 0.0) {
                cut(w.h5);
                state = 2;
                k = K2;
            } else if (w.s10 == 1.0) {
                cut(w.h5);
                state = 9;
                k = w.h3;
            }
        } else {
            Q = f;
        }
        return;
    }
    case 7:
        if (dx < 0.0 && f <= w.h5) {
            aim(true);
        } else if (dx >= 0.0 && f >= w.h8) {
            // Reloading before the band is used up climbs back to the recorded peak h8 and resumes
            // the yielded branch there.
            cut(w.h8);
            k = K3;
            state = 3;
            w.s11 = 1.0;
        } else {
            Q = f;
        }
        return;
    case 8:
        if (dx >= 0.0 && f >= w.h4) {
            aim(false);
        } else if (dx < 0.0 && f <= w.h9) {
            cut(w.h9);
            k = K3;
            state = 4;
            w.s10 = 1.0;
        } else {
            Q = f;
        }
        return;
    case 9:
        if (dx <= 0.0 && f <= w.h9) {
            carry(4, K3, w.h9);
            w.s10 = 1.0;
        } else if (dx > 0.0) {
            // The turning point becomes the lower band end. No peak is recorded, so h2 is still
            // the stiffness left by the last degrade.
            reverse(11, w.h2, false);
        } else {
            Q = f;
        }
        return;
    case 10:
        // Arrival at the peak is judged by force alone; the stored peak deformation served to set
        // the slope.
        if (dx >= 0.0 && f >= w.h8) {
            carry(3, K3, w.h8);
            w.s11 = 1.0;
        } else if (dx < 0.0) {
            reverse(11, w.h2, true);
        } else {
            Q = f;
        }
        return;
    case 11:
        // Either end of the band leads back to an aiming branch on the h3 stored by the last aim;
        // it is not recomputed for the new starting point.
        if (dx >= 0.0 && f >= w.h4) {
            cut(w.h4);
            k = w.h3;
            state = 10;
        } else if (dx < 0.0 && f <= w.h5) {
            cut(w.h5);
            k = w.h3;
            state = 9;
        } else {
            Q = f;
        }
        return;
    default:   // 0 and any state above 11
        if (dx >= 0.0 && f >= qcp) carry(1, K2, qcp);
        else if (dx < 0.0 && f <= -qcm) carry(2, K2, -qcm);
        else Q = f;
        return;
    }
}

}  // namespace

void DEGRADING_TRILINEAR_RULE(double& k, std::int32_t& state, const double& K1, const double& K2,
                              const double& K3, double& h1, double& h2, double& h3, const double& Qc, double& Q,
                              const double& Qy, double& h4, double& h5, double& h6, double& h7, double& h8,
                              double& s9, double& h9, double& s8, double& dx, double& delta, double& h10,
                              double& s11, const std::int32_t& SEGMENT2_START, const double& axial_coefficient,
                              double& s10)
{
    // The members are references, so values re-set below are seen through w and step writes
    // straight into the caller's records. The initialisers must follow the member order, where s9
    // and s8 sit between the h words.
    Words w{h1, h2, h3, h4, h5, h6, h8, s9, h9, s8, h10, s11, s10};
    if (SEGMENT2_START == 1 && axial_coefficient != 0.0) {
        const double dy = Qc / K1 + (Qy - Qc) / K2;
        h8 = Qy;
        s9 = dy;
        h4 = Qc;
        h9 = -Qy;
        s8 = -dy;
        h1 = finite_quotient(Qy * 2.0, 2.0 * dy, h1);
        h5 = -Qc;
    }
    // Placed after the re-set, so a first call overwrites whatever that wrote. Control then goes
    // on to step, which applies the first increment from zero force on K1.
    if (state < 0) {
        first_values(w, K1, K2, Qc, Qy, Qc, Qy);
        h7 = 0.0;
        delta = 0.0;
        Q = 0.0;
        k = K1;
        state = 0;
    }
    step(w, k, state, K1, K2, K3, Qc, Qy, Qc, Qy, Q, dx, delta);
}

void DEGRADING_TRILINEAR_ASYM_RULE(double& k, std::int32_t& state, const double& K1, const double& K2,
                                   const double& K3, double& h1, double& h2, double& h3, const double& Qc_u,
                                   double& Q, const double& Qy_u, const double& Qc_d, const double& Qy_d,
                                   double& h4, double& h5, double& h6, [[maybe_unused]] double& h7, double& h8,
                                   double& s9, double& h9, double& s8, double& dx, double& delta, double& h10,
                                   double& s11, double& s10)
{
    Words w{h1, h2, h3, h4, h5, h6, h8, s9, h9, s8, h10, s11, s10};
    if (state < 0) {
        // The lower strengths go in as positive magnitudes; first_values and step put the minus
        // sign on them.
        first_values(w, K1, K2, Qc_u, Qy_u, Qc_d, Qy_d);
        delta = 0.0;
        Q = 0.0;
        k = K1;
        state = 0;
    }
    step(w, k, state, K1, K2, K3, Qc_u, Qy_u, Qc_d, Qy_d, Q, dx, delta);
}

}  // namespace dyn
