// The hysteretic damper dialog driven by the scripted asker: a type picked
// from the grid's list presets its columns and shows its legend; the typed
// frame's worked example (T' = T / sqrt(1.5)); the estimate's elastic
// skeleton at the same period, its graphs and CSV file; the frame from a
// mode summed by hand; the messages in their order; OK handing on the
// element of the chosen type.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "modelwork/app/ui/control/hysteretic_damper_dialog.h"
#include "modelwork/app/ui/dialogs/tests/desktop_fixture.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/recio/recio.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

namespace fs = std::filesystem;

// Two nodes, one mode at 10 rad/s moving x by 0.5 and 1.0; masses 1 and 2
// (weights 980 and 1960 kN).
void write_eigen_case(const fs::path& dir)
{
    std::string omeg;
    for (int table = 0; table < 2; ++table) {
        omeg += recio::format("(2I6)", 1, 2) + "\n MODE OMEGA T H BX BY BZ\n";
        omeg += recio::format("(I5,6E16.8)", 1, 10.0, 0.6283185, 0.02, 1.0, 0.0, 0.0) + "\n";
    }
    std::string mode;
    for (int table = 0; table < 2; ++table) {
        mode += " MODE\n";
        mode += recio::format("(I5,6F10.5)", 1, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0) + "\n";
        mode += recio::format("(I5,6F10.5)", 2, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0) + "\n";
    }
    testkit::write_file(dir / "omeg_d.dat", omeg);
    testkit::write_file(dir / "mode_d.dat", mode);
    testkit::write_file(dir / "mass.dat", "2\n1 0. 980.\n2 0. 1960.\n");
}

int pixels_of(const ui::Bitmap& b, ui::Colour c)
{
    int n = 0;
    for (int x = 0; x < b.width(); ++x)
        for (int y = 0; y < b.height(); ++y) n += b.pixel(x, y) == c;
    return n;
}

struct HystereticDamperDialog : testing::Test {
    testkit::TempDir dir;
    mw::ModelCase c;
    void SetUp() override
    {
        c = storefix::write_case(dir.path(), {{"omeg_d", "omeg_d.dat"}, {"mode_d", "mode_d.dat"}, {"mass", "mass.dat"}});
        write_eigen_case(dir.path());
    }
};

TEST_F(HystereticDamperDialog, TypedFrameEstimateGraphsCsvAndOk)
{
    dlgfix::DesktopOpener opener(dir.path());
    ui::ScriptedAsker script;
    for (int k = 0; k < 2; ++k) script.answer(ui::IDOK);
    const std::string csv = dir.file("hw.csv");
    script.answer_file(csv);
    mw::control_ui::CDIGSSN d(script, c, 7);
    std::string number, t_with, beta, dy, dm, zero_col, empty_col, cell1;
    bool legend_shown = false, other_hidden = false;
    script.answer_dialog([&](ui::Dialog& g) {
        number = g.text(2271);
        g.press(1670);                            // nothing computed yet
        g.set_text(2276, "100");
        g.set_text(1137, "1");
        g.set_text(2097, "1");
        g.set_text(1157, "50");
        g.set_text(2233, "10");
        g.set_text(2098, "1");
        g.press(2296);
        t_with = g.text(1138);
        beta = g.text(1101);
        dy = g.text(2234);
        dm = g.text(2285);
        g.press(2303);
        g.press(1670);

        g.set_combo_index(2243, 1);
        cell1 = g.grid_view(1257).text(1, 1);
        ui::Grid grid = g.grid_view(1257);
        grid.set_text(1, 0, "S字型スリップトリリニア");   // as the list sets it
        zero_col = grid.text(1, 9) + grid.text(1, 11);
        empty_col = grid.text(1, 5);
        legend_shown = g.control(1061)->isVisibleTo(&g);
        other_hidden = !g.control(1000)->isVisibleTo(&g);
        g.set_text(2272, "H1");
        g.press(ui::IDOK);                        // parameters missing
        for (int col = 2; col <= 14; ++col)
            if (col != 9 && col != 11) grid.set_text(1, col, std::to_string(col));
        g.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    ASSERT_EQ(script.dialog(d), ui::IDOK);
    EXPECT_EQ(number, "7");
    EXPECT_NEAR(std::stod(t_with), 1 / std::sqrt(1.5), 1e-5);
    EXPECT_EQ(beta, "0.5");
    EXPECT_EQ(dy, "0.2");
    EXPECT_EQ(dm, "0.2");
    EXPECT_EQ(cell1, "y方向");
    EXPECT_EQ(zero_col, "00");
    EXPECT_EQ(empty_col, "");
    EXPECT_TRUE(legend_shown);
    EXPECT_TRUE(other_hidden);
    EXPECT_EQ(script.messages(), (std::vector<std::string>{
                                     "「パラメータ計算」ボタンを先に押してください",
                                     "!! パラメータが全てセットされていません。再度確認して下さい。",
                                 }));

    // One curve; its elastic points stand at the period the calculator
    // found for the frame with the device, T / sqrt(1 + beta).
    const mw::HystereticCurves& k = d.curves();
    ASSERT_EQ(k.curves.size(), 1u);
    const mw::HystereticCurve& s = k.curves[0];
    ASSERT_GE(s.period.size(), 6u);
    for (std::size_t j = 0; j < 6; ++j) EXPECT_NEAR(s.period[j], 1 / std::sqrt(1.5), 1e-6) << j;   // x <= dm
    EXPECT_GT(s.period.back(), s.period.front());
    EXPECT_FALSE(s.accel.empty());
    // Each graph: the blue field and the first curve in yellow.
    for (int w = 0; w < 3; ++w) {
        EXPECT_EQ(d.graph(w).pixel(2, 2), ui::rgb(0, 10, 250)) << w;
        EXPECT_GT(pixels_of(d.graph(w), ui::rgb(255, 255, 0)), 50) << w;
    }
    EXPECT_EQ(opener.opened(), csv);
    EXPECT_EQ(testkit::read_file(csv).substr(0, std::string("骨組骨格曲線\n").size()), "骨組骨格曲線\n");

    const mw::HystereticElement& e = d.element();
    EXPECT_EQ(e.label, "VH1");
    EXPECT_EQ(e.model_code, 31);   // y shear, type 4
    EXPECT_FLOAT_EQ(e.props[0], 2.0f);
    EXPECT_FLOAT_EQ(e.props[7], 5.0f);   // AK_4
    EXPECT_FLOAT_EQ(e.props[9], 6.0f);   // AK_5
}

// Mode 1 across nodes 1 and 2 in x: the drift 0.5 scales the shape to 1 and
// 2, M = 1 + 2 x 4 = 9, K = 10² x 9 = 900, rho = 1 / 2; a device of 450
// beside it makes the period T / sqrt(1.5).
TEST_F(HystereticDamperDialog, FrameFromAMode)
{
    ui::ScriptedAsker script;
    for (int k = 0; k < 4; ++k) script.answer(ui::IDOK);
    mw::control_ui::CDIGSSN d(script, c, 1);
    script.answer_dialog([&](ui::Dialog& g) {
        g.set_text(2292, "1");
        g.press(2296);                            // no installation direction
        g.set_combo_index(2243, 0);
        g.set_combo_index(2288, 0);
        g.set_combo_index(2293, 0);
        g.set_text(2289, "1");
        g.set_text(2290, "1");
        g.set_text(1157, "450");
        g.press(2296);                            // display node 0: beyond the nodes
        g.set_text(2299, "2");
        g.press(2296);                            // one node: no drift
        g.set_text(2290, "2");
        g.set_text(2292, "2");
        g.press(2296);                            // mode 2 of 1
        g.set_text(2292, "1");
        g.press(2296);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(script.dialog(d), ui::IDCANCEL);
    EXPECT_EQ(script.messages(), (std::vector<std::string>{
                                     "!! 制振装置設置方向が設定されていません。",
                                     "骨組基本節点の設定節点番号が不適切です。固有値解析で使用した節点は「2」です。",
                                     "指定した２つの節点番号もしくは自由度番号が不適切です。",
                                     "設定モードが不適切です。固有値解析した最大モードは「1」です。",
                                 }));
    ASSERT_TRUE(d.parameters_computed());
    const mw::HystereticFrame& f = d.frame();
    EXPECT_NEAR(f.T, 0.6283185, 1e-6);
    EXPECT_NEAR(f.K, 900, 1e-3);
    EXPECT_NEAR(f.M, 9, 1e-4);
    EXPECT_FLOAT_EQ(f.rho, 0.5f);
    EXPECT_FLOAT_EQ(f.alpha_u, 1.0f);
    EXPECT_NEAR(f.T_with, 0.6283185 / std::sqrt(1.5), 1e-6);
    EXPECT_FLOAT_EQ(f.dy, 0.0f);   // no yield force typed
}

TEST_F(HystereticDamperDialog, EstimateMessages)
{
    ui::ScriptedAsker script;
    for (int k = 0; k < 5; ++k) script.answer(ui::IDOK);
    mw::control_ui::CDIGSSN d(script, c, 1);
    int curves = 0;
    script.answer_dialog([&](ui::Dialog& g) {
        g.set_text(2276, "100");
        g.set_text(1137, "1");
        g.set_text(2097, "1");
        g.set_text(1157, "50");
        g.set_text(2233, "10");
        g.set_text(2098, "1");
        g.press(2296);
        g.set_text(1476, "9");
        g.press(1670);
        g.set_text(1476, "200");
        g.set_text(1477, "0");
        g.press(1670);
        g.set_text(1477, "0.03");
        g.set_text(1478, "0");
        g.press(1670);
        g.set_text(1478, "5");
        g.press(2300);                            // trials of beta
        g.set_text(1481, "6");
        g.press(1670);
        g.set_text(1481, "3");
        g.press(1670);                            // no increment
        g.set_text(1482, "0.1");
        g.set_text(1483, "0.1");
        g.press(1670);
        curves = int(d.curves().curves.size());
        g.set_text(1481, "-1");                   // back to one curve
        g.press(1670);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(script.dialog(d), ui::IDCANCEL);
    EXPECT_EQ(script.messages(), (std::vector<std::string>{
                                     "計算変位の不適切な増分個数となっています。もっと大きな数値を入れてください。",
                                     "増分変位がゼロになっています。",
                                     "描画用の変位最大値が設定されていません。",
                                     "試算用パラメータの個数が不適切です。5以下にしてください。",
                                     "試算用パラメータの増分値が設定されていません。",
                                 }));
    EXPECT_EQ(curves, 3);
    EXPECT_EQ(d.curves().curves.size(), 1u);
}

}  // namespace
