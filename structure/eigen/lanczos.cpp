#include "structure/eigen/lanczos.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "structure/eigen/block_iteration.h"
#include "structure/eigen/damped_modes.h"
#include "structure/eigen/eigen_assembly.h"
#include "structure/casefiles/message_log.h"
#include "structure/skyline/skyline.h"
#include "numeric/blas.h"
#include "numeric/eigen/hessenberg_qr.h"
#include "numeric/eigen/krylov_basis.h"
#include "numeric/skyline.h"
#include "platform/num/quad.h"

namespace dyn {

namespace {

// 2π in single precision, the constant of the mode listings.
constexpr double TWO_PI_SINGLE = static_cast<double>(6.283184f);

void blank(int count)
{
    for (int i = 0; i < count; ++i) log_text("");
}

void log_eigenvalues(int n, Vec1<const double> wr, Vec1<const double> wi)
{
    for (int i = 1; i <= n; ++i) log_format("(I4,2E14.4)", i, wr(i), wi(i));
}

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
    ierr = 0;
    int count = 0;
    worst = 0.0;
    for (int i = 1; i <= ncheck; ++i) flags(i) = 0;
    for (int i = 1; i <= ncheck; ++i) {
        quad s = 0;
        for (int j = 1; j <= nrow; ++j) s += std::abs(res(j, i));
        const quad e = s / static_cast<quad>(nrow);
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

void KRYLOV_RITZ_VECTORS(Mat1<const double> Q, Mat1<const double> Z, Mat1<double> X, const int& N, const int& nc)
{
    if (N <= 0 || nc <= 0) return;
    numeric::blas::gemm('N', 'N', N, nc, nc, 1.0, Q.data(), static_cast<int>(Q.rows()), Z.data(),
                        static_cast<int>(Z.rows()), 0.0, X.data(), static_cast<int>(X.rows()));
    for (int c = 1; c <= nc; ++c) {
        double m = 0.0;
        for (int k = 1; k <= N; ++k) m = std::max(m, std::abs(X(k, c)));
        if (m != 0.0)
            for (int k = 1; k <= N; ++k) X(k, c) /= m;
    }
}

void KRYLOV_RESIDUALS(const int& mass_form, Vec1<const double> M, std::span<const int32_t> D,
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
        numeric::skyline_product_block(N, D, M, Xb, Rb);
    }
    numeric::solve_skyline_block(N, D, factor, rpiv, first, Rb);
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
                  Vec1<double> K, Vec1<const double> M, std::span<const int32_t> D, Vec1<double> lambda,
                  Mat1<double> X, const int& nroot, const double& epsj, const int& n_iteration,
                  const int& mass_kind, const int& /*NTYPE*/, int& ierr)
{
    const int N = n_unknown;
    const std::size_t nz = static_cast<std::size_t>(N);
    ierr = 0;
    std::fill_n(lambda.data(), nc, 0.0);
    std::vector<double> wi(static_cast<std::size_t>(nc), 0.0);

    if (krylov_too_few_masses(N, M, nc, mass_kind)) {
        ierr = 1;
        return;
    }

    std::vector<double> Q(nz * nc), H(static_cast<std::size_t>(nc) * nc), Z(static_cast<std::size_t>(nc) * nc);
    std::vector<double> w(nz), y(nz), rpiv(nz), work(nz), k_copy(K.data(), K.data() + n_skyline);
    std::vector<int32_t> first(nz);
    std::vector<int> flags(static_cast<std::size_t>(nc));
    // Once the Ritz vectors are formed the basis is spent until the restart
    // writes its first column: its storage takes the residuals.
    Mat1<double> Qm(Q, nz, nc), Hm(H, nc, nc), Zm(Z, nc, nc), Rm(Q, nz, nc);

    {
        const quad s = 1 / sqrt(static_cast<quad>(N));
        for (std::size_t k = 0; k < nz; ++k) Q[k] = num::to_double(s);
    }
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

    for (int pass = 1;; ++pass) {
        std::fill(H.begin(), H.end(), 0.0);
        for (int j = 1; j <= nc; ++j) {
            MULT_MASS_VEC(mass_form, M, Qm.col(j), y, D, N);
            SOLVE_SKY_TO(n_skyline, mass_length, N, D, Kf, rpiv, first, y, w);
            const double beta = num::orthogonalise_against_basis(Qm, j, w, Hm.col(j));
            if (j == nc) break;
            Hm(j + 1, j) = beta;
            double* qn = Q.data() + j * nz;
            if (beta != 0.0) {
                for (std::size_t k = 0; k < nz; ++k) qn[k] = w[k] / beta;
            } else {
                std::fill_n(qn, nz, 0.0);
            }
        }
        std::fill(Z.begin(), Z.end(), 0.0);
        for (int i = 1; i <= nc; ++i) Zm(i, i) = 1.0;
        blank(1);
        log_text(" ヘッセンベルグ行列 XX");
        log_matrix_rows(Hm, nc, false);
        int hqr_err = 10;
        num::hqr2(nc, nc, 1, nc, Hm, lambda, Vec1<double>(wi), Zm, hqr_err);
        blank(1);
        log_text(" ヘッセンベルグ行列 三角行列");
        log_matrix_rows(Hm, nc, false);
        if (hqr_err != 0) {
            // Without convergence hqr2 forms no vectors: the pass has no
            // estimates to test or to restart from.
            log_format("(A,I4)", "  hqr2:エラー", hqr_err);
            ierr = 1;
            return;
        }
        num::invert_eigenvalues(nc, lambda, Vec1<double>(wi));
        num::sort_eigenpairs(nc, nc, lambda, Vec1<double>(wi), Zm, Vec1<int>(flags));
        NORMALIZE_COMPLEX_VECTORS(nc, nc, lambda, Vec1<const double>(wi), Zm);

        KRYLOV_RITZ_VECTORS(Mat1<const double>(Q.data(), nz, static_cast<std::size_t>(nc)), Zm, X, N, nc);
        KRYLOV_RESIDUALS(mass_form, M, D, Kf, Vec1<const double>(rpiv), Vec1<const int32_t>(first), X, lambda, Rm,
                         N, nc);
        double worst = 0.0;
        EIGEN_ERROR_NORM(pass, N, nroot, Rm, ierr, epsj, worst, nc, Vec1<int>(flags));
        if (ierr == 0) break;
        if (pass >= n_iteration) {
            blank(2);
            log_format("(A,I5,E14.4,E14.4)", " エラー：収束しませんでした", pass, worst, epsj);
            blank(1);
            log_format("(A,I8)", "モード数：", nc);
            log_text("モード番号        固有値(実)    　固有角振動数(ω)    固有振動数(f)      固有周期(秒) ");
            KRYLOV_ESTIMATE_LINES(nc, lambda, Vec1<const int>(flags.data(), flags.size()));
            KRYLOV_UNCONVERGED_ADVICE(nroot, Vec1<const int>(flags.data(), flags.size()), 1, nc, N);
            ierr = 1;
            return;
        }
        KRYLOV_RESTART_VECTOR(X, N, std::min(nroot, nc), Qm.col(1));
    }

    // Converged modes first, in the order of the sort (ascending positive
    // eigenvalues): a table then never holds an estimate that failed the test.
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
    if (found < nroot) {
        log_text(" エラー：正の実固有値が要求モード数だけ収束しなかった。");
        ierr = 1;
        return;
    }
    std::copy(k_copy.begin(), k_copy.end(), K.data());
    std::vector<double> kc(k_copy);
    if (STURM_CHECK(K, Vec1<const double>(kc), M, D, N, n_skyline, mass_form, lambda, found, nroot, epsj,
                    rpiv, first, work) > 0)
        ierr = 1;
}

}  // namespace dyn
