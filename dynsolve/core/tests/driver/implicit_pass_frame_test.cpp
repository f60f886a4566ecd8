// The implicit pass solves each step with the effective matrix of the
// current tangents; for an elastic frame the tangents are the initial
// matrices, so a run held in the implicit pass moves as the linear run, with
// Rayleigh damping, consistent member masses and a node in axes of its own.
// A step whose tangents are those of the held factor solves with it, and
// the run writes byte for byte what it writes when every step factors.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "platform/testkit/testkit.h"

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

// A run held in the implicit pass, a chunk of 10 steps a call: every file
// it writes (the log without its clock's readings) and the effective
// matrices it factored.
struct Outcome {
    int code = -1, factorisations = 0;
    std::map<std::string, std::string> files;
};

std::string without_clocks(const std::string& log)
{
    std::string out;
    for (std::string line : testkit::lines_of(log)) {
        if (line.find("計算時間") != std::string::npos) continue;
        if (const std::size_t at = line.find("times (s):"); at != std::string::npos) line.erase(at);
        out += line + "\n";
    }
    return out;
}

Outcome implicit_run(const fs::path& dir, const Frame& frame, const Controls& c, double amplitude)
{
    reset_all();
    fs::remove_all(dir);
    fs::create_directories(dir);
    const CaseFolder f = write_case(dir, frame, c);
    if (amplitude > 0.0) sine_ground_wave(f, c, amplitude, 1.0);
    Outcome r;
    Window w;
    w.setup(f, c.analysis);
    w.implicit_on = 1;
    if (w.error == 0) w.run(10);
    r.code = w.error;
    EXPECT_EQ(w.finished, 1);
    r.factorisations = dyn::Run.factorisations;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // The case control file and the hand-off file hold the run's
        // stamps and folder.
        if (name == "case.ctl" || name == "vardosys.xxx") continue;
        const std::string bytes = testkit::read_file(e.path());
        r.files[name] = name == "DOUTPUT" ? without_clocks(bytes) : bytes;
    }
    return r;
}

TEST_F(ImplicitPassFrame, UnchangedTangentsSolveWithTheHeldFactorAndWriteTheSameBytes)
{
    // The elastic portal keeps its initial tangents: after the iterative
    // method's matrix of the set-up, one implicit factorisation serves the
    // run. The storey's spring yields under the resonant sine: its tangent
    // changes on the steps it turns onto another branch, and those steps
    // factor, the ones between reuse.
    Controls frame;
    frame.analysis = 9;
    frame.steps = 40;
    frame.load_mass = 1;
    frame.damp_type = 3;
    frame.damp_ratio = 0.05f;
    Controls storey;
    storey.analysis = 9;
    storey.steps = 200;
    struct Case { const char* name; Frame model; Controls c; double amplitude; bool elastic; };
    const Case cases[] = {{"elastic portal", portal(0.002, true), frame, 0.0, true},
                          {"yielding storey", spring_storey::storey(2), storey, 150.0, false}};
    testkit::EnvGuard env({"VARDO_FACTOR_REUSE"});
    const fs::path dir = scratch() / "run";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::EnvGuard::set("VARDO_FACTOR_REUSE", std::string("off"));
        const Outcome every = implicit_run(dir, c.model, c.c, c.amplitude);
        testkit::EnvGuard::set("VARDO_FACTOR_REUSE", std::optional<std::string>());
        const Outcome reused = implicit_run(dir, c.model, c.c, c.amplitude);
        ASSERT_EQ(every.code, 0);
        ASSERT_EQ(reused.code, 0);
        EXPECT_EQ(every.factorisations, c.c.steps + 1);
        if (c.elastic) {
            EXPECT_EQ(reused.factorisations, 2);
        } else {
            EXPECT_GT(reused.factorisations, 4);
            EXPECT_LT(reused.factorisations, c.c.steps / 2);
        }
        ASSERT_EQ(reused.files.size(), every.files.size());
        for (const auto& [name, bytes] : every.files) {
            SCOPED_TRACE(name);
            ASSERT_EQ(reused.files.count(name), 1u);
            EXPECT_TRUE(reused.files.at(name) == bytes);
        }
    }
}

}  // namespace
