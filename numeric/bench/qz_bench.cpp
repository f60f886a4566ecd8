// The four QZ stages (eigenvalues and eigenvectors) against LAPACK dggev
// (right eigenvectors) on the same pair: the first-order pair of a damped
// chain of N masses, order 2N, as the complex driver's dense method builds
// it. The counter "per_dggev" of the QZ row is its time over dggev's,
// measured in the same run.
#include <benchmark/benchmark.h>

#include <vector>

#include "numeric/eigen/qz.h"
#include "platform/testkit/testkit.h"

extern "C" void dggev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda, double* b,
                       const int* ldb, double* alphar, double* alphai, double* beta, double* vl, const int* ldvl,
                       double* vr, const int* ldvr, double* work, const int* lwork, int* info);

namespace {

// A = [−K 0; 0 M], B = [C M; M 0]: chain springs 100, masses 1, C = 0.01 K + 0.1 M.
struct Pair {
    int L;
    std::vector<double> A, B, a, b, z, ar, ai, be, work;
    explicit Pair(int N) : L(2 * N), A(std::size_t(L) * L, 0.0), B(A), a(A), b(A), z(A), ar(L), ai(L), be(L), work(std::size_t(16 * L))
    {
        auto at = [this](int i, int j) { return std::size_t(j) * L + i; };
        for (int i = 0; i < N; ++i) {
            const double k = i + 1 < N ? 200.0 : 100.0;
            A[at(i, i)] = -k;
            B[at(i, i)] = 0.01 * k + 0.1;
            if (i + 1 < N) {
                A[at(i, i + 1)] = A[at(i + 1, i)] = 100.0;
                B[at(i, i + 1)] = B[at(i + 1, i)] = -1.0;
            }
            A[at(N + i, N + i)] = 1.0;
            B[at(i, N + i)] = B[at(N + i, i)] = 1.0;
        }
    }
    void qz()
    {
        a = A;
        b = B;
        int ierr = 0;
        Mat1<double> am(a, L, L), bm(b, L, L), zm(z, L, L);
        num::qz_reduce(L, L, am, bm, true, zm);
        num::qz_iterate(L, L, am, bm, 0.0, true, zm, ierr);
        num::qz_values(L, L, am, bm, ar, ai, be, true, zm);
        num::qz_vectors(L, L, am, bm, ar, ai, be, zm);
    }
    void lapack()
    {
        a = A;
        b = B;
        const int one = 1, lwork = 16 * L;
        int info = 0;
        double dummy = 0.0;
        dggev_("N", "V", &L, a.data(), &L, b.data(), &L, ar.data(), ai.data(), be.data(), &dummy, &one, z.data(), &L,
               work.data(), &lwork, &info);
    }
};

void BM_Qz(benchmark::State& state)
{
    Pair p(int(state.range(0)));
    for (auto _ : state) {
        p.qz();
        benchmark::DoNotOptimize(p.z.data());
    }
    const int repeats = p.L <= 40 ? 50 : 3;
    const double ours = testkit::seconds_per_call([&] { p.qz(); }, repeats);
    const double theirs = testkit::seconds_per_call([&] { p.lapack(); }, repeats);
    state.counters["per_dggev"] = ours / theirs;
}

void BM_Dggev(benchmark::State& state)
{
    Pair p(int(state.range(0)));
    for (auto _ : state) {
        p.lapack();
        benchmark::DoNotOptimize(p.z.data());
    }
}

BENCHMARK(BM_Qz)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Dggev)->Arg(20)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
