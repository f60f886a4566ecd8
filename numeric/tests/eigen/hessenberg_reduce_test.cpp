// Reduction of general matrices to Hessenberg form: hqr2 started from the
// accumulated transformation gives eigenpairs of the original matrix
// (checked as A v = λ v and against LAPACK dgeev); the descending order of
// real eigenvalues of the complex listings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "numeric/eigen/hessenberg_qr.h"
#include "numeric/eigen/hessenberg_reduce.h"

// Each test drives the reduction chain on column-major matrices held in flat vectors. In the
// first, the matrix is reduced, the transformation is accumulated into z, and hqr2 turns both into
// eigenvalues and eigenvectors. An untouched copy a0 then serves the residual check and the LAPACK
// run, because the working copy is overwritten on the way. The second test feeds
// sort_eigenpairs_complex a hand-made spectrum with tagged columns, so the order of values and the
// moves of columns are checked together.
extern "C" void dgeev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda, double* wr,
                       double* wi, double* vl, const int* ldvl, double* vr, const int* ldvr, double* work,
                       const int* lwork, int* info);

namespace {

using cd = std::complex<double>;

TEST(ReduceHessenberg, EigenpairsOfTheOriginalMatrix)
{
    for (int n : {1, 2, 3, 6, 15}) {
        SCOPED_TRACE(testing::Message() << "n=" << n);
        // Seeding with n gives every order its own reproducible matrix, independent of the other
        // orders in the list.
        std::mt19937 gen(static_cast<unsigned>(n));
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        std::vector<double> a0(static_cast<std::size_t>(n) * n);
        for (double& v : a0) v = u(gen);
        std::vector<double> a = a0, z(a0.size()), wr(n), wi(n);
        std::vector<int> perm(n, 0);
        num::reduce_hessenberg(n, n, 1, n, Mat1<double>(a, n, n), Vec1<int>(perm));
        num::accumulate_hessenberg(n, n, 1, n, Mat1<const double>(a, n, n), Vec1<const int>(perm),
                                   Mat1<double>(z, n, n));
        // The clearing has to follow accumulate_hessenberg, which takes a as left by the reduction
        // together with perm.
        for (int j = 1; j <= n; ++j)
            for (int i = j + 2; i <= n; ++i) a[(j - 1) * n + i - 1] = 0.0;   // hqr2 ignores them
        int ierr = -1;
        num::hqr2(n, n, 1, n, Mat1<double>(a, n, n), wr, wi, Mat1<double>(z, n, n), ierr);
        ASSERT_EQ(ierr, 0);
        // A v = λ v for every pair, v from z in the pair layout.
        for (int j = 0; j < n; ++j) {
            std::vector<cd> v(n);
            // With wi = {0, 2, −2}, j = 1 is a first member and reads columns 1 and 2 as real and
            // imaginary part; j = 2 finds wi[1] == 2, steps back to re = 1 and takes the
            // conjugate.
            const bool second = wi[j] != 0.0 && j > 0 && wi[j - 1] == -wi[j];
            const int re = second ? j - 1 : j;
            for (int i = 0; i < n; ++i) {
                // Column re + 1 is read only for a complex value, so a real eigenvalue in the last
                // column does not reach past the end of z.
                const double r = z[re * n + i], m = wi[j] != 0.0 ? z[(re + 1) * n + i] : 0.0;
                v[i] = second ? cd(r, -m) : cd(r, m);
            }
            const cd lam(wr[j], wi[j]);
            double res = 0.0, norm = 0.0;
            for (int i = 0; i < n; ++i) {
                cd s = 0.0;
                for (int k = 0; k < n; ++k) s += a0[k * n + i] * v[k];
                res = std::max(res, std::abs(s - lam * v[i]));
                norm = std::max(norm, std::abs(v[i]));
            }
            // The bound grows with the largest entry of v, so the scaling hqr2 leaves on a vector
            // does not matter; a zero vector fails, since 0 < 0 is false.
            EXPECT_LT(res, 1e-12 * norm * n) << "pair " << j + 1;
        }
        std::vector<double> b = a0, lr(n), li(n), work(8 * n);
        const int lwork = 8 * n, one = 1;
        int info = 0;
        double dummy = 0;
        dgeev_("N", "N", &n, b.data(), &n, lr.data(), li.data(), &dummy, &one, &dummy, &one, work.data(), &lwork,
               &info);
        ASSERT_EQ(info, 0);
        for (int j = 0; j < n; ++j) {
            double best = 1e300;
            // The nearest LAPACK value is searched for because the two solvers need not list
            // eigenvalues in the same order.
            for (int k = 0; k < n; ++k) best = std::min(best, std::abs(cd(wr[j], wi[j]) - cd(lr[k], li[k])));
            EXPECT_LT(best, 1e-12) << "eigenvalue " << j + 1;
        }
    }
}

TEST(SortEigenpairsComplex, RealEigenvaluesDescendAfterThePairs)
{
    // Positions: real 4, pair ±2i at 0.5, real −1, real 2, pair ±1i at −3.
    std::vector<double> wr{4, 0.5, 0.5, -1, 2, -3, -3}, wi{0, 2, -2, 0, 0, 1, -1};
    const int n = 7;
    std::vector<double> z(n * n);
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) z[j * n + i] = 10 * j + i;   // column j tagged
    std::vector<int> work(n);
    num::sort_eigenpairs_complex(n, n, wr, wi, Mat1<double>(z, n, n), work);
    const double want_wr[] = {-3, -3, 0.5, 0.5, 4, 2, -1}, want_wi[] = {1, -1, 2, -2, 0, 0, 0};
    // Output column j must be input column from[j]: the later pair (5, 6) comes ahead of the
    // earlier one (1, 2), then the reals 4, 2, −1 from 0, 4, 3.
    const int from[] = {5, 6, 1, 2, 0, 4, 3};
    for (int j = 0; j < n; ++j) {
        EXPECT_EQ(wr[j], want_wr[j]) << j;
        EXPECT_EQ(wi[j], want_wi[j]) << j;
        // Row 0 of input column c holds 10c, so this one entry identifies the column: z[0] must be
        // 50.
        EXPECT_EQ(z[j * n], 10.0 * from[j]) << j;
    }
}

}  // namespace
