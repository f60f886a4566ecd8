// presenter/solid/member_interiors.h, namespace dynview
// The interior of a response member, drawn before its blended solid while
// members are transparent: the fibre cells of its fibre sections coloured
// by their stresses, its reinforcing bars, the squares of its plastic
// hinges and of the spring elements of arbitrary member models, placed on
// the member's chord (straight drawing) or on the deflected member.
//
// The fibre-stress display cycles through modes: 1 cells and bars, 2 cells
// only, 3 bars and items only; 0 (off) draws bars and items plain in the
// bar material and no cells.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "presenter/solid/fibre_cells.h"
#include "presenter/solid/interior_emitters.h"
#include "presenter/solid/item_placement.h"

namespace dynview {

struct InteriorScene {
    bool transparent = false;
    bool stress_shown = false;
    std::int32_t stress_mode = 0;
    std::int32_t fibre_output_kind = 0;   // 0: concrete cells of members with bars have no values
    std::int32_t item_output_flag = 0;    // 1: the records hold hinge and element items
    bool curved = false;
    float section_scale = 1.0f, rebar_scale = 1.0f;
    std::int32_t circle_points = 8;       // points of a solid-circle cell
    std::span<const std::array<float, 2>> limits;   // stress limits by fibre or item number
    std::int32_t reversed = 0;
};

struct MemberInterior {
    std::int32_t model_type = 0;
    int shape_code = 0;
    std::span<const std::int32_t> element_sections;   // the element's five words
    bool carries_bars = false;
    bool values_omitted = false;
    std::array<float, 2> rigid_zones{};
    // The step's values from the member's three positions: cells, bars and
    // hinge items, element items.
    std::span<const float> cell_values, bar_values, item_values;
};

// Buffers of the interiors, grown to `points` triples when asked.
struct InteriorWork {
    std::vector<float> points, world, stations;
    std::vector<std::int32_t> numbers, groups, directions;
    void fit(std::size_t points_capacity);
};

// Where the member lies: frame, chord and deflected forms.
struct InteriorPlacement {
    MemberFrame frame;
    ChordMember chord;
    DeflectedMember deflected;
};

void DrawSolidMemberInteriors(appkit::SolidEmitter& e, CellColourSink& sink, const InteriorScene& scene,
                              const FibreModel& model, const MemberInterior& member, const InteriorPlacement& at,
                              InteriorWork& work);

}  // namespace dynview
