// Balancing, its back-transformation, the scaled complex division and the
// pivoted dense solve, against exact values, LAPACK dgeev and products
// formed here.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "numeric/eigen/general_matrix.h"
#include "numeric/eigen/hessenberg_reduce.h"

// Checks the helper steps of a general real eigenproblem through the identity each must satisfy:
// balancing as a similarity, back-transformation by residuals in the unbalanced matrix, the dense
// solve by multiplying B and X, and the Hessenberg pair by z H = A z. Matrices are stored by
// columns, entry (i, j) at j * n + i, while low, igh and the positions in scale count from 1.
// Balancing and reduction work in place, so the tests keep a copy of the input to check against.
extern "C" void dgeev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda, double* wr,
                       double* wi, double* vl, const int* ldvl, double* vr, const int* ldvr, double* work,
                       const int* lwork, int* info);

namespace {

using Matrix = std::vector<double>;

// Takes the matrix by value because dgeev destroys its input. No vectors are requested, yet LAPACK
// still demands leading dimensions of at least 1, hence one and dummy.
std::vector<std::complex<double>> eigenvalues(int n, Matrix a)
{
    std::vector<double> wr(n), wi(n), work(8 * n);
    const int one = 1, lwork = 8 * n;
    int info = 0;
    double dummy = 0.0;
    dgeev_("N", "N", &n, a.data(), &n, wr.data(), wi.data(), &dummy, &one, &dummy, &one, work.data(), &lwork, &info);
    std::vector<std::complex<double>> out;
    for (int i = 0; i < n; ++i) out.emplace_back(wr[i], wi[i]);
    return out;
}

TEST(Balance, PowersOfSixteenKeepEigenvaluesExactly)
{
    // A badly scaled matrix: entries from 1e-6 to 1e6.
    const int n = 4;
    Matrix a{1, 1e6, 3e-6, 2, 4e-6, 2, 5, 1e-6, 7e5, 3, 1, 6e5, 8, 2e-5, 9e4, 3};
    const Matrix a0 = a;
    std::vector<double> scale(n);
    int low = 0, igh = 0;
    num::balance(n, n, Mat1<double>(a, n, n), low, igh, scale);
    // low = 1 and igh = n mean that no row or column was isolated, so every entry of scale is a
    // factor and not an exchange position.
    EXPECT_EQ(low, 1);
    EXPECT_EQ(igh, n);
    for (int i = 0; i < n; ++i) {
        int e = 0;
        // frexp splits the factor into 0.5 * 2^e, that is 2^(e - 1). For 16 it gives e = 5 and 4 %
        // 4 = 0; for 8 it gives e = 4 and 3 % 4 = 3, which fails.
        EXPECT_EQ(std::frexp(scale[i], &e), 0.5) << "a power of two";
        EXPECT_EQ((e - 1) % 4, 0) << "a power of 16";
        // a' = D⁻¹ a D exactly.
        for (int j = 0; j < n; ++j) EXPECT_EQ(a[j * n + i], a0[j * n + i] / scale[i] * scale[j]);
    }
    // Both sets come from dgeev in floating point: on a matrix of norm 1e6
    // its own rounding moves an eigenvalue near 4 by about eps·‖A‖ times the
    // eigenvalue's condition, a few 1e-9 relative depending on the kernels
    // the machine's BLAS picks. A scaling that were not a similarity would
    // move them by far more than the bound below.
    const auto before = eigenvalues(n, a0), after = eigenvalues(n, a);
    // The two spectra may be listed in different orders, so each eigenvalue is compared with its
    // nearest counterpart.
    for (const auto& x : before) {
        double best = 1e300;
        for (const auto& y : after) best = std::min(best, std::abs(x - y));
        EXPECT_LT(best, 1e-7 * std::abs(x));
    }
}

TEST(Balance, IsolatedAndAlreadyBalanced)
{
    struct Case { const char* what; int n; Matrix a; int low, igh; std::vector<double> scale; };
    const Case cases[] = {
        {"one by one", 1, {5}, 1, 1, {1}},
        {"upper triangular", 3, {1, 0, 0, 2, 3, 0, 4, 5, 6}, 1, 1, {1, 2, 3}},
        {"diagonal", 3, {1, 0, 0, 0, 2, 0, 0, 0, 3}, 1, 1, {1, 2, 3}},
        {"symmetric, nothing isolated", 3, {2, 1, 1, 1, 3, 1, 1, 1, 4}, 1, 3, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Matrix a = c.a;
        // -1 is neither a factor nor a position, so an entry that balance leaves unwritten shows
        // up in the comparison.
        std::vector<double> scale(c.n, -1.0);
        int low = 0, igh = 0;
        num::balance(c.n, c.n, Mat1<double>(a, c.n, c.n), low, igh, scale);
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(igh, c.igh);
        EXPECT_EQ(scale, c.scale);
        EXPECT_EQ(a, c.a);   // exchanges only among equal rows, or none
    }
}

TEST(BalanceBack, EigenvectorsOfTheOriginalMatrix)
{
    // Balance, take the balanced matrix's eigenvectors from dgeev, transform
    // back: A v = λ v for the original A.
    std::mt19937 gen(118);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    const int n = 5;
    Matrix a0(n * n);
    // The factor 10^(2 (i - j)) spoils the scaling: the entry in row 4, column 1 can reach 1e6,
    // its mirror in row 1, column 4 only 1e-6.
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) a0[j * n + i] = u(gen) * std::pow(10.0, 2 * (i - j));
    // With only its diagonal entry left, row 5 yields an eigenvalue by itself. It already stands
    // last, so igh drops from 5 to 4.
    a0[1 * n + 4] = a0[2 * n + 4] = a0[3 * n + 4] = a0[0 * n + 4] = 0.0;   // row 5 isolates
    Matrix a = a0;
    std::vector<double> scale(n);
    int low = 0, igh = 0;
    num::balance(n, n, Mat1<double>(a, n, n), low, igh, scale);
    EXPECT_EQ(igh, n - 1);
    std::vector<double> wr(n), wi(n), vr(n * n), work(8 * n);
    const int one = 1, lwork = 8 * n;
    int info = 0;
    double dummy = 0.0;
    Matrix ab = a;
    dgeev_("N", "V", &n, ab.data(), &n, wr.data(), wi.data(), &dummy, &one, vr.data(), &n, work.data(), &lwork, &info);
    ASSERT_EQ(info, 0);
    // If y is an eigenvector of D⁻¹ A D, then D y is one of A. The call needs the low, igh and
    // scale that balance returned, and overwrites the n columns of vr.
    num::balance_back(n, n, low, igh, scale, n, Mat1<double>(vr, n, n));
    for (int k = 0; k < n; ++k) {
        // dgeev stores a complex pair as two columns, real and imaginary part, so neither column
        // alone satisfies the real equation checked here.
        if (wi[k] != 0.0) continue;
        double res = 0.0, norm = 0.0;
        for (int i = 0; i < n; ++i) {
            double s = -wr[k] * vr[k * n + i];
            for (int j = 0; j < n; ++j) s += a0[j * n + i] * vr[k * n + j];
            res = std::max(res, std::abs(s));
            norm = std::max(norm, std::abs(vr[k * n + i]));
        }
        EXPECT_LT(res, 1e-8 * norm * (1.0 + std::abs(wr[k]))) << k;
    }
    // With a column count of zero the vectors must stay as they are.
    Matrix untouched = vr;
    num::balance_back(n, n, low, igh, scale, 0, Mat1<double>(vr, n, n));
    EXPECT_EQ(vr, untouched);
}

TEST(ComplexDivide, ScaledQuotient)
{
    struct Case { double ar, ai, br, bi, cr, ci; };
    // The last row by hand: (3 + 4i)(1 - 2i) / 5 = (11 - 2i) / 5 = 2.2 - 0.4i. In the row with
    // 1e-300 the squares would underflow to zero, the opposite hazard to 1e300.
    const Case cases[] = {
        {1, 0, 0, 1, 0, -1},
        {1e300, 1e300, 1e300, 1e300, 1, 0},   // no overflow in the squares
        {1e-300, 0, 1e-300, 1e-300, 0.5, -0.5},
        {3, 4, 1, 2, 2.2, -0.4},
    };
    for (const Case& c : cases) {
        double cr = 9, ci = 9;
        ASSERT_TRUE(num::complex_divide(c.ar, c.ai, c.br, c.bi, cr, ci));
        EXPECT_NEAR(cr, c.cr, 1e-15);
        EXPECT_NEAR(ci, c.ci, 1e-15);
    }
    double cr = 9, ci = 9;
    // A zero divisor is reported by false, and cr keeps the 9 stored beforehand.
    EXPECT_FALSE(num::complex_divide(1, 1, 0, 0, cr, ci));
    EXPECT_EQ(cr, 9.0);
}

TEST(SolveDense, PivotedSolutionOfBXEqualsA)
{
    struct Case { const char* what; int n; Matrix b; };
    const Case cases[] = {
        {"identity", 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"diagonal", 3, {2, 0, 0, 0, 4, 0, 0, 0, 8}},
        {"zero leading pivot", 3, {0, 1, 2, 1, 0, 3, 2, 3, 0}},   // needs an exchange
        {"one by one", 1, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int n = c.n;
        Matrix a(n * n), b = c.b, x(n * n, -1.0);
        // The right-hand side holds 1, 2, 3, ... by columns. The solver gets a and b as working
        // arrays, so the product below is formed from c.b and a0.
        for (int k = 0; k < n * n; ++k) a[k] = k + 1.0;
        const Matrix a0 = a;
        std::vector<int> perm(n);
        ASSERT_TRUE(num::solve_dense(n, Mat1<double>(a, n, n), Mat1<double>(b, n, n), Mat1<double>(x, n, n), perm));
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                double s = 0.0;
                for (int k = 0; k < n; ++k) s += c.b[k * n + i] * x[j * n + k];
                EXPECT_NEAR(s, a0[j * n + i], 1e-13 * (1.0 + std::abs(a0[j * n + i])));
            }
    }
    // Row 2 of B is twice row 1, so elimination leaves 1 - 0.5 * 2 = 0 and no second pivot. x must
    // keep its 7s, so the failure has to be noticed before x is written.
    Matrix a{1, 2, 3, 4}, b{1, 2, 2, 4}, x(4, 7.0);   // singular
    std::vector<int> perm(2);
    EXPECT_FALSE(num::solve_dense(2, Mat1<double>(a, 2, 2), Mat1<double>(b, 2, 2), Mat1<double>(x, 2, 2), perm));
    EXPECT_EQ(x, Matrix(4, 7.0));
}

TEST(HessenbergPair, ReductionAndAccumulationReproduceTheMatrix)
{
    // z H z⁻¹ = A: checked as z H = A z.
    std::mt19937 gen(119);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (int n : {3, 6}) {
        SCOPED_TRACE(n);
        Matrix a0(n * n), z(n * n);
        for (double& v : a0) v = u(gen);
        Matrix a = a0;
        std::vector<int> perm(n, 0);
        num::reduce_hessenberg(n, n, 1, n, Mat1<double>(a, n, n), perm);
        num::accumulate_hessenberg(n, n, 1, n, Mat1<const double>(a, n, n), perm, Mat1<double>(z, n, n));
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                double zh = 0.0, az = 0.0;
                for (int k = 0; k < n; ++k) {
                    // Only entries down to the first subdiagonal belong to H; anything lower in
                    // the reduced array is taken as zero. Column j = 0 thus uses k = 0 and 1.
                    const double h = k <= j + 1 ? a[j * n + k] : 0.0;
                    zh += z[k * n + i] * h;
                    az += a0[k * n + i] * z[j * n + k];
                }
                EXPECT_NEAR(zh, az, 1e-13);
            }
    }
}

}  // namespace
