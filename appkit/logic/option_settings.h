// appkit/logic/option_settings.h, namespace appkit
// What an option (undeformed structure) window marks on the frame, as
// Properties of Window (dialog 144) sets it, and the origin its answer
// gives the picture. Plain C++.
#pragma once

#include <array>
#include <functional>

#include "platform/num/array.h"

namespace appkit {

// Members of one group in the highlight pen, supports, the node loads of
// one static load case (1..3), member axes, first or second masses (1, 2);
// the size of the load arrows (0 takes the program's own) and the origin
// choice of each direction (0 stays, 1 the centre, 2 the value).
struct OptionSettings {
    int group_colouring = 0, group_number = 1;
    int boundaries = 0, static_load = 0, member_axes = 0, mass = 0;
    float arrow = 0.0f;
    std::array<int, 3> origin_options{};
    std::array<float, 3> origin_values{};
};

// The origin offsets of the answer, per axis: the middle of the nodes'
// range (NODE_COORD_CENTRE over nodes 1..n of xyz (3, n): 0 without
// nodes) for option 1, the value typed for option 2, 0 otherwise.
std::array<float, 3> option_origin_offsets(const OptionSettings& o, int n, Mat1<const float> xyz);

// What a structure window keeps of Properties of Window between runs: the
// marks and the group, the origin offsets the last answer gave and the
// origin choices of the last run (the dialog shows them again; the offsets
// show as the values).
struct OptionWindowState {
    OptionSettings options;
    std::array<float, 3> offsets{};
    std::array<int, 3> choices{};
};

// Properties of Window on a structure window: the dialog's fields from
// `state` and the window's arrow size; on OK (`dialog` returns 1) its
// answer back: the arrow size, the marks, the choices and the offsets by
// option_origin_offsets over nodes 1..n of xyz (3, n), member colouring
// off for a group below 1. true on OK; nothing changes otherwise.
bool run_option_properties(OptionWindowState& state, float& arrow, int n, Mat1<const float> xyz,
                           const std::function<int(OptionSettings&)>& dialog);

}  // namespace appkit
