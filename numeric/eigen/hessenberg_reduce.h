// numeric/eigen/hessenberg_reduce.h, namespace num
// A general real matrix brought to upper Hessenberg form for hqr2, by
// stabilised elementary similarity transformations (row interchanges for the
// largest multiplier), and the product of those transformations as hqr2's
// starting z; and the ordering of eigenpairs for the complex listings.
// Matrices column-major, 1-based, nm rows of storage.
#pragma once

#include "platform/num/array.h"

namespace num {

// reduce_hessenberg  Rows and columns low..igh of a become upper Hessenberg
// (similar to a); the multipliers stay below the subdiagonal and the row
// interchanges in perm(low + 1 .. igh − 1). Callers without balancing pass
// low = 1, igh = n.
void reduce_hessenberg(int nm, int n, int low, int igh, Mat1<double> a, Vec1<int> perm);

// accumulate_hessenberg  z (n x n) := the product of the transformations
// reduce_hessenberg recorded in a and perm, so that hqr2 started from it
// gives the eigenvectors of the original matrix.
void accumulate_hessenberg(int nm, int n, int low, int igh, Mat1<const double> a, Vec1<const int> perm,
                           Mat1<double> z);

// sort_eigenpairs_complex  As sort_eigenpairs (complex pairs first by
// ascending |wi|, each pair kept together), but the real eigenvalues follow
// in descending order of wr, positive and negative alike (equal values keep
// their order). work: n integers.
void sort_eigenpairs_complex(int nm, int n, Vec1<double> wr, Vec1<double> wi, Mat1<double> z, Vec1<int> work);

}  // namespace num
