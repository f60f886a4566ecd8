// The static forms of the isolator bearing's spring laws: the intersection
// of two lines against hand-worked pairs; one bilinear spring driven round
// a displacement cycle, checked against the closed-form loop (corner forces
// and the energy of one cycle); the modified bilinear rebuild at a new
// amplitude only; and the bearing's state pass, its bilinear springs on
// their loops against the parallel form of the law fixture, its Kikuchi
// springs the dynamic solver's bearing's.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "statsolve/core/members/static_isolator.h"
#include "structure/elements/isolator_element.h"
#include "structure/elements/rubber_laws.h"
#include "statsolve/core/tests/law_fixture.h"
#include "structure/tests/members/members_fixture.h"

namespace {

TEST(LineIntersection, HandWorkedPairs)
{
    struct Case {
        double y1, x1, s1, y2, x2, s2;
        bool meets;
        double y, x;
    };
    const Case cases[] = {
        // y = 2x + 1 and y = 4 - x meet at (1, 3).
        {1.0, 0.0, 2.0, 3.0, 1.0, -1.0, true, 3.0, 1.0},
        // y = -1 + (x - 2)/2 and y = 3 - 1.5 (x + 4): x = -0.5, y = -2.25.
        {-1.0, 2.0, 0.5, 3.0, -4.0, -1.5, true, -2.25, -0.5},
        // A level second line y = 10 meets y = 2 + 4 (x - 1) at x = 3.
        {2.0, 1.0, 4.0, 10.0, -7.0, 0.0, true, 10.0, 3.0},
        // A level first line y = 5 meets y = 1 + 2 (x - 1) at x = 3.
        {5.0, 0.0, 0.0, 1.0, 1.0, 2.0, true, 5.0, 3.0},
        // Parallel lines, distinct or the same, and two levels meet nowhere.
        {0.0, 0.0, 3.0, 1.0, 0.0, 3.0, false, 0.0, 0.0},
        {0.0, 0.0, 3.0, 3.0, 1.0, 3.0, false, 0.0, 0.0},
        {1.0, 0.0, 0.0, 2.0, 0.0, 0.0, false, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        double y = 77.0, x = 88.0;
        EXPECT_EQ(statsolve::LINE_INTERSECTION(c.y1, c.x1, c.s1, c.y2, c.x2, c.s2, y, x), c.meets);
        if (c.meets) {
            EXPECT_NEAR(x, c.x, 1e-14);
            EXPECT_NEAR(y, c.y, 1e-14);
        } else {
            EXPECT_EQ(x, 88.0);
            EXPECT_EQ(y, 77.0);
        }
    }
}

// One bilinear spring: k1 8, k2 1, Qy 4 (yield deformation 0.5).
constexpr double K1 = 8.0, K2 = 1.0, QY = 4.0;

struct Spring {
    double force = 0.0, x = 0.0, upper_force = 0.0, upper_def = 0.0, lower_force = 0.0, lower_def = 0.0;
    double tangent = 0.0;
    int32_t state = -1;
    void step(double du)
    {
        statsolve::ISO_BILINEAR_UPDATE(K1, K2, QY, du, force, x, upper_force, upper_def, lower_force, lower_def,
                                       tangent, state);
    }
};

// Driven to +2, down to -2 and back to +2, the spring's (deformation,
// force) points lie on the closed-form loop: the skeleton Qy + k2 (x - dy)
// at the ends (5.5), the band 2 Qy wide on k1 from each end (yielding
// again at (1, -2.5) and (-1, 2.5)), and one cycle dissipates 4 (Qy - k2
// dy)(X - dy) = 21. The first step after each reversal runs on the tangent
// it started with (k2), and the form places its deformation on the k1
// line; the steps here are chosen to land on the corners.
TEST(IsoBilinearUpdate, DisplacementCycleFollowsTheClosedFormLoop)
{
    Spring s;
    s.x = 123.0;   // a starting spring begins at the origin
    for (int i = 0; i < 4; ++i) s.step(0.5);
    EXPECT_DOUBLE_EQ(s.x, 2.0);
    EXPECT_DOUBLE_EQ(s.force, QY + K2 * (2.0 - QY / K1));
    EXPECT_EQ(s.state, 1);

    struct Point {
        double du;       // increment given
        double x, F;     // the spring's point after it
        int32_t state;
    };
    const Point cycle[] = {
        {-0.5, 2.0 - 0.5 / K1, 5.0, 0},   // reversal: on k2 for the step
        {-0.9375, 1.0, -2.5, 2},          // reaches the lower band edge
        {-0.5, 0.5, -3.0, 2},
        {-1.0, -0.5, -4.0, 2},
        {-1.5, -2.0, -5.5, 2},
        {0.5, -2.0 + 0.5 / K1, -5.0, 0},  // reversal upward
        {0.9375, -1.0, 2.5, 1},
        {1.5, 0.5, 4.0, 1},
        {1.5, 2.0, 5.5, 1},
    };
    double energy = 0.0;
    for (const Point& p : cycle) {
        const double x0 = s.x, F0 = s.force;
        s.step(p.du);
        EXPECT_NEAR(s.x, p.x, 1e-14);
        EXPECT_NEAR(s.force, p.F, 1e-14);
        EXPECT_EQ(s.state, p.state);
        energy += (F0 + s.force) / 2.0 * (s.x - x0);
    }
    const double dy = QY / K1, X = 2.0;
    EXPECT_NEAR(energy, 4.0 * (QY - K2 * dy) * (X - dy), 1e-12);
    // The band after the last reversal: from (-2, -5.5) to 2 Qy above it.
    EXPECT_DOUBLE_EQ(s.lower_force, -5.5);
    EXPECT_DOUBLE_EQ(s.lower_def, -2.0);
    EXPECT_DOUBLE_EQ(s.upper_force, 2.5);
    EXPECT_DOUBLE_EQ(s.upper_def, -1.0);
}

// A step landing exactly on a band edge yields, in either sense.
TEST(IsoBilinearUpdate, LandingOnABandEdgeYields)
{
    for (const double sense : {1.0, -1.0}) {
        Spring s;
        s.step(sense * QY / K1);
        EXPECT_EQ(s.state, sense > 0 ? 1 : 2);
        EXPECT_DOUBLE_EQ(s.force, sense * QY);
        EXPECT_DOUBLE_EQ(s.tangent, K2);
    }
}

// The modified bilinear spring rebuilds its k1, k2, Qy from the device
// tables at a reversal beyond the largest amplitude so far, not at one of
// the same amplitude.
TEST(IsoHysteresisStep, RebuildsOnlyBeyondTheLargestAmplitude)
{
    const dyn::IsolationRecord devices = members_fixture::lead_plug_devices();
    const double Hr = 2.0, D = 50.0, Kd = 8.0, Qd = 20.0, ratio = 10.0, sum_abs = 2.0, sum_cos2 = 2.0;
    double k1 = 0.0, k2 = 0.0, Qy = 0.0, amp = 0.0, amp_force = 0.0;
    double force = 0.0, x = 0.0, uf = 0.0, ud = 0.0, lf = 0.0, ld = 0.0, tangent = 0.0;
    int32_t state = -1;
    auto step = [&](double du) {
        statsolve::ISO_HYSTERESIS_STEP(K1, K2, QY, k1, k2, Qy, amp, amp_force, du, force, x, uf, ud, lf, ld,
                                       tangent, state, devices, Hr, D, 1, Kd, Qd, ratio, sum_abs, sum_cos2);
    };
    step(2.0);
    EXPECT_EQ(state, 1);
    EXPECT_DOUBLE_EQ(amp, QY / K1);
    const double x_rev = x, F_rev = force;
    step(-0.25);
    double rk1 = K1, rk2 = K2, rQy = QY;
    dyn::RUBBER_BILINEAR_PARAMETERS(rk1, rk2, rQy, devices, Hr, D, 1, x_rev, F_rev, Kd, Qd, ratio, sum_abs,
                                    sum_cos2);
    EXPECT_DOUBLE_EQ(amp, x_rev);
    EXPECT_DOUBLE_EQ(amp_force, F_rev);
    EXPECT_DOUBLE_EQ(k1, rk1);
    EXPECT_DOUBLE_EQ(k2, rk2);
    EXPECT_DOUBLE_EQ(Qy, rQy);
    EXPECT_NE(k1, K1);
    // The new band: 2 Qy wide on the rebuilt k1 from the reversal point.
    EXPECT_DOUBLE_EQ(uf, F_rev);
    EXPECT_NEAR(lf, F_rev - 2.0 * rQy, 1e-12);
    EXPECT_NEAR(ld, x_rev - 2.0 * rQy / rk1, 1e-12);
    // Yield downward to about -x_rev, then reverse upward from exactly
    // -x_rev (the same amplitude: the loop is kept) or from beyond it (a
    // rebuild at the new amplitude).
    step(-x - x_rev);
    ASSERT_EQ(state, 2);
    ASSERT_NEAR(x, -x_rev, 1e-12);
    for (const double start : {-x_rev, -x_rev - 0.5}) {
        double k1c = k1, k2c = k2, Qyc = Qy, ampc = amp, ampf = amp_force;
        double Fc = force, xc = start, ufc = uf, udc = ud, lfc = lf, ldc = ld, tc = tangent;
        int32_t sc = state;
        double du = 0.1;
        statsolve::ISO_HYSTERESIS_STEP(K1, K2, QY, k1c, k2c, Qyc, ampc, ampf, du, Fc, xc, ufc, udc, lfc, ldc, tc, sc,
                                       devices, Hr, D, 1, Kd, Qd, ratio, sum_abs, sum_cos2);
        EXPECT_EQ(sc, 0);
        if (start == -x_rev) {
            EXPECT_EQ(k1c, rk1);
            EXPECT_EQ(k2c, rk2);
            EXPECT_EQ(Qyc, rQy);
            EXPECT_EQ(ampc, x_rev);
        } else {
            double nk1 = K1, nk2 = K2, nQy = QY;
            dyn::RUBBER_BILINEAR_PARAMETERS(nk1, nk2, nQy, devices, Hr, D, 1, -start, std::abs(force), Kd, Qd, ratio,
                                            sum_abs, sum_cos2);
            EXPECT_EQ(ampc, -start);
            EXPECT_DOUBLE_EQ(k1c, nk1);
            EXPECT_DOUBLE_EQ(Qyc, nQy);
            EXPECT_NE(k1c, rk1);
        }
    }
}

// The bearing's static state pass on a 2-D cyclic history past yield, in
// steps that reverse from yielding springs: under the bilinear law (the
// first stiffness, the second and the yield force fixed) every spring on
// its kinematic bilinear loop at every step, against the parallel form of
// an elastic spring k2 and a perfectly plastic one (law fixture), the
// resultant of the springs its shear forces; under the Kikuchi model the
// dynamic solver's bearing (the shared loop routine).
TEST(UpdateStateT05Static, KeepsItsSpringsOnTheirLaws)
{
    const double L = 20.0, GK1 = 20.0, GK2 = 2.0, QYb = 30.0;
    for (const int32_t law : {1, 3}) {
        dyn::MultiSpringDirections d;
        dyn::MULTI_SPRING_DIRECTIONS(8, d);
        dyn::ElementData e;
        e.E = 400.0, e.A = 1000.0, e.G = GK1, e.RIX = GK2, e.RIY = QYb, e.RIZ = 1.0;
        e.ASY = 2.0, e.ASZ = 50.0, e.AM1 = 8.0, e.AM2 = 20.0;
        e.NM_TYPE = law;
        const dyn::IsolationRecord devices = members_fixture::lead_plug_devices();
        dyn::IsolatorState st, dy;
        dyn::MULTI_SPRING_PROPERTIES(st.props, d, e.E, e.A, L, GK1, GK2, QYb, st);
        dy = st;
        dyn::MemberData ms = members_fixture::rigid_member(L), md = ms;
        std::vector<lawfix::IwanSpring> loops;
        for (int i = 1; i <= d.n; ++i) loops.emplace_back(st.props.k1, st.props.k1, st.props.k2, st.props.Qy, st.props.Qy);
        std::array<double, 12> u{};
        std::vector<std::array<double, 2>> h;
        for (int i = 0; i < 6; ++i) h.push_back({0.8, 0.0});
        for (int i = 0; i < 12; ++i) h.push_back({-0.8, 0.0});
        for (int i = 0; i < 5; ++i) h.push_back({0.4, 0.6});
        for (int i = 0; i < 8; ++i) h.push_back({0.5, -0.7});
        int yielded = 0;
        for (const auto& p : h) {
            std::array<double, 12> du{};
            du[7] = p[0];
            du[8] = p[1];
            du[1] = -0.1 * p[0];
            const Vec1<const double> vdu(du.data(), 12), vu(u.data(), 12);
            statsolve::UPDATE_STATE_T05_STATIC(ms, e, st, vdu, vu, d, devices);
            if (law == 3) dyn::UPDATE_STATE_T05(md, e, dy, vdu, vu, d, devices);
            for (int k = 0; k < 12; ++k) u[std::size_t(k)] += du[std::size_t(k)];
            if (law == 3) {
                for (int k : {2, 3, 8, 9})
                    EXPECT_NEAR(ms.state_block(k), md.state_block(k), 1e-9 * QYb) << "place " << k;
                for (int i = 1; i <= d.n; ++i) {
                    EXPECT_EQ(st.state(i), dy.state(i));
                    EXPECT_NEAR(st.spring(i).tangent, dy.spring(i).tangent, 1e-12 * GK1);
                }
            } else {
                const double y = u[7] - u[1], z = u[8] - u[2];
                double Fy = 0.0, Fz = 0.0;
                for (int i = 1; i <= d.n; ++i) {
                    lawfix::IwanSpring& loop = loops[std::size_t(i - 1)];
                    const double x = y * d.c(i) + z * d.s(i);
                    loop.commit(x);
                    EXPECT_NEAR(st.spring(i).force, loop.force(x), 1e-9 * QYb) << "spring " << i;
                    Fy += loop.force(x) * d.c(i);
                    Fz += loop.force(x) * d.s(i);
                }
                EXPECT_NEAR(ms.state_block(2), Fy, 1e-9 * QYb);
                EXPECT_NEAR(ms.state_block(8), Fy, 1e-9 * QYb);
                EXPECT_NEAR(ms.state_block(3), Fz, 1e-9 * QYb);
                EXPECT_NEAR(ms.state_block(9), Fz, 1e-9 * QYb);
            }
            for (int i = 1; i <= d.n; ++i)
                if (st.state(i) != 0) ++yielded;
        }
        EXPECT_GT(yielded, 0) << "law " << law;
    }
}

}  // namespace
