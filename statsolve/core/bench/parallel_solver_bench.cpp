// The static solver's parallel decomposition and solution of a generated
// frame's stiffness (10 x 10 bays, 34 storeys, fixed bases) with 1, 2, 4 and
// 8 threads, against the serial skyline kernel (blocked, its BLAS on one
// thread) and LAPACK's banded Cholesky (dpbtrf, OpenBLAS, the same thread
// counts) on the same matrix, and the parallel vector update of an
// iteration against its serial loop. Every parallel and dpbtrf run reports
// serial_ratio: the serial kernel's best time in this process divided by
// its own time (above 1: faster than the serial kernel).
//
// The decomposition's team meets once per panel (at most 64 columns);
// the factorisation also reports ratio_to_dpbtrf, its time over dpbtrf's at
// the same thread count in this process. A busy machine (other builds)
// slows the parallel runs more than the serial kernel: run several
// repetitions and read the minimum and the spread, e.g.
//   build/bench/statcore_parallel_solver_bench --benchmark_repetitions=5
// Binding the threads (OMP_PROC_BIND=close) helps only on an idle machine:
// on a busy one a bound thread cannot leave a core another program holds.
#include <benchmark/benchmark.h>
#include <omp.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

#include "structure/bench/frame_model.h"
#include "structure/skyline/skyline.h"
#include "statsolve/core/solver/parallel_solver.h"

extern "C" {
void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info);
void openblas_set_num_threads(int threads);
}

namespace {

using benchframe::frame;
using benchframe::Frame;

// Wall-clock seconds (the clock of the OpenMP runtime: <chrono> holds a
// text that has no form in the build's execution character set).
double seconds_since(double t0) { return omp_get_wtime() - t0; }

// Best of three runs of the serial kernel, measured once per process.
double serial_decomp_seconds()
{
    static const double best = [] {
        const Frame& f = frame();
        openblas_set_num_threads(1);
        std::vector<double> rpiv(f.n), work(f.n);
        std::vector<int32_t> first(f.n);
        double t = std::numeric_limits<double>::infinity();
        for (int k = 0; k < 3; ++k) {
            std::vector<double> a = f.a;
            int ierr = -1;
            const double t0 = omp_get_wtime();
            dyn::Decomp_sky(static_cast<int>(a.size()), f.n, f.n, f.diag, a, rpiv, first, work, ierr);
            t = std::min(t, seconds_since(t0));
        }
        return t;
    }();
    return best;
}

double serial_solve_seconds()
{
    static const double best = [] {
        const Frame& f = frame();
        openblas_set_num_threads(1);
        std::vector<double> a = f.a, rpiv(f.n), work(f.n), b(f.n), x(f.n);
        std::vector<int32_t> first(f.n);
        int ierr = -1;
        dyn::Decomp_sky(static_cast<int>(a.size()), f.n, f.n, f.diag, a, rpiv, first, work, ierr);
        double t = std::numeric_limits<double>::infinity();
        for (int k = 0; k < 5; ++k) {
            std::fill(b.begin(), b.end(), 1.0);
            const double t0 = omp_get_wtime();
            dyn::solve_sky(static_cast<int>(a.size()), f.n, f.n, f.diag, a, rpiv, first, work, b, x);
            t = std::min(t, seconds_since(t0));
        }
        return t;
    }();
    return best;
}

// Mean seconds of dpbtrf by thread count, for the decomposition's ratio.
std::map<int, double>& dpbtrf_seconds()
{
    static std::map<int, double> s;
    return s;
}

// serial_ratio from the mean real time of the iterations just run.
void report_ratio(benchmark::State& state, double serial, double total_seconds)
{
    const double mean = total_seconds / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["serial_ratio"] = mean > 0.0 ? serial / mean : 0.0;
}

void BM_DecompSkyPa(benchmark::State& state)
{
    const Frame& f = frame();
    const int T = static_cast<int>(state.range(0));
    std::vector<double> a, rpiv(f.n), work(static_cast<std::size_t>(f.n) * T), block(T);
    std::vector<int32_t> first(f.n);
    int ready = 0;
    const double serial = serial_decomp_seconds();
    openblas_set_num_threads(1);   // one thread means one thread, BLAS included
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        a = f.a;
        state.ResumeTiming();
        const double t0 = omp_get_wtime();
        int error = -1;
        statsolve::DECOMP_SKY_PA(static_cast<int>(a.size()), f.n, f.n, f.diag, a, rpiv, first, work, block,
                                 error, ready, T);
        total += seconds_since(t0);
        if (error != 0) state.SkipWithError("decomposition failed");
        benchmark::DoNotOptimize(a.data());
    }
    state.counters["unknowns"] = f.n;
    report_ratio(state, serial, total);
    const auto peer = dpbtrf_seconds().find(T);
    if (peer != dpbtrf_seconds().end() && state.iterations() > 0)
        state.counters["ratio_to_dpbtrf"] = total / static_cast<double>(state.iterations()) / peer->second;
}

void BM_SerialDecompSky(benchmark::State& state)
{
    const Frame& f = frame();
    std::vector<double> a, rpiv(f.n), work(f.n);
    std::vector<int32_t> first(f.n);
    openblas_set_num_threads(1);
    for (auto _ : state) {
        state.PauseTiming();
        a = f.a;
        state.ResumeTiming();
        int ierr = -1;
        dyn::Decomp_sky(static_cast<int>(a.size()), f.n, f.n, f.diag, a, rpiv, first, work, ierr);
        if (ierr != 0) state.SkipWithError("decomposition failed");
        benchmark::DoNotOptimize(a.data());
    }
}

void BM_Dpbtrf(benchmark::State& state)
{
    const Frame& f = frame();
    const double serial = serial_decomp_seconds();
    openblas_set_num_threads(static_cast<int>(state.range(0)));
    const int ldab = f.kd + 1;
    std::vector<double> band(static_cast<std::size_t>(ldab) * f.n, 0.0), ab;
    for (int c = 1; c <= f.n; ++c)
        for (int r = c - (f.diag[c] - f.diag[c - 1]) + 1; r <= c; ++r)
            band[(f.kd + r - c) + static_cast<std::size_t>(ldab) * (c - 1)] = f.a[f.diag[c] - c + r - 1];
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        ab = band;
        state.ResumeTiming();
        const double t0 = omp_get_wtime();
        int info = -1;
        dpbtrf_("U", &f.n, &f.kd, ab.data(), &ldab, &info);
        total += seconds_since(t0);
        if (info != 0) state.SkipWithError("dpbtrf failed");
        benchmark::DoNotOptimize(ab.data());
    }
    report_ratio(state, serial, total);
    if (state.iterations() > 0)
        dpbtrf_seconds()[static_cast<int>(state.range(0))] = total / static_cast<double>(state.iterations());
}

void BM_SolveSkyPa(benchmark::State& state)
{
    const Frame& f = frame();
    const int T = static_cast<int>(state.range(0));
    std::vector<double> a = f.a, rpiv(f.n), work(static_cast<std::size_t>(f.n) * T), block(T), b(f.n), x(f.n);
    std::vector<int32_t> first(f.n);
    int ready = 0, error = -1;
    statsolve::DECOMP_SKY_PA(static_cast<int>(a.size()), f.n, f.n, f.diag, a, rpiv, first, work, block, error,
                             ready, T);
    const double serial = serial_solve_seconds();
    double total = 0.0;
    for (auto _ : state) {
        std::fill(b.begin(), b.end(), 1.0);
        const double t0 = omp_get_wtime();
        statsolve::SOLVE_SKY_PA(static_cast<int>(a.size()), f.n, f.n, f.diag, a, rpiv, first, work, block, b, x, T);
        total += seconds_since(t0);
        benchmark::DoNotOptimize(x.data());
    }
    report_ratio(state, serial, total);
}

void BM_SerialSolveSky(benchmark::State& state)
{
    const Frame& f = frame();
    std::vector<double> a = f.a, rpiv(f.n), work(f.n), b(f.n), x(f.n);
    std::vector<int32_t> first(f.n);
    int ierr = -1;
    dyn::Decomp_sky(static_cast<int>(a.size()), f.n, f.n, f.diag, a, rpiv, first, work, ierr);
    for (auto _ : state) {
        std::fill(b.begin(), b.end(), 1.0);
        dyn::solve_sky(static_cast<int>(a.size()), f.n, f.n, f.diag, a, rpiv, first, work, b, x);
        benchmark::DoNotOptimize(x.data());
    }
}

// The displacement update of an iteration over the frame's unknowns.
double serial_add_seconds()
{
    static const double best = [] {
        const int n = frame().n;
        std::vector<double> t(n, 1.0), d(n, 1e-3);
        double s = std::numeric_limits<double>::infinity();
        for (int k = 0; k < 200; ++k) {
            const double t0 = omp_get_wtime();
            statsolve::ADD_VEC(t, d, n);
            s = std::min(s, seconds_since(t0));
            benchmark::DoNotOptimize(t.data());
        }
        return s;
    }();
    return best;
}

void BM_AddVec(benchmark::State& state)
{
    const int n = frame().n;
    std::vector<double> t(n, 1.0), d(n, 1e-3);
    for (auto _ : state) {
        statsolve::ADD_VEC(t, d, n);
        benchmark::DoNotOptimize(t.data());
    }
}

void BM_DispTotlPa(benchmark::State& state)
{
    const int n = frame().n, T = static_cast<int>(state.range(0));
    std::vector<double> t(n, 1.0), d(n, 1e-3);
    const double serial = serial_add_seconds();
    double total = 0.0;
    for (auto _ : state) {
        const double t0 = omp_get_wtime();
        statsolve::DISP_TOTL_PA(t, d, n, T);
        total += seconds_since(t0);
        benchmark::DoNotOptimize(t.data());
    }
    report_ratio(state, serial, total);
}

}  // namespace

BENCHMARK(BM_SerialDecompSky)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dpbtrf)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecompSkyPa)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SerialSolveSky)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SolveSkyPa)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AddVec)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_DispTotlPa)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_MAIN();
