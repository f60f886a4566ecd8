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
#include "platform/ui/tests/ui_test_app.h"

namespace {

using mw::secdlg::CDlgROJiku;
using mw::secdlg::CDlgROMage;
using mw::secdlg::CDlgROSendan;

// A rectangular wall 20 x 300 cm, 350 cm high, 20 D13 (1.267 cm2), n = 15,
// with boundary columns 50 x 50 carrying 8 D22 (3.871 cm2) each.
mw::WallSectionBlock wall(int shape)
{
    mw::WallSectionBlock w;
    w.wall_thickness = 20;
    w.wall_length = 300;
    w.wall_height = 350;
    w.vertical_bar_count = 20;
    w.vertical_bar_area = 1.267f;
    w.modular_ratio = 15;
    w.section_shape = shape;
    w.left_column_width = w.right_column_width = 50;
    w.left_column_depth = w.right_column_depth = 50;
    w.left_bar_count = w.right_bar_count = 8;
    w.left_bar_area = w.right_bar_area = 3.871f;
    return w;
}
const mw::secdlg::WallMaterials MATERIALS{2270, -2.4f, 20500, 34.5f};

double value(const ui::Dialog& d, int id) { return std::stod(d.text(id)); }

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
