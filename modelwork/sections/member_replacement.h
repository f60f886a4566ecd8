// modelwork/sections/member_replacement.h, namespace mw
// The bulk replacement of the element of members: which members use an
// element, narrowed by member kind, storey and grid line, and their move
// to another element.
#pragma once

#include <vector>

#include "modelwork/store/model_store.h"

namespace mw {

// REPLACE_MEMBER_ELEMENTS: counts (mode 0) or also replaces (mode 1) the
// element number old_element by new_element in the members that use it
// and are not deleted, whose composite code gives the member kind of
// kind_index (0 any; 1 X beam, 2 Y beam, 3 column, 4 brace, 5 shear
// member, 6 isolator, 7 wall, 8 floor replacement), the storey `storey`
// when storey_mode is 1, and the X (line_mode 1) or Y (2) grid line
// `line`. `count` receives the members kept; returns it, or -1 (count 0)
// when the model has no elements or no members.
int REPLACE_MEMBER_ELEMENTS(const ModelCounts& counts, std::vector<MemberRecord>& member_array,
                            const std::vector<ElementRecord>& element_array, int mode, int old_element,
                            int new_element, int& count, int kind_index, int storey_mode, int storey, int line_mode,
                            int line);

}  // namespace mw
