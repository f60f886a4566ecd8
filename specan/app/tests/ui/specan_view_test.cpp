// The analyser's window driven through its own commands and dialogs with
// the scripted asker: a fresh window's refusals, the response dialog's own
// handlers and checks, and a whole round (a record read, both settings,
// the analysis, the results file, the animation with a stop-motion sample
// to its end, the stop-motion file, a printed page), with the panels
// painted where the layout puts them.
#include "specan/app/ui/specan_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <sstream>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "platform/testkit/testkit.h"
#include "platform/ui/asker.h"
#include "platform/ui/dc.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "platform/ui/print.h"
#include "platform/ui/tests/about_box.h"
#include "platform/ui/qtext.h"
#include "platform/ui/text_log.h"
#include "platform/text/text.h"
#include "platform/ui/tests/ui_test_app.h"
#include "specan/app/logic/layout.h"
#include "specan/app/ui/resources.h"
#include "specan/app/ui/screenshots.h"
#include "specan/core/command_guards.h"
#include "waves/wave_file.h"

using namespace sa;
using namespace sa::app;

namespace {

std::string read_file(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The spreadsheet is not started in a test: no program on the path.
struct NoDesktop {
    std::string before = std::getenv("PATH") ? std::getenv("PATH") : "";
    NoDesktop() { setenv("PATH", testkit::scratch().string().c_str(), 1); }
    ~NoDesktop() { setenv("PATH", before.c_str(), 1); }
};

// How many pixels of the rectangle differ from the panel ground.
int inked(const QImage& image, const PanelRect& r)
{
    int n = 0;
    for (int y = r.top + 2; y < r.bottom - 2; ++y)
        for (int x = r.left + 2; x < r.right - 2; ++x)
            if ((image.pixel(x, y) & 0xffffff) != 0x001450) ++n;
    return n;
}

// A long path is read from its own folder, which becomes the current one:
// the test's folder comes back at its end.
struct BackHome {
    std::filesystem::path before = std::filesystem::current_path();
    ~BackHome() { std::filesystem::current_path(before); }
};

// The example record goes into the temporary folder (TMP, else TEMP, else
// the current one): the test's own scratch folder, not the folder it runs in.
// That folder goes at the test's end; where TMP's own path is long, reading
// the record makes it the current one, so the test's folder comes back too.
struct ScratchTmp {
    BackHome home;
    testkit::EnvGuard env{"TMP", "TEMP"};
    ScratchTmp() { testkit::EnvGuard::set("TMP", testkit::scratch().string()); }
};

// A text of digits alone: a label of the time axis.
bool digits_only(const std::string& t)
{
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}


// The response settings dialog answered as a user would: one stop-motion
// sample, at 3 s.
void answer_one_stop_motion_sample(ui::ScriptedAsker& asker)
{
    asker.answer_dialog([](ui::Dialog& dlg) {
        dlg.press(1055);
        dlg.set_text(1044, "1");
        dlg.set_text(1045, "3");
        dlg.press(ui::IDOK);
        return ui::IDCANCEL;
    });
}

// The animation started through its confirmation and run by its timer to
// 6 s, then held there: a still frame where the animation stands.
void animate_to_six_seconds(SpecanView& view)
{
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& dlg) {
        dlg.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    view.commands().run(CMD_ANIMATION_START);
    SpecanDoc& d = view.doc();
    ASSERT_EQ(d.animState, 1);
    for (int ticks = 0; d.animTime < 6.0f && d.animState == 1 && ticks < 3000; ++ticks) view.OnTimer();
    d.animState = 0;
}

}  // namespace

TEST(SpecanView, FreshWindowRefusesAllButFileInputStopAndRestart)
{
    SpecanView view(false);
    ui::ScriptedAsker asker;
    for (int k = 0; k < 8; ++k) asker.answer(ui::IDOK);
    for (int cmd : {CMD_FOURIER_SETTINGS, CMD_RESPONSE_SETTINGS, CMD_ANALYSIS, CMD_GRAPH_CHANGE, CMD_DISPLAY_CHANGE,
                    CMD_RESULT_CSV, CMD_STM_CSV})
        view.commands().run(cmd);
    view.commands().run(CMD_ANIMATION_STOP);
    view.commands().run(CMD_ANIMATION_RESTART);
    const std::vector<std::string> m = asker.messages();
    ASSERT_EQ(m.size(), 8u);
    for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(m[k], "最初に、地震波形を入力して下さい") << k;
    EXPECT_EQ(m[7], sa::guard_message(10));
    EXPECT_EQ(asker.shown()[0].caption, "Specan");
    // The animation start asks first; Cancel changes nothing.
    asker.answer_dialog([](ui::Dialog&) { return ui::IDCANCEL; });
    view.commands().run(CMD_ANIMATION_START);
    EXPECT_EQ(view.doc().animState, -1);
    EXPECT_EQ(asker.messages().size(), 8u);
}

// Help > About in the program's frame, routed to the view: the about box
// names the program.
TEST(SpecanView, AboutOpensTheAboutBox)
{
    ui::MainFrame frame(specan_frame_spec());
    frame.set_view(new SpecanView(false));
    EXPECT_EQ(ui_test::about_message_text(frame).rfind("Specan  VARDO Ver.4.10\n", 0), 0u);
}

TEST(SpecanView, ResponseDialogChecksItsSamples)
{
    const ScratchTmp tmp;
    SpecanView view(false);
    analyse_example(view);
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        EXPECT_FALSE(d.enabled(1044));
        d.press(1055);
        EXPECT_TRUE(d.enabled(1044));
        d.set_text(1044, "11");
        EXPECT_FALSE(d.enabled(1045));
        d.set_text(1044, "3");
        EXPECT_TRUE(d.enabled(1047));
        EXPECT_FALSE(d.enabled(1048));
        EXPECT_EQ(d.combo_index(1059), 0);
        d.set_text(1045, "2");
        d.set_text(1046, "2");
        d.set_text(1047, "6");
        d.press(ui::IDOK);   // 2, 2: refused, the dialog stays
        EXPECT_FALSE(d.ended());
        d.set_text(1046, "4");
        d.set_combo_index(1058, 3);
        d.press(1037);       // the long-period table and back
        EXPECT_EQ(d.text(1019), "12");
        d.press(1037);
        EXPECT_EQ(d.text(1019), "0");
        d.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    asker.answer(ui::IDOK);
    asker.answer(ui::IDOK);
    view.commands().run(CMD_RESPONSE_SETTINGS);
    const std::vector<std::string> m = asker.messages();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], "!! 使用サンプル数が不適切です。");
    EXPECT_EQ(m[1], "!! ストップモーションの時刻設定が不適切です。");
    for (const ui::ScriptedAsker::Shown& s : asker.shown()) {
        if (s.kind == ui::ScriptedAsker::Kind::message) {
            EXPECT_EQ(s.caption, "VARDO");
        }
    }
    const SpecanDoc& d = view.doc();
    EXPECT_EQ(d.stmCount, 3);
    EXPECT_FLOAT_EQ(d.stmTimes[1], 4.0f);
    EXPECT_EQ(d.stmColours[1], 3);
    EXPECT_EQ(d.periodCount, 152);
    EXPECT_FALSE(d.AnalysisDone);
}

TEST(SpecanView, WholeRoundHeadless)
{
    BackHome back_home;
    const std::string dir = testkit::scratch().string();
    const std::string wave = dir + "/record.dat";
    write_example_wave(wave);
    NoDesktop no_desktop;
    SpecanView view(false);
    view.resize(1000, 700);
    ui::ScriptedAsker asker;

    asker.answer_file(wave);
    view.commands().run(CMD_FILE_INPUT);
    EXPECT_EQ(view.field_text(1000), "record.dat");
    EXPECT_EQ(view.field_text(1045), "10");
    EXPECT_EQ(view.field_text(1046), "0.1");
    const SpecanDoc& d = view.doc();
    ASSERT_EQ(d.pointCount, 2000);

    asker.answer_dialog([](ui::Dialog& dlg) {
        EXPECT_EQ(dlg.text(1009), "2000");
        EXPECT_EQ(dlg.text(1006), "2000");
        dlg.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    view.commands().run(CMD_FOURIER_SETTINGS);
    EXPECT_EQ(d.fftLength, 2048);
    asker.answer(ui::IDOK);
    view.commands().run(CMD_ANALYSIS);   // the response settings are missing
    EXPECT_EQ(asker.messages().back(), sa::guard_message(2));
    answer_one_stop_motion_sample(asker);
    view.commands().run(CMD_RESPONSE_SETTINGS);
    ASSERT_EQ(d.stmCount, 1);
    view.commands().run(CMD_ANALYSIS);
    ASSERT_TRUE(d.AnalysisDone);

    // The shortest period's absolute acceleration is the record's peak
    // (a stiff oscillator moves with the ground), undamped and damped.
    float peak = 0.0f;
    for (float a : d.wave.acc) peak = std::max(peak, std::fabs(a));
    const std::size_t np = std::size_t(d.periodCount);
    for (int row = 0; row < d.dampingCount; ++row)
        EXPECT_NEAR(d.response.acc[std::size_t(row) * np], peak, 0.03f * peak) << "damping row " << row;

    // Every panel painted where the layout puts it.
    const QImage image = [&] {
        QImage i(1000, 700, QImage::Format_RGB32);
        ui::DC dc(&i);
        view.on_draw(dc);
        return i;
    }();
    for (int p = 0; p < 5; ++p) EXPECT_GT(inked(image, screen_panel_rect({0, 0, 1000, 700}, p)), 400) << "panel " << p;

    // The results file with the comment on its first line.
    const std::string csv = dir + "/results.csv";
    asker.answer_dialog([](ui::Dialog& dlg) {
        EXPECT_EQ(dlg.text(1034), "2000");
        dlg.set_text(1030, "round test");
        dlg.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    asker.answer_file(csv);
    view.commands().run(CMD_RESULT_CSV);
    const std::string text = read_file(csv);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.substr(0, 10), "round test");

    // The stop-motion file before the animation: refused.
    asker.answer(ui::IDOK);
    view.commands().run(CMD_STM_CSV);
    EXPECT_EQ(asker.messages().back(), sa::guard_message(9));

    // The animation through the timer's own handler to the record's end.
    asker.answer_dialog([](ui::Dialog& dlg) {
        dlg.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    view.commands().run(CMD_ANIMATION_START);
    ASSERT_EQ(d.animState, 1);
    EXPECT_TRUE(d.animationView);
    EXPECT_FALSE(view.field_enabled(1044));
    asker.answer(ui::IDOK);
    int ticks = 0;
    while (d.animState == 1 && ticks < 3000) {
        view.OnTimer();
        ++ticks;
    }
    EXPECT_EQ(ticks, 2000);
    EXPECT_EQ(asker.messages().back(), "応答スペクトルのアニメーションを終了します");
    EXPECT_EQ(d.stmTaken, 1);
    EXPECT_TRUE(view.field_enabled(1044));
    const std::string stm = dir + "/stm.csv";
    asker.answer_file(stm);
    view.commands().run(CMD_STM_CSV);
    EXPECT_FALSE(read_file(stm).empty());

    // A restart after the end ends again at the next tick.
    view.commands().run(CMD_ANIMATION_RESTART);
    asker.answer(ui::IDOK);
    view.OnTimer();
    EXPECT_EQ(d.animState, 0);

    // One printed page, with ink in its graph area.
    const ui::Bitmap page = ui::print_to_bitmap(view, 1240, 1754);
    int dark = 0;
    for (int y = 300; y < 1700; y += 2)
        for (int x = 100; x < 1200; x += 2)
            if (qGray(page.image().pixel(x, y)) < 128) ++dark;
    EXPECT_GT(dark, 2000);
    const std::string pdf = dir + "/page.pdf";
    EXPECT_EQ(ui::print_to_pdf(view, pdf), 1);
    EXPECT_EQ(asker.unscripted(), 0);
}

TEST(SpecanView, TypingTheDampingWarnsAndTheIntervalSetsItsSeconds)
{
    const ScratchTmp tmp;
    SpecanView view(false);
    analyse_example(view);
    ui::ScriptedAsker asker;
    asker.answer(ui::IDOK);
    view.type_into(1044, "3");
    ASSERT_EQ(asker.messages().size(), 1u);
    EXPECT_EQ(asker.messages()[0], MSG_DAMPING_CHANGE);
    EXPECT_FLOAT_EQ(view.doc().animDamping, 0.03f);
    view.type_into(1045, "25");
    EXPECT_EQ(view.doc().drawInterval, 25);
    EXPECT_EQ(view.field_text(1046), "0.25");
}

// A damping the oscillators cannot have (negative, or 100 % and more) is
// refused where it is typed, naming the field: in dialog 131, which stays
// open, and in the strip's animation damping; the analysis keeps what it had.
TEST(SpecanView, DampingsThatCannotBeMeantAreRefusedWhereTyped)
{
    const ScratchTmp tmp;
    SpecanView view(false);
    analyse_example(view);
    const std::array<float, 6> dampings = view.doc().dampings;
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        for (const char* bad : {"-5", "100", "250"}) {
            d.set_text(1033, bad);
            d.press(ui::IDOK);
            EXPECT_FALSE(d.ended()) << bad;
        }
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    for (int k = 0; k < 3; ++k) asker.answer(ui::IDOK);
    view.commands().run(CMD_RESPONSE_SETTINGS);
    EXPECT_EQ(asker.messages(), std::vector<std::string>(3, "!! 減衰係数は 0 以上 100 未満（%）で入力して下さい。"));
    EXPECT_EQ(view.doc().dampings, dampings);
    EXPECT_TRUE(view.doc().AnalysisDone);

    ui::ScriptedAsker strip;
    strip.answer(ui::IDOK);
    const float before = view.doc().animDamping;
    view.type_into(1044, "-5");
    EXPECT_EQ(strip.messages(), std::vector<std::string>{"!! 減衰定数は 0 以上 100 未満（%）で入力して下さい。"});
    EXPECT_EQ(view.doc().animDamping, before);
}

// Settings that cannot be meant are refused in their dialog, naming the
// field and its range, the dialog kept open with every edit, and nothing
// taken; a band width of 0 (no window) and a range left out by an interval
// of 0 at the table's end are taken. The example record: 2000 values at
// 0.01 s, 20 s.
TEST(SpecanView, SettingsThatCannotBeMeantAreRefusedInTheirDialog)
{
    const ScratchTmp tmp;
    SpecanView view(false);
    ASSERT_TRUE(analyse_example(view));
    const int points = view.doc().pointCount;
    const float length = float(points) * view.doc().timeStep;
    const SpecanDoc before = view.doc();
    struct Case { int command, field; const char* value; std::string message; };
    const std::string range = "（０〜" + text::c_format("%g", double(length)) + " 秒）";
    const Case cases[] = {
        {CMD_FOURIER_SETTINGS, 1007, "-1", MSG_FIELD_BAND_WIDTH},
        {CMD_FOURIER_SETTINGS, 1007, "wide", MSG_FIELD_BAND_WIDTH},
        {CMD_FOURIER_SETTINGS, 1005, "-0.5", MSG_FIELD_START_TIME + range},
        {CMD_FOURIER_SETTINGS, 1005, "1e9", MSG_FIELD_START_TIME + range},
        {CMD_FOURIER_SETTINGS, 1006, "0", MSG_FIELD_POINTS + std::string("（１〜") + std::to_string(points) + "）"},
        {CMD_RESPONSE_SETTINGS, 1021, "-0.01", "エラー：間隔（秒）T0〜T1 は０以上を入力して下さい"},
        {CMD_RESPONSE_SETTINGS, 1022, "0", "エラー：　周期分解幅は上から続けて設定して下さい（T2〜T3 の上が空いています）"},
        {CMD_RESPONSE_SETTINGS, 1010, "1e9", "エラー：周期分解幅 T0 は０以上1000秒以下を入力して下さい"},
        {CMD_RESPONSE_SETTINGS, 1010, "0.5", "エラー：周期分解幅 T1 は T0（0.5 秒）より大きく設定して下さい"},
        {CMD_RESPONSE_SETTINGS, 1010, "0", "エラー：周期分解幅 T0 は０より大きく設定して下さい"},
        {CMD_RESPONSE_SETTINGS, 1021, "1", "エラー：間隔（秒）T0〜T1 は 0.05 秒以下を入力して下さい"},
        {CMD_RESPONSE_SETTINGS, 1021, "1e-7", "エラー：周期の個数が 10000 を超えます。間隔（秒）T0〜T1 を大きくして下さい"},
        {CMD_RESPONSE_SETTINGS, 1012, "T", "エラー：周期分解幅 T2 は数値を入力して下さい"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " " << c.value);
        // A dialog keeps what was typed into it until its next opening: each
        // case opens on a window of its own.
        SpecanView fresh(false);
        ASSERT_TRUE(analyse_example(fresh));
        ui::ScriptedAsker asker;
        asker.answer(ui::IDOK);
        asker.answer_dialog([&](ui::Dialog& d) {
            const std::string kept = d.text(c.field);
            d.set_text(c.field, c.value);
            d.press(ui::IDOK);
            EXPECT_FALSE(d.ended());
            EXPECT_EQ(d.text(c.field), c.value);   // the edit stays as typed
            d.set_text(c.field, kept);
            d.press(ui::IDCANCEL);
            return ui::IDCANCEL;
        });
        fresh.commands().run(c.command);
        EXPECT_EQ(asker.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(fresh.doc().bandWidth, before.bandWidth);
        EXPECT_EQ(fresh.doc().periodCount, before.periodCount);
        EXPECT_TRUE(fresh.doc().AnalysisDone);
    }
    // Taken: the last range left out (T7 to T8 by an interval of 0), and a
    // band width of 0, which applies no window.
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1028, "0");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    view.commands().run(CMD_RESPONSE_SETTINGS);
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(1007, "0");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    view.commands().run(CMD_FOURIER_SETTINGS);
    EXPECT_TRUE(asker.messages().empty());
    EXPECT_EQ(view.doc().parzenWindow, 0);
    EXPECT_EQ(view.doc().periodCount, before.periodCount - 11);   // 6.4 to 9.92 s by 0.32 s
}

// The Fourier window of "STEP from": the spectrum of 1000 samples from
// 20 s of a record whose second half is another tone, against a direct DFT
// of those samples, dt·|Σ a(S + j) e^(−2πi jk/NFFT)| (no spectral window);
// the dialog reopens on the window chosen, so that one OK keeps it, and a
// window past the record's end is refused in the dialog with its edits.
TEST(SpecanView, FourierWindowFromItsStartTimeAgainstADirectTransform)
{
    BackHome back_home;
    NoDesktop no_desktop;
    const std::string dir = testkit::scratch().string();
    const std::string wave = dir + "/two-halves.dat";
    constexpr int N = 3000;
    constexpr float dt = 0.01f;
    std::vector<float> a(N);
    for (int i = 0; i < N; ++i) {
        const double t = i * double(dt);
        a[std::size_t(i)] = float(i < 2000 ? 100.0 * std::sin(2.0 * M_PI * t / 0.5)
                                           : 60.0 * std::sin(2.0 * M_PI * t / 0.2) + 0.01 * (i % 7));
    }
    qg::WRITE_WAVE_FILE(wave, int(wave.size()), N, dt, Vec1<const float>(a), "two halves");
    SpecanView view(false);
    ui::ScriptedAsker asker;
    asker.answer_file(wave);
    view.commands().run(CMD_FILE_INPUT);
    const SpecanDoc& d = view.doc();
    ASSERT_EQ(d.pointCount, N);

    // 25 s + 1000 samples runs 500 past the end: refused, the edits stay.
    asker.answer(ui::IDOK);
    asker.answer_dialog([](ui::Dialog& dlg) {
        EXPECT_EQ(dlg.text(1006), "3000");   // a record without settings: all of it
        dlg.set_text(1005, "25");
        dlg.set_text(1006, "1000");
        dlg.set_text(1007, "0");
        dlg.press(ui::IDOK);
        EXPECT_FALSE(dlg.ended());
        EXPECT_EQ(dlg.text(1005), "25");
        EXPECT_EQ(dlg.text(1006), "1000");
        dlg.set_text(1005, "20");
        dlg.press(ui::IDOK);
        EXPECT_TRUE(dlg.ended());
        return dlg.result_code();
    });
    view.commands().run(CMD_FOURIER_SETTINGS);
    ASSERT_EQ(asker.messages().size(), 1u);
    EXPECT_EQ(asker.messages()[0].rfind("エラー：STEP from 25 秒からの解析範囲 1000 個が記録の終わりを越えます", 0), 0u)
        << asker.messages()[0];
    EXPECT_NE(asker.messages()[0].find("全ステップ数 3000"), std::string::npos);
    EXPECT_EQ(d.fourierPointCount, 1000);
    EXPECT_EQ(d.fourierStartTime, 20.0f);
    EXPECT_EQ(d.fftLength, 1024);
    // The second opening shows the window in force; its OK keeps it.
    asker.answer_dialog([](ui::Dialog& dlg) {
        EXPECT_EQ(dlg.text(1009), "3000");
        EXPECT_EQ(dlg.text(1006), "1000");
        EXPECT_EQ(dlg.text(1005), "20");
        dlg.press(ui::IDOK);
        return dlg.result_code();
    });
    view.commands().run(CMD_FOURIER_SETTINGS);
    EXPECT_EQ(d.fourierPointCount, 1000);
    EXPECT_EQ(d.fourierStartTime, 20.0f);

    asker.answer_dialog([](ui::Dialog& dlg) {
        dlg.press(ui::IDOK);
        return dlg.result_code();
    });
    view.commands().run(CMD_RESPONSE_SETTINGS);
    view.commands().run(CMD_ANALYSIS);
    ASSERT_TRUE(d.AnalysisDone);
    EXPECT_EQ(asker.messages().size(), 1u);

    // The results file's Fourier section: entry k at k/(NFFT dt) Hz.
    const std::string csv = dir + "/window.csv";
    asker.answer_dialog([](ui::Dialog& dlg) {
        dlg.press(ui::IDOK);
        return dlg.result_code();
    });
    asker.answer_file(csv);
    view.commands().run(CMD_RESULT_CSV);
    std::istringstream in(read_file(csv));
    std::string line;
    while (std::getline(in, line) && line.find("加速度フーリエスペクトル") == std::string::npos) {
    }
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_EQ(line.substr(0, 2), "Hz");
    const int nfft = 1024, skipped = 2000;   // 20 s at 0.01 s
    double peak = 0.0;
    std::vector<double> direct(nfft / 2), shown;
    for (int k = 1; k < nfft / 2; ++k) {
        std::complex<double> sum = 0.0;
        for (int j = 0; j < 1000; ++j)
            sum += double(a[std::size_t(skipped + j)]) * std::polar(1.0, -2.0 * M_PI * double(j) * k / nfft);
        direct[std::size_t(k)] = double(dt) * std::abs(sum);
        peak = std::max(peak, direct[std::size_t(k)]);
    }
    for (int k = 1; k < nfft / 2 && std::getline(in, line); ++k) {
        double f = 0.0, raw = 0.0, smooth = 0.0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf,%lf,%lf", &f, &raw, &smooth), 3) << line;
        EXPECT_NEAR(f, k / (nfft * double(dt)), 1e-4) << k;
        EXPECT_NEAR(raw, direct[std::size_t(k)], 1e-4 * peak) << "entry " << k;
        EXPECT_EQ(raw, smooth);   // a band width of 0: no window
        shown.push_back(raw);
    }
    ASSERT_EQ(shown.size(), std::size_t(nfft / 2 - 1));
    // The 0.2 s tone of the window, not the 0.5 s one of the record's start:
    // the largest entry lies at 5 Hz (entry 51 at 0.0977 Hz a step).
    const auto top = std::max_element(shown.begin(), shown.end()) - shown.begin() + 1;
    EXPECT_NEAR(double(top) / (nfft * double(dt)), 5.0, 0.1);
}

// The start-up file of the current folder names a record, scaled to its
// target: the window opens with it, its name cut to 50 characters.
TEST(SpecanView, StartsWithTheRecordTheStartupFileNames)
{
    BackHome back_home;
    const std::filesystem::path dir = testkit::scratch();
    const std::string folder = "a-folder-with-a-rather-long-name-for-the-records";
    std::filesystem::create_directories(dir / folder);
    write_example_wave((dir / folder / "wave.dat").string());
    std::filesystem::current_path(dir);
    const std::string path = folder + "/wave.dat";   // 57 characters
    {
        std::ofstream f("sysdat");
        char line[64];
        std::snprintf(line, sizeof line, "%12.1f%4d%-30s", 300.0, 7, "Level 2 record");
        f << line << "\n" << path << "\n";
    }
    SpecanView view;
    const SpecanDoc& d = view.doc();
    ASSERT_TRUE(d.waveLoaded);
    EXPECT_TRUE(d.startupLoaded);
    EXPECT_EQ(view.field_text(1000), path.substr(0, 50));
    EXPECT_EQ(d.panelReady[0], 1);
    EXPECT_FLOAT_EQ(d.maxFrequency, 50.0f);
    EXPECT_EQ(d.startupCode, 7);
    float peak = 0.0f;
    for (float a : d.wave.acc) peak = std::max(peak, std::fabs(a));
    EXPECT_NEAR(peak, 300.0f, 1e-3f);
    std::filesystem::remove("sysdat");
    SpecanView without;
    EXPECT_FALSE(without.doc().waveLoaded);
}

// The graph change in the frequency form at 10 Hz and on a linear period
// axis: 2048 x 0.01 x 10 = 204 spectrum entries, each period standing at
// its own value; the display change shows the animation only while its
// arrays exist.
TEST(SpecanView, GraphChangeAndDisplayChange)
{
    const ScratchTmp tmp;
    SpecanView view(false);
    ASSERT_TRUE(analyse_example(view));
    const SpecanDoc& d = view.doc();
    ASSERT_EQ(d.fftLength, 2048);
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& dlg) {
        dlg.set_text(1018, "10");
        dlg.press(1012);   // linear period axis
        dlg.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    view.commands().run(CMD_GRAPH_CHANGE);
    EXPECT_EQ(d.ShownSpectrumCount, 204);
    EXPECT_EQ(d.linearPeriodAxis, 1);
    for (std::size_t k : {std::size_t(0), std::size_t(40), std::size_t(151)})
        EXPECT_FLOAT_EQ(d.response.axis[k], d.response.periods[k]) << k;

    view.commands().run(CMD_DISPLAY_CHANGE);
    EXPECT_FALSE(d.animationView);   // no animation arrays yet
    ASSERT_TRUE(animation_start(view.doc()).empty());
    view.doc().animState = 0;
    view.doc().animationView = false;
    view.commands().run(CMD_DISPLAY_CHANGE);
    EXPECT_TRUE(d.animationView);
    view.commands().run(CMD_DISPLAY_CHANGE);
    EXPECT_FALSE(d.animationView);
    EXPECT_EQ(asker.unscripted(), 0);
}

// The time marker is drawn by not-XOR: the same square drawn twice leaves
// the wave panel as it was, and a move leaves only the new square.
TEST(SpecanView, TimeMarkerRemovesItselfWhenDrawnAgain)
{
    const ScratchTmp tmp;
    SpecanView view(false);
    ASSERT_TRUE(analyse_example(view));
    const PanelRect r = screen_panel_rect({0, 0, 1000, 700}, 0);
    QImage image(1000, 700, QImage::Format_RGB32);
    ui::DC dc(&image);
    FillPanelBackground(dc, r);
    PanelPainter p(view.doc(), dc);
    const MarkerScale m = p.DrawWavePanel(r);
    const QImage plain = image.copy();
    DrawTimeMarker(dc, view.doc(), m, 500, -1);
    const QImage at_500 = image.copy();
    EXPECT_NE(at_500, plain);
    DrawTimeMarker(dc, view.doc(), m, 500, -1);
    EXPECT_EQ(image, plain);
    // A square at 900 drawn by itself, against the move from 500 to 900.
    DrawTimeMarker(dc, view.doc(), m, 900, -1);
    const QImage at_900 = image.copy();
    DrawTimeMarker(dc, view.doc(), m, 900, -1);
    DrawTimeMarker(dc, view.doc(), m, 500, -1);
    DrawTimeMarker(dc, view.doc(), m, 900, 500);
    EXPECT_EQ(image, at_900);
}

namespace {

QImage painted(SpecanView& view, int w, int h)
{
    QImage i(w, h, QImage::Format_RGB32);
    ui::DC dc(&i);
    view.on_draw(dc);
    return i;
}

// Pixels of the screen's text colour (yellow) in [x0, x1) × [y0, y1).
int yellow(const QImage& image, int x0, int x1, int y0, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if ((image.pixel(x, y) & 0xffffff) == 0xffff00) ++n;
    return n;
}

}  // namespace

TEST(SpecanView, FourierLabelsStandOverTheCurveAndInsideThePanel)
{
    const ScratchTmp tmp;
    SpecanView view(false);
    view.resize(1000, 700);
    ASSERT_TRUE(analyse_example(view));
    SpecanDoc& d = view.doc();
    const PanelRect r = screen_panel_rect({0, 0, 1000, 700}, 1);
    const int xL = r.left + 15, yB = r.bottom - 20;
    // The value labels stand just right of the axis, where the spectrum of
    // a record rises: the same labels whether a curve passes or not.
    const QImage with_curve = painted(view, 1000, 700);
    std::fill(d.fourier.raw.begin(), d.fourier.raw.end(), 0.0f);
    std::fill(d.fourier.smooth.begin(), d.fourier.smooth.end(), 0.0f);
    const QImage without = painted(view, 1000, 700);
    EXPECT_GT(yellow(without, xL - 16, xL + 40, r.top, yB - 2), 50);   // each label once, on the ground
    // No pixel of a label's glyphs takes a curve's colour (white, red).
    int hidden = 0;
    for (int y = r.top; y < yB - 2; ++y)
        for (int x = xL - 16; x < xL + 40; ++x) {
            const QRgb c = with_curve.pixel(x, y) & 0xffffff;
            if ((without.pixel(x, y) & 0xffffff) == 0xffff00 && (c == 0xffffff || c == 0xff0000)) ++hidden;
        }
    EXPECT_EQ(hidden, 0);

    // Up to 100 Hz: the last frequency label "100.0" ends inside the panel.
    ASSERT_GT(d.timeStep, 0.0f);
    d.ShownSpectrumCount = int(std::lround(100.0 * d.fftLength * d.timeStep));
    ASSERT_LE(d.ShownSpectrumCount, d.fftLength);
    const QImage wide = painted(view, 1000, 700);
    EXPECT_GT(yellow(wide, r.right - 45, r.right - 4, yB, r.bottom), 10);
    EXPECT_EQ(yellow(wide, r.right - 3, r.right, yB, r.bottom), 0);
}

TEST(SpecanView, ControlStripScrollsInALowWindow)
{
    SpecanView view(false);
    static_cast<QWidget&>(view).show();
    view.resize(780, 560);
    QApplication::processEvents();
    QScrollArea* strip = view.strip_area();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->height(), 560);
    ASSERT_NE(strip->widget(), nullptr);
    // The strip's last control lies below the window: the strip scrolls to it.
    EXPECT_GT(strip->widget()->height(), 560);
    EXPECT_EQ(strip->verticalScrollBar()->maximum(), strip->widget()->height() - strip->viewport()->height());
    view.resize(1000, 700);
    QApplication::processEvents();
    EXPECT_EQ(strip->verticalScrollBar()->maximum(), 0);
}

TEST(SpecanView, ResponseHeadingsStandOverTheirColumns)
{
    const ScratchTmp tmp;
    SpecanView view(false);
    ASSERT_TRUE(analyse_example(view));
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& dlg) {
        dlg.adjustSize();
        const auto centre_over = [&](const char* heading, int id) {
            SCOPED_TRACE(heading);
            const QLabel* over = nullptr;
            for (const QLabel* l : dlg.findChildren<QLabel*>())
                if (l->text() == ui::to_q(heading)) over = l;
            ASSERT_NE(over, nullptr);
            const QWidget* edit = dlg.control(id);
            ASSERT_NE(edit, nullptr);
            const int c = over->mapTo(&dlg, over->rect().center()).x();
            const QRect e(edit->mapTo(&dlg, QPoint(0, 0)), edit->size());
            EXPECT_GE(c, e.left());
            EXPECT_LE(c, e.right());
        };
        centre_over("周期分解幅（秒）", 1010);   // the boundaries
        centre_over("間隔（秒）", 1021);         // the intervals
        return ui::IDCANCEL;
    });
    view.commands().run(CMD_RESPONSE_SETTINGS);
}

// The texts of the analysed panels and of an animation frame stand apart
// and inside their panels: the value labels start at the panel's edge and
// leave out a value the legend of the animation covers.
TEST(SpecanView, LabelsStandApartAndInsideTheirPanels)
{
    const ScratchTmp tmp;
    SpecanView view(false);
    view.resize(1200, 800);
    ASSERT_TRUE(analyse_example(view));
    struct Case { const char* name; bool animation; };
    for (const Case c : {Case{"analysed", false}, Case{"animation", true}}) {
        SCOPED_TRACE(c.name);
        if (c.animation) {
            animate_to_six_seconds(view);
            ASSERT_TRUE(view.doc().animationView);
        }
        ui::text_log::start();
        QImage image(1200, 800, QImage::Format_RGB32);
        {
            ui::DC dc(&image);
            view.on_draw(dc);
        }
        const std::vector<ui::text_log::Entry> texts = ui::text_log::texts_on(&image);
        const std::vector<ui::text_log::Fault> faults = ui::text_log::faults(texts);
        ui::text_log::stop();
        EXPECT_GT(texts.size(), 40u);
        for (const ui::text_log::Fault& f : faults) ADD_FAILURE() << text::to_utf8(f.what());
    }
}

namespace {

void write_bytes(const std::string& path, const std::string& bytes)
{
    std::ofstream f(path, std::ios::binary);
    f << bytes;
}

}  // namespace

// A file that opens but is no wave file is refused with the reader's
// message and, on its second line, the file, the line and what is wrong
// there; the window keeps the record it had (none here).
TEST(SpecanView, DamagedWaveFilesSayWhatIsWrongAndWhere)
{
    BackHome back_home;
    const std::string dir = testkit::scratch().string();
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
        {"header.dat", "title\r\n     abc    0.0100\r\n 1.0\r\n",
         open + "header.dat　2行目：データ数「abc」が整数ではありません"},
        {"zero.dat", "title\r\n       0    0.0100\r\n", open + "zero.dat　2行目：データ数 0 は 1～131072 の外です"},
        {"step.dat", "title\r\n       3   -0.0100\r\n 1.0 2.0 3.0\r\n",
         open + "step.dat　2行目：時間刻み -0.0100 は正の数ではありません"},
        {"text.dat", "title\r\n       5    0.0100\r\n 1.0 2.0 x.5\r\n 4.0 5.0\r\n",
         values + "text.dat　3行目：3番目の加速度「x.5」が数値ではありません"},
        {"short.dat", "title\r\n       8    0.0100\r\n 1.0 2.0 3.0 4.0 5.0\r\n 6.0 7.0\r\n",
         values + "short.dat　ファイルが短すぎます：4行目で終わり、加速度は 8 個のうち 7 個です"},
        // One value is no time history: refused, naming its count.
        {"one.dat", "title\r\n       1    0.0100\r\n 5.0\r\n",
         "エラー：地震波ファイル one.dat の値は 1 個です。解析には 2 個以上の値が要ります"},
    };
    SpecanView view(false);
    ui::ScriptedAsker asker;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = dir + "/" + c.file;
        write_bytes(path, c.bytes);
        asker.answer_file(path);
        asker.answer(ui::IDOK);
        view.commands().run(CMD_FILE_INPUT);
        ASSERT_FALSE(asker.messages().empty());
        EXPECT_EQ(asker.messages().back(), c.message);
        EXPECT_FALSE(view.doc().waveLoaded);
        EXPECT_EQ(view.field_text(1000), "");
    }
}

// Letters typed into the damping or the interval are refused with the
// dialogs' own messages and change nothing; an emptied edit waits.
TEST(SpecanView, LettersTypedIntoTheStripAreRefused)
{
    const ScratchTmp tmp;
    SpecanView view(false);
    analyse_example(view);
    const float damping = view.doc().animDamping;
    const int interval = view.doc().drawInterval;
    ui::ScriptedAsker asker;
    view.type_into(1045, "");
    EXPECT_TRUE(asker.messages().empty());
    struct Case {
        int id;
        const char* text;
        std::string message;
    };
    const Case cases[] = {
        {1045, "2x", ui::message_not_integer()},
        {1045, "abc", ui::message_not_integer()},
        {1044, "3%", ui::message_not_number()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        asker.answer(ui::IDOK);
        view.type_into(c.id, c.text);
        EXPECT_EQ(asker.messages().back(), c.message);
        EXPECT_EQ(view.doc().drawInterval, interval);
        EXPECT_FLOAT_EQ(view.doc().animDamping, damping);
    }
}

// A 1000 s record at 0.01 s takes the longest transform (131072 values,
// 1310.72 s): the default 1 Hz Parzen window asks for int(2·1·1310.72 /
// 1.854305) = 1413 lags beyond the table's 1200, and the message names them
// and the widest band that fits, 1201·1.854305 / (2·1310.72) = 0.84955 Hz
// taken down to 0.849 Hz, with which the analysis runs.
TEST(SpecanView, FourierBandBeyondTheWeightTableNamesItsLimit)
{
    BackHome back_home;
    const std::string path = (testkit::scratch() / "long.dat").string();
    std::vector<float> wave(100000);
    for (std::size_t k = 0; k < wave.size(); ++k) wave[k] = float(100.0 * std::sin(0.3 * double(k)));
    qg::WRITE_WAVE_FILE(path, int(path.size()), int(wave.size()), 0.01f, Vec1<const float>(wave), "long");
    SpecanView view(false);
    ui::ScriptedAsker asker;
    asker.answer_file(path);
    view.commands().run(CMD_FILE_INPUT);
    ASSERT_EQ(view.doc().pointCount, 100000);
    const auto fourier = [&](const char* band) {
        asker.answer_dialog([band](ui::Dialog& dlg) {
            dlg.set_text(1006, "100000");
            dlg.set_text(1007, band);
            dlg.press(ui::IDOK);
            return ui::IDCANCEL;
        });
        view.commands().run(CMD_FOURIER_SETTINGS);
    };
    fourier("1");
    ASSERT_EQ(view.doc().fftLength, 131072);
    asker.answer_dialog([](ui::Dialog& dlg) {
        dlg.press(ui::IDOK);
        return ui::IDCANCEL;
    });
    view.commands().run(CMD_RESPONSE_SETTINGS);
    asker.answer(ui::IDOK);
    view.commands().run(CMD_ANALYSIS);
    EXPECT_EQ(asker.messages().back(),
              "エラー：　フーリエスペクトルを計算できません\nスペクトルウインドウのバンド幅 1 Hz は、変換長 131072 × 0.01 秒 = "
              "1310.72 秒にラグ 1413 個を要し、上限 1200 個を超えます。バンド幅を 0.849 Hz 以下として下さい");
    EXPECT_FALSE(view.doc().AnalysisDone);
    fourier("0.849");
    view.commands().run(CMD_ANALYSIS);
    EXPECT_TRUE(view.doc().AnalysisDone);
}

// A record of 1310 s on the wave panel: its time labels stand in a row
// under the trace, each clear of the next by a character and of the trace
// (no pixel of the white trace inside a label's ink), inside the panel;
// on the printed page they stand apart as well.
// Every time label of a record stands on the wave panel, the first ones
// too (the peak's note takes the top right corner, not the foot), and a
// record too short for 5 s labels is labelled every second; the note and
// "sec." stand over the trace, no white pixel of it inside them.
TEST(SpecanView, EveryTimeLabelOfAShortRecordStands)
{
    struct Case { int count; std::vector<std::string> labels; };
    const Case cases[] = {
        {400, {"1", "2", "3", "4"}},        // 4 s at 0.01 s
        {2000, {"5", "10", "15", "20"}},    // 20 s
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        BackHome back_home;
        const std::string path = testkit::scratch().string() + "/short.dat";
        std::vector<float> wave(std::size_t(c.count));
        for (std::size_t k = 0; k < wave.size(); ++k) wave[k] = float(300.0 * std::sin(0.9 * double(k)));
        qg::WRITE_WAVE_FILE(path, int(path.size()), c.count, 0.01f, Vec1<const float>(wave), "short record");
        SpecanView view(false);
        view.resize(1000, 700);
        ui::ScriptedAsker asker;
        asker.answer_file(path);
        view.commands().run(CMD_FILE_INPUT);
        ASSERT_EQ(view.doc().pointCount, c.count);
        ui::text_log::start();
        QImage image(1000, 700, QImage::Format_RGB32);
        {
            ui::DC dc(&image);
            view.on_draw(dc);
        }
        const PanelRect panel = screen_panel_rect({0, 0, 1000, 700}, 0);
        std::vector<std::string> shown;
        std::vector<ui::Rect> over_trace;
        for (const ui::text_log::Entry& e : ui::text_log::texts_on(&image)) {
            if (e.ink.top < panel.top || e.ink.bottom > panel.bottom) continue;
            if (digits_only(e.text)) shown.push_back(e.text);
            if (e.text == "sec." || e.text.rfind("Amax", 0) == 0) over_trace.push_back(e.ink);
        }
        ui::text_log::stop();
        EXPECT_EQ(shown, c.labels);
        ASSERT_EQ(over_trace.size(), 2u);
        for (const ui::Rect& b : over_trace)
            EXPECT_EQ(ui_test::pixels_of(image, b.left, b.top, b.right, b.bottom, qRgb(255, 255, 255)), 0);
    }
}

TEST(SpecanView, TimeLabelsOfALongRecordStandApartUnderTheTrace)
{
    BackHome back_home;
    const std::string dir = testkit::scratch().string();
    std::vector<float> wave(131000);   // 1310 s at 0.01 s
    for (std::size_t k = 0; k < wave.size(); ++k) wave[k] = float(200.0 * std::sin(0.37 * double(k)) * std::cos(0.0011 * double(k)));
    const std::string path = dir + "/long.dat";
    qg::WRITE_WAVE_FILE(path, int(path.size()), int(wave.size()), 0.01f, Vec1<const float>(wave), "long record");
    NoDesktop no_desktop;
    SpecanView view(false);
    view.resize(1000, 700);
    ui::ScriptedAsker asker;
    asker.answer_file(path);
    view.commands().run(CMD_FILE_INPUT);
    ASSERT_EQ(view.doc().pointCount, 131000);
    ui::text_log::start();
    QImage image(1000, 700, QImage::Format_RGB32);
    {
        ui::DC dc(&image);
        view.on_draw(dc);
    }
    const PanelRect panel = screen_panel_rect({0, 0, 1000, 700}, 0);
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

    // On paper too: the printed wave's time labels, all of one row under
    // its frame, each clear of the next.
    ui::text_log::start();
    const ui::Bitmap page = ui::print_to_bitmap(view, 1240, 1754);
    std::vector<ui::Rect> numbers;
    for (const ui::text_log::Entry& e : ui::text_log::texts_on(&page.image())) {
        const bool number = digits_only(e.text);
        if (number) numbers.push_back(e.ink);
    }
    ui::text_log::stop();
    ASSERT_FALSE(numbers.empty());
    // The time labels: the row of the rightmost number, the record's last.
    std::sort(numbers.begin(), numbers.end(), [](const ui::Rect& a, const ui::Rect& b) { return a.left < b.left; });
    std::vector<ui::Rect> printed;
    for (const ui::Rect& r : numbers)
        if (std::abs(r.top - numbers.back().top) <= 2) printed.push_back(r);
    ASSERT_GE(printed.size(), 10u);
    for (std::size_t k = 1; k < printed.size(); ++k)
        EXPECT_GE(printed[k].left - printed[k - 1].right, (printed[k].right - printed[k].left) / 4) << k;
}

// The printed page of the example: no two texts overlap (the value labels,
// the twin acceleration labels "6000( 6.12)", the vertical captions, the
// legends, the band's note, the axis labels), each value label ends left
// of its panel's frame, and the legends stand on cleared ground, which no
// grid line or curve crosses.
// The example record, one of 9000 gal whose spectra reach 10^6 gal, with
// tick labels of 16 characters, and a frame of the example's animation:
// every text of the printed page stands apart, no line runs through one.
TEST(SpecanView, PrintedPageTextsStandApartAndClearOfTheFrames)
{
    enum Page { EXAMPLE, LARGE, ANIMATION };
    for (const Page page_kind : {EXAMPLE, LARGE, ANIMATION}) {
        const bool large = page_kind == LARGE;
        SCOPED_TRACE(large ? "a record of 9000 gal" : page_kind == ANIMATION ? "the example's animation" : "the example");
        const ScratchTmp tmp;
        BackHome back_home;
        SpecanView view(false);
        if (large) {
            const std::string path = testkit::scratch().string() + "/large.dat";
            std::vector<float> wave(2000);
            for (std::size_t k = 0; k < wave.size(); ++k)
                wave[k] = float(9000.0 * std::sin(0.3 * double(k)) * std::exp(-0.001 * double(k)));
            qg::WRITE_WAVE_FILE(path, int(path.size()), int(wave.size()), 0.01f, Vec1<const float>(wave), "large");
            ui::ScriptedAsker asker;
            asker.answer_file(path);
            view.commands().run(CMD_FILE_INPUT);
            SpecanDoc& d = view.doc();
            FourierInput f;
            f.points = d.pointCount;
            view.fourier_values() = f;
            ASSERT_TRUE(apply_fourier(d, f).empty());
            ASSERT_TRUE(apply_response(d, view.response_values()).empty());
            ASSERT_TRUE(run_analysis(d).empty());
            ASSERT_GT(*std::max_element(d.response.acc.begin(), d.response.acc.end()), 1.0e6f);
        } else {
            ASSERT_TRUE(analyse_example(view));
        }
        // A frame 6 s into the animation: its legends stand over the curves.
        if (page_kind == ANIMATION) animate_to_six_seconds(view);
        ui::text_log::start();
        const ui::Bitmap page = ui::print_to_bitmap(view, 1240, 1754);
        const std::vector<ui::text_log::Entry> texts = ui::text_log::texts_on(&page.image());
        ui::text_log::stop();
        ASSERT_GT(texts.size(), 40u);
        for (std::size_t a = 0; a < texts.size(); ++a)
            for (std::size_t b = a + 1; b < texts.size(); ++b) {
                const ui::Rect &p = texts[a].ink, &q = texts[b].ink;
                const bool overlap = p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom;
                EXPECT_FALSE(overlap) << "\"" << texts[a].text << "\" and \"" << texts[b].text << "\"";
            }
        // No line of the page (a frame, a grid line, a long curve) runs through
        // a text: no run of 120 dark pixels along a row or a column of its box.
        const QImage& image = page.image();
        const auto dark = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 128;
        };
        const auto crossed = [&](const ui::Rect& r) {
            for (int x = r.left; x < r.right; ++x)
                for (int y = r.top; y < r.bottom; ++y) {
                    int up = y, down = y;
                    while (dark(x, up - 1)) --up;
                    while (dark(x, down + 1)) ++down;
                    if (dark(x, y) && down - up >= 120) return true;
                }
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x) {
                    int left = x, right = x;
                    while (dark(left - 1, y)) --left;
                    while (dark(right + 1, y)) ++right;
                    if (dark(x, y) && right - left >= 120) return true;
                }
            return false;
        };
        for (const ui::text_log::Entry& e : texts) EXPECT_FALSE(crossed(e.ink)) << "\"" << e.text << "\"";
        // The legends' ground: around the box of "h = 0.020" nothing but white.
        for (const ui::text_log::Entry& e : texts) {
            if (e.text != "h = 0.020") continue;
            const ui::Rect& r = e.ink;
            int dark_around = 0;
            for (int x = r.left - 2; x <= r.right + 2; ++x)
                for (int y : {r.top - 3, r.bottom + 2}) dark_around += qGray(image.pixel(x, y)) < 128;
            EXPECT_EQ(dark_around, 0) << r.left << " " << r.top;
        }
    }
}

// A printed damping legend stands where the page is laid out to have it (the
// acceleration's at the top right, the displacement's at the top left)
// unless the curves rise into it there and leave the other top corner
// free: a record whose acceleration spectrum peaks at 3 s, on the right of
// the period axis, has that legend at the top left, above the short
// periods; the example, whose peaks leave the top right free, keeps it at
// the right. The two columns of panels share their edges, so a legend at
// the left of the acceleration panel starts where the displacement's does.
TEST(SpecanView, PrintedLegendStandsClearOfThePeaks)
{
    BackHome back_home;
    const std::string dir = testkit::scratch().string();
    const std::string wave = dir + "/three-seconds.dat";
    constexpr int N = 3000;
    std::vector<float> a(N);
    for (int i = 0; i < N; ++i) a[std::size_t(i)] = float(100.0 * std::sin(2.0 * M_PI * i * 0.01 / 3.0));
    qg::WRITE_WAVE_FILE(wave, int(wave.size()), N, 0.01f, Vec1<const float>(a), "Sine of 3 s (gal)");

    const auto legend_lefts = [](SpecanView& view) {
        ui::text_log::start();
        const ui::Bitmap page = ui::print_to_bitmap(view, 1240, 1754);
        std::vector<ui::text_log::Entry> texts = ui::text_log::texts_on(&page.image());
        ui::text_log::stop();
        std::vector<ui::Rect> first_rows;
        for (const ui::text_log::Entry& e : texts)
            if (e.text == "h = 0.000") first_rows.push_back(e.ink);
        // Panels 2, 3, 4: the top row's legend first, then left to right.
        std::sort(first_rows.begin(), first_rows.end(), [](const ui::Rect& p, const ui::Rect& q) {
            return p.top != q.top ? p.top < q.top : p.left < q.left;
        });
        return first_rows;
    };

    {
        SpecanView view(false);
        ui::ScriptedAsker asker;
        asker.answer_file(wave);
        view.commands().run(CMD_FILE_INPUT);
        ASSERT_EQ(view.doc().pointCount, N);
        asker.answer_dialog([](ui::Dialog& dlg) {
            dlg.press(ui::IDOK);
            return ui::IDCANCEL;
        });
        view.commands().run(CMD_FOURIER_SETTINGS);
        answer_one_stop_motion_sample(asker);
        view.commands().run(CMD_RESPONSE_SETTINGS);
        view.commands().run(CMD_ANALYSIS);
        ASSERT_TRUE(view.doc().AnalysisDone);
        EXPECT_EQ(asker.unscripted(), 0);
        const std::vector<ui::Rect> rows = legend_lefts(view);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].left, rows[2].left);   // the acceleration's legend moved to the left
        EXPECT_LT(rows[0].top, rows[1].top);
    }
    {
        const ScratchTmp tmp;
        SpecanView view(false);
        analyse_example(view);
        const std::vector<ui::Rect> rows = legend_lefts(view);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_GT(rows[0].left, rows[2].left + 200);   // at the right, as laid out
    }
}
