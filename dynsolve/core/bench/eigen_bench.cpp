// Lowest natural modes of generated 3-D frames: the block iteration and the
// Lanczos solution of the dynamic solver, in the frame's own numbering
// (the skyline) and in the order and kernel the solvers' set-up gives the
// frame (order_skyline: for the smaller frame the supernodal kernel in AMD's
// order, whose factor holds 640,800 terms against the best profile's
// 875,244), against ARPACK's shift-invert
// Lanczos driven with the same skyline factor and, where CHOLMOD was found,
// with CHOLMOD's supernodal factor (the faster of AMD and METIS, its
// analysis and factorisation timed), and LAPACK dsygvx (dense, the smaller
// frame only), all in one run. Counters: seconds (wall and process CPU),
// the largest error norm ‖Kφ − λMφ‖ / ‖Kφ‖ of the wanted modes, the largest
// relative eigenvalue error against ARPACK at tolerance 0, and the time
// ratios to ARPACK on the same frame and mode count, each peer run right
// after the solution. One core, medians of five:
//   OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1 build/bench/dyncore_eigen_bench
//     --benchmark_filter=/0/20 --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <arpack/arpack.h>
#ifdef VARDO_BENCH_CHOLMOD
#include <cholmod.h>
#endif

#include <algorithm>
#include <ctime>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "structure/eigen/block_iteration.h"
#include "structure/eigen/eigen_assembly.h"
#include "structure/eigen/eigen_record.h"
#include "structure/eigen/lanczos.h"
#include "structure/members/elastic_beam.h"
#include "structure/skyline/skyline.h"
#include "numeric/skyline_order.h"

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

    std::vector<int32_t> cliques;
    for (const Member& m : members)
        for (int p = 0; p < 12; ++p) cliques.push_back(p < 6 ? unknown(m.a, p + 1) : unknown(m.b, p - 5));
    const numeric::SkylineCliques graph{cliques, 12};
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
    int code = 0;                 // the solver's status (0 solved)
    std::vector<double> lambda;   // the wanted eigenvalues, ascending
};

// ARPACK's shift-invert Lanczos (mode 3, B = M) for the nroot lowest
// modes, with solve(b, out): out = K⁻¹ b by the caller's factor; d and z
// get the eigenvalues and vectors as dseupd gives them.
template <class Solve>
void arpack_modes(const Frame& f, int nroot, double tol, Solve solve, std::vector<double>& d, std::vector<double>& z)
{
    const a_int n = f.n, nev = nroot, ncv = std::min(2 * nroot + 20, f.n);
    std::vector<double> resid(n), v(static_cast<std::size_t>(n) * ncv), workd(3 * n), workl(ncv * (ncv + 8));
    std::vector<double> y(n);
    a_int iparam[11] = {1, 0, 1000, 1, 0, 0, 3, 0, 0, 0, 0}, ipntr[11] = {}, ido = 0, info = 0;
    for (;;) {
        dsaupd_c(&ido, "G", n, "LM", nev, tol, resid.data(), ncv, v.data(), n, iparam, ipntr, workd.data(),
                 workl.data(), static_cast<a_int>(workl.size()), &info);
        double* x = workd.data() + ipntr[0] - 1;
        double* out = workd.data() + ipntr[1] - 1;
        if (ido == -1) {   // out = K⁻¹ M x
            for (a_int i = 0; i < n; ++i) y[i] = f.M[i] * x[i];
            solve(y.data(), out);
        } else if (ido == 1) {   // out = K⁻¹ (M x), M x given
            solve(workd.data() + ipntr[2] - 1, out);
        } else if (ido == 2) {
            for (a_int i = 0; i < n; ++i) out[i] = f.M[i] * x[i];
        } else {
            break;
        }
    }
    std::vector<a_int> select(ncv);
    d.assign(nev, 0.0);
    z.assign(static_cast<std::size_t>(n) * nev, 0.0);
    dseupd_c(1, "A", select.data(), d.data(), z.data(), n, 0.0, "G", n, "LM", nev, tol, resid.data(), ncv, v.data(), n,
             iparam, ipntr, workd.data(), workl.data(), static_cast<a_int>(workl.size()), &info);
}

// The outcome of an ARPACK run that started at t0, c0 and ended now.
Outcome arpack_outcome(const Frame& f, int nroot, double t0, double c0, const std::vector<double>& d,
                       const std::vector<double>& z)
{
    Outcome o;
    o.seconds = seconds_since(t0);
    o.cpu_seconds = cpu_now() - c0;
    o.error = worst_error(f, d, z, nroot);
    o.lambda = d;
    std::sort(o.lambda.begin(), o.lambda.end());
    return o;
}

// ARPACK over the skyline factor.
Outcome arpack_to(const Frame& f, int nroot, double tol)
{
    const double t0 = now(), c0 = cpu_now();
    std::vector<double> K = f.K, rpiv(f.n), work(f.n);
    std::vector<int32_t> first(f.n);
    int failed = 0;
    dyn::Decomp_sky(f.diag[f.n], f.n, f.n, f.diag, K, rpiv, first, work, failed);
    std::vector<double> d, z;
    arpack_modes(f, nroot, tol, [&](const double* b, double* out) {
        dyn::SOLVE_SKY_TO(f.diag[f.n], f.n, f.n, f.diag, K, rpiv, first, Vec1<const double>(b, f.n),
                          Vec1<double>(out, f.n));
    }, d, z);
    return arpack_outcome(f, nroot, t0, c0, d, z);
}

Outcome arpack(const Frame& f, int nroot) { return arpack_to(f, nroot, 1e-12); }

#ifdef VARDO_BENCH_CHOLMOD
// K's factor by CHOLMOD (supernodal, the ordering given: AMD or METIS) and
// its solutions with reused workspace: the best sparse direct solver of
// the machine, under ARPACK.
class CholmodSolver {
public:
    CholmodSolver(const Frame& f, int ordering) : n_(f.n)
    {
        cholmod_start(&c_);
        c_.nmethods = 1;
        c_.method[0].ordering = ordering;
        c_.postorder = 1;
        c_.supernodal = CHOLMOD_SUPERNODAL;
        std::size_t nz = 0;
        for (int col = 1; col <= n_; ++col)
            for (int r = col - (f.diag[col] - f.diag[col - 1]) + 1; r <= col; ++r)
                nz += f.K[f.diag[col] - (col - r) - 1] != 0.0 ? 1 : 0;
        A_ = cholmod_allocate_sparse(n_, n_, nz, 1, 1, 1, CHOLMOD_REAL, &c_);
        int* p = static_cast<int*>(A_->p);
        int* i = static_cast<int*>(A_->i);
        double* x = static_cast<double*>(A_->x);
        std::size_t at = 0;
        for (int col = 1; col <= n_; ++col) {
            p[col - 1] = static_cast<int>(at);
            for (int r = col - (f.diag[col] - f.diag[col - 1]) + 1; r <= col; ++r) {
                const double v = f.K[f.diag[col] - (col - r) - 1];
                if (v == 0.0) continue;
                i[at] = r - 1;
                x[at++] = v;
            }
        }
        p[n_] = static_cast<int>(at);
        const double t0 = now();
        L_ = cholmod_analyze(A_, &c_);
        analyse_seconds_ = now() - t0;
        ok_ = L_ != nullptr && cholmod_factorize(A_, L_, &c_) == 1 && c_.status == CHOLMOD_OK;
        B_ = cholmod_zeros(n_, 1, CHOLMOD_REAL, &c_);
    }
    ~CholmodSolver()
    {
        cholmod_free_dense(&B_, &c_);
        cholmod_free_dense(&X_, &c_);
        cholmod_free_dense(&Y_, &c_);
        cholmod_free_dense(&E_, &c_);
        cholmod_free_factor(&L_, &c_);
        cholmod_free_sparse(&A_, &c_);
        cholmod_finish(&c_);
    }
    CholmodSolver(const CholmodSolver&) = delete;
    CholmodSolver& operator=(const CholmodSolver&) = delete;
    bool ok() const { return ok_; }
    double analyse_seconds() const { return analyse_seconds_; }
    // out = K⁻¹ b.
    void solve(const double* b, double* out)
    {
        std::copy_n(b, n_, static_cast<double*>(B_->x));
        cholmod_solve2(CHOLMOD_A, L_, B_, nullptr, &X_, nullptr, &Y_, &E_, &c_);
        std::copy_n(static_cast<const double*>(X_->x), n_, out);
    }

private:
    int n_ = 0;
    bool ok_ = false;
    double analyse_seconds_ = 0.0;
    cholmod_common c_{};
    cholmod_sparse* A_ = nullptr;
    cholmod_factor* L_ = nullptr;
    cholmod_dense *B_ = nullptr, *X_ = nullptr, *Y_ = nullptr, *E_ = nullptr;
};

// ARPACK's shift-invert Lanczos over CHOLMOD's factor of K (ordering as
// CholmodSolver), analysis and factorisation included in the time.
Outcome arpack_cholmod_with(const Frame& f, int nroot, int ordering)
{
    const double t0 = now(), c0 = cpu_now();
    CholmodSolver k(f, ordering);
    if (!k.ok()) {
        Outcome failed;
        failed.code = 1;
        return failed;
    }
    std::vector<double> d, z;
    arpack_modes(f, nroot, 1e-12, [&](const double* b, double* out) { k.solve(b, out); }, d, z);
    Outcome o = arpack_outcome(f, nroot, t0, c0, d, z);
    o.analyse_seconds = k.analyse_seconds();
    return o;
}

// The faster of ARPACK over CHOLMOD with AMD and with METIS.
Outcome arpack_cholmod(const Frame& f, int nroot)
{
    const Outcome amd = arpack_cholmod_with(f, nroot, CHOLMOD_AMD);
    const Outcome metis = arpack_cholmod_with(f, nroot, CHOLMOD_METIS);
    return metis.code == 0 && (amd.code != 0 || metis.seconds < amd.seconds) ? metis : amd;
}
#endif

// The solvers over the frame's skyline (ordered false) or over K in the
// set-up's order (ordered true); the order itself is set-up, untimed.
Outcome block_in(const Frame& f, int nroot, bool ordered)
{
    const double t0 = now(), c0 = cpu_now();
    const numeric::SkylineLayout layout = ordered ? numeric::SkylineLayout(f.ordered_diag, f.order) : numeric::SkylineLayout(f.diag);
    const int n = f.n, nsky = layout.diag()[n], nc = dyn::block_vectors(nroot), nnc = dyn::packed_terms(nc);
    std::vector<double> K = ordered ? f.ordered_K : f.K, lambda(nc), X(static_cast<std::size_t>(n) * nc), work(n), ratio(n), AR(nnc), BR(nnc);
    std::vector<double> ritz(nc * nc), prev(nc), change(nc), rpiv(n), fwork(n), rhs(n), copy(nsky);
    std::vector<int32_t> first(n);
    int code = 0;
    dyn::BUBUN_KUKAN_ITER(K, f.M, layout, lambda, Mat1<double>(X, n, nc), work, ratio, AR, BR, Mat1<double>(ritz, nc, nc),
                          prev, change, n, nsky, nroot, 1e-10, nc, nnc, 500, 1, code, 0, rpiv, first, fwork, rhs, copy);
    Outcome o;
    o.seconds = seconds_since(t0);
    o.cpu_seconds = cpu_now() - c0;
    o.error = worst_error(f, lambda, X, nroot);
    o.code = code;
    o.lambda.assign(lambda.begin(), lambda.begin() + nroot);
    return o;
}

Outcome lanczos_in(const Frame& f, int nroot, bool ordered)
{
    const double t0 = now(), c0 = cpu_now();
    const numeric::SkylineLayout layout = ordered ? numeric::SkylineLayout(f.ordered_diag, f.order) : numeric::SkylineLayout(f.diag);
    const int n = f.n, nc = dyn::lanczos_vectors(nroot, 0.0);   // the deigen default: 8 per mode
    std::vector<double> K = ordered ? f.ordered_K : f.K, lambda(nc), X(static_cast<std::size_t>(n) * nc);
    int ierr = 0;
    dyn::LANCZOS_REAL(n, layout.diag()[n], n, nc, K, f.M, layout, lambda, Mat1<double>(X, n, nc), nroot, 1e-9, 30, 0, 0, ierr);
    Outcome o;
    o.seconds = seconds_since(t0);
    o.cpu_seconds = cpu_now() - c0;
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
    // ARPACK runs again right after each solution, so that on a shared
    // machine the ratio compares two runs under the same load.
    Outcome o, peer, best;
    for (auto _ : state) {
        o = Solve(f, nroot);
        state.SetIterationTime(o.seconds);
        state.PauseTiming();
        peer = arpack(f, nroot);
#ifdef VARDO_BENCH_CHOLMOD
        best = arpack_cholmod(f, nroot);
#endif
        state.ResumeTiming();
    }
    state.counters["unknowns"] = f.n;
    state.counters["seconds"] = o.seconds;
    state.counters["status"] = o.code;
    state.counters["error_norm"] = o.error;
    state.counters["eigenvalue_error"] = eigenvalue_error(o.lambda, exact_eigenvalues(size, nroot));
    state.counters["arpack_seconds"] = peer.seconds;
    state.counters["arpack_error"] = peer.error;
    state.counters["ratio_to_arpack"] = o.seconds / peer.seconds;
#ifdef VARDO_BENCH_CHOLMOD
    state.counters["arpack_cholmod_seconds"] = best.seconds;
    state.counters["ratio_to_arpack_cholmod"] = o.seconds / best.seconds;
    // The peer without its analysis: the solver's order is made at set-up,
    // outside its time here.
    state.counters["ratio_to_arpack_cholmod_factored"] = o.seconds / (best.seconds - best.analyse_seconds);
#endif
    state.counters["cpu_seconds"] = o.cpu_seconds;
    state.counters["cpu_ratio_to_arpack"] = o.cpu_seconds / peer.cpu_seconds;
}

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
