// Link springs (element type 8) through the driver under the elasto-plastic
// analyses (codes 9 and 10): the one-second column with a horizontal link
// spring to a fixed point under a sine ground motion. A spring whose rule
// never leaves its first branch moves the column as the linear analysis
// does; a yielding slip or trilinear spring runs to the end with the energy
// balance closing and the column moving otherwise than the elastic one.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

#include "dynsolve/core/tests/driver/driver_fixture.h"

namespace {

using namespace drv;
using namespace drv::column_1s;

using DriverLinkSprings = DriverTest;

const double k_col = 12.0 * E * I / (L * L * L);

// The column with a link spring member from node 3 (fixed, 200 cm to the
// left at the top's height) to the top node 2, along X. link: the element
// line of the spring.
Frame link_frame(const std::string& link)
{
    std::ostringstream s;
    s.precision(17);
    s << "1\nlink frame\n3 2 2 3 0 0\n";
    s << "1 0 0 0 0\n2 0 0 " << L << " 0\n3 -200 0 " << L << " 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n2 0 -1 -1 -1 -1 -1\n3 -1 -1 -1 -1 -1 -1\n";
    s << "1 " << E << " " << E / 2.6 << " 100 0 " << I << " " << I << " 0 0 0 0 0 0 0 0\n";
    s << link << "\n";
    s << "1 1 2 1 0 0 0 0 0 0 0 0 0\n2 3 2 2 0 0 0 0 0 0 0 0 0\n";
    std::ostringstream m;
    m << "1\n2 " << W << " " << W << "\n";
    return {s.str(), m.str()};
}

// A type-8 spring along the member axis (digit 0) of initial stiffness k,
// second stiffness 0.1 k, first strength Q1, second 3 Q1 (decade 3: its
// third stiffness 0.01 k), slip stiffness 0.05 k, code 10 decade.
std::string link_line(int decade, double k, double Q1)
{
    std::ostringstream s;
    s.precision(17);
    // Places 1 to 13: k, k2, k3, Q1, Q2, axial, E4 of the box rule, the S
    // slip rule's slip stiffness or the box rule's slip ratio, Q3, E5; then
    // NM_TYPE. The box rule unloads on its third stiffness (k here) and
    // slips beyond its peak Q2 on k / 100 toward Q3 = Q1.
    const bool box = decade == 4;
    s << "8 " << k << " " << 0.1 * k << " " << (box ? k : 0.01 * k) << " " << Q1 << " " << 3 * Q1 << " 0 "
      << 0.05 * k << " " << (box ? 100.0 : 0.2) << " " << Q1 << " " << k << " 0 0 0 " << 10 * decade;
    return s.str();
}

// The energy balance's share of the largest input: the restoring force of
// a hysteretic spring lags one step where the spring turns onto a new
// branch (5e-3, as for the shear springs); the box-type slip rule's drop
// beyond its peak and the geometric analysis's lean of the column double it.
double balance_share(int analysis, int decade)
{
    return analysis == 10 || decade == 4 ? 1e-2 : 5e-3;
}

std::vector<std::string> run_link(const fs::path& dir, const std::string& link, int analysis, double amplitude,
                                  double share = 5e-3)
{
    fs::create_directories(dir);
    Controls c;
    c.analysis = analysis;
    c.steps = 257;
    const CaseFolder f = write_case(dir, link_frame(link), c);
    sine_ground_wave(f, c, amplitude, 0.8);
    Window w;
    w.setup(f, analysis);
    EXPECT_EQ(w.error, 0);
    w.run(64);
    EXPECT_EQ(w.error, 0);
    EXPECT_EQ(w.finished, 1);
    const EnergyBalance b = expect_energy_balance(dir / "engy_d.dat", c, W / 980.0, share);
    EXPECT_EQ(b.lines, c.steps);
    return records_of(dir / "disp_d.dat");
}

TEST_F(DriverLinkSprings, RulesRunUnderTheElastoPlasticCodes)
{
    const double k = k_col;
    for (const int analysis : {9, 10}) {
        // The analysis without the rules (7 for 9, 8 for 10, which has the
        // same geometric terms): the spring keeps its set-up stiffness.
        reset_all();
        const auto linear = run_link(scratch() / ("linear" + std::to_string(analysis)), link_line(5, k, 1.0e6),
                                     analysis - 2, 300.0);
        const double peak = peak_of(linear);
        ASSERT_GT(peak, 0.0);
        for (const int decade : {0, 2, 3, 4, 5, 6}) {
            SCOPED_TRACE(testing::Message() << "analysis " << analysis << " decade " << decade);
            reset_all();
            // Strengths out of reach: the first branch throughout.
            const auto strong = run_link(scratch() / ("strong" + std::to_string(analysis) + "_" + std::to_string(decade)),
                                         link_line(decade, k, 1.0e6), analysis, 300.0);
            ASSERT_EQ(strong.size(), linear.size());
            for (std::size_t r = 0; r < linear.size(); ++r) {
                const auto a = floats_of(linear[r]), b = floats_of(strong[r]);
                ASSERT_EQ(a.size(), b.size());
                for (std::size_t q = 0; q < a.size(); ++q) EXPECT_NEAR(b[q], a[q], 1e-3 * peak) << "record " << r;
            }
            // A first strength at a tenth of the elastic peak force.
            reset_all();
            const auto weak = run_link(scratch() / ("weak" + std::to_string(analysis) + "_" + std::to_string(decade)),
                                       link_line(decade, k, 0.1 * k * peak), analysis, 300.0,
                                       balance_share(analysis, decade));
            // The response leaves the linear one.
            ASSERT_EQ(weak.size(), linear.size());
            double apart = 0.0;
            for (std::size_t r = 0; r < linear.size(); ++r) {
                const auto a = floats_of(linear[r]), b = floats_of(weak[r]);
                for (std::size_t q = 0; q < a.size() && q < b.size(); ++q)
                    apart = std::max(apart, double(std::abs(b[q] - a[q])));
            }
            EXPECT_GT(apart, 0.1 * peak);
        }
    }
}

}  // namespace
