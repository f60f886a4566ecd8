// modelwork/solid/model_kernels.h, namespace mw
// A kernel of the model windows' commands that changes a whole group of
// records at once: the joint display of the nodes (command 32971). The
// element replacement of a group of members (command 32934) is the
// sections' REPLACE_MEMBER_ELEMENTS (modelwork/sections/member_replacement.h).
#pragma once

#include "modelwork/store/model_store.h"

namespace mw {

// SET_JOINT_DISPLAY  Sets joint_display (node word 56) by `choice`:
// 0 every node 0; 1 every node 1; 2 every node 0, then 1 for each node
// that a grid node (1..grid_nodes) names in its word 12. A grid node naming
// no node, or one outside 1..n_node, marks nothing. Any other choice
// changes nothing. status out 0.
void SET_JOINT_DISPLAY(const int& choice, int& status, const int& n_node, const int& grid_nodes,
                       std::vector<NodeRecord>& node_array, const std::vector<GridNodeRecord>& grid_node_array);

}  // namespace mw
