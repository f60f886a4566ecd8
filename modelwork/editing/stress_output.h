// modelwork/editing/stress_output.h, namespace mw
// The batch control of the members' fibre-stress output (member word 6: 0
// written, 1 not): from the current flags, all set or all cleared, over all
// members, the members of the X or Y direction lines, or a range of lines,
// with a storey range per member class.
#pragma once

#include <array>
#include <vector>

#include "modelwork/store/model_store.h"

namespace mw {

// Member classes of the batch: 1 columns (kind 1), 2 X-direction beams
// (kind 2), 3 Y-direction beams (kind 3), 4 every other member.
int stress_output_class(int kind);

// SET_STRESS_OUTPUT_FLAGS
// member_count  in      members 1..count (capped at the array's size).
// members       in/out  word 6 of the selected members.
// mode          in      0 keep the flags and apply the clearings, then the
//                       settings; 1 output for all but the chosen clearings;
//                       2 no output for any but the chosen settings; any
//                       other value changes nothing.
// selection     in      0 all lines; 1 X lines (Y beams left out); 2 Y
//                       lines (X beams left out); 3 X lines whose Y part
//                       (0-based) lies in `lines`; 4 Y lines whose X part
//                       lies in `lines`; other values as 0.
// clear, set    in      per class (index 0..3 for classes 1..4): 1 chosen.
// lines         in/out  0-based lower and upper line; upper raised to lower.
// storeys       in/out  per class the 0-based lower and upper storey; upper
//                       raised to lower. A member is in range when lower <=
//                       its storey part - 1 <= upper.
void SET_STRESS_OUTPUT_FLAGS(const int& member_count, std::vector<MemberRecord>& members, const int& mode,
                             const int& selection, const std::array<int, 4>& clear, const std::array<int, 4>& set,
                             std::array<int, 2>& lines, std::array<std::array<int, 2>, 4>& storeys);

}  // namespace mw
