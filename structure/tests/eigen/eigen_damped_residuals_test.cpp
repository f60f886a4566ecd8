// Residual listings of complex eigenpairs: the quadratic residual vanishes
// for the closed-form modes of one damped oscillator and equals
// (λ²m + λc + k)x for any other λ; the listings' lines.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "structure/eigen/complex_residuals.h"
#include "structure/tests/eigen/eigen_damped_fixture.h"

namespace {

using cplx = std::complex<double>;

TEST(QuadraticResidual, OneOscillator)
{
    // k = 4, m = 1, c = 0.4: λ = −0.2 ± i√3.96. Pair 1 an exact mode, pair 2
    // a wrong λ = 1 + i with x = 2 − i.
    const double k = 4.0, m = 1.0, c = 0.4;
    const cplx exact(-0.2, -std::sqrt(3.96)), wrong(1.0, 1.0), x2(2.0, -1.0);
    std::vector<double> K{k}, M{m}, C{c}, wr{exact.real(), 0, wrong.real(), 0}, wi{exact.imag(), 0, wrong.imag(), 0};
    const cplx y1 = exact, y2 = wrong * x2;
    std::vector<double> X{1, 0, x2.real(), x2.imag()}, Y{y1.real(), y1.imag(), y2.real(), y2.imag()}, out(4, 9.0);
    std::vector<int32_t> D{0, 1};
    dyn::QUADRATIC_RESIDUAL(1, 0, 4, D, K, M, C, Mat1<double>(out, 1, 4), Mat1<const double>(X, 1, 4),
                            Mat1<const double>(Y, 1, 4), wr, wi, 0);
    EXPECT_NEAR(std::abs(cplx(out[0], out[1])), 0.0, 1e-14);
    const cplx r = (wrong * wrong * m + wrong * c + k) * x2;
    EXPECT_NEAR(out[2], r.real(), 1e-14);
    EXPECT_NEAR(out[3], r.imag(), 1e-14);
}

TEST(ResidualListings, LinesAndValues)
{
    damped_fixture::CapturedLog log;
    std::vector<double> ar{1.5, -2.0}, ai{0.5, 1.0}, rr(2), ri(2);
    dyn::RESIDUAL_LISTING(3, 0, 2, ar, ai, ar, ai, rr, ri);   // Ay = λBy
    std::vector<double> x0(2, 0.0), B{2.0, 2.0}, u{3.0, 0.0}, v{0.0, 4.0}, w(2);
    std::vector<int32_t> D{0, 1, 2};
    dyn::RESIDUAL_NORM_EPS(x0, x0, 0, 0, B, 0, u, v, w, D, 2);   // x = 0: |u| = 3, |v| = 4
    const auto lines = log.lines();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(rr[i], 0.0);
        EXPECT_EQ(ri[i], 0.0);
    }
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], "モード番号   3");
    EXPECT_EQ(lines[2].size(), 100u);
    EXPECT_EQ(lines[3].substr(0, 4), "   1");
    EXPECT_EQ(lines[3].substr(68), "    0.000000E+00    0.000000E+00");
    EXPECT_EQ(lines[5], " eps        0.30000E+01       0.40000E+01");
}

}  // namespace
