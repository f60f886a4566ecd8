#include "statsolve/core/eigen/lanczos.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "structure/eigen/block_iteration.h"
#include "structure/eigen/damped_modes.h"
#include "structure/eigen/eigen_assembly.h"
#include "structure/eigen/lanczos.h"
#include "structure/casefiles/message_log.h"
#include "structure/skyline/skyline.h"
#include "numeric/eigen/krylov_basis.h"
#include "numeric/skyline_order.h"
#include "numeric/supernodal_block.h"
#include "platform/num/quad.h"
#include "statsolve/core/eigen/hessenberg_eigenpairs.h"
#include "statsolve/core/eigen/skyline_decomp.h"

namespace statsolve {

namespace {

void blank(int count)
{
    for (int i = 0; i < count; ++i) dyn::log_text("");
}

// A breakdown (β = 0: the basis spans an invariant subspace) continues with
// the unit vector that keeps most of itself after orthogonalisation, so
// that the rest of the basis stays orthonormal and H decouples there.
// Returns the length of w.
double fresh_direction(std::vector<double>& w, Mat1<const double> Q, int j, int n)
{
    std::vector<double> trial(static_cast<std::size_t>(n)), h(static_cast<std::size_t>(j));
    std::vector<double> best;
    double best_norm = 0.0;
    for (int e = 1; e <= n; ++e) {
        std::fill(trial.begin(), trial.end(), 0.0);
        trial[static_cast<std::size_t>(e) - 1] = 1.0;
        const double norm = num::orthogonalise_against_basis(Q, j, trial, h);
        if (norm > best_norm) {
            best_norm = norm;
            best = trial;
        }
        if (best_norm * best_norm > 0.5) break;
    }
    w = best.empty() ? std::vector<double>(static_cast<std::size_t>(n), 0.0) : best;
    return best_norm;
}

}  // namespace

void LANCZOS_REAL_STATIC(const int& n_unknown, const int& n_skyline, const int& nc, Vec1<double> K,
                         Vec1<const double> M, const dyn::SkylineLayout& maxa, Vec1<double> lambda,
                         Mat1<double> X, const int& nroot, const double& epsj, const int& n_iteration,
                         const int& mass_form, int& ierr)
{
    const numeric::TeamBlas team_blas;
    const int N = n_unknown;
    const auto nz = static_cast<std::size_t>(std::max(N, 0));
    const auto ncz = static_cast<std::size_t>(std::max(nc, 0));
    ierr = 0;
    std::fill_n(lambda.data(), ncz, 0.0);
    std::vector<double> wi(ncz, 0.0);
    if (dyn::krylov_too_few_masses(N, M, nc, mass_form)) {
        ierr = 1;
        return;
    }
    if (nroot < 1 || nc < nroot || nc > N) {
        blank(3);
        dyn::log_format("(2A,2I4)", " STOP, NC IS LAGER THEN THE NUMBER ", "OF UNKNOWNS ", nc, N);
        ierr = 1;
        return;
    }

    std::vector<double> Q(nz * ncz), H(ncz * ncz), Z(ncz * ncz);
    std::vector<double> w(nz), y(nz), rpiv(nz), work(nz);
    std::vector<std::int32_t> top(nz);
    std::vector<int> flags(ncz);
    // Once the Ritz vectors are formed the basis is spent until the restart
    // writes its first column: its storage takes the residuals.
    Mat1<double> Hm(H.data(), ncz, ncz), Zm(Z.data(), ncz, ncz), Rm(Q.data(), nz, ncz);
    Mat1<const double> Qb(Q.data(), nz, ncz);
    {
        const quad s = 1 / sqrt(static_cast<quad>(N));
        std::fill(Q.begin(), Q.begin() + static_cast<std::ptrdiff_t>(nz), num::to_double(s));
    }
    // K itself keeps its factor; the Sturm count needs K unfactored, and
    // forms K − σ M in the place of this copy: the count is the run's last
    // use of it, and storage of its own would be touched for the first time.
    const auto nsky = static_cast<std::size_t>(std::max(n_skyline, 0));
    std::vector<double> k_copy(K.data(), K.data() + nsky);
    DECOMP_SKY_STATIC(n_skyline, N, N, maxa, K, rpiv, top, work, ierr);
    if (ierr != 0) {
        blank(3);
        dyn::log_text(" 剛性行列の分解エラー ");
        return;
    }
    Vec1<const double> Kf(K.data(), static_cast<std::size_t>(n_skyline));

    num::ArnoldiBasis basis(Mat1<double>(Q.data(), nz, ncz), Hm, nc);
    for (int pass = 1;; ++pass) {
        std::fill(H.begin(), H.end(), 0.0);
        basis.restart();
        for (int j = 1; j <= nc; ++j) {
            dyn::MULT_MASS_VEC(mass_form, M, basis.operand(j), y, maxa, N);
            dyn::SOLVE_SKY_TO(n_skyline, N, N, maxa, Kf, rpiv, top, y, w);
            const double beta = basis.step(j, w);
            if (j == nc || beta != 0.0) continue;
            // The basis wrote a zero column j + 1 (H(j + 1, j) = 0): columns
            // 1 … j are complete, and a fresh direction takes its place.
            const double norm = fresh_direction(w, Qb, j, N);
            if (norm != 0.0) {
                double* next = Q.data() + j * nz;
                for (std::size_t k = 0; k < nz; ++k) next[k] = w[k] / norm;
            }
        }
        std::fill(Z.begin(), Z.end(), 0.0);
        for (int i = 1; i <= nc; ++i) Zm(i, i) = 1.0;
        int qr = 0;
        HESSENBERG_EIGENPAIRS_STATIC(Hm, nc, lambda, Vec1<double>(wi), Zm, qr, Vec1<int>(flags));
        if (qr != 0) dyn::log_format("(A,I4)", "  hqr2:エラー", qr);

        dyn::KRYLOV_RITZ_VECTORS(Mat1<const double>(Q.data(), nz, ncz), Zm, X, N, nc);
        dyn::KRYLOV_RESIDUALS(mass_form, M, maxa, Kf, Vec1<const double>(rpiv), Vec1<const std::int32_t>(top), X,
                              lambda, Rm, N, nc);
        double worst = 0.0;
        dyn::EIGEN_ERROR_NORM(pass, N, nroot, Rm, ierr, epsj, worst, nc, Vec1<int>(flags));
        // The modes reported are the first nroot of the order: each of them
        // must have passed, as a real positive eigenvalue, not just any
        // nroot columns of the basis.
        ierr = 0;
        for (int c = 1; c <= nroot; ++c)
            if (flags[static_cast<std::size_t>(c) - 1] != 1 || wi[static_cast<std::size_t>(c) - 1] != 0.0 ||
                !(lambda(c) > 0.0))
                ierr = 1;
        if (ierr == 0) {
            // A single start vector reaches one member of an exactly
            // repeated frequency only; the next mode up then takes the other
            // member's place unseen. The negative pivots of K − σ M tell:
            // the converged eigenvalues below σ must account for all of them.
            std::vector<double> converged;
            for (int c = 1; c <= nc; ++c)
                if (flags[static_cast<std::size_t>(c) - 1] == 1 && wi[static_cast<std::size_t>(c) - 1] == 0.0 &&
                    lambda(c) > 0.0)
                    converged.push_back(lambda(c));
            std::vector<double> sturm_piv(nz), sturm_work(nz);
            std::vector<std::int32_t> sturm_top(nz);
            const int missed = dyn::STURM_CHECK(
                Vec1<double>(k_copy), Vec1<const double>(k_copy), M, maxa, N, n_skyline, mass_form,
                Vec1<const double>(converged), static_cast<int>(converged.size()), nroot, epsj,
                Vec1<double>(sturm_piv), Vec1<std::int32_t>(sturm_top), Vec1<double>(sturm_work), false);
            if (missed == 0) return;
            if (pass >= n_iteration) {
                ierr = 1;
                return;
            }
            // A restart from the modes found reaches what the count found
            // missing through rounding at best: a mode the start of ones
            // holds through rounding only (a symmetric plan's), which grows
            // within a pass or not as the BLAS splits its sums, or the
            // second member of an exactly repeated frequency, which no
            // single start holds. The passes left go to the Krylov run that
            // holds the modes found aside and keeps its bases M-orthogonal
            // to them, on K formed again from the factor in the place of
            // the count's matrix.
            dyn::log_format("(A,I5)", " 取りこぼしたモードを求めるため、求まったモードを除いて再計算", pass + 1);
            numeric::skyline_from_factor_ordered(N, maxa, Kf, Vec1<const double>(rpiv), Vec1<const std::int32_t>(top),
                                                 Vec1<double>(k_copy));
            dyn::LANCZOS_REAL(N, n_skyline, N, nc, Vec1<double>(k_copy), M, maxa, lambda, X, nroot, epsj,
                              n_iteration - pass, mass_form, 0, ierr);
            return;
        }
        if (pass >= n_iteration) {
            int passed = 0;
            for (int f : flags) passed += f == 1 ? 1 : 0;
            blank(2);
            dyn::log_format("(A,2I5,E14.4)", " エラー：収束しませんでした", pass, passed, epsj);
            blank(1);
            dyn::log_format("(A,I8)", "モード数：", nc);
            dyn::log_text("モード番号        固有値(実)    　固有角振動数(ω)    固有振動数(f)      固有周期(秒) ");
            dyn::KRYLOV_ESTIMATE_LINES(nc, lambda, Vec1<const int>(flags.data(), flags.size()));
            dyn::KRYLOV_UNCONVERGED_ADVICE(nroot, Vec1<const int>(flags.data(), flags.size()), 1, nc, N);
            ierr = 1;
            return;
        }
        dyn::KRYLOV_RESTART_VECTOR(X, N, nroot, Vec1<double>(Q.data(), nz));
    }
}

}  // namespace statsolve
