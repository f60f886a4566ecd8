// Response spectra against the exact step of the piecewise-linear ground
// motion (the Nigam–Jennings recurrence of the numeric kernel, run here in
// double precision), the period axis and the energy block rules, and the
// parallel period loop against a single thread.
#include <gtest/gtest.h>

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "numeric/spectral/sdof.h"
#include "specan/core/response.h"

namespace {

// Written out because M_PI is not part of standard C++.
constexpr double PI = 3.14159265358979323846;

// Three sines of 0.7, 2.3 and 4.1 Hz under an envelope that rises linearly over the first 2 s and
// decays as exp(-0.1 t). The ramp makes the first sample zero, and the amplitudes bound every
// sample by 150 + 90 + 40 = 280.
std::vector<float> test_record(int N, float dt)
{
    std::vector<float> a(static_cast<std::size_t>(N));
    for (int j = 0; j < N; ++j) {
        // Time is taken from the index rather than summed, so rounding does not build up along the
        // record.
        const double t = j * double(dt);
        a[std::size_t(j)] = float(std::min(1.0, t / 2.0) * std::exp(-0.1 * t) *
                                  (150.0 * std::sin(2 * PI * 0.7 * t) + 90.0 * std::sin(2 * PI * 2.3 * t + 1.0) +
                                   40.0 * std::cos(2 * PI * 4.1 * t)));
    }
    return a;
}

// Peaks of |x|, |v| and |z| by the exact recurrence.
sa::OscillatorPeaks exact_peaks(double T, double h, const std::vector<float>& a, double dt)
{
    const double w = 2 * PI / T;
    double a11, a12, a21, a22, b11, b12, b21, b22;
    num::NJ_STEP_COEFFICIENTS(w, h, dt, a11, a12, a21, a22, b11, b12, b21, b22);
    double x = 0, v = 0;
    sa::OscillatorPeaks p;
    for (std::size_t k = 0; k + 1 < a.size(); ++k) {
        // Both new values need the old x and v, so neither is stored before both are computed.
        const double xn = a11 * x + a12 * v + b11 * a[k] + b12 * a[k + 1];
        const double vn = a21 * x + a22 * v + b21 * a[k] + b22 * a[k + 1];
        x = xn;
        v = vn;
        p.disp = std::max(p.disp, float(std::fabs(x)));
        p.vel = std::max(p.vel, float(std::fabs(v)));
        // The equation of motion gives the absolute acceleration as -(2hwv + w²x), so the ground
        // acceleration does not appear, and the sign drops out under fabs.
        p.acc = std::max(p.acc, float(std::fabs(2 * h * w * v + w * w * x)));
    }
    return p;
}

// Output arrays for one set of RESPON calls, a call per damping. Results lie in blocks of NP
// periods, one block per damping. vel has one block more, which holds the energy velocities: with
// 2 periods and 3 dampings vel has 8 elements and that block starts at index 6. axis has one
// element beyond the periods, for the index of the axis end.
struct Spectra {
    int NP, dampings;
    std::vector<float> disp, vel, acc, axis, positions = std::vector<float>(27), values = std::vector<float>(27);
    std::vector<int> labels = std::vector<int>(27);
    std::vector<float> wmax = std::vector<float>(3), wd, wv;
    // No axis end is negative, so -1 still standing after a call means RESPON did not write it.
    float axis_max = -1;
    Spectra(int np, int n_damp, int N)
        : NP(np), dampings(n_damp), disp(std::size_t(np * n_damp)), vel(std::size_t(np * (n_damp + 1))),
          acc(std::size_t(np * n_damp)), axis(std::size_t(np + 1)), wd(std::size_t(N)), wv(std::size_t(N))
    {
    }
    // f is the 1-based damping block to fill; 0 is also accepted, and PeriodAxisEnds uses it to
    // look at the axis alone. The record length passed is a.size(), so it must not exceed the N
    // given to the constructor, which sizes wd and wv.
    int run(float h, const std::vector<float>& periods, const std::vector<float>& a, float dt, int f, int kind = 0)
    {
        // Neither the success code 0 nor the refusal code 1, so a call that leaves status unset
        // fails the tests.
        int status = -1;
        sa::RESPON(h, Vec1<const float>(periods), NP, Vec1<const float>(a), dt, int(a.size()), Vec1<float>(disp),
                   Vec1<float>(vel), Vec1<float>(acc), f, Vec1<float>(axis), Vec1<float>(positions),
                   Vec1<int>(labels), Vec1<float>(values), Vec1<float>(wmax), Vec1<float>(wd), Vec1<float>(wv), kind,
                   axis_max, dampings, status);
        return status;
    }
};

}  // namespace

TEST(ResponseSpectra, AgreeWithTheExactRecurrenceAtEveryPeriod)
{
    const float dt = 0.01f;
    const std::vector<float> a = test_record(3000, dt);
    std::vector<float> periods;
    // A geometric series of 40 periods, from 0.02 s (two steps of dt) to about 4.66 s.
    for (float T = 0.02f; T <= 5.0f; T *= 1.15f) periods.push_back(T);
    Spectra s(int(periods.size()), 2, 3000);
    ASSERT_EQ(s.run(0.02f, periods, a, dt, 1), 0);
    // Fills the second block of the same object; the first is compared only after this call, so
    // the test also fails if block 2 spills into block 1.
    ASSERT_EQ(s.run(0.05f, periods, a, dt, 2), 0);
    // From two steps to the period up: the single-precision step against the
    // double-precision one.
    for (int f = 0; f < 2; ++f) {
        for (std::size_t i = 0; i < periods.size(); ++i) {
            const sa::OscillatorPeaks p = exact_peaks(periods[i], f == 0 ? 0.02 : 0.05, a, dt);
            const std::size_t at = std::size_t(f) * periods.size() + i;
            // The tolerance is relative, 0.1 % of the expected peak, because the peaks vary widely
            // over the periods.
            EXPECT_NEAR(s.disp[at], p.disp, 1e-3 * p.disp) << periods[i];
            EXPECT_NEAR(s.vel[at], p.vel, 1e-3 * p.vel) << periods[i];
            EXPECT_NEAR(s.acc[at], p.acc, 1e-3 * p.acc) << periods[i];
        }
    }
}

TEST(ResponseSpectra, OneAndFourThreadsGiveTheSameSpectra)
{
    const float dt = 0.01f;
    const std::vector<float> a = test_record(2000, dt);
    std::vector<float> periods;
    // 37 periods do not divide evenly among four threads, so the threads get unequal shares.
    for (int i = 1; i <= 37; ++i) periods.push_back(0.05f * float(i));
    // Separate objects, so that values left from the first run cannot pass for results of the
    // second.
    Spectra one(37, 1, 2000), four(37, 1, 2000);
    // The thread setting outlives the test, so it is saved here and put back after the runs.
    const int before = omp_get_max_threads();
    omp_set_num_threads(1);
    ASSERT_EQ(one.run(0.05f, periods, a, dt, 1), 0);
    omp_set_num_threads(4);
    ASSERT_EQ(four.run(0.05f, periods, a, dt, 1), 0);
    omp_set_num_threads(before);
    // Exact equality, with no tolerance: the split over threads must not change a single result.
    EXPECT_EQ(one.disp, four.disp);
    EXPECT_EQ(one.vel, four.vel);
    EXPECT_EQ(one.acc, four.acc);
}

TEST(ResponseSpectra, PeriodsSteppedSideBySideGiveTheOnePeriodBits)
{
    // RESPON and the initialising call of RESPON_ANIM step several periods
    // at once; each must be OSCILLATOR_PEAKS's to the bit, whatever the
    // period count (here not a multiple of the periods stepped together)
    // and the thread count.
    const float dt = 0.005f;
    const int N = 1500;
    const std::vector<float> a = test_record(N, dt);
    std::vector<float> periods;
    // 13 periods from 0.03 s up to about 1.7 s.
    for (int i = 0; i < 13; ++i) periods.push_back(0.03f * std::pow(1.4f, float(i)));
    const int NP = int(periods.size());
    const float dampings[] = {0.0f, 0.1f};
    const int before = omp_get_max_threads();
    for (int threads : {1, 3}) {
        omp_set_num_threads(threads);
        Spectra s(NP, 2, N);
        ASSERT_EQ(s.run(dampings[0], periods, a, dt, 1), 0);
        ASSERT_EQ(s.run(dampings[1], periods, a, dt, 2), 0);
        for (int f = 0; f < 2; ++f)
            for (int i = 0; i < NP; ++i) {
                SCOPED_TRACE(testing::Message() << "threads " << threads << " h " << dampings[f] << " T " << periods[std::size_t(i)]);
                const sa::OscillatorPeaks p =
                    sa::OSCILLATOR_PEAKS(periods[std::size_t(i)], dampings[f], Vec1<const float>(a), dt, N);
                const std::size_t at = std::size_t(f * NP + i);
                EXPECT_EQ(s.disp[at], p.disp);
                EXPECT_EQ(s.vel[at], p.vel);
                EXPECT_EQ(s.acc[at], p.acc);
                // The energy block follows the last damping's block, here at 2 * 13 + i, and only
                // the run with h = 0.1 has to fill it.
                if (f == 1) {
                    EXPECT_EQ(s.vel[std::size_t(2 * NP + i)], p.energy_velocity);
                }
            }

        // Three blocks of NP each; the checks below read the third, from index 2 * NP. Energy has
        // an array of its own here instead of an extra block in vel.
        std::vector<float> disp(std::size_t(3 * NP)), vel(disp.size()), acc(disp.size()), energy(disp.size());
        std::vector<std::vector<float>> work(8, std::vector<float>(std::size_t(NP)));
        const sa::AnimationWork w{work[0], work[1], work[2], work[3], work[4], work[5], work[6], work[7]};
        int status = -1;
        // The axis, wave and maximum arrays of s are reused as outputs. That does not disturb the
        // comparison, which reads only s.disp, s.vel and s.acc.
        sa::RESPON_ANIM(dampings[1], Vec1<const float>(periods), NP, Vec1<const float>(a), dt, N, Vec1<float>(disp),
                        Vec1<float>(vel), Vec1<float>(acc), Vec1<float>(energy), Vec1<float>(s.axis),
                        Vec1<float>(s.positions), Vec1<int>(s.labels), Vec1<float>(s.values), Vec1<float>(s.wmax),
                        Vec1<float>(s.wd), Vec1<float>(s.wv), 0, w, 0, status);
        ASSERT_EQ(status, 0);
        for (int i = 0; i < NP; ++i) {
            // With 13 periods, element 26 + i of the animation arrays is set against element 13 +
            // i of s, the block for h = 0.1.
            const std::size_t at = std::size_t(2 * NP + i), own = std::size_t(NP + i);
            EXPECT_EQ(disp[at], s.disp[own]) << i;
            EXPECT_EQ(vel[at], s.vel[own]) << i;
            EXPECT_EQ(acc[at], s.acc[own]) << i;
            EXPECT_EQ(energy[at], s.vel[std::size_t(2 * NP + i)]) << i;
        }
    }
    omp_set_num_threads(before);
}

TEST(ResponseSpectra, EnergyBlockRules)
{
    const float dt = 0.01f;
    const std::vector<float> a = test_record(1000, dt);
    const std::vector<float> periods{0.3f, 1.0f};
    // The energy block is filled when the last damping is 0.10 or more. {0.10, 0.05} shows that a
    // high damping earlier in the list does not count, and 0.09 against 0.10 brackets the limit.
    struct Case {
        std::vector<float> dampings;
        bool energy;
    } cases[] = {{{0.02f, 0.05f, 0.10f}, true}, {{0.10f, 0.05f}, false}, {{0.02f, 0.11f}, true}, {{0.02f, 0.09f}, false}};
    for (const Case& c : cases) {
        const int D = int(c.dampings.size());
        Spectra s(2, D, 1000);
        // Blocks are filled in order, so the last call is the one for the last damping, whose
        // value decides about the energy.
        for (int f = 1; f <= D; ++f) ASSERT_EQ(s.run(c.dampings[std::size_t(f - 1)], periods, a, dt, f), 0);
        for (int i = 0; i < 2; ++i) {
            const float ve = s.vel[std::size_t(D * 2 + i)];
            if (c.energy) {
                const sa::OscillatorPeaks p = sa::OSCILLATOR_PEAKS(periods[std::size_t(i)], c.dampings.back(),
                                                                   Vec1<const float>(a), dt, 1000);
                // Rules out a match between two zeros in the comparison that follows.
                EXPECT_GT(ve, 0.0f);
                EXPECT_EQ(ve, p.energy_velocity);
            } else {
                EXPECT_EQ(ve, 0.0f);
            }
        }
    }
}

TEST(ResponseSpectra, InputEnergyOfAnUndampedOscillatorIsItsEnergyAtTheEnd)
{
    // Without damping the input energy per unit mass equals the kinetic
    // plus strain energy of the relative motion at the end of the record
    // when the ground is at rest there: a pulse followed by zeros.
    const float dt = 0.005f;
    std::vector<float> a(4000, 0.0f);
    // A half sine over 1 s, then 19 s of zeros. In the free vibration that follows an undamped
    // oscillator keeps its energy, so the value at the last sample is the one reached when the
    // pulse ended.
    for (int j = 0; j < 200; ++j) a[std::size_t(j)] = float(100.0 * std::sin(PI * j / 200.0));
    const double T = 0.8, w = 2 * PI / T;
    double a11, a12, a21, a22, b11, b12, b21, b22;
    num::NJ_STEP_COEFFICIENTS(w, 0.0, dt, a11, a12, a21, a22, b11, b12, b21, b22);
    double x = 0, v = 0;
    for (std::size_t k = 0; k + 1 < a.size(); ++k) {
        const double xn = a11 * x + a12 * v + b11 * a[k] + b12 * a[k + 1];
        // v may be overwritten at once because xn is already computed, but x must wait until after
        // this line, which still needs its old value.
        v = a21 * x + a22 * v + b21 * a[k] + b22 * a[k + 1];
        x = xn;
    }
    const double E = 0.5 * v * v + 0.5 * w * w * x * x;
    const sa::OscillatorPeaks p = sa::OSCILLATOR_PEAKS(float(T), 0.0f, Vec1<const float>(a), dt, 4000);
    // The energy velocity V is defined by V²/2 = E, hence sqrt(2E); 1 % is allowed for the
    // single-precision sums.
    EXPECT_NEAR(p.energy_velocity, std::sqrt(2 * E), 0.01 * std::sqrt(2 * E));
}

TEST(ResponseSpectra, PeriodAxisEnds)
{
    // The axis ends at the first tick not below the last period, and index is that tick's 0-based
    // place. A period equal to a tick takes it (0.05 gives index 0). 150 lies beyond the last
    // tick, which gives index 27, the number of ticks, and an end of 0.
    struct Case {
        float last, axis_max;
        int index;
    } cases[] = {{3.5f, 4.0f, 13}, {45.0f, 50.0f, 25}, {150.0f, 0.0f, 27}, {0.05f, 0.05f, 0}, {35.0f, 40.0f, 24}};
    for (const Case& c : cases) {
        const std::vector<float> periods{0.02f, c.last};
        Spectra s(2, 1, 1);
        ASSERT_EQ(s.run(0.05f, periods, std::vector<float>{0.0f}, 0.01f, 0), 0);
        EXPECT_EQ(s.axis_max, c.axis_max) << c.last;
        // With NP = 2 this is the extra element after the two period positions.
        EXPECT_EQ(s.axis[2], float(c.index)) << c.last;
        // Positions are log10(T) + 1.5, for periods and ticks alike: 3.5 s lies at about 2.044 and
        // the first tick, 0.05 s, at about 0.199.
        EXPECT_NEAR(s.axis[1], std::log10(c.last) + 1.5f, 1e-6f);
        EXPECT_NEAR(s.positions[0], std::log10(0.05f) + 1.5f, 1e-6f);
    }
}

TEST(ResponseSpectra, RefusalsWriteNothing)
{
    const std::vector<float> a(100, 1.0f);
    Spectra s(2, 1, 100);
    // The arrays start at zero, so a nonzero fill is needed to reveal a stray write of zeros.
    std::fill(s.disp.begin(), s.disp.end(), -5.0f);
    // The valid period comes first: the whole list has to be checked before any result is stored,
    // or 0.5 s would already have been written.
    EXPECT_EQ(s.run(0.05f, std::vector<float>{0.5f, 0.0f}, a, 0.01f, 1), 1);   // a zero period
    EXPECT_EQ(s.run(0.05f, std::vector<float>{0.5f, 1.0f}, a, 0.01f, 2), 1);   // block 2 of one damping
    EXPECT_TRUE(std::all_of(s.disp.begin(), s.disp.end(), [](float v) { return v == -5.0f; }));
    EXPECT_EQ(s.axis_max, -1.0f);
}

TEST(ResponseSpectra, OneSampleAndTheTimeIntegration)
{
    Spectra s(1, 1, 1);
    ASSERT_EQ(s.run(0.05f, std::vector<float>{1.0f}, std::vector<float>{-7.0f}, 0.01f, 1), 0);
    // The first entry is the largest absolute sample. One sample leaves no step to integrate, so
    // the other two stay zero, as does the displacement spectrum.
    EXPECT_EQ(s.wmax, (std::vector<float>{7.0f, 0.0f, 0.0f}));
    EXPECT_EQ(s.disp[0], 0.0f);
    // A constant acceleration integrates to a t and a t²/2.
    const std::vector<float> c(101, 3.0f);
    // 101 samples make 100 steps of 0.01 s, so t = 1 s at the last one: velocity 3 * 1 = 3 and
    // displacement 3 * 1 / 2 = 1.5.
    Spectra t(1, 1, 101);
    ASSERT_EQ(t.run(0.05f, std::vector<float>{1.0f}, c, 0.01f, 1), 0);
    EXPECT_NEAR(t.wv[100], 3.0f, 1e-5f);
    EXPECT_NEAR(t.wd[100], 1.5f, 1e-5f);
}
