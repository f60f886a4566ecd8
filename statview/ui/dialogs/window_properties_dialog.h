// statview/ui/dialogs/window_properties_dialog.h, namespace statview
// Cprop_win, dialog 144 "Properties of window" / "形状ﾌﾟﾛﾊﾟﾃｨ": what a
// structure window shows besides its results: the member group, boundary
// marks, static loads and member axes, the graph origin per axis and the
// search for a node, member, element or special section.
#pragma once

#include <array>

#include "platform/ui/dialog.h"

namespace statview {

struct WindowShapeFields {
    int group = 0;                        // 1040
    int boundary = 0;                     // 1041 hidden, 1011 shown
    int group_search = 0;                 // 1039 no, 1001 yes
    int static_load = 0;                  // 1043 hidden, 1013 S1, 1042 S2
    int member_axes = 0;                  // 1058 hidden, 1021 shown
    std::array<float, 3> origin{};        // 1062, 1065, 1068
    std::array<int, 3> origin_mode{};     // 1060, 1063, 1066: no move, centre, input
    int search_number = 0;                // 1102
    int search_kind = 0;                  // 1101 none, 1055 node, 1015 member, 1056 element, 1057 special section
    float arrow_size = 1.0f;              // 1104
};

class Cprop_win : public ui::Dialog {
public:
    Cprop_win();
    WindowShapeFields fields;
};

}  // namespace statview
