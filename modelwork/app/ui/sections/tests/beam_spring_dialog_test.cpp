// The beam bending spring dialog: "再計算" gives K = α 4 EI / L (each from
// 4 EI / L) and Mc = My / 3 from the values typed; the multipliers and the
// length are the owner's between openings; the walls' strengths are 1.1
// times their bars'; the kinds pick the pictures and the inputs offered.
#include <gtest/gtest.h>

#include <string>

#include "modelwork/app/ui/sections/beam_spring_dialog.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using mw::secdlg::Dig_r_o_ss_mage;

TEST(BeamSpringDialog, RecalculationFromTheTypedValues)
{
    mw::secdlg::BeamSpringInput in;
    in.ei = 6.0e6;
    mw::BeamBendingSpring kept;
    Dig_r_o_ss_mage d(in, kept);
    d.begin_modal();
    EXPECT_EQ(d.caption(), "はりの曲げばね設定");
    EXPECT_EQ(d.text(1568), "600");
    d.set_text(1672, "300");
    d.set_text(1571, "450");
    d.press(1670);
    // k = 4 EI / L = 40000: K1 = 100 k, K2 = 0.1 k, K3 = 0.001 k.
    EXPECT_EQ(d.text(1558), "4000000");
    EXPECT_EQ(d.text(1559), "4000");
    EXPECT_EQ(d.text(1560), "40");
    EXPECT_EQ(d.text(1671), "100");
    EXPECT_EQ(d.text(1570), "150");
    // A longer member and a new α2, from k again.
    d.set_text(1568, "400");
    d.set_text(1674, "0.2");
    d.press(1670);
    EXPECT_EQ(d.text(1559), "12000");
    EXPECT_EQ(d.text(1558), "6000000");
    d.press(ui::IDOK);
    ASSERT_TRUE(d.ended());
    EXPECT_TRUE(d.accepted());
    EXPECT_EQ(d.spring().length, 400.0f);
    EXPECT_EQ(d.spring().mc_upper, 150.0f);
    // The owner keeps the spring: the next opening shows its length.
    Dig_r_o_ss_mage again(in, d.spring());
    again.begin_modal();
    EXPECT_EQ(again.text(1568), "400");
    EXPECT_FALSE(again.accepted());
}

TEST(BeamSpringDialog, KindsPickPicturesAndInputs)
{
    struct Case { int slab, wall, section, variant, my_picture, picture; };
    const Case cases[] = {
        {2, 3, 0, 2, 2024, 1991}, {2, 0, 1, 1, 2023, 2013}, {0, 0, 2, 1, 2021, 2015},
        {1, 1, 1, 3, 2024, 2001}, {0, 2, 2, 2, 2024, 1979}, {0, 3, 2, 1, 2024, 1981},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(mw::secdlg::beam_spring_pictures(c.slab, c.wall, c.section, c.variant),
                  std::make_pair(c.my_picture, c.picture));
    }
    mw::secdlg::BeamSpringInput in;
    in.slab_kind = 2;
    in.wall_kind = 3;
    in.wall_variant = 2;
    in.spandrel_strength = 29.5f;
    in.hanging_strength = 34.5f;
    Dig_r_o_ss_mage d(in, {});
    d.begin_modal();
    EXPECT_EQ(d.pictures().second, 1991);
    EXPECT_TRUE(d.enabled(1803));
    EXPECT_TRUE(d.enabled(1804));
    EXPECT_FALSE(d.enabled(1787));   // no T slab
    EXPECT_NEAR(std::stod(d.text(1572)), 1.1 * 29.5, 1e-5);
    EXPECT_NEAR(std::stod(d.text(1574)), 1.1 * 34.5, 1e-5);
    // A spandrel wall alone: the hanging wall's inputs are not offered.
    in.wall_kind = 1;
    in.slab_kind = 1;
    Dig_r_o_ss_mage one(in, {});
    one.begin_modal();
    EXPECT_TRUE(one.enabled(1803));
    EXPECT_FALSE(one.enabled(1804));
    EXPECT_FALSE(one.enabled(1785));
    EXPECT_TRUE(one.enabled(1787));
    EXPECT_EQ(one.text(1574), "0");
}

}  // namespace
