// modelwork/editing/stress_output.cpp, namespace mw
#include "modelwork/editing/stress_output.h"

#include <algorithm>
#include <cstdlib>

#include "structure/model/member_code.h"

namespace mw {

// Rewrites the stress output flag of members in one pass: each member code is decoded into a
// class, line parts and a storey, the line selection then decides whether the member is touched,
// and its class's storey range and choices give the new flag.
int stress_output_class(int kind)
{
    return kind == 1 ? 1 : kind == 2 ? 2 : kind == 3 ? 3 : 4;
}

void SET_STRESS_OUTPUT_FLAGS(const int& member_count, std::vector<MemberRecord>& members, const int& mode,
                             const int& selection, const std::array<int, 4>& clear, const std::array<int, 4>& set,
                             std::array<int, 2>& lines, std::array<std::array<int, 2>, 4>& storeys)
{
    // Runs before the mode test, so the caller's ranges are corrected even when no member changes;
    // lines {5, 2} become {5, 5}.
    lines[1] = std::max(lines[1], lines[0]);
    for (auto& r : storeys) r[1] = std::max(r[1], r[0]);
    if (mode < 0 || mode > 2) return;
    const int n = std::min<int>(member_count, int(members.size()));
    for (int i = 0; i < n; ++i) {
        MemberRecord& m = members[std::size_t(i)];
        int y_part = 0, x_part = 0, last = 0, storey = 0, kind = 0;
        dyn::DECODE_MEMBER_CODE(m.code, y_part, x_part, last, storey, kind);
        const int cls = stress_output_class(kind);
        // The sign is dropped because remainders of a negative code would be negative. Code 12345
        // gives a = 34 - 1 = 33 and b = 12 - 1 = 11.
        const int code = std::abs(m.code);
        const int a = (code % 1000) / 10 - 1, b = (code % 100000) / 1000 - 1, s = storey - 1;
        const bool x_beam = cls == 2, y_beam = cls == 3;
        bool pass = true;
        switch (selection) {
        // Only the other direction's beams drop out; columns and class 4 members still pass.
        case 1: pass = !y_beam; break;
        case 2: pass = !x_beam; break;
        case 3: pass = !y_beam && a >= lines[0] && a <= lines[1]; break;
        case 4: pass = !x_beam && b >= lines[0] && b <= lines[1]; break;
        default: break;
        }
        // A member left out here keeps its flag in every mode.
        if (!pass) continue;
        const std::array<int, 2>& r = storeys[std::size_t(cls - 1)];
        const bool in_range = s >= r[0] && s <= r[1];
        const bool cleared = clear[std::size_t(cls - 1)] == 1 && in_range;
        const bool chosen = set[std::size_t(cls - 1)] == 1 && in_range;
        if (mode == 0) {
            if (cleared) m.stress_output = 1;
            // Comes second, so a class chosen in both arrays ends at 0.
            if (chosen) m.stress_output = 0;
        } else if (mode == 1) {
            // Passing members outside the storey range are written too, and get 0; set has no
            // effect here.
            m.stress_output = cleared ? 1 : 0;
        } else {
            m.stress_output = chosen ? 0 : 1;
        }
    }
}

}  // namespace mw
