// modelwork/drawing/view_steps.h, namespace mw
// The small decisions the display commands and the drawings share: which
// plane a storey or frame step lands on, which group or element numbers the
// perspective group display shows, and the grid zone of a shown line.
#pragma once

#include <array>
#include <vector>

#include "modelwork/drawing/view_state.h"
#include "modelwork/store/model_store.h"

namespace mw {

// A storey or frame step of a plane window: +1 and -1 wrap within 1..count
// (above count to 1, at 0 or below to count); "first" gives 1 and "last"
// count.
enum class PlaneStep { up, down, first, last };
int step_plane_index(int index, int count, PlaneStep step);

// The number of planes a plane mode steps through: 1 the levels, 2 the Y
// lines, 3 the X lines of the model; 0 for another mode.
int plane_count(const ModelCounts& counts, int plane_mode);

// The NumberFlags of the perspective group (display_kind 1: group numbers,
// word 3) or element display (2: element numbers, word 2), from the first
// six of the eight numbers the dialog holds. m = the largest such number
// over the members (at most 1000); nothing changes when it is 0 or there
// are no members. Flags 1..m are cleared, then each number in order with p
// = 1 before the first: 0 sets p = 0; a number is clamped to [-m, m]; c > 0
// sets flag c and p = c; -c sets flags max(p, 1)..c and p = c. So 3, -6
// select 3..6 and -4 alone 1..4.
void rebuild_number_flags(std::array<int, NUMBER_FLAG_COUNT + 1>& flags, int display_kind,
                          const std::array<int, 8>& numbers, const std::vector<MemberRecord>& members,
                          int member_count);

// The six values the grid zone table keeps for one axis of a zone.
struct ZoneAxis {
    float tag = 0, reference = 0;
    int first = 0, last = 0;
    float offset = 0, total = 0;
};

// GetSubWindowParams  Zone `zone` (0..9), axis 1 X lines, 2 Y lines, 3
// storeys; any other axis or zone leaves `out` alone.
void GetSubWindowParams(const GridZoneTable& table, const int& zone, const int& axis, ZoneAxis& out);

// The zone's values of an axis with its lines kept within the store's
// tables (first at least 1, last at most the lines or levels held), so
// that a damaged zone table never walks past them.
ZoneAxis zone_axis(const ModelStore& store, int zone, int axis);

// GetDisplayedLine  The zone of line (or storey) `line` of an axis (line 0
// is taken as 1) and that zone's kind (1, 2 no grid lines; 3 polar; other
// rectangular). A line past the table's lists gives zone 0.
void GetDisplayedLine(const GridZoneTable& table, const int& axis, const int& line, int& zone, int& kind);

}  // namespace mw
