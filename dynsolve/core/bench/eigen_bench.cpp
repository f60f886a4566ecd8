// Lowest natural modes of generated 3-D frames: the block iteration and the
// Lanczos solution of the dynamic solver, in the frame's own numbering
// (the skyline) and in the order and kernel the solvers' set-up gives the
// frame (order_skyline: for the smaller frame the supernodal kernel in AMD's
// order, whose factor holds 640,800 terms against the best profile's
// 875,244), against ARPACK's shift-invert Lanczos at its best: over
// CHOLMOD's supernodal factor given the members' structural pattern (zeros
// kept) and given the nonzero pattern, each with AMD's and METIS's order
// and over LAPACK's band factor (dpbtrf) in the frame's own numbering
// (numeric/bench/arpack_peer.h), every one of the five run after each
// solution and the fastest taken. LAPACK dsygvx
// (dense, the smaller frame only) beside them. Counters: seconds (wall and
// process CPU), the largest error norm ‖Kφ − λMφ‖ / ‖Kφ‖ of the wanted
// modes, the largest relative eigenvalue error against ARPACK at
// tolerance 0, each peer's seconds, and ratio_to_best, the figure the
// targets judge (the label names the fastest peer). One core, medians of
// three (CHOLMOD's own loops take four threads unless the limit says one);
// page_faults and switches: the solution's minor page faults and the
// times the kernel took its core away (a run slow for its load shows them,
// or neither, when the core itself ran slow):
//   OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1 OMP_THREAD_LIMIT=1 taskset -c 14 build/bench/dyncore_eigen_bench
//     --benchmark_filter='ordered>/0/20' --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
// The kernels row times the pieces a run is made of (factor, one and a
// block solution) against LAPACK's band factor.
#include <benchmark/benchmark.h>


#include <algorithm>
#include <cmath>
#include <ctime>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <omp.h>
#include <sys/resource.h>

#include "structure/eigen/block_iteration.h"
#include "structure/eigen/eigen_assembly.h"
#include "structure/eigen/eigen_record.h"
#include "structure/eigen/lanczos.h"
#include "structure/members/elastic_beam.h"
#include "structure/skyline/skyline.h"
#include "numeric/bench/arpack_peer.h"
#include "numeric/bench/busy_core.h"
#include "numeric/skyline_order.h"
#include "numeric/supernodal_block.h"

extern "C" void dsygvx_(const int* itype, const char* jobz, const char* range, const char* uplo, const int* n,
                        double* a, const int* lda, double* b, const int* ldb, const double* vl, const double* vu,
                        const int* il, const int* iu, const double* abstol, int* m, double* w, double* z,
                        const int* ldz, double* work, const int* lwork, int* iwork, int* ifail, int* info);

namespace {

// A frame of (nx + 1)(ny + 1) columns and nz storeys, bays 600 cm, storeys
// 350 cm, steel beams and columns (kN, cm), base fixed; 6 unknowns per
// upper node numbered node by node, a lumped mass on the translations.
// K also in the order the solvers' set-up takes for the frame: order,
// its addresses and K held there.
struct Frame {
    int n = 0;
    std::vector<int32_t> diag;
    std::vector<double> K, M;
    numeric::SkylineOrder order;
    std::vector<int32_t> ordered_diag;
    std::vector<double> ordered_K;
    std::vector<int32_t> cliques;   // the members' unknowns, 12 a member (0: fixed)
};

Frame generate(int nx, int ny, int nz)
{
    const int per_floor = (nx + 1) * (ny + 1);
    Frame f;
    f.n = 6 * per_floor * nz;
    auto node = [&](int i, int j, int k) { return (k * (ny + 1) + j) * (nx + 1) + i; };   // k = 0 is the base
    auto unknown = [&](int nd, int d) { return nd < per_floor ? 0 : 6 * (nd - per_floor) + d; };
    struct Member { int a, b, axis; double L; };
    std::vector<Member> members;
    for (int k = 0; k <= nz; ++k)
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i) {
                if (k > 0) members.push_back({node(i, j, k - 1), node(i, j, k), 2, 350.0});
                if (k > 0 && i < nx) members.push_back({node(i, j, k), node(i + 1, j, k), 0, 600.0});
                if (k > 0 && j < ny) members.push_back({node(i, j, k), node(i, j + 1, k), 1, 600.0});
            }
    // Profile: the lowest unknown coupled to each column.
    std::vector<int> top(f.n + 1);
    for (int c = 1; c <= f.n; ++c) top[c] = c;
    for (const Member& m : members)
        for (int p = 0; p < 12; ++p)
            for (int q = 0; q < 12; ++q) {
                const int r = p < 6 ? unknown(m.a, p + 1) : unknown(m.b, p - 5);
                const int c = q < 6 ? unknown(m.a, q + 1) : unknown(m.b, q - 5);
                if (r > 0 && c > 0) top[std::max(r, c)] = std::min(top[std::max(r, c)], std::min(r, c));
            }
    f.diag.assign(f.n + 2, 0);
    for (int c = 1; c <= f.n; ++c) f.diag[c] = f.diag[c - 1] + c - top[c] + 1;
    f.K.assign(f.diag[f.n], 0.0);
    f.M.assign(f.n, 0.0);

    std::vector<double> local(144), T(144), tmp(144);
    // Rows of the rotation: local x, y, z in global components.
    const double R[3][9] = {{1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 1, 0, -1, 0, 0, 0, 0, 1}, {0, 0, 1, 0, 1, 0, -1, 0, 0}};
    for (const Member& m : members) {
        const bool column = m.axis == 2;
        dyn::elastic_beam_matrix(20500.0, 7900.0, column ? 200.0 : 120.0, 2000.0, column ? 60000.0 : 90000.0,
                                 column ? 60000.0 : 8000.0, 0.0, 0.0, m.L, dyn::END_RIGID, dyn::END_RIGID,
                                 Mat1<double>(local, 12, 12));
        std::fill(T.begin(), T.end(), 0.0);
        for (int b = 0; b < 4; ++b)
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) T[(3 * b + c) * 12 + 3 * b + r] = R[m.axis][3 * r + c];
        // tmp = Tᵀ local T
        for (int c = 0; c < 12; ++c)
            for (int r = 0; r < 12; ++r) {
                double s = 0.0;
                for (int k = 0; k < 12; ++k) s += local[k * 12 + r] * T[c * 12 + k];
                tmp[c * 12 + r] = s;
            }
        for (int c = 0; c < 12; ++c)
            for (int r = 0; r < 12; ++r) {
                double s = 0.0;
                for (int k = 0; k < 12; ++k) s += T[r * 12 + k] * tmp[c * 12 + k];
                const int ur = r < 6 ? unknown(m.a, r + 1) : unknown(m.b, r - 5);
                const int uc = c < 6 ? unknown(m.a, c + 1) : unknown(m.b, c - 5);
                if (ur > 0 && uc > 0 && ur <= uc) f.K[f.diag[uc] - (uc - ur) - 1] += s;
            }
    }
    for (int nd = per_floor; nd < per_floor * (nz + 1); ++nd)
        for (int d = 1; d <= 3; ++d) f.M[unknown(nd, d) - 1] = 0.5;   // 490 kN / 980

    for (const Member& m : members)
        for (int p = 0; p < 12; ++p) f.cliques.push_back(p < 6 ? unknown(m.a, p + 1) : unknown(m.b, p - 5));
    const numeric::SkylineCliques graph{f.cliques, 12};
    f.order = numeric::order_skyline(f.n, graph);
    f.ordered_diag.assign(f.n + 2, 0);
    numeric::layout_addresses(f.n, graph, f.order, f.ordered_diag);
    const numeric::SkylineLayout layout(f.ordered_diag, f.order);
    f.ordered_K.assign(f.ordered_diag[f.n], 0.0);
    for (int c = 1; c <= f.n; ++c)
        for (int r = c - (f.diag[c] - f.diag[c - 1]) + 1; r <= c; ++r)
            if (const double v = f.K[f.diag[c] - (c - r) - 1]; v != 0.0) f.ordered_K[layout.address(r, c) - 1] = v;
    return f;
}

const Frame& frame(int size)
{
    static std::map<int, Frame> frames;
    auto it = frames.find(size);
    if (it == frames.end()) it = frames.emplace(size, size == 0 ? generate(4, 4, 40) : generate(6, 6, 68)).first;
    return it->second;
}

// <chrono> does not build with the suite's execution character set.
double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}
double seconds_since(double t0) { return now() - t0; }
// The process's minor page faults and involuntary context switches so far.
struct Usage {
    long faults = 0, switches = 0;
};
Usage usage_now()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return {u.ru_minflt, u.ru_nivcsw};
}
// Those since `from`.
Usage usage_since(const Usage& from)
{
    const Usage now = usage_now();
    return {now.faults - from.faults, now.switches - from.switches};
}
double cpu_now()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Largest ‖Kφ − λMφ‖ / ‖Kφ‖ over the wanted modes.
double worst_error(const Frame& f, const std::vector<double>& lambda, const std::vector<double>& X, int nroot)
{
    std::vector<double> kx(f.n), mx(f.n);
    double worst = 0.0;
    for (int j = 0; j < nroot; ++j) {
        Vec1<const double> x(X.data() + static_cast<std::size_t>(j) * f.n, f.n);
        dyn::MULT_SKYLINE_VEC(f.K, x, kx, f.diag, f.n);
        dyn::MULT_MASS_VEC(0, f.M, x, mx, f.diag, f.n);
        double r = 0.0, k = 0.0;
        for (int i = 0; i < f.n; ++i) {
            r += (kx[i] - lambda[j] * mx[i]) * (kx[i] - lambda[j] * mx[i]);
            k += kx[i] * kx[i];
        }
        worst = std::max(worst, std::sqrt(r / k));
    }
    return worst;
}

struct Outcome {
    double seconds = 0.0, cpu_seconds = 0.0, error = 0.0;
    double analyse_seconds = 0.0;   // of the seconds, CHOLMOD's analysis (its order of the unknowns)
    Usage usage;                    // the solution's page faults and switches
    bool usage_counted = false;     // usage holds them (the suite's solvers)
    int code = 0;                 // the solver's status (0 solved)
    std::vector<double> lambda;   // the wanted eigenvalues, ascending
};

// The frame as the peer takes it: K in its own numbering, the lumped mass.
apeer::Model peer_model(const Frame& f)
{
    return apeer::Model{f.n, f.diag, f.K, f.M, numeric::SkylineCliques{f.cliques, 12}};
}

// The outcome of an ARPACK run, its time its own and the process CPU time
// from c0 on.
Outcome arpack_outcome(const Frame& f, int nroot, const apeer::Run& r, double c0)
{
    Outcome o;
    o.code = r.code;
    o.seconds = r.seconds;
    o.cpu_seconds = cpu_now() - c0;
    if (r.code == 0) o.error = worst_error(f, r.lambda, r.vectors, nroot);
    o.lambda = r.lambda;
    return o;
}

// ARPACK over the suite's skyline factor.
Outcome arpack_to(const Frame& f, int nroot, double tol)
{
    const long faults0 = apeer::minor_faults();
    const double t0 = now(), c0 = cpu_now();
    std::vector<double> K = f.K, rpiv(f.n), work(f.n);
    std::vector<int32_t> first(f.n);
    int failed = 0;
    dyn::Decomp_sky(f.diag[f.n], f.n, f.n, f.diag, K, rpiv, first, work, failed);
    std::vector<double> d, z;
    apeer::arpack_modes(f.n, f.M, nroot, tol, [&](const double* b, double* out) {
        dyn::SOLVE_SKY_TO(f.diag[f.n], f.n, f.n, f.diag, K, rpiv, first, Vec1<const double>(b, f.n),
                          Vec1<double>(out, f.n));
    }, d, z);
    apeer::Run r = apeer::finished("skyline", t0, faults0, d, z, f.n);
    return arpack_outcome(f, nroot, r, c0);
}

Outcome arpack(const Frame& f, int nroot) { return arpack_to(f, nroot, 1e-12); }

// The solvers over the frame's skyline (ordered false) or over K in the
// set-up's order (ordered true); the order itself is set-up, untimed.
Outcome block_in(const Frame& f, int nroot, bool ordered)
{
    // K as assembled: the copy the run destroys is made before the clock,
    // as the peer's copy of K into its band is.
    std::vector<double> K = ordered ? f.ordered_K : f.K;
    const Usage u0 = usage_now();
    const double t0 = now(), c0 = cpu_now();
    const numeric::SkylineLayout layout = ordered ? numeric::SkylineLayout(f.ordered_diag, f.order) : numeric::SkylineLayout(f.diag);
    const int n = f.n, nsky = layout.diag()[n], nc = dyn::block_vectors(nroot), nnc = dyn::packed_terms(nc);
    std::vector<double> lambda(nc), X(static_cast<std::size_t>(n) * nc), work(n), ratio(n), AR(nnc), BR(nnc);
    std::vector<double> ritz(nc * nc), prev(nc), change(nc), rpiv(n), fwork(n), rhs(n), copy(nsky);
    std::vector<int32_t> first(n);
    int code = 0;
    dyn::BUBUN_KUKAN_ITER(K, f.M, layout, lambda, Mat1<double>(X, n, nc), work, ratio, AR, BR, Mat1<double>(ritz, nc, nc),
                          prev, change, n, nsky, nroot, 1e-10, nc, nnc, 500, 1, code, 0, rpiv, first, fwork, rhs, copy);
    Outcome o;
    o.seconds = seconds_since(t0);
    o.cpu_seconds = cpu_now() - c0;
    o.usage = usage_since(u0);
    o.usage_counted = true;
    o.error = worst_error(f, lambda, X, nroot);
    o.code = code;
    o.lambda.assign(lambda.begin(), lambda.begin() + nroot);
    return o;
}

// The mode shapes' storage of the Lanczos run, N x nc, kept from run to run
// as Dynsolve keeps its array over the solutions of its two segments: at
// eight vectors a mode it outgrows the heap's blocks (glibc maps anything
// above 32 MB afresh and faults it in page by page on every run), where
// the peer's basis and vectors of 2 nroot + 20 columns are taken from the
// heap, touched in an earlier run.
std::vector<double>& kept_mode_shapes(std::size_t count)
{
    static std::vector<double> shapes;
    if (shapes.size() < count) shapes.resize(count);
    return shapes;
}

Outcome lanczos_in(const Frame& f, int nroot, bool ordered)
{
    std::vector<double> K = ordered ? f.ordered_K : f.K;   // as block_in's
    const int n = f.n, nc = dyn::lanczos_vectors(nroot, 0.0);   // the deigen default: 8 per mode
    std::vector<double>& X = kept_mode_shapes(static_cast<std::size_t>(n) * nc);
    const Usage u0 = usage_now();
    const double t0 = now(), c0 = cpu_now();
    const numeric::SkylineLayout layout = ordered ? numeric::SkylineLayout(f.ordered_diag, f.order) : numeric::SkylineLayout(f.diag);
    std::vector<double> lambda(nc);
    int ierr = 0;
    dyn::LANCZOS_REAL(n, layout.diag()[n], n, nc, K, f.M, layout, lambda, Mat1<double>(X, n, nc), nroot, 1e-9, 30, 0, 0, ierr);
    Outcome o;
    o.seconds = seconds_since(t0);
    o.cpu_seconds = cpu_now() - c0;
    o.usage = usage_since(u0);
    o.usage_counted = true;
    o.error = worst_error(f, lambda, X, nroot);
    o.code = ierr;
    o.lambda.assign(lambda.begin(), lambda.begin() + nroot);
    return o;
}

Outcome block(const Frame& f, int nroot) { return block_in(f, nroot, false); }
Outcome block_ordered(const Frame& f, int nroot) { return block_in(f, nroot, true); }
Outcome lanczos(const Frame& f, int nroot) { return lanczos_in(f, nroot, false); }
Outcome lanczos_ordered(const Frame& f, int nroot) { return lanczos_in(f, nroot, true); }

// Dense: M φ = μ K φ (K definite, M singular on the rotations), the
// largest μ = 1/λ.
Outcome dense(const Frame& f, int nroot)
{
    const double t0 = now(), c0 = cpu_now();
    const int n = f.n;
    std::vector<double> A(static_cast<std::size_t>(n) * n, 0.0), B(static_cast<std::size_t>(n) * n, 0.0);
    for (int c = 1; c <= n; ++c) {
        const int h = f.diag[c] - f.diag[c - 1];
        for (int r = c - h + 1; r <= c; ++r) B[static_cast<std::size_t>(c - 1) * n + (r - 1)] = f.K[f.diag[c] - (c - r) - 1];
        A[static_cast<std::size_t>(c - 1) * n + (c - 1)] = f.M[c - 1];
    }
    const int itype = 1, il = n - nroot + 1, iu = n, lwork = 8 * n;
    const double vl = 0.0, vu = 0.0, abstol = 0.0;
    int m = 0, info = 0;
    std::vector<double> w(n), Z(static_cast<std::size_t>(n) * nroot), work(lwork);
    std::vector<int> iwork(5 * n), ifail(n);
    dsygvx_(&itype, "V", "I", "U", &n, A.data(), &n, B.data(), &n, &vl, &vu, &il, &iu, &abstol, &m, w.data(), Z.data(),
            &n, work.data(), &lwork, iwork.data(), ifail.data(), &info);
    std::vector<double> lambda(nroot), X(static_cast<std::size_t>(n) * nroot);
    for (int j = 0; j < nroot; ++j) {
        lambda[j] = 1.0 / w[m - 1 - j];
        std::copy_n(Z.data() + static_cast<std::size_t>(m - 1 - j) * n, n, X.data() + static_cast<std::size_t>(j) * n);
    }
    Outcome o;
    o.seconds = seconds_since(t0);
    o.cpu_seconds = cpu_now() - c0;
    o.error = worst_error(f, lambda, X, nroot);
    o.lambda = lambda;
    return o;
}

// The eigenvalues to machine precision (ARPACK at tolerance 0), untimed.
const std::vector<double>& exact_eigenvalues(int size, int nroot)
{
    static std::map<std::pair<int, int>, std::vector<double>> cache;
    auto it = cache.find({size, nroot});
    if (it == cache.end()) it = cache.emplace(std::pair{size, nroot}, arpack_to(frame(size), nroot, 0.0).lambda).first;
    return it->second;
}

// Largest |λ − λ_exact| / λ_exact over the wanted modes.
double eigenvalue_error(const std::vector<double>& lambda, const std::vector<double>& exact)
{
    double worst = 0.0;
    for (std::size_t j = 0; j < exact.size(); ++j)
        worst = std::max(worst, j < lambda.size() ? std::abs(lambda[j] - exact[j]) / exact[j] : 1.0);
    return worst;
}

template <Outcome (*Solve)(const Frame&, int)>
void run(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0)), nroot = static_cast<int>(state.range(1));
    const Frame& f = frame(size);
#ifdef VARDO_BENCH_CHOLMOD
    if (omp_get_thread_limit() > 1) {
        state.SkipWithError("CHOLMOD's loops would take more threads than measured: set OMP_THREAD_LIMIT=1");
        return;
    }
#endif
    // The peers run again right after each solution, so that on a shared
    // machine the ratio compares runs under the same load. Both are timed
    // warm, after one run of each untimed: the first run of a process
    // touches its memory for the first time, and on a virtual machine whose
    // host has taken the guest's idle memory back that costs milliseconds a
    // megabyte, which only the side that runs first would pay.
    Outcome o;
    apeer::Best peer;
    (void)Solve(f, nroot);
    (void)apeer::best_of(peer_model(f), nroot);
    for (auto _ : state) {
        o = Solve(f, nroot);
        state.SetIterationTime(o.seconds);
        state.PauseTiming();
        peer = apeer::best_of(peer_model(f), nroot);
        state.ResumeTiming();
    }
    const Outcome best = arpack_outcome(f, nroot, peer.fastest(), cpu_now());
    state.SetLabel("best peer: ARPACK over " + peer.fastest().name);
    state.counters["unknowns"] = f.n;
    state.counters["seconds"] = o.seconds;
    state.counters["status"] = o.code;
    state.counters["error_norm"] = o.error;
    state.counters["eigenvalue_error"] = eigenvalue_error(o.lambda, exact_eigenvalues(size, nroot));
    for (const apeer::Run& r : peer.runs) {
        std::string key = "arpack_" + r.name;
        std::replace(key.begin(), key.end(), ' ', '_');
        state.counters[key + "_seconds"] = r.code == 0 ? r.seconds : 0.0;
    }
    state.counters["best_seconds"] = best.seconds;
    state.counters["best_page_faults"] = static_cast<double>(peer.fastest().page_faults);
    state.counters["best_error"] = best.error;
    state.counters["ratio_to_best"] = o.seconds / best.seconds;
    state.counters["cpu_seconds"] = o.cpu_seconds;
    if (o.usage_counted) {
        state.counters["page_faults"] = static_cast<double>(o.usage.faults);
        state.counters["switches"] = static_cast<double>(o.usage.switches);
    }
}

// A solution on one thread on quiet cores against a team of two beside a
// busy loop on one of its two cores, and the peer, ARPACK at its best on one
// thread (over LAPACK's band factor: CHOLMOD's loops would take both
// threads), quiet and beside the same loop (bench::busy_team_row says what
// each counter is; busy_x is the figure judged, at most 1.25). Two cores:
//   OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=2 OMP_THREAD_LIMIT=2 taskset -c 13,14 ... --benchmark_filter=team_busy
template <Outcome (*Solve)(const Frame&, int)>
void team_busy(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0)), nroot = static_cast<int>(state.range(1));
    const Frame& f = frame(size);
    std::vector<double> modes;
    bench::busy_team_row(
        state, modes,
        [&] {
            const Outcome o = Solve(f, nroot);
            modes = o.lambda;
            return o.seconds;
        },
        [&] { return apeer::best_of(peer_model(f), nroot).fastest().seconds; });
}

// One block solution of nc = 28 columns (20 modes' block) in the solvers'
// order by a team of one or two threads (numeric/supernodal_block.h), and
// its multiply-adds a second, with the supernodes' sizes. Two threads:
//   OMP_THREAD_LIMIT=2 taskset -c 13,14 ... --benchmark_filter=block_solve
void block_solve(benchmark::State& state)
{
    const Frame& f = frame(static_cast<int>(state.range(0)));
    const int nc = static_cast<int>(state.range(1)), threads = static_cast<int>(state.range(2));
    const numeric::SkylineLayout layout(f.ordered_diag, f.order);
    const numeric::SupernodalPattern& p = *layout.supernodal();
    std::vector<double> a = f.ordered_K, rpiv(f.n);
    numeric::factor_supernodal(p, a, rpiv, 1);
    std::vector<double> B(static_cast<std::size_t>(f.n) * nc), X(B.size());
    for (std::size_t i = 0; i < B.size(); ++i) B[i] = std::sin(0.37 * static_cast<double>(i));
    for (auto _ : state) {
        const double t0 = now();
        numeric::solve_supernodal_block_ordered(layout, a, rpiv, Mat1<const double>(B, f.n, nc), Mat1<double>(X, f.n, nc),
                                                threads);
        state.SetIterationTime(seconds_since(t0));
    }
    double small = 0.0, large = 0.0;
    for (int s = 0; s < p.supernodes; ++s) {
        const double w = p.width(s), m = p.height(s), terms = w * (w + 1) / 2 + w * (m - w);
        (m * w < 8192 ? small : large) += terms;
    }
    state.counters["supernodes"] = p.supernodes;
    state.counters["terms"] = static_cast<double>(p.terms);
    state.counters["large_share"] = large / (small + large);
    state.counters["gflops"] = benchmark::Counter(4.0 * static_cast<double>(p.terms) * nc * 1e-9,
                                                  benchmark::Counter::kIsIterationInvariantRate);
}
// The pieces a run is made of, on the frame in the solvers' order against
// LAPACK's band factor in the frame's own numbering (the best peer's): one
// factorisation, one solution and one block solution of nc = 28 columns.
// Counters in milliseconds; the iteration time is the supernodal factor's.
void kernels(benchmark::State& state)
{
    const Frame& f = frame(static_cast<int>(state.range(0)));
    const int n = f.n, nc = 28;
    const numeric::SkylineLayout layout(f.ordered_diag, f.order);
    const numeric::SupernodalPattern& p = *layout.supernodal();
    std::vector<double> a, rpiv(n), x(n), y(n), B(static_cast<std::size_t>(n) * nc), X(B.size());
    for (std::size_t i = 0; i < B.size(); ++i) B[i] = std::sin(0.37 * static_cast<double>(i));
    const apeer::Model m = peer_model(f);
    int kd = 0;
    for (int c = 1; c <= n; ++c) kd = std::max(kd, f.diag[c] - f.diag[c - 1] - 1);
    const int ldab = kd + 1, one = 1;
    std::vector<double> ab0(static_cast<std::size_t>(ldab) * n, 0.0), ab;
    for (int c = 1; c <= n; ++c)
        for (int r = std::max(1, c - kd); r <= c; ++r)
            ab0[static_cast<std::size_t>(c - 1) * ldab + static_cast<std::size_t>(kd + r - c)] = m.term(r, c);
    double factor = 0.0, solve = 0.0, block = 0.0, band_factor = 0.0, band_solve = 0.0, band_block = 0.0;
    for (auto _ : state) {
        a = f.ordered_K;
        double t0 = now();
        numeric::factor_supernodal(p, a, rpiv, 1);
        factor = seconds_since(t0);
        state.SetIterationTime(factor);
        std::copy_n(B.data(), n, x.data());
        t0 = now();
        numeric::solve_supernodal(p, a, rpiv, x.data(), nullptr);
        solve = seconds_since(t0);
        t0 = now();
        numeric::solve_supernodal_block_ordered(layout, a, rpiv, Mat1<const double>(B, n, nc), Mat1<double>(X, n, nc),
                                                1);
        block = seconds_since(t0);
        ab = ab0;
        int info = 0;
        t0 = now();
        dpbtrf_("U", &n, &kd, ab.data(), &ldab, &info);
        band_factor = seconds_since(t0);
        std::copy_n(B.data(), n, y.data());
        t0 = now();
        dpbtrs_("U", &n, &kd, &one, ab.data(), &ldab, y.data(), &n, &info);
        band_solve = seconds_since(t0);
        X = B;
        t0 = now();
        dpbtrs_("U", &n, &kd, &nc, ab.data(), &ldab, X.data(), &n, &info);
        band_block = seconds_since(t0);
    }
    state.counters["terms"] = static_cast<double>(p.terms);
    state.counters["band_terms"] = static_cast<double>(ldab) * n;
    state.counters["factor_ms"] = 1e3 * factor;
    state.counters["solve_ms"] = 1e3 * solve;
    state.counters["block_ms"] = 1e3 * block;
    state.counters["band_factor_ms"] = 1e3 * band_factor;
    state.counters["band_solve_ms"] = 1e3 * band_solve;
    state.counters["band_block_ms"] = 1e3 * band_block;
}
BENCHMARK(kernels)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
// The solvers alone, without their peers: for a profiler.
template <Outcome (*Solve)(const Frame&, int)>
void alone(benchmark::State& state)
{
    const Frame& f = frame(static_cast<int>(state.range(0)));
    for (auto _ : state) state.SetIterationTime(Solve(f, static_cast<int>(state.range(1))).seconds);
}
BENCHMARK(alone<lanczos_ordered>)->Args({0, 20})->Args({0, 100})->Args({1, 20})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(alone<block_ordered>)->Args({0, 20})->Args({1, 20})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(team_busy<lanczos_ordered>)->Args({0, 20})->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(team_busy<block_ordered>)->Args({0, 20})->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(block_solve)->Args({0, 28, 1})->Args({0, 28, 2})->Args({1, 28, 1})->Args({1, 28, 2})->UseManualTime()->Unit(benchmark::kMillisecond);

// Frame 0: 5 x 5 columns, 40 storeys (6,000 unknowns); frame 1: 7 x 7
// columns, 68 storeys (19,992 unknowns).
BENCHMARK(run<arpack>)->Args({0, 20})->Args({0, 100})->Args({1, 20})->Args({1, 100})->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(run<block>)->Args({0, 20})->Args({0, 100})->Args({1, 20})->Args({1, 100})->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(run<lanczos>)->Args({0, 20})->Args({0, 100})->Args({1, 20})->Args({1, 100})->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(run<block_ordered>)->Args({0, 20})->Args({0, 100})->Args({1, 20})->Args({1, 100})->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(run<lanczos_ordered>)->Args({0, 20})->Args({0, 100})->Args({1, 20})->Args({1, 100})->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(run<dense>)->Args({0, 20})->Args({0, 100})->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
