/*
 * Sums one row of the node mass table into a vector by unknown number, and passes a symmetric
 * matrix to the shared cyclic Jacobi solver.
 */
#include "consolesolvers/modesolve/full_jacobi.h"

#include "numeric/eigen/dense_jacobi.h"

namespace con {

void ADD_NODE_MASS_DIAGONAL_CON(const int& pass, Vec1<double> mass, const Array1<NodeData>& nodes,
                                const int& n_point, Mat1<const double> node_masses)
{
    const std::size_t row = pass == 1 ? 1 : 2;
    for (int i = 1; i <= n_point; ++i) {
        for (int k = 0; k < 3; ++k) {
            const int u = nodes(i).dof[k];
            // Number 0 has no entry in the 1-based vector; tied nodes repeat a number, so their
            // masses accumulate.
            if (u != 0) mass(u) += node_masses(row, i);
        }
    }
}

void FULL_JACOBI_CON(Mat1<double> A, const int& n, Vec1<double> d, Mat1<double> V,
                     Vec1<double> res, Vec1<double> b, Vec1<double> z, Vec1<double> w)
{
    num::cyclic_jacobi(A, n, d, V, res, b, z, w);
}

}  // namespace con
