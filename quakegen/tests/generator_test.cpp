// The generator's numeric steps against references written here: the
// transform against the directly summed DFT, the seeded phases, the
// envelope and the log–log table, the baseline correction against its two
// conditions, and the response spectrum against a fine-step Newmark
// integration of the oscillator and its exact solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "numeric/spectral/sdof.h"
#include "numeric/tests/spectral/sdof_exact.h"
#include "quakegen/core/phases.h"
#include "quakegen/core/random.h"
#include "quakegen/core/response.h"
#include "quakegen/core/transform.h"

namespace {

using cf = std::complex<float>;

std::vector<float> test_wave(int N, double dt)
{
    // A few harmonics under a rise and decay, with a first sample that is
    // not 0.
    std::vector<float> a(static_cast<std::size_t>(N));
    for (int i = 0; i < N; ++i) {
        const double t = i * dt;
        a[std::size_t(i)] = float((80.0 + 20.0 * t) * std::exp(-0.4 * t) *
                                  (std::sin(2.0 * M_PI * 1.3 * t + 0.4) + 0.6 * std::sin(2.0 * M_PI * 4.7 * t + 1.0) +
                                   0.3 * std::cos(2.0 * M_PI * 0.35 * t)));
    }
    return a;
}

struct Peaks { double sa, sv, sd; };

// Average-acceleration Newmark of x'' + 2hωx' + ω²x = −a(t), a linear
// between the samples, m sub-steps per step, from rest; peaks taken at the
// sample instants.
Peaks newmark(const std::vector<float>& a, double dt, double T, double h, int m)
{
    const double w = 2.0 * M_PI / T, c = 2.0 * h * w, k = w * w, s = dt / m;
    double x = 0.0, v = 0.0, acc = -double(a[0]);
    Peaks p{0.0, 0.0, 0.0};
    const double keff = k + 2.0 * c / s + 4.0 / (s * s);
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        for (int j = 1; j <= m; ++j) {
            const double load = -(double(a[i]) + (double(a[i + 1]) - double(a[i])) * j / m);
            const double rhs = load + (4.0 / (s * s)) * x + (4.0 / s) * v + acc + c * ((2.0 / s) * x + v);
            const double xn = rhs / keff;
            const double vn = 2.0 * (xn - x) / s - v;
            acc = 4.0 * (xn - x) / (s * s) - 4.0 * v / s - acc;
            x = xn;
            v = vn;
        }
        p.sd = std::max(p.sd, std::fabs(x));
        p.sv = std::max(p.sv, std::fabs(v));
        p.sa = std::max(p.sa, std::fabs(c * v + k * x));
    }
    return p;
}

}  // namespace

TEST(GeneratorFft, AgreesWithTheDirectSumBothWays)
{
    const int n = 512;
    qg::SRAND(7);
    std::vector<cf> x(n);
    for (cf& v : x) v = cf(qg::RAND(0) - 0.5f, qg::RAND(0) - 0.5f);
    for (int s : {-1, 1}) {
        std::vector<cf> y = x;
        qg::FFT_RADIX2_QG(n, Vec1<cf>(y), n, s);
        for (int k = 0; k < n; k += 7) {
            std::complex<double> sum = 0.0;
            for (int j = 0; j < n; ++j)
                sum += std::complex<double>(x[std::size_t(j)]) * std::polar(1.0, s * 2.0 * M_PI * j * k / n);
            EXPECT_NEAR(y[std::size_t(k)].real(), sum.real(), 2e-4) << s << " " << k;
            EXPECT_NEAR(y[std::size_t(k)].imag(), sum.imag(), 2e-4) << s << " " << k;
        }
    }
    // Forward then inverse: n times the input.
    std::vector<cf> y = x;
    qg::FFT_RADIX2_QG(n, Vec1<cf>(y), n, -1);
    qg::FFT_RADIX2_QG(n, Vec1<cf>(y), n, 1);
    for (int j = 0; j < n; ++j) EXPECT_NEAR(std::abs(y[std::size_t(j)] / float(n) - x[std::size_t(j)]), 0.0, 1e-5);
    // n = 2: (x1 + x2, x1 − x2) in either direction.
    std::vector<cf> two{cf(3, 1), cf(-1, 2)};
    qg::FFT_RADIX2_QG(2, Vec1<cf>(two), 2, 1);
    EXPECT_EQ(two[0], cf(2, 3));
    EXPECT_EQ(two[1], cf(4, -1));
}

TEST(SeededPhases, EqualSeedsEqualPhases)
{
    const int n = 300;
    std::vector<float> a(n), b(n), c(n);
    qg::RANDOM_PHASES_SEEDED(Vec1<float>(a), n, 1234);
    qg::RANDOM_PHASES_SEEDED(Vec1<float>(b), n, 1234);
    qg::RANDOM_PHASES_SEEDED(Vec1<float>(c), n, 1235);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a[0], 0.0f);
    EXPECT_EQ(a[1], 0.0f);
    for (float p : a) {
        EXPECT_GE(p, -3.1415927f);
        EXPECT_LT(p, 3.1415927f);
    }
    // Phase differences: all the mass in the first bin gives steps of at
    // most 2π/32 downward, the phases accumulating them modulo 2π.
    std::vector<float> bins(33), cdf(33, 1.0f), steps(n), phi(n), again(n);
    for (int j = 0; j < 33; ++j) bins[std::size_t(j)] = float(j) * 0.03125f;
    cdf[0] = 0.0f;
    qg::PHASE_DIFFERENCE_PHASES(Vec1<float>(phi), Vec1<const float>(cdf), Vec1<const float>(bins), Vec1<float>(steps),
                                n, 33, 99);
    qg::PHASE_DIFFERENCE_PHASES(Vec1<float>(again), Vec1<const float>(cdf), Vec1<const float>(bins), Vec1<float>(steps),
                                n, 33, 99);
    EXPECT_EQ(phi, again);
    double acc = 0.0;
    for (int s = 0; s < n - 2; ++s) {
        EXPECT_LE(steps[std::size_t(s)], 0.0f);
        EXPECT_GE(steps[std::size_t(s)], -6.283185f / 32.0f - 1e-6f);
        acc = std::fmod(acc + steps[std::size_t(s)], 6.283185);
        EXPECT_NEAR(phi[std::size_t(s + 2)], acc, 1e-3) << s;
        EXPECT_GT(phi[std::size_t(s + 2)], -6.283186f);
    }
    std::vector<float> record(n, 0.5f), copied(n, 9.0f);
    qg::COPY_RECORD_PHASES(Vec1<float>(copied), Vec1<const float>(record), n);
    EXPECT_EQ(copied[0], 0.0f);
    EXPECT_EQ(copied[1], 0.0f);
    EXPECT_EQ(copied[2], 0.5f);
}

TEST(Envelope, RiseHoldAndDecay)
{
    struct Case { int kind, level; float tb, tc, td, t, factor; };
    const Case cases[] = {
        {1, 1, 2.987f, 12.444f, 24.889f, 0.0f, 0.0f},
        {1, 1, 2.987f, 12.444f, 24.889f, 1.5f, float((1.5 / 2.987) * (1.5 / 2.987))},
        {1, 1, 2.0f, 12.0f, 24.0f, 2.0f, 1.0f},
        {1, 1, 2.0f, 12.0f, 24.0f, 7.0f, 1.0f},
        {1, 1, 2.0f, 12.0f, 24.0f, 24.0f, 0.1f},          // ln 10 over the decay
        {4, 1, 5.0f, 25.0f, 60.0f, 60.0f, 0.1f},          // code spectrum: ln 10 too
        {5, 1, 5.0f, 25.0f, 60.0f, 60.0f, float(std::exp(-0.066 * 35.0))},   // 0.0993
        {5, 2, 5.0f, 35.0f, 120.0f, 120.0f, float(std::exp(-0.027 * 85.0))},
    };
    for (const Case& c : cases) {
        const float dt = 0.5f;
        const int i = int(std::lround(c.t / dt)) + 1;
        std::vector<float> a(std::size_t(i), 2.0f);
        qg::ENVELOPE_JENNINGS(c.kind, c.level, Vec1<float>(a), dt, i, 7.0f, c.tb, c.tc, c.td, 0);
        EXPECT_NEAR(a.back(), 2.0f * c.factor, 2e-5) << c.kind << " " << c.t;
    }
}

TEST(LogLogTable, StraightInLogLog)
{
    const std::vector<float> T{0.1f, 1.0f, 2.0f, 3.0f}, S{100.0f, 1000.0f, 1000.0f, 500.0f};
    struct Case { float x, out; };
    const Case cases[] = {{0.05f, 100.0f}, {0.1f, 100.0f}, {0.316f, 316.0f}, {1.0f, 1000.0f}, {1.5f, 1000.0f},
                          {3.0f, 500.0f}, {9.0f, 500.0f},
                          {2.5f, float(std::pow(10.0, 3.0 + std::log10(1.25) / std::log10(1.5) * std::log10(0.5)))}};
    for (const Case& c : cases) {
        float out = -1.0f;
        qg::LOGLOG_TABLE_INTERPOLATE(c.x, out, Vec1<const float>(S), Vec1<const float>(T), 4);
        EXPECT_NEAR(out, c.out, 0.003 * c.out) << c.x;
    }
}

TEST(BaselineCorrection, EndsAtRestWithThePeakKept)
{
    const double dt = 0.01;
    const int N = 2000;
    std::vector<float> a = test_wave(N, dt), v(N), d(N);
    for (int i = 0; i < N; ++i) a[std::size_t(i)] += float(3.0 + 0.4 * i * dt);   // a drift to remove
    const std::vector<float> drifted = a;
    const float peak = 123.0f;
    qg::BASELINE_CORRECTION(float(dt), N, peak, Vec1<float>(a), Vec1<float>(v), Vec1<float>(d));
    double m = 0.0, vel = 0.0;
    for (int i = 0; i < N; ++i) {
        m = std::max(m, double(std::fabs(a[std::size_t(i)])));
        if (i > 0) vel += 0.5 * dt * (double(a[std::size_t(i - 1)]) + a[std::size_t(i)]);
    }
    EXPECT_NEAR(m, peak, 1e-4);
    EXPECT_NEAR(vel, 0.0, 1e-3 * peak * dt * 10);
    // What was removed, before the scaling s, is a straight line: the
    // second differences of drifted − a/s vanish, with s taken where the
    // wave's own second difference is largest.
    auto d2 = [](const std::vector<float>& w, int i) {
        return double(w[std::size_t(i - 1)]) - 2.0 * w[std::size_t(i)] + double(w[std::size_t(i + 1)]);
    };
    int best = 1;
    for (int i = 1; i + 1 < N; ++i)
        if (std::fabs(d2(drifted, i)) > std::fabs(d2(drifted, best))) best = i;
    const double s = d2(a, best) / d2(drifted, best);
    EXPECT_GT(s, 0.0);
    for (int i = 1; i + 1 < N; i += 37) EXPECT_NEAR(d2(drifted, i) - d2(a, i) / s, 0.0, 2e-4) << i;

    // A wave of zeros stays zeros (no division by its peak of 0).
    std::vector<float> zeros(50, 0.0f);
    qg::BASELINE_CORRECTION(0.01f, 50, 10.0f, Vec1<float>(zeros), Vec1<float>(v), Vec1<float>(d));
    for (float z : zeros) EXPECT_EQ(z, 0.0f);
}

TEST(ResponseSpectrum, AgreesWithFineStepNewmark)
{
    const double dt = 0.01;
    const int N = 1500;
    const std::vector<float> a = test_wave(N, dt);
    const std::vector<float> periods{0.05f, 0.1f, 0.3f, 0.8f, 2.0f, 5.0f};
    for (float h : {0.0f, 0.05f, 0.2f}) {
        std::vector<float> sa(periods.size()), sv(periods.size()), sd(periods.size());
        const int count = int(periods.size());
        qg::RESPONSE_SPECTRUM(h, Vec1<const float>(periods), count, float(dt), N, Vec1<const float>(a), 1,
                              Vec1<float>(sa));
        qg::RESPONSE_SPECTRUM(h, Vec1<const float>(periods), count, float(dt), N, Vec1<const float>(a), 2,
                              Vec1<float>(sv));
        qg::RESPONSE_SPECTRUM(h, Vec1<const float>(periods), count, float(dt), N, Vec1<const float>(a), 3,
                              Vec1<float>(sd));
        for (std::size_t k = 0; k < periods.size(); ++k) {
            const Peaks p = newmark(a, dt, periods[k], h, 40);
            EXPECT_NEAR(sa[k], p.sa, 2e-3 * p.sa) << h << " " << periods[k];
            EXPECT_NEAR(sv[k], p.sv, 2e-3 * p.sv) << h << " " << periods[k];
            EXPECT_NEAR(sd[k], p.sd, 2e-3 * p.sd) << h << " " << periods[k];
        }
    }
    // Period 0: the peak ground acceleration for code 1, 0 for code 2.
    float peak = 0;
    for (float v : a) peak = std::max(peak, std::fabs(v));
    std::vector<float> zero{0.0f}, out{-1.0f};
    qg::RESPONSE_SPECTRUM(0.05f, Vec1<const float>(zero), 1, float(dt), N, Vec1<const float>(a), 1, Vec1<float>(out));
    EXPECT_EQ(out[0], peak);
    qg::RESPONSE_SPECTRUM(0.05f, Vec1<const float>(zero), 1, float(dt), N, Vec1<const float>(a), 2, Vec1<float>(out));
    EXPECT_EQ(out[0], 0.0f);
    // A wave of zeros: zero spectra.
    std::vector<float> zeros(100, 0.0f), s(periods.size(), -1.0f);
    qg::RESPONSE_SPECTRUM(0.05f, Vec1<const float>(periods), int(periods.size()), float(dt), 100,
                          Vec1<const float>(zeros), 1, Vec1<float>(s));
    for (float v : s) EXPECT_EQ(v, 0.0f);
    // A step that is not positive leaves the spectrum alone.
    std::vector<float> kept(periods.size(), 7.0f);
    qg::RESPONSE_SPECTRUM(0.05f, Vec1<const float>(periods), int(periods.size()), 0.0f, N, Vec1<const float>(a), 1,
                          Vec1<float>(kept));
    for (float v : kept) EXPECT_EQ(v, 7.0f);
}

TEST(ResponseSpectrum, StartsFromRestAsTheExactSolutionDoes)
{
    // Records whose first sample is not 0, against the exact response of
    // the oscillator at rest at the first sample (matrix exponential of
    // the piecewise-linear load): the first sample acts through the first
    // step alone. A start that has taken a step of it already receives it
    // twice: a lone first sample gives Sv several times the exact one, and
    // a 50 gal first sample moves Sv and Sd at 0.05 s by a few per cent.
    struct Case { const char* name; std::vector<float> a; float dt; };
    std::vector<float> lone(400, 0.0f), first50 = test_wave(1500, 0.01);
    lone[0] = -40.0f;
    first50[0] = 50.0f;
    const Case cases[] = {{"lone first sample", lone, 0.02f}, {"50 gal first sample", first50, 0.01f},
                          {"first sample not 0", test_wave(1200, 0.005), 0.005f}};
    const std::vector<float> periods{0.05f, 0.1f, 0.3f, 1.0f, 3.0f, 8.0f};
    const int count = int(periods.size());
    for (const Case& c : cases)
        for (float h : {0.0f, 0.05f}) {
            std::vector<float> S[3];
            for (int code : {1, 2, 3}) {
                S[code - 1].assign(periods.size(), -1.0f);
                qg::RESPONSE_SPECTRUM(h, Vec1<const float>(periods), count, c.dt, int(c.a.size()),
                                      Vec1<const float>(c.a), code, Vec1<float>(S[code - 1]));
            }
            for (std::size_t k = 0; k < periods.size(); ++k) {
                SCOPED_TRACE(testing::Message() << c.name << " h " << h << " T " << periods[k]);
                const auto exact = num::testref::exact_sdof_peaks(c.a, double(c.dt), 2.0 * M_PI / periods[k], h);
                EXPECT_NEAR(S[0][k], exact.sa, 1e-3 * exact.sa);
                EXPECT_NEAR(S[1][k], exact.sv, 1e-3 * exact.sv);
                EXPECT_NEAR(S[2][k], exact.sd, 1e-3 * exact.sd);
            }
        }
    // One sample: no step, the oscillator stays at rest.
    const std::vector<float> one{-40.0f};
    for (int code : {1, 2, 3}) {
        std::vector<float> S(periods.size(), -1.0f);
        qg::RESPONSE_SPECTRUM(0.05f, Vec1<const float>(periods), count, 0.02f, 1, Vec1<const float>(one), code,
                              Vec1<float>(S));
        for (float v : S) EXPECT_EQ(v, 0.0f) << code;
    }
}

TEST(ResponseSpectrum, PeriodsSteppedSideBySideGiveTheOnePeriodBits)
{
    // Several periods are stepped at once; each value must be the one-period
    // exact-step loop's to the bit, with periods of 0 or less mixed in at
    // any place and a count that is no multiple of the periods stepped
    // together.
    const float dt = 0.01f;
    const int N = 1200;
    const std::vector<float> a = test_wave(N, dt);
    std::vector<float> periods;
    for (int i = 0; i < 21; ++i) periods.push_back(i % 7 == 3 ? (i % 2 ? 0.0f : -1.0f) : 0.04f * std::pow(1.35f, float(i)));
    float peak = 0.0f;
    for (float v : a) peak = std::max(peak, std::fabs(v));
    for (float h : {0.0f, 0.05f})
        for (int code : {1, 2, 3}) {
            std::vector<float> S(periods.size(), -1.0f);
            qg::RESPONSE_SPECTRUM(h, Vec1<const float>(periods), int(periods.size()), dt, N, Vec1<const float>(a), code,
                                  Vec1<float>(S));
            for (std::size_t k = 0; k < periods.size(); ++k) {
                SCOPED_TRACE(testing::Message() << "h " << h << " code " << code << " period " << periods[k]);
                if (!(periods[k] > 0.0f)) {
                    EXPECT_EQ(S[k], code == 1 ? peak : 0.0f);
                    continue;
                }
                // The loop of one period, from rest, in single precision.
                const float omega = qg::QG_TWO_PI / periods[k];
                double c[8];
                num::NJ_STEP_COEFFICIENTS(double(omega), double(h), double(dt), c[0], c[1], c[2], c[3], c[4], c[5],
                                          c[6], c[7]);
                float m[8];
                for (int j = 0; j < 8; ++j) m[j] = float(c[j]);
                const float damp = 2.0f * h * omega, stiff = omega * omega;
                float x = 0.0f, y = 0.0f, sd = 0.0f, sv = 0.0f, sa = 0.0f;
                for (int i = 0; i + 1 < N; ++i) {
                    const float ai = a[std::size_t(i)], an = a[std::size_t(i + 1)];
                    const float xn = m[0] * x + m[1] * y + m[4] * ai + m[5] * an;
                    const float yn = m[2] * x + m[3] * y + m[6] * ai + m[7] * an;
                    x = xn;
                    y = yn;
                    sd = std::max(sd, std::fabs(x));
                    sv = std::max(sv, std::fabs(y));
                    sa = std::max(sa, std::fabs(damp * y + stiff * x));
                }
                EXPECT_EQ(S[k], code == 1 ? sa : code == 2 ? sv : sd);
            }
        }
}

TEST(GroundMotionMaxima, TrapezoidVelocityAndLinearDisplacement)
{
    // a = 2 constant: v = 2t, d = t² exactly.
    std::vector<float> a(101, 2.0f), v(101), d(101);
    float vmax = 0, dmax = 0;
    qg::GROUND_MOTION_MAXIMA(0.01f, 101, Vec1<const float>(a), Vec1<float>(v), Vec1<float>(d), vmax, dmax);
    EXPECT_NEAR(vmax, 2.0f, 1e-5);
    EXPECT_NEAR(dmax, 1.0f, 1e-5);
}
