// statsolve/core/eigen/hessenberg_eigenpairs.h, namespace statsolve
// The projected matrix of the static Krylov solver, H ≈ Qᵀ K⁻¹M Q (upper
// Hessenberg, order nc), turned into the structure's eigenvalues λ = 1/μ,
// sorted, with the eigenvectors of H in the same column order. The QR
// iteration, the inversion and the ordering are the shared kernels of
// numeric/eigen/hessenberg_qr.h. Nothing is logged: a failure is returned.
#pragma once

#include "platform/num/array.h"

namespace statsolve {

// HESSENBERG_EIGENPAIRS_STATIC
// H      in/out  n x n upper Hessenberg (below the subdiagonal not read);
//                overwritten.
// n      in      order.
// wr, wi out     n eigenvalues λ (real, imaginary parts): complex pairs
//                first (the member with the negative imaginary part first),
//                then the positive real ones ascending, then the other real
//                ones ascending.
// Z      in/out  in: the identity; out: the eigenvectors in the order of
//                wr; a complex pair in columns j (real part), j + 1
//                (imaginary part), scaled together.
// ierr   out     0, or the index of the eigenvalue the QR iteration was
//                seeking when its budget of 50 n iterations ran out (the
//                later steps still run on what it left).
// index  work    n integers.
void HESSENBERG_EIGENPAIRS_STATIC(Mat1<double> H, const int& n, Vec1<double> wr, Vec1<double> wi, Mat1<double> Z,
                                  int& ierr, Vec1<int> index);

// hqr2_STATIC  The shared hqr2 (low, igh the unreduced block).
void hqr2_STATIC(const int& nm, const int& n, const int& low, const int& igh, Mat1<double> H, Vec1<double> wr,
                 Vec1<double> wi, Mat1<double> Z, int& ierr);

// NORMALIZE_COMPLEX_PAIRS_STATIC  Each complex pair, recognised by its own
// two positions (wi(j) ≠ 0 at its first column j), is multiplied by 1 / v,
// v the entry of largest magnitude among rows 1 … n/2 of column j (the
// first one on ties), or among all rows when that half is zero: a factor 0
// would wipe the vector out. A zero pair and an incomplete pair in the last
// column stay; real columns are not touched.
void NORMALIZE_COMPLEX_PAIRS_STATIC(const int& nm, const int& n, Vec1<const double> wr, Vec1<const double> wi,
                                    Mat1<double> Z);

}  // namespace statsolve
