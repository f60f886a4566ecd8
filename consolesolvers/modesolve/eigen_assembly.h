// consolesolvers/modesolve/eigen_assembly.h, namespace con
// Node masses of Modesolve's two passes into the mass store: a diagonal
// vector by unknown number (node masses only) or the diagonal of the
// skyline mass matrix (when member masses take part).
#pragma once

#include <cstdint>
#include <span>

#include "consolesolvers/common/model.h"
#include "consolesolvers/common/skyline.h"
#include "platform/num/array.h"

namespace con {

// COPY_NODE_MASSES_CON  node_masses(1, i) = mass value 1 of node i, row 2 value 2.
void COPY_NODE_MASSES_CON(const Array1<NodeData>& nodes, const int& n_point, Mat1<double> node_masses);

// ADD_NODE_MASS_CON  Adds mass value `pass` of every node to its positive
// translational unknowns: at the skyline diagonal address when
// load_memb_mass is not 0, else at the unknown's position.
void ADD_NODE_MASS_CON(const int& pass, Vec1<double> mass, const Array1<NodeData>& nodes,
                       const int& n_point, Mat1<const double> node_masses,
                       const SkylineLayout& D, const int& load_memb_mass);

}  // namespace con
