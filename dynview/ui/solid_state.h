// dynview/ui/solid_state.h, namespace dynview
// What the solid display shares across windows: the division count of
// curved members with its station tables, and the two program-wide flags
// of the solid-drawing settings (the scenes draw from the member drawing
// dialog's working set while direct drawing is on; the stress colour scale
// reversed).
#pragma once

#include <cstdint>

#include "presenter/frame/member_shape.h"

namespace dynview {

struct SolidShared {
    int member_divisions = MEMBER_DIVISIONS_START;
    StationTables tables = [] {
        StationTables t;
        HERMITE_TABLE(MEMBER_DIVISIONS_START, t);
        return t;
    }();
    int direct_drawing = 0;
    std::int32_t stress_colour_reversed = 0;
    // The member end displacements of every stored step (12 per member),
    // loaded once for the curved members: the steps read, 0 none.
    int member_end_displacement_steps = 0;
    // The fibre results of every stored step, loaded once (the flags only
    // go from false to true).
    bool fibre_stresses_loaded = false;
    bool fibre_strains_loaded = false;
};

}  // namespace dynview
