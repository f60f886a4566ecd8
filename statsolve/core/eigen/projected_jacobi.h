// statsolve/core/eigen/projected_jacobi.h, namespace statsolve
// The projected pair of every pass of the static solver's block iterations,
// A φ = λ B φ with A and B packed (upper triangle by rows, term (i, j),
// i <= j, at num::packed_index(i, j, n)), solved by the generalized Jacobi
// rotations of the shared kernel (numeric/eigen/projected_jacobi.h); this
// wrapper keeps the static solver's argument list, log lines and codes.
#pragma once

#include "platform/num/array.h"

namespace statsolve {

// Result flags of JACOBI_STATIC, handed on by the block iterations.
enum JacobiStaticCode : int {
    JACOBI_NOT_POSITIVE_AT_START = 31,    // a diagonal of A or B not positive before the first sweep
    JACOBI_NEGATIVE_DISCRIMINANT = 32,    // a pair that cannot be diagonalised
    JACOBI_NOT_POSITIVE_AFTER_SWEEP = 33, // a diagonal lost its sign during the sweeps
};

// JACOBI_STATIC
// A, B          in/out  packed n(n+1)/2 terms; out: nearly diagonal.
// X             out     eigenvectors, n columns ldx apart (ldx >= n), each
//                       scaled to φᵀ B φ = 1 (n = 1: X(1,1) = 1 unscaled).
// eig           out     n eigenvalues in the order of the diagonal
//                       positions, not sorted.
// d             work    n, the estimates of the sweep before.
// n             in      order (>= 1).
// nnc           -       not read.
// rtol          in      relative change of the eigenvalues at convergence;
//                       the couplings must fall below rtol².
// nsmax         in      sweeps at most; reaching it is no failure.
// trace         in      not 0: after every sweep " CURRENT EIGENVALUES IN
//                       *JACOBI* ARE ", an empty line and eig six to a line.
// log_unit, ldx in      the message log is the driver's (unit 76); ldx the
//                       distance of the columns of X.
// ierr          out     written on failure only (31, 32, 33), each with a
//                       three-line report; the log stays open for the
//                       caller, which goes on writing to it.
// indefinite_a  in      true: only B must be positive definite (the metric
//                       of the pair); A may be indefinite and its
//                       eigenvalues of either sign. Flags 31 and 33 then
//                       concern B alone.
void JACOBI_STATIC(Vec1<double> A, Vec1<double> B, Vec1<double> X, Vec1<double> eig, Vec1<double> d,
                   const int& n, const int& nnc, const double& rtol, const int& nsmax, const int& trace,
                   const int& log_unit, const int& unused1, const int& ldx, const int& unused2, int& ierr,
                   bool indefinite_a = false);

}  // namespace statsolve
