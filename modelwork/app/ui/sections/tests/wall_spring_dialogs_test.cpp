// The shear wall's axial spring dialog against its formulas worked in the
// test: the defaults (100 and 0.001 times the elastic stiffnesses As Es / h
// and ((n - 1) As + A) Ec / h, Ny = 1.1 fy As, elastic compression), the
// computed compressive break point, α taken from the typed Kt_1, the shape
// radios changing the compression side only, and the refusals; the
// bending spring's moments by the yield and cracking formulas worked here,
// with and without the solver's axial terms, and its refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modelwork/app/ui/sections/wall_spring_dialogs.h"
#include "platform/ui/asker.h"
#include "modelwork/app/ui/sections/tests/wall_fixture.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using mw::secdlg::CDlgROJiku;
using wallfix::value;
using wallfix::wall;
using mw::secdlg::CDlgROMage;

const mw::secdlg::WallMaterials MATERIALS{2270, -2.4f, 20500, 34.5f};


constexpr double AS_RECT = 20 * 1.267, A_RECT = 20 * 300;
constexpr double AS_I = AS_RECT + 2 * 8 * 3.871, A_I = A_RECT + 2 * 50 * 50;
constexpr double BASE_T = AS_RECT * 20500 / 350;
double base_c(double as, double a) { return (14 * as + a) * 2270 / 350; }

TEST(WallAxialSpring, DefaultsAreTheElasticStiffnessesScaled)
{
    ui::ScriptedAsker script;
    CDlgROJiku d(script, wall(1), MATERIALS);
    d.begin_modal();
    EXPECT_EQ(d.caption(), "耐震壁　軸ばねの設定");
    EXPECT_EQ(d.text(1520), "壁厚 b： 20 cm");
    EXPECT_EQ(d.text(1524), "");   // no columns in a rectangle
    EXPECT_NEAR(value(d, 1547), 100 * BASE_T, 1e-4 * BASE_T);
    EXPECT_NEAR(value(d, 1548), 0.001 * BASE_T, 1e-6 * BASE_T);
    EXPECT_NEAR(value(d, 1549), 1.1 * 34.5 * AS_RECT, 1e-3);
    EXPECT_EQ(d.text(1550), "-1");
    EXPECT_NEAR(value(d, 1557), (A_RECT - AS_RECT) * 2.4 + 1.1 * 34.5 * AS_RECT, 0.05);
    EXPECT_NEAR(value(d, 1551), 100 * base_c(AS_RECT, A_RECT), 1.0);
    EXPECT_FALSE(d.enabled(1552));
    EXPECT_FALSE(d.enabled(1557));
    d.press(ui::IDOK);
    ASSERT_TRUE(d.ended());
    EXPECT_TRUE(d.confirmed());
    EXPECT_EQ(d.spring().nc1, -1.0f);
    EXPECT_NEAR(d.spring().kc2, 0.001 * base_c(AS_RECT, A_RECT), 1e-3);
}

TEST(WallAxialSpring, ComputedBreakPointAlphaAndShapes)
{
    ui::ScriptedAsker script;
    CDlgROJiku d(script, wall(1), MATERIALS);
    d.begin_modal();
    // α scales the typed Kt_1 over the factor.
    d.set_text(1547, "200000");
    d.set_text(1588, "0.01");
    EXPECT_NEAR(value(d, 1548), 200000 / 100.0 * 0.01, 1e-6);
    // The I-shaped section: the compression side changes, not the tension.
    const std::string kt1 = d.text(1547), ny = d.text(1549);
    d.press(1011);
    EXPECT_EQ(d.text(1524), "付帯柱・幅 Dc： 50 cm");
    EXPECT_EQ(d.text(1547), kt1);
    EXPECT_EQ(d.text(1549), ny);
    EXPECT_NEAR(value(d, 1551), 100 * base_c(AS_I, A_I), 1.0);
    const double nc = (A_I - AS_I) * 2.4 + 1.1 * 34.5 * AS_I;
    EXPECT_NEAR(value(d, 1557), nc, 0.05);
    d.press(1007);
    EXPECT_TRUE(d.enabled(1557));
    EXPECT_FALSE(d.enabled(1550));
    EXPECT_TRUE(d.enabled(1552));
    d.press(ui::IDOK);
    ASSERT_TRUE(d.ended());
    EXPECT_NEAR(d.spring().nc1, nc, 0.05);
    EXPECT_EQ(d.spring().kt1, 200000.0f);
}

TEST(WallAxialSpring, MissingValuesAreRefusedInOrder)
{
    const struct { int field; const char* message; } cases[] = {
        {1547, "!! 引張第一剛性の値が入力されていません。\n再度入力し直してください。"},
        {1548, "!! 引張第二剛性の値が入力されていません。\n再度入力し直してください。"},
        {1549, "!! 引張第一折れ点の値が入力されていません。\n再度入力し直してください。"},
        {1550, "!! 圧縮第一折れ点の値が入力されていません。\n再度入力し直してください。"},
        {1551, "!! 圧縮第一剛性の値が入力されていません。\n再度入力し直してください。"},
        // Refused in the elastic mode too: the computed break point is not -1.
        {1552, "!! 圧縮第二剛性の値が入力されていません。\n再度入力し直してください。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        ui::ScriptedAsker script;
        script.answer(ui::IDOK);
        CDlgROJiku d(script, wall(0), MATERIALS);
        d.begin_modal();
        d.set_text(c.field, "0");
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        EXPECT_FALSE(d.confirmed());
        EXPECT_EQ(script.messages(), std::vector<std::string>{c.message});
    }
}

// The bending spring: Fc 2.4, Ec 2270, main bars 29.5 and column bars
// 34.5 kN/cm2; the rectangle's own I = b D^3 / 12, the I shape's given.
const mw::secdlg::WallMaterials BENDING{2270, -2.4f, 20500, 29.5f, 2.4f, 34.5f};
constexpr double I_RECT = 20.0 * 300 * 300 * 300 / 12, I_WITH_COLUMNS = 1.6e8;
constexpr double LW = 25 + 300 + 25, SIGMA_WY = 1.1 * 29.5;

TEST(WallBendingSpring, MomentsAndStiffnessesByTheFormulas)
{
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);   // OK before "計算"
    CDlgROMage d(script, wall(1), float(I_RECT), float(I_WITH_COLUMNS), BENDING);
    d.begin_modal();
    EXPECT_EQ(d.caption(), "耐震壁　曲げばねの設定");
    EXPECT_NEAR(value(d, 1565), AS_RECT, 1e-4);
    EXPECT_NEAR(value(d, 1569), LW, 1e-4);
    EXPECT_NEAR(value(d, 1570), 0.24 * A_RECT, 1e-3);
    EXPECT_NEAR(value(d, 1573), 2 * I_RECT / 300, 1e-1);
    EXPECT_FALSE(d.enabled(1563));   // no column bars in a rectangle
    d.press(ui::IDOK);
    EXPECT_FALSE(d.ended());
    EXPECT_EQ(script.messages(), std::vector<std::string>{"計算ボタンが押されていません。"});

    const double n = 0.24 * A_RECT;
    const double my = 0.5 * AS_RECT * SIGMA_WY * LW + 0.5 * n * LW;
    const double k = 4 * 2270 * I_RECT / 350;
    d.press(1590);
    EXPECT_NEAR(value(d, 1562), my, 1e-5 * my);
    EXPECT_NEAR(value(d, 1561), my / 3, 1e-5 * my);
    EXPECT_NEAR(value(d, 1558), 100 * k, 1e-5 * 100 * k);
    EXPECT_NEAR(value(d, 1559), 0.2 * k, 1e-5 * k);
    EXPECT_NEAR(value(d, 1560), 0.001 * k, 1e-5 * k);
    // The cracking formula: 0.57 sqrt(Fc) Ze + N D / 6 in N and mm.
    d.press(1033);
    d.press(1590);
    const double ze = 2 * I_RECT / 300;
    const double mc = (0.57 * std::sqrt(24.0) * ze * 1000 + n * 1000 * 300 * 10 / 6) / 10000;
    EXPECT_NEAR(value(d, 1561), mc, 1e-5 * mc);
    d.press(ui::IDOK);
    ASSERT_TRUE(d.ended());
    EXPECT_TRUE(d.confirmed());
    EXPECT_FALSE(d.solver_axial());
    EXPECT_NEAR(d.spring().mc, mc, 1e-5 * mc);
}

TEST(WallBendingSpring, SolverAxialTermsAndTheOtherShape)
{
    ui::ScriptedAsker script;
    CDlgROMage d(script, wall(1), float(I_RECT), float(I_WITH_COLUMNS), BENDING);
    d.begin_modal();
    d.press(1014);
    EXPECT_FALSE(d.enabled(1570));
    EXPECT_TRUE(d.control(1562)->isHidden());
    d.press(1590);
    EXPECT_EQ(d.spring().mc, 0.333333f);            // the coefficient of Mc = α My
    EXPECT_NEAR(d.spring().my_axial, LW / 2, 1e-4);   // My' per unit axial force
    EXPECT_NEAR(d.spring().my, 0.5 * AS_RECT * SIGMA_WY * LW, 1e-2);
    // The I shape: its column bars, its own length, the other inertia.
    d.press(1014);
    d.press(1011);
    EXPECT_TRUE(d.enabled(1563));
    EXPECT_NEAR(value(d, 1563), 8 * 3.871, 1e-4);
    EXPECT_NEAR(value(d, 1568), 50, 1e-6);
    const double length = 50 + 300 + 50;
    EXPECT_NEAR(value(d, 1573), 2 * I_WITH_COLUMNS / length, 1.0);
    EXPECT_NEAR(value(d, 1570), 0.24 * A_I, 1e-2);
    d.press(1590);
    const double at = 8 * 3.871, n = 0.24 * A_I;
    const double my = at * 1.1 * 34.5 * LW + 0.5 * AS_RECT * SIGMA_WY * LW + 0.5 * n * LW;
    EXPECT_NEAR(value(d, 1562), my, 1e-5 * my);
    EXPECT_NEAR(value(d, 1558), 100 * 4 * 2270 * I_WITH_COLUMNS / 350, 1e-5 * 100 * 4 * 2270 * I_WITH_COLUMNS / 350);
    // The right column in tension: its bars, Bc kept.
    d.set_text(1568, "45");
    d.press(1013);
    EXPECT_EQ(d.text(1568), "45");
    EXPECT_EQ(d.text(1564), "8");
}

TEST(WallBendingSpring, CalculationRefusesMissingAndNegativeInputs)
{
    const struct { int field; const char* text; const char* message; } cases[] = {
        {1565, "0", "!! 縦筋全断面積の値が入力されていません。入力して下さい。"},
        {1566, "-1", "!! 縦筋の降伏点強度に0以下の値が入力されています。再度入力し直して下さい。"},
        {1568, "0", "!! 壁の圧縮側外縁の値が入力されていません。入力して下さい。"},
        {1569, "-350", "!! 両側柱中間距離に0以下の値が入力されています。再度入力し直して下さい。"},
        {1570, "-100", "!! 壁の軸方向力に0以下の値が入力されています。再度入力し直して下さい。"},   // tension
        {1573, "0", "!! コンクリート等価断面係数の値が入力されていません。入力して下さい。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        ui::ScriptedAsker script;
        script.answer(ui::IDOK);
        script.answer(ui::IDOK);   // OK is still refused afterwards
        CDlgROMage d(script, wall(0), float(I_WITH_COLUMNS), float(I_RECT), BENDING);
        d.begin_modal();
        d.set_text(c.field, c.text);
        d.press(1590);
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(script.messages(), (std::vector<std::string>{c.message, "計算ボタンが押されていません。"}));
    }
}

}  // namespace
