// The report's transform against a directly summed DFT and closed-form
// transforms, the Parzen smoothing against the continuous window's values.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "reportgen/core/spectra.h"

namespace {

using cd = std::complex<double>;

std::vector<cd> direct_dft(const std::vector<cd>& x, int sign)
{
    const std::size_t n = x.size();
    std::vector<cd> X(n);
    for (std::size_t k = 0; k < n; ++k)
        for (std::size_t j = 0; j < n; ++j)
            X[k] += x[j] * std::polar(1.0, sign * 2.0 * std::numbers::pi * double((j * k) % n) / double(n));
    return X;
}

std::vector<cd> sample_signal(int n)
{
    std::vector<cd> x(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) x[std::size_t(i)] = cd(std::sin(0.7 * i) + 0.1 * i, std::cos(1.3 * i * i));
    return x;
}

TEST(FftRadix2, AgreesWithTheDirectSumBothWays)
{
    for (int n : {2, 8, 64}) {
        for (int sign : {-1, 1}) {
            std::vector<cd> x = sample_signal(n);
            const std::vector<cd> ref = direct_dft(x, sign);
            rg::fft_radix2(n, x.data(), sign);
            for (int k = 0; k < n; ++k) EXPECT_LT(std::abs(x[std::size_t(k)] - ref[std::size_t(k)]), 1e-10) << n;
        }
    }
}

TEST(FftRadix2, LongTransformsAgreeWithTheDirectSumToRounding)
{
    // Lengths past the kernel's cache blocks, where its long stages and its
    // last sweep into the caller's array come in.
    for (int n : {2048, 4096}) {
        for (int sign : {-1, 1}) {
            std::vector<cd> x = sample_signal(n);
            const std::vector<cd> ref = direct_dft(x, sign);
            rg::fft_radix2(n, x.data(), sign);
            double scale = 0.0;
            for (const cd& v : ref) scale = std::max(scale, std::abs(v));
            for (int k = 0; k < n; ++k)
                EXPECT_LT(std::abs(x[std::size_t(k)] - ref[std::size_t(k)]), 1e-13 * scale * std::log2(n)) << n << " " << k;
        }
    }
}

TEST(FftRadix2, ForwardThenBackwardGivesNTimesTheInput)
{
    const int n = 256;
    const std::vector<cd> x0 = sample_signal(n);
    std::vector<cd> x = x0;
    rg::fft_radix2(n, x.data(), -1);
    rg::fft_radix2(n, x.data(), 1);
    for (int i = 0; i < n; ++i) EXPECT_LT(std::abs(x[std::size_t(i)] - double(n) * x0[std::size_t(i)]), 1e-9);
}

TEST(FftForward, ImpulseAndConstantScaledByTheStep)
{
    const int n = 32;
    const double dt = 0.02;
    std::vector<cd> impulse(n);
    impulse[0] = 1.0;
    rg::fft_forward(n, impulse.data(), dt);
    for (const cd& v : impulse) EXPECT_NEAR(std::abs(v), dt, 1e-15);

    // A constant c over N of the n samples: line 0 is c·N·Δt.
    std::vector<cd> constant(n);
    for (int i = 0; i < 20; ++i) constant[std::size_t(i)] = 3.0;
    rg::fft_forward(n, constant.data(), dt);
    EXPECT_NEAR(constant[0].real(), 3.0 * 20 * dt, 1e-12);
    EXPECT_NEAR(constant[0].imag(), 0.0, 1e-12);
}

// The continuous Parzen window 0.75·U·(sin(πfU/2)/(πfU/2))⁴, U = 280/(151·b).
double parzen(double f, double b)
{
    const double U = 280.0 / (151.0 * b);
    if (f == 0.0) return 0.75 * U;
    const double s = std::numbers::pi * f * U / 2.0;
    return 0.75 * U * std::pow(std::sin(s) / s, 4);
}

TEST(Swin, ZeroBandLeavesTheAmplitudesAndGivesThePower)
{
    std::vector<double> amp = {1.0, 2.0, 3.0, 4.0}, power(4);
    ASSERT_TRUE(rg::swin(4, 0.5, amp.data(), 0.0, power.data()));
    EXPECT_EQ(amp, (std::vector<double>{1.0, 2.0, 3.0, 4.0}));
    // End lines not doubled, inner lines doubled.
    EXPECT_EQ(power, (std::vector<double>{0.5, 4.0, 9.0, 8.0}));
}

TEST(Swin, SpikeSpreadsByTheParzenWeightsOverTenLines)
{
    // df 0.1 Hz, b 1 Hz: the window reaches ten lines, centre weight 0.139073.
    const int n = 100, k = 50;
    const double df = 0.1, b = 1.0;
    std::vector<double> amp(n, 0.0), power(n);
    amp[k] = 2.0;
    const double spike_power = 2.0 * amp[k] * amp[k] * df;
    ASSERT_TRUE(rg::swin(n, df, amp.data(), b, power.data()));
    EXPECT_NEAR(power[k] / spike_power, 0.139073, 5e-7);
    for (int j = 1; j <= 10; ++j) {
        EXPECT_NEAR(power[std::size_t(k + j)] / spike_power, parzen(j * df, b) * df, 1e-12) << j;
        EXPECT_NEAR(power[std::size_t(k - j)], power[std::size_t(k + j)], 1e-15) << j;
    }
    EXPECT_EQ(power[k + 11], 0.0);
    EXPECT_EQ(power[k - 11], 0.0);
    EXPECT_NEAR(amp[k + 3], std::sqrt(power[k + 3] / (2.0 * df)), 1e-15);
}

TEST(Swin, FlatSpectrumStaysFlatIncludingTheEnds)
{
    const int n = 200;
    std::vector<double> amp(n, 1.0), power(n);
    ASSERT_TRUE(rg::swin(n, 0.1, amp.data(), 1.0, power.data()));
    for (int k = 20; k < n - 20; ++k) EXPECT_NEAR(amp[std::size_t(k)], 1.0, 0.01) << k;
    // Folding brings back what spread past the ends; the end lines are single.
    EXPECT_NEAR(amp[1], 1.0, 0.05);
    EXPECT_NEAR(amp[n - 2], 1.0, 0.05);
}

TEST(Swin, NarrowBandScalesEachLineAlone)
{
    // u = (280/151)·df/b > 2: no neighbours, each amplitude times √(0.75·u).
    const double df = 1.0, b = 0.5, u = (280.0 / 151.0) * df / b;
    std::vector<double> amp = {1.0, 2.0, 5.0}, power(3);
    ASSERT_TRUE(rg::swin(3, df, amp.data(), b, power.data()));
    const double f = std::sqrt(0.75 * u);
    EXPECT_NEAR(amp[0], 1.0 * f, 1e-12);
    EXPECT_NEAR(amp[1], 2.0 * f, 1e-12);
    EXPECT_NEAR(amp[2], 5.0 * f, 1e-12);
}

TEST(Swin, UnusableBandIsReportedNotFatal)
{
    struct Case { double df, b; };
    // A negative band, and a window reaching further than any array can hold.
    for (const Case& c : {Case{0.1, -1.0}, Case{1e-15, 1.0}}) {
        std::vector<double> amp = {1.0, 2.0, 3.0}, power(3);
        EXPECT_FALSE(rg::swin(3, c.df, amp.data(), c.b, power.data())) << c.df;
        EXPECT_EQ(amp, (std::vector<double>{1.0, 2.0, 3.0}));
    }
}

}  // namespace

TEST(FourierAmplitudeSpectrum, LengthRule)
{
    const std::array<std::array<int, 2>, 6> table{{{1000, 2048}, {1024, 2048}, {1025, 4096}, {1, 2}, {2, 4}, {3, 8}}};
    for (const auto& [N, n] : table) EXPECT_EQ(rg::fourier_length(N), n) << N;
}

TEST(FourierAmplitudeSpectrum, ConstantImpulseAndSineUnsmoothed)
{
    constexpr double dt = 0.02;
    std::vector<double> amp;
    double df = 0.0, largest = 0.0;
    // A constant c over N samples: line 0 is c·N·dt, the largest.
    ASSERT_TRUE(rg::fourier_amplitude_spectrum(std::vector<double>(100, 3.0), dt, 0.0, amp, df, largest));
    ASSERT_EQ(amp.size(), 128u);
    EXPECT_DOUBLE_EQ(df, 1.0 / (256 * dt));
    EXPECT_NEAR(amp[0], 3.0 * 100 * dt, 1e-12);
    EXPECT_DOUBLE_EQ(largest, amp[0]);
    // A unit impulse at sample 0: every line dt.
    std::vector<double> impulse(100, 0.0);
    impulse[0] = 1.0;
    ASSERT_TRUE(rg::fourier_amplitude_spectrum(impulse, dt, 0.0, amp, df, largest));
    for (double a : amp) EXPECT_NEAR(a, dt, 1e-12);
    // A sine of 32 whole periods over 512 samples, padded to 1024: line 64
    // holds N·dt/2.
    std::vector<double> sine(512);
    for (std::size_t j = 0; j < sine.size(); ++j) sine[j] = std::sin(2.0 * std::numbers::pi * 32.0 * double(j) / 512.0);
    ASSERT_TRUE(rg::fourier_amplitude_spectrum(sine, dt, 0.0, amp, df, largest));
    ASSERT_EQ(amp.size(), 512u);
    EXPECT_NEAR(amp[64], 512 * dt / 2.0, 1e-9);
    EXPECT_NEAR(largest, amp[64], 1e-12);
}
