// statsolve/core/members/static_isolator.cpp
#include "statsolve/core/members/static_isolator.h"

#include <cmath>

#include "structure/elements/rubber_laws.h"
#include "statsolve/core/members/law_steps.h"

namespace statsolve {

bool LINE_INTERSECTION(const double& y1, const double& x1, const double& slope1, const double& y2,
                       const double& x2, const double& slope2, double& y, double& x)
{
    // This also catches two level lines, so the division by slope1 in the next branch never meets
    // a zero. On false, y and x keep what the caller put in them.
    if (slope1 == slope2) return false;
    if (slope2 == 0.0) {
        // A force level: met where the first line reaches it, exactly at y2.
        x = x1 + (y2 - y1) / slope1;
        y = y2;
        return true;
    }
    x = (y2 - y1 + slope1 * x1 - slope2 * x2) / (slope1 - slope2);
    y = y1 + slope1 * (x - x1);
    return true;
}

// States: negative before the first call, 0 on the k1 line between the two band edges, 1 yielding
// upward, 2 yielding downward. Both du and x are written: x becomes the deformation reached, and a
// reversal shortens du.
void ISO_BILINEAR_UPDATE(const double& k1, const double& k2, const double& Qy, double& du, double& force,
                         double& x, double& upper_force, double& upper_def, double& lower_force, double& lower_def,
                         double& tangent, int32_t& state)
{
    if (state < 0) {
        tangent = k1;
        force = 0.0;
        upper_force = Qy;
        lower_force = -Qy;
        upper_def = Qy / k1;
        lower_def = -Qy / k1;
        state = 0;
        x = 0.0;
    }
    // The stiffness is taken before any branch changes tangent, since the trial force and the
    // corrections below must use the slope the step began with.
    const double k = tangent;
    const double F0 = force, x0 = x;
    const double Ft = F0 + k * du;
    const bool downward = state == 1 && du < 0.0;
    const bool upward = state == 2 && du > 0.0;
    if (downward || upward) {
        // The far band edge is where the k1 line from the reversal point
        // reaches the force 2 Qy away.
        const double far_force = downward ? F0 - 2.0 * Qy : F0 + 2.0 * Qy;
        // The reversal point becomes one band edge and the point 2 Qy away the other. With k1 =
        // 10, Qy = 20 and a downward reversal at force 50, x = 8, the lower edge lies at force 10,
        // x = 8 - 40 / 10 = 4.
        double edge_force = far_force, edge_def = x0;
        LINE_INTERSECTION(F0, x0, k1, far_force, x0, 0.0, edge_force, edge_def);
        if (downward) {
            upper_force = F0, upper_def = x0;
            lower_force = edge_force, lower_def = edge_def;
        } else {
            lower_force = F0, lower_def = x0;
            upper_force = edge_force, upper_def = edge_def;
        }
        force = F0 + k * du;
        tangent = k1;
        state = 0;
        // The force has moved by the old slope k, so du is cut to the deformation that gives the
        // same change on k1. With k = 1, k1 = 10 and du = -0.5 the force falls by 0.5 and du
        // becomes -0.05, which keeps force and x on the unloading line.
        du = k * du / k1;
        x = x0 + du;
        return;
    }
    x = x0 + du;
    // The part of the trial force beyond the edge is turned back into deformation and laid on k2.
    // From force 95 with k = 10, k2 = 1, edge 100 and du = 1, Ft is 105; the excess 5 is a
    // deformation of 0.5, so the force ends at 100.5.
    auto yield = [&](double edge, int32_t next) {
        force = edge + (Ft - edge) / k * k2;
        tangent = k2;
        state = next;
    };
    switch (state) {
    case 1:
    case 2: force = Ft; return;
    default:
        // Reaching an edge exactly already counts as yielding. A zero increment takes the else
        // branch with Ft equal to the old force.
        if (du > 0.0) {
            if (Ft >= upper_force) yield(upper_force, 1);
            else force = Ft;
        } else {
            if (Ft <= lower_force) yield(lower_force, 2);
            else force = Ft;
        }
        return;
    }
}

void ISO_HYSTERESIS_STEP(const double& k1_0, const double& k2_0, const double& Qy_0, double& k1, double& k2,
                         double& Qy, double& amplitude, double& amplitude_force, double& du, double& force,
                         double& x, double& upper_force, double& upper_def, double& lower_force, double& lower_def,
                         double& tangent, int32_t& state, const dyn::IsolationRecord& devices, const double& Hr,
                         const double& D, const int& device, const double& Kd, const double& Qd,
                         const double& ratio, const double& sum_abs_cos, const double& sum_cos2)
{
    // The state word is left negative on purpose: ISO_BILINEAR_UPDATE needs it to set up the
    // force, band edges and tangent from these starting values.
    if (state < 0) {
        k1 = k1_0;
        k2 = k2_0;
        Qy = Qy_0;
        amplitude = Qy_0 / k1_0;
        amplitude_force = Qy_0;
    }
    const bool reversal = (state == 1 && du < 0.0) || (state == 2 && du > 0.0);
    // Parameters change only at a reversal from yielding that lies beyond the largest amplitude so
    // far; after a reversal at 25, one at -20 keeps them. This must precede ISO_BILINEAR_UPDATE,
    // which places the new band edge with k1 and Qy, and x must still be the deformation before
    // the increment.
    if (reversal && std::abs(x) > amplitude) {
        amplitude = std::abs(x);
        amplitude_force = std::abs(force);
        dyn::RUBBER_BILINEAR_PARAMETERS(k1, k2, Qy, devices, Hr, D, device, amplitude, amplitude_force, Kd, Qd,
                                        ratio, sum_abs_cos, sum_cos2);
    }
    ISO_BILINEAR_UPDATE(k1, k2, Qy, du, force, x, upper_force, upper_def, lower_force, lower_def, tangent, state);
}

namespace {

// One bilinear spring of a bearing: its loop and its state word.
struct LoopSpring {
    dyn::SpringLoopRecord r;
    int32_t state = 0;
};

}  // namespace

void ISOLATOR_SPRINGS_STATIC(const std::int32_t& law, dyn::IsolatorState& s, const double& dy, const double& dz,
                             const double& y, const double& z, const dyn::MultiSpringDirections& d,
                             const dyn::IsolationRecord& devices, const double& Hr, const double& D, const int& device,
                             const double& Kd, const double& Qd, const double& ratio, double& Fy, double& Fz)
{
    const dyn::MultiSpringProperties& p = s.props;
    Fy = 0.0;
    Fz = 0.0;
    for (int i = 1; i <= d.n; ++i) {
        // Each spring sees the movement projected on its own direction, and its force is projected
        // back the same way. For c = 0.6, s = 0.8, dy = 1 and dz = 2 the step is 2.2; a force of
        // 10 then adds 6 to Fy and 8 to Fz.
        double step = dy * d.c(i) + dz * d.s(i);
        double x = y * d.c(i) + z * d.s(i);
        dyn::SpringLoopRecord& r = s.spring(i);
        if (law == 3) {
            dyn::KikuchiLoop& k = s.kikuchi(i);
            dyn::KIKUCHI_SPRING_STEP(s.state(i), p.k1, p.k2, p.Qy, step, x, k, devices, Hr, D, device, Kd, Qd, ratio,
                                     d.sum_abs_cos, d.sum_cos2);
            // The loop's results are copied to the common record because the sums below read the
            // force from there under every law.
            r.force = k.force;
            r.tangent = k.tangent;
        } else {
            // The bilinear loops end on their law at x + step, a reversal
            // from a yielding branch included.
            LoopSpring one{r, s.state(i)};
            // Two states count as the same branch when both the state word and the tangent agree.
            STEP_ON_THE_LAW(
                one, [](const LoopSpring& a, const LoopSpring& b) { return a.state == b.state && a.r.tangent == b.r.tangent; },
                [&](LoopSpring& q, double from, double share) {
                    // Both from and share are fractions of the whole step: with step 0.4, from
                    // 0.25 and share 0.5, part is 0.2 and starts at x + 0.1. The rules overwrite
                    // part and at, so these are fresh locals and step and x stay intact.
                    double part = share * step, at = x + from * step;
                    // Law 2 works on the spring's own k1, k2 and Qy, which change with amplitude;
                    // the other laws read the bearing's fixed properties.
                    if (law == 2)
                        ISO_HYSTERESIS_STEP(p.k1, p.k2, p.Qy, q.r.k1, q.r.k2, q.r.Qy, q.r.amplitude, q.r.amplitude_force,
                                            part, q.r.force, at, q.r.upper_force, q.r.upper_def, q.r.lower_force,
                                            q.r.lower_def, q.r.tangent, q.state, devices, Hr, D, device, Kd, Qd, ratio,
                                            d.sum_abs_cos, d.sum_cos2);
                    else
                        ISO_BILINEAR_UPDATE(p.k1, p.k2, p.Qy, part, q.r.force, at, q.r.upper_force, q.r.upper_def,
                                            q.r.lower_force, q.r.lower_def, q.r.tangent, q.state);
                });
            // The record and its state word go back together, before the force is summed, so that
            // the next increment starts from a matching pair.
            r = one.r;
            s.state(i) = one.state;
        }
        Fy += r.force * d.c(i);
        Fz += r.force * d.s(i);
    }
}

void ISOLATOR_SUBELEMENT_LAW_STATIC(dyn::IsolatorSubelement& r, const dyn::MultiSpringDirections& d,
                                    const dyn::IsolationRecord& devices, const double& dy, const double& dz,
                                    const double& y, const double& z)
{
    double Fy = 0.0, Fz = 0.0;
    // The force sums are not passed on; what the call leaves behind is the moved spring states in
    // r.springs.
    ISOLATOR_SPRINGS_STATIC(r.law, r.springs, dy, dz, y, z, d, devices, r.Hr, r.D, r.device, r.Kd, r.Qd, r.ratio, Fy,
                            Fz);
}

void UPDATE_STATE_T05_STATIC(dyn::MemberData& member, const dyn::ElementData& e, dyn::IsolatorState& s,
                             Vec1<const double> du, Vec1<const double> u, const dyn::MultiSpringDirections& d,
                             const dyn::IsolationRecord& devices)
{
    // Element values: GK1 (G), GK2 (RIX), the device number (RIZ, to the
    // nearest integer), Hr (ASY), D (ASZ), Kd (AM1), Qd (AM2).
    const double ratio = e.RIX != 0.0 ? e.G / e.RIX : 0.0;
    // The cast truncates, so the added half makes a stored 2.9999 give 3 and not 2.
    const int device = static_cast<int>(e.RIZ + 0.5);
    // The bearing deforms by the difference of its two ends, components 8 and 9 less 2 and 3; u
    // holds the values before the increment.
    const double dy = du(8) - du(2), dz = du(9) - du(3);
    const double y = u(8) - u(2), z = u(9) - u(3);
    double Fy = 0.0, Fz = 0.0;
    ISOLATOR_SPRINGS_STATIC(e.NM_TYPE, s, dy, dz, y, z, d, devices, e.ASY, e.ASZ, device, e.AM1, e.AM2, ratio, Fy, Fz);
    // The sums are total forces, so they replace the stored values, with the same sign at both
    // ends.
    member.state_block(2) = member.state_block(8) = Fy;
    member.state_block(3) = member.state_block(9) = Fz;
}

}  // namespace statsolve
