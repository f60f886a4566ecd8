// structure/hysteresis/rc_slip.cpp
#include "structure/hysteresis/rc_slip.h"

#include <cmath>

#include "structure/hysteresis/spring_records.h"

namespace dyn {

namespace {

// Both rules on one body. A slip line of slope k_slip through the slip
// point (h2, h1), a middle line of slope k_mid (contact in rule 38, elastic
// in rule 39) and a yield line of slope k_yield from the yield point (h4, h3).
// State 0 slips, 1 is on the middle line, 2 yields; any other state counts
// as 0.
void asym_slip(double& k, std::int32_t& state, double k_slip, double k_mid, double k_yield, double& dx, double& Q,
               double delta, double& h1, double& h2, double& h3, double& h4)
{
    const double f = Q + k * dx;
    // Onto a break point: the deformation lands exactly on it.
    auto land = [&](std::int32_t to, double F, double Kn, double at) {
        state = to;
        Q = F;
        k = Kn;
        dx = at - delta;
    };
    switch (state) {
    case 1:
        if (dx > 0.0 && f > h1) return land(0, h1, k_slip, h2);
        if (dx <= 0.0 && f < h3) return land(2, h3, k_yield, h4);
        break;
    case 2:
        if (dx > 0.0) {
            // Unloading from yield drops the step's increment and moves the
            // slip point to where the middle line through the current point
            // meets the slip line.
            dx = 0.0;
            k = k_mid;
            h3 = Q;
            h4 = delta;
            const double x = finite_quotient(h1 - Q + k_mid * delta - h2 * k_slip, k_mid - k_slip, h2);
            h1 = k_mid * (x - delta) + Q;
            h2 = x;
            state = 1;
            return;
        }
        break;
    default:
        if (dx < 0.0 && delta + dx < h2) return land(1, h1, k_mid, h2);
        break;
    }
    Q = f;
}

}  // namespace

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
        state = 0;
        Q = 0.0;
    }
    // The slip line runs through the origin; the contact point is where the
    // clearance closes.
    asym_slip(k, state, K1, K2, K3, dx, Q, delta, h1, h2, h3, h4);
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
        state = 1;
        Q = 0.0;
    }
    asym_slip(k, state, K3, K1, K2, dx, Q, delta, h1, h2, h3, h4);
}

}  // namespace dyn
