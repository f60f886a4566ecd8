// numeric/eigen/projected_jacobi.h, namespace num
// The small symmetric generalized eigenproblem A q = λ B q of a block
// (subspace) iteration, solved by generalized Jacobi rotations applied to
// both matrices at once until both are diagonal. Each solver wraps it with
// its own tolerances, log lines and status codes.
//
// Packed storage: the upper triangle of an N x N symmetric matrix row by
// row, (1,1), (1,2) … (1,N), (2,2) … (N,N); term (j, k), j <= k, lies at
// packed_index(j, k, N).
#pragma once

#include "platform/num/array.h"

namespace num {

inline int packed_index(int j, int k, int n) { return (j - 1) * n - (j - 1) * (j - 2) / 2 + (k - j + 1); }

// How the rotations ended. `where` is the packed position of the diagonal
// term that failed (NotPositiveAtStart, NotPositiveAfterSweep) or of the
// off-diagonal term being rotated (NegativeDiscriminant); a, b the two terms
// of A and B found there.
struct ProjectedJacobiEnd {
    enum Kind { Converged, SweepLimit, NotPositiveAtStart, NotPositiveAfterSweep, NegativeDiscriminant };
    Kind kind = Converged;
    int where = 0;
    double a = 0.0, b = 0.0;
    bool solved() const { return kind == Converged || kind == SweepLimit; }
};

// generalized_jacobi_packed
// A, B        in/out  N(N+1)/2 packed terms each; out (solved): diagonal.
// X           out     N x N eigenvectors, column j scaled to qᵀ B q = 1 when
//                     solved; left as the rotations stood otherwise (the
//                     identity when the start failed, then not touched).
// E           out     N eigenvalues in the order of the columns of X (not
//                     sorted); on a failed start those before the failing
//                     index only.
// P           work    N eigenvalues of the previous sweep.
// eig_tol     in      convergence of the eigenvalues: |E − P| <= eig_tol P.
// off_tol     in      convergence of the couplings: a(j,k)² / (a(j,j) a(k,k))
//                     < off_tol for A and B alike.
// sweep_limit in      sweeps at most; reaching it without convergence is
//                     SweepLimit (scaled, so still usable).
// indefinite_a in   false: both A and B must keep a positive diagonal.
//                     true: only B must (it is the metric); A may be
//                     indefinite (a geometric stiffness with members in
//                     tension), its eigenvalues of either sign or zero. The
//                     pair tests then weigh |a(j,j) a(k,k)|, and the
//                     eigenvalue test |E − P| <= eig_tol |P|.
// after_sweep  in   nullptr, or called with E after every completed sweep
//                     whose diagonal passed its check (a solver's trace).
// N = 1: E(1) = A(1,1) / B(1,1), X = (1) unscaled, Converged.
// The pair threshold of sweep s is (0.01^s)² computed in single precision,
// as every caller's tables were built with it.
ProjectedJacobiEnd generalized_jacobi_packed(Vec1<double> A, Vec1<double> B, Mat1<double> X, Vec1<double> E,
                                             Vec1<double> P, int N, double eig_tol, double off_tol,
                                             int sweep_limit, bool indefinite_a = false,
                                             void (*after_sweep)(Vec1<const double> E) = nullptr);

}  // namespace num
