// A wave the generator program fits and writes, resampled to the solvers'
// step and scaled to a design peak, reaches the other programs as written:
// the display's wave windows read it normalised to its peak, the dynamic
// solver's ground motion scaled to its own amplitude.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "display/tests/display_fixture.h"
#include "display/wave_input.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "quakegen/app/logic/quakegen_state.h"
#include "structure/casefiles/case_files.h"
#include "structure/model/dynamic_loads.h"
#include "structure/tests/model/model_fixture.h"
#include "waves/wave_file.h"

namespace {

namespace fs = std::filesystem;

constexpr float STEP = 0.01f;     // the solvers' step
constexpr float PEAK = 300.0f;    // the design peak [gal]

// Both tests compare what a reader returns with wave, which keeps the samples handed to the
// writer. The working folder is switched to the scratch folder because the file is written under a
// bare name, and before restores it. A failed ASSERT in SetUp skips the test body, but TearDown
// still runs.
struct FittedWave : testing::Test {
    fs::path dir = testkit::scratch();
    fs::path before = fs::current_path();
    std::vector<float> wave;
    void SetUp() override
    {
        fs::current_path(dir);
        qg::app::QuakegenState s;
        qg::app::ParameterInput in;
        in.spectrumKind = 3;
        in.sizePriority = 0;
        in.count = 4096;
        in.seedMode = 1;
        in.seed = 20240601;
        in.iterationLimit = 60;
        ASSERT_EQ(qg::app::ApplyParameters(s, in), nullptr);
        ASSERT_GT(qg::app::RunGeneration(s, in.seed), 0);
        qg::app::OutputInput o;
        o.outputStep = STEP;
        // Keeps the duration while changing the step, truncated to whole samples: 4096 samples at
        // 0.02 s would become about 8192 at 0.01 s.
        o.outputCount = int(s.params.NN * s.display.dt / STEP);
        o.adjust = 1;
        o.targetPeak = PEAK;
        o.comment = "fitted wave\r\nseed 20240601";
        ASSERT_EQ(qg::app::PrepareOutput(s, o, wave), nullptr);
        const std::string name = "qgfit.dat";
        qg::WRITE_WAVE_FILE(name, int(name.size()), o.outputCount, STEP, Vec1<const float>(wave),
                            qg::app::output_title(o.comment));
    }
    void TearDown() override
    {
        // Closes record files still open, even after an ASSERT ended the test early, before the
        // folder changes back.
        recio::close_all();
        fs::current_path(before);
    }
};

}  // namespace

TEST_F(FittedWave, DisplayReadsItNormalisedToItsPeak)
{
    float peak = 0;
    for (float v : wave) peak = std::max(peak, std::abs(v));
    // The sample check below divides by PEAK, not by the measured peak, so the two must agree
    // first.
    ASSERT_NEAR(peak, PEAK, 1e-3);
    const std::string handoff = dfix::write_case(dir, "Waves", {{"xeathf", "qgfit.dat"}});
    const dyn::disp::DisplayCase c = dfix::load_case(handoff);
    int n = 0, status = -1;
    float dt = 0;
    std::string title;
    dyn::disp::READ_WAVE_HEADER(c, 1, n, dt, {1, 0, 0}, status, title);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(n, int(wave.size()));
    EXPECT_FLOAT_EQ(dt, STEP);
    // The CR and LF of the comment each come back as a blank. The 25 characters are 11 + 2 + 12,
    // so the seed's last digit is not compared.
    EXPECT_EQ(title.substr(0, 25), "fitted wave  seed 2024060");

    std::vector<float> buffer(wave.size(), 0.0f);
    int open_error = -1;
    dyn::disp::READ_WAVE_NORMALISED(c, status, 1, Vec1<float>(buffer), int(wave.size()), 0, dt, open_error);
    ASSERT_EQ(status, 0);
    for (std::size_t k = 0; k < wave.size(); k += 53) EXPECT_NEAR(buffer[k], wave[k] / PEAK, 1e-6) << k;
}

TEST_F(FittedWave, DynamicSolverReadsItAtItsAmplitude)
{
    mfix::use_case(dir, {{dyn::KIND_XEATHF, "qgfit.dat"}});
    dyn::DynamicLoadRecord d;
    d.load_d(1) = 1;
    d.amp_load_d(1) = 150.0;   // half the written peak
    int error = -1;
    // The first pass gets an empty matrix and yields only the count and step; the table for the
    // second pass is sized from that count.
    dyn::READ_EARTHQUAKE_WAVES(1, Mat1<double>(), d, error);
    ASSERT_EQ(error, 0);
    const int n = int(wave.size());
    EXPECT_EQ(d.n_load_dynamic, n);
    EXPECT_NEAR(d.dt_load_dynamic(1), STEP, 1e-9);
    Matrix1<double> table(3, n, 0.0);
    dyn::READ_EARTHQUAKE_WAVES(2, table.view(), d, error);
    ASSERT_EQ(error, 0);
    // The factor is 150 / 300, so a written 300 reads back as 150. Table columns count from 1,
    // wave from 0.
    for (int k = 1; k <= n; k += 53) EXPECT_NEAR(table(1, k), 0.5 * wave[std::size_t(k - 1)], 2e-6 * 150.0) << k;
}
