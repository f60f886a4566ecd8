// The orthogonalisation of a Krylov basis against a basis known in closed
// form: the sine vectors sin(i k π / (n + 1)), orthonormal after scaling by
// √(2 / (n + 1)). A vector built from them has known coefficients and a
// known remainder, and the result must stay orthogonal to the basis even
// when almost all of the vector cancels. The Arnoldi process with the
// deferred second sweep against the eigenvalues of the second-difference
// matrix in closed form, 2 − 2 cos(k π / (n + 1)), and against the plain
// two-sweep form on an unsymmetric operator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "numeric/eigen/hessenberg_qr.h"
#include "numeric/eigen/krylov_basis.h"

namespace {

double sine(int n, int i, int k)
{
    return std::sqrt(2.0 / (n + 1)) * std::sin(i * k * std::numbers::pi / (n + 1));
}

TEST(OrthogonaliseAgainstBasis, RemovesTheBasisAndKeepsTheRemainder)
{
    const int n = 50, j = 10, other = 20;   // basis: sine vectors 1 … 10; remainder: vector 20
    std::vector<double> Q(static_cast<std::size_t>(n) * j);
    for (int i = 1; i <= j; ++i)
        for (int k = 1; k <= n; ++k) Q[static_cast<std::size_t>(i - 1) * n + k - 1] = sine(n, i, k);
    // rho: the length of the remainder. At 1e-12 nearly all of w cancels:
    // one classical sweep would leave a remainder whose part along the
    // basis is 1e-3 of its length.
    for (const double rho : {1.0, 1e-6, 1e-12}) {
        SCOPED_TRACE(rho);
        std::vector<double> w(n, 0.0), h(j, -1.0);
        for (int k = 1; k <= n; ++k) {
            for (int i = 1; i <= j; ++i) w[k - 1] += (i - 5.5) * sine(n, i, k);
            w[k - 1] += rho * sine(n, other, k);
        }
        const double length = num::orthogonalise_against_basis(Mat1<const double>(Q, n, j), j, Vec1<double>(w),
                                                               Vec1<double>(h));
        for (int i = 1; i <= j; ++i) EXPECT_NEAR(h[i - 1], i - 5.5, 1e-13) << "coefficient " << i;
        double ww = 0.0;
        for (int k = 1; k <= n; ++k) {
            EXPECT_NEAR(w[k - 1], rho * sine(n, other, k), 1e-14) << "row " << k;
            ww += w[k - 1] * w[k - 1];
        }
        EXPECT_NEAR(length, std::sqrt(ww), 1e-15 * std::sqrt(ww));
        // Orthogonal to the rounding of double relative to what is left.
        for (int i = 1; i <= j; ++i) {
            double qw = 0.0;
            for (int k = 1; k <= n; ++k) qw += sine(n, i, k) * w[k - 1];
            EXPECT_LE(std::abs(qw), 1e-14 * length) << "basis vector " << i;
        }
    }
}

TEST(OrthogonaliseAgainstBasis, EmptyBasisReturnsTheLength)
{
    std::vector<double> w{3.0, 0.0, -4.0}, h(1, 7.0);
    const std::vector<double> Q(3, 1.0);
    EXPECT_DOUBLE_EQ(num::orthogonalise_against_basis(Mat1<const double>(Q, 3, 1), 0, Vec1<double>(w),
                                                      Vec1<double>(h)),
                     5.0);
    EXPECT_EQ(w, (std::vector<double>{3.0, 0.0, -4.0}));
    EXPECT_EQ(h[0], 7.0);
}

using Operator = std::function<void(const double*, double*)>;

// The second-difference matrix tridiag(−1, 2, −1) of order n.
Operator second_difference(int n)
{
    return [n](const double* x, double* y) {
        for (int i = 0; i < n; ++i) y[i] = 2.0 * x[i] - (i > 0 ? x[i - 1] : 0.0) - (i + 1 < n ? x[i + 1] : 0.0);
    };
}

// Q (n x nc, column 1 = start scaled to unit length) and H (nc x nc) of
// the Arnoldi process with ArnoldiBasis.
void arnoldi(const Operator& A, int n, int nc, const std::vector<double>& start, std::vector<double>& Q,
             std::vector<double>& H)
{
    Q.assign(static_cast<std::size_t>(n) * nc, 0.0);
    H.assign(static_cast<std::size_t>(nc) * nc, 0.0);
    double s = 0.0;
    for (double x : start) s += x * x;
    for (int k = 0; k < n; ++k) Q[k] = start[k] / std::sqrt(s);
    num::ArnoldiBasis basis(Mat1<double>(Q, n, nc), Mat1<double>(H, nc, nc), nc);
    std::vector<double> w(n);
    for (int j = 1; j <= nc; ++j) {
        A(basis.operand(j).data(), w.data());
        basis.step(j, Vec1<double>(w));
    }
}

double departure_from_orthonormal(const std::vector<double>& Q, int n, int nc)
{
    double worst = 0.0;
    for (int a = 0; a < nc; ++a)
        for (int b = 0; b <= a; ++b) {
            double s = a == b ? -1.0 : 0.0;
            for (int k = 0; k < n; ++k) s += Q[a * n + k] * Q[b * n + k];
            worst = std::max(worst, std::abs(s));
        }
    return worst;
}

// max over columns j < nc of |A q_j − Q H(:, j)|: the Arnoldi relation.
double arnoldi_relation_residual(const Operator& A, int n, int nc, const std::vector<double>& Q,
                                 const std::vector<double>& H)
{
    std::vector<double> y(n);
    double worst = 0.0;
    for (int j = 0; j + 1 < nc; ++j) {
        A(Q.data() + j * n, y.data());
        for (int i = 0; i <= j + 1; ++i)
            for (int k = 0; k < n; ++k) y[k] -= H[j * nc + i] * Q[i * n + k];
        for (double r : y) worst = std::max(worst, std::abs(r));
    }
    return worst;
}

TEST(ArnoldiBasis, FullBasisOfTheSecondDifferenceHasItsEigenvalues)
{
    const int n = 60;
    const Operator A = second_difference(n);
    std::vector<double> start(n), Q, H;
    for (int k = 0; k < n; ++k) start[k] = 1.0 + 0.5 * std::sin(1.3 * k);
    arnoldi(A, n, n, start, Q, H);
    EXPECT_LT(departure_from_orthonormal(Q, n, n), 1e-14);
    EXPECT_LT(arnoldi_relation_residual(A, n, n, Q, H), 1e-13);
    // A symmetric operator gives a tridiagonal H.
    for (int j = 0; j < n; ++j)
        for (int i = 0; i + 1 < j; ++i) EXPECT_NEAR(H[j * n + i], 0.0, 1e-13) << "H(" << i + 1 << ", " << j + 1 << ")";
    std::vector<double> h = H, wr(n), wi(n), z(static_cast<std::size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i) z[i * n + i] = 1.0;
    int ierr = -1;
    num::hqr2(n, n, 1, n, Mat1<double>(h, n, n), Vec1<double>(wr), Vec1<double>(wi), Mat1<double>(z, n, n), ierr);
    ASSERT_EQ(ierr, 0);
    std::sort(wr.begin(), wr.end());
    for (int k = 1; k <= n; ++k) {
        EXPECT_NEAR(wr[k - 1], 2.0 - 2.0 * std::cos(k * std::numbers::pi / (n + 1)), 1e-12) << "eigenvalue " << k;
        EXPECT_NEAR(wi[k - 1], 0.0, 1e-12);
    }
}

TEST(ArnoldiBasis, ClosedKrylovSpaceGoesOnFromRoundingAndStaysOrthonormal)
{
    // The start lies in the span of three eigenvectors: after three steps
    // the new vector is rounding noise, nearly all of which the second
    // sweep removes, and the basis must go on orthonormal regardless.
    const int n = 40, nc = 12;
    const Operator A = second_difference(n);
    std::vector<double> start(n), Q, H;
    for (int k = 1; k <= n; ++k) start[k - 1] = sine(n, 2, k) + 0.5 * sine(n, 7, k) - 0.25 * sine(n, 19, k);
    arnoldi(A, n, nc, start, Q, H);
    EXPECT_LT(departure_from_orthonormal(Q, n, nc), 1e-14);
    EXPECT_LT(std::abs(H[2 * nc + 3]), 1e-13);   // H(4, 3): the space closed
    std::vector<double> h(9), wr(3), wi(3), z(9, 0.0);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) h[j * 3 + i] = H[j * nc + i];
    z[0] = z[4] = z[8] = 1.0;
    int ierr = -1;
    num::hqr2(3, 3, 1, 3, Mat1<double>(h, 3, 3), Vec1<double>(wr), Vec1<double>(wi), Mat1<double>(z, 3, 3), ierr);
    ASSERT_EQ(ierr, 0);
    std::sort(wr.begin(), wr.end());
    const int modes[3] = {2, 7, 19};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(wr[i], 2.0 - 2.0 * std::cos(modes[i] * std::numbers::pi / (n + 1)), 1e-13) << "mode " << modes[i];
}

// The basis and H of the plain two-sweep form (orthogonalise_against_basis)
// from the same unit start in column 1 of P.
void plain_arnoldi(const Operator& A, int n, int nc, std::vector<double>& P, std::vector<double>& G)
{
    G.assign(static_cast<std::size_t>(nc) * nc, 0.0);
    Mat1<double> Pm(P, n, nc), Gm(G, nc, nc);
    std::vector<double> w(n);
    for (int j = 1; j <= nc; ++j) {
        A(P.data() + (j - 1) * n, w.data());
        const double beta = num::orthogonalise_against_basis(Pm, j, Vec1<double>(w), Gm.col(j));
        if (j == nc) break;
        Gm(j + 1, j) = beta;
        for (int k = 0; k < n; ++k) P[j * n + k] = w[k] / beta;
    }
}

// An unsymmetric operator of order n: four diagonals about a main one of
// 2 + 0.01 i.
Operator unsymmetric_band(int n)
{
    return [n](const double* x, double* y) {
        for (int i = 0; i < n; ++i)
            y[i] = (2.0 + 0.01 * i) * x[i] - (i > 0 ? x[i - 1] : 0.0) - 0.5 * (i + 1 < n ? x[i + 1] : 0.0) +
                   0.3 * (i > 1 ? x[i - 2] : 0.0);
    };
}

// The diagonal operator 1 + i / n of order n.
Operator spread_diagonal(int n)
{
    return [n](const double* x, double* y) {
        for (int i = 0; i < n; ++i) y[i] = (1.0 + static_cast<double>(i) / n) * x[i];
    };
}

// A start of order n: 1 + 0.5 sin(1.3 k), or one nearly closed in three
// eigenvectors of spread_diagonal (1 at k = 0, 5 and 40, 1e-7 sin(1.3 k)
// elsewhere).
std::vector<double> test_start(int n, bool nearly_closed)
{
    std::vector<double> start(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const bool unit = k == 0 || k == 5 || k == 40;
        start[static_cast<std::size_t>(k)] =
            nearly_closed ? (unit ? 1.0 : 1e-7 * std::sin(1.3 * k)) : 1.0 + 0.5 * std::sin(1.3 * k);
    }
    return start;
}

TEST(ArnoldiBasis, AgreesWithThePlainTwoSweepFormAndRestarts)
{
    // An unsymmetric operator large enough for several panels and bands of
    // the basis, and a start nearly closed in three eigenvectors of a
    // diagonal one: there the first sweep cancels all but 1e-7 of the
    // fourth vector and leaves a correction far above rounding, which the
    // deferred form must carry into H through A's image of it (the
    // Arnoldi relation tells). The fourth vector itself is known only to
    // the rounding over 1e-7 in either form, so there the two are not
    // compared term by term.
    constexpr int n = 2000, nc = 100;
    const Operator unsymmetric = unsymmetric_band(n), diagonal = spread_diagonal(n);
    struct Case { const Operator* A; bool nearly_closed; int early; };
    const Case cases[] = {{&unsymmetric, false, 20}, {&diagonal, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nearly_closed ? "nearly closed" : "unsymmetric");
        const Operator& A = *c.A;
        const std::vector<double> start = test_start(n, c.nearly_closed);
        std::vector<double> Q, H;
        arnoldi(A, n, nc, start, Q, H);
        std::vector<double> P(static_cast<std::size_t>(n) * nc, 0.0), G;
        std::copy_n(Q.begin(), n, P.begin());
        plain_arnoldi(A, n, nc, P, G);
        // The same basis to rounding while the Ritz values are far from
        // converged; later vectors magnify any rounding (both forms alike),
        // so the whole basis is held to what makes it right: orthonormal
        // and the Arnoldi relation.
        double hmax = 0.0, dh = 0.0, dq = 0.0;
        for (double g : G) hmax = std::max(hmax, std::abs(g));
        for (int j = 0; j < c.early; ++j) {
            for (int i = 0; i < nc; ++i) dh = std::max(dh, std::abs(H[j * nc + i] - G[j * nc + i]));
            for (int k = 0; k < n; ++k) dq = std::max(dq, std::abs(Q[j * n + k] - P[j * n + k]));
        }
        EXPECT_LT(dh, 1e-13 * hmax);
        EXPECT_LT(dq, 1e-13);
        EXPECT_LT(departure_from_orthonormal(Q, n, nc), 1e-14);
        EXPECT_LT(arnoldi_relation_residual(A, n, nc, Q, H), 1e-13 * hmax);
    }

    std::vector<double> w(n), Q, H;
    {
        std::vector<double> start(n);
        for (int k = 0; k < n; ++k) start[k] = 1.0 + 0.5 * std::sin(1.3 * k);
        arnoldi(unsymmetric, n, nc, start, Q, H);
    }
    const Operator& A = unsymmetric;
    // A restart in the same storage gives the basis of a fresh start.
    std::vector<double> restart(n), Q2, H2;
    for (int k = 0; k < n; ++k) restart[k] = std::cos(0.7 * k);
    arnoldi(A, n, nc, restart, Q2, H2);
    Mat1<double> Qm(Q, n, nc), Hm(H, nc, nc);
    num::ArnoldiBasis basis(Qm, Hm, nc);
    for (int j = 1; j <= nc; ++j) {   // a first basis, then the restart
        A(basis.operand(j).data(), w.data());
        basis.step(j, Vec1<double>(w));
    }
    std::copy_n(Q2.begin(), n, Q.begin());
    std::fill(H.begin(), H.end(), 0.0);
    basis.restart();
    for (int j = 1; j <= nc; ++j) {
        A(basis.operand(j).data(), w.data());
        basis.step(j, Vec1<double>(w));
    }
    EXPECT_EQ(Q, Q2);
    EXPECT_EQ(H, H2);
}

TEST(ArnoldiBasis, KeptOperandsGiveTheOperatorsImagesOfTheBasis)
{
    // The images W of the operands as they were (some still awaiting their
    // second sweep) and the coefficients U the basis keeps give A Q = W U⁻¹,
    // A applied to the finished columns. In the nearly closed start the
    // deferred correction of the fourth vector is far above rounding, so
    // U is not the identity there; a basis ended early (settled at j)
    // keeps its columns 1 … j.
    constexpr int n = 2000, nc = 60;
    const Operator unsymmetric = unsymmetric_band(n), diagonal = spread_diagonal(n);
    struct Case { const char* name; const Operator* A; bool nearly_closed; int end; };
    const Case cases[] = {{"unsymmetric", &unsymmetric, false, nc},
                          {"nearly closed", &diagonal, true, nc},
                          {"ended early", &unsymmetric, false, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Operator& A = *c.A;
        std::vector<double> Q(static_cast<std::size_t>(n) * nc, 0.0), H(static_cast<std::size_t>(nc) * nc, 0.0);
        std::vector<double> U(static_cast<std::size_t>(nc) * nc, -7.0), W(static_cast<std::size_t>(n) * nc);
        const std::vector<double> start = test_start(n, c.nearly_closed);
        double s = 0.0;
        for (double x : start) s += x * x;
        for (int k = 0; k < n; ++k) Q[k] = start[k] / std::sqrt(s);
        num::ArnoldiBasis basis(Mat1<double>(Q, n, nc), Mat1<double>(H, nc, nc), nc);
        basis.keep_operands(Mat1<double>(U, nc, nc));
        std::vector<double> w(n);
        for (int j = 1; j <= c.end; ++j) {
            A(basis.operand(j).data(), w.data());
            std::copy(w.begin(), w.end(), W.begin() + static_cast<std::ptrdiff_t>(j - 1) * n);
            basis.step(j, Vec1<double>(w), j == c.end);
        }
        // W U⁻¹ column by column: AQ_j = (W_j − Σ_{i<j} U(i, j) AQ_i) / U(j, j).
        std::vector<double> AQ(W), y(n);
        double worst = 0.0, big = 0.0, off = 0.0;
        for (int j = 0; j < c.end; ++j) {
            double* aj = AQ.data() + static_cast<std::ptrdiff_t>(j) * n;
            for (int i = 0; i < j; ++i) {
                const double u = U[static_cast<std::size_t>(j) * nc + i];
                off = std::max(off, std::abs(u));
                for (int k = 0; k < n; ++k) aj[k] -= u * AQ[static_cast<std::size_t>(i) * n + k];
            }
            const double d = U[static_cast<std::size_t>(j) * nc + j];
            ASSERT_GT(d, 0.0) << "U(" << j + 1 << ", " << j + 1 << ")";
            for (int k = 0; k < n; ++k) aj[k] /= d;
            A(Q.data() + static_cast<std::ptrdiff_t>(j) * n, y.data());
            for (int k = 0; k < n; ++k) {
                big = std::max(big, std::abs(y[k]));
                worst = std::max(worst, std::abs(aj[k] - y[k]));
            }
        }
        EXPECT_LT(worst, 1e-13 * big);
        if (c.nearly_closed) {
            EXPECT_GT(off, 1e-13);
        }
    }
}

}  // namespace
