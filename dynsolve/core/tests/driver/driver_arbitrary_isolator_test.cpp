// SUBMAIN_DYNAMIC end to end with the isolator, analogy hinge and RC spring
// internal elements of arbitrary members under a sine ground motion: an
// isolated storey whose bearing is an arbitrary member of one isolator
// shear spring (or macro element) moves as the storey on the type-5
// bearing of the same values, through yield and back, with the energy
// balance closing; a portal whose ground-storey columns carry analogy
// hinges (or RC springs) at their ends yields there, drifts further than
// the elastic portal and still closes its energy balance.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "dynsolve/core/tests/driver/driver_fixture.h"

namespace {

using namespace drv;
using namespace drv::arbitrary_bearing;

struct DriverArbitraryIsolator : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

struct Outcome {
    std::vector<std::string> disp;
    std::string log;
};

Outcome run_case(const fs::path& dir, const Frame& frame, const Controls& c, const std::string& model,
             const std::string& sections, double amplitude, double period)
{
    fs::create_directories(dir);
    const CaseFolder f = write_case(dir, frame, c, false, sections);
    sine_ground_wave(f, c, amplitude, period);
    if (!model.empty()) add_model_file(f, model);
    Window w;
    w.setup(f, c.analysis);
    EXPECT_EQ(w.error, 0);
    w.run(50);
    EXPECT_EQ(w.error, 0);
    EXPECT_EQ(w.finished, 1);
    return {records_of(dir / "disp_d.dat"), read_file(dir / "DOUTPUT")};
}

Controls sine_controls(int steps)
{
    Controls c;
    c.analysis = 9;
    c.steps = steps;
    c.omega = float(2 * std::numbers::pi);
    c.damp_type = 3;
    c.damp_ratio = 0.02f;
    return c;
}

TEST_F(DriverArbitraryIsolator, IsolatorElementStoreyMovesAsTheType5BearingStorey)
{
    // 2 s of a 300 cm/s² sine near the storey's period: about 8 cm, eight
    // times the yield deformation, both ways.
    const Controls c = sine_controls(257);
    const Outcome plain = run_case(scratch() / "type5", spring_storey::storey(5), c, "", "", 300.0, 1.2);
    const double peak = peak_of(plain.disp);
    ASSERT_GT(peak, 4.0);
    for (const int kind : {8, 9}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        reset_all();
        const fs::path dir = scratch() / ("kind" + std::to_string(kind));
        const Outcome arb = run_case(dir, arbitrary_storey(), c, bearing_model(kind), bearing_section(), 300.0, 1.2);
        // Both take their springs' forces after each step, the steps that
        // cross a yield point too: past the first yield, over the cycles at
        // eight times the yield deformation, the two stay one history, to
        // the rounding of the records (single precision) and of the
        // member's condensation, which the yield points carry on.
        ASSERT_EQ(arb.disp.size(), plain.disp.size());
        bool yielded = false;
        for (std::size_t r = 0; r < plain.disp.size(); ++r) {
            const auto a = floats_of(plain.disp[r]), b = floats_of(arb.disp[r]);
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t k = 0; k < a.size(); ++k) {
                yielded = yielded || std::abs(a[k]) > 1.0;   // the yield deformation Qy / k1
                EXPECT_NEAR(b[k], a[k], 1e-5 * peak) << "record " << r;
            }
        }
        EXPECT_TRUE(yielded);
        const EnergyBalance b = expect_energy_balance(dir / "engy_d.dat", c, spring_storey::W / 980.0);
        EXPECT_EQ(b.lines, c.steps);
        EXPECT_GT(b.largest_strain, 0.0);
    }
}

// Model 51 as a column with zero-length end elements of `kind` (4 analogy
// hinge, 6 RC spring; display positions 1 and 2) and an elastic element
// between; the end elements carry axial force and bending, the ties carry
// shear and torsion.
std::string hinged_column_model(int kind)
{
    std::ostringstream s;
    s << "1\ncolumn with end hinges\n1 51\ncolumn\n51 3\n"
      << kind << " 1 " << kind << "\n0.0 1.0 0.0\n"
      << "-1 -2 -3 -4 -5 -6\n"
      << "1 2 3 4 1 1\n"
      << "1 8 9 10 1 1\n"
      << "-7 -8 -9 -10 -11 -12\n"
      << "1 0 2\n0 0 0 0 0 0\n";
    return s.str();
}

// Section 1 of an end element: the hinge (quadratic function 12) of
// near-rigid springs with the full-plastic moments Mp; or RC springs of
// degrading trilinear rule 33 in the axial and both bending directions.
std::string end_section(int kind, double Mp)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\n1 3 1";
    for (int k = 2; k <= 20; ++k) s << " 0";
    s << "\n";
    if (kind == 4) {
        s << "1 12 1.0e8 1.0 0 1.0e7 0 0 0 0 0\n";
        s << "2 12 1.0e10 1.0 0 " << Mp << " 0 0 0 0 0\n";
        s << "3 12 1.0e10 1.0 0 " << Mp << " 0 0 0 0 0\n";
    } else {
        // Direction, K1, K2, K3, Qc, Qy: cracking at Mp / 3, nearly a hinge
        // once yielded.
        s << "1 33 1 1.0e8 5.0e7 1.0e7 1.0e6 2.0e6 0 0 0\n";
        s << "2 33 5 1.0e10 1.0e9 1.0e3 " << Mp / 3 << " " << Mp << " 0 0 0\n";
        s << "3 33 6 1.0e10 1.0e9 1.0e3 " << Mp / 3 << " " << Mp << " 0 0 0\n";
    }
    return s.str();
}

TEST_F(DriverArbitraryIsolator, PortalWithYieldingColumnEndsRunsToTheEndWithItsEnergyBalance)
{
    const Controls c = sine_controls(257);
    const Outcome elastic = run_case(scratch() / "elastic", portal(), c, "", "", 400.0, 0.6);
    const double peak = peak_of(elastic.disp);
    ASSERT_GT(peak, 0.0);
    for (const int kind : {4, 6}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        // End elements that cannot yield: the elastic portal's motion, up to
        // their own flexibility (10^10 against the column's 4EI/L of 5.5e6).
        reset_all();
        const Outcome stiff = run_case(scratch() / ("stiff" + std::to_string(kind)), arbitrary_portal(portal(), "3 1 0 1"),
                                       c, hinged_column_model(kind), end_section(kind, 1.0e12), 400.0, 0.6);
        ASSERT_EQ(stiff.disp.size(), elastic.disp.size());
        for (std::size_t r = 0; r < elastic.disp.size(); ++r) {
            const auto a = floats_of(elastic.disp[r]), b = floats_of(stiff.disp[r]);
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(b[k], a[k], 2e-3 * peak) << "record " << r;
        }
        // Full-plastic moments of 2000 kN cm: the column ends yield, the
        // frame leaves the elastic response, and the balance still closes.
        reset_all();
        const fs::path dir = scratch() / ("ends" + std::to_string(kind));
        const Outcome hinged = run_case(dir, arbitrary_portal(portal(), "3 1 0 1"), c, hinged_column_model(kind),
                                        end_section(kind, 2000.0), 400.0, 0.6);
        EXPECT_GT(std::abs(peak_of(hinged.disp) - peak), 0.05 * peak);
        const EnergyBalance b = expect_energy_balance(dir / "engy_d.dat", c, 4 * 490 / 980.0);
        EXPECT_EQ(b.lines, c.steps);
        EXPECT_GT(b.largest_strain, 0.0);
        if (kind == 4) {
            EXPECT_NE(hinged.log.find(" 塑性発生"), std::string::npos);
        }
    }
}

}  // namespace
