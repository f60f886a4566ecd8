// The elastic pushover of a 3-D tower: 9 x 9 bays of 600 cm, 34 storeys of
// 350 cm (3,400 free nodes, 20,400 unknowns), pushed by loads in x at its
// roof nodes in 50 load steps, every member elastic throughout, as an
// elasto-plastic run (analysis 3) through the driver as the console runner
// drives it. Against its bound in the same run: one factorisation of the
// same tangent plus as many solutions as the run makes, by CHOLMOD at its
// best (numeric/bench/cholmod_peer.h: the members' pattern or the nonzero
// one, AMD or METIS, the least time of each). The figure judged: run_x
// (target at most 1.3), the run timed after one whole run untimed, as
// the peer's times are medians of repeated runs. Argument 0: the run as
// the solver runs it (a step whose tangent is unchanged solves with the
// held factor); 1: every step assembles and factors
// (VARDO_FACTOR_REUSE=off); 2: Statrun started as a process on the same
// case, as the user runs it, timed from its start to its end (reading the
// case, every step, writing the results), against the same bound. The
// counters:
// run_s and bound_s, run_x the one over the other, the run's
// factorisations and solutions, its set-up (setup_s: reading the case,
// the order of the unknowns and the symbolic analysis), its load steps
// (steps_s) and the call that finishes it (finish_s), and the peer's
// factorisation and solution. One core (CHOLMOD's own loops take four
// threads unless the thread limit says one):
//   OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1 OMP_THREAD_LIMIT=1 build/bench/statcore_pushover_tower_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "numeric/bench/profile_bench.h"
#include "statsolve/core/bench/statrun_process.h"
#include "statsolve/core/members/elastic_members.h"
#include "statsolve/core/tests/statdrv_fixture.h"

namespace {

using namespace drvfix;

constexpr int BAYS = 9, STOREYS = 34, STEPS = 50;

// The tower's structure file: columns and beams of two steel sections,
// bases fixed; node (i, j, k) is 1 + i + 10 (j + 10 k).
std::string tower()
{
    const int line = BAYS + 1, floor = line * line, nodes = floor * (STOREYS + 1);
    auto id = [&](int i, int j, int k) { return 1 + i + line * (j + line * k); };
    std::ostringstream members;
    int m = 0;
    for (int k = 1; k <= STOREYS; ++k)
        for (int j = 0; j < line; ++j)
            for (int i = 0; i < line; ++i) {
                members << ++m << " " << id(i, j, k - 1) << " " << id(i, j, k) << " 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
                if (i + 1 < line) members << ++m << " " << id(i, j, k) << " " << id(i + 1, j, k) << " 2 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
                if (j + 1 < line) members << ++m << " " << id(i, j, k) << " " << id(i, j + 1, k) << " 2 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
            }
    std::ostringstream s;
    s << "1\ntower\n" << nodes << " 2 " << m << " " << floor << " 0 0\n";
    for (int k = 0; k <= STOREYS; ++k)
        for (int j = 0; j < line; ++j)
            for (int i = 0; i < line; ++i) s << id(i, j, k) << " " << 600 * i << " " << 600 * j << " " << 350 * k << " 0\n";
    for (int n = 1; n <= floor; ++n) s << n << " -1 -1 -1 -1 -1 -1\n";
    s << beam_line(20500.0, 250.0, 1.6e5) << beam_line(20500.0, 180.0, 2.4e5) << members.str();
    return s.str();
}

std::string roof_loads()
{
    const int floor = (BAYS + 1) * (BAYS + 1);
    std::ostringstream s;
    s << floor << "\n";
    for (int n = 1; n <= floor; ++n) s << floor * STOREYS + n << " 1.0 0 0 0 0 0\n";
    return s.str();
}

int count_of(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The members' unknowns as cliques of twelve (0: none), for the peer.
std::vector<std::int32_t> member_cliques(const statsolve::StaticRunState& r)
{
    const int n = statsolve::Parameter.n_unknown;
    std::vector<std::int32_t> cliques;
    for (int m = 1; m <= statsolve::Parameter.memb; ++m)
        for (int s = 1; s <= 12; ++s) {
            const int e = std::abs(r.members(m).end_unknown(s));
            cliques.push_back(e <= n ? e : 0);
        }
    return cliques;
}

void BM_ElasticPushoverTower(benchmark::State& state)
{
    if (state.range(0) == 1) setenv("VARDO_FACTOR_REUSE", "off", 1);
    else unsetenv("VARDO_FACTOR_REUSE");
    const testkit::TempDir scratch(testkit::reachable_base(), "pushover_tower_bench");
    const fs::path dir = scratch.path() / "case";
    StaticCase c;
    c.structure = tower();
    c.sload1 = roof_loads();
    // An empty stage after the loading: the call that finishes the run
    // takes no step, and the run's factorisations are read before it.
    c.loads = {{STEPS, 0.2}, {0, 0.0}};
    c.interval = 10;
    c.outputs = {"pd_s", "disp_s"};
    double run = 0.0, bound = 0.0, setup = 0.0, steps = 0.0, finish = 0.0, factor = 1e30, solve = 1e30;
    int factorisations = 0, solutions = 0, unknowns = 0;
    pbench::Skyline k;
    std::vector<std::int32_t> cliques;
    // One run of the case from its set-up to its last step; false when a
    // part of it failed (the state says which).
    auto one_run = [&] {
        fs::remove_all(dir);
        fs::create_directories(dir);
        reset_all();
        write_static_case(dir, c, 3);
        const double t0 = pbench::now();
        Window w(3);
        w.setup();
        if (w.error != 0) {
            state.SkipWithError("set-up failed");
            return false;
        }
        setup = pbench::now() - t0;
        unknowns = statsolve::Parameter.n_unknown;
        // The tangent the first step assembles, unfactored, for the peer:
        // outside the run's time.
        statsolve::StaticRunState& r = statsolve::Static_run;
        k.n = statsolve::Parameter.n_unknown;
        k.order = r.skyline_order;
        k.diag.assign(r.skyline_address.begin(), r.skyline_address.begin() + k.n + 1);
        k.a.assign(static_cast<std::size_t>(statsolve::Parameter.n_skyline), 0.0);
        statsolve::ASSEMBLE_TANGENT_STATIC(k.a, k.layout(), r.members, statsolve::Parameter.memb, r.member_matrix);
        cliques = member_cliques(r);
        const double t1 = pbench::now();
        w.run(STEPS, 1);
        steps = pbench::now() - t1;
        factorisations = r.factorisations;
        const double t2 = pbench::now();
        w.run(STEPS);
        finish = pbench::now() - t2;
        if (w.error != 0 || w.counter != STEPS) {
            state.SkipWithError("the run failed");
            return false;
        }
        run = setup + steps + finish;
        solutions = count_of(read_file(dir / "SOUTPUT"), " Iteration No.");
        statsolve::Static_run.reset();
        return true;
    };
    // The peer is timed warm, the median of repeated runs; the run is timed
    // warm too, after one whole run untimed. The first run of a process
    // touches its memory for the first time, and on a virtual machine whose
    // host has taken the guest's idle memory back that costs milliseconds a
    // megabyte, several times the run's own set-up.
    // Statrun as a process on a fresh copy of the case: its wall time.
    const bool process = state.range(0) == 2;
    auto process_run = [&] {
        fs::remove_all(dir);
        fs::create_directories(dir);
        write_static_case(dir, c, 3);
        const double seconds = statbench::run_statrun(dir);
        if (seconds < 0.0) {
            state.SkipWithError("Statrun failed");
            return false;
        }
        run = seconds;
        return true;
    };
    if (!one_run()) return;
    if (process && !process_run()) return;
    for (auto _ : state) {
        if (!one_run()) return;
        if (process && !process_run()) return;
        const cpeer::Best best = cpeer::best_of(
            cpeer::members_matrix(k.n, numeric::SkylineCliques{cliques, 12}, k.layout(), k.a), 3);
        if (!best.ok) state.SkipWithError("CHOLMOD failed");
        factor = best.factor_seconds;
        solve = best.solve_seconds;
        state.SetLabel("peer: factor " + best.factor_variant.name() + ", solve " + best.solve_variant.name());
        bound = factor + solutions * solve;
        state.SetIterationTime(run);
    }
    unsetenv("VARDO_FACTOR_REUSE");
    state.counters["unknowns"] = unknowns;
    state.counters["run_s"] = run;
    state.counters["bound_s"] = bound;
    state.counters["run_x"] = run / bound;
    state.counters["setup_s"] = setup;
    state.counters["steps_s"] = steps;
    state.counters["finish_s"] = finish;
    state.counters["peer_factor_s"] = factor;
    state.counters["peer_solve_ms"] = 1e3 * solve;
    state.counters["factorisations"] = factorisations;
    state.counters["solutions"] = solutions;
}

BENCHMARK(BM_ElasticPushoverTower)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
