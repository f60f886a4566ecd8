// The first step of a shear spring whose rule sets its initial state on its
// first call: a load history may start at full value, so that step and the
// ones after it must end on the law as any later step does. Reference: the
// same form driven alone in many sub-steps of each step (the first sub-step
// too small to pass a break), and the skeleton in closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"

using namespace springs;

namespace {

constexpr int FINE = 2000;   // sub-steps of each step

struct Row {
    std::string name;
    FormSpring (*make)(Form);
    Form form;
    int axis;                   // 1 axial, 2 y, 3 z
    std::vector<double> steps;  // the first one from the unloaded spring
};

FormSpring trilinear_spring(Form f) { return shear_trilinear::spring(f); }
FormSpring peak_spring(Form f) { return shear_peak::spring(f); }
FormSpring takeda_spring(Form f) { return shear_peak::spring(f, 0.4); }
FormSpring origin_spring(Form f) { return shear_origin::spring(f); }

TEST(SpringFirstStep, EndsOnTheLawOfTheRuleInFineSteps)
{
    // Skeleton of every spring here: K1 100 to Q1 10 (at 0.1), K2 20 to Q2
    // 30 (at 1.1), K3 5 beyond (the origin-oriented one flat past 40 at 3.1,
    // which no first step here reaches).
    const std::vector<double> past_first = {0.3, -0.1, -0.1, -0.1, -0.6, 1.5, -2.5};
    const std::vector<double> past_second = {1.6, -0.4, -0.5, 2.4, -0.17, -0.4};
    const std::vector<double> negative = {-0.45, 0.2, 0.3, -1.7};
    // on past the origin-oriented rule's third break (3.1) onto its plateau
    const std::vector<double> past_third = {1.6, -0.4, -0.5, 2.6, -0.17, -0.4};
    const std::vector<Row> rows = {
        {"trilinear y", trilinear_spring, dyn::SHEAR_RULE_TRILINEAR_Y, 2, past_first},
        {"trilinear z", trilinear_spring, dyn::SHEAR_RULE_TRILINEAR_Z, 3, past_second},
        {"trilinear yz", trilinear_spring, dyn::SHEAR_RULE_TRILINEAR_YZ, 2, negative},
        {"trilinear axial", trilinear_spring, dyn::SHEAR_RULE_TRILINEAR_X, 1, past_first},
        {"peak-oriented y", peak_spring, dyn::SHEAR_RULE_PEAK_Y, 2, past_first},
        {"peak-oriented z", peak_spring, dyn::SHEAR_RULE_PEAK_Z, 3, negative},
        {"peak-oriented yz", peak_spring, dyn::SHEAR_RULE_PEAK_YZ, 2, past_second},
        {"Takeda y", takeda_spring, dyn::SHEAR_RULE_TAKEDA_Y, 2, past_second},
        {"Takeda z", takeda_spring, dyn::SHEAR_RULE_TAKEDA_Z, 3, past_first},
        {"Takeda yz", takeda_spring, dyn::SHEAR_RULE_TAKEDA_YZ, 2, negative},
        {"origin-oriented y", origin_spring, dyn::SHEAR_RULE_7_Y, 2, past_third},
        {"origin-oriented z", origin_spring, dyn::SHEAR_RULE_7_Z, 3, past_first},
        {"origin-oriented yz", origin_spring, dyn::SHEAR_RULE_7_YZ, 3, negative},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        FormSpring coarse = r.make(r.form), fine = r.make(r.form);
        coarse.axis = fine.axis = r.axis;
        double x = 0.0;
        for (std::size_t n = 0; n < r.steps.size(); ++n) {
            const double dx = r.steps[n];
            x += dx;
            SCOPED_TRACE(testing::Message() << "step " << n + 1 << " to " << x);
            coarse.step(dx);
            for (int i = 0; i < FINE; ++i) fine.step(dx / FINE);
            ASSERT_NEAR(coarse.F(), fine.F(), 1e-6 * shear_trilinear::Q2);
            EXPECT_EQ(coarse.s.state(coarse.c()), fine.s.state(fine.c()));
            EXPECT_NEAR(coarse.s.tangent(coarse.c()), fine.s.tangent(fine.c()), 1e-9 * shear_trilinear::K1);
            if (n == 0) {
                EXPECT_NEAR(coarse.F(), std::copysign(shear_trilinear::skeleton(std::abs(x)), x), 1e-9);
            }
        }
    }
}

TEST(SpringFirstStep, TrilinearStartedAtFullValueUnloadsOnItsLaw)
{
    // K1 100, Q1 10, K2 20: a first step of 0.3 reaches 10 + 20 x 0.2 = 14;
    // unloading on K1 over 2 Q1 reaches -6 at 0.1, then K2: -8 at 0.
    FormSpring s = shear_trilinear::spring(dyn::SHEAR_RULE_TRILINEAR_Y);
    const double expect[] = {14.0, 4.0, -6.0, -8.0};
    const double steps[] = {0.3, -0.1, -0.1, -0.1};
    for (int n = 0; n < 4; ++n) {
        s.step(steps[n]);
        EXPECT_NEAR(s.F(), expect[n], 1e-12) << "step " << n + 1;
    }
}

TEST(SpringFirstStep, OriginOrientedStartedAtFullValueUnloadsTowardsTheOrigin)
{
    // The same first step reaches 14 on K2; the unloading after it runs on
    // the line through the origin and (0.3, 14), F = 14 x / 0.3, on through
    // the origin to the mirror point (-0.3, -14), then on K2 below it.
    for (const int axis : {2, 3}) {
        SCOPED_TRACE(axis == 2 ? "code 27" : "code 37");
        FormSpring s = shear_origin::spring(axis == 2 ? dyn::SHEAR_RULE_7_Y : dyn::SHEAR_RULE_7_Z);
        s.axis = axis;
        const double steps[] = {0.3, -0.1, -0.1, -0.1, -0.1, -0.2, -0.1};
        const double expect[] = {14.0, 14.0 * 0.2 / 0.3, 14.0 * 0.1 / 0.3, 0.0, -14.0 * 0.1 / 0.3, -14.0, -16.0};
        for (int n = 0; n < 7; ++n) {
            s.step(steps[n]);
            EXPECT_NEAR(s.F(), expect[n], 1e-12) << "step " << n + 1 << " to " << s.x;
        }
        EXPECT_EQ(s.s.state(axis - 1), 3);
        EXPECT_EQ(s.s.state(4 - axis), -1);   // the other spring is not served
    }
}

TEST(SpringFirstStep, ModifiedRulesStartOnTheirSkeletonAtFullValue)
{
    using namespace springs::shear_modified;
    for (const bool ro : {false, true}) {
        for (const double first : {0.8, -2.5, 7.0}) {
            SCOPED_TRACE(testing::Message() << (ro ? "R-O " : "bilinear ") << first);
            Modified m{ro};
            m.s.tangent(1) = m.s.tangent(2) = 50.0;   // as a set-up may leave it
            m.step(first);
            EXPECT_EQ(m.s.state(1), first > 0.0 ? 10 : -10);
            const double law = ro ? ro_skeleton(first) : bi_skeleton(first);
            EXPECT_NEAR(m.s.force(1), law, 1e-9 * std::abs(law));
            // and on along it
            m.step(0.5 * first);
            const double on = ro ? ro_skeleton(1.5 * first) : bi_skeleton(1.5 * first);
            EXPECT_NEAR(m.s.force(1), on, 1e-9 * std::abs(on));
        }
    }
}

}  // namespace
