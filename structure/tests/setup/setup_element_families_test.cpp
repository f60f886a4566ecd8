// The element families' tables handed the section file's records: the
// member words of the chain and hinge families are sized for every member
// when a member of their types is in the model, and stay empty otherwise,
// while the histories keep the sizes the counts give.
#include <gtest/gtest.h>

#include <vector>

#include "structure/hysteresis/fibre_records.h"
#include "structure/setup/element_families.h"

namespace {

Array1<dyn::MemberData> members_of(const std::vector<int>& types, int inactive = 0)
{
    Array1<dyn::MemberData> members(types.size());
    for (std::size_t m = 1; m <= types.size(); ++m) {
        members(m).element_type = types[m - 1];
        members(m).inactive = static_cast<int32_t>(m) == inactive ? 1 : 0;
    }
    return members;
}

TEST(AttachSectionTables, MemberWordsOnlyForTheFamiliesTheModelHolds)
{
    struct Row {
        std::vector<int> types;
        int inactive;   // member number taken out of the run (0: none)
        bool chain_words, hinge_words;
    };
    const Row rows[] = {
        {{1, 1, 3, 8}, 0, false, false},   // beams, a truss and a link spring: neither family
        {{1, 11}, 0, true, false},         // a fibre chain
        {{14, 1, 1}, 0, true, false},      // a multi-spring chain
        {{1, 51}, 0, true, false},         // an arbitrary member keeps its section states with the chains
        {{70}, 0, true, false},
        {{1, 16}, 0, false, true},         // a hinge member
        {{19, 1}, 0, false, true},
        {{15, 12}, 0, true, true},
        {{1, 13}, 2, true, false},         // a member out of the run still has its words
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "types " << testing::PrintToString(r.types));
        dyn::ElementFamilyTables t;
        dyn::ModelTypeTable types;
        types.n_hysteresis_1 = 2;
        types.n_hysteresis_2 = 1;
        types.n_hysteresis_3 = 3;
        dyn::ParameterC counts;
        counts.memb = static_cast<int32_t>(r.types.size());
        const Array1<dyn::MemberData> members = members_of(r.types, r.inactive);
        dyn::attach_section_tables(t, dyn::FibreSectionTables{}, types, counts, members);
        EXPECT_EQ(t.chains.words.size(), r.chain_words ? r.types.size() : 0u);
        EXPECT_EQ(t.hinge.words.size(), r.hinge_words ? r.types.size() : 0u);
        // The histories follow the counts of the section file, members or not.
        EXPECT_EQ(t.chains.history_short.size(), 2u * dyn::FIBRE_HISTORY_SHORT_WORDS);
        EXPECT_EQ(t.chains.history_medium.size(), 3u * dyn::FIBRE_HISTORY_MEDIUM_WORDS);
        EXPECT_EQ(t.hinge.history_long.size(), 1u * dyn::FIBRE_HISTORY_LONG_WORDS);
    }
}

}  // namespace
