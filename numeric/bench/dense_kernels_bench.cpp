// The dense product C = A B of the kernels against BLAS dgemm (OpenBLAS) on
// the same square matrices: the 12 x 12 of a member matrix and two sizes of
// a reduced model. Each size runs both; the counter "per_dgemm" of the
// kernel's row is its time over dgemm's, measured in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "numeric/dense/dense_kernels.h"
#include "platform/testkit/testkit.h"

extern "C" void dgemm_(const char* ta, const char* tb, const int* m, const int* n, const int* k, const double* alpha,
                       const double* a, const int* lda, const double* b, const int* ldb, const double* beta,
                       double* c, const int* ldc);

namespace {

struct Square {
    int n;
    std::vector<double> A, B, C;
    explicit Square(int size) : n(size), A(std::size_t(size * size)), B(A.size()), C(A.size())
    {
        for (std::size_t i = 0; i < A.size(); ++i) {
            A[i] = std::sin(0.37 * double(i));
            B[i] = std::cos(0.11 * double(i));
        }
    }
    void kernel() { num::A_MULT(n, n, n, Vec1<const double>(A), Vec1<const double>(B), Vec1<double>(C), n, n, n); }
    void blas()
    {
        const double one = 1.0, zero = 0.0;
        dgemm_("N", "N", &n, &n, &n, &one, A.data(), &n, B.data(), &n, &zero, C.data(), &n);
    }
};

void BM_AMult(benchmark::State& state)
{
    Square s(int(state.range(0)));
    for (auto _ : state) {
        s.kernel();
        benchmark::DoNotOptimize(s.C.data());
    }
    const int repeats = s.n <= 12 ? 20000 : 20;
    const double kernel = testkit::seconds_per_call([&] { s.kernel(); }, repeats);
    const double blas = testkit::seconds_per_call([&] { s.blas(); }, repeats);
    state.counters["per_dgemm"] = kernel / blas;
}

void BM_Dgemm(benchmark::State& state)
{
    Square s(int(state.range(0)));
    for (auto _ : state) {
        s.blas();
        benchmark::DoNotOptimize(s.C.data());
    }
}

BENCHMARK(BM_AMult)->Arg(12)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dgemm)->Arg(12)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
