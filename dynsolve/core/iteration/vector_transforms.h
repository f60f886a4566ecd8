// dynsolve/core/iteration/vector_transforms.h, namespace dyn
// A member's 12 end values between node axes and member axes: each end's
// translation triple and rotation triple turned by that end's 3 x 3 matrix
// (rows = member axes in node components, u_member = Λ u_node). The element
// loops, the end-force routines and the result writers share it.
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

}  // namespace dyn
