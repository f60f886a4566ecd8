// The member band solver (decomposition and one solution) against LAPACK's
// banded Cholesky (dpbtrf, dpbtrs) on the same symmetric positive definite
// band, and its binary128 twin against it: the chain of a three-section
// member with both end springs (19 unknowns, half band 12) and a long band
// (2,000 unknowns, half band 12) where the sizes rather than the calls count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "structure/members/band.h"
#include "platform/num/quad.h"

extern "C" {
void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info);
void dpbtrs_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab,
             const int* ldab, double* b, const int* ldb, int* info);
}

namespace {

// Member band storage: B(j, r) = A(r, r + j) at j + (mu + 1)(r - 1).
std::vector<double> band(int n, int mu)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> b(std::size_t(mu + 1) * n, 0.0);
    for (int r = 1; r <= n; ++r) {
        b[std::size_t(mu + 1) * (r - 1)] = 2.0 * mu + 2.0;
        for (int j = 1; j <= std::min(mu, n - r); ++j) b[j + std::size_t(mu + 1) * (r - 1)] = u(rng);
    }
    return b;
}

void BM_BandDecompSolve(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0)), mu = static_cast<int>(state.range(1));
    const std::vector<double> b0 = band(n, mu);
    std::vector<double> b, work(n), x(n);
    for (auto _ : state) {
        b = b0;
        std::fill(x.begin(), x.end(), 1.0);
        double tol = dyn::BAND_PIVOT_TOLERANCE;
        int error = -1;
        dyn::BAND_DECOMP(b, n, mu, mu, tol, Vec1<double>(work), error);
        dyn::BAND_SOLVE(b, n, mu, mu, Vec1<double>(x));
        if (error != 0) state.SkipWithError("decomposition failed");
        benchmark::DoNotOptimize(x.data());
    }
}

void BM_BandDecompSolve16R(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0)), mu = static_cast<int>(state.range(1));
    const std::vector<double> d = band(n, mu);
    const std::vector<quad> b0(d.begin(), d.end());
    std::vector<quad> b, work(n), x(n);
    for (auto _ : state) {
        b = b0;
        std::fill(x.begin(), x.end(), quad(1));
        quad tol = dyn::BAND_PIVOT_TOLERANCE_16R;
        int error = -1;
        dyn::BAND_DECOMP_16R(b, n, mu, mu, tol, Vec1<quad>(work), error);
        dyn::BAND_SOLVE_16R(b, n, mu, mu, Vec1<quad>(x));
        if (error != 0) state.SkipWithError("decomposition failed");
        benchmark::DoNotOptimize(x.data());
    }
}

void BM_LapackBandedCholesky(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0)), mu = static_cast<int>(state.range(1));
    const std::vector<double> b = band(n, mu);
    // LAPACK upper band: A(r, c) at ab(mu + 1 + r - c, c).
    const int ldab = mu + 1, one = 1;
    std::vector<double> ab0(std::size_t(ldab) * n, 0.0), ab, x(n);
    for (int r = 1; r <= n; ++r)
        for (int j = 0; j <= std::min(mu, n - r); ++j)
            ab0[(mu - j) + std::size_t(ldab) * (r + j - 1)] = b[j + std::size_t(mu + 1) * (r - 1)];
    for (auto _ : state) {
        ab = ab0;
        std::fill(x.begin(), x.end(), 1.0);
        int info = -1;
        dpbtrf_("U", &n, &mu, ab.data(), &ldab, &info);
        dpbtrs_("U", &n, &mu, &one, ab.data(), &ldab, x.data(), &n, &info);
        if (info != 0) state.SkipWithError("dpbtrf failed");
        benchmark::DoNotOptimize(x.data());
    }
}

BENCHMARK(BM_BandDecompSolve)->Args({19, 12})->Args({2000, 12});
BENCHMARK(BM_LapackBandedCholesky)->Args({19, 12})->Args({2000, 12});
BENCHMARK(BM_BandDecompSolve16R)->Args({19, 12})->Args({2000, 12});

}  // namespace

BENCHMARK_MAIN();
