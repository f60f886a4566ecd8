// Natural modes by the full-matrix Jacobi route, against LAPACK's dsygv and
// a single rotation.
#include <gtest/gtest.h>

#include <cmath>

#include "consolesolvers/common/member_matrices.h"
#include "consolesolvers/common/skyline.h"
#include "consolesolvers/modesolve/block_iteration.h"
#include "consolesolvers/modesolve/eigen_assembly.h"
#include "consolesolvers/modesolve/full_jacobi.h"
#include "consolesolvers/modesolve/mode_table.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "consolesolvers/tests/test_support.h"

using contest::block_iteration;
using contest::dense_mass;
using contest::m_inner;

// Each storey count runs the whole chain on one dense matrix: assemble, scale by the mass, rotate,
// transform the vectors back. The order matters, since every step takes the arrays the one before
// it filled, and s from the scaling is needed again at the end.
TEST(FullJacobi, AllModesMatchLapackDsygv)
{
    for (int storeys : {1, 3, 5}) {
        SCOPED_TRACE(storeys);
        const contest::Model m = contest::frame(1, 1, storeys, 1.0, true);
        const int n = m.parameter.n_unknown;
        std::vector<double> F(static_cast<std::size_t>(n) * n, 0.0);
        con::ASSEMBLE_DENSE_STIFFNESS_CON(Mat1<double>(F, n, n), n, m.members, m.parameter.n_member, m.stiffness);
        // Copied before the scaling, because F is handed on as working storage while dsygv needs
        // the plain stiffness.
        const std::vector<double> Kd = F;
        const std::vector<double> M = contest::diagonal_mass(m, 1);
        std::vector<double> s(n), d(n), V(static_cast<std::size_t>(n) * n), res(n), b(n), z(n), w(n);
        // Starts at -1 so that the check for 0 passes only if the scaling has set it.
        int flag = -1;
        con::SCALE_BY_MASS_CON(Mat1<double>(F, n, n), n, M, s, flag);
        ASSERT_EQ(flag, 0);
        con::FULL_JACOBI_CON(Mat1<double>(F, n, n), n, d, Mat1<double>(V, n, n), res, b, z, w);
        con::BACK_TRANSFORM_MODES_CON(Mat1<double>(V, n, n), n, M, s, flag);

        std::vector<double> lambda, Z;
        ASSERT_TRUE(contest::lapack_dsygv(n, Kd, dense_mass(m, M, 0), lambda, Z));
        const std::vector<double> Md = dense_mass(m, M, 0);
        for (int k = 0; k < n; ++k) {
            // Compared index by index, so both routes must list their eigenvalues in the same
            // ascending order.
            EXPECT_NEAR(d[k], lambda[k], 1e-9 * lambda[k]);
            const double* phi = V.data() + static_cast<std::size_t>(k) * n;
            // The product φᵀ M z is 1 in size only if both vectors are the same mode with unit
            // modal mass. The sign of a mode is arbitrary, hence the absolute value.
            EXPECT_NEAR(std::abs(m_inner(Md, n, phi, Z.data() + static_cast<std::size_t>(k) * n)), 1.0, 1e-6);
        }
    }
}

TEST(FullJacobi, EqualDiagonalTwoByTwoIsOneRotation)
{
    // Eigenvalues are 2 - 1 = 1 and 2 + 1 = 3, with vector components of size √0.5. Equal diagonal
    // terms call for a 45 degree turn, where tan 2θ = 2·1 / (2 - 2) cannot be formed.
    std::vector<double> A{2.0, 1.0, 1.0, 2.0}, d(2), V(4), res(2), b(2), z(2), w(2);
    con::FULL_JACOBI_CON(Mat1<double>(A, 2, 2), 2, d, Mat1<double>(V, 2, 2), res, b, z, w);
    EXPECT_NEAR(d[0], 1.0, 1e-15);
    EXPECT_NEAR(d[1], 3.0, 1e-15);
    EXPECT_NEAR(std::abs(V[0]), std::sqrt(0.5), 1e-15);
    EXPECT_LT(res[0], 1e-14);
}
