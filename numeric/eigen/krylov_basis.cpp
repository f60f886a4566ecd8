#include "numeric/eigen/krylov_basis.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "numeric/blas.h"

namespace num {

namespace {

// Terms of the basis in one band of rows: 768 KiB, inside the per-core
// cache; taller bands give each column's run of rows a longer stretch.
constexpr int BAND_TERMS = 98304;
// Terms of the basis in one panel of whole columns: 512 KiB.
constexpr int PANEL_TERMS = 65536;

// A column's second-sweep correction is deferred while it is at most a
// hundredth of the column: the deferred form's departure is then at most a
// hundredth of the Arnoldi relation's own rounding.
constexpr double DEFER_RATIO_SQUARED = 1e-4;

double squared_length(const double* x, int n)
{
    double s = 0.0;
    for (int k = 0; k < n; ++k) s += x[k] * x[k];
    return s;
}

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

ArnoldiBasis::ArnoldiBasis(Mat1<double> Q, Mat1<double> H, int nc)
    : Q_(Q), H_(H), n_(static_cast<int>(Q.rows())), nc_(nc), c_(static_cast<std::size_t>(std::max(nc, 1))),
      g_(c_.size()), u_(c_.size())
{
    assert(nc >= 1 && Q.cols() >= static_cast<std::size_t>(nc) && H.rows() >= static_cast<std::size_t>(nc) &&
           H.cols() >= static_cast<std::size_t>(nc));
}

void ArnoldiBasis::restart()
{
    pending_ = false;
    scale_ = 1.0;
}

Vec1<const double> ArnoldiBasis::operand(int j) const
{
    return Vec1<const double>(Q_.data() + static_cast<std::size_t>(j - 1) * Q_.rows(), Q_.rows());
}

double ArnoldiBasis::step(int j, Vec1<double> w)
{
    assert(j >= 1 && j <= nc_ && w.size() == Q_.rows());
    const int n = n_, ld = n;
    double* q = Q_.data();
    double* qj = q + static_cast<std::size_t>(j - 1) * Q_.rows();
    const int band = std::max(8, BAND_TERMS / j);
    std::fill_n(g_.begin(), j, 0.0);
    std::fill_n(u_.begin(), j, 0.0);
    // beta: the stored column j over the unit q_j it becomes.
    double beta = 1.0;
    if (pending_) {
        // Column j is S = T + Q_(j-1) c with q_j = T / |T|. One read of the
        // basis: T replaces S, and w is projected on q_1 … q_(j-1) and on T.
        // Panels of whole columns: each is streamed from memory once and
        // read again from cache; T takes its share of every panel first,
        // so its own projection follows the loop.
        const int panel = std::max(1, PANEL_TERMS / std::max(n, 1));
        for (int p = 1; p < j; p += panel) {
            const int cols = std::min(panel, j - p);
            const double* qp = q + static_cast<std::size_t>(p - 1) * Q_.rows();
            numeric::blas::gemv('N', n, cols, -1.0, qp, ld, c_.data() + p - 1, 1, 1.0, qj, 1);
            numeric::blas::gemv('T', n, cols, 1.0, qp, ld, w.data(), 1, 0.0, g_.data() + p - 1, 1);
        }
        double tt = 0.0, tw = 0.0;
        for (int k = 0; k < n; ++k) {
            tt += qj[k] * qj[k];
            tw += qj[k] * w(k + 1);
        }
        g_[j - 1] = tw;
        beta = std::sqrt(tt);  // > 0: a column is deferred only when it is far from nothing
        H_(j, j - 1) = beta / scale_;
        const double f = 1.0 / beta;
        for (int k = 0; k < n; ++k) qj[k] *= f;
        g_[j - 1] *= f;
        // w is the image of beta q_j + Q_(j-1) c: the image of Q_(j-1) c is
        // Q_j u with u = H(1 … j, 1 … j-1) c.
        for (int k = 1; k < j; ++k) {
            const double ck = c_[k - 1];
            for (int i = 1; i <= k + 1; ++i) u_[i - 1] += H_(i, k) * ck;
        }
    } else {
        numeric::blas::gemv('T', n, j, 1.0, q, ld, w.data(), 1, 0.0, g_.data(), 1);
    }
    // The first sweep's update and the second sweep's projection in one
    // read of the basis. w - Q_j g is beta times the image of q_j after the
    // first sweep, the u part being along the basis already.
    std::fill_n(c_.begin(), j, 0.0);
    for (int r = 0; r < n; r += band) {
        const int m = std::min(band, n - r);
        numeric::blas::gemv('N', m, j, -1.0, q + r, ld, g_.data(), 1, 1.0, w.data() + r, 1);
        numeric::blas::gemv('T', m, j, 1.0, q + r, ld, w.data() + r, 1, 1.0, c_.data(), 1);
    }
    for (int i = 1; i <= j; ++i) H_(i, j) = (g_[i - 1] - u_[i - 1] + c_[i - 1]) / beta;
    const double ww = squared_length(w.data(), n);
    double cc = 0.0;
    for (int i = 0; i < j; ++i) cc += c_[i] * c_[i];
    if (j == nc_) {
        pending_ = false;
        return std::sqrt(std::max(ww - cc, 0.0)) / beta;
    }
    double* next = qj + Q_.rows();
    if (ww > 0.0 && cc <= DEFER_RATIO_SQUARED * ww) {
        // Stored at unit length, so that the stored columns' scales do
        // not compound from step to step.
        const double length = std::sqrt(ww), f = 1.0 / length;
        for (int k = 0; k < n; ++k) next[k] = w(k + 1) * f;
        for (int i = 0; i < j; ++i) c_[i] *= f;
        scale_ = beta / length;
        pending_ = true;
        return std::sqrt(ww - cc) / beta;
    }
    numeric::blas::gemv('N', n, j, -1.0, q, ld, c_.data(), 1, 1.0, w.data(), 1);
    const double length = std::sqrt(squared_length(w.data(), n));
    H_(j + 1, j) = length / beta;
    const double f = length > 0.0 ? 1.0 / length : 0.0;
    for (int k = 0; k < n; ++k) next[k] = w(k + 1) * f;
    pending_ = false;
    return length / beta;
}

}  // namespace num
