// The static driver on an arbitrary member whose chain is an elastic
// segment in series with one wood or RC spring element on its axis, read
// from the model and section files of a case and pushed through a cyclic
// history in coarse steps under displacement control (elasto-plastic,
// with equilibrium iterations): the member's committed force and the run's
// load factor at every step are the series' on the spring's law, the rule
// called directly in fine sub-steps of every step with the series solved
// for its force.
#include "statsolve/core/driver/static_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "statsolve/core/tests/statdrv_fixture.h"
#include "structure/arbitrary/arbitrary_member.h"
#include "structure/tests/arbitrary/spring_series_fixture.h"
#include "structure/tests/hysteresis/slip_alone_fixture.h"

using namespace drvfix;

namespace {

struct DriverArbitrarySprings : StatTest {
    void TearDown() override
    {
        statsolve::Static_run.reset();
        StatTest::TearDown();
    }
};

// The member: E A / L = 20000 x 10 / 1000 = 200 (every value exact in
// single precision), from the fixed node 1 along x to node 2, which moves
// in x only.
constexpr double E = 20000.0, A = 10.0, L = 1000.0, KE = E * A / L;

// The structure: the member of model 51, its internal elements on
// sections 0 (none: the segment) and 1 (the spring).
std::string bar_structure()
{
    std::ostringstream s;
    s.precision(17);
    s << "1\nspring bar\n2 1 1 2 0 0\n1 0 0 0 0\n2 " << L << " 0 0 0\n1 -1 -1 -1 -1 -1 -1\n"
      << "2 0 -1 -1 -1 -1 -1\n51 " << E << " " << E / 2.6 << " " << A << " 200 100 100 0 0 0 0 0 0 0 0\n2 0 1\n"
      << "1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    return s.str();
}

TEST_F(DriverArbitrarySprings, WoodAndRcSpringElementsEndEveryStepOnTheSeriesOfTheirLaws)
{
    using seriesfix::Slots;
    struct Row {
        int kind, code;
        std::array<double, 9> line;   // the component line: direction 1 (the axis), then the rule's values
        slipfix::Spring alone;
    };
    // The rules and parameters of the member-level series test, as the
    // section file gives them: the wood rules' K1, K2 (, K3), Q1 (, Q2),
    // the first break 10 at 0.1 of the spring and 0.15 of the member; the
    // RC rules' slots 2 to 7.
    const Slots s23 = {0, 100, 10, 0, 10}, s24 = {0, 100, 10, 2, 10, 20};
    const Slots r34 = {0, 0, 100, 20, 2, 10, 30, 33}, r38 = {0, 0, 1, 100, 5, 0.5, 40},
                r39 = {0, 0, 100, 5, 1, 40, 20};
    const Row rows[] = {
        {dyn::INTERNAL_WOOD_SPRING, 23, {1, 100, 10, 10, 0, 0, 0, 0, 0}, slipfix::slip_decade_alone(5, s23)},
        {dyn::INTERNAL_WOOD_SPRING, 24, {1, 100, 10, 2, 10, 20, 0, 0, 0}, slipfix::slip_decade_alone(6, s24)},
        {dyn::INTERNAL_RC_SPRING, 34, {1, 100, 20, 2, 10, 30, 33, 0, 0}, seriesfix::rc_alone(34, r34)},
        {dyn::INTERNAL_RC_SPRING, 38, {1, 1, 100, 5, 0.5, 40, 0, 0, 0}, seriesfix::rc_alone(38, r38)},
        {dyn::INTERNAL_RC_SPRING, 39, {1, 100, 5, 1, 40, 20, 0, 0, 0}, seriesfix::rc_alone(39, r39)},
    };
    // The member's elongation: out beyond the first break, back, beyond
    // both ways, partial reversals, then beyond the old peaks, each leg in
    // equal steps of at most 0.35 (2.3 first-break elongations: a step
    // passes several breaks); legs of sixteenths in powers of two of
    // steps, so that the case's single-precision increments are exact.
    const double targets[] = {0.625, -0.4375, 1.375, -1.375, 0.1875, 2.625, -0.6875, 3.0, -3.0, 3.25};
    std::vector<DispStage> stages;
    std::vector<double> ends;
    double x = 0.0;
    for (const double t : targets) {
        int n = 1;
        while (std::abs(t - x) / n > slipfix::kStep) n *= 2;
        stages.push_back({n, 2, 1, (t - x) / n});
        for (int k = 1; k <= n; ++k) ends.push_back(x + (t - x) * k / n);
        x = t;
    }
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "rule " << r.code);
        statsolve::Static_run.reset();
        reset_all();
        const fs::path dir = scratch();
        write_file(dir / "scom.dat", seriesfix::segment_and_spring_model(r.kind));
        write_file(dir / "fiberm.dat", seriesfix::one_spring_section(r.kind, r.code, r.line));
        StaticCase c;
        c.structure = bar_structure();
        c.sload1 = point_load(2, 1, 1.0);
        c.disps = stages;
        c.extra = {{"Scom_M", "scom.dat"}, {"fiberm", "fiberm.dat"}};
        write_static_case(dir, c, 3);
        const std::vector<double> law = slipfix::forces(seriesfix::series_spring(r.alone, KE), ends, slipfix::kSub);
        double peak = 0.0;
        for (const double f : law) peak = std::max(peak, std::abs(f));
        EXPECT_GT(peak, 20.0);   // beyond the first break
        Window w(3);
        w.setup();
        ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
        double worst = 0.0;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "step " << i + 1 << " at " << ends[i]);
            w.run(1, 1);
            ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
            // Under a unit load at node 2 the load factor is the member's
            // force, which its j end commits along x while the run is open
            // (the last step ends it and releases its state).
            EXPECT_NEAR(w.s1.back(), law[i], 1e-4 * peak);
            worst = std::max(worst, std::abs(w.s1.back() - law[i]));
            if (i + 1 == ends.size()) {
                EXPECT_EQ(w.finished, 1);
                continue;
            }
            ASSERT_EQ(w.finished, 0);
            const double N = statsolve::Static_run.end_force[6];
            EXPECT_NEAR(N, law[i], 1e-4 * peak);
            worst = std::max(worst, std::abs(N - law[i]));
        }
        std::printf("rule %d: largest difference %.3g of the peak %.4g\n", r.code, worst / peak, peak);
        w.finish();
    }
}

// The hinge (yield function 12, n² + my² + mz² = 1; axial stiffness kN,
// capacity Np, the bending ones far beyond) in series with the elastic
// segment (E A / L = 14000 x 10 / 100), pulled to 2.9 uy, pushed to -4.1
// uy and pulled back to 1.75 uy (uy the series' yield elongation) in
// steps of 0.73 uy and, pushing, of 2.3 uy (a reversing step passes the
// whole elastic range 2 uy and yields again within itself). Pulled and
// pushed along its axis the hinge sees its axial force alone: the member
// is elastic-perfectly-plastic at the series stiffness up to Np; the
// hinge's least tangent of 1e-5 leaves it below 1e-8 of Np beyond. The
// load factor and the committed force at every step to 1e-4 of Np.
TEST_F(DriverArbitrarySprings, HingeElementInSeriesFollowsTheElasticPlasticSeries)
{
    const double Eh = 14000.0, Ah = 10.0, Lh = 100.0, kN = 2800.0, Np = 50.0;
    const double ke = 1.0 / (1.0 / kN + 1.0 / (Eh * Ah / Lh));
    std::ostringstream structure;
    structure.precision(17);
    structure << "1\nhinge bar\n2 1 1 2 0 0\n1 0 0 0 0\n2 " << Lh << " 0 0 0\n1 -1 -1 -1 -1 -1 -1\n"
              << "2 0 -1 -1 -1 -1 -1\n51 " << Eh << " " << Eh / 2.6 << " " << Ah
              << " 200 100 100 0 0 0 0 0 0 0 0\n2 1 0\n1 1 2 1 0 0 0 1 1 0.0 0.0 0.0 0.0\n";
    std::ostringstream section;
    section.precision(17);
    section << "1\n1 3 4";
    for (int k = 2; k <= 20; ++k) section << " 0";
    section << "\n";
    for (const double cap : {Np, 1e9, 1e9}) section << "1 12 " << kN << " 1e-5 0 " << cap << " 0 0 0 0 0\n";
    // Steps of 5 / 128 and 1 / 8: exact in single precision.
    const std::vector<DispStage> stages = {{4, 2, 1, 0.0390625}, {3, 2, 1, -0.125}, {8, 2, 1, 0.0390625}};
    const fs::path dir = scratch();
    write_file(dir / "scom.dat", seriesfix::hinge_and_segment_model());
    write_file(dir / "fiberm.dat", section.str());
    StaticCase c;
    c.structure = structure.str();
    c.sload1 = point_load(2, 1, 1.0);
    c.disps = stages;
    c.extra = {{"Scom_M", "scom.dat"}, {"fiberm", "fiberm.dat"}};
    write_static_case(dir, c, 3);
    Window w(3);
    w.setup();
    ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
    double exact = 0.0, worst = 0.0;
    int step = 0, plastic = 0;
    const int steps = 15;
    for (const DispStage& st : stages)
        for (int k = 0; k < st.steps; ++k) {
            SCOPED_TRACE(testing::Message() << "step " << ++step);
            exact = std::clamp(exact + ke * st.amp, -Np, Np);
            if (std::abs(exact) == Np) ++plastic;
            w.run(1, 1);
            ASSERT_EQ(w.error, 0) << read_file(dir / "SOUTPUT");
            EXPECT_NEAR(w.s1.back(), exact, 1e-4 * Np);
            worst = std::max(worst, std::abs(w.s1.back() - exact));
            if (step == steps) {
                EXPECT_EQ(w.finished, 1);
                continue;
            }
            ASSERT_EQ(w.finished, 0);
            EXPECT_NEAR(statsolve::Static_run.end_force[6], exact, 1e-4 * Np);
            worst = std::max(worst, std::abs(statsolve::Static_run.end_force[6] - exact));
        }
    EXPECT_GE(plastic, 6);
    std::printf("hinge: largest difference %.3g of Np\n", worst / Np);
    w.finish();
}

}  // namespace
