// statview/ui/properties_window.h, namespace statview
// "Properties of Window" (command 32780) on a structure window: dialog 135
// for a load-step or buckling-mode window (what it shows, and the results
// that needs loaded once for every window under the progress dialog), 147
// for a maximum-stress window, 144 for the option window, and 230 for a
// load-step, buckling-mode or option window drawn as solids. Any other
// window is left as it is.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "presenter/ui/dialogs/properties_dialogs.h"

namespace statview {

struct Program;
class CDynviewView;

// What the dialogs keep of a window between showings.
struct PropertiesMemory {
    std::array<int, 10> member_list{};
    std::vector<std::int32_t> member_shown;   // by member, [m - 1]
    int member_selection = 0;                 // 1: only the listed members
    std::array<int, 3> origin_modes{};        // 0 none, 1 centre, 2 value
    std::array<float, 3> origin_values{};
    std::array<float, 3> view_centre{};
    dynview::MaxStressFields max_stress;
};

// The largest number of element records for which the member list of
// dialog 135 is used.
inline constexpr int MEMBER_LIST_ELEMENT_LIMIT = 1000;

void OnPropertiesOfWindow(Program& p, CDynviewView& v);

}  // namespace statview
