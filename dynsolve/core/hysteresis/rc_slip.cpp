// dynsolve/core/hysteresis/rc_slip.cpp
#include "dynsolve/core/hysteresis/rc_slip.h"

#include <cmath>

#include "dynsolve/core/hysteresis/spring_records.h"

namespace dyn {

// Advances a one-sided slip spring by one step, with stiffness k and force Q kept by the caller
// between calls. State -1 sets up the break points; afterwards (h2, h1) and (h4, h3) bound state
// 1, and states 0 and 2 lie beyond them. A step that crosses a break stops there, and dx returns
// only the part used. ASYM_TENSION_SLIP_RULE works the same way with the slopes arranged
// differently.
void ASYM_COMP_SLIP_RULE(double& k, std::int32_t& state, const double& K1, const double& K2, const double& K3,
                         const double& p4, const double& p5, double& dx, double& Q, const double& delta,
                         double& h1, double& h2, double& h3, double& h4)
{
    if (state == -1) {
        h2 = -std::abs(p4);
        h1 = K1 * h2;
        h3 = -std::abs(p5);
        h4 = (h3 - K1 * h2) / K2 + h2;
        k = K1;
        // K1 = 1, K2 = 100, p4 = 2 and p5 = 52 give the breaks (-2, -2) and (-2.5, -52).
        state = 0;
        Q = 0.0;
    }
    const double f = Q + k * dx;
    auto land = [&](std::int32_t to, double F, double Kn, double at) {
        state = to;
        Q = F;
        k = Kn;
        dx = at - delta;
    };
    switch (state) {
    case 1:
        if (dx > 0.0 && f > h1) return land(0, h1, K1, h2);
        if (dx <= 0.0 && f < h3) return land(2, h3, K3, h4);
        break;
    case 2:
        if (dx > 0.0) {
            // The unloading line of slope K2 through the current point meets
            // the slip line Q = K1 delta at the new contact point.
            dx = 0.0;
            k = K2;
            h4 = delta;
            h3 = Q;
            // With those slopes, reversing at delta = -10.5 and Q = -60 puts the contact at -10.
            h2 = finite_quotient(Q - K2 * delta, K1 - K2, h2);
            h1 = K1 * h2;
            state = 1;
            return;
        }
        break;
    default:
        if (dx < 0.0 && delta + dx < h2) return land(1, h1, K2, h2);
        break;
    }
    Q = f;
}

void ASYM_TENSION_SLIP_RULE(double& k, std::int32_t& state, const double& K1, const double& K2, const double& K3,
                            const double& p4, const double& p5, double& dx, double& Q, const double& delta,
                            double& h1, double& h2, double& h3, double& h4)
{
    if (state == -1) {
        h1 = p5;
        h2 = p5 / K1;
        h3 = -std::abs(p4);
        h4 = h3 / K1;
        k = K1;
        // Starts on the steep branch between both breaks, unlike the compression rule, which
        // starts on its slip line.
        state = 1;
        Q = 0.0;
    }
    const double f = Q + k * dx;
    auto land = [&](std::int32_t to, double F, double Kn, double at) {
        state = to;
        Q = F;
        k = Kn;
        dx = at - delta;
    };
    switch (state) {
    case 1:
        if (dx > 0.0 && f > h1) return land(0, h1, K3, h2);
        if (dx <= 0.0 && f < h3) return land(2, h3, K2, h4);
        break;
    case 2:
        if (dx > 0.0) {
            // The unloading line of slope K1 through the current point meets
            // the slip line of slope K3 through the slip point.
            dx = 0.0;
            k = K1;
            h3 = Q;
            h4 = delta;
            // Uses the old h1 and h2, so both are replaced only afterwards.
            const double x = finite_quotient(h1 - Q + K1 * delta - h2 * K3, K1 - K3, h2);
            h1 = K1 * (x - delta) + Q;
            h2 = x;
            state = 1;
            return;
        }
        break;
    default:
        if (dx < 0.0 && delta + dx < h2) return land(1, h1, K1, h2);
        break;
    }
    Q = f;
}

}  // namespace dyn
