// The kernel's radix-2 transform in single and double precision at 8192 and
// 65536 points, with FFTW's in-place complex transforms of the same length
// and precision as the peer in the same run (plans made with FFTW_MEASURE,
// outside the timing). Each iteration transforms forward and back, so the
// data stays bounded; the time per transform is half the reported time.
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <complex>
#include <vector>

#include "numeric/spectral/spectral.h"

namespace {

template <class T>
std::vector<std::complex<T>> signal(int n)
{
    std::vector<std::complex<T>> x(static_cast<std::size_t>(n));
    for (int m = 0; m < n; ++m) x[std::size_t(m)] = {T(std::sin(0.37 * m)), T(std::cos(0.011 * m * m))};
    return x;
}

// The kernel scales nothing; the round trip multiplies by n, undone once per
// iteration so the values stay of the same size.
template <class T>
void BM_Kernel(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<std::complex<T>> x = signal<T>(n);
    const T back = T(1) / T(n);
    for (auto _ : state) {
        num::FFT_RADIX2(n, Vec1<std::complex<T>>(x), -1);
        num::FFT_RADIX2(n, Vec1<std::complex<T>>(x), 1);
        for (auto& v : x) v *= back;
        benchmark::DoNotOptimize(x.data());
    }
}

void BM_FftwFloat(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<std::complex<float>> x = signal<float>(n);
    auto* data = reinterpret_cast<fftwf_complex*>(x.data());
    const std::vector<std::complex<float>> keep = x;
    fftwf_plan ahead = fftwf_plan_dft_1d(n, data, data, FFTW_FORWARD, FFTW_MEASURE);
    fftwf_plan back = fftwf_plan_dft_1d(n, data, data, FFTW_BACKWARD, FFTW_MEASURE);
    x = keep;   // planning with FFTW_MEASURE overwrites the array
    const float scale = 1.0f / float(n);
    for (auto _ : state) {
        fftwf_execute(ahead);
        fftwf_execute(back);
        for (auto& v : x) v *= scale;
        benchmark::DoNotOptimize(x.data());
    }
    fftwf_destroy_plan(ahead);
    fftwf_destroy_plan(back);
}

void BM_FftwDouble(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<std::complex<double>> x = signal<double>(n);
    auto* data = reinterpret_cast<fftw_complex*>(x.data());
    const std::vector<std::complex<double>> keep = x;
    fftw_plan ahead = fftw_plan_dft_1d(n, data, data, FFTW_FORWARD, FFTW_MEASURE);
    fftw_plan back = fftw_plan_dft_1d(n, data, data, FFTW_BACKWARD, FFTW_MEASURE);
    x = keep;
    const double scale = 1.0 / double(n);
    for (auto _ : state) {
        fftw_execute(ahead);
        fftw_execute(back);
        for (auto& v : x) v *= scale;
        benchmark::DoNotOptimize(x.data());
    }
    fftw_destroy_plan(ahead);
    fftw_destroy_plan(back);
}

}  // namespace

BENCHMARK(BM_Kernel<float>)->Arg(8192)->Arg(65536)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FftwFloat)->Arg(8192)->Arg(65536)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Kernel<double>)->Arg(8192)->Arg(65536)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FftwDouble)->Arg(8192)->Arg(65536)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
