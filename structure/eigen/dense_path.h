// structure/eigen/dense_path.h, namespace dyn
// The dense path of the eigenvalue-only run (eigen_method 2): K φ = λ M φ
// with M the lumped translational masses becomes C y = λ y, C = D K D,
// D = diag(1/√m), solved completely by the cyclic Jacobi method and brought
// back by φ = D y. For lumped-mass models whose every free equation is a
// translation with mass; C and the eigenvectors take n² reals each.
// Dense matrices are n x n, column-major.
#pragma once

#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// JACOBI_DENSE_EIGEN  Every eigenpair of the symmetric A (n x n).
// A           in/out  strict upper triangle overwritten; diagonal and strict
//                     lower triangle keep the input.
// d           out     eigenvalues ascending; V the eigenvectors by columns.
// r           out     residual norms of the last test (before the sort).
// b, z, w     work    n each.
// converged   out     1 solved; 0 the sweeps ended without convergence and
//                     a residual stayed above its bound (the log says so):
//                     the pairs are an approximation only.
void JACOBI_DENSE_EIGEN(Mat1<double> A, const int& n, Vec1<double> d, Mat1<double> V, Vec1<double> r,
                        Vec1<double> b, Vec1<double> z, Vec1<double> w, int& converged);

// ASSEMBLE_DENSE_STIFFNESS  C(r, c) += K_member(j, k) for every member and
// every pair of its end equations r, c > 0.
void ASSEMBLE_DENSE_STIFFNESS(Mat1<double> C, const int& n, const Array1<MemberData>& Member_data,
                              const int& memb, const Array1<MemberMatrix>& matrices);

// ADD_NODE_MASS_VECTOR  Adds each node's mass of segment s (1, else 2) to m
// at its x, y, z translation equations.
void ADD_NODE_MASS_VECTOR(const int& s, Vec1<double> m, const Array1<NodeData>& Node_data, const int& node,
                          Vec1<const double> node_masses);

// MASS_SCALE_MATRIX  d(i) = 1/√m(i), C := D C D. flag 1 (C unchanged, d
// filled before i) at the first m(i) <= 0; else 0.
void MASS_SCALE_MATRIX(Mat1<double> C, const int& n, Vec1<const double> m, Vec1<double> d, int& flag);

// MASS_SCALE_VECTORS  The same test and d; then X(i, j) := d(i) X(i, j).
void MASS_SCALE_VECTORS(Mat1<double> X, const int& n, Vec1<const double> m, Vec1<double> d, int& flag);

}  // namespace dyn
