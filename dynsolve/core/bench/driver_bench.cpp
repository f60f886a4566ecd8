// SUBMAIN_DYNAMIC on a generated elastic space frame: a 10 x 10 bay grid of
// beams and columns, eight storeys, 5,808 unknowns, under a ground motion
// in X, written as a case folder and run in chunks as the window layer
// runs it; disp_d is written at every step.
//   linear (IANAL 7):        2,000 steps
//   iterative (IANAL 9):       200 steps (equilibrium iteration per step)
// and the console solver Stepsolve of the same build on the same linear
// case, as a process (its wall time), when it is built beside the benchmark.
// Where CHOLMOD was found, also the linear step of the 9 x 9 bay, 34-storey
// frame (20,400 unknowns), chunk by chunk of 10 steps as the window layer
// calls them, against its bound in the same run: one solution of the same
// effective matrix plus one product with it by CHOLMOD at its best
// (numeric/bench/cholmod_peer.h); and the whole 500-step time history of
// that frame, by the dynamic core and by Stepsolve, against one
// factorisation plus 500 such steps. One core (CHOLMOD's own loops take
// four threads unless the thread limit says one):
//   OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1 OMP_THREAD_LIMIT=1 build/bench/dyncore_driver_bench
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "casehub/control_data.h"
#include "dynsolve/core/bench/bench_case.h"
#include "structure/casefiles/case_files.h"
#include "structure/control/control_data.h"
#include "structure/control/control_record.h"
#include "structure/control/newmark_record.h"
#include "dynsolve/core/driver/run_record.h"
#include "dynsolve/core/driver/submain_dynamic.h"
#include "structure/globals.h"
#include "structure/casefiles/output_codes.h"
#include "structure/model/model_records.h"
#include "dynsolve/core/results/result_files.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "dynsolve/core/step/effective_matrix.h"
#include "structure/model/model_globals.h"
#ifdef VARDO_BENCH_CHOLMOD
#include "numeric/bench/profile_bench.h"
#endif

namespace {

namespace fs = std::filesystem;

constexpr int BAYS = 10, STOREYS = 8;

using testkit::write_file;

using bench_case::write_control;

std::string record(const std::string& kind, const std::string& name, bool in)
{
    std::string r = "||";
    r += in ? ' ' : '*';
    r += "||" + text::fixed(kind, 6) + "||" + text::fixed(name, 50) + "||";
    r += in ? '*' : ' ';
    return text::fixed(r + text::fixed("bench", 20), 120) + "\n";
}

// The dynamic stage's length t2 for a run of `steps` steps: the solvers
// run the whole steps of t1 + t2, a quotient within rounding of a whole
// number taken as that number, so steps dt gives the count whatever the
// six digits of dcalcl round it to.
float length_of(int steps, float dt) { return float(steps * double(dt)); }

// The case folder; returns the control file's path.
fs::path write_frame_case(const fs::path& dir, int analysis, int steps, int bays = BAYS, int storeys = STOREYS)
{
    fs::create_directories(dir);
    const int per_floor = (bays + 1) * (bays + 1);
    const int nodes = per_floor * (storeys + 1);
    const int columns = per_floor * storeys, beams = 2 * bays * (bays + 1) * storeys;
    auto id = [&](int x, int y, int z) { return 1 + x + (bays + 1) * (y + (bays + 1) * z); };
    std::ostringstream s;
    s << "1\ngenerated frame\n" << nodes << " 2 " << columns + beams << " " << per_floor << " 0 0\n";
    for (int z = 0; z <= storeys; ++z)
        for (int y = 0; y <= bays; ++y)
            for (int x = 0; x <= bays; ++x) s << id(x, y, z) << " " << 600 * x << " " << 600 * y << " " << 350 * z << " 0\n";
    for (int n = 1; n <= per_floor; ++n) s << n << " -1 -1 -1 -1 -1 -1\n";
    s << "1 20500 7880 200 50000 60000 60000 0 0 0 0 8000 60000 60000 0\n";
    s << "1 20500 7880 120 20000 80000 30000 0 0 0 0 6000 80000 80000 0\n";
    int m = 0;
    for (int z = 0; z < storeys; ++z)
        for (int y = 0; y <= bays; ++y)
            for (int x = 0; x <= bays; ++x) s << ++m << " " << id(x, y, z) << " " << id(x, y, z + 1) << " 1 0 0 0 0 0 0 0 0 0\n";
    for (int z = 1; z <= storeys; ++z)
        for (int y = 0; y <= bays; ++y)
            for (int x = 0; x < bays; ++x) {
                s << ++m << " " << id(x, y, z) << " " << id(x + 1, y, z) << " 2 0 0 0 0 0 0 0 0 0\n";
                s << ++m << " " << id(y, x, z) << " " << id(y, x + 1, z) << " 2 0 0 0 0 0 0 0 0 0\n";
            }
    write_file(dir / "struct.dat", s.str());
    std::ostringstream mass;
    mass << nodes - per_floor << "\n";
    for (int n = per_floor + 1; n <= nodes; ++n) mass << n << " 300 300\n";
    write_file(dir / "mass.dat", mass.str());

    const float dt = 0.005f;
    write_control(dir / "dcontl.dat", std::vector<int32_t>(32, 0), std::vector<float>(63, 0.0f));
    write_control(dir / "dcalcl.dat", {1, 0, 0, 2, 10, 0, 0}, {length_of(steps, dt), dt, 200.0f, 0, 0, 1.0f, 1e-6f, 0, 0, 0, 0, 0});
    std::vector<int32_t> out(22, 0);
    out[0] = 1;
    write_control(dir / "doutcl.dat", out, {0.0f, 1.0e6f});
    write_control(dir / "damp.dat", {0, 3, 0, 1, 2}, {0.02f, 0.02f, 0, 0, 0, 0.02f, 0.02f, 0, 0, 0});
    write_file(dir / "omeg_d.dat", "     2\n modes\n1 6.0 0 0 0 0 0\n2 18.0 0 0 0 0 0\n"
                              "     2\n modes\n1 6.0 0 0 0 0 0\n2 18.0 0 0 0 0 0\n");
    std::ostringstream wave;
    wave << "sine wave\n4000 0.005\n";
    for (int k = 0; k < 4000; ++k) wave << std::sin(0.05 * k) << "\n";
    write_file(dir / "xeathf.dat", wave.str());

    std::string ctl = text::fixed("||T||      ||bench", 120) + "\n";
    for (const char* k : {"struct", "mass", "dcontl", "dcalcl", "damp", "doutcl", "omeg_d", "xeathf"})
        ctl += record(k, std::string(k) + ".dat", true);
    for (const char* k : {"disp_d", "T_Eign"}) ctl += record(k, std::string(k) + ".dat", false);
    std::ostringstream head;
    head.width(8);
    head << std::count(ctl.begin(), ctl.end(), '\n');
    write_file(dir / "case.ctl", head.str() + "\n" + ctl);
    setenv("TMP", dir.string().c_str(), 1);
    write_file(dir / "vardosys.xxx", "       " + std::to_string(analysis) + "\n" + (dir / "case.ctl").string() + "\n");
    return dir / "case.ctl";
}

void run_frame(benchmark::State& state, int analysis, int steps)
{
    const testkit::TempDir scratch(testkit::reachable_base(), "driver_bench_case");
    const fs::path dir = scratch.path() / "case";
    fs::remove_all(dir);
    const fs::path ctl = write_frame_case(dir, analysis, steps);
    for (auto _ : state) {
        bench_case::History run(analysis);
        if (!run.set_up(ctl)) {
            state.SkipWithError("set-up failed");
            return;
        }
        state.counters["unknowns"] = dyn::Parameter_C.n_unknown;
        state.counters["skyline_terms"] = dyn::Parameter_C.n_skyline;
        while (run.finished == 0 && run.advance(50)) {
        }
        if (run.error != 0) state.SkipWithError("a step failed");
        // The count the run took, from the case as the solver read it.
        state.counters["steps"] = dyn::Newmark_P.nn_step;
        if (dyn::Newmark_P.nn_step != steps) state.SkipWithError("the case runs another count of steps");
    }
    fs::remove_all(dir);
}

void BM_LinearFrame2000Steps(benchmark::State& state) { run_frame(state, 7, 2000); }

void BM_StepsolveFrame2000Steps(benchmark::State& state)
{
    const fs::path program = fs::canonical("/proc/self/exe").parent_path().parent_path() / "bin" / "Stepsolve";
    if (!fs::exists(program)) {
        state.SkipWithError("Stepsolve is not built");
        return;
    }
    const testkit::TempDir scratch(testkit::reachable_base(), "stepsolve_bench_case");
    const fs::path dir = scratch.path() / "case";
    fs::remove_all(dir);
    write_frame_case(dir, 7, 2000);
    for (auto _ : state) {
        timespec start{}, end{};
        clock_gettime(CLOCK_MONOTONIC, &start);
        const int status = testkit::run_in_folder(program, dir);
        clock_gettime(CLOCK_MONOTONIC, &end);
        state.SetIterationTime(double(end.tv_sec - start.tv_sec) + 1e-9 * double(end.tv_nsec - start.tv_nsec));
        if (status != 0) state.SkipWithError("Stepsolve failed");
    }
    fs::remove_all(dir);
}
void BM_IterativeFrame200Steps(benchmark::State& state) { run_frame(state, 9, 200); }

#ifdef VARDO_BENCH_CHOLMOD
// The order of the unknowns for one benchmark: the solver's own, or the
// numbered order the unknowns have in the files.
struct OrderSwitch {
    explicit OrderSwitch(bool numbered)
    {
        if (numbered) setenv("VARDO_SKYLINE_ORDER", "numbered", 1);
        else unsetenv("VARDO_SKYLINE_ORDER");
    }
    ~OrderSwitch() { unsetenv("VARDO_SKYLINE_ORDER"); }
};

// The effective matrix of segment 1 as the set-up just run assembles it,
// unfactored, for the peer.
pbench::Skyline segment_one_effective_matrix()
{
    const dyn::ParameterC& p = dyn::Parameter_C;
    pbench::Skyline eff;
    eff.n = p.n_unknown;
    eff.order = dyn::Run.SKYLINE_ORDER;
    eff.diag.assign(dyn::Run.SKYLINE_DIAG.begin(), dyn::Run.SKYLINE_DIAG.begin() + p.n_unknown + 1);
    eff.a.assign(static_cast<std::size_t>(p.n_skyline), 0.0);
    dyn::ASSEMBLE_NODE_MASS(1, eff.a, dyn::Node_data, p.node, Vec1<const double>(dyn::Run.NODE_MASS_COPY),
                            dyn::Newmark_P, dyn::Run.skyline());
    dyn::ASSEMBLE_MEMBER_STIFFNESS(1, eff.a, dyn::Member_data, p.memb, dyn::Member_matrix, dyn::Newmark_P,
                                   dyn::Run.skyline());
    return eff;
}

// The peer at its best on that matrix (numeric/bench/cholmod_peer.h): the
// least factorisation and the least solution of CHOLMOD on the members'
// pattern and on the nonzero one, with AMD and with METIS, and the least
// product with the matrix (one per pattern: the order does not change it).
struct PeerTimes {
    double factor = 0.0, solve = 0.0, product = 0.0;
    std::string factor_variant, solve_variant;
    bool ok = false;
};
PeerTimes best_peer(const pbench::Skyline& eff)
{
    const dyn::ParameterC& p = dyn::Parameter_C;
    std::vector<int32_t> cliques(12 * static_cast<std::size_t>(std::max(p.memb, 0)), 0);
    for (int m = 1; m <= p.memb; ++m)
        for (int s = 1; s <= 12; ++s) {
            const int e = std::abs(dyn::Member_data(m).end_unknown(s));
            cliques[12 * static_cast<std::size_t>(m - 1) + static_cast<std::size_t>(s - 1)] = e <= p.n_unknown ? e : 0;
        }
    const cpeer::Matrix A = cpeer::members_matrix(eff.n, numeric::SkylineCliques{cliques, 12}, eff.layout(), eff.a);
    const cpeer::Best best = cpeer::best_of(A, 3);
    PeerTimes t{best.factor_seconds, best.solve_seconds, 1e30, best.factor_variant.name(), best.solve_variant.name(),
                best.ok};
    for (const cpeer::Pattern pattern : {cpeer::Pattern::members, cpeer::Pattern::nonzeros}) {
        cpeer::Cholmod c(A, {pattern, CHOLMOD_AMD});
        t.product = std::min(t.product, cpeer::median_seconds(9, [&] { c.product(); }));
    }
    return t;
}

void peer_counters(benchmark::State& state, const PeerTimes& peer)
{
    state.counters["peer_factor_s"] = peer.factor;
    state.counters["peer_solve_ms"] = 1e3 * peer.solve;
    state.counters["peer_product_ms"] = 1e3 * peer.product;
    state.SetLabel("peer: factor " + peer.factor_variant + ", solve " + peer.solve_variant);
}

// The linear step (argument 0 in the solver's own order, 1 in the
// numbered order the unknowns have in the files: what the order gains;
// the set-up always orders the unknowns, so only VARDO_SKYLINE_ORDER=
// numbered steps in that numbering) against
// its bound, one solution and one product of the best peer. The figure
// judged: step_x, the median step over the bound (target at most 1.2).
void BM_LinearStepFrame20400(benchmark::State& state)
{
    const OrderSwitch order(state.range(0) == 1);
    const fs::path dir = fs::current_path() / "driver_bench_step_case";
    fs::remove_all(dir);
    const int steps = 101;
    const fs::path ctl = write_frame_case(dir, 7, steps, 9, 34);
    bench_case::History run(7);
    if (!run.set_up(ctl)) {
        state.SkipWithError("set-up failed");
        return;
    }
    const dyn::ParameterC& p = dyn::Parameter_C;
    const PeerTimes peer = best_peer(segment_one_effective_matrix());
    if (!peer.ok) state.SkipWithError("CHOLMOD failed");
    std::vector<double> per_step;
    for (auto _ : state) {
        while (run.finished == 0 && run.error == 0) {
            const double t0 = pbench::now();
            run.advance(10);
            per_step.push_back((pbench::now() - t0) / 10);
        }
        if (run.error != 0) state.SkipWithError("a step failed");
        std::sort(per_step.begin(), per_step.end());
        state.SetIterationTime(per_step[per_step.size() / 2]);
    }
    const double step = per_step[per_step.size() / 2];
    state.counters["unknowns"] = p.n_unknown;
    state.counters["profile_terms"] = p.n_skyline;
    state.counters["step_ms"] = 1e3 * step;
    state.counters["bound_ms"] = 1e3 * (peer.solve + peer.product);
    state.counters["step_x"] = step / (peer.solve + peer.product);
    peer_counters(state, peer);
    fs::remove_all(dir);
}
BENCHMARK(BM_LinearStepFrame20400)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The whole linear time history of the frame of 20,400 unknowns, 500
// steps, disp_d written at every step: argument 0 the dynamic core from
// its set-up to its last step, chunk by chunk of 10 as the window layer
// calls it; 1 the console solver Stepsolve of the same build as a process
// on the same case. Against the bound of the same run: one factorisation
// of the effective matrix plus, for every step, one solution and one
// product with it, each the best peer's. The figure judged: run_x, run_s
// over bound_s (target at most 1.2), the history timed after one
// untimed; steps, the count the case runs (the solvers' rule, read back
// from the set-up, and the steps disp_d holds after the run); the dynamic
// core's set-up (setup_s: reading the case, the order and the analysis,
// the element set-up) and the peer's factorisation, solution and product.
void BM_LinearHistoryFrame20400(benchmark::State& state)
{
    const bool console = state.range(0) == 1;
    const fs::path program = fs::canonical("/proc/self/exe").parent_path().parent_path() / "bin" / "Stepsolve";
    if (console && !fs::exists(program)) {
        state.SkipWithError("Stepsolve is not built");
        return;
    }
    const int steps = 500;
    const fs::path dir = fs::current_path() / "driver_bench_history_case";
    fs::remove_all(dir);
    const fs::path ctl = write_frame_case(dir, 7, steps, 9, 34);
    bench_case::History history(7);
    double run = 0.0, setup = 0.0;
    auto set_up = [&] { return history.set_up(ctl); };
    // One whole history, its time in run (and the set-up's in setup);
    // false when a part of it failed (the state says which).
    auto one_run = [&] {
        const double t0 = pbench::now();
        if (console) {
            if (testkit::run_in_folder(program, dir) != 0) {
                state.SkipWithError("Stepsolve failed");
                return false;
            }
            run = pbench::now() - t0;
            return true;
        }
        if (!set_up()) {
            state.SkipWithError("set-up failed");
            return false;
        }
        setup = pbench::now() - t0;
        while (history.finished == 0 && history.advance(10)) {
        }
        run = pbench::now() - t0;
        if (history.error != 0) {
            state.SkipWithError("a step failed");
            return false;
        }
        return true;
    };
    // Timed warm, after one history untimed, as the peer's times are
    // medians of repeated runs: the first run of a process (or the first
    // process) touches its memory for the first time, and on a virtual
    // machine whose host has taken the guest's idle memory back that
    // costs milliseconds a megabyte.
    bool ran_through = one_run();
    for (auto _ : state)
        ran_through = ran_through && one_run();
    if (!ran_through) {
        fs::remove_all(dir);
        return;
    }
    // The steps the run wrote: disp_d holds every step, a record of three
    // 4-byte reals (20 bytes framed) per node.
    std::error_code size_error;
    const std::uintmax_t written = fs::file_size(dir / "disp_d.dat", size_error);
    // The effective matrix of segment 1 and the step count, from a set-up
    // of the same case.
    if (!set_up()) {
        state.SkipWithError("set-up failed");
        return;
    }
    const int ran = dyn::Newmark_P.nn_step;
    const std::uintmax_t per_step = 20 * static_cast<std::uintmax_t>(std::max(dyn::Parameter_C.node, 1));
    if (ran != steps || size_error || written != per_step * static_cast<std::uintmax_t>(ran))
        state.SkipWithError("the case runs another count of steps");
    const dyn::ParameterC& p = dyn::Parameter_C;
    const PeerTimes peer = best_peer(segment_one_effective_matrix());
    if (!peer.ok) state.SkipWithError("CHOLMOD failed");
    const double bound = peer.factor + ran * (peer.solve + peer.product);
    state.SetIterationTime(run);
    state.counters["unknowns"] = p.n_unknown;
    state.counters["steps"] = ran;
    state.counters["run_s"] = run;
    state.counters["bound_s"] = bound;
    state.counters["run_x"] = run / bound;
    if (!console) state.counters["setup_s"] = setup;
    peer_counters(state, peer);
    fs::remove_all(dir);
}
BENCHMARK(BM_LinearHistoryFrame20400)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
#endif

BENCHMARK(BM_LinearFrame2000Steps)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_IterativeFrame200Steps)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_StepsolveFrame2000Steps)->Unit(benchmark::kSecond)->Iterations(1)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
