// statview/shell/section_labels.h, namespace statview
// The section positions of a member the stress dialog offers: the ends and
// centre of a fibre member, the analogy springs of a plastic-hinge member,
// the fibre and spring parts of an arbitrary member model.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "display/static_display_model.h"

namespace statview {

inline constexpr std::size_t SECTION_LABEL_WIDTH = 20;   // bytes of a label's field, its zero byte included

// SECTION_POSITION_LABELS_STATIC  The labels of member `member` into
// `labels` (CP932 texts, at most 19 bytes each) and how many of them the
// list shows into `count`:
//   11, 13  fibre i-end, j-end (the centre's label behind them): 2
//   12      fibre i-end, j-end, centre: 3
//   31, 33  analogy spring i-end, j-end (centre behind): 2 with spring
//           output, else 0;  32 the three: 3 with spring output, else 0
//   51..70  one label per fibre part (kind 2) and, with spring output, per
//           spring part (kind above 3, not 7), numbered by their place in
//           the list
//   other   0
// A member number of 0 returns at once with count as it was; a member or
// element outside the model counts 0.
void SECTION_POSITION_LABELS_STATIC(std::vector<std::string>& labels, const int& member, int& count,
                                    const dyn::disp::StaticDisplayModel& model,
                                    const std::array<std::array<std::int32_t, 100>, 20>& ARB_PART_KIND,
                                    const int& bane_out);

}  // namespace statview
