// The connected-structure damper dialog driven by the scripted asker: the
// worked example's k0 for the three disturbances in the result list, the
// heights of the two structures' responses solved here as the 2 x 2
// complex system (equal at the pair for every c0), the rounded values set
// for the element, the simple models from modes against hand sums, and the
// messages of each command and of OK.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "modelwork/app/ui/control/connected_damper_dialog.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/recio/recio.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

namespace fs = std::filesystem;
using cplx = std::complex<double>;

// Two nodes, two modes at 10 and 20 rad/s: mode 1 moves x by 0.5 and 1.0,
// mode 2 by 1.0 and -0.5; the masses are 1 and 2.
void write_eigen_case(const fs::path& dir)
{
    std::string omeg;
    for (int table = 0; table < 2; ++table) {
        omeg += recio::format("(2I6)", 2, 2) + "\n MODE OMEGA T H BX BY BZ\n";
        for (int m = 1; m <= 2; ++m)
            omeg += recio::format("(I5,6E14.6)", m, 10.0 * m, 0.6283185 / m, 0.0, 1.0, 0.0, 0.0) + "\n";
    }
    std::string mode;
    const double x[2][2] = {{0.5, 1.0}, {1.0, -0.5}};
    // The blocks of both analysis segments, segment 2's after segment 1's.
    for (int segment = 0; segment < 2; ++segment)
        for (int m = 0; m < 2; ++m) {
            mode += " MODE\n";
            for (int k = 0; k < 2; ++k)
                mode += recio::format("(I5,6F10.5)", k + 1, x[m][k], 0.0, 0.0, 0.0, 0.0, 0.0) + "\n";
        }
    testkit::write_file(dir / "omeg_d.dat", omeg);
    testkit::write_file(dir / "mode_d.dat", mode);
    testkit::write_file(dir / "mass.dat", "2\n1 0. 980.\n2 0. 1960.\n");
}

// |X1| or |X2| relative to the ground for ground motion of unit amplitude,
// the structures joined by k0 + i w c0: displacement w^2, velocity w, and
// acceleration 1 times the acceleration response.
double height(double m1, double k1, double m2, double k2, double k0, double c0, double w, int disturbance,
              bool main)
{
    const cplx z(k0, c0 * w);
    const cplx a11 = k1 + z - m1 * w * w, a22 = k2 + z - m2 * w * w, a12 = -z;
    const cplx det = a11 * a22 - a12 * a12;
    const double r = std::pow(w, disturbance == 1 ? 2 : disturbance == 2 ? 1 : 0);
    return main ? std::abs((m1 * a22 - a12 * m2) / det) * r : std::abs((a11 * m2 - a12 * m1) / det) * r;
}

struct ConnectedDamperDialog : testing::Test {
    testkit::TempDir dir;
    mw::ModelCase c;
    void SetUp() override
    {
        c = storefix::write_case(dir.path(), {{"omeg_d", "omeg_d.dat"}, {"mode_d", "mode_d.dat"}, {"mass", "mass.dat"}});
        write_eigen_case(dir.path());
    }
};

void type_model(ui::Dialog& g, const char* m1, const char* k1, const char* m2, const char* k2)
{
    g.set_text(1159, m1);
    g.set_text(1157, k1);
    g.set_text(1161, m2);
    g.set_text(1160, k2);
}

TEST_F(ConnectedDamperDialog, WorkedExampleStiffnessForEachDisturbance)
{
    ui::ScriptedAsker script;
    mw::control_ui::Dig_RENKETU d(script, c, 3);
    std::vector<std::string> k0_cells, iterations;
    script.answer_dialog([&](ui::Dialog& g) {
        EXPECT_EQ(g.text(2325), "3");
        EXPECT_EQ(g.combo_index(2392), 2);   // ground acceleration
        type_model(g, "100", "1000", "300", "5000");
        g.set_combo_index(2393, 0);          // the first point's damping
        for (int disturbance : {2, 0, 1}) {
            g.set_combo_index(2392, disturbance);
            g.press(1670);
            k0_cells.push_back(g.list_view(2383).item_text(3, 1));
            iterations.push_back(g.list_view(2383).item_text(8, 3));
        }
        return int(ui::IDCANCEL);
    });
    script.dialog(d);
    EXPECT_EQ(k0_cells, (std::vector<std::string>{"   62.500", "  104.167", "   83.333"}));
    EXPECT_EQ(iterations, (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_TRUE(script.messages().empty()) << script.messages().front();
}

// P1 and Q1 of a heavier main structure under ground acceleration: the
// designed k0 makes |X1| as high at P1 as at Q1 whatever c0, and the
// adopted c0 (their mean) is shown with its ratio to 2 sqrt(k2 m2); the
// values set for the element are k0 and c0 rounded to 2 and 3 decimals.
TEST_F(ConnectedDamperDialog, FixedPointsEqualAndResultsSet)
{
    ui::ScriptedAsker script;
    mw::control_ui::Dig_RENKETU d(script, c, 1);
    std::string xi, axial, damping;
    script.answer_dialog([&](ui::Dialog& g) {
        type_model(g, "300", "5000", "100", "1000");
        g.press(1670);
        xi = g.list_view(2383).item_text(4, 1);
        g.press(1300);
        axial = g.text(1134);
        damping = g.text(1136);
        g.set_text(2326, "A1");
        g.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    ASSERT_EQ(script.dialog(d), ui::IDOK);
    ASSERT_TRUE(script.messages().empty()) << script.messages().front();
    const mw::ConnectedDesign& r = d.design();
    const double k0 = r.k0;
    // P1 and Q1 are where |X1| does not depend on c0, and equally high.
    const double h = height(300, 5000, 100, 1000, k0, 0.0, r.points.P1, 3, true);
    for (double c0 : {1.0, 10.0, 50.0, 500.0}) {
        EXPECT_NEAR(height(300, 5000, 100, 1000, k0, c0, r.points.P1, 3, true), h, 1e-6 * h) << c0;
        EXPECT_NEAR(height(300, 5000, 100, 1000, k0, c0, r.points.Q1, 3, true), h, 1e-6 * h) << c0;
    }
    EXPECT_NEAR(r.c0, (r.c01 + r.c02) / 2, 1e-12);
    char text[32];
    std::snprintf(text, sizeof text, "%9.3f", r.c0 / (2 * std::sqrt(1000.0 * 100.0)));
    EXPECT_EQ(xi, text);
    EXPECT_NEAR(std::stod(axial), std::trunc((k0 + 0.005) * 100) / 100, 1e-9);
    EXPECT_NEAR(std::stod(damping), std::trunc((r.c0 + 0.0005) * 1000) / 1000, 1e-9);
    EXPECT_EQ(d.element().label, "RA1");
    EXPECT_DOUBLE_EQ(d.element().k0, k0);
    EXPECT_DOUBLE_EQ(d.element().c0, r.c0);
}

// Main: mode 1 scaled to 1 at node 2 in x, m1 = 0.25 + 2 = 2.25, k1 =
// 10^2 m1; sub: mode 2 scaled at node 1, m2 = 1 + 2 x 0.25 = 1.5, k2 =
// 20^2 m2. A node that does not move in y gives a zero mass, refused by
// the design.
TEST_F(ConnectedDamperDialog, SimpleModelsFromModesAndMessages)
{
    ui::ScriptedAsker script;
    for (int k = 0; k < 6; ++k) script.answer(ui::IDOK);
    mw::control_ui::Dig_RENKETU d(script, c, 1);
    std::string m1, k1, m2, k2;
    script.answer_dialog([&](ui::Dialog& g) {
        g.press(1671);             // both nodes 0
        g.set_text(2386, "2");
        g.set_text(2387, "1");
        g.set_text(2385, "2");
        g.press(1671);             // both modes 2
        g.set_text(2384, "3");
        g.set_text(2385, "2");
        g.press(1671);             // main mode beyond the run
        g.set_text(2384, "1");
        g.press(1671);
        m1 = g.text(1159);
        k1 = g.text(1157);
        m2 = g.text(1161);
        k2 = g.text(1160);
        g.set_combo_index(2390, 1);
        g.press(1671);
        g.press(1670);             // the main structure's mass is 0
        g.press(ui::IDOK);         // no code
        g.set_text(2326, "TOOLONG8");
        g.press(ui::IDOK);
        EXPECT_FALSE(g.ended());
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(script.dialog(d), ui::IDCANCEL);
    EXPECT_NEAR(std::stod(m1), 2.25, 1e-6);
    EXPECT_NEAR(std::stod(k1), 225, 1e-4);
    EXPECT_NEAR(std::stod(m2), 1.5, 1e-6);
    EXPECT_NEAR(std::stod(k2), 600, 1e-4);
    EXPECT_EQ(script.messages(), (std::vector<std::string>{
                                     " !! 主構造と副構造の連結節点番号が同一です。\n結合節点番号を変更してください",
                                     " !! 主構造と副構造の選択モード番号が同一です。\n選択モード番号を変更してください",
                                     "主構造の設定モードが不適切です。固有値解析した最大モードは「2」です。",
                                     "主構造の質量項がゼロになっています",
                                     " !! 符号は必ず記入してください。",
                                     "!! 符号は７文字以内にしてください。",
                                 }));
}

}  // namespace
