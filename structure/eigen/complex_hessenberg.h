// structure/eigen/complex_hessenberg.h, namespace dyn
// Eigenpairs of the small Hessenberg matrix of the damped Krylov solvers in
// the order of the mode tables: hqr2, the reciprocal (the projected matrix
// belongs to the inverse problem), the solvers' ordering, the normalisation
// of NORMALIZE_COMPLEX_VECTORS, and on request the listings.
#pragma once

#include "platform/num/array.h"

namespace dyn {

// HESSENBERG_EIGENPAIRS
// h          in      nm x n Hessenberg matrix; destroyed.
// wr, wi     out     n eigenvalues in the final order (complex pairs by
//                    ascending |Im|, then the real ones).
// z          in/out  in: the identity; out: the eigenvectors in the order
//                    of wr, wi, normalised (pair: real part in column j,
//                    imaginary part in j + 1).
// ierr       out     preset to 10, then hqr2's code (0, or the position at
//                    which its budget ran out; the steps after it still
//                    run on what it left, the caller reports the failure).
// listing    in      ≠ 0: log the vectors and the mode table.
// invert     in      1: every eigenvalue θ ≠ 0 becomes 1/θ.
// order      work    n integers (scratch for the caller afterwards).
// unused     in      not read.
// wr0, wi0   out     the eigenvalues as hqr2 gave them.
void HESSENBERG_EIGENPAIRS(Mat1<double> h, const int& nm, const int& n, Vec1<double> wr, Vec1<double> wi,
                           Mat1<double> z, int& ierr, const int& listing, const int& invert, Vec1<int> order,
                           const int& unused, Vec1<double> wr0, Vec1<double> wi0);

// HESSENBERG_EIGENPAIRS_LISTED  As HESSENBERG_EIGENPAIRS (arguments 1 to
// 10) with fuller listings: h before the QR step (" ヘッセンベルグ行列
// 検証ＯＫ"), the mode table and the eigenvalues and vectors as hqr2 left
// them ("複素固有値 元データ", "複素固有ベクトル 元データ"); the real
// eigenvalues are ordered descending; with listing ≠ 0 the final vectors
// ("複素固有ベクトル ") and mode table again.
void HESSENBERG_EIGENPAIRS_LISTED(Mat1<double> h, const int& nm, const int& n, Vec1<double> wr, Vec1<double> wi,
                                  Mat1<double> z, int& ierr, const int& listing, const int& invert,
                                  Vec1<int> order);

// HESSENBERG_EIGENPAIRS_REAL  The whole sequence for a real matrix: lists H
// (" ヘッセンベルグ行列 XX"), reduces it to Hessenberg form unless
// hessenberg is 1 (z is then overwritten; with 1 z must be the identity),
// hqr2, lists the Schur form (" ヘッセンベルグ行列 三角行列"), inverts the
// eigenvalues when invert is 1, orders (complex pairs, then positive real
// ascending, then the others), normalises, and with listing ≠ 0 lists the
// vectors and the undamped mode table (ω = √|wr|). ierr: hqr2's code, only
// reported. count is not read.
void HESSENBERG_EIGENPAIRS_REAL(Mat1<double> H, const int& nm, const int& n, Vec1<double> wr, Vec1<double> wi,
                                Mat1<double> Z, int& ierr, const int& listing, const int& invert,
                                Vec1<int> order, const int& count, const int& hessenberg);

// One line of the damped mode tables: m in 10 columns, λ in two exponent
// fields of 18 with 4 decimals, ω, f, T and h in fixed fields of 18 with 4
// decimals (2π as its single-precision value). λ = 0 (a rigid mode, ω = 0)
// has no period or damping ratio: it is listed with f = T = h = 0.
void log_damped_mode_line(int m, double lr, double li);

// The mode-table heading: "モード数：" with count, then the column heads.
void log_damped_mode_heading(int count);

}  // namespace dyn
