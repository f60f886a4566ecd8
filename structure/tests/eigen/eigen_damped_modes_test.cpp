// The mode report after a converged pass: converged pairs move up past an
// unconverged one, and the [D], [G] diagonals of one damped oscillator
// against the closed forms d = c + 2λm, g = k − λ²m (g/d = −λ).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "structure/eigen/damped_modes.h"
#include "structure/tests/eigen/eigen_damped_fixture.h"

namespace {

using cplx = std::complex<double>;

TEST(DampedModeReport, CompactsConvergedPairsAndFormsDiagonals)
{
    // k = 4, m = 1, c = 0.4: λ = −0.2 ± i√3.96. Pairs at columns 1, 3, 5 all
    // hold the mode (φ = 1); the check passed pairs 1 and 3 (columns 1, 5).
    const double k = 4.0, m = 1.0, c = 0.4;
    const cplx lam(-0.2, -std::sqrt(3.96));
    std::vector<double> K{k}, M{m}, C{c}, rpiv{1.0 / k};
    std::vector<int32_t> D{0, 1}, first{1};
    const dyn::DampedMatrices a{1, 1, 1, 0, K, rpiv, first, K, M, C, D};
    const int nc = 6;
    std::vector<double> wr(nc), wi(nc), Phi(nc, 0.0), W(nc, 0.0), d_re(2), d_im(2), g_re(2), g_im(2);
    for (int col = 1; col <= nc; col += 2) {
        wr[col - 1] = lam.real() + col;   // tagged by column, λ itself at column 5
        wi[col - 1] = lam.imag();
        Phi[col - 1] = 1.0;
    }
    wr[4] = lam.real();
    W[4] = lam.real();
    W[5] = lam.imag();
    std::vector<int> index{1, 0, 0, 0, 1, 0};
    damped_fixture::CapturedLog log;
    dyn::damped_mode_report(a, nc, 2, wr, wi, Mat1<const double>(Phi, 1, nc), Mat1<const double>(W, 1, nc), index,
                            d_re, d_im, g_re, g_im);
    const auto lines = log.lines();
    EXPECT_EQ(index[0], 1);
    EXPECT_EQ(index[1], 5);
    EXPECT_EQ(wr[0], lam.real() + 1);
    EXPECT_EQ(wr[1], lam.real());
    EXPECT_EQ(wi[1], lam.imag());
    const cplx d = c + 2.0 * lam * m, g = k - lam * lam * m;
    EXPECT_NEAR(d_re[1], d.real(), 1e-14);
    EXPECT_NEAR(d_im[1], d.imag(), 1e-14);
    EXPECT_NEAR(g_re[1], g.real(), 1e-13);
    EXPECT_NEAR(g_im[1], g.imag(), 1e-13);
    EXPECT_NEAR(std::abs(g / d + lam), 0.0, 1e-14);
    // Mode table: head, column heads, modes 1 and 2; [D] and [G]: two empty
    // lines, title, column heads, 2 x 2 lines each; g/d: two empty lines,
    // title, column heads, 2 lines.
    const auto head = std::find(lines.begin(), lines.end(), "モード数：       2");
    ASSERT_NE(head, lines.end());
    EXPECT_EQ(head[2].substr(0, 10), "         1");
    EXPECT_EQ(head[3].substr(0, 10), "         2");
    EXPECT_EQ(lines.end() - head, (2 + 2) + 2 * (4 + 4) + (4 + 2));
}

}  // namespace
