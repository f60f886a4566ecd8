// modelwork/drawing/member_symbols.cpp, namespace mw
#include "modelwork/drawing/member_symbols.h"

#include <cmath>

#include "display/member_axes.h"

namespace mw {

// Node numbers count from 1. If either lies outside the table, all 30 values are zeroed, so no
// stale arrows remain.
void MEMBER_LOCAL_AXES(const int& i_node, const int& j_node, const std::vector<NodeRecord>& nodes,
                       std::span<float, 30> points, std::span<const float, 9> matrix, const float& L)
{
    const auto held = [&nodes](int n) { return n >= 1 && std::size_t(n) <= nodes.size(); };
    if (!held(i_node) || !held(j_node)) {
        for (float& v : points) v = 0.0f;
        return;
    }
    // The two end nodes as the display model's node table of two columns,
    // the matrix as its axis table of one member.
    const NodeRecord& a = nodes[std::size_t(i_node - 1)];
    const NodeRecord& b = nodes[std::size_t(j_node - 1)];
    const float xyz[6] = {a.x, a.y, a.z, b.x, b.y, b.z};
    // The 1 and 2 are columns of xyz, not the caller's node numbers.
    dyn::disp::MEMBER_AXIS_ARROWS(1, 2, Mat1<const float>(xyz, 3, 2), points, 1,
                                  Mat1<const float>(matrix.data(), 9, 1), L);
}

void MEMBER_END_SEGMENT(int& mode, const NodeRecord& i_node, const NodeRecord& j_node, const float& L,
                        std::span<float, 6> segment)
{
    const double d[3] = {double(j_node.x) - i_node.x, double(j_node.y) - i_node.y, double(j_node.z) - i_node.z};
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (length == 0.0) {
        mode = 0;
        return;
    }
    const double h = double(L) / length;
    const float i[3] = {i_node.x, i_node.y, i_node.z}, j[3] = {j_node.x, j_node.y, j_node.z};
    for (std::size_t k = 0; k < 3; ++k) {
        if (mode == 1) {
            segment[k] = i[k];
            segment[3 + k] = static_cast<float>(i[k] + h * d[k]);
        } else {
            segment[k] = static_cast<float>(j[k] - h * d[k]);
            segment[3 + k] = j[k];
        }
    }
}

}  // namespace mw
