// The RC shear spring strength dialog against the strength formula worked
// in the test (N and mm): a 60 x 60 column, its shear bar ratio capped at
// 1.2 %, the shear span ratio bounded unless released, the σ0 factor's
// bounds, the count refusal, K_1 = G A / (1.2 L) and the block OK stores;
// a beam with a spandrel wall bounded to 0.5..2.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modelwork/app/ui/sections/rc_shear_dialog.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using mw::secdlg::CDlgRCShear;

// A 60 x 60 column, covers 5, four D22 (3.871 cm2) per face of twelve,
// D10 (0.713 cm2) hoops of four legs at 10 cm; Fc 2.4, G 946, fyh 29.5.
mw::secdlg::RcShearInput column()
{
    mw::secdlg::RcShearInput in;
    in.member_type = 1;
    in.shape = 2;
    in.width = in.depth = 60;
    in.cover = {5, 5, 5, 5};
    in.count = {4, 4, 4, 4};
    in.bar_area = 3.871f;
    in.shear_bar_area = 0.713f;
    in.main_bars = 12;
    in.pitch = 10;
    in.transformed_area = 3800;
    in.shear_reinf_type = 2;
    in.fc = 2.4f;
    in.g = 946;
    in.fyh = 29.5f;
    in.modular_ratio = 15;
    return in;
}

double value(const ui::Dialog& d, int id) { return std::stod(d.text(id)); }

TEST(RcShearSpring, AColumnByTheFormula)
{
    ui::ScriptedAsker script;
    CDlgRCShear d(script, column());
    d.begin_modal();
    EXPECT_EQ(d.caption(), "柱・はりの終局せん断耐力");
    EXPECT_EQ(d.checked(1701), 1);   // opens on the strong direction
    const double dd = 55, j = 0.875 * dd, pt = 4 * 3.871 / 3600 * 100, pw = 4 * 0.713 / 600.0;
    EXPECT_NEAR(value(d, 1724), j, 1e-4);
    EXPECT_NEAR(value(d, 1725), pt, 1e-6);
    EXPECT_NEAR(value(d, 1727), pw, 1e-8);
    EXPECT_NEAR(value(d, 1711), 0.24 * 3600, 1e-3);
    d.set_text(1702, "300");
    const double mqd = 0.5 * 300 / dd;
    EXPECT_NEAR(value(d, 1703), mqd, 1e-5);
    d.press(1718);
    const double sw = 1.1 * 29.5;
    const double tc = 0.068 * std::pow(pt, double(0.23f)) * (24 + 18) / (mqd + 0.12);
    const double qy = ((tc + 0.85 * std::sqrt(10 * sw * pw)) * 600 * (10 * j) + 0.24 * 600 * (10 * j)) / 1000;
    EXPECT_NEAR(value(d, 1498), qy, 1e-5 * qy);
    const double k1 = 946 * 3800 / (1.2 * 300);
    EXPECT_NEAR(value(d, 1558), k1, 1e-5 * k1);
    EXPECT_NEAR(value(d, 1580), 0.333 * qy, 1e-5 * qy);
    d.press(1718);   // again: the same K_1
    EXPECT_NEAR(value(d, 1558), k1, 1e-5 * k1);
    d.press(ui::IDOK);
    ASSERT_TRUE(d.ended());
    EXPECT_TRUE(d.confirmed());
    EXPECT_NEAR(d.block(1)[4], qy, 1e-5 * qy);
    EXPECT_NEAR(d.block(1)[1], 0.04 * k1, 1e-5 * k1);
    EXPECT_EQ(d.block(0)[4], 0.0);   // the weak direction was not confirmed
}

TEST(RcShearSpring, BoundsAndRefusals)
{
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);   // too many tension bars
    script.answer(ui::IDOK);   // the history before "計算"
    mw::secdlg::RcShearInput in = column();
    in.pitch = 2;              // 4 x 0.713 / (60 x 2) = 2.4 %: capped
    CDlgRCShear d(script, in);
    d.begin_modal();
    EXPECT_NEAR(value(d, 1727), 0.012, 1e-9);
    d.set_text(1702, "60");    // 0.5 x 60 / 55 below 1
    EXPECT_EQ(d.text(1703), "1");
    d.press(1704);
    EXPECT_NEAR(value(d, 1703), 30.0 / 55, 1e-6);
    d.set_text(1709, "0.5");
    EXPECT_NEAR(value(d, 1711), 2.4 / 3 * 3600, 1e-2);   // the factor at most 1/3
    d.set_text(1707, "13");
    d.press(1719);
    EXPECT_EQ(script.messages(), (std::vector<std::string>{"!! 引張鉄筋本数が鉄筋本数を越えています。再度入力してください。",
                                                           "!! 先に計算ボタンを押してください。"}));
    // A stress above 8 kN/cm2 is 8.
    in.fc = 30;
    CDlgRCShear strong(script, in);
    strong.begin_modal();
    strong.set_text(1709, "0.3");
    EXPECT_NEAR(value(strong, 1711), 8 * 3600, 1e-1);
}

TEST(RcShearSpring, ABeamWithASpandrelWallIsBoundedToHalfAndTwo)
{
    ui::ScriptedAsker script;
    mw::secdlg::RcShearInput in = column();
    in.member_type = 0;
    in.wall_kind = 1;
    in.h1 = 90;
    in.t1 = 15;
    in.p1 = 20;
    in.a1 = 0.713f;
    in.a1h = 3.565f;
    in.wall1_yield = 29.5f;
    CDlgRCShear d(script, in);
    d.begin_modal();
    // The spandrel wall's data are shown, the hanging wall's and the
    // slab's are not in use.
    EXPECT_EQ(value(d, 1764), 15.0);
    EXPECT_EQ(value(d, 1765), 90.0);
    EXPECT_TRUE(d.enabled(1764));
    EXPECT_FALSE(d.enabled(1766));
    EXPECT_FALSE(d.enabled(1760));
    EXPECT_NEAR(value(d, 1740), std::min((60.0 * 60 + 90 * 15) / 150, 1.2 * 60), 1e-4);
    d.set_text(1702, "1000");
    EXPECT_EQ(d.text(1703), "2");
    d.set_text(1702, "20");
    EXPECT_EQ(d.text(1703), "0.5");
    d.press(1718);
    EXPECT_GT(value(d, 1498), 0);
    // K_1 takes the wall's horizontal bars, transformed.
    EXPECT_NEAR(value(d, 1558), 946 * (3800 + 14 * 3.565) / (1.2 * 200), 1e-2);
}

}  // namespace
