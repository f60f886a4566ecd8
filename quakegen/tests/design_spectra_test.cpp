// The design spectra at their worked values (the Osaki control values, the
// code plateaus, the Building Center factors, the Annaka relation) and the
// generation set-up's envelope times, wave lengths and period range.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "quakegen/core/design_spectra.h"

namespace {

// The largest bedrock velocity of the Osaki relation [kine].
double vmax(double M, double delta)
{
    const double H = std::pow(10.0, 0.353 * M - 1.435), X = std::sqrt(delta * delta + H * H);
    return std::pow(10.0, 0.61 * M - (1.66 + 3.60 / X) * std::log10(X) - (0.631 + 1.83 / X));
}

float osaki(float M, float delta, float h, float T, bool nuclear = false)
{
    float out = -1;
    if (nuclear) qg::OSAKI_SPECTRUM_NUCLEAR(M, delta, h, T, out, 0);
    else qg::OSAKI_SPECTRUM(M, delta, h, T, out, 0);
    return out;
}

}  // namespace

TEST(OsakiSpectrum, ControlValuesAtM7AndTheMiddleDistance)
{
    const double v = vmax(7, 45) / 10.0;   // the M 7 middle column, scaled
    struct Case { float T; double Sv; };
    const Case cases[] = {{0.02f, 0.42 * v}, {0.28f, 10 * v}, {0.45f, 27 * v}, {0.9f, 27 * v}, {2.0f, 24 * v},
                          {0.01f, 0.21 * v},   // S0·T/0.02
                          {0.6f, 27 * v}};     // S2 = S3: flat between T2 and T3
    for (const Case& c : cases) EXPECT_NEAR(osaki(7, 45, 0.05f, c.T), c.Sv, 2e-5 * c.Sv + 1e-6) << c.T;
    // Beyond 2 s the last log–log line continues: 27 → 24 over 0.9 .. 2 s.
    EXPECT_NEAR(osaki(7, 45, 0.05f, 4.0f), 27 * v * std::pow(4.0 / 0.9, std::log(24.0 / 27.0) / std::log(2.0 / 0.9)),
                1e-4);
    // The nuclear table's own values, kept apart from the general ones.
    float general = 0, nuclear = 0;
    qg::OSAKI_SPECTRUM(7, 45, 0.05f, 0.02f, general, 0);
    qg::OSAKI_SPECTRUM_NUCLEAR(7, 45, 0.05f, 0.02f, nuclear, 0);
    qg::OSAKI_SPECTRUM(0, 0, 0, 0.45f, general, 1);   // reuses M 7, 45 km
    EXPECT_NEAR(general, 27 * v, 1e-4);
    EXPECT_NEAR(nuclear, 0.5 * v, 1e-5);
    qg::OSAKI_SPECTRUM_NUCLEAR(0, 0, 0, 0.8f, nuclear, 1);
    EXPECT_NEAR(nuclear, 28 * v, 1e-4);
}

TEST(OsakiSpectrum, MagnitudeDistanceAndDampingInterpolation)
{
    // M 6.5 at the log-middle of the two middle distances: half of each row.
    const float delta = float(std::sqrt(15.0 * 45.0));
    const double v = vmax(6.5, delta) / 10.0;
    EXPECT_NEAR(osaki(6.5f, delta, 0.05f, 0.02f), std::sqrt(0.76 * 0.42) * v, 1e-4);
    // Below the near distance the near class holds (u = 0).
    EXPECT_NEAR(osaki(7, 2, 0.05f, 0.02f), 0.52 * vmax(7, 2) / 10.0, 1e-4);
    // M 8 selects the M 8 row.
    EXPECT_NEAR(osaki(8, 120, 0.05f, 0.02f), 0.3 * vmax(8, 120) / 10.0, 1e-4);
    // A damping of 3 % raises S4 at 2 s by 1/√(1 + 17·(h − 0.05)·e^(−2.5·2/Td)).
    const double Td = std::pow(10.0, 0.31 * 7 - 1.2);
    const double f = 1.0 / std::sqrt(1.0 + 17.0 * (0.03 - 0.05) * std::exp(-2.5 * 2.0 / Td));
    EXPECT_NEAR(osaki(7, 45, 0.03f, 2.0f), 24 * vmax(7, 45) / 10.0 * f, 1e-3);
}

TEST(BuildingStandardLaw, PlateausAndBranches)
{
    struct Case { float h, T, Z; int limit; float out; };
    const Case cases[] = {{0.05f, 0.3f, 1, 1, 160}, {0.05f, 0.3f, 1, 2, 800}, {0.05f, 0.16f, 1, 1, 160},
                          {0.05f, 0.64f, 1, 1, 160}, {0.05f, 0.0f, 1, 1, 64}, {0.05f, 1.28f, 1, 1, 80},
                          {0.05f, 0.3f, 0.8f, 1, 128}, {0.1f, 0.3f, 1, 1, 120}};
    for (const Case& c : cases) {
        float out = -1;
        qg::BSL_ACCEL_SPECTRUM(c.h, c.T, out, c.Z, c.limit);
        EXPECT_NEAR(out, c.out, 1e-3) << c.T << " " << c.limit;
    }
}

TEST(BuildingCenter, LevelsDampingComponentAndRegion)
{
    struct Case { float h, T; int level, component, region; double out; };
    const double pi2 = 6.2832;
    const Case cases[] = {
        {0.05f, 0.02f, 1, 1, 1, 0.0},
        {0.05f, 10.0f, 1, 1, 1, 50 * std::sqrt(0.5)},
        {0.05f, 10.0f, 2, 1, 1, 100.0},
        {0.05f, 10.001f, 2, 1, 1, 0.0},
        {0.05f, 0.04f, 1, 1, 1, 200 * 0.04 / pi2},
        {0.05f, 0.3f, 1, 1, 1, 600 * 0.3 / pi2},
        {0.1f, 1.0f, 1, 1, 1, 50 * (1 + 0.78 / 4.3)},
        {0.05f, 0.5236f, 1, 2, 1, 0.5 * 600 * 0.5236 / pi2},
        {0.05f, 4.0f, 1, 1, 3, 50 / std::pow(2.0, 0.317412)},
        {0.05f, 4.0f, 1, 1, 2, 50 / std::pow(2.0, 0.138655)},
    };
    for (const Case& c : cases) {
        float out = -1;
        qg::BUILDING_CENTER_SPECTRUM(c.h, c.T, out, c.level, c.component, c.region, 1.0f);
        EXPECT_NEAR(out, c.out, 1e-4 * (1 + c.out)) << c.T << " " << c.level;
    }
    float out = 0;
    qg::BUILDING_CENTER_SPECTRUM(0.05f, 1.0f, out, 2, 1, 1, 1.5f);
    EXPECT_NEAR(out, 150.0, 1e-4);   // the activity factor
}

TEST(AnnakaSpectrum, WorkedValueAndTableEnds)
{
    std::vector<float> S(81);
    qg::FRSANN(7, 30, 10, Vec1<float>(S));
    const double X = std::sqrt(100.0 + 900.0) + 0.35 * std::exp(0.65 * 7.0);
    EXPECT_NEAR(X, 64.7, 0.05);
    EXPECT_NEAR(S[0], std::pow(10.0, 0.6224 * 7 - 2.249 * std::log10(X) + 0.006294 * 30 + 1.876), 0.05);
    EXPECT_NEAR(S[0], 223.0, 1.0);
    float out = -1;
    qg::ANNAKA_VELOCITY(Vec1<const float>(S), 4.0f, out);
    EXPECT_NEAR(out, S[80] * 4.0 / 6.283185, 1e-4);
    EXPECT_EQ(qg::ANNAKA_VELOCITY(Vec1<const float>(S), 4.001f, out), 0);
    EXPECT_EQ(out, 0.0f);
    qg::ANNAKA_VELOCITY(Vec1<const float>(S), 0.4f, out);   // a tabulated period
    EXPECT_NEAR(out, 0.4 * S[40] / 6.283185, 1e-4);
    // The same X with the distance and depth swapped: the distance term alone
    // differs, by 10^(c_k·(10 − 30)).
    std::vector<float> swapped(81);
    qg::FRSANN(7, 10, 30, Vec1<float>(swapped));
    EXPECT_NEAR(swapped[0] / S[0], std::pow(10.0, 0.006294 * -20.0), 1e-5);
    EXPECT_NEAR(swapped[80] / S[80], std::pow(10.0, 0.00166 * -20.0), 1e-5);
}

TEST(TargetSpectrumSetup, EnvelopeTimesLengthsAndPeriods)
{
    struct Case {
        int kind, level, limit;
        float M;
        int priority, NN;
        float dt;
        double nominal, tb, tc, NNout, dtout, tdout, last, pmin, pmax;
    };
    const Case cases[] = {
        // Osaki at M 7 and M 8, the count deciding: the nominal duration kept.
        {0, 1, 1, 7, 0, 4096, 0, 24.889, 2.987, 12.444, 4096, 24.889 / 4096, 24.889, 0.1, 2 * 24.889 / 4096, 2},
        {2, 1, 1, 8, 0, 4096, 0, 50.816, 4.065, 23.375, 4096, 50.816 / 4096, 50.816, 0.1, 2 * 50.816 / 4096, 2},
        // The code spectrum, damage limit: 5, 25, 60 s, its stored decay.
        {3, 1, 1, 7, 0, 3000, 0, 60, 5, 25, 4096, 60.0 / 4096, 60, std::exp(-0.066 * 35), 2 * 60.0 / 4096, 10},
        {4, 2, 1, 7, 0, 3000, 0, 120, 5, 35, 4096, 120.0 / 4096, 120, std::exp(-0.027 * 85), 2 * 120.0 / 4096, 10},
        // The step deciding: int(24.889/0.02) = 1244 → 2048 samples, 40.96 s.
        {1, 1, 1, 7, 1, 0, 0.02f, 24.889, 2.987, 12.444, 2048, 0.02, 40.96, -1, 0.04, 2},
        // Both as entered: 3000 → 4096 at 0.01 s.
        {0, 1, 1, 7, 2, 3000, 0.01f, 24.889, 2.987, 12.444, 4096, 0.01, 40.96, -1, 0.02, 2},
        {0, 1, 1, 7, 0, 200000, 0, 24.889, 2.987, 12.444, 131072, 24.889 / 131072, 24.889, 0.1, 2 * 24.889 / 131072, 2},
    };
    for (const Case& c : cases) {
        float tb = 0, tc = 0, td = 0, dt = c.dt, nominal = 0, pmin = 0, pmax = 0;
        int NN = c.NN;
        std::vector<float> E(33, -1.0f);
        qg::TARGET_SPECTRUM_SETUP(c.kind, c.level, c.limit, c.M, tb, tc, td, 33, Vec1<float>(E), dt, NN, c.priority,
                                  nominal, pmin, pmax);
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.priority);
        EXPECT_NEAR(nominal, c.nominal, 2e-3);
        EXPECT_NEAR(tb, c.tb, 2e-3);
        EXPECT_NEAR(tc, c.tc, 2e-3);
        EXPECT_EQ(NN, int(c.NNout));
        EXPECT_NEAR(dt, c.dtout, 1e-6);
        EXPECT_NEAR(td, c.tdout, 2e-3);
        EXPECT_EQ(E[0], 0.0f);
        if (c.last >= 0) {
            EXPECT_NEAR(E[32], c.last, 1e-4);
        }
        EXPECT_NEAR(pmin, c.pmin, 1e-6);
        EXPECT_EQ(pmax, float(c.pmax));
    }
    // An arbitrary spectrum keeps the file's times; td = 0 takes Osaki's.
    float tb = 2, tc = 8, td = 20, dt = 0.01f, nominal = 0, pmin = 0, pmax = 0;
    int NN = 2048;
    std::vector<float> E(33);
    qg::TARGET_SPECTRUM_SETUP(5, 1, 1, 7, tb, tc, td, 33, Vec1<float>(E), dt, NN, 0, nominal, pmin, pmax);
    EXPECT_EQ(tb, 2.0f);
    EXPECT_EQ(tc, 8.0f);
    EXPECT_EQ(nominal, 20.0f);
    EXPECT_NEAR(E[32], 0.1f, 1e-5);
    EXPECT_EQ(pmax, 10.0f);
    td = 0;
    qg::TARGET_SPECTRUM_SETUP(5, 1, 1, 7, tb, tc, td, 33, Vec1<float>(E), dt, NN, 0, nominal, pmin, pmax);
    EXPECT_NEAR(nominal, 24.889, 2e-3);
}
