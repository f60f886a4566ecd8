// Speed of the console solvers on a generated frame of 6,000 unknowns
// (9 x 9 bays, 10 storeys, every free node with six unknowns): the lowest
// 20 modes by block iteration and 2,000 linear time steps, and as the peer
// LAPACK's dsygvx on the same stiffness and mass, held dense. Where CHOLMOD
// was found, also Stepsolve's linear Newmark step on the 20,400 unknowns of
// the 9 x 9 bay, 34-storey frame, in the solver's own order of the
// unknowns, against its bound in the same run: one CHOLMOD solution of the
// same effective matrix plus one product with it by CHOLMOD at its best
// (numeric/bench/cholmod_peer.h). Beside Dynsolve's in the eigen benchmark,
// the block iteration's 20 modes of a frame of 6,000 unknowns (5 x 5
// columns, 40 storeys, lumped masses) in the solver's own order, against
// ARPACK at its best (numeric/bench/arpack_peer.h) after every run:
// ratio_to_best. One core (CHOLMOD's own loops take four threads unless the
// thread limit says one):
//   OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1 OMP_THREAD_LIMIT=1 taskset -c 14 build/bench/consolesolvers_solver_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "consolesolvers/common/member_matrices.h"
#include "consolesolvers/common/records.h"
#include "consolesolvers/common/skyline.h"
#include "consolesolvers/modesolve/block_iteration.h"
#include "consolesolvers/stepsolve/dynamic_load.h"
#include "consolesolvers/stepsolve/newmark.h"
#include "platform/recio/recio.h"
#include "../tests/test_support.h"
#include "numeric/bench/arpack_peer.h"
#include "numeric/bench/busy_core.h"
#ifdef VARDO_BENCH_CHOLMOD
#include "numeric/bench/profile_bench.h"
#endif

namespace {

const contest::Model& frame()
{
    static const contest::Model m = contest::frame(9, 9, 10);
    return m;
}

// Both solvers take the skyline mass with consistent member masses: with
// their rotary inertia the dense peer gets a definite mass matrix.

void BM_BlockIteration20Modes(benchmark::State& st)
{
    const contest::Model& m = frame();
    const int n = m.parameter.n_unknown, ns = m.parameter.n_skyline;
    const int nroot = 20, nc = std::min(2 * nroot, nroot + 8), nnc = nc * (nc + 1) / 2;
    const std::vector<double> K0 = contest::skyline_stiffness(m);
    const std::vector<double> M = contest::mass_store(m, 1, 1);
    std::vector<double> K, lambda(nc), R(static_cast<std::size_t>(n) * nc), t(n), r(n), AR(nnc), BR(nnc),
        Q(nc * nc), Dv(nc), rho(nc), rw(nc), inv(n), work(n), b(n), X(static_cast<std::size_t>(n) * nc);
    std::vector<int32_t> mtop(n);
    int status = 0;
    for (auto _ : st) {
        K = K0;
        int unit = 0;
        con::BLOCK_ITERATION_CON(K, M, m.D, lambda, Mat1<double>(R, n, nc), t, r, AR, BR, Mat1<double>(Q, nc, nc),
                                 Dv, rho, rw, n, ns, ns, nroot, 1e-8, nc, nnc, 100, 1, status, 1, unit, inv, mtop,
                                 work, b, Mat1<double>(X, n, nc));
        recio::close(unit, recio::Dispose::Delete);
    }
    st.counters["unknowns"] = n;
    st.counters["profile_terms"] = ns;
    st.counters["status"] = status;
    st.counters["lambda1"] = lambda[0];
    st.counters["lambda20"] = lambda[19];
}

// Modesolve's block iteration of nroot modes on the frame of 5 x 5
// columns and 40 storeys in the solver's own order, and the peer's model
// of the same frame in its own numbering.
class ModesolveFrame {
public:
    explicit ModesolveFrame(int nroot_) : nroot(nroot_)
    {
        static const contest::Model numbered = contest::frame(4, 4, 40);
        m = numbered;
        con::SKYLINE_HEIGHTS_CON(m.D, m.parameter, m.members, m.order);
        n = m.parameter.n_unknown;
        ns = m.parameter.n_skyline;
        nc = std::min(2 * nroot, nroot + 8);
        nnc = nc * (nc + 1) / 2;
        K0 = contest::skyline_stiffness(m);
        M = contest::mass_store(m, 1, 0);
        peer_K = contest::skyline_stiffness(numbered);
        cliques = con::member_cliques(numbered.parameter, numbered.members);
        peer_model = apeer::Model{n, numbered.D, peer_K, M, numeric::SkylineCliques{cliques, 12}};
        lambda.resize(nc);
        R.resize(static_cast<std::size_t>(n) * nc);
        X.resize(R.size());
        for (auto* v : {&t, &r, &inv, &work, &b}) v->resize(n);
        AR.resize(nnc);
        BR.resize(nnc);
        Q.resize(static_cast<std::size_t>(nc) * nc);
        for (auto* v : {&Dv, &rho, &rw}) v->resize(nc);
        mtop.resize(n);
    }
    // One run at tolerance 1e-10; its seconds.
    double iterate()
    {
        K = K0;
        int unit = 0;
        const double t0 = num::bench::monotonic_seconds();
        con::BLOCK_ITERATION_CON(K, M, m.layout(), lambda, Mat1<double>(R, n, nc), t, r, AR, BR,
                                 Mat1<double>(Q, nc, nc), Dv, rho, rw, n, ns, n, nroot, 1e-10, nc, nnc, 500, 1, status,
                                 0, unit, inv, mtop, work, b, Mat1<double>(X, n, nc));
        const double seconds = num::bench::monotonic_seconds() - t0;
        recio::close(unit, recio::Dispose::Delete);
        return seconds;
    }
    int nroot, n = 0, ns = 0, nc = 0, nnc = 0, status = 0;
    contest::Model m;
    apeer::Model peer_model;
    std::vector<double> K0, M, peer_K, K, lambda, R, X, t, r, inv, work, b, AR, BR, Q, Dv, rho, rw;
    std::vector<int32_t> cliques, mtop;
};

// The block iteration of Modesolve against the best ARPACK run, both at
// their tolerances of the eigen benchmark (1e-10 and 1e-12), the peers run
// right after each solution. The figure judged: ratio_to_best (target at
// most 1.5).
void BM_BlockIterationAgainstArpack(benchmark::State& st)
{
    ModesolveFrame f(static_cast<int>(st.range(0)));
    // Both timed warm, as in the eigen benchmark: one run of each untimed
    // first. The first run of a process pays for what the process meets
    // first (the BLAS's work buffers, the kernel's work arrays, memory
    // touched for the first time), which only the side that runs first
    // would pay.
    apeer::Best peer;
    double seconds = f.iterate();
    (void)apeer::best_of(f.peer_model, f.nroot);
    for (auto _ : st) {
        seconds = f.iterate();
        st.SetIterationTime(seconds);
        st.PauseTiming();
        peer = apeer::best_of(f.peer_model, f.nroot);
        st.ResumeTiming();
    }
    double worst = 0.0;
    for (int k = 0; k < f.nroot; ++k)
        worst = std::max(worst, std::abs(f.lambda[k] - peer.fastest().lambda[k]) / peer.fastest().lambda[k]);
    st.SetLabel("best peer: ARPACK over " + peer.fastest().name);
    st.counters["unknowns"] = f.n;
    st.counters["status"] = f.status;
    st.counters["seconds"] = seconds;
    st.counters["best_seconds"] = peer.fastest().seconds;
    st.counters["ratio_to_best"] = seconds / peer.fastest().seconds;
    st.counters["eigenvalue_difference"] = worst;
}

// The same block iteration on one thread on quiet cores against a team of two beside a
// busy loop on one of its two cores, and the peer, ARPACK at its best on one
// thread (over LAPACK's band factor: CHOLMOD's loops would take both
// threads), quiet and beside the same loop (bench::busy_team_row says what
// each counter is; busy_x is the figure judged, at most 1.25). Two cores:
//   OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=2 OMP_THREAD_LIMIT=2 taskset -c 13,14 build/bench/consolesolvers_solver_bench
//     --benchmark_filter=TeamBusy
void BM_BlockIterationTeamBusy(benchmark::State& st)
{
    ModesolveFrame f(static_cast<int>(st.range(0)));
    bench::busy_team_row(st, f.lambda, [&] { return f.iterate(); },
                         [&] { return apeer::best_of(f.peer_model, f.nroot).fastest().seconds; });
}

void BM_LapackDsygvx20Modes(benchmark::State& st)
{
    const contest::Model& m = frame();
    const int n = m.parameter.n_unknown;
    const std::vector<double> K = contest::dense_from_skyline(contest::skyline_stiffness(m), m.D, n);
    const std::vector<double> M = contest::dense_from_skyline(contest::mass_store(m, 1, 1), m.D, n);
    std::vector<double> w, Z;
    bool ok = false;
    for (auto _ : st) ok = contest::lapack_dsygvx(n, K, M, 1, 20, w, Z);
    st.counters["unknowns"] = n;
    st.counters["ok"] = ok;
    st.counters["lambda1"] = w.empty() ? 0.0 : w[0];
    st.counters["lambda20"] = w.size() < 20 ? 0.0 : w[19];
}

// A linear run of `steps` steps of 0.01 s (average acceleration), Rayleigh
// damping of 2 % at the circular frequencies w1 and w2, under a sine of
// 300 in x decaying by `decay` a second, the wave stored in `m`.
struct LinearRun {
    con::NewmarkRecord p;
    con::DynamicLoadRecord record;
};

LinearRun linear_run(con::DynamicModel& m, int steps, double w1, double w2, double decay)
{
    const double dt = 0.01;
    LinearRun r;
    // The solver runs the whole steps of t1 + t2: steps dt is the count.
    con::SET_NEWMARK_P_CON(r.p, 0.0, steps * dt, 0.0, 0.0, 0.0, 0.0, dt, 0.25, 0.0, 0, 0.0, 0, 1, 2);
    double a0 = 0.0, a1 = 0.0;
    con::rayleigh(3, 0.02, 0.02, w1, w2, a0, a1);
    r.p.bet2_1 = a0;
    r.p.bet2_2 = a1;
    r.record.load_d = {1, 0, 0};
    r.record.n_load_dynamic = steps;
    r.record.dt_load_dynamic = {dt, 0.0, 0.0};
    m.load_dynamic.assign(3 * static_cast<std::size_t>(steps), 0.0);
    for (int k = 1; k <= steps; ++k)
        m.waves(steps)(1, k) = 300.0 * std::sin(2.0 * 3.14159 * 1.3 * k * dt) * std::exp(-decay * k * dt);
    return r;
}

void BM_Newmark2000Steps(benchmark::State& st)
{
    const contest::Model& base = frame();
    const con::ParameterRecord& parameter = base.parameter;
    con::DynamicModel m = contest::dynamic_model(base);

    LinearRun run = linear_run(m, 2000, 8.0, 40.0, 0.05);
    con::NewmarkRecord& p = run.p;
    con::DynamicLoadRecord& record = run.record;

    con::StepState state;
    const con::ResultUnits none;
    double max_disp = 0.0;
    int node = 0, status = 0;
    for (auto _ : st) {
        state.allocate(parameter.n_unknown, parameter.n_skyline, parameter.n_point, parameter.n_member);
        con::BUILD_EFFECTIVE_MATRIX_CON(2, m, state, parameter, p, record, status);
        for (int i = 1; i <= p.n_step_total; ++i)
            con::NEWMARK_STEP_CON(i, m, state, parameter, p, record, none, 1, max_disp, node, status);
    }
    st.counters["unknowns"] = parameter.n_unknown;
    st.counters["steps"] = p.n_step_total;
    st.counters["status"] = status;
    st.counters["max_disp"] = max_disp;
    if (p.n_step_total != 2000) st.SkipWithError("the run takes another count of steps");
}

#ifdef VARDO_BENCH_CHOLMOD
// The step of a frame of 20,400 unknowns; argument 0 in the solver's own
// order, 1 in the numbered order the unknowns have in the files: what the
// order gains, as Stepsolve stepped before it ordered its unknowns. Its
// set-up now always orders them, so only VARDO_SKYLINE_ORDER=numbered
// steps in that numbering. The counters: the step, its solution and the
// bound in ms; the figure judged, step_x, the median step over the bound
// (target at most 1.2).
void BM_NewmarkStepFrame20400(benchmark::State& st)
{
    const contest::Model base = contest::frame(9, 9, 34);
    con::ParameterRecord parameter = base.parameter;
    con::DynamicModel m = contest::dynamic_model(base);
    // The solver's own order, as Stepsolve's set-up takes it.
    if (st.range(0) == 0) con::SKYLINE_HEIGHTS_CON(m.D, parameter, m.members, m.order);

    LinearRun run = linear_run(m, 40, 2.0, 10.0, 0.0);
    con::NewmarkRecord& p = run.p;
    con::DynamicLoadRecord& record = run.record;
    const double a0 = p.bet2_1;

    // The effective matrix as the set-up assembles it, unfactored, for the peer.
    pbench::Skyline eff;
    eff.n = parameter.n_unknown;
    eff.order = m.order;
    eff.diag.assign(m.D.begin(), m.D.begin() + parameter.n_unknown + 1);
    eff.a.assign(static_cast<std::size_t>(parameter.n_skyline), 0.0);
    con::ASSEMBLE_NODE_MASS_CON(2, 1.0 + a0 * p.delta_dt, eff.a, m, parameter);
    con::ASSEMBLE_MEMBER_STIFFNESS_SCALED_CON(2, eff.a, m.members, parameter.n_member, m.stiffness, p, m.layout());
    // The peer at its best (numeric/bench/cholmod_peer.h): the least
    // solution of CHOLMOD on the members' pattern and on the nonzero one,
    // with AMD and with METIS, and the least product (one per pattern: the
    // order does not change it).
    const std::vector<int32_t> cliques = con::member_cliques(parameter, m.members);
    const cpeer::Matrix A = cpeer::members_matrix(eff.n, numeric::SkylineCliques{cliques, 12}, eff.layout(), eff.a);
    const cpeer::Best best = cpeer::best_of(A, 3);
    if (!best.ok) st.SkipWithError("CHOLMOD failed");
    const double solve = best.solve_seconds;
    double product = 1e30;
    for (const cpeer::Pattern pattern : {cpeer::Pattern::members, cpeer::Pattern::nonzeros}) {
        cpeer::Cholmod c(A, {pattern, CHOLMOD_AMD});
        product = std::min(product, cpeer::median_seconds(9, [&] { c.product(); }));
    }

    con::StepState state;
    const con::ResultUnits none;
    double max_disp = 0.0;
    int node = 0, status = 0;
    std::vector<double> times;
    for (auto _ : st) {
        state.allocate(parameter.n_unknown, parameter.n_skyline, parameter.n_point, parameter.n_member);
        con::BUILD_EFFECTIVE_MATRIX_CON(2, m, state, parameter, p, record, status);
        for (int i = 1; i <= p.n_step_total; ++i) {
            const double t0 = pbench::now();
            con::NEWMARK_STEP_CON(i, m, state, parameter, p, record, none, 1, max_disp, node, status);
            times.push_back(pbench::now() - t0);
        }
        std::sort(times.begin(), times.end());
        st.SetIterationTime(times[times.size() / 2]);
    }
    const double own_solve = pbench::median_seconds(9, [] {}, [&] {
        con::SKYLINE_SOLVE_CON(parameter.n_unknown, m.layout(), state.skyline, state.inv, state.mtop, state.y,
                               state.r, state.a_new);
    });
    const double step = times[times.size() / 2];
    st.counters["unknowns"] = parameter.n_unknown;
    st.counters["profile_terms"] = parameter.n_skyline;
    st.counters["status"] = status;
    st.counters["step_ms"] = 1e3 * step;
    st.counters["solution_ms"] = 1e3 * own_solve;
    st.counters["bound_ms"] = 1e3 * (solve + product);
    st.counters["step_x"] = step / (solve + product);
    st.counters["peer_solve_ms"] = 1e3 * solve;
    st.counters["peer_product_ms"] = 1e3 * product;
    st.SetLabel("peer: solve " + best.solve_variant.name());
}
#endif

}  // namespace

#ifdef VARDO_BENCH_CHOLMOD
BENCHMARK(BM_NewmarkStepFrame20400)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
#endif
BENCHMARK(BM_BlockIteration20Modes)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_BlockIterationAgainstArpack)->Arg(20)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_BlockIterationTeamBusy)->Arg(20)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Newmark2000Steps)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_LapackDsygvx20Modes)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
