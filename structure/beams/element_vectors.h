// structure/beams/element_vectors.h, namespace dyn
// A member's 12 end values between node axes and member axes: each end's
// translation triple and rotation triple turned by that end's 3 x 3 matrix
// (rows = member axes in node components, u_member = Λ u_node). Every
// element routine, the element loops and the result writers share it; it
// runs for every member in every step and iteration, so it allocates nothing.
#pragma once

#include "platform/num/array.h"

namespace dyn {

namespace vectors_detail {

// One triple of v into out, by R or by Rᵀ; written out in full, as it runs
// for every member in every iteration.
inline void triple(bool forward, const double* R, const double* v, double* out)
{
    const double a = v[0], b = v[1], c = v[2];
    if (forward) {
        out[0] = R[0] * a + R[3] * b + R[6] * c;
        out[1] = R[1] * a + R[4] * b + R[7] * c;
        out[2] = R[2] * a + R[5] * b + R[8] * c;
    } else {
        out[0] = R[0] * a + R[1] * b + R[2] * c;
        out[1] = R[3] * a + R[4] * b + R[5] * c;
        out[2] = R[6] * a + R[7] * b + R[8] * c;
    }
}

}  // namespace vectors_detail

// TRANSFORM_VEC12  mode 1: w = diag(Λi, Λi, Λj, Λj) v (node axes to member
// axes); any other mode: w = diag(...)ᵀ v (member axes to node axes).
//   v  in   12 values, i end ux uy uz rx ry rz, then the j end.
//   Li, Lj  in  3 x 3, column by column.
//   w  out  12 values; may be the same storage as v.
// Defined here, where the member loops that call it for every member can
// inline it.
inline void TRANSFORM_VEC12(const int& mode, Vec1<const double> v, Mat1<const double> Li,
                            Mat1<const double> Lj, Vec1<double> w)
{
    const bool forward = mode == 1;
    double out[12];
    const double* in = v.data();
    vectors_detail::triple(forward, Li.data(), in, out);
    vectors_detail::triple(forward, Li.data(), in + 3, out + 3);
    vectors_detail::triple(forward, Lj.data(), in + 6, out + 6);
    vectors_detail::triple(forward, Lj.data(), in + 9, out + 9);
    double* pw = w.data();
    for (int k = 0; k < 12; ++k) pw[k] = out[k];
}

// TRANSFORM_VEC6  A node's six values (translations, then rotations) with
// one 3 x 3 matrix R: mode 1 w = R v per triple, any other mode w = Rᵀ v.
// w may be the same storage as v.
void TRANSFORM_VEC6(const int& mode, Vec1<const double> v, Mat1<const double> R, Vec1<double> w);

// ROTATE_VEC3  One triple: mode 1 w = R v, any other mode w = Rᵀ v; w may be
// the same storage as v.
void ROTATE_VEC3(const int& mode, Vec1<const double> v, Mat1<const double> R, Vec1<double> w);

}  // namespace dyn
