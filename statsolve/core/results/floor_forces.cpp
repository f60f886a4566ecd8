// statsolve/core/results/floor_forces.cpp
#include "statsolve/core/results/floor_forces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace statsolve {

namespace {

bool at_offsets(const dyn::NodeData& slave, const dyn::NodeData& master)
{
    // Offsets are differences of the same coordinates: compare with a
    // tolerance relative to the floor's extent.
    const double x = slave.x - slave.floor_offset(2), y = slave.y + slave.floor_offset(1);
    const double scale = std::max({1.0, std::abs(x), std::abs(y), std::abs(slave.x), std::abs(slave.y)});
    return std::abs(master.x - x) <= 1e-9 * scale && std::abs(master.y - y) <= 1e-9 * scale;
}

}  // namespace

std::vector<std::int32_t> FLOOR_MASTERS_STATIC(const Array1<dyn::NodeData>& nodes, const int& node,
                                               const dyn::ParameterC& parameter)
{
    const int n = std::max(0, std::min<int>(node, static_cast<int>(nodes.size())));
    std::vector<std::int32_t> masters(std::size_t(n), 0);
    if (parameter.rigid_floor_flag == 0) return masters;
    // The nodes off the floors by their x, y and θz equations; written on
    // every recorded step, so no search over all nodes per slave.
    using Key = std::array<std::int32_t, 3>;
    std::map<Key, std::vector<std::int32_t>> off_floor;
    for (int m = 1; m <= n; ++m) {
        const dyn::NodeData& md = nodes(std::size_t(m));
        if (md.floor_group == 0) off_floor[Key{md.dof(1), md.dof(2), md.dof(6)}].push_back(m);
    }
    for (int s = 1; s <= n; ++s) {
        const dyn::NodeData& sd = nodes(std::size_t(s));
        if (sd.floor_group == 0) continue;
        const auto found = off_floor.find(Key{sd.dof(1), sd.dof(2), sd.dof(6)});
        if (found == off_floor.end()) continue;
        const bool tied = sd.dof(1) > 0 || sd.dof(2) > 0 || sd.dof(6) > 0;
        std::int32_t by_equations = 0;
        for (const std::int32_t m : found->second) {
            if (at_offsets(sd, nodes(std::size_t(m)))) {
                masters[std::size_t(s - 1)] = m;
                break;
            }
            // The equations alone name the master: no other node holds them.
            if (tied && by_equations == 0) by_equations = m;
        }
        if (masters[std::size_t(s - 1)] == 0) masters[std::size_t(s - 1)] = by_equations;
    }
    return masters;
}

void CARRY_FLOOR_FORCES_STATIC(Vec1<double> W, const std::vector<std::int32_t>& masters, const int& node)
{
    const int n = std::min<int>(node, static_cast<int>(masters.size()));
    for (int s = 1; s <= n; ++s) {
        const std::int32_t m = masters[std::size_t(s - 1)];
        if (m <= 0 || m > node) continue;
        for (int k = 1; k <= 2; ++k) {
            W(3 * std::size_t(m - 1) + k) += W(3 * std::size_t(s - 1) + k);
            W(3 * std::size_t(s - 1) + k) = 0.0;
        }
    }
}

}  // namespace statsolve
