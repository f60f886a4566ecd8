// Trilinear rule of the shear spring element: skeleton, Masing branches,
// the initial state, the repairs kept per spring, the axial component.
#include "structure/hysteresis/shear_trilinear.h"

#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"

using namespace springs;
using namespace springs::shear_trilinear;

TEST(ShearTrilinear, ProtocolsAgainstHandWorkedBranches)
{
    expect_form_cases([] { return spring(); },
                      {
                          // First call only initialises (F = K1 x 0.05 from the
                          // end-force routine); D1 is passed at 0.15: on K2 from
                          // (0.1, 10).
                          {"second branch", {0.5}, 10.0 + 20.0 * (0.5 - 0.1), 2, K2},
                          {"third branch", {1.5}, 30.0 + 5.0 * (1.5 - 1.1), 3, K3},
                          // Reversal at 0.5 (F 18): on K1 from the reversal at
                          // once, down to the elastic target (0.3, -2).
                          {"unloading after second", {0.5, 0.3}, 18.0 - 100.0 * 0.2, -12, K1},
                          // The elastic target is (0.5 - 2 D1, 18 - 2 Q1) =
                          // (0.3, -2); beyond it K2 toward the opposite point
                          // (-1.1, -30): at 0.2, -2 + 20 x (-0.1).
                          {"doubled branch", {0.5, 0.2}, -2.0 + 20.0 * (0.2 - 0.3), -2, K2},
                          // The reversal at 1.5 (F 32) unloads on K1 at once, to
                          // 1.3.
                          {"unloading after third", {1.5, 1.3}, 32.0 - 100.0 * 0.2, -13, K1},
                      },
                      [](const FormSpring& s) { EXPECT_EQ(s.s.force(2), 0.0); });   // z never moves
}

TEST(ShearTrilinear, FirstCallOnlyInitialisesAndKeepsRepairsPerSpring)
{
    // AK_1 <= 0 becomes 1, AK_2 <= 0 becomes AK_1, Q_2 < Q_1 becomes Q_1.
    dyn::ElementData el = element({-3.0, 0.0, 5.0, 2.0, 1.0, 1000.0});
    const dyn::ElementData before = el;
    dyn::ShearSpringState a, b;
    const std::vector<double> du = ends(2, 0.25), d = ends(2, 0.0);
    dyn::SHEAR_RULE_TRILINEAR_YZ(a, el, du, d);
    EXPECT_EQ(a.state(1), 10);
    EXPECT_EQ(a.state(2), 10);
    EXPECT_EQ(a.force(1), 0.0);   // the step's force is left to the end-force routine
    EXPECT_EQ(a.params.AK_1, 1.0);
    EXPECT_EQ(a.params.AK_2, 1.0);
    EXPECT_EQ(a.params.Q_2, 2.0);
    EXPECT_EQ(a.params.ANP, 2.0);    // D_1 = 2 / 1
    EXPECT_EQ(a.params.AQPV, 2.0);   // D_2 = 0 / 1 + 2
    EXPECT_EQ(a.memory(1, 2), 2.0);  // target (D_1, Q_1) in both directions
    EXPECT_EQ(a.memory(4, 1), -2.0);
    // The element record that other members share is untouched.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(el.place(k), before.place(k)) << k;
    // A second member of the same element repairs its own copy.
    el.place(3) = 7.0;
    dyn::SHEAR_RULE_TRILINEAR_Z(b, el, du, d);
    EXPECT_EQ(b.params.AK_3, 7.0);
    EXPECT_EQ(a.params.AK_3, 5.0);
    EXPECT_EQ(b.tangent(1), 0.0);
    EXPECT_EQ(b.tangent(2), 1.0);
}

TEST(ShearTrilinear, FirstReversalBeyondTheCrackFollowsTheSkeleton)
{
    // From +0.01 (state +10) one step to -0.29 passes -D1: the spring is on
    // the negative second branch at once, -10 + 20 x (-0.29 + 0.1).
    FormSpring s = spring();
    Driven d = s.driven();
    double x = 0.0;
    run(d, x, {0.01}, 0.01);
    run(d, x, {-0.29}, 0.3);
    EXPECT_EQ(s.s.state(1), -2);
    EXPECT_NEAR(s.s.force(1), -skeleton(0.29), 1e-12);
    EXPECT_NEAR(s.s.force(1), -13.8, 1e-12);
    EXPECT_EQ(s.s.tangent(1), K2);
}

TEST(ShearTrilinear, ZeroLengthSecondBranchIsPassedInOneStep)
{
    // Q2 = Q1: D2 = D1, the skeleton is K1 to 10, then K3.
    FormSpring s = spring(dyn::SHEAR_RULE_TRILINEAR_Y, 2, Q1);
    Driven d = s.driven();
    double x = 0.0;
    run(d, x, {0.15}, 0.05);
    EXPECT_EQ(s.s.state(1), 3);
    EXPECT_NEAR(s.s.force(1), 10.0 + 5.0 * 0.05, 1e-12);
    EXPECT_EQ(s.s.tangent(1), K3);
}

TEST(ShearTrilinear, AxialComponentKeepsItsForceInTheAxialSlot)
{
    FormSpring s = spring(dyn::SHEAR_RULE_TRILINEAR_X, 1);
    Driven d = s.driven();
    double x = 0.0;
    run(d, x, {0.5}, 0.05);
    EXPECT_NEAR(s.s.axial_force, skeleton(0.5), 1e-12);
    EXPECT_EQ(s.s.force(1), 0.0);
    EXPECT_EQ(s.s.state(1), 2);
    EXPECT_EQ(s.s.tangent(2), 0.0);
}

TEST(ShearTrilinear, BranchForceAndSign)
{
    FormSpring s = spring();
    Driven d = s.driven();
    double x = 0.0;
    run(d, x, {0.5}, 0.05);
    const int c = 1, unused = 0;
    EXPECT_NEAR(dyn::SHEAR_BRANCH_FORCE(c, unused, s.s, 0.7), skeleton(0.7), 1e-12);
    EXPECT_EQ(dyn::INT_SIGN(-7), -1);
    EXPECT_EQ(dyn::INT_SIGN(0), 0);
    EXPECT_EQ(dyn::INT_SIGN(3), 1);
}
