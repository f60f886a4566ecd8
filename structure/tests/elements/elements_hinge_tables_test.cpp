// The selection of a hinge-family member's records from the run's section
// tables: every index the section file gave is checked before a record is
// reached, and a member that does not fit is refused with a log line.
#include <gtest/gtest.h>

#include <string>

#include "structure/elements/hinge_tables.h"
#include "structure/casefiles/output_codes.h"
#include "structure/tests/members/members_fixture.h"

namespace {

// Tables of one type-16 element record and one member: hinges 1..3 and
// 4..6 of six fibre records, states 1..3 and 4..6 of six.
dyn::HingeSectionTables two_hinges()
{
    dyn::HingeSectionTables t;
    // Two pairs of first record and count, one per hinge: the second ends at 4 + 3 - 1 = 6,
    // exactly the last fibre record, so raising its first by one already overruns.
    t.fibre.ranges[6] = {1, 3, 4, 3};            // layout index 6: slot 16
    t.fibre.work[6].assign(94, 0.0);
    // Words 0 and 11 of the 94-word member record each pack a hinge's first state record and its
    // count.
    dyn::set_word_pair(t.fibre.work[6][0], 1, 3);
    dyn::set_word_pair(t.fibre.work[6][11], 4, 3);
    t.fibre.FIBRE_TABLE.assign(6 * 24, 0.0);
    t.fibre.FIBRE_STATE_TABLE.assign(6 * 14, 0.0);
    t.words.assign(1);
    return t;
}

TEST(HingeTables, RecordsInsideTheTablesAreSelected)
{
    dyn::HingeSectionTables t = two_hinges();
    dyn::MemberData m;
    m.element_type = 16;
    m.n_model_type = 1;
    dyn::ElementData e;
    e.model_ordinal = 1;
    dyn::HingeMemberRecords r;
    // Starting at -1 proves that the call itself writes the 0.
    int status = -1;
    dyn::hinge_member_records(t, m, e, 1, r, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(r.entries.size(), 4u);
    // Entries count from 1, so the third is the first fibre record of the second hinge.
    EXPECT_EQ(r.entries(3), 4);
    EXPECT_EQ(r.record.size(), 94u);
    // Equal addresses show that the selection points into the table's own storage, so the tables
    // must outlive it and keep their size.
    EXPECT_EQ(r.record.data(), t.fibre.work[6].data());
    EXPECT_EQ(r.fibres.size(), 6u * 24);
}

TEST(HingeTables, IndicesOutsideTheTablesAreRefused)
{
    struct Case { const char* what; int ordinal, record; int32_t pair_first, pair_count, state_first; int type; };
    // Each row spoils one value of an otherwise valid set, so a refusal can come only from that
    // value. Fibres 5 with count 3 would end at 7 of 6; count 2 stays inside the table but is
    // still refused.
    const Case cases[] = {
        {"element record beyond the ranges", 2, 1, 4, 3, 4, 16},
        {"element record 0", 0, 1, 4, 3, 4, 16},
        {"member record beyond the states", 1, 2, 4, 3, 4, 16},
        {"fibre range past the table", 1, 1, 5, 3, 4, 16},
        {"hinge of two components", 1, 1, 4, 2, 4, 16},
        {"state records past the table", 1, 1, 4, 3, 5, 16},
        {"first state 0", 1, 1, 4, 3, 0, 16},
        {"type without these records", 1, 1, 4, 3, 4, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dyn::HingeSectionTables t = two_hinges();
        // Only the second hinge is altered; the first stays valid, so checking the first alone
        // would not pass.
        t.fibre.ranges[6][2] = c.pair_first;
        t.fibre.ranges[6][3] = c.pair_count;
        dyn::set_word_pair(t.fibre.work[6][11], c.state_first, 3);
        dyn::MemberData m;
        m.element_type = c.type;
        m.n_model_type = c.record;
        dyn::ElementData e;
        e.model_ordinal = c.ordinal;
        members_fixture::Log log;
        dyn::HingeMemberRecords r;
        int status = -1;
        dyn::hinge_member_records(t, m, e, 7, r, status);
        EXPECT_EQ(status, dyn::CODE_FIBERM_DATA);
        // A refused member must leave the selection empty, besides setting the status and logging.
        EXPECT_EQ(r.record.size(), 0u);
        EXPECT_NE(log.text().find("断面データが部材に合わない"), std::string::npos);
    }
}

TEST(HingeTables, RunArraysSizedFromTheCounts)
{
    dyn::HingeSectionTables t;
    dyn::ModelTypeTable types;
    // The counts all differ, so an array sized from the wrong one fails: the second count sizes
    // the long histories, the third the medium.
    types.n_hysteresis_1 = 2;
    types.n_hysteresis_2 = 3;
    types.n_hysteresis_3 = 4;
    dyn::size_hinge_run_arrays(t, types, 5);
    EXPECT_EQ(t.history_short.size(), 2u * dyn::FIBRE_HISTORY_SHORT_WORDS);
    EXPECT_EQ(t.history_long.size(), 3u * dyn::FIBRE_HISTORY_LONG_WORDS);
    EXPECT_EQ(t.history_medium.size(), 4u * dyn::FIBRE_HISTORY_MEDIUM_WORDS);
    EXPECT_EQ(t.words.size(), 5u);
    const dyn::FibreHistories h = t.histories();
    EXPECT_EQ(h.LONG.size(), t.history_long.size());
}

}  // namespace
