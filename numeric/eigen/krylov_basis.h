// numeric/eigen/krylov_basis.h, namespace num
// The orthogonalisation of a Krylov (Arnoldi) basis: each new vector of the
// operator is made orthogonal to the basis so far before it is normalised
// into the next column.
//
// Classical Gram-Schmidt over the whole basis at once (BLAS matrix-vector
// products), applied twice. One classical sweep in double loses
// orthogonality in proportion to the cancellation ‖w before‖ / ‖w after‖,
// which grows as the Ritz values converge; a second sweep brings the new
// vector back to orthogonality at the level of the rounding of double,
// whatever the cancellation ("twice is enough"). The two sweeps read the
// basis three times, in long contiguous runs the memory streams; a
// column-by-column modified sweep with extended-precision sums reads it
// twice but cannot use the vector units, and the rounding of the updated
// vector after each projection stays in the basis.
#pragma once

#include "platform/num/array.h"

namespace num {

// orthogonalise_against_basis  w := (I − Q Qᵀ)(I − Q Qᵀ) w over the columns
// 1 … j of Q, the two sweeps' coefficients summed into h: h = Qᵀ w of the
// vector on entry, the column of the Hessenberg matrix above its
// subdiagonal. Returns ‖w‖₂ on exit (the subdiagonal term).
// Q  in      n x (at least j), columns 1 … j orthonormal; j >= 0 (0: w is
//            left as it is and only its length is returned).
// w  in/out  n reals, not overlapping Q.
// h  out     j reals.
double orthogonalise_against_basis(Mat1<const double> Q, int j, Vec1<double> w, Vec1<double> h);

}  // namespace num
