// The velocity-proportional damper dialog driven by the scripted asker: the
// typed-in frame swept against the roots of the frame-and-Maxwell-element
// equations solved here (Durand-Kerner), the CSV file opened on the desktop
// and the graphs drawn; the frame from a mode against hand sums, the
// devices over several stories, the brace refusal; the calculator's and
// OK's messages, and OK handing on the element.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "modelwork/app/ui/control/velocity_damper_dialog.h"
#include "modelwork/app/ui/dialogs/tests/desktop_fixture.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/recio/recio.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

namespace fs = std::filesystem;
using cplx = std::complex<double>;

// Two nodes, two modes at 10 and 20 rad/s: mode 1 moves x by 0.5 and 1.0;
// the second-stage weights 980 and 1960 kN are masses 1 and 2. nodes: the
// node count the frequency table's heads carry.
void write_eigen_case(const fs::path& dir, int nodes = 2)
{
    std::string omeg = recio::format("(2I6)", 2, nodes) + "\n MODE  FREQ.\n";
    for (int m = 1; m <= 2; ++m) omeg += recio::format("(I5,F8.4)", m, 1.6 * m) + "\n";
    omeg += recio::format("(2I6)", 2, nodes) + "\n MODE OMEGA T H BX BY BZ\n";
    for (int m = 1; m <= 2; ++m)
        omeg += recio::format("(I5,6E14.6)", m, 10.0 * m, 0.6283185 / m, 0.0, 1.0, 0.0, 0.0) + "\n";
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

// The frame M x'' + K x + Kd (x - y) = 0 with the Maxwell element's dashpot
// Kd (x - y) = c y' gives (M s^2 + K + Kd)(Kd + c s) = Kd^2. Its roots by
// Durand-Kerner; the damping ratio of the complex pair (1 when none).
double damping_ratio(double M, double K, double Kd, double c)
{
    const double a[4] = {M * c, M * Kd, (K + Kd) * c, K * Kd};   // s^3 .. s^0
    auto p = [&](cplx s) { return ((s + a[1] / a[0]) * s + a[2] / a[0]) * s + a[3] / a[0]; };
    cplx z[3] = {cplx(0.4, 0.9), cplx(0.4, 0.9) * cplx(0.4, 0.9), cplx(0.4, 0.9) * cplx(0.4, 0.9) * cplx(0.4, 0.9)};
    const double scale = std::sqrt((K + Kd) / M);
    for (cplx& r : z) r *= scale;
    for (int it = 0; it < 500; ++it)
        for (int i = 0; i < 3; ++i) {
            cplx d = 1;
            for (int j = 0; j < 3; ++j)
                if (j != i) d *= z[i] - z[j];
            z[i] -= p(z[i]) / d;
        }
    for (const cplx& r : z)
        if (r.imag() > 1e-9 * std::abs(r)) return -r.real() / std::abs(r);
    return 1;
}

int black_pixels(const ui::Bitmap& b, int x0, int x1)
{
    int n = 0;
    for (int x = x0; x < x1; ++x)
        for (int y = 0; y < b.height(); ++y) n += b.pixel(x, y) == ui::rgb(0, 0, 0);
    return n;
}

struct VelocityDamperDialog : testing::Test {
    testkit::TempDir dir;
    mw::ModelCase c;
    void SetUp() override
    {
        c = storefix::write_case(dir.path(), {{"omeg_d", "omeg_d.dat"}, {"mode_d", "mode_d.dat"}, {"mass", "mass.dat"}});
        write_eigen_case(dir.path());
    }
};

TEST_F(VelocityDamperDialog, TypedFrameSweepCsvGraphsAndOk)
{
    dlgfix::DesktopOpener opener(dir.path());
    ui::ScriptedAsker script;
    const std::string csv = dir.file("hd.csv");
    script.answer_file(csv);
    mw::control_ui::CDIG_TMD d(script, c, 4);
    std::string number, omega, M, h, hd, damper_k;
    script.answer_dialog([&](ui::Dialog& g) {
        number = g.text(2228);
        EXPECT_FALSE(g.enabled(2289));   // the mode inputs wait for the check box
        EXPECT_FALSE(g.enabled(2294));
        g.set_text(2276, "100");
        g.set_text(2277, "1");
        g.set_text(1137, "1");
        g.press(2305);
        g.press(2275);
        omega = g.text(2282);
        M = g.text(2283);
        h = g.text(2285);
        hd = g.text(2286);
        damper_k = g.text(2293);
        g.set_text(2227, "D1");
        g.set_text(2230, "100");
        g.set_text(2231, "3.5");
        g.set_text(2233, "80");
        g.set_combo_index(2234, 1);
        g.set_combo_index(2096, 2);
        g.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    ASSERT_EQ(script.dialog(d), ui::IDOK);
    EXPECT_EQ(number, "4");
    const double w = 6.283185, Mf = 100 / (w * w);
    EXPECT_NEAR(std::stod(omega), w, 1e-5);
    EXPECT_NEAR(std::stod(M), Mf, 1e-5);
    EXPECT_EQ(damper_k, "100");

    // The sweep: 100 damper values 0.01 .. 1.00, each damping ratio against
    // the roots solved here, and the largest (the first of equals) reported.
    const mw::DamperSweep& s = d.sweep();
    ASSERT_EQ(s.points.size(), 100u);
    EXPECT_NEAR(s.points.front().value, 0.01, 1e-7);
    EXPECT_NEAR(s.points.back().value, 1.0, 1e-6);
    double best = 0, best_x = 0;
    for (const mw::DamperSweepPoint& p : s.points) {
        const double zeta = damping_ratio(Mf, 100, 100, p.value * w * Mf);
        EXPECT_NEAR(p.zeta, zeta, 1e-6) << p.value;
        if (zeta > best + 1e-12) {
            best = zeta;
            best_x = p.value;
        }
    }
    EXPECT_NEAR(std::stod(h), best, 1e-5);
    EXPECT_NEAR(std::stod(hd), best_x, 1e-6);
    // The peak lies inside the swept range, not at its ends.
    EXPECT_GT(best_x, 0.01);
    EXPECT_LT(best_x, 1.0);

    // The CSV file: title, header and one record per point, opened.
    EXPECT_EQ(opener.opened(), csv);
    std::istringstream lines(testkit::read_file(csv));
    int count = 0;
    for (std::string l; std::getline(lines, l);) ++count;
    EXPECT_EQ(count, 102);
    // Both graphs carry a black curve.
    EXPECT_EQ(d.graphs().pixel(1, 1), ui::rgb(255, 255, 255));
    EXPECT_GT(black_pixels(d.graphs(), 31, 320), 100);
    EXPECT_GT(black_pixels(d.graphs(), 351, 640), 100);

    const mw::control_ui::VelocityDamperElement& e = d.element();
    EXPECT_EQ(e.label, "VD1");
    EXPECT_EQ(e.control_type, 0);
    EXPECT_EQ(e.device_type, 1);
    EXPECT_EQ(e.direction, 2);
    EXPECT_FLOAT_EQ(e.stiffness, 100.0f);
    EXPECT_FLOAT_EQ(e.damping1, 3.5f);
    EXPECT_FLOAT_EQ(e.relief, 80.0f);
    EXPECT_TRUE(script.messages().empty());
}

TEST_F(VelocityDamperDialog, CalculatorAndOkMessages)
{
    ui::ScriptedAsker script;
    for (int k = 0; k < 9; ++k) script.answer(ui::IDOK);
    mw::control_ui::CDIG_TMD d(script, c, 1);
    script.answer_dialog([&](ui::Dialog& g) {
        g.press(2275);
        g.set_text(2276, "100");
        g.press(2275);
        g.set_text(2277, "1");
        g.press(2275);
        g.set_text(1137, "1");
        g.set_text(2279, "0");
        g.press(2275);
        g.press(ui::IDOK);
        g.set_text(2227, "LONGCODE");
        g.press(ui::IDOK);
        g.set_text(2227, "A");
        g.set_combo_index(2229, 1);
        g.press(ui::IDOK);
        g.set_combo_index(2229, 0);
        g.press(ui::IDOK);
        g.set_text(2230, "5");
        g.press(ui::IDOK);
        EXPECT_FALSE(g.ended());
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(script.dialog(d), ui::IDCANCEL);
    EXPECT_EQ(script.messages(), (std::vector<std::string>{
                                     "骨組のせん断ばね係数が設定されていません。",
                                     "剛性比が設定されていません。",
                                     "骨組固有周期が設定されていません。",
                                     "計算個数が適切でないので変更してください",
                                     "!! 符号をつけてください。",
                                     "!! 符号は７文字以内にしてください。",
                                     "!! 現在、パッシブ型以外は使用できません。\nパッシブ型に変更してください",
                                     "!! ダンパーなどの剛性が設定されていません",
                                     "!! ダンパーなどの減衰項が設定されていません",
                                 }));
}

// Mode 1 between nodes 1 and 2 in x: the drift 0.5 scales the shape to 1
// and 2, so M = 1 + 2 x 4 = 9 and K = 10^2 x 9. Over several stories with
// D = 1 and G = 3 the device spring is N K x 3 x 0.75 and its dashpot the
// optimum's 3 x 0.75; then a brace softer than a device is refused.
TEST_F(VelocityDamperDialog, FrameFromAModeAndDevicesOverSeveralStories)
{
    ui::ScriptedAsker script;
    for (int k = 0; k < 4; ++k) script.answer(ui::IDOK);
    script.answer_file(std::nullopt);   // the CSV dialog cancelled
    mw::control_ui::CDIG_TMD d(script, c, 1);
    std::string M, K, T, damper_k, cd;
    double sweep_cd = 0;
    bool drawn = false, drawn_after_refusal = true;
    script.answer_dialog([&](ui::Dialog& g) {
        g.press(2287);
        EXPECT_FALSE(g.enabled(1137));
        EXPECT_TRUE(g.enabled(2289));
        g.press(2275);                   // no I-end node
        g.set_text(2289, "1");
        g.set_text(2290, "3");
        g.press(2275);                   // J-end beyond the nodes
        g.set_text(2290, "2");
        g.set_combo_index(2288, 1);
        g.press(2275);                   // y: both nodes at rest
        g.set_combo_index(2288, 0);
        g.set_text(2277, "1");
        g.press(2306);
        g.set_text(2294, "3");
        g.press(2305);
        g.press(2275);
        M = g.text(2283);
        K = g.text(2276);
        T = g.text(1137);
        damper_k = g.text(2293);
        cd = g.text(2284);
        sweep_cd = d.sweep().cd;
        drawn = black_pixels(d.graphs(), 31, 320) > 100;
        // A brace of 500 against one device's share of 900: refused, nothing drawn.
        mw::control_ui::CDIG_TMD fresh(script, c, 1);
        fresh.begin_modal();
        fresh.press(2287);
        fresh.set_text(2289, "1");
        fresh.set_text(2290, "2");
        fresh.set_text(2277, "1");
        fresh.set_text(2295, "500");
        fresh.press(2275);
        drawn_after_refusal = black_pixels(fresh.graphs(), 31, 320) > 0;
        return int(ui::IDCANCEL);
    });
    script.dialog(d);
    EXPECT_EQ(script.messages(), (std::vector<std::string>{
                                     "I端部節点番号が設定されていません。",
                                     "J端の設定節点番号が不適切です。固有値解析で使用した節点は「2」です。",
                                     "指定した２つの節点番号もしくは自由度番号が不適切です。",
                                     "ブレース剛性が適切でないか、もしくはダンパーの軸剛性が適切ではありません。",
                                 }));
    EXPECT_NEAR(std::stod(M), 9.0, 1e-5);
    EXPECT_NEAR(std::stod(K), 900.0, 1e-3);
    EXPECT_NEAR(std::stod(T), 0.6283185, 1e-6);
    EXPECT_NEAR(std::stod(damper_k), 900 * 3 * 0.75, 1e-2);
    EXPECT_NEAR(std::stod(cd), sweep_cd * 3 * 0.75, 1e-4 * sweep_cd);
    EXPECT_TRUE(drawn);   // drawn though the CSV dialog was cancelled
    EXPECT_FALSE(drawn_after_refusal);
}

// Reopened after the mode was used: the typed frame is open again.
TEST_F(VelocityDamperDialog, ReopeningStartsWithTheTypedFrame)
{
    ui::ScriptedAsker script;
    mw::control_ui::CDIG_TMD d(script, c, 1);
    script.answer_dialog([&](ui::Dialog& g) {
        g.press(2287);
        EXPECT_FALSE(g.enabled(2276));
        return int(ui::IDCANCEL);
    });
    script.dialog(d);
    bool typed_open = false, mode_closed = false;
    script.answer_dialog([&](ui::Dialog& g) {
        typed_open = g.enabled(2276) && g.enabled(1137);
        mode_closed = !g.enabled(2289) && g.checked(2287) == 0;
        return int(ui::IDCANCEL);
    });
    script.dialog(d);
    EXPECT_TRUE(typed_open);
    EXPECT_TRUE(mode_closed);
}

// Frequency tables headed by the mode count alone name no nodes: the nodes
// typed are refused against a node count of 0, never read past the arrays.
TEST_F(VelocityDamperDialog, TablesWithoutANodeCountRefuseTheNodes)
{
    write_eigen_case(dir.path(), 0);
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    mw::control_ui::CDIG_TMD d(script, c, 1);
    script.answer_dialog([&](ui::Dialog& g) {
        g.press(2287);
        g.set_text(2289, "1");
        g.set_text(2290, "2");
        g.set_text(2277, "1");
        g.press(2275);
        return int(ui::IDCANCEL);
    });
    script.dialog(d);
    EXPECT_EQ(script.messages(), (std::vector<std::string>{
                                     "I端の設定節点番号が不適切です。固有値解析で使用した節点は「0」です。"}));
}

}  // namespace
