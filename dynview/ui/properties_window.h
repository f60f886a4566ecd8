// dynview/ui/properties_window.h, namespace dynview
// "Properties of Window" (command 32780): the dialog that fits what the
// window shows, its answer applied, and the results the answer needs
// loaded once for every window under the progress dialog. A structure
// window gets dialog 135 (time response, mode decomposition, mode shape),
// 147 (maximum stresses) or 149 (maximum responses); a graph or mode-table
// window whose content has settings of its own gets them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "appkit/logic/structure_drawing.h"
#include "appkit/logic/window_properties.h"
#include "presenter/ui/dialogs/properties_dialogs.h"

namespace dynview {

class CDynviewwave;

struct Program;
class CDynviewView;

// The settings of one window that the properties and the magnification
// edit, and the dialogs' own values between showings.
struct WindowSettings {
    std::optional<appkit::PresentationChoice> presentation;   // dialog 135 after its first showing
    MaxStressFields max_stress;                                // dialog 147, preset and read back whole
    MaxResponseFields max_response;                            // dialog 149's group list
    int maximum_kind = 1;                                      // 1 displacement .. 4 absolute acceleration
    appkit::WindowMagnifications magnifications;               // circle, arrow, moment, shear, section
};

// The most groups a group list can name; a model with more is listed up to
// this group and draws no member of a later one while the list is in use.
inline constexpr int GROUP_LIST_LIMIT = 1000;

// BuildGroupFilter  The group flags of `list` (dialog 135 or 149) over a
// model of `group_count` groups, bounded to GROUP_LIST_LIMIT: 1 and the
// flags when the list is used (also when it marks none), 0 when its first
// entry is 0 (flags untouched). 3, -6, 9 marks 3 to 6 and 9; -4 marks 1 to
// 4; 5, -2 only 5; -m after -n marks from n + 1 to m.
int BuildGroupFilter(std::array<int, 10> list, int group_count, std::vector<std::int32_t>& flags);

// The status value of a maximum-stress window: the extreme of `kind` (0
// plastic function, 1 axial force, 2 and 3 the bending moments about y and
// z) on `side` (0 largest, 1 smallest) among the maximum-stress reader's
// ten (index k + 4 side); 0 outside those.
float MaxStressExtreme(const std::array<float, 10>& extremes, int kind, int side);

// LoadStaticLoad  The node loads of static load case k (1..3) from the
// case's load file, read once for every window; false (the failure told)
// when they cannot be had, and then nothing is kept.
bool LoadStaticLoad(Program& p, int k);

// The window settings of `v`, made at first use.
WindowSettings& WindowSettingsOf(CDynviewView& v);

// The wave graph object whose curve a graph window shows (an input or
// node wave, a member's stress history, a mode's history); null for a
// window without one.
const CDynviewwave* wave_of_window(const CDynviewView& v);

// Command 32780 in view `v`: the dialog of the window's kind (structure
// presentation, maximum stress or response, energy curves, the spectrum of
// a graph's curve, the mode table's axes).
void OnPropertiesOfWindow(Program& p, CDynviewView& v);

}  // namespace dynview
