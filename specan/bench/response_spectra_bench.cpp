// Response spectra of a 60 s record at 0.005 s (12000 samples) over the
// 152 periods of the settings' default table and 5 dampings, by RESPON on
// 1 and 4 threads, beside a plain Newmark average-acceleration SDOF loop
// over the same periods and dampings on one thread, the usual way to
// compute a response spectrum. Then the analysis of the settings' defaults
// (152 periods, the 4 dampings 0, 2, 5 and 10 %) on an 8192-point record by
// RESPON on one thread, beside the exact-step loop of numeric's benchmarks
// over the same periods, dampings and record, in the same iterations:
// counters respon_ms, exact_step_ms and ratio_to_exact_step.
#include <benchmark/benchmark.h>

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "numeric/bench/bench_clock.h"
#include "numeric/bench/sdof_peer.h"
#include "specan/core/response.h"

namespace {

constexpr int N = 12000;
constexpr float DT = 0.005f;
const float DAMPINGS[] = {0.0f, 0.02f, 0.05f, 0.10f, 0.20f};

std::vector<float> record(int n = N)
{
    std::vector<float> a(std::size_t(n), 0.0f);
    for (int j = 0; j < n; ++j) {
        const double t = j * double(DT);
        a[std::size_t(j)] = float(std::min(1.0, t / 5.0) * std::exp(-0.05 * t) *
                                  (200.0 * std::sin(6.1 * t) + 120.0 * std::sin(17.3 * t + 0.4) + 60.0 * std::sin(41.0 * t)));
    }
    return a;
}

std::vector<float> default_periods()
{
    std::vector<float> p{0.05f};
    const std::pair<float, int> steps[] = {{0.0025f, 20}, {0.005f, 20}, {0.01f, 20}, {0.02f, 20},
                                           {0.04f, 20},   {0.08f, 20},  {0.16f, 20}, {0.32f, 11}};
    for (const auto& [step, count] : steps)
        for (int k = 0; k < count; ++k) p.push_back(p.back() + step);
    return p;   // 152 periods, 0.05 .. 9.92 s
}

void BM_Respon(benchmark::State& state)
{
    const std::vector<float> a = record(), periods = default_periods();
    const int NP = int(periods.size()), D = 5;
    std::vector<float> disp(std::size_t(NP * D)), vel(std::size_t(NP * (D + 1))), acc(std::size_t(NP * D)),
        axis(std::size_t(NP + 1)), pos(27), values(27), wmax(3), wd(N), wv(N);
    std::vector<int> labels(27);
    const int before = omp_get_max_threads();
    omp_set_num_threads(int(state.range(0)));
    for (auto _ : state) {
        for (int f = 1; f <= D; ++f) {
            float axis_max = 0.0f;
            int status = 0;
            sa::RESPON(DAMPINGS[f - 1], Vec1<const float>(periods), NP, Vec1<const float>(a), DT, N, Vec1<float>(disp),
                       Vec1<float>(vel), Vec1<float>(acc), f, Vec1<float>(axis), Vec1<float>(pos), Vec1<int>(labels),
                       Vec1<float>(values), Vec1<float>(wmax), Vec1<float>(wd), Vec1<float>(wv), 0, axis_max, D,
                       status);
        }
        benchmark::DoNotOptimize(disp.data());
    }
    omp_set_num_threads(before);
}
BENCHMARK(BM_Respon)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peer: Newmark's average acceleration, single precision, the peaks of
// |x|, |v| and |a + x''| per period and damping.
void BM_NewmarkPeer(benchmark::State& state)
{
    const std::vector<float> a = record(), periods = default_periods();
    std::vector<float> peaks(periods.size() * 5 * 3);
    for (auto _ : state) {
        std::size_t at = 0;
        for (float h : DAMPINGS) {
            for (float T : periods) {
                const float w = 6.2831853f / T, c = 2.0f * h * w, k = w * w;
                const float khat = k + 2.0f * c / DT + 4.0f / (DT * DT);
                float x = 0, v = 0, acc = -a[0], px = 0, pv = 0, pa = 0;
                for (int n = 1; n < N; ++n) {
                    const float p = -a[std::size_t(n)] + (4.0f / (DT * DT)) * x + (4.0f / DT) * v + acc + c * (2.0f / DT * x + v);
                    const float xn = p / khat;
                    const float vn = 2.0f / DT * (xn - x) - v;
                    const float an = 4.0f / (DT * DT) * (xn - x) - 4.0f / DT * v - acc;
                    x = xn;
                    v = vn;
                    acc = an;
                    px = std::max(px, std::fabs(x));
                    pv = std::max(pv, std::fabs(v));
                    pa = std::max(pa, std::fabs(a[std::size_t(n)] + acc));
                }
                peaks[at++] = px;
                peaks[at++] = pv;
                peaks[at++] = pa;
            }
        }
        benchmark::DoNotOptimize(peaks.data());
    }
}
BENCHMARK(BM_NewmarkPeer)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr int N_DEFAULTS = 8192;
const float DEFAULT_DAMPINGS[] = {0.0f, 0.02f, 0.05f, 0.10f};

// The analysis command's calls for the default settings, one per damping,
// and the exact-step loop over the same periods and dampings.
void BM_ResponDefaults(benchmark::State& state)
{
    const std::vector<float> a = record(N_DEFAULTS), periods = default_periods();
    const int NP = int(periods.size()), D = 4;
    std::vector<float> disp(std::size_t(NP * D)), vel(std::size_t(NP * (D + 1))), acc(std::size_t(NP * D)),
        axis(std::size_t(NP + 1)), pos(27), values(27), wmax(3), wd(N_DEFAULTS), wv(N_DEFAULTS);
    std::vector<int> labels(27);
    std::vector<num::bench::SdofPeaks> peaks(periods.size() * D);
    const int before = omp_get_max_threads();
    omp_set_num_threads(1);
    double respon = 0.0, peer = 0.0;
    for (auto _ : state) {
        respon += num::bench::seconds_of([&] {
            for (int f = 1; f <= D; ++f) {
                float axis_max = 0.0f;
                int status = 0;
                sa::RESPON(DEFAULT_DAMPINGS[f - 1], Vec1<const float>(periods), NP, Vec1<const float>(a), DT,
                           N_DEFAULTS, Vec1<float>(disp), Vec1<float>(vel), Vec1<float>(acc), f, Vec1<float>(axis),
                           Vec1<float>(pos), Vec1<int>(labels), Vec1<float>(values), Vec1<float>(wmax),
                           Vec1<float>(wd), Vec1<float>(wv), 0, axis_max, D, status);
            }
            benchmark::DoNotOptimize(disp.data());
        });
        peer += num::bench::seconds_of([&] {
            std::size_t at = 0;
            for (float h : DEFAULT_DAMPINGS)
                for (float T : periods) peaks[at++] = num::bench::exact_step_peaks(a.data(), N_DEFAULTS, DT, T, h);
            benchmark::DoNotOptimize(peaks.data());
        });
    }
    omp_set_num_threads(before);
    const double iterations = double(state.iterations());
    state.counters["respon_ms"] = 1e3 * respon / iterations;
    state.counters["exact_step_ms"] = 1e3 * peer / iterations;
    state.counters["ratio_to_exact_step"] = peer > 0.0 ? respon / peer : 0.0;
}
BENCHMARK(BM_ResponDefaults)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
