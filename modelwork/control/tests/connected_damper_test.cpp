// The connecting damper design against a direct complex solve of the two
// joined one-mass models under ground motion, written here: the response
// curves pass through the fixed points whatever c0, the designed k0 makes
// the chosen pair equally high, and the optimum c0 puts a flat top on its
// fixed point. Closed-form k0 values of a worked example; the refusals.
#include <cmath>
#include <complex>

#include <gtest/gtest.h>

#include "modelwork/control/connected_damper.h"

namespace {

using namespace mw;
using cplx = std::complex<double>;

const ConnectedModel example{100, 1000, 300, 5000};
// A heavier, stiffer main structure: every fixed point has its optimum.
const ConnectedModel heavy_main{300, 5000, 100, 1000};

// |X1|, |X2| relative to the ground under ground motion of unit amplitude:
// displacement (r = 2), velocity (r = 1) or acceleration (r = 0).
std::pair<double, double> response(const ConnectedModel& s, double k0, double c0, double w,
                                   int disturbance)
{
    const cplx z(k0, c0 * w);
    const cplx a11 = s.k1 + z - s.m1 * w * w, a22 = s.k2 + z - s.m2 * w * w, a12 = -z;
    const cplx det = a11 * a22 - a12 * a12;
    const double r = std::pow(w, disturbance == 1 ? 2 : disturbance == 2 ? 1 : 0);
    return {std::abs((s.m1 * a22 - a12 * s.m2) / det) * r, std::abs((a11 * s.m2 - a12 * s.m1) / det) * r};
}

double on_curve(const ConnectedModel& s, double k0, double c0, double w, int disturbance, bool main)
{
    const auto x = response(s, k0, c0, w, disturbance);
    return main ? x.first : x.second;
}

TEST(ConnectedDamper, ClosedFormStiffnessOfTheWorkedExample)
{
    struct Case { int disturbance; double k0; };
    for (const Case& c : {Case{3, 62.5}, Case{1, 104.16666666666667}, Case{2, 83.33333333333333}}) {
        EXPECT_NEAR(connection_stiffness_p1q1(example, c.disturbance), c.k0, 1e-9) << c.disturbance;
        // The upper fixed point Q1 of this pair has no damping that flattens
        // it: the design on Q1 is refused, the one on P1 goes through.
        int status = -1;
        ConnectedDesign d = design_connection(example, 1, c.disturbance, 1, status);
        ASSERT_EQ(status, 0);
        EXPECT_NEAR(d.k0, c.k0, 1e-9);
        EXPECT_EQ(d.iterations, 0);
        EXPECT_TRUE(d.c01_found);
        EXPECT_FALSE(d.c02_found);
        EXPECT_EQ(d.c02, 0.0);
        d = design_connection(example, 1, c.disturbance, 3, status);
        EXPECT_EQ(status, 4);
        EXPECT_EQ(d.c0, 0.0);
    }
}

// The fixed points: every c0 gives the same height there, the height the
// routine reports.
TEST(ConnectedDamper, FixedPointsDoNotDependOnDamping)
{
    for (int disturbance : {1, 2, 3}) {
        const double k0 = connection_stiffness_p1q1(example, disturbance);
        int status = -1;
        const ConnectionFixedPoints p = connection_fixed_points(example, disturbance, k0, status);
        ASSERT_EQ(status, 0);
        for (double c0 : {0.5, 5.0, 50.0, 500.0, 5000.0}) {
            struct Point { double w, height; bool main; };
            for (const Point& q : {Point{p.P1, p.X1P1, true}, Point{p.Q1, p.X1Q1, true},
                                   Point{p.P2, p.X2P2, false}, Point{p.Q2, p.X2Q2, false}}) {
                EXPECT_NEAR(on_curve(example, k0, c0, q.w, disturbance, q.main), q.height, 1e-9 * q.height)
                    << "disturbance " << disturbance << " c0 " << c0 << " w " << q.w;
            }
        }
    }
}

// The third pair's k0 makes P2 as high as T2, the sub curve's third fixed
// point; Q2 stays lower.
TEST(ConnectedDamper, ThirdPairEqualisesP2WithT2)
{
    for (int disturbance : {1, 2, 3}) {
        int iterations = 0, flag = 0, status = -1;
        const double k0 = optimum_connection_stiffness(heavy_main, 3, disturbance, iterations, flag, status);
        ASSERT_EQ(status, 0);
        for (double c0 : {1.0, 1000.0}) {
            const double t2 = std::sqrt(heavy_main.k1 / heavy_main.m1);
            const ConnectionFixedPoints p = connection_fixed_points(heavy_main, disturbance, k0, status);
            const double hp = on_curve(heavy_main, k0, c0, p.P2, disturbance, false);
            EXPECT_NEAR(hp, on_curve(heavy_main, k0, c0, t2, disturbance, false), 1e-9 * hp);
            EXPECT_LT(on_curve(heavy_main, k0, c0, p.Q2, disturbance, false), 0.9 * hp);
        }
    }
}

// The designed k0 equalises the pair's two points, and the optimum damping
// at each point gives the curve a horizontal tangent there.
TEST(ConnectedDamper, DesignEqualisesThePairAndFlattensItsPoints)
{
    for (int pair : {1, 2, 3}) {
        for (int disturbance : {1, 2, 3}) {
            int status = -1;
            const ConnectedDesign d = design_connection(heavy_main, pair, disturbance, 1, status);
            ASSERT_EQ(status, 0) << "pair " << pair << " disturbance " << disturbance;
            EXPECT_EQ(d.not_converged, 0);
            const ConnectionFixedPoints& p = d.points;
            const double w1 = pair == 1 ? p.P1 : p.P2, w2 = pair == 3 ? p.T2 : p.Q1;
            const bool main1 = pair == 1, main2 = pair != 3;
            for (double c0 : {1.0, 100.0, 10000.0}) {
                const double h1 = on_curve(heavy_main, d.k0, c0, w1, disturbance, main1);
                const double h2 = on_curve(heavy_main, d.k0, c0, w2, disturbance, main2);
                EXPECT_NEAR(h1, h2, 1e-3 * h1) << "pair " << pair << " disturbance " << disturbance << " c0 " << c0;
            }
            struct Point { double w, c; bool main; };
            for (const Point& q : {Point{w1, d.c01, main1}, Point{w2, d.c02, main2}}) {
                if (q.c == 0) continue;
                const double e = 1e-4 * q.w;
                const auto slope = [&](double c) {
                    return (on_curve(heavy_main, d.k0, c, q.w + e, disturbance, q.main) -
                            on_curve(heavy_main, d.k0, c, q.w - e, disturbance, q.main)) / (2 * e);
                };
                EXPECT_LT(std::abs(slope(q.c)), 1e-3 * std::abs(slope(0.5 * q.c)))
                    << "pair " << pair << " disturbance " << disturbance << " w " << q.w;
            }
            EXPECT_NEAR(d.c0, d.c01, 0.0);
            EXPECT_NEAR(d.damping_ratio, d.c0 / (2 * std::sqrt(1000.0 * 100.0)), 1e-15);
        }
    }
}

TEST(ConnectedDamper, ChoiceOfTheAdoptedDamping)
{
    int status = -1;
    const ConnectedDesign a = design_connection(heavy_main, 1, 3, 1, status);
    const ConnectedDesign b = design_connection(heavy_main, 1, 3, 2, status);
    const ConnectedDesign m = design_connection(heavy_main, 1, 3, 3, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(a.c0, a.c01);
    EXPECT_EQ(b.c0, b.c02);
    EXPECT_DOUBLE_EQ(m.c0, (m.c01 + m.c02) / 2);
    EXPECT_NE(a.c01, a.c02);
}

// Missing masses or stiffnesses and codes out of range are refused before
// anything is divided by them; nothing infinite comes back.
TEST(ConnectedDamper, Refusals)
{
    struct Case { ConnectedModel s; int pair, disturbance, choice, status; };
    for (const Case& c : {Case{{0, 1000, 300, 5000}, 1, 1, 1, 1}, Case{{100, 1000, 0, 5000}, 1, 1, 1, 1},
                          Case{{100, 0, 300, 5000}, 1, 1, 1, 1}, Case{{100, 1000, 300, 0}, 1, 1, 1, 1},
                          Case{example, 0, 1, 1, 2}, Case{example, 1, 4, 1, 2}, Case{example, 1, 1, -1, 2}}) {
        int status = 0;
        const ConnectedDesign d = design_connection(c.s, c.pair, c.disturbance, c.choice, status);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(d.k0, 0.0);
        EXPECT_EQ(d.c0, 0.0);
    }
    int iterations = -1, flag = 7, status = 0;
    optimum_connection_stiffness(example, 1, 1, iterations, flag, status);
    EXPECT_EQ(status, 2);
    // P2-Q1 under ground acceleration has a closed form: no iteration runs.
    optimum_connection_stiffness(example, 2, 3, iterations, flag, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(iterations, 0);
    EXPECT_EQ(flag, 7);
}

} // namespace
