// structure/hysteresis/cable_rule.cpp
#include "structure/hysteresis/cable_rule.h"

namespace dyn {

namespace {
constexpr double SLACK_FACTOR = static_cast<double>(1e-6f);
}

void CABLE_RULE(int32_t& state, double& k, double& N, double& X, const double& Ty, const double& Nc,
                const double& k0, const double& k2, const double& D0, double& delta)
{
    if (state < 0 || state > 2) {
        state = 0;
        k = k0;
        X = Ty;
    }
    switch (state) {
    case 0: {
        const double T = N + k * delta;
        if (delta > 0.0) {
            if (T < X) {
                N = T;
            } else {
                state = 1;
                // (T - X) / k is the elongation left over past the yield point, now taken on k2: X
                // = 100, k = 10, k2 = 1 and T = 120 give N = 102. k must still hold the elastic
                // value here.
                N = X + k2 * (T - X) / k;
                k = k2;
            }
        } else if (T > Nc) {
            N = T;
        } else {
            // The elongation at which the force reached Nc within the step.
            state = 2;
            // With N = 10, Nc = 0, k = 10, D0 = 5 and delta = -3, T is -20 and the slack point is
            // 5 - 3 + 2 = 4.
            X = D0 + delta - (T - Nc) / k;
            k = SLACK_FACTOR * k0;
            N = Nc;
        }
        break;
    }
    case 1: {
        const double T = N + k * delta;
        if (delta >= 0.0) {
            N = T;
        } else {
            state = 0;
            X = N;
            delta = k * delta / k0;
            N = T;
            k = k0;
        }
        break;
    }
    default:  // 2, slack
        if (D0 + delta > X) {
            state = 0;
            // X is still the slack elongation here; below it turns back into a yield force, so
            // delta has to be cut first.
            delta = X - D0;
            k = k0;
            X = Ty + k2 * (X - Ty / k0);
        }
        break;
    }
}

}  // namespace dyn
