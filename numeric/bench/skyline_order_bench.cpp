// The order of the unknowns on the benchmark frame of skyline_bench.cpp, a
// 9 x 9 bay, 34-storey steel frame with fixed bases (3,400 free nodes,
// 20,400 unknowns), numbered two ways:
//   floor by floor    the banded numbering, already a small profile;
//   column by column  every column line bottom to top, one line after the
//                     other, as a model builder's renumbering by node order
//                     numbers a frame: the profile reaches a whole floor's
//                     worth of lines back from every node.
// the ragged frame of skyline_bench.cpp, a tower on a podium with a
// set-back (9 x 9 bays for 4 storeys, 6 x 6 for 10, 3 x 3 for 20), numbered
// floor by floor. (The pushover benchmark's 9 x 9 x 34 tower is the frame
// numbered floor by floor.) And a slender tower of 4 x 4 bays and 199
// storeys, numbered floor by floor.
// Each row gives the profile as numbered, in reverse Cuthill-McKee's and
// Sloan's order and in the order the solvers take, the factorisation and
// solution in each, and the peer at its best on the same matrix in the
// same run (CHOLMOD on the members' and the nonzero pattern, AMD and
// METIS; profile_bench.h says what each counter is). One core:
//   OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1 OMP_THREAD_LIMIT=1 build/bench/numeric_skyline_order_bench
//     --benchmark_filter='-Team'
// The rows ...Team set two threads against one, the kernel's and the
// peer's (pbench::measure_team), on two cores:
//   OPENBLAS_NUM_THREADS=2 OMP_NUM_THREADS=2 OMP_THREAD_LIMIT=2 taskset -c 12,13
//     build/bench/numeric_skyline_order_bench --benchmark_filter=Team
// (the rows ...TeamBusy with a busy loop on one of the two cores).
#include <benchmark/benchmark.h>

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "numeric/bench/profile_bench.h"

namespace {

// The frame of bays x bays x storeys, its nodes numbered floor by floor or
// column line by column line; the ground nodes fixed.
pbench::Structure frame(int bays, int storeys, bool by_column)
{
    pbench::Structure s;
    s.name = by_column ? "frame by column" : "frame by floor";
    const int line = bays + 1, lines = line * line;
    auto node = [&](int i, int j, int z) { return by_column ? (i + line * j) * (storeys + 1) + z : i + line * j + lines * z; };
    s.xyz.resize(static_cast<std::size_t>(lines * (storeys + 1)));
    s.fixed.resize(s.xyz.size());
    for (int z = 0; z <= storeys; ++z)
        for (int j = 0; j < line; ++j)
            for (int i = 0; i < line; ++i) {
                const std::size_t k = static_cast<std::size_t>(node(i, j, z));
                s.xyz[k] = {600.0 * i, 700.0 * j, 400.0 * z};
                s.fixed[k].fill(z == 0);
            }
    for (int z = 1; z <= storeys; ++z)
        for (int j = 0; j < line; ++j)
            for (int i = 0; i < line; ++i) {
                s.members.push_back({node(i, j, z - 1), node(i, j, z)});
                if (i + 1 < line) s.members.push_back({node(i, j, z), node(i + 1, j, z)});
                if (j + 1 < line) s.members.push_back({node(i, j, z), node(i, j + 1, z)});
            }
    return s;
}

// Stages of bays x bays and storeys stacked from the ground, each centred
// on the one below, nodes numbered floor by floor; the ground fixed.
pbench::Structure ragged(const std::vector<std::pair<int, int>>& stages)
{
    pbench::Structure s;
    s.name = "ragged frame";
    const int widest = stages.front().first;
    std::map<std::array<int, 3>, int> at;   // (i, j, floor) -> node
    auto add_floor = [&](int bays, int z) {
        const int o = (widest - bays) / 2;
        for (int j = 0; j <= bays; ++j)
            for (int i = 0; i <= bays; ++i) {
                at[{i + o, j + o, z}] = static_cast<int>(s.xyz.size());
                s.xyz.push_back({600.0 * (i + o), 700.0 * (j + o), 400.0 * z});
                s.fixed.push_back({});
                s.fixed.back().fill(z == 0);
            }
    };
    add_floor(widest, 0);
    int z = 0;
    for (const auto& [bays, storeys] : stages) {
        const int o = (widest - bays) / 2;
        for (int st = 0; st < storeys; ++st) {
            add_floor(bays, ++z);
            for (int j = 0; j <= bays; ++j)
                for (int i = 0; i <= bays; ++i) {
                    const int me = at[{i + o, j + o, z}];
                    s.members.push_back({at[{i + o, j + o, z - 1}], me});
                    if (i < bays) s.members.push_back({me, at[{i + o + 1, j + o, z}]});
                    if (j < bays) s.members.push_back({me, at[{i + o, j + o + 1, z}]});
                }
        }
    }
    return s;
}

void BM_FrameByFloor(benchmark::State& state) { pbench::measure(state, frame(9, 34, false)); }
void BM_FrameByColumn(benchmark::State& state) { pbench::measure(state, frame(9, 34, true)); }
void BM_RaggedFrame(benchmark::State& state) { pbench::measure(state, ragged({{9, 4}, {6, 10}, {3, 20}})); }
// A slender tower: 4 x 4 bays, 199 storeys (4,975 free nodes, 29,850
// unknowns), numbered floor by floor.
void BM_Tower(benchmark::State& state) { pbench::measure(state, frame(4, 199, false)); }
void BM_TowerTeam(benchmark::State& state) { pbench::measure_team(state, frame(4, 199, false), "BM_TowerTeam"); }

void BM_FrameByFloorTeam(benchmark::State& state)
{
    pbench::measure_team(state, frame(9, 34, false), "BM_FrameByFloorTeam");
}
void BM_FrameByColumnTeam(benchmark::State& state)
{
    pbench::measure_team(state, frame(9, 34, true), "BM_FrameByColumnTeam");
}

// The same with a busy loop on one of the two cores (pbench::measure_team's
// busy rows).
void BM_FrameByFloorTeamBusy(benchmark::State& state)
{
    pbench::measure_team(state, frame(9, 34, false), "BM_FrameByFloorTeamBusy", 5, true);
}
void BM_FrameByColumnTeamBusy(benchmark::State& state)
{
    pbench::measure_team(state, frame(9, 34, true), "BM_FrameByColumnTeamBusy", 5, true);
}

BENCHMARK(BM_FrameByFloor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_FrameByColumn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_RaggedFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_Tower)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_TowerTeam)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_FrameByFloorTeam)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_FrameByColumnTeam)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_FrameByFloorTeamBusy)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_FrameByColumnTeamBusy)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
