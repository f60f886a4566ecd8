/*
 * Turns sensor readings or reduced velocities into one desired force per actuator, then into what
 * an MR damper can deliver. trans_beta runs the sequence: it stores the desired forces in
 * SemiActiveState, has the switches set from them, and solves each damper for its current. The
 * tables carry state between steps (base gains, last displacements, rewritten gain column), so
 * steps must run in order from step 1.
 */
#include "dynsolve/core/activecontrol/semiactive.h"

#include <cmath>
#include <vector>

#include "structure/casefiles/message_log.h"
#include "platform/recio/recio.h"

namespace dyn {

namespace {

// An unknown number outside 1..size, such as 0, reads as 0 instead of indexing the vector.
double at_dof(Vec1<const double> v, int32_t dof)
{
    return (dof >= 1 && std::size_t(dof) <= v.size()) ? v(std::size_t(dof)) : 0.0;
}

}  // namespace

// A limit of 0 forces the gain to 0; it does not mean "no limit" as it does in ForceLimit.
double NONLINEAR_GAIN_LIMIT(const double& x, const double& limit)
{
    if (std::abs(x) > limit) return x < 0.0 ? -limit : limit;
    return x;
}

void MR_DAMPER_FORCE(const double& f, const double& base, const double& a1, const double& a2,
                     const int32_t& sw, double& command, double& current)
{
    const double sigma = f < 0.0 ? -1.0 : 1.0;
    command = f;
    if (sw > 0) {
        if (a2 != 0.0) {
            // The larger root of a2 I² + a1 I + (base - |f|) = 0. With a2 = 1, a1 = 2, base = 3, f
            // = -11: D = 36, I = 2, command = -11. A negative D or a root not above 0 falls
            // through to the zero-current force.
            const double D = a1 * a1 - 4.0 * a2 * (base - std::abs(f));
            if (D >= 0.0) {
                const double I = (std::sqrt(D) - a1) / (2.0 * a2);
                if (I > 0.0) {
                    current = I;
                    command = sigma * (a2 * I * I + a1 * I + base);
                    return;
                }
            }
        } else if (a1 != 0.0) {
            double I = (std::abs(f) - base) / a1;
            if (I < 0.0) I = 0.0;
            current = I;
            command = sigma * (a1 * I + base);
            return;
        }
    }
    current = 0.0;
    command = sigma * base;
}

void MR_DAMPER_SWITCH(const int32_t& n, const int32_t& c, ActiveControlTables& t, Vec1<const double> vel)
{
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t dof = t.SemiActiveNodes(2, k, c), end = t.SemiActiveNodes(3, k, c);
        const int32_t d = t.SemiActiveNodes(4, k, c);
        // A direction code outside 1..3 gives a zero force, hence switch +1, as does a node at
        // rest.
        const double dir = (d >= 1 && d <= 3) ? t.ActuatorDirection(d, k, c) : 0.0;
        float f = float(t.SemiActiveState(1, k, c) * dir);
        if (end != 1) f = -f;
        const float v = float(at_dof(vel, dof));
        t.SemiActiveNodes(5, k, c) = (v * f <= 0.0f) ? 1 : -1;
    }
}

void trans_beta(const int32_t& c, ActiveControlTables& t, Vec1<const double> qv, Vec1<const double> yd,
                Vec1<const double> yv, Vec1<double> u, const int32_t& step, Vec1<const double> disp,
                Vec1<const double> vel)
{
    const ControllerRecord& r = t.controllers(c);
    const int32_t T = t.SemiActiveType[std::size_t(c - 1)];
    const int32_t n_m = r.n_m, n_s = r.n_s, L = r.L;
    const int32_t kshow = T > 0 ? T : 0;
    for (int32_t j = 1; j <= n_m; ++j) u(j) = 0.0;
    int32_t s_star = t.SemiActiveSetting(3, c);
    if (s_star == 0) s_star = 1;

    // Output feedback: the gains act on the sensor readings, and qv enters only later through the
    // damper's base force.
    if (T <= 0 || T >= 4) {
        for (int32_t j = 1; j <= n_m; ++j) {
            double dpart = 0.0, vpart = 0.0;
            for (int32_t s = 1; s <= n_s; ++s) dpart += t.DispGain(j, s, c) * yd(s);
            for (int32_t s = 1; s <= n_s; ++s) vpart += t.VelGain(j, s, c) * yv(s);
            t.SemiActiveState(1, j, c) = vpart + dpart;
        }
    } else {
        const std::size_t col = std::size_t(L + s_star);
        // When the control-mode column does not exist, the gain update is skipped and the sum
        // below uses StateGain as it stands.
        const bool column_ok = s_star >= 1 && s_star <= L && col <= t.StateGain.n2;
        if (step == 1) {
            if (t.SemiActiveParams(2, 1, c) == 0.0) {
                t.SemiActiveParams(2, 1, c) = double(0.01f);
                log_text("エラー：目標点推定数が0となっている。ここでは、0.01に変更する");
            }
            for (int32_t j = 1; j <= n_m; ++j) {
                // Slot 10 keeps the base gain because the column itself is overwritten below;
                // scaling the column directly would compound the factor from step to step. The
                // column must still hold its set-up values when step 1 runs.
                t.SemiActiveState(10, j, c) = column_ok ? t.StateGain(j, col, c) : 0.0;
                if (T == 1) t.SemiActiveState(9, j, c) = 0.0;
            }
        }
        const double p2 = t.SemiActiveParams(2, 2, c), p3 = t.SemiActiveParams(2, 3, c);
        const double p4 = t.SemiActiveParams(2, 4, c);
        for (int32_t j = 1; j <= n_m && column_ok; ++j) {
            const int32_t dof = t.SemiActiveNodes(2, j, c);
            const double G0 = t.SemiActiveState(10, j, c);
            double x = 0.0, v = 0.0;
            if (T == 1) {
                const double ud = at_dof(disp, dof);
                const double p = t.SemiActiveState(9, j, c) * ud;
                t.SemiActiveState(9, j, c) = ud;
                // The gain changes only when the displacement has changed sign since the previous
                // step; otherwise the last one stays in force. Slot 9 starts at 0, so step 1 never
                // changes it.
                if (!(p < 0.0)) continue;
                v = at_dof(vel, dof);
                x = NONLINEAR_GAIN_LIMIT(G0 * (1.0 + p2 * std::abs(v)), p3);
            } else {
                v = T == 2 ? at_dof(vel, dof) : at_dof(disp, dof);
                // With G0 = 10, p2 = 0.5, p3 = 0.25 and v = -2 the factor is (0.5 + 0.5) · 2 + 1 =
                // 3, so the gain is 30 before the limit p4.
                x = NONLINEAR_GAIN_LIMIT(G0 * ((p3 * std::abs(v) + p2) * std::abs(v) + 1.0), p4);
            }
            log_format("(A,I4,7F12.5)", "trans_beta", kshow, x, G0, p2, p3, p4, v, std::abs(v));
            t.StateGain(j, col, c) = x;
        }
        for (int32_t j = 1; j <= n_m; ++j) {
            double sum = 0.0;
            for (int32_t s = 1; s <= L && std::size_t(L + s) <= t.StateGain.n2; ++s)
                sum += t.StateGain(j, std::size_t(L + s), c) * qv(s);
            t.SemiActiveState(1, j, c) = sum;
        }
    }

    // A negative T returns before the damper stage, leaving the switches and the currents in slot
    // 2 untouched. T = 0 goes on through the damper.
    if (T < 0) {
        for (int32_t j = 1; j <= n_m; ++j) u(j) = t.SemiActiveState(1, j, c);
        return;
    }
    // Must follow the writing of slot 1, since the switch compares the sign of this step's desired
    // force with the velocity.
    MR_DAMPER_SWITCH(n_m, c, t, vel);
    const double C0 = t.SemiActiveParams(1, 1, c), a0 = t.SemiActiveParams(1, 2, c);
    const double a1 = t.SemiActiveParams(1, 3, c), a2 = t.SemiActiveParams(1, 4, c);
    const double q = (s_star >= 1 && s_star <= L) ? qv(s_star) : 0.0;
    const double base = a0 + std::abs(C0 * q);
    for (int32_t j = 1; j <= n_m; ++j) {
        double command = 0.0, current = 0.0;
        MR_DAMPER_FORCE(t.SemiActiveState(1, j, c), base, a1, a2, t.SemiActiveNodes(5, j, c), command, current);
        t.SemiActiveState(2, j, c) = current;
        u(j) = command;
    }
}

}  // namespace dyn
