/*
 * Steps damped oscillators through a ground acceleration record with constant matrices, in two
 * forms. The double-precision path forms the matrices once per oscillator, stores the whole
 * history and takes the spectrum's peaks from it, one axis point after another. The
 * single-precision path rounds the same matrices into a coefficient struct, then carries up to a
 * block of oscillators through the record together and keeps running peaks instead of histories.
 * Coefficients must therefore be made before the lanes are run, and both paths rest on the
 * formulas of one coefficient routine.
 */
#include "numeric/spectral/sdof.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "numeric/spectral/oscillator_lanes.h"

namespace num {

namespace {

// The 2π and π of the spectra the engineers compare against.
constexpr double TWO_PI_AXIS = 6.283185306;
constexpr double PI_AXIS = 3.141592653;

// NaN fails each ordered comparison, so a NaN damping is refused without a separate finiteness
// test.
bool oscillator_ok(double omega, double h, double dt)
{
    return std::isfinite(omega) && omega > 0.0 && std::isfinite(dt) && dt > 0.0 && h >= 0.0 && h < 1.0;
}

}  // namespace

void NJ_STEP_COEFFICIENTS(const double& omega, const double& h, const double& dt, double& a11, double& a12,
                          double& a21, double& a22, double& b11, double& b12, double& b21, double& b22)
{
    // E is the decay of free vibration over one step and wd the damped circular frequency; r
    // divides below, which is why h must stay under 1.
    const double E = std::exp(-h * omega * dt);
    const double r = std::sqrt(1.0 - h * h);
    const double wd = omega * r;
    const double S = std::sin(wd * dt);
    const double C = std::cos(wd * dt);
    const double p = (2.0 * h * h - 1.0) / (omega * omega * dt);
    const double q = 2.0 * h / (omega * omega * omega * dt);
    const double w = 1.0 / (omega * omega);
    const double c_minus = C - (h / r) * S;
    const double d = wd * S + h * omega * C;
    a11 = E * (C + (h / r) * S);
    a12 = E * S / wd;
    a21 = -E * (omega / r) * S;
    a22 = E * c_minus;
    b11 = E * ((h / omega + p) * S / wd + (w + q) * C) - q;
    // For small omega·dt these terms nearly cancel. With h = 0 and omega·dt = 0.01, b12 is
    // (sin(0.01)/0.01 − 1)/omega², about −1.7e-5/omega², so working in single precision here would
    // lose most of the digits.
    b12 = -E * (p * S / wd + q * C) - w + q;
    b21 = E * ((h / omega + p) * c_minus - (w + q) * d) + w / dt;
    b22 = -E * (p * c_minus - q * d) - w / dt;
}

void SDOF_RESPONSE_HISTORY(const double& omega, const double& h, Vec1<const double> a, const double& dt,
                           const int& N, Vec1<double> z, Vec1<double> v, Vec1<double> x, int& status)
{
    status = 1;
    if (!oscillator_ok(omega, h, dt)) return;
    status = 2;
    // A negative N counts as an empty record: it passes the size test and returns with status 0,
    // nothing written.
    const std::size_t n = std::size_t(std::max(N, 0));
    if (a.size() < n || z.size() < n || v.size() < n || x.size() < n) return;
    status = 0;
    if (N < 1) return;
    double a11, a12, a21, a22, b11, b12, b21, b22;
    NJ_STEP_COEFFICIENTS(omega, h, dt, a11, a12, a21, a22, b11, b12, b21, b22);
    x(1) = 0.0;
    v(1) = 0.0;
    for (int k = 1; k < N; ++k) {
        x(k + 1) = a11 * x(k) + a12 * v(k) + b11 * a(k) + b12 * a(k + 1);
        v(k + 1) = a21 * x(k) + a22 * v(k) + b21 * a(k) + b22 * a(k + 1);
    }
    // By the equation of motion x'' + a equals −(2hωv + ω²x), so the absolute acceleration needs
    // no differencing of v.
    for (int k = 1; k <= N; ++k) z(k) = -(2.0 * h * omega * v(k) + omega * omega * x(k));
}

void MAKE_PERIOD_AXIS(const double& h, Vec1<const double> a, const double& dt, const int& N, Vec1<double> T,
                      Vec1<double> f, Vec1<double> Sa, Vec1<double> Sv, Vec1<double> Sd, const double& start,
                      const double& end, const int& n, const int& axis_kind, const int& spacing, int& status)
{
    status = 1;
    if (!(std::isfinite(dt) && dt > 0.0 && h >= 0.0 && h < 1.0)) return;
    status = 2;
    // A zero period would make ω infinite, a non-positive bound has no logarithm.
    if (!(start > 0.0 && end > 0.0 && std::isfinite(start) && std::isfinite(end)) || n < 0) return;
    status = 3;
    const std::size_t points = std::size_t(n) + 1;
    const std::size_t samples = std::size_t(std::max(N, 0));
    if (T.size() < points || f.size() < points || Sa.size() < points || Sv.size() < points ||
        Sd.size() < points || a.size() < samples)
        return;
    status = 0;

    const bool log_steps = spacing == 1;
    // A single point (n = 0) takes step 0 to avoid dividing by zero, and sits at start.
    // Logarithmic example: start 0.1, end 10, n = 4 give s = 0.5, so i = 2 lies at 0.1·10^1 = 1.
    const double s = n == 0 ? 0.0
                   : log_steps ? (std::log10(end) - std::log10(start)) / double(n)
                               : (end - start) / double(n);
    // Allocated once for the whole axis; each accepted history overwrites all N samples.
    std::vector<double> z(samples), v(samples), x(samples);
    for (int i = 0; i <= n; ++i) {
        const double value = log_steps ? start * std::pow(10.0, double(i) * s) : start + double(i) * s;
        const double omega = axis_kind == 1 ? TWO_PI_AXIS * value : TWO_PI_AXIS / value;
        int st = 0;
        SDOF_RESPONSE_HISTORY(omega, h, a, dt, N, Vec1<double>(z), Vec1<double>(v), Vec1<double>(x), st);
        double za = 0.0, va = 0.0, xa = 0.0;
        // The st test matters because a refused history leaves the previous point's values in the
        // buffers; the peaks then stay 0.
        for (std::size_t k = 0; k < samples && st == 0; ++k) {
            za = std::max(za, std::abs(z[k]));
            va = std::max(va, std::abs(v[k]));
            xa = std::max(xa, std::abs(x[k]));
        }
        const std::size_t at = std::size_t(i) + 1;
        Sa(at) = za;
        Sv(at) = va;
        Sd(at) = xa;
        // Frequency and period are both recovered from omega, whichever of them the axis steps in;
        // TWO_PI_AXIS is exactly twice PI_AXIS in decimal, so the constants cancel up to rounding.
        f(at) = omega * 0.5 / PI_AXIS;
        T(at) = 1.0 / f(at);
    }
}

ExactStepSingle EXACT_STEP_SINGLE(const float& omega, const float& h, const float& dt)
{
    // The order of c must follow the parameter order a11, a12, a21, a22, b11, b12, b21, b22.
    double c[8];
    NJ_STEP_COEFFICIENTS(double(omega), double(h), double(dt), c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
    ExactStepSingle s;
    s.a11 = float(c[0]);
    s.a12 = float(c[1]);
    s.a21 = float(c[2]);
    s.a22 = float(c[3]);
    s.b11 = float(c[4]);
    s.b12 = float(c[5]);
    s.b21 = float(c[6]);
    s.b22 = float(c[7]);
    s.damp = 2.0f * h * omega;
    s.stiff = omega * omega;
    return s;
}

namespace {

// The block must be a multiple of the lane count, here 8 / 4 = 2; a remainder would be truncated
// and leave oscillators without a lane.
constexpr int GROUPS = EXACT_STEP_BLOCK / FLOAT_LANES;

// Needs 1 to EXACT_STEP_BLOCK entries in step, as many in peaks, and steps + 1 samples in a.
// ENERGY is fixed at compile time, so the inner loop carries no branch for it; without it E stays
// 0.
template <bool ENERGY>
void exact_step_lanes(std::span<const ExactStepSingle> step, Vec1<const float> a, const float dt, const int steps,
                      std::span<SpectralPeaks> peaks)
{
    const int count = int(step.size());
    FloatLanes a11[GROUPS], a12[GROUPS], a21[GROUPS], a22[GROUPS], b11[GROUPS], b12[GROUPS], b21[GROUPS],
        b22[GROUPS], damp[GROUPS], stiff[GROUPS];
    FloatLanes x[GROUPS], v[GROUPS], E[GROUPS], sd[GROUPS], sv[GROUPS], sa[GROUPS];
    for (int g = 0; g < GROUPS; ++g) {
        // With 5 oscillators, group 1 loads index 4 into all four of its lanes, so no read passes
        // the end of step.
        for (int j = 0; j < FLOAT_LANES; ++j) {
            // The lanes past count repeat the last oscillator and are dropped.
            const ExactStepSingle& c = step[std::size_t(std::min(g * FLOAT_LANES + j, count - 1))];
            a11[g][j] = c.a11;
            a12[g][j] = c.a12;
            a21[g][j] = c.a21;
            a22[g][j] = c.a22;
            b11[g][j] = c.b11;
            b12[g][j] = c.b12;
            b21[g][j] = c.b21;
            b22[g][j] = c.b22;
            damp[g][j] = c.damp;
            stiff[g][j] = c.stiff;
        }
        x[g] = v[g] = E[g] = sd[g] = sv[g] = sa[g] = FloatLanes{};
    }
    float e_start = 0.0f;
    for (int i = 1; i <= steps; ++i) {
        const float ai = a(i), an = a(i + 1);
        // These factors depend on the record alone, so one pair per step serves every group.
        const float e_old = e_start / 6.0f + an / 3.0f, e_new = e_start / 3.0f + an / 6.0f;
        for (int g = 0; g < GROUPS; ++g) {
            // Both new values must be formed before either is stored, and the energy line needs
            // the old v[g] beside vn.
            const FloatLanes xn = a11[g] * x[g] + a12[g] * v[g] + b11[g] * ai + b12[g] * an;
            const FloatLanes vn = a21[g] * x[g] + a22[g] * v[g] + b21[g] * ai + b22[g] * an;
            if constexpr (ENERGY) E[g] += dt * (v[g] * e_old + vn * e_new);
            x[g] = xn;
            v[g] = vn;
            sd[g] = lanes_max(sd[g], lanes_abs(x[g]));
            sv[g] = lanes_max(sv[g], lanes_abs(v[g]));
            // The minus sign of the absolute acceleration is dropped, since only its magnitude
            // counts.
            sa[g] = lanes_max(sa[g], lanes_abs(damp[g] * v[g] + stiff[g] * x[g]));
        }
        e_start = an;
    }
    for (int k = 0; k < count; ++k) {
        const int g = k / FLOAT_LANES, j = k % FLOAT_LANES;
        peaks[std::size_t(k)] = SpectralPeaks{sd[g][j], sv[g][j], sa[g][j], E[g][j]};
    }
}

}  // namespace

void EXACT_STEP_PEAKS(std::span<const ExactStepSingle> step, Vec1<const float> a, const float& dt, const int& steps,
                      const bool& energy, std::span<SpectralPeaks> peaks)
{
    const std::size_t count = std::min({step.size(), peaks.size(), std::size_t(EXACT_STEP_BLOCK)});
    if (count == 0) return;
    // Step i reads a(i + 1), so a record of 100 samples allows at most 99 steps; the inner max
    // keeps the upper bound at 0 for an empty record, as std::clamp requires bounds in order.
    const int n = std::clamp(steps, 0, std::max(int(a.size()) - 1, 0));
    if (energy)
        exact_step_lanes<true>(step.first(count), a, dt, n, peaks.first(count));
    else
        exact_step_lanes<false>(step.first(count), a, dt, n, peaks.first(count));
}

}  // namespace num
