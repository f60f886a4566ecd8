// numeric/bench/arpack_peer.h, namespace apeer
// The peer of the eigen benchmarks at its best: ARPACK's shift-invert
// Lanczos (mode 3, B = M) for the nroot lowest modes of K φ = λ M φ, M
// lumped, over each of five factors of K, and the fastest of them:
// LAPACK's band factor (dpbtrf) in the model's own numbering, and CHOLMOD's
// supernodal factor given the members' structural pattern (zeros kept) and
// given the nonzero pattern, each with AMD's and METIS's order
// (numeric/bench/cholmod_peer.h, where CHOLMOD was found). A run's time
// leaves out what the suite's solvers leave out of theirs: CHOLMOD's
// analysis (its order: the solvers' order is made at set-up) and the copy
// of K into the band.
//
// How to call it (benchmarks only; link arpack, and vardo_bench_cholmod
// with VARDO_BENCH_CHOLMOD defined where CHOLMOD was found):
//
//   const apeer::Model m{n, diag, K, M, cliques};   // K skyline, unknowns' numbering
//   const apeer::Best best = apeer::best_of(m, nroot);
//   best.fastest().seconds, best.fastest().name     // the figure and its peer
//   apeer::arpack_modes(n, M, nroot, tol, solve, d, z)   // over a factor of one's own
//
// One thread: run every benchmark that calls best_of with
//   OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1 OMP_THREAD_LIMIT=1
// (CHOLMOD's own loops take four threads otherwise; best_of says so).
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <arpack/arpack.h>
#include <malloc.h>
#include <sys/resource.h>

#include "numeric/bench/bench_clock.h"
#include "numeric/skyline_order.h"
#ifdef VARDO_BENCH_CHOLMOD
#include "numeric/bench/cholmod_peer.h"
#endif

extern "C" void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info);
extern "C" void dpbtrs_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab,
                        const int* ldab, double* b, const int* ldb, int* info);

namespace apeer {

// The problem: K in skyline storage in the unknowns' own numbering (column
// c holds rows c − (diag[c] − diag[c − 1]) + 1 … c, term (r, c) at
// K[diag[c] − (c − r) − 1]), M its n lumped masses, the members' unknowns
// as cliques of twelve for CHOLMOD's structural pattern.
struct Model {
    int n = 0;
    std::span<const std::int32_t> diag;
    std::span<const double> K, M;
    numeric::SkylineCliques cliques;
    double term(int r, int c) const
    {
        if (r > c) std::swap(r, c);
        const int height = diag[static_cast<std::size_t>(c)] - diag[static_cast<std::size_t>(c) - 1];
        return c - r < height ? K[static_cast<std::size_t>(diag[static_cast<std::size_t>(c)] - (c - r) - 1)] : 0.0;
    }
};

// One ARPACK run: its seconds, the eigenvalues ascending and the vectors
// (n x nroot, as dseupd gives them); code 0 solved.
struct Run {
    std::string name;
    int code = 0;
    double seconds = 0.0;
    std::vector<double> lambda, vectors;
    long page_faults = 0;   // the minor page faults of its timed part
};

// Storage for both sides from the same place: glibc maps a block above its
// threshold afresh and faults its pages in, block by block, on every run,
// and moves that threshold up as blocks are freed, so that which side's
// blocks come from memory touched before would hang on what was freed
// last. Fixed at its largest, every block of the smaller frames is taken
// from the heap, reused from run to run alike. Set as the program starts,
// in every benchmark that includes this header.
inline const bool heap_storage_alike = [] {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    return true;
}();

// The process's minor page faults so far.
inline long minor_faults()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

// LineStart  n reals, zeroed, from a 64-byte boundary. LAPACK's band
// solution of one right-hand side runs some 13 % slower over a factor whose
// columns start 16 bytes past a 32-byte boundary, which is where malloc
// leaves an array of megabytes on a fresh mapping (past its header), and
// its speed would then hang on what the process allocated before.
class LineStart {
public:
    explicit LineStart(std::size_t n) : store_(n + 8, 0.0)
    {
        start_ = store_.data() + (8 - (reinterpret_cast<std::uintptr_t>(store_.data()) / sizeof(double)) % 8) % 8;
    }
    double* data() { return start_; }
    double& operator[](std::size_t i) { return start_[i]; }

private:
    std::vector<double> store_;
    double* start_ = nullptr;
};

// ARPACK's shift-invert Lanczos for the nroot lowest modes, ncv = 2 nroot +
// 20, with solve(b, out): out = K⁻¹ b by the caller's factor.
template <class Solve>
void arpack_modes(int n, std::span<const double> M, int nroot, double tol, Solve solve, std::vector<double>& d,
                  std::vector<double>& z)
{
    const a_int nn = n, nev = nroot, ncv = std::min(2 * nroot + 20, n);
    std::vector<double> resid(static_cast<std::size_t>(n)), v(static_cast<std::size_t>(n) * ncv),
        workd(3 * static_cast<std::size_t>(n)), workl(static_cast<std::size_t>(ncv) * (ncv + 8)),
        y(static_cast<std::size_t>(n));
    a_int iparam[11] = {1, 0, 1000, 1, 0, 0, 3, 0, 0, 0, 0}, ipntr[11] = {}, ido = 0, info = 0;
    for (;;) {
        dsaupd_c(&ido, "G", nn, "LM", nev, tol, resid.data(), ncv, v.data(), nn, iparam, ipntr, workd.data(),
                 workl.data(), static_cast<a_int>(workl.size()), &info);
        double* x = workd.data() + ipntr[0] - 1;
        double* out = workd.data() + ipntr[1] - 1;
        if (ido == -1) {   // out = K⁻¹ M x
            for (a_int i = 0; i < nn; ++i) y[static_cast<std::size_t>(i)] = M[static_cast<std::size_t>(i)] * x[i];
            solve(y.data(), out);
        } else if (ido == 1) {   // out = K⁻¹ (M x), M x given
            solve(workd.data() + ipntr[2] - 1, out);
        } else if (ido == 2) {
            for (a_int i = 0; i < nn; ++i) out[i] = M[static_cast<std::size_t>(i)] * x[i];
        } else {
            break;
        }
    }
    std::vector<a_int> select(static_cast<std::size_t>(ncv));
    d.assign(static_cast<std::size_t>(nev), 0.0);
    z.assign(static_cast<std::size_t>(n) * nev, 0.0);
    dseupd_c(1, "A", select.data(), d.data(), z.data(), nn, 0.0, "G", nn, "LM", nev, tol, resid.data(), ncv, v.data(),
             nn, iparam, ipntr, workd.data(), workl.data(), static_cast<a_int>(workl.size()), &info);
}

// The run that started at t0, with faults0 minor page faults, and ended
// now, its eigenvalues in ascending order with their vectors.
inline Run finished(std::string name, double t0, long faults0, std::vector<double>& d, std::vector<double>& z, int n)
{
    Run r;
    r.name = std::move(name);
    r.seconds = num::bench::monotonic_seconds() - t0;
    r.page_faults = minor_faults() - faults0;
    std::vector<std::size_t> order(d.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return d[a] < d[b]; });
    const auto nz = static_cast<std::size_t>(n);
    for (const std::size_t i : order) {
        r.lambda.push_back(d[i]);
        r.vectors.insert(r.vectors.end(), z.begin() + static_cast<std::ptrdiff_t>(i * nz),
                         z.begin() + static_cast<std::ptrdiff_t>((i + 1) * nz));
    }
    return r;
}

// ARPACK over LAPACK's band factor, the half bandwidth the skyline's
// tallest column less one.
inline Run band(const Model& m, int nroot, double tol)
{
    const int n = m.n;
    int kd = 0;
    for (int c = 1; c <= n; ++c)
        kd = std::max(kd, m.diag[static_cast<std::size_t>(c)] - m.diag[static_cast<std::size_t>(c) - 1] - 1);
    const int ldab = kd + 1;
    LineStart ab(static_cast<std::size_t>(ldab) * static_cast<std::size_t>(n));
    for (int c = 1; c <= n; ++c)
        for (int r = std::max(1, c - kd); r <= c; ++r)
            ab[static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(ldab) + static_cast<std::size_t>(kd + r - c)] =
                m.term(r, c);
    const long faults0 = minor_faults();
    const double t0 = num::bench::monotonic_seconds();
    int info = 0;
    dpbtrf_("U", &n, &kd, ab.data(), &ldab, &info);
    if (info != 0) return Run{"band", 1, 0.0, {}, {}};
    std::vector<double> d, z;
    const int one = 1;
    arpack_modes(n, m.M, nroot, tol, [&](const double* b, double* out) {
        std::copy_n(b, n, out);
        int solved = 0;
        dpbtrs_("U", &n, &kd, &one, ab.data(), &ldab, out, &n, &solved);
    }, d, z);
    return finished("band", t0, faults0, d, z, n);
}

#ifdef VARDO_BENCH_CHOLMOD
// ARPACK over CHOLMOD's factor in one variant, analysed before the clock.
inline Run cholmod(const Model& m, int nroot, double tol, const cpeer::Variant& variant)
{
    const cpeer::Matrix A = cpeer::members_matrix(m.n, m.cliques, [&](int r, int c) { return m.term(r, c); });
    cpeer::Cholmod k(A, variant);
    const long faults0 = minor_faults();
    const double t0 = num::bench::monotonic_seconds();
    if (!k.factor()) return Run{variant.name(), 1, 0.0, {}, {}};
    std::vector<double> d, z;
    arpack_modes(m.n, m.M, nroot, tol, [&](const double* b, double* out) { k.solve(b, out); }, d, z);
    return finished(variant.name(), t0, faults0, d, z, m.n);
}
#endif

// Best  Every run and the fastest of those that solved.
struct Best {
    std::vector<Run> runs;
    std::size_t best = 0;
    const Run& fastest() const { return runs[best]; }
};

// best_of  The five runs one after the other in this run, at tolerance
// tol. An OpenMP thread limit above one leaves CHOLMOD out (code 2): its
// loops would take threads the figure does not count.
inline Best best_of(const Model& m, int nroot, double tol = 1e-12)
{
    Best b;
    b.runs.push_back(band(m, nroot, tol));
#ifdef VARDO_BENCH_CHOLMOD
    for (const cpeer::Variant& v : cpeer::VARIANTS)
        b.runs.push_back(omp_get_thread_limit() > 1 ? Run{v.name(), 2, 0.0, {}, {}} : cholmod(m, nroot, tol, v));
#endif
    for (std::size_t i = 1; i < b.runs.size(); ++i) {
        const Run& r = b.runs[i];
        if (r.code == 0 && (b.fastest().code != 0 || r.seconds < b.fastest().seconds)) b.best = i;
    }
    return b;
}

}  // namespace apeer
