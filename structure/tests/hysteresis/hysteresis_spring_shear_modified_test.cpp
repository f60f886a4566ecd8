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
        // The first call sets both springs to 100 and takes its step from
        // there: the y spring starts its skeleton in the direction of its
        // increment, at its full value; the z spring had no increment.
        m.step(-0.2);
        EXPECT_EQ(m.s.state(1), -10);
        EXPECT_EQ(m.s.state(2), 100);
        EXPECT_EQ(m.s.force(2), 0.0);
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
    // Reversal at 2 with W = 1.9, short of the break: Ku = 4 keq(0.19),
    // kr = keq(0.2), hr = (0.2 - 0.1) 0.05 + 0.06, all in single precision.
    m.step(-0.1);
    const auto f = [](double v) { return static_cast<double>(static_cast<float>(v)); };
    const double ku = f(4.0 * S * std::pow(0.19, -0.30000001192092896));
    const double kr = f(S * std::pow(0.2, -0.30000001192092896));
    const double hr = f((0.2 - 0.1) * 0.05 + 0.06);
    const double e = hr * kr * 3.1415927410125732 * 4.0 / std::abs(ku * 2.0 - Fr);
    EXPECT_EQ(m.s.state(1), -21);
    EXPECT_NEAR(m.s.tangent(1), ku, 1e-9);
    EXPECT_NEAR(m.s.memory(3, 1), 2.0 - e, 1e-12);
    EXPECT_NEAR(m.s.memory(4, 1), ku * -e + Fr, 1e-9);
    EXPECT_NEAR(m.s.memory(5, 1), -2.0, 1e-15);
    EXPECT_NEAR(m.s.memory(6, 1), -Fr, 1e-12);
    ASSERT_LT(2.0 - e, 1.9);
    // The reversing step unloads along the loop's line from the corner.
    EXPECT_NEAR(m.s.force(1), Fr - 0.1 * ku, 1e-9);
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

namespace {

// The modified bilinear loop in closed form, from its defining geometry: the
// parallelogram with sides of slope Ku (unloading) and K3 through the corner
// (δr, F(δr)) and its mirror, the break where the unloading line from the
// corner meets the opposite side at the offset e of the equivalent damping.
// Ku comes from the strain at the end of the reversing step `w1`, as the rule
// defines it (single precision, as the rule's coefficients are).
struct Loop {
    double dr, Fr, ku, db, fb, k3;
    Loop(double corner, double w1) : dr(corner), Fr(shear_modified::bi_skeleton(corner))
    {
        const auto f = [](double v) { return static_cast<double>(static_cast<float>(v)); };
        const double m03 = static_cast<double>(-0.3f);
        const double g = corner / shear_modified::L;
        ku = f(4.0 * shear_modified::S * std::pow(std::abs(w1) / shear_modified::L, m03));
        const double kr = f(shear_modified::S * std::pow(g, m03));
        // The fixture's damping law between γa 0.1 and γb 0.5.
        const double hr = f((g - 0.1) * 0.05 + 0.06);
        const double e = hr * kr * static_cast<double>(3.1415927f) * dr * dr / std::abs(ku * dr - Fr);
        db = dr - e;
        fb = Fr - ku * e;
        k3 = (-Fr - fb) / (-dr - db);
    }
    double lower(double x) const { return -Fr + k3 * (x + dr); }
    double upper(double x) const { return Fr + k3 * (x - dr); }
    // Going down from the corner: the unloading line until it meets the
    // lower side, the lower side to the mirrored corner, the skeleton beyond.
    double down(double x) const
    {
        return x < -dr ? shear_modified::bi_skeleton(x) : std::max(Fr + ku * (x - dr), lower(x));
    }
    // Going up again from (x1, lower(x1)) with the inner unloading's slope
    // 4 keq at the reversing step's end w2 (not rounded), until the upper
    // side, along it to the corner, the skeleton beyond.
    double up_from_side(double x1, double w2, double x) const
    {
        const double k = 4.0 * shear_modified::S * std::pow(std::abs(w2) / shear_modified::L,
                                                             static_cast<double>(-0.3f));
        return x > dr ? shear_modified::bi_skeleton(x) : std::min(lower(x1) + k * (x - x1), upper(x));
    }
};

}  // namespace

// Coarse steps through partial and full reversals: every step ends on the
// loop, however many of its lines the step crosses.
TEST(ShearModified, BilinearCoarseStepsEndOnTheLoop)
{
    using shear_modified::bi_skeleton;
    struct Row {
        const char* what;
        std::vector<double> ends;   // the deformation after each step, from 0
        std::vector<double> want;   // the loop's force there
    };
    const Loop a(2.0, -3.0), b(2.0, 1.95), c(2.0, 0.5), d(2.0, -1.0);
    const std::vector<Row> rows = {
        {"full reversal past the mirrored corner in one step, and back",
         {1.0, 2.0, -3.0, 3.0},
         {bi_skeleton(1.0), bi_skeleton(2.0), bi_skeleton(-3.0), bi_skeleton(3.0)}},
        {"partial reversal on the unloading line, reloading past the corner",
         {1.0, 2.0, 1.95, 2.5},
         {bi_skeleton(1.0), bi_skeleton(2.0), b.down(1.95), bi_skeleton(2.5)}},
        {"down past the break onto the side, on along it, inner reversal, past the corner",
         {2.0, 0.5, -1.0, 1.0, 3.0},
         {bi_skeleton(2.0), c.down(0.5), c.down(-1.0), c.up_from_side(-1.0, 1.0, 1.0), bi_skeleton(3.0)}},
        {"onto the side in one step, inner reversal past the corner in one step",
         {2.0, -1.0, 3.0},
         {bi_skeleton(2.0), d.down(-1.0), bi_skeleton(3.0)}},
    };
    // The rows cross what they say they cross.
    ASSERT_LT(b.db, 1.95);
    ASSERT_GT(c.db, 0.5);
    ASSERT_GT(d.db, -1.0);
    ASSERT_GT(a.ku, a.k3);
    for (const Row& row : rows) {
        shear_modified::Modified m{false};
        m.step(0.0);   // the first call only sets the rule up
        double x = 0.0;
        for (std::size_t k = 0; k < row.ends.size(); ++k) {
            m.step(row.ends[k] - x);
            x = row.ends[k];
            EXPECT_NEAR(m.s.force(1), row.want[k], 1e-9 * bi_skeleton(3.0)) << row.what << ", step " << k + 1;
        }
    }
}
