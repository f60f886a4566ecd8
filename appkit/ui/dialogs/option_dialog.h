// appkit/ui/dialogs/option_dialog.h, namespace appkit
// Dialog 144, "Properties of Window" on an option window: which marks the
// undeformed frame carries (one member group highlighted, supports, the
// node loads of one static load case, member axes, first or second
// masses), the size of the load arrows and the origin of the picture.
#pragma once

#include <array>

#include "appkit/logic/option_settings.h"
#include "platform/ui/dialog.h"

namespace appkit {

// Radio groups and boxes of dialog 144, by their first button.
enum OptionControl : int {
    IDC_OPTION_GROUP_COLOURING = 1039,
    IDC_OPTION_GROUP_NUMBER = 1040,
    IDC_OPTION_BOUNDARIES = 1041,
    IDC_OPTION_STATIC_LOAD = 1043,
    IDC_OPTION_MASS = 1057,
    IDC_OPTION_MEMBER_AXES = 1058,
    IDC_OPTION_ARROW = 1103,
};

// The origin radios and value boxes of X, Y and Z (the first button of
// each group: "No option", "Center", "Value" are it, +1000, +1001).
inline constexpr std::array<int, 3> OPTION_ORIGIN_RADIOS{1060, 1063, 1066};
inline constexpr std::array<int, 3> OPTION_ORIGIN_VALUES{1062, 1065, 1068};

class Cprop_win : public ui::Dialog {
public:
    Cprop_win();
    OptionSettings fields;
};

}  // namespace appkit
