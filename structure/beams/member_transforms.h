// structure/beams/member_transforms.h, namespace dyn
// The small routines that carry a member's 12 x 12 matrix and its 12-term
// vectors across the three boundaries between an element and the global
// equations: the rigid zones at the member ends, member axes to node axes,
// and the rigid floors. Freedoms are i end ux uy uz rx ry rz, then the j end.
// Matrices are stored column by column (Mat1 views: 12 x 12, 6 x 6 or 3 x 3).
// Nothing here allocates, fails or writes the log; every symmetric result is
// fully symmetric.
#pragma once

#include "platform/num/array.h"

namespace dyn {

// RIGID_ZONE_MATRIX  K := Tᵀ K T, T = diag(Ti, Tj) with Ti(2,6) = a,
// Ti(3,5) = -a, Tj(2,6) = -b, Tj(3,5) = b: the matrix of the flexible part
// carried to the member ends. Both lengths exactly 0: K unchanged, bit for bit.
//   K in/out 12 x 12, member axes; a, b in: rigid lengths at the i and j end.
void RIGID_ZONE_MATRIX(Mat1<double> K, const double& a, const double& b);

// END_TRANSFER_MATRIX  R := Tᵀ K T with T = diag(Ti, Tj). Reads the blocks
// Kii, Kij and Kjj only (Kji is taken as Kijᵀ). K and R must not overlap.
void END_TRANSFER_MATRIX(Mat1<const double> K, Mat1<const double> Ti, Mat1<const double> Tj,
                         Mat1<double> R);

// RIGID_ZONE_DISP  d := T d (node displacements to flexible-end ones).
void RIGID_ZONE_DISP(Vec1<double> d, const double& a, const double& b);
// RIGID_ZONE_FORCE  f := Tᵀ f (flexible-end forces to node forces).
void RIGID_ZONE_FORCE(Vec1<double> f, const double& a, const double& b);

// PIN_END_MATRIX  Condenses out the two bending rotations of one end
// (code 1: freedoms 5, 6; code 2: 11, 12) and removes torsion. Exact when
// the two rotations are uncoupled (K(5,6) = K(11,12) = 0), as in every
// member matrix passed. A zero diagonal marks a freedom as not eliminated;
// its row and column are still cleared.
void PIN_END_MATRIX(const int& code, Mat1<double> K);

// TRANSFORM_MEMBER_MATRIX  G := Lᵀ K L, L = diag(Λi, Λi, Λj, Λj): a member
// matrix from member axes into the axes of its end nodes. Reads only the
// 3 x 3 blocks on and above the block diagonal; K is not changed and must
// not overlap G.
//   Li, Lj in 3 x 3, rows = member axes in node components (u_member = Λ u_node).
void TRANSFORM_MEMBER_MATRIX(Mat1<const double> K, Mat1<const double> Li, Mat1<const double> Lj,
                             Mat1<double> G);

// RIGID_FLOOR_MATRIX  G := Fᵀ G F, F the identity but F(1,6) = a_i,
// F(2,6) = b_i, F(7,12) = a_j, F(8,12) = b_j: the rotation about Z of each
// end takes up its horizontal translations times the floor offsets. An end
// that is no floor slave is passed with zeros. G symmetric, in/out.
void RIGID_FLOOR_MATRIX(Mat1<double> G, const double& a_i, const double& b_i, const double& a_j,
                        const double& b_j);

// RIGID_FLOOR_FORCE  v: the six terms of one node. Mode 1: v(6) -= a v(1) +
// b v(2) (forces referred to the master made the node's own); any other mode
// v(6) += a v(1) + b v(2) (a node's forces carried to its master).
void RIGID_FLOOR_FORCE(const int& mode, Vec1<double> v, const double& a, const double& b);

// RIGID_FLOOR_DISP  Mode 1: v(1) += a v(6), v(2) += b v(6) (the slave's own
// motion from the master's); any other mode the reverse.
void RIGID_FLOOR_DISP(const int& mode, Vec1<double> v, const double& a, const double& b);

}  // namespace dyn
