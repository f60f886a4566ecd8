/*
 * Solves, inverts and forms congruence products of dense matrices held by columns. The solve and
 * the inverse both check the sizes, then go through one local helper that works on its own copies,
 * so a singular matrix leaves the caller's data as it was. The congruence is two kernel products
 * through a temporary.
 */
#include "modelwork/control/dense_control.h"

#include <algorithm>

#include "numeric/dense/dense_kernels.h"
#include "numeric/eigen/general_matrix.h"
#include "platform/num/array.h"

namespace mw {

namespace {

// x = B^-1 rhs for n right-hand sides (n x n each); false when singular.
bool solve(int n, std::vector<double> B, std::vector<double> rhs, std::vector<double>& x)
{
    const size_t nn = static_cast<size_t>(n);
    std::vector<double> out(nn * nn, 0.0);
    std::vector<int> perm(nn);
    // The kernel gets views of B and rhs, which are by-value parameters here, so whatever it does
    // to them stays out of the caller's matrices.
    if (!num::solve_dense(n, Mat1<double>(rhs, nn, nn), Mat1<double>(B, nn, nn), Mat1<double>(out, nn, nn),
                          Vec1<int>(perm)))
        return false;
    x = std::move(out);
    return true;
}

} // namespace

void GAUSS_JORDAN_SOLVE(std::vector<double>& aug, const int& n, int& status)
{
    status = 1;
    if (n < 0 || aug.size() != static_cast<size_t>(n) * static_cast<size_t>(n + 1)) return;
    status = 0;
    if (n == 0) return;
    const size_t nn = static_cast<size_t>(n);
    std::vector<double> B(aug.begin(), aug.begin() + static_cast<std::ptrdiff_t>(nn * nn));
    // The helper takes n right-hand sides, so y fills the first column and the others stay zero.
    // For n = 2, aug holds six values: 0..3 are B, 4..5 are y.
    std::vector<double> rhs(nn * nn, 0.0), x;
    std::copy(aug.begin() + static_cast<std::ptrdiff_t>(nn * nn), aug.end(), rhs.begin());
    if (!solve(n, std::move(B), std::move(rhs), x)) {
        status = 1;
        return;
    }
    for (size_t j = 0; j < nn; ++j)
        for (size_t i = 0; i < nn; ++i) aug[j * nn + i] = i == j ? 1.0 : 0.0;
    std::copy(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(nn), aug.begin() + static_cast<std::ptrdiff_t>(nn * nn));
}

void INVERT_MATRIX(const int& n, const std::vector<double>& A, std::vector<double>& X, int& status)
{
    status = 1;
    const size_t nn = static_cast<size_t>(n < 0 ? 0 : n);
    if (n < 0 || A.size() != nn * nn) return;
    std::vector<double> I(nn * nn, 0.0), x;
    for (size_t i = 0; i < nn; ++i) I[i * nn + i] = 1.0;
    // For n = 0 the solve is skipped and X comes out empty with status 0.
    if (n > 0 && !solve(n, A, std::move(I), x)) return;
    status = 0;
    X = std::move(x);
    X.resize(nn * nn);
}

void CONGRUENCE_PRODUCT(const int& n, const std::vector<double>& Q, const std::vector<double>& R,
                        std::vector<double>& X)
{
    const size_t nn = static_cast<size_t>(n < 0 ? 0 : n);
    // X is cleared before Q and R are read, so it must not be the same vector as either.
    X.assign(nn * nn, 0.0);
    if (nn == 0) return;
    std::vector<double> T(nn * nn, 0.0);
    // First T = Q^T R, then X = T Q.
    num::A_MULT_ATB(n, n, n, Vec1<const double>(Q), Vec1<const double>(R), Vec1<double>(T), n, n, n);
    num::A_MULT(n, n, n, Vec1<const double>(T), Vec1<const double>(Q), Vec1<double>(X), n, n, n);
}

} // namespace mw
