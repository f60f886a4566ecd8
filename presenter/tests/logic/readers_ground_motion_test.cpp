// The ground displacement against the closed form of a sine acceleration
// (−a/ω² sin ωt well above the filter's corner, and the exact response of
// the two filter passes and integrations at its frequency), the absolute
// history built from it, and the beam shape tables at their closed values.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "presenter/frame/member_shape.h"
#include "presenter/shell/ground_motion.h"

namespace {

using std::numbers::pi;

// a·sin(2π·bin·m/L) for samples m = 0 .. L − 1: whole periods in the block,
// the frequency bin/(L·dt) on a bin of the transform.
std::vector<float> sine(int L, int bin, double a)
{
    std::vector<float> w(static_cast<std::size_t>(L));
    for (int m = 0; m < L; ++m) w[std::size_t(m)] = float(a * std::sin(2.0 * pi * bin * m / L));
    return w;
}

// The filter and integration at frequency f: 1 / (D(f)² (iω)²).
std::complex<double> transfer(double f, double low_cut)
{
    const double r = 0.1666667 / f, s = std::sqrt((low_cut / f) * (low_cut / f) + 1.0);
    const std::complex<double> D = s * std::complex<double>(1.0 - r * r, -2.0 * 0.552 * r);
    const std::complex<double> iw(0.0, 2.0 * pi * f);
    return 1.0 / (D * D * iw * iw);
}

TEST(GroundDisplacement, SineAccelerationGivesMinusAOverOmegaSquared)
{
    const int L = 1024;
    const float dt = 0.01f;
    const int bin = 200;                     // f = 200 / 10.24 s ≈ 19.5 Hz
    const double a = 200.0, f = bin / (L * double(dt)), w = 2.0 * pi * f;
    const auto wave = sine(L, bin, a);
    std::vector<float> g(L, -1.0f);
    dynview::GROUND_DISPLACEMENT(dt, L, L, wave, g, 0.5f);
    const std::complex<double> H = transfer(f, 0.5);
    double worst_closed = 0.0;
    for (int m = 0; m < L; ++m) {
        const double t = m * double(dt);
        // Im(a e^{iωt} H): the exact filtered displacement.
        const double exact = a * std::imag(std::exp(std::complex<double>(0.0, w * t)) * H);
        EXPECT_NEAR(g[std::size_t(m)], exact, 2e-4 * a / (w * w)) << m;
        worst_closed = std::max(worst_closed, std::abs(g[std::size_t(m)] + a / (w * w) * std::sin(w * t)));
    }
    // This far above the corner the two filter passes turn the phase by
    // about 0.02 rad and leave the amplitude within 0.1 %.
    EXPECT_LT(worst_closed, 0.03 * a / (w * w));
}

TEST(GroundDisplacement, WaveToDisplacementKeepsTheLeadAndScales)
{
    const int L = 512, lead = 3;
    const float dt = 0.02f;
    const int bin = 40;
    const double a = 1.0, f = bin / (L * double(dt)), w = 2.0 * pi * f;
    auto body = sine(L, bin, a);
    std::vector<float> wave(std::size_t(lead), 9.0f);
    wave.insert(wave.end(), body.begin(), body.end());
    int status = -1;
    float largest = 0.0f;
    dynview::WAVE_TO_DISPLACEMENT(status, wave, dt, int(wave.size()), lead, 2.0f, largest, 0.5f);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(wave[0], 9.0f);
    const double amplitude = 2.0 * a * std::abs(transfer(f, 0.5));
    EXPECT_NEAR(largest, amplitude, 0.01 * amplitude);
    EXPECT_NEAR(amplitude, 2.0 * a / (w * w), 0.05 * amplitude);
    float none = -1.0f;
    dynview::WAVE_TO_DISPLACEMENT(status, wave, dt, lead, lead, 1.0f, none, 0.5f);
    EXPECT_EQ(none, 0.0f);
}

struct History {
    int nodes = 2, steps = 40, first = 4;
    float step = 0.01f;
    std::vector<float> rel, abs;
    std::vector<float> x;
    std::array<dynview::GroundWave, 3> waves{};
    History() : rel(std::size_t(steps * nodes * 3)), abs(rel.size(), -1.0f)
    {
        for (std::size_t i = 0; i < rel.size(); ++i) rel[i] = float(i % 7);
    }
    void run(float angle, std::array<float, 3> max_acc = {1.0f, 1.0f, 1.0f})
    {
        dynview::ABSOLUTE_DISPLACEMENT_HISTORY(rel, abs, step, nodes, steps, first, max_acc, waves, 0.5f, angle);
    }
};

TEST(AbsoluteDisplacement, WithoutWavesEqualsTheRelativeOne)
{
    History h;
    h.run(0.0f);
    EXPECT_EQ(h.abs, h.rel);
}

TEST(AbsoluteDisplacement, GroundAddedAfterTheFirstStepAndTurnedByDegrees)
{
    History h;
    const int L = 128;
    h.x = sine(L, 10, 1.0);
    h.waves[0] = {h.x, 0.02f, true};
    h.waves[1] = {{}, 0.02f, true};   // a Y wave of zeros: the turned X lands on it
    std::vector<float> g(L);
    dynview::GROUND_DISPLACEMENT(0.02f, L, L, h.x, g, 0.5f);
    h.run(90.0f, {3.0f, 5.0f, 1.0f});   // degrees: X turns into Y exactly
    const std::size_t per = 6;
    for (std::size_t i = 0; i < std::size_t(h.first) * per; ++i) EXPECT_EQ(h.abs[i], h.rel[i]);
    // Step first + 2: t = 3·0.01 s, between ground values 1 (0.02 s) and 2.
    const std::size_t k = std::size_t(h.first + 2);
    const float gy = (g[0] + (g[1] - g[0]) * (0.03f - 0.02f) / 0.02f) * 5.0f;
    for (std::size_t n = 0; n < 2; ++n) {
        EXPECT_NEAR(h.abs[k * per + 3 * n + 0], h.rel[k * per + 3 * n + 0], 1e-5);   // X: the turned −Y, zero
        EXPECT_NEAR(h.abs[k * per + 3 * n + 1], h.rel[k * per + 3 * n + 1] + gy, 1e-5);
        EXPECT_EQ(h.abs[k * per + 3 * n + 2], h.rel[k * per + 3 * n + 2]);
    }
    // Step first: t = 0.01 s, below the wave's first step: from 0 at time 0.
    const std::size_t f0 = std::size_t(h.first);
    EXPECT_NEAR(h.abs[f0 * per + 1] - h.rel[f0 * per + 1], g[0] * 0.5f * 5.0f, 1e-5);
}

TEST(HermiteTable, QuarterPointsMatchTheCubics)
{
    dynview::StationTables t;
    for (auto& a : t.t) a.fill(-1.0f);
    dynview::HERMITE_TABLE(4, t);
    // ξ = 0.5: N 0.5 0.5; H 0.5 0.125 0.5 −0.125; D −1.5 −0.25 1.5 −0.25.
    const float mid[10] = {0.5f, 0.5f, 0.5f, 0.125f, 0.5f, -0.125f, -1.5f, -0.25f, 1.5f, -0.25f};
    for (int k = 0; k < 10; ++k) EXPECT_FLOAT_EQ(t.at(k + 1, 2), mid[k]) << k;
    // The derivatives are those of the functions: central differences at ξ = 0.25.
    auto h = [](int k, double x) {
        switch (k) {
        case 0: return 1 - 3 * x * x + 2 * x * x * x;
        case 1: return x - 2 * x * x + x * x * x;
        case 2: return 3 * x * x - 2 * x * x * x;
        default: return x * x * x - x * x;
        }
    };
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(t.at(7 + k, 1), (h(k, 0.25 + 1e-4) - h(k, 0.25 - 1e-4)) / 2e-4, 1e-5) << k;
    dynview::StationTables untouched;
    for (auto& a : untouched.t) a.fill(-1.0f);
    dynview::HERMITE_TABLE(1, untouched);
    EXPECT_EQ(untouched.at(1, 1), -1.0f);
}

TEST(TrimText, NulAfterTheLastNonBlank)
{
    std::string s = "AB        ";
    dynview::TRIM_TEXT(s, 10);
    EXPECT_EQ(s, std::string("AB\0       ", 10));
    std::string full = "ABCDEFGHIJ";
    dynview::TRIM_TEXT(full, 10);
    EXPECT_EQ(full, "ABCDEFGHIJ");
}

}  // namespace
