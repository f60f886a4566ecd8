/*
 * Sizes the structure arrays of the display model from its counts and finds the top corner node by
 * a scan of the coordinates. The counts must be set before allocate runs, since a negative one
 * gives empty arrays.
 */
#include "display/display_model.h"

#include <algorithm>

namespace dyn::disp {

void DisplayModel::allocate()
{
    const std::size_t n = static_cast<std::size_t>(std::max(node_count, 0));
    const std::size_t e = static_cast<std::size_t>(std::max(element_count, 0));
    // D is raised to M but never lowered: M 10 with D 12 gives 12 member columns, D 0 gives 10.
    display_member_count = std::max(display_member_count, member_count);
    const std::size_t d = static_cast<std::size_t>(std::max(display_member_count, 0));
    node_xyz.assign(3, n);
    node_restraints.assign(6, n);
    node_support_kind.assign(n);
    node_display_flag.assign(n, 1);
    member_nodes.assign(2, d);
    member_element.assign(d);
    member_group.assign(d, 1);
    member_group_max = 0;
    member_axis_matrix.assign(9, d);
    member_rigid_ratio.assign(2, d);
    member_clear_length.assign(2, d);
    element_display.assign(6, d);
    member_device_kind.assign(d);
    member_device_code.assign(d);
    element_model_type.assign(e);
    element_layout_kind.assign(e, 1);
    element_class.assign(e, 1);
    element_section_no.assign(e);
    element_np.assign(5, e);
    element_mpy.assign(5, e);
    element_mpz.assign(5, e);
    element_capacities_given.assign(e, 1);
}

int top_corner_node(const DisplayModel& m)
{
    int node = 1;
    // With 0 or 1 nodes the loop does not run, so node_xyz is never read.
    for (int k = 2; k <= m.node_count; ++k)
        if (m.node_xyz(1, k) + m.node_xyz(2, k) + m.node_xyz(3, k) >
            m.node_xyz(1, node) + m.node_xyz(2, node) + m.node_xyz(3, node))
            node = k;
    return node;
}

}  // namespace dyn::disp
