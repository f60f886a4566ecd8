// The rule of a shear spring element by its rule code.
#include "structure/hysteresis/spring_dispatch.h"

#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"

using namespace springs;

namespace {

struct Element {
    std::int32_t code;
    dyn::ShearSpringState s;
    dyn::ElementData el;
    dyn::RoModel ro;
    double x = 0.0;
    int axis = 2;
    bool predict = true;

    Element(std::int32_t rule, std::initializer_list<double> places) : code(rule), el(element(places)) {}
    double step(double dx)
    {
        const int c = axis - 1;
        if (predict) s.force(c) += s.tangent(c) * dx;
        const std::vector<double> du = ends(axis, dx), d = ends(axis, x);
        dyn::APPLY_SPRING_RULE(code, s, el, ro, 100.0, Vec1<const double>(du), Vec1<const double>(d));
        x += dx;
        return dx;
    }
};

}  // namespace

TEST(SpringDispatch, BilinearCodeFollowsItsSkeleton)
{
    // Code 4: AK_1 100 to Q_1 10, then AK_3 5, on the spring's own copy.
    Element e(4, {100.0, 20.0, 5.0, 10.0, 30.0, 1000.0});
    e.s.tangent(1) = e.s.tangent(2) = 100.0;
    e.step(0.05);   // first call: initial state only
    EXPECT_EQ(e.s.state(1), 10);
    EXPECT_EQ(e.s.params.AK_2, 100.0);
    EXPECT_EQ(e.s.params.Q_2, 10.0);
    EXPECT_EQ(e.el.place(2), 20.0);   // the shared element record keeps its input
    e.step(0.05);
    e.step(0.05);   // passes D_1 = 0.1: the third branch at once
    EXPECT_EQ(e.s.state(1), 3);
    EXPECT_NEAR(e.s.force(1), 10.0 + 5.0 * 0.05, 1e-12);
    EXPECT_EQ(e.s.tangent(1), 5.0);
}

TEST(SpringDispatch, EachCodeReachesItsRuleAndSprings)
{
    {
        // Code 37: the origin-oriented rule on the z spring only.
        Element e(37, {100.0, 20.0, 5.0, 10.0, 30.0, 1000.0, 40.0});
        e.predict = false;
        e.axis = 3;
        e.s.state(1) = e.s.state(2) = -1;
        e.step(0.05);
        EXPECT_EQ(e.s.state(2), 0);
        EXPECT_EQ(e.s.force(2), 5.0);
        EXPECT_EQ(e.s.state(1), -1);
        EXPECT_EQ(e.s.tangent(1), 0.0);
    }
    {
        // Code 37 started at full value: its first call takes its step on
        // the skeleton past Q_1 (10 + 20 x 0.2), not on the elastic line (30).
        Element e(37, {100.0, 20.0, 5.0, 10.0, 30.0, 1000.0, 40.0});
        e.predict = false;
        e.axis = 3;
        e.s.state(1) = e.s.state(2) = -1;
        e.step(0.3);
        EXPECT_EQ(e.s.state(2), 1);
        EXPECT_NEAR(e.s.force(2), 14.0, 1e-12);
        EXPECT_EQ(e.s.tangent(2), 20.0);
        EXPECT_EQ(e.s.state(1), -1);
    }
    {
        // Code 12: the modified R-O rule; its first call sets 100 and
        // starts the skeleton of the spring that has the increment.
        Element e(12, {0.0});
        e.step(0.05);
        EXPECT_EQ(e.s.state(1), 10);
        EXPECT_EQ(e.s.state(2), 100);
    }
    {
        // Decade 4: no rule.
        Element e(41, {100.0, 20.0, 5.0, 10.0, 30.0});
        e.predict = false;
        e.step(0.05);
        EXPECT_EQ(e.s.state(1), 0);
        EXPECT_EQ(e.s.force(1), 0.0);
    }
    {
        // Code 25: the S-slip rule on the y spring, forming its own force.
        Element e(25, {100.0, 10.0, 1.0, 10.0, 10.0});
        e.predict = false;
        e.step(0.05);
        EXPECT_EQ(e.s.state(1), 10);
        EXPECT_EQ(e.s.force(1), 5.0);
        EXPECT_EQ(e.s.tangent(2), 0.0);
    }
}
