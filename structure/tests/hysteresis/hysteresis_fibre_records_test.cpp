// The table of material codes to history records and rules, and what the
// dispatch does for codes without a rule and for a history index that lies
// outside its array.
#include <gtest/gtest.h>

#include <vector>

#include "structure/tests/hysteresis/hysteresis_fibre_fixture.h"

using fibre_test::Fibre;

namespace {

// Codes 0, -2 and 21 are expected to give the short record too, so a code outside the usual run
// still yields a kind and a size.
TEST(FibreRecords, HistoryKindByCode)
{
    using K = dyn::FibreHistoryKind;
    struct Case { int code; K kind; int words; };
    // The word count is also the stride between records in a shared array: with 16 words, the
    // second long record starts at element 16.
    const Case cases[] = {
        {1, K::SHORT, 6}, {5, K::SHORT, 6}, {7, K::SHORT, 6}, {0, K::SHORT, 6}, {-2, K::SHORT, 6},
        {11, K::SHORT, 6}, {14, K::SHORT, 6}, {21, K::SHORT, 6},
        {3, K::MEDIUM, 9}, {4, K::MEDIUM, 9},
        {2, K::LONG, 16}, {6, K::LONG, 16}, {8, K::LONG, 16}, {9, K::LONG, 16}, {10, K::LONG, 16},
        {15, K::LONG, 16}, {16, K::LONG, 16}, {17, K::LONG, 16}, {18, K::LONG, 16}, {19, K::LONG, 16},
        {20, K::LONG, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(dyn::FIBRE_HISTORY_KIND(c.code), c.kind);
        EXPECT_EQ(dyn::FIBRE_HISTORY_WORDS(c.kind), c.words);
    }
}

TEST(FibreRecords, CodesWithoutRuleKeepStressAndTangent)
{
    struct Case { int code; int caller; };
    // Code 19 is listed for the section caller only, because with the element caller it has a
    // rule; 9 and 20 have none for either caller.
    const Case cases[] = {
        {9, dyn::FIBRE_CALLER_SECTION}, {10, dyn::FIBRE_CALLER_SECTION}, {18, dyn::FIBRE_CALLER_SECTION},
        {20, dyn::FIBRE_CALLER_SECTION}, {19, dyn::FIBRE_CALLER_SECTION}, {9, dyn::FIBRE_CALLER_ELEMENT},
        {20, dyn::FIBRE_CALLER_ELEMENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Fibre f(c.code, {{1, 200.0}, {2, 2.0}, {4, 0.3}});
        f.caller = c.caller;
        f.state[4] = 0.7;   // a stress the rule must leave alone
        // A copy taken before the steps; the long array is the one to watch because the codes in
        // this table all map to the long record.
        const auto history = f.long_h;
        for (const double g : {0.01, -0.03}) {
            EXPECT_EQ(f.step(g), g);
            EXPECT_EQ(f.status, 1);
            EXPECT_EQ(f.stress(), 0.7);
            // 200 is slot 1, which the constructor copied into the tangent, so this shows the
            // value was left as set up.
            EXPECT_EQ(f.Et(), 200.0);
        }
        // The sum 0.01 - 0.03 is made by Fibre::step, not by the dispatch, hence it appears
        // despite status 1.
        EXPECT_NEAR(f.strain(), -0.02, 1e-15);   // the strain still accumulates
        EXPECT_EQ(f.long_h, history);
    }
}

TEST(FibreRecords, HistoryIndexOutsideItsArrayChangesNothing)
{
    // The index counts from 1 and the fixture holds a single record, so 0 and -1 lie before it and
    // 2 just past it.
    for (const int index : {0, 2, -1}) {
        SCOPED_TRACE(index);
        Fibre f(1, {{1, 200.0}, {2, 2.0}, {4, 0.3}});
        dyn::set_word_int(f.state[0], index);
        const auto state = f.state;
        double g = 0.002;
        // Called directly because Fibre::step would add g to the strain, and the comparison of the
        // whole state below would then fail.
        dyn::FIBRE_RULE_BY_CODE(f.caller, f.record, f.state, dyn::FibreHistories{f.short_h, f.medium_h, f.long_h},
                                g, f.nanka, f.stiffness_switch, f.switched, f.rule_state, f.status);
        EXPECT_EQ(f.status, 2);
        EXPECT_EQ(g, 0.002);
        EXPECT_EQ(f.state, state);
    }
}

TEST(FibreRecords, RecordOfTheFibreIsTheOneItsIndexNames)
{
    // Two fibres of code 2 share one long array; each keeps its own record.
    std::vector<double> record(24, 0.0), s1(14, 0.0), s2(14, 0.0), shorts(6), mediums(9);
    std::vector<double> longs(2 * dyn::FIBRE_HISTORY_LONG_WORDS, 0.0);
    dyn::set_word_int(record[0], 2);
    record[1] = 100.0; record[2] = 10.0; record[3] = 1.0; record[4] = 1.0; record[5] = 2.0;
    dyn::set_word_int(s1[0], 1);
    dyn::set_word_int(s2[0], 2);
    s1[7] = s2[7] = 100.0;
    dyn::set_word_int(longs[0], -1);
    dyn::set_word_int(longs[16], -1);
    const dyn::FibreHistories h{shorts, mediums, longs};
    int sw = 0, status = 0;
    double switched = 0.0;
    int32_t rule_state = 0;
    // Elastic trial 100 x 0.015 = 1.5 passes the break at 1, so the stress becomes 1 + (0.5 / 100)
    // x 10 = 1.05.
    double g = 0.015;
    dyn::FIBRE_RULE_BY_CODE(dyn::FIBRE_CALLER_SECTION, record, s2, h, g, 0, sw, switched, rule_state, status);
    EXPECT_EQ(rule_state, 2);
    // The rule state is kept in the first word of the fibre's record as well as returned, here at
    // element 16 for index 2.
    EXPECT_EQ(dyn::word_int(longs[16]), 2);
    EXPECT_EQ(dyn::word_int(longs[0]), -1);   // the first fibre's record untouched
    EXPECT_NEAR(s2[4], 1.05, 1e-12);
    EXPECT_EQ(s1[4], 0.0);
}

}  // namespace
