// presenter/ui/dialogs/properties_dialogs.h, namespace dynview
// The dialogs of "Properties of Window" on a structure window: 135 what a
// time response, mode decomposition or mode shape shows (and so which
// results it needs), 147 which maximum stress a maximum-stress window
// shows, 149 which maximum response. Each exchanges one plain record; the
// command keeps the record between showings, so what it does not preset
// shows what the user entered last time.
#pragma once

#include <array>

#include "appkit/logic/window_properties.h"
#include "platform/ui/dialog.h"

namespace dynview {

// Radio groups and boxes of dialog 135, by their first button.
enum PresentationControl : int {
    IDC_RESPONSE = 1072,
    IDC_DIRECTION = 1010,
    IDC_HINGES = 1012,
    IDC_COLOURING = 1014,
    IDC_GRAPH = 1023,
    IDC_ARROWS = 1108,
    IDC_MASS = 1057,
    IDC_GROUP_CHECK = 1095,
    IDC_STRESS_LIMIT = 1111,
    IDC_GRADE_UPPER = 1099,
    IDC_GRADE_LOWER = 1100,
};

// The origin radios and value boxes of X, Y and Z (dialog 135).
inline constexpr std::array<int, 3> ORIGIN_RADIOS{1060, 1063, 1066};
inline constexpr std::array<int, 3> ORIGIN_VALUES{1062, 1065, 1068};
// The group boxes "1:" to "10:" in label order.
inline constexpr std::array<int, 10> GROUP_BOXES{1096, 1097, 1098, 1085, 1086, 1087, 1088, 1089, 1090, 1092};

// The parts of dialog 135 that both presenters' forms share.
// group_list  The group box: its switch 1095 (Japanese text given, English
//             "Check of using the options"), then "1:" to "10:".
// origin_group  "The origin of a graph": per axis X, Y, Z the radios "No
//             option", "Center", "Value" and the value's box.
void group_list(ui::Dialog& d, const char* japanese_switch);
void exchange_groups(ui::DataExchange& dx, int& check, std::array<int, 10>& groups);
void origin_group(ui::Dialog& d);
void exchange_origin(ui::DataExchange& dx, std::array<int, 3>& options, std::array<float, 3>& values);

// Dialog 135's fields: the kit's presentation record, whose `displacement`
// is the response kind (0 to 3, and 4 the absolute displacements of the
// Japanese form), `arrows` 0 none, 1 nodal, 2 unbalanced forces and
// `mass_marks` the mass radio.
class CDlg_Pstruct : public ui::Dialog {
public:
    CDlg_Pstruct();
    appkit::PresentationChoice fields;
};

// Dialog 147's fields.
struct MaxStressFields {
    float low = 0.0f, high = 0.0f;   // rr1, rr2
    int limit_mode = 0;              // 0 all, 1 > rr1, 2 < rr1, 3 between
    int kind = 0;                    // 0 plastic function, 1 axial force, 2 My, 3 Mz
    int side = 0;                    // 0 largest, 1 smallest
};

class CDIG_stmax : public ui::Dialog {
public:
    CDIG_stmax();
    MaxStressFields fields;
};

// Dialog 149's fields: the response 0 to 3 and the member-group list.
struct MaxResponseFields {
    int response = -1;
    int group_check = 0;
    std::array<int, 10> groups{};
};

class CDig_max : public ui::Dialog {
public:
    CDig_max();
    MaxResponseFields fields;
};

}  // namespace dynview
