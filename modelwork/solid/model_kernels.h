// modelwork/solid/model_kernels.h, namespace mw
// Two kernels of the model windows' commands that change whole groups of
// records at once: the joint display of the nodes (command 32971) and the
// replacement of the element of a group of members (command 32934, whose
// dialog counts first and replaces after the user agrees).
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

// REPLACE_MEMBER_ELEMENT  Counts, and unless mode is 0 replaces, the
// element of the live members (word 8 not -1) whose element (word 2) is
// old_element and that pass the filters, in this order:
//   kind_filter  0 any; 1..8 only members of MemberKind 2, 3, 1, 4, 6, 5,
//                7, 8 (X beam, Y beam, column, brace, shear member,
//                isolator, wall, floor replacement element);
//   part1_filter not 0: only code part 1 (the storey part) = part1_value;
//   part_filter  0 none; 1 code part 3 (the Y-line part) = part_value;
//                any other value code part 2 (the X-line part) = part_value.
// A plain code (five digits or fewer) has kind -1 and every part 0.
// count  out  the members matched; -1 when n_member or n_element is 0 or
//             less (nothing is looked at).
void REPLACE_MEMBER_ELEMENT(const ModelCounts& counts, std::vector<MemberRecord>& members,
                            const std::vector<ElementRecord>& elements, const int& mode, const int& old_element,
                            const int& new_element, int& count, const int& kind_filter, const int& part1_filter,
                            const int& part1_value, const int& part_filter, const int& part_value);

}  // namespace mw
