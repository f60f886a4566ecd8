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

struct DriverArbitrary : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

// Model 51: three internal elements from end i to end j, 0.4, 0 and 0.6 of
// the flexible length; the middle one is empty (kind 10) and its far node
// tied to its near one, so the chain is one column cut in two.
const char* kElasticModel =
    "1\n"
    "elastic column in two pieces\n"
    "1 51\n"
    "column\n"
    "51 3\n"
    "1 10 1\n"
    "0.4 0.0 0.6\n"
    "-1 -2 -3 -4 -5 -6\n"
    "1 1 1 1 1 1\n"
    "21 22 23 24 25 26\n"
    "-7 -8 -9 -10 -11 -12\n"
    "1 2 3\n"
    "0 0 0 0 0 0\n";

// The portal with its ground-storey columns (members 1 and 2) made of
// model 51 with the column section.
Frame arbitrary_portal(const Frame& plain)
{
    Frame f = plain;
    std::string& s = f.structure;
    // Three element records instead of two.
    const std::size_t counts = s.find("6 2 6 2 ");
    s.replace(counts, 8, "6 3 6 2 ");
    const std::size_t beams = s.find("1 20500 7880 80 ");
    const std::size_t after = s.find('\n', beams) + 1;
    s.insert(after, "51 20500 7880 120 30000 20000 20000 0 0 0 0 5000 30000 30000 0\n3 0 0 0\n");
    s.replace(s.find("1 1 3 1 0"), 9, "1 1 3 3 0");
    s.replace(s.find("2 2 4 1 0"), 9, "2 2 4 3 0");
    return f;
}

// Adds the model file to the case control file of a written case.
void add_model_file(const CaseFolder& f, const std::string& model)
{
    write_file(f.dir / "scom.dat", model);
    std::string ctl = read_file(f.ctl);
    const std::size_t eol = ctl.find('\n');
    const int records = std::stoi(ctl.substr(0, eol)) + 1;
    std::ostringstream head;
    head.width(8);
    head << records;
    write_file(f.ctl, head.str() + ctl.substr(eol) + ctl_record("Scom_M", "scom.dat", true, false));
}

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
    const EnergyBalance b = expect_energy_balance(dir / "engy_d.dat", c, 4 * 490 / 980.0);
    EXPECT_EQ(b.lines, c.steps);
    EXPECT_GT(b.largest_input, 0.0);
    EXPECT_GT(b.largest_strain, 0.0);
}

TEST_F(DriverArbitrary, ModelFilesTheSetUpCannotUseStopIt)
{
    std::string fibre = kElasticModel, singular = kElasticModel;
    fibre.replace(fibre.find("1 10 1\n"), 7, "1 2 1\n");
    singular.replace(singular.find("1 10 1\n"), 7, "10 10 10\n");
    struct Case { const char* what; std::string model; bool registered; int32_t code; const char* log; };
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
        w.error = 0;
        w.call(1);
        EXPECT_EQ(w.error, dyn::CODE_NO_ANALYSIS);
        w.call(99);
        const std::string log = read_file(dir / "DOUTPUT");
        EXPECT_NE(log.find(c.log), std::string::npos);
    }
}

}  // namespace
