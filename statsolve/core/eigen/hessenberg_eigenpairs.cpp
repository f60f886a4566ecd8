/*
 * Turns a Hessenberg matrix into sorted inverse eigenvalues and their eigenvectors, passing the
 * same wr, wi and Z through each step in turn.
 */
#include "statsolve/core/eigen/hessenberg_eigenpairs.h"

#include <cmath>

#include "numeric/eigen/hessenberg_qr.h"

namespace statsolve {

void hqr2_STATIC(const int& nm, const int& n, const int& low, const int& igh, Mat1<double> H, Vec1<double> wr,
                 Vec1<double> wi, Mat1<double> Z, int& ierr)
{
    num::hqr2(nm, n, low, igh, H, wr, wi, Z, ierr);
}

void NORMALIZE_COMPLEX_PAIRS_STATIC(const int&, const int& n, Vec1<const double>, Vec1<const double> wi,
                                    Mat1<double> Z)
{
    auto largest = [&](int j, int last) {
        // v keeps its sign, so the chosen entry scales to +1: v = -4 gives s = -0.25.
        double v = 0.0;
        for (int i = 1; i <= last; ++i)
            if (std::abs(Z(i, j)) > std::abs(v)) v = Z(i, j);
        return v;
    };
    // Ending at n - 1 keeps column j + 1 inside Z.
    for (int j = 1; j <= n - 1;) {
        if (wi(j) == 0.0) {
            ++j;
            continue;
        }
        double v = largest(j, n / 2);
        if (v == 0.0) v = largest(j, n);
        if (v != 0.0) {
            const double s = 1.0 / v;
            for (int i = 1; i <= n; ++i) {
                // One real factor for both parts keeps the pair an eigenvector.
                Z(i, j) *= s;
                Z(i, j + 1) *= s;
            }
        }
        j += 2;
    }
}

void HESSENBERG_EIGENPAIRS_STATIC(Mat1<double> H, const int& n, Vec1<double> wr, Vec1<double> wi, Mat1<double> Z,
                                  int& ierr, Vec1<int> index)
{
    hqr2_STATIC(n, n, 1, n, H, wr, wi, Z, ierr);
    num::invert_eigenvalues(n, wr, wi);
    num::sort_eigenpairs(n, n, wr, wi, Z, index);
    // Must follow the sort, because partners are found by adjacent position.
    NORMALIZE_COMPLEX_PAIRS_STATIC(n, n, wr, wi, Z);
}

}  // namespace statsolve
