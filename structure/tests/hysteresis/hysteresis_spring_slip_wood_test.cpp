// Slip rules 21 to 24 of wood springs.
#include "structure/hysteresis/slip_wood.h"

#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"

using namespace springs;

namespace {

// One wood spring with its records, as the wood-spring element keeps them.
struct Wood {
    int number;
    double E[7] = {};          // E_1 .. E_6 at E[1] .. E[6]
    double Q_1 = 0.0, Q_2 = 0.0;
    std::int32_t state = -1;   // as the set-up leaves it
    double K = 0.0, F = 0.0, x = 0.0;
    double R[16] = {};         // rule memory R1 .. R15
    double S8 = 0.0, S9 = 0.0, S10 = 0.0;

    double step(double dx)
    {
        switch (number) {
        case 21:
            dyn::SLIP_RULE_S_BILINEAR(K, state, E[1], E[2], E[3], E[4], S10, Q_1, dx, F, R[1], R[2], R[3], R[4], x,
                                      S9, S8);
            break;
        case 22:
            dyn::SLIP_RULE_S_TRILINEAR(K, state, E[1], E[2], E[3], E[4], E[5], S10, Q_1, Q_2, dx, F, R[1], R[2],
                                       R[3], R[4], R[5], R[6], x, S9, S8);
            break;
        case 23:
            dyn::SLIP_RULE_BILINEAR(K, state, E[1], E[2], Q_1, dx, F, R[1], R[2], x, S9, S8);
            break;
        default:
            dyn::SLIP_RULE_TRILINEAR(K, state, E[1], E[2], E[3], Q_1, Q_2, dx, F, R[1], R[2], x, S9, S8);
            break;
        }
        x += dx;   // the element adds the increment the rule returned
        return dx;
    }
    Driven driven() { return {[this](double dx) { return step(dx); }, [this] { return F; }, [this] { return K; }}; }
};

// 21: E_1 100 to Q_1 10, E_2 10; slip E_3 1; unloading E_4 50.
Wood s_bilinear() { Wood w{21}; w.E[1] = 100; w.E[2] = 10; w.E[3] = 1; w.E[4] = 50; w.Q_1 = 10; return w; }
// 22: E_1 100 to 10, E_2 10 to Q_2 20 (at 1.1), E_3 2; slip E_4 1; unloading E_5 50.
Wood s_trilinear()
{
    Wood w{22};
    w.E[1] = 100; w.E[2] = 10; w.E[3] = 2; w.E[4] = 1; w.E[5] = 50; w.Q_1 = 10; w.Q_2 = 20;
    return w;
}
// 23: E_1 100 to 10, E_2 10.
Wood bilinear() { Wood w{23}; w.E[1] = 100; w.E[2] = 10; w.Q_1 = 10; return w; }
// 24: E_1 100 to 10, E_2 10 to 20 (at 1.1), E_3 2.
Wood trilinear_slip() { Wood w{24}; w.E[1] = 100; w.E[2] = 10; w.E[3] = 2; w.Q_1 = 10; w.Q_2 = 20; return w; }

double bi_skeleton(double d) { return d <= 0.1 ? 100.0 * d : 10.0 + 10.0 * (d - 0.1); }
double tri_skeleton(double d) { return trilinear(d, 100.0, 10.0, 10.0, 20.0, 2.0); }

}  // namespace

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
        EXPECT_NEAR(w.K, c.K, 1e-12 * std::abs(c.K));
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

TEST(SlipWood, Invariants)
{
    struct Rule {
        Wood (*make)();
        double (*skeleton)(double);
    };
    for (const Rule& r : {Rule{s_bilinear, bi_skeleton}, Rule{s_trilinear, tri_skeleton}, Rule{bilinear, bi_skeleton},
                          Rule{trilinear_slip, tri_skeleton}}) {
        Wood w = r.make();
        SCOPED_TRACE(w.number);
        {
            Wood e = r.make();
            Driven de = e.driven();
            double x = 0.0;
            expect_elastic_cycle(de, x, 0.05, 100.0, 0.01);
        }
        Driven d = w.driven();
        double x = 0.0;
        const std::vector<Point> p = run(d, x, {0.3, -0.04, 0.5, -0.37, 1.6, -0.9, 2.0, -2.0, 0.0}, 0.01);
        expect_passive(p, 20.0 * 2.0);
        expect_inside(p, r.skeleton);
        // Slip starts at zero force within a step: the trapezoid of that step
        // misses up to E_1 h² / 2 on each of the two slip entries of a cycle.
        expect_cycles_dissipate(d, x, 2.0, 0.01, false, 100.0 * 0.01 * 0.01);
    }
}
