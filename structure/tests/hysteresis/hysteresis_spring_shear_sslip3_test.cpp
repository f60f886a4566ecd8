// S-shaped slip rule with three break points of the shear spring element.
#include "structure/hysteresis/shear_sslip3.h"

#include "structure/tests/casefiles/casefiles_fixture.h"
#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"

using namespace springs;
using namespace springs::shear_sslip3;

TEST(ShearSslip3, ProtocolsAgainstHandWorkedBranches)
{
    // Unloading from (0.5, 18) on K1 reaches zero force at 0.32, within the
    // step that ends at 0.3; slip from there on Ks to zero deformation:
    // force -0.16 there, then the secant to the negative first peak
    // (-0.1, -10).
    const double zero = 0.5 - 18.0 / K1;
    const double fz = -KS * zero;
    expect_form_cases([] { return spring(); },
                      {
                          {"second slope", {0.5}, skeleton(0.5), 1, K2},
                          {"fourth slope", {3.5}, skeleton(3.5), 7, K4},
                          {"unloading into slip", {0.5, 0.3}, -KS * (zero - 0.3), 4, KS},
                          {"slip", {0.5, 0.1}, -KS * (zero - 0.1), 4, KS},
                          {"secant to the negative peak", {0.5, -0.05}, fz + (10.0 + fz) / 0.1 * -0.05, 5,
                           (10.0 + fz) / 0.1},
                          {"negative second slope", {0.5, -0.2}, -skeleton(0.2), 1, K2},
                      },
                      [](const FormSpring& s) { EXPECT_EQ(s.s.tangent(2), 0.0); });
}

TEST(ShearSslip3, BothSidesAreMirrorImages)
{
    // Unloading from the second slope, slip, reloading, the third slope and
    // back: the negative protocol gives the negative forces step by step.
    const std::vector<double> protocol = {0.5, 0.2, 0.7, -0.4, 1.6, -1.2, 0.3, -3.4, 0.6, 0.0};
    std::vector<double> negative;
    for (double t : protocol) negative.push_back(-t);
    FormSpring a = spring(), b = spring();
    Driven da = a.driven(), db = b.driven();
    double xa = 0.0, xb = 0.0;
    const std::vector<Point> pa = run(da, xa, protocol, 0.05);
    const std::vector<Point> pb = run(db, xb, negative, 0.05);
    ASSERT_EQ(pa.size(), pb.size());
    for (std::size_t i = 0; i < pa.size(); ++i) {
        EXPECT_NEAR(pb[i].x, -pa[i].x, 1e-12) << i;
        EXPECT_NEAR(pb[i].F, -pa[i].F, 1e-9) << i;
    }
}

TEST(ShearSslip3, LeavingTheSlipTowardThePositiveSideIsLogged)
{
    fixture::reset_all();
    fixture::LogCapture log(fixture::scratch());
    FormSpring s = spring();
    Driven d = s.driven();
    double x = 0.0;
    run(d, x, {-0.5, 0.05}, 0.05);
    const std::string text = log.text();
    ASSERT_EQ(text.rfind("4-5       5", 0), 0u) << text;
    EXPECT_EQ(text.find('\n'), 3u + 8u + 8u * 15u);
    EXPECT_EQ(text.find("4-5", 1), std::string::npos);   // once per exit
}

// In coarse steps, the step that leaves the slip is taken in pieces and
// tried at many lengths; only the piece that leaves it writes the line.
TEST(ShearSslip3, LeavingTheSlipWithinACoarseStepIsLoggedOnce)
{
    fixture::reset_all();
    fixture::LogCapture log(fixture::scratch());
    FormSpring s = spring();
    Driven d = s.driven();
    double x = 0.0;
    run(d, x, {-0.5, 0.05}, 1.0);
    ASSERT_EQ(s.s.state(1), 5);
    const std::string text = log.text();
    ASSERT_EQ(text.rfind("4-5       5", 0), 0u) << text;
    EXPECT_EQ(text.find("4-5", 1), std::string::npos) << text;
}
