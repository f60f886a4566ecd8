// The shear wall's shear spring dialog against its formulas worked in the
// test: the opening values, Qy by the mean and minimum coefficients and
// the rectangle's terms, the solver's coefficients, the maximum shear
// angle, the span ratio's bounds, the two cracking routes, the hysteresis
// parameters from the angle, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modelwork/app/ui/sections/shear_spring_dialogs.h"
#include "modelwork/app/ui/sections/tests/wall_fixture.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using mw::secdlg::CDlgROSendan;
using wallfix::value;
using wallfix::wall;

// The shear spring of the I-shaped wall: D10 (0.713 cm2) double at 20 cm,
// Fc 2.4, G 946, horizontal bars 29.5 kN/cm2. By hand: L = 400, d = 375,
// j = 7/8 d, be = (2 x 50 x 50 + 300 x 20) / 400 = 27.5, M/QD = 0.5 h / L
// bounded to 1..3, Pte = 8 x 3.871 x 100 / (be d), Pwh = 2 aw / (be x).
const mw::secdlg::WallMaterials SHEAR{2270, -2.4f, 20500, 29.5f, 2.4f, 34.5f, 946, 29.5f};
const mw::secdlg::WallShearBars BARS{34, 2, 0.713f, 20, 11500, 6200};
constexpr double L_I = 400, D_I = 375, J_I = D_I * 7 / 8, BE_I = 27.5;
const double PTE = 8 * 3.871 * 100 / (BE_I * D_I), PWH = 2 * 0.713 / (BE_I * 20), SWH = 1.1 * 29.5;

// Qy in N and mm: the concrete, shear-bar and axial terms times be j.
double qy(double k, double pte, double r, double sigma0, double be, double j, bool concrete = true, bool axial = true)
{
    const double tc = concrete ? k * std::pow(pte, double(0.23f)) * (18 + 24) / r : 0.0;
    const double ts = 0.85 * std::sqrt(PWH * SWH * 10);
    return (tc + ts + (axial ? 0.1 * sigma0 * 10 : 0.0)) * (be * 10) * (j * 10) / 1000;
}

TEST(WallShearSpring, OpeningValuesAndTheStrengthByTheFormulas)
{
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);   // OK before "計算"
    CDlgROSendan d(script, wall(0), BARS, SHEAR);
    d.begin_modal();
    EXPECT_EQ(d.caption(), "耐震壁　せん断ばねの設定");
    EXPECT_EQ(d.text(1523), "横筋本数： 34 本");
    EXPECT_NEAR(value(d, 1627), L_I, 1e-4);
    EXPECT_NEAR(value(d, 1626), D_I, 1e-4);
    EXPECT_NEAR(value(d, 1490), J_I, 1e-3);
    EXPECT_NEAR(value(d, 1584), BE_I, 1e-5);
    EXPECT_EQ(d.text(1577), "1");                       // 0.4375 bounded
    EXPECT_NEAR(value(d, 1578), PTE, 1e-6);
    EXPECT_NEAR(value(d, 1019), PWH, 1e-9);
    EXPECT_NEAR(value(d, 1570), 0.24 * L_I * BE_I, 1e-2);
    d.press(ui::IDOK);
    EXPECT_FALSE(d.ended());
    d.press(1590);
    const mw::secdlg::ShearSkeleton& s = d.skeleton();
    const double q = qy(0.068, PTE, std::sqrt(1.12), 0.24, BE_I, J_I);
    EXPECT_NEAR(s.qy, q, 1e-5 * q);
    EXPECT_NEAR(s.qc, 0.5 * q, 1e-5 * q);
    EXPECT_NEAR(s.qu, 0.3 * q, 1e-5 * q);
    const double k1 = 946 * 6000 / (1.2 * 350);   // the wall part only
    EXPECT_NEAR(s.k1, k1, 1e-6 * k1);
    EXPECT_NEAR(s.k2, 0.1 * k1, 1e-6 * k1);
    EXPECT_NEAR(s.k3, -0.05 * k1, 1e-6 * k1);
    // The minimum coefficient of the first set divides by M/QD + 0.12 itself.
    d.press(1008);
    d.press(1590);
    const double q053 = qy(0.053, PTE, 1.12, 0.24, BE_I, J_I);
    EXPECT_NEAR(s.qy, q053, 1e-5 * q053);
    // The whole I for the stiffness.
    d.press(1028);
    d.press(1590);
    EXPECT_NEAR(s.k1, 946 * 11000 / (1.2 * 350), 1e-3);
    d.press(ui::IDOK);
    ASSERT_TRUE(d.ended());
    EXPECT_TRUE(d.confirmed());
    EXPECT_EQ(script.messages(), std::vector<std::string>{"!! 計算ボタンが押されていません。"});
}

TEST(WallShearSpring, RectangleSolverAngleAndSpanRatio)
{
    ui::ScriptedAsker script;
    mw::WallSectionBlock tall = wall(0);
    tall.wall_height = 4000;
    CDlgROSendan d(script, tall, BARS, SHEAR);
    d.begin_modal();
    EXPECT_EQ(d.text(1577), "3");                       // 5 bounded
    d.press(1020);                                      // the second set, mean coefficient: no bounds
    EXPECT_EQ(d.text(1577), "5");
    EXPECT_EQ(d.checked(1031), 1);
    d.press(1009);
    EXPECT_EQ(d.text(1577), "3");
    // A rectangular strength section: no concrete term, be = b, d = 0.95 D.
    d.press(1026);
    EXPECT_FALSE(d.enabled(1578));
    const double j = 0.95 * 300 * 7 / 8, pwh = 2 * 0.713 / (20 * 20.0);
    EXPECT_NEAR(value(d, 1019), pwh, 1e-9);
    d.press(1590);
    const double ts = 0.85 * std::sqrt(pwh * SWH * 10);
    const double q = (ts + 0.24) * 200 * (j * 10) / 1000;
    EXPECT_NEAR(d.skeleton().qy, q, 1e-5 * q);
    // The solver's terms: coefficients for Qc and Qu, Qy' = 0.1 j / D.
    d.press(1029);
    d.press(1590);
    EXPECT_EQ(d.skeleton().qc, 0.5);
    EXPECT_EQ(d.skeleton().qu, 0.3);
    EXPECT_NEAR(d.skeleton().qy_axial, 0.1 * j / 300, 1e-6);
    EXPECT_NEAR(d.skeleton().qy, ts * 200 * (j * 10) / 1000, 1e-5 * q);
    // The maximum shear angle: K_2 = -γ h, accepted.
    d.press(1030);
    EXPECT_EQ(d.text(1594), "0.004");
    d.press(1590);
    EXPECT_NEAR(d.skeleton().k2, -0.004 * 4000, 1e-6);
    d.press(ui::IDOK);
    EXPECT_TRUE(d.ended());
    EXPECT_TRUE(d.solver_axial());
}

TEST(WallShearSpring, CrackingRoutesAlternateAndTheHistoryDialogWaitsForTheCalculation)
{
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);   // the history before "計算"
    const double aw = 300 * 20, pg = 8 * 3.871 / aw * 100;
    const double qc = (0.043 * pg + 0.051) * 2.4 * aw;
    script.answer_dialog([&](ui::Dialog& q) {
        EXPECT_EQ(q.caption(), "ひび割れせん断耐力式");
        EXPECT_NEAR(std::stod(q.text(1664)), qc, 1e-3);
        q.press(ui::IDOK);
        return int(ui::IDOK);
    });
    double q_y = 0;
    script.answer_dialog([&](ui::Dialog& q) {
        EXPECT_EQ(q.text(1668), "第一折れ点 Qc = β1×Qy：");
        EXPECT_NEAR(std::stod(q.text(1664)), 0.5 * q_y, 1e-3 * q_y);
        q.press(ui::IDOK);
        return int(ui::IDOK);
    });
    // The history by the maximum angle: K_2 = (Qy - Qc) / (γ h - Qc / K_1).
    script.answer_dialog([&](ui::Dialog& r) {
        EXPECT_EQ(r.caption(), "せん断ばね履歴パラメータ設定");
        r.press(1652);
        const double k1 = std::stod(r.text(1558)), qcr = std::stod(r.text(1580)), qyr = std::stod(r.text(1498));
        EXPECT_NEAR(std::stod(r.text(1559)), (qyr - qcr) / (0.004 * 350 - qcr / k1), 1e-3);
        r.press(ui::IDOK);
        return int(ui::IDOK);
    });
    CDlgROSendan d(script, wall(0), BARS, SHEAR);
    d.begin_modal();
    d.press(1595);
    d.press(1590);
    q_y = d.skeleton().qy;
    d.press(1596);
    EXPECT_EQ(d.text(1596), "係数から算出");
    EXPECT_NEAR(d.skeleton().qc, qc, 1e-3);
    d.press(1590);
    EXPECT_NEAR(d.skeleton().qc, qc, 1e-3);   // the formula value stays
    d.press(1596);
    EXPECT_EQ(d.text(1596), "耐力式から算出");
    d.press(1595);
    EXPECT_EQ(script.messages(), std::vector<std::string>{"!! 先に計算ボタンを押してください。"});
}

TEST(WallShearSpring, CalculationRefusesMissingInputs)
{
    const struct { int field; const char* text; const char* message; std::string caption; } cases[] = {
        {1490, "0", "!! 応力中心間距離の値が入力されていません。入力して下さい。", "VARDO"},
        // Released: a typed ratio is otherwise bounded to 1..3.
        {1577, "-1", "!! シアスパン比(M/QD)に0以下の値が入力されています。再度入力し直して下さい。", "VARDO"},
        {1578, "0", "!! 等価引張鉄筋比の値が入力されていません。入力して下さい。", "VARDO"},
        {1570, "-5", "!! 軸方向力に0以下の値が入力されています。再度入力し直して下さい。", "VARDO"},
        {1019, "0", "!! 水平せん断補強筋比の値が入力されていません。入力して下さい。", "VARDO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        ui::ScriptedAsker script;
        script.answer(ui::IDOK);
        CDlgROSendan d(script, wall(0), BARS, SHEAR);
        d.begin_modal();
        if (c.field == 1577) d.press(1031);
        d.set_text(c.field, c.text);
        d.press(1590);
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_EQ(script.shown()[0].text, c.message);
        EXPECT_EQ(script.shown()[0].caption, c.caption);
    }
}

}  // namespace
