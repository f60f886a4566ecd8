// The implicit pass solves each step with the effective matrix of the
// current tangents; for an elastic frame the tangents are the initial
// matrices, so a run held in the implicit pass moves as the linear run, with
// Rayleigh damping, consistent member masses and a node in axes of its own.
#include <gtest/gtest.h>

#include <cmath>

#include "dynsolve/core/tests/driver/driver_fixture.h"

namespace {

using namespace drv;

struct ImplicitPassFrame : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

std::vector<std::string> portal_disp(const fs::path& dir, int analysis, int32_t implicit_on)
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
    Window w;
    w.setup(f, analysis);
    EXPECT_EQ(w.error, 0);
    w.implicit_on = implicit_on;
    w.run(20);
    EXPECT_EQ(w.finished, 1);
    return records_of(dir / "disp_d.dat");
}

TEST_F(ImplicitPassFrame, ElasticFrameMovesAsInTheLinearRun)
{
    const fs::path dir = scratch();
    const auto linear = portal_disp(dir / "linear", 7, 0);
    const auto implicit = portal_disp(dir / "implicit", 9, 1);
    ASSERT_EQ(linear.size(), 6u * 40);
    ASSERT_EQ(implicit.size(), linear.size());
    const double peak = peak_of(linear);
    ASSERT_GT(peak, 0.0);
    for (std::size_t r = 0; r < linear.size(); ++r) {
        const auto a = floats_of(linear[r]), b = floats_of(implicit[r]);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(b[k], a[k], 1e-5 * peak) << "record " << r;
    }
}

}  // namespace
