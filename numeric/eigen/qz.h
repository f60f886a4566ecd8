// numeric/eigen/qz.h, namespace num
// The QZ algorithm of Moler and Stewart for the real generalized problem
// A z = λ B z, in its four stages: B to upper triangular and A to upper
// Hessenberg form, the iteration to a quasi-triangular A, the eigenvalues as
// pairs (α, β) with λ = α / β, and the eigenvectors by back-substitution.
// Every transformation is orthogonal, so a singular B is no obstacle: its
// eigenvalues come out infinite (β = 0).
//
// Matrices column-major, 1-based, nm rows of storage, leading n x n part
// used. Between the stages, b(n, 1) (below the diagonal of the triangular
// B) carries the tolerance epsb that the iteration fixed, for the
// eigenvalue and eigenvector stages.
//
// Pair layout (as hqr2's): a real eigenvalue j has alfi(j) = 0 exactly and
// its vector in column j; a complex pair takes positions j, j + 1 with
// alfi(j) > 0 > alfi(j + 1), column j the real part and column j + 1 the
// imaginary part of the vector of eigenvalue j.
#pragma once

#include "platform/num/array.h"

namespace num {

// qz_reduce  B := Qᵀ B upper triangular, A := Qᵀ A Z upper Hessenberg, by
// Householder reflections (triangular stage) and two-term reflections
// (Hessenberg stage); the annihilated positions hold exact zeros.
// accumulate  true: z (n x n) := Z, starting from the identity (also for
//             n <= 1); false: z is not touched.
void qz_reduce(int nm, int n, Mat1<double> a, Mat1<double> b, bool accumulate, Mat1<double> z);

// qz_iterate  A to quasi-triangular form (1 x 1 and 2 x 2 diagonal blocks)
// keeping B triangular, with at most 50 n iterations in all.
// eps1        tolerance relative to the norms; <= 0: 2⁻⁵².
// accumulate  true: whole rows and columns transformed and z updated.
// ierr        0, or the row en whose eigenvalue was being sought when the
//             budget ran out (those below it are final).
// On return b(n, 1) = epsb when n > 1, also after a failure.
void qz_iterate(int nm, int n, Mat1<double> a, Mat1<double> b, double eps1, bool accumulate, Mat1<double> z,
                int& ierr);

// qz_values  alfr, alfi, beta (n each): λ(j) = (alfr + i alfi) / beta,
// beta >= 0; a 2 x 2 block with real eigenvalues is split into two 1 x 1
// blocks (a, b and, when accumulate, z transformed). A complex pair has its
// member with alfi > 0 first.
void qz_values(int nm, int n, Mat1<double> a, Mat1<double> b, Vec1<double> alfr, Vec1<double> alfi,
               Vec1<double> beta, bool accumulate, Mat1<double> z);

// qz_vectors  z := the eigenvectors in the pair layout, each scaled so that
// its largest component modulus is 1. a and alfr, alfi, beta as qz_values
// left them; b's upper triangle is overwritten. A zero divisor of a real
// 1 x 1 block (or of a complex 2 x 2 one) is replaced by epsb.
void qz_vectors(int nm, int n, Mat1<const double> a, Mat1<double> b, Vec1<const double> alfr,
                Vec1<const double> alfi, Vec1<const double> beta, Mat1<double> z);

}  // namespace num
