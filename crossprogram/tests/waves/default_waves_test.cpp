// The wave files the suite's wave tools write at their settings as they
// come, read by every program that takes a wave file: Quakegen's default
// generation through its own commands and dialogs, Sinegen's default sine wave,
// Recconv's conversion of a K-NET record through its own dialog, and the
// longest wave the readers take (131,072 values, the generator's largest
// array), each read by Quakegen's wave input, Specan's wave input, the
// reporter's wave and spectrum report, the presenters' wave windows, the
// dynamic solver and the console time-history solver, with the count, the
// time step and the values that were written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "consolesolvers/common/casefiles.h"
#include "consolesolvers/stepsolve/dynamic_load.h"
#include "consolesolvers/stepsolve/dynamic_model.h"
#include "display/tests/display_fixture.h"
#include "display/wave_input.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"
#include "quakegen/app/logic/command_guard.h"
#include "quakegen/app/logic/quakegen_state.h"
#include "quakegen/app/ui/quakegen_view.h"
#include "reportgen/core/waves.h"
#include "specan/app/logic/specan_doc.h"
#include "structure/casefiles/case_files.h"
#include "structure/model/dynamic_loads.h"
#include "structure/tests/model/model_fixture.h"
#include "waves/wave_file.h"
#include "wavetools/recconv/ui/recconv_dialog.h"
#include "wavetools/sinegen/logic/sine_wave.h"

namespace {

namespace fs = std::filesystem;

// A wave as its writer meant it: the count, the step and the values.
struct Written {
    std::string what, name;
    int N = 0;
    float dt = 0.0f;
    std::vector<float> values;
};

// Quakegen through its own commands at its dialogs' values as they open
// (the code spectrum's damage limit at 0.005 s; a fixed seed for the
// clock's): the parameters, the generation, the output.
Written quakegen_default(const fs::path& dir)
{
    qg::app::QuakegenView view;
    ui::ScriptedAsker asker;
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(1077);   // 種入力
        d.set_text(1078, "20240601");
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    view.commands().run(qg::app::ID_PARAMETER_SETTING);
    view.commands().run(qg::app::ID_GENERATION_START);
    view.wait_generation();
    EXPECT_TRUE(view.state().waveReady);
    Written w{"Quakegen's default wave", "quakegen.dat", 0, 0.0f, {}};
    asker.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);
        return ui::IDOK;
    });
    asker.answer_file((dir / w.name).string());
    view.commands().run(qg::app::ID_WAVE_OUTPUT);
    EXPECT_TRUE(asker.messages().empty());
    const qg::app::OutputInput& out = view.output_values().in;
    w.N = out.outputCount;
    w.dt = out.outputStep;
    EXPECT_EQ(qg::app::PrepareOutput(view.state(), out, w.values), nullptr);
    return w;
}

Written sinegen_default(const fs::path& dir)
{
    const sg::SineParameters p;
    sg::SineWave wave;
    Written w{"Sinegen's default wave", "sinegen.dat", 0, 0.0f, {}};
    EXPECT_EQ(sg::WriteSineWaveFile(p, (dir / w.name).string(), wave), 0);
    w.N = wave.N;
    w.dt = float(p.dt);
    for (double v : wave.values) w.values.push_back(float(v));
    return w;
}

// A K-NET record of 3000 counts at 100 Hz, converted by Recconv's dialog at
// its own settings (the K-NET kind, its scale, the mean removed, the whole
// record) with the count and step of the record typed in.
Written recconv_default(const fs::path& dir)
{
    const std::string record = (dir / "station.knt").string();
    std::vector<double> counts(3000);
    {
        std::ofstream f(record, std::ios::binary);
        for (int h = 1; h <= 17; ++h) f << "Header line " << h << "\r\n";
        for (int i = 0; i < 3000; ++i) {
            counts[std::size_t(i)] = std::round(4000.0 * std::sin(0.02 * i) * std::exp(-0.001 * i));
            f << counts[std::size_t(i)] << ((i + 1) % 8 == 0 ? "\r\n" : " ");
        }
    }
    Written w{"Recconv's conversion", "recconv.dat", 3000, 0.01f, {}};
    ui::ScriptedAsker asker;
    asker.answer_file(record);
    asker.answer_file((dir / w.name).string());
    asker.answer(ui::IDOK);   // written
    asker.answer_dialog([](ui::Dialog& d) {
        d.set_text(rc::RC_COUNT, "3000");
        d.set_text(rc::RC_STEP, "0.01");
        d.press(rc::RC_INPUT);
        d.press(rc::RC_OUTPUT);
        d.press(ui::IDCANCEL);
        return ui::IDCANCEL;
    });
    rc::RecconvDialog dialog;
    dialog.do_modal();
    double mean = 0.0;
    for (double c : counts) mean += c * rc::KNET_SCALE;
    mean /= double(counts.size());
    double peak = 0.0;
    for (double c : counts) {
        w.values.push_back(float(c * rc::KNET_SCALE - mean));
        peak = std::max(peak, std::abs(double(w.values.back())));
    }
    // Written, with the count, the window and the peak of what was written.
    EXPECT_EQ(asker.messages().size(), 1u);
    const std::string said = asker.messages().empty() ? std::string() : asker.messages()[0];
    const std::string head = "正常に出力しました\n出力した加速度 3000 個（0〜30 秒）、最大加速度 ";
    EXPECT_EQ(said.rfind(head, 0), 0u) << said;
    if (said.size() > head.size()) {
        EXPECT_NEAR(std::atof(said.c_str() + head.size()), peak, 1e-5 * peak) << said;
    }
    return w;
}

// The longest wave the readers take, written by the generator's writer.
Written longest(const fs::path& dir)
{
    Written w{"the longest wave", "longest.dat", qg::WAVE_LONGEST, 0.01f, {}};
    for (int i = 0; i < w.N; ++i) w.values.push_back(float(150.0 * std::sin(0.0123 * i) * std::cos(0.0007 * i)));
    const std::string path = (dir / w.name).string();
    qg::WRITE_WAVE_FILE(path, int(path.size()), w.N, w.dt, Vec1<const float>(w.values), "longest");
    return w;
}

float peak_of(const std::vector<float>& v)
{
    float m = 0.0f;
    for (float x : v) m = std::max(m, std::fabs(x));
    return m;
}

}  // namespace

TEST(DefaultWaves, EveryProgramThatTakesAWaveReadsWhatTheToolsWrite)
{
    // A folder of a short name: the wave readers take whole paths of at
    // most 100 characters, which the test's own name would nearly fill.
    const testkit::TempDir folder(testkit::reachable_base(), "waves");
    const fs::path dir = folder.path();
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    const std::vector<Written> waves = {quakegen_default(dir), sinegen_default(dir), recconv_default(dir), longest(dir)};
    for (const Written& w : waves) {
        SCOPED_TRACE(w.what);
        ASSERT_GT(w.N, 1000);
        ASSERT_EQ(w.values.size(), std::size_t(w.N));
        const float peak = peak_of(w.values);
        ASSERT_GT(peak, 0.0f);
        const double tolerance = 1e-5 * peak;   // seven digits in the files at least
        const std::string path = (dir / w.name).string();

        // Quakegen's wave input: the count rounded up to its array size.
        qg::app::QuakegenState q;
        ASSERT_EQ(qg::app::ReadBaseWave(q, path), "");
        EXPECT_EQ(q.display.dt, w.dt);
        EXPECT_GE(q.params.NN, w.N);
        for (int i = 0; i < w.N; i += 211) EXPECT_NEAR(q.BaseWave[std::size_t(i)], w.values[std::size_t(i)], tolerance) << i;

        // Specan's wave input.
        sa::app::SpecanDoc s;
        EXPECT_EQ(sa::app::load_wave(s, path, w.name), "");
        EXPECT_EQ(s.pointCount, w.N);
        EXPECT_EQ(s.timeStep, w.dt);
        for (int i = 0; i < w.N; i += 211) EXPECT_NEAR(s.wave.acc[std::size_t(i)], w.values[std::size_t(i)], tolerance) << i;
        fs::current_path(dir);

        // The reporter's input wave and its response spectrum.
        const std::string handoff = dfix::write_case(dir, "Waves", {{"xeathf", w.name.c_str()}});
        const dyn::disp::DisplayCase c = dfix::load_case(handoff);
        int N = 0, status = -1;
        float dt = 0.0f;
        std::string name;
        rg::READ_INPUT_WAVE_HEADER_REPORT(c, 1, N, dt, {1, 0, 0}, status, name);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(N, w.N);
        EXPECT_EQ(dt, w.dt);
        std::vector<double> unit(std::size_t(w.N));
        int code = -1;
        rg::READ_INPUT_WAVE_REPORT(c, status, 1, unit, 0, dt, code);
        EXPECT_EQ(status, 0);
        for (int i = 0; i < w.N; i += 211) EXPECT_NEAR(unit[std::size_t(i)], w.values[std::size_t(i)] / peak, 1e-5) << i;
        std::vector<double> T, f, Sa, Sv, Sd;
        rg::REPORT_RESPONSE_SPECTRUM(0.05, unit, dt, N, 0.1, 5.0, T, f, Sa, Sv, Sd, status);
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(std::all_of(Sa.begin(), Sa.end(), [](double v) { return std::isfinite(v) && v > 0.0; }));

        // The presenters' wave windows.
        int n = 0;
        std::string title;
        dyn::disp::READ_WAVE_HEADER(c, 1, n, dt, {1, 0, 0}, status, title);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(n, w.N);
        std::vector<float> shown(std::size_t(w.N));
        int open_error = -1;
        dyn::disp::READ_WAVE_NORMALISED(c, status, 1, Vec1<float>(shown), w.N, 0, dt, open_error);
        EXPECT_EQ(status, 0);
        for (int i = 0; i < w.N; i += 211) EXPECT_NEAR(shown[std::size_t(i)], w.values[std::size_t(i)] / peak, 1e-5) << i;

        // The dynamic solver's ground motion, scaled to 300 gal.
        mfix::use_case(dir, {{dyn::KIND_XEATHF, w.name.c_str()}});
        dyn::DynamicLoadRecord d;
        d.load_d(1) = 1;
        d.amp_load_d(1) = 300.0;
        int error = -1;
        dyn::READ_EARTHQUAKE_WAVES(1, Mat1<double>(), d, error);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(d.n_load_dynamic, w.N);
        EXPECT_NEAR(d.dt_load_dynamic(1), w.dt, 1e-7);
        if (error == 0 && d.n_load_dynamic == w.N) {
            Matrix1<double> table(3, w.N, 0.0);
            dyn::READ_EARTHQUAKE_WAVES(2, table.view(), d, error);
            EXPECT_EQ(error, 0);
            for (int k = 1; k <= w.N; k += 211)
                EXPECT_NEAR(table(1, k), 300.0 * w.values[std::size_t(k - 1)] / peak, 1e-3) << k;
        }

        // The console time-history solver's ground motion, scaled to 100 gal.
        con::CaseFiles.reset();
        con::CaseFiles.kind(57).name = text::fixed(w.name, 50);
        con::CaseFiles.kind(57).input_flag = 1;
        con::CaseFiles.kind(57).output_flag = 1;
        con::DynamicModel m;
        con::DynamicLoadRecord r;
        r.load_d = {1, 0, 0};
        r.amp_load_d = {100.0, 0.0, 0.0};
        int fail = -1;
        con::READ_EARTHQUAKE_WAVES_CON(1, m, r, fail);
        EXPECT_EQ(fail, 0);
        EXPECT_EQ(r.n_load_dynamic, w.N);
        if (fail == 0 && r.n_load_dynamic == w.N) {
            m.load_dynamic.assign(3 * std::size_t(w.N), 0.0);
            con::READ_EARTHQUAKE_WAVES_CON(2, m, r, fail);
            EXPECT_EQ(fail, 0);
            for (int k = 1; k <= w.N; k += 211)
                EXPECT_NEAR(m.waves(w.N)(1, k), 100.0 * w.values[std::size_t(k - 1)] / peak, 1e-3) << k;
        }
        con::CaseFiles.reset();
        recio::close_all();
    }
    fs::current_path(before);
}
