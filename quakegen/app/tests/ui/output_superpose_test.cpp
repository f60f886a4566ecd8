// The wave output with a second wave superposed, through the generator's
// own output command, dialog 132 and the scripted asker: the dialog's
// refusals keep it open, the file chosen by "ファイル参照" is added from
// its start time scaled to its peak, and the written file holds the base
// wave plus the added ramp as the test computes it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/dialog.h"
#include "platform/ui/tests/ui_test_app.h"
#include "quakegen/app/logic/command_guard.h"
#include "quakegen/app/logic/quakegen_state.h"
#include "quakegen/core/design_spectra.h"
#include "quakegen/app/ui/quakegen_view.h"
#include "waves/wave_file.h"

using namespace qg;
using namespace qg::app;
namespace fs = std::filesystem;

namespace {

// The working folder as the test found it, given back when the test ends:
// the view's file commands move into the folder of the file they open.
struct BackHome {
    fs::path before = fs::current_path();
    ~BackHome() { fs::current_path(before); }
};

}  // namespace

TEST(QuakegenOutput, SuperposedRampIsWrittenOverTheBaseWave)
{
    const fs::path dir = testkit::scratch();
    BackHome back_home;
    // The base: 1024 samples of a 2 Hz sine at 0.01 s; the added wave a
    // ramp k − 1 at 0.02 s, 200 samples.
    std::vector<float> base(1024), ramp(200);
    for (int k = 0; k < 1024; ++k) base[std::size_t(k)] = float(100.0 * std::sin(2 * M_PI * 2.0 * 0.01 * k));
    for (int k = 0; k < 200; ++k) ramp[std::size_t(k)] = float(k);
    const std::string base_path = (dir / "base.dat").string(), added = (dir / "ramp.dat").string(),
                      out_path = (dir / "out.dat").string();
    WRITE_WAVE_FILE(base_path, int(base_path.size()), 1024, 0.01f, Vec1<const float>(base), "base");
    WRITE_WAVE_FILE(added, int(added.size()), 200, 0.02f, Vec1<const float>(ramp), "ramp");

    QuakegenView view;
    ui::ScriptedAsker asker;
    asker.answer_file(base_path);
    view.commands().run(ID_WAVE_INPUT);
    ASSERT_TRUE(view.state().waveReady);

    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_FALSE(d.enabled(1319));
        d.press(1318);
        EXPECT_TRUE(d.enabled(1319));
        EXPECT_TRUE(d.enabled(1321));
        d.press(ui::IDOK);   // no peak
        d.set_text(1320, "50");
        d.set_text(1319, "-1");
        d.press(ui::IDOK);   // a negative start
        d.set_text(1319, "2.0");
        d.press(ui::IDOK);   // no file
        EXPECT_FALSE(d.ended());
        d.press(1321);
        EXPECT_EQ(d.text(1322), "ramp.dat");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    for (int i = 0; i < 3; ++i) asker.answer(ui::IDOK);
    asker.answer_file(added);
    asker.answer_file(out_path);
    view.commands().run(ID_WAVE_OUTPUT);
    const std::vector<std::string> want = {"エラー：追加用の地震波の最大加速度が設定されていません。",
                                           "エラー：追加用の地震波の初期時間が負になっています。",
                                           "エラー：追加用の地震波のファイル名が設定されていません。"};
    EXPECT_EQ(asker.messages(), want);

    fs::current_path(dir);
    int mode = 0, N = 0;
    float dt = 0.0f, peak = 0.0f;
    READ_WAVE_FILE(mode, "out.dat", 7, N, dt, Vec1<float>(), peak);
    ASSERT_EQ(mode, 0);
    ASSERT_EQ(N, 1024);
    std::vector<float> written(1024);
    mode = 1;
    READ_WAVE_FILE(mode, "out.dat", 7, N, dt, Vec1<float>(written), peak);
    ASSERT_EQ(mode, 0);
    // From value b = 201 (2.0 s at 0.01 s) on, the ramp at τ = (i − 200)·0.01
    // is τ/0.02 while τ lies within its 199 steps (0 after); its largest,
    // 198.5 at τ = 3.97 s, is what 50 gal scales.
    for (int i = 1; i <= 1024; i += 13) {
        const double tau = (i - 200) * 0.01, r = tau / 0.02;
        const double add = i < 201 || r >= 199 - 1e-9 ? 0.0 : 50.0 * r / 198.5;
        EXPECT_NEAR(written[std::size_t(i - 1)], base[std::size_t(i - 1)] + add, 2e-3 * (1 + std::abs(base[std::size_t(i - 1)]))) << i;
    }
    // The choices stay for the next output.
    EXPECT_EQ(view.output_values().in.superpose, 1);
    EXPECT_EQ(view.output_values().in.superposePeak, 50.0f);
}

TEST(QuakegenOutput, ADamagedFileToAddSaysWhatIsWrongAndNothingIsWritten)
{
    const fs::path dir = testkit::scratch();
    BackHome back_home;
    std::vector<float> base(1024, 0.0f);
    for (int k = 0; k < 1024; ++k) base[std::size_t(k)] = float(k % 50);
    const std::string base_path = (dir / "base.dat").string(), out_path = (dir / "out.dat").string();
    WRITE_WAVE_FILE(base_path, int(base_path.size()), 1024, 0.01f, Vec1<const float>(base), "base");
    struct Case {
        const char* name;
        const char* text;
        const char* reason;   // the head's second line, after the file name
    };
    const Case cases[] = {
        {"short.dat", "title\n       5    0.0100\n 1.0 2.0 3.0\n",
         "short.dat　ファイルが短すぎます：3行目で終わり、加速度は 5 個のうち 3 個です"},
        {"letters.dat", "title\n       3    0.0100\n 1.0 x2 3.0\n", "letters.dat　3行目：2番目の加速度「x2」が数値ではありません"},
        {"step.dat", "title\n       3   -0.0100\n 1.0 2.0 3.0\n", "step.dat　2行目：時間刻み -0.0100 は正の数ではありません"},
    };
    QuakegenView view;
    ui::ScriptedAsker asker;
    asker.answer_file(base_path);
    view.commands().run(ID_WAVE_INPUT);
    ASSERT_TRUE(view.state().waveReady);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path added = dir / c.name;
        testkit::write_file(added, c.text);
        asker.answer_dialog([](ui::Dialog& d) {
            if (!d.enabled(1319)) d.press(1318);
            d.set_text(1320, "50");
            d.set_text(1319, "1.0");
            d.press(1321);
            d.press(ui::IDOK);
            return ui::IDOK;
        });
        asker.answer_file(added.string());
        asker.answer(ui::IDOK);
        const std::size_t before = asker.messages().size();
        view.commands().run(ID_WAVE_OUTPUT);
        ASSERT_EQ(asker.messages().size(), before + 1);
        EXPECT_EQ(asker.messages().back(), std::string("エラー：重ね合わせよう地震波ファイルが開けません\n") + c.reason);
        EXPECT_FALSE(fs::exists(out_path));
    }

    // "ファイル参照" refuses a path with a blank in it, and says it cannot open the file to add.
    const fs::path blank = dir / "with blank";
    fs::create_directories(blank);
    WRITE_WAVE_FILE((blank / "a.dat").string(), int((blank / "a.dat").string().size()), 1024, 0.01f,
                    Vec1<const float>(base), "a");
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1321);
        return ui::IDCANCEL;
    });
    asker.answer_file((blank / "a.dat").string());
    asker.answer(ui::IDOK);
    asker.answer(ui::IDOK);
    const std::size_t before = asker.messages().size();
    view.commands().run(ID_WAVE_OUTPUT);
    const std::vector<std::string> all = asker.messages();
    ASSERT_GE(all.size(), before);
    const std::vector<std::string> got(all.begin() + std::ptrdiff_t(before), all.end());
    const std::vector<std::string> want = {" エラー!!. ", "エラー：重ね合わせ用の地震波ファイルが開けません"};
    EXPECT_EQ(got, want);
}

// The Osaki wave of 4096 points runs at 24.89 s / 4096 = 0.006076314 s,
// which the file's four decimals would write as 0.0061 (the wave 0.39 %
// slow). The output dialog opens on the held step 0.0061 with the count
// that keeps the duration and a note saying so, refuses a step the file
// cannot hold, and the file holds the wave resampled at 0.0061 s.
TEST(QuakegenOutput, AStepTheFileCannotHoldIsResampledToOneItCan)
{
    const fs::path dir = testkit::scratch();
    BackHome back_home;
    QuakegenView view;
    ParameterInput in;
    in.spectrumKind = SPECTRUM_OSAKI;
    in.count = 4096;
    in.sizePriority = SIZE_COUNT_FIRST;
    in.iterationLimit = 2;
    in.seedMode = 1;
    in.seed = 4711;
    ASSERT_EQ(ApplyParameters(view.state(), in), nullptr);
    ASSERT_GT(RunGeneration(view.state(), in.seed), 0);
    const float dt = view.state().display.dt;
    ASSERT_NEAR(dt, 0.006076314f, 1e-8f);
    const int count = int(4096 * double(dt) / 0.0061);   // 4080 whole steps of 0.0061 s in 24.89 s

    ui::ScriptedAsker asker;
    asker.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.text(1033), "0.006076314");
        EXPECT_EQ(d.text(1035), "0.0061");
        EXPECT_EQ(d.text(1036), std::to_string(count));
        d.set_text(1035, "0.006076314");
        d.press(ui::IDOK);
        EXPECT_FALSE(d.ended());
        d.set_text(1035, "0.0061");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    asker.answer(ui::IDOK);
    const std::string out_path = (dir / "osaki.dat").string();
    asker.answer_file(out_path);
    view.commands().run(ID_WAVE_OUTPUT);
    ASSERT_EQ(asker.messages().size(), 1u);
    EXPECT_EQ(asker.messages()[0],
              "エラー：ファイルの時間刻みは小数点以下4桁で書かれるため、0.006076314 秒は書けません。\n"
              "0.0061 秒など、小数点以下4桁で表せる増分時間を入力して下さい");
    EXPECT_NE(view.output_values().note.find("0.0061 秒の " + std::to_string(count) + " 個に補間して出力します"),
              std::string::npos);

    fs::current_path(dir);
    int mode = 0, N = 0;
    float step = 0.0f, peak = 0.0f;
    READ_WAVE_FILE(mode, "osaki.dat", 9, N, step, Vec1<float>(), peak);
    ASSERT_EQ(mode, 0);
    EXPECT_EQ(N, count);
    EXPECT_EQ(step, 0.0061f);
    std::vector<float> written(static_cast<std::size_t>(N));
    mode = 1;
    READ_WAVE_FILE(mode, "osaki.dat", 9, N, step, Vec1<float>(written), peak);
    ASSERT_EQ(mode, 0);
    // Sample j at t = 0.0061·j, on the line between the wave's samples around t.
    const std::vector<float>& base = view.state().BaseWave;
    for (int j = 0; j < N; j += 97) {
        const double t = 0.0061 * j, at = t / dt;
        const std::size_t k = std::size_t(at);
        const double value = base[k] + (base[std::min(k + 1, base.size() - 1)] - base[k]) * (at - double(k));
        EXPECT_NEAR(written[std::size_t(j)], value, 1e-3 * (1.0 + std::abs(value))) << j;
    }
}

// The output dialog's fields that cannot be meant are refused in the dialog,
// naming the field and its range, with every entry kept; the peak it shows
// is that of the wave the file will hold, and a note says resampling
// changed it. A triangle of 100 gal at 0.5 s on 0.01 s samples, written at
// 0.3 s: the file's samples at 0.3 and 0.6 s hold 60 and 80 gal.
TEST(QuakegenOutput, FieldsThatCannotBeMeantAreRefusedAndThePeakIsTheFilesOwn)
{
    const fs::path dir = testkit::scratch();
    BackHome back_home;
    QuakegenView view;
    QuakegenState& s = view.state();
    s.params.NN = 1024;
    s.display.dt = 0.01f;
    s.display.amax = 100.0f;
    s.BaseWave.assign(1024, 0.0f);
    for (int k = 0; k <= 100; ++k) s.BaseWave[std::size_t(k)] = 100.0f - 2.0f * float(std::abs(k - 50));
    s.waveReady = true;
    s.WorkflowStage = STAGE_WAVE_EXISTS;

    struct Case { int field; const char* value; std::string message; };
    const Case cases[] = {
        {1035, "0", MSG_FIELD_OUTPUT_STEP},
        {1035, "-0.01", MSG_FIELD_OUTPUT_STEP},
        {1035, "dt", MSG_FIELD_OUTPUT_STEP},
        {1036, "99999999", MSG_FIELD_OUTPUT_COUNT},   // no reader takes more than 131072
        {1036, "0", MSG_FIELD_OUTPUT_COUNT},
        {1036, "many", MSG_FIELD_OUTPUT_COUNT},
        {1043, "-100", MSG_FIELD_OUTPUT_PEAK},
    };
    ui::ScriptedAsker asker;
    for (std::size_t i = 0; i < std::size(cases); ++i) asker.answer(ui::IDOK);
    asker.answer_dialog([&](ui::Dialog& d) {
        EXPECT_EQ(d.text(1039), "100");
        EXPECT_EQ(d.text(OutputDialog::PEAK_NOTE), "");
        d.set_text(1030, "kept comment");
        d.set_text(1036, "3");
        d.set_text(1035, "0.3");
        EXPECT_EQ(d.text(1039), "80");
        EXPECT_EQ(d.text(OutputDialog::PEAK_NOTE), "ファイルの dt・NN への補間で最大加速度は 100.00 gal から 80.00 gal になります");
        d.press(1042);   // scaled to a peak
        d.set_text(1043, "50");
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.field << " " << c.value);
            const std::string kept = d.text(c.field);
            d.set_text(c.field, c.value);
            // A step or count refused has no file wave: no note of the
            // peak going to 0.
            if (c.field != 1043) {
                EXPECT_EQ(d.text(OutputDialog::PEAK_NOTE), "");
            }
            d.press(ui::IDOK);
            EXPECT_FALSE(d.ended());
            EXPECT_EQ(d.text(1030), "kept comment");
            d.set_text(c.field, kept);
        }
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    asker.answer_file((dir / "triangle.dat").string());
    view.commands().run(ID_WAVE_OUTPUT);
    std::vector<std::string> expected;
    for (const Case& c : cases) expected.push_back(c.message);
    EXPECT_EQ(asker.messages(), expected);
    fs::current_path(dir);
    int mode = 0, N = 0;
    float step = 0.0f, peak = 0.0f;
    READ_WAVE_FILE(mode, "triangle.dat", 12, N, step, Vec1<float>(), peak);
    ASSERT_EQ(mode, 0);
    EXPECT_EQ(N, 3);
    EXPECT_EQ(step, 0.3f);
    std::vector<float> written(3);
    mode = 1;
    READ_WAVE_FILE(mode, "triangle.dat", 12, N, step, Vec1<float>(written), peak);
    ASSERT_EQ(mode, 0);
    // 0, 60, 80 gal scaled to 50 gal.
    EXPECT_NEAR(written[1], 37.5f, 1e-4f);
    EXPECT_NEAR(written[2], 50.0f, 1e-4f);
}
