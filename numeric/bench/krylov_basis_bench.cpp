// One Arnoldi pass of nc steps over a diagonal operator with the spread of
// a frame's K⁻¹M (entries 1 / k², so the Ritz values converge and the
// second sweeps cancel as in a real run): ArnoldiBasis against the plain
// two-sweep form (orthogonalise_against_basis) on the same operator, the
// sizes of the eigen benchmark's frames at 20 and 100 modes (8 vectors a
// mode). The operator costs next to nothing, so the times are those of the
// orthogonalisation; "per_two_sweep" is ArnoldiBasis's time over the plain
// form's, measured in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "numeric/eigen/krylov_basis.h"
#include "platform/testkit/testkit.h"

namespace {

struct Pass {
    int n, nc;
    std::vector<double> d, Q, H, w;
    Pass(int rows, int vectors)
        : n(rows), nc(vectors), d(std::size_t(rows)), Q(std::size_t(rows) * std::size_t(vectors)),
          H(std::size_t(vectors) * std::size_t(vectors)), w(std::size_t(rows))
    {
        for (int k = 0; k < n; ++k) d[std::size_t(k)] = 1.0 / (double(k + 1) * double(k + 1));
    }
    void start()
    {
        const double s = 1.0 / std::sqrt(double(n));
        for (int k = 0; k < n; ++k) Q[std::size_t(k)] = s;
    }
    void apply(const double* q)
    {
        for (int k = 0; k < n; ++k) w[std::size_t(k)] = d[std::size_t(k)] * q[k];
    }
    void basis()
    {
        start();
        Mat1<double> Qm(Q, std::size_t(n), std::size_t(nc)), Hm(H, std::size_t(nc), std::size_t(nc));
        num::ArnoldiBasis b(Qm, Hm, nc);
        for (int j = 1; j <= nc; ++j) {
            apply(b.operand(j).data());
            b.step(j, Vec1<double>(w));
        }
    }
    void two_sweep()
    {
        start();
        Mat1<double> Hm(H, std::size_t(nc), std::size_t(nc));
        for (int j = 1; j <= nc; ++j) {
            apply(Q.data() + std::size_t(j - 1) * std::size_t(n));
            const double beta = num::orthogonalise_against_basis(
                Mat1<const double>(Q.data(), std::size_t(n), std::size_t(j)), j, Vec1<double>(w), Hm.col(std::size_t(j)));
            if (j == nc) break;
            double* next = Q.data() + std::size_t(j) * std::size_t(n);
            for (int k = 0; k < n; ++k) next[k] = beta > 0.0 ? w[std::size_t(k)] / beta : 0.0;
        }
    }
};

void BM_ArnoldiBasis(benchmark::State& state)
{
    Pass p(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        p.basis();
        benchmark::DoNotOptimize(p.H.data());
    }
    const double basis = testkit::seconds_per_call([&] { p.basis(); }, 1);
    const double plain = testkit::seconds_per_call([&] { p.two_sweep(); }, 1);
    state.counters["per_two_sweep"] = basis / plain;
}

void BM_TwoSweep(benchmark::State& state)
{
    Pass p(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        p.two_sweep();
        benchmark::DoNotOptimize(p.H.data());
    }
}

BENCHMARK(BM_ArnoldiBasis)->Args({6000, 160})->Args({6000, 800})->Args({19992, 800})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoSweep)->Args({6000, 160})->Args({6000, 800})->Args({19992, 800})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
