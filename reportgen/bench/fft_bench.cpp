// The report's transform, fft_radix2 on complex doubles at 8192 and 65536
// points, forward and back (scaled back by 1/n), beside FFTW's in-place
// double-precision transform of the same length in the same iterations
// (plans made with FFTW_MEASURE, outside the timing). Counters: report_us
// and fftw_us, the time of one round trip, and ratio_to_fftw.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <complex>
#include <vector>

#include "numeric/bench/bench_clock.h"
#include "reportgen/core/spectra.h"

namespace {

void BM_ReportTransform(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<std::complex<double>> x(static_cast<std::size_t>(n)), peer(x.size());
    auto* d = reinterpret_cast<fftw_complex*>(peer.data());
    fftw_plan ahead = fftw_plan_dft_1d(n, d, d, FFTW_FORWARD, FFTW_MEASURE);
    fftw_plan back = fftw_plan_dft_1d(n, d, d, FFTW_BACKWARD, FFTW_MEASURE);
    for (int m = 0; m < n; ++m) x[std::size_t(m)] = {std::sin(0.37 * m), std::cos(0.011 * m * m)};
    peer = x;
    const double scale = 1.0 / double(n);
    double report = 0.0, fftw = 0.0;
    for (auto _ : state) {
        report += num::bench::seconds_of([&] {
            rg::fft_radix2(n, x.data(), -1);
            rg::fft_radix2(n, x.data(), 1);
            for (auto& v : x) v *= scale;
            benchmark::DoNotOptimize(x.data());
        });
        fftw += num::bench::seconds_of([&] {
            fftw_execute(ahead);
            fftw_execute(back);
            for (auto& v : peer) v *= scale;
            benchmark::DoNotOptimize(peer.data());
        });
    }
    fftw_destroy_plan(ahead);
    fftw_destroy_plan(back);
    const double iterations = double(state.iterations());
    state.counters["report_us"] = 1e6 * report / iterations;
    state.counters["fftw_us"] = 1e6 * fftw / iterations;
    state.counters["ratio_to_fftw"] = fftw > 0.0 ? report / fftw : 0.0;
}

}  // namespace

BENCHMARK(BM_ReportTransform)->Arg(8192)->Arg(65536)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
