/*
 * Turns the small projected problem of an iterative solver into damped modes, tests them and
 * steers the restarts. damped_ritz_modes gives a pass its shapes, velocities and residuals, and
 * DampedPasses::after_pass decides whether to restart, stop or search for missed modes. Modes set
 * aside live in HeldDampedModes, whose deflations remove them from later vectors and whose merge
 * returns them to the pass's arrays. damped_mode_report then packs and lists the result. A state
 * vector is displacement followed by velocity, 2n reals.
 */
#include "structure/eigen/damped_modes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "structure/eigen/complex_hessenberg.h"
#include "structure/eigen/complex_kernels.h"
#include "structure/eigen/eigen_assembly.h"
#include "structure/casefiles/message_log.h"
#include "structure/skyline/skyline.h"
#include "numeric/eigen/hessenberg_reduce.h"
#include "numeric/eigen/start_vectors.h"
#include "numeric/eigen/sturm_check.h"
#include "platform/num/quad.h"

namespace dyn {

// With mass kind 0, each positive term of the diagonal M counts per_mass directions, and a basis
// of nc vectors may not ask for more. Five masses with per_mass 2 give 10: nc = 10 passes, nc = 12
// is refused with a message. Other mass kinds are not tested.
bool krylov_too_few_masses(int n, Vec1<const double> M, int nc, int mass_kind, int per_mass)
{
    if (mass_kind != 0) return false;
    int n_mass = 0;
    for (int k = 1; k <= n; ++k)
        if (M(k) > 0.0) n_mass += per_mass;
    if (n_mass >= nc) return false;
    for (int i = 0; i < 3; ++i) log_text("");
    log_format("(2A,2I4)", " STOP, NC IS LAGER THEN THE NUMBER ", "OF MASS DEGREES OF FREEDOM ", nc, n_mass);
    return true;
}

// The leading block is split into lines of 12 numbers, so 30 listed columns take lines of 12, 12
// and 6; the row number stands on the first of them.
void log_matrix_rows(Mat1<const double> A, int n, bool numbered)
{
    const int m = std::min(n, LISTED_ORDER);
    for (int i = 1; i <= m; ++i)
        for (int j0 = 1; j0 <= m; j0 += 12) {
            const int count = std::min(12, m - j0 + 1);
            std::vector<double> row(static_cast<std::size_t>(count));
            for (int k = 0; k < count; ++k) row[k] = A(i, j0 + k);
            if (numbered && j0 == 1)
                log_format("(I4,12E14.4)", i, Vec1<const double>(row));
            else if (numbered)
                log_format("(4X,12E14.4)", Vec1<const double>(row));
            else
                log_format("(12E14.4)", Vec1<const double>(row));
        }
    if (m < n) log_format("(A,I6,A,I4,A)", " （行列の次数", n, " のうち先頭", m, " 行・列のみ出力）");
}

// Takes the eigenpairs of the projection T, then forms Φ = Y S, W = λΦ, a common scale and the
// residuals R. S is overwritten, and T as well when it must be reduced. A non-zero hqr_err means
// the routine left before Phi, W and R were formed, so the caller must test it before using them.
void damped_ritz_modes(const DampedMatrices& a, int nc, Mat1<double> T, Mat1<double> S, Vec1<double> wr,
                       Vec1<double> wi, Vec1<double> wr0, Vec1<double> wi0, Mat1<const double> Y,
                       Mat1<double> Phi, Mat1<double> W, Mat1<double> R, Vec1<int> flags, int pass, int nroot2,
                       double epsj, int& hqr_err, int& check, bool hessenberg)
{
    const int n = a.n;
    if (hessenberg) {
        for (int j = 1; j <= nc; ++j)
            for (int i = 1; i <= nc; ++i) S(i, j) = i == j ? 1.0 : 0.0;
    } else {
        // S starts as the reduction's transformation, so that the vectors
        // hqr2 gives are those of T itself.
        std::vector<int> perm(static_cast<std::size_t>(nc), 0);
        num::reduce_hessenberg(nc, nc, 1, nc, T, Vec1<int>(perm));
        num::accumulate_hessenberg(nc, nc, 1, nc, T, Vec1<const int>(perm), S);
        // The accumulation above reads what the reduction left below the subdiagonal, so these
        // entries are cleared after it, before T is used as a true Hessenberg matrix.
        for (int j = 1; j <= nc; ++j)
            for (int i = j + 2; i <= nc; ++i) T(i, j) = 0.0;
    }
    HESSENBERG_EIGENPAIRS(T, nc, nc, wr, wi, S, hqr_err, 0, 1, flags, 0, wr0, wi0);
    if (hqr_err != 0) return;

    for (int c = 1; c <= nc; ++c)
        for (int k = 1; k <= n; ++k) {
            quad s = 0;
            for (int m = 1; m <= nc; ++m) s += Y(k, m) * S(m, c);
            Phi(k, c) = num::to_double(s);
        }
    for (int c = 1; c + 1 <= nc; c += 2)
        COMPLEX_SCALE_VECTOR(n, Phi.col(c), Phi.col(c + 1), wr(c), wi(c), W.col(c), W.col(c + 1), 0);
    // Both columns and their velocities get one factor, which keeps W = λΦ and the ratio of real
    // to imaginary part. A largest term of 4 gives f = 0.25; a pair of zeros is left as it is.
    for (int c = 1; c + 1 <= nc; c += 2) {
        quad s = 0;
        for (int k = 1; k <= n; ++k) {
            if (fabs(static_cast<quad>(Phi(k, c))) > s) s = fabs(static_cast<quad>(Phi(k, c)));
            if (fabs(static_cast<quad>(Phi(k, c + 1))) > s) s = fabs(static_cast<quad>(Phi(k, c + 1)));
        }
        if (s == 0) continue;
        const quad f = 1 / s;
        for (int col = c; col <= c + 1; ++col)
            for (int k = 1; k <= n; ++k) {
                Phi(k, col) = num::to_double(Phi(k, col) * f);
                W(k, col) = num::to_double(W(k, col) * f);
            }
    }

    std::vector<double> t1(static_cast<std::size_t>(n)), t2(t1), rhs(t1), yr(t1), yi(t1);
    // Solves K y = −(Cφ + Mw) with the stored factor of K. An exact mode has Kφ + λ(Cφ + Mw) = 0
    // with w = λφ, so there y equals φ / λ; this is what the residual can be measured against.
    auto solve_minus = [&](Vec1<const double> phi, Vec1<const double> w, std::vector<double>& y) {
        MULT_MASS_VEC(1, a.C, phi, t1, a.D, n);
        MULT_MASS_VEC(a.mass_kind, a.M, w, t2, a.D, n);
        for (int k = 0; k < n; ++k) rhs[k] = -(t1[k] + t2[k]);
        SOLVE_SKY_TO(a.n_skyline, a.mass_length, n, a.D, a.K_factor, a.rpiv, a.first, rhs, y);
    };
    for (int c = 1; c + 1 <= nc; c += 2) {
        solve_minus(Phi.col(c), W.col(c), yr);
        solve_minus(Phi.col(c + 1), W.col(c + 1), yi);
        COMPLEX_RESIDUAL(c, n, yr, yi, Phi.col(c), Phi.col(c + 1), wr, wi, R);
    }
    COMPLEX_ERROR_NORM(pass, n, nroot2, R, check, epsj, 0.0, nc, flags);
}

HeldDampedModes::HeldDampedModes(const DampedMatrices& a) : a_(a) {}

// G is K on the displacement half and −M on the velocity half. For symmetric K, M and C, modes h
// and u of different eigenvalues then satisfy hᵀ G u = 0 under the plain transpose, and the
// projections below rest on that.
void HeldDampedModes::g_times(const double* x, double* gx) const
{
    const int n = a_.n;
    const auto nz = static_cast<std::size_t>(n);
    MULT_MASS_VEC(1, a_.K, Vec1<const double>(x, nz), Vec1<double>(gx, nz), a_.D, n);
    MULT_MASS_VEC(a_.mass_kind, a_.M, Vec1<const double>(x + nz, nz), Vec1<double>(gx + nz, nz), a_.D, n);
    for (std::size_t k = nz; k < 2 * nz; ++k) gx[k] = -gx[k];
}

namespace {

double dot(const std::vector<double>& a, const std::vector<double>& b)
{
    double s = 0.0;
    for (std::size_t k = 0; k < a.size(); ++k) s += a[k] * b[k];
    return s;
}

double dot(const std::vector<double>& a, const double* b)
{
    double s = 0.0;
    for (std::size_t k = 0; k < a.size(); ++k) s += a[k] * b[k];
    return s;
}

}  // namespace

// Stores columns c and c + 1, or column c alone when wi is 0, as one state vector after removing
// the modes already held. G u and uᵀ G u are kept with it, so deflation needs no matrix product. A
// vector that vanishes, or whose uᵀ G u is too small, is not stored.
void HeldDampedModes::add(Mat1<const double> Phi, Mat1<const double> W, double wr, double wi, int c)
{
    const int n = a_.n;
    const auto nz = static_cast<std::size_t>(n);
    const bool complex = wi != 0.0;
    Mode m;
    m.wr = wr;
    m.wi = wi;
    m.ur.assign(2 * nz, 0.0);
    m.ui.assign(2 * nz, 0.0);
    for (int k = 1; k <= n; ++k) {
        m.ur[k - 1] = Phi(k, c);
        m.ur[nz + k - 1] = W(k, c);
        if (complex) {
            m.ui[k - 1] = Phi(k, c + 1);
            m.ui[nz + k - 1] = W(k, c + 1);
        }
    }
    // G-orthogonal to the held modes (two sweeps): for another eigenvalue
    // the terms are those of convergence alone, for the same one they make
    // the members modes of their own. Each held complex mode comes with its
    // conjugate.
    for (int sweep = 0; sweep < 2; ++sweep)
        for (const Mode& h : modes_) {
            // a = (G h)ᵀ u / (hᵀ G h), and the conjugate's.
            const double pr = dot(h.gr, m.ur) - dot(h.gi, m.ui), pi = dot(h.gr, m.ui) + dot(h.gi, m.ur);
            // Dividing by g multiplies by its conjugate over |g|²: p = 1 + 3i and g = 1 + i give d
            // = 2 and a = (1 + 3) / 2 + i (3 − 1) / 2 = 2 + i.
            const double d = h.g_re * h.g_re + h.g_im * h.g_im;
            if (!(d > 0.0)) continue;
            const double ar = (pr * h.g_re + pi * h.g_im) / d, ai = (pi * h.g_re - pr * h.g_im) / d;
            for (std::size_t k = 0; k < 2 * nz; ++k) {
                m.ur[k] -= h.ur[k] * ar - h.ui[k] * ai;
                m.ui[k] -= h.ur[k] * ai + h.ui[k] * ar;
            }
            if (h.wi == 0.0) continue;
            // The conjugate's coefficient is taken from the vector as changed above, with the
            // signs of h.gi and h.g_im turned.
            const double qr = dot(h.gr, m.ur) + dot(h.gi, m.ui), qi = dot(h.gr, m.ui) - dot(h.gi, m.ur);
            const double br = (qr * h.g_re - qi * h.g_im) / d, bi = (qi * h.g_re + qr * h.g_im) / d;
            for (std::size_t k = 0; k < 2 * nz; ++k) {
                m.ur[k] -= h.ur[k] * br + h.ui[k] * bi;
                m.ui[k] -= h.ur[k] * bi - h.ui[k] * br;
            }
        }
    // The complex projections can leave rounding in the imaginary part of a real mode.
    if (!complex) std::fill(m.ui.begin(), m.ui.end(), 0.0);
    // The shape's largest real or imaginary term ±1 again, as the pass's.
    double big = 0.0;
    // The scale is measured on the displacement half and applied to both, so the relation between
    // displacement and velocity is kept.
    for (std::size_t k = 0; k < nz; ++k) big = std::max({big, std::abs(m.ur[k]), std::abs(m.ui[k])});
    if (!(big > 0.0)) return;
    for (std::size_t k = 0; k < 2 * nz; ++k) {
        m.ur[k] /= big;
        m.ui[k] /= big;
    }
    m.gr.assign(2 * nz, 0.0);
    m.gi.assign(2 * nz, 0.0);
    g_times(m.ur.data(), m.gr.data());
    if (complex) g_times(m.ui.data(), m.gi.data());
    // No conjugation enters here. G is symmetric, so the two cross terms are equal, hence the
    // factor 2; a real mode has gi = 0 and so g_im = 0.
    m.g_re = dot(m.ur, m.gr) - dot(m.ui, m.gi);
    m.g_im = 2.0 * dot(m.ur, m.gi);
    // A vanishing uᵀ G u leaves the mode no projector of its own.
    const double scale = std::sqrt(dot(m.ur, m.ur) + dot(m.ui, m.ui)) *
                         std::sqrt(dot(m.gr, m.gr) + dot(m.gi, m.gi));
    // The bound is relative to |u| |G u|, so scaling K and M together does not change the outcome.
    // Passing it also gives the non-zero divisor that deflate and deflate_left use without a test.
    if (!(std::hypot(m.g_re, m.g_im) > 1e-12 * scale)) return;
    modes_.push_back(std::move(m));
}

// Replaces x by x − h (G h)ᵀ x / (hᵀ G h) for the held modes in turn, each working on what the one
// before left, and takes out the conjugate of a complex mode in the same step.
void HeldDampedModes::deflate(double* x) const
{
    for (const Mode& h : modes_) {
        const double nr = dot(h.gr, x), ni = dot(h.gi, x);
        const double d = h.g_re * h.g_re + h.g_im * h.g_im;
        const double cr = (nr * h.g_re + ni * h.g_im) / d, ci = (ni * h.g_re - nr * h.g_im) / d;
        if (h.wi == 0.0) {
            for (std::size_t k = 0; k < h.ur.size(); ++k) x[k] -= h.ur[k] * cr;
            continue;
        }
        // x is real, so the conjugate's term is the conjugate of the mode's own, and their sum is
        // twice a real part. With h = 3 + i and c = 0.5 + 0.25i the component loses 2 · (1.5 −
        // 0.25) = 2.5.
        for (std::size_t k = 0; k < h.ur.size(); ++k) x[k] -= 2.0 * (h.ur[k] * cr - h.ui[k] * ci);
    }
}

// The transpose of deflate: h and G h change places, so it is hᵀ x that is brought to zero, not (G
// h)ᵀ x.
void HeldDampedModes::deflate_left(double* x) const
{
    for (const Mode& h : modes_) {
        const double nr = dot(h.ur, x), ni = dot(h.ui, x);
        const double d = h.g_re * h.g_re + h.g_im * h.g_im;
        const double cr = (nr * h.g_re + ni * h.g_im) / d, ci = (ni * h.g_re - nr * h.g_im) / d;
        if (h.wi == 0.0) {
            for (std::size_t k = 0; k < h.gr.size(); ++k) x[k] -= h.gr[k] * cr;
            continue;
        }
        for (std::size_t k = 0; k < h.gr.size(); ++k) x[k] -= 2.0 * (h.gr[k] * cr - h.gi[k] * ci);
    }
}

namespace {

// The sort key of a pair: complex pairs by ascending |Im λ| before the
// real ones (in their order), as the passes sort their eigenvalues.
bool pair_before(double wi_a, double wi_b)
{
    // Two real pairs compare as equal, so a stable sort keeps their order; Im λ of 5, 0, −2 sorts
    // to −2, 5, 0.
    const bool ca = wi_a != 0.0, cb = wi_b != 0.0;
    if (ca != cb) return ca;
    return ca && std::abs(wi_a) < std::abs(wi_b);
}

}  // namespace

// Sorts the held modes in among the pass's pairs and writes back as many as the arrays hold. With
// nc = 6 and two held modes, five pairs are sorted and the first three written; the rest are
// dropped. The pairs are copied out first because the arrays are both source and target.
void HeldDampedModes::merge(Mat1<double> Phi, Mat1<double> W, Vec1<double> wr, Vec1<double> wi, Vec1<int> flags,
                            int nc) const
{
    const int n = a_.n;
    // λ of the pair's two columns: a complex pair's conjugates, or two real
    // eigenvalues of their own.
    struct Pair { double wr, wi, wr2, wi2; int flag; std::vector<double> pr, pi, vr, vi; };
    std::vector<Pair> all;
    for (int c = 1; c + 1 <= nc; c += 2) {
        Pair p{wr(c), wi(c), wr(c + 1), wi(c + 1), flags(c), {}, {}, {}, {}};
        for (int k = 1; k <= n; ++k) {
            p.pr.push_back(Phi(k, c));
            p.pi.push_back(Phi(k, c + 1));
            p.vr.push_back(W(k, c));
            p.vi.push_back(W(k, c + 1));
        }
        all.push_back(std::move(p));
    }
    const auto nz = static_cast<std::size_t>(n);
    for (const Mode& h : modes_)
        all.push_back({h.wr, h.wi, h.wr, -h.wi, 1, std::vector<double>(h.ur.begin(), h.ur.begin() + nz),
                       std::vector<double>(h.ui.begin(), h.ui.begin() + nz),
                       std::vector<double>(h.ur.begin() + nz, h.ur.end()),
                       std::vector<double>(h.ui.begin() + nz, h.ui.end())});
    std::stable_sort(all.begin(), all.end(), [](const Pair& x, const Pair& y) { return pair_before(x.wi, y.wi); });
    for (int c = 1, q = 0; c + 1 <= nc; c += 2, ++q) {
        const Pair& p = all[static_cast<std::size_t>(q)];
        wr(c) = p.wr;
        wi(c) = p.wi;
        wr(c + 1) = p.wr2;
        wi(c + 1) = p.wi2;
        flags(c) = p.flag;
        flags(c + 1) = 0;
        for (int k = 1; k <= n; ++k) {
            Phi(k, c) = p.pr[k - 1];
            Phi(k, c + 1) = p.pi[k - 1];
            W(k, c) = p.vr[k - 1];
            W(k, c + 1) = p.vi[k - 1];
        }
    }
}

// Gives the flags sorted by the same rule as merge, without the shapes. Held modes count as
// converged, and none is cut off: the list has one entry per held mode and one per pair.
std::vector<int> HeldDampedModes::mode_flags(Vec1<const double> wi, Vec1<const int> flags, int pairs) const
{
    std::vector<std::pair<double, int>> all;
    for (const Mode& h : modes_) all.push_back({h.wi, 1});
    for (int p = 1; p <= pairs; ++p) all.push_back({wi(2 * p - 1), flags(2 * p - 1)});
    std::stable_sort(all.begin(), all.end(), [](const auto& x, const auto& y) { return pair_before(x.first, y.first); });
    std::vector<int> out;
    for (const auto& x : all) out.push_back(x.second);
    return out;
}

namespace {

// Share of the pseudo-random direction in a restart vector of unit length
// after a pass that held modes aside: small beside the pairs it joins,
// large beside rounding. Other restarts take none, so that it never stands
// in the way of the last digits.
constexpr double RESTART_SEED_SHARE = 1e-3;

// A converged pair is held aside by a solver that carries its Ritz vectors
// only when its error is this share of the tolerance or less: a held mode's
// own error bounds those of the modes found beside it, and a mode that
// barely passed would keep them from passing.
constexpr double FIRM_SHARE = 1e-3;

// The same for a solver that restarts from one vector: a pair not held
// there must be found again from the sum it joins, so the bar is lower; a
// pair at the tolerance itself is still kept out (its deflation spoiled a
// doubly symmetric frame's modes found beside it to 3e-7).
constexpr double FIRM_SINGLE_SHARE = 0.3;

}  // namespace

// The seed is drawn once and scaled to unit length over both halves, so the share add_seed gives
// it is relative to a vector of length 1.
DampedPasses::DampedPasses(const DampedMatrices& a, int nmode, int nc, double epsj)
    : a_(a), nmode_(nmode), nc_(nc), epsj_(epsj), wanted_(nmode)
{
    const auto n2 = static_cast<std::size_t>(2 * a.n);
    seed_.assign(n2, 0.0);
    num::start_pseudo_random(Mat1<double>(seed_, n2, 1), 2 * a.n, 1);
    double s = 0.0;
    for (double v : seed_) s += v * v;
    if (s > 0.0)
        for (double& v : seed_) v /= std::sqrt(s);
}

void DampedPasses::seed_start(std::vector<double>& x) const { x = seed_; }

// Returns the first columns of the pairs a restart keeps. With nc = 20 and 4 carried pairs, 6 of
// 10 places are free and keep = min(9, 4 + 3) = 7; if checked_ is 6, columns 13, 15 and 17 join.
std::vector<int> DampedPasses::kept() const
{
    // The wanted pairs not held and half the room the basis has beyond
    // them, from the pairs that follow the wanted ones: a margin of the
    // next estimates keeps the gap to the first pair not kept wide.
    std::vector<int> out = carried_;
    const int pairs = nc_ / 2, room = pairs - static_cast<int>(out.size());
    const int keep = std::min(pairs - 1, static_cast<int>(out.size()) + room / 2);
    // At least one place must stay free for new directions. Ten carried pairs out of ten exceed
    // keep = 9, and the empty list says that nothing is kept.
    if (static_cast<int>(out.size()) > keep) return {};
    for (int c = 2 * checked_ + 1; static_cast<int>(out.size()) < keep && c + 1 <= nc_; c += 2) out.push_back(c);
    return out;
}

// Scales x to unit length and adds the seed's share, which is zero unless the last pass held modes
// aside. A zero x is replaced by the seed, so the restart still has a direction.
void DampedPasses::add_seed(std::vector<double>& x) const
{
    double s = 0.0;
    for (double v : x) s += v * v;
    const double f = s > 0.0 ? 1.0 / std::sqrt(s) : 0.0;
    const double g = s > 0.0 ? (held_last_ ? RESTART_SEED_SHARE : 0.0) : 1.0;
    for (std::size_t k = 0; k < x.size(); ++k) x[k] = x[k] * f + seed_[k] * g;
}

// With check non-zero, suitable converged pairs go to held and the others are listed for the
// restart; at the pass limit the result is Failed. With check zero, held modes are merged back and
// the number found is compared with the undamped problem's, which gives Done or Missed.
DampedPasses::Next DampedPasses::after_pass(HeldDampedModes& held, int check, int pass, int n_iteration,
                                            Mat1<double> Phi, Mat1<double> W, Vec1<double> wr, Vec1<double> wi,
                                            Vec1<int> flags, const std::vector<double>& errors)
{
    open_.clear();
    carried_.clear();
    if (check != 0) {
        if (pass >= n_iteration) return Next::Failed;
        int newly = 0;
        // Recorded before wanted_ is lowered, since kept takes its extra pairs from behind those
        // examined here.
        checked_ = std::min(wanted_, nc_ / 2);
        for (int c = 1; c <= std::min(2 * wanted_, nc_) - 1; c += 2) {
            // A pair with wi = 0 is not held even if it passed: its columns may belong to two real
            // eigenvalues rather than to one complex vector.
            const bool converged = flags(c) == 1 && wi(c) != 0.0;
            // Without carry_ and firm_only_ passing is enough. Otherwise the error must also meet
            // the stricter share of epsj_, and a pair without an entry in errors is not firm.
            // Column c = 5 reads entry 2.
            const bool firm = !(carry_ || firm_only_) ||
                              (static_cast<std::size_t>((c - 1) / 2) < errors.size() &&
                               errors[static_cast<std::size_t>((c - 1) / 2)] <= (carry_ ? FIRM_SHARE : FIRM_SINGLE_SHARE) * epsj_);
            if (converged && firm) {
                held.add(Phi, W, wr(c), wi(c), c);
                ++newly;
                continue;
            }
            // With carry_, a pair that passed but was not held is carried without being listed as
            // open; without it, the pair goes into both lists.
            if (flags(c) != 1 || !carry_) open_.push_back(c);
            carried_.push_back(c);
        }
        wanted_ = std::max(wanted_ - newly, 1);
        // The carried basis keeps the open pairs' directions itself; a
        // share of the seed in it would stand in the way of their digits.
        held_last_ = newly > 0 && !carry_;
        return Next::Restart;
    }
    // Merged before anything is counted, so that the modes held aside are included.
    if (held.count() > 0) held.merge(Phi, W, wr, wi, flags, nc_);
    // The conjugate roots of a mode multiply to ω² when damping does not couple the modes, so |λ|²
    // can be set against the Sturm shift: λ = −3 + 4i gives 25.
    auto size2 = [&](int c) { return wr(c) * wr(c) + wi(c) * wi(c); };
    auto converged_pair = [&](int c) { return flags(c) == 1 && wi(c) != 0.0; };
    auto found_below = [&](double shift) {
        int count = 0;
        for (int c = 1; c + 1 <= nc_; c += 2)
            if (converged_pair(c) && size2(c) < shift) ++count;
        return count;
    };
    // A search for missed modes that found none of them ends the run.
    if (looking_ && found_below(looked_below_) <= found_below_) return Next::Done;
    double highest = 0.0;
    int wanted = 0;
    for (int c = 1; c + 1 <= nc_ && wanted < nmode_; c += 2) {
        if (!converged_pair(c)) continue;
        highest = std::max(highest, size2(c));
        ++wanted;
    }
    if (wanted == 0 || pass >= n_iteration) return Next::Done;
    const double shift = num::sturm_shift(highest, epsj_);
    const int undamped = undamped_modes_below(a_, shift, work_);
    const int found = found_below(shift);
    // A failed factorization returns −1 and so ends here too, without a further search.
    if (undamped <= found) return Next::Done;
    // held is rebuilt from the converged pairs of the merged arrays, so the next search keeps away
    // from modes already found. With 7 undamped modes below the shift and 5 found, wanted_ becomes
    // 2, if the basis has room.
    held.clear();
    for (int c = 1; c + 1 <= nc_; c += 2)
        if (converged_pair(c)) held.add(Phi, W, wr(c), wi(c), c);
    wanted_ = std::min(undamped - found, nc_ / 2);
    looking_ = true;
    looked_below_ = shift;
    found_below_ = found;
    return Next::Missed;
}

// Reduces a pair's residual to the root of the sum of squares over both columns, divided by 2n.
// For n = 2 and columns (3, 0) and (0, 4) this is 5 / 4 = 1.25. Entry p − 1 belongs to columns 2p
// − 1 and 2p, as after_pass expects.
std::vector<double> pair_errors(Mat1<const double> R, int n, int nc)
{
    std::vector<double> out(static_cast<std::size_t>(nc / 2));
    for (int p = 1; p <= nc / 2; ++p) {
        double g = 0.0;
        for (int k = 1; k <= n; ++k) g += R(k, 2 * p - 1) * R(k, 2 * p - 1) + R(k, 2 * p) * R(k, 2 * p);
        out[static_cast<std::size_t>(p - 1)] = std::sqrt(g) / (2.0 * n);
    }
    return out;
}

int undamped_modes_below(const DampedMatrices& a, double shift, std::vector<double>& work)
{
    const int n = a.n;
    const auto nz = static_cast<std::size_t>(n);
    // The factorization works in place, so it gets a copy and a.K keeps its values.
    work.assign(a.K.data(), a.K.data() + a.n_skyline);
    if (a.mass_kind == 0) {
        for (int i = 1; i <= n; ++i) work[static_cast<std::size_t>(a.D.diagonal(i) - 1)] -= shift * a.M(i);
    } else {
        for (int k = 1; k <= a.n_skyline; ++k) work[static_cast<std::size_t>(k - 1)] -= shift * a.M(k);
    }
    std::vector<double> rpiv(nz), fwork(nz);
    std::vector<int32_t> top(nz);
    int failed = 0, negative = 0;
    Decomp_sky(a.n_skyline, n, n, a.D, Vec1<double>(work), Vec1<double>(rpiv), Vec1<int32_t>(top),
               Vec1<double>(fwork), failed, negative);
    return failed != 0 ? -1 : negative;
}

// On entry index holds convergence flags at odd columns. Afterwards index(q) is the start column
// of mode q and wr(q), wi(q) its eigenvalue, while Phi and W keep their columns.
void damped_mode_report(const DampedMatrices& a, int nc, int nmode, Vec1<double> wr, Vec1<double> wi,
                        Mat1<const double> Phi, Mat1<const double> W, Vec1<int> index, Vec1<double> d_re,
                        Vec1<double> d_im, Vec1<double> g_re, Vec1<double> g_im)
{
    const int n = a.n;
    log_damped_mode_heading(nmode);
    int q = 0;
    // Packing in place is possible because mode q is met at column 2q − 1 or later, so no unread
    // entry is overwritten. Flags at columns 1, 5 and 7 give index 1, 5, 7, and wr(5) moves to
    // wr(2).
    for (int m = 1; m <= nc && q < nmode; m += 2) {
        if (index(m) != 1) continue;
        ++q;
        log_damped_mode_line(q, wr(m), wi(m));
        wr(q) = wr(m);
        wi(q) = wi(m);
        index(q) = m;
    }

    std::vector<double> w1(static_cast<std::size_t>(n)), w2(w1);
    // The full square of mode pairs is listed, so the off-diagonal values show how far the modes
    // are from orthogonal; the diagonal is stored for the quotients below.
    auto table = [&](bool d_form) {
        for (int i = 1; i <= nmode; ++i) {
            const int ci = index(i);
            for (int j = 1; j <= nmode; ++j) {
                const int cj = index(j);
                double vr = 0.0, vi = 0.0;
                if (d_form)
                    STATE_FORM_D(vr, vi, Phi.col(ci), Phi.col(ci + 1), W.col(ci), W.col(ci + 1), Phi.col(cj),
                                 Phi.col(cj + 1), W.col(cj), W.col(cj + 1), a.C, a.M, w1, w2, 0, a.D, n,
                                 a.mass_kind);
                else
                    STATE_FORM_G(vr, vi, Phi.col(ci), Phi.col(ci + 1), W.col(ci), W.col(ci + 1), Phi.col(cj),
                                 Phi.col(cj + 1), W.col(cj), W.col(cj + 1), a.K, a.M, w1, w2, 0, a.D, n,
                                 a.mass_kind);
                log_format("(2I8,2E18.6)", i, j, vr, vi);
                if (i != j) continue;
                (d_form ? d_re : g_re)(i) = vr;
                (d_form ? d_im : g_im)(i) = vi;
            }
        }
    };
    log_text("");
    log_text("");
    log_format("(2A,I4)", " 行列[D]を固有ベクトルで対角化する。 ", "モード数：", nmode);
    log_format("(2A)", "  モードi   モードj ", "     Real(d)           Imag(d)");
    table(true);
    log_text("");
    log_text("");
    log_format("(2A,I8)", " 行列[G]を固有ベクトルで対角化する。", "  モード数：", nmode);
    log_format("(2A)", "  モードi   モードj ", "     Real(d)           Imag(d)");
    table(false);
    log_text("");
    log_text("");
    log_text(" 求めた対角項より、固有値を計算する。");
    log_format("(2A)", "  モードi         Real(g/d)         Imag(g/d)", "        固有値(実)        固有値(虚)");
    // The quotients come from the vectors by way of both tables, which must be filled first;
    // beside wr and wi they let a reader check eigenvalues against shapes.
    for (int i = 1; i <= nmode; ++i) {
        double qr = 0.0, qi = 0.0;
        COMPLEX_DIVIDE(qr, qi, d_re(i), d_im(i), g_re(i), g_im(i));
        log_format("(I8,4F18.5)", i, qr, qi, wr(i), wi(i));
    }
}

}  // namespace dyn
