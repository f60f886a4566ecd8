// Speed of the skyline kernel on one core against LAPACK's banded Cholesky
// (dpbtrf, dpbtrs of the linked OpenBLAS) on the same matrix in band
// storage, whose half band is the tallest column of the profile:
//   banded  a 9 x 9 bay (10 x 10 columns), 34-storey steel frame with fixed bases: 3,400
//           free nodes, 20,400 unknowns numbered floor by floor; the
//           profile fills 97 % of the band;
//   ragged  a tower on a podium with a set-back: 9 x 9 bays for 4 storeys,
//           6 x 6 for 10, 3 x 3 for 20; the band is as wide as the podium's.
// Flops of a factorisation: Σ over columns of the squared column height
// (the multiply-adds of the column form counted twice, lower-order terms
// left out), the same count for the kernel and the peer, so GFLOP/s compare
// the times. The solution is set against two read passes over the factor
// (the least a forward and a backward sweep can read), timed in the same
// run. Run with OPENBLAS_NUM_THREADS=1 for one core:
//   OPENBLAS_NUM_THREADS=1 build/bench/numeric_skyline_bench --benchmark_filter=-Team
// The rows ...Team set the kernel's team of two against one thread, and
// the peer's two BLAS threads against its one, on two cores, quiet and
// with a busy loop on one of them (busy_x: the team's time over one
// thread's on quiet cores, at most 1.25; gain: one thread's over the
// team's on quiet cores, at least 1.3):
//   OPENBLAS_NUM_THREADS=2 taskset -c 12,13 build/bench/numeric_skyline_bench --benchmark_filter=Team
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <time.h>
#include <vector>

#include "numeric/bench/busy_core.h"

#include "numeric/beam.h"
#include "numeric/blas.h"
#include "numeric/skyline.h"
#include "numeric/transforms.h"

extern "C" {
void dpbtrf_(const char* uplo, const int* n, const int* kd, double* ab, const int* ldab, int* info);
void dpbtrs_(const char* uplo, const int* n, const int* kd, const int* nrhs, const double* ab,
             const int* ldab, double* b, const int* ldb, int* info);
}

namespace {

struct Frame {
    std::vector<double> a;   // skyline values
    std::vector<std::int32_t> diag;
    int n = 0, kd = 0;
    double flops = 0.0;
};

// One storey band of a frame: bays in x and y, storeys.
struct Stage { int nx, ny, storeys; };

// A frame of stages stacked from the ground, each centred on the one below;
// nodes numbered floor by floor, six unknowns each, the ground fixed.
Frame build(const std::vector<Stage>& stages)
{
    struct Node { double x, y, z; int first; };   // first unknown, 0 on the ground
    std::vector<Node> nodes;
    std::map<std::array<int, 3>, int> at;          // (i, j, floor) -> node index
    int unknowns = 0, floor = 0;
    const double bx = 600.0, by = 700.0, h = 400.0;
    auto add_floor = [&](const Stage& s, int offset_x, int offset_y, int k) {
        for (int j = 0; j <= s.ny; ++j)
            for (int i = 0; i <= s.nx; ++i) {
                Node nd{bx * (i + offset_x), by * (j + offset_y), h * k, k == 0 ? 0 : unknowns + 1};
                if (k > 0) unknowns += 6;
                at[{i + offset_x, j + offset_y, k}] = static_cast<int>(nodes.size());
                nodes.push_back(nd);
            }
    };
    const int widest_x = stages.front().nx, widest_y = stages.front().ny;
    add_floor(stages.front(), 0, 0, 0);
    struct Member { int a, b; bool column; };
    std::vector<Member> members;
    for (const Stage& s : stages) {
        const int ox = (widest_x - s.nx) / 2, oy = (widest_y - s.ny) / 2;
        for (int st = 0; st < s.storeys; ++st) {
            ++floor;
            add_floor(s, ox, oy, floor);
            for (int j = 0; j <= s.ny; ++j)
                for (int i = 0; i <= s.nx; ++i) {
                    const int me = at[{i + ox, j + oy, floor}];
                    members.push_back({at[{i + ox, j + oy, floor - 1}], me, true});
                    if (i < s.nx) members.push_back({me, at[{i + ox + 1, j + oy, floor}], false});
                    if (j < s.ny) members.push_back({me, at[{i + ox, j + oy + 1, floor}], false});
                }
        }
    }

    Frame f;
    f.n = unknowns;
    std::vector<std::array<std::int32_t, 12>> dof(members.size());
    for (std::size_t m = 0; m < members.size(); ++m)
        for (int e = 0; e < 2; ++e) {
            const Node& nd = nodes[e == 0 ? members[m].a : members[m].b];
            for (int d = 0; d < 6; ++d) dof[m][6 * e + d] = nd.first == 0 ? 0 : nd.first + d;
        }
    f.diag.assign(f.n + 1, 1);
    for (const auto& u : dof) numeric::couple_skyline(f.diag, u);
    numeric::skyline_addresses(f.n, f.diag);
    f.a.assign(f.diag[f.n], 0.0);

    const numeric::BeamSection column{2.05e4, 7.9e3, 250, 3e4, 1.6e5, 1.6e5, 0, 0};
    const numeric::BeamSection beam{2.05e4, 7.9e3, 180, 1e3, 2.4e5, 1.1e4, 0, 0};
    std::vector<double> k(144), g(144);
    for (std::size_t m = 0; m < members.size(); ++m) {
        const Node& p = nodes[members[m].a];
        const Node& q = nodes[members[m].b];
        const double dx = q.x - p.x, dy = q.y - p.y, dz = q.z - p.z;
        const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
        numeric::beam_stiffness(members[m].column ? column : beam, L, Mat1<double>(k, 12, 12));
        // Rows: member x, y, z in global components (column-major 3 x 3).
        std::array<double, 9> t{};
        if (members[m].column) t = {0, 1, 0, 0, 0, 1, 1, 0, 0};        // x = Z, y = X, z = Y
        else if (dx != 0.0) t = {1, 0, 0, 0, 1, 0, 0, 0, 1};           // x = X, y = Y, z = Z
        else t = {0, -1, 0, 1, 0, 0, 0, 0, 1};                          // x = Y, y = -X, z = Z
        const Mat1<const double> T(t.data(), 3, 3);
        numeric::congruence_3x3(Mat1<const double>(k.data(), 12, 12), T, T, Mat1<double>(g, 12, 12));
        numeric::add_member_skyline(f.a, dof[m], f.diag, 1.0, Mat1<const double>(g.data(), 12, 12));
    }
    for (int j = 1; j <= f.n; ++j) {
        const int height = f.diag[j] - f.diag[j - 1];
        f.kd = std::max(f.kd, height - 1);
        f.flops += static_cast<double>(height) * height;
    }
    return f;
}

const Frame& banded()
{
    static const Frame f = build({{9, 9, 34}});
    return f;
}
const Frame& ragged()
{
    static const Frame f = build({{9, 9, 4}, {6, 6, 10}, {3, 3, 20}});
    return f;
}
const Frame& frame_of(int which) { return which == 0 ? banded() : ragged(); }

// Seconds per iteration of the peers, by (frame, what), for the ratios.
std::map<std::pair<int, std::string>, double>& peer_seconds()
{
    static std::map<std::pair<int, std::string>, double> s;
    return s;
}

// A monotonic clock read directly (<chrono> does not build under the
// suite's execution character set).
double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Every iteration runs `prepare` untimed, then `work` timed; the mean
// seconds of `work`. A `work` that returns false marks the run failed.
template <class Prepare, class Work>
double timed(benchmark::State& state, Prepare prepare, Work work)
{
    double total = 0.0;
    for (auto _ : state) {
        prepare();
        const double t0 = now();
        const bool ok = work();
        const double t1 = now();
        total += t1 - t0;
        state.SetIterationTime(t1 - t0);
        if (!ok) state.SkipWithError("the computation failed");
    }
    return total / static_cast<double>(state.iterations());
}

// The counter `name`: seconds / (times x the peer's seconds), when the peer ran.
void ratio_to(benchmark::State& state, const char* name, double seconds, int which, const char* peer,
              double times = 1.0)
{
    const auto p = peer_seconds().find({which, peer});
    if (p != peer_seconds().end()) state.counters[name] = seconds / (times * p->second);
}

std::vector<double> band_of(const Frame& f)
{
    const int ldab = f.kd + 1;
    std::vector<double> band(static_cast<std::size_t>(ldab) * f.n, 0.0);
    // Upper band storage: A(r, c) at ab(kd + 1 + r - c, c).
    for (int c = 1; c <= f.n; ++c)
        for (int r = c - (f.diag[c] - f.diag[c - 1]) + 1; r <= c; ++r)
            band[(f.kd + r - c) + static_cast<std::size_t>(ldab) * (c - 1)] = f.a[f.diag[c] - c + r - 1];
    return band;
}

void describe(benchmark::State& state, const Frame& f)
{
    state.counters["unknowns"] = f.n;
    state.counters["profile_terms"] = static_cast<double>(f.a.size());
    state.counters["half_band"] = f.kd;
    state.counters["profile_of_band"] = static_cast<double>(f.a.size()) / (static_cast<double>(f.kd + 1) * f.n);
}

void BM_Dpbtrf(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    const Frame& f = frame_of(which);
    const std::vector<double> band = band_of(f);
    std::vector<double> ab;
    const int ldab = f.kd + 1;
    const double per = timed(state, [&] { ab = band; }, [&] {
        int info = -1;
        dpbtrf_("U", &f.n, &f.kd, ab.data(), &ldab, &info);
        return info == 0;
    });
    peer_seconds()[{which, "factor"}] = per;
    describe(state, f);
    state.counters["GFLOP/s"] = f.flops / per * 1e-9;
}

void BM_FactorSkyline(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    const Frame& f = frame_of(which);
    std::vector<double> a, rpiv(f.n);
    std::vector<std::int32_t> first(f.n);
    numeric::SkylineBlocking blocking;   // second argument: a panel width to try
    if (state.range(1) > 0) blocking.panel = static_cast<int>(state.range(1));
    const double per = timed(state, [&] { a = f.a; }, [&] {
        const numeric::SkylineFactor r = numeric::factor_skyline(f.n, f.diag, a, rpiv, first, blocking);
        return r.status == numeric::SkylineStatus::factored && r.negative_pivots == 0;
    });
    describe(state, f);
    state.counters["GFLOP/s"] = f.flops / per * 1e-9;
    state.counters["flops"] = f.flops;
    ratio_to(state, "ratio_to_dpbtrf", per, which, "factor");
}

void BM_FactorSkylineColumns(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    const Frame& f = frame_of(which);
    std::vector<double> a, rpiv(f.n);
    std::vector<std::int32_t> first(f.n);
    const double per = timed(state, [&] { a = f.a; }, [&] {
        return numeric::factor_skyline_columns(f.n, f.diag, a, rpiv, first).status == numeric::SkylineStatus::factored;
    });
    state.counters["GFLOP/s"] = f.flops / per * 1e-9;
    ratio_to(state, "ratio_to_dpbtrf", per, which, "factor");
}

// range(0) the frame, range(1) 1 for a busy core beside the two threads.
void BM_FactorSkylineTeam(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    const bool busy = state.range(1) == 1;
    const Frame& f = frame_of(which);
    const std::vector<double> band = band_of(f);
    const int ldab = f.kd + 1;
    bool ok = true;
    for (auto _ : state) {
        std::vector<double> a, ab, rpiv(f.n);
        std::vector<std::int32_t> first(f.n);
        const auto kernel = bench::one_and_two(5, busy, [&](int threads) {
            a = f.a;
            const numeric::blas::SerialBlas serial;   // one thread means one, BLAS included
            numeric::SkylineBlocking blocking;
            blocking.threads = threads;
            const double t0 = now();
            ok = numeric::factor_skyline(f.n, f.diag, a, rpiv, first, blocking).status ==
                     numeric::SkylineStatus::factored && ok;
            return now() - t0;
        });
        const auto peer = bench::one_and_two(5, busy, [&](int threads) {
            ab = band;
            const numeric::blas::BlasThreads team(threads);
            int info = -1;
            const double t0 = now();
            dpbtrf_("U", &f.n, &f.kd, ab.data(), &ldab, &info);
            ok = info == 0 && ok;
            return now() - t0;
        });
        if (!ok) state.SkipWithError("a factorisation failed");
        state.SetIterationTime(kernel.second);
        auto& k = state.counters;
        k["fac_1_ms"] = 1e3 * kernel.first;
        k["fac_2_ms"] = 1e3 * kernel.second;
        k["dpbtrf_1_ms"] = 1e3 * peer.first;
        k["dpbtrf_2_ms"] = 1e3 * peer.second;
        char label[160];
        if (busy) {
            k["busy_x"] = kernel.second / kernel.first;
            k["dpbtrf_busy_x"] = peer.second / peer.first;
            std::snprintf(label, sizeof label, "busy_x %.3f (target <= 1.25; dpbtrf's %.3f), a core busy",
                          kernel.second / kernel.first, peer.second / peer.first);
        } else {
            k["gain"] = kernel.first / kernel.second;
            k["dpbtrf_gain"] = peer.first / peer.second;
            std::snprintf(label, sizeof label, "gain %.2f (target >= 1.3; dpbtrf's %.2f)", kernel.first / kernel.second,
                          peer.first / peer.second);
        }
        state.SetLabel(label);
    }
}

// Two read passes over the factor: the bound a solution can approach.
void BM_ReadFactorTwice(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    const std::vector<double>& a = frame_of(which).a;
    const double per = timed(state, [] {}, [&] {
        double s[8] = {};
        for (int pass = 0; pass < 2; ++pass) {
            std::size_t k = 0;
            for (; k + 8 <= a.size(); k += 8)
                for (int l = 0; l < 8; ++l) s[l] += a[k + l];
            for (; k < a.size(); ++k) s[0] += a[k];
        }
        benchmark::DoNotOptimize(s);
        return true;
    });
    peer_seconds()[{which, "read"}] = per;
    state.counters["GB/s"] = 2.0 * 8.0 * static_cast<double>(a.size()) / per * 1e-9;
}

void BM_Dpbtrs(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    const Frame& f = frame_of(which);
    std::vector<double> ab = band_of(f), b(f.n);
    const int ldab = f.kd + 1, one = 1;
    int info = -1;
    dpbtrf_("U", &f.n, &f.kd, ab.data(), &ldab, &info);
    peer_seconds()[{which, "solve"}] = timed(state, [&] { std::fill(b.begin(), b.end(), 1.0); }, [&] {
        dpbtrs_("U", &f.n, &f.kd, &one, ab.data(), &ldab, b.data(), &f.n, &info);
        return info == 0;
    });
}

void BM_SolveSkyline(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    const Frame& f = frame_of(which);
    std::vector<double> a = f.a, rpiv(f.n), b(f.n), y(f.n), x(f.n);
    std::vector<std::int32_t> first(f.n);
    numeric::factor_skyline(f.n, f.diag, a, rpiv, first);
    const double per = timed(state, [&] { std::fill(b.begin(), b.end(), 1.0); }, [&] {
        numeric::solve_skyline(f.n, f.diag, a, rpiv, first, b, y, x);
        benchmark::DoNotOptimize(x.data());
        return true;
    });
    ratio_to(state, "ratio_to_two_reads", per, which, "read");
    ratio_to(state, "ratio_to_dpbtrs", per, which, "solve");
}

// Eight or sixteen right-hand sides at once, as the eigen iterations solve
// them; the ratio is to as many single solutions of the peer.
template <int k>
void BM_SolveSkylineBlock(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    const Frame& f = frame_of(which);
    std::vector<double> a = f.a, rpiv(f.n), B(static_cast<std::size_t>(f.n) * k);
    std::vector<std::int32_t> first(f.n);
    numeric::factor_skyline(f.n, f.diag, a, rpiv, first);
    const double per = timed(state, [&] { std::fill(B.begin(), B.end(), 1.0); }, [&] {
        numeric::solve_skyline_block(f.n, f.diag, a, rpiv, first, Mat1<double>(B, f.n, k));
        benchmark::DoNotOptimize(B.data());
        return true;
    });
    ratio_to(state, k == 8 ? "ratio_to_8_dpbtrs" : "ratio_to_16_dpbtrs", per, which, "solve", k);
}

// Peers first: the kernel's rows report their ratios to them.
BENCHMARK(BM_Dpbtrf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_FactorSkyline)->Args({0, 0})->Args({1, 0})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_FactorSkylineColumns)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BM_ReadFactorTwice)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(BM_Dpbtrs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(BM_SolveSkyline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);
BENCHMARK(BM_SolveSkylineBlock<8>)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_SolveSkylineBlock<16>)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_FactorSkylineTeam)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"frame", "busy"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
