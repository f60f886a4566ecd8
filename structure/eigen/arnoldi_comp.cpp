#include "structure/eigen/arnoldi_comp.h"

#include <algorithm>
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

// Scales the start vector (u; v) to unit length: squares in double, the
// sum, root, reciprocal and products in quadruple; a zero vector stays.
void normalise_start(Vec1<double> u, Vec1<double> v, int n)
{
    quad s = 0;
    for (int k = 1; k <= n; ++k) s += static_cast<quad>(u(k) * u(k)) + static_cast<quad>(v(k) * v(k));
    if (s == 0) return;
    const quad f = 1 / sqrt(s);
    for (int k = 1; k <= n; ++k) {
        u(k) = num::to_double(u(k) * f);
        v(k) = num::to_double(v(k) * f);
    }
}

}  // namespace

void ARNOLDI_COMP(const int& n, const int& n_skyline, const int& mass_length, const int& NC, Vec1<double> K,
                  Vec1<const double> M, Vec1<const double> C, const SkylineLayout& D, Vec1<double> lr,
                  Vec1<double> li, Mat1<double> Phi, const int& nmode2, const double& epsj,
                  const int& n_iteration, const int& mass_kind, int& ierr, Vec1<int> index, Vec1<double> d_re,
                  Vec1<double> d_im)
{
    ierr = 0;
    for (int i = 1; i <= NC; ++i) lr(i) = li(i) = 0.0;
    if (krylov_too_few_masses(n, M, NC, mass_kind, 2)) {
        ierr = 1;
        return;
    }

    const std::size_t nz = static_cast<std::size_t>(n), ncz = static_cast<std::size_t>(NC);
    std::vector<double> U(nz * ncz), V(nz * ncz), H(ncz * ncz), Z(ncz * ncz), W(nz * ncz), R(nz * ncz);
    std::vector<double> w(2 * nz), t1(nz), t2(nz), t3(nz), rpiv(nz), work(nz), g_re(ncz), g_im(ncz);
    std::vector<double> wr0(ncz), wi0(ncz), k_copy(K.data(), K.data() + n_skyline);
    std::vector<int32_t> first(nz);
    std::vector<quad> wq(2 * nz + 10);
    Mat1<double> Um(U, nz, ncz), Vm(V, nz, ncz), Hm(H, ncz, ncz), Zm(Z, ncz, ncz), Wm(W, nz, ncz), Rm(R, nz, ncz);

    for (int k = 1; k <= n; ++k) Um(k, 1) = Vm(k, 1) = 1.0;
    normalise_start(Um.col(1), Vm.col(1), n);

    Decomp_sky(n_skyline, n, n, D, K, rpiv, first, work, ierr);
    if (ierr != 0) {
        blank(3);
        log_text(" 剛性行列の分解エラー ");
        return;
    }
    const DampedMatrices a{n, n_skyline, mass_length, mass_kind, Vec1<const double>(K.data(), K.size()),
                           rpiv, first, k_copy, M, C, D};
    HeldDampedModes held(a);
    DampedPasses control(a, nmode2 / 2, NC, epsj);
    std::vector<double> state(2 * nz);
    // The state vector (φ half, λφ half) into basis column j.
    auto scatter = [&](int j) {
        for (int k = 1; k <= n; ++k) {
            Um(k, j) = state[k - 1];
            Vm(k, j) = state[nz + k - 1];
        }
    };

    for (int pass = 1;; ++pass) {
        std::fill(H.begin(), H.end(), 0.0);
        for (int j = 1; j <= NC; ++j) {
            MULT_MASS_VEC(1, C, Um.col(j), t1, D, n);
            MULT_MASS_VEC(mass_kind, M, Vm.col(j), t2, D, n);
            for (std::size_t k = 0; k < nz; ++k) t3[k] = -(t1[k] + t2[k]);
            SOLVE_SKY_TO(n_skyline, mass_length, n, D, a.K_factor, rpiv, first, t3, Vec1<double>(w.data(), nz));
            for (int k = 1; k <= n; ++k) w[nz + k - 1] = Um(k, j);
            held.deflate(w.data());
            for (std::size_t k = 0; k < 2 * nz; ++k) wq[k] = w[k];
            for (int i = 1; i <= j; ++i) {
                quad h = 0;
                for (int k = 1; k <= n; ++k) h += static_cast<quad>(Um(k, i)) * wq[k - 1];
                for (int k = 1; k <= n; ++k) h += static_cast<quad>(Vm(k, i)) * wq[nz + k - 1];
                Hm(i, j) = num::to_double(h);
                for (int k = 1; k <= n; ++k) {
                    wq[k - 1] -= Um(k, i) * h;
                    wq[nz + k - 1] -= Vm(k, i) * h;
                }
            }
            if (j == NC) break;
            quad s = 0;
            for (std::size_t k = 0; k < 2 * nz; ++k) s += wq[k] * wq[k];
            const quad beta = sqrt(s);
            Hm(j + 1, j) = num::to_double(beta);
            if (beta != 0) {
                const quad f = 1 / beta;
                for (int k = 1; k <= n; ++k) {
                    Um(k, j + 1) = num::to_double(wq[k - 1] * f);
                    Vm(k, j + 1) = num::to_double(wq[nz + k - 1] * f);
                }
            } else {
                for (int k = 1; k <= n; ++k) Um(k, j + 1) = Vm(k, j + 1) = 0.0;
            }
        }

        int hqr_err = 0, check = 1;
        damped_ritz_modes(a, NC, Hm, Zm, lr, li, wr0, wi0, Um, Phi, Wm, Rm, index, pass, 2 * control.wanted(),
                          epsj, hqr_err, check);
        if (hqr_err != 0) {
            log_format("(A,I4)", "  hqr2:エラー", hqr_err);
            ierr = hqr_err;
            return;
        }
        const DampedPasses::Next next = control.after_pass(held, check, pass, n_iteration, Phi, Wm, lr, li, index);
        if (next == DampedPasses::Next::Done) break;
        if (next == DampedPasses::Next::Failed) {
            log_format("(A,2I5,E14.4)", " エラー：収束しませんでした", pass, 0, epsj);
            const std::vector<int> modes = held.mode_flags(lr, index, control.wanted());
            KRYLOV_UNCONVERGED_ADVICE(static_cast<int>(modes.size()), Vec1<const int>(modes.data(), modes.size()), 1,
                                      NC, 2 * n);
            ierr = 1;
            return;
        }
        if (next == DampedPasses::Next::Missed) {
            log_format("(A,I5)", " 取りこぼしたモードを求めるため、求まったモードを除いて再計算", pass + 1);
            control.seed_start(state);
        } else {
            // The next basis starts from every wanted pair that did not
            // converge (their real and imaginary parts summed): a start from
            // the first pair alone lies in that mode once it converged, and
            // the basis then finds nothing new. The line lists the summed
            // parts; add_seed gives a share of every direction after a pass
            // that held modes.
            log_format("(A,I5)", " 再計算　初期条件の計算", pass + 1);
            for (int k = 1; k <= n; ++k) {
                quad w_re = 0, w_im = 0, p_re = 0, p_im = 0;
                for (int c : control.open()) {
                    w_re += Wm(k, c);
                    w_im += Wm(k, c + 1);
                    p_re += Phi(k, c);
                    p_im += Phi(k, c + 1);
                }
                state[k - 1] = num::to_double(p_re + p_im);
                state[nz + k - 1] = num::to_double(w_re + w_im);
                log_format("(I4,4F14.4)", k, num::to_double(w_re), num::to_double(w_im), num::to_double(p_re),
                           num::to_double(p_im));
            }
            control.add_seed(state);
        }
        held.deflate(state.data());
        held.deflate(state.data());
        scatter(1);
        normalise_start(Um.col(1), Vm.col(1), n);
    }

    const int nmode = nmode2 / 2;
    damped_mode_report(a, NC, nmode, lr, li, Phi, Wm, index, d_re, d_im, g_re, g_im);
    blank(2);
    log_format("(A,2I5)", " 複素固有ベクトル（全体系）", n, NC);
    std::vector<double> shape(2 * nz);
    for (int m = 1; m <= nmode; ++m) {
        const int c = index(m);
        blank(1);
        log_format("(A,I6)", " モード番号", c);
        for (int k = 1; k <= n; ++k) {
            shape[2 * (k - 1)] = Phi(k, c);
            shape[2 * (k - 1) + 1] = Phi(k, c + 1);
        }
        log_format("(4E14.4)", Vec1<const double>(shape));
    }
}

}  // namespace dyn
