// The stamps of the dynamic result kinds a run opened, by analysis code.
#include <algorithm>

#include "dynsolve/core/results/result_files.h"
#include "structure/tests/casefiles/casefiles_fixture.h"

using namespace fixture;

// Runs STAMP_OUTPUT_KINDS on slot tables filled by hand and checks which kinds have their
// description replaced by a stamp, for five combinations of analysis code, complex flag and opened
// slots. Each case starts from a reset file table whose descriptions all read "old", so a stamp
// stands out from a description left alone.
TEST_F(CaseFiles, StampOutputKindsByAnalysisCode)
{
    struct Case { int code, complex_flag; std::vector<int> opened_slots; std::vector<int> stamped_kinds; };
    std::vector<int> all_slots;
    for (int s = 1; s <= 22; ++s) all_slots.push_back(s);
    std::vector<int> time_history_kinds;
    // Slots 18 and 19 carry kinds 69 and 70, which code 9 leaves unstamped even when they are
    // open.
    for (int s = 1; s <= 22; ++s)
        if (s != 18 && s != 19) time_history_kinds.push_back(dyn::result_slot_spec(s).kind);
    const Case cases[] = {
        {6, 0, all_slots, {42, 43}},
        {6, 1, all_slots, {69}},
        {9, 0, all_slots, time_history_kinds},   // 20 kinds: not those of slots 18, 19
        {9, 0, {3, 19}, {38}},
        {7, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " complex " << c.complex_flag);
        dyn::CaseFileTable.reset();
        for (int k = 1; k <= dyn::KIND_COUNT; ++k) dyn::CaseFileTable.description(k) = text::fixed("old", 20);
        dyn::ResultSlotTables slots;
        for (int s : c.opened_slots) {
            slots.opened(s) = 1;
            slots.kind(s) = dyn::result_slot_spec(s).kind;
        }
        // Starts at -1 so that the call must also write the 0 of a run that stamps nothing.
        int stamped = -1;
        dyn::STAMP_OUTPUT_KINDS(slots.opened.view(), slots.kind.view(), c.code, stamped, c.complex_flag);
        EXPECT_EQ(stamped, c.stamped_kinds.empty() ? 0 : 1);
        EXPECT_EQ(c.stamped_kinds.size() == 20, c.code == 9 && c.opened_slots.size() == 22);
        // Going through all kinds also catches a stamp too many: with slots 3 and 19 open, kind 70
        // must stay "old".
        for (int k = 1; k <= dyn::KIND_COUNT; ++k) {
            const bool want = std::find(c.stamped_kinds.begin(), c.stamped_kinds.end(), k) != c.stamped_kinds.end();
            EXPECT_EQ(is_stamp(dyn::CaseFileTable.description(k)), want) << "kind " << k;
        }
    }
}
