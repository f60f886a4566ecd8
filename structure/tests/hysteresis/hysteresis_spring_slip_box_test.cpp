// Box-type slip rule 25 and the rules 26 and 27 that are elastic in
// compression.
#include "structure/hysteresis/slip_box.h"

#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"

using namespace springs;
using namespace springs::slip_box;

TEST(SlipBox, ProtocolsAgainstHandWorkedBranches)
{
    {
        Box b;
        Driven d = b.driven();
        double x = 0.0;
        run(d, x, {1.5}, 0.05);
        EXPECT_NEAR(b.F, box_skeleton(1.5), 1e-9);
        EXPECT_EQ(b.state, 2);
        // Unloading beyond the peak (code 3): the increment on E_3 is
        // 1 x (-0.05) / 50; T+ the force at the reversal; X+ the deformation
        // the replaced increment reaches; w = (20 - 5)/50, m = (5 + 20)/50.
        const double T = b.F;
        b.step(-0.05);
        const double n = 1.5 - 0.001;
        EXPECT_EQ(b.state, 3);
        EXPECT_EQ(b.R[7], 3.0);
        EXPECT_NEAR(b.F, T - 0.05, 1e-12);
        EXPECT_EQ(b.R[3], T);
        EXPECT_NEAR(b.Xp, n, 1e-12);
        EXPECT_NEAR(b.R[8], n - 0.3, 1e-12);          // e+
        EXPECT_NEAR(b.R[4], T - 5.0 - 20.0, 1e-12);  // U-
        EXPECT_NEAR(b.R[11], n - 0.3 - 0.5, 1e-12);  // g+
        EXPECT_EQ(b.R[14], 0.3);
        EXPECT_EQ(b.R[15], 0.5);
        // Down E_3 to U- = -4.6 at deformation 1.0, then slip with slope 1.
        x = b.x;
        run(d, x, {0.8}, 0.05);
        EXPECT_EQ(b.state, 4);
        EXPECT_NEAR(b.F, -4.6 - 0.2, 1e-9);
        EXPECT_EQ(b.K, 1.0);
    }
    {
        // The memory that the first call does not derive starts at zero.
        Box b;
        for (double& r : b.R) r = 123.0;
        b.Xp = b.Xm = 123.0;
        b.step(0.01);
        EXPECT_EQ(b.state, 0);
        EXPECT_EQ(b.F, 1.0);
        EXPECT_EQ(b.R[7], 0.0);
        EXPECT_EQ(b.R[10], 0.0);
        EXPECT_EQ(b.R[11], 0.0);
        EXPECT_EQ(b.Xp, 0.0);
        EXPECT_EQ(b.Xm, 0.0);
    }
}

TEST(SlipCompElastic, ProtocolsAgainstHandWorkedBranches)
{
    {
        // 26, first step compressive with Kc = 150 <= 2 E_1: compression line;
        // the compression point follows the force beyond Q_1, signed.
        CompElastic s{false, 150.0};
        Driven d = s.driven();
        double x = 0.0;
        run(d, x, {-0.2}, 0.05);
        EXPECT_EQ(s.state, 10);
        EXPECT_NEAR(s.F, -30.0, 1e-12);
        EXPECT_NEAR(s.C, -30.0, 1e-12);
        EXPECT_NEAR(s.c, -0.2, 1e-12);
    }
    {
        // Kc = 300 > 2 E_1: the first compressive increment is dropped and
        // the spring starts in tension.
        CompElastic s{false, 300.0};
        EXPECT_EQ(s.step(-0.05), 0.0);
        EXPECT_EQ(s.state, 0);
        EXPECT_EQ(s.F, 0.0);
        EXPECT_EQ(s.K, 100.0);
    }
    {
        // 26 in tension to (0.3, 12), unloading on 50 to zero force at 0.06,
        // slip on 1 to zero deformation at -0.06, the secant to the
        // compression point (-Q_1/Kc, -Q_1) and, at -Q_1 exactly, the
        // compression line Kc, whose point follows the force.
        CompElastic s{false, 150.0};
        Driven d = s.driven();
        double x = 0.0;
        run(d, x, {0.3, 0.2}, 0.05);
        EXPECT_NEAR(s.F, 12.0 - 50.0 * 0.1, 1e-9);
        EXPECT_EQ(s.state, 2);
        // The slip line runs through (0.06, 0) with slope 1; a step from 0.01
        // to -0.01 passes zero deformation, where the spring stops.
        run(d, x, {0.01}, 0.05);
        EXPECT_EQ(s.state, 3);
        EXPECT_NEAR(s.F, 0.01 - 0.06, 1e-12);
        EXPECT_NEAR(s.step(-0.02), -0.01, 1e-15);
        x = s.x;
        EXPECT_NEAR(x, 0.0, 1e-15);
        EXPECT_EQ(s.state, 11);
        EXPECT_NEAR(s.F, -0.06, 1e-12);
        EXPECT_NEAR(s.K, (10.0 - 0.06) / (10.0 / 150.0), 1e-9);
        run(d, x, {-0.2}, 0.05);
        EXPECT_EQ(s.state, 12);
        EXPECT_NEAR(s.F, -10.0 - 150.0 * 0.1, 1e-9);
        EXPECT_NEAR(s.C, -25.0, 1e-9);
        EXPECT_NEAR(s.c, -0.2, 1e-12);
    }
    {
        // 27: trilinear tension skeleton; the compression point is kept as
        // magnitudes.
        CompElastic t{true, 150.0};
        Driven d = t.driven();
        double x = 0.0;
        run(d, x, {1.5}, 0.05);
        EXPECT_EQ(t.state, 1);
        EXPECT_NEAR(t.F, trilinear(1.5, 100.0, 10.0, 10.0, 20.0, 2.0), 1e-9);
        CompElastic u{true, 150.0};
        Driven du = u.driven();
        x = 0.0;
        run(du, x, {-0.2}, 0.05);
        EXPECT_NEAR(u.C, 30.0, 1e-12);
        EXPECT_NEAR(u.c, 0.2, 1e-12);
    }
}
