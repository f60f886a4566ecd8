// Hessenberg eigenpairs against LAPACK dgeev and dsyev, the order of the
// structure's eigenvalues, and the scaling of complex pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "statsolve/core/eigen/hessenberg_eigenpairs.h"

extern "C" void dgeev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda, double* wr,
                       double* wi, double* vl, const int* ldvl, double* vr, const int* ldvr, double* work,
                       const int* lwork, int* info);

namespace {

struct Pairs {
    std::vector<double> wr, wi, Z;
    int ierr = -1;
};

Pairs eigenpairs(std::vector<double> H, int n)
{
    Pairs p;
    p.wr.assign(n, 0.0);
    p.wi.assign(n, 0.0);
    p.Z.assign(static_cast<std::size_t>(n) * n, 0.0);
    for (int i = 0; i < n; ++i) p.Z[static_cast<std::size_t>(i) * n + i] = 1.0;
    std::vector<int> index(n);
    const auto nz = static_cast<std::size_t>(n);
    statsolve::HESSENBERG_EIGENPAIRS_STATIC(Mat1<double>(H.data(), nz, nz), n, p.wr, p.wi,
                                            Mat1<double>(p.Z.data(), nz, nz), p.ierr, index);
    return p;
}

// A non-symmetric Hessenberg matrix with real and complex eigenvalues.
std::vector<double> hessenberg(int n)
{
    std::vector<double> H(static_cast<std::size_t>(n) * n, 0.0);
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= std::min(n, j + 1); ++i)
            H[static_cast<std::size_t>(j - 1) * n + (i - 1)] =
                i == j ? 2.0 + i : std::sin(1.3 * i + 0.7 * j) * (i > j ? 1.5 : 0.8);
    return H;
}

TEST(HessenbergEigenpairs, StructureEigenvaluesMatchDgeevInverted)
{
    const int n = 8;
    const std::vector<double> H = hessenberg(n);
    std::vector<double> a = H, wr(n), wi(n), work(8 * n);
    const int lwork = 8 * n, one = 1;
    int info = 0;
    dgeev_("N", "N", &n, a.data(), &n, wr.data(), wi.data(), nullptr, &one, nullptr, &one, work.data(), &lwork,
           &info);
    ASSERT_EQ(info, 0);
    std::vector<std::complex<double>> ref;
    for (int i = 0; i < n; ++i) ref.push_back(1.0 / std::complex<double>(wr[i], wi[i]));
    const Pairs p = eigenpairs(H, n);
    ASSERT_EQ(p.ierr, 0);
    int complex_count = 0;
    for (double v : wi) complex_count += v != 0.0 ? 1 : 0;
    ASSERT_GT(complex_count, 0);   // the case holds a complex pair
    for (int i = 0; i < n; ++i) {
        const std::complex<double> got(p.wr[i], p.wi[i]);
        double best = 1e300;
        for (const auto& r : ref) best = std::min(best, std::abs(r - got));
        EXPECT_LT(best, 1e-12) << i;
    }
    // Order: complex pairs first (negative imaginary part leading), then
    // positive real ones ascending.
    int i = 0;
    for (; i < n && p.wi[i] != 0.0; i += 2) {
        EXPECT_LT(p.wi[i], 0.0);
        EXPECT_DOUBLE_EQ(p.wi[i + 1], -p.wi[i]);
    }
    EXPECT_EQ(i, complex_count);
    for (int k = i + 1; k < n; ++k) EXPECT_LE(p.wr[k - 1], p.wr[k]);
    // Each real column is an eigenvector of H for μ = 1/λ.
    for (int c = i; c < n; ++c) {
        const double mu = 1.0 / p.wr[c];
        for (int r = 0; r < n; ++r) {
            double hz = 0.0;
            for (int k = 0; k < n; ++k) hz += H[static_cast<std::size_t>(k) * n + r] * p.Z[static_cast<std::size_t>(c) * n + k];
            EXPECT_NEAR(hz, mu * p.Z[static_cast<std::size_t>(c) * n + r], 1e-11);
        }
    }
}

TEST(HessenbergEigenpairs, SmallAndDegenerateCases)
{
    // n = 1: the reciprocal of h(1,1), Z stays (1).
    const Pairs one = eigenpairs({4.0}, 1);
    EXPECT_EQ(one.ierr, 0);
    EXPECT_DOUBLE_EQ(one.wr[0], 0.25);
    EXPECT_DOUBLE_EQ(one.Z[0], 1.0);
    // a ± ib: the pair a/(a²+b²) ∓ i b/(a²+b²), ahead of the real value,
    // scaled so that its first-half entry is 1.
    const Pairs pair = eigenpairs({3.0, 2.0, 0.0, -2.0, 3.0, 0.0, 0.0, 0.0, 5.0}, 3);
    EXPECT_EQ(pair.ierr, 0);
    EXPECT_NEAR(pair.wr[0], 3.0 / 13.0, 1e-15);
    EXPECT_NEAR(pair.wi[0], -2.0 / 13.0, 1e-15);
    EXPECT_NEAR(pair.wi[1], 2.0 / 13.0, 1e-15);
    EXPECT_NEAR(pair.wr[2], 0.2, 1e-15);
    EXPECT_NEAR(std::abs(pair.Z[0]), 1.0, 1e-15);
    // The zero matrix: eigenvalues zero, Z the identity.
    const Pairs zero = eigenpairs(std::vector<double>(9, 0.0), 3);
    EXPECT_EQ(zero.ierr, 0);
    EXPECT_EQ(zero.wr, std::vector<double>(3, 0.0));
    EXPECT_EQ(zero.Z, (std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
}

}  // namespace
