#include "structure/eigen/complex_kernels.h"

#include <cmath>
#include <vector>

#include "structure/eigen/eigen_assembly.h"
#include "structure/casefiles/message_log.h"
#include "platform/num/quad.h"

namespace dyn {

namespace {

double dot(Vec1<const double> a, Vec1<const double> b, int n)
{
    double s = 0.0;
    for (int k = 1; k <= n; ++k) s += a(k) * b(k);
    return s;
}

// Adds uᵀ A v (unconjugated) to (dr, di) with sign, A applied by
// MULT_MASS_VEC in form `form` through the work vectors.
void add_form(double& dr, double& di, double sign, Vec1<const double> ur, Vec1<const double> ui,
              Vec1<const double> vr, Vec1<const double> vi, Vec1<const double> A, int form, Vec1<double> pr,
              Vec1<double> pi, const SkylineLayout& diag, int n)
{
    MULT_MASS_VEC(form, A, vr, pr, diag, n);
    MULT_MASS_VEC(form, A, vi, pi, diag, n);
    dr += sign * (dot(ur, pr, n) - dot(ui, pi, n));
    di += sign * (dot(ur, pi, n) + dot(ui, pr, n));
}

}  // namespace

void COMPLEX_SCALE_VECTOR(const int& n, Vec1<const double> xr, Vec1<const double> xi, const double& ar,
                          const double& ai, Vec1<double> yr, Vec1<double> yi, const int& flag)
{
    for (int i = 1; i <= n; ++i) {
        const double im = flag == 0 ? xi(i) : -xi(i);
        yr(i) = ar * xr(i) - ai * im;
        yi(i) = ai * xr(i) + ar * im;
    }
}

void COMPLEX_AXPY(const int& n, Vec1<const double> xr, Vec1<const double> xi, const double& ar,
                  const double& ai, Vec1<double> yr, Vec1<double> yi, const int& flag)
{
    for (int i = 1; i <= n; ++i) {
        const double im = flag == 0 ? xi(i) : -xi(i);
        yr(i) += ar * xr(i) - ai * im;
        yi(i) += ai * xr(i) + ar * im;
    }
}

void COMPLEX_SCALE_IN_PLACE(const int& n, Vec1<double> xr, Vec1<double> xi, const double& ar,
                            const double& ai)
{
    for (int i = 1; i <= n; ++i) {
        const double r = ar * xr(i) - ai * xi(i);
        const double m = ai * xr(i) + ar * xi(i);
        xr(i) = r;
        xi(i) = m;
    }
}

void COMPLEX_AX_PLUS_BY(Vec1<const double> x1, Vec1<const double> x2, Vec1<const double> y1,
                        Vec1<const double> y2, Vec1<const double> A, Vec1<const double> B, Vec1<double> u,
                        Vec1<double> v, Vec1<double> w, const SkylineLayout& diag, const int& n,
                        const int& flagB)
{
    MULT_MASS_VEC(1, A, x1, u, diag, n);
    MULT_MASS_VEC(flagB, B, y1, w, diag, n);
    for (int i = 1; i <= n; ++i) u(i) += w(i);
    MULT_MASS_VEC(1, A, x2, v, diag, n);
    MULT_MASS_VEC(flagB, B, y2, w, diag, n);
    for (int i = 1; i <= n; ++i) v(i) += w(i);
}

void STATE_FORM_D(double& dr, double& di, Vec1<const double> yr, Vec1<const double> yi,
                  Vec1<const double> ypr, Vec1<const double> ypi, Vec1<const double> xr, Vec1<const double> xi,
                  Vec1<const double> xpr, Vec1<const double> xpi, Vec1<const double> C, Vec1<const double> M,
                  Vec1<double> w1, Vec1<double> w2, const int&, const SkylineLayout& diag, const int& n,
                  const int& flagM)
{
    dr = 0.0;
    di = 0.0;
    add_form(dr, di, 1.0, yr, yi, xr, xi, C, 1, w1, w2, diag, n);
    add_form(dr, di, 1.0, yr, yi, xpr, xpi, M, flagM, w1, w2, diag, n);
    add_form(dr, di, 1.0, ypr, ypi, xr, xi, M, flagM, w1, w2, diag, n);
}

void STATE_FORM_G(double& dr, double& di, Vec1<const double> yr, Vec1<const double> yi,
                  Vec1<const double> ypr, Vec1<const double> ypi, Vec1<const double> xr, Vec1<const double> xi,
                  Vec1<const double> xpr, Vec1<const double> xpi, Vec1<const double> K, Vec1<const double> M,
                  Vec1<double> w1, Vec1<double> w2, const int&, const SkylineLayout& diag, const int& n,
                  const int& flagM)
{
    dr = 0.0;
    di = 0.0;
    add_form(dr, di, 1.0, yr, yi, xr, xi, K, 1, w1, w2, diag, n);
    add_form(dr, di, -1.0, ypr, ypi, xpr, xpi, M, flagM, w1, w2, diag, n);
}

void COMPLEX_DIVIDE(double& qr, double& qi, const double& ar, const double& ai, const double& br,
                    const double& bi)
{
    const double e = ar * ar + ai * ai;
    if (e == 0.0) {
        qr = 0.0;
        qi = 0.0;
        return;
    }
    qr = (br * ar + bi * ai) / e;
    qi = (ar * bi - br * ai) / e;
}

void DOT_ACCUMULATE(double& s, Vec1<const double> x, Vec1<const double> y, const int& n, const int& flag)
{
    const double d = n > 0 ? dot(x, y, n) : 0.0;
    if (flag != 0)
        s -= d;
    else
        s += d;
}

void COMPLEX_RESIDUAL_AT(const int& k, const int& n, Vec1<const double> xr, Vec1<const double> xi,
                         Vec1<const double> yr, Vec1<const double> yi, Vec1<const double> lr,
                         Vec1<const double> li, Mat1<double> R, const int& col)
{
    const double a = lr(k), b = li(k);
    for (int i = 1; i <= n; ++i) {
        const double ur = a * xr(i) - b * xi(i);
        const double ui = a * xi(i) + b * xr(i);
        R(i, col) = ur - yr(i);
        R(i, col + 1) = ui - yi(i);
    }
}

void COMPLEX_RESIDUAL(const int& k, const int& n, Vec1<const double> xr, Vec1<const double> xi,
                      Vec1<const double> yr, Vec1<const double> yi, Vec1<const double> lr,
                      Vec1<const double> li, Mat1<double> R)
{
    COMPLEX_RESIDUAL_AT(k, n, xr, xi, yr, yi, lr, li, R, k);
}

void COMPLEX_ERROR_NORM(const int& pass, const int& n, const int& nroot, Mat1<const double> R, int& ierr,
                        const double& epsj, const double& /*slot*/, const int& ncol, Vec1<int> flags)
{
    ierr = 0;
    for (int i = 1; i <= ncol; ++i) flags(i) = 0;
    int count = 0;
    const quad d = static_cast<double>(static_cast<float>(2 * n));
    const quad tol = epsj;
    for (int p = 1; p <= (ncol + 1) / 2; ++p) {
        const int r = 2 * p - 1;
        quad g = 0;
        for (int i = 1; i <= n; ++i) {
            const double a = R(i, r) * R(i, r);
            const double b = r + 1 <= ncol ? R(i, r + 1) * R(i, r + 1) : 0.0;
            g += static_cast<quad>(a) + static_cast<quad>(b);
        }
        const quad e = sqrt(g) / d;
        if (e <= tol) {
            flags(r) = 1;
            ++count;
        }
        log_format("(A,2I8,2E16.6)", "err-norm:", r, flags(r), num::to_double(e), epsj);
    }
    // The wanted modes are the lowest pairs: one higher pair that passed does
    // not stand in for a lower one that did not.
    for (int p = 1; p <= nroot / 2; ++p)
        if (2 * p - 1 > ncol || flags(2 * p - 1) != 1) ierr = 1;
    log_format("(A,4I5)", "エラーノルムのチェック", pass, ierr, count, nroot);
}

}  // namespace dyn
