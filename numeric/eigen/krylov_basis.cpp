#include "numeric/eigen/krylov_basis.h"

#include <cassert>
#include <cmath>
#include <vector>

#include "numeric/blas.h"

namespace num {

double orthogonalise_against_basis(Mat1<const double> Q, int j, Vec1<double> w, Vec1<double> h)
{
    const int n = static_cast<int>(w.size());
    assert(Q.rows() == w.size() && j >= 0 && static_cast<std::size_t>(j) <= Q.cols() &&
           h.size() >= static_cast<std::size_t>(j));
    if (j > 0 && n > 0) {
        const int ld = static_cast<int>(Q.rows());
        std::vector<double> c(static_cast<std::size_t>(j));
        numeric::blas::gemv('T', n, j, 1.0, Q.data(), ld, w.data(), 1, 0.0, h.data(), 1);
        numeric::blas::gemv('N', n, j, -1.0, Q.data(), ld, h.data(), 1, 1.0, w.data(), 1);
        numeric::blas::gemv('T', n, j, 1.0, Q.data(), ld, w.data(), 1, 0.0, c.data(), 1);
        numeric::blas::gemv('N', n, j, -1.0, Q.data(), ld, c.data(), 1, 1.0, w.data(), 1);
        for (int i = 1; i <= j; ++i) h(i) += c[static_cast<std::size_t>(i) - 1];
    } else if (j > 0) {
        for (int i = 1; i <= j; ++i) h(i) = 0.0;
    }
    double s = 0.0;
    for (int k = 1; k <= n; ++k) s += w(k) * w(k);
    return std::sqrt(s);
}

}  // namespace num
