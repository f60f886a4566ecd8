#include "structure/eigen/lanczos.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "structure/eigen/block_iteration.h"
#include "structure/eigen/damped_modes.h"
#include "structure/eigen/eigen_assembly.h"
#include "structure/casefiles/message_log.h"
#include "structure/skyline/skyline.h"
#include "numeric/blas.h"
#include "numeric/eigen/hessenberg_qr.h"
#include "numeric/eigen/krylov_basis.h"
#include "numeric/eigen/start_vectors.h"
#include "numeric/eigen/sturm_check.h"
#include "numeric/skyline.h"
#include "numeric/skyline_order.h"
#include "numeric/sparse_symmetric.h"
#include "numeric/supernodal_block.h"
#include "platform/num/quad.h"
#include "platform/sys/large_pages.h"

namespace dyn {

namespace {

// 2π in single precision, the constant of the mode listings.
constexpr double TWO_PI_SINGLE = static_cast<double>(6.283184f);

// Σ |x(k)|, k = 1 … n, in double-double: a running sum and the sum of its
// rounding errors (each exact by Knuth's two-sum), about 106 bits, far
// below anything the test against the tolerance or the listing can see,
// at a twentieth of the cost of software quadruple additions over every
// term of every residual.
quad absolute_sum(const double* x, int n)
{
    double hi = 0.0, lo = 0.0;
    for (int k = 0; k < n; ++k) {
        const double a = std::abs(x[k]);
        const double t = hi + a;
        const double b = t - hi;
        lo += (hi - (t - b)) + (a - b);
        hi = t;
    }
    return static_cast<quad>(hi) + static_cast<quad>(lo);
}

// x := x / ‖x‖₂ over n entries (a zero x stays). The squares are summed
// as exact products (fma) in double-double, about 106 bits, as a sum in
// quadruple precision would keep them; the root and its reciprocal are
// taken once in quadruple precision, and each entry is multiplied by the
// reciprocal's double-double parts and rounded once. The entries are those
// of quadruple arithmetic throughout but for rounding ties far below the
// last bit, at a small share of the cost of software quadruple operations
// on every entry.
void scale_to_unit_length(double* x, std::size_t n)
{
    double hi = 0.0, lo = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        const double p = x[k] * x[k];
        const double e = std::fma(x[k], x[k], -p);
        const double t = hi + p;
        const double b = t - hi;
        lo += ((hi - (t - b)) + (p - b)) + e;
        hi = t;
    }
    const quad norm2 = static_cast<quad>(hi) + static_cast<quad>(lo);
    const quad f = norm2 != 0 ? 1 / sqrt(norm2) : 0;
    const double fh = num::to_double(f), fl = num::to_double(f - fh);
    for (std::size_t k = 0; k < n; ++k) {
        const double p = x[k] * fh;
        const double e = std::fma(x[k], fh, -p);
        x[k] = p + (e + x[k] * fl);
    }
}

// absolute_sum of the `count` columns of x (n rows, leading dimension ld)
// into sums, four columns side by side: each column's sum is the one
// absolute_sum gives, term for term, while the four chains of additions
// hide each other's latency.
void absolute_sums(const double* x, std::size_t ld, int n, int count, quad* sums)
{
    int c = 0;
    for (; c + 4 <= count; c += 4) {
        const double* col[4] = {x + ld * c, x + ld * (c + 1), x + ld * (c + 2), x + ld * (c + 3)};
        double hi[4] = {}, lo[4] = {};
        for (int k = 0; k < n; ++k)
            for (int v = 0; v < 4; ++v) {
                const double a = std::abs(col[v][k]);
                const double t = hi[v] + a;
                const double b = t - hi[v];
                lo[v] += (hi[v] - (t - b)) + (a - b);
                hi[v] = t;
            }
        for (int v = 0; v < 4; ++v) sums[c + v] = static_cast<quad>(hi[v]) + static_cast<quad>(lo[v]);
    }
    for (; c < count; ++c) sums[c] = absolute_sum(x + ld * c, n);
}

// Each column of X (N x nc) scaled to a largest entry of ±1; a zero column
// stays. peaks, when given, gets each column's divisor (0: a zero column).
void scale_columns_to_unit_peak(Mat1<double> X, int N, int nc, std::vector<double>* peaks = nullptr)
{
    if (peaks != nullptr) peaks->assign(static_cast<std::size_t>(std::max(nc, 0)), 0.0);
    for (int c = 1; c <= nc; ++c) {
        // The largest |entry| in four running maxima: the same maximum,
        // without every comparison waiting on the one before.
        double* x = X.col(c).data();
        double run[4] = {};
        int k = 0;
        for (; k + 4 <= N; k += 4)
            for (int v = 0; v < 4; ++v) run[v] = std::max(run[v], std::abs(x[k + v]));
        for (; k < N; ++k) run[0] = std::max(run[0], std::abs(x[k]));
        const double m = std::max(std::max(run[0], run[1]), std::max(run[2], run[3]));
        if (peaks != nullptr) (*peaks)[static_cast<std::size_t>(c - 1)] = m;
        if (m != 0.0)
            for (k = 0; k < N; ++k) x[k] /= m;
    }
}

// Rows of the basis turned into Ritz vectors at a time: a band of the basis
// and its copy stay in cache while Z streams past.
constexpr int RITZ_BAND_ROWS = 128;

// X := X Z (X N x nc, Z nc x nc) a band of rows at a time through a copy of
// the band, so that the basis turns into the Ritz vectors in its own
// storage; then each column scaled to a largest entry of ±1 (peaks gets
// the divisors). band: work, kept by the caller from pass to pass.
void ritz_vectors_in_place(Mat1<double> X, Mat1<const double> Z, int N, int nc, std::vector<double>& band,
                           std::vector<double>& peaks)
{
    if (N <= 0 || nc <= 0) return;
    const int ld = static_cast<int>(X.rows());
    band.resize(static_cast<std::size_t>(RITZ_BAND_ROWS) * nc);
    for (int r = 0; r < N; r += RITZ_BAND_ROWS) {
        const int m = std::min(RITZ_BAND_ROWS, N - r);
        for (int c = 0; c < nc; ++c) {
            const auto cz = static_cast<std::size_t>(c);
            std::copy_n(X.data() + cz * X.rows() + r, m, band.data() + cz * m);
        }
        numeric::blas::gemm('N', 'N', m, nc, nc, 1.0, band.data(), m, Z.data(), static_cast<int>(Z.rows()), 0.0,
                            X.data() + r, ld);
    }
    scale_columns_to_unit_peak(X, N, nc, &peaks);
}

// EIGEN_ERROR_NORM on the columns' sums of |res| (sums(i), i = 1 … ncheck).
void error_norm_of_sums(const int& iter, const int& nrow, const int& nreq, std::span<const quad> sums,
                        int& ierr, const double& tol, double& worst, const int& ncheck, Vec1<int> flags)
{
    ierr = 0;
    int count = 0;
    worst = 0.0;
    for (int i = 1; i <= ncheck; ++i) flags(i) = 0;
    for (int i = 1; i <= ncheck; ++i) {
        const quad e = sums[i - 1] / static_cast<quad>(nrow);
        if (e <= static_cast<quad>(tol)) {
            flags(i) = 1;
            ++count;
        }
        const double ed = num::to_double(e);
        if (!(ed <= worst)) worst = ed;
        log_format("(A,2I8,2E16.6)", "err-norm:", i, flags(i), ed, tol);
    }
    if (nreq > ncheck) ierr = 1;
    for (int i = 1; i <= std::min(nreq, ncheck); ++i)
        if (flags(i) != 1) ierr = 1;
    log_format("(A,4I5)", "エラーノルムのチェック", iter, ierr, count, nreq);
}

// Columns of residuals formed at a time over the skyline kernel:
// solve_skyline_block takes sixteen. The supernodal kernel's block solution
// takes any width, and a pass's residuals go through it in one block, which
// reads its factor twice for all of them; each column equals that of a
// block of sixteen to rounding (the BLAS-3 products add in another order).
constexpr int RESIDUAL_BLOCK = 16;

// Columns of residuals residual_sums forms at a time for nc estimates.
int residual_block(const SkylineLayout& D, int nc) { return D.supernodal() ? nc : std::min(RESIDUAL_BLOCK, nc); }

// sums(c) = Σ_k |R(k, c)| (quadruple precision) of the residuals R(:, c) =
// K⁻¹ M X(:, c) − X(:, c) / λ(c), c = 1 … nc, formed residual_block columns
// at a time (KRYLOV_RESIDUALS) in R: N x residual_block(D, nc) reals of work
// that do not overlap X(:, 1 … nc).
void residual_sums(int mass_form, Vec1<const double> M, const SkylineLayout& D, Vec1<const double> factor,
                   Vec1<const double> rpiv, Vec1<const int32_t> first, Mat1<const double> X,
                   Vec1<const double> lambda, int N, int nc, std::vector<quad>& sums, double* R)
{
    const auto nz = static_cast<std::size_t>(N);
    const int block = residual_block(D, nc);
    sums.assign(static_cast<std::size_t>(nc), 0);
    for (int c0 = 1; c0 <= nc; c0 += block) {
        const int cols = std::min(block, nc - c0 + 1);
        const auto cz = static_cast<std::size_t>(cols);
        KRYLOV_RESIDUALS(mass_form, M, D, factor, rpiv, first, Mat1<const double>(X.col(c0).data(), nz, cz),
                         Vec1<const double>(lambda.data() + c0 - 1, cz), Mat1<double>(R, nz, cz), N, cols);
        absolute_sums(R, nz, N, cols, sums.data() + c0 - 1);
    }
}

// Whether a pass of m estimates takes its residuals from the images of its
// operands (residual_sums_from_images) rather than by solutions: their
// product costs 2 N m² against the solutions' 4 m × (K's stored terms) and
// runs near the BLAS peak, the solutions well below it; beyond that the
// solutions are kept. The images lie in X's last columns and need the
// half of X the basis leaves free.
bool residuals_from_images(int N, int nc, int m, int terms)
{
    return 2 * m < nc && static_cast<double>(m) * N <= static_cast<double>(terms);
}

// sums as residual_sums gives them, of the same residuals K⁻¹ M X(:, c) −
// X(:, c) / λ(c), c = 1 … m, with no solution: the operator's images of
// the pass's operands, W (image j in X's column nc − j + 1), and their
// coefficients U over the finished basis (ArnoldiBasis::keep_operands)
// give K⁻¹ M Q = W U⁻¹, so K⁻¹ M X(:, c) = W U⁻¹ Z(:, c) / peaks(c) for
// the Ritz vectors X = Q Z scaled by peaks. W's rows are taken a band at a
// time through a copy and the residuals written over them: R in X's
// columns nc − m + 1 … nc. T, band: work.
void residual_sums_from_images(Mat1<double> X, int N, int nc, int m, Mat1<const double> U, Mat1<const double> Z,
                               const std::vector<double>& peaks, Vec1<const double> lambda, std::vector<quad>& sums,
                               std::vector<double>& T, std::vector<double>& band)
{
    const auto nz = static_cast<std::size_t>(N), mz = static_cast<std::size_t>(m);
    T.assign(mz * mz, 0.0);
    for (std::size_t c = 0; c < mz; ++c)
        if (peaks[c] != 0.0)
            for (std::size_t i = 0; i < mz; ++i) T[c * mz + i] = Z(i + 1, c + 1) / peaks[c];
    numeric::blas::trsm('L', 'U', 'N', 'N', m, m, 1.0, U.data(), static_cast<int>(U.rows()), T.data(), m);
    double* const R = X.data() + nz * static_cast<std::size_t>(nc - m);
    band.resize(static_cast<std::size_t>(RITZ_BAND_ROWS) * mz);
    for (int r = 0; r < N; r += RITZ_BAND_ROWS) {
        const int rows = std::min(RITZ_BAND_ROWS, N - r);
        const auto rz = static_cast<std::size_t>(rows);
        for (std::size_t j = 0; j < mz; ++j)
            std::copy_n(X.data() + nz * (static_cast<std::size_t>(nc) - 1 - j) + r, rows, band.data() + j * rz);
        numeric::blas::gemm('N', 'N', rows, m, m, 1.0, band.data(), rows, T.data(), m, 0.0, R + r, N);
        for (std::size_t c = 0; c < mz; ++c) {
            double* rc = R + c * nz + r;
            const double* xc = X.data() + c * nz + r;
            const double l = lambda(c + 1);
            for (std::size_t k = 0; k < rz; ++k) rc[k] -= xc[k] / l;
        }
    }
    sums.assign(mz, 0);
    absolute_sums(R, nz, N, m, sums.data());
}

void blank(int count)
{
    for (int i = 0; i < count; ++i) log_text("");
}

void log_eigenvalues(int n, Vec1<const double> wr, Vec1<const double> wi)
{
    for (int i = 1; i <= n; ++i) log_format("(I4,2E14.4)", i, wr(i), wi(i));
}

// How far above the Sturm shift an estimate that has not converged may
// still be one of the modes the shift counts: a pass's estimates lie above
// their modes by about their residual, and those of close modes (a
// repeated frequency and the torsion beside it) by 1e-5 and more.
constexpr double UNSETTLED_MARGIN = 1e-3;

// Converged modes kept out of the following passes. A single start vector
// reaches one direction of each eigenspace: of an exactly repeated
// frequency (a symmetric plan) only one member, the other through rounding
// at best, and every restart built from the Ritz vectors lies in the same
// direction again. With the modes found held aside and every new Krylov
// vector made M-orthogonal to them, K⁻¹M acts on what is left, where the
// other member is a mode like any other; because K⁻¹M is self-adjoint in
// the M inner product, the Ritz vectors there are modes of the whole
// problem, and the residual test reads them unchanged.
// The modes, Y and M Y are kept side by side in `room` (3 N reals a mode,
// for room_modes modes; the caller's, on large pages beside the Sturm
// check's storage, so that holding them faults in a few large pages rather
// than hundreds of small ones), in storage of their own beyond it.
class LockedModes {
public:
    LockedModes(int n, int mass_form, Vec1<const double> M, const SkylineLayout& D, double* room, int room_modes)
        : n_(n), nz_(static_cast<std::size_t>(n)), mass_form_(mass_form), M_(M), D_(D), base_(room),
          cap_(room != nullptr ? std::max(room_modes, 0) : 0)
    {
    }
    int count() const { return count_; }

    // Holds X(:, 1 … count) and their eigenvalues in place of the modes
    // held so far.
    void hold(Mat1<const double> X, Vec1<const double> lambda, int count)
    {
        count_ = 0;
        lambda_.clear();
        // Room for all of them at once: growing by a mode at a time would
        // move the held columns to fresh memory again and again.
        grow(count);
        for (int c = 1; c <= count; ++c) add(X, lambda, c);
    }

    // Holds X(:, c) and λ(c) beside the modes held: Y gets it
    // M-orthonormalised against them (two sweeps), MY = M Y.
    void add(Mat1<const double> X, Vec1<const double> lambda, int c)
    {
        std::vector<double>& y = y_;
        std::vector<double>& my = my_;
        y.resize(nz_);
        my.resize(nz_);
        for (int k = 1; k <= n_; ++k) y[k - 1] = X(k, c);
        deflate(y.data());
        deflate(y.data());
        MULT_MASS_VEC(mass_form_, M_, Vec1<const double>(y), Vec1<double>(my), D_, n_);
        double s = 0.0;
        for (std::size_t k = 0; k < nz_; ++k) s += y[k] * my[k];
        if (!(s > 0.0)) return;   // no direction of its own: nothing to hold
        const double f = 1.0 / std::sqrt(s);
        if (count_ == cap_) grow(std::max(count_ + 1, 2 * cap_));
        const std::size_t at = nz_ * static_cast<std::size_t>(count_);
        for (std::size_t k = 0; k < nz_; ++k) {
            held_y()[at + k] = y[k] * f;
            held_my()[at + k] = my[k] * f;
        }
        std::copy_n(X.col(c).data(), nz_, held_x() + at);
        lambda_.push_back(lambda(c));
        ++count_;
    }

    // w := (I − Y (MY)ᵀ) w, the M-orthogonal complement of the held modes.
    void deflate(double* w) const
    {
        if (count_ == 0) return;
        std::vector<double>& h = h_;
        h.resize(static_cast<std::size_t>(count_));
        numeric::blas::gemv('T', n_, count_, 1.0, held_my(), n_, w, 1, 0.0, h.data(), 1);
        numeric::blas::gemv('N', n_, count_, -1.0, held_y(), n_, h.data(), 1, 1.0, w, 1);
    }

    // Puts the held modes beside the pass's first `found` (converged) ones
    // in lambda and X, ascending, as many as nc columns hold. Returns the
    // count now in front.
    int merge(Vec1<double> lambda, Mat1<double> X, int found, int nc) const
    {
        struct Mode { double lambda; const double* x; };
        std::vector<Mode> all;
        std::vector<double> pass(nz_ * static_cast<std::size_t>(found));
        for (int c = 1; c <= found; ++c)
            for (int k = 1; k <= n_; ++k) pass[(c - 1) * nz_ + k - 1] = X(k, c);
        for (int c = 1; c <= found; ++c) all.push_back({lambda(c), pass.data() + (c - 1) * nz_});
        for (int c = 0; c < count_; ++c) all.push_back({lambda_[c], held_x() + c * nz_});
        std::stable_sort(all.begin(), all.end(), [](const Mode& a, const Mode& b) { return a.lambda < b.lambda; });
        const int kept = std::min(static_cast<int>(all.size()), nc);
        for (int c = 1; c <= kept; ++c) {
            lambda(c) = all[c - 1].lambda;
            for (int k = 1; k <= n_; ++k) X(k, c) = all[c - 1].x[k - 1];
        }
        return kept;
    }

    // Of the pass's estimates 1 … nc (the positive real ones first, in
    // ascending order), how many the pass must converge: those among the
    // nroot lowest of them and the held modes together, and those below
    // the Sturm shift of the nroot-th of all, which the Sturm check counts
    // (the other member of a repeated frequency at the cut). An estimate
    // that has not converged (residual(c) its mean residual) may still lie
    // a little above its mode: within UNSETTLED_MARGIN of the shift it is
    // wanted too, or a pass would end with the mode still missing. The
    // others lie above modes already found and are not wanted.
    int wanted_of_pass(Vec1<const double> lambda, const std::vector<double>& wi, const std::vector<double>& residual,
                       int nc, int nroot, double tol) const
    {
        int real = 0;
        while (real < nc && wi[static_cast<std::size_t>(real)] == 0.0 && lambda(real + 1) > 0.0) ++real;
        std::vector<double> all(lambda_);
        for (int c = 1; c <= real; ++c) all.push_back(lambda(c));
        // Too few estimates to reach nroot: every one of them, so that the
        // pass fails unless they all converge.
        if (static_cast<int>(all.size()) < nroot) return std::min(nc, std::max(real, 1));
        std::sort(all.begin(), all.end());
        const double shift = num::sturm_shift(all[static_cast<std::size_t>(nroot - 1)], tol);
        int wanted = 0;
        for (int c = 1; c <= real; ++c) {
            const bool settled = residual[static_cast<std::size_t>(c - 1)] <= tol;
            if (lambda(c) < (settled ? shift : shift * (1.0 + UNSETTLED_MARGIN))) wanted = c;
        }
        return wanted;
    }

    // The convergence flags of the held modes (1) and of the pass's first
    // `count` estimates (theirs) in the ascending order of all of them: the
    // modes' numbers in the run, for the report of those that failed.
    std::vector<int> mode_flags(Vec1<const double> lambda, const std::vector<int>& flags, int count) const
    {
        std::vector<std::pair<double, int>> all;
        for (double l : lambda_) all.push_back({l, 1});
        for (int c = 1; c <= count; ++c) all.push_back({lambda(c), flags[c - 1]});
        std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<int> out;
        for (const auto& a : all) out.push_back(a.second);
        return out;
    }

private:
    // The three blocks of cap_ modes each: the modes as given, Y, M Y.
    double* held_x() const { return base_; }
    double* held_y() const { return base_ + nz_ * static_cast<std::size_t>(cap_); }
    double* held_my() const { return base_ + 2 * nz_ * static_cast<std::size_t>(cap_); }

    // Room for `modes` modes, the held ones kept.
    void grow(int modes)
    {
        if (modes <= cap_) return;
        std::vector<double> more(3 * nz_ * static_cast<std::size_t>(modes));
        const std::size_t held = nz_ * static_cast<std::size_t>(count_), block = nz_ * static_cast<std::size_t>(modes);
        std::copy_n(held_x(), held, more.data());
        std::copy_n(held_y(), held, more.data() + block);
        std::copy_n(held_my(), held, more.data() + 2 * block);
        own_.swap(more);
        base_ = own_.data();
        cap_ = modes;
    }

    int n_;
    std::size_t nz_;
    int mass_form_;
    Vec1<const double> M_;
    SkylineLayout D_;
    int count_ = 0;
    double* base_;                      // the blocks: the caller's room, or own_
    int cap_;
    std::vector<double> own_, lambda_;
    std::vector<double> y_, my_;        // work of add
    mutable std::vector<double> h_;     // work of deflate
};

// Converged modes first, in the order of the sort (ascending positive
// eigenvalues): a table then never holds an estimate that failed the test.
// Returns their count.
int converged_first(int N, int nc, Vec1<double> lambda, Mat1<double> X, std::vector<int>& flags,
                    std::vector<double>& wi)
{
    int found = 0;
    for (int c = 1; c <= nc; ++c) {
        if (flags[c - 1] != 1 || wi[c - 1] != 0.0 || !(lambda(c) > 0.0)) continue;
        ++found;
        if (found == c) continue;
        std::swap(lambda(found), lambda(c));
        for (int k = 1; k <= N; ++k) std::swap(X(k, found), X(k, c));
        std::swap(flags[found - 1], flags[c - 1]);
        std::swap(wi[found - 1], wi[c - 1]);
    }
    return found;
}

// The estimates of a real positive λ before the others, each group in its
// order. Beside the held modes the basis picks up directions that K⁻¹M
// maps to (nearly) nothing: the held modes' own, left by rounding, and the
// massless unknowns'. Their λ = 1/μ are huge and of either sign, and a
// negative one sorted first would stand in the way of the wanted ones.
void positive_real_first(int nc, Vec1<double> lambda, std::vector<double>& wi, Mat1<double> Z)
{
    std::vector<int> order;
    for (int pass = 0; pass < 2; ++pass)
        for (int c = 1; c <= nc; ++c)
            if ((wi[c - 1] == 0.0 && lambda(c) > 0.0) == (pass == 0)) order.push_back(c);
    const std::vector<double> l(lambda.data(), lambda.data() + nc), w(wi);
    const std::vector<double> z(Z.data(), Z.data() + Z.rows() * static_cast<std::size_t>(nc));
    for (int c = 1; c <= nc; ++c) {
        const int from = order[c - 1];
        lambda(c) = l[from - 1];
        wi[c - 1] = w[from - 1];
        for (std::size_t r = 1; r <= Z.rows(); ++r) Z(r, c) = z[(from - 1) * Z.rows() + r - 1];
    }
}

// Members of one repeated frequency (equal to 1e-9) made M-orthogonal,
// each against those before it, then scaled back to a largest entry of ±1.
// Any combination of them is a mode, and the basis, orthogonal in the
// Euclidean product of K⁻¹M's Krylov vectors, returns an arbitrary pair;
// participation factors and modal sums take the modes M-orthogonal.
// Distinct frequencies already give M-orthogonal modes.
void separate_repeated_modes(int N, int count, Vec1<const double> lambda, Mat1<double> X, int mass_form,
                             Vec1<const double> M, const SkylineLayout& D)
{
    const auto nz = static_cast<std::size_t>(N);
    std::vector<double> mx(nz);
    for (int first = 1; first <= count;) {
        int last = first;
        while (last < count && std::abs(lambda(last + 1) - lambda(first)) <= 1e-9 * std::abs(lambda(first))) ++last;
        for (int c = first + 1; c <= last; ++c)
            for (int sweep = 0; sweep < 2; ++sweep)
                for (int b = first; b < c; ++b) {
                    MULT_MASS_VEC(mass_form, M, X.col(b), Vec1<double>(mx), D, N);
                    double bc = 0.0, bb = 0.0;
                    for (int k = 1; k <= N; ++k) {
                        bc += mx[k - 1] * X(k, c);
                        bb += mx[k - 1] * X(k, b);
                    }
                    if (!(bb > 0.0)) continue;
                    for (int k = 1; k <= N; ++k) X(k, c) -= bc / bb * X(k, b);
                }
        for (int c = first + 1; c <= last; ++c) {
            double big = 0.0;
            for (int k = 1; k <= N; ++k) big = std::max(big, std::abs(X(k, c)));
            if (big != 0.0)
                for (int k = 1; k <= N; ++k) X(k, c) /= big;
        }
        first = last + 1;
    }
}

// Share of the pseudo-random direction in a restart vector of unit length
// once a pass has held modes aside (the first start is the vector of ones
// alone). Small beside the vector it joins, so that that still leads the
// basis; large beside rounding, so that a member of a repeated frequency
// that the vector misses is there from the first Krylov vector on.
// Restarts of passes that held nothing take none: the estimates they are
// made of already hold every direction the first start gave, and a share
// in every start would stand in the way of the last digits.
constexpr double RESTART_SEED_SHARE = 1e-3;

// q := the sum of the columns `open` of X (each scaled to a largest entry of
// ±1) at unit length, plus `share` of the unit `seed`. Without open columns
// (or when they cancel) the seed alone.
void restart_from(Mat1<const double> X, int N, const std::vector<int>& open, const std::vector<double>& seed,
                  double share, std::vector<double>& q)
{
    quad norm2 = 0, seed2 = 0;
    for (int k = 1; k <= N; ++k) {
        quad v = 0;
        for (int c : open) v += X(k, c);
        q[k - 1] = num::to_double(v);
        norm2 += static_cast<quad>(q[k - 1]) * q[k - 1];
        seed2 += static_cast<quad>(seed[k - 1]) * seed[k - 1];
    }
    const quad f = norm2 != 0 ? 1 / sqrt(norm2) : 0;
    const quad g = seed2 != 0 ? (norm2 != 0 ? share : 1) / sqrt(seed2) : 0;
    for (int k = 1; k <= N; ++k) q[k - 1] = num::to_double(q[k - 1] * f + seed[k - 1] * g);
}

// Inverse iterations with K − σ M that the search for a mode the Sturm
// count missed takes at most before it leaves the mode to a search pass.
// The count's shift σ lies a relative 1e-8 to 1e-3 above the highest mode
// found, and the mode missed is mostly the other member of its repeated
// frequency: each iteration then shrinks every other direction by about
// 1e-8 to 1e-3 of the gap to the next mode, and two or three reach the
// tolerance. A missed mode farther below (or one no closer to σ than the
// modes above it) is left to the pass after these few.
constexpr int SHIFTED_SEARCH_STEPS = 3;

// Room for the modes held beyond nroot, for the shifted search: mostly the
// one member of a pair it finds. More grow the room.
constexpr int HELD_SPARE = 1;

// Mean |K⁻¹M x − x / λ| over the N entries of x (largest entry ±1), as the
// residual test measures a Ritz vector's, against tol; λ the Rayleigh
// quotient xᵀMx / xᵀM K⁻¹M x. mx, z: work of N reals.
template <class MassTimes, class Solve>
bool mode_passes(int N, const double* x, double tol, MassTimes&& mass_times, Solve&& solve, std::vector<double>& mx,
                 std::vector<double>& z, double& lambda)
{
    const auto nz = static_cast<std::size_t>(N);
    mass_times(Vec1<const double>(x, nz), Vec1<double>(mx));
    solve(mx, z);
    double xmx = 0.0, xmz = 0.0;
    for (std::size_t k = 0; k < nz; ++k) {
        xmx += x[k] * mx[k];
        xmz += z[k] * mx[k];
    }
    lambda = xmx / xmz;
    if (!(lambda > 0.0) || !std::isfinite(lambda)) return false;
    for (std::size_t k = 0; k < nz; ++k) z[k] -= x[k] / lambda;
    return absolute_sum(z.data(), N) / static_cast<quad>(N) <= static_cast<quad>(tol);
}

// The modes the Sturm count missed below its shift σ, sought by inverse
// iteration with the factor of K − σ M the count left, beside the modes
// held (each iterate M-orthogonal to them): from the pseudo-random seed,
// each mode found held in turn, so that the next iteration works on what
// is left. A mode counts as found when it passes the residual test below
// σ; the search ends at the first that does not within
// SHIFTED_SEARCH_STEPS. Returns the modes found (held, their λ in order).
template <class MassTimes, class ShiftedSolve, class Solve>
int search_by_shift(int N, int missed, double shift, double tol, const std::vector<double>& seed, LockedModes& locked,
                    MassTimes&& mass_times, ShiftedSolve&& shifted_solve, Solve&& solve)
{
    const auto nz = static_cast<std::size_t>(N);
    std::vector<double> v(nz), mv(nz), y(nz), z(nz);
    for (int found = 0; found < missed; ++found) {
        v = seed;
        locked.deflate(v.data());
        locked.deflate(v.data());
        scale_to_unit_length(v.data(), nz);
        double lambda = 0.0;
        // One inverse iteration beside the modes held, v scaled to a
        // largest entry of 1; false where the solution is no number.
        auto iterate = [&] {
            mass_times(Vec1<const double>(v), Vec1<double>(mv));
            shifted_solve(mv, y);
            locked.deflate(y.data());
            locked.deflate(y.data());
            double big = 0.0;
            for (std::size_t k = 0; k < nz; ++k) big = std::max(big, std::abs(y[k]));
            if (!(big > 0.0) || !std::isfinite(big)) return false;
            for (std::size_t k = 0; k < nz; ++k) v[k] = y[k] / big;
            return true;
        };
        bool passed = false;
        for (int step = 1; step <= SHIFTED_SEARCH_STEPS && !passed; ++step) {
            if (!iterate()) return found;
            // The first iterate still holds every direction of the seed in
            // a share of about 1e-8 to 1e-3 beside the mode: no test yet.
            if (step > 1) passed = mode_passes(N, v.data(), tol, mass_times, solve, mv, z, lambda);
        }
        // Converged above the shift: a mode found already, or one beyond
        // those counted.
        if (!passed || !(lambda < shift)) return found;
        locked.add(Mat1<const double>(v.data(), nz, 1), Vec1<const double>(&lambda, 1), 1);
    }
    return missed;
}

// The share of the tolerance a pass's wanted estimates must reach by the
// Arnoldi relation before the basis may end short of nc vectors: the
// residual test that follows measures them anew, and an estimate that
// barely passes would often fail it.
constexpr double EARLY_END_SHARE = 0.1;

// The bound ‖Q y‖ <= ‖y‖ widened for a basis orthonormal to rounding only.
constexpr double PRESCREEN_SLACK = 1.01;

// The factor by which, once it converges, the residual of a pass's slowest
// wanted estimate falls at least with each vector of the basis (six to
// eight on frames): a test that finds it short by a factor r tests again
// after log r / log EARLY_END_GAIN vectors rather than a fixed stride. A
// test the bound settles costs about half a vector, one that forms the Ritz
// vectors at a hundred modes some twenty; a stride of ten leaves the basis
// on average five vectors beyond where it had converged.
constexpr double EARLY_END_GAIN = 5.0;

// Rows of the Ritz vectors an early-end test forms at a time: a band of
// the vectors it measures (the nroot lowest estimates and four beyond at
// most) in the per-core cache.
constexpr int EARLY_END_BAND_ROWS = 256;

// A pass's basis may end as soon as its wanted estimates have converged:
// its nc vectors are a ceiling, not a quota. A basis of j vectors
// whose column j + 1 and H(1 … j + 1, 1 … j) are complete gives each Ritz
// pair (μ, y) of H(1 … j, 1 … j) its residual without a solution, from
// K⁻¹M Q = Q H + H(j + 1, j) q_j+1 e_jᵀ: K⁻¹M x − μ x = H(j + 1, j) y_j
// q_j+1 for x = Q y. With x scaled to a largest entry of ±1 (as the
// residual test scales it) its mean absolute term is |H(j + 1, j) y_j| /
// max|x| · Σ|q_j+1| / N. The work arrays stay from pass to pass, with
// room for a basis of nc vectors from the start: grown test by test they
// would move to fresh memory, page faults and all, at every test.
class EarlyEnd {
public:
    EarlyEnd(int N, int nroot, int nc) : N_(N), nroot_(nroot)
    {
        const auto ncz = static_cast<std::size_t>(nc), measured = static_cast<std::size_t>(nroot + 4);
        h_.reserve(ncz * ncz);
        z_.reserve(ncz * ncz);
        wr_.reserve(ncz);
        wi_.reserve(ncz);
        y_.reserve(ncz * measured);
        x_.reserve(static_cast<std::size_t>(std::min(N, EARLY_END_BAND_ROWS)) * measured);
        peaks_.reserve(measured);
        ritz_.reserve(static_cast<std::size_t>(N));
    }

    // A search after a Sturm miss: the shift below which the count found
    // modes missing.
    struct Search {
        bool on = false;
        double shift = 0.0;
    };

    // Whether the estimates the pass must converge all meet
    // EARLY_END_SHARE × tol: without held modes the nroot lowest positive
    // real ones, beside held modes those wanted_of_pass names (and after
    // a Sturm miss at least the lowest). A search's basis also goes on
    // until one of its estimates below the search's shift meets it: the
    // modes above the shift may converge in a short basis before a missed
    // one that the start holds little of has shown at all, and a pass that
    // found nothing below the shift leaves the count as it was, so that
    // the next pass, from the same start beside the same held modes, would
    // only repeat it.
    bool converged(Mat1<const double> Q, Mat1<const double> H, int j, double tol, const LockedModes& locked,
                   const Search& search)
    {
        const bool searching = search.on;
        shortfall_ = std::numeric_limits<double>::infinity();
        const auto jz = static_cast<std::size_t>(j);
        h_.assign(jz * jz, 0.0);
        z_.assign(jz * jz, 0.0);
        wr_.assign(jz, 0.0);
        wi_.assign(jz, 0.0);
        for (int c = 1; c <= j; ++c) {
            for (int r = 1; r <= std::min(j, c + 1); ++r) h_[(c - 1) * jz + r - 1] = H(r, c);
            z_[(c - 1) * jz + c - 1] = 1.0;
        }
        int err = 0;
        schur_order_ = 0;
        num::hqr2(j, j, 1, j, Mat1<double>(h_, jz, jz), Vec1<double>(wr_), Vec1<double>(wi_), Mat1<double>(z_, jz, jz),
                  err);
        if (err != 0) return false;
        schur_order_ = j;
        std::vector<int> real;
        for (int c = 1; c <= j; ++c)
            if (wi_[c - 1] == 0.0 && wr_[c - 1] > 0.0) real.push_back(c);
        std::sort(real.begin(), real.end(), [&](int a, int b) { return wr_[a - 1] > wr_[b - 1]; });
        // The estimates measured: the nroot lowest, and a few beyond them
        // for those the held modes and the Sturm shift may add.
        const int count = std::min(static_cast<int>(real.size()), locked.count() > 0 ? nroot_ + 4 : nroot_);
        if (count < std::min(nroot_, 1) || (locked.count() == 0 && count < nroot_)) return false;
        double next = 0.0;
        for (int k = 1; k <= N_; ++k) next += std::abs(Q(k, j + 1));
        const double beta = std::abs(H(j + 1, j));
        // The largest entry of x = Q y is at most ‖y‖ (Q orthonormal): a
        // mean residual with ‖y‖ for it that already fails fails with the
        // true one, and the Ritz vectors need not be formed. Most tests of
        // a basis fail. Without held modes the nroot lowest are wanted; in
        // a search the lowest, and one below the search's shift.
        // The bound over EARLY_END_SHARE × tol: above 1 the estimate fails.
        auto least_share = [&](int c) {
            const double* y = z_.data() + (real[static_cast<std::size_t>(c)] - 1) * jz;
            double norm2 = 0.0;
            for (std::size_t r = 0; r < jz; ++r) norm2 += y[r] * y[r];
            const double least = beta * std::abs(y[jz - 1]) / (PRESCREEN_SLACK * std::sqrt(norm2)) * next / N_;
            return least / (EARLY_END_SHARE * tol);
        };
        auto fails = [&](int c) { return least_share(c) > 1.0; };
        if (locked.count() == 0) {
            // Every wanted estimate's bound, not only up to the first that
            // fails: the next test is set by the slowest.
            double worst = 0.0;
            int slowest = 0;
            for (int c = 0; c < nroot_; ++c) {
                const double share = least_share(c);
                if (share > worst) {
                    worst = share;
                    slowest = c;
                }
            }
            if (worst > 1.0) {
                // The bound takes the largest entry of x at ‖y‖, where a
                // vector spread over the structure's nodes has its largest
                // entry many times smaller, and the residual as many times
                // larger: at a hundred modes the slowest estimate's mean
                // residual stood some thirty times above its bound, and a
                // next test set by the bound came vectors too soon, at the
                // cost of a whole test (the Schur form and every Ritz
                // vector, some twenty vectors' work there). The slowest
                // estimate's own Ritz vector, one product, gives its true
                // mean residual, at most the worst of all: the next test
                // comes no later than the worst would set it.
                shortfall_ = std::max(worst, slowest_share(Q, j, real[static_cast<std::size_t>(slowest)], beta, next,
                                                           tol));
                return false;
            }
        } else if (searching) {
            if (fails(0)) return false;
            bool below = false;
            for (int c = 0; c < count && !below; ++c)
                below = 1.0 / wr_[static_cast<std::size_t>(real[static_cast<std::size_t>(c)] - 1)] < search.shift &&
                        !fails(c);
            if (!below) return false;
        }
        const auto nr = static_cast<std::size_t>(count);
        y_.assign(jz * nr, 0.0);
        for (std::size_t c = 0; c < nr; ++c)
            std::copy_n(z_.data() + (real[c] - 1) * jz, jz, y_.data() + c * jz);
        // The largest entry of each Ritz vector x = Q y, a band of rows at a
        // time: the band stays in cache and the vectors are never stored
        // whole.
        const int ld = static_cast<int>(Q.rows());
        const auto band = static_cast<std::size_t>(std::min(N_, EARLY_END_BAND_ROWS));
        x_.resize(band * nr);
        peaks_.assign(nr, 0.0);
        for (int r = 0; r < N_; r += EARLY_END_BAND_ROWS) {
            const int rows = std::min(EARLY_END_BAND_ROWS, N_ - r);
            numeric::blas::gemm('N', 'N', rows, count, j, 1.0, Q.data() + r, ld, y_.data(), j, 0.0, x_.data(), rows);
            for (std::size_t c = 0; c < nr; ++c) {
                const double* xc = x_.data() + c * static_cast<std::size_t>(rows);
                double big = peaks_[c];
                for (int k = 0; k < rows; ++k) big = std::max(big, std::abs(xc[k]));
                peaks_[c] = big;
            }
        }
        std::vector<double> lambda(nr), wi(nr, 0.0), mean(nr);
        for (std::size_t c = 0; c < nr; ++c) {
            const double big = peaks_[c];
            if (!(big > 0.0)) return false;
            mean[c] = beta * std::abs(y_[c * jz + jz - 1]) / big * next / N_;
            lambda[c] = 1.0 / wr_[static_cast<std::size_t>(real[c] - 1)];
        }
        int wanted = nroot_;
        if (locked.count() > 0) {
            wanted = locked.wanted_of_pass(Vec1<const double>(lambda), wi, mean, count, nroot_, tol);
            if (searching) wanted = std::max(wanted, 1);
            // Wanted ones beyond those measured: not yet.
            if (wanted >= count && count < static_cast<int>(real.size())) return false;
        }
        double worst = 0.0;
        for (int c = 0; c < wanted; ++c) {
            const double share = mean[static_cast<std::size_t>(c)] / (EARLY_END_SHARE * tol);
            worst = std::isnan(share) ? std::numeric_limits<double>::infinity() : std::max(worst, share);
        }
        if (worst > 1.0) {
            if (locked.count() == 0) shortfall_ = worst;
            return false;
        }
        if (!searching) return true;
        for (std::size_t c = 0; c < nr; ++c)
            if (lambda[c] < search.shift && mean[c] <= EARLY_END_SHARE * tol) return true;
        return false;
    }

    // The mean residual of estimate `c` (a column of z_) over
    // EARLY_END_SHARE × tol, from its Ritz vector Q y formed whole; 0 when
    // that vector is zero or not a number.
    double slowest_share(Mat1<const double> Q, int j, int c, double beta, double next, double tol)
    {
        const auto jz = static_cast<std::size_t>(j);
        const double* y = z_.data() + static_cast<std::size_t>(c - 1) * jz;
        ritz_.resize(static_cast<std::size_t>(N_));
        numeric::blas::gemv('N', N_, j, 1.0, Q.data(), static_cast<int>(Q.rows()), y, 1, 0.0, ritz_.data(), 1);
        double big = 0.0;
        for (const double v : ritz_) big = std::max(big, std::abs(v));
        if (!(big > 0.0) || !std::isfinite(big)) return 0.0;
        return beta * std::abs(y[jz - 1]) / big * next / N_ / (EARLY_END_SHARE * tol);
    }

    // The vectors after a failed test before the next: log r / log
    // EARLY_END_GAIN for a test without held modes that found the slowest
    // wanted estimate short by a factor r, within 1 … every; every after
    // any other test.
    int steps_to_next(int every) const
    {
        if (!(shortfall_ < std::numeric_limits<double>::infinity())) return every;
        const double steps = std::ceil(std::log(shortfall_) / std::log(EARLY_END_GAIN));
        return std::clamp(static_cast<int>(std::min(steps, static_cast<double>(every))), 1, every);
    }

    // What hqr2 gives for H(1 … j, 1 … j) (the Schur form with the vectors
    // over it in H, the eigenvalues, the eigenvectors in Z), from the last
    // test when it was of order j: a basis that a test ended is the basis
    // that test factored, and hqr2 would only repeat the same operations.
    // False when the last test was of another order or its hqr2 failed.
    bool last_schur(int j, Mat1<double> H, Vec1<double> wr, Vec1<double> wi, Mat1<double> Z) const
    {
        if (j <= 0 || j != schur_order_) return false;
        const auto jz = static_cast<std::size_t>(j);
        for (std::size_t c = 0; c < jz; ++c) {
            std::copy_n(h_.data() + c * jz, jz, H.col(c + 1).data());
            std::copy_n(z_.data() + c * jz, jz, Z.col(c + 1).data());
        }
        std::copy_n(wr_.data(), jz, wr.data());
        std::copy_n(wi_.data(), jz, wi.data());
        return true;
    }

private:
    int N_, nroot_;
    int schur_order_ = 0;   // the order of the last test's hqr2 when it converged (0: none)
    // The factor by which the last test's slowest wanted estimate missed
    // (infinite: a test beside held modes, or one that measured none).
    double shortfall_ = std::numeric_limits<double>::infinity();
    std::vector<double> h_, z_, wr_, wi_, y_, x_, peaks_, ritz_;
};

}  // namespace

void NORMALIZE_COMPLEX_VECTORS(const int& /*nm*/, const int& n, Vec1<const double> wr, Vec1<const double> wi,
                               Mat1<double> Z)
{
    blank(1);
    log_text("複素固有値 元データseiki");
    log_eigenvalues(n, wr, wi);
    blank(1);
    log_text("複素固有ベクトル 元データseiki");
    log_matrix_rows(Z, n, true);
    // The largest entry of the first half (the displacement half of the
    // state vectors) becomes 1. A vector whose first half is zero (every
    // vector when n = 1) is scaled by its largest entry instead: a factor 0
    // would wipe out an eigenvector. Only a zero vector stays as it is.
    const int half = n / 2;
    auto largest = [&](int j, int last) {
        double p = 0.0;
        for (int i = 1; i <= last; ++i)
            if (std::abs(Z(i, j)) > std::abs(p)) p = Z(i, j);
        return p;
    };
    auto factor = [&](int j) {
        double p = largest(j, half);
        if (p == 0.0) p = largest(j, n);
        return p != 0.0 ? 1.0 / p : 1.0;
    };
    for (int j = 1; j <= n;) {
        if (wi(j) == 0.0) {
            const double s = factor(j);
            for (int i = 1; i <= n; ++i) Z(i, j) *= s;
            ++j;
            continue;
        }
        if (j == n) break;
        const double s = factor(j);
        for (int i = 1; i <= n; ++i) {
            Z(i, j) *= s;
            Z(i, j + 1) *= s;
        }
        j += 2;
    }
    blank(1);
    log_text("複素固有値 元データseiki後");
    log_eigenvalues(n, wr, wi);
    blank(1);
    log_text("複素固有ベクトル 元データseiki後");
    log_matrix_rows(Z, n, true);
}

void EIGEN_ERROR_NORM(const int& iter, const int& nrow, const int& nreq, Mat1<const double> res, int& ierr,
                      const double& tol, double& worst, const int& ncheck, Vec1<int> flags)
{
    std::vector<quad> sums(static_cast<std::size_t>(std::max(ncheck, 0)));
    for (int i = 1; i <= ncheck; ++i) sums[i - 1] = absolute_sum(res.col(i).data(), nrow);
    error_norm_of_sums(iter, nrow, nreq, sums, ierr, tol, worst, ncheck, flags);
}

void KRYLOV_RITZ_VECTORS(Mat1<const double> Q, Mat1<const double> Z, Mat1<double> X, const int& N, const int& nc)
{
    if (N <= 0 || nc <= 0) return;
    numeric::blas::gemm('N', 'N', N, nc, nc, 1.0, Q.data(), static_cast<int>(Q.rows()), Z.data(),
                        static_cast<int>(Z.rows()), 0.0, X.data(), static_cast<int>(X.rows()));
    scale_columns_to_unit_peak(X, N, nc);
}

void KRYLOV_RESIDUALS(const int& mass_form, Vec1<const double> M, const SkylineLayout& D,
                      Vec1<const double> factor, Vec1<const double> rpiv, Vec1<const int32_t> first,
                      Mat1<const double> X, Vec1<const double> lambda, Mat1<double> R, const int& N, const int& nc)
{
    if (N <= 0 || nc <= 0) return;
    const auto nz = static_cast<std::size_t>(N), ncz = static_cast<std::size_t>(nc);
    Mat1<const double> Xb(X.data(), nz, ncz);
    Mat1<double> Rb(R.data(), nz, ncz);
    if (mass_form == 0) {
        for (std::size_t c = 1; c <= ncz; ++c)
            for (std::size_t k = 1; k <= nz; ++k) Rb(k, c) = M(k) * Xb(k, c);
    } else {
        numeric::skyline_product_block_ordered(N, D, M, Xb, Rb);
    }
    // Over the supernodal kernel the columns go straight into the rows of
    // the solution and back, on a team of two where OpenMP allows it.
    if (D.supernodal())
        numeric::solve_supernodal_block_ordered(D, factor, rpiv, Rb, Rb, numeric::block_solution_team());
    else
        numeric::solve_skyline_block_ordered(N, D, factor, rpiv, first, Rb);
    for (std::size_t c = 1; c <= ncz; ++c)
        for (std::size_t k = 1; k <= nz; ++k) Rb(k, c) -= Xb(k, c) / lambda(c);
}

void KRYLOV_RESTART_VECTOR(Mat1<const double> X, const int& N, const int& ncols, Vec1<double> q)
{
    quad norm2 = 0;
    for (int k = 1; k <= N; ++k) {
        quad s = 0;
        for (int c = 1; c <= ncols; ++c) s += X(k, c);
        q(k) = num::to_double(s);
        norm2 += q(k) * q(k);
    }
    const quad f = norm2 != 0 ? 1 / sqrt(norm2) : 0;
    for (int k = 1; k <= N; ++k) q(k) = num::to_double(q(k) * f);
}

void KRYLOV_UNCONVERGED_ADVICE(const int& nroot, Vec1<const int> flags, const int& stride, const int& nc,
                               const int& limit)
{
    std::vector<int> failed;
    for (int m = 1; m <= nroot; ++m) {
        const std::size_t at = static_cast<std::size_t>(stride) * (m - 1) + 1;
        if (at > flags.size() || flags(at) != 1) failed.push_back(m);
    }
    for (std::size_t i = 0; i < failed.size(); i += 15) {
        const std::vector<int> part(failed.begin() + static_cast<std::ptrdiff_t>(i),
                                    failed.begin() + static_cast<std::ptrdiff_t>(std::min(i + 15, failed.size())));
        log_format("(A,15I5)", " 収束しなかったモード番号：", part);
    }
    if (nc < limit)
        log_format("(A,I6)", " deigen の係数を大きくしてベクトル数を増やしてください。ベクトル数：", nc);
    else
        log_format("(A,I6)", " ベクトル数は上限です。反復回数か収束判定値を見直してください。ベクトル数：", nc);
}

void KRYLOV_ESTIMATE_LINES(const int& nc, Vec1<const double> lambda, Vec1<const int> flags)
{
    for (int c = 1; c <= nc; ++c) {
        const double omega = std::sqrt(std::abs(lambda(c)));
        const double T = omega != 0.0 ? TWO_PI_SINGLE / omega : 0.0;
        const double f = T != 0.0 ? 1.0 / T : 0.0;
        log_format("(I10,A,I2,A,2E18.4,2F18.4)", c, " (", flags(c), " )", lambda(c), omega, f, T);
    }
}

void LANCZOS_REAL(const int& n_unknown, const int& n_skyline, const int& mass_length, const int& nc,
                  Vec1<double> K, Vec1<const double> M, const SkylineLayout& D, Vec1<double> lambda,
                  Mat1<double> X, const int& nroot, const double& epsj, const int& n_iteration,
                  const int& mass_kind, const int& /*NTYPE*/, int& ierr)
{
    const numeric::TeamBlas team_blas;
    const int N = n_unknown;
    const std::size_t nz = static_cast<std::size_t>(N);
    ierr = 0;
    std::fill_n(lambda.data(), nc, 0.0);
    std::vector<double> wi(static_cast<std::size_t>(nc), 0.0);

    if (krylov_too_few_masses(N, M, nc, mass_kind)) {
        ierr = 1;
        return;
    }

    // The basis lives in X's storage: the Ritz vectors replace it there,
    // and the restart writes the next start into its first column. Fresh
    // storage of N x nc reals costs as much as a good part of a pass.
    assert(X.rows() == nz && X.cols() >= static_cast<std::size_t>(nc));
    double* const Q = X.data();
    // H, Z and U are of order nc, of which a pass that ends its basis early
    // uses a corner: each pass clears the columns it uses, as it comes to
    // them, instead of all of them first (nc x nc zeros each, megabytes at
    // a hundred modes).
    const std::size_t ncz = static_cast<std::size_t>(nc);
    const sys::UnwrittenStorage<double> H(ncz * ncz), Z(ncz * ncz);
    std::vector<double> w(nz), y(nz), rpiv(nz), work(nz);
    // K as given, kept for the Sturm check, which forms K − σ M in its
    // place, and the room of the held modes (LockedModes) in one block:
    // together large enough for the kernel's large pages
    // (platform/sys/large_pages.h), which fault the block in a few pages
    // rather than thousands. Every term is written before it is read: no
    // zeros first. Storage touched for the first time is faulted in page
    // by page, which on a virtual machine whose host takes idle memory back
    // costs as much as a good part of the run: the check takes no second
    // copy. After a count that found modes missing, a later count forms K
    // again from its factor (to rounding), which the passes keep in K.
    const auto terms = static_cast<std::size_t>(n_skyline);
    const std::size_t held_room = 3 * nz * static_cast<std::size_t>(nroot + HELD_SPARE);
    const std::unique_ptr<double[]> sturm_storage(new double[terms + held_room]);
    sys::advise_large_pages(sturm_storage.get(), (terms + held_room) * sizeof(double));
    std::copy_n(K.data(), terms, sturm_storage.get());
    const Vec1<double> k_copy(sturm_storage.get(), terms);   // K, then the Sturm check's K − σ M
    bool k_copy_holds_K = true;
    std::vector<int32_t> first(nz);
    std::vector<int> flags(static_cast<std::size_t>(nc));
    std::vector<quad> residual(static_cast<std::size_t>(nc));
    std::vector<double> band, residual_work;   // work of the Ritz vectors and residuals, for every pass
    std::vector<double> peaks, images_T;       // the Ritz vectors' divisors; work of the residuals from images
    // The operands' coefficients over the finished basis, for the
    // residuals from the operator's images (the upper triangle, each column
    // written whole by the step that makes it).
    const sys::UnwrittenStorage<double> U(ncz * ncz);
    std::vector<double> shifted_rpiv;           // the pivots of K − σ M
    std::vector<int32_t> shifted_first;
    // The last count that found modes missing: its shift and the
    // eigenvalues below it (0: none yet).
    struct SturmCount {
        double shift = 0.0;
        int eigenvalues = 0;
    } counted;
    Mat1<double> Qm(Q, nz, nc), Hm(H.data(), ncz, ncz), Zm(Z.data(), ncz, ncz);

    std::vector<double> seed(nz);
    num::start_pseudo_random(Mat1<double>(seed, nz, 1), N, 1);
    int failed = 0;
    Decomp_sky(n_skyline, N, N, D, K, rpiv, first, work, failed);
    if (failed != 0) {
        blank(3);
        log_text(" 剛性行列の分解エラー ");
        ierr = 1;
        return;
    }
    Vec1<const double> Kf(K.data(), static_cast<std::size_t>(n_skyline));
    const int mass_form = mass_kind != 0 ? 1 : 0;
    // Every vector of the basis is multiplied by M: a consistent mass
    // through its nonzeros alone where its layout holds twice as many terms
    // or more (the factor's fill), as MULT_MASS_VEC to rounding.
    numeric::SparseSymmetric mass_terms;
    const bool sparse_mass = mass_form != 0 && mass_terms.take_nonzeros_where_fewer(N, D, M);
    auto mass_times = [&](Vec1<const double> x, Vec1<double> out) {
        if (sparse_mass)
            mass_terms.product(x, out);
        else
            MULT_MASS_VEC(mass_form, M, x, out, D, N);
    };
    // The start: the vector of ones taken once through K⁻¹M, at unit
    // length. K⁻¹M removes what it maps to nothing (the ones along the
    // massless unknowns), which the Ritz vectors would otherwise keep:
    // statically wrong rotations, small beside the tolerance of K⁻¹M x −
    // x / λ but large in K x − λ M x.
    {
        for (std::size_t k = 0; k < nz; ++k) y[k] = 1.0;
        MULT_MASS_VEC(mass_form, M, Vec1<const double>(y), w, D, N);
        SOLVE_SKY_TO(n_skyline, mass_length, N, D, Kf, rpiv, first, w, Vec1<double>(Q, nz));
        scale_to_unit_length(Q, nz);
    }
    LockedModes locked(N, mass_form, M, D, sturm_storage.get() + terms, nroot + HELD_SPARE);
    int wanted = nroot;   // of the pass's own estimates: all, or those the held modes leave
    EarlyEnd::Search search;  // on: the Sturm check found modes missing, below its shift
    int found = 0;

    num::ArnoldiBasis basis(Qm, Hm, nc);
    basis.keep_operands(Mat1<double>(U.data(), ncz, ncz));
    EarlyEnd early(N, nroot, nc);
    // A pass tests its basis for the estimates it must converge from
    // 2 nroot vectors on and ends it as soon as they have converged: a
    // basis of eight vectors a mode (deigen's default) is mostly spent by
    // then. The next test comes after at most `every` vectors, sooner the
    // nearer the last test found them (EarlyEnd::steps_to_next).
    // Beside held modes a pass seeks only those missing, mostly few: it
    // tests from ten vectors on, every five. A search after a Sturm miss
    // tests from four on, at every vector: the bound on the residuals
    // settles most of its tests without the Ritz vectors, and every vector
    // it saves is a solution.
    const int first_full = std::max(2 * nroot, nroot + 2), every_full = std::max(4, nroot / 2);
    for (int pass = 1;; ++pass) {
        basis.restart();
        int m = nc;   // the pass's order: nc, or less when its basis ended early
        const bool holding = locked.count() > 0;
        const int first_test = search.on ? std::min(first_full, 4) : holding ? std::min(first_full, 10) : first_full;
        const int every = search.on ? 1 : holding ? std::min(every_full, 5) : every_full;
        int next_test = first_test;
        // A pass ends its basis at the first test at the soonest, or at nc:
        // when neither order takes its residuals from the images, none is
        // kept (at a hundred modes a hundred vectors copied for nothing).
        const bool images_read = residuals_from_images(N, nc, first_test, n_skyline) ||
                                 residuals_from_images(N, nc, nc, n_skyline);
        for (int j = 1; j <= nc; ++j) {
            mass_times(basis.operand(j), y);
            SOLVE_SKY_TO(n_skyline, mass_length, N, D, Kf, rpiv, first, y, w);
            // The image in the last columns of X while the basis leaves
            // them free and a pass of j estimates would still read it
            // (residuals_from_images): K⁻¹M's own, before the held modes
            // are taken out of it.
            if (images_read && residuals_from_images(N, nc, j, n_skyline)) std::copy(w.begin(), w.end(), X.col(nc - j + 1).data());
            locked.deflate(w.data());
            // Column j of H zero but for what the step writes: hqr2 reads
            // it below the subdiagonal.
            std::fill_n(Hm.col(j).data(), ncz, 0.0);
            const bool test = j < nc && j == next_test;
            basis.step(j, w, test);
            if (test) {
                if (early.converged(Qm, Hm, j, epsj, locked, search)) {
                    m = j;
                    break;
                }
                next_test = j + early.steps_to_next(every);
            }
        }
        // The identity in the columns of the pass's estimates.
        std::fill_n(Z.data(), ncz * static_cast<std::size_t>(m), 0.0);
        for (int i = 1; i <= m; ++i) Zm(i, i) = 1.0;
        std::fill_n(lambda.data(), nc, 0.0);
        std::fill(wi.begin(), wi.end(), 0.0);
        std::fill(flags.begin(), flags.end(), 0);
        blank(1);
        log_text(" ヘッセンベルグ行列 XX");
        log_matrix_rows(Hm, m, false);
        int hqr_err = 10;
        if (m < nc && early.last_schur(m, Hm, lambda, Vec1<double>(wi), Zm)) {
            hqr_err = 0;
        } else {
            num::hqr2(nc, m, 1, m, Hm, lambda, Vec1<double>(wi), Zm, hqr_err);
        }
        blank(1);
        log_text(" ヘッセンベルグ行列 三角行列");
        log_matrix_rows(Hm, m, false);
        if (hqr_err != 0) {
            // Without convergence hqr2 forms no vectors: the pass has no
            // estimates to test or to restart from.
            log_format("(A,I4)", "  hqr2:エラー", hqr_err);
            ierr = 1;
            return;
        }
        num::invert_eigenvalues(m, lambda, Vec1<double>(wi));
        num::sort_eigenpairs(nc, m, lambda, Vec1<double>(wi), Zm, Vec1<int>(flags));
        if (locked.count() > 0) positive_real_first(m, lambda, wi, Zm);
        NORMALIZE_COMPLEX_VECTORS(nc, m, lambda, Vec1<const double>(wi), Zm);

        ritz_vectors_in_place(X, Zm, N, m, band, peaks);
        if (residuals_from_images(N, nc, m, n_skyline)) {
            residual_sums_from_images(X, N, nc, m, Mat1<const double>(U.data(), ncz, ncz), Zm, peaks, lambda, residual,
                                      images_T, band);
        } else {
            // The residuals' work in X's columns beyond the pass's
            // estimates when they have room (a basis that ended early
            // leaves it), else in storage of their own.
            const int block = residual_block(D, m);
            double* R = X.data() + nz * static_cast<std::size_t>(m);
            if (m + block > nc) {
                residual_work.resize(nz * static_cast<std::size_t>(block));
                R = residual_work.data();
            }
            residual_sums(mass_form, M, D, Kf, Vec1<const double>(rpiv), Vec1<const int32_t>(first), X, lambda, N,
                          m, residual, R);
        }
        // Beyond a basis that ended early (and the held modes merged beside
        // its estimates) X holds no estimates on return: zeros, written on
        // the way out only, as no pass reads them.
        auto clear_beyond = [&](int written) {
            if (written < nc) std::fill(X.col(written + 1).data(), X.data() + nz * static_cast<std::size_t>(nc), 0.0);
        };
        // Beside held modes, the pass must converge only those of its
        // estimates that fall among the nroot lowest of all: a count fixed
        // in advance (the modes the Sturm check missed) may ask for more
        // estimates than a basis of nc vectors can converge, or for
        // ones above the modes already held.
        if (locked.count() > 0) {
            std::vector<double> mean(residual.size());
            for (std::size_t c = 0; c < residual.size(); ++c) mean[c] = num::to_double(residual[c] / N);
            wanted = locked.wanted_of_pass(lambda, wi, mean, m, nroot, epsj);
            // After modes were missed, the lowest of the basis is the
            // lowest missed one, which belongs among the nroot lowest
            // whatever the estimates say.
            if (search.on) wanted = std::max(wanted, 1);
        }
        double worst = 0.0;
        error_norm_of_sums(pass, N, wanted, residual, ierr, epsj, worst, m, Vec1<int>(flags));
        if (ierr == 0) {
            found = converged_first(N, m, lambda, X, flags, wi);
            if (locked.count() > 0) found = locked.merge(lambda, X, found, nc);
            if (found < nroot) {
                log_text(" エラー：正の実固有値が要求モード数だけ収束しなかった。");
                clear_beyond(std::max(m, found));
                ierr = 1;
                return;
            }
            // A count already taken settles this one: when the modes found
            // below an earlier shift are as many as the eigenvalues there,
            // none is missing below it, and a shift no higher counts the
            // modes found below it. The log shows that count as the
            // factorisation would.
            const double shift = num::sturm_shift(lambda(nroot), epsj);
            int missed = 0;
            if (counted.eigenvalues > 0 && shift <= counted.shift &&
                num::count_below(lambda, found, counted.shift) >= counted.eigenvalues) {
                Decomp_sky_held(N, num::count_below(lambda, found, shift));
            } else {
                // The shifted matrix in the place of K's copy: K keeps its
                // factor for the passes a miss asks for.
                shifted_rpiv.resize(nz);
                shifted_first.resize(nz);
                if (!k_copy_holds_K)
                    numeric::skyline_from_factor_ordered(N, D, Kf, Vec1<const double>(rpiv),
                                                         Vec1<const int32_t>(first), k_copy);
                missed = STURM_CHECK(k_copy, k_copy, M, D, N, n_skyline, mass_form, lambda, found, nroot, epsj,
                                     Vec1<double>(shifted_rpiv), Vec1<int32_t>(shifted_first), work, false);
                k_copy_holds_K = false;
                if (missed > 0) counted = {shift, num::count_below(lambda, found, shift) + missed};
            }
            // Most often the mode missed is the other member of a repeated
            // frequency at the top of those found, next to the shift: a few
            // inverse iterations with the count's factor find it, beside
            // the modes found below the shift, without a pass. The count
            // is then taken again, settled by the one just taken.
            if (missed > 0 && pass < n_iteration) {
                const int below = num::count_below(lambda, found, counted.shift);
                locked.hold(X, lambda, below);
                auto shifted_solve = [&](const std::vector<double>& b, std::vector<double>& x) {
                    SOLVE_SKY_TO(n_skyline, mass_length, N, D, Vec1<const double>(k_copy), Vec1<const double>(shifted_rpiv),
                                 Vec1<const int32_t>(shifted_first), Vec1<const double>(b), Vec1<double>(x));
                };
                auto solve = [&](const std::vector<double>& b, std::vector<double>& x) {
                    SOLVE_SKY_TO(n_skyline, mass_length, N, D, Kf, rpiv, first, Vec1<const double>(b), Vec1<double>(x));
                };
                if (search_by_shift(N, missed, counted.shift, epsj, seed, locked, mass_times, shifted_solve, solve) ==
                    missed) {
                    found = locked.merge(lambda, X, 0, nc);
                    const double again = num::sturm_shift(lambda(nroot), epsj);
                    if (again <= counted.shift &&
                        num::count_below(lambda, found, counted.shift) >= counted.eigenvalues) {
                        Decomp_sky_held(N, num::count_below(lambda, found, again));
                        missed = 0;
                    }
                }
            }
            if (missed == 0) {
                separate_repeated_modes(N, found, lambda, X, mass_form, M, D);
                clear_beyond(std::max(m, found));
                return;
            }
            if (pass >= n_iteration) {
                clear_beyond(std::max(m, found));
                ierr = 1;
                return;
            }
            // The modes missed lie beside those found, each the other member
            // of a repeated frequency that no restart from these vectors
            // reaches: the next passes hold the nroot lowest aside and start
            // from a vector with a share of every direction.
            log_format("(A,I5)", " 取りこぼしたモードを求めるため、求まったモードを除いて再計算", pass + 1);
            locked.hold(X, lambda, nroot);
            search = {true, counted.shift};
            std::copy(seed.begin(), seed.end(), Q);   // start_pseudo_random's vector
        } else {
            if (pass >= n_iteration) {
                blank(2);
                log_format("(A,I5,E14.4,E14.4)", " エラー：収束しませんでした", pass, worst, epsj);
                blank(1);
                log_format("(A,I8)", "モード数：", m);
                log_text("モード番号        固有値(実)    　固有角振動数(ω)    固有振動数(f)      固有周期(秒) ");
                KRYLOV_ESTIMATE_LINES(m, lambda, Vec1<const int>(flags.data(), flags.size()));
                const std::vector<int> modes = locked.mode_flags(lambda, flags, std::min(wanted, m));
                KRYLOV_UNCONVERGED_ADVICE(static_cast<int>(modes.size()), Vec1<const int>(modes.data(), modes.size()), 1,
                                          nc, N);
                clear_beyond(m);
                ierr = 1;
                return;
            }
            // The wanted estimates that converged are held aside: the next
            // passes work on what is left. Those that did not are summed
            // into the next start, with a share of every direction: of a
            // repeated frequency the basis holds one member, and a start
            // made of its estimates alone reaches the other only through
            // rounding, after many passes or never.
            const int last = std::min(wanted, m);
            std::vector<int> open;
            int held = 0;
            for (int c = 1; c <= last; ++c) {
                if (flags[c - 1] == 1 && wi[c - 1] == 0.0 && lambda(c) > 0.0) {
                    locked.add(X, lambda, c);
                    ++held;
                } else {
                    open.push_back(c);
                }
            }
            restart_from(X, N, open, seed, held > 0 ? RESTART_SEED_SHARE : 0.0, y);
            std::copy(y.begin(), y.end(), Q);
        }
        // Through K⁻¹M, as the first start (the seed has massless parts
        // too), off the held modes, then to unit length.
        std::copy(Q, Q + nz, y.begin());
        MULT_MASS_VEC(mass_form, M, Vec1<const double>(y), w, D, N);
        SOLVE_SKY_TO(n_skyline, mass_length, N, D, Kf, rpiv, first, w, Vec1<double>(Q, nz));
        locked.deflate(Q);
        locked.deflate(Q);
        scale_to_unit_length(Q, nz);
    }
}

}  // namespace dyn
