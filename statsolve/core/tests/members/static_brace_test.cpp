// The static set-up of buckling braces: each rule code's form of the
// compression parameter against the closed forms of the brace rule (the
// column curve below the limit slenderness, the Euler ratio above it, the
// root of the brace cubic), and members without a clear length refused.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "structure/tests/members/members_fixture.h"
#include "statsolve/core/members/static_brace.h"
#include "platform/testkit/testkit.h"

namespace {

// E, E2 (in place of G), A = I = 10 (so that λ = Lc), strength F (in place
// of RIY) and the rule code.
dyn::ElementData brace(int code, double E2 = 2050.0)
{
    dyn::ElementData e;
    e.E = 205000.0;
    e.G = E2;
    e.A = 10.0;
    e.RIX = 10.0;
    e.RIY = 235.0;
    e.NM_TYPE = code;
    return e;
}

dyn::MemberData member(double length, double rigid = 0.0)
{
    dyn::MemberData m = members_fixture::rigid_member(length);
    m.rigid_i = m.rigid_j = rigid;
    return m;
}

TEST(BraceSetupT03Static, EachRuleCodeTakesItsForm)
{
    const double E = 205000.0, F = 235.0;
    const double limit = 3.141592502593994 * std::sqrt(E / (0.6000000238418579 * F));   // about 96.6
    const auto h_of = [&](double lambda) { return 9.869603452354795 * E / (lambda * lambda * F); };
    const auto column = [&](double lambda) {
        const double r = (lambda / limit) * (lambda / limit);
        return -(1.0 - 0.4000000059604645 * r) / (1.0 + 4.0 * r / 9.0);
    };
    struct Case { const char* what; int code; double Lc; double s; double klass; };
    const Case cases[] = {
        {"code 2 stocky: the column curve", 2, 60.0, column(60.0), 10.0},
        {"code 2 slender: the Euler ratio", 2, 150.0, -h_of(150.0), 0.0},
        {"code 1 stocky: the cubic's root", 1, 60.0, 0.0, 10.0},
        {"code 1 slender: the cubic's root", 1, 150.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dyn::MemberModelWords w;
        w.brace.rule_state = 9;
        int status = -1;
        statsolve::BRACE_SETUP_T03_STATIC(1, member(c.Lc + 1.0, 0.5), brace(c.code), w, status);
        ASSERT_EQ(status, 0);
        const dyn::BraceBlock& b = w.brace;
        EXPECT_EQ(b.rule_state, 0);
        EXPECT_DOUBLE_EQ(b.slenderness, c.Lc);
        EXPECT_DOUBLE_EQ(b.initial_stiffness, E * 10.0 / c.Lc);
        EXPECT_DOUBLE_EQ(b.slenderness_factor, h_of(c.Lc));
        EXPECT_EQ(b.p(8), c.klass);
        const double h = h_of(c.Lc);
        const double a = (10.0 / h - 1.0) / 3.0, bb = 0.6000000238418579 + 4.0 / h;
        const double m = b.p(7);
        EXPECT_NEAR((a * m + bb) * m * m, 1.0, 1e-5);
        if (c.code == 1) {
            EXPECT_DOUBLE_EQ(b.compression_parameter, -m);
            EXPECT_DOUBLE_EQ(b.p(9), 1.0);
        } else {
            EXPECT_REAL_NEAR(b.compression_parameter, c.s, 1e-12);
            EXPECT_DOUBLE_EQ(b.p(9), std::abs(c.s / m));
        }
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(b.pairs(2 * k - 1), 1.0);
            EXPECT_EQ(b.pairs(2 * k), b.compression_parameter);
        }
    }
}

TEST(BraceSetupT03Static, OtherCodesSecondModulusAndRefusals)
{
    {
        // No second modulus: the stiffness ratio is the single-precision 1e-5.
        dyn::MemberModelWords w;
        int status = -1;
        statsolve::BRACE_SETUP_T03_STATIC(1, member(100.0), brace(2, 0.0), w, status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(w.brace.stiffness_ratio, 9.999999747378752e-6);
    }
    {
        // Code 6: the compression limit of the stocky brace is -Ny.
        dyn::MemberModelWords w;
        int status = -1;
        statsolve::BRACE_SETUP_T03_STATIC(1, member(60.0), brace(6), w, status);
        ASSERT_EQ(status, 0);
        EXPECT_DOUBLE_EQ(w.brace.compression_limit, -235.0 * 10.0);
    }
    {
        // A code without brace parameters leaves the block cleared.
        dyn::MemberModelWords w;
        w.brace.slenderness = 3.0;
        int status = -1;
        statsolve::BRACE_SETUP_T03_STATIC(1, member(60.0), brace(5), w, status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(w.brace.slenderness, 0.0);
        EXPECT_EQ(w.brace.compression_parameter, 0.0);
    }
    {
        members_fixture::Log log;
        dyn::MemberModelWords w;
        w.brace.slenderness = 3.0;
        int status = -1;
        statsolve::BRACE_SETUP_T03_STATIC(7, member(2.0, 1.0), brace(1), w, status);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(w.brace.slenderness, 0.0);
        const std::string text = log.text();
        EXPECT_NE(text.find("ブレース部材の剛域を除いた長さが正ではありません"), std::string::npos) << text;
    }
}

// The state a static run starts its axial members from: each brace code's
// form (code 2 the column curve, code 1 the cubic's root, as above, where
// the dynamic set-up takes them the other way round) both in the brace
// block and in the rule's values read from it, the axial stiffness E A / Lc.
TEST(InitElementT03Static, BraceStateTakesTheStaticForm)
{
    const double E = 205000.0, F = 235.0, Lc = 60.0;
    const double limit = 3.141592502593994 * std::sqrt(E / (0.6000000238418579 * F));
    const double r = (Lc / limit) * (Lc / limit);
    const double column = -(1.0 - 0.4000000059604645 * r) / (1.0 + 4.0 * r / 9.0);
    const double h = 9.869603452354795 * E / (Lc * Lc * F);
    const double a = (10.0 / h - 1.0) / 3.0, bb = 0.6000000238418579 + 4.0 / h;
    for (const int code : {1, 2, 0}) {
        SCOPED_TRACE(code);
        dyn::SpringElementState state;
        dyn::MemberMatrix K;
        int status = -1;
        statsolve::INIT_ELEMENT_T03_STATIC(1, member(Lc + 1.0, 0.5), brace(code), state, K, status);
        ASSERT_EQ(status, 0);
        EXPECT_DOUBLE_EQ(state.axial_k, E * 10.0 / Lc);
        EXPECT_DOUBLE_EQ(K(1, 1), E * 10.0 / Lc);
        const dyn::BraceBlock& b = state.words.brace;
        if (code == 0) {
            EXPECT_EQ(b.compression_parameter, 0.0);
            continue;
        }
        const double m = b.p(7);
        EXPECT_NEAR((a * m + bb) * m * m, 1.0, 1e-5);
        EXPECT_NEAR(b.compression_parameter, code == 2 ? column : -m, 1e-12);
        EXPECT_EQ(state.brace.nb, b.compression_parameter);
        EXPECT_EQ(state.brace.Ny, b.tension_yield);
        EXPECT_EQ(state.brace.s, m);
    }
    members_fixture::Log log;
    dyn::SpringElementState state;
    dyn::MemberMatrix K;
    int status = -1;
    statsolve::INIT_ELEMENT_T03_STATIC(7, member(2.0, 1.0), brace(2), state, K, status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(log.text().find("ブレース部材の剛域を除いた長さが正ではありません"), std::string::npos);
}

}  // namespace
