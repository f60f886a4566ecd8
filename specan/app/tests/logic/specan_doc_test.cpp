// The analyser's decisions against values worked by hand: the period
// table's count and list (default, long-period, a gap), the damping count,
// the FFT length and the Fourier panel's entries, the panel rectangles of a
// 1000 x 700 window and of a 4800 x 6800 page, the axis texts, the
// animation's last step and redraw ticks, and the stop-motion samples as
// snapshot and as time average.
#include "specan/app/logic/specan_doc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "numeric/tests/spectral/sdof_exact.h"
#include "platform/testkit/testkit.h"
#include "specan/app/logic/axis_labels.h"
#include "specan/app/logic/layout.h"

using namespace sa::app;

namespace {

std::array<float, 12> twelve(const auto& a)
{
    std::array<float, 12> t{};
    std::copy(a.begin(), a.end(), t.begin());
    return t;
}

// A record of n samples at dt with a(t) = 100 sin(2πt).
std::string write_wave(const std::string& name, int n, float dt, const char* bad_value = nullptr)
{
    const std::string path = (testkit::scratch() / name).string();
    std::ofstream f(path);
    f << "test record\n" << n << " " << dt << "\n";
    for (int i = 0; i < n; ++i) {
        if (bad_value && i == n / 2) f << bad_value << "\n";
        else f << 100.0 * std::sin(2.0 * M_PI * i * dt) << "\n";
    }
    return path;
}

// A noise record of n samples at dt: uniform values of ±200 gal from a
// fixed linear congruential sequence, written with 9 digits.
std::string write_noise(const std::string& name, int n, float dt)
{
    const std::string path = (testkit::scratch() / name).string();
    std::ofstream f(path);
    f.precision(9);
    f << "noise record\n" << n << " " << dt << "\n";
    std::uint32_t state = 12345u;
    for (int i = 0; i < n; ++i) {
        state = state * 1664525u + 1013904223u;
        f << (double(state) / 4294967296.0 - 0.5) * 400.0 << "\n";
    }
    return path;
}

// A long path is read from its own folder, which becomes the current one:
// the test's folder comes back at its end.
struct BackHome {
    std::filesystem::path before = std::filesystem::current_path();
    ~BackHome() { std::filesystem::current_path(before); }
};

}  // namespace

TEST(SpecanPeriods, TablesCountAndListTheirPeriods)
{
    ResponseInput in;
    PeriodTable t = build_period_table(twelve(in.bounds), twelve(in.steps));
    // 20 + 20 + 20 + 20 + 20 + 20 + 20 + 11 steps after 0.05 s.
    EXPECT_EQ(t.count, 152);
    EXPECT_EQ(t.ranges, 8);
    ASSERT_TRUE(t.closed);
    ASSERT_EQ(t.periods.size(), 152u);
    EXPECT_FLOAT_EQ(t.periods.front(), 0.05f);
    EXPECT_NEAR(t.periods[20], 0.1f, 1e-6);
    EXPECT_NEAR(t.periods.back(), 6.4f + 11 * 0.32f, 1e-5);   // 9.92 s

    load_period_table(in, 1);
    t = build_period_table(twelve(in.bounds), twelve(in.steps));
    EXPECT_EQ(t.count, 1 + 20 + 20 + 20 + 40 + 80 + 160 + 320 + 360 + 200);
    EXPECT_NEAR(t.periods.back(), 12.0f, 1e-4);
    load_period_table(in, 0);
    EXPECT_FLOAT_EQ(in.bounds[9], 0.0f);
    EXPECT_FLOAT_EQ(in.steps[3], 0.02f);

    // A range after a zero interval counts points the list would not hold.
    in.steps[1] = 0.0f;
    t = build_period_table(twelve(in.bounds), twelve(in.steps));
    EXPECT_FALSE(t.closed);
    SpecanDoc d;
    d.pointCount = 100;
    EXPECT_FALSE(apply_response(d, in).empty());
    EXPECT_FALSE(d.responseReady);
}

TEST(SpecanPeriods, DampingCountCountsTheUndampedCaseAndStopsAtSix)
{
    struct Case {
        std::array<float, 6> h;
        int count;
    };
    const Case cases[] = {{{0, 0.02f, 0.05f, 0.1f, 0, 0}, 4},
                          {{0, 0, 0, 0, 0, 0}, 1},
                          {{0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f}, 6}};
    for (const Case& c : cases) EXPECT_EQ(damping_count_of(c.h), c.count);
}

TEST(SpecanFourier, LengthsAndShownEntries)
{
    SpecanDoc d;
    d.pointCount = 3000;
    d.timeStep = 0.01f;
    struct Case {
        int points, nfft, shown;
    };
    for (const Case& c : {Case{2000, 2048, 1024}, Case{2049, 4096, 2048}}) {
        FourierInput in;
        in.points = c.points;
        ASSERT_TRUE(apply_fourier(d, in).empty());
        EXPECT_EQ(d.fftLength, c.nfft);
        EXPECT_EQ(d.ShownSpectrumCount, c.shown);
        EXPECT_EQ(d.fourier.raw.size(), 3u * std::size_t(c.nfft));
        EXPECT_EQ(d.frequencyAxis, 1);
        EXPECT_TRUE(d.fourierReady);
    }
    // A zero band width applies no window even with Parzen chosen.
    FourierInput flat;
    flat.bandWidth = 0.0f;
    ASSERT_TRUE(apply_fourier(d, flat).empty());
    EXPECT_EQ(d.parzenWindow, 0);
    // More samples than the record holds: refused, settings kept.
    FourierInput over;
    over.points = 3001;
    EXPECT_FALSE(apply_fourier(d, over).empty());
    EXPECT_EQ(d.fourierPointCount, 2048);

    EXPECT_EQ(shown_spectrum_count(4096, 0.01f, 1, 10.0f), 409);
    EXPECT_EQ(shown_spectrum_count(4096, 0.01f, 1, 100.0f), 2048);
    EXPECT_EQ(shown_spectrum_count(4096, 0.01f, 1, 0.0f), 2048);
    EXPECT_EQ(shown_spectrum_count(4096, 0.01f, 0, 10.0f), 2048);
}

TEST(SpecanLayout, ScreenPanelsPageAndPrintedPanels)
{
    const PanelRect client{0, 0, 1000, 700};
    const PanelRect want[5] = {{140, 10, 985, 121}, {140, 151, 560, 393}, {570, 151, 985, 393},
                               {140, 423, 560, 665}, {570, 423, 985, 665}};
    for (int p = 0; p < 5; ++p) EXPECT_EQ(screen_panel_rect(client, p), want[p]) << "panel " << p;
    EXPECT_TRUE(narrow_window(800));
    EXPECT_FALSE(narrow_window(801));

    const PageFrame f = page_frame({0, 0, 4800, 6800});
    EXPECT_EQ(f.band, 170);
    EXPECT_EQ(f.frame, (PanelRect{360, 170, 4680, 6630}));
    EXPECT_EQ(f.c, 72);
    EXPECT_EQ(f.dateX, 4104);
    EXPECT_EQ(f.separatorX, 4060);
    EXPECT_EQ(f.markRight, 120);

    // Graph area 1000 wide, 2000 high, c = 10: v = 160, Wp = 960.
    const PanelRect area{100, 200, 1100, 2200};
    EXPECT_EQ(print_panel_rect(area, 10, 0), (PanelRect{150, 200, 1080, 520}));
    EXPECT_EQ(print_panel_rect(area, 10, 1), (PanelRect{150, 760, 550, 1240}));   // 4 characters short of the half
    EXPECT_EQ(print_panel_rect(area, 10, 3), (PanelRect{150, 1480, 550, 1960}));
    EXPECT_EQ(print_panel_rect(area, 10, 2), (PanelRect{640, 760, 1080, 1240}));
    EXPECT_EQ(print_panel_rect(area, 10, 4), (PanelRect{640, 1480, 1080, 1960}));
}

TEST(SpecanLayout, PensOfTheTable)
{
    struct Case {
        int index, r, g, b, width;
    };
    const Case cases[] = {{0, 255, 5, 5, 1},   {7, 255, 40, 40, 1},  {3, 0, 0, 0, 3},     {50, 255, 255, 255, 1},
                          {51, 250, 250, 255, 1}, {100, 5, 5, 255, 1}, {105, 255, 0, 0, 2}, {113, 0, 150, 150, 1}};
    for (const Case& c : cases) {
        const GraphPen p = graph_pen(c.index);
        EXPECT_EQ(p.r, c.r) << c.index;
        EXPECT_EQ(p.g, c.g) << c.index;
        EXPECT_EQ(p.b, c.b) << c.index;
        EXPECT_EQ(p.width, c.width) << c.index;
    }
    EXPECT_EQ(graph_pen(12).style, 2);
    EXPECT_FALSE(graph_pen(114).created);
    EXPECT_EQ(screen_curve_pen(0), 50);
    EXPECT_EQ(screen_curve_pen(6), 111);
    // On paper each of five dampings its own line: solid, dashed, dotted,
    // dash-dot, dash-dot-dot; a sixth solid and twice as wide.
    const int paper[6] = {1, 11, 12, 13, 14, 2};
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(paper_curve_pen(row), paper[row]) << row;
        EXPECT_EQ(graph_pen(paper[row]).style, row < 5 ? row : 0) << row;
    }
    EXPECT_EQ(stop_motion_pen(3), 105);
    EXPECT_EQ(stop_motion_pen(-1), -1);
}

TEST(SpecanAxes, LabelsAndSteps)
{
    EXPECT_FLOAT_EQ(frequency_step(25.0f), 3.0f);
    EXPECT_FLOAT_EQ(frequency_step(2000.0f), 200.0f);
    EXPECT_FLOAT_EQ(frequency_step(0.8f), 0.1f);
    EXPECT_EQ(value_label(2, 1, 3, 1000.0f), "1000(1.02)");
    EXPECT_EQ(value_label(3, 0, 3, 0.005f), "0.005");
    EXPECT_EQ(value_label(1, 0, 5, 0.5f), "");
    EXPECT_STREQ(wave_label_format(1, 2), "%4.0f");
    EXPECT_EQ(wave_label_format(1, 6), nullptr);
}

TEST(SpecanRecord, FailedReadKeepsTheLoadedRecord)
{
    BackHome back_home;
    SpecanDoc d;
    ASSERT_TRUE(load_wave(d, write_wave("good.dat", 500, 0.01f), "good.dat").empty());
    EXPECT_EQ(d.pointCount, 500);
    EXPECT_FLOAT_EQ(d.recordDuration, 5.0f);
    EXPECT_EQ(d.drawIntervalSteps, 10);
    EXPECT_EQ(d.panelReady[0], 1);
    const float first = d.wave.acc[100];
    // One value a line after the title and the header: the 401st on line 403.
    EXPECT_EQ(load_wave(d, write_wave("bad.dat", 800, 0.02f, "x.5"), "bad.dat"),
              " エラー：ファイルが開けません\nbad.dat　403行目：401番目の加速度「x.5」が数値ではありません");
    EXPECT_EQ(d.pointCount, 500);
    EXPECT_EQ(d.waveFileName, "good.dat");
    ASSERT_EQ(d.wave.acc.size(), 500u);
    EXPECT_EQ(d.wave.acc[100], first);
    EXPECT_EQ(load_wave(d, (testkit::scratch() / "none.dat").string(), "none.dat"), "エラー：　ファイルが開けません");
    EXPECT_EQ(load_wave(d, "/" + std::string(101, 'a'), std::string(101, 'a')), "エラー：　ファイルの名前が長すぎます");
}

// A record holding a value of 1e30 gal (or 3e38) reads, but its spectra
// leave the single-precision reals: the analysis says so and keeps no
// result, so that no spectrum of infinities is shown or written.
TEST(SpecanAnalysis, ARecordWhoseSpectraAreNotFiniteGivesNoResult)
{
    BackHome back_home;
    for (const char* huge : {"1e30", "3e38"}) {
        SCOPED_TRACE(huge);
        SpecanDoc d;
        ASSERT_TRUE(load_wave(d, write_wave("huge.dat", 1000, 0.01f, huge), "huge.dat").empty());
        ASSERT_TRUE(apply_response(d, ResponseInput{}).empty());
        FourierInput f;
        f.points = 1000;
        ASSERT_TRUE(apply_fourier(d, f).empty());
        EXPECT_EQ(run_analysis(d), "エラー：　解析結果が実数の範囲を超えました");
        EXPECT_FALSE(d.AnalysisDone);
        EXPECT_EQ(d.panelReady[2], 0);
    }
    // The same record without the value is analysed.
    SpecanDoc d;
    ASSERT_TRUE(load_wave(d, write_wave("fine.dat", 1000, 0.01f), "fine.dat").empty());
    ASSERT_TRUE(apply_response(d, ResponseInput{}).empty());
    FourierInput f;
    f.points = 1000;
    ASSERT_TRUE(apply_fourier(d, f).empty());
    EXPECT_EQ(run_analysis(d), "");
    EXPECT_TRUE(d.AnalysisDone);
}

// A 40 s noise record sampled at 50, 100 and 200 Hz, analysed with the
// default period table and dampings: every spectral value within 0.5 % of
// the exact response at the samples (the linear acceleration method at the
// record's step alone puts Sa 5 % high at 0.1 s and 10 % at 0.06 s on the
// 100 Hz record). The animation steps by the same rule: at the record's
// last frame its current spectra are the whole record's, within the same
// bound of the exact response.
TEST(SpecanAnalysis, EveryDefaultPeriodWithinHalfAPerCentOfTheExactResponse)
{
    BackHome back_home;
    for (const float dt : {0.02f, 0.01f, 0.005f}) {
        SCOPED_TRACE(testing::Message() << "dt " << dt);
        const int n = int(std::lround(40.0 / dt));
        SpecanDoc d;
        ASSERT_TRUE(load_wave(d, write_noise("noise.dat", n, dt), "noise.dat").empty());
        ASSERT_TRUE(apply_response(d, ResponseInput{}).empty());
        FourierInput f;
        f.points = 1024;
        ASSERT_TRUE(apply_fourier(d, f).empty());
        ASSERT_EQ(run_analysis(d), "");
        const std::size_t np = std::size_t(d.periodCount);
        ASSERT_EQ(np, 152u);   // 0.05 s and 20 periods in each of 7 ranges, 11 up to 10 s
        const std::vector<float> a = d.wave.acc;
        auto within = [](float value, double exact) { return std::fabs(value - exact) <= 0.005 * exact; };
        for (int b = 0; b < d.dampingCount; ++b) {
            const double h = d.dampings[std::size_t(b)];
            int off = 0;
            for (std::size_t i = 0; i < np; ++i) {
                const double T = d.response.periods[i];
                const auto exact = num::testref::exact_sdof_peaks(a, dt, 2.0 * M_PI / T, h);
                const std::size_t at = std::size_t(b) * np + i;
                if (!within(d.response.acc[at], exact.sa) || !within(d.response.vel[at], exact.sv) ||
                    !within(d.response.disp[at], exact.sd)) {
                    ADD_FAILURE() << "h " << h << " T " << T << ": Sa " << d.response.acc[at] << " / " << exact.sa
                                  << ", Sv " << d.response.vel[at] << " / " << exact.sv << ", Sd "
                                  << d.response.disp[at] << " / " << exact.sd;
                    if (++off == 3) break;
                }
            }
        }
        if (dt != 0.01f) continue;
        ASSERT_TRUE(animation_start(d).empty());
        while (d.animStep < n - 1) {
            ASSERT_FALSE(animation_tick(d).ended);
        }
        for (std::size_t i = 0; i < np; ++i) {
            SCOPED_TRACE(testing::Message() << "animation, T " << d.response.periods[i]);
            EXPECT_EQ(d.anim.acc[i], d.anim.acc[2 * np + i]);
            EXPECT_EQ(d.anim.vel[i], d.anim.vel[2 * np + i]);
            EXPECT_EQ(d.anim.disp[i], d.anim.disp[2 * np + i]);
            const auto exact = num::testref::exact_sdof_peaks(a, dt, 2.0 * M_PI / d.response.periods[i], d.animDamping);
            EXPECT_TRUE(within(d.anim.acc[i], exact.sa)) << d.anim.acc[i] << " / " << exact.sa;
        }
    }
}

// Every tenth tick draws a frame, and the record's last sample always does:
// a pulse in the last samples shows before the end.
TEST(SpecanAnimation, RunsToTheLastSampleAndRedrawsEveryTenthTickAndTheLast)
{
    struct Case {
        int n;
        int draws;   // ticks 10, 20, ... below n, and tick n - 1 (step n - 1)
    };
    const Case cases[] = {{1000, 100}, {400, 40}, {405, 41}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        BackHome back_home;
        SpecanDoc d;
        ASSERT_TRUE(load_wave(d, write_wave("anim.dat", c.n, 0.01f), "anim.dat").empty());
        ResponseInput r;
        ASSERT_TRUE(apply_response(d, r).empty());
        FourierInput f;
        f.points = c.n;
        ASSERT_TRUE(apply_fourier(d, f).empty());
        ASSERT_TRUE(run_analysis(d).empty());
        ASSERT_TRUE(animation_start(d).empty());
        EXPECT_EQ(d.animState, 1);
        int ticks = 0, draws = 0, last_step = 0, first_draw = 0, last_drawn = 0;
        for (;;) {
            const Tick t = animation_tick(d);
            ++ticks;
            if (t.ended) break;
            last_step = d.animStep;
            if (t.draw) {
                if (++draws == 1) first_draw = ticks;
                last_drawn = d.animStep;
            }
            ASSERT_LT(ticks, 2000);
        }
        EXPECT_EQ(ticks, c.n);
        EXPECT_EQ(last_step, c.n - 1);
        EXPECT_EQ(first_draw, 10);
        EXPECT_EQ(draws, c.draws);
        EXPECT_EQ(last_drawn, c.n - 1);   // 3.99 s of a 400-sample record at 0.01 s
        EXPECT_NEAR(d.animTime, (c.n - 1) * 0.01, 1e-6);   // dt is the single-precision 0.01
        // The current spectrum grew to the whole record's one: row 0 equals row 2.
        const std::size_t np = std::size_t(d.periodCount);
        for (std::size_t i = 0; i < np; i += 30)
            EXPECT_NEAR(d.anim.disp[i], d.anim.disp[2 * np + i], 1e-4f * d.anim.disp[i]);
    }
}

// An animation frame's value axis holds every curve it draws: from the
// first frame on, the whole record's spectrum (row 2) stands inside it.
TEST(SpecanAnimation, AxesHoldTheWholeRecordsCurveFromTheFirstFrame)
{
    BackHome back_home;
    SpecanDoc d;
    ASSERT_TRUE(load_wave(d, write_wave("anim.dat", 600, 0.01f), "anim.dat").empty());
    ResponseInput r;
    ASSERT_TRUE(apply_response(d, r).empty());
    FourierInput f;
    f.points = 600;
    ASSERT_TRUE(apply_fourier(d, f).empty());
    ASSERT_TRUE(run_analysis(d).empty());
    ASSERT_TRUE(animation_start(d).empty());
    for (int k = 0; k < 10; ++k) ASSERT_FALSE(animation_tick(d).ended);
    const std::size_t np = std::size_t(d.periodCount);
    for (int panel = 2; panel <= 4; ++panel) {
        SCOPED_TRACE(panel);
        const std::vector<float>& rows = panel == 2 ? d.anim.acc : panel == 3 ? d.anim.vel : d.anim.disp;
        const float whole = *std::max_element(rows.begin() + std::ptrdiff_t(2 * np), rows.begin() + std::ptrdiff_t(3 * np));
        const float current = *std::max_element(rows.begin(), rows.begin() + std::ptrdiff_t(np));
        ASSERT_GT(whole, 1.5f * current);   // 0.1 s into a 6 s record
        EXPECT_EQ(spectrum_data_max(d, panel, true), whole);
        // Outside the animation: the first damping's spectrum.
        const std::vector<float>& response = panel == 2 ? d.response.acc : panel == 3 ? d.response.vel : d.response.disp;
        EXPECT_EQ(spectrum_data_max(d, panel, false), *std::max_element(response.begin(), response.begin() + std::ptrdiff_t(np)));
    }
}

TEST(SpecanAnimation, StopMotionSamplesAsSnapshotAndAsMean)
{
    // Two periods; the instantaneous rows (row 1) set by hand frame by frame.
    SpecanDoc d;
    d.periodCount = 2;
    d.stmCount = 2;
    d.anim.allocated = true;
    d.anim.periodCount = 2;
    d.anim.sampleCount = 2;
    for (auto* v : {&d.anim.disp, &d.anim.vel, &d.anim.acc, &d.anim.energy}) v->assign(6, 0.0f);
    for (auto* v : {&d.anim.stopDisp, &d.anim.stopVel, &d.anim.stopAcc, &d.anim.stopEnergy}) v->assign(14, 0.0f);
    auto frame = [&](double t, float value) {
        d.animTime = t;
        d.anim.acc[2] = value;
        d.anim.acc[3] = 2 * value;
        capture_stop_motion(d);
    };
    // Snapshot: sample 0 at 1 s, sample 1 at 2 s, one a frame.
    d.stmTimes = {1.0f, 2.0f};
    d.stmSmoothing = 0.0f;
    frame(0.5, 1.0f);
    EXPECT_EQ(d.stmTaken, 0);
    frame(1.0, 3.0f);
    frame(2.5, 7.0f);
    EXPECT_EQ(d.stmTaken, 2);
    EXPECT_FLOAT_EQ(d.anim.stopAcc[0], 3.0f);
    EXPECT_FLOAT_EQ(d.anim.stopAcc[1], 6.0f);
    EXPECT_FLOAT_EQ(d.anim.stopAcc[2], 7.0f);

    // Mean over 2 s from 5 s: the frames at 5, 6 and 7 s (7 is the first at
    // or after 5 + 2).
    for (auto* v : {&d.anim.stopDisp, &d.anim.stopVel, &d.anim.stopAcc, &d.anim.stopEnergy}) v->assign(14, 0.0f);
    d.stmAverageCount.fill(1.0f);
    d.stmTaken = 0;
    d.stmCount = d.anim.sampleCount = 1;
    d.stmTimes = {5.0f};
    d.stmSmoothing = 2.0f;
    frame(4.0, 100.0f);
    frame(5.0, 1.0f);
    frame(6.0, 2.0f);
    EXPECT_EQ(d.stmTaken, 0);
    frame(7.0, 6.0f);
    EXPECT_EQ(d.stmTaken, 1);
    EXPECT_FLOAT_EQ(d.anim.stopAcc[0], 3.0f);
    EXPECT_FLOAT_EQ(d.anim.stopAcc[1], 6.0f);
    frame(8.0, 50.0f);
    EXPECT_FLOAT_EQ(d.anim.stopAcc[0], 3.0f);
}
