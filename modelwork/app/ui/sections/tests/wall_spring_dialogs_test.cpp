// The shear wall's axial spring dialog against its formulas worked in the
// test: the defaults (100 and 0.001 times the elastic stiffnesses As Es / h
// and ((n - 1) As + A) Ec / h, Ny = 1.1 fy As, elastic compression), the
// computed compressive break point, α taken from the typed Kt_1, the shape
// radios changing the compression side only, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modelwork/app/ui/sections/wall_spring_dialogs.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using mw::secdlg::CDlgROJiku;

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

}  // namespace
