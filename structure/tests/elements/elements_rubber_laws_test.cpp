// Rubber-bearing laws: the property functions and their table lookup, the
// modified bilinear rebuild against its closed forms, and the Kikuchi shape
// parameter against a root found here by bisection.
#include <gtest/gtest.h>

#include <cmath>

#include "structure/elements/rubber_laws.h"
#include "platform/testkit/testkit.h"

namespace {

using dyn::IsolationRecord;

// A device of `category` whose property groups each hold one row, valid up
// to the strain `breakpoint`, with the constant (or c1 + c2 γ) values given.
IsolationRecord device(int category, std::initializer_list<std::pair<double, double>> groups, double breakpoint = 10.0)
{
    IsolationRecord t;
    t.device_count = 1;
    t.device_integer(1) = category;
    int row = 0;
    for (const auto& [c1, c2] : groups) {
        ++row;
        t.entry_switch(1, row) = 1;
        t.active_list(1, row) = row;
        t.entry_value(1, 1, row) = breakpoint;
        t.entry_value(2, 1, row) = c1;
        t.entry_value(3, 1, row) = c2;
    }
    t.entry_count(1) = row;
    t.active_count(1) = row;
    return t;
}

// The high-damping device of the Kikuchi tests: row 1 c 1, γ0 2, γ1 0.1,
// γ2 0.2; Geq, heq 0.2, u 0.4, n 1 as constant groups 2 to 5.
IsolationRecord loop_device()
{
    IsolationRecord t = device(11, {{1.0, 0.0}, {1.0, 0.0}, {0.2, 0.0}, {0.4, 0.0}, {1.0, 0.0}});
    t.entry_value(3, 1, 1) = 2.0;
    t.entry_value(4, 1, 1) = 0.1;
    t.entry_value(5, 1, 1) = 0.2;
    return t;
}

TEST(RubberLaws, StrainFunctionAndTableInterval)
{
    double v = 0;
    dyn::STRAIN_FUNCTION(v, 2.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0);
    EXPECT_EQ(v, 1 + 4 + 12 + 32 + 80 + 192);
    dyn::STRAIN_FUNCTION(v, 4.0, 0.0, 3.0, 0.5, 9.0, 9.0, 9.0);   // c2 γ^c3
    EXPECT_EQ(v, 6.0);
    dyn::STRAIN_FUNCTION(v, 0.0, 0.0, 3.0, 0.5, 0.0, 0.0, 0.0);
    EXPECT_EQ(v, 0.0);

    // One group of three rows up to strains 1, 2, 3.
    IsolationRecord t;
    t.device_count = 1;
    t.entry_count(1) = 3;
    t.entry_switch(1, 1) = 3;
    for (int e = 1; e <= 3; ++e) t.entry_value(1, 1, e) = e;
    struct Case { double gamma; int row, beyond; };
    const Case cases[] = {{0.5, 1, 0}, {1.0, 1, 0}, {1.0000001, 2, 0}, {3.0, 3, 0}, {3.5, 3, 1}};
    for (const Case& c : cases) {
        int row = 0, beyond = -1;
        dyn::TABLE_INTERVAL(row, c.gamma, 1, t, 1, beyond);
        EXPECT_EQ(row, c.row) << c.gamma;
        EXPECT_EQ(beyond, c.beyond) << c.gamma;
    }
    t.entry_switch(1, 1) = 0;   // a group without rows: its start, beyond
    int row = 0, beyond = 0;
    dyn::TABLE_INTERVAL(row, 0.5, 1, t, 1, beyond);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(beyond, 1);
}

TEST(RubberLaws, ModifiedBilinearRebuildOfBothFamilies)
{
    const double pi = dyn::PI_RUBBER, Hr = 20.0, D = 100.0, sum_abs = 2.0, sum_cos2 = 2.0;
    const double Keq = pi * 50.0 * 50.0 / Hr;   // Geq 1
    struct Case { double heq, u, K1, K2; };
    const Case cases[] = {
        {0.2, 0.5, (1.0 - 0.5 * pi * 0.2) / (1.0 - pi * 0.2) * Keq, 0.5 * Keq},
        {0.55, 0.9, 1.0 * Keq, 0.1 * Keq},   // K1 beyond 10 K2: held there
    };
    for (const Case& c : cases) {
        const IsolationRecord t = device(11, {{1.0, 0.0}, {c.heq, 0.0}, {c.u, 0.0}});
        double k1 = 0, k2 = 0, Qy = 0;
        const double F_max = 300.0;
        dyn::RUBBER_BILINEAR_PARAMETERS(k1, k2, Qy, t, Hr, D, 1, 5.0, F_max, 0, 0, 0, sum_abs, sum_cos2);
        EXPECT_NEAR(k1, c.K1 / sum_cos2, 1e-9 * c.K1);
        EXPECT_NEAR(k2, c.K2 / sum_cos2, 1e-9 * c.K2);
        EXPECT_NEAR(Qy, c.u * F_max * c.K1 / (c.K1 - c.K2), 1e-9 * F_max);
    }
    // u0 with 2 u0 = π heq, too small for 2 % steps to leave the band:
    // after 25 steps u = 1.5 u0.
    const double u0 = 1e-4;
    const IsolationRecord near = device(11, {{1.0, 0.0}, {2 * u0 / pi, 0.0}, {u0, 0.0}});
    double k1 = 0, k2 = 0, Qy = 0;
    dyn::RUBBER_BILINEAR_PARAMETERS(k1, k2, Qy, near, Hr, D, 1, 5.0, 300.0, 0, 0, 0, sum_abs, sum_cos2);
    EXPECT_NEAR(k2, (1 - 1.5 * u0) * Keq / sum_cos2, 1e-6 * Keq);

    // Lead plug: Ck = 1 + γ, Cq = 2 at γ = x_max / Hr = 0.25.
    const IsolationRecord lead = device(21, {{1.0, 1.0}, {2.0, 0.0}});
    const double Kd = 8.0, Qd = 40.0, ratio = 10.0;
    dyn::RUBBER_BILINEAR_PARAMETERS(k1, k2, Qy, lead, Hr, D, 1, 5.0, 300.0, Kd, Qd, ratio, sum_abs, sum_cos2);
    EXPECT_NEAR(k2, 1.25 * Kd / sum_cos2, 1e-12);
    EXPECT_NEAR(k1, ratio * k2, 1e-12);
    EXPECT_NEAR(Qy, k1 * (2.0 * Qd / sum_abs) / (k1 - k2), 1e-12);
    // Other categories: nothing changes.
    const IsolationRecord other = device(5, {{1.0, 0.0}});
    k1 = 1;
    k2 = 2;
    Qy = 3;
    dyn::RUBBER_BILINEAR_PARAMETERS(k1, k2, Qy, other, Hr, D, 1, 5.0, 300.0, Kd, Qd, ratio, sum_abs, sum_cos2);
    EXPECT_EQ(k1 + 10 * k2 + 100 * Qy, 321.0);
}

TEST(RubberLaws, KikuchiShapeSolvesItsEquation)
{
    const double pi = dyn::PI_RUBBER;
    // Independent root of 1 - e^(-2a) - β a on (0, 2/β] by bisection.
    auto root = [](double beta) {
        double lo = 1e-9, hi = 2.0 / beta + 1.0;
        for (int i = 0; i < 200; ++i) {
            const double mid = (lo + hi) / 2;
            (1 - std::exp(-2 * mid) - beta * mid > 0 ? lo : hi) = mid;
        }
        return (lo + hi) / 2;
    };
    struct Case { double u, heq, start; };
    const Case cases[] = {{0.5, 0.2, 8.0}, {0.6, 0.25, 15.0}, {0.4, 0.1, 30.0}, {0.3, 0.15, -5.0}};
    for (const Case& c : cases) {
        const double beta = (2 * c.u - pi * c.heq) / (2 * c.u);
        double a = c.start;
        dyn::KIKUCHI_SHAPE_A(a, c.u, c.heq);
        SCOPED_TRACE(testing::Message() << "beta " << beta << " a " << a);
        EXPECT_NEAR(1 - std::exp(-2 * a) - beta * a, 0.0, 1e-4 * (2 + beta));
        EXPECT_NEAR(a, root(beta), 1e-4);
    }
}

TEST(RubberLaws, KikuchiMainLoopTangentIsTheSlopeOfItsForce)
{
    // With n = 1, the loop scale u and the reference at the amplitude, the
    // main-loop tangent (selector 1) is the derivative of the main-loop
    // force (selector 3): checked by central differences.
    const double xm = 4.0, Fm = 100.0, a = 6.0, b = 0.3, c = 2.0, u = 0.4, n = 1.0;
    for (int branch : {1, 2}) {
        for (double x : {-3.0, -0.5, 0.7, 3.5}) {
            double K = 0, Fp = 0, Fm_ = 0;
            const double h = 1e-5;
            dyn::KIKUCHI_TANGENT(1, branch, K, x, xm, Fm, a, b, c, u, n, Fm, xm, u, 0.0);
            dyn::KIKUCHI_TANGENT(3, branch, Fp, x + h, xm, Fm, a, b, c, u, n, Fm, xm, u, 0.0);
            dyn::KIKUCHI_TANGENT(3, branch, Fm_, x - h, xm, Fm, a, b, c, u, n, Fm, xm, u, 0.0);
            EXPECT_NEAR(K, (Fp - Fm_) / (2 * h), 1e-6 * std::abs(K)) << branch << " " << x;
            // The offset form with no offset is the main form.
            double K2 = 0;
            dyn::KIKUCHI_TANGENT(2, branch, K2, x, xm, Fm, a, b, c, u, n, Fm, xm, u, 0.0);
            EXPECT_EQ(K2, K);
        }
    }
}

TEST(RubberLaws, KikuchiSpringSettlesOnAStableDissipatingLoop)
{
    // High-damping device: row 1 c 1, γ0 2, γ1 0.1, γ2 0.2; Geq, heq 0.2, u
    // 0.4, n 1 as constant groups 2 to 5. Hr 10: γ2 at 2 cm.
    const IsolationRecord t = loop_device();
    const double k1 = 50.0, k2 = 5.0, Qy = 20.0, Hr = 10.0;
    dyn::KikuchiLoop r;
    int32_t state = -1;
    double x = 0.0;
    // First step: the spring starts elastic from zero.
    dyn::KIKUCHI_SPRING_STEP(state, k1, k2, Qy, 0.1, x, r, t, Hr, 50.0, 1, 0, 0, 1.0, 2.0, 2.0);
    x += 0.1;
    EXPECT_EQ(state, 0);
    EXPECT_NEAR(r.force, k1 * 0.1, 1e-12);
    // Cycles of ±6 cm in steps of 0.05 cm: the loop leaves the bilinear
    // start, then repeats itself and encloses a positive area.
    double peak[4] = {}, area[4] = {};
    const double dx = 0.05;
    for (int cycle = 0; cycle < 4; ++cycle) {
        for (int leg = 0; leg < 4; ++leg) {
            const double dir = (leg == 1 || leg == 2) ? -1.0 : 1.0;
            for (int k = 0; k < 60; ++k) {
                if (cycle == 0 && leg == 0 && k < 2) continue;   // the first 0.1 cm is done
                const double F0 = r.force;
                dyn::KIKUCHI_SPRING_STEP(state, k1, k2, Qy, dir * dx, x, r, t, Hr, 50.0, 1, 0, 0, 1.0, 2.0, 2.0);
                x += dir * dx;
                ASSERT_TRUE(std::isfinite(r.force));
                ASSERT_GE(state, 0);
                ASSERT_LE(state, 10);
                area[cycle] += (F0 + r.force) / 2 * dir * dx;
                if (leg == 0 && k == 59) peak[cycle] = r.force;
            }
        }
        EXPECT_NEAR(x, 0.0, 1e-9);
    }
    EXPECT_GE(state, 3);   // on the loop, no longer on the bilinear start
    EXPECT_REAL_NEAR(peak[3], peak[2], 0.01);
    EXPECT_GT(area[3], 0.0);
    EXPECT_NEAR(area[3], area[2], 0.02 * area[2]);
}

}  // namespace

namespace {

// The root of the shape equation 1 - e^(-2a) - βa = 0 by bisection.
double shape_root(double u, double heq)
{
    const double beta = (2 * u - dyn::PI_RUBBER * heq) / (2 * u);
    double lo = 0.5, hi = 100.0;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (1 - std::exp(-2 * mid) - beta * mid > 0 ? lo : hi) = mid;
    }
    return lo;
}

// The main loop's curve through its reference (xr, Fr), upward (up 1) or
// downward (-1), for the amplitude (xm, Fm): the integral of its tangent K =
// (1 - u) Fm / xm + (S / d) 2a e^(-a y) (S = u |Fr|, d = |xr|, b 0, n 1),
// F = Fr + (1 - u) Fm (z - xr) / xm + up 2S (e^(-a (1 + up xr/d)) - e^(-a (1 +
// up z/d))).
double main_curve(double z, double up, double xr, double Fr, double xm, double Fm, double u, double a)
{
    const double S = u * std::abs(Fr), d = std::abs(xr);
    return Fr + (1 - u) * Fm * (z - xr) / xm +
           up * 2 * S * (std::exp(-a * (1 + up * xr / d)) - std::exp(-a * (1 + up * z / d)));
}

}  // namespace

TEST(RubberLaws, KikuchiStepsEndOnTheLoopWhateverTheirLength)
{
    // The device of the loop test above (u 0.4, heq 0.2, n 1; γ1 0.1, γ2
    // 0.2, γ0 2 so b stays 0). The spring yields at once to 1.5 cm, then is
    // pushed to 6, back to -6 and up to 6 again, each leg in n equal steps.
    // It leaves the bilinear start where the strain passes γ2 (2 cm), force
    // Qy + k2 (2 - Qy / k1) = 28, within whichever step: that point is the
    // loop's reference and amplitude. The branch curves are main_curve's
    // closed forms. The reversal at 6 is a new amplitude (xm
    // 6, Fm the force there), the one at -6 an inner reference within it
    // (xm, Fm kept). a is the shape root (bisection here; the law's Newton
    // lands on it to rounding: 1e-9 of the amplitude force).
    const IsolationRecord t = loop_device();
    const double k1 = 50.0, k2 = 5.0, Qy = 20.0, Hr = 10.0, u = 0.4;
    const double a = shape_root(u, 0.2);
    struct Leg { double from, to; };
    const Leg legs[] = {{1.5, 6.0}, {6.0, -6.0}, {-6.0, 6.0}};
    for (const int n : {1, 3, 40}) {
        SCOPED_TRACE(testing::Message() << n << " steps a leg");
        dyn::KikuchiLoop r;
        int32_t state = -1;
        double x = 0.0;
        dyn::KIKUCHI_SPRING_STEP(state, k1, k2, Qy, 1.5, x, r, t, Hr, 50.0, 1, 0, 0, 1.0, 2.0, 2.0);
        x = 1.5;
        ASSERT_EQ(state, 1);
        EXPECT_NEAR(r.force, Qy + k2 * (1.5 - Qy / k1), 1e-12);
        double xr = 2.0, Fr = Qy + k2 * (2.0 - Qy / k1), xm = 2.0, Fm = Fr;
        for (int leg = 0; leg < 3; ++leg) {
            const double up = legs[leg].to > legs[leg].from ? 1.0 : -1.0;
            auto exact = [&](double z) { return main_curve(z, up, xr, Fr, xm, Fm, u, a); };
            for (int k = 1; k <= n; ++k) {
                const double end = legs[leg].from + (legs[leg].to - legs[leg].from) * k / n;
                dyn::KIKUCHI_SPRING_STEP(state, k1, k2, Qy, end - x, x, r, t, Hr, 50.0, 1, 0, 0, 1.0, 2.0, 2.0);
                x = end;
                const bool start = leg == 0 && x < 2.0;   // still on the bilinear start
                EXPECT_EQ(state, start ? 1 : up > 0 ? 3 : 4) << "leg " << leg << " step " << k;
                const double expected = start ? Qy + k2 * (x - Qy / k1) : exact(x);
                EXPECT_NEAR(r.force, expected, 1e-9 * Fm) << "leg " << leg << " step " << k << " x " << x;
            }
            // The leg's end is the next reversal point; the first is a new
            // amplitude.
            const double Fend = exact(x);
            if (leg == 0) {
                xm = std::abs(x);
                Fm = std::abs(Fend);
            }
            xr = x;
            Fr = Fend;
        }
    }
}

TEST(RubberLaws, KikuchiBilinearStartUnloadsOnK1FromItsReversal)
{
    // The device above; the spring yields to 0.8 cm (γ 0.08, within γ1):
    // F = Qy + k2 (0.8 - Qy / k1) = 22 on the upper second branch. Back to
    // -0.7 cm in n equal steps, the bilinear start by hand: the band's top
    // is the reversal force, its bottom 2 Qy below (-18, met at x = 0), so
    // the spring unloads on k1 to 0 and yields down on k2 beyond: F(x) = 22
    // + k1 (x - 0.8) above x = 0, -18 + k2 x below, whatever the steps.
    const IsolationRecord t = loop_device();
    const double k1 = 50.0, k2 = 5.0, Qy = 20.0, Hr = 10.0;
    auto exact = [&](double x) { return x >= 0.0 ? 22.0 + k1 * (x - 0.8) : -18.0 + k2 * x; };
    for (const int n : {1, 2, 3, 15}) {
        SCOPED_TRACE(testing::Message() << n << " steps");
        dyn::KikuchiLoop r;
        int32_t state = -1;
        dyn::KIKUCHI_SPRING_STEP(state, k1, k2, Qy, 0.8, 0.0, r, t, Hr, 50.0, 1, 0, 0, 1.0, 2.0, 2.0);
        ASSERT_EQ(state, 1);
        ASSERT_NEAR(r.force, 22.0, 1e-12);
        double x = 0.8;
        for (int k = 1; k <= n; ++k) {
            const double end = 0.8 - 1.5 * k / n;
            dyn::KIKUCHI_SPRING_STEP(state, k1, k2, Qy, end - x, x, r, t, Hr, 50.0, 1, 0, 0, 1.0, 2.0, 2.0);
            x = end;
            EXPECT_NEAR(r.force, exact(x), 1e-9 * Qy) << "step " << k << " x " << x;
        }
        EXPECT_EQ(state, 2);   // yielding downward at the end
    }
}

TEST(RubberLaws, KikuchiStepsPastAFixedPointGoOnAlongTheLaw)
{
    // The device above, yielded to 1.5 cm, pushed to 6 and back to -6 (the
    // main loop, a new amplitude at 6, an inner reference at -6), then along
    // small legs within γ1 (1 cm) that turn onto the inner loops and run
    // past the points where the law fixes the force: the reference's force
    // (back onto the main loop), an inner loop's start (Fa), a secant's end
    // (Fb). Each leg in one step against the same law in 20 times finer
    // steps, at every leg's end: a coarse step that stopped at the fixed
    // point would end with the point's force. Where the law is back on
    // the main loop the force is main_curve's: the lower curve from 6
    // through -6, on beyond it.
    const IsolationRecord t = loop_device();
    const double k1 = 50.0, k2 = 5.0, Qy = 20.0, Hr = 10.0, u = 0.4;
    const double a = shape_root(u, 0.2);
    struct Row {
        const char* name;
        std::vector<double> tail;   // the legs' ends after 1.5, 6, -6
        int32_t end_state;
    };
    const Row rows[] = {
        {"inner loop down past the reference, on along the main loop", {0.5, -7.0}, 4},
        {"inner loop reversed up past its start, on along the main loop", {0.5, -0.5, 1.5}, 3},
        {"a secant past its end, on along the inner loop", {0.5, -0.5, 0.2, -1.0}, 5},
        {"a secant's inner loop past its start", {0.5, -0.5, 0.2, -0.3, 0.9}, 3},
    };
    // The closed form on the way down: the upper curve from the loop's start
    // (2, 28) to the amplitude at 6, then the lower curve from there.
    const double F6 = main_curve(6.0, 1.0, 2.0, 28.0, 2.0, 28.0, u, a);
    auto lower_from_6 = [&](double z) { return main_curve(z, -1.0, 6.0, F6, 6.0, F6, u, a); };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<double> ends = {1.5, 6.0, -6.0};
        ends.insert(ends.end(), row.tail.begin(), row.tail.end());
        struct Run {
            dyn::KikuchiLoop r;
            int32_t state = -1;
            double x = 0.0;
        };
        Run coarse, fine;
        auto step = [&](Run& run, double to) {
            dyn::KIKUCHI_SPRING_STEP(run.state, k1, k2, Qy, to - run.x, run.x, run.r, t, Hr, 50.0, 1, 0, 0, 1.0, 2.0,
                                     2.0);
            run.x = to;
        };
        for (const double e : ends) {
            const double from = fine.x;
            for (int k = 1; k <= 20; ++k) step(fine, from + (e - from) * k / 20);
            step(coarse, e);
            SCOPED_TRACE(testing::Message() << "leg to " << e);
            EXPECT_EQ(coarse.state, fine.state);
            EXPECT_NEAR(coarse.r.force, fine.r.force, 1e-9 * F6);
            if (e == -6.0) {
                EXPECT_NEAR(coarse.r.force, lower_from_6(e), 1e-9 * F6);
            }
        }
        EXPECT_EQ(coarse.state, row.end_state);
        if (row.end_state == 4) {
            EXPECT_NEAR(coarse.r.force, lower_from_6(coarse.x), 1e-9 * F6);
        }
    }
}
