// The response spectrum of the fitting pass, RESPONSE_SPECTRUM at 5 %
// damping over 150 periods of 0.02 .. 10 s on an 8192-point wave at 0.01 s,
// beside the exact-step loop of numeric's benchmarks over the same periods
// and wave in the same iterations; one thread. Counters spectrum_ms,
// exact_step_ms and ratio_to_exact_step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "numeric/bench/bench_clock.h"
#include "numeric/bench/sdof_peer.h"
#include "quakegen/core/response.h"

namespace {

constexpr int N = 8192;
constexpr int PERIODS = 150;
constexpr float DT = 0.01f;
constexpr float H = 0.05f;

std::vector<float> wave()
{
    std::vector<float> a(N);
    for (int j = 0; j < N; ++j) {
        const double t = j * double(DT);
        a[std::size_t(j)] = float(std::min(1.0, t / 5.0) * std::exp(-0.05 * t) *
                                  (200.0 * std::sin(6.1 * t) + 120.0 * std::sin(17.3 * t + 0.4) + 60.0 * std::sin(41.0 * t)));
    }
    return a;
}

std::vector<float> periods()
{
    std::vector<float> p(PERIODS);
    for (int i = 0; i < PERIODS; ++i) p[std::size_t(i)] = float(10.0 * std::pow(0.002, double(i) / (PERIODS - 1)));
    return p;
}

void BM_ResponseSpectrum(benchmark::State& state)
{
    const std::vector<float> a = wave(), P = periods();
    std::vector<float> S(PERIODS), peer(PERIODS);
    double spectrum = 0.0, loop = 0.0;
    for (auto _ : state) {
        spectrum += num::bench::seconds_of([&] {
            qg::RESPONSE_SPECTRUM(H, Vec1<const float>(P), PERIODS, DT, N, Vec1<const float>(a), 1, Vec1<float>(S));
            benchmark::DoNotOptimize(S.data());
        });
        loop += num::bench::seconds_of([&] {
            for (int i = 0; i < PERIODS; ++i)
                peer[std::size_t(i)] = num::bench::exact_step_peaks(a.data(), N, DT, P[std::size_t(i)], H).acc;
            benchmark::DoNotOptimize(peer.data());
        });
    }
    const double iterations = double(state.iterations());
    state.counters["spectrum_ms"] = 1e3 * spectrum / iterations;
    state.counters["exact_step_ms"] = 1e3 * loop / iterations;
    state.counters["ratio_to_exact_step"] = loop > 0.0 ? spectrum / loop : 0.0;
}
BENCHMARK(BM_ResponseSpectrum)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
