// Slip rules 21 to 24 of wood springs.
#include "structure/hysteresis/slip_wood.h"

#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"
#include "platform/testkit/testkit.h"

using namespace springs;
using namespace springs::slip_wood;

TEST(SlipWood, ProtocolsAgainstHandWorkedBranches)
{
    struct Case {
        const char* name;
        Wood (*make)();
        std::vector<double> targets;
        double F;
        std::int32_t state;
        double K;
    };
    const double eps = dyn::SLIP_EPSILON;
    const Case cases[] = {
        {"23 skeleton", bilinear, {0.3}, 12.0, 1, 10.0},
        // The reversing step's increment becomes E_2 dx / E_1; in the
        // spring's own coordinate the unloading line is 12 - E_1 (0.3 - x).
        {"23 unloading", bilinear, {0.3, 0.2}, 2.0, 3, 100.0},
        // Zero force at 0.18; slip at zero force down to s- = 0, where the
        // increment is cut so that the spring lands on it.
        {"23 slip to s-", bilinear, {0.3, 0.0}, 0.0, 4, 100.0},
        {"23 negative skeleton", bilinear, {0.3, -0.2}, -11.0, 2, 10.0},
        {"23 slip range", bilinear, {0.3, 0.1}, 0.0, 5, 100.0 * eps},
        {"24 third branch", trilinear_slip, {1.5}, 20.8, 3, 2.0},
        {"21 unloading on E_4", s_bilinear, {0.3, 0.2}, 12.0 - 50.0 * 0.1, 2, 50.0},
        // 2 - 50 x 0.05 = -0.5 crosses zero at 0.06 > 0: slip on E_3 from there.
        {"21 into slip", s_bilinear, {0.3, 0.05}, -0.5 / 50.0, 3, 1.0},
        {"22 third branch", s_trilinear, {1.5}, 20.8, 2, 2.0},
        {"22 unloading on E_5", s_trilinear, {1.5, 1.4}, 20.8 - 50.0 * 0.1, 3, 50.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wood w = c.make();
        Driven d = w.driven();
        double x = 0.0;
        run(d, x, c.targets, 0.05);
        EXPECT_NEAR(w.F, c.F, 1e-9);
        EXPECT_EQ(w.state, c.state);
        EXPECT_REAL_NEAR(w.K, c.K, 1e-12);
    }
}

TEST(SlipWood, FirstCallAndEdgeSteps)
{
    // First call below Q_1: state 0, F = E_1 dx, K = E_1, for every rule.
    for (Wood (*make)() : {s_bilinear, s_trilinear, bilinear, trilinear_slip}) {
        Wood w = make();
        w.step(0.05);
        EXPECT_EQ(w.state, 0) << w.number;
        EXPECT_EQ(w.F, 5.0) << w.number;
        EXPECT_EQ(w.K, 100.0) << w.number;
    }
    // Rule 24 reversing on the third branch: the force stays at the peak,
    // which is recorded, K = E_1, and the deformation stays there too.
    Wood w = trilinear_slip();
    Driven d = w.driven();
    double x = 0.0;
    run(d, x, {1.5}, 0.05);
    const double F = w.F;
    EXPECT_EQ(w.step(-0.05), 0.0);
    EXPECT_EQ(w.F, F);
    EXPECT_EQ(w.R[1], F);
    EXPECT_EQ(w.K, 100.0);
    // Rule 23 on the skeleton with dx = 0 changes nothing; rule 21 records
    // the peak and turns to unloading with the force unchanged.
    Wood b = bilinear();
    Driven db = b.driven();
    x = 0.0;
    run(db, x, {0.3}, 0.05);
    b.step(0.0);
    EXPECT_EQ(b.state, 1);
    EXPECT_NEAR(b.F, 12.0, 1e-12);
    Wood s = s_bilinear();
    Driven ds = s.driven();
    x = 0.0;
    run(ds, x, {0.3}, 0.05);
    s.step(0.0);
    EXPECT_EQ(s.state, 2);
    EXPECT_NEAR(s.F, 12.0, 1e-12);
    EXPECT_NEAR(s.R[1], 12.0, 1e-12);
    EXPECT_NEAR(s.S9, 0.3, 1e-12);
    EXPECT_EQ(s.K, 50.0);
}

TEST(SlipWood, SecantsOutOfSlipAreMirrorImages)
{
    // Slip that crosses zero deformation heads for the last peak of its
    // side: the negative protocol gives the negative forces.
    for (Wood (*make)() : {s_bilinear, s_trilinear}) {
        const std::vector<double> protocol = {0.3, -0.04, 0.5, -0.37, 1.6, -0.9, 0.0};
        std::vector<double> negative;
        for (double t : protocol) negative.push_back(-t);
        Wood a = make(), b = make();
        Driven da = a.driven(), db = b.driven();
        double xa = 0.0, xb = 0.0;
        const std::vector<Point> pa = run(da, xa, protocol, 0.05);
        const std::vector<Point> pb = run(db, xb, negative, 0.05);
        ASSERT_EQ(pa.size(), pb.size()) << a.number;
        for (std::size_t i = 0; i < pa.size(); ++i) {
            EXPECT_NEAR(pb[i].x, -pa[i].x, 1e-12) << a.number << " step " << i;
            EXPECT_NEAR(pb[i].F, -pa[i].F, 1e-9) << a.number << " step " << i;
        }
    }
}
