// reportgen/core/members.h, namespace rg
// The reports' view of the composite member code: the store's decoder, with
// the kinds the report pages group by (no kind 0 for a plain number or an
// unassigned leading part; the connected dampers and leading part 8 fall
// with the floor replacements, as any leading part beyond 6).
#pragma once

#include <cstdint>

namespace rg {

// Report member kinds: 0 none, 1 column, 2 X beam, 3 Y beam, 4 brace,
// 5 isolator, 6 shear-type member, 7 wall, 8 floor replacement (and every
// unknown leading part), 9 TMD/MTMD, 10 damper.
// SPLIT_PACKED_NUMBER_REPORT  Every output written on every call; a plain
// member number (magnitude below 100000) gives 0 for all of them.
void SPLIT_PACKED_NUMBER_REPORT(const int32_t& code, int& x_grid, int& y_grid, int& end_digit, int& story,
                                int& kind);

}  // namespace rg
