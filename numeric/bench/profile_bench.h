// numeric/bench/profile_bench.h, namespace pbench
// What the benchmarks of the order of the unknowns and of the kernels
// share: a structure as nodes and two-node members, its stiffness (elastic
// beams, six unknowns a free node, numbered node by node as the nodes are)
// plus a mass term on the translations, as a step's effective matrix holds
// it, assembled in any order and kernel of order_skyline (a skyline or the
// supernodal kernel's pattern); and the peer, CHOLMOD's supernodal
// Cholesky factor of the same matrix at its best (cholmod_peer.h), with
// its solution and the product with the matrix.
// Benchmarks only (CHOLMOD is no dependency of the suite). Times are taken
// on one thread: run with OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1
// OMP_THREAD_LIMIT=1 (cholmod_peer.h says why).
#pragma once

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <cholmod.h>

#include "numeric/bench/busy_core.h"
#include "numeric/bench/cholmod_peer.h"

#include "numeric/beam.h"
#include "numeric/skyline.h"
#include "numeric/skyline_order.h"
#include "numeric/supernodal.h"
#include "numeric/transforms.h"

namespace pbench {

using cpeer::median_seconds;
using cpeer::now;

// A structure: node coordinates (cm), which freedoms are restrained, and
// the members between nodes (0-based).
struct Structure {
    std::string name;
    std::vector<std::array<double, 3>> xyz;
    std::vector<std::array<bool, 6>> fixed;
    std::vector<std::pair<int, int>> members;
};

// The unknown numbers node by node as the nodes are numbered, and each
// member's twelve (0: restrained).
struct Numbered {
    int n = 0;
    std::vector<std::int32_t> cliques;   // 12 per member
};

inline Numbered number(const Structure& s)
{
    Numbered out;
    std::vector<std::array<std::int32_t, 6>> dof(s.xyz.size());
    for (std::size_t k = 0; k < s.xyz.size(); ++k)
        for (int d = 0; d < 6; ++d) dof[k][static_cast<std::size_t>(d)] = s.fixed[k][static_cast<std::size_t>(d)] ? 0 : ++out.n;
    out.cliques.reserve(12 * s.members.size());
    for (const auto& [a, b] : s.members) {
        for (int d = 0; d < 6; ++d) out.cliques.push_back(dof[static_cast<std::size_t>(a)][static_cast<std::size_t>(d)]);
        for (int d = 0; d < 6; ++d) out.cliques.push_back(dof[static_cast<std::size_t>(b)][static_cast<std::size_t>(d)]);
    }
    return out;
}

// The matrix in an order and its kernel's storage (a skyline or the
// supernodal pattern), with its counts.
struct Skyline {
    int n = 0;
    numeric::SkylineOrder order;
    std::vector<std::int32_t> diag;
    std::vector<double> a;
    double flops = 0.0;            // Σ height² of a profile, the pattern's own count of a supernodal factor
    double order_seconds = 0.0;    // order_skyline's time (median of 5, no order held before it)
    numeric::SkylineLayout layout() const { return numeric::SkylineLayout(diag, order); }
};

// Every stored term of the matrix (lower or upper triangle, once) as
// f(unknown r, unknown c, value), in the unknowns' numbering.
template <class F>
void for_each_term(const Skyline& k, F f)
{
    const numeric::SkylineLayout layout = k.layout();
    if (const numeric::SupernodalPattern* p = layout.supernodal()) {
        for (int s = 0; s < p->supernodes; ++s) {
            const int c0 = p->first_column[static_cast<std::size_t>(s)], w = p->width(s), m = p->height(s);
            const int* rows = p->rows.data() + p->row_start[static_cast<std::size_t>(s)];
            const double* L = k.a.data() + p->value_start[static_cast<std::size_t>(s)];
            for (int j = 0; j < w; ++j)
                for (int i = j; i < m; ++i)
                    f(layout.unknown(rows[i] + 1), layout.unknown(c0 + j + 1), L[static_cast<std::size_t>(m) * j + i]);
        }
        return;
    }
    for (int kc = 1; kc <= k.n; ++kc) {
        const int top = kc - (k.diag[static_cast<std::size_t>(kc)] - k.diag[static_cast<std::size_t>(kc) - 1]) + 1;
        for (int kr = top; kr <= kc; ++kr)
            f(layout.unknown(kr), layout.unknown(kc), k.a[static_cast<std::size_t>(k.diag[static_cast<std::size_t>(kc)] - kc + kr) - 1]);
    }
}

// Steel tubes, members along their own axis with y horizontal where they
// can be (the matrix is what matters, not the section's turn).
inline void member_matrix(const std::array<double, 3>& p, const std::array<double, 3>& q, std::vector<double>& k,
                          std::vector<double>& g)
{
    const numeric::BeamSection tube{2.05e4, 7.9e3, 40.0, 6000.0, 3000.0, 3000.0, 0, 0};
    const double dx = q[0] - p[0], dy = q[1] - p[1], dz = q[2] - p[2];
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    numeric::beam_stiffness(tube, L, Mat1<double>(k, 12, 12));
    const std::array<double, 3> ex{dx / L, dy / L, dz / L};
    std::array<double, 3> up{0, 0, 1};
    if (std::abs(ex[2]) > 0.99) up = {1, 0, 0};
    std::array<double, 3> ey{up[1] * ex[2] - up[2] * ex[1], up[2] * ex[0] - up[0] * ex[2], up[0] * ex[1] - up[1] * ex[0]};
    const double ny = std::sqrt(ey[0] * ey[0] + ey[1] * ey[1] + ey[2] * ey[2]);
    for (double& v : ey) v /= ny;
    const std::array<double, 3> ez{ex[1] * ey[2] - ex[2] * ey[1], ex[2] * ey[0] - ex[0] * ey[2], ex[0] * ey[1] - ex[1] * ey[0]};
    // Rows: member axes in global components, column-major.
    const double t[9] = {ex[0], ey[0], ez[0], ex[1], ey[1], ez[1], ex[2], ey[2], ez[2]};
    const Mat1<const double> T(t, 3, 3);
    numeric::congruence_3x3(Mat1<const double>(k.data(), 12, 12), T, T, Mat1<double>(g, 12, 12));
}

// The effective matrix K + mass (mass on every translation) in `which`
// order of the unknowns.
inline Skyline assemble(const Structure& s, const Numbered& u, numeric::SkylineOrdering which, double mass = 1.0)
{
    Skyline k;
    k.n = u.n;
    const numeric::SkylineCliques q{u.cliques, 12};
    // The order a solver makes once at its set-up: each run starts with no
    // order held, so that releasing the one before is not counted in it.
    k.order_seconds = median_seconds(5, [&] { k.order = {}; }, [&] { k.order = numeric::order_skyline(u.n, q, which); });
    k.diag.assign(static_cast<std::size_t>(u.n) + 1, 0);
    if (!numeric::layout_addresses(u.n, q, k.order, k.diag)) throw std::runtime_error("profile beyond 32-bit addresses");
    k.a.assign(static_cast<std::size_t>(k.diag[static_cast<std::size_t>(u.n)]), 0.0);
    const numeric::SkylineLayout layout = k.layout();
    std::vector<double> e(144), g(144);
    for (std::size_t m = 0; m < s.members.size(); ++m) {
        member_matrix(s.xyz[static_cast<std::size_t>(s.members[m].first)], s.xyz[static_cast<std::size_t>(s.members[m].second)], e, g);
        numeric::add_member_skyline_ordered(k.a, std::span<const std::int32_t, 12>(u.cliques.data() + 12 * m, 12), layout,
                                            1.0, Mat1<const double>(g.data(), 12, 12));
    }
    // The translations of every node carry the mass (the rotations none):
    // three in six unknowns of a free node.
    std::vector<char> massed(static_cast<std::size_t>(u.n) + 1, 0);
    for (std::size_t m = 0; m < s.members.size(); ++m)
        for (int e2 = 0; e2 < 2; ++e2)
            for (int d = 0; d < 3; ++d) {
                const std::int32_t un = u.cliques[12 * m + static_cast<std::size_t>(6 * e2 + d)];
                if (un <= 0 || massed[static_cast<std::size_t>(un)]) continue;
                massed[static_cast<std::size_t>(un)] = 1;
                k.a[static_cast<std::size_t>(layout.diagonal(un)) - 1] += mass;
            }
    if (k.order.supernodal()) {
        k.flops = 2.0 * k.order.pattern->flops;
    } else {
        for (int j = 1; j <= u.n; ++j) {
            const double h = k.diag[static_cast<std::size_t>(j)] - k.diag[static_cast<std::size_t>(j) - 1];
            k.flops += h * h;
        }
    }
    return k;
}

// The matrix of either kernel as the peer takes it (cholmod_peer.h), every
// stored term of its upper triangle in the numbered order: the kernel's
// pattern, with the fill's zeros, which the peer's nonzero pattern drops.
inline cpeer::Matrix stored_matrix(const Skyline& k)
{
    std::vector<std::vector<std::pair<int, double>>> cols(static_cast<std::size_t>(k.n) + 1);
    for_each_term(k, [&](int r, int c, double v) {
        if (r > c) std::swap(r, c);
        cols[static_cast<std::size_t>(c)].push_back({r, v});
    });
    cpeer::Matrix A;
    A.n = k.n;
    A.p.push_back(0);
    for (int c = 1; c <= k.n; ++c) {
        auto& col = cols[static_cast<std::size_t>(c)];
        std::sort(col.begin(), col.end());
        for (const auto& [r, v] : col) {
            A.i.push_back(r - 1);
            A.x.push_back(v);
        }
        A.p.push_back(static_cast<int>(A.i.size()));
    }
    return A;
}

// CHOLMOD on the nonzero terms of a matrix of either kernel, AMD's or
// METIS's order (CHOLMOD_AMD, CHOLMOD_METIS). The peer at its best is
// cpeer::best_of over the members' pattern (measure below).
class Cholmod : public cpeer::Cholmod {
public:
    Cholmod(const Skyline& k, int ordering) : cpeer::Cholmod(stored_matrix(k), {cpeer::Pattern::nonzeros, ordering}) {}
};

// The work arrays of factorising one matrix again and again: each
// factorisation overwrites `a`, which the caller fills with the matrix
// first (untimed); ok stays true while every one of them succeeds.
struct RepeatedFactor {
    explicit RepeatedFactor(const Skyline& k)
        : n(k.n), layout(k.layout()), rpiv(static_cast<std::size_t>(k.n)), first(static_cast<std::size_t>(k.n))
    {
    }
    // One factorisation of `a` on `threads` threads.
    void factor(int threads)
    {
        numeric::SkylineBlocking blocking;
        blocking.threads = threads;
        ok = ok && numeric::factor_skyline_ordered(n, layout, a, rpiv, first, blocking).status ==
                       numeric::SkylineStatus::factored;
    }
    int n;
    numeric::SkylineLayout layout;
    std::vector<double> a, rpiv;
    std::vector<std::int32_t> first;
    bool ok = true;
};

// The skyline's factorisation and solution of one matrix, medians of
// `runs`, on one thread: false when the factorisation failed.
struct SkylineTimes {
    double factor = 0.0, solve = 0.0;
    bool ok = true;
};
inline SkylineTimes skyline_times(const Skyline& k, int runs)
{
    SkylineTimes t;
    RepeatedFactor f(k);
    std::vector<double> b(static_cast<std::size_t>(k.n), 1.0), x(static_cast<std::size_t>(k.n));
    t.factor = median_seconds(runs, [&] { f.a = k.a; }, [&] { f.factor(1); });
    t.ok = f.ok;
    t.solve = median_seconds(std::max(runs, 5), [] {}, [&] {
        numeric::solve_skyline_ordered(k.n, f.layout, f.a, f.rpiv, f.first, b, x, x);
        benchmark::DoNotOptimize(x.data());
    });
    return t;
}

// The factorisation on one thread and on two (medians of `runs` each),
// one run of each in turn: on a shared machine whose load drifts, all the
// runs of one kind before all of the other would set two loads against
// each other rather than two teams.
struct TeamTimes {
    double one = 0.0, two = 0.0;
    bool ok = true;
};
// busy: the team's runs with a BusyCore on one of the two cores (the one
// thread's on quiet cores, the time the team is held to).
inline TeamTimes team_factor_times(const Skyline& k, int runs, bool busy = false)
{
    RepeatedFactor f(k);
    const auto [one, two] = bench::one_and_two(runs, busy, [&](int threads) {
        f.a = k.a;
        const double t0 = now();
        f.factor(threads);
        return now() - t0;
    });
    return {one, two, f.ok};
}

// One structure's row of the table, from one run: the profile in the
// numbered order, reverse Cuthill-McKee's and Sloan's; the factorisation
// and solution in the numbered order, in the skyline's best order
// (`profile`), in the supernodal kernel with AMD's and with METIS's order,
// and the peer at its best on the same matrix (cpeer::best_of: CHOLMOD on
// the members' and on the nonzero pattern, each with AMD and METIS),
// medians of `runs`. The solvers take the kernel and order of `best`, one
// of those. The counters: times in ms (fac_cholmod_ms, sol_cholmod_ms the
// best peer's, fac_peer_<variant>_ms each variant's); the ratios of the
// solvers' kernel to the best peer's factorisation and solution (factor_x,
// solve_x: the figures judged, at most 1), of the skyline's best order
// (profile_x, profile_solve_x) and of the numbered order (numbered_x);
// kernel, the solvers' kernel (0 skyline, 5 AMD, 6 METIS);
// analyse_share_pct, its order and analysis in % of one of its
// factorisations; fill_pct, the best peer's factor's terms in % of the
// skyline's best profile; terms_x, the solvers' stored terms over the best
// peer's count of its factor's terms (the fill alone); stored_x, over the
// terms the best peer's factor stores (its supernodes' whole diagonal
// blocks and amalgamated zeros, as the kernel's); gflop_solver and gflop_cholmod the work of each
// factorisation by its own count. The label names the best peer and the
// three figures judged (factor_x, solve_x, analyse_share_pct).
inline void measure(benchmark::State& state, const Structure& s, int runs = 5)
{
    const Numbered u = number(s);
    for (auto _ : state) {
        const Skyline numbered = assemble(s, u, numeric::SkylineOrdering::numbered);
        const Skyline profile = assemble(s, u, numeric::SkylineOrdering::profile);
        const Skyline amd = assemble(s, u, numeric::SkylineOrdering::amd);
        const Skyline metis = assemble(s, u, numeric::SkylineOrdering::metis);
        const Skyline best = assemble(s, u, numeric::SkylineOrdering::best);
        const SkylineTimes tn = skyline_times(numbered, 1), tp = skyline_times(profile, runs),
                           ta = skyline_times(amd, runs), tm = skyline_times(metis, runs);
        const SkylineTimes& tb = best.order.kind == numeric::SkylineOrdering::amd     ? ta
                                 : best.order.kind == numeric::SkylineOrdering::metis ? tm
                                                                                      : tp;
        const cpeer::Best peer = cpeer::best_of(
            cpeer::members_matrix(u.n, numeric::SkylineCliques{u.cliques, 12}, numbered.layout(), numbered.a), runs);
        if (!peer.ok) state.SkipWithError("CHOLMOD failed");
        if (!(tn.ok && tp.ok && ta.ok && tm.ok)) state.SkipWithError("a factorisation failed");
        state.SetIterationTime(tb.factor);
        auto& k = state.counters;
        k["unknowns"] = u.n;
        k["kernel"] = best.order.supernodal() ? static_cast<double>(best.order.kind) : 0.0;
        k["prof_numbered"] = static_cast<double>(numbered.order.profile);
        k["prof_rcm"] = static_cast<double>(profile.order.rcm_profile);
        k["prof_sloan"] = static_cast<double>(profile.order.sloan_profile);
        k["prof_best"] = static_cast<double>(profile.order.profile);
        k["terms_amd"] = static_cast<double>(amd.order.terms());
        k["terms_metis"] = static_cast<double>(metis.order.terms());
        k["terms_cholmod"] = peer.terms;
        k["stored_cholmod"] = peer.stored;
        k["fac_numbered_ms"] = 1e3 * tn.factor;
        k["fac_profile_ms"] = 1e3 * tp.factor;
        k["fac_amd_ms"] = 1e3 * ta.factor;
        k["fac_metis_ms"] = 1e3 * tm.factor;
        k["fac_solver_ms"] = 1e3 * tb.factor;
        k["fac_cholmod_ms"] = 1e3 * peer.factor_seconds;
        for (const cpeer::Run& r : peer.runs) {
            std::string name = r.variant.name();
            std::replace(name.begin(), name.end(), ' ', '_');
            k["fac_peer_" + name + "_ms"] = 1e3 * r.factor_seconds;
        }
        k["sol_profile_ms"] = 1e3 * tp.solve;
        k["sol_solver_ms"] = 1e3 * tb.solve;
        k["sol_cholmod_ms"] = 1e3 * peer.solve_seconds;
        k["numbered_x"] = tn.factor / peer.factor_seconds;
        k["profile_x"] = tp.factor / peer.factor_seconds;
        k["profile_solve_x"] = tp.solve / peer.solve_seconds;
        k["factor_x"] = tb.factor / peer.factor_seconds;
        k["solve_x"] = tb.solve / peer.solve_seconds;
        k["analyse_share_pct"] = 100.0 * best.order_seconds / tb.factor;
        k["fill_pct"] = 100.0 * peer.terms / static_cast<double>(profile.order.profile);
        k["terms_x"] = static_cast<double>(best.order.terms()) / peer.terms;
        k["stored_x"] = static_cast<double>(best.order.terms()) / peer.stored;
        // The work of each factorisation by its own count, and the rates.
        k["gflop_solver"] = 1e-9 * best.flops;
        k["gflop_cholmod"] = 1e-9 * peer.flops;
        k["gflops_solver"] = 1e-9 * best.flops / tb.factor;
        k["gflops_cholmod"] = peer.gflops();
        char label[200];
        std::snprintf(label, sizeof label,
                      "factor_x %.3f solve_x %.3f (target <= 1) vs CHOLMOD %s / %s; order %.1f %% (target <= 10)",
                      tb.factor / peer.factor_seconds, tb.solve / peer.solve_seconds,
                      peer.factor_variant.name().c_str(), peer.solve_variant.name().c_str(),
                      100.0 * best.order_seconds / tb.factor);
        state.SetLabel(label);
    }
}

// The peer's factorisation time in a run of this program of its own
// (`filter` picks the row), with OpenMP's thread limit at `loops` for
// CHOLMOD's own loops and OpenBLAS on `blas` threads: the environment of a
// process is the only place either count can be set for CHOLMOD alone.
// VARDO_PEER_CHILD makes that run time the peer alone. 0 when it failed.
// busy: with a BusyCore on one of its cores (VARDO_PEER_BUSY), and
// OpenMP's threads sleeping at their waits (OMP_WAIT_POLICY=passive), the
// peer's best beside a busy core: spinning, its own loops on two threads
// took minutes where they take a tenth of a second.
inline double peer_run_ms(const char* filter, int loops, int blas, bool busy = false)
{
    char exe[4096] = {};
    if (readlink("/proc/self/exe", exe, sizeof exe - 1) <= 0) return 0.0;
    const std::string command = std::string(busy ? "VARDO_PEER_BUSY=1 OMP_WAIT_POLICY=passive " : "") + "OMP_THREAD_LIMIT=" +
                                std::to_string(loops) + " OMP_NUM_THREADS=" +
                                std::to_string(loops) + " OPENBLAS_NUM_THREADS=" + std::to_string(blas) +
                                " VARDO_PEER_CHILD=" + std::to_string(blas) + " '" + exe + "' --benchmark_filter='^" +
                                filter + "/' --benchmark_format=csv 2>/dev/null";
    double ms = 0.0;
    if (FILE* f = popen(command.c_str(), "r")) {
        char line[8192];
        int column = -1;
        while (std::fgets(line, sizeof line, f)) {
            std::vector<std::string> cells;
            std::string cell;
            for (const char* c = line; *c && *c != '\n'; ++c) {
                if (*c == ',') {
                    cells.push_back(cell);
                    cell.clear();
                } else if (*c != '"') {
                    cell += *c;
                }
            }
            cells.push_back(cell);
            if (column < 0) {
                for (std::size_t k = 0; k < cells.size(); ++k)
                    if (cells[k] == "cholmod_ms") column = static_cast<int>(k);
            } else if (static_cast<std::size_t>(column) < cells.size()) {
                ms = std::atof(cells[static_cast<std::size_t>(column)].c_str());
            }
        }
        pclose(f);
    }
    return ms;
}

// One structure's row of the table of two threads, from one run: the
// factorisation in the solvers' kernel and order on one thread and on a
// team of two (one run of each in turn: team_factor_times), and the peer at
// its best (cpeer::best_of) on one thread and on two, medians of `runs`.
// Run with OPENBLAS_NUM_THREADS=2 OMP_NUM_THREADS=2 OMP_THREAD_LIMIT=2 on
// two cores. CHOLMOD's own loops take as many threads as the process's
// limit allows and its BLAS as many as OpenBLAS is given; on two cores
// both at two oversubscribe them many times over, so the peer runs in runs
// of this program of their own
// (peer_run_ms): on one thread, and on two as the better of two threads
// for its BLAS or two for its loops. The counters: fac_1_ms, fac_2_ms and
// gain (the one over the other) of the kernel, cholmod_1_ms, cholmod_2_ms
// and cholmod_gain of the peer, factor_2_x the kernel's two threads over
// the peer's; the label the figures judged (gain at least 1.3 and at least
// CHOLMOD's).
// busy: the two threads' runs, the kernel's and the peer's, with a
// BusyCore on one of the two cores, against one thread on quiet cores:
// busy_x, the team's time over one thread's (the figure judged, at most
// 1.25), and cholmod_busy_x the peer's, in the label beside it.
inline void measure_team(benchmark::State& state, const Structure& s, const char* filter, int runs = 5,
                         bool busy = false)
{
    const Numbered u = number(s);
    const char* child = std::getenv("VARDO_PEER_CHILD");
    for (auto _ : state) {
        if (child) {
            const Skyline numbered = assemble(s, u, numeric::SkylineOrdering::numbered);
            const cpeer::Matrix A =
                cpeer::members_matrix(u.n, numeric::SkylineCliques{u.cliques, 12}, numbered.layout(), numbered.a);
            std::optional<bench::BusyCore> load;
            if (std::getenv("VARDO_PEER_BUSY") != nullptr && omp_get_thread_limit() * std::atoi(child) > 1)
                load.emplace();
            const cpeer::Best peer = cpeer::best_of(A, runs, std::atoi(child), omp_get_thread_limit());
            state.SetIterationTime(peer.factor_seconds);
            state.counters["cholmod_ms"] = 1e3 * peer.factor_seconds;
            continue;
        }
        const Skyline best = assemble(s, u, numeric::SkylineOrdering::best);
        const TeamTimes t = team_factor_times(best, runs, busy);
        const double one_ms = peer_run_ms(filter, 1, 1), blas_ms = peer_run_ms(filter, 1, 2, busy),
                     loops_ms = peer_run_ms(filter, 2, 1, busy);
        if (!t.ok || one_ms <= 0.0 || blas_ms <= 0.0 || loops_ms <= 0.0)
            state.SkipWithError("a factorisation failed");
        const double two_ms = std::min(blas_ms, loops_ms);
        state.SetIterationTime(t.two);
        auto& k = state.counters;
        k["unknowns"] = u.n;
        k["kernel"] = best.order.supernodal() ? static_cast<double>(best.order.kind) : 0.0;
        k["fac_1_ms"] = 1e3 * t.one;
        k["fac_2_ms"] = 1e3 * t.two;
        k["gain"] = t.one / t.two;
        k["cholmod_1_ms"] = one_ms;
        k["cholmod_2_blas_ms"] = blas_ms;
        k["cholmod_2_loops_ms"] = loops_ms;
        k["cholmod_2_ms"] = two_ms;
        k["cholmod_gain"] = one_ms / two_ms;
        k["factor_2_x"] = 1e3 * t.two / two_ms;
        char label[200];
        if (busy) {
            k["busy_x"] = t.two / t.one;
            k["cholmod_busy_x"] = two_ms / one_ms;
            std::snprintf(label, sizeof label,
                          "busy_x %.3f (target <= 1.25; CHOLMOD's %.3f, two threads for its %s), a core busy",
                          t.two / t.one, two_ms / one_ms, blas_ms <= loops_ms ? "BLAS" : "loops");
        } else {
            std::snprintf(label, sizeof label, "gain %.2f (target >= 1.3 and >= CHOLMOD's %.2f, two threads for its %s)",
                          t.one / t.two, one_ms / two_ms, blas_ms <= loops_ms ? "BLAS" : "loops");
        }
        state.SetLabel(label);
    }
}

}  // namespace pbench
