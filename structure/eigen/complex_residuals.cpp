/*
 * Forms residuals of complex eigenpairs from separate real and imaginary arrays. One routine
 * subtracts two products the caller has already formed and lists the result, one adds a skyline
 * product to given vectors and logs their norms, and one builds the residual of the quadratic
 * problem without logging it. They share no state.
 */
#include "structure/eigen/complex_residuals.h"

#include <cmath>
#include <vector>

#include "structure/eigen/eigen_assembly.h"
#include "structure/casefiles/message_log.h"

namespace dyn {

void RESIDUAL_LISTING(const int& mode, const int&, const int& n, Vec1<const double> ay_r,
                      Vec1<const double> ay_i, Vec1<const double> lby_r, Vec1<const double> lby_i,
                      Vec1<double> res_r, Vec1<double> res_i)
{
    for (int i = 1; i <= n; ++i) {
        res_r(i) = ay_r(i) - lby_r(i);
        res_i(i) = ay_i(i) - lby_i(i);
    }
    log_text("");
    log_format("(A,I4)", "モード番号", mode);
    log_format("(2A)", "　番号       Ay(R)           Ay(I)        λBy(R) ",
               "          λBy(I)       Ay-λBy(R)      Ay-λBy(I)");
    for (int i = 1; i <= n; ++i)
        log_format("(I4,4F16.8,2E16.6)", i, ay_r(i), ay_i(i), lby_r(i), lby_i(i), res_r(i), res_i(i));
}

void RESIDUAL_NORM_EPS(Vec1<const double> x_r, Vec1<const double> x_i, const int&, const int&,
                       Vec1<const double> B, const int&, Vec1<double> u, Vec1<double> v, Vec1<double> work,
                       const SkylineLayout& D, const int& n)
{
    // work is overwritten by the second product, so the first must be added to u before it. u and
    // v are accumulated in place: they need their starting values on entry, and a repeated call
    // would add B x again.
    MULT_MASS_VEC(1, B, x_r, work, D, n);
    for (int i = 1; i <= n; ++i) u(i) += work(i);
    MULT_MASS_VEC(1, B, x_i, work, D, n);
    for (int i = 1; i <= n; ++i) v(i) += work(i);
    double su = 0.0, sv = 0.0;
    for (int i = 1; i <= n; ++i) {
        su += u(i) * u(i);
        sv += v(i) * v(i);
    }
    log_format("(A,2E18.5)", " eps ", std::sqrt(su), std::sqrt(sv));
}

void QUADRATIC_RESIDUAL(const int& n, const int&, const int& nev, const SkylineLayout& D,
                        Vec1<const double> K, Vec1<const double> M, Vec1<const double> C, Mat1<double> out,
                        Mat1<const double> X, Mat1<const double> Y, Vec1<const double> wr, Vec1<const double> wi,
                        const int& mass_form)
{
    const std::size_t nz = static_cast<std::size_t>(n);
    std::vector<double> kr(nz), ki(nz), cr(nz), ci(nz), mr(nz), mi(nz);
    // An odd nev is rounded up to a whole pair: nev = 5 gives three pairs, so X, Y and out need
    // six columns, and λ is read at positions 1, 3 and 5.
    for (int p = 1; p <= (nev + 1) / 2; ++p) {
        const int c = 2 * p - 1;
        const double a = wr(c), b = wi(c);
        MULT_MASS_VEC(1, K, X.col(c), kr, D, n);
        MULT_MASS_VEC(1, K, X.col(c + 1), ki, D, n);
        MULT_MASS_VEC(1, C, X.col(c), cr, D, n);
        MULT_MASS_VEC(1, C, X.col(c + 1), ci, D, n);
        MULT_MASS_VEC(mass_form, M, Y.col(c), mr, D, n);
        MULT_MASS_VEC(mass_form, M, Y.col(c + 1), mi, D, n);
        for (std::size_t k = 0; k < nz; ++k) {
            // Cx and My share the factor λ and are summed first. With λ = −1 + 2i and s = 3 + 4i,
            // λs has the real part −3 − 8 = −11 and the imaginary part −4 + 6 = 2; Kx is added to
            // these.
            const double sr = cr[k] + mr[k], si = ci[k] + mi[k];
            out(k + 1, c) = kr[k] + a * sr - b * si;
            out(k + 1, c + 1) = ki[k] + a * si + b * sr;
        }
    }
}

}  // namespace dyn
