// The floor maxima of a long dynamic run: 10,000 stored steps of a
// 43-storey, 176-node frame (four columns a storey, four beams a floor),
// disp_d, vel_d and absa_d written once per run through the solver's own
// writer. Each iteration loads the three files through the step reader,
// once plainly and once followed by CAL_STORY_RESPONSE_MAX over the same
// arrays; the counter ratio_to_plain is the floor maxima's time over the
// plain load's, both measured in the same iterations.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <time.h>

#include "platform/recio/recio.h"
#include "reportgen/core/members.h"
#include "reportgen/core/story.h"
#include "structure/casefiles/result_case.h"
#include "structure/model/member_code.h"
#include "structure/model/model_records.h"
#include "structure/output/node_records.h"
#include "structure/output/result_slots.h"

namespace {

// Times the loading of stored node histories with and without the maxima calculation. Frame builds
// the geometry and writes the record files in its constructor, frame() does this once on first
// use, and load reads the files back into three arrays. The geometry arrays must agree with each
// other: three coordinates a node, two ends a member, one kind and one story a member. NODES
// counts the ground level too, (43 + 1) * 4 = 176.
constexpr int STEPS = 10000, STORIES = 43, PER_LEVEL = 4, NODES = (STORIES + 1) * PER_LEVEL;
// One column and one beam for each pass of the constructor's inner loop, 2 * 43 * 4 = 344; it must
// equal the length of kinds and stories.
constexpr int MEMBERS = 2 * STORIES * PER_LEVEL;

struct Frame {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "vardo_floor_maxima_bench";
    dyn::ResultCase c;
    std::vector<float> coords, level;
    std::vector<int32_t> ends, kinds, stories;

    Frame()
    {
        std::filesystem::create_directories(dir);
        for (int l = 0; l <= STORIES; ++l) {
            level.push_back(400.0f * float(l));
            for (int i = 0; i < PER_LEVEL; ++i) coords.insert(coords.end(), {600.0f * float(i), 0.0f, 400.0f * float(l)});
        }
        // Numbers nodes from 1, level by level: node(0, 0) is 1 and node(43, 3) is 176, the order
        // in which coords was filled.
        auto node = [](int l, int i) { return l * PER_LEVEL + i + 1; };
        for (int s = 1; s <= STORIES; ++s)
            for (int i = 0; i < PER_LEVEL; ++i) {
                ends.insert(ends.end(), {node(s - 1, i), node(s, i)});
                kinds.push_back(1);
                stories.push_back(s);
                // The modulo closes the ring of beams: on level 1 the fourth one joins node 8 to
                // node 5.
                ends.insert(ends.end(), {node(s, i), node(s, (i + 1) % PER_LEVEL)});
                kinds.push_back(2);
                // A beam on level s is entered under s + 1, the column below it under s. The top
                // beams thus carry 44, which is the STORIES + 1 handed to the calculation.
                stories.push_back(s + 1);
            }
        write();
    }
    // The only Frame is a static object, so the files stay for the whole run and go at program
    // exit.
    ~Frame() { std::filesystem::remove_all(dir); }

    void write()
    {
        std::array<int32_t, 29> flags{}, units{};
        const std::pair<int, const char*> files[] = {{dyn::SLOT_DISP, "disp_d"}, {dyn::SLOT_VEL, "vel_d"},
                                                     {dyn::SLOT_ABSA, "absa_d"}};
        const int kinds_of[] = {dyn::RESULT_DISP_D, dyn::RESULT_VEL_D, dyn::RESULT_ABSA_D};
        int unit = 31, f = 0;
        for (const auto& [slot, name] : files) {
            // Slot numbers count from 1, hence the - 1. The writer is given both tables, the flag
            // that switches a slot on and the unit to write it to; the units are 31, 32 and 33.
            flags[std::size_t(slot - 1)] = 1;
            units[std::size_t(slot - 1)] = unit;
            recio::OpenOptions o;
            o.status = recio::Status::Replace;
            o.form = recio::Form::Unformatted;
            o.access = recio::Access::Write;
            recio::open(unit++, (dir / name).string(), o);
            c.set(kinds_of[f++], (dir / name).string());
        }
        Array1<dyn::NodeData> nodes(NODES);
        Array1<dyn::MemberData> members(1);
        dyn::ParameterC p;
        p.node = NODES;
        // Gives each node six consecutive freedoms: the third of node 2 is 6 * 1 + 3 = 9. The
        // vector d has one place for each.
        for (int i = 1; i <= NODES; ++i)
            for (int k = 1; k <= 6; ++k) nodes(i).dof(k) = 6 * (i - 1) + k;
        std::vector<double> d(6 * NODES);
        for (int s = 0; s < STEPS; ++s) {
            // A fixed pattern from 0 to 9.99 that makes runs repeatable: step 1, place 2 gives (7
            // + 26) * 0.01 = 0.33.
            for (std::size_t q = 0; q < d.size(); ++q) d[q] = double((s * 7 + int(q) * 13) % 1000) * 0.01;
            dyn::WRITE_NODE_STEP_RECORDS(nodes, members, NODES, 0, p, Vec1<const double>(d), Vec1<const double>(d),
                                         Vec1<const double>(d), Vec1<const double>(), Vec1<const double>(),
                                         Vec1<const int32_t>(flags.data(), 29), Vec1<const int32_t>(units.data(), 29),
                                         {1.0, 0.0, 0.0}, 0);
        }
        // Closes the units so that load starts on finished files.
        recio::close_all();
    }
};

const Frame& frame()
{
    static const Frame f;
    return f;
}

// The three node files through the step reader, step by step.
void load(const dyn::ResultCase& c, std::array<std::vector<float>, 3>& a)
{
    for (int file = 0; file < 3; ++file) {
        // Gives the selectors 1, 2 and 4 for displacement, velocity and absolute acceleration; 3
        // has no file here.
        const int selector = file == 2 ? 4 : file + 1;
        a[std::size_t(file)].assign(std::size_t(STEPS) * NODES * 3, 0.0f);
        int status = 0, count = STEPS;
        dyn::READ_STEP_RECORD(c, selector, a[std::size_t(file)], status, 0, NODES, count);
        for (int k = 0; k < STEPS && status != -1; ++k) {
            status = 1;
            dyn::READ_STEP_RECORD(c, selector, a[std::size_t(file)], status, k, NODES, count);
        }
        status = -1;
        dyn::READ_STEP_RECORD(c, selector, a[std::size_t(file)], status, 0, NODES, count);
    }
}

void BM_FloorMaxima(benchmark::State& st)
{
    // Fetched before the loop, which keeps the writing of the files out of the measured time.
    const Frame& f = frame();
    std::array<std::vector<float>, 3> a;
    std::vector<float> dm(STORIES + 1), vm(STORIES + 1), am(STORIES + 1);
    std::vector<int32_t> ds(STORIES + 1), vs(STORIES + 1), as(STORIES + 1);
    double plain = 0.0, maxima = 0.0;
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
    };
    for (auto _ : st) {
        const auto t0 = now();
        load(f.c, a);
        benchmark::DoNotOptimize(a[0].data());
        const auto t1 = now();
        load(f.c, a);
        // Starts as a failure, so a calculation that never sets it is reported below.
        int status = -1;
        rg::CAL_STORY_RESPONSE_MAX(NODES, MEMBERS, Vec1<float>(dm), Vec1<float>(vm), Vec1<float>(am), STORIES + 1, 0,
                                   f.coords, f.ends, f.kinds, f.stories, a[0], a[1], a[2], STEPS, Vec1<int32_t>(ds),
                                   Vec1<int32_t>(vs), Vec1<int32_t>(as), Vec1<const float>(f.level), status);
        benchmark::DoNotOptimize(am.data());
        const auto t2 = now();
        plain += t1 - t0;
        // Holds the second load as well as the calculation, so a ratio of 1.2 means the maxima
        // cost a fifth of a load.
        maxima += t2 - t1;
        if (status != 0) st.SkipWithError("floor maxima refused");
    }
    st.counters["plain_s"] = plain / double(st.iterations());
    st.counters["maxima_s"] = maxima / double(st.iterations());
    st.counters["ratio_to_plain"] = plain > 0.0 ? maxima / plain : 0.0;
}
BENCHMARK(BM_FloorMaxima)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
