#include "numeric/eigen/krylov_basis.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "numeric/blas.h"

namespace num {

namespace {

// Terms of the basis in one band of rows: 256 KiB, well inside the
// per-core cache.
constexpr int BAND_TERMS = 32768;

}  // namespace

double orthogonalise_against_basis(Mat1<const double> Q, int j, Vec1<double> w, Vec1<double> h)
{
    const int n = static_cast<int>(w.size());
    assert(Q.rows() == w.size() && j >= 0 && static_cast<std::size_t>(j) <= Q.cols() &&
           h.size() >= static_cast<std::size_t>(j));
    if (j > 0 && n > 0) {
        const int ld = static_cast<int>(Q.rows());
        std::vector<double> c(static_cast<std::size_t>(j), 0.0);
        numeric::blas::gemv('T', n, j, 1.0, Q.data(), ld, w.data(), 1, 0.0, h.data(), 1);
        // The first sweep's update and the second sweep's projection in one
        // read of the basis: a band of rows is updated and at once projected
        // while it is in cache. The sums are those of two separate sweeps,
        // taken band by band.
        const int band = std::max(8, BAND_TERMS / j);
        for (int r = 0; r < n; r += band) {
            const int m = std::min(band, n - r);
            numeric::blas::gemv('N', m, j, -1.0, Q.data() + r, ld, h.data(), 1, 1.0, w.data() + r, 1);
            numeric::blas::gemv('T', m, j, 1.0, Q.data() + r, ld, w.data() + r, 1, 1.0, c.data(), 1);
        }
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
