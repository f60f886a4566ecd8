// Modified bilinear and modified Ramberg-Osgood rules of the shear spring
// element.
#include "structure/hysteresis/shear_modified.h"

#include <cmath>

#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"

using namespace springs;
using namespace springs::shear_modified;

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
