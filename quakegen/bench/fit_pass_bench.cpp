// One spectrum-fitting pass at NN 16384 over 150 periods of the band, with
// the generator's own radix-2 transform and, as the peer in the same run,
// with FFTW's single-precision transforms in place of it; and the two
// transforms alone. The rest of the pass (baseline correction, maxima,
// response spectrum, correction) is the generator's in both.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <complex>
#include <vector>

#include "quakegen/core/phases.h"
#include "quakegen/core/response.h"
#include "quakegen/core/transform.h"

namespace {

using cf = std::complex<float>;

constexpr int NN = 16384;
// Harmonic 1 is the mean and harmonic NF the shortest period the step resolves, 2·DT. Harmonic k
// has the period NN·DT / (k - 1), here 163.84 / (k - 1) s.
constexpr int NF = NN / 2 + 1;
constexpr int PERIODS = 150;
constexpr float DT = 0.01f;

// The amplitudes carry over between passes, so each iteration starts from what the previous one
// corrected; phases, harmonics, periods and targets stay as the constructor set them.
struct Pass {
    std::vector<cf> work = std::vector<cf>(NN);
    std::vector<float> wave = std::vector<float>(NN), v = std::vector<float>(NN), d = std::vector<float>(NN);
    std::vector<float> amplitude = std::vector<float>(NF + 1), phases = std::vector<float>(NF + 1);
    std::vector<int> harmonic = std::vector<int>(PERIODS);
    std::vector<float> periods = std::vector<float>(PERIODS), target = std::vector<float>(PERIODS),
                       response = std::vector<float>(PERIODS);
    Pass()
    {
        qg::RANDOM_PHASES_SEEDED(Vec1<float>(phases), NF, 4711);
        const float TL = NN * DT;
        for (int k = 2; k <= NF; ++k) amplitude[std::size_t(k - 1)] = 1.0f;
        // 150 harmonics spread in log period over 0.02 .. 10 s.
        for (int i = 0; i < PERIODS; ++i) {
            // T falls from 10 s to 0.02 s and is then moved onto a harmonic: 163.84 / 10 = 16.384
            // rounds to 16, so k is 17 and the period used is 10.24 s. The last one gives k = 8193
            // = NF, the highest index allowed.
            const double T = 10.0 * std::pow(0.002, double(i) / (PERIODS - 1));
            const int k = 1 + int(std::lround(TL / T));
            harmonic[std::size_t(i)] = std::min(k, NF);
            periods[std::size_t(i)] = TL / float(harmonic[std::size_t(i)] - 1);
            // Both branches give 160 at 0.64 s, so the target has no jump there.
            target[std::size_t(i)] = periods[std::size_t(i)] <= 0.64f ? 160.0f : 102.4f / periods[std::size_t(i)];
        }
    }
    // The pass with the given inverse and forward transforms of work.
    template <class Inverse, class Forward>
    void run(Inverse inverse, Forward forward)
    {
        Vec1<cf> W(work);
        W(1) = cf(0.0f, 0.0f);
        // The upper half mirrors the lower as conjugates (k = 2 pairs with NN, k = 8192 with
        // 8194), which makes the inverse transform real; only its real part is kept below.
        for (int k = 2; k < NF; ++k) {
            W(k) = amplitude[std::size_t(k - 1)] * std::polar(1.0f, phases[std::size_t(k - 1)]);
            W(NN + 2 - k) = std::conj(W(k));
        }
        // Harmonic NF is its own mirror, so it has to be real and takes no phase.
        W(NF) = cf(amplitude[NF - 1], 0.0f);
        inverse();
        float A0 = 0.0f;
        for (int i = 0; i < NN; ++i) {
            wave[std::size_t(i)] = work[std::size_t(i)].real();
            A0 = std::max(A0, std::fabs(wave[std::size_t(i)]));
        }
        qg::BASELINE_CORRECTION(DT, NN, A0, Vec1<float>(wave), Vec1<float>(v), Vec1<float>(d));
        // The forward transform must see the wave as it stands after the baseline correction, so
        // work is refilled from it.
        for (int i = 0; i < NN; ++i) work[std::size_t(i)] = cf(wave[std::size_t(i)], 0.0f);
        forward();
        // An unscaled inverse and forward pair multiplies by NN; dividing here restores the
        // amplitudes.
        const float scale = 1.0f / float(NN);
        for (int k = 2; k <= NF; ++k) {
            W(k) *= scale;
            amplitude[std::size_t(k - 1)] = std::abs(W(k));
        }
        float vmax = 0, dmax = 0;
        qg::GROUND_MOTION_MAXIMA(DT, NN, Vec1<const float>(wave), Vec1<float>(v), Vec1<float>(d), vmax, dmax);
        qg::RESPONSE_SPECTRUM(0.05f, Vec1<const float>(periods), PERIODS, DT, NN, Vec1<const float>(wave), 1,
                              Vec1<float>(response));
        for (int i = 0; i < PERIODS; ++i) {
            // A period with no response keeps its amplitude (q = 1). Otherwise 80 % of the misfit
            // is applied: q = 1.25 gives a factor of 1.2.
            const float q = response[std::size_t(i)] > 0 ? target[std::size_t(i)] / response[std::size_t(i)] : 1.0f;
            amplitude[std::size_t(harmonic[std::size_t(i)] - 1)] *= 0.2f + 0.8f * q;
        }
        benchmark::DoNotOptimize(amplitude.data());
    }
};

void BM_FitPassRadix2(benchmark::State& state)
{
    Pass p;
    for (auto _ : state)
        p.run([&] { qg::FFT_RADIX2_QG(NN, Vec1<cf>(p.work), NN, 1); },
              [&] { qg::FFT_RADIX2_QG(NN, Vec1<cf>(p.work), NN, -1); });
}

void BM_FitPassFftw(benchmark::State& state)
{
    Pass p;
    // std::complex<float> has the layout of fftwf_complex, so both plans work in place on p.work,
    // which must not be reallocated while they exist.
    auto* data = reinterpret_cast<fftwf_complex*>(p.work.data());
    // FFTW_MEASURE overwrites the array while it plans. That costs nothing here, since run writes
    // every element of work before the inverse, and planning stays outside the timed loop.
    fftwf_plan back = fftwf_plan_dft_1d(NN, data, data, FFTW_BACKWARD, FFTW_MEASURE);
    fftwf_plan ahead = fftwf_plan_dft_1d(NN, data, data, FFTW_FORWARD, FFTW_MEASURE);
    for (auto _ : state) p.run([&] { fftwf_execute(back); }, [&] { fftwf_execute(ahead); });
    fftwf_destroy_plan(back);
    fftwf_destroy_plan(ahead);
}

void BM_TransformRadix2(benchmark::State& state)
{
    std::vector<cf> x(NN, cf(1.0f, 0.5f));
    for (auto _ : state) {
        qg::FFT_RADIX2_QG(NN, Vec1<cf>(x), NN, -1);
        benchmark::DoNotOptimize(x.data());
    }
}

void BM_TransformFftw(benchmark::State& state)
{
    std::vector<cf> x(NN, cf(1.0f, 0.5f));
    auto* data = reinterpret_cast<fftwf_complex*>(x.data());
    fftwf_plan plan = fftwf_plan_dft_1d(NN, data, data, FFTW_FORWARD, FFTW_MEASURE);
    for (auto _ : state) {
        fftwf_execute(plan);
        benchmark::DoNotOptimize(x.data());
    }
    fftwf_destroy_plan(plan);
}

}  // namespace

BENCHMARK(BM_FitPassRadix2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitPassFftw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransformRadix2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TransformFftw)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
