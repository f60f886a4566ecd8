// S-shaped slip rule of the shear spring element and the hysteretic damper.
#include "structure/hysteresis/shear_sslip.h"

#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"

using namespace springs;
using namespace springs::shear_sslip;

namespace {

enum { DP = 1, QP, DM, QM, FS };

}  // namespace

TEST(ShearSslip, ProtocolsAgainstHandWorkedBranches)
{
    expect_form_cases([] { return spring(); },
                      {
                          {"skeleton", {0.3}, 10.0 + 10.0 * 0.2, 1, K2},
                          // Peak (0.3, 12); the reversing step runs on AK_1.
                          {"elastic unloading", {0.3, 0.2}, 12.0 - 100.0 * 0.1, 2, K1},
                          // 2 - 100 x 0.05 = -3 crosses zero at 0.18: slip on
                          // AK_3 from there, -1 x (0.18 - 0.1) at 0.1.
                          {"slip through zero force", {0.3, 0.1}, -(0.18 - 0.1) * K3, 3, K3},
                          // Slip reaches zero deformation at force -0.18: secant
                          // from (0, -0.18) to the negative peak (-0.1, -10).
                          {"secant toward the peak", {0.3, -0.05}, -0.18 - 98.2 * 0.05, 4, (10.0 - 0.18) / 0.1},
                          // The secant reaches (-0.1, -10): the skeleton.
                          {"skeleton on the other side", {0.3, -0.2}, -10.0 - 10.0 * 0.1, 1, K2},
                      },
                      [](const FormSpring& s) {
                          EXPECT_EQ(s.s.force(2), 0.0);
                          EXPECT_EQ(s.s.tangent(2), 0.0);
                      });
}

TEST(ShearSslip, StepOnExplicitQuantities)
{
    // On the skeleton a zero increment records the point as the peak and
    // turns to the elastic state with the force unchanged.
    double K = K2, Ks = 0.0, F = 12.0, Qp = 10.0, Qm = 10.0, Fs = 0.0, dp = 0.1, dm = 0.1, flag = 0.0;
    std::int32_t state = 1;
    dyn::SHEAR_RULE_STEP(K, state, K1, K2, K3, Ks, Q1, 0.0, F, Qp, Qm, Fs, dp, dm, 0.3, flag);
    EXPECT_EQ(state, 2);
    EXPECT_EQ(F, 12.0);
    EXPECT_EQ(K, K1);
    EXPECT_EQ(Qp, 12.0);
    EXPECT_EQ(dp, 0.3);
    // A state outside the rule's set changes nothing.
    state = 9;
    dyn::SHEAR_RULE_STEP(K, state, K1, K2, K3, Ks, Q1, 0.5, F, Qp, Qm, Fs, dp, dm, 0.3, flag);
    EXPECT_EQ(state, 9);
    EXPECT_EQ(F, 12.0);
}

TEST(ShearSslip, SofteningSkeletonRecordsThePeakOnItsOwnSide)
{
    // AK_2 = -5: the positive skeleton falls below the first peak force;
    // unloading from it is still a positive peak (0.3, 9), never a
    // negative one.
    FormSpring s = spring(dyn::SHEAR_RULE_SSLIP_Y, 2, -5.0);
    Driven d = s.driven();
    double x = 0.0;
    run(d, x, {0.3, 0.25}, 0.05);
    EXPECT_NEAR(s.s.memory(QP, 1), 9.0, 1e-12);
    EXPECT_NEAR(s.s.memory(DP, 1), 0.3, 1e-12);
    EXPECT_EQ(s.s.memory(QM, 1), Q1);
    EXPECT_EQ(s.s.memory(DM, 1), 0.1);
}

TEST(ShearSslip, AxialComponentKeepsItsForceInTheAxialSlot)
{
    FormSpring s = spring(dyn::SHEAR_RULE_SSLIP_X, 1);
    Driven d = s.driven();
    double x = 0.0;
    run(d, x, {0.3}, 0.05);
    EXPECT_NEAR(s.s.axial_force, skeleton(0.3), 1e-12);
    EXPECT_EQ(s.s.force(1), 0.0);
}
