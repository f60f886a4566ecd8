// structure/hysteresis/fibre_rule19.cpp
#include "structure/hysteresis/fibre_rule19.h"

#include <cmath>

namespace dyn {

namespace {

// The point where the elastic line from (e, s0) meets a yield branch through
// (ey, sy) of slope k2. A flat branch is met at its stress; a branch
// parallel to the elastic line (k2 = E, no yielding to speak of) is taken
// the same way, at the yield stress.
void meet_branch(double E, double k2, double sy, double ey, double e, double s0, double& e_out, double& s_out)
{
    if (k2 == 0.0 || E - k2 == 0.0) {
        s_out = sy;
        e_out = e + (sy - s0) / E;
    } else {
        e_out = (sy + E * e - ey * k2 - s0) / (E - k2);
        s_out = s0 + E * (e_out - e);
    }
}

}  // namespace

void FIBRE_RULE_19(Vec1<const double> /*fibre*/, double& k, int32_t& state, const double& E, const double& k2p,
                   const double& k2n, const double& sigy_p, const double& sigy_n, const double& sigma3,
                   double& delta, double& sigma, double& eps, double& epsy_p, double& epsy_n, double& eps3,
                   double& eps_hi, double& sig_hi, double& eps_lo, double& sig_lo)
{
    const auto virgin_band = [&] {
        eps_hi = epsy_p;
        sig_hi = sigy_p;
        eps_lo = epsy_n;
        sig_lo = sigy_n;
    };
    if (state < 0 || state > 3) {
        state = 0;
        k = E;
        eps = 0.0;
        epsy_p = sigy_p / E;
        epsy_n = sigy_n / E;
        eps3 = sigma3 / E;
        virgin_band();
        sigma = 0.0;
        delta = 0.0;
        return;
    }
    const double st = sigma + k * delta;
    const double s0 = sigma;
    // The step ends where the trial line meets the stress P; only the
    // strain that gets there is applied.
    const auto cut_at = [&](double P) {
        delta -= (st - P) / k;
        sigma = P;
    };

    switch (state) {
    case 0:
        if (delta > 0.0) {
            if (st >= sig_hi) {
                cut_at(sig_hi);
                k = k2p;
                state = 1;
            } else {
                sigma = st;
            }
        } else if (st <= sig_lo) {
            cut_at(sig_lo);
            k = k2n;
            state = 2;
        } else {
            sigma = st;
        }
        break;
    case 1:
        if (delta >= 0.0) {
            sigma = st;
        } else if (eps <= 0.0) {
            sigma = s0;
            delta = 0.0;
            k = E;
            eps_hi = eps;
            sig_hi = s0;
            meet_branch(E, k2n, sigy_n, epsy_n, eps, s0, eps_lo, sig_lo);
            state = 0;
        } else if (std::abs(eps - eps3) <= 0.00001) {
            sigma = s0;
            delta = 0.0;
            virgin_band();
            k = E;
            state = 0;
        } else {
            sigma = s0;
            delta = 0.0;
            eps_hi = eps;
            sig_hi = s0;
            eps_lo = eps3;
            sig_lo = sigma3;
            k = (s0 - sigma3) / (eps - eps3);
            state = 3;
        }
        break;
    case 2:
        if (delta <= 0.0) {
            sigma = st;
        } else {
            sigma = s0;
            delta = 0.0;
            k = E;
            eps_lo = eps;
            sig_lo = s0;
            meet_branch(E, k2p, sigy_p, epsy_p, eps, s0, eps_hi, sig_hi);
            state = 0;
        }
        break;
    default:  // 3
        if (delta > 0.0) {
            if (st >= sig_hi) {
                cut_at(sig_hi);
                // The step ends on the band's upper point, the strain where
                // yielding was left.
                eps = eps_hi - delta;
                k = k2p;
                state = 1;
            } else {
                sigma = st;
            }
        } else if (st <= sig_lo) {
            cut_at(sig_lo);
            virgin_band();
            k = E;
            state = 0;
        } else {
            sigma = st;
        }
        break;
    }
}

}  // namespace dyn
