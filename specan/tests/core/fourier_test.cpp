// The Fourier analysis against references written here: a direct DFT of
// the record, the analytic integrals of a sine, the Kurata filter's limit
// and the Parzen weights of the worked example, and the kernel's own Parzen
// window on that example.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "numeric/spectral/spectral.h"
#include "specan/core/fourier.h"

namespace {

constexpr double PI = 3.14159265358979323846;

struct Analysis {
    int NFFT;
    std::vector<float> fmax = std::vector<float>(3), raw, smooth, disp, vel, wmax = std::vector<float>(3);
    int status = -1;
    explicit Analysis(int n) : NFFT(n), raw(3 * std::size_t(n)), smooth(3 * std::size_t(n)), disp(std::size_t(n)), vel(std::size_t(n)) {}
    void run(const std::vector<float>& a, float dt, int npoints, int window = 0, float band = 0.0f, int kurata = 0)
    {
        sa::FOURIER_SPECTRUM(dt, npoints, Vec1<float>(fmax), NFFT, Vec1<const float>(a), Vec1<float>(raw),
                             Vec1<float>(smooth), window, band, Vec1<float>(disp), Vec1<float>(vel), kurata,
                             Vec1<float>(wmax), status);
    }
};

}  // namespace

TEST(Fourier, LengthTable)
{
    const int cases[][2] = {{1, 1024}, {1000, 1024}, {1024, 1024}, {1025, 2048}, {131072, 131072}, {200000, 131072}};
    for (const auto& c : cases) {
        int n = 0;
        sa::FFT_LENGTH_SA(c[0], n);
        EXPECT_EQ(n, c[1]) << c[0];
    }
}

TEST(Fourier, RecordAmplitudesMatchADirectTransform)
{
    // A record of 1500 samples of two sines and a decaying pulse, padded to 2048.
    const float dt = 0.01f;
    std::vector<float> a(1500);
    for (std::size_t j = 0; j < a.size(); ++j) {
        const double t = double(j) * dt;
        a[j] = float(120.0 * std::sin(2 * PI * 1.3 * t) + 45.0 * std::cos(2 * PI * 7.1 * t) + 300.0 * std::exp(-t) * std::sin(9.0 * t));
    }
    Analysis s(2048);
    s.run(a, dt, 1500);
    ASSERT_EQ(s.status, 0);
    double peak = 0.0;
    for (int k = 0; k <= 1024; ++k) {
        std::complex<double> X = 0.0;
        for (std::size_t j = 0; j < a.size(); ++j) X += double(a[j]) * std::polar(1.0, -2 * PI * double(j) * k / 2048.0);
        const double want = std::abs(X) * dt;
        EXPECT_NEAR(s.raw[std::size_t(k)], want, 2e-4 * 3000.0 * dt + 1e-5 * want) << k;
        if (k < 1024) peak = std::max(peak, want);
    }
    EXPECT_NEAR(s.fmax[0], peak, 1e-4 * peak);
    EXPECT_EQ(s.raw, s.smooth);   // no window
}

TEST(Fourier, SineIntegratesToItsAnalyticVelocityAndDisplacement)
{
    // 20 whole cycles in the 1024 samples: a(t) = A sin(w t) gives
    // v = -(A/w) cos(w t) and d = -(A/w²) sin(w t), both of zero mean.
    const int NFFT = 1024;
    const float dt = 0.01f;
    const double A = 200.0, w = 2 * PI * 20.0 / (NFFT * dt);
    std::vector<float> a(NFFT);
    for (int j = 0; j < NFFT; ++j) a[std::size_t(j)] = float(A * std::sin(w * j * dt));
    Analysis s(NFFT);
    s.run(a, dt, NFFT);
    ASSERT_EQ(s.status, 0);
    for (int j = 0; j < NFFT; j += 37) {
        EXPECT_NEAR(s.vel[std::size_t(j)], -(A / w) * std::cos(w * j * dt), 1e-3 * A / w) << j;
        EXPECT_NEAR(s.disp[std::size_t(j)], -(A / (w * w)) * std::sin(w * j * dt), 1e-3 * A / (w * w)) << j;
    }
    EXPECT_NEAR(s.wmax[1], A / w, 1e-3 * A / w);
    EXPECT_NEAR(s.wmax[0], A, 1e-3 * A);
}

TEST(Fourier, MeanSurvivesIntegrationWithoutTheKurataFilterOnly)
{
    const int NFFT = 1024;
    std::vector<float> a(NFFT, 5.0f);
    Analysis plain(NFFT), kurata(NFFT);
    plain.run(a, 0.01f, 1000);
    kurata.run(a, 0.01f, 1000, 0, 0.0f, 1);
    ASSERT_EQ(plain.status, 0);
    // The zero-frequency entry is kept: X(0) = 5·1000·dt throughout.
    EXPECT_NEAR(plain.raw[std::size_t(NFFT)], 50.0f, 1e-3f);
    EXPECT_EQ(kurata.raw[std::size_t(NFFT)], 0.0f);
    EXPECT_EQ(kurata.raw[std::size_t(2 * NFFT)], 0.0f);
}

TEST(Fourier, KurataFilterTendsToOne)
{
    for (double f : {20.0, 50.0, 200.0}) EXPECT_NEAR(std::abs(sa::KURATA_FILTER(f)), 1.0, 0.02 * 10.0 / f) << f;
    EXPECT_GT(std::abs(sa::KURATA_FILTER(0.01)), 100.0);
}

TEST(Fourier, AllZeroRecord)
{
    Analysis s(1024);
    s.run(std::vector<float>(1024, 0.0f), 0.01f, 1024);
    ASSERT_EQ(s.status, 0);
    for (float m : s.wmax) EXPECT_EQ(m, 1.0f);
    for (float m : s.fmax) EXPECT_EQ(m, 0.0f);
    for (float v : s.vel) EXPECT_EQ(v, 0.0f);
}

TEST(Parzen, WorkedExampleWeights)
{
    struct Case {
        float b;
        int NFFT;
        float u;
        int L;
        float W0;
    } cases[] = {{0.4f, 4096, 0.1131778f, 17, 0.0848834f}, {1.0f, 4096, 0.0452711f, 44, 0.0339533f}};
    for (const Case& c : cases) {
        std::vector<float> W(sa::PARZEN_LAGS + 1);
        float u = 0.0f;
        int L = 0, status = -1;
        num::PARZEN_WEIGHTS(c.b, float(c.NFFT) * 0.01f, sa::PARZEN_LAGS, u, L, Vec1<float>(W), status);
        ASSERT_EQ(status, 0);
        EXPECT_NEAR(u, c.u, 1e-7f);
        EXPECT_EQ(L, c.L);
        EXPECT_NEAR(W[0], c.W0, 1e-7f);
        // (sin x / x)^4 at the first lag, written out.
        const double x = 1.570796 * u;
        EXPECT_NEAR(W[1], W[0] * std::pow(std::sin(x) / x, 4), 1e-7);
    }
}

TEST(Parzen, SpecanAndTheKernelSmoothAlike)
{
    // The example's spectrum shape: a noisy hump over 2049 entries.
    const int n = 2049;
    std::vector<float> spectrum(n);
    for (int k = 0; k < n; ++k) spectrum[std::size_t(k)] = float(std::exp(-k / 300.0) * (1.0 + 0.5 * std::sin(k * 1.7)));
    std::vector<float> a = spectrum, b = spectrum, w1(4096), w2(4096), v1(4096), v2(4096);
    int sa_status = -1, num_status = -1;
    sa::PARZEN_SMOOTH(n, 0.4f, Vec1<float>(a), 40.96f, Vec1<float>(w1), Vec1<float>(w2), sa_status);
    num::PARZEN_SPECTRAL_WINDOW(n, 0.4f, Vec1<float>(b), 40.96f, Vec1<float>(v1), Vec1<float>(v2), num_status);
    ASSERT_EQ(sa_status, 0);
    ASSERT_EQ(num_status, 0);
    EXPECT_EQ(a, b);
    // A direct convolution with the folded ends, in double precision.
    std::vector<float> W(18);
    float u = 0;
    int L = 0, s = 0;
    num::PARZEN_WEIGHTS(0.4f, 40.96f, 1200, u, L, Vec1<float>(W), s);
    // What spreads past either end is folded back about the end entry.
    auto direct = [&](int p) {
        double sum = 0.0;
        for (int j = -L; j <= L; ++j)
            if (p + j >= 0 && p + j < n) sum += W[std::size_t(std::abs(j))] * spectrum[std::size_t(p + j)];
        return sum;
    };
    for (int k : {0, 1, 5, 17, 1000, n - 6, n - 2, n - 1}) {
        double want = direct(k);
        if (k >= 1 && k <= L) want += direct(-k);
        if (k <= n - 2 && k >= n - 1 - L) want += direct(2 * (n - 1) - k);
        EXPECT_NEAR(a[std::size_t(k)], want, 1e-5 * std::abs(want) + 1e-7) << k;
    }
}

TEST(Parzen, WidthsBeyondTheTableOrTheWorkAreRefused)
{
    // 1.0 Hz over 131072 · 0.01 s needs 1413 lags.
    const int NFFT = 131072;
    Analysis s(NFFT);
    std::vector<float> a(NFFT, 1.0f);
    s.run(a, 0.01f, 1000, 1, 1.0f);
    EXPECT_EQ(s.status, sa::FOURIER_BAD_WIDTH);
    EXPECT_EQ(s.wmax[0], 0.0f);   // nothing written
    s.run(a, 0.01f, 1000, 11, 0.4f);   // kind 11 acts as 1: 565 lags fit
    EXPECT_EQ(s.status, 0);
    EXPECT_NE(s.raw, s.smooth);
    s.run(a, 0.01f, 1000, 10, 0.4f);   // kind 10: no window
    EXPECT_EQ(s.raw, s.smooth);
}

TEST(Fourier, PointsBeyondTheRecordOrTheTransformAreRefused)
{
    Analysis s(1024);
    std::vector<float> a(800, 1.0f);
    s.run(a, 0.01f, 900);
    EXPECT_EQ(s.status, sa::FOURIER_BAD_POINTS);
    std::vector<float> b(2000, 1.0f);
    s.run(b, 0.01f, 1500);
    EXPECT_EQ(s.status, sa::FOURIER_BAD_POINTS);
    s.run(b, 0.01f, -1);
    EXPECT_EQ(s.status, sa::FOURIER_BAD_POINTS);
}

TEST(ThreePoint, PassesAndCyclicEnds)
{
    std::vector<float> y{4.0f, 0.0f, 0.0f, 8.0f};
    int status = -1;
    sa::HANNING_SMOOTH(4, 1.0f, Vec1<float>(y), status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(y, (std::vector<float>{0.25f * 8 + 0.5f * 4, 0.25f * 4, 0.25f * 8, 0.5f * 8 + 0.25f * 4}));
    sa::HAMMING_SMOOTH(4, 0.4f, Vec1<float>(y), status);
    EXPECT_EQ(status, 1);
}
