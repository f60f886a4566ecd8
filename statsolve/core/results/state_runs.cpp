// statsolve/core/results/state_runs.cpp
#include "statsolve/core/results/state_runs.h"

#include <algorithm>

#include "structure/members/section_fibre.h"

namespace statsolve {

namespace {

// Finds where the fibre state of one section lies: its first state record, its number of records
// and the block with its accumulated sums. Sections of ordinary members are reached through the
// layout of their element type, whose position in FIBRE_TYPES also selects the matching ranges and
// work arrays; internal elements of arbitrary models go through two record tables instead. Each
// lookup stops at the first index that does not fit and returns what it has filled so far, so a
// caller must check the run before reading through it.
const dyn::FibreTypeLayout* layout_of(std::int32_t element_type, std::size_t& index)
{
    for (index = 0; index < dyn::FIBRE_TYPES.size(); ++index)
        if (dyn::FIBRE_TYPES[index].slot == element_type) return &dyn::FIBRE_TYPES[index];
    return nullptr;
}

}  // namespace

StateRun section_run(const dyn::FibreSectionTables& t, const dyn::MemberData& md, const dyn::ElementData& ed, int k)
{
    StateRun run;
    run.tables = &t;
    std::size_t i = 0;
    const dyn::FibreTypeLayout* L = layout_of(md.element_type, i);
    if (!L || k < 1 || k > L->pairs || ed.model_ordinal < 1 || md.n_model_type < 1) return run;
    // Two words per section, the second being the count. With 3 pairs per element, element ordinal
    // 2 and k = 3 give 6 + 4 = 10, so the count is word 11, counted from 0.
    const std::size_t pair = (std::size_t(ed.model_ordinal) - 1) * std::size_t(L->pairs) * 2 + std::size_t(k - 1) * 2;
    if (pair + 2 > t.ranges[i].size()) return run;
    run.count = std::max(t.ranges[i][pair + 1], 0);
    const std::size_t word =
        (std::size_t(md.n_model_type) - 1) * std::size_t(L->member_words) + std::size_t(k - 1) * std::size_t(L->block_words);
    // The first word of the member's block for this section holds the number of its first state
    // record.
    if (word < t.work[i].size()) run.first = dyn::word_int(t.work[i][word]);
    // A layout with blocks too short for the sums leaves the slot unset.
    if (L->block_words >= dyn::SECTION_SUMS_WORDS && word + dyn::SECTION_SUMS_WORDS <= t.work[i].size())
        run.slot = t.work[i].data() + word;
    return run;
}

StateRun internal_run(const dyn::FibreSectionTables& t, const dyn::MemberData& md, const dyn::NewElementEntry& ne,
                      int j)
{
    StateRun run;
    run.tables = &t;
    if (ne.arb_index < 1 || 2 * std::size_t(ne.arb_index) > t.ARB_SECTION_RANGES.size()) return run;
    run.count = std::max(t.ARB_SECTION_RANGES[2 * std::size_t(ne.arb_index) - 1], 0);
    // For an arbitrary member n_model_type is the number of its first internal-element record, and
    // j counts on from there.
    const std::int64_t rec = std::int64_t(md.n_model_type) + j - 1;
    const std::size_t iw = std::size_t(rec - 1) * dyn::INTERNAL_ELEMENT_RECORD_WORDS;
    if (rec < 1 || iw >= t.INTERNAL_ELEMENT_RECORD.size()) return run;
    const std::int32_t q = dyn::word_int(t.INTERNAL_ELEMENT_RECORD[iw]);
    // The first record names the section record q, which in turn names the first state record. The
    // maximum keeps the subtraction from going below 0; a q under 1 is refused on the next line.
    const std::size_t aw = std::size_t(std::max(q, 1) - 1) * dyn::ARB_SECTION_RECORD_WORDS;
    if (q < 1 || aw >= t.ARB_SECTION_RECORD.size()) return run;
    run.first = dyn::word_int(t.ARB_SECTION_RECORD[aw]);
    if (aw + dyn::SECTION_SUMS_WORDS <= t.ARB_SECTION_RECORD.size()) run.slot = t.ARB_SECTION_RECORD.data() + aw;
    return run;
}

}  // namespace statsolve
