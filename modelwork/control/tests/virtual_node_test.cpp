// The virtual-node model against LAPACK dsygv: the mass and stiffness it
// builds (M = diag of the lumped masses once the shapes are orthogonal,
// K from the -M^-1 K block) have exactly the adopted eigenvalues, and the
// damping block is beta times the stiffness block; the refusals.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "modelwork/control/virtual_node.h"

extern "C" void dsygv_(const int* itype, const char* jobz, const char* uplo, const int* n, double* a,
                       const int* lda, double* b, const int* ldb, double* w, double* work,
                       const int* lwork, int* info);

namespace {

using namespace mw;

TEST(VirtualNodeModel, BlocksCarryTheAdoptedEigenvalues)
{
    const int n = 3;
    std::vector<double> masses = {1.0, 1.5, 2.0};
    const std::vector<double> lambda = {4.0, 25.0, 81.0};
    // Shapes of a three-storey frame, not orthogonal in any mass.
    std::vector<double> phi = {0.3, 0.7, 1.0,  0.9, 0.6, -0.8,  1.0, -0.9, 0.4};
    std::vector<double> K, C;
    int result = -1;
    MAKE_VIRTUAL_NODE_MODEL(n, masses, lambda, 0.01, phi, K, C, result);
    ASSERT_EQ(result, 0);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(phi[static_cast<size_t>(i * 4)], 1.0, 1e-12);

    // Rebuild M and K and solve K x = w M x.
    std::vector<double> Kf(9), Mf(9, 0.0), w(3), work(64);
    for (int i = 0; i < n; ++i) {
        Mf[static_cast<size_t>(i * 4)] = masses[static_cast<size_t>(i)];
        for (int j = 0; j < n; ++j)
            Kf[static_cast<size_t>(j * 3 + i)] = -K[static_cast<size_t>(j * 3 + i)] * masses[static_cast<size_t>(i)];
    }
    // K is symmetric.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            EXPECT_NEAR(Kf[static_cast<size_t>(j * 3 + i)], Kf[static_cast<size_t>(i * 3 + j)], 1e-6 * 81);
    const int itype = 1, lwork = 64;
    int info = 0;
    dsygv_(&itype, "N", "U", &n, Kf.data(), &n, Mf.data(), &n, w.data(), work.data(), &lwork, &info);
    ASSERT_EQ(info, 0);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(w[static_cast<size_t>(i)], lambda[static_cast<size_t>(i)], 1e-5 * 81);
    for (size_t k = 0; k < 9; ++k) EXPECT_NEAR(C[k], 0.01 * K[k], 1e-15);
}

TEST(VirtualNodeModel, Refusals)
{
    struct Case { const char* what; std::vector<double> masses, lambda, phi; int result; };
    const std::vector<double> ok_phi = {1, 0.5, 0.2, 1};
    const Case cases[] = {
        {"zero mass", {0, 1}, {1, 4}, ok_phi, 1},
        {"zero eigenvalue", {1, 1}, {0, 4}, ok_phi, 1},
        {"short phi", {1, 1}, {1, 4}, {1, 0.5, 0.2}, 1},
        {"dependent modes", {1, 1}, {1, 4}, {1, 2, 1, 2}, 3},
    };
    for (const Case& c : cases) {
        std::vector<double> masses = c.masses, phi = c.phi, K = {7}, C = {7};
        int result = 0;
        MAKE_VIRTUAL_NODE_MODEL(2, masses, c.lambda, 0.01, phi, K, C, result);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(K, std::vector<double>{7}) << c.what;
    }
}

} // namespace
