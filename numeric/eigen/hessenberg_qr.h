// numeric/eigen/hessenberg_qr.h, namespace num
// Eigenvalues and eigenvectors of a real upper Hessenberg matrix (the
// projected matrix of the Krylov eigen solvers) by the shifted double-step
// QR iteration with accumulated transformations, back-substitution on the
// quasi-triangular Schur form and back-transformation; then the solvers'
// ordering of the pairs.
//
// Pair layout shared by every routine here: a real eigenvalue at position j
// has wi(j) = 0 and its vector in column j of z; a complex conjugate pair
// takes positions j, j + 1, column j the real part and column j + 1 the
// imaginary part of the vector of wr(j) + i wi(j).
#pragma once

#include "platform/num/array.h"

namespace num {

// hqr2
// nm, n     in      leading dimension (rows of the storage) and order.
// low, igh  in      the unreduced block; rows outside are taken as isolated
//                   roots (callers without balancing pass 1 and n).
// h         in/out  nm x n Hessenberg matrix (below the subdiagonal
//                   ignored); out: the Schur form with the triangular
//                   vectors over its upper triangle.
// wr, wi    out     eigenvalues in the order they deflate (not sorted); a
//                   pair with wi(j) > 0, wi(j + 1) = −wi(j).
// z         in/out  in: the transformation that produced h (the identity
//                   for h itself); out: the eigenvectors, not normalised.
// ierr      out     0, or the position en at which the budget of 50 n
//                   iterations ran out: then only wr, wi(en + 1 … n) hold
//                   roots, h and z stand mid-iteration, no vector is formed.
// Convergence and splitting are decided by whether a small term changes a
// reference sum (no machine epsilon); the iteration budget is 50 n.
void hqr2(const int& nm, const int& n, const int& low, const int& igh, Mat1<double> h, Vec1<double> wr,
          Vec1<double> wi, Mat1<double> z, int& ierr);

// invert_eigenvalues  Every (wr, wi) with wr² + wi² ≠ 0 becomes its complex
// reciprocal; (0, 0) stays.
void invert_eigenvalues(int n, Vec1<double> wr, Vec1<double> wi);

// sort_eigenpairs  Reorders wr, wi and columns 1 … n (rows 1 … n) of z
// together: complex pairs first (|wi| >= 1e-6 in single precision), by
// ascending |wi| of the pair's first member, each pair in its own order;
// then the real ones, those above 0 ascending, then the others ascending.
// complex_positions  work  n integers.
// Equal keys keep the earlier position first.
void sort_eigenpairs(int nm, int n, Vec1<double> wr, Vec1<double> wi, Mat1<double> z,
                     Vec1<int> complex_positions);

}  // namespace num
