// modelwork/editing/node_edits.cpp, namespace mw
#include "modelwork/editing/node_edits.h"

#include <algorithm>
#include <cmath>

namespace mw {

namespace {

// Calls f on each listed node that the array holds.
template <class F>
void each_node(const std::vector<int>& list, int count, std::vector<NodeRecord>& nodes, F f)
{
    // With count -1 and the list {7} n is 1, so only node 7 is visited; an empty list gives 0 on
    // either branch and nothing is read.
    const int n = count <= 0 ? std::min<int>(1, int(list.size())) : std::min<int>(count, int(list.size()));
    for (int k = 0; k < n; ++k) {
        const int node = list[std::size_t(k)];
        if (node >= 1 && node <= int(nodes.size())) f(nodes[std::size_t(node - 1)]);
    }
}

// The pointer goes into the vector itself and holds only until the array is resized. It is null
// for a number outside 1..size, which the callers test before writing.
NodeRecord* node_at(std::vector<NodeRecord>& nodes, int n)
{
    return n >= 1 && n <= int(nodes.size()) ? &nodes[std::size_t(n - 1)] : nullptr;
}

void copy6(float (&to)[6], const float (&from)[6]) { std::copy(from, from + 6, to); }

}  // namespace

void SET_NODE_WEIGHTS(const std::vector<int>& list, const int& count, std::vector<NodeRecord>& nodes,
                      const EditSettings& settings)
{
    each_node(list, count, nodes,
              [&](NodeRecord& r) { r.mass[0] = settings.weight[0], r.mass[1] = settings.weight[1]; });
}

void SET_NODE_WEIGHT_BOTH(const int& node, std::vector<NodeRecord>& nodes, const float& weight)
{
    if (NodeRecord* r = node_at(nodes, node)) r->mass[0] = r->mass[1] = weight;
}

void SET_STATIC_LOADS(const std::vector<int>& list, const int& count, std::vector<NodeRecord>& nodes,
                      const EditSettings& settings)
{
    // A selector outside 0..2 matches neither load, so the nodes keep what they have.
    const int c = settings.load_case;
    each_node(list, count, nodes, [&](NodeRecord& r) {
        for (int k = 0; k < 2; ++k)
            if (c == 0 || c == k + 1) copy6(r.load[k], settings.static_load[k]);
    });
}

void SET_DYNAMIC_LOADS(const std::vector<int>& list, const int& count, std::vector<NodeRecord>& nodes,
                       const EditSettings& settings)
{
    const int c = settings.load_case;
    each_node(list, count, nodes, [&](NodeRecord& r) {
        // The dynamic loads sit behind the two static ones in the same array, hence the 2 + k:
        // selector 3 is met at k = 2 and writes load[4], leaving load[0] and load[1] alone.
        for (int k = 0; k < 3; ++k)
            if (c == 0 || c == k + 1) copy6(r.load[2 + k], settings.dynamic_load[k]);
    });
}

void SET_BOUNDARY(const std::vector<int>& list, const int& count, std::vector<NodeRecord>& nodes,
                  const std::int32_t (&fixity)[6], const int& type)
{
    // The type is stored as passed and not derived from the fixities, so the caller must hand over
    // a matching pair.
    each_node(list, count, nodes, [&](NodeRecord& r) {
        std::copy(fixity, fixity + 6, r.fixity);
        r.boundary_flag = type;
    });
}

void CLEAR_BOUNDARY(const std::vector<int>& list, const int& count, std::vector<NodeRecord>& nodes)
{
    each_node(list, count, nodes, [](NodeRecord& r) {
        r.boundary_flag = 0;
        std::fill(r.fixity, r.fixity + 6, 0);
    });
}

void FIX_NODE_ROTATIONS(const int& node, std::vector<NodeRecord>& nodes)
{
    if (NodeRecord* r = node_at(nodes, node)) r->fixity[3] = r->fixity[4] = r->fixity[5] = -1;
}

void SET_RIGID_FLOOR_GROUP(const std::vector<int>& list, const int& count, std::vector<NodeRecord>& nodes,
                           const int& group)
{
    each_node(list, count, nodes, [&](NodeRecord& r) { r.rigid_group = group; });
}

void SET_JOINT_DISPLAY(const std::vector<int>& list, const int& count, std::vector<NodeRecord>& nodes)
{
    each_node(list, count, nodes, [](NodeRecord& r) { r.joint_display = 1; });
}

void SET_SENSOR_KINDS(const int& node, std::vector<NodeRecord>& nodes, const EditSettings& settings)
{
    if (NodeRecord* r = node_at(nodes, node))
        for (int k = 0; k < 3; ++k) r->sensor[k] = std::max(0, settings.sensor_kind[k]);
}

void SELECT_SENSOR_NODES(std::vector<int>& list, int& count, const std::vector<NodeRecord>& nodes)
{
    if (count <= 0) return;
    std::vector<int> kept;
    const int n = std::min<int>(count, int(list.size()));
    for (int k = 0; k < n; ++k) {
        const int node = list[std::size_t(k)];
        if (node < 1 || node > int(nodes.size())) continue;
        const NodeRecord& r = nodes[std::size_t(node - 1)];
        if (r.sensor[0] > 0 || r.sensor[1] > 0 || r.sensor[2] > 0) kept.push_back(node);
    }
    // The kept numbers are never more than the entries read, so the copy fits. The list is not
    // shortened: {4, 9, 2} with sensors on 9 and 2 becomes {9, 2, 2} with count 2, and readers
    // must go by count.
    std::copy(kept.begin(), kept.end(), list.begin());
    count = int(kept.size());
}

void SET_NODE_IDENTIFICATION(const int& a, const int& m, std::vector<NodeRecord>& nodes,
                             const EditSettings& settings)
{
    NodeRecord* r = node_at(nodes, a);
    if (r == nullptr) return;
    for (int k = 0; k < 6; ++k) {
        // With e = -3 and m = 12 the stored value is -3 - 120 = -123. Since m is at least 1, such
        // a value lies below -10, which is how the delete handlers tell it from a plain fixity of
        // 0 or -1. m enters only the arithmetic and is not looked up, so it must be a node that
        // exists.
        const std::int32_t e = settings.identification[k];
        if (e != 0) r->fixity[k] = e - 10 * m;
    }
}

void MARK_FLOOR_BRACE_DELETED(const int& count, const int& member, std::vector<FloorRecord>& floors)
{
    // A count of 0 or less runs no turn of the loop, and one above the array's size is cut to it.
    const int n = std::min<int>(count, int(floors.size()));
    for (int k = 0; k < n; ++k)
        if (floors[std::size_t(k)].panel_member == member) {
            floors[std::size_t(k)].state = -1;
            return;
        }
}

void SET_RIGID_ZONE_LENGTH(const int& member, const int& end, std::vector<MemberRecord>& members,
                           const float& length)
{
    if (member < 1 || member > int(members.size())) return;
    // End 1 goes to slot 0 and any other value to slot 1, which fits the 1 or 2 that
    // NEAREST_MEMBER_END reports.
    members[std::size_t(member - 1)].rigid_zone[end == 1 ? 0 : 1] = length;
}

void GRID_NODE_TO_NODE(const int& grid_node, const ModelCounts& counts, std::vector<GridNodeRecord>& grid,
                       int entry[2], int reference[2], float point[3], int& error)
{
    error = 0;
    if (grid_node < 1 || grid_node > int(grid.size())) {
        // On this path entry, reference and point keep their old contents, so the caller must test
        // error first.
        error = 1;
        return;
    }
    GridNodeRecord& g = grid[std::size_t(grid_node - 1)];
    reference[0] = grid_node, reference[1] = 1;
    if (g.node != 0) {
        // The node already has a position, so point is not written here.
        entry[0] = 0, entry[1] = g.node;
        return;
    }
    entry[0] = 1, entry[1] = counts.n_node + 1;
    // Binding at once makes a second call for this grid node return it as existing. With n_node 40
    // it is bound to 41, and another unbound grid node would also get 41 until the caller has
    // added the node and raised the count.
    g.node = counts.n_node + 1;
    for (int k = 0; k < 3; ++k) point[k] = g.base[k] + g.offset[k];
}

const char* boundary_type_name(int type)
{
    static const char* const names[] = {"任意", "自由", "固定", "ピン", "Xﾛｰﾗｰ", "Yﾛｰﾗｰ", "XYﾛｰﾗｰ"};
    // The table starts with the name of code -1, hence the shift: type 2 reads names[3]. The
    // strings are static, so the caller does not free them.
    return type >= -1 && type <= 5 ? names[type + 1] : "";
}

bool BOUNDARY_PRESET(const int& type, std::int32_t (&fixity)[6])
{
    static const std::int32_t PRESETS[6][6] = {{0, 0, 0, 0, 0, 0},   {-1, -1, -1, -1, -1, -1}, {-1, -1, -1, 0, 0, 0},
                                               {0, -1, -1, 0, 0, 0}, {-1, 0, -1, 0, 0, 0},     {0, 0, -1, 0, 0, 0}};
    if (type < 0 || type > 5) return false;
    std::copy(std::begin(PRESETS[type]), std::end(PRESETS[type]), std::begin(fixity));
    return true;
}

void MEMBER_PLAN_DIRECTION(const NodeRecord& a, const NodeRecord& b, float direction[2])
{
    // From (0, 0, 0) to (3, 0, 4) the length is 5 and the direction (0.6, 0); a vertical member
    // gives (0, 0), because its whole length lies in z.
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, dz = double(b.z) - a.z;
    double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Two ends at the same point would divide 0 by 0; with length 1 the direction comes out as (0,
    // 0).
    if (length == 0.0) length = 1.0;
    direction[0] = float(dx / length), direction[1] = float(dy / length);
}

}  // namespace mw
