// The perspective node projection of every redraw and mouse move: the
// builder's kernel over its node records against the display model's
// kernel over a packed coordinate array (the peer), the same nodes.
#include <vector>

#include <benchmark/benchmark.h>

#include "display/projection.h"
#include "modelwork/drawing/perspective.h"

namespace {

constexpr int NODES = 20000;

struct Model {
    std::vector<mw::NodeRecord> nodes = std::vector<mw::NodeRecord>(NODES);
    std::vector<float> packed = std::vector<float>(3 * NODES);
    std::vector<float> out = std::vector<float>(2 * NODES);
    mw::ViewTransform t{};
    Model()
    {
        for (int i = 0; i < NODES; ++i) {
            mw::NodeRecord& n = nodes[std::size_t(i)];
            n.x = float(i % 50) * 600, n.y = float((i / 50) % 20) * 500, n.z = float(i / 1000) * 350;
            packed[std::size_t(3 * i)] = n.x, packed[std::size_t(3 * i + 1)] = n.y, packed[std::size_t(3 * i + 2)] = n.z;
        }
        mw::PERSPECTIVE_SETUP({15000, 5000, 3500}, {40000, 60000, 30000}, 60.0f, t, {0.1f, 0.2f, 0.3f});
    }
};

void ModelworkProjectNodes(benchmark::State& state)
{
    Model m;
    for (auto _ : state) {
        mw::PROJECT_NODES(m.nodes, NODES, m.t, {0, 800, 0, 600}, 0, 0, {}, 0, {15000, 5000, 3500});
        benchmark::DoNotOptimize(m.nodes.data());
    }
    state.SetItemsProcessed(state.iterations() * NODES);
}
BENCHMARK(ModelworkProjectNodes);

void DisplayProjectNodesPeer(benchmark::State& state)
{
    Model m;
    for (auto _ : state) {
        dyn::disp::PROJECT_NODES_RECT(NODES, m.packed, m.t, {15000, 5000, 3500}, {0, 800, 0, 600}, 0, 0, m.out);
        benchmark::DoNotOptimize(m.out.data());
    }
    state.SetItemsProcessed(state.iterations() * NODES);
}
BENCHMARK(DisplayProjectNodesPeer);

}  // namespace

BENCHMARK_MAIN();
