#include "numeric/eigen/krylov_basis.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "numeric/blas.h"
#include "numeric/wide_vectors.h"

namespace num {

namespace {

using numeric::v4;

// Terms of the basis in one band of rows: 768 KiB, inside the per-core
// cache; taller bands give each column's run of rows a longer stretch.
constexpr int BAND_TERMS = 98304;
// Terms of the basis in one panel of whole columns: 512 KiB, read from
// memory once and a second time from the per-core cache.
constexpr int PANEL_TERMS = 65536;

// A first sweep that leaves less than this share of the squared length of
// the image (a cancellation beyond 1e8) takes its second sweep at once.
// Below it the second sweep's correction is rounding over the cancellation,
// at most about 1e-6 of the remainder, and the operator's image of the
// uncorrected column differs from that of the corrected one by A's
// departure from the Arnoldi relation times it: far below the rounding of
// the result.
constexpr double IMMEDIATE_RATIO_SQUARED = 1e-16;

int panel_columns(int n) { return std::max(1, PANEL_TERMS / std::max(n, 1)); }

// The update of the pair below reads each term of the basis once, where
// two matrix-vector products over a panel read it twice (the second time
// from cache) and read and write both vectors once a product: the reads,
// not the arithmetic, set its pace. Built also for the AVX2 cores the
// suite runs on (NUMERIC_WIDE_VECTORS).
// Columns of the basis the update takes in one sweep over the rows: their
// runs and the two vectors' stay within what the core's prefetchers follow.
// Each entry of a vector takes its columns' terms one after the other in
// the order of the columns, whatever their number a sweep.
constexpr int UPDATE_COLUMNS = 8;

// ya := Qᵀ a, yb := Qᵀ b over the first cols columns of Q (n rows, leading
// dimension ld): one read of the basis, each panel a second time from cache.
void project_two(const double* q, int n, int ld, int cols, const double* a, const double* b, double* ya,
                 double* yb)
{
    const int panel = panel_columns(n);
    for (int p = 0; p < cols; p += panel) {
        const int m = std::min(panel, cols - p);
        const double* qp = q + static_cast<std::size_t>(p) * static_cast<std::size_t>(ld);
        numeric::blas::gemv('T', n, m, 1.0, qp, ld, a, 1, 0.0, ya + p, 1);
        numeric::blas::gemv('T', n, m, 1.0, qp, ld, b, 1, 0.0, yb + p, 1);
    }
}

// a := a − Q xa, b := b − Q xb over the first cols columns of Q:
// UPDATE_COLUMNS columns a sweep, eight rows of both vectors held in
// registers while the columns' terms pass.
NUMERIC_WIDE_VECTORS
void update_two(const double* q, int n, int ld, int cols, const double* xa, double* a, const double* xb,
                double* b)
{
    for (int p = 0; p < cols; p += UPDATE_COLUMNS) {
        const int m = std::min(UPDATE_COLUMNS, cols - p);
        const double* qp = q + static_cast<std::size_t>(p) * static_cast<std::size_t>(ld);
        const double *fa = xa + p, *fb = xb + p;
        int k = 0;
        for (; k + 8 <= n; k += 8) {
            v4 a0 = NUMERIC_LOAD4(a + k), a1 = NUMERIC_LOAD4(a + k + 4);
            v4 b0 = NUMERIC_LOAD4(b + k), b1 = NUMERIC_LOAD4(b + k + 4);
            for (int c = 0; c < m; ++c) {
                const double* qc = qp + static_cast<std::size_t>(c) * static_cast<std::size_t>(ld) + k;
                const v4 x0 = NUMERIC_LOAD4(qc), x1 = NUMERIC_LOAD4(qc + 4);
                a0 -= x0 * fa[c];
                a1 -= x1 * fa[c];
                b0 -= x0 * fb[c];
                b1 -= x1 * fb[c];
            }
            NUMERIC_STORE4(a + k, a0);
            NUMERIC_STORE4(a + k + 4, a1);
            NUMERIC_STORE4(b + k, b0);
            NUMERIC_STORE4(b + k + 4, b1);
        }
        for (; k < n; ++k) {
            double sa = a[k], sb = b[k];
            for (int c = 0; c < m; ++c) {
                const double x = qp[static_cast<std::size_t>(c) * static_cast<std::size_t>(ld) + k];
                sa -= x * fa[c];
                sb -= x * fb[c];
            }
            a[k] = sa;
            b[k] = sb;
        }
    }
}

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
    : Q_(Q), H_(H), n_(static_cast<int>(Q.rows())), nc_(nc), s_(static_cast<std::size_t>(std::max(nc, 1))),
      g_(s_.size()), u_(s_.size()), t_(s_.size())
{
    assert(nc >= 1 && Q.cols() >= static_cast<std::size_t>(nc) && H.rows() >= static_cast<std::size_t>(nc) &&
           H.cols() >= static_cast<std::size_t>(nc));
}

void ArnoldiBasis::restart()
{
    pending_ = false;
    length_ = 1.0;
}

Vec1<const double> ArnoldiBasis::operand(int j) const
{
    return Vec1<const double>(Q_.data() + static_cast<std::size_t>(j - 1) * Q_.rows(), Q_.rows());
}

double ArnoldiBasis::step(int j, Vec1<double> w, bool settle)
{
    assert(j >= 1 && j <= nc_ && w.size() == Q_.rows());
    const int n = n_, ld = static_cast<int>(Q_.rows());
    const double* q = Q_.data();
    double* qj = Q_.data() + static_cast<std::size_t>(j - 1) * Q_.rows();
    double* x = w.data();
    const double entry = squared_length(x, n);
    std::fill_n(u_.begin(), j, 0.0);
    // beta: the stored column j over the unit q_j it becomes.
    double beta = 1.0;
    const bool keep = U_.data() != nullptr;
    if (keep) {
        for (int i = 1; i < j; ++i) U_(i, j) = 0.0;
        U_(j, j) = 1.0;
    }
    if (pending_) {
        // Column j is S = T + Q_(j-1) s with q_j = T / |T|, and w the image
        // of S. First read of the basis: s = Q_(j-1)ᵀ S, its second sweep,
        // and the projections g = Q_(j-1)ᵀ w, with Sᵀ S and Sᵀ w beside them.
        project_two(q, n, ld, j, qj, x, s_.data(), g_.data());
        double ss = 0.0, sg = 0.0;
        for (int i = 0; i < j - 1; ++i) {
            ss += s_[i] * s_[i];
            sg += s_[i] * g_[i];
        }
        // s is rounding over the first sweep's cancellation (deferred only
        // while that was moderate): |T|² = SᵀS − sᵀs loses nothing.
        beta = std::sqrt(std::max(s_[j - 1] - ss, 0.0));
        if (keep) {
            for (int i = 1; i < j; ++i) U_(i, j) = s_[i - 1];
            U_(j, j) = beta;
        }
        const double g_own = (g_[j - 1] - sg) / beta;   // q_jᵀ w
        // The second sweep of column j - 1 completes its column of H.
        for (int i = 1; i < j; ++i) H_(i, j - 1) += length_ * s_[i - 1];
        H_(j, j - 1) = length_ * beta;
        // w is the image of beta q_j + Q_(j-1) s: the image of Q_(j-1) s
        // is Q_j u with u = H(1 … j, 1 … j-1) s.
        for (int k = 1; k < j; ++k) {
            const double sk = s_[k - 1];
            for (int i = 1; i <= k + 1; ++i) u_[i - 1] += H_(i, k) * sk;
        }
        // The first sweep against q_1 … q_j, T still unformed:
        // w − Q_(j-1) g − q_j g_own = w − (g_own / beta) S − Q_(j-1) (g − s g_own / beta).
        const double f = g_own / beta;
        for (int k = 0; k < n; ++k) x[k] -= f * qj[k];
        for (int i = 0; i < j - 1; ++i) t_[i] = g_[i] - s_[i] * f;
        g_[j - 1] = g_own;
        // Second read: S := T and the first sweep of w, panel by panel.
        update_two(q, n, ld, j - 1, s_.data(), qj, t_.data(), x);
        const double r = 1.0 / beta;
        for (int k = 0; k < n; ++k) qj[k] *= r;
    } else {
        numeric::blas::gemv('T', n, j, 1.0, q, ld, x, 1, 0.0, g_.data(), 1);
        numeric::blas::gemv('N', n, j, -1.0, q, ld, g_.data(), 1, 1.0, x, 1);
    }
    // w is now beta times the first-sweep remainder of the image of q_j.
    for (int i = 1; i <= j; ++i) H_(i, j) = (g_[i - 1] - u_[i - 1]) / beta;
    const double ww = squared_length(x, n);
    if (j == nc_ || settle || !(ww > IMMEDIATE_RATIO_SQUARED * entry)) {
        // The second sweep at once: the last column has no next step to
        // take it, and a remainder that cancelled nearly all of the image
        // (a Krylov space closing, the next direction drawn from rounding
        // noise) is no vector to apply the operator to uncorrected.
        numeric::blas::gemv('T', n, j, 1.0, q, ld, x, 1, 0.0, s_.data(), 1);
        for (int i = 1; i <= j; ++i) H_(i, j) += s_[i - 1] / beta;
        pending_ = false;
        if (j == nc_) {
            double cc = 0.0;
            for (int i = 0; i < j; ++i) cc += s_[i] * s_[i];
            return std::sqrt(std::max(ww - cc, 0.0)) / beta;
        }
        numeric::blas::gemv('N', n, j, -1.0, q, ld, s_.data(), 1, 1.0, x, 1);
        const double length = std::sqrt(squared_length(x, n));
        H_(j + 1, j) = length / beta;
        const double f = length > 0.0 ? 1.0 / length : 0.0;
        double* next = qj + Q_.rows();
        for (int k = 0; k < n; ++k) next[k] = x[k] * f;
        return length / beta;
    }
    // Stored at unit length, so that the stored columns' scales do not
    // compound from step to step; the next step completes it.
    const double length = std::sqrt(ww), f = 1.0 / length;
    double* next = qj + Q_.rows();
    for (int k = 0; k < n; ++k) next[k] = x[k] * f;
    length_ = length / beta;
    pending_ = true;
    return length_;
}

}  // namespace num
