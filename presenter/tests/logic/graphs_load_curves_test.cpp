// The first-stage load programme sampled at the display step: straight and
// sine ramps against their closed forms, jumps, the cut at Ts, and a
// programme that rounds past the end of its curve.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "presenter/graphs/load_curves.h"

namespace {

using dynview::LoadProgramme;

void point(LoadProgramme& p, int curve, int k, float t, float v, int form)
{
    p.times[curve][k] = t;
    p.factors[curve][k] = v;
    p.forms[curve][k] = form;
}

TEST(LoadCurves, RampsJumpsAndHoldAgainstHandValues)
{
    LoadProgramme p;
    p.first_stage = 2.0f;
    point(p, 0, 0, 1.0f, 1.0f, 1);   // D1: straight to 1 at 1 s, then held
    point(p, 0, 1, 2.0f, 1.0f, 1);
    point(p, 1, 0, 2.0f, 2.0f, 2);   // D2: sine to 2 at 2 s
    point(p, 2, 0, 0.0f, 0.5f, 1);   // D3: jump to 0.5 at once, then down to 0 by 1 s
    point(p, 2, 1, 1.0f, 0.0f, 1);
    const float dt = 0.5f;
    const int total = dynview::load_sample_total(p.first_stage, dt);
    ASSERT_EQ(total, 18);   // (2 / 0.5 + 2) * 3
    const int n = total / 3;
    std::vector<float> s(total, 7.0f);
    float overall = -1.0f, maxima[3] = {};
    dynview::BUILD_LOAD_CURVES(s, n, p.first_stage, dt, overall, maxima, p);

    const float d1[6] = {0.0f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(s[i], d1[i]) << "D1 sample " << i;
    // Sine transition from 0 to 2 over four steps: 1 - cos(i pi / 4).
    for (int i = 1; i <= 4; ++i)
        EXPECT_NEAR(s[n + i], 1.0 - std::cos(i * std::numbers::pi / 4.0), 1e-6) << "D2 sample " << i;
    EXPECT_FLOAT_EQ(s[n + 5], 2.0f);   // the last sample holds the one before
    const float d3[6] = {0.5f, 0.25f, 0.0f, 0.0f, 0.0f, 0.0f};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(s[2 * n + i], d3[i]) << "D3 sample " << i;
    EXPECT_FLOAT_EQ(maxima[0], 1.0f);
    EXPECT_FLOAT_EQ(maxima[1], 2.0f);
    EXPECT_FLOAT_EQ(maxima[2], 0.5f);
    EXPECT_FLOAT_EQ(overall, 2.0f);
}

TEST(LoadCurves, SegmentPastTsIsCutThereAndReachesItsFactor)
{
    LoadProgramme p;
    p.first_stage = 1.0f;
    point(p, 0, 0, 4.0f, 2.0f, 1);   // ends after Ts: cut at 1 s
    std::vector<float> s(3 * 5);
    float overall = 0.0f, maxima[3] = {};
    dynview::BUILD_LOAD_CURVES(s, 5, p.first_stage, 0.5f, overall, maxima, p);
    EXPECT_FLOAT_EQ(s[1], 1.0f);
    EXPECT_FLOAT_EQ(s[2], 2.0f);
    EXPECT_FLOAT_EQ(s[4], 0.0f);   // repeats sample 3, never written
}

TEST(LoadCurves, ProgrammeRoundingPastTheCurveStaysInsideIt)
{
    // Ts = 10 s at 1 s asks for ten steps of D1, but the window was given
    // four samples a curve: D2 and D3 must not receive D1's ramp.
    LoadProgramme p;
    p.first_stage = 10.0f;
    point(p, 0, 0, 10.0f, 1.0f, 1);
    const int n = 4;
    std::vector<float> s(3 * n + 4, 0.0f);
    float overall = 0.0f, maxima[3] = {};
    dynview::BUILD_LOAD_CURVES(std::span<float>(s).first(3 * n), n, p.first_stage, 1.0f, overall, maxima, p);
    EXPECT_FLOAT_EQ(s[1], 0.1f);
    EXPECT_FLOAT_EQ(s[2], 0.2f);
    EXPECT_FLOAT_EQ(s[3], 0.2f);   // held from the sample before
    for (int i = n; i < 3 * n + 4; ++i) EXPECT_EQ(s[i], 0.0f) << "sample " << i;
}

TEST(LoadCurves, NoStepOrTooFewSamplesLeaveZeros)
{
    LoadProgramme p;
    p.first_stage = 1.0f;
    point(p, 0, 0, 1.0f, 1.0f, 1);
    std::vector<float> s(9, 3.0f);
    float overall = 5.0f, maxima[3] = {1, 1, 1};
    dynview::BUILD_LOAD_CURVES(s, 3, p.first_stage, 0.0f, overall, maxima, p);
    for (float v : s) EXPECT_EQ(v, 0.0f);
    EXPECT_EQ(overall, 0.0f);
    EXPECT_EQ(dynview::load_sample_total(1.0f, 0.0f), 0);
    EXPECT_EQ(dynview::load_sample_total(1.0e30f, 1.0e-30f), 0);
}

TEST(LoadCurves, FactorAtTimeHeldAtBothEnds)
{
    const std::vector<float> d1{0.0f, 0.5f, 1.0f, 1.5f};
    struct Case { float t, v; };
    const Case cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.74f, 0.5f}, {1.2f, 1.0f}, {1.5f, 1.5f}, {100.0f, 1.5f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(dynview::load_factor_at(d1, 4, 0.5f, c.t), c.v) << "t " << c.t;
    EXPECT_EQ(dynview::load_factor_at(d1, 0, 0.5f, 1.0f), 0.0f);
}

TEST(LoadCurves, FactorAxisScreenAndPrintDifferAtTheBounds)
{
    struct Case { float m; float screen_top, screen_step, print_top, print_step; };
    const Case cases[] = {
        {0.4f, 1.0f, 0.5f, 1.0f, 0.5f}, {1.0f, 1.0f, 0.5f, 1.5f, 0.5f}, {1.5f, 1.5f, 0.5f, 2.0f, 1.0f},
        {2.0f, 2.0f, 1.0f, 3.0f, 1.0f}, {3.7f, 4.0f, 1.0f, 4.0f, 1.0f},
    };
    for (const Case& c : cases) {
        const auto s = dynview::load_factor_axis(c.m, false);
        const auto p = dynview::load_factor_axis(c.m, true);
        EXPECT_EQ(s.top, c.screen_top) << c.m;
        EXPECT_EQ(s.step, c.screen_step) << c.m;
        EXPECT_EQ(p.top, c.print_top) << c.m;
        EXPECT_EQ(p.step, c.print_step) << c.m;
    }
}

}  // namespace
