// The QZ stages against LAPACK dggev on random pencils, on pencils with a
// singular B (infinite eigenvalues) and on small cases with known answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "numeric/eigen/qz.h"

// Pencils are run through the four QZ stages and judged in two ways: eigenvalues against dggev,
// and vectors by the residual of β A v = α B v with the original matrices. Working with the pair
// (α, β) instead of the ratio lets infinite eigenvalues, where β is zero, go through the same
// residual check. Random and singular pencils share check_against_lapack, while the small cases
// compare with values worked out by hand. The remaining tests call the reduction and the vector
// stage on their own.
extern "C" void dggev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda, double* b,
                       const int* ldb, double* alphar, double* alphai, double* beta, double* vl, const int* ldvl,
                       double* vr, const int* ldvr, double* work, const int* lwork, int* info);

namespace {

using cd = std::complex<double>;
using Matrix = std::vector<double>;

Matrix random_matrix(int n, std::mt19937& gen)
{
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    Matrix m(static_cast<std::size_t>(n) * n);
    for (double& v : m) v = u(gen);
    return m;
}

// Eigenvalue k is (alfr[k] + i alfi[k]) / beta[k], and z holds the vectors by columns. The start
// value −1 of ierr makes a run that never sets it fail the check for 0.
struct Solution {
    std::vector<double> alfr, alfi, beta;
    Matrix z;
    int ierr = -1;
};

// The four stages as the dense eigensolution strings them together.
Solution solve(int n, Matrix a, Matrix b)
{
    Solution s;
    s.alfr.resize(n);
    s.alfi.resize(n);
    s.beta.resize(n);
    // The filler −7 is there to be overwritten: qz_reduce is called with its flag on and has to
    // set up Z itself.
    s.z.assign(static_cast<std::size_t>(n) * n, -7.0);
    Mat1<double> A(a, n, n), B(b, n, n), Z(s.z, n, n);
    // Each stage works on what the one before left in A, B and Z, so the order is fixed. The
    // matrices are this function's own copies, and the caller's stay usable for the residual.
    num::qz_reduce(n, n, A, B, true, Z);
    num::qz_iterate(n, n, A, B, 0.0, true, Z, s.ierr);
    num::qz_values(n, n, A, B, s.alfr, s.alfi, s.beta, true, Z);
    num::qz_vectors(n, n, A, B, s.alfr, s.alfi, s.beta, Z);
    return s;
}

struct Reference {
    std::vector<double> ar, ai, beta;
};

// The matrices come by value because dggev overwrites them. No vectors are requested, so dummy
// with leading dimension 1 fills those arguments.
Reference dggev(int n, Matrix a, Matrix b)
{
    Reference r;
    r.ar.resize(n);
    r.ai.resize(n);
    r.beta.resize(n);
    const int one = 1, lwork = 16 * n + 16;
    std::vector<double> work(lwork);
    double dummy = 0.0;
    int info = 0;
    dggev_("N", "N", &n, a.data(), &n, b.data(), &n, r.ar.data(), r.ai.data(), r.beta.data(), &dummy, &one, &dummy,
           &one, work.data(), &lwork, &info);
    // An ASSERT macro returns without a value and would not compile in this function, hence
    // EXPECT.
    EXPECT_EQ(info, 0);
    return r;
}

// Vector of eigenvalue k in the pair layout (the conjugate for the second
// member of a pair).
std::vector<cd> vector_of(const Solution& s, int n, int k)
{
    std::vector<cd> v(n);
    for (int i = 0; i < n; ++i) {
        const double* z = s.z.data();
        // If alfi is positive at k = 1 and negative at k = 2, both read columns 1 and 2 as real
        // and imaginary part, and k = 2 negates the latter.
        if (s.alfi[k] == 0.0) v[i] = z[k * n + i];
        else if (s.alfi[k] > 0.0) v[i] = cd(z[k * n + i], z[(k + 1) * n + i]);
        else v[i] = cd(z[(k - 1) * n + i], -z[k * n + i]);
    }
    return v;
}

// Sums the magnitudes of all entries, which is at least the usual largest column sum; it only sets
// the scale of tolerances.
double norm1(const Matrix& m)
{
    double s = 0.0;
    for (double v : m) s += std::abs(v);
    return s;
}

// Eigenvalues, pair layout, scaling and β A v = α B v against dggev.
void check_against_lapack(int n, const Matrix& a, const Matrix& b)
{
    const Solution s = solve(n, a, b);
    ASSERT_EQ(s.ierr, 0);
    const Reference r = dggev(n, a, b);
    const double an = norm1(a), bn = norm1(b);

    std::vector<bool> used(n, false);
    int infinite = 0, infinite_ref = 0;
    for (int k = 0; k < n; ++k) {
        EXPECT_GE(s.beta[k], 0.0);
        if (s.alfi[k] > 0.0) {
            // A first member in the last place would have no partner, so this stops before the
            // read at k + 1.
            ASSERT_LT(k + 1, n);
            EXPECT_LT(s.alfi[k + 1], 0.0);
            EXPECT_NEAR(s.alfr[k] / s.beta[k], s.alfr[k + 1] / s.beta[k + 1], 1e-9 * (1.0 + std::abs(s.alfr[k] / s.beta[k])));
        }
        // An eigenvalue counts as infinite when β is negligible against B. Such values are left
        // out of the matching, where the division by β would be meaningless, and only their number
        // is compared.
        const double small = 1e-10 * bn;
        if (s.beta[k] <= small) ++infinite;
        if (std::abs(r.beta[k]) <= small) ++infinite_ref;
        if (s.beta[k] <= small) continue;
        const cd lam = cd(s.alfr[k], s.alfi[k]) / s.beta[k];
        double best = 1e300;
        int at = -1;
        for (int l = 0; l < n; ++l) {
            // Each reference value can be taken once, so a double eigenvalue has to find two
            // partners.
            if (used[l] || std::abs(r.beta[l]) <= small) continue;
            const double d = std::abs(lam - cd(r.ar[l], r.ai[l]) / r.beta[l]);
            if (d < best) best = d, at = l;
        }
        // With no finite reference value left, at is still −1 and must not index used.
        ASSERT_GE(at, 0) << "eigenvalue " << k;
        used[at] = true;
        EXPECT_LT(best, 1e-8 * (1.0 + std::abs(lam))) << "eigenvalue " << k;
    }
    EXPECT_EQ(infinite, infinite_ref);

    for (int k = 0; k < n; ++k) {
        const std::vector<cd> v = vector_of(s, n, k);
        double top = 0.0;
        for (const cd& x : v) top = std::max(top, std::abs(x));
        EXPECT_NEAR(top, 1.0, 1e-12) << "vector " << k;
        const cd alpha(s.alfr[k], s.alfi[k]);
        double res = 0.0;
        for (int i = 0; i < n; ++i) {
            cd sum = 0.0;
            // For β = 0 this reduces to −α B v, so the vector of an infinite eigenvalue must lie
            // in the null space of B.
            for (int j = 0; j < n; ++j) sum += (s.beta[k] * a[j * n + i] - alpha * b[j * n + i]) * v[j];
            res = std::max(res, std::abs(sum));
        }
        // The bound scales with α and β just as the residual does, so a common factor in the pair
        // has no effect on the outcome.
        EXPECT_LT(res, 1e-11 * n * (s.beta[k] * an + std::abs(alpha) * bn)) << "vector " << k;
    }
}

TEST(Qz, RandomPencilsMatchDggev)
{
    // One generator serves all orders and trials, so adding or removing an order changes the
    // matrices of those after it.
    std::mt19937 gen(26);
    for (int n : {1, 2, 3, 4, 7, 16, 41}) {
        for (int trial = 0; trial < 3; ++trial) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " trial=" << trial);
            const Matrix a = random_matrix(n, gen), b = random_matrix(n, gen);
            check_against_lapack(n, a, b);
        }
    }
}

TEST(Qz, SingularBGivesInfiniteEigenvalues)
{
    // B of rank n − r: r eigenvalues at infinity (β = 0), the others finite.
    std::mt19937 gen(7);
    struct Case { int n, rank_loss; };
    for (const Case c : {Case{2, 1}, Case{5, 1}, Case{8, 3}, Case{12, 6}}) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " loss=" << c.rank_loss);
        const Matrix a = random_matrix(c.n, gen);
        Matrix b = random_matrix(c.n, gen);
        for (int j = 0; j < c.n; ++j)
            for (int i = c.n - c.rank_loss; i < c.n; ++i) b[j * c.n + i] = 0.0;   // zero rows
        const Matrix bz = b;
        // A rotation mixes the zero rows in, so that no diagonal entry of B is
        // exactly zero to begin with.
        Matrix q = random_matrix(c.n, gen), mixed(b.size(), 0.0);
        // Forms q·bz with the random q as left factor, so the rank of mixed cannot exceed n −
        // rank_loss.
        for (int j = 0; j < c.n; ++j)
            for (int i = 0; i < c.n; ++i)
                for (int k = 0; k < c.n; ++k) mixed[j * c.n + i] += bz[j * c.n + k] * q[k * c.n + i];
        check_against_lapack(c.n, a, mixed);
    }
}

TEST(Qz, IdentityAgainstSingularDiagonal)
{
    // A = I, B = diag(1, 0): λ = 1 and one infinite eigenvalue.
    const Solution s = solve(2, {1, 0, 0, 1}, {1, 0, 0, 0});
    ASSERT_EQ(s.ierr, 0);
    std::vector<double> betas = s.beta;
    // Sorting frees the check from the position at which the infinite eigenvalue comes out; its β
    // must be exactly zero, not just small.
    std::sort(betas.begin(), betas.end());
    EXPECT_EQ(betas[0], 0.0);
    EXPECT_NEAR(betas[1], 1.0, 1e-15);
}

TEST(Qz, ComplexPairOfTwoByTwo)
{
    // λ² + 0.1 λ + 1 = 0 in companion form against B = I: −0.05 ± 0.99875 i.
    const Solution s = solve(2, {0, -1, 1, -0.1}, {1, 0, 0, 1});
    ASSERT_EQ(s.ierr, 0);
    ASSERT_GT(s.alfi[0], 0.0);
    ASSERT_LT(s.alfi[1], 0.0);
    // Stored by columns, {0, −1, 1, −0.1} has rows (0, 1) and (−1, −0.1): trace −0.1 and
    // determinant 1, so the imaginary part is √(1 − 0.0025) ≈ 0.99875.
    const double im = std::sqrt(1.0 - 0.05 * 0.05);
    EXPECT_NEAR(s.alfr[0] / s.beta[0], -0.05, 1e-14);
    EXPECT_NEAR(s.alfi[0] / s.beta[0], im, 1e-14);
    EXPECT_NEAR(s.alfr[1] / s.beta[1], -0.05, 1e-14);
    EXPECT_NEAR(s.alfi[1] / s.beta[1], -im, 1e-14);
}

TEST(QzReduce, HessenbergTriangularWithOrthogonalZ)
{
    std::mt19937 gen(3);
    for (int n : {1, 2, 3, 9}) {
        SCOPED_TRACE(n);
        Matrix a = random_matrix(n, gen), b = random_matrix(n, gen), z(static_cast<std::size_t>(n) * n, 5.0);
        num::qz_reduce(n, n, Mat1<double>(a, n, n), Mat1<double>(b, n, n), true, Mat1<double>(z, n, n));
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                // The entries below the diagonal of B, and below the subdiagonal of A, must be
                // exact zeros, not rounding residue.
                if (i > j) {
                    EXPECT_EQ(b[j * n + i], 0.0) << i << "," << j;
                }
                if (i > j + 1) {
                    EXPECT_EQ(a[j * n + i], 0.0) << i << "," << j;
                }
                double dot = 0.0;
                for (int k = 0; k < n; ++k) dot += z[i * n + k] * z[j * n + k];
                EXPECT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-14);
            }
        // A matrix of order 1 or 2 is already Hessenberg, and Z is expected to be exactly the
        // identity, with the filler 5 gone.
        if (n <= 2) {
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) EXPECT_EQ(z[j * n + i], i == j ? 1.0 : 0.0);
        }
    }
}

TEST(QzReduce, FlagOffLeavesZAlone)
{
    Matrix a{1, 2, 3, 4, 5, 6, 7, 8, 10}, b{2, 1, 1, 1, 3, 1, 1, 1, 4}, z(9, 42.0);
    num::qz_reduce(3, 3, Mat1<double>(a, 3, 3), Mat1<double>(b, 3, 3), false, Mat1<double>(z, 3, 3));
    for (double v : z) EXPECT_EQ(v, 42.0);
}

TEST(QzVectors, SingleEigenvalueScaledToOne)
{
    // n = 1: the vector is z(1,1) over its magnitude.
    Matrix a{-3.0}, b{2.0}, z{-0.25};
    std::vector<double> ar{-3.0}, ai{0.0}, be{2.0};
    num::qz_vectors(1, 1, Mat1<const double>(a, 1, 1), Mat1<double>(b, 1, 1), ar, ai, be, Mat1<double>(z, 1, 1));
    // −0.25 / 0.25 = −1: dividing by the magnitude keeps the sign.
    EXPECT_EQ(z[0], -1.0);
}

}  // namespace
