/*
 * Keeps both mass values of the nodes in a two-row table, from which each call adds one row to the
 * mass store; the table must be filled first.
 */
#include "consolesolvers/modesolve/eigen_assembly.h"

namespace con {

void COPY_NODE_MASSES_CON(const Array1<NodeData>& nodes, const int& n_point, Mat1<double> node_masses)
{
    for (int i = 1; i <= n_point; ++i) {
        node_masses(1, i) = nodes(i).node_mass[0];
        node_masses(2, i) = nodes(i).node_mass[1];
    }
}

void ADD_NODE_MASS_CON(const int& pass, Vec1<double> mass, const Array1<NodeData>& nodes,
                       const int& n_point, Mat1<const double> node_masses,
                       const SkylineLayout& D, const int& load_memb_mass)
{
    const std::size_t row = pass == 1 ? 1 : 2;
    for (int i = 1; i <= n_point; ++i) {
        for (int k = 0; k < 3; ++k) {
            const int u = nodes(i).dof[k];
            if (u <= 0) continue;
            // Adds rather than assigns, since tied nodes share their master's unknown: masses 2
            // and 3 there give 5.
            mass(load_memb_mass != 0 ? D.diagonal(u) : u) += node_masses(row, i);
        }
    }
}

}  // namespace con
