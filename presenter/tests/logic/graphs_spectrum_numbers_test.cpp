// The Fourier spectrum window's numbers worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "presenter/graphs/spectrum_numbers.h"

namespace {

TEST(SpectrumNumbers, PointsShownAndFrequencyAxis)
{
    // 12.7 Hz is taken as 12: 2048 * 0.01 * 12 = 245.76 harmonics.
    EXPECT_EQ(dynview::spectrum_points_shown(2048, 0.01f, 12.7f), 245);
    EXPECT_EQ(dynview::spectrum_points_shown(2048, 0.01f, 0.0f), 1024);
    EXPECT_EQ(dynview::spectrum_points_shown(2048, 0.01f, 60.0f), 1024);   // above Nyquist (50 Hz)
    EXPECT_EQ(dynview::spectrum_points_shown(2048, 0.01f, 0.5f), 1024);    // under 1 Hz: no maximum
    const float end = dynview::spectrum_axis_end(245, 2048, 0.01f);
    EXPECT_NEAR(end, 245.0 / 20.48, 1e-4);
    EXPECT_EQ(dynview::spectrum_frequency_step(end), 2.0f);
    struct Case { float end, step; };
    const Case cases[] = {{0.8f, 0.1f}, {1.0f, 0.1f}, {7.0f, 1.0f}, {25.0f, 3.0f}, {50.0f, 5.0f},
                          {99.0f, 10.0f}, {500.0f, 100.0f}, {2000.0f, 200.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(dynview::spectrum_frequency_step(c.end), c.step) << c.end;
}

TEST(SpectrumNumbers, StartIndexOfTheBlock)
{
    EXPECT_EQ(dynview::spectrum_start_index(1.0f, 0.01f), 101);
    EXPECT_EQ(dynview::spectrum_start_index(0.0f, 0.01f), 1);
    EXPECT_EQ(dynview::spectrum_start_index(-3.0f, 0.01f), 1);
    EXPECT_EQ(dynview::spectrum_start_index(1.0f, 0.0f), 1);
}

TEST(SpectrumNumbers, PeriodAxisPositions)
{
    const float T = 20.48f;
    EXPECT_NEAR(dynview::PERIOD_POSITION(T, 0), std::log10(40.96) + 1.5, 1e-5);
    EXPECT_NEAR(dynview::PERIOD_POSITION(T, 3), std::log10(20.48 / 3) + 1.5, 1e-5);
    // 40.96, 20.48 and 10.24 s lie right of the 10 s end: the curve starts
    // at harmonic 3 (6.83 s).
    EXPECT_EQ(dynview::spectrum_first_period_point(T, 1024), 3);
    EXPECT_EQ(dynview::spectrum_first_period_point(T, 3), 3);
}

TEST(SpectrumNumbers, ScaleGivesBackTheNormalisingMaximum)
{
    struct Case { int kind, curve; float expected; };
    const Case cases[] = {
        {0, 0, 120.0f}, {1, 0, 120.0f},                   // waves: the physical maximum
        {2, 1, 1.0f}, {3, 0, 1.0f}, {6, 1, 1.0f},         // stored in their own units
        {9, 3, 120.0f}, {9, 0, 35.0f}, {9, 1, 4.0f},      // each curve by its own maximum
        {10, 0, 35.0f}, {10, 2, 35.0f}, {10, 3, 120.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dynview::spectrum_scale(c.kind, c.curve, 120.0f, 35.0f, 4.0f), c.expected)
            << "kind " << c.kind << " curve " << c.curve;
}

}  // namespace
