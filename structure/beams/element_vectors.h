// structure/beams/element_vectors.h, namespace dyn
// A member's 12 end values between node axes and member axes: each end's
// translation triple and rotation triple turned by that end's 3 x 3 matrix
// (rows = member axes in node components, u_member = Λ u_node). Every
// element routine, the element loops and the result writers share it; it
// runs for every member in every step and iteration, so it allocates nothing.
#pragma once

#include "platform/num/array.h"

namespace dyn {

// TRANSFORM_VEC12  mode 1: w = diag(Λi, Λi, Λj, Λj) v (node axes to member
// axes); any other mode: w = diag(...)ᵀ v (member axes to node axes).
//   v  in   12 values, i end ux uy uz rx ry rz, then the j end.
//   Li, Lj  in  3 x 3, column by column.
//   w  out  12 values; may be the same storage as v.
void TRANSFORM_VEC12(const int& mode, Vec1<const double> v, Mat1<const double> Li,
                     Mat1<const double> Lj, Vec1<double> w);

// TRANSFORM_VEC6  A node's six values (translations, then rotations) with
// one 3 x 3 matrix R: mode 1 w = R v per triple, any other mode w = Rᵀ v.
// w may be the same storage as v.
void TRANSFORM_VEC6(const int& mode, Vec1<const double> v, Mat1<const double> R, Vec1<double> w);

// ROTATE_VEC3  One triple: mode 1 w = R v, any other mode w = Rᵀ v; w may be
// the same storage as v.
void ROTATE_VEC3(const int& mode, Vec1<const double> v, Mat1<const double> R, Vec1<double> w);

}  // namespace dyn
