// The dense path: mass scaling and the cyclic Jacobi solution.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "structure/eigen/dense_path.h"

namespace {

// Two x translations of mass m on springs k (ground) and k (between):
// K = [[2k, −k], [−k, k]], λ = (3 ∓ √5)/2 k/m, each φ = D y with φᵀ M φ = 1.
TEST(DensePath, TwoMassChainMatchesClosedForm)
{
    const double k = 250.0, m = 4.0;
    std::vector<double> C{2 * k, -k, -k, k}, mass{m, m}, d(2), lam(2), V(4), r(2), b(2), z(2), w(2);
    int flag = -1, converged = -1;
    dyn::MASS_SCALE_MATRIX(Mat1<double>(C, 2, 2), 2, mass, d, flag);
    ASSERT_EQ(flag, 0);
    dyn::JACOBI_DENSE_EIGEN(Mat1<double>(C, 2, 2), 2, lam, Mat1<double>(V, 2, 2), r, b, z, w, converged);
    ASSERT_EQ(converged, 1);
    dyn::MASS_SCALE_VECTORS(Mat1<double>(V, 2, 2), 2, mass, d, flag);
    EXPECT_NEAR(lam[0], (3.0 - std::sqrt(5.0)) / 2.0 * k / m, 1e-12 * k / m);   // 0.381966 k/m
    EXPECT_NEAR(lam[1], (3.0 + std::sqrt(5.0)) / 2.0 * k / m, 1e-12 * k / m);   // 2.618034 k/m
    for (int j = 0; j < 2; ++j) EXPECT_NEAR(m * (V[2 * j] * V[2 * j] + V[2 * j + 1] * V[2 * j + 1]), 1.0, 1e-12);
}

TEST(DensePath, ZeroOrNegativeMassIsFlagged)
{
    struct Case { std::vector<double> mass; int flag; };
    const Case cases[] = {{{1.0, 2.0, 3.0}, 0}, {{1.0, 0.0, 3.0}, 1}, {{1.0, 2.0, -1.0}, 1}};
    for (const Case& c : cases) {
        std::vector<double> C(9, 1.0), d(3);
        int flag = -1;
        dyn::MASS_SCALE_MATRIX(Mat1<double>(C, 3, 3), 3, c.mass, d, flag);
        EXPECT_EQ(flag, c.flag);
        if (flag == 1) { EXPECT_EQ(C, std::vector<double>(9, 1.0)); }   // C unchanged
    }
}

TEST(DensePath, JacobiEdgeCases)
{
    // A diagonal matrix: sorted ascending with V a permutation.
    std::vector<double> A{3.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 2.0}, d(3), V(9), r(3), b(3), z(3), w(3);
    int converged = -1;
    dyn::JACOBI_DENSE_EIGEN(Mat1<double>(A, 3, 3), 3, d, Mat1<double>(V, 3, 3), r, b, z, w, converged);
    EXPECT_EQ(converged, 1);
    EXPECT_EQ(d, (std::vector<double>{1.0, 2.0, 3.0}));
    EXPECT_EQ(V, (std::vector<double>{0, 1, 0, 0, 0, 1, 1, 0, 0}));
    // n = 1.
    std::vector<double> a1{7.5}, d1(1), v1(1), r1(1), b1(1), z1(1), w1(1);
    dyn::JACOBI_DENSE_EIGEN(Mat1<double>(a1, 1, 1), 1, d1, Mat1<double>(v1, 1, 1), r1, b1, z1, w1, converged);
    EXPECT_EQ(d1[0], 7.5);
    EXPECT_EQ(v1[0], 1.0);
}

TEST(DensePath, AssemblyAndNodeMass)
{
    Array1<dyn::MemberData> members(1);
    Array1<dyn::MemberMatrix> mats(1);
    for (int i = 1; i <= 12; ++i) members(1).end_unknown(i) = 0;
    members(1).end_unknown(1) = 1;
    members(1).end_unknown(7) = 2;
    mats(1)(1, 1) = mats(1)(7, 7) = 5.0;
    mats(1)(1, 7) = mats(1)(7, 1) = -5.0;
    std::vector<double> C(4, 0.0);
    dyn::ASSEMBLE_DENSE_STIFFNESS(Mat1<double>(C, 2, 2), 2, members, 1, mats);
    EXPECT_EQ(C, (std::vector<double>{5.0, -5.0, -5.0, 5.0}));

    Array1<dyn::NodeData> nodes(2);
    nodes(1).dof(1) = 1;   // x of node 1
    nodes(2).dof(1) = 2;   // x of node 2; y, z, rotations without an equation
    std::vector<double> masses{1.0, 3.0, 2.0, 0.0}, m(2, 0.0);
    dyn::ADD_NODE_MASS_VECTOR(2, m, nodes, 2, masses);
    EXPECT_EQ(m, (std::vector<double>{3.0, 0.0}));   // segment 2 of each node
}

}  // namespace
