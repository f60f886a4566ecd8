// Akima's interpolation of the soil curves against its textbook examples
// (a line stays a line, a parabola on equal steps is reproduced, a step
// gives no overshoot), the lookup at and beyond the samples and the
// strain-dependent layer rules.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "quakegen/core/soil_curves.h"

namespace {

// The point count comes from x alone, so g and h must be at least as long. The coefficients are
// computed last because they need n and the samples in place.
qg::SoilCurveTable table(const std::vector<float>& x, const std::vector<float>& g, const std::vector<float>& h)
{
    qg::SoilCurveTable t;
    t.n = int(x.size());
    for (std::size_t k = 0; k < x.size(); ++k) {
        t.x[k] = x[k];
        t.g[k] = g[k];
        t.h[k] = h[k];
    }
    qg::SOIL_CURVE_COEFFICIENTS(t);
    return t;
}

// Both outputs start at -1, a value none of the curves here takes, so a lookup that failed to set
// g would show in the comparison.
float g_at(const qg::SoilCurveTable& t, float x)
{
    float g = -1, h = -1;
    qg::SOIL_CURVE_LOOKUP(x, t, g, h);
    return g;
}

}  // namespace

TEST(Akima, LineStaysALine)
{
    const auto t = table({1, 2, 3, 4}, {2, 4, 6, 8}, {1, 1, 1, 1});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t.gB[std::size_t(i)], 2.0f);
        EXPECT_EQ(t.gC[std::size_t(i)], 0.0f);
        EXPECT_EQ(t.gD[std::size_t(i)], 0.0f);
    }
    // A step of 0.125 is exact in binary, so x lands on 4 itself and the last sample is checked
    // too.
    for (float x = 1.0f; x <= 4.0f; x += 0.125f) EXPECT_FLOAT_EQ(g_at(t, x), 2.0f * x);
}

TEST(Akima, ParabolaOnEqualStepsIsReproduced)
{
    std::vector<float> x, y;
    for (int k = 0; k < 7; ++k) {
        x.push_back(float(k));
        y.push_back(float(k * k));
    }
    const auto t = table(x, y, y);
    // With secant slopes 1, 3, 5, 7 Akima's two weights are equal, so the derivative at a sample
    // is the mean of its neighbours: at x = 2, (3 + 5) / 2 = 4 = 2x.
    for (float v = 0.0f; v <= 6.0f; v += 0.1f) EXPECT_NEAR(g_at(t, v), v * v, 2e-4) << v;
}

TEST(Akima, StepHasNoOvershoot)
{
    const auto t = table({1, 2, 3, 4, 5, 6}, {0, 0, 0, 1, 1, 1}, {0, 0, 0, 1, 1, 1});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(t.gB[std::size_t(i)], 0.0f) << i;   // every derivative 0
    // Segment 2 rises from 0 to 1 with zero slope at both ends, which gives 3s² - 2s³. It is
    // monotone, 0.5 at s = 0.5, so it stays within 0 and 1.
    EXPECT_EQ(t.gC[2], 3.0f);
    EXPECT_EQ(t.gD[2], -2.0f);
    for (float x = 1.0f; x <= 6.0f; x += 0.05f) {
        const float g = g_at(t, x);
        EXPECT_GE(g, 0.0f);
        EXPECT_LE(g, 1.0f);
    }
    // Log abscissae: the same curve over log10 x.
    std::vector<float> xs{10, 100, 1000, 10000, 100000, 1000000}, y{0, 0, 0, 1, 1, 1}, c0(5), c1(5), c2(5), c3(5);
    // The logarithms of these abscissae are 1 to 6, the step above again. Six points have five
    // segments, hence arrays of five.
    qg::AKIMA_COEFFICIENTS_LOG(6, Vec1<const float>(xs), Vec1<const float>(y), Vec1<float>(c0), Vec1<float>(c1),
                               Vec1<float>(c2), Vec1<float>(c3));
    EXPECT_FLOAT_EQ(c2[2], 3.0f);
    EXPECT_FLOAT_EQ(c3[2], -2.0f);
}

TEST(SoilCurveLookup, SamplesEndsAndNoSegment)
{
    const auto t = table({-4, -3, -2, -1, 0}, {1.0f, 0.95f, 0.7f, 0.3f, 0.1f}, {0.01f, 0.02f, 0.06f, 0.15f, 0.22f});
    struct Case { float x, g, h; };
    // Beyond either end the end sample holds, without extrapolation; NaN takes the first sample.
    const Case cases[] = {{-4.0f, 1.0f, 0.01f}, {-9.0f, 1.0f, 0.01f}, {-2.0f, 0.7f, 0.06f}, {0.0f, 0.1f, 0.22f},
                          {3.0f, 0.1f, 0.22f}, {-std::numeric_limits<float>::infinity(), 1.0f, 0.01f},
                          {std::numeric_limits<float>::quiet_NaN(), 1.0f, 0.01f}};
    for (const Case& c : cases) {
        float g = -1, h = -1;
        qg::SOIL_CURVE_LOOKUP(c.x, t, g, h);
        EXPECT_NEAR(g, c.g, 1e-6) << c.x;
        EXPECT_NEAR(h, c.h, 1e-6) << c.x;
    }
    float G = 2000.0f, h = 0;
    // G goes in as the small-strain modulus and comes back reduced: 2000 × 0.7 = 1400.
    qg::CURVE_LAYER_PROPERTIES(-2.0f, t, G, h);
    EXPECT_NEAR(G, 1400.0f, 1e-2);
    float gamma = 0;
    const float ratio = 2.0f;
    // Flag 1 asks for log10 of 0.05 × 0.65 × 2 = 0.065. Without the ratio and with flag 0 the
    // plain product 0.0325 comes back.
    qg::EFFECTIVE_STRAIN(1, 0.05f, 0.65f, gamma, &ratio);
    EXPECT_NEAR(gamma, std::log10(0.065f), 1e-6);
    qg::EFFECTIVE_STRAIN(0, 0.05f, 0.65f, gamma);
    EXPECT_NEAR(gamma, 0.0325f, 1e-7);
}

TEST(HyperbolicModel, HalfModulusAtTheReferenceStrain)
{
    float G = 0, h = 0;
    // At the reference strain 0.1 the modulus ratio is 1 / (1 + 1), and damping is 0.2 × (1 - 0.5)
    // = 0.1.
    qg::HYPERBOLIC_LAYER_PROPERTIES(0.1f, 5000.0f, 0.2f, 0.1f, G, h);
    EXPECT_FLOAT_EQ(G, 2500.0f);
    EXPECT_FLOAT_EQ(h, 0.1f);
    qg::HYPERBOLIC_LAYER_PROPERTIES(0.0f, 5000.0f, 0.2f, 0.1f, G, h);
    EXPECT_FLOAT_EQ(G, 5000.0f);
    EXPECT_FLOAT_EQ(h, 0.0f);
}
