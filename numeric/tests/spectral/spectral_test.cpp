// The transform against a plain DFT summed in double precision, the spectrum
// against closed forms (a constant, a sine), and the smoothing windows
// against the continuous Parzen window and the three-point weights.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "numeric/spectral/spectral.h"

namespace {

using cf = std::complex<float>;

std::vector<std::complex<double>> plain_dft(const std::vector<cf>& x, int sign)
{
    const std::size_t n = x.size();
    std::vector<std::complex<double>> X(n);
    for (std::size_t k = 0; k < n; ++k) {
        std::complex<double> s = 0.0;
        for (std::size_t m = 0; m < n; ++m) {
            const double a = sign * 2.0 * std::numbers::pi * double((m * k) % n) / double(n);
            s += std::complex<double>(x[m]) * std::complex<double>(std::cos(a), std::sin(a));
        }
        X[k] = s;
    }
    return X;
}

TEST(FftLength, SmallestTableLengthNotBelowTheCount)
{
    struct Case { int n, N; };
    const Case cases[] = {{-5, 128}, {1, 128}, {100, 128}, {128, 128}, {129, 256},
                          {5000, 8192}, {262144, 262144}, {262145, 262144}, {1000000, 262144}};
    for (const Case& c : cases) {
        int N = 0;
        num::FFT_LENGTH(c.n, N);
        EXPECT_EQ(N, c.N) << c.n;
    }
}

TEST(FftRadix2, MatchesPlainDftBothSigns)
{
    for (int N : {2, 8, 64, 1024}) {
        std::vector<cf> x(static_cast<std::size_t>(N));
        for (int m = 0; m < N; ++m)   // an irregular complex signal
            x[std::size_t(m)] = cf(float(std::sin(0.37 * m) + 0.1 * m), float(std::cos(1.3 * m * m)));
        for (int sign : {-1, 1}) {
            SCOPED_TRACE(testing::Message() << "N=" << N << " sign=" << sign);
            const auto ref = plain_dft(x, sign);
            std::vector<cf> y = x;
            num::FFT_RADIX2(N, Vec1<cf>(y), sign);
            double scale = 0.0;
            for (const auto& v : ref) scale = std::max(scale, std::abs(v));
            for (std::size_t k = 0; k < y.size(); ++k)
                EXPECT_NEAR(std::abs(std::complex<double>(y[k]) - ref[k]), 0.0, 2e-6 * scale * std::log2(N)) << k;
        }
    }
}

TEST(FftRadix2, ForwardThenBackwardGivesNTimesTheSignal)
{
    const int N = 4096;
    std::vector<cf> x(N);
    for (int m = 0; m < N; ++m) x[std::size_t(m)] = cf(float(std::sin(0.01 * m * m)), 0.0f);
    std::vector<cf> y = x;
    num::FFT_RADIX2(N, Vec1<cf>(y), -1);
    num::FFT_RADIX2(N, Vec1<cf>(y), 1);
    for (int m = 0; m < N; ++m) EXPECT_NEAR(y[std::size_t(m)].real() / N, x[std::size_t(m)].real(), 1e-5);
}

struct Spectrum {
    int start = 1, nfreq = 0;
    std::vector<float> raw, smoothed;
    float max = -1.0f;
    void run(const std::vector<float>& rec, float dt, int N, int kind, float band, float scale = 1.0f)
    {
        raw.assign(std::size_t(N / 2 + 1), -1.0f);
        smoothed = raw;
        num::WAVE_FOURIER_SPECTRUM(dt, int(rec.size()), start, N, nfreq, Vec1<const float>(rec),
                                   Vec1<float>(raw), Vec1<float>(smoothed), kind, band, max, scale);
    }
};

TEST(WaveFourierSpectrum, ConstantRecordPutsEverythingAtZeroFrequency)
{
    Spectrum s;
    s.start = -3;   // taken as 1 and written back
    s.run(std::vector<float>(300, 2.0f), 0.01f, 256, 0, 0.0f, 3.0f);
    EXPECT_EQ(s.start, 1);
    EXPECT_EQ(s.nfreq, 129);
    EXPECT_NEAR(s.raw[0], 256 * 2.0 * 0.01 * 3.0, 1e-4);   // N c0 Δt scale
    for (int j = 1; j < s.nfreq; ++j) EXPECT_NEAR(s.raw[std::size_t(j)], 0.0, 1e-4);
    EXPECT_FLOAT_EQ(s.max, s.raw[0]);
    EXPECT_EQ(s.raw, s.smoothed);
}

TEST(WaveFourierSpectrum, SineOnABinPeaksAtHalfItsAmplitudeTimesLength)
{
    // a sin(2π f t), f on bin 17 of 1024 points at Δt = 0.02 s: |X|Δt = a N Δt / 2.
    const int N = 1024;
    const float dt = 0.02f, a = 5.0f;
    std::vector<float> rec(N);
    for (int m = 0; m < N; ++m) rec[std::size_t(m)] = a * float(std::sin(2.0 * std::numbers::pi * 16.0 * m / N));
    Spectrum s;
    s.run(rec, dt, N, 0, 0.0f);
    EXPECT_NEAR(s.raw[16], a * N * dt / 2.0, 1e-3);
    EXPECT_NEAR(s.raw[15], 0.0, 1e-3);
    EXPECT_NEAR(s.max, s.raw[16], 0.0);
}

TEST(WaveFourierSpectrum, BlockPastTheRecordIsZeroPadded)
{
    std::vector<float> rec(100, 1.0f);
    Spectrum s;
    s.run(rec, 0.01f, 128, 0, 0.0f);   // 100 ones then 28 zeros
    EXPECT_NEAR(s.raw[0], 100 * 0.01, 1e-5);
    s.start = 101;   // beyond the record: every sample zero
    s.run(rec, 0.01f, 128, 0, 0.0f);
    EXPECT_EQ(s.max, 0.0f);
    for (float v : s.raw) EXPECT_EQ(v, 0.0f);
}

TEST(WaveFourierSpectrum, ThreePointWindowsPassCountAndCircularSpread)
{
    // A unit impulse at sample 1: a flat spectrum of Δt everywhere, which a
    // three-point pass leaves unchanged (weights sum to 1).
    std::vector<float> rec(64, 0.0f);
    rec[0] = 1.0f;
    for (int kind : {2, 3, 12}) {
        Spectrum s;
        s.run(rec, 0.5f, 64, kind, 2.4f);
        for (float v : s.smoothed) EXPECT_NEAR(v, 0.5, 1e-6);
    }
}

TEST(ParzenSpectralWindow, BandDecidesTheWeightCountAndRefusals)
{
    // Δt = 0.01 s, N = 2048: T = 20.48 s.
    const float T = 20.48f;
    const int n = 1025;
    struct Case { float band; int status; int reach; };   // reach: last point a spike spreads to
    const Case cases[] = {{0.0f, 0, 0}, {0.05f, 1, 0}, {0.4f, 0, 8}, {10.0f, 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        std::vector<float> A(n, 0.0f), w1(n + 800), w2(n + 800);
        A[500] = 1.0f;
        int status = -1;
        num::PARZEN_SPECTRAL_WINDOW(n, c.band, Vec1<float>(A), T, Vec1<float>(w1), Vec1<float>(w2), status);
        EXPECT_EQ(status, c.status);
        if (c.reach == 0) {
            EXPECT_EQ(A[500], 1.0f);
            EXPECT_EQ(A[499], 0.0f);
            continue;
        }
        // Weights of the continuous window W(f)·Δf at f = kΔf.
        const double u = 1.854305 / c.band, df = 1.0 / T;
        for (int k = 0; k <= c.reach + 2; ++k) {
            const double x = std::numbers::pi * u * k * df / 2.0;
            const double ref = k <= c.reach ? 0.75 * u * df * (k == 0 ? 1.0 : std::pow(std::sin(x) / x, 4)) : 0.0;
            EXPECT_NEAR(A[std::size_t(500 + k)], ref, 1e-6) << k;
            EXPECT_NEAR(A[std::size_t(500 - k)], ref, 1e-6) << k;
        }
    }
}

// The window applied directly: every point q spreads W(|p − q|Δf)·Δf to
// the points p; spill below zero frequency is mirrored about the first
// point (landing on p = m from −m), spill beyond the last point about it.
TEST(ParzenSpectralWindow, MatchesTheMirroredContinuousWindow)
{
    const int n = 200;
    const double T = 20.48, band = 0.4, u = 1.854305 / band, df = 1.0 / T;
    auto w = [&](int k) {
        k = std::abs(k);
        if (k == 0) return 0.75 * u * df;
        const double x = std::numbers::pi * u * k * df / 2.0;
        return x >= std::numbers::pi ? 0.0 : 0.75 * u * df * std::pow(std::sin(x) / x, 4);
    };
    std::vector<float> A(n), w1(n + 800), w2(n + 800);
    for (int q = 0; q < n; ++q) A[std::size_t(q)] = float(1.0 + 0.5 * std::sin(0.2 * q));
    std::vector<double> ref(n, 0.0);
    for (int p = 0; p < n; ++p)
        for (int q = 0; q < n; ++q) {
            ref[std::size_t(p)] += A[std::size_t(q)] * w(p - q);
            if (p >= 1) ref[std::size_t(p)] += A[std::size_t(q)] * w(p + q);
            if (p <= n - 2) ref[std::size_t(p)] += A[std::size_t(q)] * w(2 * (n - 1) - p - q);
        }
    int status = -1;
    num::PARZEN_SPECTRAL_WINDOW(n, float(band), Vec1<float>(A), float(T), Vec1<float>(w1), Vec1<float>(w2), status);
    ASSERT_EQ(status, 0);
    for (int p = 0; p < n; ++p) EXPECT_NEAR(A[std::size_t(p)], ref[std::size_t(p)], 2e-5) << p;
    // Away from the ends a flat spectrum comes out 0.3 % low: the window is
    // cut at its first zero.
    double sum = w(0);
    for (int k = 1; k <= 8; ++k) sum += 2.0 * w(k);
    EXPECT_NEAR(sum, 0.997, 0.001);
}

// A spectrum no longer than the window: the folds at the two ends reach
// into each other, and each lag folds both ends before the next lag does.
// The reference is that rule written out on 0-based arrays; the fold of one
// end over all lags before the other would give 66.7, 113.2, 66.6.
TEST(ParzenConvolve, BothEndsFoldLagByLag)
{
    const int n = 3, L = 4;
    const std::array<double, 5> W{0.5, 0.4, 0.3, 0.2, 0.1};
    const std::array<double, 3> input{1.0, 10.0, 100.0};
    std::vector<double> q(std::size_t(n + 4 * L), 0.0), r(q.size(), 0.0);
    for (int k = 0; k < n; ++k) q[std::size_t(2 * L + k)] = input[std::size_t(k)];
    for (int i = L; i < n + 3 * L; ++i) {
        double s = W[0] * q[std::size_t(i)];
        for (int j = 1; j <= L; ++j) s += W[std::size_t(j)] * (q[std::size_t(i - j)] + q[std::size_t(i + j)]);
        r[std::size_t(i)] = s;
    }
    for (int j = 1; j <= L; ++j) {
        r[std::size_t(2 * L + j)] += r[std::size_t(2 * L - j)];
        r[std::size_t(2 * L + n - 1 - j)] += r[std::size_t(2 * L + n - 1 + j)];
    }
    std::vector<double> A(input.begin(), input.end()), w1(q.size()), w2(q.size());
    num::PARZEN_CONVOLVE(n, L, Vec1<const double>(W.data(), W.size()), Vec1<double>(A), Vec1<double>(w1),
                         Vec1<double>(w2));
    const std::array<double, 3> expected{66.6, 112.0, 66.6};
    for (int k = 0; k < n; ++k) {
        EXPECT_DOUBLE_EQ(A[std::size_t(k)], r[std::size_t(2 * L + k)]) << k;
        EXPECT_NEAR(A[std::size_t(k)], expected[std::size_t(k)], 1e-9) << k;
    }
}

// A record so long (or a step so large) that the band spans more lags than
// an int holds: refused as any band too wide, the spectrum left as it was.
TEST(ParzenWeights, LagCountsBeyondTheIntegersAreRefused)
{
    struct Case { float band, T; };
    // 2·band·T/1.854305 lags: 2.2e9 for T = 2e8 s, 1e38 for T = 1e37 s.
    for (const Case& c : {Case{10.0f, 2e8f}, Case{10.0f, 1e37f}, Case{1e30f, 1e30f}}) {
        SCOPED_TRACE(c.T);
        std::array<float, 202> W{};
        float u = 0.0f;
        int L = 0, status = -1;
        num::PARZEN_WEIGHTS(c.band, c.T, 200, u, L, Vec1<float>(W.data(), W.size()), status);
        EXPECT_EQ(status, 2);
        EXPECT_EQ(W[0], 0.0f);
        std::vector<float> A(100, 1.0f), w1(900), w2(900);
        num::PARZEN_SPECTRAL_WINDOW(100, c.band, Vec1<float>(A), c.T, Vec1<float>(w1), Vec1<float>(w2), status);
        EXPECT_EQ(status, 2);
        EXPECT_EQ(A[0], 1.0f);
    }
}

TEST(ParzenSpectralWindow, WorkArraysTooShortAreRefused)
{
    std::vector<float> A(100, 1.0f), w1(110), w2(110);
    int status = -1;
    num::PARZEN_SPECTRAL_WINDOW(100, 0.4f, Vec1<float>(A), 20.48f, Vec1<float>(w1), Vec1<float>(w2), status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(A[0], 1.0f);
}

}  // namespace
