// Origin-oriented rule (model 7) of the shear spring element.
#include "structure/hysteresis/shear_origin.h"

#include "structure/tests/casefiles/casefiles_fixture.h"
#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"

using namespace springs;
using namespace springs::shear_origin;

// A row gives the turning points of the deformation, then the force, state and tangent expected at
// the last one. For the mirrored third slope, unloading at (1.5, 32) follows the origin line to
// (-1.5, -32), and K3 carries the last 0.2.
TEST(ShearOrigin, ProtocolsAgainstHandWorkedBranches)
{
    expect_form_cases([] { return spring(); },
                      {
                          {"second slope", {0.5}, skeleton(0.5), 1, K2},
                          {"flat branch", {3.5}, skeleton(3.5), 7, KF},
                          // Unloading at (0.5, 18): the line through the origin.
                          {"origin line", {0.5, 0.3}, 36.0 * 0.3, 5, 36.0},
                          // Through the origin to (-0.5, -18), then the mirrored
                          // second slope.
                          {"mirrored branch", {0.5, -0.7}, -18.0 - K2 * 0.2, 3, K2},
                          // Reloaded before zero: back along the line to
                          // (0.5, 18) and on K2.
                          {"rejoins the branch it left", {0.5, 0.3, 0.8}, skeleton(0.8), 1, K2},
                          {"third slope mirrored", {1.5, -1.7}, -(32.0 + K3 * 0.2), 4, K3},
                      },
                      [](const FormSpring& s) {
                          EXPECT_EQ(s.s.state(2), -1);   // the z spring of the y form never starts
                          EXPECT_EQ(s.s.tangent(2), 0.0);
                      });
}

TEST(ShearOrigin, CoarseStepsEndOnTheRulesCurve)
{
    expect_steps_end_on_the_law(dyn::SHEAR_RULE_7_Y);
}

// A zero third break means no flat branch, not a break at zero force: at 5.0 the spring is still
// in state 2 on K3, whereas the default spring is already in state 7 at 3.5.
TEST(ShearOrigin, ThirdBreakOfZeroKeepsTheThirdSlope)
{
    FormSpring s = spring(dyn::SHEAR_RULE_7_Y, 0.0);
    Driven d = s.driven();
    double x = 0.0;
    run(d, x, {5.0}, 0.1);
    EXPECT_EQ(s.s.state(1), 2);
    EXPECT_NEAR(s.s.force(1), trilinear(5.0, K1, Q1, K2, Q2, K3), 1e-9);
}

// The state is set by hand to carry force 12 at zero deformation, where the secant 12 / 0 does not
// exist; K1 must take its place.
TEST(ShearOrigin, UnloadingAtZeroDeformationStaysFinite)
{
    dyn::ShearSpringState s;
    s.params = dyn::spring_params(element({K1, K2, K3, Q1, Q2, 1000.0, Q3}));
    s.params_set = 1;
    s.state(1) = 1;
    s.force(1) = 12.0;
    s.tangent(1) = K2;
    dyn::SHEAR_RULE_7_STEP(s, 1, -0.1, 0.0);
    EXPECT_EQ(s.state(1), 5);
    EXPECT_EQ(s.tangent(1), K1);
    EXPECT_NEAR(s.force(1), 12.0 - K1 * 0.1, 1e-12);
}

// The line holds the origin slope 18 / 0.5 = 36, the increment and their product, -1.8. The exact
// match also requires that the loading steps up to 0.5 write nothing.
TEST(ShearOrigin, UnloadingFromTheSecondSlopeIsLogged)
{
    fixture::reset_all();
    fixture::LogCapture log(fixture::scratch());
    FormSpring s = spring();
    Driven d = s.driven();
    double x = 0.0;
    run(d, x, {0.5, 0.45}, 0.05);
    EXPECT_EQ(log.text(), "     36.0000     -0.0500     -1.8000\n");
}
