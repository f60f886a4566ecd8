// appkit/logic/window_properties.cpp, namespace appkit
#include "appkit/logic/window_properties.h"

#include <algorithm>

#include "display/mass_flags.h"

namespace appkit {

// The list is changed in place, so the caller gets its entries back clamped. apply_presentation
// passes its own copy of the chosen list and stores the returned 0 or 1 as the window's group
// display.
int ApplyGroupList(std::array<int, 10>& list, int group_count, std::vector<std::int32_t>& flags)
{
    if (list[0] == 0) return 0;
    // A negative count is taken as 0: every entry then clamps to 0 and the flags become empty.
    // Clamping before the walk keeps t - 1 and k - 1 inside the flags; with 5 groups an entry of
    // 12 becomes 5.
    const int g = std::max(0, group_count);
    for (int& t : list) t = std::clamp(t, -g, g);
    flags.assign(std::size_t(g), 0);
    int current = 0;
    for (int t : list) {
        if (t == 0) break;
        if (t > 0) {
            flags[std::size_t(t - 1)] = 1;
            current = t;
        } else {
            // With no group before it, -4 shows 1 to 4. A -t at or below the current group sets no
            // flag but still moves the current group back: 5, -2, -4 shows 5, then 3 and 4.
            for (int k = current + 1; k <= -t; ++k) flags[std::size_t(k - 1)] = 1;
            current = -t;
        }
    }
    return 1;
}

PresentationChoice presentation_choice(const PresentationSettings& s, const std::array<int, 10>& group_list)
{
    PresentationChoice c;
    c.colouring = s.colouring;
    c.plastic_hinges = s.plastic_hinges;
    c.displacement_direction = s.displacement_direction;
    c.graph_kind = s.graph_kind;
    c.group_display = s.group_display;
    c.groups = group_list;
    c.origin_values = s.origin_offsets;
    c.level_low = s.level_low;
    c.level_high = s.level_high;
    c.arrows = s.arrows;
    c.displacement = s.displacement_kind;
    c.stress_limit = s.stress_limit;
    c.mass_marks = s.mass_marks;
    return c;
}

PresentationOutcome apply_presentation(const PresentationChoice& c, const PresentationSettings& before,
                                       const dyn::disp::DisplayModel& model)
{
    PresentationOutcome out;
    PresentationSettings& s = out.settings;
    // Starting from the old settings keeps what is not assigned below, such as the group flags
    // when no list is applied.
    s = before;
    // A radio group without a chosen button gives -1, which is stored as 0.
    s.colouring = std::max(0, c.colouring);
    s.plastic_hinges = std::max(0, c.plastic_hinges);
    s.displacement_direction = std::max(0, c.displacement_direction);
    s.graph_kind = std::max(0, c.graph_kind);
    s.arrows = std::max(0, c.arrows);
    // Only displacements are filled by the driver.
    s.displacement_kind = 0;
    s.level_low = c.level_low;
    s.level_high = c.level_high;
    s.stress_limit = c.stress_limit;
    s.mass_marks = std::max(0, c.mass_marks);
    s.origin_offsets = {0.0f, 0.0f, 0.0f};
    s.group_display = 0;
    out.group_list = c.groups;
    // Above 1000 elements the group display stays 0, and the list goes back as entered, unclamped.
    if (model.element_count <= 1000 && c.group_display != 0)
        s.group_display = ApplyGroupList(out.group_list, model.member_group_max, s.group_visible);
    // The smaller of the two counts, so that only nodes with a stored coordinate column are
    // counted.
    const int n = std::min<int>(model.node_count, int(model.node_xyz.cols()));
    for (int axis = 0; axis < 3; ++axis) {
        if (c.origin_options[std::size_t(axis)] == 1 && n > 0 && model.node_xyz.rows() == 3) {
            float centre = 0.0f;
            dyn::disp::NODE_COORD_CENTRE(axis + 1, centre, n, model.node_xyz);
            s.origin_offsets[std::size_t(axis)] = centre;
        } else if (c.origin_options[std::size_t(axis)] == 2) {
            s.origin_offsets[std::size_t(axis)] = c.origin_values[std::size_t(axis)];
        }
    }
    out.needs_force = s.arrows == 1;
    out.needs_member = s.plastic_hinges != 0 || s.colouring != 0 || s.graph_kind != 0;
    out.needs_mass = s.mass_marks == 1;
    return out;
}

}  // namespace appkit
