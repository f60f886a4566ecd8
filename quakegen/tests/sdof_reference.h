// quakegen/tests/sdof_reference.h
// The independent reference of the fitting tests: the oscillator's peak
// response integrated step by step, owing nothing to the generator's
// exact-step kernel.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace qg::testref {

// Peak absolute acceleration of the oscillator by average-acceleration
// Newmark with m sub-steps per sample step, from rest, at the sample instants.
inline double newmark_sa(const std::vector<float>& a, double dt, double T, double h, int m)
{
    const double w = 2.0 * M_PI / T, c = 2.0 * h * w, k = w * w, s = dt / m;
    const double keff = k + 2.0 * c / s + 4.0 / (s * s);
    double x = 0, v = 0, acc = -double(a[0]), peak = 0;
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        for (int j = 1; j <= m; ++j) {
            const double load = -(double(a[i]) + (double(a[i + 1]) - double(a[i])) * j / m);
            const double xn = (load + (4.0 / (s * s)) * x + (4.0 / s) * v + acc + c * ((2.0 / s) * x + v)) / keff;
            const double vn = 2.0 * (xn - x) / s - v;
            acc = 4.0 * (xn - x) / (s * s) - 4.0 * v / s - acc;
            x = xn;
            v = vn;
        }
        peak = std::max(peak, std::fabs(c * v + k * x));
    }
    return peak;
}

}  // namespace qg::testref
