// consolesolvers/modesolve/full_jacobi.h, namespace con
// All modes of a small model at once: the node-mass diagonal turns
// K φ = λ M φ into the standard problem M^(-1/2) K M^(-1/2) v = λ v, which
// the cyclic Jacobi method solves completely. Memory n², work n³.
#pragma once

#include "consolesolvers/common/model.h"
#include "platform/num/array.h"

namespace con {

// ADD_NODE_MASS_DIAGONAL_CON  Adds mass value `pass` (1, else 2) of every
// node to the diagonal entries of its translational unknowns; the vector is
// cleared by the caller.
void ADD_NODE_MASS_DIAGONAL_CON(const int& pass, Vec1<double> mass, const Array1<NodeData>& nodes,
                                const int& n_point, Mat1<const double> node_masses);

// FULL_JACOBI_CON  Every eigenpair of the symmetric n x n matrix A.
// A    in/out  in: the matrix; out: its strict upper triangle destroyed, the
//              diagonal and lower triangle as they came in.
// d    out     eigenvalues, ascending.
// V    out     orthonormal eigenvectors, column j for d(j).
// res  out     residual norms ‖(A − d(j) I) V(·, j)‖.
// b, z, w  work  n each.
void FULL_JACOBI_CON(Mat1<double> A, const int& n, Vec1<double> d, Mat1<double> V,
                     Vec1<double> res, Vec1<double> b, Vec1<double> z, Vec1<double> w);

}  // namespace con
