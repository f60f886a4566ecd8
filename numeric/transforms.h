// numeric/transforms.h, namespace numeric
// Congruences that carry a member's 12 x 12 matrix across a change of
// freedoms, G = Tᵀ K T with T block diagonal: the turn from member axes into
// the axes of the end nodes (3 x 3 blocks), and transfers built from one
// 6 x 6 block per end (rigid zones). Column-major views; the result is
// fully symmetric and must not overlap K. No state, no log.
#pragma once

#include "platform/num/array.h"

namespace numeric {

// congruence_3x3  G := Lᵀ K L, L = diag(Li, Li, Lj, Lj). Reads only the
// 3 x 3 blocks of K on and above the block diagonal (the rest is taken by
// symmetry). Li, Lj 3 x 3: rows = member axes in node components
// (u_member = L u_node).
void congruence_3x3(Mat1<const double> K, Mat1<const double> Li, Mat1<const double> Lj,
                    Mat1<double> G);

// congruence_6x6  R := Tᵀ K T, T = diag(Ti, Tj), Ti and Tj 6 x 6. Reads the
// blocks Kii, Kij and Kjj only (Kji is taken as Kijᵀ).
void congruence_6x6(Mat1<const double> K, Mat1<const double> Ti, Mat1<const double> Tj,
                    Mat1<double> R);

}  // namespace numeric
