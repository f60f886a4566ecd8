// Modified bilinear and modified Ramberg-Osgood rules of the shear spring
// element.
#include "structure/hysteresis/shear_modified.h"

#include <cmath>

#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"

using namespace springs;

namespace {

constexpr double L = 10.0;

// Model words w0 .. w26 at model(1) .. model(27).
dyn::RoModel model(std::initializer_list<std::pair<int, double>> words)
{
    dyn::RoModel m;
    for (const auto& [k, v] : words) m(static_cast<std::size_t>(k + 1)) = v;
    return m;
}

// Modified bilinear: γ1 0.5, S 100, R continuous at γ1; damping law.
const double S = 100.0, R = 100.0 * std::pow(0.5, 0.7 - 0.47);
const dyn::RoModel BI = model({{0, 0.5}, {3, S}, {4, R}, {9, 0.1}, {10, 0.5}, {11, 1.0}, {15, 0.05},
                                     {16, 0.1}, {17, 0.06}, {18, 0.05}, {21, 0.08}, {22, 0.02}, {23, 0.09}});
// Modified R-O: c1 .. c5, rubber area 2 (the element's ninth real).
const double C[6] = {0.0, 10.0, 8.0, 3.0, 0.5, 0.03};
const dyn::RoModel RO = model({{3, C[1]}, {4, C[2]}, {5, C[3]}, {6, C[4]}, {7, C[5]}});
constexpr double AREA = 2.0;

double ro_skeleton(double d)
{
    const double v = std::abs(d) / L;
    const double f = AREA * v * (C[1] - C[2] * v + C[3] * v * v - C[4] * v * v * v + C[5] * v * v * v * v);
    return d < 0.0 ? -f : f;
}

double bi_skeleton(double d)
{
    const double g = std::abs(d) / L;
    const double f = g <= 0.5 ? L * S * std::pow(g, 0.699999988079071) : L * R * std::pow(g, 0.4699999988079071);
    return d < 0.0 ? -f : f;
}

// A y spring of the given rule; the end-force routine's prediction runs for
// the modified bilinear rule (its force is carried by the tangent).
struct Modified {
    explicit Modified(bool rule_ro) : ro(rule_ro) {}
    bool ro;
    dyn::ShearSpringState s;
    dyn::ElementData el = element({0, 0, 0, 0, 0, 0, 0, 0, AREA});
    double x = 0.0;
    double step(double dx)
    {
        if (!ro) s.force(1) += s.tangent(1) * dx;
        const std::vector<double> du = ends(2, dx), d = ends(2, x);
        if (ro) dyn::SHEAR_RULE_MOD_RO(s, el, RO, L, Vec1<const double>(du), Vec1<const double>(d));
        else dyn::SHEAR_RULE_MOD_BILINEAR(s, el, BI, L, Vec1<const double>(du), Vec1<const double>(d));
        x += dx;
        return dx;
    }
    Driven driven()
    {
        return {[this](double dx) { return step(dx); }, [this] { return s.force(1); }, [this] { return s.tangent(1); }};
    }
};

}  // namespace

TEST(ShearModified, FirstCallAndZeroIncrement)
{
    for (bool ro : {false, true}) {
        Modified m{ro};
        m.s.tangent(1) = 50.0;
        m.step(0.3);
        EXPECT_EQ(m.s.state(1), 100);
        EXPECT_EQ(m.s.state(2), 100);
        EXPECT_EQ(m.s.force(1), 0.0);
        EXPECT_EQ(m.s.force(2), 0.0);
        // The next call starts the skeleton in the direction of its increment.
        m.step(-0.5);
        EXPECT_EQ(m.s.state(1), -10);
        EXPECT_NEAR(m.s.force(1), ro ? ro_skeleton(-0.2) : bi_skeleton(-0.2), 1e-9);
        EXPECT_GT(m.s.tangent(1), 0.0);   // the negative skeleton's tangent is positive
        EXPECT_EQ(m.s.state(2), 100);     // the z spring had no increment
        const dyn::ShearSpringState before = m.s;
        m.step(0.0);
        EXPECT_EQ(m.s.state(1), before.state(1));
        EXPECT_EQ(m.s.force(1), before.force(1));
        EXPECT_EQ(m.s.tangent(1), before.tangent(1));
    }
}

TEST(ShearModified, RambergOsgoodMasingHalfCycleEndsOnTheMirroredPoint)
{
    Modified m{true};
    Driven d = m.driven();
    double x = 0.0;
    run(d, x, {5.0}, 0.5);
    EXPECT_EQ(m.s.state(1), 10);
    EXPECT_NEAR(m.s.force(1), ro_skeleton(5.0), 1e-12);
    // Down to -5 on the branch: twice the skeleton at half the excursion,
    // ending on (-5, -F(5)) (force in single precision).
    const std::vector<Point> p = run(d, x, {-5.0}, 0.5);
    EXPECT_EQ(m.s.state(1), -1);
    EXPECT_NEAR(m.s.force(1), -ro_skeleton(5.0), 1e-6 * ro_skeleton(5.0));
    for (const Point& q : p) {
        const double half = (5.0 - q.x) / 2.0;
        EXPECT_NEAR(q.F, ro_skeleton(5.0) - 2.0 * ro_skeleton(half), 1e-6 * ro_skeleton(5.0)) << q.x;
    }
    // The branch's tangent is its slope: at -5 the skeleton's slope at half
    // the excursion, 5 (single precision).
    const double slope = (ro_skeleton(5.0 + 1e-6) - ro_skeleton(5.0 - 1e-6)) / 2e-6;
    EXPECT_NEAR(m.s.tangent(1), slope, 1e-6 * slope);
    // Beyond the mirrored point the skeleton resumes.
    run(d, x, {-6.0}, 0.5);
    EXPECT_EQ(m.s.state(1), -10);
    EXPECT_NEAR(m.s.force(1), ro_skeleton(-6.0), 1e-12);
}

TEST(ShearModified, BilinearLoopSetUpAndParallelogram)
{
    Modified m{false};
    Driven d = m.driven();
    double x = 0.0;
    m.s.tangent(1) = 50.0;
    run(d, x, {2.0}, 0.5);
    EXPECT_EQ(m.s.state(1), 10);
    const double Fr = bi_skeleton(2.0);
    EXPECT_NEAR(m.s.force(1), Fr, 1e-9);
    // Reversal at 2 with W = 1.5: Ku = 4 keq(0.15), kr = keq(0.2),
    // hr = (0.2 - 0.1) 0.05 + 0.06, all in single precision.
    m.step(-0.5);
    const auto f = [](double v) { return static_cast<double>(static_cast<float>(v)); };
    const double ku = f(4.0 * S * std::pow(0.15, -0.30000001192092896));
    const double kr = f(S * std::pow(0.2, -0.30000001192092896));
    const double hr = f((0.2 - 0.1) * 0.05 + 0.06);
    const double e = hr * kr * 3.1415927410125732 * 4.0 / std::abs(ku * 2.0 - Fr);
    EXPECT_EQ(m.s.state(1), -21);
    EXPECT_NEAR(m.s.tangent(1), ku, 1e-9);
    EXPECT_NEAR(m.s.memory(3, 1), 2.0 - e, 1e-12);
    EXPECT_NEAR(m.s.memory(4, 1), ku * -e + Fr, 1e-9);
    EXPECT_NEAR(m.s.memory(5, 1), -2.0, 1e-15);
    EXPECT_NEAR(m.s.memory(6, 1), -Fr, 1e-12);
    // Down the unloading line past its break, along the second side to the
    // opposite corner (-2, -Fr), and the skeleton beyond it.
    x = m.x;
    run(d, x, {-2.0}, 0.25);
    EXPECT_EQ(m.s.state(1), -3);
    EXPECT_NEAR(m.s.force(1), -Fr, 1e-9);
    run(d, x, {-2.5}, 0.25);
    EXPECT_EQ(m.s.state(1), -1);
    EXPECT_NEAR(m.s.force(1), bi_skeleton(-2.5), 1e-9);
}

TEST(ShearModified, Invariants)
{
    for (bool ro : {false, true}) {
        SCOPED_TRACE(ro ? "R-O" : "bilinear");
        Modified m{ro};
        m.s.tangent(1) = 50.0;
        Driven d = m.driven();
        double x = 0.0;
        const std::vector<Point> p = run(d, x, {4.0, -3.0, 2.0, -5.0, 5.0, -1.0, 0.0}, 0.25);
        expect_passive(p, std::abs(ro ? ro_skeleton(5.0) : bi_skeleton(5.0)) * 5.0);
        for (const Point& q : p) EXPECT_TRUE(std::isfinite(q.F));
    }
}
