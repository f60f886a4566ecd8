// Rule codes, parameter checks and the shared helpers of the spring rules.
#include "structure/hysteresis/spring_records.h"

#include <limits>

#include "structure/tests/casefiles/casefiles_fixture.h"
#include "structure/tests/hysteresis/hysteresis_spring_fixture.h"

using namespace springs;

// A tens digit of 2 or 3 becomes direction 1 or 2 and the units digit picks the rule, so 21 is the
// trilinear rule of code 1 in direction 1. The codes from 11 to 15 name rules of their own and
// keep direction 0.
TEST(SpringRecords, SpringRuleCodes)
{
    using R = dyn::SpringRule;
    struct Case {
        std::int32_t code;
        R rule;
        int direction;
        bool bilinear;
    };
    // A units digit without a rule falls back differently by range: 0, 8 and 9 give Takeda, but
    // 20, 29 and 38 give trilinear. Codes 40 and -4 lie outside the ranges and give none.
    const Case cases[] = {
        {1, R::trilinear, 0, false},    {2, R::peak_oriented, 0, false}, {3, R::takeda, 0, false},
        {4, R::trilinear, 0, true},     {5, R::sslip, 0, false},         {6, R::sslip3, 0, false},
        {7, R::origin_oriented, 0, false}, {0, R::takeda, 0, false},     {8, R::takeda, 0, false},
        {9, R::takeda, 0, false},       {11, R::mod_bilinear, 0, false}, {12, R::mod_ro, 0, false},
        {15, R::mod_bilinear, 0, false}, {21, R::trilinear, 1, false},   {24, R::trilinear, 1, true},
        {26, R::sslip3, 1, false},      {27, R::origin_oriented, 1, false}, {20, R::trilinear, 1, false},
        {29, R::trilinear, 1, false},   {33, R::takeda, 2, false},       {37, R::origin_oriented, 2, false},
        {38, R::trilinear, 2, false},   {40, R::none, 0, false},         {-4, R::none, 0, false},
    };
    for (const Case& c : cases) {
        const dyn::SpringRuleChoice got = dyn::spring_rule_of_code(c.code);
        EXPECT_EQ(got.rule, c.rule) << c.code;
        EXPECT_EQ(got.direction, c.direction) << c.code;
        EXPECT_EQ(got.bilinear, c.bilinear) << c.code;
    }
}

// The two digits are read apart, tens for the rule and units for the direction: 43 is slip_box in
// direction 3.
TEST(SpringRecords, DamperRuleCodes)
{
    using R = dyn::DamperRule;
    struct Case {
        std::int32_t code;
        R rule;
        int direction;
    };
    // Digits out of range still yield a choice: the 9 of 59 counts as direction 3, and tens of 7
    // (71) or 0 (2) give the trilinear rule.
    const Case cases[] = {
        {10, R::trilinear, 0}, {21, R::sslip, 1},  {32, R::slip_s_tri, 2}, {43, R::slip_box, 3},
        {59, R::slip_bi, 3},   {60, R::slip_tri, 0}, {71, R::trilinear, 1}, {2, R::trilinear, 2},
    };
    for (const Case& c : cases) {
        const dyn::DamperRuleChoice got = dyn::damper_rule_of_code(c.code);
        EXPECT_EQ(got.rule, c.rule) << c.code;
        EXPECT_EQ(got.direction, c.direction) << c.code;
    }
}

// Whether a zero is refused depends on the rule behind the code: AK_2 = 0 passes under code 1 but
// is refused under code 27.
TEST(SpringRecords, ShearSpringParametersThatWouldDivideByZeroAreRefused)
{
    struct Case {
        std::int32_t code;
        std::vector<double> places;   // AK_1 AK_2 AK_3 Q_1 Q_2 ...
        const char* refused;          // nullptr: accepted
    };
    const Case cases[] = {
        {1, {0.0, 0.0, 5.0, 10.0, 30.0}, nullptr},   // the trilinear rule repairs AK_1 and AK_2
        {3, {100.0, 20.0, 5.0, 0.0, 0.0}, "Q_2"},    // no yield deformation
        {2, {100.0, 20.0, 5.0, 10.0, 30.0}, nullptr},
        {5, {0.0, 10.0, 1.0, 10.0, 10.0}, "AK_1"},
        {25, {100.0, 10.0, 1.0, 0.0, 0.0}, "Q_1"},   // first peak deformation 0
        {6, {100.0, 20.0, 0.0, 10.0, 30.0, 1.0, 0.0, 0.5, 40.0, 1.0}, "AK_3"},
        {27, {100.0, 0.0, 5.0, 10.0, 30.0}, "AK_2"},
        {7, {100.0, 20.0, 5.0, 10.0, 30.0}, nullptr},
        {12, {0.0, 0.0, 0.0, 0.0, 0.0}, nullptr},    // the modified rules read the model record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        fixture::reset_all();
        fixture::LogCapture log(fixture::scratch());
        dyn::SpringParams p;
        // Same order as the places column, so value k lands in the k-th parameter; a row can hold
        // at most ten values.
        double* slot[] = {&p.AK_1, &p.AK_2, &p.AK_3, &p.Q_1, &p.Q_2, &p.AKU, &p.ALFA, &p.ANP, &p.AQPV, &p.AQPW};
        for (std::size_t k = 0; k < c.places.size(); ++k) *slot[k] = c.places[k];
        // Neither outcome expects -1, so the check must write the status even when it accepts.
        int status = -1;
        dyn::CHECK_SPRING_PARAMETERS(17, c.code, p, status);
        const std::string text = log.text();
        if (c.refused) {
            EXPECT_EQ(status, dyn::CODE_SPRING_PARAMETERS);
            // The whole text is compared, so one refusal names one parameter: code 3 has both Q_1
            // and Q_2 at 0 and reports Q_2 alone. The element number is right-aligned in eight
            // columns.
            EXPECT_EQ(text, std::string(" エラー：履歴パラメータ不正　要素") + "      17  " + c.refused + "\n");
        } else {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(text, "");
        }
    }
}

TEST(SpringRecords, SlipAndRcSpringParametersThatWouldDivideByZeroAreRefused)
{
    struct Case {
        std::int32_t number;
        std::vector<std::pair<int, double>> slots;
        const char* refused;
    };
    // Rule 38 is refused for equal slopes, not for a zero: its unloading intersects the K2 line
    // with Q = K1 delta, which divides by K_1 - K_2, here 100 - 100.
    const Case cases[] = {
        {23, {{1, 100.0}, {2, 10.0}, {4, 10.0}}, nullptr},
        {23, {{1, 0.0}, {2, 10.0}, {4, 10.0}}, "E_1"},
        {23, {{1, 100.0}, {2, 0.0}, {4, 10.0}}, nullptr},   // a plateau divides by nothing
        {21, {{1, 100.0}, {3, 0.0}, {4, 10.0}, {6, 50.0}}, nullptr},   // pure slip
        {21, {{1, 100.0}, {3, 1.0}, {4, 10.0}, {6, 0.0}}, "E_4"},
        {25, {{1, 100.0}, {2, 10.0}, {3, 50.0}, {6, 5.0}, {10, 0.0}}, "SP"},
        {27, {{1, 100.0}, {2, 10.0}, {4, 10.0}, {6, 1.0}, {7, 50.0}, {8, 0.0}}, "E_6"},
        {31, {{2, 100.0}, {3, 20.0}, {4, 0.0}}, "K_3"},
        {34, {{2, 100.0}, {3, 20.0}, {4, 5.0}}, nullptr},
        {38, {{2, 100.0}, {3, 100.0}, {4, 5.0}}, "K_1=K_2"},
        {36, {{2, 100.0}, {4, 10.0}, {6, 150.0}}, nullptr},
        {20, {}, nullptr},   // other spring kinds are not checked here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        fixture::reset_all();
        fixture::LogCapture log(fixture::scratch());
        // Slots that a row leaves out stay 0, so the accepted rows also show which zeros are
        // tolerated, such as slot 3 under rule 23.
        std::vector<double> record(24, 0.0);
        // The rule number is stored as an integer in the word of slot 0, not as a double value
        // like the other slots.
        dyn::set_word_int(record[0], c.number);
        for (const auto& [k, v] : c.slots) record[static_cast<std::size_t>(k)] = v;
        int status = -1;
        dyn::CHECK_SLIP_RULE_PARAMETERS(5, record, status);
        const std::string text = log.text();
        if (c.refused) {
            EXPECT_EQ(status, dyn::CODE_SPRING_PARAMETERS);
            EXPECT_NE(text.find(c.refused), std::string::npos) << text;
        } else {
            EXPECT_EQ(status, 0);
            EXPECT_EQ(text, "");
        }
    }
}

TEST(SpringRecords, Helpers)
{
    EXPECT_EQ(dyn::finite_quotient(3.0, 2.0, 7.0), 1.5);
    EXPECT_EQ(dyn::finite_quotient(3.0, 0.0, 7.0), 7.0);
    // The divisor is not zero here, but the quotient overflows to infinity, which must also give
    // the fallback.
    EXPECT_EQ(dyn::finite_quotient(std::numeric_limits<double>::max(), 1e-300, 7.0), 7.0);
    EXPECT_EQ(dyn::secant_or(2.0, 0.5, 9.0), 4.0);
    // The quotient -4 would be finite; a secant falls back because its slope is negative.
    EXPECT_EQ(dyn::secant_or(2.0, -0.5, 9.0), 9.0);
    std::vector<double> e(12, 0.0);
    e[0] = 1.0;
    e[6] = 4.0;
    e[2] = -1.0;
    e[8] = 2.0;
    // Components count from 1 and the second end's six values follow the first end's: component 1
    // is e[6] - e[0] = 4 - 1.
    EXPECT_EQ(dyn::relative_component(e, 1), 3.0);
    EXPECT_EQ(dyn::relative_component(e, 3), 3.0);
    EXPECT_EQ(dyn::relative_component(e, 2), 0.0);
    // Each place holds its own number, so a parameter read from the wrong place shows up as a
    // wrong value.
    const dyn::ElementData el = element({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const dyn::SpringParams p = dyn::spring_params(el);
    EXPECT_EQ(p.AK_1, 1.0);
    EXPECT_EQ(p.Q_2, 5.0);
    EXPECT_EQ(p.AKU, 6.0);
    EXPECT_EQ(p.AQPW, 10.0);
}
