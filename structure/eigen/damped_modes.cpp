#include "structure/eigen/damped_modes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "structure/eigen/complex_hessenberg.h"
#include "structure/eigen/complex_kernels.h"
#include "structure/eigen/eigen_assembly.h"
#include "structure/casefiles/message_log.h"
#include "structure/skyline/skyline.h"
#include "platform/num/quad.h"

namespace dyn {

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

void log_matrix_rows(Mat1<const double> A, int n, bool numbered)
{
    for (int i = 1; i <= n; ++i)
        for (int j0 = 1; j0 <= n; j0 += 12) {
            const int count = std::min(12, n - j0 + 1);
            std::vector<double> row(static_cast<std::size_t>(count));
            for (int k = 0; k < count; ++k) row[k] = A(i, j0 + k);
            if (numbered && j0 == 1)
                log_format("(I4,12E14.4)", i, Vec1<const double>(row));
            else if (numbered)
                log_format("(4X,12E14.4)", Vec1<const double>(row));
            else
                log_format("(12E14.4)", Vec1<const double>(row));
        }
}

void damped_ritz_modes(const DampedMatrices& a, int nc, Mat1<double> T, Mat1<double> S, Vec1<double> wr,
                       Vec1<double> wi, Vec1<double> wr0, Vec1<double> wi0, Mat1<const double> Y,
                       Mat1<double> Phi, Mat1<double> W, Mat1<double> R, Vec1<int> flags, int pass, int nroot2,
                       double epsj, int& hqr_err, int& check)
{
    const int n = a.n;
    for (int j = 1; j <= nc; ++j)
        for (int i = 1; i <= nc; ++i) S(i, j) = i == j ? 1.0 : 0.0;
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

void damped_mode_report(const DampedMatrices& a, int nc, int nmode, Vec1<double> wr, Vec1<double> wi,
                        Mat1<const double> Phi, Mat1<const double> W, Vec1<int> index, Vec1<double> d_re,
                        Vec1<double> d_im, Vec1<double> g_re, Vec1<double> g_im)
{
    const int n = a.n;
    log_damped_mode_heading(nmode);
    int q = 0;
    for (int m = 1; m <= nc && q < nmode; m += 2) {
        if (index(m) != 1) continue;
        ++q;
        log_damped_mode_line(q, wr(m), wi(m));
        wr(q) = wr(m);
        wi(q) = wi(m);
        index(q) = m;
    }

    std::vector<double> w1(static_cast<std::size_t>(n)), w2(w1);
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
    for (int i = 1; i <= nmode; ++i) {
        double qr = 0.0, qi = 0.0;
        COMPLEX_DIVIDE(qr, qi, d_re(i), d_im(i), g_re(i), g_im(i));
        log_format("(I8,4F18.5)", i, qr, qi, wr(i), wi(i));
    }
}

}  // namespace dyn
