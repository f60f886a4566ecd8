// The soil structure dialog (139) and the soil curve dialog (140) through
// the generator's own soil data command and the scripted asker: the fresh
// dialog, the estimates, the refusals of OK, the method switches, a
// published curve and a user curve reaching the analysis, and a soil file
// written and read back with its user curve reopened in log scale.
#include <algorithm>
#include <gtest/gtest.h>

#include <QLineEdit>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"
#include "quakegen/app/logic/command_guard.h"
#include "quakegen/app/ui/quakegen_view.h"
#include "quakegen/app/ui/soil_dialogs.h"
#include "quakegen/core/soil_file.h"
#include "waves/wave_file.h"

using namespace qg;
using namespace qg::app;
namespace fs = std::filesystem;
using S = SoilStructureDialog;

namespace {

struct BackHome {
    fs::path before = fs::current_path();
    ~BackHome() { fs::current_path(before); }
};

// A view with a recorded wave of 1024 samples at 0.01 s (stage 2).
struct WithWave {
    fs::path dir = testkit::scratch();
    BackHome back_home;
    QuakegenView view;
    ui::ScriptedAsker asker;
    WithWave()
    {
        std::vector<float> w(1024);
        for (int k = 0; k < 1024; ++k) w[std::size_t(k)] = float(120.0 * std::sin(2 * M_PI * 2.0 * 0.01 * k));
        const std::string path = (dir / "base.dat").string();
        WRITE_WAVE_FILE(path, int(path.size()), 1024, 0.01f, Vec1<const float>(w), "base");
        asker.answer_file(path);
        view.commands().run(ID_WAVE_INPUT);
        EXPECT_EQ(view.state().WorkflowStage, STAGE_WAVE_EXISTS);
    }
    // The next soil data command shows dialog 139 to `script` (scripted
    // before the dialogs it opens).
    void soil_dialog(std::function<int(ui::Dialog&)> script)
    {
        asker.answer_dialog([script](ui::Dialog& d) {
            EXPECT_EQ(d.resource(), 139);
            return script(d);
        });
    }
    void soil_data(std::function<int(ui::Dialog&)> script)
    {
        soil_dialog(std::move(script));
        view.commands().run(ID_SOIL_DATA);
    }
};

int row(S::Column c, int k) { return S::row_id(c, k); }

void leave_field(ui::Dialog& d, int id)
{
    Q_EMIT qobject_cast<QLineEdit*>(d.control(id))->editingFinished();
}

}  // namespace

TEST(QuakegenSoilDialogs, FreshDialogAndItsEstimates)
{
    WithWave w;
    w.asker.answer(ui::IDOK);
    w.soil_data([&](ui::Dialog& d) {
        EXPECT_EQ(d.caption(), "土質パラメータ設定ダイアログ");
        EXPECT_EQ(d.text(1158), "4");
        EXPECT_EQ(d.checked(1295), 1);   // LINER
        for (int k = 1; k <= 15; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(d.enabled(row(S::DEPTH, k)), k <= 4);
            EXPECT_EQ(d.enabled(row(S::SOIL_TYPE, k)), k <= 4);
            EXPECT_EQ(d.enabled(row(S::TARGET, k)), k <= 3);
            EXPECT_FALSE(d.enabled(row(S::CURVE, k)));
            EXPECT_FALSE(d.enabled(row(S::GAMMA_R, k)));
        }
        EXPECT_FALSE(d.enabled(1294));   // C
        EXPECT_FALSE(d.enabled(1134));   // the inverse analysis
        EXPECT_FALSE(d.enabled(1159));   // the surface depth
        EXPECT_EQ(d.text(row(S::DEPTH, 3)), "10.9");
        EXPECT_EQ(d.text(row(S::VS, 4)), "501.3");

        // "沖積層・細砂" in row 2 with N 0: Vs 0 and its unit weight; N = 10
        // re-estimates Vs at the row's bottom depth of 7.0 m.
        d.set_combo_index(row(S::SOIL_TYPE, 2), 6);
        EXPECT_EQ(d.text(row(S::VS, 2)), "0");
        EXPECT_EQ(d.text(row(S::UNIT_WEIGHT, 2)), "18.5");
        d.set_text(row(S::N_VALUE, 2), "10");
        const double vs = 69.0 * std::pow(10.0, 0.17) * std::pow(7.0, 0.2) * 1.09;
        EXPECT_NEAR(std::stod(d.text(row(S::VS, 2))), vs, 1e-4 * vs);
        // Row 1 with a bottom depth of 0: the message on leaving the field.
        d.set_text(row(S::DEPTH, 1), "0");
        leave_field(d, row(S::DEPTH, 1));
        EXPECT_EQ(d.text(row(S::VS, 1)), "88.5");
        d.set_text(row(S::DEPTH, 1), "3.8");
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    EXPECT_EQ(w.asker.messages(), std::vector<std::string>{"Error!：Please input non-negative value."});
    EXPECT_EQ(w.view.state().WorkflowStage, STAGE_WAVE_EXISTS);   // Cancel changes nothing
}

TEST(QuakegenSoilDialogs, RefusalsOfOk)
{
    WithWave w;
    for (int i = 0; i < 4; ++i) w.asker.answer(ui::IDOK);
    w.soil_data([&](ui::Dialog& d) {
        // 16 layers: refused by the field; 1 layer: accepted by the field,
        // refused by OK.
        d.set_text(1158, "16");
        d.set_text(1158, "1");
        EXPECT_TRUE(d.enabled(row(S::DEPTH, 1)));
        EXPECT_FALSE(d.enabled(row(S::TARGET, 1)));
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        // Two bottoms at 3.8 m: the third depth boundary with n = 3; with
        // n = 2 the last bottom is not tested.
        d.set_text(1158, "3");
        d.set_text(row(S::DEPTH, 2), "3.8");
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        d.set_text(1158, "2");
        // The target chosen before the count was lowered lies on the base.
        d.set_check(row(S::TARGET, 2), 1);
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        d.set_check(row(S::TARGET, 1), 1);
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    const std::vector<std::string> want = {
        "Error! Please input 'number of layer' greater than 2 and smaller than 15",
        "Error! Please input 'number of layer' greater than 2 and smaller than 15",
        "Error!：Please input the ' 3 th depth ' value greater than upper-layer depth.",
        "Error! Please choose a target layer from No. 1 to No. 1.",
    };
    EXPECT_EQ(w.asker.messages(), want);
    EXPECT_EQ(w.view.state().WorkflowStage, STAGE_SOIL_DATA_SET);
    EXPECT_EQ(w.view.state().soil.layerCount, 2);
}

TEST(QuakegenSoilDialogs, PublishedAndUserCurvesReachTheAnalysis)
{
    WithWave w;
    w.view.soil_values().iterationLimit = 3;
    w.soil_dialog([](ui::Dialog& d) {
        d.press(1035);   // SHAKE
        EXPECT_TRUE(d.enabled(1294));
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(d.enabled(row(S::CURVE, k)));
        EXPECT_FALSE(d.enabled(row(S::CURVE, 5)));
        d.set_combo_index(row(S::CURVE, 1), 3);   // "告示1457号 : 粘性土曲線"
        d.set_combo_index(row(S::CURVE, 2), 6);
        EXPECT_EQ(d.combo_index(row(S::CURVE, 2)), 0);
        d.set_combo_index(row(S::CURVE, 3), 6);
        d.set_combo_index(row(S::CURVE, 4), 5);   // hyperbolic: its fields open
        EXPECT_TRUE(d.enabled(row(S::GAMMA_R, 4)));
        EXPECT_FALSE(d.enabled(row(S::GAMMA_R, 3)));
        d.set_text(row(S::GAMMA_R, 4), "0.1");
        d.set_text(row(S::HMAX, 4), "0.2");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    // Row 2's user curve, cancelled: the row shows the elastic layer again.
    w.asker.answer_dialog([](ui::Dialog& c) {
        c.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    // Row 3's user curve: the sand reference curve, data set, OK.
    w.asker.answer_dialog([](ui::Dialog& c) {
        EXPECT_EQ(c.resource(), 140);
        c.press(ui::IDOK);   // before any data set: refused
        EXPECT_FALSE(c.ended());
        c.press(1137);
        EXPECT_EQ(c.text(1264), "9");
        EXPECT_TRUE(c.enabled(SoilCurveDialog::strain_id(9)));
        EXPECT_EQ(c.text(SoilCurveDialog::strain_id(2)), "0.000316228");
        c.press(1296);
        c.press(ui::IDOK);
        return ui::IDOK;
    });
    w.asker.answer(ui::IDOK);   // the refused OK of the curve dialog
    w.view.commands().run(ID_SOIL_DATA);
    EXPECT_EQ(w.asker.messages(), std::vector<std::string>{"Error!：Please set cubic-spline-coefficient data."});
    const QuakegenState& s = w.view.state();
    ASSERT_EQ(s.WorkflowStage, STAGE_SOIL_DATA_SET);
    const SoilNonlinearModel& m = s.soil.model;
    const int kinds[] = {SOIL_MODEL_CURVE, SOIL_MODEL_NONE, SOIL_MODEL_CURVE, SOIL_MODEL_HYPERBOLIC};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(m.kind[std::size_t(k)], kinds[k]) << k;
    // Layer 1: 告示1457号 clay at exact tenths; layer 3: Seed–Idriss sand
    // from the dialog's percent strains.
    const float clay[] = {1.0f, 0.99f, 0.975f, 0.939f, 0.862f, 0.752f, 0.609f, 0.466f, 0.34f};
    const float sand[] = {1.0f, 0.984f, 0.934f, 0.826f, 0.656f, 0.443f, 0.246f, 0.115f, 0.049f};
    for (int k = 0; k < 9; ++k) {
        EXPECT_FLOAT_EQ(m.curve[0].x[std::size_t(k)], float(-3.0 + 0.3 * k));
        EXPECT_EQ(m.curve[0].g[std::size_t(k)], clay[k]);
        EXPECT_NEAR(m.curve[2].x[std::size_t(k)], -4.0f + 0.5f * float(k), 1e-6f);
        EXPECT_EQ(m.curve[2].g[std::size_t(k)], sand[k]);
    }
    EXPECT_EQ(m.gammaR[3], 0.1f);
    EXPECT_EQ(m.hmax[3], 0.2f);
    EXPECT_EQ(m.curveLayers, 2);

    w.asker.answer(ui::IDOK);
    w.view.commands().run(ID_SOIL_ANALYSIS);
    EXPECT_EQ(s.WorkflowStage, STAGE_SOIL_DONE);
    EXPECT_GT(s.surfacePeak, 0.0f);
}

TEST(QuakegenSoilDialogs, FileOutAndBackReopensTheUserCurve)
{
    WithWave w;
    const std::string path = (w.dir / "column.dat").string();
    // Writing: row 1 hyperbolic, row 2 the user's clay curve in log scale.
    w.soil_dialog([path](ui::Dialog& d) {
        d.press(1036);   // FDEL
        d.set_combo_index(row(S::CURVE, 1), 5);
        d.set_text(row(S::GAMMA_R, 1), "0.12");
        d.set_text(row(S::HMAX, 1), "0.21");
        d.set_combo_index(row(S::CURVE, 2), 6);
        d.set_text(1316, "7");
        d.press(1297);
        EXPECT_FALSE(fs::exists(path));
        d.press(1297);
        EXPECT_TRUE(fs::exists(path));
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    w.asker.answer_dialog([](ui::Dialog& c) {
        c.press(1133);
        c.press(1141);   // log_scale
        EXPECT_EQ(c.text(SoilCurveDialog::strain_id(1)), "-4");
        c.press(1141);   // twice converts once
        EXPECT_EQ(c.text(SoilCurveDialog::strain_id(1)), "-4");
        c.press(1296);
        c.press(ui::IDOK);
        return ui::IDOK;
    });
    w.asker.answer_dialog([](ui::Dialog& c) {   // the comment: cancelled, nothing written
        EXPECT_EQ(c.resource(), 144);
        return ui::IDCANCEL;
    });
    w.asker.answer_dialog([](ui::Dialog& c) {
        c.set_text(1315, "two soft layers");
        c.press(ui::IDOK);
        return ui::IDOK;
    });
    w.asker.answer_file(path);
    w.view.commands().run(ID_SOIL_DATA);
    ASSERT_TRUE(w.asker.messages().empty());

    // Reading it back in a changed dialog: the fields restored, the user
    // curve's dialog reopened in log scale with the file's points.
    SoilDialogValues& v = w.view.soil_dialog_values();
    v.column = soil_dialog_defaults();
    v.curves = {};
    w.soil_dialog([](ui::Dialog& d) {
        d.set_check(row(S::TARGET, 3), 1);
        d.press(1313);
        EXPECT_EQ(d.checked(1036), 1);
        EXPECT_TRUE(d.enabled(1294));
        EXPECT_EQ(d.checked(row(S::TARGET, 1)), 1);
        EXPECT_EQ(d.combo_index(row(S::CURVE, 1)), 5);
        EXPECT_EQ(d.combo_index(row(S::CURVE, 2)), 6);
        EXPECT_EQ(d.text(row(S::GAMMA_R, 1)), "0.12");
        EXPECT_EQ(d.text(row(S::HMAX, 1)), "0.21");
        EXPECT_TRUE(d.enabled(row(S::GAMMA_R, 1)));
        EXPECT_EQ(d.text(row(S::DEPTH, 4)), "21.8");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    w.asker.answer_file(path);
    w.asker.answer_dialog([](ui::Dialog& c) {
        EXPECT_EQ(c.resource(), 140);
        EXPECT_EQ(c.checked(1142), 1);   // "ファイルデータ参照"
        EXPECT_EQ(c.checked(1141), 1);   // log_scale
        EXPECT_EQ(c.text(1264), "9");
        EXPECT_EQ(c.text(SoilCurveDialog::strain_id(2)), "-3.5");
        EXPECT_EQ(c.text(SoilCurveDialog::ratio_id(4)), "0.565");
        c.press(1296);
        c.press(ui::IDOK);
        return ui::IDOK;
    });
    w.view.commands().run(ID_SOIL_DATA);
    ASSERT_TRUE(w.asker.messages().empty());
    const QuakegenState& s = w.view.state();
    ASSERT_EQ(s.WorkflowStage, STAGE_SOIL_DATA_SET);
    EXPECT_EQ(s.soil.control.method, SOIL_FDEL);
    EXPECT_EQ(s.soil.model.kind[1], SOIL_MODEL_CURVE);
    EXPECT_NEAR(s.soil.model.curve[1].x[8], 0.0f, 1e-6f);
    EXPECT_EQ(s.soil.model.curve[1].g[3], 0.565f);
    EXPECT_EQ(s.soil.model.gammaR[0], 0.12f);
    // The iteration limit is the dialog's, not the file's.
    EXPECT_EQ(s.soil.iterationLimit, 20);
}

// Control numbers are the dialogs' addresses: none may be taken twice.
TEST(QuakegenSoilDialogs, EveryControlHasItsOwnNumber)
{
    SoilDialogValues v;
    SoilStructureDialog d(v);
    std::set<int> ids;
    for (S::Column c : {S::TARGET, S::DEPTH, S::N_VALUE, S::SOIL_TYPE, S::VS, S::UNIT_WEIGHT, S::ALPHA, S::BETA,
                        S::CURVE, S::GAMMA_R, S::HMAX})
        for (int k = 1; k <= 15; ++k) {
            EXPECT_TRUE(ids.insert(row(c, k)).second) << row(c, k);
            EXPECT_TRUE(d.has_control(row(c, k))) << row(c, k);
        }
    for (int id : {1158, 1295, 1035, 1036, 1133, 1134, 1135, 1033, 1294, 1159, 1316, 1383, 1313, 1297})
        EXPECT_TRUE(ids.insert(id).second) << id;
    SoilCurveInput c;
    SoilCurveDialog cd(c);
    std::set<int> points;
    for (int k = 1; k <= 9; ++k)
        for (int id : {SoilCurveDialog::strain_id(k), SoilCurveDialog::ratio_id(k), SoilCurveDialog::damping_id(k)})
            EXPECT_TRUE(points.insert(id).second && cd.has_control(id)) << id;
}

// The soil curve dialog's own file: written in log scale with the comment
// cancelled (a blank first line), read back over another curve, and a
// file of the wrong layout refused with the points kept.
TEST(QuakegenSoilDialogs, CurveFileThroughTheCurveDialog)
{
    WithWave w;
    const std::string path = (w.dir / "curve.dat").string(), bad = (w.dir / "bad.dat").string();
    {
        std::FILE* f = std::fopen(bad.c_str(), "w");
        std::fputs("comment\n   3   0\n 0.01 0.1\n", f);
        std::fclose(f);
    }
    w.soil_dialog([](ui::Dialog& d) {
        d.press(1035);
        d.set_combo_index(row(S::CURVE, 1), 6);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    w.asker.answer_dialog([](ui::Dialog& c) {
        c.press(1139);   // 告示1457号 sand
        c.press(1141);
        c.press(1297);
        c.press(1133);   // Seed–Idriss clay over it, in percent
        EXPECT_EQ(c.checked(1140), 1);
        c.press(1142);   // the file back
        EXPECT_EQ(c.checked(1141), 1);
        EXPECT_EQ(c.text(SoilCurveDialog::strain_id(1)), "-3");
        EXPECT_EQ(c.text(SoilCurveDialog::ratio_id(9)), "0.204");
        c.press(1142);   // a file of too few values
        EXPECT_EQ(c.text(SoilCurveDialog::ratio_id(9)), "0.204");
        c.press(1140);   // back to percent
        EXPECT_EQ(c.text(SoilCurveDialog::strain_id(1)), "0.001");
        c.set_text(1264, "12");
        EXPECT_FALSE(c.enabled(SoilCurveDialog::strain_id(1)));
        c.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    w.asker.answer_dialog([](ui::Dialog&) { return ui::IDCANCEL; });   // the file's comment
    w.asker.answer_file(path);
    w.asker.answer_file(path);
    w.asker.answer_file(bad);
    w.asker.answer(ui::IDOK);
    w.asker.answer(ui::IDOK);
    w.view.commands().run(ID_SOIL_DATA);
    const std::vector<std::string> want = {"Error! Please check the format, 'soil curve parameter' file ",
                                           "エラー：試供点は1以上9以下の値をセットしてください"};
    EXPECT_EQ(w.asker.messages(), want);
    std::FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char line[128] = "";
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    EXPECT_EQ(std::string(line), std::string(80, ' ') + "\n");
    ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
    EXPECT_EQ(std::string(line), "   9   1\n");
    std::fclose(f);
}

// The methods stand one a row: the group of the three, the third's long
// caption (FDEL) whole in it, needs less than a laptop's 1366 pixels, so
// that no part of it is cut in either language.
TEST(QuakegenSoilDialogs, EveryMethodCaptionStandsWhole)
{
    WithWave w;
    w.soil_data([&](ui::Dialog& d) {
        QWidget* fdel = d.control(1036);
        EXPECT_NE(fdel, nullptr);
        if (fdel) {
            // Laid out as a laptop shows it: 1366 pixels wide at most.
            d.resize(std::min(d.sizeHint().width(), 1366), 700);
            d.show();
            ui_test::pump_for(20);
            const QPoint end = fdel->mapTo(&d, QPoint(fdel->sizeHint().width(), 0));
            EXPECT_LE(end.x(), d.width()) << fdel->sizeHint().width();
            d.hide();
        }
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
}
