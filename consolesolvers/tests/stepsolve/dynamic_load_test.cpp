// Stepsolve's Rayleigh damping against the two target ratios and its time
// functions against hand-worked values.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "consolesolvers/common/records.h"
#include "consolesolvers/stepsolve/dynamic_load.h"
#include "consolesolvers/stepsolve/newmark.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "consolesolvers/tests/test_support.h"

TEST(RayleighDamping, ReproducesBothTargetRatios)
{
    struct Case { int type; double h1, h2, w1, w2; };
    const Case cases[] = {{3, 0.02, 0.05, 6.0, 31.0}, {3, 0.03, 0.03, 2.37, 13.5}, {1, 0.02, 0.0, 10.0, 0.0},
                          {2, 0.04, 0.0, 7.5, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        double a0 = 0.0, a1 = 0.0;
        ASSERT_TRUE(con::rayleigh(c.type, c.h1, c.h2, c.w1, c.w2, a0, a1));
        auto h = [&](double w) { return a0 / (2.0 * w) + a1 * w / 2.0; };
        EXPECT_NEAR(h(c.w1), c.h1, 1e-14);
        if (c.type == 3) {
            EXPECT_NEAR(h(c.w2), c.h2, 1e-14);
        }
    }
    double a0 = 0.0, a1 = 0.0;
    EXPECT_TRUE(con::rayleigh(1, 0.02, 0.0, 10.0, 0.0, a0, a1));
    EXPECT_DOUBLE_EQ(a0, 0.4);
    EXPECT_FALSE(con::rayleigh(3, 0.02, 0.03, 5.0, 5.0, a0, a1));   // equal frequencies
    EXPECT_FALSE(con::rayleigh(2, 0.02, 0.0, 0.0, 0.0, a0, a1));    // zero frequency
}

namespace {

// The straight rise of direction 1 through breakpoints (0, 0, 1), (2, 1, 1),
// (0, 0, 0) to t1 = 5, sampled at step h into n points; the table holds all
// three directions, the others left at -1.
std::vector<double> straight_rise(double h, int n)
{
    std::vector<double> time(30, 0.0), value(30, 0.0), out(3 * static_cast<std::size_t>(n), -1.0);
    std::vector<int> type(30, 0);
    time[1] = 2.0;
    value[1] = 1.0;
    type[0] = type[1] = 1;
    con::GENERATE_LOAD_CURVE_CON(h, n - 1, 5.0, Mat1<const double>(time.data(), 10, 3),
                                 Mat1<const double>(value.data(), 10, 3), Mat1<const int>(type.data(), 10, 3),
                                 Mat1<double>(out, 3, static_cast<std::size_t>(n)), n, 1);
    return out;
}

}  // namespace

TEST(LoadCurve, StraightRiseThenHold)
{
    const std::vector<double> out = straight_rise(0.5, 11);   // t1 = 5, dt = 0.5: 11 points
    const double expected[11] = {0, 0.25, 0.5, 0.75, 1, 1, 1, 1, 1, 1, 1};
    for (int k = 1; k <= 11; ++k) EXPECT_DOUBLE_EQ(out[static_cast<std::size_t>(3 * (k - 1))], expected[k - 1]) << k;

    con::DynamicModel m;
    m.load_point_curve = out;
    con::DynamicLoadRecord r;
    r.load_s = {1, 0, 0};
    r.n_load_point = 11;
    r.dt_load_point = {0.5, 0.0, 0.0};
    EXPECT_DOUBLE_EQ(con::NODAL_LOAD_FACTOR_CON(0.5, 1, m, r), 0.0);
    EXPECT_DOUBLE_EQ(con::NODAL_LOAD_FACTOR_CON(1.25, 1, m, r), 0.375);
    EXPECT_DOUBLE_EQ(con::NODAL_LOAD_FACTOR_CON(40.0, 1, m, r), 1.0);
}

// A time step so small that a breakpoint lies more steps away than an int
// counts: the count is held within int and the curve stops at the end of
// its table (under the sanitizers an unheld count fails the run).
TEST(LoadCurve, TinyStepFillsTheTableOnly)
{
    const std::vector<double> out = straight_rise(1e-300, 5);
    for (int k = 1; k <= 5; ++k) EXPECT_NEAR(out[static_cast<std::size_t>(3 * (k - 1))], 0.0, 1e-6) << k;
    EXPECT_EQ(out[1], -1.0);   // other directions untouched
}

TEST(GroundAcceleration, RampInterpolationAndHold)
{
    con::DynamicModel m;
    con::DynamicLoadRecord r;
    r.load_d = {1, 0, 0};
    r.n_load_dynamic = 4;
    r.dt_load_dynamic = {0.01, 0.0, 0.0};
    m.load_dynamic.assign(12, 0.0);
    const double w[4] = {100.0, -50.0, 20.0, 80.0};
    for (int k = 1; k <= 4; ++k) m.waves(4)(1, k) = w[k - 1];
    const double t1 = 2.0;
    EXPECT_EQ(con::GROUND_ACCELERATION_CON(1.5, 1, m, r, t1), 0.0);                // period 1
    EXPECT_NEAR(con::GROUND_ACCELERATION_CON(2.005, 1, m, r, t1), 50.0, 1e-9);     // half the ramp
    EXPECT_NEAR(con::GROUND_ACCELERATION_CON(2.015, 1, m, r, t1), 25.0, 1e-9);     // between 1 and 2
    EXPECT_NEAR(con::GROUND_ACCELERATION_CON(9.0, 1, m, r, t1), 80.0, 1e-12);      // the last value holds
    EXPECT_EQ(con::GROUND_ACCELERATION_CON(2.005, 2, m, r, t1), 0.0);              // direction off
    // A record whose time step is so small that the step number of a time
    // would not fit an integer: past its end, so its last value.
    r.dt_load_dynamic = {1e-300, 0.0, 0.0};
    EXPECT_EQ(con::GROUND_ACCELERATION_CON(2.5, 1, m, r, t1), 80.0);
}
