// A static loading stage without loads leaves the frame at rest, and the
// ground motion starts at its end: the run is the run without the stage,
// later by the stage's length, step for step, in the linear and the
// iterative pass (the effective matrix of the second segment is built at
// the first step of the dynamic stage).
#include <gtest/gtest.h>

#include <cmath>

#include "dynsolve/core/tests/driver/driver_fixture.h"

namespace {

using namespace drv;

struct StaticStageShift : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

std::vector<std::string> portal_disp(const fs::path& dir, int stage_steps, int analysis)
{
    reset_all();
    fs::create_directories(dir);
    Controls c;
    c.analysis = analysis;
    c.steps = 40;
    c.load_mass = 1;
    c.damp_type = 3;
    c.damp_ratio = 0.05f;
    const CaseFolder f = write_case(dir, portal(0.002, true), c);
    if (stage_steps > 0) {
        std::vector<int32_t> ints(33, 0);
        ints[0] = 32;
        std::vector<float> reals(64, 0.0f);
        reals[0] = 63.1f;
        reals[2] = float(stage_steps * double(c.dt));   // R(2): end of the static loading stage
        EXPECT_TRUE(casehub::write_control_data((dir / "dcontl.dat").string(), ints, reals).ok());
    }
    Window w;
    w.setup(f, analysis);
    EXPECT_EQ(w.error, 0);
    EXPECT_EQ(dyn::Newmark_P.first_dynamic_step, stage_steps + 1);
    w.run(15);
    EXPECT_EQ(w.finished, 1);
    return records_of(dir / "disp_d.dat");
}

TEST_F(StaticStageShift, StageWithoutLoadsDelaysTheRun)
{
    const fs::path dir = scratch();
    for (int analysis : {7, 9}) {
        SCOPED_TRACE(testing::Message() << "analysis " << analysis);
        const auto plain = portal_disp(dir / std::to_string(analysis) / "plain", 0, analysis);
        const auto staged = portal_disp(dir / std::to_string(analysis) / "staged", 12, analysis);
        ASSERT_EQ(plain.size(), 6u * 40);
        ASSERT_EQ(staged.size(), 6u * (12 + 40));
        const double peak = peak_of(plain);
        ASSERT_GT(peak, 0.0);
        for (std::size_t r = 0; r < 6u * 12; ++r)
            for (float x : floats_of(staged[r])) EXPECT_EQ(x, 0.0f) << "record " << r;
        for (std::size_t r = 0; r < plain.size(); ++r) {
            const auto a = floats_of(plain[r]), b = floats_of(staged[r + 6 * 12]);
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(b[k], a[k], 1e-5 * peak) << "record " << r;
        }
    }
}

}  // namespace
