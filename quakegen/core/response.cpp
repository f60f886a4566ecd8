#include "quakegen/core/response.h"

#include <algorithm>
#include <cmath>

#include "numeric/spectral/sdof.h"
#include "quakegen/core/transform.h"

namespace qg {

namespace {

void integrate(float dt, int N, Vec1<const float> a, Vec1<float> v, Vec1<float> d)
{
    if (N < 1) return;
    v(1) = 0.0f;
    d(1) = 0.0f;
    const float half = 0.5f * dt, third = dt * dt / 3.0f, sixth = dt * dt / 6.0f;
    for (int i = 1; i < N; ++i) {
        v(i + 1) = v(i) + half * (a(i) + a(i + 1));
        d(i + 1) = d(i) + dt * v(i) + third * a(i) + sixth * a(i + 1);
    }
}

}  // namespace

void BASELINE_CORRECTION(const float& dt, const int& N, const float& peak, Vec1<float> a, Vec1<float> v,
                         Vec1<float> d)
{
    if (N < 2 || !(dt > 0.0f)) return;
    integrate(dt, N, Vec1<const float>(a.data(), a.size()), v, d);
    const float T = float(N - 1) * dt;
    for (int i = 1; i <= N; ++i) {
        const float t = float(i - 1) * dt;
        d(i) = (3.0f * T - 2.0f * t) * t * t * d(i);
    }
    float S = (d(1) + d(N)) / 2.0f;
    for (int i = 2; i <= N - 1; ++i) S += d(i);
    const float T2 = T * T, T5 = T2 * T2 * T;
    const float c1 = 2.1538463f / T2 * (2.0f * v(N) - 15.0f * dt * S / T5);
    const float c0 = v(N) / T - 0.5f * T * c1;
    float m = 0.0f;
    for (int i = 1; i <= N; ++i) {
        a(i) = a(i) - c0 - c1 * (float(i - 1) * dt);
        m = std::max(m, std::fabs(a(i)));
    }
    // A wave of zeros has no peak to scale to: it stays as it is.
    if (!(m > 0.0f)) return;
    const float scale = peak / m;
    for (int i = 1; i <= N; ++i) a(i) = a(i) * scale;
}

void GROUND_MOTION_MAXIMA(const float& dt, const int& N, Vec1<const float> a, Vec1<float> v, Vec1<float> d,
                          float& vmax, float& dmax)
{
    vmax = 0.0f;
    dmax = 0.0f;
    if (N < 2) return;
    integrate(dt, N, a, v, d);
    for (int i = 1; i <= N; ++i) {
        vmax = std::max(vmax, std::fabs(v(i)));
        dmax = std::max(dmax, std::fabs(d(i)));
    }
}

void RESPONSE_SPECTRUM(const float& h, Vec1<const float> periods, const int& count, const float& dt,
                       const int& N, Vec1<const float> a, const int& code, Vec1<float> S)
{
    if (!(dt > 0.0f) || !(h >= 0.0f && h < 1.0f)) return;
    float peak_a = 0.0f;
    for (int i = 1; i <= N; ++i) peak_a = std::max(peak_a, std::fabs(a(i)));
    for (int k = 1; k <= count; ++k) {
        const float P = periods(k);
        if (!(P > 0.0f)) {
            S(k) = code == RESPONSE_ACCELERATION ? peak_a : 0.0f;
            continue;
        }
        const float omega = QG_TWO_PI / P;
        double c[8];
        num::NJ_STEP_COEFFICIENTS(double(omega), double(h), double(dt), c[0], c[1], c[2], c[3], c[4], c[5], c[6],
                                  c[7]);
        const float a11 = float(c[0]), a12 = float(c[1]), a21 = float(c[2]), a22 = float(c[3]);
        const float b11 = float(c[4]), b12 = float(c[5]), b21 = float(c[6]), b22 = float(c[7]);
        const float damp = 2.0f * h * omega, stiff = omega * omega;
        // From rest: the first sample acts only through the first step.
        float x = 0.0f, y = 0.0f, sd = 0.0f, sv = 0.0f, sa = 0.0f;
        for (int i = 1; i < N; ++i) {
            const float xn = a11 * x + a12 * y + b11 * a(i) + b12 * a(i + 1);
            const float yn = a21 * x + a22 * y + b21 * a(i) + b22 * a(i + 1);
            x = xn;
            y = yn;
            sd = std::max(sd, std::fabs(x));
            sv = std::max(sv, std::fabs(y));
            sa = std::max(sa, std::fabs(damp * y + stiff * x));
        }
        S(k) = code == RESPONSE_ACCELERATION ? sa : code == RESPONSE_VELOCITY ? sv : sd;
    }
}

}  // namespace qg
