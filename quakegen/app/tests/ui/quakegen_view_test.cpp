// The generator's window driven through its own commands and dialogs with
// the scripted asker: the guards' messages, the parameter dialog's
// handlers, a whole round (parameters with a fixed seed, generation to
// convergence, the wave written and read back, comment, preview and PDF),
// and the target spectrum painted where the layout puts it.
#include "quakegen/app/ui/quakegen_view.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <QImage>
#include <QPushButton>

#include "casehub/control_data.h"
#include "casehub/handoff.h"
#include "casehub/session.h"
#include "casehub/tests/test_util.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/dc.h"
#include "platform/ui/print.h"
#include "platform/ui/qtext.h"
#include "platform/ui/tests/rendered_pdf.h"
#include "platform/ui/tests/ui_test_app.h"
#include "platform/ui/text_log.h"
#include "quakegen/app/logic/command_guard.h"
#include "quakegen/app/logic/graph_layout.h"
#include "quakegen/app/logic/report_lines.h"
#include "quakegen/app/ui/graph_paint.h"
#include "quakegen/app/ui/screenshots.h"
#include "waves/wave_file.h"

using namespace qg::app;
namespace fs = std::filesystem;

namespace {

// The working folder as the test found it, given back when the test ends:
// the view's file commands move into the folder of the file they open.
struct BackHome {
    fs::path before = fs::current_path();
    ~BackHome() { fs::current_path(before); }
};

// A text of digits alone: a label of the time axis.
bool digits_only(const std::string& t)
{
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The parameter dialog set to the code's damage-limit spectrum, 4096
// samples counted first, the given seed and up to 60 passes.
int damage_limit_parameters(ui::Dialog& d)
{
    EXPECT_EQ(d.checked(1034), 1);   // every opening starts on the code spectrum
    d.press(1072);                   // count first
    d.set_text(1028, "4096");
    d.set_text(1010, "60");
    d.press(1077);                   // seed given
    d.set_text(1078, "20240601");
    d.press(ui::IDOK);
    return ui::IDCANCEL;
}

// The window at 1000 x 700 after reading the wave file `path`, painted into
// `image` with its texts logged; the wave panel's rectangle.
GraphRect painted_after_reading(QuakegenView& view, const std::string& path, QImage& image,
                                std::vector<ui::text_log::Entry>& texts)
{
    view.resize(1000, 700);
    ui::ScriptedAsker asker;
    asker.answer_file(path);
    view.commands().run(ID_WAVE_INPUT);
    EXPECT_TRUE(view.state().waveReady);
    ui::text_log::start();
    image = QImage(1000, 700, QImage::Format_RGB32);
    {
        ui::DC dc(&image);
        view.on_draw(dc);
    }
    texts = ui::text_log::texts_on(&image);
    ui::text_log::stop();
    GraphRect panel;
    EXPECT_TRUE(screen_graph_rect(GRAPH_BASE_WAVE, 0, 0, 1000, 700, panel));
    return panel;
}

}  // namespace

TEST(QuakegenView, FreshStartRefusesOutputAndGeneratesAtTheDefaults)
{
    QuakegenView view;
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);
    view.commands().run(ID_WAVE_OUTPUT);
    ASSERT_EQ(asker.messages().size(), 1u);
    EXPECT_EQ(asker.messages()[0], "エラー：模擬地震波の計算を先に行って下さい");
    EXPECT_EQ(view.field_text(1000), "0");
    EXPECT_EQ(view.field_text(1001), "");

    // The start with no dialog opened: the code spectrum at the damage
    // limit, 0.005 s first: 60 s / 0.005 s = 12000 values, 16384 kept.
    view.parameter_values().iterationLimit = 2;
    view.commands().run(ID_GENERATION_START);
    view.wait_generation();
    EXPECT_EQ(asker.messages().size(), 1u);
    const QuakegenState& s = view.state();
    EXPECT_TRUE(s.waveReady);
    EXPECT_EQ(s.params.spectrumKind, 3);
    EXPECT_EQ(s.params.NN, 16384);
    EXPECT_FLOAT_EQ(s.display.dt, 0.005f);
    EXPECT_EQ(view.field_text(1070), "16384");
    EXPECT_NE(view.field_text(1000), "0");
}

// Reopened, the dialog shows what was accepted, and OK unchanged changes
// nothing of the next run; a cancelled edit is not kept.
TEST(QuakegenView, ParameterDialogOpensOnTheValuesInForce)
{
    QuakegenView view;
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1035);                 // Osaki, count first
        d.press(1074);                 // both as entered
        d.set_text(1028, "8192");
        d.set_text(1071, "0.01");
        d.set_text(1026, "6.5");
        d.press(1049);                 // phase differences
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    view.commands().run(ID_PARAMETER_SETTING);
    ASSERT_EQ(view.state().WorkflowStage, STAGE_PARAMETERS_SET);
    EXPECT_EQ(view.state().params.NN, 8192);
    EXPECT_FLOAT_EQ(view.state().display.dt, 0.01f);

    const auto shown_as_accepted = [](ui::Dialog& d) {
        EXPECT_EQ(d.checked(1035), 1);
        EXPECT_EQ(d.checked(1034), 0);
        EXPECT_EQ(d.checked(1074), 1);
        EXPECT_EQ(d.checked(1049), 1);
        EXPECT_EQ(d.text(1028), "8192");
        EXPECT_EQ(d.text(1071), "0.01");
        EXPECT_EQ(d.text(1026), "6.5");
        EXPECT_TRUE(d.enabled(1028));
        EXPECT_TRUE(d.enabled(1071));
        EXPECT_TRUE(d.enabled(1026));
        EXPECT_FALSE(d.enabled(1075));
    };
    asker.answer_dialog([&](ui::Dialog& d) {
        shown_as_accepted(d);
        d.set_text(1028, "1024");
        return ui::IDCANCEL;
    });
    view.commands().run(ID_PARAMETER_SETTING);
    asker.answer_dialog([&](ui::Dialog& d) {
        shown_as_accepted(d);
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    view.commands().run(ID_PARAMETER_SETTING);
    EXPECT_TRUE(asker.messages().empty());
    EXPECT_EQ(view.state().params.NN, 8192);
    EXPECT_EQ(view.state().params.sizePriority, 2);
    EXPECT_FLOAT_EQ(view.state().display.dt, 0.01f);
    EXPECT_FLOAT_EQ(view.state().params.magnitude, 6.5f);
}

// A count or step the wave cannot have is refused on the dialog's OK, with
// its edits kept, not after the dialog has closed: a count of 99,999,999
// first (no reader takes more than 131072 values, and the count would be
// cut to them unsaid), and a step of 0.0001 s, inside the step's own range,
// whose 24.9 s Osaki M 7 duration needs 248,886 values. The dialog is
// answered again with a step that fits, and that is what is taken.
TEST(QuakegenView, ACountOrStepTheCapWouldCutIsRefusedInTheDialog)
{
    QuakegenView view;
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);
    asker.answer(ui::IDOK);
    int opened = 0;
    asker.answer_dialog([&](ui::Dialog& d) {
        ++opened;
        d.press(1035);   // Osaki
        d.set_text(1026, "7");
        d.press(1072);   // the count first
        d.set_text(1028, "99999999");
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(d.text(1028), "99999999");
        d.press(1073);   // the step first
        d.set_text(1071, "0.0001");
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        EXPECT_EQ(d.text(1071), "0.0001");
        EXPECT_EQ(d.checked(1073), 1);
        d.set_text(1071, "0.0005");   // 49,777 values
        d.press(ui::IDOK);
        EXPECT_TRUE(d.ended());
        return d.result_code();
    });
    view.commands().run(ID_PARAMETER_SETTING);
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(asker.messages().size(), 2u);
    EXPECT_EQ(asker.messages()[0], MSG_FIELD_COUNT_LONGEST);
    EXPECT_NE(asker.messages()[1].find("増分時間0.0001秒"), std::string::npos) << asker.messages()[1];
    EXPECT_NE(asker.messages()[1].find("131072"), std::string::npos) << asker.messages()[1];
    ASSERT_EQ(view.state().WorkflowStage, STAGE_PARAMETERS_SET);
    EXPECT_FLOAT_EQ(view.state().display.dt, 0.0005f);
    EXPECT_EQ(view.state().params.NN, 65536);   // the first size from 2048 above 49,777
    EXPECT_EQ(view.state().params.sizePriority, 1);
}

TEST(QuakegenView, ParameterDialogEnablesWhatEachKindReads)
{
    QuakegenView view;
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        // The code spectrum: time step first at 0.005 s, no magnitude.
        EXPECT_EQ(d.checked(1073), 1);
        EXPECT_EQ(d.text(1071), "0.005");
        EXPECT_FALSE(d.enabled(1026));
        EXPECT_TRUE(d.enabled(1075));
        EXPECT_FALSE(d.enabled(1028));
        // The Building Center: level and region, count first.
        d.press(1036);
        EXPECT_TRUE(d.enabled(1059));
        EXPECT_FALSE(d.enabled(1075));
        EXPECT_TRUE(d.enabled(1028));
        EXPECT_EQ(d.text(1028), "4096");
        d.press(1062);                 // level 2
        EXPECT_EQ(d.text(1028), "8192");
        d.press(1036);
        EXPECT_EQ(d.text(1028), "8192");
        d.press(1061);                 // level 1 alone
        EXPECT_EQ(d.text(1028), "2048");
        // Damping correction enables the damping.
        EXPECT_FALSE(d.enabled(1057));
        d.press(1046);
        EXPECT_TRUE(d.enabled(1057));
        d.set_text(1057, "3");
        d.press(1055);
        EXPECT_TRUE(d.enabled(1009));
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    view.commands().run(ID_PARAMETER_SETTING);
    const QuakegenState& s = view.state();
    EXPECT_EQ(s.WorkflowStage, STAGE_PARAMETERS_SET);
    EXPECT_EQ(s.params.spectrumKind, 4);
    EXPECT_EQ(s.params.level, 1);
    EXPECT_EQ(s.params.NN, 2048);
    EXPECT_FLOAT_EQ(s.params.damping, 0.03f);
    EXPECT_EQ(s.params.alpha2On, 1);
    EXPECT_EQ(view.field_text(1070), "2048");

    // Cancel changes nothing.
    asker.answer_dialog([](ui::Dialog&) { return ui::IDCANCEL; });
    view.commands().run(ID_PARAMETER_SETTING);
    EXPECT_EQ(view.state().params.NN, 2048);
}

TEST(QuakegenView, WholeRoundHeadless)
{
    const fs::path dir = testkit::scratch();
    BackHome back_home;
    // Started from no case: no hand-off file in its temporary folder.
    testkit::EnvGuard env{"TMP", "TEMP"};
    testkit::EnvGuard::set("TMP", dir.string());
    QuakegenView view;
    view.resize(1000, 700);
    ui::ScriptedAsker asker;
    asker.answer_dialog(damage_limit_parameters);
    view.commands().run(ID_PARAMETER_SETTING);
    ASSERT_EQ(view.state().WorkflowStage, STAGE_PARAMETERS_SET);
    EXPECT_EQ(view.state().graphValid[2], 1);

    view.commands().run(ID_GENERATION_START);
    view.wait_generation();
    const QuakegenState& s = view.state();
    ASSERT_TRUE(s.waveReady);
    EXPECT_EQ(view.field_text(1001), "収束　");
    EXPECT_EQ(view.field_text(1000), std::to_string(s.display.passCount));
    EXPECT_GE(s.FitMeasures[0], 0.85f);
    // A second press needs new parameters.
    asker.answer(ui::IDOK);
    view.commands().run(ID_GENERATION_START);
    view.wait_generation();
    ASSERT_EQ(asker.messages().size(), 1u);
    EXPECT_EQ(asker.messages()[0], "エラー：模擬地震波用のパラメータを先に設定してください");

    // Output at the nearest step the file holds (60 s / 4096 has no four
    // decimals) over the wave's duration, the comment over two lines.
    const std::string path = (dir / "artificial.dat").string();
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1034), "4096");
        EXPECT_EQ(d.checked(OutputDialog::REGISTER), 0) << "no case to register the wave in";
        d.set_text(1030, "damage limit\nseed 20240601");
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    asker.answer_file(path);
    view.commands().run(ID_WAVE_OUTPUT);
    ASSERT_TRUE(fs::exists(path));
    // The chosen file's folder is the current one, as for the file's readers.
    EXPECT_EQ(fs::current_path(), fs::canonical(dir));
    const std::string name = "artificial.dat";
    int mode = 0, N = 0;
    float dt = 0, peak = 0;
    qg::READ_WAVE_FILE(mode, name, int(name.size()), N, dt, Vec1<float>(), peak);
    ASSERT_EQ(mode, 0);
    EXPECT_EQ(N, 4109);        // 60 s / 0.0146 s
    EXPECT_EQ(dt, 0.0146f);
    std::vector<float> back(static_cast<std::size_t>(N));
    mode = 1;
    qg::READ_WAVE_FILE(mode, name, int(name.size()), N, dt, Vec1<float>(back), peak);
    ASSERT_EQ(mode, 0);
    // Sample k at 0.0146·k s, on the line between the wave's samples around it.
    for (int k = 0; k < N; k += 97) {
        const double at = 0.0146 * k / double(s.display.dt);
        const std::size_t i = std::size_t(at);
        const double value = s.BaseWave[i] + (s.BaseWave[std::min(i + 1, s.BaseWave.size() - 1)] - s.BaseWave[i]) * (at - double(i));
        EXPECT_NEAR(back[std::size_t(k)], value, 1e-3 * (1.0 + std::abs(value))) << k;
    }
    EXPECT_LE(peak, s.display.amax * (1 + 1e-5));
    {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        char first[80] = {};
        ASSERT_NE(std::fgets(first, sizeof first, f), nullptr);
        std::fclose(f);
        EXPECT_EQ(std::string(first).substr(0, 26), "damage limit seed 20240601");
    }

    // A refused path writes nothing.
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    asker.answer_file((dir / "my waves.dat").string());
    asker.answer(ui::IDOK);
    view.commands().run(ID_WAVE_OUTPUT);
    EXPECT_EQ(asker.messages().back(), " エラー!!. ");
    EXPECT_FALSE(fs::exists(dir / "my waves.dat"));

    // The comment kept through a cancel.
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1038, "report comment");
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    view.commands().run(ID_COMMENT);
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(1038), "report comment");
        d.set_text(1038, "thrown away");
        return ui::IDCANCEL;
    });
    view.commands().run(ID_COMMENT);
    EXPECT_EQ(view.state().printComment, "report comment");

    // The report: one page in preview and to PDF, with ink on it.
    view.commands().run(ui::ID_FILE_PRINT_PREVIEW);
    ASSERT_EQ(asker.preview_pages().size(), 1u);
    EXPECT_EQ(asker.preview_pages()[0], 1);
    const std::string pdf = (dir / "report.pdf").string();
    EXPECT_EQ(ui::print_to_pdf(view, pdf), 1);
    EXPECT_GT(fs::file_size(pdf), 2000u);
    const ui::Bitmap page = ui::print_to_bitmap(view, 595, 842);
    const ui_test::DrawnPixels ink = ui_test::drawn_pixels(page.image());
    EXPECT_GT(ink.count, 5000);
}

TEST(QuakegenView, TargetSpectrumStandsWhereTheLayoutPutsIt)
{
    QuakegenState s;
    generate_example(s);
    ASSERT_TRUE(s.waveReady);
    ASSERT_EQ(s.PeriodAxisEnd, 22);   // the code spectrum's axis ends at 15 s
    ui::Bitmap bitmap(1000, 700);
    {
        ui::DC dc(bitmap);
        dc.fill_rect({0, 0, 1000, 700}, {ui::BrushStyle::solid, ui::rgb(240, 240, 240)});
        GraphPainter(s, 0).PaintGraph(dc, GRAPH_TARGET, 1, {1000, 700});
    }
    // Graph 1 of a 1000 x 700 client: x 190..585, y 151..393, so the plot
    // is 365 x 212 from (205, 373).
    const double W = 365, H = 212, x0 = 205, y0 = 373;
    const double end = std::log10(15.0) + 2.1;
    float top = 0;
    for (float v : s.FitSpectrumB) top = std::max(top, v);
    AxisDivision d;
    VALUE_AXIS_TICKS(top, d, top);
    const double T = d.ticks[std::size_t(d.count - 1)];
    const double L = s.params.NN * double(s.display.dt);
    int checked = 0;
    for (int j = 4; j + 1 < s.NF; j += 37) {
        const double v = s.FitSpectrumB[std::size_t(j)];
        if (v == 0.0 || s.FitSpectrumB[std::size_t(j - 1)] == 0.0) continue;
        const double x = x0 + (std::log10(L / j) + 2.1) * W / end;
        if (x < x0 || x > x0 + W) continue;
        const int y = int(y0 - v / T * H);
        bool white = false;
        for (int dx = -2; dx <= 2 && !white; ++dx)
            for (int dy = -3; dy <= 3 && !white; ++dy) white = bitmap.pixel(int(x) + dx, y + dy) == ui::WHITE;
        EXPECT_TRUE(white) << "harmonic " << j << " at " << x << ", " << y;
        ++checked;
    }
    EXPECT_GT(checked, 5);
    // Nothing of the panel outside its rectangle but its title below.
    EXPECT_EQ(bitmap.pixel(189, 300), ui::rgb(240, 240, 240));
    EXPECT_EQ(bitmap.pixel(586, 300), ui::rgb(240, 240, 240));
    EXPECT_EQ(bitmap.pixel(300, 150), ui::rgb(240, 240, 240));
    EXPECT_EQ(bitmap.pixel(300, 200), PANEL_NAVY);
}

// A file that opens but is no wave file is refused with the reader's
// message and, on its second line, the file, the line and what is wrong
// there; no base wave comes of it.
TEST(QuakegenView, DamagedWaveFilesSayWhatIsWrongAndWhere)
{
    const fs::path dir = testkit::scratch();
    BackHome back_home;
    const std::string open = "エラー：　ファイルが開けません\n";
    const std::string values = " エラー：ファイルが開けません\n";
    struct Case {
        const char* file;
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {"empty.dat", "", open + "empty.dat　ファイルが空です"},
        {"title.dat", "title\r\n", open + "title.dat　ファイルが短すぎます：1行目で終わり、データ数と時間刻みがありません"},
        {"count.dat", "title\r\n       8\r\n", open + "count.dat　ファイルが短すぎます：2行目で終わり、時間刻みがありません"},
        {"header.dat", "title\r\n    8.5x    0.0100\r\n 1.0\r\n",
         open + "header.dat　2行目：データ数「8.5x」が整数ではありません"},
        {"zero.dat", "title\r\n       0    0.0100\r\n", open + "zero.dat　2行目：データ数 0 は 1～131072 の外です"},
        {"step.dat", "title\r\n       3   -0.0100\r\n 1.0 2.0 3.0\r\n",
         open + "step.dat　2行目：時間刻み -0.0100 は正の数ではありません"},
        {"dt.dat", "title\r\n       3      abc\r\n 1.0 2.0 3.0\r\n",
         open + "dt.dat　2行目：時間刻み「abc」が数値ではありません"},
        {"text.dat", "title\r\n       7    0.0100\r\n 1.0 2.0 3.0 4.0 5.0\r\n 6.0 1.2.3\r\n",
         values + "text.dat　4行目：7番目の加速度「1.2.3」が数値ではありません"},
        {"short.dat", "title\r\n       8    0.0100\r\n 1.0 2.0 3.0 4.0 5.0\r\n 6.0 7.0\r\n",
         values + "short.dat　ファイルが短すぎます：4行目で終わり、加速度は 8 個のうち 7 個です"},
        // One value is no time history: refused, naming its count.
        {"one.dat", "title\r\n       1    0.0100\r\n 5.0\r\n",
         "エラー：地震波ファイル one.dat の値は 1 個です。解析には 2 個以上の値が要ります"},
    };
    QuakegenView view;
    ui::ScriptedAsker asker;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = (dir / c.file).string();
        {
            std::ofstream f(path, std::ios::binary);
            f << c.bytes;
        }
        asker.answer_file(path);
        asker.answer(ui::IDOK);
        view.commands().run(ID_WAVE_INPUT);
        ASSERT_FALSE(asker.messages().empty());
        EXPECT_EQ(asker.messages().back(), c.message);
        EXPECT_EQ(view.state().WorkflowStage, STAGE_NOTHING);
        EXPECT_FALSE(view.state().waveReady);
    }
}

TEST(QuakegenView, WaveReadFromAFileTakesThePlaceOfAGeneratedOne)
{
    const fs::path dir = testkit::scratch();
    BackHome back_home;
    // 1000 samples at 0.01 s of a sine of 250 gal.
    std::vector<float> wave(1000);
    for (std::size_t k = 0; k < wave.size(); ++k) wave[k] = float(250.0 * std::sin(0.05 * double(k)));
    const std::string path = (dir / "record.dat").string();
    qg::WRITE_WAVE_FILE(path, int(path.size()), 1000, 0.01f, Vec1<const float>(wave), "record");
    const std::string broken = (dir / "broken.dat").string();
    {
        std::FILE* f = std::fopen(broken.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("title\r\n     100    0.0100\r\n 1.0 2.0 x\r\n", f);
        std::fclose(f);
    }

    QuakegenView view;
    ui::ScriptedAsker asker;
    // A broken file changes nothing.
    asker.answer_file(broken);
    asker.answer(ui::IDOK);
    view.commands().run(ID_WAVE_INPUT);
    EXPECT_EQ(asker.messages().back(), " エラー：ファイルが開けません\nbroken.dat　3行目：3番目の加速度「x」が数値ではありません");
    EXPECT_EQ(view.state().WorkflowStage, STAGE_NOTHING);
    EXPECT_FALSE(view.state().waveReady);
    EXPECT_EQ(view.field_text(1008), "0");

    asker.answer_file(path);
    view.commands().run(ID_WAVE_INPUT);
    const QuakegenState& s = view.state();
    EXPECT_EQ(s.WorkflowStage, STAGE_WAVE_EXISTS);
    EXPECT_TRUE(s.waveReady);
    EXPECT_EQ(s.params.NN, 1024);           // the array size above 1000
    EXPECT_EQ(view.field_text(1070), "1024");
    EXPECT_EQ(view.field_text(1012), "10.24");
    EXPECT_NEAR(s.display.amax, 250.0f, 0.01f);
    EXPECT_EQ(s.BaseWave[1000], 0.0f);      // beyond the record
    EXPECT_EQ(s.graphValid[0], 1);
    EXPECT_EQ(guard_command(ID_WAVE_OUTPUT, s).action, GuardAction::act);
    EXPECT_EQ(guard_command(ID_SOIL_DATA, s).action, GuardAction::act);
}

// A wave read after a generation has no passes, convergence, target,
// envelope or fitted spectrum: the form, the panels and the printed report
// show none of the generation's; its own peaks stand (the velocity by the
// trapezoid rule, as the generation takes its own).
TEST(QuakegenView, AWaveReadAfterAGenerationShowsNothingOfTheGeneration)
{
    const fs::path dir = testkit::scratch();
    BackHome back_home;
    QuakegenView view;
    view.resize(1000, 700);
    ui::ScriptedAsker asker;
    asker.answer_dialog(damage_limit_parameters);
    view.commands().run(ID_PARAMETER_SETTING);
    view.commands().run(ID_GENERATION_START);
    view.wait_generation();
    ASSERT_TRUE(view.state().waveReady);
    ASSERT_GT(view.state().display.passCount, 0);

    // 2000 samples at 0.01 s of a 1 Hz sine of 260 gal: v peaks at
    // 2·260/2π = 82.8 kine at the first half cycle.
    std::vector<float> wave(2000);
    for (std::size_t k = 0; k < wave.size(); ++k) wave[k] = float(260.0 * std::sin(2.0 * M_PI * 0.01 * double(k)));
    double v = 0.0, vmax = 0.0;
    for (std::size_t k = 1; k < wave.size(); ++k) {
        v += 0.005 * (double(wave[k - 1]) + double(wave[k]));
        vmax = std::max(vmax, std::fabs(v));
    }
    const std::string path = (dir / "record.dat").string();
    qg::WRITE_WAVE_FILE(path, int(path.size()), 2000, 0.01f, Vec1<const float>(wave), "record");
    asker.answer_file(path);
    view.commands().run(ID_WAVE_INPUT);
    const QuakegenState& s = view.state();
    EXPECT_EQ(view.field_text(1000), "");   // 収束回数
    EXPECT_EQ(view.field_text(1001), "");   // 未収束 / 収束
    EXPECT_NEAR(s.display.vmax, vmax, 1e-3 * vmax);
    EXPECT_EQ(s.FitMeasures, (std::array<float, 3>{}));
    for (int g : {GRAPH_TARGET, GRAPH_ENVELOPE, GRAPH_RESPONSE}) EXPECT_EQ(s.graphValid[std::size_t(g)], 0) << g;
    EXPECT_EQ(s.graphValid[std::size_t(GRAPH_FOURIER)], 1);   // its own spectrum

    // The panels: no convergence panel, no target's name under its panel.
    ui::text_log::start();
    QImage image(1000, 700, QImage::Format_RGB32);
    {
        ui::DC dc(&image);
        view.on_draw(dc);
    }
    std::string shown;
    for (const ui::text_log::Entry& e : ui::text_log::texts_on(&image)) shown += e.text + "|";
    ui::text_log::stop();
    EXPECT_EQ(shown.find("建築基準法によるスペクトル"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("収束状況"), std::string::npos) << shown;

    // The report names the read wave and prints no fitting.
    std::string report;
    for (const ReportLine& l : fitting_report_lines(s)) report += l.text + "|";
    EXPECT_NE(report.find("・地震波名　record.dat"), std::string::npos) << report;
    char peaks[96];
    std::snprintf(peaks, sizeof peaks, "・最大加速度   %7.2f gal  最大速度   %7.2f kine", double(s.display.amax),
                  vmax);
    EXPECT_NE(report.find(peaks), std::string::npos) << report;
    for (const char* none : {"収束", "スペクトル名", "包絡形状", "判定条件"})
        EXPECT_EQ(report.find(none), std::string::npos) << none;

    // The printed page, read back from its PDF: its heading names the read
    // wave, and no title or axis of the target, the envelope or the fitted
    // spectrum stands on it; the wave and its Fourier spectrum do.
    if (!ui_test::can_read_pdf_text()) GTEST_SKIP() << "pdftotext is not installed";
    const std::string pdf = (dir / "read.pdf").string();
    ASSERT_EQ(ui::print_to_pdf(view, pdf), 1);
    const std::string page = ui_test::pdf_text(ui_test::pdf_words(pdf));
    const auto utf8 = [](const char* cp932) { return text::to_utf8(cp932); };
    EXPECT_EQ(page.find(utf8("入力地震波") + " record.dat "), 0u) << page;   // the band's heading first
    for (const char* none : {"応答スペクトルフィッティング", "目標速度応答スペクトル", "目標加速度応答スペクトル", "包絡曲線",
                             "収束速度応答スペクトル", "収束加速度応答スペクトル", "E(t)"})
        EXPECT_EQ(page.find(utf8(none)), std::string::npos) << none;
    for (const char* printed : {"基盤模擬地震動", "フーリエ振幅スペクトル"})
        EXPECT_NE(page.find(utf8(printed)), std::string::npos) << printed;
}

// Every time label of the wave panel stands, the first one too: the peak's
// note and "sec." take the panel's top corners, over the trace (no white
// pixel of it inside them). 2000 values at 0.01 s fill 2048: 20.48 s.
TEST(QuakegenView, EveryTimeLabelOfTheWavePanelStands)
{
    const fs::path dir = testkit::scratch();
    BackHome back_home;
    std::vector<float> wave(2000);
    for (std::size_t k = 0; k < wave.size(); ++k) wave[k] = float(300.0 * std::sin(0.9 * double(k)));
    const std::string path = (dir / "record.dat").string();
    qg::WRITE_WAVE_FILE(path, int(path.size()), 2000, 0.01f, Vec1<const float>(wave), "record");
    QuakegenView view;
    QImage image;
    std::vector<ui::text_log::Entry> texts;
    const GraphRect panel = painted_after_reading(view, path, image, texts);
    std::vector<std::string> shown;
    std::vector<ui::Rect> over_trace;
    for (const ui::text_log::Entry& e : texts) {
        if (e.ink.top < panel.top || e.ink.bottom > panel.bottom || e.ink.left < panel.left) continue;
        if (digits_only(e.text)) shown.push_back(e.text);
        if (e.text == "sec." || e.text.rfind("Amax", 0) == 0) over_trace.push_back(e.ink);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "10", "15", "20"}));
    ASSERT_EQ(over_trace.size(), 2u);
    for (const ui::Rect& b : over_trace)
        EXPECT_EQ(ui_test::pixels_of(image, b.left, b.top, b.right, b.bottom, qRgb(255, 255, 255)), 0);
}

TEST(QuakegenView, PhasesOfARecordNeedTheRecord)
{
    const fs::path dir = testkit::scratch();
    BackHome back_home;
    std::vector<float> record(2000);
    for (std::size_t k = 0; k < record.size(); ++k)
        record[k] = float(100.0 * std::sin(0.3 * double(k)) * std::exp(-0.002 * double(k)));
    const std::string path = (dir / "phases.dat").string();
    qg::WRITE_WAVE_FILE(path, int(path.size()), 2000, 0.01f, Vec1<const float>(record), "record");

    QuakegenView view;
    ui::ScriptedAsker asker;
    auto with_record_phases = [](ui::Dialog& d) {
        d.press(1051);   // 地震位相
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    };
    // The record's dialog cancelled: the whole command is.
    asker.answer_dialog(with_record_phases);
    asker.answer_file(std::nullopt);
    view.commands().run(ID_PARAMETER_SETTING);
    EXPECT_EQ(view.state().WorkflowStage, STAGE_NOTHING);
    EXPECT_TRUE(view.state().RecordPhases.empty());

    // A record that ends early is refused, saying where it ends.
    const std::string short_path = (dir / "short.dat").string();
    testkit::write_file(short_path, "record\r\n    2000    0.0100\r\n 1.0 2.0 3.0\r\n");
    asker.answer_dialog(with_record_phases);
    asker.answer_file(short_path);
    asker.answer(ui::IDOK);
    view.commands().run(ID_PARAMETER_SETTING);
    ASSERT_FALSE(asker.messages().empty());
    EXPECT_EQ(asker.messages().back(),
              "エラー：　ファイルが開けません\nshort.dat　ファイルが短すぎます：3行目で終わり、加速度は 2000 個のうち 3 個です");
    EXPECT_EQ(view.state().WorkflowStage, STAGE_NOTHING);

    asker.answer_dialog(with_record_phases);
    asker.answer_file(path);
    view.commands().run(ID_PARAMETER_SETTING);
    const QuakegenState& s = view.state();
    ASSERT_EQ(s.WorkflowStage, STAGE_PARAMETERS_SET);
    EXPECT_EQ(s.params.phaseMethod, 2);
    double energy = 0;
    for (float v : s.RecordPhases) energy += std::abs(v);
    EXPECT_GT(energy, 0.0);   // the phases were taken from the record
}

TEST(QuakegenView, PrintedWaveBelowOneGalIsScaledToItsPeak)
{
    QuakegenState s;
    s.params.NN = 1024;
    s.display.dt = 0.01f;
    s.BaseWave.resize(1024);
    for (std::size_t k = 0; k < s.BaseWave.size(); ++k) s.BaseWave[k] = float(0.5 * std::sin(0.02 * double(k)));
    s.maxAcceleration = 0.5f;
    ui::Bitmap page(1000, 2000);
    {
        ui::DC dc(page);
        dc.fill_rect({0, 0, 1000, 2000}, {ui::BrushStyle::solid, ui::WHITE});
        GraphPainter(s, 0).PrintGraph(dc, GRAPH_BASE_WAVE, 1, {0, 1000, 0, 2000}, 10.0f);
    }
    // Graph 0 of that page: x 116..980, y 20..314, so the frame's half
    // height is 147 about the zero line at 162: the peak reaches the top
    // edge (y 15), the trough the bottom (y 309).
    int near_top = 0, near_bottom = 0;
    for (int x = 130; x < 960; ++x) {
        for (int y = 17; y <= 24; ++y) near_top += page.pixel(x, y) == ui::BLACK;
        for (int y = 300; y <= 307; ++y) near_bottom += page.pixel(x, y) == ui::BLACK;
    }
    EXPECT_GT(near_top, 20);
    EXPECT_GT(near_bottom, 20);
}

// A target of 3e38 gal, a number a file may hold, would overflow the
// first fitting pass: the read refuses it (no earthquake wave reaches a
// billion gal), so no generation can start from it. A pass that diverges
// all the same stops the generation (Generation.DivergingPass... above).
TEST(QuakegenView, AnOverflowingTargetIsRefusedAtItsRead)
{
    const fs::path dir = testkit::scratch();
    const fs::path target = dir / "huge.dat";
    {
        std::ofstream f(target);
        f << "huge target\n\n"
          << "           3           1      5.0000     25.0000     60.0000\n"
          << "      0.0500    3.00E+38\n      0.5000    3.00E+38\n      5.0000    3.00E+38\n";
    }
    QuakegenView view;
    view.resize(1000, 700);
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1037);   // arbitrary spectrum
        d.press(1072);   // count first
        d.set_text(1028, "1024");
        d.press(1077);
        d.set_text(1078, "20240601");
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    asker.answer_file(target.string());
    asker.answer(ui::IDOK);
    view.commands().run(ID_PARAMETER_SETTING);
    ASSERT_EQ(asker.messages().size(), 1u);
    EXPECT_EQ(asker.messages()[0], std::string(MSG_OPEN_FAILED));
    EXPECT_NE(view.state().WorkflowStage, STAGE_PARAMETERS_SET);
    // The refused target is not in force: a start generates at the values
    // that are, the code spectrum's.
    EXPECT_EQ(view.parameter_values().spectrumKind, 3);
    view.parameter_values().iterationLimit = 1;
    view.commands().run(ID_GENERATION_START);
    view.wait_generation();
    EXPECT_EQ(asker.messages().size(), 1u);
    EXPECT_TRUE(view.state().waveReady);
    EXPECT_EQ(view.state().params.spectrumKind, 3);
}

TEST(QuakegenView, GenerationRunsAsideAndStopsAfterTheCurrentPass)
{
    QuakegenView view;
    view.resize(1000, 700);
    ui::ScriptedAsker asker;
    asker.answer_dialog(damage_limit_parameters);
    view.commands().run(ID_PARAMETER_SETTING);
    ASSERT_EQ(view.state().WorkflowStage, STAGE_PARAMETERS_SET);
    const QuakegenState before = view.state();
    QuakegenState whole = before;
    const int converged = RunGeneration(whole, 20240601);
    ASSERT_GT(converged, 1);

    view.commands().run(ID_GENERATION_START);
    ASSERT_TRUE(view.generating());
    EXPECT_EQ(view.field_text(1001), "計算中");
    EXPECT_EQ(ui::from_q(view.button(ID_GENERATION_START)->text()).value_or(""), "停止");
    EXPECT_FALSE(view.button(ID_WAVE_OUTPUT)->isEnabled());
    view.commands().run(ID_WAVE_OUTPUT);   // waits for the run: nothing asked
    view.commands().run(ID_GENERATION_START);   // the stop
    view.wait_generation();
    EXPECT_TRUE(asker.messages().empty());
    const QuakegenState& s = view.state();
    EXPECT_TRUE(s.waveReady);
    EXPECT_GE(s.display.passCount, 1);
    EXPECT_LT(s.display.passCount, converged);
    EXPECT_EQ(view.field_text(1001), "未収束");
    EXPECT_EQ(view.field_text(1000), std::to_string(s.display.passCount));
    EXPECT_EQ(ui::from_q(view.button(ID_GENERATION_START)->text()).value_or(""), "模擬地震波解析の開始");
    EXPECT_TRUE(view.button(ID_WAVE_OUTPUT)->isEnabled());
    // The wave kept is the whole wave of its last pass.
    QuakegenState limited = before;
    limited.iterationLimit = s.display.passCount;
    ASSERT_EQ(RunGeneration(limited, 20240601), s.display.passCount);
    EXPECT_EQ(s.BaseWave, limited.BaseWave);
}


// Values that cannot be meant keep the parameter dialog open with the
// field's name, and nothing is set up: a negative zone factor would fit 20
// passes to a negative target, a negative damping divides by zero in the
// code spectrum's correction.
TEST(QuakegenView, ParametersThatCannotBeMeantAreRefusedInTheDialog)
{
    struct Case { int button, field; const char* value; const char* message; };
    const Case cases[] = {
        {0, 1075, "-1", "エラー：地域係数Zは正の値を入力して下さい"},
        {0, 1075, "0", "エラー：地域係数Zは正の値を入力して下さい"},
        {1046, 1057, "-5", "エラー：減衰定数は０以上１００未満（％）を入力して下さい"},
        {1046, 1057, "100", "エラー：減衰定数は０以上１００未満（％）を入力して下さい"},
        {1052, 1012, "0", "エラー：最小スペクトル比 α1 は０より大きく１以下を入力して下さい"},
        {1052, 1012, "1.5", "エラー：最小スペクトル比 α1 は０より大きく１以下を入力して下さい"},
        {1035, 1026, "-1", "エラー：マグニチュードは４以上９以下を入力して下さい"},
        {1035, 1026, "9.5", "エラー：マグニチュードは４以上９以下を入力して下さい"},
        {1035, 1026, "M7", "エラー：マグニチュードは４以上９以下を入力して下さい"},   // letters name their field
        {0, 1071, "1e9", "エラー：増分時間は０．０００１秒以上０．１秒以下を入力して下さい"},
        {0, 1071, "0", "エラー：増分時間は０．０００１秒以上０．１秒以下を入力して下さい"},
        {0, 1071, "abc", "エラー：増分時間は０．０００１秒以上０．１秒以下を入力して下さい"},
        {0, 1010, "twenty", "エラー：収束最大回数は１以上を入力して下さい"},
        {1077, 1078, "seed", "エラー：種は整数を入力して下さい"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " " << c.value);
        QuakegenView view;
        ui::ScriptedAsker asker;
        asker.answer(ui::IDOK);
        asker.answer_dialog([&](ui::Dialog& d) {
            if (c.button == 1052) {
                if (d.checked(1052) != 1) d.press(1052);
            } else if (c.button != 0) {
                d.press(c.button);
            }
            const std::string kept = d.text(c.field);
            d.set_text(c.field, c.value);
            d.press(ui::IDOK);
            EXPECT_FALSE(d.ended());
            d.set_text(c.field, kept);
            d.press(ui::IDCANCEL);
            return ui::IDCANCEL;
        });
        view.commands().run(ID_PARAMETER_SETTING);
        EXPECT_EQ(asker.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(view.state().WorkflowStage, STAGE_NOTHING);
    }
}

// A record of 1310 s on the wave panel: its time labels stand in a row
// under the trace, each clear of the next by a character and of the trace
// (no pixel of the white trace inside a label's ink), inside the panel.
TEST(QuakegenView, TimeLabelsOfALongRecordStandApartUnderTheTrace)
{
    const fs::path dir = testkit::scratch();
    BackHome back_home;
    std::vector<float> wave(131000);   // 1310 s at 0.01 s
    for (std::size_t k = 0; k < wave.size(); ++k) wave[k] = float(200.0 * std::sin(0.37 * double(k)) * std::cos(0.0011 * double(k)));
    const std::string path = (dir / "long.dat").string();
    qg::WRITE_WAVE_FILE(path, int(path.size()), int(wave.size()), 0.01f, Vec1<const float>(wave), "long record");
    QuakegenView view;
    view.resize(1000, 700);
    ui::ScriptedAsker asker;
    asker.answer_file(path);
    view.commands().run(ID_WAVE_INPUT);
    ASSERT_TRUE(view.state().waveReady);
    ui::text_log::start();
    QImage image(1000, 700, QImage::Format_RGB32);
    {
        ui::DC dc(&image);
        view.on_draw(dc);
    }
    GraphRect panel;
    ASSERT_TRUE(screen_graph_rect(GRAPH_BASE_WAVE, 0, 0, 1000, 700, panel));
    std::vector<ui::Rect> labels;
    for (const ui::text_log::Entry& e : ui::text_log::texts_on(&image)) {
        const bool number = digits_only(e.text);
        if (number && e.ink.top >= panel.top && e.ink.bottom <= panel.bottom) labels.push_back(e.ink);
    }
    ui::text_log::stop();
    ASSERT_GE(labels.size(), 5u);
    std::sort(labels.begin(), labels.end(), [](const ui::Rect& a, const ui::Rect& b) { return a.left < b.left; });
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const ui::Rect& l = labels[k];
        EXPECT_GE(l.left, panel.left);
        EXPECT_LE(l.right, panel.right);
        if (k > 0) {
            EXPECT_GE(l.left - labels[k - 1].right, 6) << k;
        }
        int trace = 0;
        for (int y = l.top; y < l.bottom; ++y)
            for (int x = l.left; x < l.right; ++x) trace += image.pixel(x, y) == qRgb(255, 255, 255);
        EXPECT_EQ(trace, 0) << "label " << k;
    }

    // On paper too: the printed wave's time labels each clear of the next.
    ui::text_log::start();
    const ui::Bitmap page = ui::print_to_bitmap(view, 1240, 1754);
    std::vector<ui::Rect> printed;
    for (const ui::text_log::Entry& e : ui::text_log::texts_on(&page.image())) {
        const bool number = digits_only(e.text);
        if (number && std::stoi(e.text) >= 100) printed.push_back(e.ink);   // the time labels of the long record
    }
    ui::text_log::stop();
    ASSERT_GE(printed.size(), 5u);
    std::sort(printed.begin(), printed.end(), [](const ui::Rect& a, const ui::Rect& b) { return a.left < b.left; });
    for (std::size_t k = 1; k < printed.size(); ++k)
        if (printed[k].top < printed[k - 1].bottom && printed[k - 1].top < printed[k].bottom) {
            EXPECT_GT(printed[k].left, printed[k - 1].right) << k;
        }
}

// The convergence panel after a generation: the measures in a column at
// its left, the history (white) only right of them; and the envelope of a
// record of 1310.72 s labels its end "1310.7" whole inside its panel.
TEST(QuakegenView, ConvergenceMeasuresAndTheEnvelopeEndStandClear)
{
    QuakegenView view;
    view.resize(1000, 700);
    ui::ScriptedAsker asker;
    asker.answer_dialog(damage_limit_parameters);
    view.commands().run(ID_PARAMETER_SETTING);
    view.commands().run(ID_GENERATION_START);
    view.wait_generation();
    ASSERT_GT(view.state().display.passCount, 1);
    const auto paint = [&](QImage& image, std::vector<ui::text_log::Entry>& texts) {
        ui::text_log::start();
        {
            ui::DC dc(&image);
            view.on_draw(dc);
        }
        texts = ui::text_log::texts_on(&image);
        ui::text_log::stop();
    };
    QImage image(1000, 700, QImage::Format_RGB32);
    std::vector<ui::text_log::Entry> texts;
    paint(image, texts);
    GraphRect box;
    ASSERT_TRUE(screen_graph_rect(GRAPH_CONVERGENCE, 0, 0, 1000, 700, box));
    int column = 0, measures = 0;
    for (const ui::text_log::Entry& e : texts)
        if (e.ink.left >= box.left && e.ink.right <= box.right && e.ink.top >= box.top && e.ink.bottom <= box.bottom &&
            (e.text.rfind("IT:", 0) == 0 || e.text.find(":") == 3)) {
            column = std::max(column, e.ink.right);
            ++measures;
        }
    EXPECT_EQ(measures, 4);
    int white = 0;
    for (int y = box.top + 1; y < box.bottom - 2; ++y)
        for (int x = box.left + 1; x <= column; ++x) white += image.pixel(x, y) == qRgb(255, 255, 255);
    EXPECT_EQ(white, 0);

    ParameterInput in;
    in.spectrumKind = 3;
    in.sizePriority = 2;   // both: 131072 values at 0.01 s
    in.count = 131072;
    in.dt = 0.01f;
    ASSERT_EQ(ApplyParameters(view.state(), in), nullptr);
    paint(image, texts);
    ASSERT_TRUE(screen_graph_rect(GRAPH_ENVELOPE, 0, 0, 1000, 700, box));
    bool found = false;
    for (const ui::text_log::Entry& e : texts)
        if (e.text == "1310.7") {
            found = true;
            EXPECT_LE(e.ink.right, box.right) << e.ink.left;
            EXPECT_GE(e.ink.left, box.left);
        }
    EXPECT_TRUE(found);
}

// The wave of a start at the defaults reaches the case the hand-off file
// names: the save dialog starts in "earth" beside the case folder and
// proposes the case's X wave name, refuses a file of the case's model
// (which stays as it was), and the written wave, registered when the user
// says so in the case chosen, is the case's X wave, read and switched on
// in its calculation control data. The registration and its messages are
// the suite's own: they speak the build's language.
TEST(QuakegenView, WaveAtTheDefaultsIsSavedBesideTheCaseAndRegistered)
{
    struct LanguageBack {
        const ui::Language was = ui::language();
        ~LanguageBack() { ui::set_language(was); }
    } language_back;
    for (const ui::Language language : {ui::Language::japanese, ui::Language::english}) {
        const bool japanese = language == ui::Language::japanese;
        SCOPED_TRACE(japanese ? "Japanese" : "English");
        ui::set_language(language);
        namespace ct = casehub_test;
        const fs::path dir = testkit::scratch() / (japanese ? "ja" : "en");
        fs::create_directories(dir);
        BackHome back_home;
        testkit::EnvGuard env{"TMP", "TEMP"};
        testkit::EnvGuard::set("TMP", dir.string());
        const fs::path case_dir = dir / "frame", earth = dir / "earth";
        fs::create_directories(case_dir);
        fs::create_directories(earth);
        const std::string ctl = (case_dir / "frame.ctl").string();
        ct::write_file(ctl, ct::control_file({ct::title_record("Frame"), ct::kind_record("struct", "struct.dat"),
                                              ct::kind_record("dcalcl", "dcalcl.dat"),
                                              ct::kind_record("xeathf", "", ' ', '*')}));
        ct::write_file(case_dir / "struct.dat", "the model\n");
        {
            std::array<std::int32_t, 8> I{7, 0, 0, 0, 2, 10, 0, 0};
            std::array<float, 13> R{12.1f, 10.0f, 0.005f, 100.0f, 100.0f, 100.0f};
            ASSERT_TRUE(casehub::write_control_data((case_dir / "dcalcl.dat").string(), I, R));
        }
        ASSERT_TRUE(casehub::write_handoff_file(casehub::handoff_file_path(), 1, ctl));

        QuakegenView view;
        view.parameter_values().iterationLimit = 2;
        view.commands().run(ID_GENERATION_START);
        view.wait_generation();
        ASSERT_TRUE(view.state().waveReady);
        ui::ScriptedAsker asker;
        // The dialog offers the case of the hand-off file, ticked: the wave is
        // registered there unless the box is cleared.
        const auto output = [&](const fs::path& file, bool register_it) {
            asker.answer_dialog([&, register_it](ui::Dialog& d) {
                EXPECT_EQ(d.checked(OutputDialog::REGISTER), 1);
                // The registration, the suite's own, in the build's language.
                const auto* box = qobject_cast<const QAbstractButton*>(d.control(OutputDialog::REGISTER));
                EXPECT_EQ(box ? ui::from_q(box->text()).value_or("") : std::string(),
                          japanese ? "書き出した地震波を解析ケースの X 方向の地震波（xeathf）として登録する"
                                   : "Register the wave written as the X-direction wave (xeathf) of the case");
                EXPECT_EQ(d.text(OutputDialog::CASE_FILE), ctl);
                if (!register_it) d.press(OutputDialog::REGISTER);
                d.press(ui::IDOK);
                return ui::IDOK;
            });
            asker.answer_file(file.string());
        };
        output(case_dir / "struct.dat", true);
        asker.answer(ui::IDOK);
        view.commands().run(ID_WAVE_OUTPUT);
        ASSERT_EQ(asker.file_requests().size(), 1u);
        EXPECT_EQ(fs::path(asker.file_requests()[0].folder), case_dir.string() + "/../earth");
        EXPECT_EQ(asker.file_requests()[0].name, "xeathf.dat");
        ASSERT_EQ(asker.messages().size(), 1u);
        EXPECT_EQ(asker.messages()[0],
                  japanese ? "エラー：" + (case_dir / "struct.dat").string() + " は解析ケース " + ctl +
                                 " のファイル（struct：Structure data file）です。地震波は別の名前で保存して下さい"
                           : "Error: " + (case_dir / "struct.dat").string() + " is a file of the case " + ctl +
                                 " (struct: Structure data file); save the wave under another name");
        EXPECT_EQ(ct::read_file(case_dir / "struct.dat"), "the model\n");

        output(earth / "xeathf.dat", true);
        asker.answer(ui::IDOK);
        view.commands().run(ID_WAVE_OUTPUT);
        ASSERT_EQ(asker.messages().size(), 2u);
        EXPECT_EQ(asker.messages()[1],
                  japanese ? "解析ケース " + ctl + " の X 方向の地震波（xeathf）を ../earth/xeathf.dat としました。\n"
                             "動的解析の計算制御データで X 方向の地震波を入力としました。\n"
                             "第２段階の解析時間を地震波の長さ 81.92 秒としました。"
                           : "The case " + ctl + " reads its X-direction wave (xeathf) from ../earth/xeathf.dat.\n"
                             "Its calculation control data take the X-direction wave as input.\n"
                             "The second stage now lasts 81.92 s, the length of the wave.");
        casehub::Session s;
        ASSERT_TRUE(s.load(ctl).result);
        EXPECT_EQ(std::string(text::rtrim(s.entry(57).name)), "../earth/xeathf.dat");
        EXPECT_EQ(s.entry(57).flag_a, 1);
        std::array<std::int32_t, 8> I{};
        std::array<float, 13> R{};
        ASSERT_TRUE(s.read_control(12, I, R).status == casehub::ControlStatus::read);
        EXPECT_EQ(I[1], 1);
        EXPECT_FLOAT_EQ(R[1], 81.92f);   // the run's second stage covers the 16384 values at 0.005 s
        // The case reads the wave as written: 16384 values at 0.005 s.
        EXPECT_TRUE(fs::equivalent(s.path(57), earth / "xeathf.dat"));
        fs::current_path(earth);
        int mode = 0, N = 0;
        float dt = 0.0f, peak = 0.0f;
        const std::string wave = "xeathf.dat";
        qg::READ_WAVE_FILE(mode, wave, int(wave.size()), N, dt, Vec1<float>(), peak);
        ASSERT_EQ(mode, 0);
        EXPECT_EQ(N, 16384);
        EXPECT_EQ(dt, 0.005f);
        mode = 1;
        std::vector<float> values(16384);
        qg::READ_WAVE_FILE(mode, wave, int(wave.size()), N, dt, Vec1<float>(values), peak);
        EXPECT_EQ(mode, 0);
        EXPECT_NEAR(peak, view.state().display.amax, 0.01f * view.state().display.amax);
    }
}


// A case whose X wave is registered as groundx.wav: the save dialog
// proposes that name with the filter of its own extension first, so that
// the dialog keeps the name and lists the case's waves rather than its
// model files (*.dat); a .dat name keeps the earthquake files' filter.
TEST(QuakegenView, TheSaveDialogProposesTheRegisteredWaveByItsOwnExtension)
{
    namespace ct = casehub_test;
    struct Case { const char* registered; const char* name; const char* filter; };
    const Case cases[] = {
        {"groundx.wav", "groundx.wav",
         "Earthquake files (*.wav)|*.wav|Earthquake files (*.dat)|*.dat|All files|*.*||"},
        {"../earth/quake.dat", "quake.dat", "Earthquake files (*.dat)|*.dat|All files|*.*||"},
        {"", "xeathf.dat", "Earthquake files (*.dat)|*.dat|All files|*.*||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = testkit::scratch();
        BackHome back_home;
        testkit::EnvGuard env{"TMP", "TEMP"};
        testkit::EnvGuard::set("TMP", dir.string());
        const std::string ctl = (dir / "frame.ctl").string();
        ct::write_file(ctl, ct::control_file({ct::title_record("Frame"), ct::kind_record("struct", "struct.dat"),
                                              ct::kind_record("xeathf", c.registered, ' ', '*')}));
        ct::write_file(dir / "struct.dat", "the model\n");
        ASSERT_TRUE(casehub::write_handoff_file(casehub::handoff_file_path(), 1, ctl));
        QuakegenView view;
        QuakegenState& s = view.state();
        s.params.NN = 1024;
        s.display.dt = 0.01f;
        s.display.amax = 100.0f;
        s.BaseWave.assign(1024, 0.0f);
        s.BaseWave[50] = 100.0f;
        s.waveReady = true;
        s.WorkflowStage = STAGE_WAVE_EXISTS;
        ui::ScriptedAsker asker;
        asker.answer_dialog([](ui::Dialog& d) {
            d.press(ui::IDOK);
            return ui::IDOK;
        });
        asker.answer_file(std::nullopt);
        view.commands().run(ID_WAVE_OUTPUT);
        ASSERT_EQ(asker.file_requests().size(), 1u);
        EXPECT_EQ(asker.file_requests()[0].name, c.name);
        EXPECT_EQ(asker.file_requests()[0].filter, c.filter);
    }
}

// The printed report read back from its PDF: the envelope graph carries
// its vertical "E(t)" beside its value labels, and a long comment is
// wrapped in its box right of its caption, three lines at most, the words
// that do not fit left out, none running off the page.
TEST(QuakegenView, PrintedEnvelopeLabelAndWrappedComment)
{
    if (!ui_test::can_read_pdf_text()) GTEST_SKIP() << "pdftotext is not installed";
    const fs::path dir = testkit::scratch();
    QuakegenView view;
    generate_example(view.state());
    ASSERT_TRUE(view.state().waveReady);
    std::string comment;
    for (int k = 0; k < 200; ++k) comment += "word" + std::to_string(k) + " ";
    view.state().printComment = comment;
    const std::string pdf = (dir / "report.pdf").string();
    ASSERT_EQ(ui::print_to_pdf(view, pdf), 1);
    const std::vector<ui_test::PdfWord> words = ui_test::pdf_words(pdf);
    ASSERT_FALSE(words.empty());

    const ui_test::PdfWord* et = nullptr;
    const ui_test::PdfWord* caption = nullptr;
    const ui_test::PdfWord* next_caption = nullptr;
    std::vector<const ui_test::PdfWord*> comment_words;
    for (const ui_test::PdfWord& w : words) {
        if (w.text == "E(t)") et = &w;
        if (w.text.find(text::to_utf8("・コメント")) == 0) caption = &w;
        if (w.text.find(text::to_utf8("・フィッティングのパラメータ")) == 0) next_caption = &w;
        if (w.text.rfind("word", 0) == 0) comment_words.push_back(&w);
    }
    ASSERT_NE(et, nullptr);
    EXPECT_GT(et->y_max - et->y_min, et->x_max - et->x_min);   // turned to stand vertically
    for (const ui_test::PdfWord& w : words) {
        if (w.text == "0.5" && std::fabs(w.y_min - et->y_min) < 40) {
            EXPECT_LT(et->x_max, w.x_min + 1);
        }
    }

    ASSERT_NE(caption, nullptr);
    ASSERT_NE(next_caption, nullptr);
    ASSERT_FALSE(comment_words.empty());
    std::vector<double> rows;
    for (const ui_test::PdfWord* w : comment_words) {
        EXPECT_GE(w->x_min, caption->x_max - 1) << w->text;   // right of the caption
        EXPECT_LT(w->x_max, 595.0) << w->text;                // on the A4 page
        EXPECT_GE(w->y_min, caption->y_min - 1) << w->text;
        EXPECT_LT(w->y_max, next_caption->y_min + 1) << w->text;   // above the next heading
        if (std::none_of(rows.begin(), rows.end(), [&](double y) { return std::fabs(y - w->y_min) < 2; }))
            rows.push_back(w->y_min);
    }
    EXPECT_GE(rows.size(), 2u);   // wrapped
    EXPECT_LE(rows.size(), 3u);   // the box's three lines
    EXPECT_EQ(comment_words.front()->text, "word0");
    // The comment follows the caption's colon at once: its box starts one
    // print unit u (a full-width character of the caption, which is six of
    // them) past 5u, where the caption ends; one colon, the caption's own.
    const double unit = (caption->x_max - caption->x_min) / 6.0;
    EXPECT_LT(comment_words.front()->x_min - caption->x_max, 0.5 * unit);
    EXPECT_TRUE(std::none_of(words.begin(), words.end(), [&](const ui_test::PdfWord& w) {
        return w.text == text::to_utf8("：") && std::fabs(w.y_min - caption->y_min) < 2;
    }));
    EXPECT_LT(comment_words.size(), 200u);   // what does not fit is left out
}
