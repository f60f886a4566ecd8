// The builder's load and write of a generated 20,000-node frame against the
// dynamic solver's own reading of the same structure file, in one run: the
// builder should load a case about as fast as the solver reads it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "casehub/case_records.h"
#include "modelwork/store/model_files.h"
#include "modelwork/store/node_files.h"
#include "modelwork/store/structure_data.h"
#include "platform/recio/recio.h"
#include "structure/casefiles/message_log.h"
#include "structure/model/member_code.h"
#include "structure/tests/model/solver_model.h"

namespace {

namespace fs = std::filesystem;

// Generates one frame as case files in a temporary folder and times three jobs on them: the
// builder's load, the builder's write, and the dynamic solver's read of struct.dat. The case is
// built once, on the first call of the_case(), and shared by the three benchmarks; the files
// written there are what the load and the solver read. The write benchmark loads the model first
// and then puts it back over the same files. The log unit stays open from the set-up on, and the
// folder goes when the static case is destroyed.
constexpr int NX = 20, NY = 20, LEVELS = 50;   // 20,000 nodes, 57,600 members

struct Case {
    fs::path dir;
    mw::ModelCase c;
    Case()
    {
        // The process number keeps two runs at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("vardo_store_bench_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::vector<std::string> records{casehub::make_title_record()};
        for (auto [kind, name] : {std::pair{"struct", "struct.dat"}, {"mass", "mass.dat"}}) {
            std::string r = casehub::make_kind_record(kind, name);
            casehub::set_record_entry(r, name, 1, 1, "");
            records.push_back(r);
        }
        casehub::write_case_control_file((dir / "case.ctl").string(), records);
        mw::load_model_case((dir / "case.ctl").string(), c);
        recio::OpenOptions o;
        o.status = recio::Status::Replace;
        o.access = recio::Access::Write;
        recio::open(dyn::LOG_UNIT, (dir / "log.txt").string(), o);
        mw::ModelStore s;
        generate(s);
        mw::WriteReport report;
        mw::WRITE_MODEL_FILES(c, s, report);
    }
    ~Case()
    {
        // Units are closed before the folder is removed, as the log in it is still open at this
        // point.
        recio::close_all();
        fs::remove_all(dir);
    }

    static void generate(mw::ModelStore& s)
    {
        mw::init_growth_steps(s.counts);
        mw::ModelCounts& k = s.counts;
        k.n_node = NX * NY * LEVELS;
        k.n_element = 1;
        // Columns: 20 * 20 * 49 = 19,600. Beams: 19 * 20 * 50 = 19,000 in each direction, and the
        // factor 2 covers both only while NX equals NY. The sum must match the number of member()
        // calls below.
        k.n_member = NX * NY * (LEVELS - 1) + 2 * (NX - 1) * NY * LEVELS;
        mw::alloc_model_arrays(s, 0);
        s.structure_title = {std::string(mw::TITLE_WIDTH, ' ')};
        // Node numbers start at 1 and run along x first, then y, then level: x 3, y 2, level 1
        // gives 1 + 3 + 20 * (2 + 20) = 444.
        auto node = [](int x, int y, int l) { return 1 + x + NX * (y + NY * l); };
        for (int l = 0; l < LEVELS; ++l)
            for (int y = 0; y < NY; ++y)
                for (int x = 0; x < NX; ++x) {
                    mw::NodeRecord& r = s.node(node(x, y, l));
                    r.x = 600.0f * x;
                    r.y = 500.0f * y;
                    r.z = 350.0f * l;
                    r.mass[0] = 200.0f;
                    if (l == 0)
                        for (int d = 0; d < 6; ++d) r.fixity[d] = -1;
                }
        s.element(1).m_type = 1;
        const float steel[13] = {20500, 7900, 218.7f, 400, 66600, 22400, 60, 130, 0.0171f, 0.0171f, 0, 0, 0};
        // The source array sets the length copied, so section needs room for at least 13 values.
        std::copy(std::begin(steel), std::end(steel), s.element(1).section);
        int m = 0;
        // m is raised before use, so members are numbered from 1 in the order of the calls.
        auto member = [&](int i, int j, int kind, int l, int x, int y) {
            mw::MemberRecord& r = s.member(++m);
            r.i_node = i;
            r.j_node = j;
            r.element = 1;
            r.group = 1;
            dyn::ENCODE_MEMBER_CODE(r.code, y + 1, x + 1, 1, l + 1, kind);
        };
        for (int l = 0; l < LEVELS; ++l)
            for (int y = 0; y < NY; ++y)
                for (int x = 0; x < NX; ++x) {
                    // The three tests drop the member that would leave the grid at the top level
                    // or the last row, so node() is never asked for a position outside it.
                    if (l + 1 < LEVELS) member(node(x, y, l), node(x, y, l + 1), 1, l, x, y);
                    if (x + 1 < NX) member(node(x, y, l), node(x + 1, y, l), 2, l, x, y);
                    if (y + 1 < NY) member(node(x, y, l), node(x, y + 1, l), 3, l, x, y);
                }
    }
};

Case& the_case()
{
    // Each benchmark calls this before its timed loop, so building the case is in none of the
    // figures.
    static Case c;
    return c;
}

void BM_BuilderLoad(benchmark::State& state)
{
    Case& k = the_case();
    for (auto _ : state) {
        // A new store per pass, so that allocating and releasing the arrays is timed along with
        // the reading.
        mw::ModelStore s;
        mw::ReadReport r;
        mw::load_structure(k.c, s, r);
        std::array<float, 5> scale{};
        mw::load_node_values(k.c, s, scale, r);
        // Without this check a load that stopped early would pass for a fast one.
        if (s.counts.n_node != NX * NY * LEVELS) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(s.member_array.data());
    }
}

void BM_BuilderWrite(benchmark::State& state)
{
    Case& k = the_case();
    mw::ModelStore s;
    mw::ReadReport r;
    // Loaded once outside the loop: only the output is timed, and each pass writes the same model.
    mw::load_structure(k.c, s, r);
    for (auto _ : state) {
        mw::WriteReport report;
        mw::WRITE_MODEL_FILES(k.c, s, report);
        if (report.result != 0) state.SkipWithError(report.message.c_str());
    }
}

void BM_DynamicSolverRead(benchmark::State& state)
{
    Case& k = the_case();
    const std::string path = (k.dir / "struct.dat").string();
    for (auto _ : state) {
        mfix::SolverModel m;
        mfix::solver_read(path, m);
        if (m.error != 0) state.SkipWithError("solver read failed");
        // The log grows with every read: start it afresh.
        recio::OpenOptions lo;
        lo.status = recio::Status::Replace;
        lo.access = recio::Access::Write;
        // This reopening lies inside the timed loop and is part of the solver's figure.
        recio::open(dyn::LOG_UNIT, (k.dir / "log.txt").string(), lo);
    }
}

BENCHMARK(BM_BuilderLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuilderWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DynamicSolverRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
