// Load vectors from the point loads of the static load cases: which cases
// take part, in what amount, and what the caller's factors become.
#include <gtest/gtest.h>

#include <vector>

#include "statsolve/core/eigen/point_loads.h"

namespace {

// Three equations; case c on equation i holds 10 i + c, so every term
// tells where it came from. Case 3 is poison: it must never arrive.
std::vector<double> point_loads()
{
    std::vector<double> p;
    for (int i = 1; i <= 3; ++i)
        for (int c = 1; c <= 3; ++c) p.push_back(c == 3 ? 1e30 : 10.0 * i + c);
    return p;
}

TEST(PointLoads, ActiveCasesTimesTheirFactors)
{
    struct Case { int lp1, lp2; double f1, f2; double out_f1, out_f2; std::vector<double> F; };
    const Case cases[] = {
        {1, 1, 1.0, 1.0, 1.0, 1.0, {11 + 12, 21 + 22, 31 + 32}},
        {0, 1, 7.0, 2.5, 0.0, 2.5, {2.5 * 12, 2.5 * 22, 2.5 * 32}},   // case 2 alone
        {1, 0, -2.0, 3.0, -2.0, 0.0, {-22, -42, -62}},
        {0, 0, 1.0, 1.0, 0.0, 0.0, {0, 0, 0}},
    };
    const std::vector<double> P = point_loads();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "load_point " << c.lp1 << c.lp2);
        statsolve::ControlRecord control;
        control.load_point(1) = c.lp1;
        control.load_point(2) = c.lp2;
        control.load_point(3) = 1;   // even a set third switch takes no part
        std::vector<double> F(3, 0.0), G(3, 0.0);
        statsolve::Add_point_ld(c.f1, c.f2, 5.0, F, 3, control, P);
        EXPECT_EQ(F, c.F);
        double f1 = c.f1, f2 = c.f2;
        statsolve::ADD_POINT_LD_ZERO(f1, f2, 5.0, G, 3, control, P);
        EXPECT_EQ(G, c.F);
        EXPECT_EQ(f1, c.out_f1);
        EXPECT_EQ(f2, c.out_f2);
        // Added, not cleared: a second call doubles.
        statsolve::Add_point_ld(c.f1, c.f2, 5.0, F, 3, control, P);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(F[i], 2 * c.F[i]);
    }
}

TEST(PointLoads, NoEquationsLeaveTheVectorButStillZeroTheFactors)
{
    statsolve::ControlRecord control;
    control.load_point(2) = 1;
    std::vector<double> F{4.0};
    const std::vector<double> P{1.0, 2.0, 3.0};
    double f1 = 3.0, f2 = 2.0;
    statsolve::ADD_POINT_LD_ZERO(f1, f2, 0.0, F, 0, control, P);
    EXPECT_EQ(F[0], 4.0);
    EXPECT_EQ(f1, 0.0);
    EXPECT_EQ(f2, 2.0);
}

}  // namespace
