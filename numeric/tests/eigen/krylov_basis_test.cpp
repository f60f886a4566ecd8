// The orthogonalisation of a Krylov basis against a basis known in closed
// form: the sine vectors sin(i k π / (n + 1)), orthonormal after scaling by
// √(2 / (n + 1)). A vector built from them has known coefficients and a
// known remainder, and the result must stay orthogonal to the basis even
// when almost all of the vector cancels.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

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

}  // namespace
