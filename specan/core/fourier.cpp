/*
 * Builds amplitude spectra of acceleration, velocity and displacement from one record, along with
 * the integrated waves. A single complex array carries the data: FOURIER_SPECTRUM checks its
 * arguments, transforms the record, then alternates between writing amplitudes and integrating the
 * array in place. Each block must therefore be written before the next integration replaces its
 * source, and the inverse transforms work on copies. The transform and the search for the widest
 * Parzen band share one width test, so they agree on what fits.
 */
#include "specan/core/fourier.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "numeric/spectral/spectral.h"

namespace sa {

namespace {

using cfloat = std::complex<float>;

// Both weight sets passed in sum to 1, so a flat spectrum keeps its level. The ends wrap round:
// entry 1 has entry n as its left neighbour.
void three_point(const int n, const float passes, Vec1<float> y, const float a, const float c, int& status)
{
    // Adding 0.5 and truncating rounds to the nearest count: 2.6 gives 3 passes, while 0.4 gives
    // none and returns status 1 with y untouched.
    const int count = int(passes + 0.5f);
    if (count < 1 || n < 1) {
        status = 1;
        return;
    }
    std::vector<float> old(static_cast<std::size_t>(n));
    for (int p = 0; p < count; ++p) {
        // The pass reads from this copy because y(i) is already overwritten when entry i + 1 needs
        // its old value.
        std::copy(y.data(), y.data() + n, old.begin());
        for (int i = 0; i < n; ++i) {
            const float left = old[std::size_t(i == 0 ? n - 1 : i - 1)];
            const float right = old[std::size_t(i == n - 1 ? 0 : i + 1)];
            y(i + 1) = a * left + c * old[std::size_t(i)] + a * right;
        }
    }
    status = 0;
}

float modulus(const cfloat& z)
{
    const double re = z.real(), im = z.imag();
    return float(std::sqrt(re * re + im * im));
}

// Entries 0 .. NFFT/2 of the spectrum into one block of the raw and
// smoothed arrays, the window on the smoothed one, and the block's maximum.
void amplitudes(const std::vector<cfloat>& X, int NFFT, int block, const int window, const float band, const float T,
                Vec1<float> raw, Vec1<float> smooth, std::vector<float>& w1, std::vector<float>& w2, float& maximum)
{
    const int n = NFFT / 2 + 1;
    const int base = block * NFFT;
    // With NFFT = 1024 and block 1, n is 513 and entries 1025 to 1537 are written; the rest of the
    // block stays as it was.
    for (int k = 0; k < n; ++k) smooth(base + k + 1) = raw(base + k + 1) = modulus(X[std::size_t(k)]);
    const int kind = window % 10;
    if (kind != 0 && band != 0.0f) {
        Vec1<float> s(&smooth(base + 1), std::size_t(n));
        int status = 0;
        if (kind == 1) PARZEN_SMOOTH(n, band, s, T, Vec1<float>(w1), Vec1<float>(w2), status);
        else if (kind == 2) HANNING_SMOOTH(n, band, s, status);
        else if (kind == 3) HAMMING_SMOOTH(n, band, s, status);
    }
    maximum = 0.0f;
    for (int k = 0; k < NFFT / 2; ++k) maximum = std::max(maximum, raw(base + k + 1));
}

// X(k) ← X(k)/(iω), through the Kurata filter first when asked; the upper
// half mirrors the lower as the conjugate.
void integrate(std::vector<cfloat>& X, const int NFFT, const float dt, const int kurata)
{
    const float T = float(NFFT) * dt;
    const float dw = 2.0f * 3.1415925f / T;
    const float df = 1.0f / T;
    if (kurata == 1) {
        // The filter divides by f, so the zero-frequency entry is cleared instead of filtered.
        X[0] = 0.0f;
        for (int k = 1; k <= NFFT / 2; ++k) {
            const std::complex<double> z = std::complex<double>(X[std::size_t(k)]) / KURATA_FILTER(double(float(k) * df));
            X[std::size_t(k)] = cfloat(z);
            // The entry at k = NFFT/2 is its own mirror and is left out; conjugating it would flip
            // its imaginary part.
            if (k < NFFT / 2) X[std::size_t(NFFT - k)] = std::conj(X[std::size_t(k)]);
        }
    }
    for (int k = 1; k <= NFFT / 2; ++k) {
        const double w = double(float(k) * dw);
        const cfloat x = X[std::size_t(k)];
        // Dividing by iω swaps the parts and negates the new imaginary one: 3 + 4i at w = 2
        // becomes 2 − 1.5i.
        X[std::size_t(k)] = cfloat(float(double(x.imag()) / w), float(-double(x.real()) / w));
        if (k < NFFT / 2) X[std::size_t(NFFT - k)] = std::conj(X[std::size_t(k)]);
    }
}

// The inverse of a copy of X, scaled by 1/(NFFT·dt), into wave; its
// largest |value| (0 → 1).
float inverse(const std::vector<cfloat>& X, const int NFFT, const float dt, Vec1<float> wave)
{
    std::vector<cfloat> copy = X;
    num::FFT_RADIX2(NFFT, Vec1<cfloat>(copy), +1);
    const float scale = 1.0f / (float(NFFT) * dt);
    float m = 0.0f;
    for (int j = 0; j < NFFT; ++j) {
        wave(j + 1) = copy[std::size_t(j)].real() * scale;
        m = std::max(m, std::fabs(wave(j + 1)));
    }
    return m == 0.0f ? 1.0f : m;
}

bool power_of_two_in_range(int n)
{
    return n >= FFT_SHORTEST && n <= FFT_LONGEST_SA && (n & (n - 1)) == 0;
}

}  // namespace

void FFT_LENGTH_SA(const int& n, int& nfft)
{
    // n = 3000 gives 4096. For n = 200000 the result stays at 131072, and FOURIER_SPECTRUM then
    // refuses npoints = n as larger than NFFT.
    nfft = FFT_SHORTEST;
    while (nfft < n && nfft < FFT_LONGEST_SA) nfft *= 2;
}

std::complex<double> KURATA_FILTER(const double& f)
{
    const double fc = 0.1666667;
    const double r = fc / f;
    // At f = fc, r is 1 and the real part vanishes, leaving a modulus of sqrt(1.36)·1.104, about
    // 1.29. Towards high f the value tends to 1; towards 0 it grows without bound, so dividing by
    // it suppresses the long periods.
    return std::sqrt(1.0 + (0.1 / f) * (0.1 / f)) * std::complex<double>(1.0 - r * r, -2.0 * 0.552 * r);
}

bool PARZEN_BAND_FITS(const float& b, const float& dt, const int& NFFT, int& L)
{
    const float T = float(NFFT) * dt;
    float u = 0.0f;
    int s = 0;
    std::vector<float> W(PARZEN_LAGS + 1);
    num::PARZEN_WEIGHTS(b, T, PARZEN_LAGS, u, L, Vec1<float>(W), s);
    // NFFT = 1024 leaves 1024 − 513 = 511 places, so L may reach 127. The 64-bit sum cannot
    // overflow on a large L.
    return s == 0 && L >= 0 && std::int64_t(NFFT / 2) + 1 + 4 * std::int64_t(L) <= std::int64_t(NFFT);
}

float PARZEN_WIDEST_BAND(const float& dt, const int& NFFT, int& lags)
{
    lags = std::max(0, std::min(PARZEN_LAGS, (NFFT / 2 - 1) / 4));
    // floor(2/u) ≤ lags holds for b below (lags + 1)·1.854305 / (2T); the
    // value is then rounded down to three digits and checked as the
    // transform checks it, a step lower while single precision disagrees.
    const double T = double(NFFT) * double(dt);
    // For dt = 0.01 and NFFT = 1024, lags is 127 and T is 10.24, so edge is about 11.589, unit 0.1
    // and steps 115: the first band tried is 11.5.
    const double edge = (double(lags) + 1.0) * 1.854305 / (2.0 * T);
    if (!(edge > 0.0) || !std::isfinite(edge)) return 0.0f;
    const double unit = std::pow(10.0, std::floor(std::log10(edge)) - 2.0);
    double steps = std::floor(edge / unit);
    for (int tries = 0; tries < 20 && steps > 0.0; ++tries, steps -= 1.0) {
        const float b = float(steps * unit);
        int L = 0;
        if (PARZEN_BAND_FITS(b, dt, NFFT, L)) return b;
    }
    return 0.0f;
}

void PARZEN_SMOOTH(const int& n, const float& b, Vec1<float> spectrum, const float& T, Vec1<float> work1,
                   Vec1<float> work2, int& status)
{
    status = 0;
    if (b == 0.0f) return;
    std::vector<float> W(PARZEN_LAGS + 1);
    float u = 0.0f;
    int L = 0;
    num::PARZEN_WEIGHTS(b, T, PARZEN_LAGS, u, L, Vec1<float>(W), status);
    // A negative L is raised to 0 before the cast, which would otherwise wrap to a huge size; the
    // test below still refuses it.
    const std::size_t need = std::size_t(n) + 4 * std::size_t(std::max(L, 0));
    if (status != 0 || L < 0 || work1.size() < need || work2.size() < need || spectrum.size() < std::size_t(n)) {
        status = FOURIER_BAD_WIDTH;
        return;
    }
    num::PARZEN_CONVOLVE(n, L, Vec1<const float>(W), spectrum, work1, work2);
}

void HANNING_SMOOTH(const int& n, const float& passes, Vec1<float> spectrum, int& status)
{
    three_point(n, passes, spectrum, 0.25f, 0.5f, status);
}

void HAMMING_SMOOTH(const int& n, const float& passes, Vec1<float> spectrum, int& status)
{
    three_point(n, passes, spectrum, 0.23f, 0.54f, status);
}

void FOURIER_SPECTRUM(const float& dt, const int& npoints, Vec1<float> FourierMax, const int& NFFT,
                      Vec1<const float> WaveAcc, Vec1<float> FourierRaw, Vec1<float> FourierSmooth, const int& window,
                      const float& band, Vec1<float> WaveDispFd, Vec1<float> WaveVelFd, const int& kurata,
                      Vec1<float> WaveMax, int& status)
{
    const std::size_t nfft = std::size_t(NFFT);
    if (!power_of_two_in_range(NFFT) || npoints < 0 || npoints > NFFT || std::size_t(npoints) > WaveAcc.size() ||
        !(dt > 0.0f) || FourierMax.size() < 3 || WaveMax.size() < 3 || FourierRaw.size() < 3 * nfft ||
        FourierSmooth.size() < 3 * nfft || WaveDispFd.size() < nfft || WaveVelFd.size() < nfft) {
        status = FOURIER_BAD_POINTS;
        return;
    }
    const float T = float(NFFT) * dt;
    // The Parzen width is checked before anything is written.
    if (window % 10 == 1 && band != 0.0f) {
        int L = 0;
        if (!PARZEN_BAND_FITS(band, dt, NFFT, L)) {
            status = FOURIER_BAD_WIDTH;
            return;
        }
    }
    std::vector<cfloat> X(nfft, cfloat(0.0f, 0.0f));
    std::vector<float> w1(nfft), w2(nfft);
    float peak = 0.0f;
    for (int j = 0; j < npoints; ++j) {
        X[std::size_t(j)] = cfloat(WaveAcc(j + 1), 0.0f);
        peak = std::max(peak, std::fabs(WaveAcc(j + 1)));
    }
    WaveMax(1) = peak == 0.0f ? 1.0f : peak;
    num::FFT_RADIX2(NFFT, Vec1<cfloat>(X), -1);
    // The factor dt turns the transform's sum into an approximation of the Fourier integral;
    // inverse() divides it out again.
    for (cfloat& x : X) x *= dt;

    amplitudes(X, NFFT, 0, window, band, T, FourierRaw, FourierSmooth, w1, w2, FourierMax(1));
    // X now becomes the velocity spectrum, and the second call makes it the displacement spectrum.
    // With kurata = 1 the displacement has thus passed through the filter twice.
    integrate(X, NFFT, dt, kurata);
    WaveMax(2) = inverse(X, NFFT, dt, WaveVelFd);
    amplitudes(X, NFFT, 1, window, band, T, FourierRaw, FourierSmooth, w1, w2, FourierMax(2));
    integrate(X, NFFT, dt, kurata);
    WaveMax(3) = inverse(X, NFFT, dt, WaveDispFd);
    amplitudes(X, NFFT, 2, window, band, T, FourierRaw, FourierSmooth, w1, w2, FourierMax(3));
    status = FOURIER_DONE;
}

}  // namespace sa
