// The cable rule on an elongation history worked by hand (taut, yielding,
// unloading that raises the yield force, slack, taking up the slack) and
// on cycles: never a compressive force below the lower limit, and no energy
// given back over a cycle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "structure/hysteresis/cable_rule.h"

namespace {

// k0 1000, k2 10, Ty 10, Nc 0; the member as the set-up leaves it.
struct Cable {
    int32_t state = -1;
    double k = 1000.0, N = 0.0, X = 0.0, D = 0.0;
    double work = 0.0;
    double k0 = 1000.0, k2 = 10.0, Ty = 10.0, Nc = 0.0;
    double step(double delta)   // the caller's part: D += delta as returned
    {
        const double before = N;
        dyn::CABLE_RULE(state, k, N, X, Ty, Nc, k0, k2, D, delta);
        D += delta;
        work += 0.5 * (before + N) * delta;
        return delta;
    }
};

TEST(CableRule, ElongationHistoryMatchesHandWorkedValues)
{
    struct Row { double delta, N, k; int state; double X, delta_out; };
    const double slack = static_cast<double>(1e-6f) * 1000.0;
    // Slack point of row 5: the force 11.04 falls to 0 over 11.04 / 1000.
    const double X5 = 0.115 - 0.00001 - 0.01104;
    const std::vector<Row> rows = {
        {0.005, 5.0, 1000.0, 0, 10.0, 0.005},              // first call: taut, X = Ty
        {0.01, 10.0 + 10.0 * 5.0 / 1000.0, 10.0, 1, 10.0, 0.01},   // 15 >= 10: yield
        {0.1, 11.05, 10.0, 1, 10.0, 0.1},
        {-0.001, 11.04, 1000.0, 0, 11.05, -0.00001},       // unloading: 10 x -0.001 / 1000
        {-0.02, 0.0, slack, 2, X5, -0.02},                 // 11.04 - 20 <= 0: slack
        {0.005, 0.0, slack, 2, X5, 0.005},                 // still short of the slack point
        {0.01, 0.0, 1000.0, 0, 10.0 + 10.0 * (X5 - 0.01), X5 - (0.115 - 0.00001 - 0.02 + 0.005)},
        {0.001, 1.0, 1000.0, 0, 10.0 + 10.0 * (X5 - 0.01), 0.001},
    };
    Cable c;
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "row " << ++n);
        const double out = c.step(r.delta);
        EXPECT_EQ(c.state, r.state);
        EXPECT_NEAR(c.N, r.N, 1e-12);
        EXPECT_NEAR(c.k, r.k, 1e-12);
        EXPECT_NEAR(c.X, r.X, 1e-12);
        EXPECT_NEAR(out, r.delta_out, 1e-15);
    }
    EXPECT_NEAR(c.D, X5 + 0.001, 1e-15);   // taking up the slack lands on the slack point
}

TEST(CableRule, CyclesNeverPushAndDissipate)
{
    Cable c;   // slack at zero force: a cable never pushes
    double imposed = 0.0;
    for (const double a : {0.005, 0.02, 0.1, 0.2}) {
        SCOPED_TRACE(a);
        const double work0 = c.work, elastic0 = c.N * c.N / (2.0 * c.k0);
        for (const double target : {a, -a, 0.0}) {
            const double g = (target - imposed) / 50;
            for (int i = 0; i < 50; ++i) {
                c.step(g);
                imposed += g;
                ASSERT_GE(c.N, -1e-12);
                ASSERT_LE(c.N, c.Ty + c.k2 * std::abs(imposed) + 1e-9);
            }
        }
        EXPECT_GE(c.work - work0 - (c.N * c.N / (2.0 * c.k0) - elastic0), -1e-9);
    }
}

}  // namespace
