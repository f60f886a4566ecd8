// modelwork/store/model_compaction.h, namespace mw
// The update of the model's data: records marked deleted that nothing uses
// any more are removed, the kept ones take consecutive numbers in their old
// order, and every reference follows them: member ends, wall corners, floor
// records (their nodes and their member), equal-displacement links, the
// nodes standing at the grid points,
// element numbers of members, the special sections of elements and the
// parts and parameters of the sections.
#pragma once

#include <vector>

#include "modelwork/store/model_store.h"

namespace mw {

// The special-section numbers an element names, as pointers into its own
// words or into element_ref_array: types 11, 15, 21, 31 two (words 21, 22);
// 12, 22, 32 three (21-23); 51..70 the run of its list (word 21 the first
// entry, word 22 their number), 0 entries included; every other type none
// (types 13 and 33 keep their own type in word 21, not a section). An entry
// outside the list is left out. The compaction drops and renumbers sections
// by this one rule, so that no reference is left behind.
std::vector<std::int32_t*> element_section_refs(ModelStore& s, int element);

// COMPACT_MODEL_DATA: nodes (a deleted node a live member uses is shown
// again), members, elements (a deleted element a member uses is revived;
// one used by none is dropped with the special sections only it named) and
// special sections with their parts and parameters. A floor record whose
// member was removed names none (0).
void COMPACT_MODEL_DATA(ModelStore& s);

}  // namespace mw
