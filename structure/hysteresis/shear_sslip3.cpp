// structure/hysteresis/shear_sslip3.cpp
#include "structure/hysteresis/shear_sslip3.h"

#include "structure/hysteresis/law_step.h"
#include "structure/casefiles/message_log.h"

namespace dyn {

namespace {

// Follows each direction of a shear spring through its load history one increment at a time. A
// state number picks the branch, a trial force on the old tangent shows whether that branch ends
// inside the step, and the new state, tangent and force are written back for the next step.
// Unloading stores turning points and a code in the memory words, and slip and reloading later
// read them to choose the point they aim at. The element forms set the initial state on the first
// call and then pass each selected direction to the step routine.
enum Word { DP = 1, P3, DN, N3, BP, KV, P1, P2, N1, N2, FV, BN };

// Short names for one direction's words. The members return references into the spring state, so a
// write lands there at once.
struct Spring {
    ShearSpringState& s;
    int c;
    double& w(int k) { return s.memory(k, c); }
    double& K() { return s.tangent(c); }
    double& F() { return s.force(c); }
    std::int32_t& state() { return s.state(c); }
};

}  // namespace

void SHEAR_RULE_INIT_3(const std::int32_t& flag, const ElementData& element, ShearSpringState& spring)
{
    const SpringParams& p = own_spring_params(spring, element);
    for (int c = 1; c <= 2; ++c) {
        // State 10 is set for both directions whatever the flag, so the test for two zero states
        // in form does not start the spring afresh on a later call.
        spring.state(c) = 10;
        spring.tangent(c) = p.AK_1;
        spring.force(c) = 0.0;
        // The first turning deformation is where slope K1 reaches Q1: with Q1 = 10 and K1 = 100
        // both sides start at 0.1. DN holds the negative side's value with its sign reversed,
        // hence the same positive number.
        spring.memory(DP, c) = p.Q_1 / p.AK_1;
        spring.memory(DN, c) = p.Q_1 / p.AK_1;
        spring.memory(P3, c) = p.AQPV;
        spring.memory(N3, c) = p.AQPV;
        spring.memory(P1, c) = p.Q_1;
        spring.memory(N1, c) = p.Q_1;
        // The step routine compares P2 and N2 with Q2 and Q3 by exact equality, so they must be
        // plain copies of the parameter. A rounded or rescaled value here would send reloading to
        // another level.
        spring.memory(P2, c) = p.Q_2;
        spring.memory(N2, c) = p.Q_2;
        spring.memory(BP, c) = 0.0;
        spring.memory(BN, c) = 0.0;
    }
    // Only the tangent of the unused direction is zeroed; its state and memory are filled all the
    // same.
    if (flag == 1) spring.tangent(2) = 0.0;
    if (flag == 2) spring.tangent(1) = 0.0;
}

void SHEAR_RULE_SSLIP3_STEP(ShearSpringState& spring, const int& c, const double& dx, const double& x)
{
    Spring sp{spring, c};
    const SpringParams& p = spring.params;
    const double K1 = p.AK_1, K2 = p.AK_2, K3 = p.AK_3, K4 = p.AQPW, Ks = p.ANP;
    const double Q2 = p.Q_2, Q3 = p.AQPV;
    // Copies of the start values, because the lambdas below overwrite force and tangent and still
    // need the old ones: unload, for one, stores F0 as a turning force after it has set the new
    // force.
    const double F0 = sp.F(), Kold = sp.K();
    const double Ft = F0 + Kold * dx;
    const double D = x, Dn = x + dx;

    // Onto slope Kx at level L on the side sg (+1 positive, -1 negative).
    auto onto = [&](std::int32_t to, double Kx, double L, double sg) {
        sp.state() = to;
        // The force beyond the level, divided by the old slope, is the part of the increment left
        // for the new slope. From F0 = 8 on K1 = 100 with dx = 0.05 the trial is 13; past L = 10
        // there remain 3 / 100 = 0.03, and K2 = 20 gives 10 + 0.6 = 10.6.
        sp.F() = sg * L + finite_quotient(Ft - sg * L, Kold, 0.0) * Kx;
        sp.K() = Kx;
    };
    auto stay = [&] { sp.F() = Ft; };
    // Elastic unloading from a skeleton slope: K1 from the start of the step,
    // the same on both sides.
    auto unload = [&](bool positive, int code, int level) {
        sp.state() = 3;
        sp.K() = K1;
        sp.F() = F0 + K1 * dx;
        // The turning point is the start of the step, so D and F0 are stored, not the end values.
        // The code, 1 to 3, tells state 3 which slope to return to and the slip which force to aim
        // at.
        if (positive) {
            sp.w(DP) = D;
            sp.w(level) = F0;
            sp.w(BP) = code;
        } else {
            sp.w(DN) = -D;
            sp.w(level) = -F0;
            sp.w(BN) = code;
        }
    };
    // The level a side's reloading aims at: its first level while it has not
    // unloaded from the third slope, the fourth slope's turning force once it
    // reached it, else the turning force on the third slope. A slip that
    // follows a reversal on a reloading line aims there too, so that its
    // secant never overshoots the skeleton.
    auto level = [&](double sg) {
        const bool pos = sg > 0.0;
        // This word is a marker as well as a force. With Q2 = 20 and Q3 = 30, a value of 20
        // selects the first level, 30 selects P3 or N3, and 24 is itself the turning force to aim
        // at.
        const double l2 = sp.w(pos ? P2 : N2);
        return l2 == Q2 ? sp.w(pos ? P1 : N1) : (l2 == Q3 ? sp.w(pos ? P3 : N3) : l2);
    };

    // Rejoining the skeleton of a side after a reloading line, at the side's
    // level, on the slope that follows it.
    auto rejoin = [&](double sg) {
        const bool pos = sg > 0.0;
        const double l2 = sp.w(pos ? P2 : N2), L = level(sg);
        if (pos ? Ft < L : Ft > -L) return stay();
        if (l2 == Q2) onto(1, K2, L, sg);
        else if (l2 == Q3) onto(7, K4, L, sg);
        else onto(2, K3, L, sg);
    };

    switch (sp.state()) {
    case 10:
        if (dx <= 0.0) {
            if (Ft <= -sp.w(N1)) onto(1, K2, sp.w(N1), -1.0);
            else stay();
        } else {
            if (Ft >= sp.w(P1)) onto(1, K2, sp.w(P1), 1.0);
            else stay();
        }
        return;
    case 1:
        // The sign of the trial force tells the side, the sign of dx whether loading goes on. A
        // zero increment counts as a reversal: the state becomes 3 and the force stays as it was.
        if (Ft > 0.0 && dx <= 0.0) unload(true, 1, P1);
        else if (Ft > 0.0) (Ft >= sp.w(P2)) ? onto(2, K3, sp.w(P2), 1.0) : stay();
        else if (dx >= 0.0) unload(false, 1, N1);
        else (Ft <= -sp.w(N2)) ? onto(2, K3, sp.w(N2), -1.0) : stay();
        return;
    case 2:
        if (Ft > 0.0 && dx <= 0.0) {
            unload(true, 2, P2);
        } else if (Ft > 0.0) {
            if (Ft >= sp.w(P3)) {
                onto(7, K4, sp.w(P3), 1.0);
                // Marks the positive side as having reached the fourth slope, so that level
                // answers with P3 from now on.
                sp.w(P2) = Q3;
            } else {
                stay();
            }
        } else if (dx >= 0.0) {
            unload(false, 2, N2);
        } else if (Ft <= -sp.w(N3)) {
            onto(7, K4, sp.w(N3), -1.0);
            sp.w(N2) = Q3;
        } else {
            stay();
        }
        return;
    case 7:
        // The fourth slope has no upper end. It is left only by a reversal, which moves P3 or N3
        // to the force reached.
        if (Ft > 0.0 && dx <= 0.0) unload(true, 3, P3);
        else if (Ft <= 0.0 && dx >= 0.0) unload(false, 3, N3);
        else stay();
        return;
    case 3:
        if (F0 > 0.0 && dx <= 0.0) {
            stay();
            // At zero force the spring begins to slip. This step's force keeps its value on the K1
            // line, and Ks serves as the tangent of the next step.
            if (Ft <= 0.0) {
                sp.state() = 4;
                sp.K() = Ks;
            }
        } else if (F0 > 0.0) {
            // Loading again before zero force was reached. Codes 1 to 3 lead back to the skeleton
            // slope that was left; any other code, such as the 4 written by a reversal on a
            // reloading line, leads back to the saved line at FV with slope KV.
            const double b = sp.w(BP);
            if (b == 1.0) (Ft >= sp.w(P1)) ? onto(1, K2, sp.w(P1), 1.0) : stay();
            else if (b == 3.0) (Ft >= sp.w(P3)) ? onto(7, K4, sp.w(P3), 1.0) : stay();
            else if (b == 2.0) (Ft >= sp.w(P2)) ? onto(2, K3, sp.w(P2), 1.0) : stay();
            else if (Ft >= sp.w(FV)) {
                sp.state() = 5;
                sp.K() = sp.w(KV);
                sp.F() = sp.w(FV) + finite_quotient(Ft - sp.w(FV), Kold, 0.0) * sp.w(KV);
            } else {
                stay();
            }
        } else if (dx >= 0.0) {
            // A start force of exactly zero is handled here or in the branch below, since the two
            // tests above ask for F0 > 0.
            stay();
            if (Ft >= 0.0) {
                sp.state() = 4;
                sp.K() = Ks;
            }
        } else {
            const double b = sp.w(BN);
            if (b == 1.0) (Ft <= -sp.w(N1)) ? onto(1, K2, sp.w(N1), -1.0) : stay();
            else if (b == 3.0) (Ft <= -sp.w(N3)) ? onto(7, K4, sp.w(N3), -1.0) : stay();
            else if (b == 2.0) (Ft <= -sp.w(N2)) ? onto(2, K3, sp.w(N2), -1.0) : stay();
            else if (Ft <= sp.w(FV)) {
                sp.state() = 5;
                sp.K() = sp.w(KV);
                sp.F() = sp.w(FV) + finite_quotient(Ft - sp.w(FV), Kold, 0.0) * sp.w(KV);
            } else {
                stay();
            }
        }
        return;
    case 4:
        // During slip the force has the sign of the travel, so equal signs mean that the slip goes
        // on. It ends when the deformation, not the force, passes zero.
        if (Ft > 0.0 && dx > 0.0) {
            stay();
            if (Dn >= 0.0) {
                // The slip line's force at zero deformation, where the reloading line starts. Ft =
                // 1.2, Kold = 20 and Dn = 0.01 give fz = 1.0; aiming at P = 12 and DP = 0.5 the
                // slope is (12 - 1) / 0.5 = 22 and the force 1.0 + 0.01 * 22 = 1.22.
                const double fz = Ft - Kold * Dn;
                sp.state() = 5;
                const double b = sp.w(BP);
                const double P = b == 3.0 ? sp.w(P3) : (b == 2.0 ? sp.w(P2) : (b == 4.0 ? level(1.0) : sp.w(P1)));
                sp.K() = secant_or(P - fz, sp.w(DP), K1);
                sp.F() = fz + Dn * sp.K();
                log_format("(A,I8,8F15.4)", "4-5", sp.state(), sp.w(BP), sp.w(P1), fz, sp.w(P3), sp.w(P2),
                           sp.w(DP), Dn, Dn);
            }
        } else if (Ft <= 0.0 && dx < 0.0) {
            if (Dn > 0.0) {
                stay();
            } else {
                const double fz = Ft - Kold * Dn;
                sp.state() = 5;
                const double b = sp.w(BN);
                const double N = b == 3.0 ? sp.w(N3) : (b == 2.0 ? sp.w(N2) : (b == 4.0 ? level(-1.0) : sp.w(N1)));
                // N and DN are stored with reversed sign while fz carries its own, so the rise
                // from (-DN, -N) to (0, fz) is N + fz.
                sp.K() = secant_or(N + fz, sp.w(DN), K1);
                sp.F() = fz + Dn * sp.K();
            }
        } else {
            // A reversal within the slip: force and slope of the line being left are saved, so
            // that state 6 can recognise the reversal point when the travel turns back.
            sp.w(FV) = F0;
            sp.w(KV) = Kold;
            sp.state() = 6;
            sp.K() = K1;
            sp.F() = F0 + K1 * dx;
        }
        return;
    case 5:
        if (Ft <= 0.0 && dx >= 0.0) {
            sp.w(KV) = Kold;
            sp.w(FV) = F0;
            sp.w(BN) = 4.0;
            sp.K() = K1;
            sp.F() = F0 + K1 * dx;
            // The elastic line's zero-force point decides the way on. With K1 = 100 and F0 = -5, a
            // start at D = -0.10 reaches zero force at -0.05, short of the origin, and state 3
            // leads into slip; from D = -0.02 it is reached at 0.03, and state 6 goes straight to
            // a reloading line.
            sp.state() = D - F0 / K1 >= 0.0 ? 6 : 3;
        } else if (Ft > 0.0 && dx <= 0.0) {
            sp.w(KV) = Kold;
            sp.w(FV) = F0;
            sp.w(BP) = 4.0;
            sp.K() = K1;
            sp.F() = F0 + K1 * dx;
            sp.state() = D - F0 / K1 <= 0.0 ? 6 : 3;
        } else if (Ft <= 0.0) {
            rejoin(-1.0);
        } else {
            rejoin(1.0);
        }
        return;
    case 6: {
        // The zero-force point of the elastic line, where the secant toward
        // the level of the side of travel starts.
        const double x0 = Dn - finite_quotient(Ft, Kold, 0.0);
        // Back at the reversal point: slip again when the side's code was
        // cleared by a passage through zero force, else the saved line. Each
        // direction reads and clears its own side's code.
        auto back_at_reversal = [&](int code) {
            // The code 4 that state 5 writes when a reloading line is left leads back to that
            // line, with slope KV and state 5.
            const double Kn = sp.w(code) == 0.0 ? Ks : sp.w(KV);
            sp.state() = sp.w(code) == 0.0 ? 4 : 5;
            sp.w(code) = 0.0;
            sp.F() = sp.w(FV) + finite_quotient(Ft - sp.w(FV), Kold, 0.0) * Kn;
            sp.K() = Kn;
        };
        if (F0 <= 0.0 && dx >= 0.0) {
            if (Ft >= 0.0) {
                sp.w(BP) = 0.0;
                sp.state() = 5;
                // Reloading starts from zero force at x0 with no slip in between: level 12, DP =
                // 0.5 and x0 = 0.1 give 12 / 0.4 = 30. Ft / Kold is the deformation already
                // covered beyond x0, now followed on the new slope.
                sp.K() = secant_or(level(1.0), sp.w(DP) - x0, K1);
                sp.F() = (Ft / Kold) * sp.K();
            } else {
                stay();
            }
        } else if (F0 <= 0.0) {
            (Ft <= sp.w(FV)) ? back_at_reversal(BN) : stay();
        } else if (dx <= 0.0) {
            if (Ft <= 0.0) {
                sp.w(BN) = 0.0;
                sp.state() = 5;
                // The target lies at -DN, so the run from x0 to it is DN + x0.
                sp.K() = secant_or(level(-1.0), sp.w(DN) + x0, K1);
                sp.F() = (Ft / Kold) * sp.K();
            } else {
                stay();
            }
        } else {
            (Ft >= sp.w(FV)) ? back_at_reversal(BP) : stay();
        }
        return;
    }
    default:
        return;
    }
}

namespace {

void form(int flag, ShearSpringState& s, const ElementData& element, Vec1<const double> du, Vec1<const double> d)
{
    if (s.state(1) == 0 && s.state(2) == 0) SHEAR_RULE_INIT_3(flag, element, s);
    for (int c = 1; c <= 2; ++c) {
        // Displacement components 2 and 3 belong to directions 1 and 2. The lambda below receives
        // the position before the increment, while the step routine takes the increment first.
        if (flag != 0 && flag != c) continue;
        // Each component's step ends on the rule's law whatever its size.
        STEP_ON_THE_LAW(s, relative_component(d, c + 1), relative_component(du, c + 1), same_spring_branch(c),
                        [c](ShearSpringState& t, double at, double part) { SHEAR_RULE_SSLIP3_STEP(t, c, part, at); });
    }
}

}  // namespace

void SHEAR_RULE_SSLIP3_YZ(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                          Vec1<const double> d)
{
    form(0, spring, element, du, d);
}
// On the first call the other direction also receives its initial state, with a zero tangent; the
// loop in form then leaves it out.
void SHEAR_RULE_SSLIP3_Y(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                         Vec1<const double> d)
{
    form(1, spring, element, du, d);
}
void SHEAR_RULE_SSLIP3_Z(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                         Vec1<const double> d)
{
    form(2, spring, element, du, d);
}

}  // namespace dyn
