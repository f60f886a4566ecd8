// The generator's earthquake wave file is the suite's exchange format: what
// its writer writes, the other programs' readers read — the display's wave
// windows, the dynamic solver's ground motions and the console
// time-history solver's — with the count, the time step and the values the
// generator wrote (each reader scaled as it scales).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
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
#include "structure/casefiles/case_files.h"
#include "structure/model/dynamic_loads.h"
#include "structure/tests/model/model_fixture.h"
#include "waves/wave_file.h"

namespace {

namespace fs = std::filesystem;

// Seven values (a full line of five and a last line of two), with a peak of
// 250 gal at the fourth sample and values spanning four decades.
const std::vector<float> wave{12.5f, -0.0375f, 180.25f, -250.0f, 3.5e-3f, 99.875f, -42.0f};
constexpr float STEP = 0.005f;

struct GeneratedWave : testing::Test {
    fs::path dir = testkit::scratch();
    fs::path before = fs::current_path();
    void SetUp() override
    {
        fs::current_path(dir);
        const std::string name = "qgwave.dat";
        qg::WRITE_WAVE_FILE(name, int(name.size()), int(wave.size()), STEP, Vec1<const float>(wave),
                            "artificial wave, damage limit");
    }
    void TearDown() override
    {
        recio::close_all();
        fs::current_path(before);
    }
};

}  // namespace

TEST_F(GeneratedWave, DisplayReadsHeadAndNormalisedValues)
{
    const std::string handoff = dfix::write_case(dir, "Waves", {{"xeathf", "qgwave.dat"}});
    const dyn::disp::DisplayCase c = dfix::load_case(handoff);
    int n = 0, status = -1;
    float dt = 0;
    std::string title;
    dyn::disp::READ_WAVE_HEADER(c, 1, n, dt, {1, 0, 0}, status, title);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(n, 7);
    EXPECT_FLOAT_EQ(dt, STEP);
    EXPECT_EQ(title, text::fixed("artificial wave, damage limit", 76));

    std::vector<float> buffer(9, 5.0f);
    int open_error = -1;
    dyn::disp::READ_WAVE_NORMALISED(c, status, 1, Vec1<float>(buffer), 9, 2, dt, open_error);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(buffer[0], 0.0f);
    EXPECT_EQ(buffer[1], 0.0f);
    for (std::size_t k = 0; k < wave.size(); ++k) EXPECT_NEAR(buffer[k + 2], wave[k] / 250.0f, 1e-7) << k;
}

TEST_F(GeneratedWave, DynamicSolverReadsTheGroundMotion)
{
    mfix::use_case(dir, {{dyn::KIND_XEATHF, "qgwave.dat"}});
    dyn::DynamicLoadRecord d;
    d.load_d(1) = 1;
    d.amp_load_d(1) = 500.0;   // twice the file's peak
    int error = -1;
    dyn::READ_EARTHQUAKE_WAVES(1, Mat1<double>(), d, error);
    ASSERT_EQ(error, 0);
    EXPECT_EQ(d.n_load_dynamic, 7);
    EXPECT_NEAR(d.dt_load_dynamic(1), STEP, 1e-9);
    Matrix1<double> table(3, 7, 0.0);
    dyn::READ_EARTHQUAKE_WAVES(2, table.view(), d, error);
    ASSERT_EQ(error, 0);
    for (int k = 1; k <= 7; ++k) EXPECT_NEAR(table(1, k), 2.0 * wave[std::size_t(k - 1)], 2e-6 * 500.0) << k;
}

TEST_F(GeneratedWave, ConsoleSolverReadsTheGroundMotion)
{
    con::CaseFiles.reset();
    con::CaseFiles.kind(57).name = text::fixed("qgwave.dat", 50);
    con::CaseFiles.kind(57).input_flag = 1;
    con::CaseFiles.kind(57).output_flag = 1;
    con::DynamicModel m;
    con::DynamicLoadRecord r;
    r.load_d = {1, 0, 0};
    r.amp_load_d = {125.0, 0.0, 0.0};   // half the file's peak
    int fail = -1;
    con::READ_EARTHQUAKE_WAVES_CON(1, m, r, fail);
    ASSERT_EQ(fail, 0);
    EXPECT_EQ(r.n_load_dynamic, 7);
    EXPECT_NEAR(r.dt_load_dynamic[0], STEP, 1e-9);
    m.load_dynamic.assign(3 * 7, 0.0);
    con::READ_EARTHQUAKE_WAVES_CON(2, m, r, fail);
    ASSERT_EQ(fail, 0);
    for (int k = 1; k <= 7; ++k) EXPECT_NEAR(m.waves(7)(1, k), 0.5 * wave[std::size_t(k - 1)], 2e-6 * 125.0) << k;
    con::CaseFiles.reset();
}
