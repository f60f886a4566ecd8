// The kernel's radix-2 transform in single and double precision at 8192 and
// 65536 points, with FFTW's in-place complex transform of the same length
// and precision as the peer in the same iterations, at its best: plans
// made with FFTW_PATIENT (which tries more than FFTW_MEASURE and keeps the
// fastest; the single-precision 65,536 plan runs a third faster), outside
// the timing. Planning so takes minutes, so each precision's wisdom is kept
// in a file of TMP (else TEMP), vardo_fftwf.wisdom and vardo_fftw.wisdom,
// and read again by the next run. Each iteration transforms forward and back with each, scaled
// back by 1/n, so the data stays bounded. Counters: kernel_us and fftw_us,
// the time of one round trip, and ratio_to_fftw (target at most 1.3).
#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <string>
#include <vector>

#include "numeric/bench/bench_clock.h"
#include "numeric/spectral/spectral.h"

namespace {

template <class T>
std::vector<std::complex<T>> signal(int n)
{
    std::vector<std::complex<T>> x(static_cast<std::size_t>(n));
    for (int m = 0; m < n; ++m) x[std::size_t(m)] = {T(std::sin(0.37 * m)), T(std::cos(0.011 * m * m))};
    return x;
}

// The file of one precision's wisdom (FFTW keeps the two apart), empty
// when neither TMP nor TEMP is set.
std::string wisdom_file(const char* name)
{
    const char* dir = std::getenv("TMP");
    if (dir == nullptr || *dir == '\0') dir = std::getenv("TEMP");
    return dir != nullptr && *dir != '\0' ? std::string(dir) + "/" + name : std::string();
}

// FFTW's plans and execution in either precision.
template <class T>
struct Fftw;
template <>
struct Fftw<float> {
    fftwf_plan ahead, back;
    explicit Fftw(std::vector<std::complex<float>>& x)
    {
        auto* d = reinterpret_cast<fftwf_complex*>(x.data());
        const std::string file = wisdom_file("vardo_fftwf.wisdom");
        if (!file.empty()) fftwf_import_wisdom_from_filename(file.c_str());
        ahead = fftwf_plan_dft_1d(int(x.size()), d, d, FFTW_FORWARD, FFTW_PATIENT);
        back = fftwf_plan_dft_1d(int(x.size()), d, d, FFTW_BACKWARD, FFTW_PATIENT);
        if (!file.empty()) fftwf_export_wisdom_to_filename(file.c_str());
    }
    ~Fftw()
    {
        fftwf_destroy_plan(ahead);
        fftwf_destroy_plan(back);
    }
    void round_trip() const
    {
        fftwf_execute(ahead);
        fftwf_execute(back);
    }
};
template <>
struct Fftw<double> {
    fftw_plan ahead, back;
    explicit Fftw(std::vector<std::complex<double>>& x)
    {
        auto* d = reinterpret_cast<fftw_complex*>(x.data());
        const std::string file = wisdom_file("vardo_fftw.wisdom");
        if (!file.empty()) fftw_import_wisdom_from_filename(file.c_str());
        ahead = fftw_plan_dft_1d(int(x.size()), d, d, FFTW_FORWARD, FFTW_PATIENT);
        back = fftw_plan_dft_1d(int(x.size()), d, d, FFTW_BACKWARD, FFTW_PATIENT);
        if (!file.empty()) fftw_export_wisdom_to_filename(file.c_str());
    }
    ~Fftw()
    {
        fftw_destroy_plan(ahead);
        fftw_destroy_plan(back);
    }
    void round_trip() const
    {
        fftw_execute(ahead);
        fftw_execute(back);
    }
};

template <class T>
void BM_Transform(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<std::complex<T>> x = signal<T>(n), peer(x.size());
    const Fftw<T> fftw(peer);   // planning overwrites the array
    peer = x;
    const T back = T(1) / T(n);
    double kernel = 0.0, other = 0.0;
    for (auto _ : state) {
        kernel += num::bench::seconds_of([&] {
            num::FFT_RADIX2(n, Vec1<std::complex<T>>(x), -1);
            num::FFT_RADIX2(n, Vec1<std::complex<T>>(x), 1);
            for (auto& v : x) v *= back;
            benchmark::DoNotOptimize(x.data());
        });
        other += num::bench::seconds_of([&] {
            fftw.round_trip();
            for (auto& v : peer) v *= back;
            benchmark::DoNotOptimize(peer.data());
        });
    }
    const double iterations = double(state.iterations());
    state.counters["kernel_us"] = 1e6 * kernel / iterations;
    state.counters["fftw_us"] = 1e6 * other / iterations;
    state.counters["ratio_to_fftw"] = other > 0.0 ? kernel / other : 0.0;
}

}  // namespace

BENCHMARK(BM_Transform<float>)->Arg(8192)->Arg(65536)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Transform<double>)->Arg(8192)->Arg(65536)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
