#include "numeric/spectral/spectral.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/num/convert.h"

namespace num {

void FFT_LENGTH(const int& n, int& N)
{
    N = 128;
    while (N < n && N < FFT_LONGEST) N *= 2;
}

namespace {

// Convolution with the symmetric weights W[0..L] and folding at both ends,
// in either precision: work1 takes the zero-extended copy, work2 the
// convolution; A receives the folded result.
template <class T>
void parzen_convolve(const int n, const int L, const T* W, Vec1<T> A, Vec1<T> work1, Vec1<T> work2)
{
    const int total = n + 4 * L;
    for (int i = 1; i <= total; ++i) work1(i) = T(0);
    for (int k = 1; k <= n; ++k) work1(2 * L + k) = A(k);
    for (int i = L + 1; i <= n + 3 * L; ++i) {
        T sum = W[0] * work1(i);
        for (int k = 1; k <= L; ++k) sum += W[k] * (work1(i - k) + work1(i + k));
        work2(i) = sum;
    }
    // Fold what spread below zero frequency back about the first point, and
    // what spread beyond the last point (the Nyquist frequency) back about
    // it, both ends of one lag before the next: on a spectrum no longer than
    // the window the two folds reach into each other.
    for (int k = 1; k <= L; ++k) {
        work2(2 * L + 1 + k) += work2(2 * L + 1 - k);
        work2(n + 2 * L - k) += work2(n + 2 * L + k);
    }
    for (int k = 1; k <= n; ++k) A(k) = work2(2 * L + k);
}

}  // namespace

void PARZEN_WEIGHTS(const float& band, const float& T, const int& max_lags, float& u, int& L, Vec1<float> W,
                    int& status)
{
    u = (PARZEN_BAND / band) / T;
    // The count is compared as a real: a long record with a wide band asks
    // for more lags than an int holds, and a NaN for none that can be had.
    const float lags = 2.0f / u;
    L = num::saturating_int32(lags);
    if (!(lags < float(max_lags) + 1.0f) || W.size() < std::size_t(L) + 1) {
        status = 2;
        return;
    }
    W(1) = PARZEN_AMPLITUDE * u;
    for (int k = 1; k <= L; ++k) {
        const float s = float(k) * u * HALF_PI_SINGLE;
        const float q = std::sin(s) / s;
        W(k + 1) = W(1) * (q * q) * (q * q);
    }
    status = 0;
}

void PARZEN_CONVOLVE(const int& n, const int& L, Vec1<const float> W, Vec1<float> A, Vec1<float> work1,
                     Vec1<float> work2)
{
    parzen_convolve<float>(n, L, &W(1), A, work1, work2);
}

void PARZEN_CONVOLVE(const int& n, const int& L, Vec1<const double> W, Vec1<double> A, Vec1<double> work1,
                     Vec1<double> work2)
{
    parzen_convolve<double>(n, L, &W(1), A, work1, work2);
}

namespace {

// One circular three-point pass with weights (a, b, c), from the values
// before the pass.
void three_point_pass(Vec1<float> y, int n, float a, float b, float c, std::vector<float>& old)
{
    old.assign(y.data(), y.data() + n);
    for (int i = 1; i <= n; ++i) {
        const float before = old[std::size_t(i == 1 ? n - 1 : i - 2)];
        const float after = old[std::size_t(i == n ? 0 : i)];
        y(i) = a * before + b * old[std::size_t(i - 1)] + c * after;
    }
}

}  // namespace

void WAVE_FOURIER_SPECTRUM(const float& dt, const int& n, int& start, const int& N, int& nfreq,
                           Vec1<const float> record, Vec1<float> raw, Vec1<float> smoothed,
                           const int& window_kind, const float& band, float& max_amplitude,
                           const float& scale)
{
    if (start < 1) start = 1;
    nfreq = N / 2 + 1;
    const std::size_t parzen_work = std::size_t(std::max(N, nfreq + 4 * PARZEN_MAX_WEIGHTS));
    std::vector<std::complex<float>> x(static_cast<std::size_t>(N));
    std::vector<float> work1(parzen_work), work2(parzen_work);

    for (int k = 1; k <= N; ++k) {
        const long r = long(start) + k - 1;
        x[std::size_t(k - 1)] = r <= n ? std::complex<float>(scale * record(int(r)), 0.0f)
                                       : std::complex<float>(0.0f, 0.0f);
    }
    FFT_RADIX2(N, Vec1<std::complex<float>>(x), -1);
    // Δt formed as (N·Δt)/N, as the record length is formed everywhere else.
    const float factor = float(N) * dt / float(N);
    for (auto& v : x) v *= factor;

    max_amplitude = 0.0f;
    for (int j = 1; j <= nfreq; ++j) {
        const double re = x[std::size_t(j - 1)].real(), im = x[std::size_t(j - 1)].imag();
        smoothed(j) = float(std::sqrt(re * re + im * im));
        raw(j) = smoothed(j);
        if (raw(j) > max_amplitude) max_amplitude = raw(j);
    }

    const int kind = window_kind % 10;
    if (kind == 0 || band == 0.0f) return;
    if (kind == WINDOW_PARZEN) {
        int status = 0;
        const float T = float(N) * dt;
        PARZEN_SPECTRAL_WINDOW(nfreq, band, smoothed, T, Vec1<float>(work1), Vec1<float>(work2), status);
    } else if (kind == WINDOW_HANNING || kind == WINDOW_HAMMING) {
        const float a = kind == WINDOW_HANNING ? 0.25f : 0.23f;
        const float b = kind == WINDOW_HANNING ? 0.5f : 0.54f;
        const int passes = num::saturating_int32(band + 0.5f);
        std::vector<float> old;
        for (int p = 0; p < passes; ++p) three_point_pass(smoothed, nfreq, a, b, a, old);
    }
}

void PARZEN_SPECTRAL_WINDOW(const int& n, const float& band, Vec1<float> A, const float& T,
                            Vec1<float> work1, Vec1<float> work2, int& status)
{
    status = 0;
    if (band == 0.0f) return;
    const float c = (PARZEN_BAND / band) / T;
    if (c > 0.5f) {
        status = 1;
        return;
    }
    std::array<float, PARZEN_MAX_WEIGHTS + 1> W{};
    float u = 0.0f;
    int L = 0;
    PARZEN_WEIGHTS(band, T, PARZEN_MAX_WEIGHTS, u, L, Vec1<float>(W.data(), W.size()), status);
    const std::size_t need = std::size_t(n) + 4 * std::size_t(L);
    if (status != 0 || work1.size() < need || work2.size() < need) {
        status = 2;
        return;
    }
    parzen_convolve<float>(n, L, W.data(), A, work1, work2);
}

}  // namespace num
