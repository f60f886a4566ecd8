// Statsolve's static run of a generated frame (a 4 x 4 bay tower of 199
// storeys: 5,000 nodes, 12,935 members, lateral loads at the roof), 200 load
// steps in chunks of 10 through the program's driver, each chunk on the
// driver's worker thread as the program runs it:
//   DriverAlone      set-up, the chunks and the finish;
//   DriverWithViews  the same, and after each chunk the display arrays
//                    taken over (publish), the structure window's picture
//                    with member graphics (circles and moment diagrams)
//                    painted into a window-layer bitmap, and the
//                    load-displacement graph stepped and painted.
// DriverWithViews reports redraw_ms (the take-over, paints and graph step
// per chunk, in milliseconds) and ratio_to_driver, its time over the
// driver's alone in this process (target: 1.10 or below). Run both in one
// process, DriverAlone first:
//   build/bench/stapp_redraw_bench
// The pictures need the window layer: without a display the program runs
// on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "appkit/logic/wireframe.h"
#include "appkit/ui/dc_canvas.h"
#include "casehub/case_records.h"
#include "casehub/control_data.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/ui/dc.h"
#include "platform/ui/frame.h"
#include "statsolve/app/logic/graph_painters.h"
#include "statsolve/app/logic/load_graphs.h"
#include "statsolve/app/logic/run_variables.h"
#include "statsolve/app/logic/solver_driver.h"
#include "statsolve/app/logic/startup_case.h"
#include "statsolve/app/logic/structure_picture.h"
#include "statsolve/core/driver/static_state.h"
#include "structure/model/static_records.h"
#include "structure/control/static_control_readers.h"
#include "structure/casefiles/case_files.h"

namespace {

namespace fs = std::filesystem;
using namespace statsolve::app;

constexpr int BAYS = 4, LEVELS = 200, STEPS = 200, CHUNK = 10;
constexpr int STRUCTURE_W = 800, STRUCTURE_H = 600, GRAPH_W = 600, GRAPH_H = 400;

double now_seconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// A control data file: the count of integers, the integers, the count of
// reals, the reals (1-based positions as the readers number them).
void control(const fs::path& p, std::vector<std::int32_t> ints, std::vector<float> reals)
{
    std::vector<std::int32_t> i{std::int32_t(ints.size())};
    i.insert(i.end(), ints.begin(), ints.end());
    std::vector<float> r{float(reals.size()) + 0.1f};
    r.insert(r.end(), reals.begin(), reals.end());
    (void)casehub::write_control_data(p.string(), i, r);
}

// The case folder and the hand-off file of a static elastic run; TMP
// names the folder. Returns the case control file.
fs::path write_tower_case(const fs::path& dir)
{
    fs::remove_all(dir);
    fs::create_directories(dir);
    const int per_floor = (BAYS + 1) * (BAYS + 1), nodes = per_floor * LEVELS, storeys = LEVELS - 1;
    const int columns = per_floor * storeys, beams = 2 * BAYS * (BAYS + 1) * storeys;
    auto id = [&](int x, int y, int z) { return 1 + x + (BAYS + 1) * (y + (BAYS + 1) * z); };
    std::ostringstream s;
    s << "1\ngenerated tower\n" << nodes << " 2 " << columns + beams << " " << per_floor << " 0 0\n";
    for (int z = 0; z < LEVELS; ++z)
        for (int y = 0; y <= BAYS; ++y)
            for (int x = 0; x <= BAYS; ++x) s << id(x, y, z) << " " << 600 * x << " " << 600 * y << " " << 350 * z << " 0\n";
    for (int n = 1; n <= per_floor; ++n) s << n << " -1 -1 -1 -1 -1 -1\n";
    s << "1 20500 7880 2000 500000 600000 600000 0 0 0 0 0 0 0 0\n";
    s << "1 20500 7880 120 20000 80000 30000 0 0 0 0 0 0 0 0\n";
    int m = 0;
    for (int z = 0; z < storeys; ++z)
        for (int y = 0; y <= BAYS; ++y)
            for (int x = 0; x <= BAYS; ++x) s << ++m << " " << id(x, y, z) << " " << id(x, y, z + 1) << " 1 0 0 0 1 1 0 0 0 0\n";
    for (int z = 1; z <= storeys; ++z)
        for (int y = 0; y <= BAYS; ++y)
            for (int x = 0; x < BAYS; ++x) {
                s << ++m << " " << id(x, y, z) << " " << id(x + 1, y, z) << " 2 0 0 0 1 1 0 0 0 0\n";
                s << ++m << " " << id(y, x, z) << " " << id(y, x + 1, z) << " 2 0 0 0 1 1 0 0 0 0\n";
            }
    testkit::write_file(dir / "struct.dat", s.str());
    std::ostringstream load;
    load << per_floor << "\n";
    for (int n = id(0, 0, LEVELS - 1); n <= nodes; ++n) load << n << " 1.0 0.0 0.0 0.0 0.0 0.0\n";
    testkit::write_file(dir / "sload1.dat", load.str());

    // One load stage of STEPS steps, no displacement stage, the pushover
    // example's tolerances; output every CHUNK steps.
    std::vector<std::int32_t> si(53, 0);
    si[1] = 1;
    si[3] = STEPS;
    si[30] = 1;
    si[31] = 20;
    std::vector<float> sr(38, 0.0f);
    sr[1] = 0.2f;
    sr[29] = 1.0e-6f;
    control(dir / "scontl.dat", si, sr);
    std::vector<std::int32_t> oi(27, 0);
    oi[0] = CHUNK;
    control(dir / "soutcl.dat", oi, {1.0e6f, 0.0f});   // no displacement limit

    std::vector<std::string> records;
    std::string title = casehub::make_title_record();
    casehub::set_record_title(title, "generated tower");
    records.push_back(title);
    const struct { const char* kind; const char* name; int in, out; } entries[] = {
        {"struct", "struct.dat", 1, 0}, {"sload1", "sload1.dat", 1, 0}, {"scontl", "scontl.dat", 1, 0},
        {"soutcl", "soutcl.dat", 1, 0}, {"nofc_s", "nofc_s.out", 0, 1}, {"disp_s", "disp_s.out", 0, 1},
        {"stsp_s", "stsp_s.out", 0, 1}, {"engy_s", "engy_s.out", 0, 1}, {"pd_s", "pd_s.out", 0, 1},
    };
    for (const auto& e : entries) {
        std::string r = casehub::make_kind_record(e.kind, e.name);
        casehub::set_record_entry(r, e.name, e.in, e.out, "bench");
        records.push_back(r);
    }
    const fs::path ctl = dir / "tower.ctl";
    (void)casehub::write_case_control_file(ctl.string(), records);
    testkit::write_file(dir / "vardosys.xxx", "       3\n" + ctl.string() + "\n");
    setenv("TMP", dir.string().c_str(), 1);
    return ctl;
}

void reset_all()
{
    recio::close_all();
    dyn::CaseFileTable.reset();
    statsolve::Static_control_images.reset();
    statsolve::reset_static_records();
    statsolve::Static_run.reset();
}

// Written afresh by each run into a temporary folder of its own (TMP, else
// TEMP, else the system's), removed when the run ends.
fs::path case_folder()
{
    static const testkit::TempDir folder(testkit::reachable_base(), "stapp_redraw_bench_case");
    return folder.path() / "case";
}

struct Tower {
    fs::path ctl;
    StartupCase startup;
};

// The case and the program's start-up load of it, once per process.
const Tower& tower()
{
    static const Tower t = [] {
        Tower w;
        w.ctl = write_tower_case(case_folder());
        w.startup = load_startup_case();
        reset_all();
        return w;
    }();
    return t;
}

double driver_alone_seconds = 0.0;

// One run; `views` paints after each chunk. Returns the run's wall seconds
// and adds the seconds spent on the views to `redraw`.
double run(benchmark::State& state, bool views, double& redraw)
{
    const Tower& t = tower();
    reset_all();
    RunVariables vars;
    vars.AnalysisType = 3;
    vars.TOTAL_LOAD_STEPS = STEPS;
    vars.CHUNK_STEPS = CHUNK;
    const int nodes = t.startup.model.node_count, members = t.startup.model.member_count;
    if (views && (!vars.displays.allocate_displacements(nodes) || !vars.displays.allocate_nodal_vectors(nodes) ||
                  !vars.displays.allocate_member_results(members))) {
        state.SkipWithError("display arrays");
        return 0.0;
    }
    const dyn::disp::ViewParameters view = appkit::fitted_view(t.startup.model, t.startup.eye, t.startup.target,
                                                               t.startup.view_parameter, STRUCTURE_W, STRUCTURE_H);
    StructureDisplaySettings settings;
    settings.graph_kind = 5;   // circles with both moment diagrams
    appkit::WindowMagnifications magnifications;
    const GraphSteps steps{STEPS, CHUNK, CHUNK};
    LoadFactorSeries loads;
    LoadDisplacementGraph graph;
    const int roof = nodes;
    graph.Prepare(steps, 1.0f, roof, 1, loads);
    graph.Step(0.0f, steps, vars.displays.shown().disp, 0.0f, 0.0f, loads);
    ui::Bitmap structure(STRUCTURE_W, STRUCTURE_H), plot(GRAPH_W, GRAPH_H);

    const double t0 = now_seconds();
    StaticSolverDriver driver(t.ctl.string(), vars.displays, [] {});
    driver.prepare(3, 1);
    if (driver.setup() != 0) {
        state.SkipWithError("set-up failed");
        return 0.0;
    }
    int chunks = 0;
    for (;;) {
        if (!driver.start_chunk(CHUNK, 0)) {
            state.SkipWithError("chunk refused");
            return 0.0;
        }
        driver.wait();
        const appkit::RunResult r = driver.result();
        ++chunks;
        if (views) {
            const double r0 = now_seconds();
            driver.publish(vars);
            vars.DRAWN_STEP = vars.LOAD_STEP;
            vars.DRAWN_STEP_FLOAT = float(vars.LOAD_STEP);
            {
                ui::DC dc(structure);
                appkit::DcCanvas canvas(dc);
                PaintStructureWindow(canvas, {t.startup.model, view, STRUCTURE_W, STRUCTURE_H, settings,
                                              vars.displays.shown(), vars.DRAWN_STEP, 1.0f, magnifications});
            }
            graph.Step(vars.DRAWN_STEP_FLOAT, steps, vars.displays.shown().disp, vars.LOAD_FACTORS[0],
                       vars.LOAD_FACTORS[1], loads);
            {
                ui::DC dc(plot);
                appkit::DcCanvas canvas(dc);
                paint_load_displacement(canvas, GRAPH_W, GRAPH_H, graph, loads, true);
            }
            redraw += now_seconds() - r0;
        }
        if (r.error != 0) {
            state.SkipWithError("chunk failed");
            return 0.0;
        }
        if (r.finished != 0 || r.drawn_step >= STEPS || chunks > STEPS) break;
    }
    driver.finish();
    const double seconds = now_seconds() - t0;
    if (driver.finish_code() != 0) state.SkipWithError("finish failed");
    state.counters["chunks"] = chunks;
    if (views) state.counters["graph_points"] = graph.point_count();
    benchmark::DoNotOptimize(structure.pixel(STRUCTURE_W / 2, STRUCTURE_H / 2));
    benchmark::DoNotOptimize(plot.pixel(GRAPH_W / 2, GRAPH_H / 2));
    return seconds;
}

void BM_DriverAlone(benchmark::State& state)
{
    double total = 0.0, unused = 0.0;
    for (auto _ : state) total += run(state, false, unused);
    if (state.iterations() > 0) driver_alone_seconds = total / double(state.iterations());
    state.counters["nodes"] = tower().startup.model.node_count;
}

void BM_DriverWithViews(benchmark::State& state)
{
    double total = 0.0, redraw = 0.0;
    for (auto _ : state) total += run(state, true, redraw);
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["redraw_ms"] = 1e3 * redraw / n / (STEPS / CHUNK);
    if (driver_alone_seconds > 0.0) state.counters["ratio_to_driver"] = total / n / driver_alone_seconds;
}

BENCHMARK(BM_DriverAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_DriverWithViews)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
