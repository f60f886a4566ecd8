// hqr2 against LAPACK dgeev on random Hessenberg matrices, and the
// ordering of eigenpairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
#include <utility>
#include <vector>

#include "numeric/eigen/hessenberg_qr.h"

// Exercises num::hqr2 and the two routines that invert and order its kind of eigenvalue arrays.
// Matrices are stored by columns, and eigenpair k is wr[k], wi[k] with column k of z, a complex
// pair sharing two neighbouring columns. hqr2 overwrites the Hessenberg matrix, so the tests keep
// h0 for residuals. The reference values come from LAPACK, a closed form or small cases worked by
// hand.
extern "C" void dgeev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda, double* wr,
                       double* wi, double* vl, const int* ldvl, double* vr, const int* ldvr, double* work,
                       const int* lwork, int* info);

namespace {

using cd = std::complex<double>;

// Fills column j down to row j + 1 and leaves the rest zero; std::min stops the last column at the
// matrix edge. For n = 5, column 0 has rows 0 and 1 filled. The fixed seed makes each matrix
// repeatable.
std::vector<double> random_hessenberg(int n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<double> h(static_cast<std::size_t>(n) * n, 0.0);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= std::min(n - 1, j + 1); ++i) h[j * n + i] = u(gen);
    return h;
}

TEST(Hqr2, EigenpairsMatchDgeev)
{
    for (int n : {1, 2, 5, 12, 30}) {
        // The small scale is that of K⁻¹M of a stiff structure: accuracy must
        // not depend on it.
        for (auto [seed, scale] : {std::pair{1u, 1.0}, std::pair{7u, 1.0}, std::pair{1u, 1e-7}}) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " seed=" << seed << " scale=" << scale);
            std::vector<double> h0 = random_hessenberg(n, seed);
            for (double& v : h0) v *= scale;
            std::vector<double> h = h0, z(static_cast<std::size_t>(n) * n, 0.0), wr(n), wi(n);
            // z starts as the identity because h0 is itself the matrix of interest. The
            // accumulated vectors then belong to h0 directly, as the residual check below
            // requires.
            for (int i = 0; i < n; ++i) z[i * n + i] = 1.0;
            // A nonzero start proves that hqr2 sets ierr itself on success.
            int ierr = 10;
            num::hqr2(n, n, 1, n, Mat1<double>(h, n, n), wr, wi, Mat1<double>(z, n, n), ierr);
            ASSERT_EQ(ierr, 0);

            std::vector<double> a = h0, lr(n), li(n), vr(static_cast<std::size_t>(n) * n), work(8 * n);
            const int lwork = 8 * n, one = 1;
            int info = 0;
            dgeev_("N", "V", &n, a.data(), &n, lr.data(), li.data(), nullptr, &one, vr.data(), &n, work.data(),
                   &lwork, &info);
            ASSERT_EQ(info, 0);
            // Every eigenvalue of hqr2 is one of LAPACK's.
            for (int k = 0; k < n; ++k) {
                // The two routines need not list eigenvalues in the same order, so the nearest one
                // counts. The bound follows scale, otherwise the 1e-7 case would pass with hardly
                // any correct digits.
                double best = 1e300;
                for (int l = 0; l < n; ++l) best = std::min(best, std::abs(cd(wr[k], wi[k]) - cd(lr[l], li[l])));
                EXPECT_LT(best, 1e-10 * scale) << "eigenvalue " << k;
            }
            // Each vector satisfies H v = λ v (a pair: v = re + i im).
            for (int k = 0; k < n; ++k) {
                std::vector<cd> v(n);
                // A pair in columns k and k + 1 has its positive imaginary part first. The second
                // member is the conjugate, so it reads the same two columns with the imaginary one
                // negated: for a pair in columns 1 and 2, k = 2 gives column 1 minus i times
                // column 2.
                if (wi[k] == 0.0) {
                    for (int i = 0; i < n; ++i) v[i] = z[k * n + i];
                } else if (wi[k] > 0.0) {
                    for (int i = 0; i < n; ++i) v[i] = cd(z[k * n + i], z[(k + 1) * n + i]);
                } else {
                    for (int i = 0; i < n; ++i) v[i] = cd(z[(k - 1) * n + i], -z[k * n + i]);
                }
                const cd lam(wr[k], wi[k]);
                double res = 0.0, norm = 0.0;
                for (int i = 0; i < n; ++i) {
                    cd s = -lam * v[i];
                    for (int j = 0; j < n; ++j) s += h0[j * n + i] * v[j];
                    res = std::max(res, std::abs(s));
                    norm = std::max(norm, std::abs(v[i]));
                }
                EXPECT_LT(res, 1e-10 * norm) << "vector " << k;
            }
        }
    }
}

TEST(Hqr2, LongSecondDifferenceMatchesClosedForm)
{
    // tridiag(−1, 2, −1) of order 300: eigenvalues 2 − 2 cos(kπ / 301),
    // reached through hundreds of sweeps over a matrix much longer than
    // its active block, with the eigenvector matrix updated many times.
    const int n = 300;
    std::vector<double> h0(static_cast<std::size_t>(n) * n, 0.0);
    for (int j = 0; j < n; ++j) {
        h0[j * n + j] = 2.0;
        if (j > 0) h0[j * n + j - 1] = -1.0;
        if (j + 1 < n) h0[j * n + j + 1] = -1.0;
    }
    std::vector<double> h = h0, z(static_cast<std::size_t>(n) * n, 0.0), wr(n), wi(n);
    for (int i = 0; i < n; ++i) z[i * n + i] = 1.0;
    int ierr = 10;
    num::hqr2(n, n, 1, n, Mat1<double>(h, n, n), wr, wi, Mat1<double>(z, n, n), ierr);
    ASSERT_EQ(ierr, 0);
    // Only a copy is sorted, since the closed form ascends with k. wr keeps its order because the
    // residual loop below pairs wr[k] with column k of z.
    std::vector<double> sorted = wr;
    std::sort(sorted.begin(), sorted.end());
    for (int k = 1; k <= n; ++k) {
        // std::acos(-1.0) is π. For k = 1 this gives about (π / 301)² = 1.09e-4, so the smallest
        // eigenvalue is held to an absolute bound far below its size.
        const double exact = 2.0 - 2.0 * std::cos(k * std::acos(-1.0) / (n + 1));
        EXPECT_NEAR(sorted[k - 1], exact, 1e-13) << "eigenvalue " << k;
        EXPECT_EQ(wi[k - 1], 0.0);
    }
    for (int k = 0; k < n; ++k) {
        double res = 0.0, norm = 0.0;
        for (int i = 0; i < n; ++i) {
            double s = -wr[k] * z[k * n + i];
            // Row i has entries only in columns i - 1 to i + 1, so the product skips the zeros;
            // the limits clip the first and last rows.
            for (int j = std::max(0, i - 1); j <= std::min(n - 1, i + 1); ++j) s += h0[j * n + i] * z[k * n + j];
            res = std::max(res, std::abs(s));
            norm = std::max(norm, std::abs(z[k * n + i]));
        }
        EXPECT_LT(res, 1e-12 * norm) << "vector " << k;
    }
}

TEST(Hqr2, ZeroMatrixKeepsZ)
{
    // The eigenvalues start at 5 so that the zeros expected in wr must have been written. With
    // nothing to rotate, z has to come back exactly.
    std::vector<double> h(9, 0.0), z{1, 0, 0, 0, 1, 0, 0, 0, 1}, wr(3, 5.0), wi(3, 5.0);
    int ierr = 10;
    num::hqr2(3, 3, 1, 3, Mat1<double>(h, 3, 3), wr, wi, Mat1<double>(z, 3, 3), ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(wr, std::vector<double>(3, 0.0));
    EXPECT_EQ(z, (std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
}

TEST(EigenpairOrder, InvertAndSortExamples)
{
    {
        // 1 / (3 + 4i) = (3 - 4i) / 25 = 0.12 - 0.16i, and 1 / 2i = -0.5i. A zero eigenvalue has
        // no inverse and stays zero instead of becoming infinite.
        std::vector<double> wr{0.0, 0.0, 3.0}, wi{0.0, 2.0, 4.0};
        num::invert_eigenvalues(3, wr, wi);
        EXPECT_EQ(wr[0], 0.0);
        EXPECT_EQ(wi[0], 0.0);
        EXPECT_DOUBLE_EQ(wi[1], -0.5);
        EXPECT_DOUBLE_EQ(wr[2], 0.12);
        EXPECT_DOUBLE_EQ(wi[2], -0.16);
    }
    struct Case {
        std::vector<double> wr, wi;
        std::vector<double> want_wr, want_wi;
    };
    // Complex pairs go ahead of the reals, and their real parts do not decide: in the third case 2
    // ± 3i precedes 1 ± 5i. In the last case, treating 5e-7 as complex would put 3 first; the
    // expected order is 1, 3, with the tiny imaginary part carried along unchanged.
    const Case cases[] = {
        // Real 4, -1, 2, -3: positive ascending, then the others ascending.
        {{4, -1, 2, -3}, {0, 0, 0, 0}, {2, 4, -3, -1}, {0, 0, 0, 0}},
        // One pair and three reals: the pair first, in its own order.
        {{5, 1, 1, -2}, {0, 1, -1, 0}, {1, 1, 5, -2}, {1, -1, 0, 0}},
        // Pairs with |Im| 5 and 3: the smaller first.
        {{1, 1, 2, 2}, {5, -5, 3, -3}, {2, 2, 1, 1}, {3, -3, 5, -5}},
        // |Im| = 5e-7 counts as real.
        {{3, 1}, {5e-7, 0}, {1, 3}, {0, 5e-7}},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.wr.size());
        std::vector<double> wr = c.wr, wi = c.wi, z(static_cast<std::size_t>(n) * n);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) z[j * n + i] = 10.0 * j + i;   // column j tagged by 10 j
        std::vector<int> work(n);
        num::sort_eigenpairs(n, n, wr, wi, Mat1<double>(z, n, n), work);
        EXPECT_EQ(wr, c.want_wr);
        EXPECT_EQ(wi, c.want_wi);
        for (int j = 0; j < n; ++j) {
            // The column moved with its eigenvalue.
            int from = -1;
            // The eigenvalues within each case are distinct, so the match is unique. In the first
            // case the sorted 2, 4, -3, -1 come from columns 2, 0, 3, 1, which gives the tags 20,
            // 0, 30, 10. Without a match, from stays -1 and the expected -10 equals no tag.
            for (int k = 0; k < n; ++k)
                if (c.wr[k] == wr[j] && c.wi[k] == wi[j]) from = k;
            EXPECT_EQ(z[j * n], 10.0 * from);
        }
    }
}

}  // namespace
