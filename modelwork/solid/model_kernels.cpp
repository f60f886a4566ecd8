// modelwork/solid/model_kernels.cpp, namespace mw
#include "modelwork/solid/model_kernels.h"

#include <algorithm>


namespace mw {

// Rewrites the joint flag that the solid display's joint pass reads, with both counts capped by
// their vectors so that neither loop runs past an array.
void SET_JOINT_DISPLAY(const int& choice, int& status, const int& n_node, const int& grid_nodes,
                       std::vector<NodeRecord>& node_array, const std::vector<GridNodeRecord>& grid_node_array)
{
    status = 0;
    if (choice < 0 || choice > 2) return;
    const int nodes = std::min(n_node, int(node_array.size()));
    // Choice 2 clears the nodes here first; marks left by an earlier choice would otherwise stay
    // beside the grid nodes' own.
    for (int k = 0; k < nodes; ++k) node_array[std::size_t(k)].joint_display = choice == 1 ? 1 : 0;
    if (choice != 2) return;
    const int grid = std::min(grid_nodes, int(grid_node_array.size()));
    for (int k = 0; k < grid; ++k) {
        const int n = grid_node_array[std::size_t(k)].node;
        if (n >= 1 && n <= nodes) node_array[std::size_t(n - 1)].joint_display = 1;
    }
}

}  // namespace mw
