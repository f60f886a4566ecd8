// The tuned mass damper design against independent references: Den
// Hartog's fixed points and equal peaks for the single damper, and a direct
// complex solve of the 2-DOF and (N + 1)-DOF equations of motion written
// here for the responses; the refusals that keep infinite values out.
#include <cmath>
#include <complex>
#include <vector>

#include <gtest/gtest.h>

#include "modelwork/control/tmd_design.h"

namespace {

using namespace mw;
using cplx = std::complex<double>;
constexpr double pi = 3.14159265358979323846;

// Solves A x = b by Gaussian elimination with partial pivoting.
std::vector<cplx> solve(std::vector<std::vector<cplx>> a, std::vector<cplx> b)
{
    const size_t n = b.size();
    for (size_t c = 0; c < n; ++c) {
        size_t p = c;
        for (size_t r = c + 1; r < n; ++r)
            if (std::abs(a[r][c]) > std::abs(a[p][c])) p = r;
        std::swap(a[p], a[c]);
        std::swap(b[p], b[c]);
        for (size_t r = c + 1; r < n; ++r) {
            const cplx f = a[r][c] / a[c][c];
            for (size_t j = c; j < n; ++j) a[r][j] -= f * a[c][j];
            b[r] -= f * b[c];
        }
    }
    std::vector<cplx> x(n);
    for (size_t r = n; r-- > 0;) {
        cplx s = b[r];
        for (size_t j = r + 1; j < n; ++j) s -= a[r][j] * x[j];
        x[r] = s / a[r][r];
    }
    return x;
}

// The frame (M, K, C) with dampers j (m, kj, cj) under a unit force on the
// frame: absolute displacements, frame first.
std::vector<cplx> direct(double w, double M, double K, double C, double m,
                         const std::vector<double>& kj, const std::vector<double>& cj)
{
    const size_t n = kj.size() + 1;
    std::vector<std::vector<cplx>> a(n, std::vector<cplx>(n, 0.0));
    a[0][0] = cplx(K - M * w * w, C * w);
    for (size_t j = 0; j < kj.size(); ++j) {
        const cplx z(kj[j], cj[j] * w);
        a[0][0] += z;
        a[0][j + 1] = a[j + 1][0] = -z;
        a[j + 1][j + 1] = z - m * w * w;
    }
    std::vector<cplx> b(n, 0.0);
    b[0] = 1;
    return solve(a, b);
}

TmdDesignResult design_tmd(double mu, double M, double omega, int excitation = 0, double f = 0)
{
    TmdDesignInput in;
    in.mu = mu;
    in.modal_mass = M;
    in.omega = omega;
    in.excitation = excitation;
    in.tuning = f;
    int status = -1;
    TmdDesignResult r = tmd_design(in, status);
    EXPECT_EQ(status, 0);
    return r;
}

// The frame's response at one period (a sweep of one point starting there).
double frame_at(double T, double M, double m, double c, double K, double k)
{
    int status = -1;
    const FrequencyResponse r = tmd_frequency_response(1, T, 2 * T, M, m, c, K, k, 1.0, status);
    EXPECT_EQ(status, 0);
    return r.rows[0][0];
}

TEST(TmdDesign, ClosedFormTuningByExcitation)
{
    const double mu = 0.01;
    const TmdDesignResult h = design_tmd(mu, 2.0, 3.0);
    EXPECT_NEAR(h.tuning, 1 / 1.01, 1e-15);
    EXPECT_NEAR(h.optimum_damping, std::sqrt(0.03 / 8.08), 1e-15);
    EXPECT_NEAR(h.effective_damping, 0.5 * std::sqrt(0.01 / 2.01), 1e-15);
    EXPECT_NEAR(h.damper_mass, 0.02, 1e-15);
    EXPECT_NEAR(h.spring, std::pow(3.0 / 1.01, 2) * 0.02, 1e-12);
    EXPECT_NEAR(h.total_weight, 19.6, 1e-12);

    // A tuning ratio of the user's stays; only the damping is computed.
    EXPECT_EQ(design_tmd(mu, 2.0, 3.0, 0, 0.98).tuning, 0.98);
    // Ground excitation: the other classical tuning 1/sqrt(1 + mu).
    EXPECT_NEAR(design_tmd(mu, 2.0, 3.0, 1).tuning, 1 / std::sqrt(1.01), 1e-15);
    // An index beyond the list tunes as for a harmonic force.
    EXPECT_EQ(design_tmd(mu, 2.0, 3.0, 7).tuning, h.tuning);
}

// Den Hartog: for any damping, the frame's amplitude curves pass through
// two fixed points whose heights, with the tuning 1/(1 + mu), are both
// sqrt(1 + 2/mu) times the static deflection.
TEST(TmdDesign, FixedPointsAreEqualAndIndependentOfDamping)
{
    for (double mu : {0.01, 0.05, 0.2}) {
        const double M = 4.0, omega = 2.5, K = omega * omega * M;
        const TmdDesignResult d = design_tmd(mu, M, omega);
        const double f = d.tuning, m = d.damper_mass, k = d.spring;
        // g^4 - 2 g^2 (1 + f^2 + mu f^2)/(2 + mu) + 2 f^2/(2 + mu) = 0
        const double b = (1 + f * f + mu * f * f) / (2 + mu), c0 = 2 * f * f / (2 + mu);
        const double disc = std::sqrt(b * b - c0);
        const double want = std::sqrt(1 + 2 / mu);
        for (double g2 : {b - disc, b + disc}) {
            const double T = 2 * pi / (std::sqrt(g2) * omega);
            for (double c : {0.0, 0.05 * m * omega, 0.5 * m * omega, 50 * m * omega}) {
                EXPECT_NEAR(frame_at(T, M, m, c, K, k) * K, want, 1e-6 * want)
                    << "mu " << mu << " g2 " << g2 << " c " << c;
            }
        }
    }
}

// With the optimum damping the two peaks sit close to the fixed-point
// height: nothing higher anywhere in a fine sweep around resonance.
TEST(TmdDesign, OptimumDampingGivesNearlyEqualPeaks)
{
    const double mu = 0.02, M = 1.0, omega = 2 * pi, K = omega * omega * M;
    const TmdDesignResult d = design_tmd(mu, M, omega);
    const double m = d.damper_mass, c = 2 * d.damper_damping * m * d.tuning * omega;
    int status = -1;
    const FrequencyResponse r = tmd_frequency_response(4000, 0.8, 1.25, M, m, c, K, d.spring, 1.0, status);
    ASSERT_EQ(status, 0);
    double peak = 0;
    for (double v : r.rows[0]) peak = std::max(peak, v * K);
    const double want = std::sqrt(1 + 2 / mu);
    EXPECT_GT(peak, want * 0.999);
    EXPECT_LT(peak, want * 1.03);
}

TEST(TmdFrequencyResponse, MatchesDirectTwoDofSolve)
{
    const double M = 3.0, K = 120.0, m = 0.15, k = 5.4, c = 0.21, A = 250.0;
    int status = -1;
    const FrequencyResponse r = tmd_frequency_response(40, 0.5, 2.5, M, m, c, K, k, A, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(r.periods.size(), 41u);
    EXPECT_EQ(r.periods[40], 2.5);
    EXPECT_NEAR(r.periods[1], 0.55, 1e-12);
    ASSERT_EQ(r.rows.size(), 2u);
    for (size_t i = 0; i < 40; ++i) {
        const std::vector<cplx> x = direct(2 * pi / r.periods[i], M, K, 0.0, m, {k}, {c});
        EXPECT_NEAR(r.rows[0][i], std::abs(x[0]) * A, 1e-9 * std::abs(x[0]) * A) << i;
        EXPECT_NEAR(r.rows[1][i], std::abs(x[1]) * A, 1e-9 * std::abs(x[1]) * A) << i;
    }
    EXPECT_TRUE(r.finite);
}

// An undamped damper tuned exactly to the excitation holds the frame still;
// its own amplitude F/k is finite and is reported as such.
TEST(TmdFrequencyResponse, UndampedDamperAtItsOwnFrequency)
{
    const double w = 2 * pi, m = 0.5, k = m * w * w;
    int status = -1;
    const FrequencyResponse r = tmd_frequency_response(1, 1.0, 2.0, 2.0, m, 0.0, 80.0, k, 1.0, status);
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(r.finite);
    EXPECT_NEAR(r.rows[0][0], 0.0, 1e-15);
    EXPECT_NEAR(r.rows[1][0], 1 / k, 1e-9 / k);
}

// No damping anywhere and the excitation at a natural frequency: the
// determinant vanishes; the point is reported and holds 0, never infinity.
TEST(TmdFrequencyResponse, VanishingDeterminantIsReportedNotInfinite)
{
    const double w = 6.283185307179586, M = 1.0, K = w * w * M;
    int status = -1;
    const FrequencyResponse r = tmd_frequency_response(1, 1.0, 2.0, M, 0.1, 0.0, K, 0.0, 1.0, status);
    ASSERT_EQ(status, 0);
    EXPECT_FALSE(r.finite);
    EXPECT_EQ(r.rows[0][0], 0.0);
    EXPECT_EQ(r.rows[1][0], 0.0);
}

TEST(TmdFrequencyResponse, RefusesBadRanges)
{
    struct Case { int n; double start, end; };
    for (const Case& c : {Case{0, 1, 10}, Case{10, 10, 1}, Case{10, 0, 10}, Case{10, 5, 5}}) {
        int status = 0;
        const FrequencyResponse r = tmd_frequency_response(c.n, c.start, c.end, 1, 0.1, 0.1, 1, 0.1, 1, status);
        EXPECT_EQ(status, 1) << c.n << " " << c.start << " " << c.end;
        EXPECT_TRUE(r.rows.empty());
    }
}

TEST(MtmdDesign, SpreadAndDampingOfElevenDampers)
{
    TmdDesignInput in;
    in.selection = 1;
    in.dampers = 11;
    in.mu = 0.002;
    in.modal_mass = 5.0;
    in.omega = 4.0;
    int status = -1;
    const TmdDesignResult r = tmd_design(in, status);
    ASSERT_EQ(status, 0);
    const double bc = 0.25 * std::sqrt(8 * (std::log(11.0) + 0.57721) * 0.022);
    EXPECT_NEAR(r.bc, bc, 1e-15);
    EXPECT_EQ(r.bandwidth, r.bc);
    EXPECT_EQ(r.br, 0.0);
    const double s = bc / 5, S = 1 + 1 / 4.0 + 1 / 9.0 + 1 / 16.0 + 1 / 25.0;
    const double D = S * 0.002 / (s * s) + 2;
    EXPECT_NEAR(r.optimum_damping, std::sqrt(0.001 * D), 1e-15);
    EXPECT_NEAR(r.spacing_rule_damping, 0.551 * s, 1e-15);
    EXPECT_NEAR(r.total_mass, 11 * 0.01, 1e-15);
    EXPECT_NEAR(r.spring, 0.01 * 16, 1e-15);
}

// A single damper has no spacing to divide the bandwidth by, and a design
// without mass or frequency has nothing to scale: both refused, all zero.
TEST(MtmdDesign, RefusesWhatWouldGiveInfiniteValues)
{
    struct Case { int selection, dampers; double mu, M, omega; int status; };
    for (const Case& c : {Case{1, 1, 0.01, 1, 1, 2}, Case{1, 0, 0.01, 1, 1, 2},
                          Case{0, 1, 0.0, 1, 1, 1}, Case{0, 1, 0.01, 0, 1, 1},
                          Case{1, 5, 0.01, 1, 0, 1}}) {
        TmdDesignInput in;
        in.selection = c.selection;
        in.dampers = c.dampers;
        in.mu = c.mu;
        in.modal_mass = c.M;
        in.omega = c.omega;
        int status = 0;
        const TmdDesignResult r = tmd_design(in, status);
        EXPECT_EQ(status, c.status) << c.selection << " " << c.dampers;
        EXPECT_EQ(r.optimum_damping, 0.0);
        EXPECT_EQ(r.spring, 0.0);
    }
}

TEST(MtmdFrequencyResponse, MatchesDirectSolveOfTheCoupledSystem)
{
    const int N = 5;
    const double M = 2.0, omega = 3.0, zf = 0.02, zd = 0.04, B = 0.2, A = 10.0;
    const double m = 0.01 * M;
    // The dampers span omega (1 - B/2) .. omega (1 + B/2) in equal steps.
    EXPECT_NEAR(mtmd_damper_omega(N, 0, omega, B), omega * 0.9, 1e-12);
    EXPECT_NEAR(mtmd_damper_omega(N, N - 1, omega, B), omega * 1.1, 1e-12);
    int status = -1;
    const FrequencyResponse r = mtmd_frequency_response(N, 30, 1.5, 2.7, M, m, zf, zd, omega, B, A, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(r.rows.size(), static_cast<size_t>(N + 1));
    std::vector<double> kj, cj;
    for (int j = 0; j < N; ++j) {
        const double oj = mtmd_damper_omega(N, j, omega, B);
        kj.push_back(m * oj * oj);
        cj.push_back(2 * zd * m * oj);
    }
    for (size_t i = 0; i < 30; ++i) {
        const std::vector<cplx> x =
            direct(2 * pi / r.periods[i], M, omega * omega * M, 2 * zf * omega * M, m, kj, cj);
        EXPECT_NEAR(r.rows[0][i], std::abs(x[0]) * A, 1e-9 * std::abs(x[0]) * A);
        for (int j = 0; j < N; ++j) {
            const double rel = std::abs(x[static_cast<size_t>(j) + 1] - x[0]) * A;
            EXPECT_NEAR(r.rows[static_cast<size_t>(j) + 1][i], rel, 1e-9 * rel) << i << " " << j;
        }
    }
}

TEST(MtmdFrequencyResponse, RefusesNoBandwidth)
{
    int status = 0;
    mtmd_frequency_response(11, 100, 1, 10, 1, 0.01, 0.02, 0.02, 1, 0.0, 1, status);
    EXPECT_EQ(status, 2);
}

} // namespace
