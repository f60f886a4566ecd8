// modelwork/sections/section_compaction.h, namespace mw
#pragma once

#include "modelwork/store/model_store.h"

#include <cstdint>
#include <vector>

namespace mw {

// RecordSectionChange: records that the elements of section `old_number`
// now use `new_number`. A section that was itself recorded as a
// replacement is traced back to the number it replaced (the earlier entry
// takes the replacement's number as its old one). Returns 1 when the table
// now holds more than 990 changes (the caller warns; the change stays), 2
// when it is full (MAX_SECTION_CHANGES): nothing is recorded then; else 0.
int RecordSectionChange(SectionChangeTable& table, int old_number, int new_number);

// COMPACT_SPECIAL_SECTIONS: after the element dialog's section changes,
// drops the special sections given up (state word -2), lets a section whose
// state word is n > 0 take old section n's record, parts and parameters,
// renumbers the elements' section references (types 11, 15, 21, 31: the
// first two; 12, 22, 32: all three; 51..70: the nonzero entries of their
// run in element_refs) and packs sections, parts and parameter records
// without gaps; the counts follow. Changes whose new and old numbers agree
// keep their section (state -1). Nothing changes without elements or
// sections, or when no section is dropped. Every index is checked: a state
// naming no section keeps the section in place, and runs outside the arrays
// are cut at their ends.
void COMPACT_SPECIAL_SECTIONS(ModelCounts& counts, std::vector<ElementRecord>& elements,
                              std::vector<FiberSectionRecord>& sections, std::vector<FiberPartRecord>& parts,
                              std::vector<SectionParamRecord>& params, std::vector<std::int32_t>& element_refs,
                              const SectionChangeTable& changes);

}  // namespace mw
