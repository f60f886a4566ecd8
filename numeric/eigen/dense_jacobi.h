// numeric/eigen/dense_jacobi.h, namespace num
// Every eigenpair of a dense real symmetric matrix by the cyclic Jacobi
// method with threshold sweeps, a residual test of each pair that can
// restart the sweeps, and an ascending sort. Meant for models small enough
// for n x n storage: work is O(n³) per sweep.
#pragma once

#include "platform/num/array.h"

namespace num {

// cyclic_jacobi
// A        in/out  n x n symmetric; the sweeps overwrite its strictly upper
//                  triangle, the diagonal and the strictly lower triangle
//                  keep the input (the residual test reads them).
// d        out     eigenvalues, ascending (equal values keep their order).
// V        out     orthonormal eigenvectors, column k for d(k).
// r        out     residual norm ‖A v − d v‖ of every pair at the last test,
//                  in the order before the sort.
// b, z, w  work    n each.
// Sweeps: passes of 10; a pass ends early when the strict upper sum falls
// below 1e-72. After a pass that did not end so, a residual above
// sqrt(n) 3.52e-15 ‖A‖₁ starts another pass, five passes at most.
// Returns true when the last pass converged or every residual is within
// that bound; false when the approximation after the last pass is all
// there is (the caller must not take it for a solution).
bool cyclic_jacobi(Mat1<double> A, int n, Vec1<double> d, Mat1<double> V, Vec1<double> r,
                   Vec1<double> b, Vec1<double> z, Vec1<double> w);

}  // namespace num
