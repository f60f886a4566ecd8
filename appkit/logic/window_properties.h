// appkit/logic/window_properties.h, namespace appkit
// The decisions of the window properties of a wireframe structure window:
// the group list of the group display, the settings taken back from the
// presentation dialog (134), and the display buffers those settings need
// switched on. Plain C++; the command shows the dialog and the messages.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "appkit/logic/structure_drawing.h"
#include "display/display_model.h"

namespace appkit {

// ApplyGroupList  Over the flags of groups 1..G ([g - 1]): 0 when the first
// entry is 0 (group display off, flags untouched); otherwise every entry
// clamped to -G..G, the flags cleared, and walked in order up to the first
// 0: t > 0 shows group t and makes it current, -t shows the groups after
// the current one up to t and makes t current. 3, -7, 12 shows 3 to 7 and 12.
int ApplyGroupList(std::array<int, 10>& list, int group_count, std::vector<std::int32_t>& flags);

// The fields of dialog 134 as the dialog exchanges them: radio members hold
// the index of the chosen button (-1 none).
struct PresentationChoice {
    int colouring = -1, plastic_hinges = 0, displacement_direction = -1, graph_kind = 0;
    int group_display = 0;
    std::array<int, 10> groups{};           // group fields 1..10 in the order of GROUP_LIST
    std::array<float, 3> origin_values{};
    float level_low = 0.0f, level_high = 1.0f;
    // 0 stays, 1 screen centre, 2 the value; each axis opens on a choice,
    // "stays" being what a window without one does.
    std::array<int, 3> origin_options{0, 0, 0};
    int arrows = 0, displacement = 0;
    float stress_limit = 0.0f;
    int mass_marks = 0;
};

// The dialog's fields from the window's settings, as the command fills it.
PresentationChoice presentation_choice(const PresentationSettings& s, const std::array<int, 10>& group_list);

// What the window shows after OK, and the buffers it needs.
struct PresentationOutcome {
    PresentationSettings settings;
    std::array<int, 10> group_list{};
    bool needs_force = false;     // node force arrows
    bool needs_member = false;    // hinges, colouring or member graphs
    bool needs_mass = false;      // mass marks
};
PresentationOutcome apply_presentation(const PresentationChoice& c, const PresentationSettings& before,
                                       const dyn::disp::DisplayModel& model);

}  // namespace appkit
