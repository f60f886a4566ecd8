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
    control.carry_converged();
    std::vector<double> state(2 * nz);
    // The state vector (φ half, λφ half) into basis column j.
    auto scatter = [&](int j) {
        for (int k = 1; k <= n; ++k) {
            Um(k, j) = state[k - 1];
            Vm(k, j) = state[nz + k - 1];
        }
    };

    // A restart carries the Ritz vectors of the wanted pairs not held and
    // of a margin of those after them into the next basis (its first
    // `kept` columns) and goes on from the remainder they leave under A: a
    // thick restart. A single restart vector made of them holds them only
    // in exact arithmetic; the next basis has to part them again from one
    // vector, which rounding defeats where they lie close together (a
    // clustered frame with dashpots stalled at residuals of 1e-3 over fifty
    // passes). H is then the full projection of A on the basis, not of
    // Hessenberg form in the carried columns.
    int kept = 0;
    std::vector<double> rest(2 * nz * ncz), carried(2 * nz * ncz);
    // MGS of x (2n, quadruple) against basis columns 1..top; h(i) into hcol.
    auto orthogonalise = [&](quad* x, int top, double* hcol) {
        for (int i = 1; i <= top; ++i) {
            quad h = 0;
            for (int k = 1; k <= n; ++k) h += static_cast<quad>(Um(k, i)) * x[k - 1];
            for (int k = 1; k <= n; ++k) h += static_cast<quad>(Vm(k, i)) * x[nz + k - 1];
            if (hcol) hcol[i - 1] = num::to_double(h);
            for (int k = 1; k <= n; ++k) {
                x[k - 1] -= Um(k, i) * h;
                x[nz + k - 1] -= Vm(k, i) * h;
            }
        }
    };
    // Basis column j := x / |x| (zero when x is).
    auto set_column = [&](const quad* x, int j) {
        quad s = 0;
        for (std::size_t k = 0; k < 2 * nz; ++k) s += x[k] * x[k];
        const quad f = s > 0 ? 1 / sqrt(s) : 0;
        for (int k = 1; k <= n; ++k) {
            Um(k, j) = num::to_double(x[k - 1] * f);
            Vm(k, j) = num::to_double(x[nz + k - 1] * f);
        }
    };
    // The next basis from the one vector in state, off the held modes.
    auto start_from_state = [&]() {
        held.deflate(state.data());
        held.deflate(state.data());
        scatter(1);
        normalise_start(Um.col(1), Vm.col(1), n);
        kept = 0;
    };
    std::vector<double> hcol(ncz);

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
            orthogonalise(wq.data(), std::max(j, kept), hcol.data());
            for (int i = 1; i <= std::max(j, kept); ++i) Hm(i, j) = hcol[i - 1];
            if (j <= kept) {
                // A carried column: what A adds to the carried ones is
                // measured against the new columns once they exist; the
                // last one's remainder starts them.
                double* r = rest.data() + (j - 1) * 2 * nz;
                for (std::size_t k = 0; k < 2 * nz; ++k) r[k] = num::to_double(wq[k]);
                if (j < kept) continue;
                std::copy(r, r + 2 * nz, state.begin());
                control.add_seed(state);
                held.deflate(state.data());
                held.deflate(state.data());
                for (std::size_t k = 0; k < 2 * nz; ++k) wq[k] = state[k];
                orthogonalise(wq.data(), kept, nullptr);
                orthogonalise(wq.data(), kept, nullptr);
                set_column(wq.data(), j + 1);
                continue;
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
        for (int j = 1; j <= kept; ++j) {   // the carried columns' terms below the carried block
            const double* r = rest.data() + (j - 1) * 2 * nz;
            for (int i = kept + 1; i <= NC; ++i) {
                quad h = 0;
                for (int k = 1; k <= n; ++k) h += static_cast<quad>(Um(k, i)) * r[k - 1];
                for (int k = 1; k <= n; ++k) h += static_cast<quad>(Vm(k, i)) * r[nz + k - 1];
                Hm(i, j) = num::to_double(h);
            }
        }

        int hqr_err = 0, check = 1;
        damped_ritz_modes(a, NC, Hm, Zm, lr, li, wr0, wi0, Um, Phi, Wm, Rm, index, pass, 2 * control.wanted(),
                          epsj, hqr_err, check, kept == 0);
        if (hqr_err != 0) {
            log_format("(A,I4)", "  hqr2:エラー", hqr_err);
            ierr = hqr_err;
            return;
        }
        const DampedPasses::Next next =
            control.after_pass(held, check, pass, n_iteration, Phi, Wm, lr, li, index, pair_errors(Rm, n, NC));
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
            start_from_state();
            continue;
        }
        // The line lists the first open pair, the lowest wanted one that
        // did not converge.
        log_format("(A,I5)", " 再計算　初期条件の計算", pass + 1);
        const int lead = control.open().empty() ? 1 : control.open().front();
        for (int k = 1; k <= n; ++k)
            log_format("(I4,4F14.4)", k, Wm(k, lead), Wm(k, lead + 1), Phi(k, lead), Phi(k, lead + 1));
        // The carried pairs' Ritz vectors from this basis (both columns of
        // a pair span its mode and the conjugate), off the held modes and
        // orthonormal; one with nothing of its own beside the others is
        // dropped.
        int count = 0;
        const std::vector<int> carry = control.kept();
        if (carry.empty()) {
            // No room to carry a pair beside the next one: the next basis
            // starts from the open pairs summed, as a basis of one pair must.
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
            }
            control.add_seed(state);
            start_from_state();
            continue;
        }
        for (int c : carry)
            for (int col = c; col <= c + 1; ++col) {
                double* x = carried.data() + static_cast<std::size_t>(count) * 2 * nz;
                for (int k = 1; k <= n; ++k) {
                    quad u = 0, v = 0;
                    for (int i = 1; i <= NC; ++i) {
                        u += static_cast<quad>(Um(k, i)) * Zm(i, col);
                        v += static_cast<quad>(Vm(k, i)) * Zm(i, col);
                    }
                    x[k - 1] = num::to_double(u);
                    x[nz + k - 1] = num::to_double(v);
                }
                held.deflate(x);
                held.deflate(x);
                double before = 0.0;
                for (std::size_t k = 0; k < 2 * nz; ++k) before += x[k] * x[k];
                for (std::size_t k = 0; k < 2 * nz; ++k) wq[k] = x[k];
                for (int sweep = 0; sweep < 2; ++sweep)
                    for (int i = 0; i < count; ++i) {
                        const double* y = carried.data() + static_cast<std::size_t>(i) * 2 * nz;
                        quad h = 0;
                        for (std::size_t k = 0; k < 2 * nz; ++k) h += static_cast<quad>(y[k]) * wq[k];
                        for (std::size_t k = 0; k < 2 * nz; ++k) wq[k] -= y[k] * h;
                    }
                quad s = 0;
                for (std::size_t k = 0; k < 2 * nz; ++k) s += wq[k] * wq[k];
                if (!(num::to_double(s) > 1e-20 * before)) continue;
                const quad f = 1 / sqrt(s);
                for (std::size_t k = 0; k < 2 * nz; ++k) x[k] = num::to_double(wq[k] * f);
                ++count;
            }
        for (int j = 1; j <= count; ++j) {
            const double* x = carried.data() + static_cast<std::size_t>(j - 1) * 2 * nz;
            for (int k = 1; k <= n; ++k) {
                Um(k, j) = x[k - 1];
                Vm(k, j) = x[nz + k - 1];
            }
        }
        kept = count;
        if (kept == 0) {   // nothing carried: a start of its own, as after a search
            control.seed_start(state);
            start_from_state();
        }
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
