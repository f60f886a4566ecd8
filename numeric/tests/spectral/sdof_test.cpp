// The exact-step oscillator against the closed-form responses to a constant
// and to a sine ground acceleration, and the response spectrum against a
// fine-step average-acceleration integration of the same piecewise-linear
// load.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "numeric/spectral/sdof.h"
#include "numeric/tests/spectral/sdof_exact.h"

namespace {

constexpr double pi = std::numbers::pi;

// The three vectors run parallel to the record, entry k belonging to sample k. The status starts
// at −1, a value no test here expects, so a call that never sets it fails the check.
struct History {
    std::vector<double> z, v, x;
    int status = -1;
};

// Takes the number of samples from the record itself, so the views always match N. The 7.0 put in
// the outputs beforehand is a marker: RefusesWhatHasNoOscillator reads it back to see that a
// refused call wrote nothing there.
History run(double omega, double h, const std::vector<double>& a, double dt)
{
    History r;
    const int N = int(a.size());
    r.z.assign(a.size(), 7.0);
    r.v.assign(a.size(), 7.0);
    r.x.assign(a.size(), 7.0);
    num::SDOF_RESPONSE_HISTORY(omega, h, Vec1<const double>(a), dt, N, Vec1<double>(r.z), Vec1<double>(r.v),
                               Vec1<double>(r.x), r.status);
    return r;
}

TEST(SdofResponseHistory, ConstantAccelerationFollowsTheClosedForm)
{
    // x'' + 2hωx' + ω²x = −a0 from rest:
    // x = −(a0/ω²)·[1 − e^(−hωt)(cos ωd t + (h/r) sin ωd t)].
    struct Case { double omega, h; };
    // Light, zero and heavy damping, each below critical because the closed form divides by r =
    // √(1 − h²). With ω = 10 and h = 0 the decay factor stays 1 and a0/ω² = 1, so x swings between
    // 0 and −2.
    for (const Case& c : {Case{2.0 * pi, 0.05}, Case{10.0, 0.0}, Case{3.0, 0.7}}) {
        const double a0 = 100.0, dt = 0.02;
        // Interpolating linearly between equal samples gives the constant itself, so the closed
        // form holds at the samples without any interpolation error, and the bounds below can be
        // as tight as 1e-9 of the response's scale.
        const std::vector<double> a(400, a0);
        const History r = run(c.omega, c.h, a, dt);
        ASSERT_EQ(r.status, 0);
        const double rr = std::sqrt(1.0 - c.h * c.h), wd = c.omega * rr;
        for (std::size_t k = 0; k < a.size(); ++k) {
            const double t = double(k) * dt, e = std::exp(-c.h * c.omega * t);
            const double x = -(a0 / (c.omega * c.omega)) * (1.0 - e * (std::cos(wd * t) + c.h / rr * std::sin(wd * t)));
            // The derivative of x above: the cosine terms cancel, and the sine terms combine
            // through h²/r + r = 1/r.
            const double v = -(a0 / (c.omega * c.omega)) * e * (c.omega / rr) * std::sin(wd * t);
            EXPECT_NEAR(r.x[k], x, 1e-9 * a0 / (c.omega * c.omega)) << c.omega << " " << k;
            EXPECT_NEAR(r.v[k], v, 1e-9 * a0 / c.omega) << c.omega << " " << k;
            // Absolute acceleration: x'' + a0 = −(2hωv + ω²x).
            EXPECT_NEAR(r.z[k], -(2.0 * c.h * c.omega * v + c.omega * c.omega * x), 1e-8 * a0) << k;
        }
    }
}

TEST(SdofResponseHistory, UndampedSineFollowsTheClosedForm)
{
    // x'' + ω²x = −A sin Ωt from rest: x = −A/(ω² − Ω²)·(sin Ωt − (Ω/ω) sin ωt).
    const double omega = 2.0 * pi, Omega = 3.0, A = 50.0, dt = 0.001;
    std::vector<double> a(5001);
    for (std::size_t k = 0; k < a.size(); ++k) a[k] = A * std::sin(Omega * double(k) * dt);
    const History r = run(omega, 0.0, a, dt);
    ASSERT_EQ(r.status, 0);
    // Positive because ω² ≈ 39.48 exceeds Ω² = 9, which gives about 1.64. It also scales the
    // tolerance below, so an Ω above ω would make that bound negative and fail every comparison.
    const double amp = A / (omega * omega - Omega * Omega);
    for (std::size_t k = 0; k < a.size(); k += 50) {
        const double t = double(k) * dt;
        const double x = -amp * (std::sin(Omega * t) - Omega / omega * std::sin(omega * t));
        // The load under test is the chord between samples, not the sine. The chord strays from it
        // by at most A·(Ω·dt)²/8, here about 1.1e-6 of A, hence a wider bound than for the
        // constant load.
        EXPECT_NEAR(r.x[k], x, 1e-5 * amp) << k;
    }
}

TEST(SdofResponseHistory, RefusesWhatHasNoOscillator)
{
    const std::vector<double> a(10, 1.0);
    struct Case { double omega, h, dt; int status; };
    // Each row spoils one value of an otherwise valid set (ω = 5, h = 0.05, dt = 0.01): critical
    // damping, negative damping, zero frequency, infinite frequency, zero step.
    const Case cases[] = {{5.0, 1.0, 0.01, 1}, {5.0, -0.1, 0.01, 1}, {0.0, 0.05, 0.01, 1},
                          {INFINITY, 0.05, 0.01, 1}, {5.0, 0.05, 0.0, 1}};
    for (const Case& c : cases) {
        const History r = run(c.omega, c.h, a, c.dt);
        EXPECT_EQ(r.status, c.status) << c.omega << " " << c.h;
        EXPECT_EQ(r.x[0], 7.0);
    }
}

// Average acceleration (Newmark β = 1/4) with m substeps per sample, the load
// interpolated linearly between samples; maxima taken at the samples.
void newmark_maxima(double omega, double h, const std::vector<double>& a, double dt, int m, double& sa,
                    double& sv, double& sd)
{
    const double s = dt / m, c = 2.0 * h * omega, k = omega * omega;
    // At rest the equation of motion leaves x'' = −a[0]. Starting acc at 0 instead would spoil the
    // first substep's average whenever the record does not begin at zero. The record must hold at
    // least one sample.
    double x = 0.0, v = 0.0, acc = -a[0];
    sa = sv = sd = 0.0;
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        for (int j = 1; j <= m; ++j) {
            // The fraction j/m reaches 1 at the last substep, so each inner loop ends exactly on
            // sample i + 1, where the maxima are taken.
            const double load = -(a[i] + (a[i + 1] - a[i]) * double(j) / m);
            // Solve for the new acceleration with x, v by the trapezoidal rule.
            const double xp = x + s * v + s * s / 4.0 * acc, vp = v + s / 2.0 * acc;
            // xp and vp hold what is already known of the new state; the unknown acceleration adds
            // s²/4 and s/2 of itself to them. Putting both into x'' + c·x' + k·x = load leaves
            // this quotient, whose denominator is at least 1 for h ≥ 0.
            const double an = (load - c * vp - k * xp) / (1.0 + c * s / 2.0 + k * s * s / 4.0);
            x = xp + s * s / 4.0 * an;
            v = vp + s / 2.0 * an;
            acc = an;
        }
        // The absolute acceleration x'' + a equals −(c·v + k·x), and the sign drops out of the
        // peak. The first sample needs no look, since x and v are zero there.
        sa = std::max(sa, std::abs(c * v + k * x));
        sv = std::max(sv, std::abs(v));
        sd = std::max(sd, std::abs(x));
    }
}

TEST(MakePeriodAxis, SpectrumAgreesWithAFineStepIntegration)
{
    const double dt = 0.01, h = 0.05;
    std::vector<double> a(800);
    for (std::size_t k = 0; k < a.size(); ++k) {
        const double t = double(k) * dt;
        a[k] = 80.0 * std::sin(5.0 * t) * std::exp(-0.3 * t) + 40.0 * std::sin(17.0 * t + 1.0);
    }
    const int n = 8;
    // n counts the intervals of the axis, so each output needs n + 1 entries.
    std::vector<double> T(n + 1), f(n + 1), Sa(n + 1), Sv(n + 1), Sd(n + 1);
    int status = -1;
    num::MAKE_PERIOD_AXIS(h, Vec1<const double>(a), dt, int(a.size()), Vec1<double>(T), Vec1<double>(f),
                          Vec1<double>(Sa), Vec1<double>(Sv), Vec1<double>(Sd), 0.1, 10.0, n, 0, 1, status);
    ASSERT_EQ(status, 0);
    for (int i = 0; i <= n; ++i) {
        // The periods are spaced evenly in their logarithm: i = 0 gives 0.1, i = 4 gives 0.1·√100
        // = 1, and i = 8 gives 10.
        const double period = 0.1 * std::pow(100.0, double(i) / n);
        EXPECT_NEAR(T[std::size_t(i)], period, 1e-8 * period);
        double sa, sv, sd;
        // Fifty substeps make s = 0.0002, or 500 to the shortest period of 0.1, so the reference's
        // own error stays far below the 1e-3 allowed.
        newmark_maxima(2.0 * pi / period, h, a, dt, 50, sa, sv, sd);
        EXPECT_NEAR(Sa[std::size_t(i)], sa, 1e-3 * sa) << period;
        EXPECT_NEAR(Sv[std::size_t(i)], sv, 1e-3 * sv) << period;
        EXPECT_NEAR(Sd[std::size_t(i)], sd, 1e-3 * sd) << period;
    }
}

TEST(MakePeriodAxis, LinearPeriodAxisAndDegenerateWaves)
{
    const int n = 200;
    // The 9.0 makes the zeros expected after the first wave prove that the spectra were written.
    std::vector<double> T(n + 1), f(n + 1), Sa(n + 1, 9.0), Sv(n + 1, 9.0), Sd(n + 1, 9.0);
    struct Case { std::vector<double> wave; };
    // A single sample, and an all-zero wave: nothing moves.
    for (const Case& c : {Case{{3.0}}, Case{std::vector<double>(50, 0.0)}}) {
        int status = -1;
        num::MAKE_PERIOD_AXIS(0.05, Vec1<const double>(c.wave), 0.01, int(c.wave.size()), Vec1<double>(T),
                              Vec1<double>(f), Vec1<double>(Sa), Vec1<double>(Sv), Vec1<double>(Sd), 0.1, 10.0,
                              n, 0, 0, status);
        ASSERT_EQ(status, 0);
        for (int i = 0; i <= n; ++i) {
            // The even step is (10 − 0.1)/200 = 0.0495, so the last entry, i = 200, is 10.
            EXPECT_NEAR(T[std::size_t(i)], 0.1 + 0.0495 * i, 1e-8);
            EXPECT_NEAR(f[std::size_t(i)] * T[std::size_t(i)], 1.0, 1e-12);
            EXPECT_EQ(Sa[std::size_t(i)], 0.0);
            EXPECT_EQ(Sv[std::size_t(i)], 0.0);
            EXPECT_EQ(Sd[std::size_t(i)], 0.0);
        }
    }
    // A frequency axis lists the frequencies themselves.
    const std::vector<double> wave(10, 1.0);
    int status = -1;
    num::MAKE_PERIOD_AXIS(0.05, Vec1<const double>(wave), 0.01, 10, Vec1<double>(T), Vec1<double>(f),
                          Vec1<double>(Sa), Vec1<double>(Sv), Vec1<double>(Sd), 1.0, 3.0, 2, 1, 0, status);
    ASSERT_EQ(status, 0);
    // Two intervals from 1 to 3 put the middle entry at 2.
    EXPECT_NEAR(f[1], 2.0, 1e-8);
    // Refusals: critical damping, a zero start period, short outputs.
    struct Refusal { double h, start; int n, status; };
    // The last row asks for 501 entries where the vectors hold 201. Each expected status differs
    // from the one left by the call before, so a stale status cannot pass.
    for (const Refusal& r : {Refusal{1.0, 0.1, 4, 1}, Refusal{0.05, 0.0, 4, 2}, Refusal{0.05, 0.1, 500, 3}}) {
        num::MAKE_PERIOD_AXIS(r.h, Vec1<const double>(wave), 0.01, 10, Vec1<double>(T), Vec1<double>(f),
                              Vec1<double>(Sa), Vec1<double>(Sv), Vec1<double>(Sd), r.start, 10.0, r.n, 0, 0,
                              status);
        EXPECT_EQ(status, r.status) << r.h;
    }
}

// The single-precision oscillators stepped side by side against the exact
// response (matrix exponential of the piecewise-linear load, from rest):
// blocks of one to eight periods from 0.7 of the step to a thousand
// steps, each lane on its own period; no steps leave every peak at 0.
TEST(ExactStepPeaks, SideBySideOscillatorsMeetTheExactResponse)
{
    const float dt = 0.01f;
    std::vector<float> a(1500);
    for (std::size_t k = 0; k < a.size(); ++k) {
        const double t = double(k) * dt;
        a[k] = float(120.0 * std::sin(2.0 * pi * 1.7 * t + 0.3) * std::exp(-0.2 * t) + 35.0 * std::cos(2.0 * pi * 9.0 * t));
    }
    const std::vector<float> periods{0.007f, 0.02f, 0.05f, 0.13f, 0.4f, 1.1f, 3.0f, 10.0f};
    for (std::size_t count = 1; count <= periods.size(); count += 3) {
        for (const float h : {0.0f, 0.05f}) {
            std::vector<num::ExactStepSingle> step;
            for (std::size_t k = 0; k < count; ++k) step.push_back(num::EXACT_STEP_SINGLE(float(2.0 * pi / periods[k]), h, dt));
            std::vector<num::SpectralPeaks> peaks(count);
            // The count is of steps, one fewer than the samples: 1500 samples make 1499 steps, as
            // many as the exact reference advances.
            num::EXACT_STEP_PEAKS(step, Vec1<const float>(a), dt, int(a.size()) - 1, false, peaks);
            for (std::size_t k = 0; k < count; ++k) {
                SCOPED_TRACE(testing::Message() << count << " side by side, h " << h << " T " << periods[k]);
                // The reference gets the same single-precision dt and h, widened, so both sides
                // work on the same step and damping; the frequency is not rounded to single here.
                const auto exact = num::testref::exact_sdof_peaks(a, dt, 2.0 * pi / periods[k], h);
                EXPECT_NEAR(peaks[k].sa, exact.sa, 1e-3 * exact.sa);
                EXPECT_NEAR(peaks[k].sv, exact.sv, 1e-3 * exact.sv);
                EXPECT_NEAR(peaks[k].sd, exact.sd, 1e-3 * exact.sd);
                EXPECT_EQ(peaks[k].energy, 0.0f);
            }
            // Every peak starts at 1, so the zeros checked below must come from the call itself,
            // the energy included, which this call asks for with true.
            std::vector<num::SpectralPeaks> none(count, num::SpectralPeaks{1, 1, 1, 1});
            num::EXACT_STEP_PEAKS(step, Vec1<const float>(a), dt, 0, true, none);
            for (const num::SpectralPeaks& p : none) EXPECT_TRUE(p.sa == 0 && p.sv == 0 && p.sd == 0 && p.energy == 0);
        }
    }
}

}  // namespace
