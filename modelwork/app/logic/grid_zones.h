// modelwork/app/logic/grid_zones.h, namespace mw::app
// The lookups of the grid zone table that the plane and perspective
// drawings use: the six values a zone keeps for one axis, and the zone (and
// its kind) a grid line or storey belongs to. Zone k (0-9) keeps its kind
// at word k+1; per axis a (1 X lines, 2 Y lines, 3 storeys) its tag and
// reference at reals k+1+20(a-1)+10 and +20, its first and last line at
// integers k+1+70+20(a-1) and +10, its offset and total span at reals
// k+1+130+20(a-1) and +10. Line j's zone stands at 190+j (X), 690+j (Y)
// and 1190+j (levels).
#pragma once

#include "modelwork/store/model_store.h"

namespace mw::app {

inline constexpr int ZONE_POLAR = 3;

struct ZoneAxis {
    float tag = 0, reference = 0;
    int first = 0, last = 0;
    float offset = 0, span = 0;
};

// GetSubWindowParams: the values of zone `zone` (0-9) for axis 1-3; any
// other axis or zone leaves `out` alone (false).
bool GetSubWindowParams(const GridZoneTable& t, int zone, int axis, ZoneAxis& out);

// GetDisplayedLine: the zone of line `line` of axis 1-3 (line 0 is taken as
// line 1) and that zone's kind. A line outside the table gives zone 0.
void GetDisplayedLine(const GridZoneTable& t, int axis, int line, int& zone, int& kind);

}  // namespace mw::app
