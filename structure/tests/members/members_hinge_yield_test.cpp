// Yield functions and the plastic state machine of a hinge. The yield
// functions are written out here from their definitions, so that the
// gradients are checked against central differences of an independent
// evaluation, and the returns to the surface against the surface itself.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "structure/members/hinge_yield.h"
#include "structure/model/fibre_sections.h"
#include "structure/model/model_records.h"
#include "structure/tests/members/members_fixture.h"
#include "platform/testkit/testkit.h"

namespace {

// One hinge: fibre records 1..3, state records 1..3.
struct HingeRecords {
    std::vector<double> mat = std::vector<double>(3 * 24, 0.0);
    std::vector<double> st = std::vector<double>(3 * 14, 0.0);
    double P[3] = {100.0, 20.0, 30.0};   // Np, Myp, Mzp

    HingeRecords(int32_t code = 11)
    {
        Vec1<double> m(mat);
        dyn::set_word_int(dyn::fibre_slot(m, 1, 0), code);
        const double K[3] = {70.0, 110.0, 130.0};
        for (int c = 0; c < 3; ++c) {
            dyn::fibre_slot(m, c + 1, 1) = K[c];
            dyn::fibre_slot(m, c + 1, 4) = P[c];
        }
    }
    Vec1<double> M() { return Vec1<double>(mat); }
    Vec1<double> S() { return Vec1<double>(st); }
    // Forces from normalised values.
    void at(double n, double my, double mz)
    {
        dyn::state_word(S(), 1, 4) = n * P[0];
        dyn::state_word(S(), 2, 4) = my * P[1];
        dyn::state_word(S(), 3, 4) = mz * P[2];
    }
    void increments(double a, double b, double c)
    {
        dyn::state_word(S(), 1, 1) = a;
        dyn::state_word(S(), 2, 1) = b;
        dyn::state_word(S(), 3, 1) = c;
    }
    double n() { return dyn::state_word(S(), 1, 4) / P[0]; }
    double my() { return dyn::state_word(S(), 2, 4) / P[1]; }
    double mz() { return dyn::state_word(S(), 3, 4) / P[2]; }
    int32_t state() { return dyn::plastic_state(S(), 1); }
};

// The yield functions from their definitions, on the forces.
double f11(double n, double my, double mz, double brk, double centre, double radius)
{
    const double mm = my * my + mz * mz;
    if (n > brk) return (n - centre) * (n - centre) - radius * radius + mm;
    if (n < -brk) return (n + centre) * (n + centre) - radius * radius + mm;
    return n * n + std::sqrt(mm) - 1.0;
}
double f11_first(double n, double my, double mz) { return f11(n, my, mz, 0.95, 0.76475, 0.209341); }
double f11_second(double n, double my, double mz) { return f11(n, my, mz, 0.99, 0.9506, 0.044142); }

TEST(HingeYieldCheck, ElasticHingeYieldsOnTheSurfaceAndNotInside)
{
    // Each point is on the surface of its function (f = limit); 0.999 of the
    // forces lies inside, 1.001 outside. Function 11 keeps the output word
    // at its old value on first yield; 12 and 13 copy the new state.
    struct Case { int32_t code; double n, my, mz; int32_t branch; };
    const double cap_my = std::sqrt(0.209341 * 0.209341 - (0.97 - 0.76475) * (0.97 - 0.76475));
    const Case cases[] = {
        {11, 0.5, 0.75, 0.0, 0},   {11, -0.3, 0.5, std::sqrt(0.91 * 0.91 - 0.25), 0},     {11, 0.97, cap_my, 0.0, 1},
        {11, -0.97, 0.0, cap_my, 2}, {12, 0.6, 0.8, 0.0, -1},    {12, 0.0, 0.6, 0.8, -1},
        {13, -0.36, 0.8, 0.0, -1}, {13, 0.64, 0.0, 0.6, -1},
    };
    for (const Case& c : cases) {
        for (double scale : {0.999, 1.001}) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << " n " << c.n << " scale " << scale);
            HingeRecords h(c.code);
            h.at(c.n * scale, c.my * scale, c.mz * scale);
            int32_t out = 77, branch = -1;
            if (c.code == 11) dyn::YIELD_CHECK_YF11(h.M(), 1, h.S(), 1, out, 0.0, 0.0, 0.0, branch);
            if (c.code == 12) dyn::YIELD_CHECK_YF12(h.M(), 1, h.S(), 1, out, 0.0, 0.0, 0.0);
            if (c.code == 13) dyn::YIELD_CHECK_YF13(h.M(), 1, h.S(), 1, out, 0.0, 0.0, 0.0);
            const int32_t expected = scale > 1.0 ? 2 : 0;
            EXPECT_EQ(h.state(), expected);
            EXPECT_EQ(out, c.code == 11 ? 77 : expected);
            if (c.code == 11) {
                EXPECT_EQ(branch, c.branch);
                const double limit = c.branch == 0 ? 1.0 : 0.0;
                EXPECT_NEAR(dyn::state_word(h.S(), 1, 7) - limit,
                            f11_first(c.n * scale, c.my * scale, c.mz * scale), 1e-6);
            }
        }
    }
}

TEST(HingeYieldCheck, BranchEdgesUseTheWidenedBreak)
{
    struct Case { double n; int32_t branch; };
    const Case cases[] = {{0.949999988079071, 0}, {0.95, 1}, {-0.95, 2}, {-0.949999988079071, 0}};
    for (const Case& c : cases) {
        HingeRecords h;
        h.at(c.n, 0.0, 0.0);
        int32_t out = 0, branch = -1;
        dyn::YIELD_CHECK_YF11(h.M(), 1, h.S(), 1, out, 0.0, 0.0, 0.0, branch);
        EXPECT_EQ(branch, c.branch) << c.n;
    }
}

TEST(HingeYieldCheck, PlasticHingeFollowsTheFlowRatio)
{
    // Gradient (1, 0, 0) and KN = 70: V = ΔN, so ΔN picks the case.
    // Function 12, tolerance 1e-8; function 11 inner form, 1e-5.
    struct Case { int32_t code; double n, my, dN; int32_t state; };
    const Case cases[] = {
        {12, 0.6, 0.8, 0.01, 2},     // on the surface, flowing outwards
        {12, 0.6, 0.8, -0.01, 0},    // against the flow: elastic return
        {12, 0.3, 0.3, 0.0, 2},      // inside, but no increment: V = 0 keeps it plastic
        {12, 0.3, 0.3, 1e-9, 2},     // inside, |V| below the tolerance
        {12, 0.3, 0.3, 0.01, 0},     // inside and moving: returns
        {11, 0.3, 0.3, 1e-6, 2},
        {11, 0.3, 0.3, 1e-3, 0},
        {11, 0.5, 0.75, 1e-3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " dN " << c.dN);
        HingeRecords h(c.code);
        dyn::set_plastic_state(h.S(), 1, 2);
        h.at(c.n, c.my, 0.0);
        h.increments(c.dN, 0.0, 0.0);
        int32_t out = -5, branch = -1;
        if (c.code == 11) dyn::YIELD_CHECK_YF11(h.M(), 1, h.S(), 1, out, 1.0, 0.0, 0.0, branch);
        else dyn::YIELD_CHECK_YF12(h.M(), 1, h.S(), 1, out, 1.0, 0.0, 0.0);
        EXPECT_EQ(h.state(), c.state);
        EXPECT_EQ(out, c.state);
    }
}

TEST(HingeYieldGradient, MatchesCentralDifferencesOfTheFunction)
{
    // Function 11's caps give the exact derivative divided by 2 x 0.0975.
    struct Case { int32_t code; double n, my, mz; double factor; };
    const double cap = 1.0 / (2.0 * 0.0975);
    const Case cases[] = {
        {11, 0.4, 0.3, -0.5, 1.0}, {11, -0.7, -0.2, 0.1, 1.0}, {11, 0.97, 0.05, 0.1, cap},
        {11, -0.98, -0.1, 0.02, cap}, {12, 0.4, -0.5, 0.6, 1.0}, {13, -0.3, 0.5, -0.6, 1.0},
        {13, 0.3, 0.0, 0.2, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " n " << c.n);
        HingeRecords h(c.code);
        dyn::set_plastic_state(h.S(), 1, 2);
        h.at(c.n, c.my, c.mz);
        std::function<double(double, double, double)> f;
        if (c.code == 11) f = [](double N, double My, double Mz) { return f11_first(N / 100, My / 20, Mz / 30); };
        if (c.code == 12) f = [](double N, double My, double Mz) {
            return N * N / 1e4 + My * My / 400 + Mz * Mz / 900;
        };
        if (c.code == 13) f = [](double N, double My, double Mz) {
            return std::abs(N) / 100 + My * My / 400 + Mz * Mz / 900;
        };
        double g[3] = {-1, -1, -1};
        int32_t branch = std::abs(c.n) > 0.95 ? (c.n > 0 ? 1 : 2) : 0;
        if (c.code == 11) dyn::YIELD_GRADIENT_YF11(h.M(), 1, h.S(), 1, g[0], g[1], g[2], branch);
        if (c.code == 12) dyn::YIELD_GRADIENT_YF12(h.M(), 1, h.S(), 1, g[0], g[1], g[2]);
        if (c.code == 13) dyn::YIELD_GRADIENT_YF13(h.M(), 1, h.S(), 1, g[0], g[1], g[2]);
        const double x[3] = {c.n * 100, c.my * 20, c.mz * 30};
        for (int k = 0; k < 3; ++k) {
            const double e = 1e-6 * h.P[k];
            double xp[3] = {x[0], x[1], x[2]}, xm[3] = {x[0], x[1], x[2]};
            xp[k] += e;
            xm[k] -= e;
            const double fd = (f(xp[0], xp[1], xp[2]) - f(xm[0], xm[1], xm[2])) / (2 * e);
            EXPECT_REAL_NEAR_ABS(g[k], c.factor * fd, 1e-6, 1e-9) << "component " << k + 1;
        }
    }
}

TEST(HingeYieldGradient, ElasticHingeAndZeroMomentsGiveZeroTerms)
{
    HingeRecords h;
    h.at(0.5, 0.2, 0.1);
    double g[3] = {9, 9, 9};
    dyn::YIELD_GRADIENT_YF11(h.M(), 1, h.S(), 1, g[0], g[1], g[2], 0);
    EXPECT_EQ(g[0], 0.0);
    EXPECT_EQ(g[1], 0.0);
    dyn::set_plastic_state(h.S(), 1, 2);
    h.at(0.5, 0.0, 0.0);
    dyn::YIELD_GRADIENT_YF11(h.M(), 1, h.S(), 1, g[0], g[1], g[2], 0);
    EXPECT_DOUBLE_EQ(g[0], 2 * 50.0 / 1e4);
    EXPECT_EQ(g[1], 0.0);
    EXPECT_EQ(g[2], 0.0);
}

TEST(HingeYieldReturn, FirstYieldIsBroughtBackOntoTheSecondForm)
{
    // Each row starts outside the surface; after the check the forces lie on
    // it. ray: all three forces scaled alike (n/my kept).
    // The small-n row takes c = 1/sqrt(mm), which leaves n² (2.5e-5) over.
    struct Case { double n, my, mz; bool ray; double tol = 1e-7; };
    const Case cases[] = {
        {0.5, 0.9, 0.0, true},     // c = (sqrt(1.81) - 0.9) / 0.5
        {0.005, 1.2, 0.3, true, 3e-5},   // nn <= 1e-4: c = 1/sqrt(mm)
        {1.0, 0.01, 0.0, true},    // the ray meets the cap
        {-1.1, 0.0, 0.02, true},
        {1.2, 0.3, 0.0, false},    // the ray passes beside the cap
        {-1.5, 0.2, 0.4, false},
        {1.2, 1.5, 0.8, false},    // the moments alone lie beyond the surface
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " my " << c.my);
        HingeRecords h;
        h.at(c.n, c.my, c.mz);
        int32_t out = 0, branch = -1;
        dyn::YIELD_CHECK_YF11_T19(h.M(), 1, h.S(), 1, out, 0.0, 0.0, 0.0, branch, 0.0);
        EXPECT_EQ(h.state(), 2);
        ASSERT_TRUE(std::isfinite(h.n()) && std::isfinite(h.my()) && std::isfinite(h.mz()));
        EXPECT_NEAR(f11_second(h.n(), h.my(), h.mz()), 0.0, c.tol);
        if (c.ray) {
            EXPECT_NEAR(h.n() * c.my, h.my() * c.n, 1e-12);
        } else if (std::hypot(c.my, c.mz) <= 1.0) {
            EXPECT_DOUBLE_EQ(h.my(), c.my);
            EXPECT_DOUBLE_EQ(h.mz(), c.mz);
            EXPECT_GT(h.n() * c.n, 0.0);
        }
    }
    HingeRecords h;
    h.at(0.5, 0.9, 0.0);
    int32_t out = 0, branch = -1;
    dyn::YIELD_CHECK_YF11_T19(h.M(), 1, h.S(), 1, out, 0.0, 0.0, 0.0, branch, 0.0);
    EXPECT_NEAR(h.n() / 0.5, 0.8907, 5e-5);
}

TEST(HingeYieldReturn, LogsTheReturnBeforeTheOccurrence)
{
    members_fixture::Log log;
    HingeRecords h;
    h.at(0.5, 0.9, 0.0);
    int32_t out = 0, branch = -1;
    dyn::YIELD_CHECK_YF11_T19(h.M(), 1, h.S(), 1, out, 0.0, 0.0, 0.0, branch, 0.0);
    const std::string text = log.text();
    const auto reset = text.find(" reset v ");
    const auto occurrence = text.find(" 塑性発生");
    ASSERT_NE(reset, std::string::npos);
    ASSERT_NE(occurrence, std::string::npos);
    EXPECT_LT(reset, occurrence);
}

TEST(HingeYieldCheckT19, PlasticBranchDecidesOnTheMultiplier)
{
    struct Case { double n, my, lambda; int32_t state; };
    const Case cases[] = {
        {0.5, 0.75, 0.1, 2}, {0.5, 0.75, -0.1, 0}, {0.3, 0.3, 0.1, 0}, {0.3, 0.3, 1e-6, 2}, {0.3, 0.3, -1e-6, 2},
    };
    for (const Case& c : cases) {
        HingeRecords h;
        dyn::set_plastic_state(h.S(), 1, 2);
        h.at(c.n, c.my, 0.0);
        int32_t out = -1, branch = -1;
        dyn::YIELD_CHECK_YF11_T19(h.M(), 1, h.S(), 1, out, 0.0, 0.0, 0.0, branch, c.lambda);
        EXPECT_EQ(h.state(), c.state) << c.lambda;
        EXPECT_EQ(out, c.state);
        EXPECT_DOUBLE_EQ(h.n(), c.n);   // no return while plastic
    }
}

TEST(PlasticMultiplier, ClosedFormAndZeroDenominator)
{
    std::vector<double> d(12, 0.0);
    d[0] = 0.1;   d[6] = 0.4;    // Δ1 = 0.3
    d[4] = 0.05;  d[10] = -0.05; // Δ2 = -0.1
    d[5] = 0.0;   d[11] = 0.2;   // Δ3 = 0.2
    double lambda = 9;
    dyn::PLASTIC_MULTIPLIER(lambda, 2, 3, 5, 10, 20, 30, Vec1<const double>(d));
    EXPECT_DOUBLE_EQ(lambda, -(2 * 10 * 0.3 + 3 * 20 * -0.1 + 5 * 30 * 0.2) / (200 + 1200 + 4500.0));
    dyn::PLASTIC_MULTIPLIER(lambda, 0, 0, 0, 10, 20, 30, Vec1<const double>(d));
    EXPECT_EQ(lambda, 0.0);
}

// The multiplier with the flow's sign is positive while the hinge deforms
// along its gradient (the weights) and negative against it, whatever the
// signs of its forces: a pulled hinge (positive weights) and a pushed one
// (negative) flowing on and turned back, and a hinge of mixed signs. The
// weighted projection of the increments over the weights' magnitudes
// times c²; for a pushed hinge the signed multiplier's value.
TEST(PlasticMultiplier, FlowMultiplierHasTheSignOfTheFlow)
{
    std::vector<double> d(12, 0.0);
    d[0] = 0.1;   d[6] = 0.4;    // Δ1 = 0.3
    d[4] = 0.05;  d[10] = -0.05; // Δ2 = -0.1
    d[5] = 0.0;   d[11] = 0.2;   // Δ3 = 0.2
    const double den = 2 * 100 + 3 * 400 + 5 * 900.0;   // |w| c², c = 10, 20, 30
    const double along = 2 * 10 * 0.3 + 3 * 20 * -0.1 + 5 * 30 * 0.2;   // |w| c Δ
    const struct Case {
        double w1, w2, w3, sign;   // weights; sign of the increments
        double lambda;
    } cases[] = {
        {2, 3, 5, 1, along / den},      {2, 3, 5, -1, -along / den},  {-2, -3, -5, -1, along / den},
        {-2, -3, -5, 1, -along / den},  {-2, 3, 5, 1, (along - 2 * 2 * 10 * 0.3) / den},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w1 << ", " << c.w2 << ", " << c.w3 << " times " << c.sign);
        std::vector<double> e(d);
        for (double& x : e) x *= c.sign;
        double lambda = 9;
        dyn::FLOW_MULTIPLIER(lambda, c.w1, c.w2, c.w3, 10, 20, 30, Vec1<const double>(e));
        EXPECT_DOUBLE_EQ(lambda, c.lambda);
        if (c.w1 < 0 && c.w2 < 0) {
            double signed_lambda = 9;
            dyn::PLASTIC_MULTIPLIER(signed_lambda, c.w1, c.w2, c.w3, 10, 20, 30, Vec1<const double>(e));
            EXPECT_DOUBLE_EQ(lambda, signed_lambda);
        }
    }
    double lambda = 9;
    dyn::FLOW_MULTIPLIER(lambda, 0, 0, 0, 10, 20, 30, Vec1<const double>(d));
    EXPECT_EQ(lambda, 0.0);
}

TEST(UnloadingCheck, FiresOnOppositeSignsOfAPlasticHinge)
{
    struct Case { int32_t state; double a, b; int32_t after; };
    const Case cases[] = {
        {1, 0.0, 1.0, 2}, {1, 0.0, 0.0, 1}, {1, 2.0, -1.0, 2}, {1, 2.0, 1.0, 1}, {1, -1.0, -1.0, 1}, {0, 0.0, 1.0, 0},
    };
    for (const Case& c : cases) {
        int32_t s = c.state;
        dyn::UNLOADING_CHECK(s, c.a, c.b);
        EXPECT_EQ(s, c.after) << c.a << " " << c.b;
    }
}

TEST(HingeYieldCheck, ZeroFullPlasticValueLeavesFiniteState)
{
    HingeRecords h(12);
    dyn::fibre_slot(h.M(), 3, 4) = 0.0;   // no Mzp
    h.at(0.6, 0.8, 0.0);
    dyn::state_word(h.S(), 3, 4) = 5.0;
    int32_t out = 0;
    dyn::YIELD_CHECK_YF12(h.M(), 1, h.S(), 1, out, 0.0, 0.0, 0.0);
    EXPECT_EQ(h.state(), 2);
    double g[3];
    dyn::YIELD_GRADIENT_YF12(h.M(), 1, h.S(), 1, g[0], g[1], g[2]);
    EXPECT_EQ(g[2], 0.0);
    EXPECT_TRUE(std::isfinite(g[0]) && std::isfinite(g[1]));
}

}  // namespace
