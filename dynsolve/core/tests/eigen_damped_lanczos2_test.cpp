// The two-sided Lanczos solver of the damped problem against LAPACK dggev
// on the 2n state pencil, the closed form of stiffness-proportional damping,
// its failure exits and the breakdown of the two-sided process.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "dynsolve/core/eigen/lanczos2_comp.h"
#include "dynsolve/core/eigen/complex_kernels.h"
#include "dynsolve/core/tests/eigen_damped_fixture.h"

namespace {

using damped_fixture::Damped;
using cplx = std::complex<double>;

struct Result {
    std::vector<double> lr, li, Phi, d_re, d_im;
    std::vector<int> index;
    std::vector<double> K;   // the unfactored stiffness, for the [G] check
    int ierr = -1;
    int nc = 0;
    cplx lambda(int m) const { return {lr[m - 1], li[m - 1]}; }
    std::vector<cplx> shape(int m, int n) const
    {
        std::vector<cplx> s(static_cast<std::size_t>(n));
        const int c = index[m - 1];
        for (int k = 0; k < n; ++k) s[k] = {Phi[(c - 1) * n + k], Phi[c * n + k]};
        return s;
    }
};

Result run_lanczos2(const Damped& d, int nmode, int nc, double epsj = 1e-8, int passes = 20)
{
    Result r;
    r.nc = nc;
    const auto& p = d.p;
    r.lr.assign(nc, 0.0);
    r.li = r.lr;
    r.d_re = r.lr;
    r.d_im = r.lr;
    r.index.assign(nc, 0);
    r.Phi.assign(static_cast<std::size_t>(p.n) * nc, 0.0);
    r.K = p.K;
    std::vector<double> K = p.K;
    const int mass_length = p.consistent ? p.n_skyline() : p.n;
    dyn::TWO_SIDED_LANCZOS_COMP(p.n, p.n_skyline(), mass_length, nc, K, p.M, d.C, p.diag, r.lr, r.li,
                      Mat1<double>(r.Phi, p.n, nc), 2 * nmode, epsj, passes, p.consistent ? 1 : 0, r.ierr, r.index,
                      r.d_re, r.d_im);
    return r;
}

TEST(TwoSidedLanczosComp, DampedModesMatchStatePencil)
{
    struct Case { int n; bool consistent; double aK, dash; int nmode, nc; };
    const Case cases[] = {
        {30, false, 0.01, 0.3, 3, 24},
        {30, true, 0.02, 0.0, 3, 24},
        {40, false, 0.0, 0.5, 4, 30},   // dashpots only: non-proportional
        {24, true, 0.0, 0.0, 2, 24},    // undamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " consistent=" << c.consistent << " aK=" << c.aK
                                        << " dash=" << c.dash);
        const Damped d = damped_fixture::damped(c.n, 3, c.consistent, c.aK, c.dash);
        const auto ref = damped_fixture::lowest_modes(d, c.nmode);
        ASSERT_EQ(static_cast<int>(ref.size()), c.nmode);
        const Result r = run_lanczos2(d, c.nmode, c.nc);
        ASSERT_EQ(r.ierr, 0);
        for (int m = 1; m <= c.nmode; ++m) {
            // The solver reports each pair by its member with Im λ < 0.
            EXPECT_NEAR(r.lambda(m).real(), ref[m - 1].real(), 1e-7 * std::abs(ref[m - 1])) << "mode " << m;
            EXPECT_NEAR(-r.lambda(m).imag(), ref[m - 1].imag(), 1e-7 * std::abs(ref[m - 1])) << "mode " << m;
            EXPECT_LT(damped_fixture::mode_residual(d, r.lambda(m), r.shape(m, c.n)), 1e-6) << "mode " << m;
            if (c.aK == 0.0 && c.dash == 0.0) {
                EXPECT_NEAR(r.lambda(m).real(), 0.0, 1e-9 * std::abs(r.lambda(m)));
            }
        }
    }
}

TEST(TwoSidedLanczosComp, StiffnessProportionalDampingFollowsClosedForm)
{
    // C = aK K: each undamped mode ω keeps its shape and gets
    // λ = −ζω ± iω√(1 − ζ²) with ζ = aK ω / 2.
    const double aK = 0.03;
    const Damped d = damped_fixture::damped(36, 4, false, aK, 0.0);
    const std::vector<double> w2 = eigen_fixture::reference(d.p);
    const Result r = run_lanczos2(d, 3, 30);
    ASSERT_EQ(r.ierr, 0);
    for (int m = 1; m <= 3; ++m) {
        const double omega = std::sqrt(w2[m - 1]), zeta = aK * omega / 2.0;
        const cplx expect(-zeta * omega, -omega * std::sqrt(1.0 - zeta * zeta));
        EXPECT_NEAR(std::abs(r.lambda(m) - expect), 0.0, 1e-7 * omega) << "mode " << m;
    }
}

TEST(TwoSidedLanczosComp, DiagonalFormsGiveTheEigenvalues)
{
    // g_mm / d_mm = −λ_m for an exact mode, with [G] formed in the test from
    // the returned shapes and the d_mm the solver returned.
    const Damped d = damped_fixture::damped(20, 2, true, 0.01, 0.2);
    const Result r = run_lanczos2(d, 2, 16);
    ASSERT_EQ(r.ierr, 0);
    const int n = d.p.n;
    std::vector<double> w1(n), w2(n);
    for (int m = 1; m <= 2; ++m) {
        const auto phi = r.shape(m, n);
        std::vector<double> pr(n), pi(n), vr(n), vi(n);
        for (int k = 0; k < n; ++k) {
            const cplx v = r.lambda(m) * phi[k];
            pr[k] = phi[k].real();
            pi[k] = phi[k].imag();
            vr[k] = v.real();
            vi[k] = v.imag();
        }
        double gr = 0, gi = 0, qr = 0, qi = 0;
        dyn::STATE_FORM_G(gr, gi, pr, pi, vr, vi, pr, pi, vr, vi, r.K, d.p.M, w1, w2, 0, d.p.diag, n, 1);
        dyn::COMPLEX_DIVIDE(qr, qi, r.d_re[m - 1], r.d_im[m - 1], gr, gi);
        EXPECT_NEAR(qr, -r.lambda(m).real(), 1e-6 * std::abs(r.lambda(m))) << "mode " << m;
        EXPECT_NEAR(qi, -r.lambda(m).imag(), 1e-6 * std::abs(r.lambda(m))) << "mode " << m;
    }
}

TEST(TwoSidedLanczosComp, FailuresAreReported)
{
    struct Case { const char* what; int nmode, nc; double epsj; int passes; int ierr; const char* line; };
    const Case cases[] = {
        {"more vectors than masses", 1, 8, 1e-10, 5, 1, " STOP, NC IS LAGER THEN THE NUMBER "},
        {"a tolerance no pass meets", 2, 4, 1e-300, 1, 1, " エラー：収束しませんでした    1    0"},
        {"a singular stiffness", 1, 4, 1e-10, 5, 1, " 剛性行列の分解エラー "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Damped d = damped_fixture::damped(12, 2, false, 0.01, 0.1);
        if (c.nc == 8)
            for (int k = 6; k < 12; ++k) d.p.M[k] = 0.0;   // six masses, eight vectors
        if (c.what[2] == 's') {                              // "a singular stiffness": a free end
            std::fill(d.p.K.begin(), d.p.K.end(), 0.0);
        }
        damped_fixture::CapturedLog log;
        const Result r = run_lanczos2(d, c.nmode, c.nc, c.epsj, c.passes);
        const auto lines = log.lines();
        EXPECT_EQ(r.ierr, c.ierr);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const std::string& l) { return l.rfind(c.line, 0) == 0; }));
    }
}

TEST(TwoSidedLanczosComp, BreakdownIsReportedNotDividedThrough)
{
    // Four equal, uncoupled, undamped unknowns (K = M = I): the all-ones
    // start pair spans an invariant plane of the operator, so the third
    // right vector vanishes exactly and γ_2 = 0.
    Damped d;
    d.p.n = 4;
    for (int j = 1; j <= 4; ++j) {
        d.p.K.push_back(1.0);
        d.p.diag.push_back(j);
        d.p.M.push_back(1.0);
        d.C.push_back(0.0);
    }
    damped_fixture::CapturedLog log;
    const Result r = run_lanczos2(d, 1, 4);
    const auto lines = log.lines();
    EXPECT_EQ(r.ierr, dyn::LANCZOS2_BREAKDOWN);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l == " エラー：双ランチョス法の過程が破綻しました    1    2";
    }));
    for (double v : r.lr) EXPECT_TRUE(std::isfinite(v));
}

TEST(TwoSidedLanczosComp, LogsItsStartAndItsModeTable)
{
    const Damped d = damped_fixture::damped(10, 2, false, 0.01, 0.1);
    damped_fixture::CapturedLog log;
    const Result r = run_lanczos2(d, 1, 8);
    const auto lines = log.lines();
    ASSERT_EQ(r.ierr, 0);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], " Two-sided lanczos comp in");
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l == "モード数：       1"; }));
    EXPECT_EQ(lines.back().substr(0, 8), "       1");   // the g/d line of the one mode
}

}  // namespace
