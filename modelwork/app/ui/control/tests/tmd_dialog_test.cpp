// The tuned mass damper design dialog driven by the scripted asker on a
// case whose eigen results and masses are written here: the order of its
// three steps, the frame input against hand sums, the TMD tuning into the
// design rows, the frequency response against a direct complex solve of
// the 2-DOF system, the CSV file opened on the desktop, both graphs drawn,
// and OK handing on what it checked.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <sstream>
#include <vector>
#include <string>

#include "modelwork/app/ui/control/tmd_dialog.h"
#include "modelwork/app/ui/dialogs/tests/desktop_fixture.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/recio/recio.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

namespace fs = std::filesystem;
using cplx = std::complex<double>;

// Two nodes, two modes: mode 1 moves x by 0.5 and 1.0 at 10 rad/s; the
// second-stage weights 980 and 1960 kN are masses 1 and 2.
void write_eigen_case(const fs::path& dir)
{
    std::string omeg = recio::format("(2I6)", 2, 2) + "\n MODE  FREQ.\n";
    for (int m = 1; m <= 2; ++m) omeg += recio::format("(I5,F8.4)", m, 1.6 * m) + "\n";
    omeg += recio::format("(2I6)", 2, 2) + "\n MODE OMEGA T H BX BY BZ\n";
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

// The frame (M, K) with a damper (m, k, c) under a force of amplitude A:
// |x1|, solved here as the 2 x 2 complex system.
double frame_amplitude(double T, double M, double K, double m, double k, double c, double A)
{
    const double w = 6.283185005187988 / T;
    const cplx a11(K + k - M * w * w, c * w), a12(-k, -c * w), a22(k - m * w * w, c * w);
    return std::abs(A * a22 / (a11 * a22 - a12 * a12));
}

struct TmdDialog : testing::Test {
    testkit::TempDir dir;
    mw::ModelCase c;
    void SetUp() override
    {
        c = storefix::write_case(dir.path(), {{"omeg_d", "omeg_d.dat"}, {"mode_d", "mode_d.dat"}, {"mass", "mass.dat"}});
        write_eigen_case(dir.path());
    }
};

TEST_F(TmdDialog, StepsInOrderAndTheirMessages)
{
    ui::ScriptedAsker script;
    for (int k = 0; k < 6; ++k) script.answer(ui::IDOK);
    mw::control_ui::CDIGTMD d(script, c, 7);
    script.answer_dialog([&](ui::Dialog& g) {
        EXPECT_EQ(g.text(2228), "7");
        g.press(1670);   // design before the frame input
        g.press(1300);   // no code
        g.set_text(2227, "A1");
        g.set_text(2236, "3");
        g.press(1300);   // mode beyond the run
        g.set_text(2236, "1");
        g.set_text(2237, "2");
        g.press(1300);   // excitation node 0 with a harmonic force
        g.set_combo_index(2240, 1);   // ground excitation: no excitation node needed
        EXPECT_FALSE(g.enabled(2285));
        g.press(1014);   // response before the frame input
        g.press(1300);
        g.press(1014);   // response before the design
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(script.dialog(d), ui::IDCANCEL);
    const std::vector<std::string> m = script.messages();
    ASSERT_EQ(m.size(), 6u);
    EXPECT_EQ(m[0], "「骨組情報入力」ボタンを先に押してください");
    EXPECT_EQ(m[1], "!! 符号をつけてください。");
    EXPECT_EQ(m[2], "設定モードが不適切です。固有値解析した最大モードは「2」です。");
    EXPECT_EQ(m[3], "加振節点番号が不適切です。固有値解析で使用した節点は「2」です。");
    EXPECT_EQ(m[4], "「骨組情報入力」ボタンを先に押してください");
    EXPECT_EQ(m[5], "「設計開始」ボタンを先に押してください");
    EXPECT_EQ(d.state(), 1);
}

TEST_F(TmdDialog, DesignResponseCsvGraphsAndOk)
{
    dlgfix::DesktopOpener opener(dir.path());
    ui::ScriptedAsker script;
    const std::string csv = dir.file("hw.csv");
    script.answer_file(csv);
    script.answer(ui::IDOK);   // the refusal of a zero weight at OK
    mw::control_ui::CDIGTMD d(script, c, 1);
    std::string modal_mass, participation, weight, tuning, row_weight;
    script.answer_dialog([&](ui::Dialog& g) {
        g.set_text(2227, "A1");
        g.set_text(2237, "2");
        g.set_text(2285, "2");
        g.press(1300);
        modal_mass = g.text(2266);
        participation = g.text(2284);
        weight = g.text(2283);
        g.press(2234);    // TMD
        g.press(2270);    // fill row 1
        g.press(1670);
        tuning = g.text(2241);
        row_weight = g.text(2249);
        g.set_text(2268, "0.5");
        g.set_text(2269, "1");
        g.press(2304);    // CSV
        g.press(1014);
        g.set_text(2249, "0");
        g.press(ui::IDOK);   // refused: the weight it now holds is 0
        EXPECT_FALSE(g.ended());
        g.set_text(2249, "30");
        g.set_text(2252, "5");
        g.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(script.dialog(d), ui::IDOK);
    // M = 1 (0.5)^2 + 2 (1)^2 = 2.25; the force at node 2 in x: 1.
    EXPECT_EQ(modal_mass, "2.25");
    EXPECT_EQ(participation, "1");
    EXPECT_EQ(weight, "2940");
    EXPECT_NEAR(std::stod(tuning), 1 / 1.01, 1e-6);
    const double M = 2.25, mu = 0.01, m = mu * M, f = 1 / 1.01, zeta = std::sqrt(3 * mu / (8 * (1 + mu)));
    const double k = (f * 10) * (f * 10) * m, c_damper = 2 * zeta * m * f * 10;
    EXPECT_NEAR(std::stod(row_weight), m * 980, 1e-4);

    // The frame's response against the 2-DOF system solved here.
    const mw::FrequencyResponse& r = d.response();
    ASSERT_EQ(r.rows.size(), 2u);
    ASSERT_EQ(r.periods.size(), 101u);
    for (std::size_t i = 0; i < 100; i += 7) {
        const double want = frame_amplitude(r.periods[i], M, 100 * M, m, k, c_damper, 100.0);
        EXPECT_NEAR(r.rows[0][i], want, 1e-4 * want) << i;
    }
    // The CSV written and opened on the desktop.
    EXPECT_EQ(opener.opened(), csv);
    std::istringstream lines(testkit::read_file(csv));
    int count = 0;
    for (std::string l; std::getline(lines, l);) ++count;
    EXPECT_EQ(count, 102);
    // Both graphs: the blue field and white curves on it.
    for (const ui::Bitmap* b : {&d.frame_graph(), &d.damper_graph()}) {
        EXPECT_EQ(b->pixel(2, 2), ui::rgb(0, 10, 250));
        int white = 0;
        for (int x = 51; x < b->width() - 20; ++x)
            for (int y = 10; y < b->height() - 51; ++y) white += b->pixel(x, y) == ui::rgb(255, 255, 255);
        EXPECT_GT(white, 50);
    }
    // OK handed on the contents it checked, not the values of the design.
    EXPECT_EQ(d.design().label, "TA1");
    EXPECT_EQ(d.design().selection, 0);
    EXPECT_FLOAT_EQ(d.design().row1[0], 30.0f);
    EXPECT_FLOAT_EQ(d.design().row1[1], 5.0f);
    EXPECT_FLOAT_EQ(d.design().row2[1], 0.0f);   // the axial type clears row 2
    EXPECT_EQ(script.messages(), (std::vector<std::string>{"解析用質量が設定されていません。"}));
}

// Eleven dampers over the reference bandwidth: the bandwidth taken from
// Bc, twelve response rows against the (N + 1)-DOF system solved here, and
// OK of the axial type with its row-2 bandwidth cleared.
TEST_F(TmdDialog, MtmdOverTheReferenceBandwidth)
{
    ui::ScriptedAsker script;
    mw::control_ui::CDIGTMD d(script, c, 1);
    std::string bandwidth;
    script.answer_dialog([&](ui::Dialog& g) {
        g.set_text(2227, "M");
        g.set_text(2237, "2");
        g.set_combo_index(2240, 1);
        g.press(1300);
        g.press(2235);   // MTMD, 11 dampers
        g.set_text(2238, "0.002");
        g.set_text(2248, "0.02");
        g.set_text(2267, "0.01");
        g.press(2270);
        g.press(1670);
        bandwidth = g.text(2260);
        g.set_text(2268, "0.4");
        g.set_text(2269, "1");
        g.press(1014);
        g.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    ASSERT_EQ(script.dialog(d), ui::IDOK);
    const double mu = 0.002, N = 11, M = 2.25, w0 = 10;
    const double bc = 0.25 * std::sqrt(8 * (std::log(N) + 0.57721) * N * mu);
    EXPECT_NEAR(std::stod(bandwidth), bc, 1e-6);
    const mw::FrequencyResponse& r = d.response();
    ASSERT_EQ(r.rows.size(), 12u);
    // Excited through the ground: the participation is sum m s = 0.5 + 2.
    const double A = 100 * 2.5, m = mu * M, B = float(bc);
    for (std::size_t i = 0; i < 100; i += 11) {
        const double w = 6.283185005187988 / r.periods[i];
        // Frame row and column first, then one row per damper (relative
        // coordinates would do as well; absolute ones are written here).
        std::vector<std::vector<cplx>> a(12, std::vector<cplx>(12, 0.0));
        std::vector<cplx> b(12, 0.0);
        a[0][0] = cplx(w0 * w0 * M - M * w * w, 2 * 0.01 * w0 * M * w);
        for (int j = 0; j < 11; ++j) {
            const double wj = w0 * (1 + (j - 5) * B / 10);
            const cplx z(m * wj * wj, 2 * m * 0.02 * wj * w);
            a[0][0] += z;
            a[0][std::size_t(j + 1)] = a[std::size_t(j + 1)][0] = -z;
            a[std::size_t(j + 1)][std::size_t(j + 1)] = z - m * w * w;
        }
        b[0] = A;
        // Gaussian elimination (the frame column is the only coupling).
        for (std::size_t j = 1; j < 12; ++j) {
            const cplx f = a[j][0] / a[j][j];
            a[0][0] -= f * a[0][j];
            b[0] -= f * b[j];
        }
        const cplx x0 = b[0] / a[0][0];
        EXPECT_NEAR(r.rows[0][i], std::abs(x0), 1e-4 * std::abs(x0)) << i;
        const cplx xj = -a[1][0] * x0 / a[1][1];   // damper 1, absolute
        EXPECT_NEAR(r.rows[1][i], std::abs(xj - x0), 1e-4 * std::abs(xj - x0)) << i;
    }
    EXPECT_NEAR(d.design().row1[6], bc, 1e-6);
    EXPECT_EQ(d.design().row2[6], 0.0f);
    EXPECT_EQ(d.design().dampers, 11);
    EXPECT_EQ(d.design().selection, 1);
}

TEST_F(TmdDialog, AFrameWithoutEigenResultsSaysSo)
{
    c = storefix::write_case(dir.path(), {{"mass", "mass.dat"}});
    ui::ScriptedAsker script;
    script.answer(ui::IDOK);
    mw::control_ui::CDIGTMD d(script, c, 1);
    script.answer_dialog([&](ui::Dialog& g) {
        g.set_text(2227, "A1");
        g.press(1300);
        return int(ui::IDCANCEL);
    });
    script.dialog(d);
    EXPECT_EQ(script.messages(), (std::vector<std::string>{"振動数ファイルが読めない。先に固有値解析を実施してください"}));
    EXPECT_EQ(d.state(), 0);
}

}  // namespace
