// modelwork/editing/tests/grid_fixture.h
// A grid of nx X lines (span 600), ny Y lines (span 500) and nl levels
// (height 350), grid nodes numbered x fastest, every one present; n_node
// real nodes already in the model, none on the grid.
#pragma once

#include "modelwork/editing/grid_offsets.h"
#include "modelwork/store/model_store.h"

namespace mw::test {

inline ModelStore grid_model(int nx, int ny, int nl, int n_node = 0)
{
    ModelStore s;
    init_growth_steps(s.counts);
    ModelCounts& c = s.counts;
    c.n_x_line = nx, c.n_y_line = ny, c.n_level = nl, c.n_storey = nl - 1;
    c.grid_node_state = nx * ny * nl;
    s.grid_nodes.resize(std::size_t(nx * ny * nl));
    for (int l = 1; l <= nl; ++l)
        for (int y = 1; y <= ny; ++y)
            for (int x = 1; x <= nx; ++x) {
                GridNodeRecord& g = s.grid_nodes[std::size_t(GRID_NODE_INDEX(x, y, l, nx, ny) - 1)];
                g.base[0] = float(x - 1) * 600, g.base[1] = float(y - 1) * 500, g.base[2] = float(l - 1) * 350;
                g.level = l, g.y_line = y, g.x_line = x, g.state = 1;
            }
    c.n_node = n_node;
    s.node_array.resize(std::size_t(n_node + 10));
    for (int n = 0; n < n_node; ++n) s.node_array[std::size_t(n)].state = 1, s.node_array[std::size_t(n)].z = -1000;
    c.capacity[SLOT_NODE] = int(s.node_array.size());
    s.member_array.resize(10);
    c.capacity[SLOT_MEMBER] = 10;
    return s;
}

}  // namespace mw::test
