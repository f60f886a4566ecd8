// The builder's stress colours and pen indices worked by hand from the
// scale a = trunc(50 + 50 q/p), and the pipe's ring points against the
// circle they must lie on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "builderkit/app/logic/section_colours.h"

namespace {

using namespace sm::app;

struct ColourCase {
    float p, q;
    std::int32_t r, g, b, index;
};

TEST(SectionColours, TheScaleRunsFromDarkRedThroughWhiteToDarkBlue)
{
    const ColourCase cases[] = {
        {1.0f, -2.0f, 100, 0, 0, 0},         // beyond -1
        {1.0f, -1.0f, 100, 0, 0, 0},         // exactly -1
        {1.0f, -0.97f, 255, 10, 10, 1},      // a = trunc(1.5) = 1
        {1.0f, -0.99f, 255, 5, 5, 0},        // a = trunc(0.5) = 0: red (255, 5, 5), pen 0
        {1.0f, -0.001f, 255, 250, 250, 49},  // a = trunc(49.95) = 49
        {1.0f, 0.0f, 255, 255, 255, 50},
        {1.0f, 0.01f, 255, 255, 255, 50},    // a = trunc(50.5) = 50
        {1.0f, 0.03f, 251, 251, 255, 51},    // a = 51: 506 - 255
        {1.0f, 0.99f, 11, 11, 255, 99},      // a = 99: 506 - 495
        {1.0f, 1.0f, 0, 0, 100, 100},
        {-4.0f, 2.0f, 255, 130, 130, 25},    // a negative reference flips the side: x = -0.5, a = 25
        {0.0f, 3.0f, 0, 0, 100, 100},        // a zero reference: beyond it on the value's side
        {0.0f, -3.0f, 100, 0, 0, 0},
        {0.0f, 0.0f, 255, 255, 255, 50},
        {1.0f, 1.0e30f, 0, 0, 100, 100},
    };
    for (const ColourCase& c : cases) {
        std::int32_t r = -9, g = -9, b = -9, index = -9;
        STRESS_COLOUR_RGB(r, g, b, c.p, c.q);
        STRESS_COLOUR_INDEX_SM(index, c.p, c.q);
        EXPECT_EQ(r, c.r) << c.p << " " << c.q;
        EXPECT_EQ(g, c.g) << c.p << " " << c.q;
        EXPECT_EQ(b, c.b) << c.p << " " << c.q;
        EXPECT_EQ(index, c.index) << c.p << " " << c.q;
    }
}

TEST(SectionColours, EveryChannelStaysInsideEightBits)
{
    for (int k = -150; k <= 150; ++k) {
        std::int32_t r = 0, g = 0, b = 0, index = 0;
        const float q = static_cast<float>(k) / 100.0f;
        STRESS_COLOUR_RGB(r, g, b, 1.0f, q);
        STRESS_COLOUR_INDEX_SM(index, 1.0f, q);
        for (const std::int32_t v : {r, g, b}) {
            EXPECT_GE(v, 0);
            EXPECT_LE(v, 255);
        }
        EXPECT_GE(index, 0);
        EXPECT_LE(index, 100);
    }
    std::int32_t r = 0, g = 0, b = 0, index = 0;
    STRESS_COLOUR_RGB(r, g, b, 1.0f, std::nanf(""));
    STRESS_COLOUR_INDEX_SM(index, 1.0f, std::nanf(""));
    EXPECT_EQ(r + g + b, 3 * 255);
    EXPECT_EQ(index, 50);
}

TEST(SectionColours, APipeOfEightSectorsInTwoCellsHasSixteenPointsARing)
{
    std::vector<float> pts;
    int per_ring = -1;
    const float D = 40.0f, t = 4.0f;
    PIPE_FIBRE_CELLS_SM(D, t, 8, pts, per_ring, 2);
    ASSERT_EQ(per_ring, 16);
    ASSERT_EQ(pts.size(), 64u);   // 32 points, x and y
    const double pi = 3.14159265358979;
    for (int k = 0; k < 32; ++k) {
        const bool outer = k < 16;
        const int slot = outer ? k : k - 16;
        // Each cell spans 2pi/16; the first starts at -22.5 degrees.
        const double angle = (-22.5 + 22.5 * slot) * pi / 180.0;
        const double radius = outer ? 22.0 : 18.0;
        EXPECT_NEAR(pts[static_cast<std::size_t>(2 * k)], radius * std::cos(angle), 1e-4) << k;
        EXPECT_NEAR(pts[static_cast<std::size_t>(2 * k + 1)], radius * std::sin(angle), 1e-4) << k;
    }
    PIPE_FIBRE_CELLS_SM(D, t, 0, pts, per_ring, 4);
    EXPECT_EQ(per_ring, 0);
    EXPECT_TRUE(pts.empty());
}

TEST(SectionColours, APipeOfTwentyFourFibresGetsTwentyFourSectorsOfFourCells)
{
    std::vector<float> pts;
    int per_ring = 0;
    PIPE_FIBRE_CELLS_SM(30.0f, 2.0f, 24, pts, per_ring, 4);
    EXPECT_EQ(per_ring, 96);
    EXPECT_EQ(pts.size(), 4u * 96u);
}

}  // namespace
