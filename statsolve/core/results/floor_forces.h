// statsolve/core/results/floor_forces.h, namespace statsolve
// Node forces of a model with rigid floors. A slave node's in-plane
// freedoms are its floor master's equations, so equilibrium holds for the
// floor as a whole and not for each of its nodes: the member end forces
// summed at one slave differ from its own loads by what the floor carries
// to its neighbours. The node-force records ("nofc_s", "disp_l") therefore
// give a floor's horizontal forces at its master, where its equations are.
#pragma once

#include <cstdint>
#include <vector>

#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace statsolve {

// FLOOR_MASTERS_STATIC  For every node (index i - 1) the master node of its
// rigid floor: 0 for a node that is no slave (floor_group 0) or when the
// model has no rigid floors. The master is the node off the floors
// (floor_group 0) that holds the slave's x, y and θz equations and stands
// where the slave's offsets point (x_node - o2, y_node + o1); a slave
// whose floor has all in-plane freedoms restrained is matched by position
// alone. A slave without such a node gets 0 and keeps its own values.
std::vector<std::int32_t> FLOOR_MASTERS_STATIC(const Array1<dyn::NodeData>& nodes, const int& node,
                                               const dyn::ParameterC& parameter);

// CARRY_FLOOR_FORCES_STATIC  W (three global values per node): the x and
// y values of every slave with a master are added to its master's and set
// to 0 at the slave; z stays at the node (a floor ties only x, y and θz).
// The moment of the carried forces about the master has no place in a
// three-value node record and is not formed. Nothing without masters.
void CARRY_FLOOR_FORCES_STATIC(Vec1<double> W, const std::vector<std::int32_t>& masters, const int& node);

}  // namespace statsolve
