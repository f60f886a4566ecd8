/*
 * Finds the segment a rigid zone covers by scaling the member's own direction vector to the zone's
 * length.
 */
#include "modelwork/drawing/rigid_zone.h"

#include <cmath>

namespace mw {

void rigid_zone_segment(int& mode, const NodeRecord& i_node, const NodeRecord& j_node, const float& length,
                        float (&out)[6])
{
    const double d[3] = {double(j_node.x) - i_node.x, double(j_node.y) - i_node.y, double(j_node.z) - i_node.z};
    const double l = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (l == 0.0) {
        mode = 0;
        return;
    }
    // h is the zone's share of the member: 0.5 on a member (3, 4, 0), 5 long, gives 0.1 and the
    // offset (0.3, 0.4, 0).
    const double h = double(length) / l;
    const float i[3] = {i_node.x, i_node.y, i_node.z}, j[3] = {j_node.x, j_node.y, j_node.z};
    for (int k = 0; k < 3; ++k) {
        if (mode == 1) {
            out[k] = i[k];
            out[3 + k] = static_cast<float>(i[k] + h * d[k]);
        } else {
            out[k] = static_cast<float>(j[k] - h * d[k]);
            out[3 + k] = j[k];
        }
    }
}

}  // namespace mw
