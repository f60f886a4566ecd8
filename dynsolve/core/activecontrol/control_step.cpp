/*
 * Computes the control forces of each time step and adds them to the load vector.
 * ACTIVE_CONTROL_FORCES takes the controllers in turn: it advances the delay slot, samples the
 * sensors, forms the commands, passes them through the delay ring and the limits, and applies the
 * result to both ends of each actuator. The slot, the ring and ControlForce carry over from step
 * to step, so the routine must run once per step, after RESET_CONTROL_STATE. WRITE_CONTROL_OUTPUT
 * then reports the forces left in the tables.
 */
#include "dynsolve/core/activecontrol/control_step.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dynsolve/core/activecontrol/brace_transfer.h"
#include "dynsolve/core/activecontrol/semiactive.h"
#include "structure/casefiles/message_log.h"
#include "platform/recio/recio.h"

namespace dyn {

namespace {

// The set-up stores 0 for a restrained direction, which fails here, so it reads as 0.0 and takes
// no load.
bool valid_dof(int32_t dof, std::size_t n) { return dof >= 1 && std::size_t(dof) <= n; }

double at_dof(Vec1<const double> v, int32_t dof) { return valid_dof(dof, v.size()) ? v(std::size_t(dof)) : 0.0; }

// Commands of controller c by its kind and model type; false when the
// model type names no force routine (the controller then delivers nothing).
bool control_commands(const int32_t c, ActiveControlTables& t, Vec1<const double> yd, Vec1<const double> yv,
                      Vec1<double> u, const int32_t step, Vec1<const double> disp, Vec1<const double> vel)
{
    const ControllerRecord& r = t.controllers(c);
    if (r.model_type != 1 && r.model_type != 2) return false;
    const bool modal = r.model_type == 1;
    if (modal && r.kind == 2) {
        std::vector<double> qv(std::size_t(std::max(r.L, 1)), 0.0);
        // With control type 0 the modal velocities stay zero and are passed on as zeros. The
        // length of at least 1 keeps qv non-empty when L is 0.
        if (t.SemiActiveType[std::size_t(c - 1)] > 0) {
            for (int32_t i = 1; i <= r.L; ++i) {
                double s = 0.0;
                for (int32_t j = 1; j <= r.n_s; ++j) s += t.ReducedMatrix(i, j, c) * yv(j);
                qv[std::size_t(i - 1)] = s;
            }
        }
        trans_beta(c, t, Vec1<const double>(qv), yd, yv, u, step, disp, vel);
        return true;
    }
    // Linear feedback: gains 2 and 3 on a displacement of 0.1 and a velocity of 0.2 give 0.2 + 0.6
    // = 0.8. The gains keep their sign from the file.
    for (int32_t k = 1; k <= r.n_m; ++k) {
        double s = 0.0;
        for (int32_t j = 1; j <= r.n_s; ++j) s += t.DispGain(k, j, c) * yd(j);
        for (int32_t j = 1; j <= r.n_s; ++j) s += t.VelGain(k, j, c) * yv(j);
        u(k) = s;
    }
    if (modal && r.kind == 3 && r.method == 1) BRACE_FORCE_TRANSFER(c, r.n_m, t, u);
    return true;
}

}  // namespace

// With N = 3 the slots run 1, 2, 3, 1. With N = 0 the slot stays at 1, and CONTROL_DELAY passes
// the command straight through.
int32_t ADVANCE_DELAY_SLOT(const int32_t& delay_type, const int32_t& N, int32_t& slot)
{
    if (delay_type == 0) {
        slot = 0;
        return 0;
    }
    int32_t S = slot + 1;
    if (S > N) S = 1;
    slot = S;
    return S;
}

// The slot is read before it is overwritten, so it yields the command of N steps ago. With N = 3,
// step 4 delivers u1 and step 5 u2. Type 2 instead holds u1 over steps 4 to 6 and takes u4 at step
// 7, so force must be storage that keeps its value between calls.
void CONTROL_DELAY(const int32_t& delay_type, const int32_t& N, const int32_t& slot, const double& u,
                   double& force, const std::function<double&(int32_t)>& ring)
{
    if (delay_type == 0 || N <= 0) {
        force = u;
        return;
    }
    if (delay_type == 2) {
        // Slot 1 was written N steps ago: the held force is that command.
        if (slot == 1) force = ring(1);
        ring(slot) = u;
        return;
    }
    force = ring(slot);
    ring(slot) = u;
}

// A zero limit or power-loss time means none is set. With limit 300, -500 becomes -300. At exactly
// the loss time the force still acts.
double LIMIT_CONTROL_FORCE(const double& F, const double& limit, const double& power_loss, const double& t)
{
    if (power_loss != 0.0 && t > power_loss) return 0.0;
    if (limit != 0.0 && limit < std::abs(F)) return F > 0.0 ? limit : -limit;
    return F;
}

void ACTIVE_CONTROL_FORCES(const ActiveControlCounts& n, ActiveControlTables& t, Vec1<const double> disp,
                           Vec1<const double> vel, Vec1<double> load, const double& time, const int32_t& step)
{
    const std::size_t na = std::size_t(std::max(n.nact, 1)), ns = std::size_t(std::max(n.nsens, 1));
    std::vector<double> yd(ns), yv(ns), u(na);
    for (int32_t c = 1; c <= n.NC; ++c) {
        ControllerRecord& r = t.controllers(c);
        const int32_t N = std::max(r.delay_steps, 0);
        const int32_t S = ADVANCE_DELAY_SLOT(r.delay_type, N, r.delay_slot);
        for (int32_t j = 1; j <= r.n_s; ++j) {
            t.SensorVel(j, c) = at_dof(vel, t.SensorMap(3, j, c));
            t.SensorDisp(j, c) = at_dof(disp, t.SensorMap(2, j, c));
            yd[std::size_t(j - 1)] = t.SensorDisp(j, c);
            yv[std::size_t(j - 1)] = t.SensorVel(j, c);
        }
        // u is shared by all controllers, so the commands of the previous one must not remain in
        // it.
        std::fill(u.begin(), u.end(), 0.0);
        if (control_commands(c, t, Vec1<const double>(yd), Vec1<const double>(yv), Vec1<double>(u), step, disp,
                             vel)) {
            const double loss = t.PowerLossTime[std::size_t(c - 1)];
            for (int32_t k = 1; k <= r.n_m; ++k) {
                CONTROL_DELAY(r.delay_type, N, S, u[std::size_t(k - 1)], t.ControlForce(k, c),
                              [&](int32_t s) -> double& { return t.DelayBuffer(k, c, s); });
            }
            // Limiting comes after the delay: the ring keeps the full commands, and power loss is
            // judged at the time of delivery.
            for (int32_t k = 1; k <= r.n_m; ++k)
                t.ControlForce(k, c) = LIMIT_CONTROL_FORCE(t.ControlForce(k, c), t.ForceLimit(k, c), loss, time);
            for (int32_t k = 1; k <= r.n_m; ++k) {
                const double F = t.ControlForce(k, c);
                for (int d = 1; d <= 3; ++d) {
                    // The ends get equal and opposite loads. F = 100 along (0.6, 0, 0.8) adds 60
                    // and 80 at the i end and subtracts them at the j end.
                    const double f = t.ActuatorDirection(d, k, c) * F;
                    const int32_t i_dof = t.ActuatorMap(1 + d, k, c), j_dof = t.ActuatorMap(5 + d, k, c);
                    if (valid_dof(i_dof, load.size())) load(std::size_t(i_dof)) += f;
                    if (valid_dof(j_dof, load.size())) load(std::size_t(j_dof)) -= f;
                }
            }
        }
        std::vector<double> shown;
        for (int32_t k = 1; k <= std::min(r.n_m, 4); ++k) shown.push_back(t.ControlForce(k, c));
        log_format("(A,I3,A,I3,A,I3,A,4F12.2)", "Active Control Number:", c, "  Reduced Order Model:",
                   r.model_type, "  Control Method:", r.kind, "  Active Force:", shown);
    }
}

void RESET_CONTROL_STATE(const ActiveControlCounts& n, ActiveControlTables& t)
{
    if (n.NC < 1) return;
    std::fill(t.SensorDisp.v.begin(), t.SensorDisp.v.end(), 0.0);
    std::fill(t.SensorVel.v.begin(), t.SensorVel.v.end(), 0.0);
    std::fill(t.DelayBuffer.v.begin(), t.DelayBuffer.v.end(), 0.0);
    // From slot 0 the first step moves to slot 1, where the cleared ring gives zero force.
    for (int32_t c = 1; c <= n.NC; ++c) t.controllers(c).delay_slot = 0;
}

void WRITE_CONTROL_OUTPUT(const ActiveControlCounts& n, const ActiveControlTables& t, Vec1<const double> disp,
                          const int32_t& on_forces, const int32_t& unit_forces, const int32_t& on_elong,
                          const int32_t& unit_elong, const int32_t& result_code)
{
    if (result_code != 0 || n.NC <= 0) return;
    if (on_forces == 1) {
        std::vector<float> rec;
        for (int32_t c = 1; c <= n.NC; ++c)
            for (int32_t k = 1; k <= t.controllers(c).n_m; ++k) rec.push_back(float(t.ControlForce(k, c)));
        recio::write_record(unit_forces, rec);
    }
    if (on_elong == 1) {
        std::vector<float> rec;
        for (int32_t c = 1; c <= n.NC; ++c)
            for (int32_t k = 1; k <= t.controllers(c).n_m; ++k) {
                // Relative displacement of j against i along the actuator: 0.03 and 0.01 in x with
                // direction (1, 0, 0) give 0.02. Values run by controller, then actuator, as in
                // the force record.
                double e = 0.0;
                for (int d = 1; d <= 3; ++d)
                    e += (at_dof(disp, t.ActuatorMap(5 + d, k, c)) - at_dof(disp, t.ActuatorMap(1 + d, k, c))) *
                         t.ActuatorDirection(d, k, c);
                rec.push_back(float(e));
            }
        recio::write_record(unit_elong, rec);
    }
}

}  // namespace dyn
