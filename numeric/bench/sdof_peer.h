// numeric/bench/sdof_peer.h
// The peer of the benchmarks of response spectra: the usual exact-step loop
// (Nigam and Jennings' piecewise-exact recurrence for a ground acceleration
// linear between the samples), one period at a time on one thread, in single
// precision, with the step matrices of num::NJ_STEP_COEFFICIENTS, and the
// peaks of the relative displacement, the relative velocity and the absolute
// acceleration 2hω·v + ω²·x. Benchmarks only.
#pragma once

#include <algorithm>
#include <cmath>

#include "numeric/spectral/sdof.h"

namespace num::bench {

struct SdofPeaks {
    float disp = 0.0f, vel = 0.0f, acc = 0.0f;
};

inline SdofPeaks exact_step_peaks(const float* a, int N, float dt, float T, float h)
{
    const double omega = 6.283185307179586 / double(T);
    double c[8];
    num::NJ_STEP_COEFFICIENTS(omega, double(h), double(dt), c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
    const float a11 = float(c[0]), a12 = float(c[1]), a21 = float(c[2]), a22 = float(c[3]);
    const float b11 = float(c[4]), b12 = float(c[5]), b21 = float(c[6]), b22 = float(c[7]);
    const float damp = float(2.0 * double(h) * omega), stiff = float(omega * omega);
    SdofPeaks p;
    float x = 0.0f, v = 0.0f;
    for (int i = 0; i + 1 < N; ++i) {
        const float xn = a11 * x + a12 * v + b11 * a[i] + b12 * a[i + 1];
        const float vn = a21 * x + a22 * v + b21 * a[i] + b22 * a[i + 1];
        x = xn;
        v = vn;
        p.disp = std::max(p.disp, std::fabs(x));
        p.vel = std::max(p.vel, std::fabs(v));
        p.acc = std::max(p.acc, std::fabs(damp * v + stiff * x));
    }
    return p;
}

}  // namespace num::bench
