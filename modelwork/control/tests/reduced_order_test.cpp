// The modal reduced-order model against a three-storey shear frame solved
// here by LAPACK dsygv (K phi = lambda M phi): the normalised adopted modes
// satisfy Phi^T M Phi = I and Phi^T K Phi = diag(lambda) whatever scale
// they come in; the state-equation terms, sensor and input matrices against
// hand values; out-of-range nodes refused.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "modelwork/control/reduced_order.h"

extern "C" void dsygv_(const int* itype, const char* jobz, const char* uplo, const int* n, double* a,
                       const int* lda, double* b, const int* ldb, double* w, double* work,
                       const int* lwork, int* info);

namespace {

using namespace mw;

// Storey masses and stiffnesses of a shear frame moving in Y.
const std::vector<double> storey_mass = {2.0, 1.5, 1.0};
const std::vector<double> storey_k = {400.0, 300.0, 200.0};

std::vector<double> stiffness()
{
    const int n = 3;
    std::vector<double> K(9, 0.0);
    for (int s = 0; s < n; ++s) {
        K[static_cast<size_t>(s * n + s)] += storey_k[static_cast<size_t>(s)];
        if (s + 1 < n) {
            K[static_cast<size_t>(s * n + s)] += storey_k[static_cast<size_t>(s + 1)];
            K[static_cast<size_t>(s * n + s + 1)] -= storey_k[static_cast<size_t>(s + 1)];
            K[static_cast<size_t>((s + 1) * n + s)] -= storey_k[static_cast<size_t>(s + 1)];
        }
    }
    return K;
}

struct Modes { std::vector<double> lambda, vectors; };

Modes solve_modes()
{
    const int n = 3, itype = 1, lwork = 64;
    std::vector<double> A = stiffness(), B(9, 0.0), w(3), work(64);
    for (int i = 0; i < n; ++i) B[static_cast<size_t>(i * n + i)] = storey_mass[static_cast<size_t>(i)];
    int info = 0;
    dsygv_(&itype, "V", "U", &n, A.data(), &n, B.data(), &n, w.data(), work.data(), &lwork, &info);
    EXPECT_EQ(info, 0);
    return {w, A};
}

// Adopted modes 1 and 3 as the model holds them: Y translations of nodes
// 1..3 in a 9 x 2 matrix, scaled arbitrarily (dsygv's scaling is undone).
std::vector<double> adopted_phi(const Modes& m)
{
    std::vector<double> phi(18, 0.0);
    const int adopted[2] = {0, 2};
    const double scale[2] = {7.5, -0.2};
    for (int k = 0; k < 2; ++k)
        for (int node = 0; node < 3; ++node)
            phi[static_cast<size_t>(k * 9 + 3 * node + 1)] =
                scale[k] * m.vectors[static_cast<size_t>(adopted[k] * 3 + node)];
    return phi;
}

TEST(ReducedOrder, NormalisedModesAreMassOrthonormal)
{
    const Modes m = solve_modes();
    std::vector<double> phi = adopted_phi(m);
    std::vector<int> unscaled;
    int status = -1;
    normalise_modes(phi, 2, storey_mass, unscaled, status);
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(unscaled.empty());
    const std::vector<double> K = stiffness();
    const double lambda[2] = {m.lambda[0], m.lambda[2]};
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            double mm = 0, kk = 0;
            for (int i = 0; i < 3; ++i) {
                const double pa = phi[static_cast<size_t>(a * 9 + 3 * i + 1)];
                mm += pa * storey_mass[static_cast<size_t>(i)] * phi[static_cast<size_t>(b * 9 + 3 * i + 1)];
                for (int j = 0; j < 3; ++j)
                    kk += pa * K[static_cast<size_t>(j * 3 + i)] * phi[static_cast<size_t>(b * 9 + 3 * j + 1)];
            }
            EXPECT_NEAR(mm, a == b ? 1.0 : 0.0, 1e-12) << a << b;
            EXPECT_NEAR(kk, a == b ? lambda[a] : 0.0, 1e-9 * lambda[1]) << a << b;
        }
}

// A node of no weight counts for nothing; a mode moving no mass is left as
// read and reported, not divided by zero.
TEST(ReducedOrder, ZeroMassNodesAndColumns)
{
    const std::vector<double> mass = {0.0, 4.0};
    std::vector<double> phi = {5, 0, 0, 0, 3, 4,    // mode 1: node 2 moves 5 in Y-Z
                               2, 0, 0, 0, 0, 0};   // mode 2: only the weightless node moves
    std::vector<int> unscaled;
    int status = -1;
    normalise_modes(phi, 2, mass, unscaled, status);
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(phi[4], 3 / 10.0, 1e-15);
    EXPECT_NEAR(phi[5], 4 / 10.0, 1e-15);
    ASSERT_EQ(unscaled, std::vector<int>{1});
    EXPECT_EQ(phi[6], 2.0);
    std::vector<double> wrong(5, 1.0);
    normalise_modes(wrong, 2, mass, unscaled, status);
    EXPECT_EQ(status, 1);
}

TEST(ReducedOrder, StateEquationTerms)
{
    const double omega[3] = {3.0, 7.0, 12.0}, h[3] = {0.02, 0.03, 0.05};
    std::vector<double> lambda, C, Kc, Cc;
    for (int i = 0; i < 3; ++i) {
        lambda.push_back(omega[i] * omega[i]);
        C.push_back(2 * h[i] * omega[i]);
    }
    state_equation_terms(lambda, C, Kc, Cc);
    ASSERT_EQ(Kc.size(), 9u);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(Kc[static_cast<size_t>(j * 3 + i)], i == j ? -omega[i] * omega[i] : 0.0);
            EXPECT_EQ(Cc[static_cast<size_t>(j * 3 + i)], i == j ? -2 * h[i] * omega[i] : 0.0);
        }
}

TEST(ReducedOrder, SensorAndInputMatrices)
{
    // Two nodes, one mode: node 1 moves (1, 2, 0), node 2 moves (4, 6, 1).
    const std::vector<double> phi = {1, 2, 0, 4, 6, 1};
    const std::vector<double> mass = {0.0, 2.0};
    int status = -1;
    const std::vector<Sensor> sensors = {{2, 2}, {1, 1}};
    const std::vector<double> s = sensor_mode_matrix(phi, 1, mass, sensors, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(s, (std::vector<double>{12.0, 0.0}));  // the weightless node reads 0

    // A brace from node 1 to node 2 along (0.6, 0.8, 0): (3, 4, 1) . e = 5.
    const std::vector<ControllerEnds> ends = {{1, 2}};
    const std::vector<double> R = {0.6, 0.8, 0.0};
    const std::vector<double> kb = modal_input_matrix(phi, 1, 2, ends, R, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(kb.size(), 1u);
    EXPECT_NEAR(kb[0], 5.0, 1e-15);

    // Node numbers from the tables are checked before they index anything.
    for (const Sensor& bad : {Sensor{3, 1}, Sensor{0, 1}, Sensor{1, 4}}) {
        const std::vector<Sensor> one = {bad};
        EXPECT_TRUE(sensor_mode_matrix(phi, 1, mass, one, status).empty());
        EXPECT_EQ(status, 1);
    }
    const std::vector<ControllerEnds> bad_ends = {{1, 3}};
    EXPECT_TRUE(modal_input_matrix(phi, 1, 2, bad_ends, R, status).empty());
    EXPECT_EQ(status, 1);
}

} // namespace
