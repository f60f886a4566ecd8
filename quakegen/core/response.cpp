/*
 * Removes a wave's baseline, measures its velocity and displacement peaks and computes its
 * response spectrum. The correction and the peak search share one integrator, which takes the
 * acceleration as linear between samples. The correction uses v and d as scratch, so the motion of
 * the corrected wave has to be integrated again by GROUND_MOTION_MAXIMA. The spectrum gathers
 * positive periods into blocks that go through the wave together.
 */
#include "quakegen/core/response.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "numeric/spectral/sdof.h"
#include "quakegen/core/transform.h"

namespace qg {

namespace {

void integrate(float dt, int N, Vec1<const float> a, Vec1<float> v, Vec1<float> d)
{
    if (N < 1) return;
    v(1) = 0.0f;
    d(1) = 0.0f;
    // These are the weights of a linear acceleration integrated twice. A constant a = 1 with dt =
    // 1 gives v = 1 and d = 1/3 + 1/6 = 0.5.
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
        // From here d holds the weighted displacement, no longer the displacement itself.
        d(i) = (3.0f * T - 2.0f * t) * t * t * d(i);
    }
    // Trapezoid sum with half weight at the ends; the factor dt enters in c1.
    float S = (d(1) + d(N)) / 2.0f;
    for (int i = 2; i <= N - 1; ++i) S += d(i);
    const float T2 = T * T, T5 = T2 * T2 * T;
    // c1 and c0 solve the two conditions together, and c0 needs c1 first. The factor is 28/13,
    // which follows from integrating the weight times t²/2 and t³/6 over 0..T.
    const float c1 = 2.1538463f / T2 * (2.0f * v(N) - 15.0f * dt * S / T5);
    const float c0 = v(N) / T - 0.5f * T * c1;
    float m = 0.0f;
    for (int i = 1; i <= N; ++i) {
        a(i) = a(i) - c0 - c1 * (float(i - 1) * dt);
        m = std::max(m, std::fabs(a(i)));
    }
    // A wave of zeros has no peak to scale to: it stays as it is.
    if (!(m > 0.0f)) return;
    // A largest value of 80 against a peak of 100 scales by 1.25. One common factor keeps the zero
    // end velocity.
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

namespace {

constexpr int BLOCK = num::EXACT_STEP_BLOCK;

// The spectral values of count <= BLOCK positive periods P[0 .. count − 1]
// at once into S[0 .. count − 1], the oscillators from rest.
void spectrum_block(const float h, const float* P, const int count, const float dt, const int N,
                    Vec1<const float> a, const int code, float* S)
{
    num::ExactStepSingle step[BLOCK];
    for (int k = 0; k < count; ++k) step[k] = num::EXACT_STEP_SINGLE(QG_TWO_PI / P[k], h, dt);
    num::SpectralPeaks peaks[BLOCK];
    // N samples span N − 1 steps, and the lower bound keeps the count from going negative when N
    // is 0.
    num::EXACT_STEP_PEAKS(std::span<const num::ExactStepSingle>(step, std::size_t(count)), a, dt, std::max(N - 1, 0),
                          false, std::span<num::SpectralPeaks>(peaks, std::size_t(count)));
    for (int k = 0; k < count; ++k)
        S[k] = code == RESPONSE_ACCELERATION ? peaks[k].sa : code == RESPONSE_VELOCITY ? peaks[k].sv : peaks[k].sd;
}

}  // namespace

void RESPONSE_SPECTRUM(const float& h, Vec1<const float> periods, const int& count, const float& dt,
                       const int& N, Vec1<const float> a, const int& code, Vec1<float> S)
{
    // Written as negated comparisons so that a dt or h that is not a number is turned away too.
    if (!(dt > 0.0f) || !(h >= 0.0f && h < 1.0f)) return;
    float peak_a = 0.0f;
    for (int i = 1; i <= N; ++i) peak_a = std::max(peak_a, std::fabs(a(i)));
    // The positive periods in blocks, each block's values to their places.
    float P[BLOCK], values[BLOCK];
    // Skipped periods make the block index differ from the output index: periods 0.1, 0, 0.2 give
    // where = 1, 3.
    int where[BLOCK];
    int held = 0;
    for (int k = 1; k <= count; ++k) {
        const float period = periods(k);
        if (!(period > 0.0f)) {
            S(k) = code == RESPONSE_ACCELERATION ? peak_a : 0.0f;
            continue;
        }
        P[held] = period;
        where[held++] = k;
        if (held == BLOCK || k == count) {
            spectrum_block(h, P, held, dt, N, a, code, values);
            for (int j = 0; j < held; ++j) S(where[j]) = values[j];
            held = 0;
        }
    }
    // A last period of 0 or less takes the continue above and misses the flush at k == count, so a
    // partly filled block is finished here.
    if (held > 0) {
        spectrum_block(h, P, held, dt, N, a, code, values);
        for (int j = 0; j < held; ++j) S(where[j]) = values[j];
    }
}

}  // namespace qg
