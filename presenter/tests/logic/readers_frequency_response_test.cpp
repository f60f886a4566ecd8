// The frequency response by complex modes against closed forms: one mode
// worked by hand, and two modes (one of them turned by a complex factor)
// against a direct complex solve of (K − ω²M + iωC) x = f built here; the
// whole path from the C_Eign writer and a mass file for an earthquake load.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "display/display_case.h"
#include "presenter/shell/frequency_response.h"
#include "structure/eigen/complex_mode_tables.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace {

using cd = std::complex<double>;

TEST(FrequencyResponse, OneModeAsWorkedByHand)
{
    const std::vector<double> lr{-0.1}, li{2.0}, dr{1.0}, di{0.0};
    std::vector<double> sr(6, 0.0), si(6, 0.0), load(6, 0.0);
    sr[0] = 1.0;     // shape component 1 at the output and at the load
    load[0] = 1.0;   // point load of amplitude 1
    const dynview::ComplexModes m{1, 1, lr, li, sr, si, dr, di};
    std::vector<double> H(2), phase(2), T(2);
    int c = 1, status = -1;
    dynview::COMPLEX_MODE_RESPONSE(m, load, 1, 1, 3.141592f, 3.141592f, 1, c, H, phase, T, status);
    ASSERT_EQ(status, 0);
    // H = 1/0.1 + 1/(0.1 + 4i) = 10.00625 − 0.24984i at ω = 2.
    EXPECT_NEAR(H[0], 10.00936, 5e-5);
    EXPECT_NEAR(phase[0], -1.54583, 5e-5);

    std::vector<double> H11(11), P11(11), T11(11);
    c = 5;   // more than the file holds: lowered to its one mode
    dynview::COMPLEX_MODE_RESPONSE(m, load, 1, 1, 0.1f, 1.1f, 10, c, H11, P11, T11, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(c, 1);
    for (int j = 0; j <= 10; ++j) EXPECT_NEAR(T11[std::size_t(j)], 0.1 * (j + 1), 1e-6);
    for (const int r : {0, 2}) {   // outputs outside the model refused
        dynview::COMPLEX_MODE_RESPONSE(m, load, r, 1, 0.1f, 1.1f, 10, c, H11, P11, T11, status);
        EXPECT_EQ(status, 2);
    }
}

// Two masses on springs: M = I, K = k[[2, −1], [−1, 2]], C = αM + βK. Modes
// φ1 = (1, 1)/√2, φ2 = (1, −1)/√2 with ω² = k, 3k; each complex mode's
// factor is φᵀ(2λM + C)φ = 2λ + α + βω².
struct TwoMasses {
    double k = 100.0, alpha = 0.5, beta = 0.002;
    std::array<double, 2> w2{100.0, 300.0};
    std::vector<double> lr, li, sr, si, dr, di;
    TwoMasses()
    {
        const double s = 1.0 / std::sqrt(2.0);
        const std::array<std::array<double, 2>, 2> phi{{{s, s}, {s, -s}}};
        const std::array<cd, 2> turn{cd(1.0, 0.0), std::polar(1.0, 0.7)};   // mode 2 turned by e^{0.7i}
        sr.assign(2 * 2 * 6, 0.0);
        si = sr;
        for (int i = 0; i < 2; ++i) {
            const double w = std::sqrt(w2[std::size_t(i)]), c = alpha + beta * w2[std::size_t(i)];
            const double zeta = c / (2.0 * w);
            const cd lambda(-zeta * w, w * std::sqrt(1.0 - zeta * zeta));
            const cd t = turn[std::size_t(i)];
            const cd d = (2.0 * lambda + c) * t * t;
            lr.push_back(lambda.real());
            li.push_back(lambda.imag());
            dr.push_back(d.real());
            di.push_back(d.imag());
            for (int node = 0; node < 2; ++node) {
                const cd v = phi[std::size_t(i)][std::size_t(node)] * t;
                sr[std::size_t((i * 2 + node) * 6)] = v.real();   // x of the node
                si[std::size_t((i * 2 + node) * 6)] = v.imag();
            }
        }
    }
    // x(r) of (K − ω²M + iωC) x = f by Cramer's rule.
    cd direct(double w, std::array<double, 2> f, int r) const
    {
        const double K[2][2] = {{2 * k, -k}, {-k, 2 * k}};
        cd A[2][2];
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                A[i][j] = K[i][j] - (i == j ? w * w : 0.0) + cd(0.0, w) * (alpha * (i == j) + beta * K[i][j]);
        const cd det = A[0][0] * A[1][1] - A[0][1] * A[1][0];
        return r == 1 ? (f[0] * A[1][1] - A[0][1] * f[1]) / det : (A[0][0] * f[1] - f[0] * A[1][0]) / det;
    }
};

TEST(FrequencyResponse, TwoModesMatchTheDirectComplexSolve)
{
    const TwoMasses s;
    const dynview::ComplexModes m{2, 2, s.lr, s.li, s.sr, s.si, s.dr, s.di};
    std::vector<double> load(12, 0.0);
    load[6] = 3.0;   // 3 at node 2, x
    const int n = 40;
    std::vector<double> H(n + 1), phase(n + 1), T(n + 1);
    int c = 2, status = -1;
    dynview::COMPLEX_MODE_RESPONSE(m, load, 1, 1, 0.2f, 1.0f, n, c, H, phase, T, status);
    ASSERT_EQ(status, 0);
    for (int j = 0; j <= n; ++j) {
        const double w = double(6.283184f / float(T[std::size_t(j)]));
        const cd x = s.direct(w, {0.0, 3.0}, 1);
        SCOPED_TRACE(T[std::size_t(j)]);
        EXPECT_NEAR(H[std::size_t(j)], std::abs(x), 1e-9 * std::abs(x) + 1e-15);
        EXPECT_NEAR(phase[std::size_t(j)], std::atan(x.real() / x.imag()), 1e-7);
    }
}

struct Files : testing::Test {
    testkit::TempDir dir;
    void TearDown() override { recio::close_all(); }
};

TEST_F(Files, EarthquakeLoadFromTheMassFileThroughTheWrittenModes)
{
    const TwoMasses s;
    // C_Eign as the damped eigenvalue analysis writes it: node k's x is unknown k.
    dyn::ParameterC par;
    par.node = 2;
    par.n_unknown = 2;
    dyn::EigenRecord eig;
    eig.NMODE = 2;
    Array1<dyn::NodeData> nodes(2);
    nodes(1).dof(1) = 1;
    nodes(2).dof(1) = 2;
    std::vector<double> vectors(2 * 4);   // rows = unknowns, columns re, im of each mode
    for (int i = 0; i < 2; ++i)
        for (int node = 0; node < 2; ++node) {
            vectors[std::size_t((2 * i) * 2 + node)] = s.sr[std::size_t((i * 2 + node) * 6)];
            vectors[std::size_t((2 * i + 1) * 2 + node)] = s.si[std::size_t((i * 2 + node) * 6)];
        }
    recio::open(41, dir.file("C_Eign"), {recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false});
    dyn::MODE_TABLE_COMPLEX_PAIRS(2, par, eig, nodes, s.lr, s.li, Mat1<const double>(vectors, 2, 4), s.dr, s.di, 1, 41);
    recio::close(41);
    // Masses 2 and 0.5 (weights in the mass file), the first node listed last.
    testkit::write_file(dir.file("mass.dat"), "2\n2 0.0 490.0\n1 0.0 1960.0\n");

    dyn::ResultCase files;
    files.set(dyn::RESULT_C_EIGN, dir.file("C_Eign"));
    dyn::disp::DisplayCase c;
    c.folder = dir.folder();
    c.names[dyn::disp::KIND_MASS - 1] = "mass.dat" + std::string(42, ' ');
    c.input_flags[dyn::disp::KIND_MASS - 1] = 1;
    const int n = 8;
    std::vector<double> H(n + 1), phase(n + 1), T(n + 1);
    int used = 9, status = -1;
    dynview::FREQUENCY_RESPONSE(files, c, status, H, phase, T, 1.5f, n, 2, 1, 0, 1, 2, 0.2f, 1.0f, used);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(used, 2);
    for (int j = 0; j <= n; ++j) {
        const double w = double(6.283184f / float(T[std::size_t(j)]));
        // The inertia forces m A: 2·1.5 at node 1, 0.5·1.5 at node 2; the
        // modes carry 8 digits on file.
        const cd x = s.direct(w, {3.0, 0.75}, 2);
        EXPECT_NEAR(H[std::size_t(j)], std::abs(x), 1e-6 * std::abs(x));
    }

    // Refusals: the output arrays stay as they were.
    const std::vector<double> before = H;
    c.input_flags[dyn::disp::KIND_MASS - 1] = 0;
    dynview::FREQUENCY_RESPONSE(files, c, status, H, phase, T, 1.5f, n, 2, 1, 0, 1, 2, 0.2f, 1.0f, used);
    EXPECT_EQ(status, 1);   // the mass file not listed for input
    testkit::write_file(dir.file("mass.dat"), "2\n2 0.0 490.0\n1 0.0 x\n");
    c.input_flags[dyn::disp::KIND_MASS - 1] = 1;
    dynview::FREQUENCY_RESPONSE(files, c, status, H, phase, T, 1.5f, n, 2, 1, 0, 1, 2, 0.2f, 1.0f, used);
    EXPECT_EQ(status, 1);   // a read error in the mass file
    dynview::FREQUENCY_RESPONSE(files, c, status, H, phase, T, 1.5f, n, 2, 1, 3, 1, 1, 0.2f, 1.0f, used);
    EXPECT_EQ(status, 2);   // a point load at node 3 of two
    files.flag_a[dyn::RESULT_C_EIGN - 1] = 0;
    dynview::FREQUENCY_RESPONSE(files, c, status, H, phase, T, 1.5f, n, 2, 1, 1, 1, 1, 0.2f, 1.0f, used);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(H, before);
}

TEST(MaxAbsDouble, LargestMagnitudeOfTheFirstCount)
{
    const std::vector<double> v{1.0, -4.5, 3.0, -9.0};
    float r = -1.0f;
    dynview::MAX_ABS_DOUBLE(r, v, 3);
    EXPECT_EQ(r, 4.5f);
    dynview::MAX_ABS_DOUBLE(r, v, 0);
    EXPECT_EQ(r, 0.0f);
}

}  // namespace
