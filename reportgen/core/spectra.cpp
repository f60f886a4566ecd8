/*
 * Turns evenly spaced samples into a smoothed one-sided amplitude spectrum.
 * fourier_amplitude_spectrum pads the samples with zeros, transforms them, and hands the absolute
 * values to swin, which squares them into a power spectrum, convolves that with a window and takes
 * roots again. Nothing is kept between calls, and the caller's results are written only after the
 * smoothing has succeeded.
 */
#include "reportgen/core/spectra.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <numbers>
#include <vector>

#include "numeric/spectral/spectral.h"

namespace rg {

void fft_radix2(int n, std::complex<double>* x, int sign)
{
    if (n < 2) return;
    num::FFT_RADIX2(n, Vec1<std::complex<double>>(x, std::size_t(n)), sign);
}

void fft_forward(int n, std::complex<double>* x, double scale)
{
    fft_radix2(n, x, -1);
    for (int i = 0; i < n; ++i) x[i] *= scale;
}

bool swin(int n, double df, double* amp, double b, double* power)
{
    if (n < 1) return true;
    // Power spectrum: the two end lines are not doubled.
    for (int k = 0; k < n; ++k) power[k] = 2.0 * amp[k] * amp[k] * df;
    power[0] = amp[0] * amp[0] * df;
    power[n - 1] = amp[n - 1] * amp[n - 1] * df;
    if (b == 0.0) return true;

    // Parzen window 0.75·U·(sin(πfU/2)/(πfU/2))⁴, U = 280/(151·b), at f = j·df,
    // times df; cut at its first zero.
    const double u = (280.0 / 151.0) * df / b;
    // A negative band, or one so wide that the window's reach overflows the
    // line index, cannot be smoothed: refused like a failed allocation.
    const double reach = std::floor(2.0 / u);
    // Both tests are written as negations so that a NaN is refused too; the upper limit keeps the
    // conversion to int in range.
    if (!(u > 0.0) || !(reach < double(std::numeric_limits<int>::max() / 8))) return false;
    const int l = int(reach);
    std::vector<double> w, q, r;
    try {
        w.resize(std::size_t(l) + 1);
        q.resize(std::size_t(n) + 4 * std::size_t(l));
        r.resize(std::size_t(n) + 4 * std::size_t(l));
    } catch (const std::exception&) {  // bad_alloc, length_error
        return false;
    }
    w[0] = 0.75 * u;
    for (int j = 1; j <= l; ++j) {
        const double s = std::numbers::pi * double(j) * u / 2.0;
        const double v = std::sin(s) / s;
        w[std::size_t(j)] = w[0] * v * v * v * v;
    }
    num::PARZEN_CONVOLVE(n, l, Vec1<const double>(w), Vec1<double>(power, std::size_t(n)), Vec1<double>(q),
                         Vec1<double>(r));

    amp[0] = std::sqrt(power[0] / df);
    // Undoes the doubling of the inner lines, which the two end lines never had.
    for (int k = 1; k < n - 1; ++k) amp[k] = std::sqrt(power[k] / (2.0 * df));
    if (n > 1) amp[n - 1] = std::sqrt(power[n - 1] / df);
    return true;
}

int fourier_length(int N)
{
    // 1000 samples give 2048, and 1025 give 4096.
    int n = 2;
    while (n < 2 * N) n *= 2;
    return n;
}

bool fourier_amplitude_spectrum(std::span<const double> samples, double dt, double b, std::vector<double>& amplitudes,
                                double& df, double& largest)
{
    const int N = int(samples.size());
    const int n = fourier_length(N);
    std::vector<std::complex<double>> x(static_cast<std::size_t>(n));
    for (int j = 0; j < N; ++j) x[std::size_t(j)] = {samples[std::size_t(j)], 0.0};
    fft_forward(n, x.data(), dt);
    const double step = 1.0 / (dt * double(n));
    std::vector<double> amp(static_cast<std::size_t>(n)), power(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) amp[std::size_t(k)] = std::abs(x[std::size_t(k)]);
    if (!swin(n, step, amp.data(), b, power.data())) return false;
    // For real samples the lines above n/2 mirror those below, so the first half is enough.
    amp.resize(std::size_t(n / 2));
    largest = 0.0;
    for (double a : amp) largest = std::max(largest, a);
    amplitudes = std::move(amp);
    df = step;
    return true;
}

}  // namespace rg
