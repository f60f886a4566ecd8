// appkit/logic/option_settings.cpp, namespace appkit
#include "appkit/logic/option_settings.h"

#include <algorithm>

#include "display/mass_flags.h"

namespace appkit {

std::array<float, 3> option_origin_offsets(const OptionSettings& o, int n, Mat1<const float> xyz)
{
    std::array<float, 3> offsets{};
    // The count is capped by the columns present, so an `n` too large does not reach past the
    // array; an array without three rows counts as having no nodes.
    const int nodes = xyz.rows() == 3 ? std::min(n, static_cast<int>(xyz.cols())) : 0;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        if (o.origin_options[axis] == 1)
            dyn::disp::NODE_COORD_CENTRE(static_cast<int>(axis) + 1, offsets[axis], nodes, xyz);
        else if (o.origin_options[axis] == 2)
            offsets[axis] = o.origin_values[axis];
    }
    return offsets;
}

bool run_option_properties(OptionWindowState& state, float& arrow, int n, Mat1<const float> xyz,
                           const std::function<int(OptionSettings&)>& dialog)
{
    // The dialog works on a copy, so a cancelled run leaves `state` and `arrow` as they were.
    OptionSettings fields = state.options;
    // The last offsets are shown as the values, so a centre found in one run can be kept as a
    // typed value in the next.
    fields.origin_values = state.offsets;
    fields.origin_options = state.choices;
    fields.arrow = arrow;
    if (dialog(fields) != 1) return false;
    arrow = fields.arrow;
    state.choices = fields.origin_options;
    state.offsets = option_origin_offsets(fields, n, xyz);
    if (fields.group_colouring == 1 && fields.group_number < 1) fields.group_colouring = 0;
    state.options = fields;
    return true;
}

}  // namespace appkit
