// numeric/bench/cholmod_peer.h, namespace cpeer
// The sparse direct peer of every benchmark that sets the suite's kernel
// against CHOLMOD (SuiteSparse's supernodal Cholesky): the peer at its
// best. A matrix assembled from element blocks holds, in every member's
// 12 x 12 block, pairs of unknowns whose term is exactly zero (an
// axis-parallel member couples few of its freedoms); the fill-reducing
// orders see a different graph with them than without them, and which
// graph orders better depends on the model. So the peer runs four ways:
// the members' structural pattern (every pair of a member's unknowns,
// zeros kept, as an assembler of element blocks holds it) and the nonzero
// pattern (the exact zeros dropped), each with AMD's and with METIS's
// order, and the best time of the four is the figure every ratio is taken
// against.
//
// How to call it (benchmarks only; link vardo_bench_cholmod):
//
//   // The matrix in the members' pattern, upper triangle, the unknowns'
//   // own numbering: from the cliques and the kernel's storage ...
//   const cpeer::Matrix A = cpeer::members_matrix(n, cliques, layout, a);
//   // ... or from any term lookup, value(r, c) for 1 <= r <= c <= n:
//   const cpeer::Matrix A = cpeer::members_matrix(n, cliques, value);
//   // The four runs, medians of `runs` factorisations and solutions, on
//   // `threads` BLAS threads (at most OpenBLAS's own count):
//   const cpeer::Best best = cpeer::best_of(A, runs, threads);
//   best.factor_seconds, best.solve_seconds      // the figures to divide by
//   best.factor_variant.name()                   // e.g. "members METIS"
//   // The best peer again, for a benchmark's own loop (an eigen run, a
//   // history of solutions):
//   cpeer::Cholmod c(A, best.factor_variant);
//   c.factor();  c.solve(b, x);                   // b, x: n reals, 0-based
//
// cliques: the members' unknowns as numeric::SkylineCliques holds them
// (1-based, an entry <= 0 or above n no unknown). The diagonal is always
// held. Times exclude the analysis (its seconds are in Run).
//
// Threads: CHOLMOD's own assembly loops run on four OpenMP threads unless
// the OpenMP thread limit is lower, which on fewer cores oversubscribes
// them and slows the peer severalfold. Run every benchmark that calls
// best_of with the limit at the count measured:
//   OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1 OMP_THREAD_LIMIT=1 taskset -c 12 build/bench/...
// best_of throws when the limit is above its `threads`.
#pragma once

#include <time.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <cholmod.h>
#include <omp.h>

#include "numeric/blas.h"
#include "numeric/skyline_order.h"

// The kernels OpenBLAS runs, for the suite and the peer alike, in the
// context every run prints first: the environment can force them
// (OPENBLAS_CORETYPE), and a ratio means little without them.
extern "C" char* openblas_get_corename() __attribute__((weak));

namespace cpeer {

inline const bool openblas_core_noted = [] {
    benchmark::AddCustomContext("openblas_core", openblas_get_corename != nullptr ? openblas_get_corename() : "unknown");
    return true;
}();

// A monotonic clock read directly (<chrono> does not build under the
// suite's execution character set).
inline double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The symmetric matrix in the members' structural pattern: its upper
// triangle in compressed columns, 0-based, rows ascending in every column,
// the diagonal last; exact zeros kept.
struct Matrix {
    int n = 0;
    std::vector<int> p, i;
    std::vector<double> x;
};

// members_matrix  The matrix of the cliques' pattern with its terms from
// value(r, c) (1-based unknowns, r <= c, every pair of a clique and the
// diagonal asked once).
template <class Value>
Matrix members_matrix(int n, const numeric::SkylineCliques& cliques, Value value)
{
    Matrix A;
    A.n = n;
    // Rows above the diagonal of every column, from every clique's pairs.
    std::vector<std::vector<int>> above(static_cast<std::size_t>(n) + 1);
    const std::size_t size = static_cast<std::size_t>(cliques.size);
    for (std::size_t e = 0; e + size <= cliques.unknowns.size(); e += size) {
        const std::int32_t* q = cliques.unknowns.data() + e;
        for (std::size_t s = 0; s < size; ++s)
            for (std::size_t t = 0; t < size; ++t) {
                const int r = q[s], c = q[t];
                if (r >= 1 && c <= n && r < c) above[static_cast<std::size_t>(c)].push_back(r);
            }
    }
    A.p.reserve(static_cast<std::size_t>(n) + 1);
    A.p.push_back(0);
    for (int c = 1; c <= n; ++c) {
        std::vector<int>& rows = above[static_cast<std::size_t>(c)];
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        for (const int r : rows) {
            A.i.push_back(r - 1);
            A.x.push_back(value(r, c));
        }
        A.i.push_back(c - 1);
        A.x.push_back(value(c, c));
        A.p.push_back(static_cast<int>(A.i.size()));
        std::vector<int>().swap(rows);
    }
    return A;
}

// members_matrix  The same from a matrix held by the suite's kernel: a
// (the kernel's terms, as `layout` addresses them, skyline or supernodal,
// in any order) over the unknowns' numbering of the cliques.
inline Matrix members_matrix(int n, const numeric::SkylineCliques& cliques, const numeric::SkylineLayout& layout,
                             std::span<const double> a)
{
    return members_matrix(n, cliques, [&](int r, int c) {
        return a[static_cast<std::size_t>(layout.address(r, c)) - 1];
    });
}

// Which pattern the peer is given, and which order it takes.
enum class Pattern { members, nonzeros };
struct Variant {
    Pattern pattern = Pattern::members;
    int ordering = CHOLMOD_METIS;   // CHOLMOD_AMD or CHOLMOD_METIS
    std::string name() const
    {
        return std::string(pattern == Pattern::members ? "members " : "nonzeros ") +
               (ordering == CHOLMOD_AMD ? "AMD" : "METIS");
    }
};
inline constexpr std::array<Variant, 4> VARIANTS = {
    Variant{Pattern::members, CHOLMOD_AMD}, Variant{Pattern::members, CHOLMOD_METIS},
    Variant{Pattern::nonzeros, CHOLMOD_AMD}, Variant{Pattern::nonzeros, CHOLMOD_METIS}};

// Cholmod  CHOLMOD's supernodal factor of A in one variant, analysed on
// construction (the order and the symbolic factor), factored and solved on
// call with its workspace kept between solutions.
class Cholmod {
public:
    Cholmod(const Matrix& A, Variant v) : n_(A.n), variant_(v)
    {
        cholmod_start(&c_);
        c_.nmethods = 1;
        c_.method[0].ordering = v.ordering;
        c_.postorder = 1;
        c_.supernodal = CHOLMOD_SUPERNODAL;
        std::size_t nz = 0;
        for (int col = 0; col < n_; ++col)
            for (int k = A.p[static_cast<std::size_t>(col)]; k < A.p[static_cast<std::size_t>(col) + 1]; ++k)
                nz += keeps(A, col, static_cast<std::size_t>(k)) ? 1 : 0;
        A_ = cholmod_allocate_sparse(static_cast<size_t>(n_), static_cast<size_t>(n_), nz, 1, 1, 1, CHOLMOD_REAL, &c_);
        if (A_ == nullptr) throw std::runtime_error("cholmod_allocate_sparse failed");
        int* p = static_cast<int*>(A_->p);
        int* i = static_cast<int*>(A_->i);
        double* x = static_cast<double*>(A_->x);
        std::size_t at = 0;
        for (int col = 0; col < n_; ++col) {
            p[col] = static_cast<int>(at);
            for (int k = A.p[static_cast<std::size_t>(col)]; k < A.p[static_cast<std::size_t>(col) + 1]; ++k) {
                if (!keeps(A, col, static_cast<std::size_t>(k))) continue;
                i[at] = A.i[static_cast<std::size_t>(k)];
                x[at++] = A.x[static_cast<std::size_t>(k)];
            }
        }
        p[n_] = static_cast<int>(at);
        nonzeros_ = static_cast<double>(at);
        const double t0 = now();
        L_ = cholmod_analyze(A_, &c_);
        analyse_seconds_ = now() - t0;
        if (L_ == nullptr || c_.status != CHOLMOD_OK) throw std::runtime_error("cholmod_analyze failed");
        factor_terms_ = c_.lnz;
        // A supernodal factor stores its supernodes' whole diagonal blocks
        // and the zeros its relaxed amalgamation admits: what a solution
        // reads, and the count like the kernel's own stored terms.
        stored_terms_ = L_->is_super ? static_cast<double>(L_->xsize) : c_.lnz;
        factor_flops_ = c_.fl;
        B_ = cholmod_zeros(static_cast<size_t>(n_), 1, CHOLMOD_REAL, &c_);
        std::fill_n(static_cast<double*>(B_->x), n_, 1.0);
    }
    ~Cholmod()
    {
        for (cholmod_dense** d : {&B_, &Y_, &X_, &Yw_, &Ew_}) cholmod_free_dense(d, &c_);
        cholmod_free_factor(&L_, &c_);
        cholmod_free_sparse(&A_, &c_);
        cholmod_finish(&c_);
    }
    Cholmod(const Cholmod&) = delete;
    Cholmod& operator=(const Cholmod&) = delete;

    // A = L Lᵀ in place of the previous factor: false on failure (a matrix
    // that is not positive definite).
    bool factor() { return cholmod_factorize(A_, L_, &c_) == 1 && c_.status == CHOLMOD_OK; }
    // x = A⁻¹ b, b all ones (rhs() may change it), into x().
    void solve() { cholmod_solve2(CHOLMOD_A, L_, B_, nullptr, &X_, nullptr, &Yw_, &Ew_, &c_); }
    // x = A⁻¹ b, n reals each, 0-based, the unknowns' own numbering.
    void solve(const double* b, double* x)
    {
        std::copy_n(b, n_, rhs());
        solve();
        std::copy_n(static_cast<const double*>(X_->x), n_, x);
    }
    // y = A x, x the right-hand side rhs(), into the peer's own y.
    void product()
    {
        if (Y_ == nullptr) Y_ = cholmod_zeros(static_cast<size_t>(n_), 1, CHOLMOD_REAL, &c_);
        double one[2] = {1, 0}, zero[2] = {0, 0};
        cholmod_sdmult(A_, 0, one, zero, B_, Y_, &c_);
    }
    double* rhs() { return static_cast<double*>(B_->x); }
    const double* x() const { return X_ != nullptr ? static_cast<const double*>(X_->x) : nullptr; }
    Variant variant() const { return variant_; }
    double factor_terms() const { return factor_terms_; }   // CHOLMOD's count of L's terms
    double stored_terms() const { return stored_terms_; }   // the terms its factor stores
    double factor_flops() const { return factor_flops_; }   // its count of one factorisation's flops
    double nonzeros() const { return nonzeros_; }            // terms of the triangle it was given
    double analyse_seconds() const { return analyse_seconds_; }
    // CHOLMOD's own objects, for a benchmark that drives them further.
    cholmod_common& common() { return c_; }
    cholmod_factor* factor_object() { return L_; }
    cholmod_sparse* matrix() { return A_; }

private:
    // The members' pattern keeps every term; the nonzero one the diagonal
    // and the terms that are not exactly zero.
    bool keeps(const Matrix& A, int col, std::size_t k) const
    {
        return variant_.pattern == Pattern::members || A.x[k] != 0.0 || A.i[k] == col;
    }

    int n_ = 0;
    Variant variant_;
    cholmod_common c_{};
    cholmod_sparse* A_ = nullptr;
    cholmod_factor* L_ = nullptr;
    cholmod_dense *B_ = nullptr, *Y_ = nullptr, *X_ = nullptr, *Yw_ = nullptr, *Ew_ = nullptr;
    double factor_terms_ = 0.0, stored_terms_ = 0.0, factor_flops_ = 0.0, nonzeros_ = 0.0, analyse_seconds_ = 0.0;
};

// Median seconds of `runs` calls of `work`, each after `prepare` (untimed).
template <class Prepare, class Work>
double median_seconds(int runs, Prepare prepare, Work work)
{
    std::vector<double> t;
    for (int r = 0; r < std::max(runs, 1); ++r) {
        prepare();
        const double t0 = now();
        work();
        t.push_back(now() - t0);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}
template <class Work>
double median_seconds(int runs, Work work)
{
    return median_seconds(runs, [] {}, work);
}

// One variant's figures: analysis (once), factorisation and solution
// (medians), CHOLMOD's counts of L's terms, of the terms its factor
// stores and of the flops.
struct Run {
    Variant variant;
    double analyse_seconds = 0.0, factor_seconds = 0.0, solve_seconds = 0.0;
    double terms = 0.0, stored = 0.0, flops = 0.0;
    bool ok = false;
};

// Best  The four runs and the best of them: the least factorisation time
// and the least solution time (each of its own variant), with the counts
// of the factor that factors fastest.
struct Best {
    std::array<Run, 4> runs;
    double factor_seconds = 0.0, solve_seconds = 0.0;
    Variant factor_variant, solve_variant;
    double terms = 0.0, stored = 0.0, flops = 0.0;
    bool ok = false;   // every variant factored
    double gflops() const { return factor_seconds > 0.0 ? 1e-9 * flops / factor_seconds : 0.0; }
};

// best_of  The four variants of the peer on A, one after the other in this
// run: medians of `runs` factorisations and of max(runs, 5) solutions, on
// `threads` BLAS threads (never more than OpenBLAS's own count: set
// OPENBLAS_NUM_THREADS to the count measured) and CHOLMOD's own loops on
// `loops` (0: as many as `threads`). Throws std::runtime_error when
// OMP_THREAD_LIMIT allows those loops more.
inline Best best_of(const Matrix& A, int runs, int threads = 1, int loops = 0)
{
    if (loops <= 0) loops = threads;
    if (omp_get_thread_limit() > loops)
        throw std::runtime_error("the peer's own loops would take more threads than measured: set OMP_THREAD_LIMIT=" +
                                 std::to_string(loops));
    Best b;
    b.ok = true;
    const numeric::blas::BlasThreads team(threads);
    for (std::size_t v = 0; v < VARIANTS.size(); ++v) {
        Run& r = b.runs[v];
        r.variant = VARIANTS[v];
        Cholmod c(A, r.variant);
        r.ok = true;
        r.factor_seconds = median_seconds(runs, [&] { r.ok = c.factor() && r.ok; });
        r.solve_seconds = median_seconds(std::max(runs, 5), [&] { c.solve(); });
        r.analyse_seconds = c.analyse_seconds();
        r.terms = c.factor_terms();
        r.stored = c.stored_terms();
        r.flops = c.factor_flops();
        b.ok = b.ok && r.ok;
    }
    const auto fastest = std::min_element(b.runs.begin(), b.runs.end(), [](const Run& x, const Run& y) {
        return x.factor_seconds < y.factor_seconds;
    });
    const auto quickest = std::min_element(b.runs.begin(), b.runs.end(), [](const Run& x, const Run& y) {
        return x.solve_seconds < y.solve_seconds;
    });
    b.factor_seconds = fastest->factor_seconds;
    b.factor_variant = fastest->variant;
    b.terms = fastest->terms;
    b.stored = fastest->stored;
    b.flops = fastest->flops;
    b.solve_seconds = quickest->solve_seconds;
    b.solve_variant = quickest->variant;
    return b;
}

}  // namespace cpeer
