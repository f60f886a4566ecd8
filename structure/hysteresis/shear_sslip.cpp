// structure/hysteresis/shear_sslip.cpp
#include "structure/hysteresis/shear_sslip.h"

#include "structure/hysteresis/law_step.h"

namespace dyn {

namespace {

// Carries a spring component through a slip-type hysteresis rule, forming its force directly
// instead of correcting one from outside. The entry points call sslip_form, which sets the initial
// state when both states are 0 and passes each component to SHEAR_RULE_STEP by way of
// STEP_ON_THE_LAW. The step function is a state machine: it predicts the force with the current
// tangent, then keeps it or moves to another branch. Peaks, the unloading force and the flag
// persist between steps and decide where a later branch leads.
enum Word { DP = 1, QP, DM, QM, FS, FLAG, KS };

}  // namespace

void SHEAR_RULE_STEP(double& K, std::int32_t& state, const double& AK_1, const double& AK_2, const double& AK_3,
                     double& Ks, [[maybe_unused]] const double& Q_1, const double& dx, double& F, double& Qp,
                     double& Qm, double& Fs, double& dp, double& dm, const double& x, double& flag)
{
    // Copies taken before any branch writes F or K; the lambdas below rely on the old tangent.
    const double Fr = F, Kold = K;
    const double Fn = F + K * dx;
    const double xn = x + dx;
    auto carry = [&](std::int32_t to, double Kn, double B) {
        state = to;
        // The force beyond the break B is turned back into leftover deformation and continued at
        // the new slope. With Kold = 10, B = 10, Fn = 14 and Kn = 5, the leftover is 0.4 and F
        // ends at 12.
        F = B + finite_quotient(Fn - B, Kold, 0.0) * Kn;
        K = Kn;
    };
    // Deformation at which the current branch crosses zero force.
    auto zero_point = [&] { return xn - finite_quotient(Fn, Kold, 0.0); };

    switch (state) {
    case 10:
        if (dx > 0.0 && Fn >= Qp) carry(1, AK_2, Qp);
        else if (dx <= 0.0 && Fn <= -Qm) carry(1, AK_2, -Qm);
        else F = Fn;
        return;
    case 1:
        // Loading goes on only while force and increment point the same way. An increment of 0
        // therefore unloads too: F stays, K becomes AK_1 and the peak is recorded.
        if ((Fn > 0.0 && dx > 0.0) || (Fn <= 0.0 && dx < 0.0)) {
            F = Fn;
            return;
        }
        state = 2;
        K = AK_1;
        F = Fr + AK_1 * dx;
        // The side of the peak is the side of its force.
        if (Fr > 0.0) {
            dp = x;
            Qp = Fr;
        } else {
            dm = -x;
            Qm = -Fr;
        }
        return;
    case 2:
        // The starting force gives the side. Toward zero the spring begins to slip; away from it,
        // it returns to the skeleton at the peak or, with the flag set, to the secant it left at
        // Fs.
        if (Fr <= 0.0) {
            if (dx >= 0.0 && Fn >= 0.0) {
                state = 3;
                K = AK_3;
                F = AK_3 * finite_quotient(Fn, Kold, 0.0);
            } else if (dx < 0.0 && flag == 0.0 && Fn <= -Qm) {
                carry(1, AK_2, -Qm);
            } else if (dx < 0.0 && flag != 0.0 && Fn <= Fs) {
                carry(4, Ks, Fs);
                flag = 0.0;
            } else {
                F = Fn;
            }
        } else {
            if (dx <= 0.0 && Fn <= 0.0) {
                state = 3;
                K = AK_3;
                F = AK_3 * finite_quotient(Fn, Kold, 0.0);
            } else if (dx > 0.0 && flag == 0.0 && Fn >= Qp) {
                carry(1, AK_2, Qp);
            } else if (dx > 0.0 && flag != 0.0 && Fn >= Fs) {
                carry(4, Ks, Fs);
                flag = 0.0;
            } else {
                F = Fn;
            }
        }
        return;
    case 3:
        if ((Fn <= 0.0 && dx >= 0.0) || (Fn > 0.0 && dx <= 0.0)) {
            state = 5;
            K = AK_1;
            Fs = Fr;
            flag = 0.0;
            F = Fr + AK_1 * dx;
        } else if (Fn <= 0.0 && dx < 0.0 && xn <= 0.0) {
            state = 4;
            // Slip force at zero deformation, where the secant to the peak begins. With f0 = -2,
            // Qm = 12 and dm = 4 the slope is (12 - 2) / 4 = 2.5, so xn = -1 gives -4.5 and xn =
            // -4 meets the peak force -12.
            const double f0 = Fn - Kold * xn;
            Fs = f0;
            K = secant_or(Qm + f0, dm, AK_1);
            F = f0 + K * xn;
        } else if (Fn > 0.0 && dx > 0.0 && xn >= 0.0) {
            state = 4;
            const double f0 = Fn - Kold * xn;
            Fs = f0;
            K = secant_or(Qp - f0, dp, AK_1);
            F = f0 + K * xn;
        } else {
            F = Fn;
        }
        return;
    case 4: {
        const bool up = Fn <= 0.0 && dx >= 0.0;
        const bool down = Fn > 0.0 && dx <= 0.0;
        if (up || down) {
            // The secant's slope is saved before K is overwritten, so that reloading can resume
            // the same line at Fs.
            Ks = Kold;
            K = AK_1;
            Fs = Fr;
            flag = 1.0;
            F = Fr + AK_1 * dx;
            // Where the elastic line will reach zero force. If that is at or past the origin, no
            // slip remains and state 5 follows; if short of it, state 2 leads into slip. With AK_1
            // = 10, (-1, -4.5) gives -0.55 and state 2, while (-0.2, -2.5) gives 0.05 and state 5.
            const double zero = x - Fr / AK_1;
            state = (up ? zero >= 0.0 : zero <= 0.0) ? 5 : 2;
        } else if (Fn <= 0.0 && dx < 0.0 && Fn <= -Qm) {
            carry(1, AK_2, -Qm);
        } else if (Fn > 0.0 && dx > 0.0 && Fn >= Qp) {
            carry(1, AK_2, Qp);
        } else {
            F = Fn;
        }
        return;
    }
    case 5: {
        auto back_at_fs = [&] {
            // The flag tells which branch was left, so it is read before being cleared.
            if (flag == 0.0) carry(3, AK_3, Fs);
            else carry(4, Ks, Fs);
            flag = 0.0;
        };
        if (Fr <= 0.0 && dx >= 0.0 && Fn >= 0.0) {
            state = 4;
            flag = 0.0;
            // The new secant starts at the zero crossing, not at the origin: Qp = 12, dp = 4 and a
            // crossing at 1 give 12 / 3 = 4.
            K = secant_or(Qp, dp - zero_point(), AK_1);
            F = K * finite_quotient(Fn, Kold, 0.0);
        } else if (Fr <= 0.0 && dx < 0.0 && Fn <= Fs) {
            back_at_fs();
        } else if (Fr > 0.0 && dx <= 0.0 && Fn <= 0.0) {
            state = 4;
            flag = 0.0;
            // dm is a magnitude, so the distance from the crossing to the negative peak is a sum:
            // a crossing at -1 with dm = 4 leaves 3.
            K = secant_or(Qm, dm + zero_point(), AK_1);
            F = K * finite_quotient(Fn, Kold, 0.0);
        } else if (Fr > 0.0 && dx > 0.0 && Fn >= Fs) {
            back_at_fs();
        } else {
            F = Fn;
        }
        return;
    }
    default:
        return;
    }
}

// FS and KS are not set here; the reversals in states 3 and 4 write what state 5 or a set flag
// later reads.
void SHEAR_RULE_INIT(const std::int32_t& flag, const ElementData& element, ShearSpringState& spring)
{
    const SpringParams& p = own_spring_params(spring, element);
    for (int c = 1; c <= 2; ++c) {
        spring.memory(QP, c) = p.Q_1;
        spring.memory(QM, c) = p.Q_1;
        spring.memory(DP, c) = p.Q_1 / p.AK_1;
        spring.memory(DM, c) = p.Q_1 / p.AK_1;
        spring.memory(FLAG, c) = 0.0;
        spring.state(c) = 10;
        spring.force(c) = 0.0;
    }
    spring.tangent(1) = flag == 2 ? 0.0 : p.AK_1;
    spring.tangent(2) = flag == 1 ? 0.0 : p.AK_1;
}

namespace {

// Component c (its force the axial force when `axial`), its step ending on
// the rule's law whatever its size (STEP_ON_THE_LAW).
void sslip_component(ShearSpringState& s, int c, bool axial, double dx, double x)
{
    // The callback takes state, position and increment from its own arguments rather than from s,
    // x and dx, so it holds for whichever part of the step it is given.
    STEP_ON_THE_LAW(s, x, dx, same_spring_branch(c), [&](ShearSpringState& t, double at, double part) {
        const SpringParams& p = t.params;
        SHEAR_RULE_STEP(t.tangent(c), t.state(c), p.AK_1, p.AK_2, p.AK_3, t.memory(KS, c), p.Q_1, part,
                        axial ? t.axial_force : t.force(c), t.memory(QP, c), t.memory(QM, c), t.memory(FS, c),
                        t.memory(DP, c), t.memory(DM, c), at, t.memory(FLAG, c));
    });
}

// flag: 0 both, 1 y, 2 z, 3 the axial component in the y words.
void sslip_form(int flag, ShearSpringState& s, const ElementData& element, Vec1<const double> du,
                Vec1<const double> d)
{
    if (s.state(1) == 0 && s.state(2) == 0) {
        // The axial form borrows the y set-up, which clears only the two shear forces; the axial
        // force is therefore zeroed separately.
        SHEAR_RULE_INIT(flag == 3 ? 1 : flag, element, s);
        if (flag == 3) s.axial_force = 0.0;
    }
    if (flag == 3) {
        sslip_component(s, 1, true, relative_component(du, 1), relative_component(d, 1));
        return;
    }
    for (int c = 1; c <= 2; ++c) {
        if (flag != 0 && flag != c) continue;
        sslip_component(s, c, false, relative_component(du, c + 1), relative_component(d, c + 1));
    }
}

}  // namespace

void SHEAR_RULE_SSLIP_YZ(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                         Vec1<const double> d)
{
    sslip_form(0, spring, element, du, d);
}
void SHEAR_RULE_SSLIP_Y(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                        Vec1<const double> d)
{
    sslip_form(1, spring, element, du, d);
}
void SHEAR_RULE_SSLIP_Z(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                        Vec1<const double> d)
{
    sslip_form(2, spring, element, du, d);
}
// Uses the memory, state and tangent of direction 1, so one spring record cannot serve this form
// and the y form together.
void SHEAR_RULE_SSLIP_X(ShearSpringState& spring, const ElementData& element, Vec1<const double> du,
                        Vec1<const double> d)
{
    sslip_form(3, spring, element, du, d);
}

}  // namespace dyn
