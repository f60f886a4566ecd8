// SUBMAIN_DYNAMIC end to end with arbitrary members: the portal frame whose
// ground-storey columns are arbitrary members of elastic internal elements
// moves as the portal of elastic beams does, its energy balance closes, and
// the set-up stops on a model file it cannot use; columns with fibre
// elements at their ends (sections from the section file) move as the
// elastic columns while the fibres stay elastic, and yield under a strong
// motion with the energy balance still closing.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "dynsolve/core/tests/driver/driver_fixture.h"

namespace {

using namespace drv;

struct DriverArbitrary : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

std::vector<std::string> run_portal(const fs::path& dir, const Frame& frame, int analysis, bool arbitrary,
                                    Controls c = {}, const char* model = kElasticModel,
                                    const std::string& sections = {})
{
    fs::create_directories(dir);
    c.analysis = analysis;
    const CaseFolder f = write_case(dir, frame, c, false, sections);
    if (arbitrary) add_model_file(f, model);
    Window w;
    w.setup(f, analysis);
    EXPECT_EQ(w.error, 0) << read_file(dir / "DOUTPUT").size();
    w.run(40);
    EXPECT_EQ(w.error, 0);
    EXPECT_EQ(w.finished, 1);
    return records_of(dir / "disp_d.dat");
}

// The displacement records of two runs agree to 1e-5 of the first's peak.
void expect_same_motion(const std::vector<std::string>& plain, const std::vector<std::string>& other)
{
    ASSERT_EQ(plain.size(), other.size());
    ASSERT_GT(plain.size(), 2u);
    const double peak = peak_of(plain);
    ASSERT_GT(peak, 0.0);
    for (std::size_t r = 0; r < plain.size(); ++r) {
        const auto a = floats_of(plain[r]), b = floats_of(other[r]);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(b[k], a[k], 1e-5 * peak) << "record " << r;
    }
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
        expect_same_motion(plain, chain);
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
    const EnergyBalance b = expect_energy_balance(dir / "engy_d.dat", c, 4 * 490 / 980.0);
    EXPECT_EQ(b.lines, c.steps);
    EXPECT_GT(b.largest_input, 0.0);
    EXPECT_GT(b.largest_strain, 0.0);
}

TEST_F(DriverArbitrary, FibreEndedColumnsMoveAsElasticColumnsUntilTheyYield)
{
    const Frame fibre_portal = arbitrary_portal(portal(), "3 1 0 1");
    // Fibres that cannot yield: the run of the elastic portal.
    reset_all();
    const auto plain = run_portal(scratch() / "plain", portal(), 9, false);
    reset_all();
    const auto elastic = run_portal(scratch() / "elastic fibres", fibre_portal, 9, true, {}, kFibreModel,
                                    fibre_section(1.0e6));
    expect_same_motion(plain, elastic);

    // Fibres of 10 kN/cm² yield at the column ends: the frame drifts
    // further than the elastic one, and the energy balance still closes.
    Controls c;
    c.steps = 200;
    c.omega = float(2 * std::numbers::pi);
    c.damp_type = 3;
    c.damp_ratio = 0.05f;
    reset_all();
    const fs::path dir = scratch() / "yielding";
    const auto yielding = run_portal(dir, fibre_portal, 9, true, c, kFibreModel, fibre_section(10.0));
    reset_all();
    const auto reference = run_portal(scratch() / "reference", portal(), 9, false, c);
    EXPECT_GT(peak_of(yielding), 1.2 * peak_of(reference));
    const EnergyBalance b = expect_energy_balance(dir / "engy_d.dat", c, 4 * 490 / 980.0);
    EXPECT_EQ(b.lines, c.steps);
    EXPECT_GT(b.largest_strain, 0.0);
}

TEST_F(DriverArbitrary, ModelFilesTheSetUpCannotUseStopIt)
{
    std::string fibre = kElasticModel, singular = kElasticModel, analogy = kElasticModel;
    fibre.replace(fibre.find("1 10 1\n"), 7, "1 2 1\n");
    analogy.replace(analogy.find("1 10 1\n"), 7, "1 4 1\n");
    singular.replace(singular.find("1 10 1\n"), 7, "10 10 10\n");
    struct Case { const char* what; std::string model; bool registered; int32_t code; const char* log; };
    const Case cases[] = {
        {"no model file", "", false, dyn::CODE_SCOM_M, " 任意静的縮合型モデル用ファイルがありません "},
        {"a malformed model file", "1\nx\n1 51\ncolumn\n51 3\n1 1\n", true, dyn::CODE_SCOM_M, "静的縮合モデルファイル"},
        {"a fibre internal element without the section file", fibre, true, dyn::CODE_FIBERM_OPEN, ""},
        {"an analogy hinge without the section file", analogy, true, dyn::CODE_FIBERM_OPEN, ""},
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
        w.error = 0;
        w.call(1);
        EXPECT_EQ(w.error, dyn::CODE_NO_ANALYSIS);
        w.call(99);
        const std::string log = read_file(dir / "DOUTPUT");
        EXPECT_NE(log.find(c.log), std::string::npos);
    }
}

}  // namespace
