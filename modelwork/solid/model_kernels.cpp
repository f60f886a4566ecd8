// modelwork/solid/model_kernels.cpp, namespace mw
#include "modelwork/solid/model_kernels.h"

#include <algorithm>

#include "structure/model/member_code.h"

namespace mw {

void SET_JOINT_DISPLAY(const int& choice, int& status, const int& n_node, const int& grid_nodes,
                       std::vector<NodeRecord>& node_array, const std::vector<GridNodeRecord>& grid_node_array)
{
    status = 0;
    if (choice < 0 || choice > 2) return;
    const int nodes = std::min(n_node, int(node_array.size()));
    for (int k = 0; k < nodes; ++k) node_array[std::size_t(k)].joint_display = choice == 1 ? 1 : 0;
    if (choice != 2) return;
    const int grid = std::min(grid_nodes, int(grid_node_array.size()));
    for (int k = 0; k < grid; ++k) {
        const int n = grid_node_array[std::size_t(k)].node;
        if (n >= 1 && n <= nodes) node_array[std::size_t(n - 1)].joint_display = 1;
    }
}

void REPLACE_MEMBER_ELEMENT(const ModelCounts& counts, std::vector<MemberRecord>& members,
                            const std::vector<ElementRecord>& /*elements*/, const int& mode, const int& old_element,
                            const int& new_element, int& count, const int& kind_filter, const int& part1_filter,
                            const int& part1_value, const int& part_filter, const int& part_value)
{
    count = -1;
    if (counts.n_element <= 0 || counts.n_member <= 0) return;
    count = 0;
    static constexpr int kinds[9] = {0, 2, 3, 1, 4, 6, 5, 7, 8};
    const int n = std::min(counts.n_member, int(members.size()));
    for (int k = 0; k < n; ++k) {
        MemberRecord& m = members[std::size_t(k)];
        if (m.state == -1 || m.element != old_element) continue;
        const dyn::MemberCodeParts p = dyn::decode_member_code(m.code);
        if (kind_filter != 0 && (kind_filter < 1 || kind_filter > 8 || p.kind != kinds[kind_filter])) continue;
        if (part1_filter != 0 && p.storey != part1_value) continue;
        if (part_filter == 1 && p.y_line != part_value) continue;
        if (part_filter != 0 && part_filter != 1 && p.x_line != part_value) continue;
        ++count;
        if (mode != 0) m.element = new_element;
    }
}

}  // namespace mw
