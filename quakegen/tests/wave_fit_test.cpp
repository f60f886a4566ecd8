// The spectrum-fitting pass: a fixed-seed wave for the code's damage-limit
// spectrum converges, and its response spectrum, recomputed here by a
// fine-step Newmark integration, lies within the α1 bounds of the target
// over the band; so do the code spectra at the usual settings within 20
// passes, checked by the exact response of the saved wave; equal seeds
// give equal waves; the band, the nothing-to-judge and no-set-up cases;
// the record phases that rebuild their record.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "numeric/tests/spectral/sdof_exact.h"
#include "platform/testkit/address_limit.h"
#include "quakegen/core/design_spectra.h"
#include "quakegen/core/record_phases.h"
#include "quakegen/core/transform.h"
#include "quakegen/core/wave_fit.h"
#include "quakegen/tests/sdof_reference.h"

namespace {

// The arrays of one generation and its arguments for the code's
// damage-limit acceleration spectrum.
struct Generation {
    int NN = 4096, NF = NN / 2 + 1;
    std::vector<float> wave, A, B, F, envelope = std::vector<float>(33);
    qg::WaveFitArguments g;
    explicit Generation(int seed, float periodMax = -1.0f, int priority = 0, float dt = 0.0f, int nn = 4096,
                        int kind = qg::SPECTRUM_BUILDING_STANDARD_LAW, int limitState = 1)
        : NN(nn), NF(nn / 2 + 1), wave(std::size_t(NN)), A(std::size_t(NF)), B(std::size_t(NF)), F(std::size_t(NF))
    {
        g.quantity = kind == qg::SPECTRUM_BUILDING_STANDARD_LAW ? 1 : 2;
        g.spectrumKind = kind;
        g.limitState = limitState;
        g.zoneFactor = 1.0f;
        g.magnitude = 7.0f;
        g.NN = NN;
        g.dt = dt;
        float td = 0;
        qg::TARGET_SPECTRUM_SETUP(g.spectrumKind, g.level, g.limitState, g.magnitude, g.tb, g.tc, td, 33,
                                  Vec1<float>(envelope), g.dt, g.NN, priority, g.td, g.periodMin, g.periodMax);
        g.TL = td;
        if (periodMax > 0) g.periodMax = periodMax;
        g.seed = seed;
        g.baseWave = Vec1<float>(wave);
        g.fitSpectrumA = Vec1<float>(A);
        g.fitSpectrumB = Vec1<float>(B);
        g.fourierAmplitude = Vec1<float>(F);
        g.envelopeCurve = Vec1<const float>(envelope);
        g.alpha1On = 1;
        g.alpha1Min = 0.85f;
        g.criteriaMode = 0;
    }
    // Set-up, passes until convergence or the limit, release; the passes run.
    int run(int limit, int& status)
    {
        status = qg::FIT_SETUP;
        qg::WAVE_FIT_ITERATION(status, g);
        while (status != qg::FIT_CONVERGED && g.passIndex < limit) {
            status = 1;
            qg::WAVE_FIT_ITERATION(status, g);
        }
        int release = qg::FIT_RELEASE;
        qg::WAVE_FIT_ITERATION(release, g);
        return g.passIndex;
    }
};

// The code's damage-limit spectrum at 5 %, Z = 1 [gal].
double code_target(double T)
{
    return T <= 0.16 ? (0.64 + 6 * T) * 100 : T <= 0.64 ? 160.0 : 1.024 / T * 100;
}

constexpr int SEED = 20240601;

}  // namespace

TEST(WaveFit, DamageLimitWaveFitsItsTarget)
{
    Generation gen(SEED);
    int status = -1;
    const int passes = gen.run(60, status);
    ASSERT_EQ(status, qg::FIT_CONVERGED) << passes << " passes, α1 " << gen.g.alpha1;
    EXPECT_GE(gen.g.alpha1, 0.85f);
    EXPECT_GT(gen.g.maxAcceleration, 0.0f);

    // The band, from the harmonics' periods: one harmonic beyond 10 s down
    // to the last period not below 2·dt.
    const double TL = gen.g.TL, dt = gen.g.dt;
    int first = 0, last = gen.NF;
    for (int k = 2; k <= gen.NF && first == 0; ++k)
        if (TL / (k - 1) <= 10.0) first = k - 1;
    for (int k = first; k <= gen.NF; ++k)
        if (TL / (k - 1) < 2 * dt) {
            last = k - 1;
            break;
        }
    ASSERT_GT(last, first);
    double lowest = 10, highest = 0;
    for (int k = first; k <= last; k += (k < 200 ? 3 : 41)) {
        const double T = TL / (k - 1);
        const double ratio = code_target(T) / qg::testref::newmark_sa(gen.wave, dt, T, 0.05, 20);
        lowest = std::min(lowest, ratio);
        highest = std::max(highest, ratio);
        EXPECT_GE(ratio, 0.85) << T;
        EXPECT_LE(ratio, 1.15) << T;
    }
    RecordProperty("passes", passes);
    RecordProperty("target_over_response", testing::PrintToString(std::vector<double>{lowest, highest}));

    // The same seed: the same wave.
    Generation again(SEED);
    again.run(60, status);
    EXPECT_EQ(again.wave, gen.wave);
    Generation other(SEED + 1);
    other.run(1, status);
    Generation first_pass(SEED);
    first_pass.run(1, status);
    EXPECT_NE(other.wave, first_pass.wave);
}

// The code spectra at the settings engineers use, each within 20 passes:
// the damage and safety limits of the Building Standard Law (acceleration)
// and the Building Center's level 1 (velocity), checked by the exact
// response of the saved wave (matrix exponential, from rest) at harmonics
// across the band. With the mean of a pass fed back unscaled every row
// stalled about 11 % above its target (the damage limit at 8192 points: α1
// 0.78 after 20 passes, 0.50 after 50).
TEST(WaveFit, CodeSpectraConvergeWithinTwentyPasses)
{
    struct Case { const char* name; int kind, limitState, NN; float dt; int seed; };
    const Case cases[] = {
        {"damage limit, 8192 at 0.01 s", qg::SPECTRUM_BUILDING_STANDARD_LAW, 1, 8192, 0.01f, 12345},
        {"damage limit, 16384 at 0.005 s", qg::SPECTRUM_BUILDING_STANDARD_LAW, 1, 16384, 0.005f, 12345},
        {"safety limit, 8192 at 0.01 s", qg::SPECTRUM_BUILDING_STANDARD_LAW, 2, 8192, 0.01f, 12345},
        {"Building Center level 1, 4096 at 0.01 s", qg::SPECTRUM_BUILDING_CENTER, 1, 4096, 0.01f, 12345},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Generation gen(c.seed, -1.0f, qg::SIZE_BOTH, c.dt, c.NN, c.kind, c.limitState);
        int status = -1;
        const int passes = gen.run(20, status);
        EXPECT_EQ(status, qg::FIT_CONVERGED) << passes << " passes, α1 " << gen.g.alpha1;
        if (status != qg::FIT_CONVERGED) continue;
        const double TL = gen.g.TL, dt = gen.g.dt;
        for (int k = 2; k <= gen.NF; k += k < 100 ? 1 : k < 1000 ? 23 : 211) {
            const float target = gen.B[std::size_t(k - 1)];
            if (target == 0.0f) continue;
            const double T = TL / (k - 1);
            const auto exact = num::testref::exact_sdof_peaks(gen.wave, dt, 2.0 * M_PI / T, 0.05);
            const double ratio = target / (gen.g.quantity == 1 ? exact.sa : exact.sv);
            EXPECT_GE(ratio, 0.85 * 0.99) << "T " << T;
            EXPECT_LE(ratio, 1.15 * 1.01) << "T " << T;
        }
    }
}

TEST(WaveFit, BandFromTheHarmonicPeriods)
{
    // NN 4096 at 0.01 s (TL 40.96 s): periodMax 2 s starts the band at
    // harmonic 21 (2.048 s), 10 s at harmonic 5 (10.24 s); the targets are 0
    // outside it.
    for (const auto& [pmax, first] : {std::pair{2.0f, 21}, std::pair{10.0f, 5}}) {
        Generation gen(1, pmax, 2, 0.01f);
        ASSERT_FLOAT_EQ(gen.g.TL, 40.96f);
        int status = -1;
        gen.run(1, status);
        int found = 0;
        for (int k = 2; k <= gen.NF && found == 0; ++k)
            if (gen.B[std::size_t(k - 1)] != 0.0f) found = k;
        EXPECT_EQ(found, first) << pmax;
        // The last harmonic, at 2·dt exactly, is not below periodMin: in band.
        EXPECT_NE(gen.B[std::size_t(gen.NF - 1)], 0.0f);
    }
}

TEST(WaveFit, NothingToJudgeAndNoSetUp)
{
    // An arbitrary target of zeros: the trial wave is all zeros, which is
    // not a converged fit.
    Generation gen(3);
    const std::vector<float> values{0.0f, 0.0f}, periods{0.1f, 1.0f};
    gen.g.spectrumKind = qg::SPECTRUM_ARBITRARY;
    gen.g.arbitraryValues = Vec1<const float>(values);
    gen.g.arbitraryPeriods = Vec1<const float>(periods);
    gen.g.arbitraryCount = 2;
    int status = -1;
    gen.run(3, status);
    EXPECT_EQ(status, qg::FIT_NOTHING_TO_JUDGE);
    // A pass with nothing set up (after the release).
    status = 1;
    qg::WAVE_FIT_ITERATION(status, gen.g);
    EXPECT_EQ(status, qg::FIT_NO_MEMORY);
}

TEST(ConvergenceChecks, MeasuresOfTheRatios)
{
    const std::vector<float> ones{0, 1, 1, 1, 1};
    int flag = 5;
    float value = 0;
    qg::CHECK_MIN_SPECTRUM_RATIO(flag, 2, 5, 0.85f, Vec1<const float>(ones), 4, value);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(flag, 0);
    qg::CHECK_VARIATION_COEFFICIENT(flag, 2, 5, 0.0f, Vec1<const float>(ones), 4, value);
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(flag, 0);
    const std::vector<float> r{0, 0.5f, 2.0f, 0.0f, 1.25f};
    qg::CHECK_MIN_SPECTRUM_RATIO(flag, 2, 5, 0.85f, Vec1<const float>(r), 4, value);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(flag, -1);
    qg::CHECK_VARIATION_COEFFICIENT(flag, 2, 5, 1.0f, Vec1<const float>(r), 4, value);
    EXPECT_NEAR(value, std::sqrt((1.0 + 0.25 + 0.04) / 4.0), 1e-6);
    qg::CHECK_MEAN_ERROR(flag, 2, 5, 0.1f, Vec1<const float>(r), 4, value);
    EXPECT_NEAR(value, std::fabs((-1.0 + 0.5 + 0.2) / 4.0), 1e-6);
    EXPECT_EQ(flag, 0);
}

TEST(RecordPhases, FullQuadrantPhasesRebuildTheRecord)
{
    const int NN = 64;
    // x_n = cos(2πkn/NN + θ): coefficient k is (NN/2)·e^(iθ).
    for (double theta : {-M_PI / 4, 3 * M_PI / 4, -3 * M_PI / 4, M_PI / 2, -M_PI / 2, 2.0344}) {
        std::vector<float> wave(NN), phases(NN / 2), amplitudes(NN / 2);
        for (int n = 0; n < NN; ++n) wave[std::size_t(n)] = float(std::cos(2 * M_PI * 5 * n / NN + theta));
        qg::RECORD_PHASES(Vec1<float>(wave), Vec1<float>(phases), NN, 0.01f, 0.01f, Vec1<float>(amplitudes));
        EXPECT_NEAR(phases[5], theta, 1e-4) << theta;
        EXPECT_NEAR(amplitudes[5], NN / 2.0, 1e-3) << theta;
    }
    // Phases and moduli of a record rebuild it through the inverse
    // transform (not its time reversal).
    std::vector<float> record(NN), phases(NN / 2), amplitudes(NN / 2);
    for (int n = 0; n < NN; ++n)
        record[std::size_t(n)] = float(std::exp(-0.05 * n) * std::sin(0.9 * n) + (n == 3 ? 2 : 0));
    std::vector<float> copy = record;
    qg::RECORD_PHASES(Vec1<float>(copy), Vec1<float>(phases), NN, 0.01f, 0.01f, Vec1<float>(amplitudes));
    std::vector<std::complex<float>> X(NN);
    for (int k = 1; k < NN / 2; ++k) {
        X[std::size_t(k)] = std::polar(amplitudes[std::size_t(k)], phases[std::size_t(k)]);
        X[std::size_t(NN - k)] = std::conj(X[std::size_t(k)]);
    }
    X[0] = std::polar(amplitudes[0], phases[0]);
    // The Nyquist coefficient is not kept: take it from a direct sum.
    double nyquist = 0;
    for (int n = 0; n < NN; ++n) nyquist += record[std::size_t(n)] * (n % 2 ? -1.0 : 1.0);
    X[std::size_t(NN / 2)] = float(nyquist);
    qg::FFT_RADIX2_QG(NN, Vec1<std::complex<float>>(X), NN, 1);
    for (int n = 0; n < NN; ++n) EXPECT_NEAR(X[std::size_t(n)].real() / NN, record[std::size_t(n)], 1e-5) << n;

    // Resampling 0.02 s to 0.01 s: the first sample half-way up the ramp.
    std::vector<float> coarse(NN, 0.0f);
    coarse[0] = 4.0f;
    coarse[1] = 8.0f;
    qg::RECORD_PHASES(Vec1<float>(coarse), Vec1<float>(phases), NN, 0.01f, 0.02f, Vec1<float>(amplitudes));
    EXPECT_FLOAT_EQ(coarse[0], 2.0f);
    EXPECT_FLOAT_EQ(coarse[1], 4.0f);
    EXPECT_FLOAT_EQ(coarse[2], 6.0f);
    EXPECT_FLOAT_EQ(coarse[3], 8.0f);
}

// Work arrays that cannot be had: the set-up reports it and a pass asked
// for after it does not run on nothing.
TEST(WaveFit, FailedAllocationIsReported)
{
    if (!testkit::ADDRESS_LIMIT_WORKS) GTEST_SKIP() << "no address limit under the address sanitizer";
    const int code = testkit::with_address_room(64u << 20, [] {
        qg::WaveFitArguments g;
        g.NN = 1 << 26;   // half a gigabyte of spectrum
        int status = qg::FIT_SETUP;
        qg::WAVE_FIT_ITERATION(status, g);
        if (status != qg::FIT_NO_MEMORY) return 1;
        status = 1;
        qg::WAVE_FIT_ITERATION(status, g);
        return status == qg::FIT_NO_MEMORY ? 0 : 2;
    });
    if (code == 77) GTEST_SKIP() << "no address limit can be set";
    EXPECT_EQ(code, 0);
}
