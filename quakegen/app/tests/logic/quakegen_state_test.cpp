// The generator's command steps over its state: parameters per spectrum
// kind, refusals that change nothing, the clock seed, a fixed-seed
// generation to convergence, resampling against the straight line between
// samples, scaling, and the title line of the written file.
#include "quakegen/app/logic/quakegen_state.h"
#include "quakegen/app/logic/command_guard.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/testkit/testkit.h"
#include "quakegen/core/target_spectrum_file.h"
#include "quakegen/tests/sdof_reference.h"
#include "waves/wave_file.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace qg::app;

namespace {

// The code's damage-limit spectrum on 4096 samples, count first, a given seed.
ParameterInput code_damage_limit(int seed = 20240601)
{
    ParameterInput in;
    in.spectrumKind = 3;
    in.sizePriority = 0;
    in.count = 4096;
    in.seedMode = 1;
    in.seed = seed;
    in.iterationLimit = 60;
    return in;
}

bool power_of_two(int n) { return n > 0 && (n & (n - 1)) == 0; }

}  // namespace

TEST(Parameters, EachKindGivesItsQuantityAxisAndAPowerOfTwo)
{
    struct Case {
        int kind;
        int priority;
        int quantity;
        int axis_end;
    };
    const Case cases[] = {
        {0, 0, 2, 20}, {1, 0, 2, 20}, {2, 0, 2, 20}, {3, 1, 1, 22}, {4, 0, 2, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        QuakegenState s;
        ParameterInput in;
        in.spectrumKind = c.kind;
        in.sizePriority = c.priority;
        in.dt = 0.005f;
        in.dampingCorrection = 1;
        in.dampingPercent = 3.0f;
        ASSERT_EQ(ApplyParameters(s, in), nullptr);
        EXPECT_EQ(s.params.quantity, c.quantity);
        EXPECT_EQ(s.PeriodAxisEnd, c.axis_end);
        EXPECT_TRUE(power_of_two(s.params.NN)) << s.params.NN;
        EXPECT_EQ(s.NF, s.params.NN / 2 + 1);
        EXPECT_EQ(s.display.count, s.params.NN);
        EXPECT_GT(s.display.dt, 0.0f);
        EXPECT_FLOAT_EQ(s.params.damping, 0.03f);
        EXPECT_EQ(s.WorkflowStage, STAGE_PARAMETERS_SET);
        EXPECT_EQ(s.BaseWave.size(), std::size_t(s.params.NN));
        EXPECT_EQ(s.PassHistory.size(), 20u);
        EXPECT_EQ(s.graphValid[2], 1);
        EXPECT_EQ(s.graphValid[0], 0);
        // The envelope rises to 1 over the duration.
        EXPECT_NEAR(*std::max_element(s.EnvelopeCurve.begin(), s.EnvelopeCurve.begin() + 33), 1.0f, 1e-6);
    }
    // Time-step priority at 0.005 s: td / dt samples rounded to the array size.
    QuakegenState s;
    ParameterInput in;
    in.spectrumKind = 3;
    in.sizePriority = 1;
    in.dt = 0.005f;
    ASSERT_EQ(ApplyParameters(s, in), nullptr);
    EXPECT_FLOAT_EQ(s.display.dt, 0.005f);
    EXPECT_NEAR(s.display.duration, s.params.NN * 0.005f, 1e-3);
}

TEST(Parameters, RefusalsChangeNothing)
{
    QuakegenState s;
    ASSERT_EQ(ApplyParameters(s, code_damage_limit()), nullptr);
    ASSERT_GT(RunGeneration(s, 20240601), 0);
    const std::vector<float> wave = s.BaseWave;
    const float dt = s.display.dt;

    struct Case {
        ParameterInput in;
        std::string message;
    };
    ParameterInput zero = code_damage_limit();
    zero.iterationLimit = 0;
    ParameterInput arbitrary = code_damage_limit();
    arbitrary.spectrumKind = 5;   // and no target spectrum ever read
    ParameterInput record = code_damage_limit();
    record.phaseMethod = 2;   // a record that does not exist
    const Case cases[] = {
        {zero, "エラー：収束最大回数は１以上を入力して下さい"},
        {arbitrary, "エラー：任意スペクトルのファイルを選択して下さい"},
        {record, "エラー：　ファイルが開けません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const char* m = ApplyParameters(s, c.in, "no-such-record.dat");
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(std::string(m), c.message);
        EXPECT_EQ(s.WorkflowStage, STAGE_WAVE_EXISTS);
        EXPECT_TRUE(s.waveReady);
        EXPECT_EQ(s.BaseWave, wave);
        EXPECT_EQ(s.display.dt, dt);
    }
}

TEST(Parameters, AStepTheValueCapWouldCutIsRefused)
{
    QuakegenState s;
    ASSERT_EQ(ApplyParameters(s, code_damage_limit()), nullptr);
    struct Case {
        int priority;
        float dt;
        int count;
        bool refused;
    };
    // The code's damage-limit wave lasts 60 s; the cap is 131072 values.
    const Case cases[] = {
        {1, 1e-6f, 4096, true},      // 6e7 values: 0.131 s would remain
        {1, 0.0004f, 4096, true},    // 150000 values
        {1, 0.0005f, 4096, false},   // 120000 values fit
        {2, 0.01f, 200000, true},    // the count itself beyond the cap
        {2, 0.01f, 131072, false},
        {0, 1e-6f, 4096, false},     // the count first keeps the duration
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.priority << " " << c.dt << " " << c.count);
        ParameterInput in = code_damage_limit();
        in.sizePriority = c.priority;
        in.dt = c.dt;
        in.count = c.count;
        const char* m = duration_cut_refusal(c.priority, 60.0f, c.dt, c.count);
        EXPECT_EQ(m != nullptr, c.refused);
        if (!c.refused) continue;
        const std::string text = m;
        EXPECT_NE(text.find("131072"), std::string::npos);
        QuakegenState t;
        ASSERT_EQ(ApplyParameters(t, code_damage_limit()), nullptr);
        const char* r = ApplyParameters(t, in);
        ASSERT_NE(r, nullptr);
        // A step below the dialog's range is refused as such first.
        EXPECT_EQ(std::string(r), c.dt < PARAMETER_STEP_MIN ? std::string(MSG_FIELD_STEP) : text);
        EXPECT_EQ(t.params.NN, 4096);   // the earlier parameters stay
    }
    const std::string tiny = duration_cut_refusal(1, 60.0f, 1e-6f, 0);
    EXPECT_NE(tiny.find("60秒"), std::string::npos);
    EXPECT_NE(tiny.find("0.131072秒"), std::string::npos);
}

TEST(Generation, SeedIsTheSecondOfTheDay)
{
    EXPECT_EQ(seed_of_time(10, 20, 30), 37230);
    EXPECT_EQ(seed_of_time(0, 0, 0), 0);
    EXPECT_EQ(seed_of_time(23, 59, 59), 86399);
    EXPECT_NE(seed_of_time(10, 20, 30), seed_of_time(10, 21, 29));   // equal sums of h + m + s
    int seed = -1;
    RANDOM_SEED_FROM_TIME(seed);
    EXPECT_GE(seed, 0);
    EXPECT_LT(seed, 86400);
}

TEST(Generation, FixedSeedConvergesAndRepeats)
{
    QuakegenState s;
    ASSERT_EQ(ApplyParameters(s, code_damage_limit()), nullptr);
    int repaints = 0;
    const int passes = RunGeneration(s, 20240601, [&] {
        ++repaints;
        EXPECT_EQ(s.WorkflowStage, STAGE_WAVE_EXISTS);
        EXPECT_EQ(s.display.passCount, repaints);
    });
    ASSERT_GT(passes, 0);
    EXPECT_EQ(repaints, passes);
    EXPECT_LT(passes, 60);
    EXPECT_EQ(s.display.status, std::string("収束　"));
    EXPECT_GE(s.FitMeasures[0], 0.85f);
    EXPECT_TRUE(s.waveReady);
    float peak = 0;
    for (float v : s.BaseWave) peak = std::max(peak, std::abs(v));
    EXPECT_FLOAT_EQ(s.display.amax, peak);
    EXPECT_EQ(s.FitMeasures[1], s.PassHistory[std::size_t(passes - 1)]);

    QuakegenState again;
    ASSERT_EQ(ApplyParameters(again, code_damage_limit()), nullptr);
    EXPECT_EQ(RunGeneration(again, 20240601), passes);
    EXPECT_EQ(again.BaseWave, s.BaseWave);

    // Too few passes: the limit ends it, not converged, the wave still ready.
    ParameterInput two = code_damage_limit();
    two.iterationLimit = 2;
    QuakegenState short_run;
    ASSERT_EQ(ApplyParameters(short_run, two), nullptr);
    EXPECT_EQ(RunGeneration(short_run, 20240601), 2);
    EXPECT_EQ(short_run.display.status, std::string("未収束"));
    EXPECT_EQ(short_run.display.passCount, 2);
    EXPECT_TRUE(short_run.waveReady);
}

TEST(Generation, StopEndsAfterTheCurrentPassWithItsWave)
{
    // Stopped after the second pass: the same wave as a limit of two.
    ParameterInput in = code_damage_limit();
    QuakegenState stopped;
    ASSERT_EQ(ApplyParameters(stopped, in), nullptr);
    int asked = 0;
    EXPECT_EQ(RunGeneration(stopped, 20240601, {}, [&] { return ++asked == 2; }), 2);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(stopped.waveReady);
    EXPECT_EQ(stopped.display.passCount, 2);
    EXPECT_EQ(stopped.display.status, std::string(MSG_NOT_CONVERGED));

    in.iterationLimit = 2;
    QuakegenState limited;
    ASSERT_EQ(ApplyParameters(limited, in), nullptr);
    ASSERT_EQ(RunGeneration(limited, 20240601), 2);
    EXPECT_EQ(stopped.BaseWave, limited.BaseWave);
    EXPECT_EQ(stopped.FitMeasures, limited.FitMeasures);
}

TEST(Output, ResamplingFollowsTheStraightLineBetweenSamples)
{
    // A source of 8 samples at 0.01 s; the reference interpolates by hand.
    const std::vector<float> src{0, 10, -20, 30, 5, -5, 40, 8};
    auto line = [&](double t) {
        const double r = t / 0.01;
        const int k = int(std::floor(r + 1e-9));
        if (k >= int(src.size()) - 1) return std::abs(r - (src.size() - 1)) < 1e-6 ? double(src.back()) : 0.0;
        return src[std::size_t(k)] + (src[std::size_t(k + 1)] - src[std::size_t(k)]) * (r - k);
    };
    struct Case {
        float step;
        int count;
    };
    const Case cases[] = {
        {0.01f, 8},    // its own step: every sample, the last one included
        {0.02f, 4},    // every second sample
        {0.005f, 15},  // the means of neighbours between
        {0.01f, 12},   // beyond the end: zeros
        {0.003f, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        std::vector<float> out(std::size_t(c.count) + 1, -1.0f);
        RESAMPLE_WAVE(out, c.count, c.step, src, int(src.size()), 0.01f, 0, 0.0f);
        for (int j = 0; j < c.count; ++j) EXPECT_NEAR(out[std::size_t(j)], line(j * double(c.step)), 1e-4) << j;
    }
    std::vector<float> out(9);
    RESAMPLE_WAVE(out, 8, 0.01f, src, 8, 0.01f, 1, 300.0f);
    float peak = 0;
    for (int j = 0; j < 8; ++j) peak = std::max(peak, std::abs(out[std::size_t(j)]));
    EXPECT_FLOAT_EQ(peak, 300.0f);
    EXPECT_FLOAT_EQ(out[6], 300.0f);   // 40 was the peak
    EXPECT_FLOAT_EQ(out[1], 75.0f);

    std::vector<float> zeros(4, 0.0f);
    SCALE_TO_MAX(zeros, 4, 300.0f);
    EXPECT_EQ(zeros, std::vector<float>(4, 0.0f));
}

TEST(Output, OnlyAWaveOfThePresentParametersIsWritten)
{
    QuakegenState s;
    OutputInput o;
    o.outputStep = 0.01f;
    o.outputCount = 100;
    std::vector<float> out;
    EXPECT_EQ(std::string(PrepareOutput(s, o, out)), "エラー：模擬地震波の計算を先に行って下さい");
    ASSERT_EQ(ApplyParameters(s, code_damage_limit()), nullptr);
    ASSERT_GT(RunGeneration(s, 20240601), 0);
    // 60 s over 4096 samples, 0.0146484375 s, has no four-decimal form in
    // the file: refused; the defaults take 0.0146 s over the same 60 s.
    o.outputStep = s.display.dt;
    o.outputCount = s.params.NN;
    EXPECT_EQ(PrepareOutput(s, o, out), MSG_OUTPUT_STEP);
    const OutputDefaults file = default_output(s);
    EXPECT_EQ(file.step, 0.0146f);
    EXPECT_EQ(file.count, 4109);   // 60 s / 0.0146 s, whole steps
    o.outputStep = file.step;
    o.outputCount = file.count;
    ASSERT_EQ(PrepareOutput(s, o, out), nullptr);
    ASSERT_EQ(out.size(), std::size_t(file.count));
    EXPECT_EQ(out[0], s.BaseWave[0]);
    EXPECT_EQ(s.outputCount, file.count);
    o.waveChoice = 1;
    EXPECT_EQ(std::string(PrepareOutput(s, o, out)), "エラー：地盤の増幅計算を先に行って下さい");
    o.waveChoice = 0;
    o.outputCount = 0;
    EXPECT_NE(PrepareOutput(s, o, out), nullptr);
    // New parameters: the earlier wave is withdrawn.
    ASSERT_EQ(ApplyParameters(s, code_damage_limit()), nullptr);
    o.outputCount = 100;
    EXPECT_EQ(std::string(PrepareOutput(s, o, out)), "エラー：模擬地震波の計算を先に行って下さい");
}

TEST(Output, TitleLineStaysOneLine)
{
    EXPECT_EQ(output_title("ABC"), "ABC");
    EXPECT_EQ(output_title("first\r\nsecond"), "first  second");
    EXPECT_EQ(output_title(std::string(120, 'x')).size(), 100u);
    // 99 ASCII bytes and a double-byte character: the character is not split.
    const std::string cut = output_title(std::string(99, 'a') + "波");
    EXPECT_EQ(cut.size(), 99u);
}

TEST(Paths, EmptyOrBlankPathsAreRefused)
{
    EXPECT_EQ(std::string(chosen_path_refusal("")), " エラー：ファイル名が入っていません ");
    EXPECT_EQ(std::string(chosen_path_refusal("/tmp/my waves/a.dat")), " エラー!!. ");
    EXPECT_EQ(chosen_path_refusal("/tmp/waves/a.dat"), nullptr);
}

// An arbitrary acceleration spectrum from its file, straight in log–log
// between its points (written here as the target), with a 60 s envelope
// long enough for periods up to 10 s: the file's quantity, envelope times
// and period axis reach the parameters, and the fitted wave's response,
// integrated by the independent Newmark reference, stays near the table.
TEST(Parameters, ArbitrarySpectrumFromItsFileIsFitted)
{
    const std::string path = (testkit::scratch() / "target.dat").string();
    const float periods[] = {0.05f, 0.16f, 0.64f, 2.0f, 5.0f}, values[] = {200.0f, 400.0f, 400.0f, 128.0f, 51.2f};
    int status = -1;
    qg::WRITE_TARGET_SPECTRUM(status, path, int(path.size()), 1, 5, Vec1<const float>(values, 5),
                              Vec1<const float>(periods, 5), "", "site", 5.0f, 25.0f, 60.0f);
    ASSERT_EQ(status, 0);
    const auto target = [&](double T) {
        if (T <= periods[0]) return double(values[0]);
        for (int i = 1; i < 5; ++i)
            if (T <= periods[i]) {
                const double u = std::log(T / periods[i - 1]) / std::log(double(periods[i]) / periods[i - 1]);
                return values[i - 1] * std::pow(double(values[i]) / values[i - 1], u);
            }
        return double(values[4]);
    };

    ArbitrarySpectrum spectrum;
    ASSERT_EQ(ReadTargetSpectrum(spectrum, path), nullptr);
    EXPECT_EQ(spectrum.lastPeriod, 5.0f);
    QuakegenState s;
    ParameterInput in = code_damage_limit();
    in.spectrumKind = 5;
    ASSERT_EQ(ApplyParameters(s, in, {}, &spectrum), nullptr);
    EXPECT_EQ(s.params.quantity, 1);
    EXPECT_EQ(s.PeriodAxisEnd, 22);   // the last period is beyond 2 s
    EXPECT_EQ(s.EnvelopeTimes[0], 5.0f);
    EXPECT_EQ(s.EnvelopeTimes[1], 25.0f);
    EXPECT_EQ(s.EnvelopeTimes[2], 60.0f);
    EXPECT_NEAR(s.display.dt, 60.0f / 4096, 1e-7f);   // count first
    ASSERT_TRUE(s.arbitrary.held());

    ASSERT_GT(RunGeneration(s, 20240601), 0);
    EXPECT_EQ(s.display.status, MSG_CONVERGED);
    EXPECT_GE(s.FitMeasures[0], 0.85f);
    for (double T : {0.1, 0.3, 0.64, 1.0, 2.0, 4.0}) {
        const double ratio = target(T) / qg::testref::newmark_sa(s.BaseWave, s.display.dt, T, 0.05, 20);
        EXPECT_GT(ratio, 0.8) << T;
        EXPECT_LT(ratio, 1.25) << T;
    }

    // New parameters of kind 5 without a file keep the spectrum read before.
    ASSERT_EQ(ApplyParameters(s, in), nullptr);
    EXPECT_EQ(s.arbitrary.values[3], 128.0f);
    // A file that cannot be read changes nothing.
    std::ofstream(path) << "t\n\n 2 1 0 0 0\n 0.5 100\n";
    ArbitrarySpectrum unread = spectrum;
    EXPECT_STREQ(ReadTargetSpectrum(unread, path), "エラー：　ファイルが開けません");
    EXPECT_EQ(unread.values, spectrum.values);
}

// A ramp added(k) = k − 1 at 0.01 s is its own straight line, so the
// superposed value at τ is exactly τ/0.01 before scaling: output value i
// receives peak·τ_i/τ_max with τ_i = (i − b + 1)·outputStep.
TEST(Output, SuperpositionOfARampScaledToItsPeak)
{
    std::vector<float> ramp(50);
    for (int k = 0; k < 50; ++k) ramp[std::size_t(k)] = float(k);
    struct Case {
        float start, step;
        int count;
        int b;   // the first output value that receives it (1-based)
    };
    const Case cases[] = {
        {0.0f, 0.01f, 20, 1},     // start 0: the first value takes the wave one step in
        {0.05f, 0.02f, 20, 3},    // 0.05/0.02 = 2.5: the sample before the start
        {0.1f, 0.005f, 30, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        std::vector<float> out(std::size_t(c.count), 1.0f);
        SUPERPOSE_WAVE(out, c.count, c.step, ramp, 50, 0.01f, c.start, 80.0f);
        double tmax = 0;
        for (int i = c.b; i <= c.count; ++i) {
            const double tau = (i - c.b + 1) * double(c.step);
            if (tau / 0.01 < 49) tmax = std::max(tmax, tau);
        }
        for (int i = 1; i <= c.count; ++i) {
            const double tau = (i - c.b + 1) * double(c.step);
            const double want = i < c.b || tau / 0.01 >= 49 ? 1.0 : 1.0 + 80.0 * tau / tmax;
            EXPECT_NEAR(out[std::size_t(i - 1)], want, 1e-3) << i;
        }
    }
    // A start at the end of the output adds nothing.
    std::vector<float> out(20, 1.0f);
    SUPERPOSE_WAVE(out, 20, 0.01f, ramp, 50, 0.01f, 0.2f, 80.0f);
    EXPECT_EQ(out, std::vector<float>(20, 1.0f));
}

TEST(Output, SuperpositionChecksAndFile)
{
    OutputInput o;
    o.outputStep = 0.01f;
    o.outputCount = 1000;
    o.superpose = 1;
    o.superposePeak = 50.0f;
    o.superposeStart = 2.0f;
    o.superposeShownName = "added.dat";
    struct Case {
        const char* what;
        std::function<void(OutputInput&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"usable", [](OutputInput&) {}, nullptr},
        {"no peak", [](OutputInput& i) { i.superposePeak = 0.0f; }, "エラー：追加用の地震波の最大加速度が設定されていません。"},
        {"negative start", [](OutputInput& i) { i.superposeStart = -0.1f; }, "エラー：追加用の地震波の初期時間が負になっています。"},
        {"start at the end", [](OutputInput& i) { i.superposeStart = 10.0f; }, nullptr},
        {"start beyond the end", [](OutputInput& i) { i.superposeStart = 10.5f; },
         "エラー：追加用の地震波の初期時間が出力時間より大きくなっています。"},
        {"no file", [](OutputInput& i) { i.superposeShownName.clear(); }, "エラー：追加用の地震波のファイル名が設定されていません。"},
        {"peak checked first", [](OutputInput& i) { i.superposePeak = -1.0f; i.superposeStart = -1.0f; },
         "エラー：追加用の地震波の最大加速度が設定されていません。"},
        {"not chosen", [](OutputInput& i) { i.superpose = 0; i.superposePeak = 0.0f; }, nullptr},
    };
    for (const Case& c : cases) {
        OutputInput in = o;
        c.change(in);
        const char* m = superpose_refusal(in);
        EXPECT_EQ(std::string(m ? m : ""), std::string(c.message ? c.message : "")) << c.what;
    }

    // The file's values scaled to the peak; a broken file changes nothing.
    // The wave routines take names of at most 100 characters: the file is
    // named in its folder.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(testkit::scratch());
    const std::string path = "added.dat";
    const std::vector<float> w{0.0f, 2.0f, -4.0f, 1.0f};
    qg::WRITE_WAVE_FILE(path, int(path.size()), 4, 0.02f, Vec1<const float>(w), "added");
    int mode = 1, n = 0;
    float step = 0.0f;
    std::vector<float> values;
    READ_SUPERPOSE_WAVE(mode, path, int(path.size()), n, values, step, 50.0f);
    ASSERT_EQ(mode, 0);
    EXPECT_EQ(n, 4);
    EXPECT_FLOAT_EQ(step, 0.02f);
    EXPECT_EQ(values, (std::vector<float>{0.0f, 25.0f, -50.0f, 12.5f}));
    std::ofstream(path) << "added\n    4  0.02\n 1.0 2.0\n";
    mode = 1;
    READ_SUPERPOSE_WAVE(mode, path, int(path.size()), n, values, step, 50.0f);
    EXPECT_EQ(mode, -1);
    EXPECT_EQ(values[2], -50.0f);

    // Through the output of a generated wave: the broken file writes nothing.
    QuakegenState s;
    ASSERT_EQ(ApplyParameters(s, code_damage_limit()), nullptr);
    ASSERT_GT(RunGeneration(s, 20240601), 0);
    o.outputStep = default_output(s).step;
    o.outputCount = default_output(s).count;
    o.superposePath = path;
    std::vector<float> out{7.0f};
    EXPECT_STREQ(PrepareOutput(s, o, out), "エラー：重ね合わせよう地震波ファイルが開けません");
    EXPECT_EQ(out, std::vector<float>{7.0f});
    std::filesystem::current_path(before);
}

namespace {

// A target of 3e38 gal, finite as any file may hold it, overflows the
// fitting pass: the wave becomes NaN on the first pass.
ArbitrarySpectrum overflowing_target()
{
    ArbitrarySpectrum t;
    t.quantity = 1;
    t.periods = {0.05f, 0.5f, 5.0f};
    t.values = {3e38f, 3e38f, 3e38f};
    t.firstPeriod = 0.05f;
    t.lastPeriod = 5.0f;
    t.times = {5.0f, 25.0f, 60.0f};
    return t;
}

}  // namespace

TEST(Generation, DivergingPassStopsAndKeepsTheLastWholeWave)
{
    // Diverging on the first pass: nothing generated, nothing to write.
    {
        QuakegenState s;
        ParameterInput in = code_damage_limit();
        in.spectrumKind = 5;
        in.count = 1024;
        const ArbitrarySpectrum target = overflowing_target();
        ASSERT_EQ(ApplyParameters(s, in, {}, &target), nullptr);
        int passes = 0;
        EXPECT_EQ(RunGeneration(s, 20240601, [&] { ++passes; }), -2);
        EXPECT_EQ(passes, 0);
        EXPECT_FALSE(s.waveReady);
        EXPECT_EQ(s.WorkflowStage, STAGE_PARAMETERS_SET);
        EXPECT_EQ(s.display.passCount, 0);
        EXPECT_TRUE(std::all_of(s.BaseWave.begin(), s.BaseWave.end(), [](float v) { return v == 0.0f; }));
        EXPECT_EQ(guard_command(ID_WAVE_OUTPUT, s).message, MSG_WAVE_FIRST);
    }
    // Diverging after whole passes: the last of them stays, ready to write.
    QuakegenState s;
    ParameterInput in = code_damage_limit();
    in.iterationLimit = 3;
    ASSERT_EQ(ApplyParameters(s, in), nullptr);
    ASSERT_EQ(RunGeneration(s, 20240601), 3);
    const std::vector<float> wave = s.BaseWave;
    const float amax = s.display.amax;
    EXPECT_TRUE(std::isfinite(amax));
    ASSERT_EQ(RunGeneration(s, 20240601), 3);   // the same seed repeats the run
    EXPECT_EQ(s.BaseWave, wave);

    QuakegenState two_passes;
    in.iterationLimit = 2;
    ASSERT_EQ(ApplyParameters(two_passes, in), nullptr);
    ASSERT_EQ(RunGeneration(two_passes, 20240601), 2);
    in.iterationLimit = 3;
    QuakegenState d;
    ASSERT_EQ(ApplyParameters(d, in), nullptr);
    // The third pass is spoilt by a NaN in the target it fits to.
    int seen = 0;
    EXPECT_EQ(RunGeneration(d, 20240601, [&] {
                  if (++seen == 2) std::fill(d.FitSpectrumB.begin(), d.FitSpectrumB.end(), std::nanf(""));
              }),
              -2);
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(d.waveReady);
    EXPECT_EQ(d.display.passCount, 2);
    EXPECT_EQ(d.BaseWave, two_passes.BaseWave);
    EXPECT_EQ(d.display.amax, two_passes.display.amax);
}
