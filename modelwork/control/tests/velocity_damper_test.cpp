// The Maxwell damper sweep against the eigenvalues of the companion matrix
// of its characteristic cubic (LAPACK dgeev), the limits of a stiff and of
// a missing dashpot, the modal mass at a drift against a hand sum, the
// per-device springs against the series rule, the sweep's CSV file byte for
// byte, and the axis floor.
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modelwork/control/velocity_damper.h"
#include "platform/testkit/testkit.h"

extern "C" void dgeev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda,
                       double* wr, double* wi, double* vl, const int* ldvl, double* vr,
                       const int* ldvr, double* work, const int* lwork, int* info);

namespace {

using namespace mw;
constexpr double pi = 3.14159265358979323846;

struct Roots { double wr[3], wi[3]; };

// Eigenvalues of the companion matrix of s^3 + a2 s^2 + a1 s + a0.
Roots companion_roots(double a2, double a1, double a0)
{
    // Column-major: first row -a2 -a1 -a0, ones below the diagonal.
    double a[9] = {-a2, 1, 0, -a1, 0, 1, -a0, 0, 0};
    Roots r{};
    const int n = 3, one = 1, lwork = 64;
    double work[64], dummy = 0;
    int info = 0;
    dgeev_("N", "N", &n, a, &n, r.wr, r.wi, &dummy, &one, &dummy, &one, work, &lwork, &info);
    EXPECT_EQ(info, 0);
    return r;
}

TEST(MaxwellDamperSweep, RootsMatchTheCompanionMatrix)
{
    for (double N : {0.5, 1.0, 4.0, 100.0}) {
        const double M = 2.0, K = 300.0, omega = std::sqrt(K / M);
        int status = -1;
        const DamperSweep s = maxwell_damper_sweep(M, K, omega, N, 60, 0.02, 0.05, status);
        ASSERT_EQ(status, 0);
        int real_points = 0;
        for (const DamperSweepPoint& p : s.points) {
            const double c = p.value * omega * M, Kd = N * K;
            const Roots r = companion_roots(Kd / c, (K + Kd) / M, K * Kd / (M * c));
            int k = -1;
            for (int j = 0; j < 3; ++j)
                if (r.wi[j] > 1e-9 * std::abs(r.wr[j])) k = j;
            if (k < 0) {
                ++real_points;
                EXPECT_FALSE(p.oscillates) << "N " << N << " x " << p.value;
                EXPECT_EQ(p.period, 0.0);
                continue;
            }
            ASSERT_TRUE(p.oscillates) << "N " << N << " x " << p.value;
            const double rho = std::hypot(r.wr[k], r.wi[k]);
            EXPECT_NEAR(p.zeta, -r.wr[k] / rho, 1e-7) << "N " << N << " x " << p.value;
            // The damped period: 2 pi / (rho sqrt(1 - zeta^2)) = 2 pi / Im.
            EXPECT_NEAR(p.period, 2 * pi / r.wi[k], 1e-7 * p.period) << "N " << N;
            EXPECT_NEAR(p.period, 2 * pi / (rho * std::sqrt(1 - p.zeta * p.zeta)), 1e-7 * p.period);
        }
        EXPECT_EQ(s.overdamped, real_points) << "N " << N;
        // A stiff device (N = 100) overdamps the frame over part of the sweep.
        if (N == 100.0) {
            EXPECT_GT(real_points, 0);
        }
    }
}

TEST(MaxwellDamperSweep, LimitsOfTheDashpot)
{
    const double M = 1.0, K = 4 * pi * pi, omega = 2 * pi, N = 1.0;
    int status = -1;
    // No dashpot: the frame alone, period 1 s and no damping.
    DamperSweep s = maxwell_damper_sweep(M, K, omega, N, 2, 0.0, 1e6, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(s.points[0].zeta, 0.0);
    EXPECT_NEAR(s.points[0].period, 1.0, 1e-12);
    // A locked dashpot: the frame braced by Kd, period 1/sqrt(1 + N), no damping left.
    EXPECT_NEAR(s.points[1].period, 1 / std::sqrt(1 + N), 1e-5);
    EXPECT_LT(s.points[1].zeta, 1e-5);
    // In between the damping ratio rises and falls: the peak lies inside.
    s = maxwell_damper_sweep(M, K, omega, N, 200, 0.01, 0.01, status);
    EXPECT_GT(s.h, s.points.front().zeta);
    EXPECT_GT(s.h, s.points.back().zeta);
    EXPECT_NEAR(s.cd, s.hd * omega * M, 1e-12);
    EXPECT_GT(s.longest, s.shortest);
}

TEST(MaxwellDamperSweep, RefusesWhatHasNoFrame)
{
    struct Case { double M, K, omega, N; int n; };
    for (const Case& c : {Case{0, 1, 1, 1, 10}, Case{1, 0, 1, 1, 10}, Case{1, 1, 0, 1, 10},
                          Case{1, 1, 1, -1, 10}, Case{1, 1, 1, 1, 0}}) {
        int status = 0;
        const DamperSweep s = maxwell_damper_sweep(c.M, c.K, c.omega, c.N, c.n, 0.01, 0.01, status);
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(s.points.empty());
    }
}

TEST(ModalMassAtDrift, ScalesToUnitDriftAndSums)
{
    // Three nodes, direction 2 (slots 1, 4, 7).
    std::vector<double> shape = {0, 0.5, 0, 0, 1.5, 0, 0, 2.5, 9};
    const std::vector<double> mass = {2, 3, 4};
    int status = -1;
    const double M = modal_mass_at_drift(shape, mass, 1, 2, 2, status);
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(shape[4] - shape[1], 1.0, 1e-15);
    EXPECT_NEAR(M, 2 * 0.25 + 3 * 2.25 + 4 * 6.25, 1e-12);

    struct Case { int i, j, d; };
    for (const Case& c : {Case{1, 1, 2}, Case{1, 2, 1}, Case{0, 2, 2}, Case{1, 4, 2}, Case{1, 2, 4}}) {
        std::vector<double> sh = {0, 0.5, 0, 0, 1.5, 0, 0, 2.5, 9};
        status = 0;
        EXPECT_EQ(modal_mass_at_drift(sh, mass, c.i, c.j, c.d, status), 0.0);
        EXPECT_EQ(status, 1) << c.i << " " << c.j << " " << c.d;
        EXPECT_EQ(sh[1], 0.5);
    }
}

// Concentrated and distributed devices, with and without a brace: a device
// of spring F' in series with the brace Kb must give the share F (1/F' +
// 1/Kb = 1/F); a brace not stiffer than the share is refused.
TEST(DamperPerDevice, SharesAndTheBraceInSeries)
{
    struct Case {
        int D, G;
        bool several;
        double Kb, share, cd;
        int status;
    };
    const double N = 2, K = 150, cd = 12;   // N K = 300
    const Case cases[] = {
        {1, 0, false, 0, 300, 12, 0},
        {4, 0, false, 0, 75, 3, 0},
        {4, 0, false, 225, 75, 3, 0},
        {1, 3, true, 0, 300 * 3 * 0.75, 3 * 12 * 0.75, 0},
        {1, 3, true, 1000, 675, 27, 0},
        {0, 2, true, 0, 600, 24, 0},     // no concentrated devices: r = 1
        {4, 0, false, 75, 0, 3, 2},      // brace equal to the share
        {4, 0, false, 50, 0, 3, 2},      // softer than the share
        {0, 0, false, 0, 0, 0, 1},
        {1, 0, true, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        int status = -1;
        const DamperDevice d = damper_per_device({N, K, cd, c.D, c.G, c.several, c.Kb}, status);
        EXPECT_EQ(status, c.status) << c.D << " " << c.G << " " << c.Kb;
        if (status == 1) continue;
        EXPECT_NEAR(d.cd, c.cd, 1e-12);
        if (status != 0) continue;
        const double share = c.Kb != 0 ? 1 / (1 / d.stiffness + 1 / c.Kb) : d.stiffness;
        EXPECT_NEAR(share, c.share, 1e-9) << c.D << " " << c.G << " " << c.Kb;
    }
}

std::string f16(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%16.6f", v);
    return b;
}

TEST(DamperSweepCsv, TitleHeaderAndOneRecordPerPoint)
{
    DamperSweep s;
    s.points = {{0.01, 0.125, 0.9875, true}, {0.5, 1.0, 0.0, false}};
    testkit::TempDir dir;
    const std::string path = dir.file("hd.csv");
    int status = -1;
    WRITE_DAMPER_SWEEP_CSV(path + "   ", s, status);
    ASSERT_EQ(status, 0);
    std::istringstream in(testkit::read_file(path));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "速度比例型制振装置の骨組減衰定数計算");
    EXPECT_EQ(lines[1], "No.ステップ,TMDの減衰定数hd,骨組の減衰定数hf,固有周期比T");
    EXPECT_EQ(lines[2], "         1," + f16(0.01) + "," + f16(0.125) + "," + f16(0.9875));
    EXPECT_EQ(lines[3], "         2," + f16(0.5) + "," + f16(1.0) + "," + f16(0.0));

    // A folder cannot be written as a file; the old file stays.
    WRITE_DAMPER_SWEEP_CSV(dir.path().string(), s, status);
    EXPECT_EQ(status, 1);
    WRITE_DAMPER_SWEEP_CSV("", s, status);
    EXPECT_EQ(status, 1);
}

TEST(AxisFloor, StepBelowTheValue)
{
    struct Case { double v, s, want; };
    for (const Case& c : {Case{0.73, 0.1, 0.7}, Case{0.7, 0.1, 0.6}, Case{0.05, 0.1, 0.0},
                          Case{2.5, 0.5, 2.0}, Case{5000, 1, 1000}, Case{0, 0.1, 0}, Case{-1, 0.1, 0},
                          Case{1, 0, 0}}) {
        double r = -1;
        AXIS_FLOOR(c.v, c.s, r);
        EXPECT_NEAR(r, c.want, 1e-12) << c.v << " " << c.s;
    }
}

} // namespace
