/*
 * Finds damped modes by a two-sided Lanczos process on vectors of length 2n, whose upper half is a
 * mode shape and whose lower half is that shape times its eigenvalue. K is factored once; each
 * pass then builds a right basis Y and a left basis Z with unit products between partners, gathers
 * the recurrence coefficients in a tridiagonal T, and has damped_ritz_modes turn T and Y into
 * estimates. The control object ends the run or asks for another pass beside the held modes. The
 * two damped operators share the scratch vectors w1, w2 and w3, so their calls must not overlap.
 */
#include "structure/eigen/lanczos2_comp.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "structure/eigen/damped_modes.h"
#include "structure/eigen/eigen_assembly.h"
#include "structure/eigen/lanczos.h"
#include "structure/casefiles/message_log.h"
#include "structure/skyline/skyline.h"
#include "platform/num/quad.h"

namespace dyn {

namespace {

void blank(int count)
{
    for (int i = 0; i < count; ++i) log_text("");
}

// The length is taken from a, so b needs at least as many entries; empty vectors give 0. The
// products are formed in double and only the running sum is quad.
quad dot_q(Vec1<const double> a, Vec1<const double> b)
{
    quad s = 0;
    for (std::size_t k = 1; k <= a.size(); ++k) s += a(k) * b(k);
    return s;
}

}  // namespace

// Applies A = [−K⁻¹C, −K⁻¹M; I, 0] to (x1, x2). For A x = μ x the second row gives x1 = μ x2, and
// the first becomes (λ²M + λC + K) x1 = 0 with λ = 1 / μ, so the largest |μ| are the smallest |λ|.
// With n = 1, K = 4, M = 1, C = 0 and x = (0, 1), out is (−0.25, 0).
void DAMPED_OP_MULT(const int& n_skyline, const int& mass_length, const int& n, Vec1<const double> K_factor,
                    Vec1<const double> M, Vec1<const double> C, const SkylineLayout& D,
                    Vec1<const double> rpiv, Vec1<const int32_t> first, Vec1<const double> x1,
                    Vec1<const double> x2, Vec1<double> w1, Vec1<double> w2, Vec1<double> w3, Vec1<double> out,
                    const int& consistent)
{
    MULT_MASS_VEC(1, C, x1, w1, D, n);
    MULT_MASS_VEC(consistent, M, x2, w2, D, n);
    for (int k = 1; k <= n; ++k) w3(k) = -(w1(k) + w2(k));
    SOLVE_SKY_TO(n_skyline, mass_length, n, D, K_factor, rpiv, first, w3, out.sub(1, n));
    // x1 is read again after the solve has filled the upper half of out, so out must not share
    // storage with it.
    for (int k = 1; k <= n; ++k) out(n + k) = x1(k);
}

// Applies the transpose [−CK⁻¹, I; −MK⁻¹, 0], which relies on K, M and C being symmetric. One
// solve serves both halves: w1 = −K⁻¹z1 is multiplied by C for the upper and by M for the lower.
void DAMPED_OP_MULT_T(const int& n_skyline, const int& mass_length, const int& n, Vec1<const double> K_factor,
                      Vec1<const double> M, Vec1<const double> C, const SkylineLayout& D,
                      Vec1<const double> rpiv, Vec1<const int32_t> first, Vec1<const double> z1,
                      Vec1<const double> z2, Vec1<double> w1, Vec1<double> w2, Vec1<double> w3, Vec1<double> out,
                      const int& consistent)
{
    for (int k = 1; k <= n; ++k) w3(k) = -z1(k);
    SOLVE_SKY_TO(n_skyline, mass_length, n, D, K_factor, rpiv, first, w3, w1);
    MULT_MASS_VEC(1, C, w1, w2, D, n);
    // The upper half must be stored before the next product, which reuses w2 for M w1.
    for (int k = 1; k <= n; ++k) out(k) = w2(k) + z2(k);
    MULT_MASS_VEC(consistent, M, w1, w2, D, n);
    for (int k = 1; k <= n; ++k) out(n + k) = w2(k);
}

// Removes from v one column of Q at a time, using the already reduced v for each coefficient.
// Nothing is divided by P(·, i)·Q(·, i), so that product must be 1. With P = (1, 0), Q = (1, 1)
// and v = (3, 5), s is 3 and v becomes (0, 2), orthogonal to P.
void REBIORTHOGONALIZE(const int& k, const int& length, const int& /*ld*/, Mat1<const double> P,
                       Mat1<const double> Q, Vec1<double> v)
{
    for (int i = 1; i <= k; ++i) {
        double s = 0.0;
        for (int t = 1; t <= length; ++t) s += v(t) * P(t, i);
        for (int t = 1; t <= length; ++t) v(t) -= s * Q(t, i);
    }
}

void UNDAMPED_OP_MULT(const int& n_skyline, const int& mass_length, const int& n, Vec1<const double> K_factor,
                      Vec1<const double> M, const SkylineLayout& D, Vec1<const double> rpiv,
                      Vec1<const int32_t> first, Vec1<const double> x, Vec1<double> work, Vec1<double> y,
                      const int& consistent)
{
    MULT_MASS_VEC(consistent, M, x, work, D, n);
    SOLVE_SKY_TO(n_skyline, mass_length, n, D, K_factor, rpiv, first, work, y);
}

// K is overwritten by its factor unless the mass check returns first. nmode2 counts two columns
// per mode, so 10 asks for 5 modes. result is 0 on success; otherwise it carries the code of the
// step that stopped the run.
void TWO_SIDED_LANCZOS_COMP(const int& n, const int& n_skyline, const int& mass_length, const int& nc,
                            Vec1<double> K, Vec1<const double> M, Vec1<const double> C,
                            const SkylineLayout& D, Vec1<double> lr, Vec1<double> li, Mat1<double> Phi,
                            const int& nmode2, const double& EPSJ, const int& ITER, const int& consistent,
                            int& result, Vec1<int> index, Vec1<double> d_re, Vec1<double> d_im)
{
    for (int i = 1; i <= nc; ++i) lr(i) = li(i) = 0.0;
    result = 0;
    blank(2);
    log_text(" Two-sided lanczos comp in");
    if (krylov_too_few_masses(n, M, nc, consistent, 2)) {
        result = 1;
        return;
    }

    const int n2 = 2 * n;
    const std::size_t nz = static_cast<std::size_t>(n), ncz = static_cast<std::size_t>(nc);
    // The ones in column 1 of Y and Z are the start pair of the first pass; later columns are
    // written before they are read.
    std::vector<double> Y(2 * nz * ncz, 1.0), Z(Y), T(ncz * ncz), S(ncz * ncz), W(nz * ncz), R(nz * ncz);
    std::vector<double> alpha(ncz), r(2 * nz), s(2 * nz), AY(2 * nz), w1(nz), w2(nz), w3(nz);
    std::vector<double> rpiv(nz), work(nz), g_re(ncz), g_im(ncz), wr0(ncz), wi0(ncz);
    // The stiffness itself has to be copied before Decomp_sky replaces it, because the later steps
    // receive both K and its factor.
    std::vector<double> k_copy(K.data(), K.data() + n_skyline);
    std::vector<int32_t> first(nz);
    Mat1<double> Ym(Y, 2 * nz, ncz), Zm(Z, 2 * nz, ncz), Tm(T, ncz, ncz), Sm(S, ncz, ncz), Wm(W, nz, ncz),
        Rm(R, nz, ncz);

    Decomp_sky(n_skyline, n, n, D, K, rpiv, first, work, result);
    if (result != 0) {
        blank(3);
        log_text(" 剛性行列の分解エラー ");
        return;
    }
    const DampedMatrices a{n, n_skyline, mass_length, consistent, Vec1<const double>(K.data(), K.size()),
                           rpiv, first, k_copy, M, C, D};
    HeldDampedModes held(a);
    DampedPasses control(a, nmode2 / 2, nc, EPSJ);
    control.hold_firm_only();
    std::vector<double> start(2 * nz);
    auto op = [&](Vec1<const double> u, Vec1<double> out) {
        DAMPED_OP_MULT(n_skyline, mass_length, n, a.K_factor, M, C, D, rpiv, first, u.sub(1, nz),
                       u.sub(nz + 1, nz), w1, w2, w3, out, consistent);
    };
    auto op_t = [&](Vec1<const double> z, Vec1<double> out) {
        DAMPED_OP_MULT_T(n_skyline, mass_length, n, a.K_factor, M, C, D, rpiv, first, z.sub(1, nz),
                         z.sub(nz + 1, nz), w1, w2, w3, out, consistent);
    };

    // The pass and the step k whose vector pair could not be scaled (0: the
    // start pair).
    auto breakdown = [&](int pass, int k) {
        log_format("(A,2I5)", " エラー：双ランチョス法の過程が破綻しました", pass, k);
        result = LANCZOS2_BREAKDOWN;
    };

    // The loop has no bound of its own: it ends through the verdict of after_pass, which is given
    // ITER, or through a breakdown or QR error.
    for (int pass = 1;; ++pass) {
        // A pass writes only the three central diagonals, so whatever the last one left elsewhere
        // in T must be cleared.
        std::fill(T.begin(), T.end(), 0.0);
        {
            const quad P = dot_q(Ym.col(1), Zm.col(1));
            if (P == 0) {
                breakdown(pass, 0);
                return;
            }
            // Splits 1 / P between the two vectors so that their product becomes 1, the left one
            // taking the sign. For P = −4 the root is 2, fy = 0.5 and fz = −0.5, and −4 · 0.5 ·
            // −0.5 = 1.
            const quad root = sqrt(fabs(P));
            const quad fy = 1 / root, fz = root / P;
            for (int t = 1; t <= n2; ++t) {
                Ym(t, 1) = num::to_double(Ym(t, 1) * fy);
                Zm(t, 1) = num::to_double(Zm(t, 1) * fz);
            }
        }
        op(Ym.col(1), r);
        op_t(Zm.col(1), s);
        alpha[0] = num::to_double(dot_q(Zm.col(1), Vec1<const double>(r)));
        Tm(1, 1) = alpha[0];
        for (int k = 1; k <= nc - 1; ++k) {
            Vec1<double> y1 = Ym.col(k + 1), z1 = Zm.col(k + 1);
            for (int t = 1; t <= n2; ++t) {
                // r and s already lack their share of column k − 1; taking off α times column k
                // completes the three-term recurrence.
                y1(t) = r[t - 1] - alpha[k - 1] * Ym(t, k);
                z1(t) = s[t - 1] - alpha[k - 1] * Zm(t, k);
            }
            // Off the held modes: the right vector in the range of I − P,
            // the left one in that of I − Pᵀ.
            held.deflate(y1.data());
            held.deflate_left(z1.data());
            // The bases swap roles: y1 is cleared against Z by columns of Y, z1 against Y by
            // columns of Z.
            REBIORTHOGONALIZE(k, n2, n2, Zm, Ym, y1);
            REBIORTHOGONALIZE(k, n2, n2, Ym, Zm, z1);
            const quad gamma = sqrt(dot_q(y1, y1));
            // A zero γ (an invariant subspace) or δ (left and right vectors
            // orthogonal) leaves no next pair to scale: dividing through
            // would fill T with infinities and NaNs.
            if (gamma == 0) {
                breakdown(pass, k);
                return;
            }
            const quad fg = 1 / gamma;
            for (int t = 1; t <= n2; ++t) y1(t) = num::to_double(y1(t) * fg);
            // δ is measured with y1 already at unit length, so scaling z1 alone restores the unit
            // product: δ = −0.5 multiplies z1 by −2.
            const quad delta = dot_q(z1, y1);
            if (delta == 0) {
                breakdown(pass, k);
                return;
            }
            const quad fd = 1 / delta;
            for (int t = 1; t <= n2; ++t) z1(t) = num::to_double(z1(t) * fd);
            op(y1, AY);
            op_t(z1, s);
            alpha[k] = num::to_double(dot_q(z1, Vec1<const double>(AY)));
            const double g = num::to_double(gamma), d = num::to_double(delta);
            for (int t = 1; t <= n2; ++t) {
                // Prepares the next step: the right residual loses δ times the old right vector,
                // the left one γ times the old left vector.
                r[t - 1] = AY[t - 1] - d * Ym(t, k);
                s[t - 1] -= g * Zm(t, k);
            }
            // Column k of T holds the coefficients of A y(k), so γ goes below the diagonal and δ
            // above it.
            Tm(k, k + 1) = d;
            Tm(k + 1, k) = g;
            Tm(k + 1, k + 1) = alpha[k];
        }

        int hqr_err = 0, check = 1;
        damped_ritz_modes(a, nc, Tm, Sm, lr, li, wr0, wi0, Ym, Phi, Wm, Rm, index, pass, 2 * control.wanted(),
                          EPSJ, hqr_err, check);
        if (hqr_err != 0) {
            log_format("(A,I4)", "  hqr2:エラー", hqr_err);
            result = hqr_err;
            return;
        }
        const DampedPasses::Next next =
            control.after_pass(held, check, pass, ITER, Phi, Wm, lr, li, index, pair_errors(Rm, n, nc));
        if (next == DampedPasses::Next::Done) break;
        if (next == DampedPasses::Next::Failed) {
            log_format("(A,2I5,E14.4)", " エラー：収束しませんでした", pass, 0, EPSJ);
            const std::vector<int> modes = held.mode_flags(lr, index, control.wanted());
            // mode_flags gives one flag per mode, hence stride 1 although the shapes take column
            // pairs; the basis can reach dimension 2n.
            KRYLOV_UNCONVERGED_ADVICE(static_cast<int>(modes.size()), Vec1<const int>(modes.data(), modes.size()), 1,
                                      nc, n2);
            result = check;
            return;
        }
        if (next == DampedPasses::Next::Missed) {
            log_format("(A,I5)", " 取りこぼしたモードを求めるため、求まったモードを除いて再計算", pass + 1);
            control.seed_start(start);
        } else {
            // Both next bases start from every wanted mode that did not
            // converge, real and imaginary parts summed: a start from the
            // first mode alone lies in that mode once it converged, and the
            // process then finds nothing new. add_seed gives a share of
            // every direction after a pass that held modes.
            for (int t = 1; t <= n; ++t) {
                quad phi = 0, w = 0;
                for (int c : control.open()) {
                    phi += static_cast<quad>(Phi(t, c)) + Phi(t, c + 1);
                    w += static_cast<quad>(Wm(t, c)) + Wm(t, c + 1);
                }
                start[static_cast<std::size_t>(t - 1)] = num::to_double(phi);
                start[nz + static_cast<std::size_t>(t - 1)] = num::to_double(w);
            }
            control.add_seed(start);
        }
        // Both sides start from the same vector and differ only by their projections. No scaling
        // is needed here, since the next pass begins with it.
        std::copy(start.begin(), start.end(), Ym.col(1).data());
        std::copy(start.begin(), start.end(), Zm.col(1).data());
        held.deflate(Ym.col(1).data());
        // The second projection takes out what rounding left of the held modes after the first.
        held.deflate(Ym.col(1).data());
        held.deflate_left(Zm.col(1).data());
        held.deflate_left(Zm.col(1).data());
    }
    // Reached only when the control reports Done; every failure has returned before it.
    damped_mode_report(a, nc, nmode2 / 2, lr, li, Phi, Wm, index, d_re, d_im, g_re, g_im);
}

}  // namespace dyn
