// The dense state pencil: its eigenvalues (LAPACK dggev) are the damped
// modes of Rayleigh damping in closed form, λ = −ζω ± iω√(1 − ζ²) with
// ζ = a_M / (2ω) + a_K ω / 2, ω from LAPACK dsygv on K and M.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <utility>
#include <vector>

#include "structure/eigen/damped_state_dense.h"
#include "structure/tests/eigen/eigen_damped_fixture.h"

namespace {

// Three unknowns: member 1 ties unknowns 1..3 at its i end (its j end is
// fixed), member 2 is a spring of 0.5 from unknown 3 (i end) to unknown 1
// (j end). Node 2 shares unknown 1 with node 1; node 3 is restrained.
struct Frame {
    Array1<dyn::MemberData> members{2};
    Array1<dyn::MemberMatrix> matrices{2};
    Array1<dyn::NodeData> nodes{3};
    std::vector<double> masses{9.0, 2.0, 9.0, 0.5, 9.0, 7.0};   // (segment 1, segment 2) per node
    std::vector<double> Kd{4.5, -1, -0.5, -1, 3, -1, -0.5, -1, 2.5};
    std::vector<double> Md{2.5, 0, 0, 0, 2, 0, 0, 0, 2};
    Frame()
    {
        const double S[3][3] = {{4, -1, 0}, {-1, 3, -1}, {0, -1, 2}};
        for (int i = 1; i <= 12; ++i)
            for (int j = 1; j <= 12; ++j) matrices(1)(i, j) = i <= 3 && j <= 3 ? S[i - 1][j - 1] : 100.0 + i + j;
        for (int i = 1; i <= 3; ++i) members(1).end_unknown(i) = i;
        members(2).end_unknown(1) = 3;
        members(2).end_unknown(7) = 1;
        matrices(2)(1, 1) = matrices(2)(7, 7) = 0.5;
        matrices(2)(1, 7) = matrices(2)(7, 1) = -0.5;
        for (int d = 1; d <= 3; ++d) nodes(1).dof(d) = d;
        nodes(2).dof(1) = 1;
        nodes(2).dof(4) = 2;   // a rotation carries no mass
    }
};

// The modes with Im λ > 0, by Im λ.
std::vector<std::complex<double>> pencil_modes(std::vector<double> A, std::vector<double> B, int N)
{
    std::vector<std::complex<double>> up;
    for (const auto& l : damped_fixture::pencil_eigenvalues(std::move(A), std::move(B), N))
        if (l.imag() > 0.0) up.push_back(l);
    std::sort(up.begin(), up.end(), [](auto a, auto b) { return a.imag() < b.imag(); });
    return up;
}

TEST(DampedStateDense, PencilGivesRayleighDampedModes)
{
    struct Case { double aM, aK; };
    for (const Case c : {Case{0.05, 0.02}, Case{0.0, 0.0}, Case{0.2, 0.0}}) {
        SCOPED_TRACE(testing::Message() << "aM=" << c.aM << " aK=" << c.aK);
        const Frame f;
        dyn::NewmarkRecord nw;
        nw.alf2_1 = c.aM;
        nw.alf2_2 = c.aK;
        nw.alf1_1 = nw.alf1_2 = 5.0;   // segment 1 must not be read
        const int n = 3, N = 6;
        std::vector<double> A(N * N, 0.0), B(N * N, 0.0);
        dyn::DAMPED_STIFFNESS_DENSE(2, Mat1<double>(A, N, N), Mat1<double>(B, N, N), N, f.members, 2, f.matrices, nw);
        dyn::DAMPED_MASS_DENSE(2, N, n, Mat1<double>(A, N, N), Mat1<double>(B, N, N), f.nodes, 3, f.masses, nw);
        if (c.aM == 0.0 && c.aK == 0.0) {   // only the coupling blocks of B carry masses
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) EXPECT_EQ(B[j * N + i], 0.0);
        }

        eigen_fixture::Problem p;
        p.n = n;
        p.Kd = f.Kd;
        p.Md = f.Md;
        const std::vector<double> w2 = eigen_fixture::reference(p);
        ASSERT_EQ(w2.size(), 3u);
        const auto modes = pencil_modes(A, B, N);
        ASSERT_EQ(modes.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            const double omega = std::sqrt(w2[k]);
            const double zeta = c.aM / (2.0 * omega) + c.aK * omega / 2.0;
            EXPECT_NEAR(modes[k].real(), -zeta * omega, 1e-12) << "mode " << k + 1;
            EXPECT_NEAR(modes[k].imag(), omega * std::sqrt(1.0 - zeta * zeta), 1e-12) << "mode " << k + 1;
        }
    }
}

}  // namespace
