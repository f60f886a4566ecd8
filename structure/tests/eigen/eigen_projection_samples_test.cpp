// The sample pairs solved by the dense eigensolution against closed forms:
// proportionally damped chains keep the undamped ω = |λ| of a chain fixed at
// one end, ω_j = 2√(k/m) sin((2j − 1)π / (4N + 2)), and ζ = b ω / 2.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "structure/eigen/projection_samples.h"
#include "structure/eigen/qz_projection.h"
#include "structure/tests/eigen/eigen_damped_fixture.h"

namespace {

using damped_fixture::CapturedLog;

// One entry for each oscillating pair, in step across the three vectors. The real parts are kept
// beside ζ so that a test can check directly that an undamped chain has none.
struct Modes {
    std::vector<double> omega, zeta, re;
};

// The sample's pair solved; ω and ζ of the pairs (Im λ > 0) in order.
template <class Sample> Modes solve(Sample sample, int nm)
{
    // Column-major nm × nm storage, cleared first because a sample writes only its leading n × n
    // part when nm exceeds the order n it reports.
    std::vector<double> AR(nm * nm, 0.0), BR(nm * nm, 0.0);
    int n = 0;
    sample(nm, n, Mat1<double>(AR, nm, nm), Mat1<double>(BR, nm, nm));
    std::vector<double> Z(nm * nm), wr(nm), wi(nm), beta(nm);
    std::vector<int> index(nm);
    // Starts at a non-zero value, so a solver that never set it would fail the check below.
    int ierr = -1;
    dyn::COMPLEX_PROJECTION(nm, n, Mat1<double>(AR, nm, nm), Mat1<double>(BR, nm, nm), Mat1<double>(Z, nm, nm),
                            Vec1<double>(wr.data(), n), Vec1<double>(wi.data(), n), Vec1<double>(beta.data(), n),
                            ierr, 1e-12, 1, Vec1<int>(index.data(), n));
    EXPECT_EQ(ierr, 0);
    Modes m;
    for (int j = 0; j < n; ++j) {
        // Takes one member of each conjugate pair; the member with Im λ < 0 and any real
        // eigenvalue are dropped. Five masses thus give ten eigenvalues and five entries.
        if (wi[j] <= 0.0) continue;
        const double w = std::hypot(wr[j], wi[j]);
        m.omega.push_back(w);
        // With λ = −ζω ± iω√(1 − ζ²), |λ| is ω and −Re λ / |λ| is ζ, positive for a decaying mode.
        m.zeta.push_back(-wr[j] / w);
        m.re.push_back(wr[j]);
    }
    return m;
}

double chain_omega(int j, int N, double k, double m)
{
    // For N = 2 and k/m = 1 this gives 2 sin(π/10) = 0.618034 and 2 sin(3π/10) = 1.618034, the
    // golden-ratio values of the two-mass test.
    return 2.0 * std::sqrt(k / m) * std::sin((2 * j - 1) * std::numbers::pi / (4 * N + 2));
}

TEST(ProjectionSample, TwoMassesGiveTheirFrequenciesAndDampingRatios)
{
    const Modes m = solve(dyn::PROJECTION_SAMPLE_4, 4);
    ASSERT_EQ(m.omega.size(), 2u);
    const double b = 12.94499933719635 / 200.0;
    const double w1 = (std::sqrt(5.0) - 1.0) / 2.0, w2 = (std::sqrt(5.0) + 1.0) / 2.0;   // 0.618034, 1.618034
    EXPECT_NEAR(m.omega[0], w1, 1e-12);
    EXPECT_NEAR(m.omega[1], w2, 1e-12);
    EXPECT_NEAR(m.zeta[0], b * w1 / 2.0, 1e-12);   // 0.020001
    EXPECT_NEAR(m.zeta[1], b * w2 / 2.0, 1e-12);   // 0.052364
    EXPECT_NEAR(m.zeta[0], 0.020001, 5e-7);
    EXPECT_NEAR(m.zeta[1], 0.052364, 5e-7);
}

TEST(ProjectionSample, FiveMassChainKeepsTheUndampedFrequencies)
{
    // A leading dimension of 12 over an order of 10 shows up any column addressed with n as its
    // stride.
    const Modes m = solve(dyn::PROJECTION_SAMPLE_10, 12);   // nm above n
    ASSERT_EQ(m.omega.size(), 5u);
    // The single-precision values are widened on purpose: 0.002f differs from 0.002 by about
    // 4.7e-8 relative, which alone would move ω by 2.4e-8, far beyond the 1e-10 tolerance.
    const double k = static_cast<double>(3.79f), mass = static_cast<double>(0.002f);
    const double b = 0.018354969272977417 / k;
    for (int j = 1; j <= 5; ++j) {
        const double w = chain_omega(j, 5, k, mass);
        EXPECT_NEAR(m.omega[j - 1], w, 1e-10 * w) << j;
        EXPECT_NEAR(m.zeta[j - 1], b * w / 2.0, 1e-10) << j;
    }
}

TEST(ProjectionSample, UndampedChainIsPurelyImaginary)
{
    CapturedLog log;
    std::vector<double> AR(36, 0.0), BR(36, 0.0);
    int n = 0;
    dyn::PROJECTION_SAMPLE_6(6, n, Mat1<double>(AR, 6, 6), Mat1<double>(BR, 6, 6));
    EXPECT_EQ(n, 6);
    const std::vector<std::string> lines = log.lines();
    // One leading line, then a title and six rows for each matrix: the titles at 1 and 8 leave 2
    // to 7 for AR and 9 to 14 for BR.
    EXPECT_EQ(lines.size(), std::size_t(6 + 2 + 6 + 1));
    EXPECT_EQ(lines[1], " PROJECTION OF A (MATRIX AR) ");
    EXPECT_EQ(lines[8], " PROJECTION OF B (MATRIX BR) ");

    const Modes m = solve(dyn::PROJECTION_SAMPLE_6, 6);
    ASSERT_EQ(m.omega.size(), 3u);
    const double k = static_cast<double>(3.79f), mass = static_cast<double>(0.002f);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_NEAR(m.omega[j - 1], chain_omega(j, 3, k, mass), 1e-10 * m.omega[j - 1]);
        EXPECT_LT(std::abs(m.re[j - 1]), 1e-10 * m.omega[j - 1]);
    }
}

TEST(ProjectionSample, RowsBeyondTheOrderStayAsTheyWere)
{
    // The fill of 7.0 marks untouched storage. Index j * 5 + 4 is row 5 of column j + 1, just
    // below the order-4 sample.
    std::vector<double> AR(25, 7.0), BR(25, 7.0);
    int n = 0;
    dyn::PROJECTION_SAMPLE_4(5, n, Mat1<double>(AR, 5, 5), Mat1<double>(BR, 5, 5));
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(AR[j * 5 + 4], 7.0);
        EXPECT_EQ(BR[j * 5 + 4], 7.0);
    }
    EXPECT_EQ(AR[0], -200.0);
    // Row 1 of column 3 when columns are nm = 5 apart; with a stride of 4 the same index would be
    // row 3.
    EXPECT_EQ(BR[2 * 5 + 0], 100.0);
}

TEST(ScaledEpsilon, AbsoluteTimesTwoToMinus52)
{
    // Exact comparison is justified because scaling by a power of two does not round.
    EXPECT_EQ(dyn::SCALED_EPSILON(0.0), 0.0);
    EXPECT_EQ(dyn::SCALED_EPSILON(-1.0), 2.220446049250313e-16);
    EXPECT_EQ(dyn::SCALED_EPSILON(1024.0), 1024.0 * 2.220446049250313e-16);
}

}  // namespace
