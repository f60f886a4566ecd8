// structure/eigen/damped_state_dense.h, namespace dyn
// The dense state pencil of the damped problem for the complex driver's
// dense path: with z = (x, v), n displacements and n velocities,
//     A z = λ B z,   A = [−K 0; 0 M],   B = [C M; M 0],   C = a_M M + a_K K,
// so that −Kx = λ(Cx + Mv), v = λx: the damped modes. K is the sum of the
// member matrices, M the lumped nodal masses of the segment. A and B are
// N x N (N = 2n), column-major, cleared by the caller; both routines add.
// Unknown k addresses row/column k of the upper-left block, n + k that of
// the lower-right one.
#pragma once

#include "structure/control/newmark_record.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// DAMPED_STIFFNESS_DENSE  A(p, q) −= K_m(i, j), B(p, q) += a_K K_m(i, j) for
// every member m and pair of its end freedoms with unknowns p, q > 0. a_K
// is alf1_2 (segment 1) or alf2_2 (segment 2); the log gets
// " 減衰項　剛性比例パラメータ" with it. An unknown above N / 2 (no such
// unknown in the pencil) is skipped.
void DAMPED_STIFFNESS_DENSE(const int& segment, Mat1<double> A, Mat1<double> B, const int& N,
                            const Array1<MemberData>& Member_data, const int& memb,
                            const Array1<MemberMatrix>& matrices, const NewmarkRecord& Newmark_P);

// DAMPED_MASS_DENSE  For every node and each of its u, v, w unknowns f > 0,
// l = n + f, m the node's mass of the segment (node_masses: 2 per node):
// A(l, l) += m, B(f, l) += m, B(l, f) += m, B(f, f) += a_M m, a_M = alf1_1
// or alf2_1. Nodes sharing an unknown add their masses.
void DAMPED_MASS_DENSE(const int& segment, const int& N, const int& n, Mat1<double> A, Mat1<double> B,
                       const Array1<NodeData>& Node_data, const int& node, Vec1<const double> node_masses,
                       const NewmarkRecord& Newmark_P);

}  // namespace dyn
