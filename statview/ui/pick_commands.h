// statview/ui/pick_commands.h, namespace statview
// The pairing of structure and section windows: the section display
// windows and the stress-strain windows a structure or section window can
// feed (each list up to 100 windows), the point kind of the last section
// point picked, and command 32857, which assigns the receiving window
// through dialog 162 and sends it the member (messages 1030 and 1032).
#pragma once

#include "dynview/section/section_windows.h"

namespace statview {

struct PickState {
    // stress: the section display windows; strain: the stress-strain windows.
    dynview::SectionWindows windows;
    // 1 a fibre (code below 4), 2 a spring of the last section point picked.
    int point_kind = 1;
};

}  // namespace statview
