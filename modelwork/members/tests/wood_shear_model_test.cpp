// The nailed panel skeleton against the panel example worked by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "modelwork/members/wood_shear_model.h"

namespace {

TEST(WoodShearModel, PanelSkeletonOfTheHandExample)
{
    // W = H = 100 (A = 10000), cK p3 = p8 p10 = 20: Gs = 1/(1/20 + 1/20) = 10,
    // K = 10000 · 10 / 100² = 10, first strength term 10000 · 10 / 15000.
    mw::WoodPanelInput in;
    in.w = in.h = 100;
    in.ck = 2;
    in.p3 = 10;
    in.p8 = 4;
    in.p10 = 5;
    in.p4 = 1;
    in.p5 = 2;
    in.cq = 1;
    in.cxy = 1;
    in.p6 = 1;
    mw::WoodPanelSkeleton s;
    ASSERT_TRUE(mw::wood_panel_skeleton(in, s));
    EXPECT_DOUBLE_EQ(s.gs, 10.0);
    EXPECT_DOUBLE_EQ(s.k, 10.0);
    // r² = 2 (4·2·5 + 1·20) / (40·1) − 1 = 2; strengths 6.667, 100, 0.2·√2·100.
    EXPECT_DOUBLE_EQ(s.r, std::sqrt(2.0));
    EXPECT_NEAR(s.q1, 10000.0 * 10.0 / 15000.0, 1e-12);
    EXPECT_EQ(s.cells[2], "10");
    EXPECT_EQ(s.cells[3], "2");
    EXPECT_EQ(s.cells[7], "6.66667");
    EXPECT_EQ(s.cells[9], "10");                 // β3 Q1 = 1.5 · 6.667
    EXPECT_EQ(s.cells[13], "10");
    EXPECT_EQ(s.cells[10], "0");
    in.cq = 0.01;                                // the nail strength governs: A cQ p6 / H = 1
    ASSERT_TRUE(mw::wood_panel_skeleton(in, s));
    EXPECT_NEAR(s.q1, 0.2 * std::sqrt(2.0) * 10000.0 * 0.01 / 100.0, 1e-12);
}

TEST(WoodShearModel, NoSkeletonWithoutAPanelOrARoot)
{
    mw::WoodPanelInput base;
    base.w = base.h = 100;
    base.ck = base.p3 = base.p8 = base.p10 = base.p4 = 1;
    base.p5 = 0;
    mw::WoodPanelSkeleton s;
    s.k = -1;
    mw::WoodPanelInput in = base;
    in.w = 0;
    EXPECT_FALSE(mw::wood_panel_skeleton(in, s));
    in = base;
    in.p3 = 0;
    EXPECT_FALSE(mw::wood_panel_skeleton(in, s));
    in = base;
    in.p5 = -5;                                  // r² < 0
    EXPECT_FALSE(mw::wood_panel_skeleton(in, s));
    EXPECT_EQ(s.k, -1);
}

}  // namespace
