// modelwork/sections/member_replacement.cpp, namespace mw
#include "modelwork/sections/member_replacement.h"

#include <algorithm>

#include "structure/model/member_code.h"

namespace mw {

// One pass serves both modes, so a mode 0 call foretells how many members mode 1 will change. The
// new element number is stored without a check.
int REPLACE_MEMBER_ELEMENTS(const ModelCounts& counts, std::vector<MemberRecord>& member_array,
                            const std::vector<ElementRecord>& element_array, int mode, int old_element,
                            int new_element, int& count, int kind_index, int storey_mode, int storey, int line_mode,
                            int line)
{
    count = 0;
    // The smaller of the model's count and the array's size bounds the loop, so a count ahead of
    // its array reads nothing past the end.
    const int n_element = std::min(counts.n_element, int(element_array.size()));
    const int n_member = std::min(counts.n_member, int(member_array.size()));
    if (n_element <= 0 || n_member <= 0) return -1;
    // Translates the caller's kind order into the code's: index 1 looks for kind 2, index 3 for
    // kind 1. An index outside 0 to 8 becomes -2, so it does not pass for "any".
    static const int kinds[9] = {0, 2, 3, 1, 4, 6, 5, 7, 8};
    const int kind = kind_index >= 0 && kind_index <= 8 ? kinds[kind_index] : -2;
    for (int m = 0; m < n_member; ++m) {
        MemberRecord& r = member_array[std::size_t(m)];
        if (r.element != old_element || r.state == -1) continue;
        const dyn::MemberCodeParts parts = dyn::decode_member_code(r.code);
        if (kind != 0 && parts.kind != kind) continue;
        if (storey_mode == 1 && parts.storey != storey) continue;
        if (line_mode == 1 && parts.x_line != line) continue;
        if (line_mode == 2 && parts.y_line != line) continue;
        ++count;
        if (mode == 1) r.element = new_element;
    }
    return count;
}

}  // namespace mw
