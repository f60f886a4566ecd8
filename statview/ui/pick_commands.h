// statview/ui/pick_commands.h, namespace statview
// The pairing of structure and section windows: the pick mode of a right
// click, and command 32857, which assigns the receiving section display or
// stress-strain window through dialog 162 and sends it the member
// (messages 1030 and 1032).
#pragma once

namespace statview {

// The pick modes of a right-button click, which also become the drag mode
// of a left drag in progress.
enum PickMode : int {
    PICK_MEMBER = 0,          // Shift in a structure window: a member
    PICK_NODE = 1,            // Ctrl: a node
    PICK_MENU = 2,            // neither: the right-button menu 133
    PICK_ADD_MEMBER = 3,      // Shift with member, node or fibre memory input
    PICK_ADD_NODE = 4,
    PICK_REMOVE_MEMBER = 5,   // Ctrl with memory input
    PICK_REMOVE_NODE = 6,
    PICK_STOP_MEMORY = 7,     // neither, while a memory input is on
    PICK_ADD_FIBRE = 8,
    PICK_REMOVE_FIBRE = 9,
    PICK_SECTION_POINT = 100, // Shift in a section window under the fibre-stress setting
};

// RightButtonPickMode  The mode of a right click: Ctrl before Shift (both
// act as Ctrl); `memory_input` 0 none, 1 members, 2 nodes, 3 fibres.
int RightButtonPickMode(bool ctrl, bool shift, bool fibre_stress_setting, int kind, int memory_input);


}  // namespace statview
