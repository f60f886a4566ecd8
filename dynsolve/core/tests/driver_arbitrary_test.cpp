// SUBMAIN_DYNAMIC end to end with arbitrary members: the portal frame whose
// ground-storey columns are arbitrary members of elastic internal elements
// moves as the portal of elastic beams does, its energy balance closes, and
// the set-up stops on a model file it cannot use.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "dynsolve/core/tests/driver_fixture.h"

namespace {

using namespace drv;

// Each test writes a case folder, drives it through Window and reads the files the run leaves
// there. run_portal does this for the two tests whose runs must reach their end; the third drives
// Window itself because it expects set-up to fail. Neither path resets the solver's shared state
// on its own, so the fixture does it around each test and the loops repeat it before each further
// run.
struct DriverArbitrary : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

// `arbitrary` has to agree with `frame`: a frame from arbitrary_portal without a registered model
// file stops in set-up with CODE_SCOM_M. `c` is a copy, so overwriting its analysis code leaves
// the caller's controls as they were.
std::vector<std::string> run_portal(const fs::path& dir, const Frame& frame, int analysis, bool arbitrary,
                                    Controls c = {})
{
    fs::create_directories(dir);
    c.analysis = analysis;
    const CaseFolder f = write_case(dir, frame, c);
    if (arbitrary) add_model_file(f, kElasticModel);
    Window w;
    w.setup(f, analysis);
    EXPECT_EQ(w.error, 0) << read_file(dir / "DOUTPUT").size();
    // The 40 is not the number of time steps: the energy test asks for 200 steps and must finish
    // through this same call.
    w.run(40);
    EXPECT_EQ(w.error, 0);
    EXPECT_EQ(w.finished, 1);
    return records_of(dir / "disp_d.dat");
}

TEST_F(DriverArbitrary, ElasticChainsMoveAsElasticBeams)
{
    // 9 re-forms the arbitrary members' matrices after every step.
    for (int analysis : {7, 9}) {
        SCOPED_TRACE(testing::Message() << "analysis " << analysis);
        reset_all();
        const auto plain = run_portal(scratch() / ("plain" + std::to_string(analysis)), portal(), analysis, false);
        reset_all();
        const auto chain = run_portal(scratch() / ("chain" + std::to_string(analysis)),
                                      arbitrary_portal(portal()), analysis, true);
        ASSERT_EQ(plain.size(), chain.size());
        ASSERT_GT(plain.size(), 2u);
        const double peak = peak_of(plain);
        ASSERT_GT(peak, 0.0);
        for (std::size_t r = 0; r < plain.size(); ++r) {
            const auto a = floats_of(plain[r]), b = floats_of(chain[r]);
            ASSERT_EQ(a.size(), b.size());
            // The tolerance scales with the plain run's peak, not with each value, so
            // displacements near zero are not held to a relative error of their own; a peak of 2
            // allows 2e-5 everywhere.
            for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(b[k], a[k], 1e-5 * peak) << "record " << r;
        }
    }
}

TEST_F(DriverArbitrary, EnergyBalanceCloses)
{
    const fs::path dir = scratch() / "energy";
    Controls c;
    c.steps = 200;
    c.omega = float(2 * std::numbers::pi);
    c.damp_type = 3;
    c.damp_ratio = 0.05f;
    run_portal(dir, arbitrary_portal(portal()), 7, true, c);
    // The mass is weight over gravity: 4 * 490 / 980 = 2.
    const EnergyBalance b = expect_energy_balance(dir / "engy_d.dat", c, 4 * 490 / 980.0);
    EXPECT_EQ(b.lines, c.steps);
    // Without these two checks a frame that never moved would pass, its balance closing as 0 = 0.
    EXPECT_GT(b.largest_input, 0.0);
    EXPECT_GT(b.largest_strain, 0.0);
}

TEST_F(DriverArbitrary, ModelFilesTheSetUpCannotUseStopIt)
{
    std::string fibre = kElasticModel, singular = kElasticModel;
    // The 7 is the length of "1 10 1\n" with its newline; if kElasticModel no longer holds that
    // line, find gives npos and replace throws.
    fibre.replace(fibre.find("1 10 1\n"), 7, "1 2 1\n");
    singular.replace(singular.find("1 10 1\n"), 7, "10 10 10\n");
    struct Case { const char* what; std::string model; bool registered; int32_t code; const char* log; };
    // The first two cases share a code, so only the log text tells them apart.
    const Case cases[] = {
        {"no model file", "", false, dyn::CODE_SCOM_M, " 任意静的縮合型モデル用ファイルがありません "},
        {"a malformed model file", "1\nx\n1 51\ncolumn\n51 3\n1 1\n", true, dyn::CODE_SCOM_M, "静的縮合モデルファイル"},
        {"a fibre internal element", fibre, true, dyn::CODE_ELEMENT_TYPE_NOT_BUILT, "この版で解析できない内部要素種別"},
        {"nothing stiffens the inner nodes", singular, true, dyn::CODE_ARBITRARY_SINGULAR,
         " Stiffness matrix of beams is singular at K ="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_all();
        const fs::path dir = scratch() / c.what;
        fs::create_directories(dir);
        Controls controls;
        const CaseFolder f = write_case(dir, arbitrary_portal(portal()), controls);
        if (c.registered) add_model_file(f, c.model);
        Window w;
        w.setup(f, 7);
        EXPECT_EQ(w.error, c.code);
        // Cleared by hand so that the code checked next comes from call(1) and is not left over
        // from set-up.
        w.error = 0;
        w.call(1);
        EXPECT_EQ(w.error, dyn::CODE_NO_ANALYSIS);
        w.call(99);
        const std::string log = read_file(dir / "DOUTPUT");
        EXPECT_NE(log.find(c.log), std::string::npos);
    }
}

}  // namespace
